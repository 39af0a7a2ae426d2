-- The unit's discharge notices: the orders sent to Billing (also those
-- Billing printed or took further), those still to clear first, then the
-- cleared ones of patients in the house or gone home today; each group in
-- the order the notices came. The sending nurse by name where the
-- directory knows her.
-- params: (none)
SELECT COALESCE(NULLIF(TRIM(n.PatientName), ''),
                TRIM(IFNULL(TRIM(m.LastName), '') || ' ,' || IFNULL(TRIM(m.FirstName), '') || ' ' || IFNULL(TRIM(m.MiddleName), '')))
           AS Patientname,
       CASE WHEN p.IDNum IS NULL THEN 'OPD' ELSE p.RoomID END AS RoomID,
       n.IDNum,
       TRIM(COALESCE(TRIM(d.LastName) || ', ' || TRIM(d.FirstName), n.DischargeNurse, '')) AS DischargeNurse,
       n.Noticedate,
       n.ClearDate
  FROM STATION..tbNurseDcrNotice n
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
  LEFT JOIN PASSWORD..tbpasswordmain d ON d.EmployeeID = n.DischargeNurse
 WHERE n.StationID = 'ZTK' AND n.RecordStatus IN ('F', 'P', 'Y')
   AND (n.ClearDate IS NULL OR COALESCE(p.DischDate, o.DischDate) IS NULL
        OR COALESCE(p.DischDate, o.DischDate) >= date(GETDATE()))
 ORDER BY CASE WHEN n.ClearDate IS NULL THEN 0 ELSE 1 END, n.Noticedate, n.IDNum;
