-- The transaction list of an admission: every line of its account as the
-- billing lists it. The second value serves the consolidated list.
-- params: @IDNum, @OPDNum
SELECT RevenueID, Amount, LocationID, hemorequest, ItemID, DrCr, LGRP
  FROM BILLING..vwBillTransaction
 WHERE IDNum = TRIM(@IDNum)
 ORDER BY TransDate;
