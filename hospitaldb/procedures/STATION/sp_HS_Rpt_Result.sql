-- A heart-station result as its printed forms head and sign it: the
-- patient and the stay (or visit) it was done in, the examination and the
-- package it was ordered in, the hospital's address, the findings of the
-- form's part (1, or 2 for the second form of a study written on two) and
-- the signing cardiologist.
-- params: @RequestNum, @Part int
SELECT r.RequestNum,
       COALESCE(e.Exam, r.ExamName, r.ExamID) AS ExamName,
       CASE WHEN r.PackageNum IS NULL THEN NULL
            ELSE 'Part of ' || COALESCE(pe.Exam, p.ExamName, 'a package') || ', request no. ' || r.PackageNum END
           AS PackageLine,
       r.TransDate,
       r.ResultDate,
       r.HospNum,
       r.IDNum,
       TRIM(TRIM(IFNULL(m.LastName, '')) || ', ' || TRIM(IFNULL(m.FirstName, '')) || ' ' || TRIM(IFNULL(m.MiddleName, '')))
           AS PatientName,
       TRIM(REPLACE(TRIM(IFNULL(m.Street, '') || ', ' || IFNULL(m.Barangay, '') || ', ' || IFNULL(m.City, '') || ', '
                         || IFNULL(m.Province, '')), ', , ', ', '), ', ') AS PatientAddress,
       CASE WHEN m.BirthDate IS NULL THEN a.Age
            ELSE CAST((julianday(COALESCE(r.TransDate, r.ResultDate)) - julianday(m.BirthDate)) / 365.2425 AS INTEGER) END
           AS Age,
       m.Sex,
       cs.Description AS CivilStatus,
       CASE WHEN a.IDNum IS NOT NULL THEN a.RoomID WHEN o.IDNum IS NOT NULL THEN 'OPD' END AS Room,
       CASE WHEN a.IDNum IS NOT NULL THEN 'Admission No.:' ELSE 'Registration No.:' END AS StayCaption,
       CASE WHEN ad.DoctorID IS NULL THEN r.AttendingDr
            ELSE 'DR. ' || TRIM(TRIM(IFNULL(ad.FirstName, '')) || ' '
                 || CASE WHEN TRIM(IFNULL(ad.MiddleName, '')) = '' THEN '' ELSE SUBSTR(TRIM(ad.MiddleName), 1, 1) || '. ' END
                 || TRIM(ad.LastName)) END AS AttendingName,
       CASE WHEN cd.DoctorID IS NULL THEN r.Cardiologist
            ELSE TRIM(TRIM(IFNULL(cd.FirstName, '')) || ' '
                 || CASE WHEN TRIM(IFNULL(cd.MiddleName, '')) = '' THEN '' ELSE SUBSTR(TRIM(cd.MiddleName), 1, 1) || '. ' END
                 || TRIM(cd.LastName)) || ', M.D.' END AS CardiologistName,
       r.Technician,
       r.Indication,
       CASE WHEN @Part = 2 THEN r.Findings2 ELSE r.Findings END AS Findings,
       r.Impression,
       TRIM(IFNULL(h.Address1, '') || ' ' || IFNULL(h.Address2, '')) AS HospitalAddress,
       h.PhoneNum AS HospitalPhone
  FROM STATION..tbHSResult r
  LEFT JOIN STATION..tbHSResult p ON p.RequestNum = r.PackageNum
  LEFT JOIN BUILD_FILE..tbCoDiagnosticExam e ON e.RevenueID = 'HS' AND e.ExamID = r.ExamID
  LEFT JOIN BUILD_FILE..tbCoDiagnosticExam pe ON pe.RevenueID = 'HS' AND pe.ExamID = p.ExamID
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoCivilStatus cs ON cs.CivilStatusID = m.CivilStatusID
  LEFT JOIN PATIENT_DATA..tbPatient a ON a.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = r.IDNum
  LEFT JOIN BUILD_FILE..tbCoDoctor ad ON ad.DoctorID = r.AttendingDr
  LEFT JOIN BUILD_FILE..tbCoDoctor cd ON cd.DoctorID = r.Cardiologist
  LEFT JOIN (SELECT * FROM PATIENT_DATA..tbHospitalInfo LIMIT 1) h ON 1 = 1
 WHERE r.RequestNum = TRIM(@RequestNum);
