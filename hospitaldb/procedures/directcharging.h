// What the direct-charging procedures share: the unit's charge slip numbers
// and the posting of a log-book line to the patient's account.
#pragma once

#include "platform/data/procedurecatalogue.h"

namespace hospitaldb::charging {

// The next of the station's own charge slips ("Z10001T", "Z10002T", ...):
// the unit's from the counter its charge entry numbers its slips with, so
// the two never give one number twice; without a counter row, and for
// another station, counting on from the highest posted.
inline QString nextUnitSlip(ProcedureContext &ctx, const Value &station)
{
    if (station.toString().trimmed().compare(QStringLiteral("ZTK"), Qt::CaseInsensitive) == 0) {
        const Recordset taken = ctx.query(
            QStringLiteral("UPDATE STATION..tbZTKChargeSlip SET ChargeSlip = ChargeSlip + 1"
                           " WHERE rowid = (SELECT MIN(rowid) FROM STATION..tbZTKChargeSlip)"
                           " RETURNING ChargeSlip - 1"));
        if (!taken.isEmpty())
            return QStringLiteral("Z%1T").arg(taken.value(0, 0).toInteger());
    }
    const Recordset rs = ctx.query(
        QStringLiteral("SELECT IFNULL(MAX(CAST(SUBSTR(ChargeSlip, 2, LENGTH(ChargeSlip) - 2) AS INTEGER)), 10000) + 1"
                       "  FROM BILLING..tbBillCharge WHERE StationID = ? AND ChargeSlip LIKE 'Z%T'"),
        {station});
    return QStringLiteral("Z%1T").arg(rs.field(0).toInteger());
}

// Posts the log-book line as one charge under the slip, in the patient's
// present room, and writes the slip on the line.
inline void postLogBookLine(ProcedureContext &ctx, const Value &logId, const QString &slip)
{
    ctx.query(QStringLiteral(
                  "INSERT INTO BILLING..tbBillCharge"
                  "       (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID, Description, Quantity, Amount,"
                  "        TransType, ChargeSlip, RoomID, StationID, UserID, RequestDoctorCode, RequestDoctorName)"
                  " SELECT l.HospNum, l.IDNum, l.PatientType, ?, l.RevenueID, l.ItemID, l.Description,"
                  "        IFNULL(l.Quantity, 1), IFNULL(l.Amount, 0), 'D', ?, p.RoomID, l.StationID, l.UserID,"
                  "        l.RequestDoctorCode, l.RequestDoctorName"
                  "   FROM STATION..tbNurseLogBook l"
                  "   LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = l.IDNum"
                  "  WHERE l.LogID = ?"),
              {Value(ctx.serverNow()), Value(slip), logId});
    ctx.query(QStringLiteral("UPDATE STATION..tbNurseLogBook SET ReferenceNum = ? WHERE LogID = ?"), {Value(slip), logId});
}

} // namespace hospitaldb::charging
