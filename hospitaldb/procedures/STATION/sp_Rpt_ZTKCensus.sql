-- The census of a station's rooms over a period: every stay in one of its
-- rooms that overlaps the period, room by room, with the days of the
-- period the patient spent there (the day of admission counted, the day of
-- discharge not, a stay begun and ended on one day counted as one).
-- params: @DateFrom datetime, @DateTo datetime, @UnitCode
WITH Period AS (
    SELECT date(@DateFrom) AS FirstDay, date(@DateTo) AS LastDay, date(@DateTo, '+1 day') AS Ends,
           date(GETDATE()) AS Today
)
SELECT r.RoomID,
       r.RoomClassID,
       CASE r.RoomClassID WHEN 'A' THEN 'SUITE' WHEN 'B' THEN 'PRIVATE' WHEN 'C' THEN 'SEMI-PRIVATE'
                          ELSE 'WARD' END AS RoomClass,
       r.RoomRate,
       r.Beds,
       st.Description AS StationName,
       t.HospNum,
       t.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       m.Sex,
       t.Age,
       t.AdmDate,
       t.DischDate,
       CASE WHEN t.DischDate IS NULL THEN 'ADMITTED' ELSE 'DISCHARGED' END AS Status,
       TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '')) AS Doctor,
       MAX(1, CAST(julianday(MIN(COALESCE(date(t.DischDate), p.Ends), p.Ends, date(p.Today, '+1 day')))
                   - julianday(MAX(date(t.AdmDate), p.FirstDay)) AS INTEGER)) AS PatientDays,
       CASE WHEN t.AdmDate >= p.FirstDay THEN 1 END AS AdmittedInPeriod,
       CASE WHEN t.DischDate < p.Ends THEN 1 END AS DischargedInPeriod,
       CASE WHEN t.DischDate IS NULL THEN 1 END AS StillAdmitted
  FROM PATIENT_DATA..tbPatient t
  JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = t.RoomID AND r.StationID = @UnitCode
  LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = r.StationID
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = t.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = t.AttendingDr1, Period p
 WHERE t.AdmDate < p.Ends AND (t.DischDate IS NULL OR t.DischDate >= p.FirstDay)
 ORDER BY r.RoomID, t.AdmDate, t.IDNum;
