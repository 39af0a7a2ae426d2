-- The counter of the pharmacy's transcription assessments: one row, the
-- number the next batch of transcription notes is given ("AS" before it).
-- A save reads it and writes the next value back only where the row still
-- holds what it read, so two workstations never give out one number.
CREATE TABLE BILLING.tbAssessmentNum (
    AssessmentNum INTEGER NOT NULL
);
