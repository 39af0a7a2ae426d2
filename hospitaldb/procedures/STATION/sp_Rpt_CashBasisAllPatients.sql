-- The unit's in-patients on cash basis: those not billed yet for whom a
-- department (or the unit itself) takes cash before it serves them, with
-- the departments concerned. The same rule as the patient list's red rows.
-- params: (none)
WITH InPatients AS (
    SELECT p.*,
           CASE WHEN COALESCE(p.OkeyLab, 0) = 0 THEN 'LABORATORY, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyXray, 0) = 0 THEN 'X-RAY, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyUltra, 0) = 0 THEN 'ULTRASOUND, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyCT, 0) = 0 THEN 'CT-SCAN, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyHS, 0) = 0 THEN 'HEART STATION, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyPT, 0) = 0 THEN 'PHYSICAL THERAPY, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyNU, 0) = 0 THEN 'NUCLEAR MEDICINE, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyRTS, 0) = 0 THEN 'PULMONARY, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyAU, 0) = 0 THEN 'AUDIOMETRY, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyCS, 0) = 0 THEN 'CENTRAL SUPPLY, ' ELSE '' END
           || CASE WHEN COALESCE(p.OkeyPH, 0) = 0 THEN 'PHARMACY, ' ELSE '' END
           || CASE WHEN p2.OkeyZTK = 0 THEN 'LUMERIC UNIT, ' ELSE '' END AS CashDepartments
      FROM PATIENT_DATA..tbPatient p
      JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'
      LEFT JOIN PATIENT_DATA..tbPatient2 p2 ON p2.IDNum = p.IDNum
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
