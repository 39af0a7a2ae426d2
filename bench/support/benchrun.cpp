/*
 * Builds the Qt application, then initialises, runs and shuts down Google Benchmark in that order.
 */
#include "benchmain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int runBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *display, const std::function<void()> &beforeExit)
{
    // Qt reads the variable while the application is constructed, so it is set first; a value from
    // outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(display);
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
