// What a nurse's screens cost as the hospital's files grow: the demo's data
// (today's unit: 60 in-patients, today's visits, results, notes and
// postings) at 1 time, and 10 and 100 times over, the added records being
// the same records in the years before (see support/pastyears.h): ten
// years of the unit, a hundred years of it. Each side runs the real code on
// the same kind of files, the demo's; the table at the end gives each
// measure's median at 10 and 100 times as a ratio to its median at 1 time.
//
// - the patient list: the list window filled (Load_PatientList), and its
//   procedure alone;
// - the results poll the main window runs every five seconds;
// - the nurse's notes of the in-patient with the most of them, as the
//   chart's notes tab reads them;
// - the report engine, fetch and layout as a viewer runs them, on the
//   unit's cash-basis report (today's in-patients), the audit of this
//   month's postings, and the audit of every posting the files hold (a
//   report that grows with the files: its ratio is set beside the ratio of
//   its rows).
//
// Without a filter the bench runs every measure at the three sizes, five
// repetitions each; the 100-times files take a few seconds to build.
#include "kestrova/common/testworkstation.h"
#include "kestrova/shell/frmsearch.h"
#include "support/benchmain.h"
#include "support/pastyears.h"

#include "platform/forms/flexgrid.h"
#include "platform/reports/report.h"
#include "platform/reports/reportengine.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int kScales[] = {1, 10, 100};

struct Files
{
    TestWorkstation t{TestDatabase::Contents::Demo};
    std::unique_ptr<SqliteConnection> reader;
    frmSearch *list = nullptr;
    QString notesOf;
    QString firstYear;
    qint64 added = 0;
    double buildSeconds = 0;

    explicit Files(int scale)
    {
        QElapsedTimer clock;
        clock.start();
        added = addPastYears(t.db(), scale - 1, TestDatabase::demoNow());
        buildSeconds = double(clock.nsecsElapsed()) / 1e9;
        reader = t.database().openAnother(true);
        list = &t.ws().forms().get<frmSearch>(t.ws());
        list->resize(1280, 760);
        notesOf = t.database()
                      .scalar(QStringLiteral("SELECT IDNum FROM STATION.tbNurseNotes n JOIN PATIENT_DATA.tbPatient p USING (IDNum)"
                                             " WHERE p.DischDate IS NULL GROUP BY IDNum ORDER BY count(*) DESC, IDNum LIMIT 1"))
                      .toString();
        firstYear = QStringLiteral("01/01/%1").arg(TestDatabase::demoNow().date().year() - scale + 1);
    }
};

// Built on first use and kept until the end of the run; the windows go
// before the application.
std::map<int, std::unique_ptr<Files>> g_files;

Files &files(int scale)
{
    std::unique_ptr<Files> &f = g_files[scale];
    if (!f) {
        f = std::make_unique<Files>(scale);
        std::fprintf(stderr, "%d times the demo: %lld records added in %.1f s\n", scale, static_cast<long long>(f->added),
                     f->buildSeconds);
    }
    return *f;
}

void PatientListWindow(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    for (auto _ : state)
        f.list->Load_PatientList();
    state.counters["rows"] = f.list->mshflexList->rows() - 1;
}

void PatientListProcedure(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    int rows = 0;
    for (auto _ : state)
        rows = f.t.db().call(QStringLiteral("STATION..sp_Get_ZTKPatient_New"), {Value("A"), Value(""), Value(""), Value("")})
                   .recordCount();
    state.counters["rows"] = rows;
}

