-- The patient's known allergies, shared by all the patient's stays: five
-- slots of allergy codes (F1-F7 foods, M1-M3 medicines, O1-O2 others).
ALTER TABLE PATIENT_DATA.tbMaster ADD COLUMN Allergy1 TEXT;
ALTER TABLE PATIENT_DATA.tbMaster ADD COLUMN Allergy2 TEXT;
ALTER TABLE PATIENT_DATA.tbMaster ADD COLUMN Allergy3 TEXT;
ALTER TABLE PATIENT_DATA.tbMaster ADD COLUMN Allergy4 TEXT;
ALTER TABLE PATIENT_DATA.tbMaster ADD COLUMN Allergy5 TEXT;
