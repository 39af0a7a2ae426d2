// The main window's results poll against the bare SQLite query under it,
// on a stand-in holding 100,000 released results (a handful still waiting),
// with the query plan; and the workstation's start-up from the login to the
// moment the patient list would show, against opening the nine databases
// bare, with the resident memory after start-up; and the share of a core the
// started program takes while it waits for the nurse.
#include "components/logindialog.h"
#include "hospitaldb/hospitaldb.h"
#include "kestrova/shell/frmsplash.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/values/datetimes.h"
#include "support/benchmain.h"
#include "support/db/testdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>

namespace {

constexpr int kResults = 100'000;
constexpr int kWaiting = 12;
const char *const kPollQuery = "SELECT RequestNum, DeptCode, IDNum, ExamName, VerifiedDate FROM tbCommMasterFile "
                               "WHERE StationID = ?1 AND PrintedDate IS NULL ORDER BY VerifiedDate";

// Answers every message with its first button, logs in the head nurse and
// lets the splash go at once.
class BenchDialogs : public Dialogs
{
protected:
    Answer showMessage(const Message &) override { return Answer::Ok; }
    void runModal(QWidget &window) override
    {
        if (auto *login = dynamic_cast<Halvex_User::LoginDialog *>(&window)) {
            login->txtUserID->setText(QStringLiteral("2001"));
            login->txtPassword->setText(QStringLiteral("demo"));
            login->cmdOK->click();
        } else if (auto *splash = dynamic_cast<frmSplash *>(&window)) {
            splash->tmrSplash_Timer();
        }
    }
    QAction *runPopup(QMenu &, const QPoint &) override { return nullptr; }
};

struct Results
{
    TestDatabase database{TestDatabase::Contents::Empty};
    Workstation ws;
    std::unique_ptr<mdiDRMenu> window;
    sqlite3 *raw = nullptr;

