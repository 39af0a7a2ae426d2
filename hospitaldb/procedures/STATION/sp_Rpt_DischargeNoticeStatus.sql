-- Where the unit's discharge orders stand: every order of a patient still
-- in the house or discharged today, grouped by how far it has gone (saved,
-- sent to Billing, printed, processing sheet forwarded, cleared by the
-- unit, revoked). A blank admission number lists them all.
-- params: @IDNum
SELECT CASE WHEN n.ClearDate IS NOT NULL THEN 5
            ELSE CASE n.RecordStatus WHEN 'S' THEN 1 WHEN 'F' THEN 2 WHEN 'P' THEN 3 WHEN 'Y' THEN 4 ELSE 6 END
       END AS StatusOrder,
       CASE WHEN n.ClearDate IS NOT NULL THEN 'CLEARED BY THE UNIT'
            ELSE CASE n.RecordStatus WHEN 'S' THEN 'SAVED, NOT YET SENT TO BILLING'
                                     WHEN 'F' THEN 'SENT TO BILLING'
                                     WHEN 'P' THEN 'PRINTED BY BILLING'
                                     WHEN 'Y' THEN 'PROCESSING SHEET FORWARDED'
                                     WHEN 'R' THEN 'REVOKED'
                                     ELSE 'STATUS ' || n.RecordStatus END
       END AS Status,
       p.RoomID,
       n.HospNum,
       n.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       p.AdmDate,
       n.OrderedDate,
       n.Noticedate,
       n.BillUpTo,
       n.FinalDiagnosis,
       n.Remarks,
       n.ClearDate,
       TRIM(COALESCE(c.LastName || ', ' || SUBSTR(c.FirstName, 1, 1) || '.', n.UserID, '')) AS ClearedBy,
       n.ClearRemarks,
       TRIM(COALESCE(dn.LastName || ', ' || SUBSTR(dn.FirstName, 1, 1) || '.', n.DischargeNurse, '')) AS DischargeNurse
  FROM STATION..tbNurseDcrNotice n
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
  LEFT JOIN PASSWORD..tbpasswordmain c ON c.EmployeeID = n.UserID
  LEFT JOIN PASSWORD..tbpasswordmain dn ON dn.EmployeeID = n.DischargeNurse
 WHERE n.StationID = 'ZTK'
   AND (p.DischDate IS NULL OR p.DischDate >= date(GETDATE()))
   AND (TRIM(COALESCE(@IDNum, '')) = '' OR n.IDNum = TRIM(@IDNum))
 ORDER BY StatusOrder, p.RoomID, PatientName, n.IDNum;
