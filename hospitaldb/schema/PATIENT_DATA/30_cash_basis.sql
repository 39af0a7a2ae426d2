-- Which departments take cash from an admission before they serve it: every
-- department whose Okey flag is not set (Null counts as cash basis), and the
-- unit itself when its own flag says so. The patient list marks these
-- patients, and the cash-basis report lists them, by this one rule.
-- One row an admission: its own columns, then CashDepartments, empty for a
-- patient on charge everywhere, otherwise the departments, each followed by
-- ", ". Readers filter the view as they would the admissions, so the
-- admission is read once, by the index their filter picks.
CREATE VIEW PATIENT_DATA.vwCashBasis AS
SELECT p.*,
       CASE WHEN p.OkeyLab = 1 AND p.OkeyXray = 1 AND p.OkeyUltra = 1 AND p.OkeyCT = 1 AND p.OkeyHS = 1
                 AND p.OkeyPT = 1 AND p.OkeyNU = 1 AND p.OkeyRTS = 1 AND p.OkeyAU = 1 AND p.OkeyCS = 1
                 AND p.OkeyPH = 1 AND COALESCE(p2.OkeyZTK, 1) <> 0 THEN ''
            ELSE CASE WHEN COALESCE(p.OkeyLab, 0) = 0 THEN 'LABORATORY, ' ELSE '' END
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
                 || CASE WHEN p2.OkeyZTK = 0 THEN 'LUMERIC UNIT, ' ELSE '' END
       END AS CashDepartments
  FROM tbPatient p
  LEFT JOIN tbPatient2 p2 ON p2.IDNum = p.IDNum;
