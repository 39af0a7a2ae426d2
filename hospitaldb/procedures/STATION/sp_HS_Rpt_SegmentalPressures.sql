-- The segmental pressures of an arterial evaluation, one row a level from
-- the top of the limb down.
-- params: @RequestNum
SELECT Level, RightPressure, RightIndex, RightWaveform, LeftPressure, LeftIndex, LeftWaveform
  FROM STATION..tbHSSegmentalPressure
 WHERE RequestNum = TRIM(@RequestNum)
 ORDER BY SortOrder;
