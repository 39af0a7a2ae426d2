-- Results of the rehabilitation medicine ('PT'), nuclear medicine ('NU')
-- and pulmonary ('PA') departments as the unit reads them, one row a
-- request and department, seen by the unit once released.
CREATE TABLE STATION.tbDeptResult (
    RequestNum        TEXT NOT NULL COLLATE NOCASE,
    DeptCode          TEXT NOT NULL COLLATE NOCASE,
    RefNum            TEXT,            -- rehabilitation: the referral's number
    HospNum           TEXT NOT NULL COLLATE NOCASE,
    IDNum             TEXT NOT NULL COLLATE NOCASE,
    ExamID            TEXT,            -- BUILD_FILE..tbCoDiagnosticExam
    ExamName          TEXT,
    TransDate         DATETIME,
    ResultDate        DATETIME,
    ReleasedDate      DATETIME,
    ReaderCode        TEXT,            -- BUILD_FILE..tbCoDoctor, who read it
    Result            TEXT,            -- the reading, or the therapy's result
    InitialEvaluation TEXT,            -- rehabilitation only
    Endorsement       TEXT,            -- rehabilitation only: what the therapist hands on
    PRIMARY KEY (RequestNum, DeptCode)
);
CREATE INDEX STATION.ixDeptResultIDNum ON tbDeptResult (IDNum, DeptCode);

-- Neurology examinations, one row a file: an EEG (section 'A') or an
-- EMG and nerve conduction study (any other section).
CREATE TABLE STATION.tbNeuroExam (
    FileNumber  TEXT PRIMARY KEY COLLATE NOCASE,
    RequestNum  TEXT COLLATE NOCASE,
    HospNum     TEXT NOT NULL COLLATE NOCASE,
    IDNum       TEXT NOT NULL COLLATE NOCASE,
    ExamID      TEXT,
    ExamName    TEXT,
    RequestDate DATETIME,
    ChargeSlip  TEXT,
    Section     TEXT,
    ExamDate    DATETIME,
    Neurologist TEXT,                  -- BUILD_FILE..tbCoDoctor
    Technician  TEXT,
    Indication  TEXT,
    Findings    TEXT,
    Impression  TEXT
);
CREATE INDEX STATION.ixNeuroExamIDNum ON tbNeuroExam (IDNum);

-- What an EEG recording showed.
CREATE TABLE STATION.tbNeuroEEG (
    FileNumber        TEXT PRIMARY KEY COLLATE NOCASE,
    Montage           TEXT,
    State             TEXT,
    Background        TEXT,
    Reactivity        TEXT,
    Hyperventilation  TEXT,
    PhoticStimulation TEXT,
    Sleep             TEXT,
    Abnormalities     TEXT
);

-- Nerve conduction: one row a nerve, side and stimulation site; latencies
-- in ms, amplitudes in mV (motor) or uV (sensory), velocities in m/s.
CREATE TABLE STATION.tbNeuroNCV (
    FileNumber TEXT NOT NULL COLLATE NOCASE,
    HospNum    TEXT NOT NULL COLLATE NOCASE,
    SortOrder  INTEGER NOT NULL,
    Kind       TEXT NOT NULL,          -- 'MOTOR', 'SENSORY', 'F-WAVE'
    Nerve      TEXT NOT NULL,
    Side       TEXT,
    Site       TEXT,
    Latency    REAL,
    Amplitude  REAL,
    Velocity   REAL,
    Remarks    TEXT,
    PRIMARY KEY (FileNumber, SortOrder)
);

-- Needle EMG: one row a muscle and side.
CREATE TABLE STATION.tbNeuroEMG (
    FileNumber     TEXT NOT NULL COLLATE NOCASE,
    HospNum        TEXT NOT NULL COLLATE NOCASE,
    SortOrder      INTEGER NOT NULL,
    Muscle         TEXT NOT NULL,
    Side           TEXT,
    Insertional    TEXT,
    Fibrillations  TEXT,
    PositiveWaves  TEXT,
    Fasciculations TEXT,
    MUAPAmplitude  TEXT,
    MUAPDuration   TEXT,
    Polyphasia     TEXT,
    Recruitment    TEXT,
    PRIMARY KEY (FileNumber, SortOrder)
);
