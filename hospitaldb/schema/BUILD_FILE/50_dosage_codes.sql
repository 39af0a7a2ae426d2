-- How often a medicine is given: the code the transcription notes carry,
-- its name, and how many doses a day it makes (the quantity a transcribed
-- row starts with). Status 'A' is a code in use.
CREATE TABLE BUILD_FILE.tbCoDosage (
    DosageID  TEXT PRIMARY KEY COLLATE NOCASE,
    Dosage    TEXT NOT NULL,
    Frequency INTEGER NOT NULL DEFAULT 1,
    Status    TEXT NOT NULL DEFAULT 'A'
);
