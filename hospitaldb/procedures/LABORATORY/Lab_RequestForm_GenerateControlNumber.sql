-- Takes the next control number of a request form: @FormType "0" a cytology
-- request, "1" a surgical pathology consultation. One row with CNumber; no
-- row for any other kind.
-- params: @FormType
INSERT INTO LABORATORY..tbLabRequestFormNumber (FormType, LastNumber)
SELECT TRIM(@FormType), 0
 WHERE TRIM(@FormType) IN ('0', '1')
   AND NOT EXISTS (SELECT 1 FROM LABORATORY..tbLabRequestFormNumber WHERE FormType = TRIM(@FormType));

UPDATE LABORATORY..tbLabRequestFormNumber
   SET LastNumber = LastNumber + 1
 WHERE FormType = TRIM(@FormType);

SELECT CASE FormType WHEN '0' THEN 'CY-' ELSE 'SP-' END || printf('%06d', LastNumber) AS CNumber
  FROM LABORATORY..tbLabRequestFormNumber
 WHERE FormType = TRIM(@FormType);
