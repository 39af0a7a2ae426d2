-- The administrations of one posted medicine, in the order they were given:
-- when each was recorded, when it was given, by whom (named as the user
-- picker names the unit's users), and how much.
-- params: @IDNum, @DrugCode, @RequestNum
SELECT a.EnteredDate AS DateEntered, a.AdministeredDate AS DateAdministered,
       IFNULL(TRIM(u.LastName) || ', ' || TRIM(u.FirstName)
                  || CASE WHEN TRIM(IFNULL(u.MiddleName, '')) = '' THEN ''
                          ELSE ' ' || SUBSTR(TRIM(u.MiddleName), 1, 1) || '.' END,
              a.AdministeredBy) AS AdministeredBy,
       a.Quantity AS Qty
  FROM STATION..tbNurseAdministeredMeds a
  LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = a.AdministeredBy
 WHERE a.IDNum = TRIM(@IDNum) AND a.DrugCode = TRIM(@DrugCode) AND a.RequestNum = TRIM(@RequestNum)
 ORDER BY a.AdministeredDate, a.AdministrationID;
