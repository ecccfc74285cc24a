/*
 * Gives each entry point in the list its exported C function and sends them all through one shared
 * call path. The macro at the bottom generates a function per name that only adds its Id and
 * forwards to Dispatch. Dispatch checks the calling form, keeps the slots as they were, runs a
 * scripted answer or else the built-in behaviour, then writes the call as a line of the current
 * engine's trace. Results travel back through the caller's argument slots, not through the return
 * value.
 */
#include <exception>
#include <string>
#include <vector>

#include "lpi.h"
#include "qel/export.h"

namespace qel::lpi {

namespace {

// A slot counts as written when its value reads differently afterwards; == alone is too
// loose for this (the empty value equals 0).
bool Changed(const engine::Engine& engine, const QelData& before, const QelData& after, const engine::Element* e) {
    // The text is compared last, so it is built only when the type and == both see no difference.
    return before.GetType() != after.GetType() || !(before == after) ||
           engine.Describe(before, e) != engine.Describe(after, e);
}

std::string CallText(const engine::Engine& engine, const char* name, const std::vector<QelData>& args,
                     const engine::Element* e) {
    std::string s = std::string(name) + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + engine.Describe(args[i], e);
    return s + ")";
}

}  // namespace

int32_t Dispatch(Id id, int32_t argc, QelData* argv, int32_t zero, CElementLogique* caller, int32_t minusOne) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return 0;
    const int index = static_cast<int>(id);
    // One index reads both kNames and kArgc, so the two tables have to stay in the order of Id.
    const char* name = kNames[index];
    // Looked up before the checks so that their error lines are traced under the caller too.
    engine::Element* element = engine->ElementOf(caller);

    if (kArgc[index] < 0) {
        engine->Trace(element, std::string("ERROR: ") + name + " called (argc " + std::to_string(argc) +
                                   "): it is bound only and must never be called");
        // The result is 0 on success as well; a refused call differs only by its trace line and
        // its untouched slots.
        return 0;
    }
    // The engine reads a call only in its one form; a caller that breaks it gets nothing done.
    if (zero != 0 || minusOne != -1) {
        engine->Trace(element, std::string("ERROR: ") + name + " called with " + std::to_string(zero) + " and " +
                                   std::to_string(minusOne) + " where the calling form passes 0 and -1");
        return 0;
    }
    // Reading past the caller's array is never an option, whatever the caller got wrong.
    if (argc != kArgc[index] || (argc > 0 && !argv)) {
        // With 2 arguments where 3 are due this reads "called with argc 2, expects 3"; a right
        // count with a null array adds "and no argument array".
        engine->Trace(element, std::string("ERROR: ") + name + " called with argc " + std::to_string(argc) +
                                   (argc > 0 && !argv ? " and no argument array" : "") + ", expects " +
                                   std::to_string(kArgc[index]));
        return 0;
    }

    engine::LpiCall lpi{name, argc, argc > 0 ? argv : nullptr, element};
    // Taken before anything runs, because results overwrite the same slots and the line below
    // needs the values as passed.
    const std::vector<QelData> before(lpi.argv, lpi.argv + argc);
    Call call{*engine, lpi, id, {}};
    try {
        // A scripted answer replaces the built-in behaviour entirely. With neither, the call is
        // still traced.
        if (const engine::Engine::Answer* answer = engine->FindAnswer(name))
            (*answer)(lpi);
        else if (Behaviour b = BuiltIn(id))
            b(call);
    } catch (const std::exception& ex) {
        // Exceptions end here instead of leaving through a C function. Slots written before the
        // throw keep their new values and are traced as changed.
        call.note = std::string("ERROR: ") + ex.what();
    } catch (...) {
        call.note = "ERROR: unknown exception";
    }

    // Written after the behaviour has run, so lines traced by methods it called come before the
    // line of the call itself.
    std::string line = CallText(*engine, name, before, element);
    for (int32_t i = 0; i < argc; ++i)
        if (Changed(*engine, before[static_cast<size_t>(i)], lpi.argv[i], element))
            line += " \u2192 [" + std::to_string(i) + "]=" + engine->Describe(lpi.argv[i], element);
    if (!call.note.empty()) line += "  (" + call.note + ")";
    engine->Trace(element, line);
    return 0;
}

}  // namespace qel::lpi

// The assertion stops the build when the argument count in the list differs from kArgc, the count
// Dispatch checks at run time.
#define QEL_LPI_ENTRY(NAME, ARGC)                                                                            \
    static_assert(qel::lpi::kArgc[static_cast<int>(qel::lpi::Id::NAME)] == (ARGC),                          \
                  "entry_points.txt and lpi_names.h disagree on " #NAME);                                   \
    extern "C" QEL_EXPORT int32_t NAME(int32_t argc, QelData* argv, int32_t zero, CElementLogique* caller,   \
                                       int32_t minusOne) {                                                    \
        return qel::lpi::Dispatch(qel::lpi::Id::NAME, argc, argv, zero, caller, minusOne);                  \
    }
#include "lpi_entries.inc"
#undef QEL_LPI_ENTRY

#ifndef QEL_LPI_OMIT_HOOKS
// Both hooks have the loader's hook type (no argument, bool result); the free hook's result is unused.
extern "C" QEL_EXPORT bool QellogLPIDLLInit() {
    // With no current engine there is nothing to count, and loading is reported as successful.
    qel::engine::Engine* engine = qel::engine::Engine::Current();
    if (!engine) return true;
    ++engine->lpiInitCalls;
    return engine->lpiInitResult;
}

extern "C" QEL_EXPORT bool QellogLPIDLLFree() {
    if (qel::engine::Engine* engine = qel::engine::Engine::Current()) ++engine->lpiFreeCalls;
    return true;
}
#endif
