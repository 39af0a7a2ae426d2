-- The laboratory lines of the admission's latest order save whose charge
-- slip is the one given (an empty one: lines not charged), in the order
-- they were sent. A save is the lines of one signing user at one moment;
-- when two saves share the moment, the user given is taken first.
-- params: @IDNum, @UserID, @ReferenceNum
WITH lines AS (
    SELECT * FROM STATION..tbNurse_StatRequest
     WHERE IDNum = TRIM(@IDNum) AND IFNULL(ReferenceNum, '') = TRIM(IFNULL(@ReferenceNum, ''))
), save AS (
    SELECT UserID, RequestDate FROM lines
     ORDER BY RequestDate DESC, (UserID = TRIM(@UserID)) DESC, StatID DESC
     LIMIT 1
)
SELECT l.IsStat AS Stat, l.SectionID, l.ExamID, l.SpecimenID, l.RequestNum AS REQUESTNUM
  FROM lines l JOIN save s ON s.UserID = l.UserID AND s.RequestDate = l.RequestDate
 ORDER BY l.StatID;
