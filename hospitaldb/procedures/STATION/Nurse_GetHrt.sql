-- The heart station's released results of an admission, as the chart's
-- Heart Station tab lists them: one row a single examination, or a package
-- of examinations ordered together (no form type), latest result first.
-- params: @IDNum
SELECT r.RequestNum AS "Request No.",
       COALESCE(e.Exam, r.ExamName, r.ExamID) AS "EXAMINATION NAME",
       r.TransDate AS "TRANS. DATE",
       r.ResultDate AS "RESULT DATE",
       r.FormType AS "Form",
       CASE WHEN a.DoctorID IS NULL THEN r.AttendingDr
            ELSE TRIM(TRIM(a.LastName) || ', ' || TRIM(IFNULL(a.FirstName, '')) || ' ' || TRIM(IFNULL(a.MiddleName, ''))) END
           AS "ATTN. DOCTOR",
       CASE WHEN c.DoctorID IS NULL THEN r.Cardiologist
            ELSE TRIM(TRIM(c.LastName) || ', ' || TRIM(IFNULL(c.FirstName, '')) || ' ' || TRIM(IFNULL(c.MiddleName, ''))) END
           AS "CARDIOLOGIST"
  FROM STATION..tbHSResult r
  LEFT JOIN BUILD_FILE..tbCoDiagnosticExam e ON e.RevenueID = 'HS' AND e.ExamID = r.ExamID
  LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = r.AttendingDr
  LEFT JOIN BUILD_FILE..tbCoDoctor c ON c.DoctorID = r.Cardiologist
 WHERE r.IDNum = TRIM(@IDNum) AND r.PackageNum IS NULL AND r.ReleasedDate IS NOT NULL
 ORDER BY r.ResultDate DESC, r.RequestNum DESC;
