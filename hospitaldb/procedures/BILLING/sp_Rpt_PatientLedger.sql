-- A patient's ledger: the charges, cancellations, payments and credits of
-- one admission or out-patient visit in the order they happened, with the
-- balance after each line. Charges of a moment come before its payments.
-- params: @HospNum, @IDNum
WITH Entries AS (
    SELECT c.ChargeDate AS TransDate, 0 AS Kind, c.ChargeID AS EntryID,
           c.ChargeSlip AS Reference,
           COALESCE(v.ItemName, c.RevenueID) AS DeptName,
           CASE WHEN c.TransType = 'C' THEN 'CANCELLED: ' ELSE '' END || COALESCE(c.Description, '') AS Description,
           CASE WHEN c.TransType = 'C' THEN -c.Quantity ELSE c.Quantity END AS Quantity,
           CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END AS Debit,
           NULL AS Credit
      FROM BILLING..tbBillCharge c
      LEFT JOIN BUILD_FILE..tbCoRevenueCode v ON v.RevenueID = c.RevenueID
     WHERE c.IDNum = TRIM(@IDNum) AND c.HospNum = TRIM(@HospNum)
    UNION ALL
    SELECT y.PaymentDate, 1, y.PaymentID,
           y.ORNumber,
           CASE WHEN y.PaymentType IN ('PHIC', 'DISCOUNT', 'HMO') THEN 'CREDIT' ELSE 'PAYMENT' END,
           CASE y.PaymentType WHEN 'DEPOSIT' THEN 'DEPOSIT' WHEN 'CASH' THEN 'CASH PAYMENT'
                              WHEN 'CHECK' THEN 'CHEQUE PAYMENT' WHEN 'CARD' THEN 'CARD PAYMENT'
                              WHEN 'PHIC' THEN 'PHILHEALTH' WHEN 'DISCOUNT' THEN 'DISCOUNT'
                              WHEN 'HMO' THEN 'COMPANY / HMO' ELSE y.PaymentType END
           || CASE WHEN TRIM(COALESCE(y.Remarks, '')) = '' THEN '' ELSE ' - ' || y.Remarks END,
           NULL, NULL, y.Amount
      FROM BILLING..tbBillPayment y
     WHERE y.IDNum = TRIM(@IDNum) AND y.HospNum = TRIM(@HospNum)
)
SELECT TransDate, Reference, DeptName, Description, Quantity, Debit, Credit,
       SUM(COALESCE(Debit, 0) - COALESCE(Credit, 0))
           OVER (ORDER BY TransDate, Kind, EntryID ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS Balance
  FROM Entries
 ORDER BY TransDate, Kind, EntryID;
