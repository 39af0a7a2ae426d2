-- The nurse log book: one row for every examination, medicine or supply a
-- station requested. A request is pending until its department processes
-- it (ProcessDate) or it is cancelled (CancelDate).
CREATE TABLE STATION.tbNurseLogBook (
    LogID             INTEGER PRIMARY KEY,
    HospNum           TEXT COLLATE NOCASE,
    IDNum             TEXT NOT NULL COLLATE NOCASE,
    PatientType       TEXT,                 -- 'I' or 'O'
    ItemID            TEXT NOT NULL COLLATE NOCASE,
    Amount            REAL,
    Quantity          REAL,
    Dosage            TEXT,
    SectionID         TEXT,
    RequestDate       DATETIME NOT NULL,
    RevenueID         TEXT NOT NULL COLLATE NOCASE,   -- the department asked
    RequestDoctorCode TEXT,
    ReferenceNum      TEXT,
    UserID            TEXT,
    Remarks           TEXT,
    Description       TEXT,
    StationID         TEXT COLLATE NOCASE,  -- the requesting unit
    IsStat            TEXT,                 -- 'Y' or 'N'
    IsGeneric         TEXT,
    SpecimenID        TEXT,
    TransplantID      TEXT,
    DialysisID        TEXT,
    AMPickUp          INTEGER NOT NULL DEFAULT 0,
    RequestDoctorName TEXT,
    RequestNum        TEXT,                 -- the department's request number
    ProcessDate       DATETIME,
    ProcessBy         TEXT,
    ResultDate        DATETIME,
    ResultBy          TEXT,
    CancelDate        DATETIME,
    CancelBy          TEXT
);
-- The order checks look up one item of one admission.
CREATE INDEX STATION.ixNurseLogBookItem ON tbNurseLogBook (IDNum, ItemID, RevenueID);
