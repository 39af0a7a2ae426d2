// Laying out a 1,000-row report against fetching its rows alone, in the same
// run: the layout should cost no more than the fetch (a ratio of at most 2
// for fetch and layout together). The report is the ward log fixture:
// grouped, with subtotals, a growing remarks column and a chart.
#include "reporttestsupport.h"

#include "platform/values/datetimes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace reporttest;

namespace {

constexpr int kRows = 1000;

struct Fixture
{
    WardLogDatabase db;
    std::unique_ptr<SqliteConnection> connection;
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

// The baseline: the report's own statement run through the data layer.
void BM_FetchRowsAlone(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        Recordset rows = f.connection->execute(f.report->definition().data.text, f.arguments);
        benchmark::DoNotOptimize(rows);
        if (rows.recordCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_FetchRowsAlone)->Unit(benchmark::kMillisecond);

void BM_LayOutFetchedRows(benchmark::State &state)
{
    Fixture &f = fixture();
    const reports::ReportData data = reports::fetchReportData(*f.report, f.connection.get());
    for (auto _ : state) {
        ReportDocument doc = reports::layOutReport(*f.report, data);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_LayOutFetchedRows)->Unit(benchmark::kMillisecond);

void BM_FetchAndLayOut(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        ReportDocument doc = reports::runReport(*f.report, f.connection.get());
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_FetchAndLayOut)->Unit(benchmark::kMillisecond);

} // namespace