    Results()
    {
        database.insert(QStringLiteral("PASSWORD.tbpasswordmain"), {{"EmployeeID", Value("2001")}, {"LastName", Value("SANTOS")}});
        const char *const stations[] = {"ZTK", "2N", "3S", "ICU"};
        const char *const depts[] = {"LB", "XR", "CT", "UL"};
        const QDateTime start = values::makeDateTime(2024, 1, 1, 8, 0, 0);
        SqliteConnection &db = database.db();
        Transaction t(db);
        for (int i = 0; i < kResults; ++i) {
            const QDateTime verified = start.addSecs(qint64(i) * 900);
            const bool waiting = i >= kResults - kWaiting * 4 && i % 4 == 0;
            db.execute(QStringLiteral("INSERT INTO STATION.tbCommMasterFile (RequestNum, DeptCode, StationID, IDNum, ExamName, "
                                      "VerifiedDate, PrintedDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {Value(QString::number(500000 + i)), Value(depts[i % 4]), Value(stations[i % 4]),
                        Value(QString::number(260000 + i % 900)), Value("COMPLETE BLOOD COUNT"), Value(verified),
                        waiting ? Value() : Value(verified.addSecs(3600))});
        }
        t.commit();
        ws.startSession(db, QStringLiteral("2001"));
        window = std::make_unique<mdiDRMenu>(ws, StartupEnvironment{QStringLiteral(KESTROVA_PROGRAM_DIR), QString()});

        sqlite3_open_v2(SqliteConnection::fileOf(database.folder(), QStringLiteral("STATION")).toUtf8().constData(), &raw,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *plan = nullptr;
        sqlite3_prepare_v2(raw, (QByteArray("EXPLAIN QUERY PLAN ") + kPollQuery).constData(), -1, &plan, nullptr);
        sqlite3_bind_text(plan, 1, "ZTK", -1, SQLITE_STATIC);
        std::fprintf(stderr, "query plan of the results poll (%d results, %d waiting for ZTK):\n", kResults, kWaiting);
        while (sqlite3_step(plan) == SQLITE_ROW)
            std::fprintf(stderr, "  %s\n", sqlite3_column_text(plan, 3));
        sqlite3_finalize(plan);
    }
    ~Results() { sqlite3_close(raw); }
};

std::unique_ptr<Results> g_results;

Results &results()
{
    if (!g_results)
        g_results = std::make_unique<Results>();
    return *g_results;
}

void ResultsPoll(benchmark::State &state)
{
    Results &r = results();
    for (auto _ : state)
        r.window->tmrComm_Timer();
    if (!r.window->isResultsButtonShown())
        state.SkipWithError("the poll found no waiting result");
}
BENCHMARK(ResultsPoll);

void bareQuery(benchmark::State &state, const char *sql)
{
    Results &r = results();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v3(r.raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, "ZTK", 3, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    if (rows != kWaiting)
        state.SkipWithError("the bare query found another number of rows");
}

void BareResultsQuery(benchmark::State &state) { bareQuery(state, kPollQuery); }

// What the poll would cost without its index: every result read each time.
void BareResultsQueryWithoutIndex(benchmark::State &state)
{
    bareQuery(state, "SELECT RequestNum, DeptCode, IDNum, ExamName, VerifiedDate FROM tbCommMasterFile NOT INDEXED "
                     "WHERE StationID = ?1 AND PrintedDate IS NULL ORDER BY VerifiedDate");
}
BENCHMARK(BareResultsQueryWithoutIndex);

BENCHMARK(BareResultsQuery);

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Demo
{
    TestDatabase database{TestDatabase::Contents::Demo};
    QTemporaryDir dir;
    QString settings;
    Demo()
    {
        settings = dir.filePath(QStringLiteral("CurrentUser.conf"));
        QFile f(settings);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Database]\nFolder=%1\n").arg(database.folder()).toUtf8());
    }
};

std::unique_ptr<Demo> g_demo;

Demo &demo()
{
    if (!g_demo)
        g_demo = std::make_unique<Demo>();
    return *g_demo;
}

// The login (filled at once), the start-up and the first tick without its
// one-second splash, up to where the patient list shows.
void StartUp(benchmark::State &state)
{
    Demo &d = demo();
    BenchDialogs dialogs;
    Dialogs *previous = Dialogs::install(&dialogs);
    for (auto _ : state) {
        Workstation ws;
        ws.componentFactory().setCurrentUserSettingsFile(d.settings);
        mdiDRMenu window(ws, {QStringLiteral(KESTROVA_PROGRAM_DIR), d.dir.filePath(QStringLiteral("kestrova.lock"))});
        if (!window.Form_Load()) {
            state.SkipWithError("the start-up failed");
            break;
        }
        window.Timer1_Timer();
        state.PauseTiming();
        state.counters["resident_MB"] = double(residentKilobytes()) / 1024.0;
        window.close();
        state.ResumeTiming();
    }
    Dialogs::install(previous);
}
BENCHMARK(StartUp)->Iterations(5)->Unit(benchmark::kMillisecond);

// The nine database files opened and attached, bare.
void BareOpenDatabases(benchmark::State &state)
{
    Demo &d = demo();
    const QString folder = d.database.folder();
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            const QByteArray sql = "ATTACH DATABASE '" + SqliteConnection::fileOf(folder, name).toUtf8() + "' AS " + name.toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "SELECT COUNT(*) FROM PATIENT_DATA.tbHospitalInfo", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}
BENCHMARK(BareOpenDatabases)->Unit(benchmark::kMillisecond);


double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One step of the blinking results button in the started program, shown
// maximised, painted: what each of its 20 steps a second costs.
void BlinkStep(benchmark::State &state)
{
    Demo d;
    BenchDialogs dialogs;
    Dialogs *previous = Dialogs::install(&dialogs);
    {
        Workstation ws;
        ws.componentFactory().setCurrentUserSettingsFile(d.settings);
        mdiDRMenu window(ws, {QStringLiteral(KESTROVA_PROGRAM_DIR), d.dir.filePath(QStringLiteral("kestrova.lock"))});
        if (!window.Form_Load()) {
            state.SkipWithError("the start-up failed");
        } else {
            window.showMaximized();
            window.Timer1_Timer();
            window.tmrComm_Timer();
            window.tmrButton->stop();
            runEventLoop(300);
            for (auto _ : state) {
                window.tmrButton_Timer();
                QCoreApplication::processEvents();
            }
        }
        window.close();
    }
    Dialogs::install(previous);
}
BENCHMARK(BlinkStep)->Unit(benchmark::kMicrosecond);

// The started program left to itself, shown and on its own event loop, as a
// nurse leaves it between patients: the share of one core the whole process
// takes over a few seconds while verified results wait (the results button
// changing colour 20 times a second) and while none wait (the clock panel
// and the polls alone).
void Idle(benchmark::State &state)
{
    const bool waiting = state.range(0) != 0;
    Demo d; // its own files: without waiting results they are marked printed
    if (!waiting)
        d.database.db().execute(QStringLiteral("UPDATE STATION.tbCommMasterFile SET PrintedDate = GETDATE()"));
    BenchDialogs dialogs;
    Dialogs *previous = Dialogs::install(&dialogs);
    {
        Workstation ws;
        ws.componentFactory().setCurrentUserSettingsFile(d.settings);
        mdiDRMenu window(ws, {QStringLiteral(KESTROVA_PROGRAM_DIR), d.dir.filePath(QStringLiteral("kestrova.lock"))});
        if (!window.Form_Load()) {
            state.SkipWithError("the start-up failed");
        } else {
            window.showMaximized();
            window.Timer1_Timer(); // the first tick: the patient list, the polls, the blinking
            window.tmrComm_Timer();
            if (window.isResultsButtonShown() != waiting)
                state.SkipWithError("the results button is not as the case needs");
            runEventLoop(500); // the first paints
            for (auto _ : state) {
                const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), main = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                QElapsedTimer wall;
                wall.start();
                runEventLoop(3000);
                const double seconds = double(wall.nsecsElapsed()) / 1e9;
                state.SetIterationTime(seconds);
                state.counters["core_percent"] = 100.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) / seconds;
                state.counters["main_thread_percent"] = 100.0 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main) / seconds;
            }
        }
        window.close();
    }
    Dialogs::install(previous);
}

