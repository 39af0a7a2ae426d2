-- The departments whose charges the unit posts, in screen order.
-- params: (none)
SELECT c.RevenueID, r.ItemName
  FROM STATION..tbNurseChargingCode c
  JOIN BUILD_FILE..tbCoRevenueCode r ON r.RevenueID = c.RevenueID
 WHERE c.StationID = 'ZTK'
 ORDER BY c.SortOrder;
