-- The clearance of the admission by one department, when there is one.
-- params: @IDNum, @DeptCode
SELECT IDNum, DeptCode, ClearDate, ClearedBy
  FROM STATION..tbNurseDeptClearance
 WHERE IDNum = @IDNum AND DeptCode = @DeptCode;
