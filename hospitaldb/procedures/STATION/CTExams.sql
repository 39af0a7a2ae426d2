-- The CT scan catalogue, every exam with its status.
-- params: (none)
SELECT ExamID AS code, Exam AS Description, Status
  FROM BUILD_FILE..tbCoDiagnosticExam
 WHERE RevenueID = 'CT'
 ORDER BY Exam, ExamID;
