-- The unit's month in figures: what it charged, item by item within each
-- revenue centre (cancellations netted out), with the period's patient
-- movement on every row for the report's closing statistics.
-- params: @DateFrom datetime, @DateTo datetime
WITH Period AS (
    SELECT @DateFrom AS Starts, date(@DateTo, '+1 day') AS Ends
),
Lines AS (
    SELECT c.RevenueID, c.ItemID, c.Description, c.IDNum, c.PatientType,
           CASE WHEN c.TransType = 'C' THEN -c.Quantity ELSE c.Quantity END AS Quantity,
           CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END AS Amount,
           CASE WHEN c.TransType = 'C' THEN c.Amount ELSE 0 END AS Cancelled
      FROM BILLING..tbBillCharge c, Period p
     WHERE c.StationID = 'ZTK' AND c.ChargeDate >= p.Starts AND c.ChargeDate < p.Ends
),
UnitStays AS (
    SELECT t.IDNum, t.AdmDate, t.DischDate
      FROM PATIENT_DATA..tbPatient t
      JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = t.RoomID AND r.StationID = 'ZTK'
),
Movement AS (
    SELECT (SELECT COUNT(*) FROM UnitStays s, Period p WHERE s.AdmDate >= p.Starts AND s.AdmDate < p.Ends) AS Admissions,
           (SELECT COUNT(*) FROM UnitStays s, Period p WHERE s.DischDate >= p.Starts AND s.DischDate < p.Ends) AS Discharges,
           (SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o, Period p
             WHERE o.DeptCode = 'ZTK' AND o.AdmDate >= p.Starts AND o.AdmDate < p.Ends) AS OutPatients,
           (SELECT COUNT(*) FROM STATION..tbNurseDeliveryList d, Period p
             WHERE d.DeliveryDate >= p.Starts AND d.DeliveryDate < p.Ends) AS Deliveries,
           (SELECT COUNT(DISTINCT IDNum) FROM Lines) AS PatientsCharged
)
SELECT l.RevenueID,
       COALESCE(v.ItemName, l.RevenueID) AS DeptName,
       l.ItemID,
       MAX(l.Description) AS Description,
       COUNT(DISTINCT l.IDNum) AS Patients,
       SUM(l.Quantity) AS Quantity,
       SUM(l.Amount) AS Amount,
       SUM(l.Cancelled) AS Cancelled,
       mv.Admissions, mv.Discharges, mv.OutPatients, mv.Deliveries, mv.PatientsCharged
  FROM Lines l
  LEFT JOIN BUILD_FILE..tbCoRevenueCode v ON v.RevenueID = l.RevenueID, Movement mv
 GROUP BY l.RevenueID, l.ItemID
 ORDER BY DeptName, l.RevenueID, Description, l.ItemID;
