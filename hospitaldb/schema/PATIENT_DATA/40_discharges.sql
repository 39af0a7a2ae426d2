-- How an admission ended, written by the discharge: the result and the
-- disposition (codes of the discharge screen), who discharged the patient,
-- from which room, under which attending doctor.
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN ResultID TEXT;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN DispositionID TEXT;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN DischargedBy TEXT;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN DischargeRoomID TEXT;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN DischargeDoctor TEXT;
