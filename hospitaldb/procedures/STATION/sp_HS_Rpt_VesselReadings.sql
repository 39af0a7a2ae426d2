-- The vessels of a duplex or Doppler study, one row a vessel and side, in
-- the order they were examined.
-- params: @RequestNum
SELECT Vessel, Side, PSV, EDV, MeanVelocity, RI, PI, Ratio, Diameter, Depth, Waveform, Plaque, Stenosis,
       Compressible, Augmentation, Reflux, Thrombus, Remarks
  FROM STATION..tbHSVesselReading
 WHERE RequestNum = TRIM(@RequestNum)
 ORDER BY SortOrder;
