-- Revokes a request that still waits: the log book keeps it, cancelled now
-- by the signing user. A request its department processed, or someone
-- revoked, in the meantime stays as it is. A line the unit charged directly
-- when it sent it (its charge slip in ReferenceNum) has that charge
-- cancelled on the patient's account as well, once.
-- params: @RequestID, @UserID
INSERT INTO BILLING..tbBillCharge
       (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID, Description, Quantity, Amount, TransType,
        ChargeSlip, RoomID, StationID, UserID, RequestDoctorCode, RequestDoctorName, CancelReason)
SELECT c.HospNum, c.IDNum, c.PatientType, GETDATE(), c.RevenueID, c.ItemID, c.Description, c.Quantity, c.Amount, 'C',
       c.ChargeSlip, c.RoomID, c.StationID, TRIM(@UserID), c.RequestDoctorCode, c.RequestDoctorName, 'REQUEST REVOKED'
  FROM STATION..tbNurseLogBook l
  JOIN BILLING..tbBillCharge c
    ON c.ChargeSlip = l.ReferenceNum AND c.IDNum = l.IDNum AND c.ItemID = l.ItemID AND c.RevenueID = l.RevenueID
   AND c.TransType = 'D'
 WHERE l.LogID = TRIM(@RequestID) AND l.ProcessDate IS NULL AND l.CancelDate IS NULL
   AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillCharge x
                    WHERE x.ChargeSlip = c.ChargeSlip AND x.IDNum = c.IDNum AND x.ItemID = c.ItemID
                      AND x.RevenueID = c.RevenueID AND x.TransType = 'C');
UPDATE STATION..tbNurseLogBook
   SET CancelDate = GETDATE(), CancelBy = TRIM(@UserID)
 WHERE LogID = TRIM(@RequestID) AND ProcessDate IS NULL AND CancelDate IS NULL;
