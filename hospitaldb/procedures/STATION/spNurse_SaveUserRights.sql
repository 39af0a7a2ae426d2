-- An employee's rights text ("|1|3|10", empty for none), and who changed it
-- when.
-- params: @EmployeeID, @EmployeeRights, @UpdatedBy
INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedOn)
VALUES (@EmployeeID, IFNULL(@EmployeeRights, ''), @UpdatedBy, GETDATE())
ON CONFLICT (EmployeeID) DO UPDATE
   SET EmployeeRights = excluded.EmployeeRights,
       UpdatedBy = excluded.UpdatedBy,
       UpdatedOn = excluded.UpdatedOn;
