-- The unit's cash assessments: what a nurse assessed a cash-basis patient
-- (or a walk-in person, "CASH" as both numbers) to pay at the cashier, one
-- row a line, the lines of one save under one number Z<n>T from the charge
-- slip counter. Nothing is charged to the account and no stock moves: the
-- cashier processes the assessment (Status "Given"), or the unit revokes it
-- before that ("REVOKED"); an assessment waiting for the cashier is
-- "PENDING".
CREATE TABLE STATION.tbZTKAssessment (
    AssessID          INTEGER PRIMARY KEY,
    AssessNum         TEXT NOT NULL COLLATE NOCASE,
    HospNum           TEXT COLLATE NOCASE,
    IDNum             TEXT NOT NULL COLLATE NOCASE,
    PatientName       TEXT,
    AssessDate        DATETIME NOT NULL,
    RevenueID         TEXT COLLATE NOCASE,
    ItemID            TEXT COLLATE NOCASE,
    Description       TEXT,
    Quantity          REAL,
    Amount            REAL,
    UserID            TEXT,
    RequestDoctorCode TEXT,
    RequestDoctorName TEXT,
    Status            TEXT NOT NULL DEFAULT 'PENDING',
    StatusDate        DATETIME
);
CREATE INDEX STATION.ixZTKAssessmentAdmission ON tbZTKAssessment (IDNum, AssessDate);
CREATE INDEX STATION.ixZTKAssessmentNumber ON tbZTKAssessment (AssessNum);
