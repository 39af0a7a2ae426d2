-- Posts a new diet for an admission: the admission's diet and diet remarks
-- become the posted ones, and the posting is kept in the diet log.
-- params: @IDNum, @HospNum, @DietID, @DietDate datetime, @Remarks, @PostedBy, @ExtraMeal
INSERT INTO STATION..tbNurseDiet (IDNum, HospNum, DietID, DietDate, Remarks, PostedBy, ExtraMeal)
VALUES (TRIM(@IDNum), TRIM(@HospNum), TRIM(@DietID), @DietDate, @Remarks, @PostedBy, IFNULL(@ExtraMeal, ''));
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID, DietRemarks)
VALUES (TRIM(@IDNum), TRIM(@DietID), @Remarks)
ON CONFLICT (IDNum) DO UPDATE SET DietID = excluded.DietID, DietRemarks = excluded.DietRemarks;
