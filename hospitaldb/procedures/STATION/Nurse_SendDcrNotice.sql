-- Writes the discharge order of an admission (or out-patient registration)
-- as the unit's nurse fills it in: "S" saved only, "F" sent to Billing,
-- which makes it a discharge notice for the unit. An admission has one
-- order: sending again replaces its contents. An order Billing has printed
-- or revoked is Billing's and is not written over. An operation is kept
-- only with its procedure.
-- params: @IDNum, @UserID, @NoticeDate datetime, @OrderedDate datetime, @BillUpTo datetime, @OperationDate datetime, @FinalDiagnosis, @Procedures, @MedicalFees, @Remarks, @RecordStatus, @PatientName, @PatientType
SELECT RAISERROR('A discharge order is saved (S) or sent (F), not "' || IFNULL(@RecordStatus, '') || '".')
 WHERE IFNULL(TRIM(@RecordStatus), '') NOT IN ('S', 'F');
SELECT RAISERROR('There is no admission or registration ' || IFNULL(TRIM(@IDNum), '') || '.')
 WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = TRIM(@IDNum))
   AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = TRIM(@IDNum));
SELECT RAISERROR('The discharge order of ' || IDNum || ' has been '
                 || CASE TRIM(RecordStatus) WHEN 'P' THEN 'printed' ELSE 'revoked' END
                 || ' by Billing and cannot be sent again.')
  FROM STATION..tbNurseDcrNotice
 WHERE IDNum = TRIM(@IDNum) AND TRIM(RecordStatus) IN ('P', 'R');
INSERT INTO STATION..tbNurseDcrNotice
       (IDNum, HospNum, StationID, RecordStatus, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis,
        MedicalFees, Remarks, Noticedate, DischargeNurse, PatientName, PatientType)
VALUES (TRIM(@IDNum),
        COALESCE((SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = TRIM(@IDNum)),
                 (SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = TRIM(@IDNum))),
        'ZTK', TRIM(@RecordStatus), @OrderedDate, @BillUpTo,
        CASE WHEN IFNULL(TRIM(@Procedures), '') = '' THEN NULL ELSE @OperationDate END,
        NULLIF(@Procedures, ''), @FinalDiagnosis, @MedicalFees, @Remarks,
        CASE WHEN TRIM(@RecordStatus) = 'F' THEN @NoticeDate END, TRIM(@UserID), TRIM(@PatientName), TRIM(@PatientType))
ON CONFLICT (IDNum) DO UPDATE
   SET HospNum = excluded.HospNum, RecordStatus = excluded.RecordStatus, OrderedDate = excluded.OrderedDate,
       BillUpTo = excluded.BillUpTo, OperationDate = excluded.OperationDate, Procedures = excluded.Procedures,
       FinalDiagnosis = excluded.FinalDiagnosis, MedicalFees = excluded.MedicalFees, Remarks = excluded.Remarks,
       Noticedate = excluded.Noticedate, DischargeNurse = excluded.DischargeNurse, PatientName = excluded.PatientName,
       PatientType = excluded.PatientType;
