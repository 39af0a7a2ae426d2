-- The stations' prints of radiology results, one row a print: the values
-- the station printed the result form with, as they stood at the print
-- (the patient's header, the examination, the reading and who printed it).
-- The result form (RadioResult.Rpt) shows the print it is opened for: the
-- last one of its user, patient, admission and department.
CREATE TABLE RADIOLOGY.tbRadioResultPrint (
    PrintID        INTEGER PRIMARY KEY AUTOINCREMENT,
    PatientName    TEXT,
    HospNum        TEXT COLLATE NOCASE,
    AttendingDr    TEXT,
    ExamName       TEXT,
    CivilStatus    TEXT,
    Age            TEXT,
    Sex            TEXT,
    IDNum          TEXT COLLATE NOCASE,
    NumberKind     TEXT NOT NULL,     -- the department's result: 'XRNUM', 'ULNUM' or 'CTNUM'
    RoomID         TEXT,
    TransDate      TEXT,              -- the examination's date as the station listed it
    Interpretation TEXT,
    Radiologist    TEXT,              -- the reader as the station listed him: last, first middle
    Value14        TEXT,
    TelNo          TEXT,
    XrayNum        TEXT,              -- the film's number
    ControlNum     TEXT,
    UserID         TEXT COLLATE NOCASE, -- the employee who printed
    Radiologist2   TEXT,
    Remarks        TEXT,
    Value21        TEXT,
    RadCode        TEXT,              -- the reading radiologist, BUILD_FILE..tbCoDoctor
    PrintDate      DATETIME NOT NULL
);
CREATE INDEX RADIOLOGY.ixRadioResultPrintUser ON tbRadioResultPrint (UserID, HospNum, IDNum, NumberKind);
