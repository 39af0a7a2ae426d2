-- The admission's notes, newest first. The first column is the note's key:
-- its time stamp in the server's style 109, as the chart reads a note back.
-- The notes show on one line each; the chart reads the whole text by the key.
-- params: @IDNum
SELECT DATETEXT(Transdate, 109, 27) AS "Date / Time",
       Dayshift AS "Shift",
       REPLACE(REPLACE(Notes, char(13), ''), char(10), ' ') AS "Notes"
  FROM STATION..tbNurseNotes
 WHERE IDNum = @IDNum
 ORDER BY Transdate DESC, NoteID DESC;
