-- Where one request of the nurse log book stands, before it is revoked:
-- the station that asked for it, its status ('R' revoked, 'X' processed by
-- its department, 'P' still waiting), who revoked it and when (the
-- revoker's name as the directory gives it), who processed it and when.
-- params: @RequestID
SELECT l.StationID,
       CASE WHEN l.CancelDate IS NOT NULL THEN 'R'
            WHEN l.ProcessDate IS NOT NULL THEN 'X'
            ELSE 'P' END AS RecordStatus,
       TRIM(COALESCE(u.LastName || ', ' || u.FirstName, l.CancelBy)) AS RevokeBy,
       l.CancelDate AS RevokeDate,
       l.ProcessBy,
       l.ProcessDate
  FROM STATION..tbNurseLogBook l
  LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = l.CancelBy
 WHERE l.LogID = TRIM(@RequestID);
