-- The rate type (price class) of an out-patient registration.
-- params: @IDNum
SELECT RateType
  FROM PATIENT_DATA..tbOutPatient
 WHERE IDNum = @IDNum;
