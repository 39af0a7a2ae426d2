-- The accounts receivable code of a line: the department charged, the
-- section posting it and the mode (1 a charge, 2 its cancellation, 3 a
-- receivable's stock line).
-- params: @RevenueID, @SectionID, @Mode
SELECT ARCode
  FROM STATION..tbNurseARCode
 WHERE RevenueID = TRIM(@RevenueID) AND SectionID = TRIM(@SectionID) AND Mode = TRIM(@Mode);
