-- One transcribed medication order, waiting for the pharmacy. The first
-- eighteen values are those of a nurse log-book line; the twelfth is sent
-- as a blank and kept nowhere. Every note of one save carries the save's
-- assessment number.
-- params: @HospNum, @IDNum, @PatientType, @ItemID, @Amount, @Quantity, @Dosage, @SectionID, @TransDate datetime, @RevenueID, @DoctorCode, @Unused, @UserID, @Remarks, @Description, @StationID, @IsStat, @IsGeneric, @AssessNum, @RoomID
INSERT INTO STATION..tbNurseTranscriptionNotes
       (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, TransDate, RevenueID, DoctorCode,
        UserID, Remarks, Description, StationID, IsStat, IsGeneric, AssessNum, RoomID, Status)
VALUES (TRIM(@HospNum), TRIM(@IDNum), TRIM(@PatientType), TRIM(@ItemID),
        CAST(NULLIF(REPLACE(TRIM(@Amount), ',', ''), '') AS REAL), TRIM(@Quantity), TRIM(@Dosage),
        NULLIF(TRIM(@SectionID), ''), @TransDate, TRIM(@RevenueID), NULLIF(TRIM(@DoctorCode), ''), TRIM(@UserID),
        TRIM(@Remarks), TRIM(@Description), TRIM(@StationID), TRIM(@IsStat), TRIM(@IsGeneric), TRIM(@AssessNum),
        TRIM(@RoomID), 'PENDING');
