-- The neurology examinations of an admission, as the chart's Neurology tab
-- lists them: the section tells an EEG ('A') from an EMG and nerve
-- conduction study, the file number finds its report. Latest request first.
-- params: @IDNum
SELECT n.ExamID AS code,
       COALESCE(n.ExamName, n.ExamID) AS Description,
       n.RequestDate AS "Request Date/Time",
       n.ChargeSlip AS "Charge Slip",
       n.RequestNum AS "Request No.",
       n.Section AS Section,
       n.FileNumber AS "File Number"
  FROM STATION..tbNeuroExam n
 WHERE n.IDNum = TRIM(@IDNum)
 ORDER BY n.RequestDate DESC, n.FileNumber DESC;
