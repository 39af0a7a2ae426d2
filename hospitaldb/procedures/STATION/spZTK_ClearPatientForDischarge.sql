-- The unit clears the patient of a discharge notice for discharge: the
-- notice keeps who cleared it, when and with which remarks, and the unit
-- stands as having cleared the stay, so that it charges it no more. A
-- clearance once given is never written over.
-- params: @IDNum, @UserID, @Remarks
SELECT RAISERROR('There is no discharge notice of ' || IFNULL(TRIM(@IDNum), '') || ' to clear.')
 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseDcrNotice WHERE IDNum = TRIM(@IDNum) AND StationID = 'ZTK');
SELECT RAISERROR('The patient of ' || IDNum || ' has been cleared already.')
  FROM STATION..tbNurseDcrNotice
 WHERE IDNum = TRIM(@IDNum) AND ClearDate IS NOT NULL;
SELECT RAISERROR('No employee clears the patient.') WHERE IFNULL(TRIM(@UserID), '') = '';
UPDATE STATION..tbNurseDcrNotice
   SET UserID = TRIM(@UserID), ClearDate = GETDATE(), ClearRemarks = @Remarks
 WHERE IDNum = TRIM(@IDNum) AND ClearDate IS NULL;
INSERT INTO STATION..tbNurseDeptClearance (IDNum, DeptCode, ClearDate, ClearedBy, Remarks)
VALUES (TRIM(@IDNum), 'ZTK', GETDATE(), TRIM(@UserID), @Remarks)
ON CONFLICT (IDNum, DeptCode) DO UPDATE
   SET ClearDate = excluded.ClearDate, ClearedBy = excluded.ClearedBy, Remarks = excluded.Remarks
 WHERE tbNurseDeptClearance.ClearDate IS NULL;
