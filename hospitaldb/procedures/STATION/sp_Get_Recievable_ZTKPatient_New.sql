-- The unit's receivables, the stays that can still take late charges: kind
-- 'A' the stays in the unit's rooms, 'O' the unit's out-patient
-- registrations, each either discharged with its account still open (no
-- billing date) or marked by Billing for late charges (LateCharges). Each
-- filter that is not blank keeps the rows whose last name, hospital number
-- or admission number begins with it, ignoring case; a filter's own % or _
-- is taken as typed. Rows by patient name.
--
-- Columns in this order, as the patient list gives them: hospital number,
-- admission or registration number, name, admission, discharge and billing
-- date, the cash-basis flag (1 when a department was placed on cash basis)
-- and the cash-basis note, whose last character the finder does not show.
-- params: @PatientType, @LastName, @HospNum, @IDNum
WITH Filters AS (
    SELECT REPLACE(REPLACE(REPLACE(TRIM(COALESCE(@LastName, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS LastName,
           REPLACE(REPLACE(REPLACE(TRIM(COALESCE(@HospNum, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS HospNum,
           REPLACE(REPLACE(REPLACE(TRIM(COALESCE(@IDNum, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS IDNum
),
InPatients AS (
    SELECT p.HospNum, p.IDNum, p.AdmDate, p.DischDate, p.BillingDate, cb.CashDepartments
      FROM Filters f
     CROSS JOIN BUILD_FILE..tbCoRoom r
     CROSS JOIN PATIENT_DATA..tbPatient p ON p.RoomID = r.RoomID
      JOIN PATIENT_DATA..vwCashBasis cb ON cb.IDNum = p.IDNum
     WHERE @PatientType = 'A'
       AND r.StationID = 'ZTK'
       AND ((p.DischDate IS NOT NULL AND p.BillingDate IS NULL) OR p.LateCharges <> 0)
       AND p.HospNum LIKE f.HospNum ESCAPE '\'
       AND p.IDNum LIKE f.IDNum ESCAPE '\'
),
OutPatients AS (
    SELECT o.HospNum, o.IDNum, o.AdmDate, o.DischDate, o.BillingDate, '' AS CashDepartments
      FROM Filters f
     CROSS JOIN PATIENT_DATA..tbOutPatient o
     WHERE @PatientType = 'O'
       AND o.DeptCode = 'ZTK'
       AND ((o.DischDate IS NOT NULL AND o.BillingDate IS NULL) OR o.LateCharges <> 0)
       AND o.HospNum LIKE f.HospNum ESCAPE '\'
       AND o.IDNum LIKE f.IDNum ESCAPE '\'
),
Listed AS (
    SELECT * FROM InPatients
    UNION ALL
    SELECT * FROM OutPatients
)
SELECT l.HospNum,
       l.IDNum,
       TRIM(TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, '')) || ' '
            || TRIM(COALESCE(m.MiddleName, ''))) AS PatientName,
       l.AdmDate,
       l.DischDate,
       l.BillingDate,
       CASE WHEN l.CashDepartments <> '' THEN 1 ELSE 0 END AS CashBasis,
       CASE WHEN l.CashDepartments <> '' THEN 'CASH BASIS: ' || RTRIM(l.CashDepartments) ELSE '' END AS CashBasisNote
  FROM Listed l
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = l.HospNum, Filters f
 WHERE TRIM(m.LastName) LIKE f.LastName ESCAPE '\'
 ORDER BY PatientName, l.IDNum;
