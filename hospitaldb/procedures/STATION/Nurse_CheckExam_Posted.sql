-- The latest request of the item for the admission processed today (the
-- server's day), or the latest charge of it a station posted today through
-- its charge entry (those carry an AR code).
-- params: @IDNum, @ItemID, @RevenueID
SELECT ProcessDate FROM (
    SELECT ProcessDate
      FROM STATION..tbNurseLogBook
     WHERE IDNum = @IDNum AND ItemID = @ItemID AND RevenueID = @RevenueID
       AND CancelDate IS NULL
       AND ProcessDate >= date(GETDATE()) AND ProcessDate < date(GETDATE(), '+1 day')
    UNION ALL
    SELECT ChargeDate AS ProcessDate
      FROM BILLING..tbBillCharge
     WHERE IDNum = @IDNum AND ItemID = @ItemID AND RevenueID = @RevenueID
       AND TransType = 'D' AND ARCode IS NOT NULL
       AND ChargeDate >= date(GETDATE()) AND ChargeDate < date(GETDATE(), '+1 day'))
 ORDER BY ProcessDate DESC
 LIMIT 1;
