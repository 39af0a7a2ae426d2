-- The doctors' professional fees of an admission or registration, billed
-- apart from the hospital's own charges.
CREATE TABLE BILLING.tbBillProfFee (
    FeeID       INTEGER PRIMARY KEY,
    IDNum       TEXT NOT NULL COLLATE NOCASE,
    DoctorID    TEXT NOT NULL COLLATE NOCASE,   -- BUILD_FILE..tbCoDoctor
    FeeType     TEXT,                           -- 'ATTENDING PHYSICIAN', 'CO-MANAGEMENT', ...
    Amount      REAL NOT NULL DEFAULT 0,
    TransDate   DATETIME NOT NULL
);
CREATE INDEX BILLING.ixProfFeeAdmission ON tbBillProfFee (IDNum);
