/*
 * Signs an employee in and keeps the identity and connection for the rest of the program. ShowMain
 * reads the settings, opens the databases and lets checkLogin judge each attempt; attachSession
 * skips the window and only looks the employee up. Both end in signIn, the one place that sets
 * m_connection, so Connected stays false until a login has succeeded.
 */
#include "currentuser.h"

#include "componenterror.h"
#include "componentfactory.h"
#include "logindialog.h"

#include "hospitaldb/foldercheck.h"
#include "hospitaldb/hospitaldb.h"
#include "hospitaldb/passwords.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Halvex_User {

// One directory row on its way from findEmployee to signIn. It lives in local variables only, so
// the salt and hash are not kept in the component.
struct clsCurrentuser::Employee
{
    QString code, lastName, firstName, middleName, initial;
    QString passwordDeptCode; // the directory's department code of the employee
    hospitaldb::StoredPassword stored;
};

namespace {

// The same words answer an unknown ID, a wrong password and a wrong unit, so the message does not
// tell which it was.
const QString kInvalidLogin = QStringLiteral("Invalid user ID or password.");
const QString kLoginTitle = QStringLiteral("Login");

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kestrova/demo");
}

} // namespace

clsCurrentuser::clsCurrentuser(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

// Defined here because deleting m_owned needs the complete Connection type, which the header only
// declares.
clsCurrentuser::~clsCurrentuser() = default;

void clsCurrentuser::readSettings()
{
    // A path set on the factory wins; the standard configuration folders are searched only when it
    // is empty.
    QString file = factory().currentUserSettingsFile();
    if (file.isEmpty())
        file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Kestrova/CurrentUser.conf"));
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Database"));
    // A missing Server or Folder entry falls back to the default given beside it.
    m_server = settings.value(QStringLiteral("Server"), QStringLiteral("(local)")).toString();
    m_folder = QDir::cleanPath(settings.value(QStringLiteral("Folder"), defaultFolder()).toString());
    m_serverPassword = settings.value(QStringLiteral("Password")).toString();
}

QString clsCurrentuser::databaseFolder() const { return m_folder; }

void clsCurrentuser::ShowMain()
{
    trace("ShowMain");
    readSettings();
    hospitaldb::checkFolder(m_folder);
    // The connection stays local until a login is accepted, so giving up or failing closes it on
    // return and leaves the component unconnected. Opening comes before the dialog, so an
    // exception from it means that no login window appears.
    std::unique_ptr<Connection> connection = hospitaldb::open(m_folder, {false, {}, m_server});

    Dialogs &dialogs = Dialogs::current();
    LoginDialog dialog(m_parentForm);
    // One dialog serves all the attempts. After the third refusal the message is shown once more
    // and the method returns normally; the caller learns the outcome from Connected.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        dialog.clearPassword();
        dialogs.showModal(dialog);
        // Closing the dialog without accepting ends the whole login, not just this attempt.
        if (dialog.result() != QDialog::Accepted)
            return;
        Employee who;
        const bool accepted = checkLogin(*connection, dialog.userId(), dialog.password(), who);
        dialog.clearPassword();
        if (accepted) {
            // Ownership moves first, because signIn keeps only a plain pointer to the connection.
            m_owned = std::move(connection);
            signIn(*m_owned, who);
            return;
        }
        dialogs.message(kInvalidLogin, kLoginTitle, Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok);
    }
}

// Only rows with Status 'A' are found, so an employee with another status looks the same as an
// unknown one. On False, who is left untouched.
bool clsCurrentuser::findEmployee(Connection &connection, const QString &userId, Employee &who) const
{
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, Initial, PasswordDeptCode, PasswordSalt, "
                       "PasswordHash FROM PASSWORD..tbpasswordmain WHERE EmployeeID = ? AND Status = 'A'"),
        {Value(userId)});
    if (rs.isEof())
        return false;
    who.code = rs.field(u"EmployeeID").toString();
    who.lastName = values::trimBlanks(rs.field(u"LastName").toString());
    who.firstName = values::trimBlanks(rs.field(u"FirstName").toString());
    who.middleName = values::trimBlanks(rs.field(u"MiddleName").toString());
    who.initial = values::trimBlanks(rs.field(u"Initial").toString());
    who.passwordDeptCode = values::trimBlanks(rs.field(u"PasswordDeptCode").toString());
    who.stored = {rs.field(u"PasswordSalt").toString(), rs.field(u"PasswordHash").toString()};
    return true;
}

bool clsCurrentuser::checkLogin(Connection &connection, const QString &userId, const QString &password, Employee &who) const
{
    // The order matters: empty input is refused without a query, and who is filled before its hash
    // is used below.
    if (userId.isEmpty() || password.isEmpty() || !findEmployee(connection, userId, who))
        return false;
    // An employee without a stored hash cannot log in with any password.
    if (who.stored.hash.isEmpty() || !hospitaldb::verifyPassword(password, who.stored))
        return false;
    // Until signIn this is the unit the login is for; when none was set, a correct password is
    // enough.
    if (m_passwordDeptCode.isEmpty())
        return true;
    // The unit's workstation admits the unit's own staff and those the
    // directory lets sign for it.
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT 1 FROM PASSWORD..tbpasswordmain WHERE EmployeeID = ? AND OriginalDepartment = ? "
                       "UNION SELECT 1 FROM PASSWORD..tbPasswordDepartment WHERE EmployeeID = ? AND DeptCode = ?"),
        {Value(who.code), Value(m_passwordDeptCode), Value(who.code), Value(m_passwordDeptCode)});
    // A row from either half of the UNION admits the employee: the unit is the original
    // department, or it is listed for the employee in tbPasswordDepartment.
    return !rs.isEof();
}

// The connection is not owned here, so whoever holds it must keep it open while this component is
// used. The department code set before the login is overwritten, so checkLogin has to run first.
void clsCurrentuser::signIn(Connection &connection, const Employee &who)
{
    m_connection = &connection;
    m_employeeCode = who.code;
    m_initial = who.initial;
    // From the login on, the department is the employee's own.
    m_passwordDeptCode = who.passwordDeptCode;
    // "Ann", "Beth" and "Cole" give "Ann B. Cole". Without a first name the text starts with a
    // blank, which the final trim removes.
    QString name = who.firstName;
    if (!who.middleName.isEmpty())
        name += u' ' + who.middleName.left(1) + u'.';
    if (!who.lastName.isEmpty())
        name += u' ' + who.lastName;
    m_employeeName = name.trimmed();
    setInitialised(true);
}

// An employee who is not found leaves the component as it was. The connection remains the
// caller's, and m_owned is not touched.
bool clsCurrentuser::attachSession(Connection &connection, const QString &employeeCode)
{
    Employee who;
    if (!findEmployee(connection, employeeCode, who))
        return false;
    m_server = connection.serverName();
    signIn(connection, who);
    return true;
}

Connection &clsCurrentuser::SQLConnection() const
{
    if (!m_connection)
        throw ComponentError(QStringLiteral("%1 has no connection: nobody has logged in.").arg(progId()));
    return *m_connection;
}

// Before a login this is the name from the settings, once ShowMain has read them.
QString clsCurrentuser::ServerName() const { return m_connection ? m_connection->serverName() : m_server; }

QString clsCurrentuser::Database() const { return m_connection ? m_connection->databaseName() : QString(); }

} // namespace Halvex_User
