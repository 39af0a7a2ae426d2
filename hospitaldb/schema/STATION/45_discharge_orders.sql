-- What a discharge order keeps beside its contents: the patient's name and
-- type as the sending nurse's chart showed them, and when Billing revoked it.
ALTER TABLE STATION.tbNurseDcrNotice ADD COLUMN PatientName TEXT;
ALTER TABLE STATION.tbNurseDcrNotice ADD COLUMN PatientType TEXT;   -- 'I' or 'O'
ALTER TABLE STATION.tbNurseDcrNotice ADD COLUMN RevokeDate DATETIME;
