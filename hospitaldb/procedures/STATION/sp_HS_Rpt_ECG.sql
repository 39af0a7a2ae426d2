-- The reading of an electrocardiogram.
-- params: @RequestNum
SELECT Rhythm, AtrialRate, VentricularRate, PWave, PRInterval, QRSDuration, QTInterval, QTc, Axis, STSegment, TWave,
       BloodPressure, Weight
  FROM STATION..tbHSECGReading
 WHERE RequestNum = TRIM(@RequestNum);
