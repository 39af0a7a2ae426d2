-- Works out the station's discharges of the day (the day given as
-- MM/DD/YYYY), replacing the list worked out before.
-- params: @StationID, @DischargeDay datetime
DELETE FROM STATION..tbNurseDischargeList WHERE StationID = @StationID;
INSERT INTO STATION..tbNurseDischargeList
       (StationID, DischargeDay, IDNum, HospNum, PatientName, RoomID, AdmDate, DischDate, DoctorName, Diagnosis, BillingDate)
SELECT @StationID, @DischargeDay, a.IDNum, a.HospNum,
       RTRIM(m.LastName) || ', ' || RTRIM(m.FirstName) || ISNULL(' ' || RTRIM(m.MiddleName), ''),
       a.RoomID, a.AdmDate, a.DischDate, ISNULL(RTRIM(d.LastName) || ', ' || RTRIM(d.FirstName), ''), a.AdmittingDiagnosis,
       a.BillingDate
  FROM PATIENT_DATA..tbPatient a
  JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = a.RoomID
  LEFT OUTER JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum
  LEFT OUTER JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = a.AttendingDr1
 WHERE r.StationID = @StationID
   AND a.DischDate >= @DischargeDay AND a.DischDate < DATEADD('day', 1, @DischargeDay);
SELECT count(*) AS Discharges FROM STATION..tbNurseDischargeList WHERE StationID = @StationID;
