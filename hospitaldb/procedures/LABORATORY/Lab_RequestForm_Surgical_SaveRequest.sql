-- Keeps a surgical pathology consultation request under its control
-- number, stamped with the server's time; a control number already used is
-- refused. @Mode is "0", a new request: the stations send no other kind.
-- params: @Mode, @IDNum, @HospNum, @ControlNum, @RoomID, @Tissue, @OperationType, @OperationFindings, @PreOperation, @PreRadiation, @MenstrualHistory, @ClinicalData, @ClinicalDiagnosis, @Questions
INSERT INTO LABORATORY..tbLabSurgicalRequest
       (ControlNum, IDNum, HospNum, RoomID, Tissue, OperationType, OperationFindings, PreOperation, PreRadiation,
        MenstrualHistory, ClinicalData, ClinicalDiagnosis, Questions, RequestDate)
VALUES (TRIM(@ControlNum), TRIM(@IDNum), TRIM(@HospNum), TRIM(@RoomID), @Tissue, @OperationType, @OperationFindings,
        @PreOperation, @PreRadiation, @MenstrualHistory, @ClinicalData, @ClinicalDiagnosis, @Questions, GETDATE());
