-- The audiometry catalogue, every exam with its status.
-- params: (none)
SELECT ExamID AS code, Exam AS Description, Status
  FROM BUILD_FILE..tbCoDiagnosticExam
 WHERE RevenueID = 'AU'
 ORDER BY Exam, ExamID;
