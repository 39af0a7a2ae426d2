// The unit's patient list procedure on a bare connection to the test's
// files, counting the steps of SQLite's virtual machine: what the list does
// must follow the patients it lists, never the admissions and visits of the
// years behind them. Steps are counted, not timed, so the check holds on a
// busy machine.
#include "platform/data/sqldialect.h"
#include "platform/data/sqlfunctions.h"
#include "support/db/testdatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct ListRun
{
    int rows = 0;
    int steps = 0;
};

class UnitList : public ::testing::Test
{
protected:
    UnitList()
    {
        const struct { const char *id, *station; } rooms[] = {{"301", "ZTK"}, {"302", "ZTK"}, {"2N-201", "2N"}};
        for (const auto &r : rooms)
            t.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
                     {{"RoomID", Value(r.id)}, {"RoomClassID", Value("A")}, {"StationID", Value(r.station)}});
        for (const char *hospNum : {"0100010", "0100020", "0100030", "0100040"})
            t.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                     {{"HospNum", Value(hospNum)}, {"LastName", Value("SANTOS")}, {"FirstName", Value(hospNum)}});
        // Listed: two admitted, one discharged this morning; one admitted
        // elsewhere and one gone yesterday are not.
        admit("260400", "0100010", "301", Value());
        admit("260401", "0100020", "302", Value());
        admit("260402", "0100030", "301", Value("2026-12-31 06:30:00.000"));
        admit("260403", "0100040", "2N-201", Value());
        admit("260404", "0100040", "302", Value("2026-12-30 18:00:00.000"));
        // Listed: a visit still open from yesterday and one of today already
        // closed; a visit closed yesterday is not.
        visit("880001B", "0100010", "2026-12-30 09:00:00.000", Value());
        visit("880002B", "0100020", "2026-12-31 07:45:00.000", Value("2026-12-31 09:00:00.000"));
        visit("880003B", "0100030", "2026-12-30 08:00:00.000", Value("2026-12-30 11:00:00.000"));
    }

    void admit(const char *idNum, const char *hospNum, const char *room, const Value &discharged)
    {
        t.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                 {{"IDNum", Value(idNum)}, {"HospNum", Value(hospNum)}, {"AdmDate", Value("2026-12-20 08:00:00.000")},
                  {"DischDate", discharged}, {"RoomID", Value(room)}});
    }

    void visit(const char *idNum, const char *hospNum, const char *date, const Value &closed)
    {
        t.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                 {{"IDNum", Value(idNum)}, {"HospNum", Value(hospNum)}, {"AdmDate", Value(date)},
                  {"DischDate", closed}, {"DeptCode", Value("ZTK")}});
    }

    // Years of past stays in the unit's rooms and past visits to it.
    void addHistory(int count)
    {
        t.db().execute(QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                           " INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischDate, RoomID)"
                           " SELECT 'H' || i, '0100010', '2015-01-01 08:00:00.000', '2015-01-0' || (2 + i % 7) || ' 08:00:00.000',"
                           "        CASE i % 2 WHEN 0 THEN '301' ELSE '302' END FROM n"),
                       {Value(count)});
        t.db().execute(QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                           " INSERT INTO PATIENT_DATA.tbOutPatient (IDNum, HospNum, AdmDate, DischDate, DeptCode)"
                           " SELECT 'V' || i || 'B', '0100020', '2015-03-01 08:00:00.000', '2015-03-01 10:00:00.000', 'ZTK'"
                           "   FROM n"),
                       {Value(count)});
    }

    // The procedure's own statement run once for the patient type.
    ListRun run(const char *patientType)
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(t.folder(), name).toUtf8() + "' AS "
                                      + name.toUtf8();
            EXPECT_EQ(sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlfunctions::registerAll(db, t.sharedClock());
        const Procedure *p = hospitaldb::catalogue()->find(QStringLiteral("STATION..sp_Get_ZTKPatient_New"));
        const QByteArray sql = sqldialect::rewrite(p->sql).toUtf8();
        sqlite3_stmt *stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, "@PatientType"), patientType, -1, SQLITE_STATIC);
        for (const char *name : {"@LastName", "@HospNum", "@IDNum"})
            sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, name), "", -1, SQLITE_STATIC);
        ListRun out;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++out.rows;
        out.steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    TestDatabase t;
};

TEST_F(UnitList, ListsTheSameStaysAndVisitsWithTheSameWorkHoweverLongTheHistory)
{
    const struct { const char *type; int listed; } kinds[] = {{"A", 3}, {"O", 2}};
    ListRun before[2];
    for (int k = 0; k < 2; ++k) {
        before[k] = run(kinds[k].type);
        EXPECT_EQ(before[k].rows, kinds[k].listed) << kinds[k].type;
    }
    addHistory(2000);
    for (int k = 0; k < 2; ++k) {
        const ListRun after = run(kinds[k].type);
        EXPECT_EQ(after.rows, kinds[k].listed) << kinds[k].type;
        EXPECT_EQ(after.steps, before[k].steps) << kinds[k].type << ": the list reads past stays or visits";
    }
}

} // namespace
