-- What of a patient's CDF the bills of earlier stays used; 0 when none.
-- params: @HospNum
SELECT IFNULL(SUM(Amount), 0) AS Amount
  FROM BILLING..tbDrebCDFUtilized
 WHERE HospNum = TRIM(@HospNum);
