-- The adjustment of the bill for a stock charge a station cancelled under a
-- supervisor: the quantity and amount it takes off, both negative.
-- params: @IDNum, @StockType, @ItemID, @Amount number, @SupervisorID, @Quantity number, @ChargeSlip, @Reason
INSERT INTO BILLING..tbBillAdjustInfo (IDNum, StockType, ItemID, Amount, SupervisorID, Quantity, ChargeSlip, Reason, AdjustDate)
VALUES (TRIM(@IDNum), TRIM(@StockType), TRIM(@ItemID), IFNULL(@Amount, 0), TRIM(@SupervisorID), IFNULL(@Quantity, 0),
        TRIM(@ChargeSlip), TRIM(@Reason), GETDATE());
