-- The admission's notes, newest first. The first column is the note's time
-- stamp in the server's style 109; the last, NoteID, is its own key, by which
-- the chart reads the whole text back (two notes saved in one second share
-- their time stamp). The notes show on one line each.
-- params: @IDNum
SELECT DATETEXT(Transdate, 109, 27) AS "Date / Time",
       Dayshift AS "Shift",
       REPLACE(REPLACE(Notes, char(13), ''), char(10), ' ') AS "Notes",
       NoteID
  FROM STATION..tbNurseNotes
 WHERE IDNum = @IDNum
 ORDER BY Transdate DESC, NoteID DESC;
