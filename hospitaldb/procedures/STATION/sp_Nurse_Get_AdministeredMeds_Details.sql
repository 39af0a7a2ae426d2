-- The administrations of one posted medicine, in the order they were given:
-- when each was recorded, when it was given, by whom, and how much.
-- params: @IDNum, @DrugCode, @RequestNum
SELECT a.EnteredDate AS DateEntered, a.AdministeredDate AS DateAdministered,
       IFNULL(TRIM(u.LastName) || ', ' || TRIM(u.FirstName), a.AdministeredBy) AS AdministeredBy,
       a.Quantity AS Qty
  FROM STATION..tbNurseAdministeredMeds a
  LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = a.AdministeredBy
 WHERE a.IDNum = TRIM(@IDNum) AND a.DrugCode = TRIM(@DrugCode) AND a.RequestNum = TRIM(@RequestNum)
 ORDER BY a.AdministeredDate, a.AdministrationID;
