-- The unit's nursing records of an admission: vital-sign readings, nurse's
-- notes and the nursing profile. Readings and notes are only ever added;
-- the profile is one row an admission, rewritten at each save.

CREATE TABLE STATION.tbNurseVitalSigns (
    VitalID         INTEGER PRIMARY KEY,
    IDNum           TEXT NOT NULL COLLATE NOCASE,
    TransDate       DATETIME NOT NULL,
    BloodPressure   TEXT,              -- systolic/diastolic as typed, "120/80"
    Temperature     TEXT,              -- degrees Celsius as typed
    PulseRate       TEXT,
    RespiratoryRate TEXT,
    UserID          TEXT               -- the recording nurse
);
CREATE INDEX STATION.ixNurseVitalSignsIDNum ON tbNurseVitalSigns (IDNum, TransDate);

-- A note is read back by its admission and its time stamp.
CREATE TABLE STATION.tbNurseNotes (
    NoteID    INTEGER PRIMARY KEY,
    IDNum     TEXT NOT NULL COLLATE NOCASE,
    Transdate DATETIME NOT NULL,
    Notes     TEXT,
    Dayshift  TEXT,                    -- "6AM-2PM", "2PM-10PM", "10PM-6AM" or as typed
    UserID    TEXT,
    StationID TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixNurseNotesIDNum ON tbNurseNotes (IDNum, Transdate);

-- PH1-PH4, FH1-FH4 and PSH1-PSH3 hold the numbers of the ticked past,
-- family and personal-and-social history items ("1" to "18", "1" to "8",
-- "1" to "3"); the PE columns the findings of the physical examination.
CREATE TABLE STATION.tbNurseProfile (
    Hospnum        TEXT NOT NULL COLLATE NOCASE,
    IDNum          TEXT NOT NULL COLLATE NOCASE,
    briefhistory   TEXT,
    PEskin         TEXT,
    PEheadneck     TEXT,
    PEthorax       TEXT,
    PEabdomen      TEXT,
    PEextremeties  TEXT,
    PElympnodes    TEXT,
    PEgenitalia    TEXT,
    PErectal       TEXT,
    PEneurological TEXT,
    PH1 TEXT, PH2 TEXT, PH3 TEXT, PH4 TEXT,
    PSH1 TEXT, PSH2 TEXT, PSH3 TEXT,
    FH1 TEXT, FH2 TEXT, FH3 TEXT, FH4 TEXT,
    TransDate      DATETIME,           -- the last save
    UserID         TEXT,               -- who saved it
    PRIMARY KEY (Hospnum, IDNum)
);
