-- The transcription notes of an admission with their status, newest
-- assessment first: number, patient, code, description, assessment,
-- amount, status.
-- params: @IDNum
SELECT n.TransNum AS TransNum,
       IFNULL(TRIM(m.LastName) || ', ' || TRIM(m.FirstName), '') AS PatientName,
       n.ItemID AS Code, n.Description AS Description, n.AssessNum AS AssessNum, n.Amount AS Amount,
       n.Status AS Status
  FROM STATION..tbNurseTranscriptionNotes n
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
 WHERE n.IDNum = TRIM(@IDNum)
 ORDER BY n.TransDate DESC, n.TransNum;
