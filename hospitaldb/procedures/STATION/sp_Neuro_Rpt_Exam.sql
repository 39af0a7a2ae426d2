-- A neurology examination as its report heads and signs it: the patient,
-- the stay, the examination, the EEG's recording (for an EEG), the findings
-- and the neurologist.
-- params: @FileNumber
SELECT n.FileNumber,
       n.RequestNum,
       COALESCE(n.ExamName, n.ExamID) AS ExamName,
       n.ExamDate,
       n.HospNum,
       n.IDNum,
       TRIM(TRIM(IFNULL(m.LastName, '')) || ', ' || TRIM(IFNULL(m.FirstName, '')) || ' ' || TRIM(IFNULL(m.MiddleName, '')))
           AS PatientName,
       CASE WHEN m.BirthDate IS NULL THEN a.Age
            ELSE CAST((julianday(COALESCE(n.ExamDate, n.RequestDate)) - julianday(m.BirthDate)) / 365.2425 AS INTEGER) END
           AS Age,
       m.Sex,
       CASE WHEN a.IDNum IS NOT NULL THEN a.RoomID ELSE 'OPD' END AS Room,
       CASE WHEN d.DoctorID IS NULL THEN n.Neurologist
            ELSE TRIM(TRIM(IFNULL(d.FirstName, '')) || ' '
                 || CASE WHEN TRIM(IFNULL(d.MiddleName, '')) = '' THEN '' ELSE SUBSTR(TRIM(d.MiddleName), 1, 1) || '. ' END
                 || TRIM(d.LastName)) || ', M.D.' END AS NeurologistName,
       n.Technician,
       n.Indication,
       n.Findings,
       n.Impression,
       g.Montage, g.State, g.Background, g.Reactivity, g.Hyperventilation, g.PhoticStimulation, g.Sleep, g.Abnormalities,
       TRIM(IFNULL(h.Address1, '') || ' ' || IFNULL(h.Address2, '')) AS HospitalAddress
  FROM STATION..tbNeuroExam n
  LEFT JOIN STATION..tbNeuroEEG g ON g.FileNumber = n.FileNumber
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient a ON a.IDNum = n.IDNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = n.Neurologist
  LEFT JOIN (SELECT * FROM PATIENT_DATA..tbHospitalInfo LIMIT 1) h ON 1 = 1
 WHERE n.FileNumber = TRIM(@FileNumber);
