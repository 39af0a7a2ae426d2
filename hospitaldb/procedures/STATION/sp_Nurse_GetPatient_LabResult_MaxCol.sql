-- The days an admission's released laboratory results span, for the table
-- of its results by day: how many calendar days lie from the day of the
-- first result to the day of the last (both counted) as maxcol, and the
-- first of them as StartDate. One row; both Null when there is no result.
-- params: @IDNum
SELECT CAST(julianday(date(MAX(r.ResultDate))) - julianday(date(MIN(r.ResultDate))) AS INTEGER) + 1 AS maxcol,
       date(MIN(r.ResultDate)) AS StartDate
  FROM LABORATORY..tbLabResult r
 WHERE r.IDNum = TRIM(@IDNum) AND r.VerifiedDate IS NOT NULL;
