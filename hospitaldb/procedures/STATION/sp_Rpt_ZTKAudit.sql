-- The audit of the unit's postings: every line the unit posted in the
-- period, charges and cancellations alike, in the order they were posted,
-- with who signed each. Cancellations carry the amount and quantity with a
-- minus sign, so sums are what the period leaves on the accounts.
-- params: @DateFrom datetime, @DateTo datetime
SELECT strftime('%Y-%m-%d 00:00:00.000', c.ChargeDate) AS PostDay,
       c.ChargeDate,
       c.ChargeSlip,
       c.HospNum,
       c.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       c.RoomID,
       c.RevenueID,
       c.ItemID,
       CASE WHEN c.TransType = 'C' THEN 'CANCELLED: ' ELSE '' END || COALESCE(c.Description, '') AS Description,
       CASE WHEN c.TransType = 'C' THEN -c.Quantity ELSE c.Quantity END AS Quantity,
       CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END AS Amount,
       CASE WHEN c.TransType = 'C' THEN NULL ELSE c.Amount END AS ChargeAmount,
       CASE WHEN c.TransType = 'C' THEN c.Amount END AS CancelAmount,
       c.TransType,
       TRIM(COALESCE(c.UserID, '') || ' ' || COALESCE(u.LastName || ', ' || SUBSTR(u.FirstName, 1, 1) || '.', ''))
       || CASE WHEN c.TransType = 'C'
               THEN char(10) || 'Approved: ' || TRIM(COALESCE(c.SupervisorID, '') || ' '
                    || COALESCE(s.LastName || ', ' || SUBSTR(s.FirstName, 1, 1) || '.', ''))
                    || char(10) || COALESCE(c.CancelReason, '')
               ELSE '' END AS PostedBy
  FROM BILLING..tbBillCharge c
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
  LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = c.UserID
  LEFT JOIN PASSWORD..tbpasswordmain s ON s.EmployeeID = c.SupervisorID
 WHERE c.StationID = 'ZTK'
   AND c.ChargeDate >= @DateFrom AND c.ChargeDate < date(@DateTo, '+1 day')
 ORDER BY c.ChargeDate, c.ChargeID;
