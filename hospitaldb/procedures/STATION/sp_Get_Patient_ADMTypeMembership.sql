-- The admission type and the health-insurance membership of an admission;
-- no row for an out-patient registration.
-- params: @IDNum
SELECT IDNum, AdmType AS ADMType, Membership
  FROM PATIENT_DATA..tbPatient
 WHERE IDNum = @IDNum;
