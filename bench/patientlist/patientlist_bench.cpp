// The patient list filled with 5,000 of the unit's in-patients, against the
// bare baseline in the same run: the list procedure's own SQL stepped on a
// bare sqlite3 connection to the same files, every text copied into a bare
// Qt table model. The list's side is the whole Load_PatientList: the
// procedure call through the data layer, the grid's fill, its captions and
// the colouring of every cell.
#include "kestrova/shell/frmsearch.h"
#include "kestrova/common/testworkstation.h"

#include "platform/data/procedurecatalogue.h"
#include "platform/data/sqldialect.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"

#include <QApplication>
#include "support/baremodel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Both benchmarks read one set of database files, filled once by the Setting that setting()
// creates on first use. The rows go in through the workstation's connection and are committed;
// then the list window reads them through the data layer, and a separate sqlite3 connection reads
// them with the files attached. The bare side reuses a statement prepared during setup, so its
// loop times binding, stepping and copying but not compiling.
constexpr int kPatients = 5000;

// Gives the bare connection a constant GETDATE. The latest admission seeded is 4999 * 97 seconds
// after 20 December 08:30, which is 25 December 23:11:43, so the constant lies after every
// admission. SQLITE_STATIC suits a literal, which outlives the statement.
void fixedNow(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_text(ctx, "2026-12-31 10:00:00.000", -1, SQLITE_STATIC);
}

// Member order matters: t is declared first and so destroyed last, after the destructor body has
// closed the bare connection to its files. The window is obtained from the workstation's forms and
// is not deleted here.
struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Empty};
    frmSearch *list = nullptr;
    sqlite3 *raw = nullptr;
    sqlite3_stmt *stmt = nullptr;

    Setting()
    {
        SqliteConnection &db = t.db();
        {
            Transaction tx(db);
            // Twenty rooms of 250 beds hold exactly kPatients; the patients are dealt out by i %
            // 20, 250 to a room. Changing one number means checking the others.
            for (int r = 0; r < 20; ++r)
                db.execute(QStringLiteral("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, RoomClassID, RoomRate, StationID, Beds) "
                                          "VALUES (?, 'D', 1200, 'ZTK', 250)"),
                           {Value(QString::number(301 + r))});
            const char *last[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "DELA CRUZ", "D'ANGELO", "GARCIA", "MENDOZA"};
            const char *first[] = {"MARIA", "JOSE", "ANA", "JUAN", "ROSARIO", "PEDRO", "LUZ"};
            const QDateTime admitted = values::makeDateTime(2026, 12, 20, 8, 30, 0);
            for (int i = 0; i < kPatients; ++i) {
                const QString hospNum = QString::number(100001 + i).rightJustified(7, u'0');
                const QString idNum = QString::number(300000 + i);
                db.execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName) "
                                          "VALUES (?, ?, ?, ?)"),
                           {Value(hospNum), Value(last[i % 8]), Value(first[i % 7]), Value(last[(i / 8) % 8])});
                // False for one patient in ten (i = 3, 13, 23 and so on). It is bound twice below,
                // to OkeyLab and OkeyPH; the other flags are the literal 1.
                const Value ok = Value(i % 10 != 3);
                db.execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, BillingDate, RoomID, "
                                          "OkeyLab, OkeyXray, OkeyUltra, OkeyCS, OkeyPH, OkeyPT, OkeyCT, OkeyRTS, OkeyAU, "
                                          "OkeyNU, OkeyHS) VALUES (?, ?, ?, ?, ?, ?, 1, 1, 1, ?, 1, 1, 1, 1, 1, 1)"),
                           {Value(idNum), Value(hospNum), Value(admitted.addSecs(i * 97)),
                            i % 12 == 5 ? Value(admitted.addDays(5)) : Value(), Value(QString::number(301 + i % 20)), ok, ok});
                db.execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, OkeyZTK) VALUES (?, 1)"), {Value(idNum)});
            }
            // The bare connection opened below sees only committed rows, so the commit has to come
            // first.
            tx.commit();
        }
        list = &t.ws().forms().get<frmSearch>(t.ws());
        list->resize(1280, 760);

        // The main database is an empty one in memory; the real files are attached under their own
        // names, so qualified names such as PATIENT_DATA.tbPatient resolve.
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(t.database().folder(), name).toUtf8()
                                      + "' AS " + name.toUtf8();
            sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
        }
        // SQLite resolves functions and tables while preparing, so this registration and the
        // attaching must both precede the prepare below.
        sqlite3_create_function_v2(raw, "GETDATE", 0, SQLITE_UTF8, nullptr, &fixedNow, nullptr, nullptr, nullptr);
        // Taking the text from the catalogue keeps the baseline on the same SQL as the procedure
        // when that is edited.
        const Procedure *p = hospitaldb::catalogue()->find(QStringLiteral("STATION..sp_Get_ZTKPatient_New"));
        const QByteArray sql = sqldialect::rewrite(p->sql).toUtf8();
        if (sqlite3_prepare_v2(raw, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("bare query: %s", sqlite3_errmsg(raw));
    }
    ~Setting()
    {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        sqlite3_finalize(stmt);
        sqlite3_close(raw);
    }
};

Setting &setting()
{
    static Setting s;
    return s;
}

void BM_BareQueryIntoBareModel(benchmark::State &state)
{
    Setting &s = setting();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(s.stmt, sqlite3_bind_parameter_index(s.stmt, "@PatientType"), "A", -1, SQLITE_STATIC);
        for (const char *name : {"@LastName", "@HospNum", "@IDNum"})
            sqlite3_bind_text(s.stmt, sqlite3_bind_parameter_index(s.stmt, name), "", -1, SQLITE_STATIC);
        BareModel model;
        model.fill(s.stmt);
        // A statement that has been stepped must be reset before the next iteration may bind to it
        // again.
        sqlite3_reset(s.stmt);
        rows = model.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareQueryIntoBareModel)->Unit(benchmark::kMillisecond);

void BM_PatientListFill(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        s.list->Load_PatientList();
        benchmark::DoNotOptimize(s.list->mshflexList->rows());
    }
    // One grid row is left out of the count, to make the figure comparable with the baseline's
    // counter of the same name.
    state.counters["rows"] = s.list->mshflexList->rows() - 1;
}
BENCHMARK(BM_PatientListFill)->Unit(benchmark::kMillisecond);

} // namespace
