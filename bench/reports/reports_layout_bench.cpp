// Laying out a 1,000-row report against fetching its rows, in the same run,
// on the ward log fixture (grouped, with subtotals, a growing remarks column
// and a chart). Four sides: the rows fetched bare (the report's own
// statement stepped on a bare sqlite3 connection opened as the report's
// reader is, each cell read in its type and every text copied), the same rows fetched through the data
// layer, the layout of rows already fetched, and fetch and layout together
// as a viewer runs a report. The aims: the layout at most 1.5 times the
// fetch, fetch and layout together at most 2.5 times the bare fetch.
#include "reporttestsupport.h"

#include "platform/data/sqldialect.h"
#include "platform/values/datetimes.h"
#include "support/bareconnection.h"
#include "support/barestatement.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace reporttest;

namespace {

constexpr int kRows = 1000;

struct Fixture
{
    WardLogDatabase db;
    std::unique_ptr<SqliteConnection> connection;
    std::unique_ptr<BareConnection> bare;
    std::unique_ptr<Report> report;
    ValueList arguments;

    Fixture()
    {
        const char *depts[] = {"ICU", "OR", "WARD", "DELIVERY"};
        for (int i = 0; i < kRows; ++i)
            db.add(QString::fromLatin1(depts[i % 4]), values::makeDateTime(2026, 1, 1 + i % 28, 8 + i % 10),
                   QStringLiteral("Dela Cruz, Patient %1").arg(i), 100.0 + i * 0.37,
                   i % 10 == 0 ? Value(QStringLiteral("Referred to the pulmonary service for an assessment of the "
                                                      "chronic cough; to be seen again after the chest x-ray."))
                               : Value());
        connection = db.reader();
        bare = std::make_unique<BareConnection>(*connection);
        report = Report::open(fixturePath(QStringLiteral("Ward_Log.RPT")));
        report->setParameterValues({"01/01/2026", "01/31/2026", "LUMERIC GENERAL HOSPITAL", "12 Harbour Road",
                                    "ZTK AUDIT REPORT"});
        for (int index : report->definition().data.arguments)
            arguments.append(report->parameterValue(index));
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The arguments bound as the data layer binds them.
void bindArguments(sqlite3_stmt *stmt, const ValueList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const Value &v = arguments[i];
        const QByteArray text = v.kind() == Value::Kind::DateTime
                                    ? values::formatDateTime(v.toDateTime(), values::DateForm::Storage).toUtf8()
                                    : v.toString().toUtf8();
        sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

[[gnu::noinline]] size_t bareFetch(sqlite3_stmt *stmt, const ValueList &arguments)
{
    bindArguments(stmt, arguments);
    // Each cell read in its own type, every text copied: the least a client
    // of the rows does.
    std::vector<QString> cells;
    cells.reserve(size_t(kRows * sqlite3_column_count(stmt)));
    return size_t(stepAndCopy(stmt, cells));
}

void BM_BareFetch(benchmark::State &state)
{
    Fixture &f = fixture();
    sqlite3_stmt *stmt = f.bare->prepare(sqldialect::rewrite(f.report->definition().data.text).toUtf8());
    for (auto _ : state)
        if (bareFetch(stmt, f.arguments) != size_t(kRows))
            state.SkipWithError("wrong row count");
    sqlite3_finalize(stmt);
    state.SetLabel(f.bare->settings().toStdString());
}
BENCHMARK(BM_BareFetch)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] int layerFetch(Fixture &f)
{
    return f.connection->execute(f.report->definition().data.text, f.arguments).recordCount();
}

// The report's own statement run through the data layer.
void BM_FetchRowsAlone(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        if (layerFetch(f) != kRows)
            state.SkipWithError("wrong row count");
}
BENCHMARK(BM_FetchRowsAlone)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] int layOut(Fixture &f, const reports::ReportData &data)
{
    return reports::layOutReport(*f.report, data).pageCount();
}

void BM_LayOutFetchedRows(benchmark::State &state)
{
    Fixture &f = fixture();
    const reports::ReportData data = reports::fetchReportData(*f.report, f.connection.get());
    int pages = 0;
    for (auto _ : state)
        pages = layOut(f, data);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutFetchedRows)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] int fetchAndLayOut(Fixture &f)
{
    return reports::runReport(*f.report, f.connection.get()).pageCount();
}

void BM_FetchAndLayOut(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fetchAndLayOut(f));
}
BENCHMARK(BM_FetchAndLayOut)->Unit(benchmark::kMillisecond);

} // namespace
