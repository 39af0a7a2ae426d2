-- Whether a user may sign transactions for a department: the active
-- employee with this id and this enciphered access code who belongs to the
-- department or may sign for it. One row with the name, or none.
-- params: @UserID, @AccessCode, @DeptCode
SELECT m.LastName AS Lastname, m.FirstName AS FirstName, m.MiddleName AS Middlename
  FROM PASSWORD..tbpasswordmain m
 WHERE m.EmployeeID = @UserID
   AND @UserID <> ''
   AND m.Status = 'A'
   AND m.AccessCode IS NOT NULL
   AND m.AccessCode = @AccessCode
   AND (m.OriginalDepartment = @DeptCode
        OR EXISTS (SELECT 1 FROM PASSWORD..tbPasswordDepartment d
                    WHERE d.EmployeeID = m.EmployeeID AND d.DeptCode = @DeptCode))
 LIMIT 1;
