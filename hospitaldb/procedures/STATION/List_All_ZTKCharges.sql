-- The charges the unit posted to an admission, one row a line of a charge
-- slip (department, item and slip, as its first charge row has it) with
-- what is left of it after its cancellations, the latest slip first. The
-- unit's slips are numbered Z<n>T; the third value names the screen asking
-- ("ER" the charge entry, "ZTK" the receivables, "IC" the charge list) and
-- selects nothing.
-- params: @HospNum, @IDNum, @Caller
SELECT d.RevenueID AS "Dept.", d.ItemID AS "Item #", d.Description AS "Item Description",
       (SELECT SUM(CASE WHEN c.TransType = 'C' THEN -c.Quantity ELSE c.Quantity END)
          FROM BILLING..tbBillCharge c
         WHERE c.IDNum = d.IDNum AND c.ChargeSlip = d.ChargeSlip AND c.RevenueID = d.RevenueID AND c.ItemID = d.ItemID) AS "QTY",
       (SELECT ROUND(SUM(CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END), 2)
          FROM BILLING..tbBillCharge c
         WHERE c.IDNum = d.IDNum AND c.ChargeSlip = d.ChargeSlip AND c.RevenueID = d.RevenueID AND c.ItemID = d.ItemID) AS "Amount",
       d.ChargeSlip AS "ChargeSlip #", d.ChargeDate AS "Charge Date", d.ARCode AS "AR Code", d.LocationID AS "Location"
  FROM BILLING..tbBillCharge d
 WHERE d.HospNum = TRIM(@HospNum) AND d.IDNum = TRIM(@IDNum) AND d.ChargeSlip LIKE 'Z%T' AND d.TransType = 'D'
   AND d.ChargeID = (SELECT MIN(f.ChargeID) FROM BILLING..tbBillCharge f
                      WHERE f.IDNum = d.IDNum AND f.ChargeSlip = d.ChargeSlip AND f.RevenueID = d.RevenueID
                        AND f.ItemID = d.ItemID AND f.TransType = 'D')
 ORDER BY d.ChargeDate DESC, d.ChargeSlip DESC, d.ChargeID;
