-- The cancellation of a service a station charged: a row of its own on the
-- patient's account, of the quantity and amount as the station listed them,
-- under the charge's slip, signed by the supervisor with the reason. The
-- unit charge list passes the first twelve values only.
-- params: @HospNum, @IDNum, @ItemID, @Amount, @Quantity, @ChargeDate datetime, @RevenueID, @UserID, @PatientType, @TransType, @RoomID, @ChargeSlip, @ARCode = NULL, @SupervisorID = NULL, @CancelReason = NULL
INSERT INTO BILLING..tbBillCharge
       (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID, Description, Quantity, Amount, TransType,
        ChargeSlip, RoomID, StationID, UserID, ARCode, SupervisorID, CancelReason)
SELECT TRIM(@HospNum), TRIM(@IDNum), TRIM(@PatientType), @ChargeDate, TRIM(@RevenueID), TRIM(@ItemID),
       (SELECT c.Description FROM BILLING..tbBillCharge c
         WHERE c.IDNum = TRIM(@IDNum) AND c.ChargeSlip = TRIM(@ChargeSlip) AND c.ItemID = TRIM(@ItemID)
           AND c.RevenueID = TRIM(@RevenueID) AND c.TransType = 'D'
         ORDER BY c.ChargeID LIMIT 1),
       IFNULL(CAST(NULLIF(REPLACE(TRIM(@Quantity), ',', ''), '') AS REAL), 0),
       IFNULL(CAST(NULLIF(REPLACE(TRIM(@Amount), ',', ''), '') AS REAL), 0),
       IFNULL(NULLIF(TRIM(@TransType), ''), 'C'), TRIM(@ChargeSlip), TRIM(@RoomID),
       (SELECT c.StationID FROM BILLING..tbBillCharge c
         WHERE c.IDNum = TRIM(@IDNum) AND c.ChargeSlip = TRIM(@ChargeSlip) AND c.ItemID = TRIM(@ItemID)
           AND c.RevenueID = TRIM(@RevenueID) AND c.TransType = 'D'
         ORDER BY c.ChargeID LIMIT 1),
       TRIM(@UserID), NULLIF(TRIM(@ARCode), ''), NULLIF(TRIM(@SupervisorID), ''), NULLIF(TRIM(@CancelReason), '');
