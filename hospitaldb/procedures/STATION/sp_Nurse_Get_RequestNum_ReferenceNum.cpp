// The laboratory's numbers of an order save charged directly. With an
// empty mode: takes the next request number for the laboratory lines the
// user staged for the admission and has not numbered yet, writes it on them
// and on their log-book lines, and returns it as REQUESTNUM (no row when
// there is nothing to number). With mode "X": the charge slip those lines
// of the request number went onto, as ReferenceNum (no row before the
// charge).
#include "hospitaldb/hospitaldb.h"

HOSPITAL_PROCEDURE(STATION, sp_Nurse_Get_RequestNum_ReferenceNum, "@IDNum, @UserID, @RequestNum, @Mode")
{
    const Value idNum(args.at(0).toString().trimmed());
    const Value user(args.at(1).toString().trimmed());
    if (args.at(3).toString().trimmed().compare(u"X", Qt::CaseInsensitive) == 0)
        return ctx.query(QStringLiteral("SELECT ReferenceNum FROM STATION..tbNurse_StatRequest"
                                        " WHERE IDNum = ? AND UserID = ? AND RequestNum = ? AND ReferenceNum IS NOT NULL"
                                        " ORDER BY StatID LIMIT 1"),
                         {idNum, user, Value(args.at(2).toString().trimmed())});

    const QString waiting = QStringLiteral(" FROM STATION..tbNurse_StatRequest WHERE IDNum = ? AND UserID = ? AND RequestNum IS NULL");
    if (ctx.query(QStringLiteral("SELECT COUNT(*)") + waiting, {idNum, user}).field(0).toInteger() == 0)
        return ctx.query(QStringLiteral("SELECT RequestNum AS REQUESTNUM FROM STATION..tbNurse_StatRequest WHERE 0"));
    // The laboratory numbers its requests on from the highest it has handed out.
    const qint64 next =
        ctx.query(QStringLiteral(
                      "SELECT MAX(n) + 1 FROM ("
                      " SELECT 510000 AS n"
                      " UNION ALL SELECT MAX(CAST(RequestNum AS INTEGER)) FROM STATION..tbNurseLogBook WHERE RevenueID = 'LB'"
                      " UNION ALL SELECT MAX(CAST(RequestNum AS INTEGER)) FROM STATION..tbNurse_StatRequest"
                      " UNION ALL SELECT MAX(CAST(RequestNum AS INTEGER)) FROM LABORATORY..tbLabRequest)"))
            .field(0)
            .toInteger();
    const Value number(QString::number(next));
    ctx.query(QStringLiteral("UPDATE STATION..tbNurseLogBook SET RequestNum = ? WHERE LogID IN (SELECT LogID") + waiting
                  + QStringLiteral(")"),
              {number, idNum, user});
    ctx.query(QStringLiteral("UPDATE STATION..tbNurse_StatRequest SET RequestNum = ? WHERE IDNum = ? AND UserID = ?"
                             " AND RequestNum IS NULL"),
              {number, idNum, user});
    return ctx.query(QStringLiteral("SELECT ? AS REQUESTNUM"), {number});
}