BENCHMARK(Idle)->ArgName("results_waiting")->Arg(1)->Arg(0)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor of the same blinking: a bare window, shown maximised, whose one
// small child changes its colour 20 times a second by its palette; and, for
// comparison, the same child given a new style sheet at every step, as the
// results button once was.
void IdleBareBlink(benchmark::State &state)
{
    const bool styleSheet = state.range(0) != 0;
    QWidget window;
    auto *button = new QToolButton(&window);
    button->setGeometry(300, 2, 45, 39);
    button->setAutoFillBackground(true);
    window.showMaximized();
    QTimer blink;
    int step = 0;
    QObject::connect(&blink, &QTimer::timeout, button, [button, styleSheet, &step] {
        const QColor color = mdiDRMenu::blinkColor(step);
        if (styleSheet) {
            button->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #404000; }").arg(color.name()));
        } else {
            QPalette p = button->palette();
            p.setColor(QPalette::Button, color);
            button->setPalette(p);
        }
        step = step == 11 ? 0 : step + 1;
    });
    blink.start(mdiDRMenu::kBlinkMs);
    runEventLoop(500);
    for (auto _ : state) {
        const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        QElapsedTimer wall;
        wall.start();
        runEventLoop(3000);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["core_percent"] = 100.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) / seconds;
    }
}
BENCHMARK(IdleBareBlink)->ArgName("style_sheet")->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The windows go while the application is still there.
    return runBenchmarks(argc, argv, nullptr, [] {
        g_results.reset();
        g_demo.reset();
    });
}
