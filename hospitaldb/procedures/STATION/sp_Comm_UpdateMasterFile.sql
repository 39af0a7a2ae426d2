-- A released result has been printed at the unit: it leaves the unit's
-- lists of results to print. The department by its printed mark: LB, XR,
-- CT, UL.
-- params: @RequestNum, @DeptCode
UPDATE STATION..tbCommMasterFile
   SET PrintedDate = GETDATE()
 WHERE RequestNum = TRIM(@RequestNum) AND DeptCode = @DeptCode AND PrintedDate IS NULL;
