-- The transaction list of an out-patient registration (its number ends in
-- "B"), given in the second value; the first serves the admissions' list.
-- params: @IDNum, @OPDNum
SELECT RevenueID, Amount, LocationID, hemorequest, ItemID, DrCr, LGRP
  FROM BILLING..vwBillTransaction
 WHERE IDNum = TRIM(@OPDNum)
 ORDER BY TransDate;
