-- The laboratory's side of the unit's requests.

-- Requests charged by the unit when it sent them: one row an exam, under
-- the laboratory's request number and the unit's charge slip.
CREATE TABLE LABORATORY.tbLabRequest (
    RequestID         INTEGER PRIMARY KEY,
    RequestNum        TEXT NOT NULL COLLATE NOCASE,
    ChargeSlip        TEXT NOT NULL COLLATE NOCASE,
    LogID             INTEGER,                 -- STATION..tbNurseLogBook
    HospNum           TEXT COLLATE NOCASE,
    IDNum             TEXT NOT NULL COLLATE NOCASE,
    PatientType       TEXT,
    ExamID            TEXT NOT NULL COLLATE NOCASE,
    Description       TEXT,
    SectionID         TEXT,
    SpecimenID        TEXT,
    IsStat            TEXT,                    -- 'Y' or 'N'
    TransplantID      TEXT,
    DialysisID        TEXT,
    RequestDate       DATETIME,
    ChargeDate        DATETIME NOT NULL,
    StationID         TEXT COLLATE NOCASE,
    UserID            TEXT,                    -- who signed the request and its charge
    NurseName         TEXT,
    RequestDoctorCode TEXT
);
CREATE INDEX LABORATORY.ixLabRequestIDNum ON tbLabRequest (IDNum, StationID);

-- The rows of the request form a user printed last, in the order printed.
CREATE TABLE LABORATORY.tbLabRequestForm (
    FormID      INTEGER PRIMARY KEY,
    FormKind    TEXT,                          -- 'NS': sent by a nursing station
    ExamID      TEXT COLLATE NOCASE,
    SpecimenID  TEXT,
    UserID      TEXT NOT NULL COLLATE NOCASE,  -- whose form it is
    SectionID   TEXT,
    Nurse       TEXT,
    IsStat      TEXT,
    AccountNum  TEXT,
    RequestNum  TEXT,
    DoctorID    TEXT,
    RequestDate DATETIME,
    PreparedBy  TEXT
);
CREATE INDEX LABORATORY.ixLabRequestFormUser ON tbLabRequestForm (UserID);
