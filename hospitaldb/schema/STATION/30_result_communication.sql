-- Results the departments have verified and released to a station, one row
-- a request and department ('LB', 'XR', 'CT', 'UL'). A row waits for the
-- station's print until PrintedDate is set.
CREATE TABLE STATION.tbCommMasterFile (
    RequestNum   TEXT NOT NULL COLLATE NOCASE,
    DeptCode     TEXT NOT NULL COLLATE NOCASE,
    StationID    TEXT NOT NULL COLLATE NOCASE,
    HospNum      TEXT COLLATE NOCASE,
    IDNum        TEXT COLLATE NOCASE,
    CSNumber     TEXT,
    ExamID       TEXT,
    ExamName     TEXT,
    VerifiedDate DATETIME NOT NULL,
    VerifiedBy   TEXT,
    PrintedDate  DATETIME,
    PrintedBy    TEXT,
    PRIMARY KEY (RequestNum, DeptCode)
);
-- The workstation asks every few seconds whether anything waits; printed
-- rows, nearly all of them, stay out of this index.
CREATE INDEX STATION.ixCommMasterFileToPrint ON tbCommMasterFile (StationID, VerifiedDate)
    WHERE PrintedDate IS NULL;
-- A stay's released results, for its clinical summary.
CREATE INDEX STATION.ixCommMasterFileIDNum ON tbCommMasterFile (IDNum, DeptCode);
