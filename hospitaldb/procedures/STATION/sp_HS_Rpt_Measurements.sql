-- The measured values of a heart-station result in the order they were
-- taken, each with its section, unit and normal range.
-- params: @RequestNum
SELECT Section, Measurement, Value, Unit, NormalRange
  FROM STATION..tbHSMeasurement
 WHERE RequestNum = TRIM(@RequestNum)
 ORDER BY SortOrder;
