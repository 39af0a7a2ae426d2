-- One discharge notice of the unit with its patient and stay, for the
-- clearance: the attending doctor, the sending nurse and the one who
-- cleared it by name ("(2004) MARIA L. SANTOS"); UserID stays Null until
-- the patient is cleared.
-- params: @IDNum
SELECT m.LastName AS Lastname, m.FirstName, m.MiddleName AS Middlename, n.HospNum, n.IDNum,
       COALESCE(p.AdmDate, o.AdmDate) AS AdmDate,
       TRIM(IFNULL(TRIM(dr.LastName) || ', ' || TRIM(dr.FirstName), '')) AS Doctor,
       CASE WHEN p.IDNum IS NULL THEN 'OPD' ELSE p.RoomID END AS RoomID,
       n.Noticedate, n.OrderedDate,
       TRIM(COALESCE(TRIM(d.LastName) || ', ' || TRIM(d.FirstName), n.DischargeNurse, '')) AS DischargeNurse,
       n.Remarks,
       CASE WHEN n.UserID IS NOT NULL THEN
            TRIM('(' || n.UserID || ') ' || IFNULL(TRIM(c.FirstName), '')
                 || IFNULL(' ' || NULLIF(SUBSTR(TRIM(c.MiddleName), 1, 1), '') || '.', '')
                 || IFNULL(' ' || NULLIF(TRIM(c.LastName), ''), ''))
       END AS UserID,
       n.ClearDate, n.ClearRemarks
  FROM STATION..tbNurseDcrNotice n
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor dr ON dr.DoctorID = COALESCE(p.AttendingDr1, o.Doctor1)
  LEFT JOIN PASSWORD..tbpasswordmain d ON d.EmployeeID = n.DischargeNurse
  LEFT JOIN PASSWORD..tbpasswordmain c ON c.EmployeeID = n.UserID
 WHERE n.IDNum = TRIM(@IDNum) AND n.StationID = 'ZTK';
