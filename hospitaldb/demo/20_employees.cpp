// The people who sign in at the unit and around it: the unit's nurses and
// clerks, with sign-in passwords kept as salted hashes. Every demo employee's
// password is "demo" (the README says so); the salts are fixed so the data
// set is repeatable.
#include "demobuilder.h"
#include "hospitaldb/passwords.h"

namespace hospitaldb {

void demo_20_employees(DemoBuilder &b)
{
    struct Staff { const char *position; const char *dept; const char *passwordDept; int count; };
    const Staff staff[] = {
        {"HEAD NURSE", "ZTK", "11", 1},          {"NURSE SUPERVISOR", "ZTK", "11", 2},
        {"STAFF NURSE", "ZTK", "41", 16},        {"NURSING ATTENDANT", "ZTK", "41", 5},
        {"WARD CLERK", "ZTK", "41", 2},          {"OR NURSE", "82", "82", 4},
        {"BILLING CLERK", "BIL", "31", 2},
    };
    QStringList &employees = b.list(QStringLiteral("employees"));
    int code = 2001;
    for (const auto &s : staff) {
        for (int i = 0; i < s.count; ++i, ++code) {
            const QString id = QString::number(code);
            const bool female = b.chance(0.8);
            const QString first = b.firstName(female), last = b.lastName(), middle = b.middleName();
            const StoredPassword pw = hashPassword(QStringLiteral("demo"), QString::number(code * 7919, 16).rightJustified(32, u'0'));
            b.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                     {QStringLiteral("EmployeeID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                      QStringLiteral("MiddleName"), QStringLiteral("Initial"), QStringLiteral("Position"),
                      QStringLiteral("OriginalDepartment"), QStringLiteral("PasswordDeptCode"),
                      QStringLiteral("PasswordSalt"), QStringLiteral("PasswordHash")},
                     {Value(id), Value(last), Value(first), Value(middle),
                      Value(first.left(1) + middle.left(1) + last.left(1)), Value(s.position), Value(s.dept),
                      Value(s.passwordDept), Value(pw.salt), Value(pw.hash)});
            if (QByteArray(s.dept) == "ZTK") {
                b.insert(QStringLiteral("PASSWORD.tbPasswordDepartment"), {QStringLiteral("EmployeeID"), QStringLiteral("DeptCode")},
                         {Value(id), Value("ZTK")});
                employees << id;
            }
            b.list(QStringLiteral("positions:") + QString::fromUtf8(s.position)) << id;
        }
    }
}

} // namespace hospitaldb
