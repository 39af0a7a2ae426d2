-- The billing's transaction list and the patients' CDF.

-- Entries the billing office posts to an account by hand, under its own
-- codes: credits of the funds and insurers (the CDF applied to the bill,
-- "CP"; the social security parts, "SS" with items SS1 to SS4),
-- adjustments and corrections. A credit's amount is positive.
CREATE TABLE BILLING.tbBillLedgerEntry (
    EntryID     INTEGER PRIMARY KEY,
    HospNum     TEXT NOT NULL COLLATE NOCASE,
    IDNum       TEXT NOT NULL COLLATE NOCASE,
    EntryDate   DATETIME NOT NULL,
    RevenueID   TEXT NOT NULL,
    ItemID      TEXT,
    Amount      REAL NOT NULL,
    LocationID  TEXT,
    HemoRequest INTEGER,
    DrCr        TEXT,                        -- 'D' debit, 'C' credit, 'P' a doctor's fee
    LGRP        TEXT,                        -- ledger group: 'D' deductions
    Remarks     TEXT,
    UserID      TEXT
);
CREATE INDEX BILLING.ixBillLedgerEntryAdmission ON tbBillLedgerEntry (IDNum);

-- A supply charged for a hemodialysis request (1); Null for any other line.
ALTER TABLE BILLING.tbBillCharge ADD COLUMN HemoRequest INTEGER;

-- Every line of every account as the billing lists it: the charges (a
-- cancellation taking its amount off), the doctors' fees, the payments and
-- credits, and the office's own entries.
CREATE VIEW BILLING.vwBillTransaction AS
SELECT c.IDNum, c.ChargeDate AS TransDate, c.RevenueID,
       CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END AS Amount,
       c.LocationID, c.HemoRequest AS hemorequest, c.ItemID, 'D' AS DrCr, 'H' AS LGRP
  FROM tbBillCharge c
UNION ALL
SELECT f.IDNum, f.TransDate, 'MD', f.Amount, NULL, NULL, f.DoctorID, 'P', 'M'
  FROM tbBillProfFee f
UNION ALL
SELECT p.IDNum, p.PaymentDate,
       CASE p.PaymentType WHEN 'PHIC' THEN 'SS' WHEN 'DISCOUNT' THEN 'CD' WHEN 'HMO' THEN 'PP' ELSE 'PY' END,
       p.Amount, NULL, NULL, CASE p.PaymentType WHEN 'PHIC' THEN 'SS1' ELSE p.ORNumber END, 'C',
       CASE p.PaymentType WHEN 'DISCOUNT' THEN 'D' ELSE 'P' END
  FROM tbBillPayment p
UNION ALL
SELECT e.IDNum, e.EntryDate, e.RevenueID, e.Amount, e.LocationID, e.HemoRequest, e.ItemID, e.DrCr, e.LGRP
  FROM tbBillLedgerEntry e;

-- The CDF granted to a patient, by hospital number: one row a grant.
CREATE TABLE BILLING.tbDrebCDFTransaction (
    CDFID     INTEGER PRIMARY KEY,
    HospNum   TEXT NOT NULL COLLATE NOCASE,
    TransDate DATETIME NOT NULL,
    Amount    REAL NOT NULL,
    Reference TEXT,
    Remarks   TEXT,
    UserID    TEXT
);
CREATE INDEX BILLING.ixDrebCDFPatient ON tbDrebCDFTransaction (HospNum);

-- What of a patient's CDF the bills of earlier stays used, when they closed.
CREATE TABLE BILLING.tbDrebCDFUtilized (
    UtilizedID   INTEGER PRIMARY KEY,
    HospNum      TEXT NOT NULL COLLATE NOCASE,
    IDNum        TEXT NOT NULL COLLATE NOCASE,
    UtilizedDate DATETIME NOT NULL,
    Amount       REAL NOT NULL
);
CREATE INDEX BILLING.ixDrebCDFUtilizedPatient ON tbDrebCDFUtilized (HospNum);
