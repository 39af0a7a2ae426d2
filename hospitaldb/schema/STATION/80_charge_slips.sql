-- The unit's charge slips. One counter row gives every charge slip and
-- assessment its number: a save takes the value the row holds and leaves
-- the next one in it, in one statement, so two workstations never share a
-- number.
CREATE TABLE STATION.tbZTKChargeSlip (
    ChargeSlip INTEGER NOT NULL
);

-- What a charge slip prints of its stock lines, kept under the slip's
-- number so that each save prints (and a reprint refills) only its own.
CREATE TABLE STATION.tbZTKChargePrint (
    PrintID     INTEGER PRIMARY KEY,
    ChargeSlip  TEXT NOT NULL COLLATE NOCASE,
    ItemID      TEXT COLLATE NOCASE,
    Amount      REAL,
    Quantity    REAL,
    RevenueID   TEXT COLLATE NOCASE,
    Description TEXT
);
CREATE INDEX STATION.ixZTKChargePrintSlip ON tbZTKChargePrint (ChargeSlip);

-- The accounts receivable code a charge line is booked under: by the
-- department charged, the section posting it and the mode (1 a charge,
-- 2 its cancellation, 3 a receivable's stock line).
CREATE TABLE STATION.tbNurseARCode (
    RevenueID TEXT NOT NULL COLLATE NOCASE,
    SectionID TEXT NOT NULL COLLATE NOCASE,
    Mode      TEXT NOT NULL,
    ARCode    TEXT NOT NULL,
    PRIMARY KEY (RevenueID, SectionID, Mode)
);

-- The fee mark-ups of the unit's procedures on holidays and Sundays, in
-- percent of the room class's rate: type 1 for a STAT procedure, 2 for a
-- scheduled one; type 0 keeps the rate.
CREATE TABLE STATION.tbZTKFeeMarkUp (
    MarkupType  INTEGER PRIMARY KEY,
    Description TEXT,
    Percent     REAL NOT NULL
);

-- What an assessment slip prints, laid out from the assessment's lines by
-- STATION..sp_ZTK_PrintAssessment and kept under the assessment's number,
-- so that each save or reprint prints only its own.
CREATE TABLE STATION.tbZTKAssessPrint (
    PrintID     INTEGER PRIMARY KEY,
    AssessNum   TEXT NOT NULL COLLATE NOCASE,
    AssessDate  DATETIME,
    RevenueID   TEXT COLLATE NOCASE,
    ItemID      TEXT COLLATE NOCASE,
    Description TEXT,
    Quantity    REAL,
    Amount      REAL,
    UserID      TEXT
);
CREATE INDEX STATION.ixZTKAssessPrintNumber ON tbZTKAssessPrint (AssessNum);
