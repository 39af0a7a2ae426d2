// How a charge line is priced and booked, for every screen that enters
// charges (charge entry, late charges, assessments): the lookups of the
// unit's charging codes, the rate of a room class or OPD rate type, the
// stock price in or out, the fee mark-up of the unit's procedures and the
// stat surcharge. Each lookup reads one row on the current user's
// connection; a failing read raises DatabaseError to the screen.
//
//     const QString cls = charges::Get_RateClass(ws, txtId->text(), txtRoom->text());
//     const Value rate = codes.OtherRevenueRecord().rate(cls);   // Null: not priced
//     row.amount = charges::lineAmount(row.quantity, row.unitPrice);
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class Workstation;

namespace charges {

// The department labels of the charge windows, one a row of the unit's
// charging codes (at most nine): the code, " - " and the trimmed name.
QStringList Get_ChargingCodeLabels(Workstation &ws);
// The AR code of a line: the department, the section posting it and the
// mode ("1" a charge, "2" its cancellation, "3" a receivable's stock
// line); empty when there is none.
QString Get_ARCode(Workstation &ws, const QString &department, const QString &section, const QString &mode);
// The class of a room ("A" to "H"); empty when the room is not known.
QString Get_RoomClassification(Workstation &ws, const QString &room);
// The OR section of one of the unit's own services ("P": it carries the
// stat surcharge); empty when none. The code is compared as given.
QString Get_ORSection(Workstation &ws, const QString &itemCode);
// The service's section is "PRC": it takes the holiday and Sunday mark-up.
bool Is_PRCSection(Workstation &ws, const QString &itemCode, const QString &department);
// The marked-up price; nothing when the mark-up procedure has no price
// for the item, the class or the type.
std::optional<double> Get_FeeMarkUp(Workstation &ws, const QString &itemCode, const QString &rateClass, bool holiday,
                                    int markupType, const QString &department);
// The store a department's stock is drawn from; empty for a department
// without one, and (nothing) for a code that is no department.
std::optional<QString> Get_LocationID(Workstation &ws, const QString &department);
// The inventory type of a stock location; empty when not known.
QString Get_InventoryType(Workstation &ws, const QString &location);
// What the stock card and the bill adjustment call a location's stock:
// "CS" for a central-supply store (type "C"), "PH" for any other.
QString stockTypeOf(Workstation &ws, const QString &location);

// An out-patient's registration number ends in "B".
bool isOutPatient(const QString &admissionNumber);
// The class a service is priced by: the OPD rate type of an out-patient,
// the class of an in-patient's room.
QString Get_RateClass(Workstation &ws, const QString &admissionNumber, const QString &room);
// An out-patient whose OPD rate type is "A" pays the stock price out.
bool paysStockPriceOut(Workstation &ws, const QString &admissionNumber);

// The day test of the mark-up: the server's weekday, whatever the
// workstation's language.
bool isSunday(const QDateTime &serverNow);

// Quantity x unit price (x factor) as the cells show it: the leading
// numbers of the texts, a blank counting 0, written in the shortest form.
QString lineAmount(const QString &quantity, const QString &unitPrice, double factor = 1.0);

// The OR section that carries the stat surcharge, and the surcharge.
inline constexpr const char *kStatSection = "P";
inline constexpr double kStatSurcharge = 1.25;

} // namespace charges
