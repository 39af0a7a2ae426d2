-- The medicines the pharmacy posted to the admission: its pharmacy lines of
-- the nurse log book that were processed and not cancelled, oldest first.
-- params: @IDNum
SELECT ItemID AS DrugCode, Description AS DrugName, Dosage, Quantity, ProcessDate AS TransDate,
       RequestNum, RequestDate
  FROM STATION..tbNurseLogBook
 WHERE IDNum = @IDNum AND RevenueID = 'PH'
   AND ProcessDate IS NOT NULL AND CancelDate IS NULL
 ORDER BY ProcessDate, LogID;
