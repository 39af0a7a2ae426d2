-- The price of one of the unit's procedures with its holiday or Sunday
-- mark-up: the rate of the class (room class or OPD rate type) raised by
-- the percentage of the mark-up type (0 none, 1 STAT, 2 scheduled). No row
-- when the procedure is unknown, the class prices nothing or the type is
-- not one of those.
-- params: @ItemID, @RateClass, @Holiday int, @MarkupType int, @RevenueID
SELECT ROUND(r.Rate * (1 + m.Percent / 100.0), 2) AS Price, r.Rate, m.Percent, @Holiday AS Holiday
  FROM (SELECT CASE UPPER(TRIM(@RateClass))
                    WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
                    WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH
               END AS Rate
          FROM BUILD_FILE..tbCoOtherRevenue
         WHERE OtherSectionID = TRIM(@RevenueID) AND OtherRevenueID = TRIM(@ItemID)) r
  JOIN STATION..tbZTKFeeMarkUp m ON m.MarkupType = @MarkupType
 WHERE r.Rate IS NOT NULL;
