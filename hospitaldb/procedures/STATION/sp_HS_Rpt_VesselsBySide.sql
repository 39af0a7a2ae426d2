-- The vessels of a duplex study side by side: one row a vessel, its right
-- and left readings in columns R... and L..., in the order examined.
-- params: @RequestNum
SELECT Vessel,
       MAX(CASE WHEN Side = 'RIGHT' THEN PSV END) AS R_PSV,
       MAX(CASE WHEN Side = 'RIGHT' THEN EDV END) AS R_EDV,
       MAX(CASE WHEN Side = 'RIGHT' THEN Ratio END) AS R_Ratio,
       MAX(CASE WHEN Side = 'RIGHT' THEN Waveform END) AS R_Waveform,
       MAX(CASE WHEN Side = 'RIGHT' THEN Plaque END) AS R_Plaque,
       MAX(CASE WHEN Side = 'RIGHT' THEN Stenosis END) AS R_Stenosis,
       MAX(CASE WHEN Side = 'LEFT' THEN PSV END) AS L_PSV,
       MAX(CASE WHEN Side = 'LEFT' THEN EDV END) AS L_EDV,
       MAX(CASE WHEN Side = 'LEFT' THEN Ratio END) AS L_Ratio,
       MAX(CASE WHEN Side = 'LEFT' THEN Waveform END) AS L_Waveform,
       MAX(CASE WHEN Side = 'LEFT' THEN Plaque END) AS L_Plaque,
       MAX(CASE WHEN Side = 'LEFT' THEN Stenosis END) AS L_Stenosis
  FROM STATION..tbHSVesselReading
 WHERE RequestNum = TRIM(@RequestNum)
 GROUP BY Vessel
 ORDER BY MIN(SortOrder);
