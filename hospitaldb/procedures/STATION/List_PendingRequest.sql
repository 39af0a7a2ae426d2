-- The requests of an admission the departments have neither processed nor
-- seen cancelled, newest first.
-- params: @IDNum
SELECT LogID, RevenueID, ItemID, Description, RequestDate, UserID
  FROM STATION..tbNurseLogBook
 WHERE IDNum = TRIM(@IDNum) AND ProcessDate IS NULL AND CancelDate IS NULL
 ORDER BY RequestDate DESC, LogID DESC;
