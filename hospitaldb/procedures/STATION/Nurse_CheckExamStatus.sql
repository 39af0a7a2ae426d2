-- The latest request of the item for the admission that is still pending.
-- params: @IDNum, @ItemID, @RevenueID
SELECT RequestDate AS Requestdate
  FROM STATION..tbNurseLogBook
 WHERE IDNum = @IDNum AND ItemID = @ItemID AND RevenueID = @RevenueID
   AND ProcessDate IS NULL AND CancelDate IS NULL
 ORDER BY RequestDate DESC
 LIMIT 1;
