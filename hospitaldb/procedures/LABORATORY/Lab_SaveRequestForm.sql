-- Adds one exam to a user's request form.
-- params: @FormKind, @ExamID, @SpecimenID, @UserID, @SectionID, @Nurse, @IsStat, @AccountNum, @RequestNum, @DoctorID, @RequestDate datetime, @PreparedBy
INSERT INTO LABORATORY..tbLabRequestForm
       (FormKind, ExamID, SpecimenID, UserID, SectionID, Nurse, IsStat, AccountNum, RequestNum, DoctorID,
        RequestDate, PreparedBy)
VALUES (TRIM(@FormKind), TRIM(@ExamID), TRIM(@SpecimenID), TRIM(@UserID), TRIM(@SectionID), TRIM(@Nurse),
        TRIM(@IsStat), TRIM(@AccountNum), TRIM(@RequestNum), TRIM(@DoctorID), @RequestDate, TRIM(@PreparedBy));
