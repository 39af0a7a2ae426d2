-- Medication orders transcribed for the pharmacy: one row a drug, every
-- row of one save under the same assessment number. A note waits as
-- 'PENDING' until the pharmacy processes it ('ORDERED') or the unit
-- revokes it ('REVOKED').
CREATE TABLE STATION.tbNurseTranscriptionNotes (
    TransNum    INTEGER PRIMARY KEY,
    HospNum     TEXT COLLATE NOCASE,
    IDNum       TEXT NOT NULL COLLATE NOCASE,
    PatientType TEXT,
    ItemID      TEXT NOT NULL COLLATE NOCASE,
    Amount      REAL,
    Quantity    TEXT,                 -- as transcribed ("1/2" stays so)
    Dosage      TEXT,
    SectionID   TEXT,
    TransDate   DATETIME NOT NULL,
    RevenueID   TEXT NOT NULL COLLATE NOCASE,
    DoctorCode  TEXT,
    UserID      TEXT,
    Remarks     TEXT,
    Description TEXT,
    StationID   TEXT COLLATE NOCASE,
    IsStat      TEXT,
    IsGeneric   TEXT,
    AssessNum   TEXT COLLATE NOCASE,
    RoomID      TEXT,
    Status      TEXT NOT NULL DEFAULT 'PENDING',
    StatusDate  DATETIME
);
CREATE INDEX STATION.ixNurseTranscriptionAdmission ON tbNurseTranscriptionNotes (IDNum, ItemID, AssessNum);

-- What the unit gave of the medicines the pharmacy posted to an admission:
-- one row an administration, against the posting's request number.
CREATE TABLE STATION.tbNurseAdministeredMeds (
    AdministrationID INTEGER PRIMARY KEY,
    IDNum            TEXT NOT NULL COLLATE NOCASE,
    DrugCode         TEXT NOT NULL COLLATE NOCASE,
    RequestNum       TEXT NOT NULL COLLATE NOCASE,
    Quantity         REAL NOT NULL,
    AdministeredDate DATETIME NOT NULL,
    AdministeredBy   TEXT NOT NULL,   -- the employee who gave it
    EnteredBy        TEXT NOT NULL,   -- the employee who recorded it
    EnteredDate      DATETIME NOT NULL
);
CREATE INDEX STATION.ixNurseAdministeredMedsPosting ON tbNurseAdministeredMeds (IDNum, DrugCode, RequestNum);