void ResultsPoll(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    int rows = 0;
    for (auto _ : state)
        rows = f.t.db().call(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint"), {Value("ZTK")}).recordCount();
    state.counters["rows"] = rows;
}

void NursesNotes(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    int rows = 0;
    for (auto _ : state)
        rows = f.t.db().call(QStringLiteral("STATION..Nurse_GetNotes"), {Value(f.notesOf)}).recordCount();
    state.counters["rows"] = rows;
}

void runReport(benchmark::State &state, Files &f, const QString &file, const ValueList &values)
{
    const std::unique_ptr<Report> report = Report::open(QStringLiteral(KESTROVA_REPORT_FOLDER "/") + file);
    report->setParameterValues(values);
    int pages = 0;
    for (auto _ : state)
        pages = reports::runReport(*report, f.reader.get()).pageCount();
    state.counters["pages"] = pages;
    state.counters["rows"] = reports::fetchReportData(*report, f.reader.get()).rows.recordCount();
}

const Value kCompany = Value("SAN ISIDRO GENERAL HOSPITAL"), kAddress = Value("San Isidro");

void ReportCashBasis(benchmark::State &state)
{
    runReport(state, files(int(state.range(0))), QStringLiteral("CashBasisAllPatients.RPT"), {});
}

void ReportAuditOfTheMonth(benchmark::State &state)
{
    runReport(state, files(int(state.range(0))), QStringLiteral("Audit_report.RPT"),
              {Value("12/01/2026"), Value("12/31/2026"), kCompany, kAddress, Value("ZTK AUDIT REPORT")});
}

void ReportAuditOfEveryYear(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    runReport(state, f, QStringLiteral("Audit_report.RPT"),
              {Value(f.firstYear), Value("12/31/2026"), kCompany, kAddress, Value("ZTK AUDIT REPORT")});
}

// Medians of each measure by size, kept as the runs report them.
class RatioTable : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const std::string &name = run.run_name.function_name;
            const int scale = std::stoi(run.run_name.args.substr(run.run_name.args.find(':') + 1));
            const auto rows = run.counters.find("rows");
            m_medians[name][scale] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(),
                                      rows == run.counters.end() ? 0.0 : double(rows->second)};
            if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
                m_order.push_back(name);
        }
    }

    void print() const
    {
        std::printf("\nMedians at 10 and 100 times the demo's data as ratios to the median at 1 time (wall; CPU)\n");
        std::printf("%-24s %12s %9s %16s %16s %22s\n", "measure", "1x wall ms", "1x rows", "10x / 1x", "100x / 1x",
                    "rows 10x, 100x / 1x");
        for (const std::string &name : m_order) {
            const auto &by = m_medians.at(name);
            const auto one = by.find(1);
            if (one == by.end())
                continue;
            std::printf("%-24s %12.3f %9.0f", name.c_str(), one->second.wall, one->second.rows);
            std::string rows;
            for (int scale : {10, 100}) {
                const auto s = by.find(scale);
                if (s == by.end()) {
                    std::printf(" %16s", "-");
                    continue;
                }
                std::printf(" %7.2f; %6.2f", s->second.wall / one->second.wall, s->second.cpu / one->second.cpu);
                char r[32];
                std::snprintf(r, sizeof r, "%s%.0f", rows.empty() ? "" : ", ",
                              one->second.rows > 0 ? s->second.rows / one->second.rows : 0.0);
                rows += r;
            }
            std::printf(" %22s\n", rows.c_str());
        }
    }

private:
    struct Median
    {
        double wall, cpu, rows;
    };
    std::map<std::string, std::map<int, Median>> m_medians;
    std::vector<std::string> m_order;
};

void registerAll()
{
    using Measure = void (*)(benchmark::State &);
    const std::pair<const char *, Measure> measures[] = {
        {"PatientListWindow", PatientListWindow},     {"PatientListProcedure", PatientListProcedure},
        {"ResultsPoll", ResultsPoll},                 {"NursesNotes", NursesNotes},
        {"ReportCashBasis", ReportCashBasis},         {"ReportAuditOfTheMonth", ReportAuditOfTheMonth},
        {"ReportAuditOfEveryYear", ReportAuditOfEveryYear},
    };
    for (const auto &[name, measure] : measures) {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, measure);
        b->ArgName("scale")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
        for (int scale : kScales)
            b->Arg(scale);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    RatioTable table;
    return runBenchmarks(argc, argv, &table, [&table] {
        table.print();
        g_files.clear();
    });
}
