-- The stock line a charge was posted from, for the stations' lists of
-- charges (Null for a service).
ALTER TABLE BILLING.tbBillCharge ADD COLUMN LocationID TEXT COLLATE NOCASE;
CREATE INDEX BILLING.ixBillChargeSlip ON tbBillCharge (ChargeSlip);

-- The adjustments of a patient's bill: a stock charge cancelled by a
-- station under a supervisor, with the quantity and amount it takes off
-- (negative).
CREATE TABLE BILLING.tbBillAdjustInfo (
    AdjustID     INTEGER PRIMARY KEY,
    IDNum        TEXT NOT NULL COLLATE NOCASE,
    StockType    TEXT,                 -- 'CS' or 'PH'
    ItemID       TEXT NOT NULL COLLATE NOCASE,
    Amount       REAL NOT NULL,
    SupervisorID TEXT,
    Quantity     REAL NOT NULL,
    ChargeSlip   TEXT COLLATE NOCASE,
    Reason       TEXT,
    AdjustDate   DATETIME NOT NULL
);
CREATE INDEX BILLING.ixBillAdjustAdmission ON tbBillAdjustInfo (IDNum);
