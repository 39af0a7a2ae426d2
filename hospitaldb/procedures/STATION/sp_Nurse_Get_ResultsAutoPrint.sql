-- The station's verified results not printed yet, oldest first.
-- params: @StationID
SELECT RequestNum, DeptCode, IDNum, ExamName, VerifiedDate
  FROM STATION..tbCommMasterFile
 WHERE StationID = @StationID AND PrintedDate IS NULL
 ORDER BY VerifiedDate;
