-- The assessments of an admission (of every walk-in person for "CASH"), one
-- row a line, the latest first: the line's reference (what a revoke is
-- asked with), the name, department, item, description, the assessment's
-- number, quantity, who assessed it, amount, date and status ("PENDING",
-- "Given" once the cashier processed it, "REVOKED").
-- params: @IDNum
SELECT a.AssessID AS "Ref. #", a.PatientName AS "Name", a.RevenueID AS "Dept.", a.ItemID AS "Item #",
       a.Description AS "Description", a.AssessNum AS "Assessment #", a.Quantity AS "QTY",
       IFNULL(TRIM(u.LastName) || ', ' || TRIM(u.FirstName), a.UserID) AS "Assessed By", ROUND(a.Amount, 2) AS "Amount",
       DATETEXT(a.AssessDate, 101) AS "Date", a.Status AS "Status"
  FROM STATION..tbZTKAssessment a
  LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = a.UserID
 WHERE a.IDNum = TRIM(@IDNum)
 ORDER BY a.AssessDate DESC, a.AssessNum DESC, a.AssessID;
