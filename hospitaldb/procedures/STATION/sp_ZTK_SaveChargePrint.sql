-- One stock line of a charge slip for its printing, under the slip's number.
-- params: @ItemID, @Amount, @Quantity, @RevenueID, @Description, @ChargeSlip
INSERT INTO STATION..tbZTKChargePrint (ChargeSlip, ItemID, Amount, Quantity, RevenueID, Description)
VALUES (TRIM(@ChargeSlip), TRIM(@ItemID),
        CAST(NULLIF(REPLACE(TRIM(@Amount), ',', ''), '') AS REAL),
        CAST(NULLIF(REPLACE(TRIM(@Quantity), ',', ''), '') AS REAL),
        TRIM(@RevenueID), TRIM(@Description));
