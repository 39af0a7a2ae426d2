// The data layer against bare sqlite3 on the same files with the same
// settings: a one-row procedure call against the same statement prepared and
// stepped bare, and a 5,000-row fetch into a record set against stepping the
// statement, reading each cell in its type and copying every text. Both sides look up the same keys in the
// same order. Each side's iteration is a function of its own (bareLookup,
// layerLookup, bareFetch, layerFetch) so bench/count-instructions can count
// the instructions of one call of each under callgrind, which a loaded
// machine does not disturb.
#include "hospitaldb/hospitaldb.h"
#include "support/bareconnection.h"
#include "support/barestatement.h"
#include "support/db/testdatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const char *const kLookup = "SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate FROM PATIENT_DATA.tbMaster WHERE HospNum = ?";
const char *const kList = "SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, City, AccountNum FROM PATIENT_DATA.tbMaster";
constexpr int kListColumns = 8;

struct Setting
{
    TestDatabase database{TestDatabase::Contents::Demo};
    std::unique_ptr<SqliteConnection> connection;
    std::unique_ptr<BareConnection> bare;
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
        o.clock = database.sharedClock();
        connection = std::make_unique<SqliteConnection>(o);
        bare = std::make_unique<BareConnection>(*connection);
        const Recordset rs = connection->execute(QStringLiteral("SELECT HospNum FROM PATIENT_DATA.tbMaster"));
        for (int i = 0; i < rs.recordCount(); ++i)
            keys << rs.value(i, 0).toString();
    }
};

Setting &setting()
{
    static Setting s;
    return s;
}

[[gnu::noinline]] int bareLookup(sqlite3_stmt *stmt, const QString &key)
{
    const QByteArray k = key.toUtf8();
    sqlite3_bind_text(stmt, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < 6; ++c) {
            QString v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c));
            benchmark::DoNotOptimize(v);
        }
        ++rows;
    }
    sqlite3_reset(stmt);
    return rows;
}

[[gnu::noinline]] int layerLookup(SqliteConnection &connection, const QString &key)
{
    const Recordset rs = connection.call(QStringLiteral("PATIENT_DATA..bench_GetPatient"), {Value(key)});
    return rs.recordCount();
}

void RawPointQuery(benchmark::State &state)
{
    Setting &s = setting();
    sqlite3_stmt *stmt = s.bare->prepare(kLookup);
    int i = 0;
    for (auto _ : state)
        if (bareLookup(stmt, s.keys[i++ % s.keys.size()]) != 1)
            state.SkipWithError("no patient");
    sqlite3_finalize(stmt);
    state.SetLabel(s.bare->settings().toStdString());
}
BENCHMARK(RawPointQuery);

void ProcedureCall(benchmark::State &state)
{
    Setting &s = setting();
    int i = 0;
    for (auto _ : state)
        if (layerLookup(*s.connection, s.keys[i++ % s.keys.size()]) != 1)
            state.SkipWithError("no patient");
}
BENCHMARK(ProcedureCall);

[[gnu::noinline]] size_t bareFetch(sqlite3_stmt *stmt)
{
    // Each cell read in its own type, every text copied: the least a client
    // of the rows does (a number asked for as text would be printed by SQLite).
    std::vector<QString> cells;
    cells.reserve(5000 * kListColumns);
    stepAndCopy(stmt, cells);
    return cells.size() / kListColumns;
}

[[gnu::noinline]] int layerFetch(SqliteConnection &connection)
{
    const Recordset rs = connection.execute(QString::fromUtf8(kList));
    return rs.recordCount();
}

void RawFetch5000(benchmark::State &state)
{
    Setting &s = setting();
    sqlite3_stmt *stmt = s.bare->prepare(kList);
    for (auto _ : state)
        if (bareFetch(stmt) != 5000)
            state.SkipWithError("wrong row count");
    sqlite3_finalize(stmt);
    state.SetLabel(s.bare->settings().toStdString());
}
BENCHMARK(RawFetch5000)->Unit(benchmark::kMicrosecond);

void RecordsetFetch5000(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state)
        if (layerFetch(*s.connection) != 5000)
            state.SkipWithError("wrong row count");
}
BENCHMARK(RecordsetFetch5000)->Unit(benchmark::kMicrosecond);

} // namespace
