// The scenario reader: the input is a scenario file, run as the host runs it on the test
// modules. A bad file is refused with a message; no file may crash the host. Virtual time is
// bounded so that each input ends quickly, and only the test modules may be named.
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "qelwin32/winapi.h"
#include "scenario.h"

namespace {

using json = nlohmann::json;

constexpr int64_t kMostVirtualMs = 20000;

// A whole number as the reader takes it (a number, or a text in any base); false otherwise.
bool WholeNumber(const json& j, int64_t* out) {
    if (j.is_number_integer()) return *out = j.get<int64_t>(), true;
    if (j.is_number_float()) return *out = static_cast<int64_t>(std::max(-9e18, std::min(9e18, j.get<double>()))), true;
    if (!j.is_string()) return false;
    try {
        *out = std::stoll(j.get<std::string>(), nullptr, 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether the run stays within the bounds: the virtual time its steps advance, and the modules.
bool Bounded(const json& j, int64_t* time) {
    static const std::set<std::string> modules = {"qeltest_root", "qeltest_derived", "qeltest_leaf", "qeltest_wide"};
    if (j.is_array()) {
        for (const json& item : j)
            if (!Bounded(item, time)) return false;
        return true;
    }
    if (!j.is_object()) return true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "advance") {
            int64_t ms = 0;
            if (WholeNumber(it.value(), &ms) && ms > 0 && (ms > kMostVirtualMs || (*time += ms) > kMostVirtualMs))
                return false;
        } else if (it.key() == "module" && it.value().is_string() && !modules.count(it.value().get<std::string>())) {
            return false;
        } else if (it.key() == "modules" && it.value().is_array()) {
            for (const json& m : it.value())
                if (m.is_string() && !modules.count(m.get<std::string>())) return false;
        }
        if (!Bounded(it.value(), time)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The libraries stay loaded from the first input on: a coverage-instrumented library must
    // not be unloaded while the fuzzer counts its edges.
    static const bool ready = [] {
        ::setenv("QEL_LIBRARY_PATH", QEL_MODULE_DIR, 1);
        for (const char* library : {"QellogLPI", "qeltest_root", "qeltest_derived", "qeltest_leaf", "qeltest_wide"})
            if (!LoadLibraryA((std::string(QEL_MODULE_DIR) + "/" + library + ".dll").c_str())) std::abort();
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const json doc = json::parse(text, nullptr, false);
    int64_t time = 0;
    if (!doc.is_discarded() && !Bounded(doc, &time)) return 0;

    qel::engine::Engine engine;
    engine.SetModuleDirectory(QEL_MODULE_DIR);
    try {
        qel::engine::RunScenarioText(engine, text, "fuzz.json");
    } catch (const qel::engine::ScenarioError&) {
        // A refused file: what the host reports and stops on.
    }
    (void)engine.TraceJson();
    return 0;
}
