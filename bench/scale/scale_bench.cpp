// What a nurse's screens cost as the hospital's files grow: the demo's data
// (today's unit: 60 in-patients, today's visits, results, notes and
// postings) at 1 time, and 10 and 100 times over, the added records being
// the same records in the years before (see support/pastyears.h): ten
// years of the unit, a hundred years of it. Each measure runs the real code
// beside its raw baseline on the same files with the same settings: the
// same SQL stepped on a bare sqlite3 connection, each cell read in its type
// and every text copied (support/barestatement.h). The table at the end
// gives, at each size, each measure's median as a ratio to its baseline's,
// and both medians at 10 and 100 times as ratios to their medians at 1 time.
//
// - the patient list: the list window filled (Load_PatientList), and its
//   procedure alone, both against the procedure's statement bare;
// - the results poll the main window runs every five seconds;
// - the nurse's notes of the in-patient with the most of them, as the
//   chart's notes tab reads them;
// - the report engine, fetch and layout as a viewer runs them, on the
//   unit's cash-basis report (today's in-patients), the audit of this
//   month's postings, and the audit of every posting the files hold (a
//   report that grows with the files: its ratio is set beside the ratio of
//   its rows), each against its own statement fetched bare.
//
// Without a filter the bench runs every measure at the three sizes, five
// repetitions each; the 100-times files take a few seconds to build.
#include "kestrova/common/testworkstation.h"
#include "kestrova/shell/frmsearch.h"
#include "support/bareconnection.h"
#include "support/barestatement.h"
#include "support/benchmain.h"
#include "support/pastyears.h"

#include "platform/forms/flexgrid.h"
#include "platform/reports/report.h"
#include "platform/reports/reportengine.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const int kScales[] = {1, 10, 100};

struct Files
{
    TestWorkstation t{TestDatabase::Contents::Demo};
    std::unique_ptr<SqliteConnection> reader;
    // The raw sides: like the workstation's connection, and like the
    // reports' reader.
    std::unique_ptr<BareConnection> bare, bareReader;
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
        bare = std::make_unique<BareConnection>(t.db());
        bareReader = std::make_unique<BareConnection>(*reader);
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

const QString kPatientList = QStringLiteral("STATION..sp_Get_ZTKPatient_New");
const ValueList kPatientListArguments = {Value("A"), Value(""), Value(""), Value("")};
const QString kResultsPoll = QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint");
const QString kNotes = QStringLiteral("STATION..Nurse_GetNotes");

// A procedure's own statement on the bare side.
void bareProcedure(benchmark::State &state, const QString &procedure, const ValueList &arguments)
{
    Files &f = files(int(state.range(0)));
    BareStatement statement = BareStatement::procedure(*f.bare, procedure);
    int rows = 0;
    for (auto _ : state)
        rows = statement.fetch(arguments);
    state.counters["rows"] = rows;
    state.SetLabel(f.bare->settings().toStdString());
}

void PatientListBare(benchmark::State &state) { bareProcedure(state, kPatientList, kPatientListArguments); }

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
        rows = f.t.db().call(kPatientList, kPatientListArguments).recordCount();
    state.counters["rows"] = rows;
}

void ResultsPoll(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    int rows = 0;
    for (auto _ : state)
        rows = f.t.db().call(kResultsPoll, {Value("ZTK")}).recordCount();
    state.counters["rows"] = rows;
}

void ResultsPollBare(benchmark::State &state) { bareProcedure(state, kResultsPoll, {Value("ZTK")}); }

void NursesNotes(benchmark::State &state)
{
    Files &f = files(int(state.range(0)));
    int rows = 0;
    for (auto _ : state)
        rows = f.t.db().call(kNotes, {Value(f.notesOf)}).recordCount();
    state.counters["rows"] = rows;
}

void NursesNotesBare(benchmark::State &state)
{
    bareProcedure(state, kNotes, {Value(files(int(state.range(0))).notesOf)});
}

