// The direct charging of the x-ray, ultrasound, CT-scan and heart-station
// lines of an order save, which the log book staged under the signing user.
#pragma once

#include "hospitaldb/hospitaldb.h"
#include "hospitaldb/procedures/directcharging.h"

namespace hospitaldb::charging {

// args: the admission number and the user who signed the save. The lines
// not charged yet go onto one new slip; none, nothing is posted.
inline Recordset chargeStagedLines(ProcedureContext &ctx, const ValueList &args, const QString &department)
{
    const Value idNum(args.at(0).toString().trimmed());
    const Value user(args.at(1).toString().trimmed());
    const Recordset lines = ctx.query(
        QStringLiteral("SELECT s.ChargingID, s.LogID, l.StationID FROM STATION..tbNurse_DepartmentCharging s"
                       "  JOIN STATION..tbNurseLogBook l ON l.LogID = s.LogID"
                       " WHERE s.UserID = ? AND s.IDNum = ? AND s.RevenueID = ? AND s.ReferenceNum IS NULL"
                       " ORDER BY s.ChargingID"),
        {user, idNum, Value(department)});
    if (lines.isEmpty())
        return {};
    const QString slip = nextUnitSlip(ctx, lines.value(0, 2));
    for (int r = 0; r < lines.recordCount(); ++r) {
        postLogBookLine(ctx, lines.value(r, 1), slip);
        ctx.query(QStringLiteral("UPDATE STATION..tbNurse_DepartmentCharging SET ReferenceNum = ? WHERE ChargingID = ?"),
                  {Value(slip), lines.value(r, 0)});
    }
    return {};
}

} // namespace hospitaldb::charging
