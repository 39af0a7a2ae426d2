-- The results the laboratory has worked up: one row an exam of a request,
-- with who performed and who verified it. A result is released once it is
-- verified (VerifiedDate set); until then nobody outside the laboratory
-- sees it.
CREATE TABLE LABORATORY.tbLabResult (
    RequestNum    TEXT NOT NULL COLLATE NOCASE,
    ExamID        TEXT NOT NULL COLLATE NOCASE,  -- BUILD_FILE..tbCoLabExam
    HospNum       TEXT COLLATE NOCASE,
    IDNum         TEXT COLLATE NOCASE,           -- admission or out-patient registration
    ChargeSlip    TEXT COLLATE NOCASE,           -- the slip the exam was charged under
    SpecimenID    TEXT,                          -- BUILD_FILE..tbCoLabSpecimen
    CollectedDate DATETIME,
    ResultDate    DATETIME NOT NULL,             -- when the values were read
    MedTech       TEXT,                          -- who performed it, as signed
    MedTechLicense TEXT,
    PathologistID TEXT,                          -- BUILD_FILE..tbCoDoctor
    Remarks       TEXT,
    VerifiedDate  DATETIME,
    VerifiedBy    TEXT,
    PRIMARY KEY (RequestNum, ExamID)
);
CREATE INDEX LABORATORY.ixLabResultIDNum ON tbLabResult (IDNum);
CREATE INDEX LABORATORY.ixLabResultSlip ON tbLabResult (ChargeSlip);
CREATE INDEX LABORATORY.ixLabResultHospNum ON tbLabResult (HospNum);

-- The values of a result: one line an item measured, in the order the
-- result form prints them. Result is what the laboratory wrote ("13.2",
-- "NEGATIVE", "O POSITIVE"); ResultValue is its number when it is one. The
-- normal range is the one that held for the patient when the result was
-- read: NormalValue as printed, NormalLow and NormalHigh as numbers when it
-- has them.
CREATE TABLE LABORATORY.tbLabResultLine (
    RequestNum  TEXT NOT NULL COLLATE NOCASE,
    ExamID      TEXT NOT NULL COLLATE NOCASE,
    LineNo      INTEGER NOT NULL,
    ItemID      TEXT NOT NULL COLLATE NOCASE,  -- the item's code, the same in every exam that measures it
    ItemName    TEXT NOT NULL,
    Result      TEXT,
    ResultValue REAL,
    Unit        TEXT,
    NormalValue TEXT,
    NormalLow   REAL,
    NormalHigh  REAL,
    PRIMARY KEY (RequestNum, ExamID, LineNo)
);
CREATE INDEX LABORATORY.ixLabResultLineItem ON tbLabResultLine (ItemID);
