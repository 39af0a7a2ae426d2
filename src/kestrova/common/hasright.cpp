/*
 * Decides whether an employee holds a right by reading the stored rights text, splitting it at its
 * bars and comparing the codes one by one. Has_Right supplies the signed-in employee's code and
 * connection to employeeHasRight, which does the work.
 */
#include "hasright.h"

#include "workstation.h"

#include "components/currentuser.h"
#include "platform/data/connection.h"
#include "platform/values/texts.h"

QString readUserRights(Connection &connection, const QString &employeeCode)
{
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {Value(employeeCode)});
    return rs.isEof() ? QString() : rs.field(u"EmployeeRights").toString();
}

QStringList userRightsParts(const QString &rights)
{
    if (rights.size() <= 1)
        return {};
    QStringList parts = rights.split(u'|');
    // "|1|3|10" splits into "", "1", "3" and "10"; dropping the first leaves the three codes.
    parts.removeFirst();
    return parts;
}

bool employeeHasRight(Connection &connection, const QString &employeeCode, const QString &rightCode)
{
    const QString code = values::trimBlanks(rightCode);
    const QStringList parts = userRightsParts(readUserRights(connection, values::trimBlanks(employeeCode)));
    // Codes are compared whole, so holding "10" does not grant "1".
    for (const QString &part : parts)
        if (values::trimBlanks(part) == code)
            return true;
    return false;
}

bool Has_Right(const Workstation &ws, const QString &UserRightCode)
{
    return employeeHasRight(ws.connection(), ws.CurrentUser().EmployeeCode(), UserRightCode);
}
