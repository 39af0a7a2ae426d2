-- Adds one delivery to the unit's delivery list (see tbNurseDeliveryList);
-- the entry is stamped with the server's time.
-- params: @HospNum, @IDNum, @Age, @RoomID, @DeliveryDate datetime, @DoctorID, @DeliveryTypeID, @Remarks, @UserID
INSERT INTO STATION..tbNurseDeliveryList
       (HospNum, IDNum, Age, RoomID, DeliveryDate, DoctorID, DeliveryTypeID, Remarks, UserID, EntryDate)
VALUES (TRIM(@HospNum), TRIM(@IDNum), TRIM(@Age), TRIM(@RoomID), @DeliveryDate, TRIM(@DoctorID),
        TRIM(@DeliveryTypeID), @Remarks, TRIM(@UserID), GETDATE());
