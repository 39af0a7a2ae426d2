-- Billing revokes the discharge order of an admission: the order stays on
-- file as revoked ("R") and is no longer a notice for the unit.
-- params: @IDNum
SELECT RAISERROR('There is no discharge order of ' || IFNULL(TRIM(@IDNum), '') || ' to revoke.')
 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseDcrNotice WHERE IDNum = TRIM(@IDNum));
UPDATE STATION..tbNurseDcrNotice
   SET RecordStatus = 'R', RevokeDate = GETDATE()
 WHERE IDNum = TRIM(@IDNum) AND RecordStatus <> 'R';
