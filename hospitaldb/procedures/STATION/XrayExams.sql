-- The x-ray catalogue, every exam with its status and whether it is on the
-- chart's short list.
-- params: (none)
SELECT XrayExamID AS code, XrayExam AS Description, Status, Common
  FROM BUILD_FILE..tbCoXrayExam
 ORDER BY XrayExam, XrayExamID;
