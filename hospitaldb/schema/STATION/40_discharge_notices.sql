-- Discharge orders, one an admission. RecordStatus: 'S' saved, 'F' sent to
-- Billing, 'P' printed by Billing, 'R' revoked, 'Y' processing sheet
-- forwarded. A sent order is a discharge notice for the station until the
-- station clears the patient (ClearDate).
CREATE TABLE STATION.tbNurseDcrNotice (
    IDNum          TEXT PRIMARY KEY COLLATE NOCASE,
    HospNum        TEXT COLLATE NOCASE,
    StationID      TEXT NOT NULL COLLATE NOCASE,
    RecordStatus   TEXT NOT NULL DEFAULT 'S',
    OrderedDate    DATETIME,
    BillUpTo       DATETIME,
    OperationDate  DATETIME,
    Procedures     TEXT,
    FinalDiagnosis TEXT,
    MedicalFees    TEXT,
    Remarks        TEXT,
    Noticedate     DATETIME,
    DischargeNurse TEXT,
    UserID         TEXT,          -- who cleared the patient
    ClearDate      DATETIME,
    ClearRemarks   TEXT
);
CREATE INDEX STATION.ixNurseDcrNoticeOpen ON tbNurseDcrNotice (StationID) WHERE ClearDate IS NULL;
