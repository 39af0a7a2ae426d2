-- The pulmonary results of an admission, as the chart's Pulmonary tab
-- lists them: the reading doctor's names apart and the interpretation last,
-- latest result first.
-- params: @IDNum
SELECT r.RequestNum AS "TRANS. NO.",
       COALESCE(e.Exam, r.ExamName, r.ExamID) AS "EXAM. NAME",
       r.TransDate AS "TRANS. DATE",
       r.ResultDate AS "RESULT DATE",
       d.LastName AS "DR. LASTNAME",
       d.FirstName AS "DR. FIRSTNAME",
       d.MiddleName AS "Dr. MiddleName",
       r.Result AS Interpretation
  FROM STATION..tbDeptResult r
  LEFT JOIN BUILD_FILE..tbCoDiagnosticExam e ON e.RevenueID = 'PA' AND e.ExamID = r.ExamID
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.ReaderCode
 WHERE r.IDNum = TRIM(@IDNum) AND r.DeptCode = 'PA' AND r.ReleasedDate IS NOT NULL
 ORDER BY r.ResultDate DESC, r.RequestNum DESC;
