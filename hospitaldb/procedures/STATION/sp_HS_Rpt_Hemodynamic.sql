-- The pressures and saturations of a hemodynamic study, in the order the
-- catheter reached each site.
-- params: @RequestNum
SELECT Site, Systolic, Diastolic, EndDiastolic, Mean, Saturation
  FROM STATION..tbHSHemodynamic
 WHERE RequestNum = TRIM(@RequestNum)
 ORDER BY SortOrder;
