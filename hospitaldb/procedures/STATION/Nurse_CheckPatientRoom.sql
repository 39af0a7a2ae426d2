-- The room an in-patient lies in now, when it is not the one given (the
-- patient was moved since the chart loaded). No row for an out-patient.
-- params: @IDNum, @HospNum, @RoomID
SELECT p.RoomID, r.StationID
  FROM PATIENT_DATA..tbPatient p
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
 WHERE p.IDNum = TRIM(@IDNum) AND p.HospNum = TRIM(@HospNum)
   AND IFNULL(p.RoomID, '') <> TRIM(IFNULL(@RoomID, ''));
