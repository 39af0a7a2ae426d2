-- Every diet a station posted for an admission, for the dietary: the
-- admission's current diet itself is kept on PATIENT_DATA..tbPatient2.
CREATE TABLE STATION.tbNurseDiet (
    DietLogID INTEGER PRIMARY KEY,
    IDNum     TEXT NOT NULL COLLATE NOCASE,
    HospNum   TEXT COLLATE NOCASE,
    DietID    TEXT COLLATE NOCASE,
    DietDate  DATETIME NOT NULL,        -- when it was posted (server time)
    Remarks   TEXT,
    PostedBy  TEXT,                     -- the employee's name
    ExtraMeal TEXT NOT NULL DEFAULT ''  -- 'Y' or empty
);
CREATE INDEX STATION.ixNurseDietAdmission ON tbNurseDiet (IDNum, DietDate);
