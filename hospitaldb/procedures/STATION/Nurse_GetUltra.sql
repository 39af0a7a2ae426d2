-- The ultrasound examinations of a patient that have results, over all the
-- patient's stays, latest result first: one row an examination, the
-- reading last.
-- params: @HospNum
SELECT r.RequestNum AS "Request No.",
       COALESCE(c.ExamName, e.UltraExam, r.ItemCode) AS "Examination",
       r.TransDate AS "Exam. Date",
       r.ResultDate AS "Result Date",
       CASE WHEN d.DoctorID IS NULL THEN r.RadCode
            ELSE TRIM(TRIM(d.LastName) || ', ' || TRIM(IFNULL(d.FirstName, '')) || ' ' || TRIM(IFNULL(d.MiddleName, ''))) END
           AS "Sonologist",
       r.XrayNum AS "Film No.",
       r.IDNum AS "Admission No.",
       r.Interpretation AS "Interpretation"
  FROM RADIOLOGY..tbULResult r
  LEFT JOIN STATION..tbCommMasterFile c ON c.RequestNum = r.RequestNum AND c.DeptCode = 'UL'
  LEFT JOIN BUILD_FILE..tbCoUltraExam e ON e.UltraExamID = r.ItemCode
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RadCode
 WHERE r.HospNum = TRIM(@HospNum)
 ORDER BY r.ResultDate DESC, r.RequestNum DESC;
