-- An admission's released laboratory results for the table of its results
-- by day: one row a value measured, under its section and its item's name,
-- normal values and code; result is the value's number when it is one, the
-- laboratory's words otherwise. The rows of a section come together, and
-- within it the rows of one item, in the order the result forms print the
-- items, each item's oldest first.
-- params: @IDNum
SELECT Section, Exam, NormalValue, LabExamID, Resultdate, result
  FROM (SELECT s.LabSection AS Section, l.ItemName AS Exam, l.NormalValue, l.ItemID AS LabExamID,
               r.ResultDate AS Resultdate, COALESCE(l.ResultValue, l.Result) AS result, l.RequestNum,
               MIN(printf('%s|%04d', IFNULL(e.LabExam, r.ExamID), l.LineNo))
                   OVER (PARTITION BY s.LabSection, l.ItemName) AS ItemOrder
          FROM LABORATORY..tbLabResult r
          JOIN LABORATORY..tbLabResultLine l ON l.RequestNum = r.RequestNum AND l.ExamID = r.ExamID
          LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = r.ExamID
          LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.LabSectionID = e.LabSectionID
         WHERE r.IDNum = TRIM(@IDNum) AND r.VerifiedDate IS NOT NULL)
 ORDER BY Section, ItemOrder, Exam, Resultdate, RequestNum;
