// The list of the charges posted to an admission, as the charge screen and
// the unit charge list show it, and the steps both take before cancelling
// one of its lines: what is left of the line, and the supervisor who signs.
//
//     charges::Fill_ChargeList(*mshflexList, ws.connection().call("STATION..List_All_ZTKCharges", {...}));
//     const PostedCharge charge = charges::postedChargeAt(*mshflexList, row);
//     if (charges::Has_AmountLeft(ws, idNum, charge) && charges::Sign_Supervisor(ws, this)) ...
#pragma once

#include "chargeslip.h"

#include <QString>

class FlexGrid;
class QWidget;
class Recordset;
class Workstation;

namespace charges {

// The beginnings of the messages of a list or cancel that failed; the
// database's own description follows.
inline const QString kListFailed = QStringLiteral("Error While Listing Charges  ");
inline const QString kCancelFailed = QStringLiteral("Error While Cancelling Charges  ");

// Clears the grid, lays out its caption row and eight columns (widths by
// the grid's own width) and fills it with the list's rows.
void Fill_ChargeList(FlexGrid &list, const Recordset &rows);

// The listed line of a row of a list filled so.
PostedCharge postedChargeAt(const FlexGrid &list, int row);

// False, after telling the nurse, when the line's amount is already 0 or
// less; True when something is left or the slip never charged the item.
// Raises DatabaseError when the verification cannot be read.
bool Has_AmountLeft(Workstation &ws, const QString &idNum, const PostedCharge &charge);

// The supervisor's sign-in of a cancellation, asked again until a
// supervisor signs or the nurse gives up (False): then SupervisorUserID
// and CancelReason hold who signed and why.
bool Sign_Supervisor(Workstation &ws, QWidget *owner);

} // namespace charges
