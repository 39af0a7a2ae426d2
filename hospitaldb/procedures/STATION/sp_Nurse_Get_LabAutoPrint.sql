-- The unit's verified laboratory results not printed yet, oldest first, with
-- what the automatic printing hands the result viewer: the charge slip, the
-- request and the admission.
-- params: @StationID
SELECT TRIM(TRIM(IFNULL(m.LastName, '')) || ', ' || TRIM(IFNULL(m.FirstName, '')) || ' ' || TRIM(IFNULL(m.MiddleName, '')))
           AS "Patient Name",
       c.ExamName AS "Examination",
       c.VerifiedDate AS "Date Verified",
       c.CSNumber AS "Charge Slip",
       c.RequestNum AS "Request No.",
       c.IDNum AS "Admission No.",
       c.HospNum AS "Hospital No.",
       p.RoomID AS "Room",
       m.Sex AS "Sex",
       p.Age AS "Age"
  FROM STATION..tbCommMasterFile c
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
 WHERE c.StationID = @StationID AND c.DeptCode = 'LB' AND c.PrintedDate IS NULL
 ORDER BY c.VerifiedDate, c.RequestNum;
