-- A service a station charges to the patient's account under its charge
-- slip. The eighth value is the line's status as the station sends it
-- ("X", posted by a nurse) and is kept nowhere. A late charge on a
-- receivable names no requesting doctor: it sends a blank code and leaves
-- the name out.
-- params: @HospNum, @IDNum, @ItemID, @Amount, @Quantity, @ChargeDate datetime, @RevenueID, @Status, @UserID, @Description, @PatientType, @TransType, @RoomID, @StationID, @RequestDoctorCode, @ChargeSlip, @ARCode, @RequestDoctorName = NULL
INSERT INTO BILLING..tbBillCharge
       (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID, Description, Quantity, Amount, TransType,
        ChargeSlip, RoomID, StationID, UserID, RequestDoctorCode, RequestDoctorName, ARCode)
VALUES (TRIM(@HospNum), TRIM(@IDNum), TRIM(@PatientType), @ChargeDate, TRIM(@RevenueID), TRIM(@ItemID),
        TRIM(@Description),
        IFNULL(CAST(NULLIF(REPLACE(TRIM(@Quantity), ',', ''), '') AS REAL), 1),
        IFNULL(CAST(NULLIF(REPLACE(TRIM(@Amount), ',', ''), '') AS REAL), 0),
        IFNULL(NULLIF(TRIM(@TransType), ''), 'D'), TRIM(@ChargeSlip), TRIM(@RoomID), TRIM(@StationID),
        TRIM(@UserID), NULLIF(TRIM(@RequestDoctorCode), ''), NULLIF(TRIM(@RequestDoctorName), ''),
        NULLIF(TRIM(@ARCode), ''));
