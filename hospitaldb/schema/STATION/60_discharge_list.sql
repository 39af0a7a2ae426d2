-- The station's discharges of one day, as the discharge-list procedure last
-- worked them out; the discharge report reads it.
CREATE TABLE STATION.tbNurseDischargeList (
    StationID    TEXT NOT NULL COLLATE NOCASE,
    DischargeDay DATETIME NOT NULL,
    IDNum        TEXT NOT NULL COLLATE NOCASE,
    HospNum      TEXT COLLATE NOCASE,
    PatientName  TEXT,
    RoomID       TEXT,
    AdmDate      DATETIME,
    DischDate    DATETIME,
    DoctorName   TEXT,
    Diagnosis    TEXT,
    BillingDate  DATETIME
);
