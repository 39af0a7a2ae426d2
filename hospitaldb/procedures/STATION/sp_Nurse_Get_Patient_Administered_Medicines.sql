-- The medicines the pharmacy posted to an admission (its processed, not
-- cancelled pharmacy lines of the nurse log book), oldest first, each with
-- the quantity posted and the quantity the unit administered of it so far.
-- params: @IDNum
SELECT l.ProcessDate AS TransDate, l.Description AS DrugName, l.ItemID AS DrugCode, l.Quantity AS Qty,
       IFNULL((SELECT SUM(a.Quantity) FROM STATION..tbNurseAdministeredMeds a
                WHERE a.IDNum = l.IDNum AND a.DrugCode = l.ItemID AND a.RequestNum = l.RequestNum), 0) AS Administered,
       l.RequestNum AS Requestnum
  FROM STATION..tbNurseLogBook l
 WHERE l.IDNum = TRIM(@IDNum) AND l.RevenueID = 'PH'
   AND l.ProcessDate IS NOT NULL AND l.CancelDate IS NULL
 ORDER BY l.ProcessDate, l.LogID;
