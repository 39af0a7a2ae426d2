-- The member exams of a laboratory profile, in the profile's order; no row
-- when the exam is not a profile.
-- params: @ExamID
SELECT m.ExamID AS ExamID, e.LabExam AS ExamName, m.ProfileID AS ProfileID, p.LabExam AS ProfileName
  FROM BUILD_FILE..tbCoLabProfile m
  LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = m.ExamID
  LEFT JOIN BUILD_FILE..tbCoLabExam p ON p.LabExamID = m.ProfileID
 WHERE m.ProfileID = @ExamID
 ORDER BY m.SortOrder, m.ExamID;
