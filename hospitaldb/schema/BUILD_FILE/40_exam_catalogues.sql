-- The examination catalogues of the diagnostic departments. Laboratory,
-- x-ray and ultrasound are priced for the room classes A to E; the other
-- departments (rehabilitation, CT-scan, pulmonary, audiometry, heart
-- station, nuclear medicine) for A to H. A Null rate means the class is not
-- served. Status 'A' is an active exam; Common 'Y' puts it on the chart's
-- short lists.

CREATE TABLE BUILD_FILE.tbCoLabSection (
    LabSectionID TEXT PRIMARY KEY COLLATE NOCASE,
    LabSection   TEXT
);

-- Stat: 'Y' always stat, 'N' never stat, anything else as the clock decides.
CREATE TABLE BUILD_FILE.tbCoLabExam (
    LabExamID    TEXT PRIMARY KEY COLLATE NOCASE,
    LabExam      TEXT,
    LabSectionID TEXT COLLATE NOCASE,
    Status       TEXT,
    Common       TEXT,
    Stat         TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL
);

CREATE TABLE BUILD_FILE.tbCoLabSpecimen (
    SpecimenID  TEXT PRIMARY KEY COLLATE NOCASE,
    Description TEXT
);

-- The specimens an exam can be run on, in the order they are offered.
CREATE TABLE BUILD_FILE.tbCoLabExamSpecimen (
    LabExamID  TEXT NOT NULL COLLATE NOCASE,
    SpecimenID TEXT NOT NULL COLLATE NOCASE,
    SortOrder  INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (LabExamID, SpecimenID)
);

-- A laboratory profile is a laboratory exam standing for its members.
CREATE TABLE BUILD_FILE.tbCoLabProfile (
    ProfileID TEXT NOT NULL COLLATE NOCASE,
    ExamID    TEXT NOT NULL COLLATE NOCASE,
    SortOrder INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (ProfileID, ExamID)
);

CREATE TABLE BUILD_FILE.tbCoXrayExam (
    XrayExamID TEXT PRIMARY KEY COLLATE NOCASE,
    XrayExam   TEXT,
    Status     TEXT,
    Common     TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL
);

CREATE TABLE BUILD_FILE.tbCoUltraExam (
    UltraExamID TEXT PRIMARY KEY COLLATE NOCASE,
    UltraExam   TEXT,
    Status      TEXT,
    Common      TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL
);

-- The exams of the departments the chart reaches through their pickers,
-- by revenue code (PT, CT, PA, AU, HS, NU).
CREATE TABLE BUILD_FILE.tbCoDiagnosticExam (
    RevenueID TEXT NOT NULL COLLATE NOCASE,
    ExamID    TEXT NOT NULL COLLATE NOCASE,
    Exam      TEXT,
    Status    TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    PRIMARY KEY (RevenueID, ExamID)
);
