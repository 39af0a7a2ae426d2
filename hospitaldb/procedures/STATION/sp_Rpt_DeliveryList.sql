-- The unit's deliveries of a period, in the order they happened, with the
-- count of each type of delivery on every row for the report's summary.
-- params: @DateFrom datetime, @DateTo datetime
WITH Period AS (
    SELECT @DateFrom AS Starts, date(@DateTo, '+1 day') AS Ends
),
Deliveries AS (
    SELECT l.*, COALESCE(o.OtherRevenue, l.DeliveryTypeID) AS DeliveryType
      FROM STATION..tbNurseDeliveryList l
      LEFT JOIN BUILD_FILE..tbCoOtherRevenue o ON o.OtherSectionID = 'ZTK' AND o.OtherRevenueID = l.DeliveryTypeID, Period p
     WHERE l.DeliveryDate >= p.Starts AND l.DeliveryDate < p.Ends
),
ByType AS (
    SELECT GROUP_CONCAT(DeliveryType || ': ' || Deliveries, '     ') AS TypeCounts
      FROM (SELECT COALESCE(DeliveryType, 'NOT GIVEN') AS DeliveryType, COUNT(*) AS Deliveries
              FROM Deliveries GROUP BY 1 ORDER BY 2 DESC, 1)
)
SELECT l.DeliveryDate,
       l.HospNum,
       l.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       l.Age,
       l.RoomID,
       l.DeliveryType,
       CASE WHEN d.DoctorID IS NULL THEN NULL ELSE 'DR. ' || TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, '')) END AS Physician,
       l.Remarks,
       TRIM(COALESCE(u.LastName || ', ' || SUBSTR(u.FirstName, 1, 1) || '.', l.UserID)) AS RecordedBy,
       b.TypeCounts
  FROM Deliveries l
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = l.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = l.DoctorID
  LEFT JOIN PASSWORD..tbpasswordmain u ON u.EmployeeID = l.UserID, ByType b
 ORDER BY l.DeliveryDate, l.DeliveryID;
