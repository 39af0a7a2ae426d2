-- The ultrasound catalogue, every exam with its status and whether it is on
-- the chart's short list.
-- params: (none)
SELECT UltraExamID AS code, UltraExam AS Description, Status, Common
  FROM BUILD_FILE..tbCoUltraExam
 ORDER BY UltraExam, UltraExamID;