// A report's statement and those of its subreports on the bare side, with
// the arguments the engine gives them.
struct BareReport
{
    std::vector<std::pair<BareStatement, ValueList>> statements;

    BareReport(const BareConnection &db, const Report &report)
    {
        const ReportDataSource &data = report.definition().data;
        if (data.kind != ReportDataSource::Kind::None) {
            ValueList arguments;
            for (int index : data.arguments)
                arguments.append(report.parameterValue(index));
            statements.emplace_back(data.kind == ReportDataSource::Kind::Procedure ? BareStatement::procedure(db, data.text)
                                                                                   : BareStatement(db, data.text),
                                    arguments);
        }
        for (int i = 0; i < report.subreportCount(); ++i) {
            BareReport sub(db, report.subreport(i));
            for (auto &s : sub.statements)
                statements.push_back(std::move(s));
        }
    }

    // The rows of the report itself.
    int fetch()
    {
        int rows = 0;
        for (size_t i = 0; i < statements.size(); ++i) {
            const int n = statements[i].first.fetch(statements[i].second);
            rows = i == 0 ? n : rows;
        }
        return rows;
    }
};

// The report fetched and laid out as a viewer runs it, or (bare) its own
// statements fetched on the bare side with the same arguments.
void runReport(benchmark::State &state, bool bare, const QString &file, const ValueList &values)
{
    Files &f = files(int(state.range(0)));
    const std::unique_ptr<Report> report = Report::open(QStringLiteral(KESTROVA_REPORT_FOLDER "/") + file);
    ValueList all = values;
    if (!all.isEmpty() && all.first().isNull())
        all[0] = Value(f.firstYear);
    report->setParameterValues(all);
    if (bare) {
        BareReport statements(*f.bareReader, *report);
        int rows = 0;
        for (auto _ : state)
            rows = statements.fetch();
        state.counters["rows"] = rows;
        state.SetLabel(f.bareReader->settings().toStdString());
        return;
    }
    int pages = 0;
    for (auto _ : state)
        pages = reports::runReport(*report, f.reader.get()).pageCount();
    state.counters["pages"] = pages;
    state.counters["rows"] = reports::fetchReportData(*report, f.reader.get()).rows.recordCount();
}

const Value kCompany = Value("SAN ISIDRO GENERAL HOSPITAL"), kAddress = Value("San Isidro");
const QString kCashBasisReport = QStringLiteral("CashBasisAllPatients.RPT"), kAudit = QStringLiteral("Audit_report.RPT");
// A Null first date stands for the first day of the files' first year.
const ValueList kAuditOfTheMonth = {Value("12/01/2026"), Value("12/31/2026"), kCompany, kAddress, Value("ZTK AUDIT REPORT")};
const ValueList kAuditOfEveryYear = {Value(), Value("12/31/2026"), kCompany, kAddress, Value("ZTK AUDIT REPORT")};

template <bool Bare> void ReportCashBasis(benchmark::State &state) { runReport(state, Bare, kCashBasisReport, {}); }
template <bool Bare> void ReportAuditOfTheMonth(benchmark::State &state) { runReport(state, Bare, kAudit, kAuditOfTheMonth); }
template <bool Bare> void ReportAuditOfEveryYear(benchmark::State &state) { runReport(state, Bare, kAudit, kAuditOfEveryYear); }

using Measure = void (*)(benchmark::State &);

struct Side
{
    const char *name;
    Measure layer, bare;
};

const Side kSides[] = {
    {"PatientListWindow", PatientListWindow, PatientListBare},
    {"PatientListProcedure", PatientListProcedure, PatientListBare},
    {"ResultsPoll", ResultsPoll, ResultsPollBare},
    {"NursesNotes", NursesNotes, NursesNotesBare},
    {"ReportCashBasis", ReportCashBasis<false>, ReportCashBasis<true>},
    {"ReportAuditOfTheMonth", ReportAuditOfTheMonth<false>, ReportAuditOfTheMonth<true>},
    {"ReportAuditOfEveryYear", ReportAuditOfEveryYear<false>, ReportAuditOfEveryYear<true>},
};

