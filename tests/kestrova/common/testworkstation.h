// A logged-in Workstation on a fresh test database, without the main window
// and its login: what a test of a screen starts from. The components are
// created and initialised as at start-up; messages go to the test's
// ScriptedDialogs.
//
//     ScriptedDialogs dialogs;
//     TestWorkstation t;                      // demo data, head nurse 2001
//     frmSearch list(t.ws());
//     t.database().insert("STATION.tbNurseLogBook", {...});
#pragma once

#include "kestrova/common/workstation.h"
#include "support/db/testdatabase.h"

class TestWorkstation
{
public:
    // With Empty contents the directory gets the one employee given.
    explicit TestWorkstation(TestDatabase::Contents contents = TestDatabase::Contents::Demo,
                             const QString &employee = QStringLiteral("2001"));

    Workstation &ws() { return m_ws; }
    TestDatabase &database() { return m_database; }
    SqliteConnection &db() { return m_database.db(); }

private:
    TestDatabase m_database;
    Workstation m_ws;
};
