/*
 * Numbers a charge slip, posts or cancels its lines and prints it. The builders turn a line into
 * the positional values of a stored procedure, and the Post_ and Cancel_ functions send them: a
 * stock line goes to the stock card and one further table, a service line to a single charging
 * procedure. The caller opens the transaction, takes the number, puts it into ChargePosting, posts
 * the lines, commits and then prints. Nothing here begins or commits a transaction, so a
 * DatabaseError has to reach the caller for the whole save to be undone.
 */
#include "chargeslip.h"

#include "chargepricing.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

namespace {

using values::trimBlanks;

QString stamp(const QDateTime &moment)
{
    return values::formatDateTime(moment, values::DateForm::DateTimeAmPm);
}

double number(const QString &text)
{
    return values::leadingNumber(text);
}

} // namespace

// A location of blanks alone counts as none, so such a line is posted as a service and moves no
// stock.
bool ChargeLine::isStock() const { return !trimBlanks(location).isEmpty(); }

bool PostedCharge::isStock() const { return !trimBlanks(location).isEmpty(); }

namespace charges {

QString slipNumberText(qint64 counter)
{
    return QStringLiteral("Z") + trimBlanks(QString::number(counter)) + QStringLiteral("T");
}

QString Take_SlipNumber(Connection &connection, PrintStaging staging)
{
    const bool assessment = staging == PrintStaging::Assessment;
    // Adding and reading in one statement keeps two stations from taking the same number. With the
    // counter at 500 it leaves 501 and returns 500, which becomes "Z500T". The MIN(rowid)
    // condition limits the update to one row should the table hold several.
    const Recordset taken = connection.execute(
        QStringLiteral("UPDATE STATION..tbZTKChargeSlip SET ChargeSlip = ChargeSlip + 1"
                       " WHERE rowid = (SELECT MIN(rowid) FROM STATION..tbZTKChargeSlip)"
                       " RETURNING ChargeSlip - 1 AS Taken"));
    // An empty counter table updates nothing and so returns no row; going on would stage lines
    // under a number that was never given.
    if (taken.isEof())
        throw DatabaseError(QStringLiteral("The charge slip counter (STATION..tbZTKChargeSlip) has no row, so no %1 "
                                           "number can be given.")
                                .arg(assessment ? QStringLiteral("assessment") : QStringLiteral("charge slip")));
    const QString slip = slipNumberText(taken.field(u"Taken").toInteger());
    // Left by a slip that once had this number, before the counter was set back.
    connection.execute(assessment ? QStringLiteral("DELETE FROM STATION..tbZTKAssessPrint WHERE AssessNum = ?")
                                  : QStringLiteral("DELETE FROM STATION..tbZTKChargePrint WHERE ChargeSlip = ?"),
                       {Value(slip)});
    return slip;
}

// Values go by position, so a wrong index puts a value into another field without an error here.
// Positions not set (18 to 21 and 23 to 25) keep what StockCardArguments starts with. Quantity and
// amount are sent as numbers taken from the cell texts.
prjBastel::StockCardArguments stockCardOfCharge(const ChargePosting &post, const ChargeLine &line,
                                                const QString &stockType)
{
    prjBastel::StockCardArguments card;
    card.set(1, Value(post.HospNum))
        .set(2, Value(post.IDNum))
        .set(3, Value(line.itemCode))
        .set(4, Value(stamp(post.ServerNow)))
        .set(5, Value(post.ChargeSlip))
        .set(6, Value(number(line.quantity)))
        .set(7, Value(0))
        .set(8, Value(number(line.amount)))
        .set(9, Value(post.UserID))
        .set(10, Value(QString()))
        .set(11, Value(QString()))
        .set(12, Value(line.location))
        .set(13, Value(QString()))
        .set(14, Value(post.RoomID))
        .set(15, Value(1))
        .set(16, Value(stockType))
        .set(17, Value(stockType))
        .set(22, Value(post.PatientType))
        .set(26, Value(0));
    return card;
}

// The mirror of stockCardOfCharge: a listed quantity of 3 and amount of 450 go in as -3 and -450
// under the original slip number, so the two movements add up to zero. The supervisor takes the
// place of the user at 9, and 19 is set to "D", which a charge leaves unset. Keep the other
// positions the same in both.
prjBastel::StockCardArguments stockCardOfCancel(const ChargeCancellation &cancel, const PostedCharge &charge,
                                                const QString &stockType)
{
    prjBastel::StockCardArguments card;
    card.set(1, Value(cancel.HospNum))
        .set(2, Value(cancel.IDNum))
        .set(3, Value(charge.itemCode))
        .set(4, Value(stamp(cancel.ServerNow)))
        .set(5, Value(charge.chargeSlip))
        .set(6, Value(-number(charge.quantity)))
        .set(7, Value(0))
        .set(8, Value(-number(charge.amount)))
        .set(9, Value(cancel.SupervisorID))
        .set(10, Value(QString()))
        .set(11, Value(QString()))
        .set(12, Value(charge.location))
        .set(13, Value(QString()))
        .set(14, Value(cancel.RoomID))
        .set(15, Value(1))
        .set(16, Value(stockType))
        .set(17, Value(stockType))
        .set(19, Value("D"))
        .set(22, Value(cancel.PatientType))
        .set(26, Value(0));
    return card;
}

// The order is that of the procedure's parameters. Unlike on the stock card, amount and quantity
// go as the cell texts, not as numbers. The department is the line's own, while UnitCode is that
// of the posting unit.
ValueList chargingOfService(const ChargePosting &post, const ChargeLine &line)
{
    return {Value(post.HospNum),
            Value(post.IDNum),
            Value(line.itemCode),
            Value(line.amount),
            Value(line.quantity),
            Value(stamp(post.ServerNow)),
            Value(line.department),
            Value("X"),
            Value(post.UserID),
            Value(line.description),
            Value(post.PatientType),
            Value("D"),
            Value(post.RoomID),
            Value(post.UnitCode),
            Value(post.RequestDoctorCode),
            Value(trimBlanks(post.ChargeSlip)),
            Value(trimBlanks(line.arCode)),
            Value(post.RequestDoctorName)};
}

// Amount and quantity go in as listed, with no minus sign, unlike in the two stock cancellations;
// "C" stands where a cancellation is told to the procedure. The room is ServiceRoom, not the
// RoomID used on the stock card.
ValueList updateChargingOfCancel(const ChargeCancellation &cancel, const PostedCharge &charge)
{
    // ServiceMoment takes precedence when it is valid; otherwise the update is stamped with the
    // server's time.
    return {Value(cancel.HospNum),
            Value(cancel.IDNum),
            Value(charge.itemCode),
            Value(charge.amount),
            Value(charge.quantity),
            Value(stamp(cancel.ServiceMoment.isValid() ? cancel.ServiceMoment : cancel.ServerNow)),
            Value(charge.department),
            Value(cancel.SupervisorID),
            Value(cancel.PatientType),
            Value("C"),
            Value(cancel.ServiceRoom),
            Value(charge.chargeSlip),
            Value(cancel.ARCode),
            Value(trimBlanks(cancel.SupervisorID)),
            Value(trimBlanks(cancel.CancelReason))};
}

// Carries the same negative figures as stockCardOfCancel, amount before quantity: a line of 2 for
// 90 sends -90 and then -2.
ValueList billAdjustmentOfCancel(const ChargeCancellation &cancel, const PostedCharge &charge, const QString &stockType)
{
    return {Value(trimBlanks(cancel.IDNum)),
            Value(stockType),
            Value(trimBlanks(charge.itemCode)),
            Value(-number(charge.amount)),
            Value(trimBlanks(cancel.SupervisorID)),
            Value(-number(charge.quantity)),
            Value(charge.chargeSlip),
            Value(trimBlanks(cancel.CancelReason))};
}

void Post_StockLine(Workstation &ws, const ChargePosting &post, const ChargeLine &line)
{
    // The movement and the slip row are two separate calls; outside a transaction, a failure of
    // the second would leave stock moved with no line on the slip.
    ws.DrugLookup().Drug.AppendStockCard(stockCardOfCharge(post, line, stockTypeOf(ws, line.location)));
    ws.connection().call(QStringLiteral("STATION..sp_ZTK_SaveChargePrint"),
                         {Value(line.itemCode), Value(line.amount), Value(line.quantity), Value(line.department),
                          Value(line.description), Value(post.ChargeSlip)});
}

void Post_ServiceLine(Workstation &ws, const ChargePosting &post, const ChargeLine &line)
{
    ws.connection().call(QStringLiteral("STATION..Nurse_AppendCharging"), chargingOfService(post, line));
}

void Cancel_StockLine(Workstation &ws, const ChargeCancellation &cancel, const PostedCharge &charge)
{
    // Looked up once for both calls, so the stock card and the bill adjustment carry the same
    // type, and a failing lookup stops the cancellation before anything is written.
    const QString stockType = stockTypeOf(ws, charge.location);
    ws.DrugLookup().Drug.AppendStockCard(stockCardOfCancel(cancel, charge, stockType));
    ws.connection().call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
                         billAdjustmentOfCancel(cancel, charge, stockType));
}

