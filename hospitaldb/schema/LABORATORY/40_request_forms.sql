-- The cytology and surgical-pathology requests the units send with their
-- specimens, each under a control number of its own kind ("CY-000001" a
-- cytology request, "SP-000001" a surgical pathology consultation).

-- The last control number given, per kind: "0" cytology, "1" surgical pathology.
CREATE TABLE LABORATORY.tbLabRequestFormNumber (
    FormType   TEXT PRIMARY KEY,
    LastNumber INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE LABORATORY.tbLabCytologyRequest (
    ControlNum  TEXT PRIMARY KEY COLLATE NOCASE,
    IDNum       TEXT COLLATE NOCASE,   -- admission or out-patient registration
    HospNum     TEXT COLLATE NOCASE,
    RoomID      TEXT,
    Specimen    TEXT,
    History     TEXT,                  -- brief clinical history
    XRFindings  TEXT,
    Impression  TEXT,                  -- clinical impression
    Remarks     TEXT,
    RequestDate DATETIME NOT NULL
);
CREATE INDEX LABORATORY.ixCytologyRequestIDNum ON tbLabCytologyRequest (IDNum);

CREATE TABLE LABORATORY.tbLabSurgicalRequest (
    ControlNum        TEXT PRIMARY KEY COLLATE NOCASE,
    IDNum             TEXT COLLATE NOCASE,
    HospNum           TEXT COLLATE NOCASE,
    RoomID            TEXT,
    Tissue            TEXT,            -- source of tissue
    OperationType     TEXT,
    OperationFindings TEXT,
    PreOperation      TEXT,            -- previous operations
    PreRadiation      TEXT,            -- previous radiation therapy and dates
    MenstrualHistory  TEXT,
    ClinicalData      TEXT,            -- past diseases, present illness and duration
    ClinicalDiagnosis TEXT,
    Questions         TEXT,            -- what the pathologist is asked to answer
    RequestDate       DATETIME NOT NULL
);
CREATE INDEX LABORATORY.ixSurgicalRequestIDNum ON tbLabSurgicalRequest (IDNum);
