// The main of every benchmark without one of its own.
#include "benchmain.h"

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
