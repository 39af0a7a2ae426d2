-- Records one delivery or operation of a patient (see tbNurseORDiagnosis).
-- params: @HospNum, @IDNum, @EntryDate datetime, @UserID, @ObGyneID, @FirstAssistantID, @SecondAssistantID, @ScrubNurse1, @ScrubNurse2, @CirculatingNurse1, @CirculatingNurse2, @AnesthesiologistID, @AnesthesiaID, @OperationDate datetime, @TimeStarted datetime, @TimeFinished datetime, @OperationID, @Category, @SpongeCount, @PreOpDiagnosis, @PostOpDiagnosis, @PreOpCondition, @PostOpCondition, @Medications, @Drains, @PathologicalFindings, @OperativeTechnique, @PatientType, @StationID
INSERT INTO STATION..tbNurseORDiagnosis
       (HospNum, IDNum, EntryDate, UserID, ObGyneID, FirstAssistantID, SecondAssistantID, ScrubNurse1, ScrubNurse2,
        CirculatingNurse1, CirculatingNurse2, AnesthesiologistID, AnesthesiaID, OperationDate, TimeStarted, TimeFinished,
        OperationID, Category, SpongeCount, PreOpDiagnosis, PostOpDiagnosis, PreOpCondition, PostOpCondition,
        Medications, Drains, PathologicalFindings, OperativeTechnique, PatientType, StationID)
VALUES (TRIM(@HospNum), TRIM(@IDNum), @EntryDate, TRIM(@UserID), TRIM(@ObGyneID), TRIM(@FirstAssistantID),
        TRIM(@SecondAssistantID), TRIM(@ScrubNurse1), TRIM(@ScrubNurse2), TRIM(@CirculatingNurse1),
        TRIM(@CirculatingNurse2), TRIM(@AnesthesiologistID), TRIM(@AnesthesiaID), @OperationDate, @TimeStarted,
        @TimeFinished, TRIM(@OperationID), @Category, @SpongeCount, @PreOpDiagnosis, @PostOpDiagnosis,
        @PreOpCondition, @PostOpCondition, @Medications, @Drains, @PathologicalFindings, @OperativeTechnique,
        @PatientType, @StationID);
