-- How many laboratory lines the station sent at one moment: the count the
-- laboratory's ward printer heads its slip with.
-- params: @RequestDate datetime, @StationID
SELECT COUNT(*) AS Summary
  FROM STATION..tbNurse_StatRequest
 WHERE StationID = TRIM(@StationID) AND RequestDate = @RequestDate;
