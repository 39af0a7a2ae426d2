-- A station's income for a period: every line it posted, revenue centre by
-- revenue centre, with charges and cancellations apart so the report can
-- show gross, cancelled and net amounts.
-- params: @DateFrom datetime, @DateTo datetime, @UnitCode
SELECT c.RevenueID,
       COALESCE(v.ItemName, c.RevenueID) AS DeptName,
       c.ChargeDate,
       c.ChargeSlip,
       c.HospNum,
       c.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       c.ItemID,
       CASE WHEN c.TransType = 'C' THEN 'CANCELLED: ' ELSE '' END || COALESCE(c.Description, '') AS Description,
       CASE WHEN c.TransType = 'C' THEN -c.Quantity ELSE c.Quantity END AS Quantity,
       CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END AS Amount,
       CASE WHEN c.TransType = 'C' THEN NULL ELSE c.Amount END AS GrossAmount,
       CASE WHEN c.TransType = 'C' THEN c.Amount END AS CancelAmount,
       CASE WHEN c.TransType = 'C' THEN NULL ELSE 1 END AS ChargeLine,
       st.Description AS StationName
  FROM BILLING..tbBillCharge c
  LEFT JOIN BUILD_FILE..tbCoRevenueCode v ON v.RevenueID = c.RevenueID
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
  LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = c.StationID
 WHERE c.StationID = @UnitCode
   AND c.ChargeDate >= @DateFrom AND c.ChargeDate < date(@DateTo, '+1 day')
 ORDER BY DeptName, c.RevenueID, c.ChargeDate, c.ChargeID;
