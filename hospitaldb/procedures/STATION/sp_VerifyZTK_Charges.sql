-- What is left of one line of a charge slip after its cancellations; no
-- row when the slip never charged the item.
-- params: @IDNum, @ItemID, @ChargeSlip, @RevenueID
SELECT ROUND(SUM(CASE WHEN TransType = 'C' THEN -Amount ELSE Amount END), 2) AS Amount,
       SUM(CASE WHEN TransType = 'C' THEN -Quantity ELSE Quantity END) AS Quantity
  FROM BILLING..tbBillCharge
 WHERE IDNum = TRIM(@IDNum) AND ItemID = TRIM(@ItemID) AND ChargeSlip = TRIM(@ChargeSlip)
   AND RevenueID = TRIM(@RevenueID)
HAVING COUNT(*) > 0;
