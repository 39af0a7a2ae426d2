-- The hospital's census by station for one day: the in-patients in the
-- house at the end of that day (or now, for today), station by station and
-- room by room, with the day's admissions and discharges on every row for
-- the report's summary.
-- params: @CensusDate datetime
WITH Census AS (
    SELECT date(@CensusDate) AS CensusDay, date(@CensusDate, '+1 day') AS Ends
)
SELECT COALESCE(r.StationID, '') AS StationID,
       COALESCE(st.Description, r.StationID, 'NO STATION') AS StationName,
       t.RoomID,
       t.HospNum,
       t.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       m.Sex,
       t.Age,
       t.AdmDate,
       CAST(julianday(c.CensusDay) - julianday(date(t.AdmDate)) AS INTEGER) AS DaysIn,
       TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '')) AS Doctor,
       t.AdmittingDiagnosis AS Diagnosis,
       CASE WHEN TRIM(COALESCE(t.AccountNum, m.AccountNum, '')) IN ('', t.HospNum) THEN 'PERSONAL'
            ELSE COALESCE(t.Company, m.Company) END AS Payer,
       CASE WHEN t.AdmDate >= c.CensusDay THEN 1 END AS NewAdmission,
       (SELECT COUNT(*) FROM PATIENT_DATA..tbPatient x WHERE x.DischDate >= c.CensusDay AND x.DischDate < c.Ends) AS Discharges
  FROM PATIENT_DATA..tbPatient t
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = t.RoomID
  LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = r.StationID
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = t.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = t.AttendingDr1, Census c
 WHERE t.AdmDate < c.Ends AND (t.DischDate IS NULL OR t.DischDate >= c.Ends)
 ORDER BY StationName, t.RoomID, PatientName, t.IDNum;
