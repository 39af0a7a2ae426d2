-- The rehabilitation (physical therapy) catalogue, every exam with its status.
-- params: (none)
SELECT ExamID AS code, Exam AS Description, Status
  FROM BUILD_FILE..tbCoDiagnosticExam
 WHERE RevenueID = 'PT'
 ORDER BY Exam, ExamID;
