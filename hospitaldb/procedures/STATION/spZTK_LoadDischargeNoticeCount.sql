-- How many discharge notices of the unit wait for its clearance.
-- params: (none)
SELECT COUNT(*) AS RecCount
  FROM STATION..tbNurseDcrNotice
 WHERE StationID = 'ZTK' AND ClearDate IS NULL AND RecordStatus IN ('F', 'P', 'Y');
