-- A patient's released laboratory exams over all the patient's stays,
-- latest result first: one row an exam of a request, with its admission and
-- the charge slip it went on.
-- params: @HospNum
SELECT r.RequestNum, r.ExamID, IFNULL(e.LabExam, r.ExamID) AS Exam, s.LabSection AS SectionName,
       r.ResultDate, r.IDNum, r.ChargeSlip AS Reference
  FROM LABORATORY..tbLabResult r
  LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = r.ExamID
  LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.LabSectionID = e.LabSectionID
 WHERE r.HospNum = TRIM(@HospNum) AND r.VerifiedDate IS NOT NULL
 ORDER BY r.ResultDate DESC, r.RequestNum DESC;
