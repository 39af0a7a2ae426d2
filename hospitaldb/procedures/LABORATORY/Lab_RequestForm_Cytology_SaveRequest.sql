-- Keeps a cytology examination request under its control number, stamped
-- with the server's time. A control number already used is refused.
-- params: @IDNum, @HospNum, @ControlNum, @RoomID, @Specimen, @History, @XRFindings, @Impression, @Remarks
INSERT INTO LABORATORY..tbLabCytologyRequest
       (ControlNum, IDNum, HospNum, RoomID, Specimen, History, XRFindings, Impression, Remarks, RequestDate)
VALUES (TRIM(@ControlNum), TRIM(@IDNum), TRIM(@HospNum), TRIM(@RoomID), @Specimen, @History, @XRFindings,
        @Impression, @Remarks, GETDATE());
