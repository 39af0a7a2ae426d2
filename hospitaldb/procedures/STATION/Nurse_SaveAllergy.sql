-- Rewrites the patient's five allergy slots; an empty slot holds no allergy.
-- params: @HospNum, @Allergy1, @Allergy2, @Allergy3, @Allergy4, @Allergy5
UPDATE PATIENT_DATA..tbMaster
   SET Allergy1 = NULLIF(@Allergy1, ''), Allergy2 = NULLIF(@Allergy2, ''), Allergy3 = NULLIF(@Allergy3, ''),
       Allergy4 = NULLIF(@Allergy4, ''), Allergy5 = NULLIF(@Allergy5, '')
 WHERE HospNum = @HospNum;
