-- The radiologists' results, one row a request: the reading of an x-ray,
-- ultrasound or CT-scan examination. A result reaches the station once the
-- department released it (STATION..tbCommMasterFile, same RequestNum).
CREATE TABLE RADIOLOGY.tbXRResult (
    RequestNum     TEXT PRIMARY KEY COLLATE NOCASE,
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    ExamID         TEXT,
    TransDate      DATETIME,          -- when the examination was done
    ResultDate     DATETIME,
    Interpretation TEXT,
    XrayNum        TEXT,              -- the film's number
    ControlNum     TEXT,
    RadCode        TEXT               -- the reading radiologist, BUILD_FILE..tbCoDoctor
);
CREATE INDEX RADIOLOGY.ixXRResultIDNum ON tbXRResult (IDNum);

CREATE TABLE RADIOLOGY.tbULResult (
    RequestNum     TEXT PRIMARY KEY COLLATE NOCASE,
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    ItemCode       TEXT COLLATE NOCASE, -- BUILD_FILE..tbCoUltraExam
    TransDate      DATETIME,
    ResultDate     DATETIME,
    Interpretation TEXT,
    XrayNum        TEXT,
    ControlNum     TEXT,
    RadCode        TEXT               -- the sonologist
);
CREATE INDEX RADIOLOGY.ixULResultIDNum ON tbULResult (IDNum);

CREATE TABLE RADIOLOGY.tbCTResult (
    RequestNum     TEXT PRIMARY KEY COLLATE NOCASE,
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    ExamID         TEXT,
    TransDate      DATETIME,
    ResultDate     DATETIME,
    Interpretation TEXT,
    XrayNum        TEXT,
    ControlNum     TEXT,
    RadCode        TEXT
);
CREATE INDEX RADIOLOGY.ixCTResultIDNum ON tbCTResult (IDNum);
