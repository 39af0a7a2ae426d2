-- Scratch rows of one order save, kept under the user who signed it: the
-- save deletes that user's rows first, then stages what it sends, and the
-- direct charging and the laboratory request form work from them. Each row
-- names the log-book line it stands for, so a save's rows are found by
-- admission (and request or reference number) as well as by user.

-- The laboratory lines of a save.
CREATE TABLE STATION.tbNurse_StatRequest (
    StatID       INTEGER PRIMARY KEY,
    UserID       TEXT NOT NULL COLLATE NOCASE,
    IDNum        TEXT COLLATE NOCASE,   -- from the log-book line
    HospNum      TEXT COLLATE NOCASE,
    LogID        INTEGER,               -- STATION..tbNurseLogBook
    ExamID       TEXT COLLATE NOCASE,
    SpecimenID   TEXT,
    SectionID    TEXT,
    IsStat       TEXT,                  -- 'Y' or 'N'
    StationID    TEXT COLLATE NOCASE,
    RequestDate  DATETIME,
    RequestNum   TEXT,                  -- the laboratory's request number, once taken
    ReferenceNum TEXT                   -- the charge slip, once charged
);
CREATE INDEX STATION.ixNurseStatRequestUser ON tbNurse_StatRequest (UserID);
CREATE INDEX STATION.ixNurseStatRequestIDNum ON tbNurse_StatRequest (IDNum);

-- The x-ray, ultrasound, CT-scan and heart-station lines of a save, staged
-- by the log book as they are written, for the departments' direct charging.
CREATE TABLE STATION.tbNurse_DepartmentCharging (
    ChargingID   INTEGER PRIMARY KEY,
    UserID       TEXT NOT NULL COLLATE NOCASE,
    IDNum        TEXT COLLATE NOCASE,
    LogID        INTEGER NOT NULL,
    RevenueID    TEXT NOT NULL COLLATE NOCASE,
    ItemID       TEXT COLLATE NOCASE,
    RequestDate  DATETIME,
    ReferenceNum TEXT                   -- the charge slip, once charged
);
CREATE INDEX STATION.ixNurseDepartmentChargingUser ON tbNurse_DepartmentCharging (UserID, IDNum);
