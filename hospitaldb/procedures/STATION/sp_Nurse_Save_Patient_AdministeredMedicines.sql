-- One administration of a posted medicine: the admission, the medicine,
-- the quantity given, the posting's request number, when it was given, who
-- gave it and who recorded it (now).
-- params: @IDNum, @DrugCode, @Quantity number, @RequestNum, @AdministeredDate datetime, @AdministeredBy, @EnteredBy
INSERT INTO STATION..tbNurseAdministeredMeds
       (IDNum, DrugCode, Quantity, RequestNum, AdministeredDate, AdministeredBy, EnteredBy, EnteredDate)
VALUES (TRIM(@IDNum), TRIM(@DrugCode), @Quantity, TRIM(@RequestNum), @AdministeredDate, TRIM(@AdministeredBy),
        TRIM(@EnteredBy), GETDATE());
