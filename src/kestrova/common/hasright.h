// Access rights: each employee of the unit holds right codes of one or two
// characters, kept as one text with a bar before every code ("|1|3|10").
// Has_Right answers for the signed-in employee, reading the database on
// every call; it shows nothing, and a failing read reaches the caller as a
// DatabaseError, for the caller's own message.
//
//     if (!Has_Right(ws, "13")) {
//         Dialogs::current().message("Sorry you don't have access right for Receivable Entry!", "Message",
//                                    Dialogs::Icon::Information);
//         return;
//     }
#pragma once

#include <QString>
#include <QStringList>

class Connection;
class Workstation;

bool Has_Right(const Workstation &ws, const QString &UserRightCode);

// The same answer for another employee, such as the one who signed in to
// confirm a transaction.
bool employeeHasRight(Connection &connection, const QString &employeeCode, const QString &rightCode);

// The rights text of an employee: column EmployeeRights of the first row
// of STATION..tbNurseUserRights for the code; empty without a row or for a
// Null.
QString readUserRights(Connection &connection, const QString &employeeCode);

// The parts of a rights text after each bar, as stored (blanks kept). A text
// of one character or none holds nothing; what stands before the first bar
// never counts.
QStringList userRightsParts(const QString &rights);
