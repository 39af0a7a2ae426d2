/*
 * Decides whether a user may sign for the unit and reports the outcome as one of three values. The
 * typed code is enciphered first, then the directory procedure is called, and a returned row means
 * acceptance. The workstation supplies the settings and the connection and receives the accepted
 * name. A refusal shows nothing by itself; showUnauthorizedUser is the separate message for it.
 */
#include "useraccess.h"

#include "accesscode/modencryption.h"
#include "workstation.h"

#include "components/componenterror.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

namespace {

const QString kCheckProcedure = QStringLiteral("Station..sp_Check_User_Department_Access");

// The access code as the directory stores it. Raises when the installation
// lacks the cipher's settings; the message names the settings, never their
// values.
QString encipheredAccessCode(const Workstation &ws, const QString &accessCode)
{
    const QString key = ws.installationSetting(QStringLiteral("AccessCodeCipherKey"));
    bool numeric = false;
    const int start = ws.installationSetting(QStringLiteral("AccessCodeCipherStart")).toInt(&numeric);
    // toInt leaves numeric false for a missing or non-numeric setting. Both ends of the range
    // count: 16 and 255 pass, 15 and 256 raise.
    if (key.isEmpty() || !numeric || start < 16 || start > 255)
        throw DatabaseError(QStringLiteral("The access-code cipher is not set up on this workstation: the installation "
                                           "settings AccessCodeCipherKey and AccessCodeCipherStart are missing or "
                                           "invalid."));
    return values::trimBlanks(Cipher_AccessCode(QStringLiteral("E"), key, accessCode, start));
}

} // namespace

UserAccess Check_UserAccess(Workstation &ws, const QString &userIdText, const QString &accessCodeText)
{
    // Cleared before anything can fail, so a refused or failed check never leaves the previous
    // user's name behind.
    ws.ValidatedUserName.clear();
    const QString userId = values::trimBlanks(userIdText);
    try {
        // Inside the try on purpose: missing cipher settings raise DatabaseError, which ends as a
        // message and Failed before the directory is called.
        const QString code = encipheredAccessCode(ws, values::trimBlanks(accessCodeText));
        const Recordset rs = ws.connection().call(kCheckProcedure, {Value(userId), Value(code), Value(Workstation::kUnitCode)});
        if (rs.isEof())
            return UserAccess::Refused;
        // Built as "Lastname, FirstName Middlename".
        ws.ValidatedUserName = rs.field(u"Lastname").toString() + QStringLiteral(", ") + rs.field(u"FirstName").toString()
                               + u' ' + rs.field(u"Middlename").toString();
        return UserAccess::Accepted;
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Validating User  ") + e.description());
    } catch (const ComponentError &e) {
        Dialogs::current().message(QStringLiteral("Error While Validating User  ") + e.description());
    }
    // Reached from both handlers, after their message has been closed.
    return UserAccess::Failed;
}

void showUnauthorizedUser(const Workstation &ws)
{
    // Trimming keeps padding in the unit fields out of the parentheses.
    Dialogs::current().message(QStringLiteral("Unauthorized User for this department(")
                                   + values::trimBlanks(ws.UnitIdentity.UnitCode) + u'-'
                                   + values::trimBlanks(ws.UnitIdentity.UnitName) + u')',
                               QStringLiteral("Message"), Dialogs::Icon::Information);
}
