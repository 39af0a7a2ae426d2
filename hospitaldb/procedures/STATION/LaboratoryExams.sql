-- The laboratory's catalogue, every exam with its status and whether it is
-- on the chart's short list.
-- params: (none)
SELECT LabExamID AS code, LabExam AS Description, LabSectionID AS sectioncode, Status, Common
  FROM BUILD_FILE..tbCoLabExam
 ORDER BY LabExam, LabExamID;
