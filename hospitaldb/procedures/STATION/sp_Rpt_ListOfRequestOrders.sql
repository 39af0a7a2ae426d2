-- The requests and orders of one admission or out-patient visit, the
-- department asked by the department, oldest first, with where each stands.
-- The patient's particulars come on every row. A patient without requests
-- gives one row that says so, so the report still names the patient.
-- params: @IDNum
WITH Patient AS (
    SELECT t.IDNum, t.HospNum, t.RoomID, t.AdmDate, t.AttendingDr1 AS DoctorID FROM PATIENT_DATA..tbPatient t
     WHERE t.IDNum = TRIM(@IDNum)
    UNION ALL
    SELECT o.IDNum, o.HospNum, 'OPD/ER', o.AdmDate, o.Doctor1 FROM PATIENT_DATA..tbOutPatient o
     WHERE o.IDNum = TRIM(@IDNum)
),
Requests AS (
    SELECT l.LogID, l.RevenueID, COALESCE(v.ItemName, l.RevenueID) AS DeptName, l.RequestDate, l.RequestNum,
           l.ReferenceNum, l.ItemID, l.Description, l.Quantity, l.Dosage, l.Amount,
           CASE WHEN l.IsStat = 'Y' THEN 'STAT' END AS Stat,
           l.RequestDoctorName,
           TRIM(COALESCE(u.LastName || ', ' || SUBSTR(u.FirstName, 1, 1) || '.', l.UserID, '')) AS RequestedBy,
           CASE WHEN l.CancelDate IS NOT NULL THEN 'CANCELLED'
                WHEN l.ResultDate IS NOT NULL THEN 'RESULT RELEASED'
                WHEN l.ProcessDate IS NOT NULL THEN 'PROCESSED'
                ELSE 'PENDING' END AS Status,
           COALESCE(l.CancelDate, l.ResultDate, l.ProcessDate) AS StatusDate,
           CASE WHEN l.CancelDate IS NOT NULL
                THEN TRIM(COALESCE(c.LastName || ', ' || SUBSTR(c.FirstName, 1, 1) || '.', l.CancelBy, ''))
                     || CASE WHEN TRIM(COALESCE(l.Remarks, '')) = '' THEN '' ELSE ': ' || l.Remarks END
                ELSE COALESCE(l.ResultBy, l.ProcessBy) END AS StatusBy,
           CASE WHEN l.CancelDate IS NULL AND l.ProcessDate IS NULL THEN 1 END AS Pending
      FROM STATION..tbNurseLogBook l
      LEFT JOIN BUILD_FILE..tbCoRevenueCode v ON v.RevenueID = l.RevenueID
      LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = l.UserID
      LEFT JOIN PASSWORD..tbpasswordmain c ON c.EmployeeID = l.CancelBy
     WHERE l.IDNum = TRIM(@IDNum)
),
Listed AS (
    SELECT * FROM Requests
    UNION ALL
    SELECT NULL, NULL, 'NO REQUESTS', NULL, NULL, NULL, NULL, 'No requests or orders have been made for this patient.',
           NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
     WHERE NOT EXISTS (SELECT 1 FROM Requests)
)
SELECT r.*,
       TRIM(@IDNum) AS IDNum,
       pt.HospNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       pt.RoomID,
       pt.AdmDate,
       TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '')) AS Doctor
  FROM Listed r
  LEFT JOIN Patient pt ON 1 = 1
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = pt.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = pt.DoctorID
 ORDER BY r.DeptName, r.RevenueID, r.RequestDate, r.LogID;
