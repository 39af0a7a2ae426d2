-- The unit's in-patients on cash basis: those not billed yet for whom a
-- department (or the unit itself) takes cash before it serves them, with
-- the departments concerned, by the rule the patient list marks them with.
-- params: (none)
WITH InPatients AS (
    SELECT p.*
      FROM PATIENT_DATA..vwCashBasis p
      JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'
     WHERE p.DischDate IS NULL AND p.BillingDate IS NULL
)
SELECT i.RoomID,
       i.HospNum,
       i.IDNum,
       TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName,
       i.AdmDate,
       TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '')) AS Doctor,
       CASE WHEN TRIM(COALESCE(i.AccountNum, m.AccountNum, '')) IN ('', i.HospNum) THEN 'PERSONAL'
            ELSE COALESCE(i.Company, m.Company) END AS Payer,
       SUBSTR(i.CashDepartments, 1, LENGTH(i.CashDepartments) - 2) AS CashDepartments
  FROM InPatients i
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = i.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = i.AttendingDr1
 WHERE i.CashDepartments <> ''
 ORDER BY i.RoomID, PatientName, i.IDNum;
