-- The examinations of a heart-station package of an admission, in the
-- order the heart station worked them, each with the form its result is
-- written on.
-- params: @IDNum, @RequestNum
SELECT r.FormType AS FormType,
       r.RequestNum AS REQUESTNUM
  FROM STATION..tbHSResult r
 WHERE r.IDNum = TRIM(@IDNum) AND r.PackageNum = TRIM(@RequestNum)
 ORDER BY r.PackageOrder, r.RequestNum;
