-- Revokes the notes of one drug of one assessment that still wait for the
-- pharmacy. A note the pharmacy processed, or one revoked already, stays
-- as it is: the list the unit revoked from may be older than either.
-- params: @IDNum, @ItemID, @AssessNum
UPDATE STATION..tbNurseTranscriptionNotes
   SET Status = 'REVOKED', StatusDate = GETDATE()
 WHERE IDNum = TRIM(@IDNum) AND ItemID = TRIM(@ItemID) AND IFNULL(AssessNum, '') = TRIM(@AssessNum)
   AND Status = 'PENDING';
