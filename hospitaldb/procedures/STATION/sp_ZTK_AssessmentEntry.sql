-- One line of a cash assessment, under the assessment's number. The line's
-- description is the name of what it assesses as the codes have it now: the
-- service of the department, the stock item, or the doctor of a fee line
-- ("MD").
-- params: @HospNum, @IDNum, @PatientName, @AssessDate datetime, @ItemID, @Quantity, @AssessNum, @Amount, @UserID, @RevenueID, @RequestDoctorCode, @RequestDoctorName
INSERT INTO STATION..tbZTKAssessment
       (AssessNum, HospNum, IDNum, PatientName, AssessDate, RevenueID, ItemID, Description, Quantity, Amount, UserID,
        RequestDoctorCode, RequestDoctorName)
VALUES (TRIM(@AssessNum), TRIM(@HospNum), TRIM(@IDNum), TRIM(@PatientName), @AssessDate, TRIM(@RevenueID),
        TRIM(@ItemID),
        CASE WHEN UPPER(TRIM(@RevenueID)) = 'MD'
             THEN (SELECT TRIM(LastName) || ' ,' || TRIM(FirstName) FROM BUILD_FILE..tbCoDoctor
                    WHERE DoctorID = TRIM(@ItemID))
             ELSE COALESCE((SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue
                             WHERE OtherSectionID = TRIM(@RevenueID) AND OtherRevenueID = TRIM(@ItemID)),
                           (SELECT ItemName FROM INVENTORY..tbInvMaster WHERE ItemID = TRIM(@ItemID)))
        END,
        IFNULL(CAST(NULLIF(REPLACE(TRIM(@Quantity), ',', ''), '') AS REAL), 0),
        IFNULL(CAST(NULLIF(REPLACE(TRIM(@Amount), ',', ''), '') AS REAL), 0),
        TRIM(@UserID), NULLIF(TRIM(@RequestDoctorCode), ''), NULLIF(TRIM(@RequestDoctorName), ''));
