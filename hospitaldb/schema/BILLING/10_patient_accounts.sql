-- Patients' accounts: every charge posted to an admission or out-patient
-- registration, by whichever station or department posted it, and every
-- payment or credit received against it.

-- One row a posted line. TransType 'D' is a charge; 'C' the cancellation of
-- an earlier charge, kept as a row of its own with the amount and quantity
-- as listed (positive), so a line is never changed once posted.
CREATE TABLE BILLING.tbBillCharge (
    ChargeID          INTEGER PRIMARY KEY,
    HospNum           TEXT NOT NULL COLLATE NOCASE,
    IDNum             TEXT NOT NULL COLLATE NOCASE,
    PatientType       TEXT,                  -- 'I' or 'O'
    ChargeDate        DATETIME NOT NULL,
    RevenueID         TEXT NOT NULL COLLATE NOCASE,   -- BUILD_FILE..tbCoRevenueCode
    ItemID            TEXT NOT NULL COLLATE NOCASE,
    Description       TEXT,
    Quantity          REAL NOT NULL DEFAULT 1,
    Amount            REAL NOT NULL DEFAULT 0,         -- the line's amount, quantity times price
    TransType         TEXT NOT NULL DEFAULT 'D',
    ChargeSlip        TEXT COLLATE NOCASE,   -- the slip the line was posted under
    RoomID            TEXT COLLATE NOCASE,
    StationID         TEXT COLLATE NOCASE,   -- who posted: a station or a department
    UserID            TEXT,                  -- who signed the posting
    RequestDoctorCode TEXT,
    RequestDoctorName TEXT,
    ARCode            TEXT,
    SupervisorID      TEXT,                  -- a cancellation's supervisor
    CancelReason      TEXT
);
CREATE INDEX BILLING.ixBillChargeAdmission ON tbBillCharge (IDNum, ChargeDate);
CREATE INDEX BILLING.ixBillChargeStation ON tbBillCharge (StationID, ChargeDate);

-- Payments and credits: cash, cheque and card payments and deposits with
-- the cashier's receipt number, and credits such as discounts and health
-- insurance deductions.
CREATE TABLE BILLING.tbBillPayment (
    PaymentID   INTEGER PRIMARY KEY,
    HospNum     TEXT NOT NULL COLLATE NOCASE,
    IDNum       TEXT NOT NULL COLLATE NOCASE,
    PaymentDate DATETIME NOT NULL,
    ORNumber    TEXT COLLATE NOCASE,         -- official receipt or credit memo number
    PaymentType TEXT NOT NULL,               -- 'DEPOSIT', 'CASH', 'CHECK', 'CARD', 'DISCOUNT', 'PHIC', 'HMO'
    Amount      REAL NOT NULL,
    Remarks     TEXT,
    UserID      TEXT
);
CREATE INDEX BILLING.ixBillPaymentAdmission ON tbBillPayment (IDNum, PaymentDate);
