-- The operating rooms in use, in the order the schedule shows them.
-- params: (none)
SELECT RoomName AS "Room Name"
  FROM SCHEDULE..tbORRoom
 WHERE Status = 'A'
 ORDER BY SortOrder, RoomID;
