-- Writes an admission's admitting diagnosis, chief complaints and diet.
-- params: @IDNum, @DietID, @AdmittingDiagnosis, @ChiefComplaint
UPDATE PATIENT_DATA..tbPatient
   SET AdmittingDiagnosis = @AdmittingDiagnosis, ChiefComplaint = @ChiefComplaint
 WHERE IDNum = TRIM(@IDNum);
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID)
VALUES (TRIM(@IDNum), TRIM(@DietID))
ON CONFLICT (IDNum) DO UPDATE SET DietID = excluded.DietID;
