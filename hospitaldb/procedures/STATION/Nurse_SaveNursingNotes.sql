-- Adds a nurse's note to the admission.
-- params: @IDNum, @Transdate datetime, @Notes, @Dayshift, @UserID, @StationID
INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Notes, Dayshift, UserID, StationID)
VALUES (@IDNum, @Transdate, @Notes, @Dayshift, @UserID, @StationID);