// The bare side of a measure is registered under the measure's name with
// this ending (the patient list's two measures share theirs).
const std::string kBare = "_bare";

std::string bareNameOf(const Side &side)
{
    return std::string(side.bare == PatientListBare ? "PatientList" : side.name) + kBare;
}

// Medians of each measure by size, kept as the runs report them, and the
// table of ratios at the end.
class RatioTable : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const int scale = std::stoi(run.run_name.args.substr(run.run_name.args.find(':') + 1));
            const auto rows = run.counters.find("rows");
            m_medians[run.run_name.function_name][scale] = {run.GetAdjustedCPUTime(),
                                                            rows == run.counters.end() ? 0.0 : double(rows->second)};
        }
    }

    void print() const
    {
        std::printf("\nMedians of CPU time (on a shared machine the wall time also counts the waits for a core)."
                    "\nAgainst the baseline: the measure over its raw baseline at the same size."
                    "\nGrowth: the median at 10 and 100 times the demo's data over the median at 1 time.\n");
        std::printf("%-23s %7s %9s %9s | %-21s | %-13s | %-13s | %s\n", "measure", "1x rows", "1x ms", "1x bare",
                    "vs baseline 1/10/100x", "growth 10/100", "bare 10/100", "rows 10/100");
        for (const Side &side : kSides) {
            const auto layer = m_medians.find(side.name), bare = m_medians.find(bareNameOf(side));
            if (layer == m_medians.end() || bare == m_medians.end() || !layer->second.count(1) || !bare->second.count(1))
                continue;
            const Median one = layer->second.at(1), bareOne = bare->second.at(1);
            std::printf("%-23s %7.0f %9.3f %9.3f |", side.name, one.rows, one.cpu, bareOne.cpu);
            for (int scale : kScales)
                printRatio(layer->second, bare->second, scale, [](const Median &a, const Median &b) { return a.cpu / b.cpu; });
            std::printf(" |");
            for (const auto *by : {&layer->second, &bare->second}) {
                for (int scale : {10, 100})
                    printRatio(*by, *by, scale, [&](const Median &a, const Median &) { return a.cpu / by->at(1).cpu; });
                std::printf(" |");
            }
            for (int scale : {10, 100})
                printRatio(layer->second, layer->second, scale,
                           [&](const Median &a, const Median &) { return one.rows > 0 ? a.rows / one.rows : 0.0; });
            std::printf("\n");
        }
    }

private:
    struct Median
    {
        double cpu, rows;
    };
    using BySize = std::map<int, Median>;

    template <typename Ratio> static void printRatio(const BySize &a, const BySize &b, int scale, Ratio ratio)
    {
        const auto x = a.find(scale), y = b.find(scale);
        if (x == a.end() || y == b.end())
            std::printf(" %6s", "-");
        else
            std::printf(" %6.2f", ratio(x->second, y->second));
    }

    std::map<std::string, BySize> m_medians;
};

// Each measure beside its baseline, size by size, so the two run close in
// time on a busy machine.
void registerAll()
{
    std::vector<std::pair<std::string, int>> registered;
    auto add = [&](const std::string &name, Measure measure, int scale) {
        if (std::find(registered.begin(), registered.end(), std::pair(name, scale)) != registered.end())
            return;
        registered.emplace_back(name, scale);
        benchmark::RegisterBenchmark(name.c_str(), measure)
            ->ArgName("scale")
            ->Arg(scale)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    for (const Side &side : kSides)
        for (int scale : kScales) {
            add(bareNameOf(side), side.bare, scale);
            add(side.name, side.layer, scale);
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
