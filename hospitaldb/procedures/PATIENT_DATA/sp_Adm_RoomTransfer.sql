-- Moves an admitted patient to another room: the stay's room becomes the
-- new one (as the room file writes it) and the move is logged with its
-- time, the rate the new room is charged at from then on, who moved the
-- patient and the transfer flag the caller gives ("0" from the wards).
-- params: @IDNum, @RoomID, @TransferDate datetime, @UserID, @RoomRate number, @TransferFlag
SELECT RAISERROR('There is no admission ' || IFNULL(TRIM(@IDNum), '') || '.')
 WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = TRIM(@IDNum));
SELECT RAISERROR('The patient of admission ' || IDNum || ' has been discharged and cannot change rooms.')
  FROM PATIENT_DATA..tbPatient
 WHERE IDNum = TRIM(@IDNum) AND DischDate IS NOT NULL;
SELECT RAISERROR('There is no room ' || IFNULL(TRIM(@RoomID), '') || '.')
 WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRoom WHERE RoomID = TRIM(@RoomID));
SELECT RAISERROR('The time of the transfer is missing.') WHERE @TransferDate IS NULL;
INSERT INTO PATIENT_DATA..tbRoomTransfer (IDNum, FromRoomID, ToRoomID, TransferDate, RoomRate, UserID, TransferFlag)
SELECT p.IDNum, p.RoomID, r.RoomID, @TransferDate, IFNULL(@RoomRate, 0), TRIM(@UserID), TRIM(@TransferFlag)
  FROM PATIENT_DATA..tbPatient p, BUILD_FILE..tbCoRoom r
 WHERE p.IDNum = TRIM(@IDNum) AND r.RoomID = TRIM(@RoomID);
UPDATE PATIENT_DATA..tbPatient
   SET RoomID = (SELECT RoomID FROM BUILD_FILE..tbCoRoom WHERE RoomID = TRIM(@RoomID))
 WHERE IDNum = TRIM(@IDNum);
