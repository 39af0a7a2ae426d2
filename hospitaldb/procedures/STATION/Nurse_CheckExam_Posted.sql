-- The latest request of the item for the admission processed today
-- (the server's day).
-- params: @IDNum, @ItemID, @RevenueID
SELECT ProcessDate
  FROM STATION..tbNurseLogBook
 WHERE IDNum = @IDNum AND ItemID = @ItemID AND RevenueID = @RevenueID
   AND CancelDate IS NULL
   AND ProcessDate >= date(GETDATE()) AND ProcessDate < date(GETDATE(), '+1 day')
 ORDER BY ProcessDate DESC
 LIMIT 1;
