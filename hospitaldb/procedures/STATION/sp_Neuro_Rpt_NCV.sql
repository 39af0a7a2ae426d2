-- The nerve conduction data of a neurology file, for its patient only.
-- params: @FileNumber, @HospNum
SELECT Kind, Nerve, Side, Site, Latency, Amplitude, Velocity, Remarks
  FROM STATION..tbNeuroNCV
 WHERE FileNumber = TRIM(@FileNumber) AND HospNum = TRIM(@HospNum)
 ORDER BY SortOrder;
