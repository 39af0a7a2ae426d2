-- The price of an exam for a room class: one row with the Amount, or none
-- when the department does not list the exam or does not serve the class.
-- params: @RevenueID, @RoomClass, @ExamID
SELECT Amount FROM (
    SELECT CASE UPPER(TRIM(@RoomClass))
               WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH END AS Amount
      FROM (SELECT 'LB' AS RevenueID, LabExamID AS ExamID, RateA, RateB, RateC, RateD, RateE,
                   NULL AS RateF, NULL AS RateG, NULL AS RateH
              FROM BUILD_FILE..tbCoLabExam
            UNION ALL
            SELECT 'XR', XrayExamID, RateA, RateB, RateC, RateD, RateE, NULL, NULL, NULL
              FROM BUILD_FILE..tbCoXrayExam
            UNION ALL
            SELECT 'US', UltraExamID, RateA, RateB, RateC, RateD, RateE, NULL, NULL, NULL
              FROM BUILD_FILE..tbCoUltraExam
            UNION ALL
            SELECT RevenueID, ExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH
              FROM BUILD_FILE..tbCoDiagnosticExam)
     WHERE RevenueID = @RevenueID AND ExamID = @ExamID
)
 WHERE Amount IS NOT NULL;
