-- The further departments the unit sends examination requests to, one row
-- each, in the unit's order.
-- params: (none)
SELECT d.RevenueID, r.ItemName
  FROM STATION..tbNurseRequestDepartment d
  LEFT JOIN BUILD_FILE..tbCoRevenueCode r ON r.RevenueID = d.RevenueID
 WHERE d.StationID = 'ZTK'
 ORDER BY d.SortOrder, d.RevenueID;
