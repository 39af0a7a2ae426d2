-- One request of a station in the nurse log book: an examination, a
-- medicine or a supply. The x-ray, ultrasound, CT-scan and heart-station
-- lines are also staged under the signing user for their departments'
-- direct charging. The twelfth value is sent as a blank and kept nowhere.
-- params: @HospNum, @IDNum, @PatientType, @ItemID, @Amount, @Quantity, @Dosage, @SectionID, @RequestDate datetime, @RevenueID, @RequestDoctorCode, @Unused, @UserID, @Remarks, @Description, @StationID, @IsStat, @IsGeneric, @SpecimenID, @TransplantID, @DialysisID, @AMPickUp int, @RequestDoctorName
INSERT INTO STATION..tbNurseLogBook
       (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RequestDate, RevenueID,
        RequestDoctorCode, UserID, Remarks, Description, StationID, IsStat, IsGeneric, SpecimenID,
        TransplantID, DialysisID, AMPickUp, RequestDoctorName)
VALUES (TRIM(@HospNum), TRIM(@IDNum), TRIM(@PatientType), TRIM(@ItemID),
        CAST(NULLIF(REPLACE(TRIM(@Amount), ',', ''), '') AS REAL),
        CAST(NULLIF(REPLACE(TRIM(@Quantity), ',', ''), '') AS REAL),
        NULLIF(TRIM(@Dosage), ''), NULLIF(TRIM(@SectionID), ''), @RequestDate, TRIM(@RevenueID),
        NULLIF(TRIM(@RequestDoctorCode), ''), TRIM(@UserID), TRIM(@Remarks), TRIM(@Description), TRIM(@StationID),
        TRIM(@IsStat), TRIM(@IsGeneric), TRIM(@SpecimenID), TRIM(@TransplantID), TRIM(@DialysisID),
        IFNULL(@AMPickUp, 0), NULLIF(TRIM(@RequestDoctorName), ''));
INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, LogID, RevenueID, ItemID, RequestDate)
SELECT TRIM(@UserID), TRIM(@IDNum), last_insert_rowid(), UPPER(TRIM(@RevenueID)), TRIM(@ItemID), @RequestDate
 WHERE UPPER(TRIM(@RevenueID)) IN ('XR', 'US', 'CT', 'HS');
