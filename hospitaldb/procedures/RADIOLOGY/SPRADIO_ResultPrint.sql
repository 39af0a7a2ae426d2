-- Records one print of a radiology result by a station, with the values the
-- result form shows.
-- params: @PatientName, @HospNum, @AttendingDr, @ExamName, @CivilStatus, @Age, @Sex, @IDNum, @NumberKind, @RoomID, @TransDate, @Interpretation, @Radiologist, @Value14, @TelNo, @XrayNum, @ControlNum, @UserID, @Radiologist2, @Remarks, @Value21, @RadCode
INSERT INTO RADIOLOGY..tbRadioResultPrint
       (PatientName, HospNum, AttendingDr, ExamName, CivilStatus, Age, Sex, IDNum, NumberKind, RoomID, TransDate,
        Interpretation, Radiologist, Value14, TelNo, XrayNum, ControlNum, UserID, Radiologist2, Remarks, Value21,
        RadCode, PrintDate)
VALUES (@PatientName, TRIM(@HospNum), @AttendingDr, @ExamName, @CivilStatus, @Age, @Sex, TRIM(@IDNum), @NumberKind,
        @RoomID, @TransDate, @Interpretation, @Radiologist, @Value14, @TelNo, @XrayNum, @ControlNum, TRIM(@UserID),
        @Radiologist2, @Remarks, @Value21, TRIM(@RadCode), GETDATE());
