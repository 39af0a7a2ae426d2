-- The heart station's results as the unit reads them. The heart station
-- writes one row a request it has read; the unit sees it once it is
-- released. An examination ordered in a package is a row of its own under
-- the package's request number (PackageNum); the package itself is a row
-- without a form type.
CREATE TABLE STATION.tbHSResult (
    RequestNum   TEXT PRIMARY KEY COLLATE NOCASE,
    PackageNum   TEXT COLLATE NOCASE,  -- the package an examination was ordered in
    PackageOrder INTEGER,              -- its place in the package, in the order the heart station works
    HospNum      TEXT NOT NULL COLLATE NOCASE,
    IDNum        TEXT NOT NULL COLLATE NOCASE,
    ExamID       TEXT,                 -- BUILD_FILE..tbCoDiagnosticExam, heart station
    ExamName     TEXT,
    FormType     TEXT,                 -- the letter of the result form; Null for a package
    TransDate    DATETIME,             -- when the examination was done
    ResultDate   DATETIME,
    ReleasedDate DATETIME,             -- Null while the unit may not see it yet
    AttendingDr  TEXT,                 -- BUILD_FILE..tbCoDoctor
    Cardiologist TEXT,                 -- BUILD_FILE..tbCoDoctor, who read and signed it
    Technician   TEXT,                 -- who performed it, as signed
    Indication   TEXT,
    Findings     TEXT,
    Findings2    TEXT,                 -- the second form's own, for a study written on two
    Impression   TEXT
);
CREATE INDEX STATION.ixHSResultIDNum ON tbHSResult (IDNum);
CREATE INDEX STATION.ixHSResultPackage ON tbHSResult (PackageNum);

-- Measured values of a result: the echocardiogram's chambers and Doppler
-- velocities, the hemodynamic study's derived values, the carotid
-- intima-media thickness, the kidneys' sizes.
CREATE TABLE STATION.tbHSMeasurement (
    RequestNum  TEXT NOT NULL COLLATE NOCASE,
    SortOrder   INTEGER NOT NULL,
    Section     TEXT NOT NULL,
    Measurement TEXT NOT NULL,
    Value       REAL,
    Unit        TEXT,
    NormalRange TEXT,
    PRIMARY KEY (RequestNum, SortOrder)
);

-- The vessels of a duplex or Doppler study, one row a vessel (and side):
-- velocities in cm/s, diameters in cm, the insonation depth in mm; a study
-- fills the columns its form shows.
CREATE TABLE STATION.tbHSVesselReading (
    RequestNum   TEXT NOT NULL COLLATE NOCASE,
    SortOrder    INTEGER NOT NULL,
    Vessel       TEXT NOT NULL,
    Side         TEXT,                 -- 'RIGHT', 'LEFT'; Null for a midline vessel
    PSV          REAL,
    EDV          REAL,
    MeanVelocity REAL,
    RI           REAL,
    PI           REAL,
    Ratio        REAL,                 -- ICA/CCA, or renal to aortic
    Diameter     REAL,
    Depth        REAL,
    Waveform     TEXT,
    Plaque       TEXT,
    Stenosis     TEXT,
    Compressible TEXT,
    Augmentation TEXT,
    Reflux       TEXT,
    Thrombus     TEXT,
    Remarks      TEXT,
    PRIMARY KEY (RequestNum, SortOrder)
);

-- Segmental pressures of an arterial evaluation, one row a level, with its
-- index against the higher brachial pressure and the Doppler waveform.
CREATE TABLE STATION.tbHSSegmentalPressure (
    RequestNum    TEXT NOT NULL COLLATE NOCASE,
    SortOrder     INTEGER NOT NULL,
    Level         TEXT NOT NULL,
    RightPressure INTEGER,
    LeftPressure  INTEGER,
    RightIndex    REAL,
    LeftIndex     REAL,
    RightWaveform TEXT,
    LeftWaveform  TEXT,
    PRIMARY KEY (RequestNum, SortOrder)
);

-- The reading of a 12-lead electrocardiogram; intervals in seconds.
CREATE TABLE STATION.tbHSECGReading (
    RequestNum      TEXT PRIMARY KEY COLLATE NOCASE,
    Rhythm          TEXT,
    AtrialRate      INTEGER,
    VentricularRate INTEGER,
    PWave           TEXT,
    PRInterval      REAL,
    QRSDuration     REAL,
    QTInterval      REAL,
    QTc             REAL,
    Axis            TEXT,
    STSegment       TEXT,
    TWave           TEXT,
    BloodPressure   TEXT,
    Weight          TEXT
);

-- Pressures (mmHg) and oxygen saturations (%) of a hemodynamic study, one
-- row a chamber or vessel in the order the catheter reached them.
CREATE TABLE STATION.tbHSHemodynamic (
    RequestNum   TEXT NOT NULL COLLATE NOCASE,
    SortOrder    INTEGER NOT NULL,
    Site         TEXT NOT NULL,
    Systolic     INTEGER,
    Diastolic    INTEGER,
    EndDiastolic INTEGER,
    Mean         INTEGER,
    Saturation   REAL,
    PRIMARY KEY (RequestNum, SortOrder)
);