void Cancel_ServiceLine(Workstation &ws, const ChargeCancellation &cancel, const PostedCharge &charge)
{
    ws.connection().call(QStringLiteral("STATION..Nurse_UpdateCharging"), updateChargingOfCancel(cancel, charge));
}

} // namespace charges

ValueList ChargeSlipValues::values() const
{
    ValueList v;
    // The report takes its values by position, so this order must match its parameters; a new
    // field needs its place here as well as in the struct.
    for (const QString *text : {&ChargeSlip, &PatientName, &HospNum, &AgeSex, &Membership, &Payer, &RoomID, &IDNum,
                                &ChargeDate, &PrintDate, &Doctor, &ADMType, &NurseName, &NurseIdName, &PreparedBy,
                                &CopyMark})
        v.append(Value(*text));
    return v;
}

namespace charges {

void Print_ChargeSlip(Workstation &ws, const ChargeSlipValues &slip, const QString &caption)
{
    ReportService &reports = ws.Reports();
    reports.Open_Report(QString::fromLatin1(kChargeSlipReport), slip.values());
    // Without a current report the slip did not open and no viewer is shown. The charges are
    // already committed by then, so a failed print does not undo them.
    if (reports.CurrentReport())
        reports.Show_Report(false, caption, false);
}

} // namespace charges
