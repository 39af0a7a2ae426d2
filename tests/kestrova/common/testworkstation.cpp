/*
 * Logs a test employee in on a fresh test database, first writing that employee's directory row
 * when the database is empty, and throws when the session does not start.
 */
#include "testworkstation.h"

#include <stdexcept>

TestWorkstation::TestWorkstation(TestDatabase::Contents contents, const QString &employee) : m_database(contents)
{
    // With demo contents nothing is inserted, so the employee must already be among them.
    if (contents == TestDatabase::Contents::Empty)
        m_database.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                          {{"EmployeeID", Value(employee)}, {"LastName", Value("DELA CRUZ")}, {"FirstName", Value("ANA")},
                           {"MiddleName", Value("REYES")}, {"Initial", Value("ARD")}, {"OriginalDepartment", Value("ZTK")}});
    if (!m_ws.startSession(m_database.db(), employee))
        throw std::runtime_error("the test employee " + employee.toStdString() + " is not in the directory");
}
