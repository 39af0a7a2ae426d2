-- The hospital's code files: stations, rooms, doctors and small look-ups.
CREATE TABLE BUILD_FILE.tbCoStation (
    StationID   TEXT PRIMARY KEY COLLATE NOCASE,
    Description TEXT
);

CREATE TABLE BUILD_FILE.tbCoRoom (
    RoomID      TEXT PRIMARY KEY COLLATE NOCASE,
    RoomClassID TEXT NOT NULL,        -- 'A' to 'H'
    RoomRate    REAL NOT NULL DEFAULT 0,
    StationID   TEXT COLLATE NOCASE,
    Beds        INTEGER NOT NULL DEFAULT 1,
    Status      TEXT NOT NULL DEFAULT 'A'
);
CREATE INDEX BUILD_FILE.ixRoomStation ON tbCoRoom (StationID);

CREATE TABLE BUILD_FILE.tbCoDoctor (
    DoctorID    TEXT PRIMARY KEY COLLATE NOCASE,
    LastName    TEXT COLLATE NOCASE,
    FirstName   TEXT COLLATE NOCASE,
    MiddleName  TEXT COLLATE NOCASE,
    Specialty   TEXT,
    Status      TEXT NOT NULL DEFAULT 'A'
);
CREATE INDEX BUILD_FILE.ixDoctorName ON tbCoDoctor (LastName, FirstName);

CREATE TABLE BUILD_FILE.tbCoCivilStatus (
    CivilStatusID TEXT PRIMARY KEY,
    Description   TEXT
);

CREATE TABLE BUILD_FILE.tbCoHowAdmitted (
    HowAdmittedID TEXT PRIMARY KEY,
    Description   TEXT
);

CREATE TABLE BUILD_FILE.tbCoDiet (
    DietID  TEXT PRIMARY KEY COLLATE NOCASE,
    Diet    TEXT,
    Remarks TEXT,                     -- the dietary's notes on the diet
    Status  TEXT NOT NULL DEFAULT 'A'
);

CREATE TABLE BUILD_FILE.tbCoADmPackage (
    PackageID TEXT PRIMARY KEY COLLATE NOCASE,
    Package   TEXT,
    Amount    REAL
);

-- The diagnosis codes (ICD-10) of the hospital's code file.
CREATE TABLE BUILD_FILE.tbCoICD10 (
    ICDCode     TEXT PRIMARY KEY COLLATE NOCASE,
    Description TEXT,
    Status      TEXT NOT NULL DEFAULT 'A'
);
