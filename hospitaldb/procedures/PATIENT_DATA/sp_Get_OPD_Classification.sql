-- The rate type (price class) of an out-patient registration. For an
-- admission number the answer is "A" exactly when the unit's own charges
-- of that admission are on cash basis (OkeyZTK not 1, Null counting as cash
-- basis), so a cash-basis admission is assessed like an OPD cash patient.
-- params: @IDNum
SELECT RateType
  FROM PATIENT_DATA..tbOutPatient
 WHERE IDNum = @IDNum
UNION ALL
SELECT 'A' AS RateType
  FROM PATIENT_DATA..tbPatient2
 WHERE IDNum = @IDNum AND ISNULL(OkeyZTK, 0) <> 1;
