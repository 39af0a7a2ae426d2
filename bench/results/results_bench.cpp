// The x-ray list of an admission with 2,000 released, read results, against
// the bare baseline in the same run: the result service's own statement
// stepped on a bare sqlite3 connection to the same files, every text copied
// into a bare Qt table model. The list's side is the whole Get_XrayResults:
// the detail boxes cleared, the list laid out, the service called through
// the data layer and the list filled (its dates shown in the system's
// fixed form); the service's call alone is timed as well.
#include "components/results.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/results/radiologyresulttab.h"
#include "kestrova/results/resultshost.h"

#include "platform/data/sqldialect.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"

#include "support/baremodel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Each result is two rows, one in the station's file and one in radiology's, so the setting writes
// 4,000 rows before any timing.
constexpr int kResults = 2000;

// The least the tab needs from its surroundings. The admission number must equal the IDNum of the
// inserted rows and the one bound in the bare query, or the sides would measure different lists.
struct Host : ResultsHost
{
    QString admissionNumber() const override { return QStringLiteral("260400"); }
    ResultsPatient resultsPatient() const override { return {}; }
    void Close_Chart() override {}
    // A reference can't stand for "no service", so a call that strays into printing throws instead
    // of being timed.
    ReportService &reportService() override { throw std::logic_error("the benchmark prints nothing"); }
};

// Members are destroyed in reverse order, so the tab goes before the control arrays, the host and
// the workstation it was built with. Keep it declared after them.
struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Empty};
    Host host;
    ControlArray<Label> details{QStringLiteral("lblXrayInfo")}, headings{QStringLiteral("lblHead")};
    std::unique_ptr<RadiologyResultTab> tab;
    sqlite3 *raw = nullptr;
    sqlite3_stmt *stmt = nullptr;

    Setting()
    {
        SqliteConnection &db = t.db();
        {
            // One transaction spans all the inserts, sparing SQLite a commit for each row.
            Transaction tx(db);
            db.execute(QStringLiteral("INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)"
                                      " VALUES ('1201', 'VILLANUEVA', 'RAMON', 'ESTRADA')"));
            const QDateTime first = values::makeDateTime(2026, 1, 1, 8);
            for (int i = 0; i < kResults; ++i) {
                const QString request = QString::number(700000 + i);
                // Results lie an hour apart, so no two share a verified time. For i = 1 the
                // request is 700001, verified at 09:00 with a TransDate of 08:30, and numbered
                // XR-1 and 42001.
                const QDateTime verified = first.addSecs(i * 3600);
                db.execute(QStringLiteral("INSERT INTO STATION.tbCommMasterFile (RequestNum, DeptCode, StationID, HospNum,"
                                          " IDNum, ExamID, ExamName, VerifiedDate) VALUES (?, 'XR', 'ZTK', '0100001',"
                                          " '260400', 'CXPA', 'CHEST PA', ?)"),
                           {Value(request), Value(verified)});
                db.execute(QStringLiteral("INSERT INTO RADIOLOGY.tbXRResult (RequestNum, HospNum, IDNum, ExamID, TransDate,"
                                          " ResultDate, Interpretation, XrayNum, ControlNum, RadCode) VALUES (?, '0100001',"
                                          " '260400', 'CXPA', ?, ?, ?, ?, ?, '1201')"),
                           {Value(request), Value(verified.addSecs(-1800)), Value(verified),
                            Value(QStringLiteral("Both lung fields are clear. The heart is not enlarged.\n"
                                                 "IMPRESSION: Normal chest findings (%1).").arg(i)),
                            Value(QStringLiteral("XR-%1").arg(i)), Value(QString::number(42000 + i))});
            }
            // The raw connection opened below sees only committed rows, so this has to come before
            // its first read.
            tx.commit();
        }
        tab = std::make_unique<RadiologyResultTab>(t.ws(), host, RadiologyResultTab::kXray, details, headings);
        tab->resize(1400, 500);

        // The main database is an empty one in memory. The hospital's files are attached under
        // their own names, so names such as RADIOLOGY.tbXRResult resolve here too.
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(t.database().folder(), name).toUtf8()
                                      + "' AS " + name.toUtf8();
            sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
        }
        // Taking the text from the service and rewriting it for SQLite keeps the baseline on the
        // same query when the service's statement changes.
        const QByteArray sql =
            sqldialect::rewrite(Ostrelia_activity::clsResults::statementOf(QString::fromLatin1(Ostrelia_activity::clsResults::kXray)))
                .toUtf8();
        // Prepared once, outside the timed loops, so the bare figure holds binding, stepping and
        // copying but no parsing.
        if (sqlite3_prepare_v2(raw, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("bare query: %s", sqlite3_errmsg(raw));
    }
    ~Setting()
    {
        // The statement goes first: sqlite3_close refuses to close a connection that still has one
        // open.
        sqlite3_finalize(stmt);
        sqlite3_close(raw);
    }
};

Setting &setting()
{
    // Built at the first call and shared by the three measures. Each calls it ahead of its loop,
    // so the inserts are never timed.
    static Setting s;
    return s;
}

void BM_BareQueryIntoBareModel(benchmark::State &state)
{
    Setting &s = setting();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(s.stmt, 1, "260400", -1, SQLITE_STATIC);
        // A new model each time, so building and freeing its texts counts in the measure.
        BareModel model;
        model.fill(s.stmt);
        // SQLite refuses to bind to a statement that is still being stepped, so the next pass
        // depends on this reset.
        sqlite3_reset(s.stmt);
        rows = model.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareQueryIntoBareModel)->Unit(benchmark::kMillisecond);

// The service's part of the load alone: the statement through the data
// layer into a record set.
void BM_ResultServiceCall(benchmark::State &state)
{
    Setting &s = setting();
    int rows = 0;
    for (auto _ : state) {
        const Recordset rs = s.t.ws().ResultService().GetResults(s.t.db(), QStringLiteral("260400"),
                                                                 QString::fromLatin1(Ostrelia_activity::clsResults::kXray));
        rows = rs.recordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ResultServiceCall)->Unit(benchmark::kMillisecond);

void BM_XrayListLoad(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        // The same tab is loaded over and over, so every pass after the first also replaces a list
        // already filled.
        s.tab->load();
        benchmark::DoNotOptimize(s.tab->list->rows());
    }
    // One grid row is not a result: 2,001 grid rows are reported as 2,000, comparable with the
    // other two counters.
    state.counters["rows"] = s.tab->list->rows() - 1;
}
BENCHMARK(BM_XrayListLoad)->Unit(benchmark::kMillisecond);

} // namespace
