-- Stages a laboratory line of an order save under the signing user, right
-- after its log-book line, which it names (and takes the admission from).
-- params: @ExamID, @SpecimenID, @SectionID, @UserID, @IsStat, @StationID, @RequestDate datetime
INSERT INTO STATION..tbNurse_StatRequest
       (UserID, IDNum, HospNum, LogID, ExamID, SpecimenID, SectionID, IsStat, StationID, RequestDate)
SELECT TRIM(@UserID), l.IDNum, l.HospNum, l.LogID, TRIM(@ExamID), TRIM(@SpecimenID), NULLIF(TRIM(@SectionID), ''),
       TRIM(@IsStat), TRIM(@StationID), @RequestDate
  FROM (SELECT 1) one
  LEFT JOIN (SELECT b.LogID, b.IDNum, b.HospNum
               FROM STATION..tbNurseLogBook b
              WHERE b.ItemID = TRIM(@ExamID) AND b.RevenueID = 'LB' AND b.UserID = TRIM(@UserID)
                AND b.StationID = TRIM(@StationID) AND b.RequestDate = @RequestDate
                AND NOT EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest s WHERE s.LogID = b.LogID)
              ORDER BY b.LogID DESC
              LIMIT 1) l ON 1 = 1;
