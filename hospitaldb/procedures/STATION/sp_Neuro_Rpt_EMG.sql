-- The needle EMG data of a neurology file, for its patient only.
-- params: @FileNumber, @HospNum
SELECT Muscle, Side, Insertional, Fibrillations, PositiveWaves, Fasciculations, MUAPAmplitude, MUAPDuration, Polyphasia,
       Recruitment
  FROM STATION..tbNeuroEMG
 WHERE FileNumber = TRIM(@FileNumber) AND HospNum = TRIM(@HospNum)
 ORDER BY SortOrder;
