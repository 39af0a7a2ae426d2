// Halvex_User.clsCurrentuser: the logged-in user and the program's one
// database connection. ShowMain opens the databases its settings file names
// (the demo databases unless told otherwise), runs its own login window and
// returns when the login ended; Connected then tells the outcome.
//
// Settings file (INI, "Kestrova/CurrentUser.conf" in the standard
// configuration folders, ~/.config first), group [Database]: Server, Folder (holds the
// database files), Password (the server password the report engine logs on
// with). Passwords are checked against the directory's salted hashes and
// are never kept, shown or logged.
#pragma once

#include "components/component.h"

#include <memory>

class Connection;
class QWidget;

namespace Halvex_User {

class clsCurrentuser : public Component
{
public:
    static constexpr const char *kProgId = "Halvex_User.clsCurrentuser";
    static constexpr int kAttempts = 3;

    clsCurrentuser(ComponentFactory &factory, const QString &serverName);
    ~clsCurrentuser() override;

    // Before the login: the unit the login is for. After it: the signed-in
    // employee's department code in the directory (two digits).
    void setPasswordDeptCode(const QString &code) { m_passwordDeptCode = code; }
    const QString &PasswordDeptCode() const { return m_passwordDeptCode; }
    // The window the login dialog belongs to.
    void setHwndParentForm(QWidget *window) { m_parentForm = window; }

    // Opens the databases and runs the login window. Throws DatabaseError
    // when the databases cannot be opened.
    void ShowMain();

    bool Connected() const { return m_connection != nullptr; }
    // Raises ComponentError before a successful login.
    Connection &SQLConnection() const;
    const QString &EmployeeCode() const { return m_employeeCode; }
    const QString &EmployeeName() const { return m_employeeName; }
    const QString &Initial() const { return m_initial; }
    QString ServerName() const;
    QString Database() const;
    const QString &ServerPassword() const { return m_serverPassword; }

    // Signs the employee in on a connection the caller holds open already
    // (tools and tests), without the login window. False when the
    // directory does not know the employee.
    bool attachSession(Connection &connection, const QString &employeeCode);

    // The folder of database files the settings name.
    QString databaseFolder() const;

private:
    struct Employee;
    void readSettings();
    bool checkLogin(Connection &connection, const QString &userId, const QString &password, Employee &who) const;
    bool findEmployee(Connection &connection, const QString &userId, Employee &who) const;
    void signIn(Connection &connection, const Employee &who);

    QString m_passwordDeptCode;
    QWidget *m_parentForm = nullptr;
    QString m_server, m_folder, m_serverPassword;
    std::unique_ptr<Connection> m_owned;
    Connection *m_connection = nullptr;
    QString m_employeeCode, m_employeeName, m_initial;
};

} // namespace Halvex_User
