-- Revokes the assessment a line of the admission belongs to: every line of
-- its number still waiting for the cashier. Lines the cashier processed
-- ("Given") or revoked already are left as they are.
-- params: @IDNum, @AssessID
UPDATE STATION..tbZTKAssessment
   SET Status = 'REVOKED', StatusDate = GETDATE()
 WHERE IDNum = TRIM(@IDNum)
   AND AssessNum = (SELECT AssessNum FROM STATION..tbZTKAssessment
                     WHERE IDNum = TRIM(@IDNum) AND AssessID = CAST(TRIM(@AssessID) AS INTEGER))
   AND Status NOT IN ('Given', 'REVOKED');
