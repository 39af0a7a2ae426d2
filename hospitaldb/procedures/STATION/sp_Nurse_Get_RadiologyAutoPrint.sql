-- The unit's verified radiology results of one kind not printed yet, oldest
-- first, with what the result form prints of the patient and the reading.
-- The kind: 1 x-ray, 2 CT-scan, 3 ultrasound.
-- params: @StationID, @Kind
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
       p.Age AS "Age",
       COALESCE(x.XrayNum, t.XrayNum, u.XrayNum) AS "Film No.",
       s.Description AS "Civil Status",
       CASE WHEN a.DoctorID IS NULL THEN p.AttendingDr1
            ELSE TRIM(TRIM(a.LastName) || ', ' || TRIM(IFNULL(a.FirstName, '')) || ' ' || TRIM(IFNULL(a.MiddleName, ''))) END
           AS "Attending Doctor",
       CASE WHEN r.DoctorID IS NULL THEN COALESCE(x.RadCode, t.RadCode, u.RadCode)
            ELSE TRIM(TRIM(r.LastName) || ', ' || TRIM(IFNULL(r.FirstName, '')) || ' ' || TRIM(IFNULL(r.MiddleName, ''))) END
           AS "Reader"
  FROM STATION..tbCommMasterFile c
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
  LEFT JOIN BUILD_FILE..tbCoCivilStatus s ON s.CivilStatusID = m.CivilStatusID
  LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = p.AttendingDr1
  LEFT JOIN RADIOLOGY..tbXRResult x ON @Kind = 1 AND x.RequestNum = c.RequestNum
  LEFT JOIN RADIOLOGY..tbCTResult t ON @Kind = 2 AND t.RequestNum = c.RequestNum
  LEFT JOIN RADIOLOGY..tbULResult u ON @Kind = 3 AND u.RequestNum = c.RequestNum
  LEFT JOIN BUILD_FILE..tbCoDoctor r ON r.DoctorID = TRIM(COALESCE(x.RadCode, t.RadCode, u.RadCode))
 WHERE c.StationID = @StationID AND c.PrintedDate IS NULL
   AND c.DeptCode = CASE @Kind WHEN 1 THEN 'XR' WHEN 2 THEN 'CT' WHEN 3 THEN 'UL' END
 ORDER BY c.VerifiedDate, c.RequestNum;
