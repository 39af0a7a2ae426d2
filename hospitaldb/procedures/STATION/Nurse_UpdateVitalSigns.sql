-- Records one set of vital signs of the admission.
-- params: @IDNum, @TransDate datetime, @BloodPressure, @Temperature, @PulseRate, @RespiratoryRate, @UserID
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, UserID)
VALUES (@IDNum, @TransDate, @BloodPressure, @Temperature, @PulseRate, @RespiratoryRate, @UserID);
