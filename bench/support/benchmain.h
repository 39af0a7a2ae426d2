// How every benchmark program runs: a QApplication on the offscreen platform
// (widgets are measured without a display), then Google Benchmark. A
// program with a main of its own calls it with its own display reporter and
// what must go before the application does (windows kept between runs).
#pragma once

#include <functional>

namespace benchmark {
class BenchmarkReporter;
}

int runBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *display = nullptr,
                  const std::function<void()> &beforeExit = {});
