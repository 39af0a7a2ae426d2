-- Keeps the patient's transplant and dialysis status with the admission (or
-- the out-patient registration), adding the row when there is none yet.
-- params: @IDNum, @TransplantID, @DialysisID, @PatientType
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, TransplantID, DialysisID)
VALUES (@IDNum, @TransplantID, @DialysisID)
ON CONFLICT (IDNum) DO UPDATE
   SET TransplantID = excluded.TransplantID,
       DialysisID = excluded.DialysisID;
