-- The laboratory exams the station charged for the admission when it sent
-- them, newest slip first; mode '1' lists one charge slip only. A request
-- cancelled since is left out.
-- params: @IDNum, @StationID, @ChargeSlip, @Mode
SELECT q.ExamID AS CODE, q.Description AS DESCRIPTION, q.ChargeSlip AS "CHARGE SLIP", q.ChargeDate AS "CHARGE DATE",
       q.SectionID AS SECTION, q.IsStat AS TYPE, q.SpecimenID AS SPECIMEN, q.DialysisID AS DIALYSIS,
       q.TransplantID AS TRANSPLANT, q.RequestNum AS REQUESTNUM, q.NurseName AS NURSE, q.UserID AS CNURSE
  FROM LABORATORY..tbLabRequest q
  LEFT JOIN STATION..tbNurseLogBook l ON l.LogID = q.LogID
 WHERE q.IDNum = TRIM(@IDNum) AND q.StationID = TRIM(@StationID) AND l.CancelDate IS NULL
   AND (TRIM(@Mode) <> '1' OR q.ChargeSlip = TRIM(@ChargeSlip))
 ORDER BY q.ChargeDate DESC, q.ChargeSlip DESC, q.RequestID;
