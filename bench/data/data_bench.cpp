// The data layer against bare sqlite3 on the same files: a one-row procedure
// call against the same prepared statement, and a 5,000-row fetch into a
// record set against stepping the statement and copying every text.
#include "hospitaldb/hospitaldb.h"
#include "support/db/testdatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const char *const kLookup = "SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate FROM PATIENT_DATA.tbMaster WHERE HospNum = ?";
const char *const kList = "SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, City, AccountNum FROM PATIENT_DATA.tbMaster";

struct Setting
{
    TestDatabase database{TestDatabase::Contents::Demo};
    std::unique_ptr<SqliteConnection> connection;
    sqlite3 *raw = nullptr;
    QStringList keys;

    Setting()
    {
        auto catalogue = std::make_shared<ProcedureCatalogue>();
        catalogue->addSql(QStringLiteral("PATIENT_DATA..bench_GetPatient"),
                          QStringLiteral("-- params: @HospNum\n") + QString::fromUtf8(kLookup).replace(u'?', QStringLiteral("@HospNum")));
        SqliteOptions o;
        o.folder = database.folder();
        o.databases = hospitaldb::databaseNames();
        o.catalogue = catalogue;
        connection = std::make_unique<SqliteConnection>(o);
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(database.folder(), QStringLiteral("PATIENT_DATA")).toUtf8() + "' AS PATIENT_DATA";
        sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
        const Recordset rs = connection->execute(QStringLiteral("SELECT HospNum FROM PATIENT_DATA.tbMaster"));
        for (int i = 0; i < rs.recordCount(); ++i)
            keys << rs.value(i, 0).toString();
    }
    ~Setting() { sqlite3_close(raw); }
};

Setting &setting()
{
    static Setting s;
    return s;
}

void RawPointQuery(benchmark::State &state)
{
    Setting &s = setting();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(s.raw, kLookup, -1, &stmt, nullptr);
    int i = 0;
    for (auto _ : state) {
        const QByteArray key = s.keys[i++ % s.keys.size()].toUtf8();
        sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 6; ++c) {
                QString v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c));
                benchmark::DoNotOptimize(v);
            }
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(RawPointQuery);

void ProcedureCall(benchmark::State &state)
{
    Setting &s = setting();
    int i = 0;
    for (auto _ : state) {
        Recordset rs = s.connection->call(QStringLiteral("PATIENT_DATA..bench_GetPatient"), {Value(s.keys[i++ % s.keys.size()])});
        benchmark::DoNotOptimize(rs);
    }
}
BENCHMARK(ProcedureCall);

void RawFetch5000(benchmark::State &state)
{
    Setting &s = setting();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(s.raw, kList, -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<QString> cells;
        cells.reserve(5000 * 8);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < 8; ++c)
                cells.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c)));
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(cells);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(RawFetch5000)->Unit(benchmark::kMicrosecond);

void RecordsetFetch5000(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        Recordset rs = s.connection->execute(QString::fromUtf8(kList));
        benchmark::DoNotOptimize(rs);
    }
}
BENCHMARK(RecordsetFetch5000)->Unit(benchmark::kMicrosecond);

} // namespace
