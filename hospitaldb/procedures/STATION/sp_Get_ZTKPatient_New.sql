-- The unit's patient list: kind 'A' lists the patients in the unit's rooms
-- (still admitted, or discharged today), 'O' the unit's out-patient
-- registrations (still open, or made today). Each filter that is not blank
-- keeps the rows whose last name, hospital number or admission number
-- begins with it, ignoring case; a filter's own % or _ is taken as typed.
-- Rows by patient name.
--
-- Columns in this order: hospital number, admission or registration
-- number, name, admission, discharge and billing date, the cash-basis flag
-- (1 when a department was placed on cash basis) and the cash-basis note,
-- whose last character the list does not show.
-- params: @PatientType, @LastName, @HospNum, @IDNum
WITH Filters AS (
    SELECT REPLACE(REPLACE(REPLACE(TRIM(COALESCE(@LastName, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS LastName,
           REPLACE(REPLACE(REPLACE(TRIM(COALESCE(@HospNum, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS HospNum,
           REPLACE(REPLACE(REPLACE(TRIM(COALESCE(@IDNum, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS IDNum,
           date(GETDATE()) AS Today
),
-- Each kind of row the list shows is read by its own index range (the
-- unit's rooms, then the admissions of each still open or closed today), so
-- the list costs what it lists however many years of admissions and visits
-- lie behind it. CROSS JOIN keeps the rooms the outer loop. The admissions
-- are read through the cash-basis rule itself, which reads each one once.
InPatients AS (
    SELECT p.HospNum, p.IDNum, p.AdmDate, p.DischDate, p.BillingDate, p.CashDepartments
      FROM Filters f
     CROSS JOIN BUILD_FILE..tbCoRoom r
     CROSS JOIN PATIENT_DATA..vwCashBasis p ON p.RoomID = r.RoomID AND p.DischDate IS NULL
     WHERE @PatientType = 'A'
       AND r.StationID = 'ZTK'
       AND p.HospNum LIKE f.HospNum ESCAPE '\'
       AND p.IDNum LIKE f.IDNum ESCAPE '\'
    UNION ALL
    SELECT p.HospNum, p.IDNum, p.AdmDate, p.DischDate, p.BillingDate, p.CashDepartments
      FROM Filters f
     CROSS JOIN BUILD_FILE..tbCoRoom r
     CROSS JOIN PATIENT_DATA..vwCashBasis p ON p.RoomID = r.RoomID AND p.DischDate >= f.Today
     WHERE @PatientType = 'A'
       AND r.StationID = 'ZTK'
       AND p.HospNum LIKE f.HospNum ESCAPE '\'
       AND p.IDNum LIKE f.IDNum ESCAPE '\'
),
OutPatients AS (
    SELECT o.HospNum, o.IDNum, o.AdmDate, o.DischDate, o.BillingDate, '' AS CashDepartments
      FROM Filters f
     CROSS JOIN PATIENT_DATA..tbOutPatient o
     WHERE @PatientType = 'O'
       AND o.DeptCode = 'ZTK'
       AND o.DischDate IS NULL
       AND o.HospNum LIKE f.HospNum ESCAPE '\'
       AND o.IDNum LIKE f.IDNum ESCAPE '\'
    UNION ALL
    SELECT o.HospNum, o.IDNum, o.AdmDate, o.DischDate, o.BillingDate, '' AS CashDepartments
      FROM Filters f
     CROSS JOIN PATIENT_DATA..tbOutPatient o
     WHERE @PatientType = 'O'
       AND o.DeptCode = 'ZTK'
       AND o.AdmDate >= f.Today
       AND o.DischDate IS NOT NULL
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
