-- The station's census of one day: the patients in its rooms at any time of
-- that day, each marked as admitted that day, discharged that day or
-- remaining at midnight.
-- params: @CensusDate datetime, @StationID
SELECT CASE WHEN a.DischDate IS NOT NULL AND a.DischDate < DATEADD('day', 1, @CensusDate) THEN 'DISCHARGES'
            WHEN a.AdmDate >= @CensusDate THEN 'ADMISSIONS'
            ELSE 'REMAINING' END AS CensusGroup,
       a.IDNum, a.HospNum, a.RoomID, a.AdmDate, a.DischDate
  FROM PATIENT_DATA..tbPatient a
  JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = a.RoomID
 WHERE r.StationID = @StationID
   AND a.AdmDate < DATEADD('day', 1, @CensusDate)
   AND (a.DischDate IS NULL OR a.DischDate >= @CensusDate)
 ORDER BY a.RoomID;
