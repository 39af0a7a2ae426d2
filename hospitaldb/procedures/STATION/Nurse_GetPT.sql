-- The rehabilitation medicine results of an admission, as the chart's
-- Rehab. Medicine tab lists them: the therapy's result, the initial
-- evaluation and what the therapist endorses, latest result first.
-- params: @IDNum
SELECT r.RefNum AS "REF. NO",
       r.RequestNum AS "REQ. NO",
       COALESCE(e.Exam, r.ExamName, r.ExamID) AS "EXAM. NAME",
       r.ResultDate AS "RESULT DATE",
       r.Result AS result,
       r.InitialEvaluation AS INITIALEVALUATION,
       r.Endorsement AS Endorsement
  FROM STATION..tbDeptResult r
  LEFT JOIN BUILD_FILE..tbCoDiagnosticExam e ON e.RevenueID = 'PT' AND e.ExamID = r.ExamID
 WHERE r.IDNum = TRIM(@IDNum) AND r.DeptCode = 'PT' AND r.ReleasedDate IS NOT NULL
 ORDER BY r.ResultDate DESC, r.RequestNum DESC;
