/*
 * Looks up what a charge line needs to be priced and booked, and works out its amount. The
 * admission number decides the path: an out-patient is priced by the OPD rate type, an in-patient
 * by the class of the room. Codes are mostly trimmed before they are sent or compared, and a
 * lookup without a row answers with empty text or nullopt, which the caller has to tell from a
 * real value. No result is kept between calls, so each call reads the database again.
 */
#include "chargepricing.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

namespace charges {

namespace {

using values::trimBlanks;

// The first field of the first row as text, Null read as empty; empty
// without a row.
QString firstText(const Recordset &rs, const char16_t *field)
{
    return rs.isEof() ? QString() : rs.field(field).toString();
}

} // namespace

QStringList Get_ChargingCodeLabels(Workstation &ws)
{
    QStringList labels;
    const Recordset rs = ws.connection().call(QStringLiteral("STATION..sp_ZTK_ChargingCodes"));
    // The assessment window has nine department labels, (0) to (8), so with twelve charging codes
    // the last three in the procedure's order are dropped.
    for (int row = 0; row < rs.recordCount() && row < 9; ++row)
        labels << rs.value(row, u"RevenueID").toString() + QStringLiteral(" - ")
                      + trimBlanks(rs.value(row, u"ItemName").toString());
    return labels;
}

QString Get_ARCode(Workstation &ws, const QString &department, const QString &section, const QString &mode)
{
    return firstText(ws.connection().call(QStringLiteral("STATION..sp_Get_ARCodes"),
                                          {Value(trimBlanks(department)), Value(trimBlanks(section)), Value(trimBlanks(mode))}),
                     u"ARCode");
}

QString Get_RoomClassification(Workstation &ws, const QString &room)
{
    return firstText(ws.connection().call(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"),
                                          {Value(trimBlanks(room))}),
                     u"RoomClassID");
}

QString Get_ORSection(Workstation &ws, const QString &itemCode)
{
    return firstText(ws.connection().execute(QStringLiteral("SELECT ORSection FROM BUILD_FILE..tbcoOtherrevenue"
                                                            " WHERE OtherSectionId = ? AND Otherrevenueid = ?"),
                                             {Value(ws.UnitIdentity.UnitCode), Value(itemCode)}),
                     u"ORSection");
}

bool Is_PRCSection(Workstation &ws, const QString &itemCode, const QString &department)
{
    const Recordset rs = ws.connection().execute(QStringLiteral("SELECT SectionID FROM Build_File..tbCoOtherRevenue"
                                                                " WHERE Othersectionid = ? AND OtherRevenueID = ?"),
                                                 {Value(trimBlanks(department)), Value(trimBlanks(itemCode))});
    // A service that is not found gives empty text and so False. The comparison is case-sensitive:
    // "prc" does not match.
    return trimBlanks(firstText(rs, u"SectionID")) == u"PRC";
}

std::optional<double> Get_FeeMarkUp(Workstation &ws, const QString &itemCode, const QString &rateClass, bool holiday,
                                    int markupType, const QString &department)
{
    const Recordset rs = ws.connection().call(
        QStringLiteral("Station..sp_Get_ZTKFee_MarkUp"),
        {Value(trimBlanks(itemCode)), Value(values::upper(trimBlanks(rateClass))), Value(qint64(holiday ? 1 : 0)),
         Value(qint64(markupType)), Value(trimBlanks(department))});
    // No row and a Null price both mean not priced. A price of 0 is returned as 0, so test the
    // optional itself and not its value.
    if (rs.isEof() || rs.field(u"Price").isNull())
        return std::nullopt;
    return rs.field(u"Price").toDouble();
}

std::optional<QString> Get_LocationID(Workstation &ws, const QString &department)
{
    const Recordset rs = ws.connection().execute(
        QStringLiteral("SELECT LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE revenueid = ?"),
        {Value(trimBlanks(department))});
    // Three outcomes to keep apart: no row is nullopt, a department without a store is empty text,
    // and otherwise the store's code.
    if (rs.isEof())
        return std::nullopt;
    return rs.field(u"LocationID").toString();
}

QString Get_InventoryType(Workstation &ws, const QString &location)
{
    return firstText(ws.connection().execute(
                         QStringLiteral("SELECT InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?"),
                         {Value(trimBlanks(location))}),
                     u"InventoryType");
}

QString stockTypeOf(Workstation &ws, const QString &location)
{
    // A location that is not found has an empty type and therefore counts as "PH", as does a
    // lower-case "c".
    return trimBlanks(Get_InventoryType(ws, location)) == u"C" ? QStringLiteral("CS") : QStringLiteral("PH");
}

bool isOutPatient(const QString &admissionNumber)
{
    // "10234b " is an out-patient, since blanks are trimmed and case is ignored; a blank number
    // counts as an in-patient.
    return trimBlanks(admissionNumber).endsWith(u'B', Qt::CaseInsensitive);
}

QString Get_RateClass(Workstation &ws, const QString &admissionNumber, const QString &room)
{
    // The room is not looked at for an out-patient, so it may be blank there.
    return isOutPatient(admissionNumber) ? ws.Get_OPDRateType(admissionNumber) : Get_RoomClassification(ws, room);
}

bool paysStockPriceOut(Workstation &ws, const QString &admissionNumber)
{
    // The order of the tests matters: for an in-patient the first one fails and the OPD rate type
    // is not read at all.
    return isOutPatient(admissionNumber) && trimBlanks(ws.Get_OPDRateType(admissionNumber)) == u"A";
}

bool isSunday(const QDateTime &serverNow)
{
    // A server time that could not be had (invalid) counts as not Sunday, so it brings no Sunday
    // mark-up by itself.
    return serverNow.isValid() && serverNow.date().dayOfWeek() == Qt::Sunday;
}

// Quantity "2" at "150.50" gives 301, and with the stat surcharge of 1.25 as factor 376.25. A
// blank quantity or price makes the amount 0 and raises no error.
QString lineAmount(const QString &quantity, const QString &unitPrice, double factor)
{
    // As the entry grid prices a committed quantity, so both agree.
    return values::decimalText(values::leadingNumber(quantity) * values::leadingNumber(unitPrice) * factor);
}

} // namespace charges
