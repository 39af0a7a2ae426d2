-- The active users of a department whose employee code, or last name,
-- begins with the typed text (all of them for an empty text), by name.
-- params: @DeptCode, @EmployeeID
SELECT m.EmployeeID AS EmployeeID,
       TRIM(m.LastName) || ', ' || TRIM(m.FirstName)
           || CASE WHEN TRIM(IFNULL(m.MiddleName, '')) = '' THEN ''
                   ELSE ' ' || SUBSTR(TRIM(m.MiddleName), 1, 1) || '.' END AS EmployeeName,
       m.Position AS Position
  FROM PASSWORD..tbpasswordmain m
 WHERE m.Status = 'A'
   AND (m.OriginalDepartment = @DeptCode
        OR EXISTS (SELECT 1 FROM PASSWORD..tbPasswordDepartment d
                    WHERE d.EmployeeID = m.EmployeeID AND d.DeptCode = @DeptCode))
   AND (UPPER(SUBSTR(m.EmployeeID, 1, LENGTH(TRIM(@EmployeeID)))) = UPPER(TRIM(@EmployeeID))
        OR UPPER(SUBSTR(m.LastName, 1, LENGTH(TRIM(@EmployeeID)))) = UPPER(TRIM(@EmployeeID)))
 ORDER BY m.LastName, m.FirstName, m.EmployeeID;
