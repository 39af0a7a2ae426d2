-- The unit's delivery records.
--
-- tbNurseORDiagnosis: one delivery or operation as the delivery procedures
-- record keeps it: the doctors (BUILD_FILE..tbCoDoctor codes), the nurses
-- (PASSWORD..tbpasswordmain employee ids), the anesthesia applied (other
-- revenue of section "OT") and the operation performed (other revenue of
-- the unit's section), its times and the eight narrative notes. The two
-- times are times of day: their date part carries no meaning.
CREATE TABLE STATION.tbNurseORDiagnosis (
    ORDiagnosisID        INTEGER PRIMARY KEY,
    HospNum              TEXT COLLATE NOCASE,
    IDNum                TEXT NOT NULL COLLATE NOCASE,
    EntryDate            DATETIME NOT NULL,
    UserID               TEXT,
    ObGyneID             TEXT,
    FirstAssistantID     TEXT,
    SecondAssistantID    TEXT,
    ScrubNurse1          TEXT,
    ScrubNurse2          TEXT,
    CirculatingNurse1    TEXT,
    CirculatingNurse2    TEXT,
    AnesthesiologistID   TEXT,
    AnesthesiaID         TEXT,
    OperationDate        DATETIME,
    TimeStarted          DATETIME,
    TimeFinished         DATETIME,
    OperationID          TEXT,
    Category             TEXT,          -- '1' medium, '2' minor, '3' major, '4' open heart, or empty
    SpongeCount          TEXT,          -- 'Y' or 'N'
    PreOpDiagnosis       TEXT,
    PostOpDiagnosis      TEXT,
    PreOpCondition       TEXT,
    PostOpCondition      TEXT,
    Medications          TEXT,
    Drains               TEXT,
    PathologicalFindings TEXT,
    OperativeTechnique   TEXT,
    PatientType          TEXT,          -- 'I' or 'O'
    StationID            TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixNurseORDiagnosisAdmission ON tbNurseORDiagnosis (IDNum, OperationDate);

-- tbNurseDeliveryList: the unit's delivery list, one row a delivery: when
-- it happened (DeliveryDate, date and time of delivery), the attending
-- physician (BUILD_FILE..tbCoDoctor), the type of delivery (other revenue of
-- the unit's section, BUILD_FILE..tbCoOtherRevenue with OtherSectionID
-- 'ZTK'), the mother's age and room then, and who entered it when.
CREATE TABLE STATION.tbNurseDeliveryList (
    DeliveryID     INTEGER PRIMARY KEY,
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT NOT NULL COLLATE NOCASE,
    Age            TEXT,
    RoomID         TEXT COLLATE NOCASE,
    DeliveryDate   DATETIME NOT NULL,
    DoctorID       TEXT COLLATE NOCASE,
    DeliveryTypeID TEXT COLLATE NOCASE,
    Remarks        TEXT,
    UserID         TEXT,
    EntryDate      DATETIME NOT NULL
);
CREATE INDEX STATION.ixNurseDeliveryListDate ON tbNurseDeliveryList (DeliveryDate);
