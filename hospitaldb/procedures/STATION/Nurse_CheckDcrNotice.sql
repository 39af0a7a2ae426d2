-- The discharge order of an admission or out-patient registration, when the
-- unit has written one.
-- params: @IDNum
SELECT RecordStatus, BillUpTo, OperationDate, Procedures, OrderedDate, MedicalFees, Remarks, FinalDiagnosis, Noticedate
  FROM STATION..tbNurseDcrNotice
 WHERE IDNum = TRIM(@IDNum);
