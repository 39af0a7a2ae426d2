// The real workstation program started as a nurse starts it, from the
// command to the login window painted, and from the login's OK to the
// patient list painted, on a copy of the demo databases. The program is the
// build's own, unchanged; startupprobe (preloaded) notes the steps and signs
// in. Its two one-second timers (the first tick after the start-up, and the
// splash it opens) are reported apart, with what the start-up costs without
// them and the CPU time it takes. The floor of the first half, in the same
// run: this program started again as a bare Qt program that shows a dialog
// with the login's three controls.
#include "kestrova/common/installationsettings.h"
#include "support/db/testdatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Step
{
    qint64 at = -1;  // monotonic ns
    qint64 cpu = -1; // process CPU ns
};

struct Run
{
    qint64 started = 0;
    QMap<QString, Step> steps;
    double ms(const char *from, const char *to) const
    {
        const qint64 a = QByteArray(from) == "start" ? started : steps.value(QString::fromLatin1(from)).at;
        return double(steps.value(QString::fromLatin1(to)).at - a) / 1e6;
    }
    double cpuMs(const char *step) const { return double(steps.value(QString::fromLatin1(step)).cpu) / 1e6; }
};

// Starts `program` with the probe preloaded and waits for `last` (or 60 s).
Run startWithProbe(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                   const QString &notes, const char *last)
{
    QFile::remove(notes);
    QProcess process;
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KESTROVA_STARTUP_PROBE));
    env.insert(QStringLiteral("KESTROVA_PROBE_OUT"), notes);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Run run;
    run.started = monotonicNs();
    process.start(program, arguments);
    const qint64 deadline = run.started + qint64(60) * 1000000000;
    while (!run.steps.contains(QString::fromLatin1(last)) && monotonicNs() < deadline
           && process.state() != QProcess::NotRunning) {
        QThread::msleep(2);
        QFile f(notes);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3)
                run.steps.insert(QString::fromLatin1(words[0]), {words[1].toLongLong(), words[2].toLongLong()});
        }
    }
    process.kill();
    process.waitForFinished();
    return run;
}

struct Setting
{
    TestDatabase database{TestDatabase::Contents::Demo};
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    Setting()
    {
        const QString config = home.filePath(QStringLiteral("config/Kestrova"));
        QDir().mkpath(config);
        {
            QSettings installation(config + QStringLiteral("/Kestrova.conf"), QSettings::IniFormat);
            installation.beginGroup(QStringLiteral("Installation"));
            const QMap<QString, QString> values = InstallationSettings::demo();
            for (auto it = values.begin(); it != values.end(); ++it)
                installation.setValue(it.key(), it.value());
        }
        QFile login(config + QStringLiteral("/CurrentUser.conf"));
        login.open(QIODevice::WriteOnly);
        login.write(QStringLiteral("[Database]\nServer=(local)\nFolder=%1\n").arg(database.folder()).toUtf8());
        login.close();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        if (!environment.contains(QStringLiteral("DISPLAY")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KESTROVA_PROBE_USER"), QStringLiteral("2001"));
        environment.insert(QStringLiteral("KESTROVA_PROBE_PASSWORD"), QStringLiteral("demo"));
    }
};

Setting &setting()
{
    static Setting s;
    return s;
}

void StartToLoginPainted(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        const Run run = startWithProbe(QStringLiteral(KESTROVA_PROGRAM), {}, s.environment, s.home.filePath(QStringLiteral("notes")),
                                       "login-painted");
        if (!run.steps.contains(QStringLiteral("login-painted"))) {
            state.SkipWithError("the login window never painted");
            break;
        }
        state.SetIterationTime(run.ms("start", "login-painted") / 1e3);
        state.counters["cpu_ms"] = run.cpuMs("login-painted");
    }
}
BENCHMARK(StartToLoginPainted)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BareDialogPainted(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        const Run run = startWithProbe(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-dialog")},
                                       s.environment, s.home.filePath(QStringLiteral("notes")), "login-painted");
        if (!run.steps.contains(QStringLiteral("login-painted"))) {
            state.SkipWithError("the bare dialog never painted");
            break;
        }
        state.SetIterationTime(run.ms("start", "login-painted") / 1e3);
        state.counters["cpu_ms"] = run.cpuMs("login-painted");
    }
}
BENCHMARK(BareDialogPainted)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the OK to the list painted; counters: the wait of the first tick
// (from the main window shown), the splash's time on screen, what is left
// without them, and the CPU time from the OK.
void LoginOkToListPainted(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        const Run run = startWithProbe(QStringLiteral(KESTROVA_PROGRAM), {}, s.environment, s.home.filePath(QStringLiteral("notes")),
                                       "list-painted");
        for (const char *step : {"ok", "main-shown", "splash-shown", "splash-hidden", "list-painted"})
            if (!run.steps.contains(QString::fromLatin1(step))) {
                state.SkipWithError(step);
                return;
            }
        const double total = run.ms("ok", "list-painted");
        // The first tick opens the splash at once: its wait is the main
        // window's time before the splash.
        const double firstTick = run.ms("main-shown", "splash-shown");
        const double splash = run.ms("splash-shown", "splash-hidden");
        state.SetIterationTime(total / 1e3);
        state.counters["first_tick_ms"] = firstTick;
        state.counters["splash_ms"] = splash;
        state.counters["without_timers_ms"] = total - firstTick - splash;
        state.counters["cpu_ms"] = run.cpuMs("list-painted") - run.cpuMs("ok");
    }
}
BENCHMARK(LoginOkToListPainted)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: a bare Qt program's dialog with the login's three controls.
int bareDialog(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmLogin"));
    auto *user = new QLineEdit(&dialog);
    user->setObjectName(QStringLiteral("txtUserID"));
    auto *password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("txtPassword"));
    password->move(0, 30);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->move(0, 60);
    dialog.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare-dialog")
        return bareDialog(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
