-- The specimens a laboratory exam can be run on, in the order offered.
-- params: @LabExamID
SELECT s.SpecimenID AS code, s.Description AS Description
  FROM BUILD_FILE..tbCoLabExamSpecimen x
  JOIN BUILD_FILE..tbCoLabSpecimen s ON s.SpecimenID = x.SpecimenID
 WHERE x.LabExamID = @LabExamID
 ORDER BY x.SortOrder, s.SpecimenID;
