// qelhost: runs a scenario on the headless engine and prints the trace of every call.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "qel/engine/engine.h"
#include "scenario.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: qelhost [--modules DIR] [--json FILE] [--quiet] SCENARIO.json\n"
                 "  --modules DIR  where module libraries are found (default: the build's)\n"
                 "  --json FILE    also write the trace as JSON lines\n"
                 "  --quiet        print nothing but errors\n");
    // Status 2 marks a wrong command line; a scenario that fails or a trace that cannot be written
    // ends with 1.
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string modules = QEL_DEFAULT_MODULE_DIR;
    std::string jsonOut;
    std::string scenario;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value counts only when one follows. A trailing --modules falls
        // through to the test for a leading dash and ends in Usage, instead of reading past the
        // arguments.
        if (a == "--modules" && i + 1 < argc)
            modules = argv[++i];
        else if (a == "--json" && i + 1 < argc)
            jsonOut = argv[++i];
        else if (a == "--quiet")
            quiet = true;
        else if (a == "-h" || a == "--help")
            return Usage();
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else if (scenario.empty())
            scenario = a;
        else
            return Usage();
    }
    if (scenario.empty()) return Usage();

    int status = 0;
    {
        qel::engine::Engine engine;
        engine.SetModuleDirectory(modules);
        if (!quiet)
            engine.SetTraceEcho([](const qel::engine::TraceLine& l) {
                std::printf("t=%lldms  %s  %s\n", static_cast<long long>(l.t), l.who.c_str(), l.what.c_str());
            });
        try {
            qel::engine::RunScenarioFile(engine, scenario);
        } catch (const std::exception& e) {
            // Echoed lines may still sit in the buffer of stdout; flushing them first keeps the
            // error after the calls that led to it.
            std::fflush(stdout);
            std::fprintf(stderr, "qelhost: %s\n", e.what());
            status = 1;
        }
        // This runs after a failed scenario too, so the trace up to the failure is still saved.
        if (!jsonOut.empty()) {
            std::ofstream out(jsonOut);
            out << engine.TraceJson();
            // Closing flushes the stream, so a write error that shows up only then is caught by
            // the test below.
            out.close();
            if (!out) {
                std::fprintf(stderr, "qelhost: %s: the trace cannot be written\n", jsonOut.c_str());
                status = 1;
            }
        }
    }
    return status;
}
