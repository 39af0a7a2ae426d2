-- Where the discharge order of an admission stands, for the discharge:
-- no row while the unit has sent none.
-- params: @IDNum
SELECT IDNum, RecordStatus, Noticedate
  FROM STATION..tbNurseDcrNotice
 WHERE IDNum = TRIM(@IDNum);
