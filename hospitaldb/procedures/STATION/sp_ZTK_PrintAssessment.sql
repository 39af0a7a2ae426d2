-- Lays an assessment's lines out for its slip, under its number: a save or
-- a reprint replaces only the rows of the number it prints.
-- params: @AssessNum
DELETE FROM STATION..tbZTKAssessPrint WHERE AssessNum = TRIM(@AssessNum);
INSERT INTO STATION..tbZTKAssessPrint (AssessNum, AssessDate, RevenueID, ItemID, Description, Quantity, Amount, UserID)
SELECT AssessNum, AssessDate, RevenueID, ItemID, Description, Quantity, Amount, UserID
  FROM STATION..tbZTKAssessment
 WHERE AssessNum = TRIM(@AssessNum)
 ORDER BY AssessID;
