-- The appointments of one day in the rooms in use, room by room.
-- params: @ScheduleDate datetime
SELECT r.RoomName, s.StartTime, s.Length, s.Description, c.CategoryName
  FROM SCHEDULE..tbORSchedule s
  JOIN SCHEDULE..tbORRoom r ON r.RoomID = s.RoomID
  LEFT JOIN SCHEDULE..tbORCategory c ON c.CategoryID = s.CategoryID
 WHERE r.Status = 'A'
   AND s.StartTime >= date(@ScheduleDate) AND s.StartTime < date(@ScheduleDate, '+1 day')
 ORDER BY r.SortOrder, s.StartTime, s.ScheduleID;
