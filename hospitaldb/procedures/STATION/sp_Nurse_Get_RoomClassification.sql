-- The class of a room, which prices the services charged to its patient.
-- params: @RoomID
SELECT RoomClassID
  FROM BUILD_FILE..tbCoRoom
 WHERE RoomID = TRIM(@RoomID);
