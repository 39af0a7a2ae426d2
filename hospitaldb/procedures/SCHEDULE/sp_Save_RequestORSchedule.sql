-- A unit's request for an operation. The request is kept as sent and put in
-- the schedule at once, awaiting the desk's confirmation, for an hour in the
-- first room in use that is free then (the first room in use when none is),
-- so the unit sees it among the day's appointments.
-- params: @ScheduleDate datetime, @Description, @StartTime datetime, @IDNum, @RequestedBy, @OperationID, @SurgeonID, @AnesthesiologistID, @HospNum, @StationID, @Remarks
INSERT INTO SCHEDULE..tbORRequest
       (ScheduleDate, StartTime, Description, IDNum, HospNum, RequestedBy, OperationID, SurgeonID,
        AnesthesiologistID, StationID, Remarks, RequestDate)
VALUES (@ScheduleDate, @StartTime, @Description, @IDNum, @HospNum, @RequestedBy, @OperationID, @SurgeonID,
        @AnesthesiologistID, @StationID, @Remarks, GETDATE());

INSERT INTO SCHEDULE..tbORSchedule (RoomID, StartTime, Length, Description, CategoryID, RequestID)
SELECT COALESCE(
         (SELECT r.RoomID
            FROM SCHEDULE..tbORRoom r
           WHERE r.Status = 'A'
             AND NOT EXISTS (SELECT 1 FROM SCHEDULE..tbORSchedule s
                              WHERE s.RoomID = r.RoomID
                                AND s.StartTime < DATEADD('minute', 60, @StartTime)
                                AND DATEADD('minute', s.Length, s.StartTime) > @StartTime)
           ORDER BY r.SortOrder, r.RoomID LIMIT 1),
         (SELECT RoomID FROM SCHEDULE..tbORRoom WHERE Status = 'A' ORDER BY SortOrder, RoomID LIMIT 1)),
       @StartTime, 60, @Description, 'REQ', last_insert_rowid()
 WHERE EXISTS (SELECT 1 FROM SCHEDULE..tbORRoom WHERE Status = 'A');
