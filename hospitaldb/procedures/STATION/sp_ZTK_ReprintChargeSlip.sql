-- Lays a charge slip's stock lines out again for its reprint, as they were
-- charged.
-- params: @ChargeSlip
DELETE FROM STATION..tbZTKChargePrint WHERE ChargeSlip = TRIM(@ChargeSlip);
INSERT INTO STATION..tbZTKChargePrint (ChargeSlip, ItemID, Amount, Quantity, RevenueID, Description)
SELECT ChargeSlip, ItemID, Amount, Quantity, RevenueID, Description
  FROM BILLING..tbBillCharge
 WHERE ChargeSlip = TRIM(@ChargeSlip) AND TransType = 'D' AND LocationID IS NOT NULL
 ORDER BY ChargeID;
