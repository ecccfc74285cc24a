// What the runtime and the engine stand-in cost, each row beside the row it is measured against:
// dispatch by key against a direct virtual call of the same method, attribute access against a
// member copy and against the bare virtual signature, a pile written through three levels against
// a direct assignment, timer events really fired, quitting timed elements, and loading every
// module. The run ends with the goals as ratios of rows of this one run.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "floor.h"
#include "qel/aids.h"
#include "qeltest_leaf.h"
#include "qeltest_wide.h"
#include "testhost.h"

namespace {

using qel::test::Host;

Host& SharedHost() {
    static Host* host = [] {
        setenv("QEL_LIBRARY_PATH", QEL_MODULE_DIR, 0);
        auto* h = new Host;
        h->SetModuleDirectory(QEL_MODULE_DIR);
        h->traceTimers = false;
        return h;
    }();
    return *host;
}

Cqeltest_wide& Wide() {
    static auto* wide = static_cast<Cqeltest_wide*>(
        SharedHost().create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0).logic());
    return *wide;
}

Cqeltest_leaf& Leaf() {
    static auto* leaf = static_cast<Cqeltest_leaf*>(
        SharedHost().create("qeltest_leaf", Cqeltest_leaf::kKind, Cqeltest_leaf::kKind + 1, 0).logic());
    return *leaf;
}

uint32_t Key(int32_t index) { return static_cast<uint32_t>(Host::id(index)); }

// Entry positions 1..100 in a fixed random order, so that neither the index nor the branch
// predictor sees the same key twice in a row.
const std::vector<int32_t>& Shuffled() {
    static const std::vector<int32_t> order = [] {
        std::vector<int32_t> o;
        for (int round = 0; round < 41; ++round)
            for (int32_t i = 1; i <= Cqeltest_wide::kMethods; ++i) o.push_back(i);
        std::shuffle(o.begin(), o.end(), std::mt19937(20240611));
        o.resize(4096);
        return o;
    }();
    return order;
}

// ---- dispatch by key

// A direct virtual call of one method, and ExecuteMethode of one key, over and over.
template <class C, bool (C::*Method)(_UNIPARAM*)>
void CallDirectly(benchmark::State& state, C& element) {
    for (auto _ : state) benchmark::DoNotOptimize((element.*Method)(nullptr));
}

void RunKey(benchmark::State& state, CElementLogique& element, uint32_t key) {
    for (auto _ : state) benchmark::DoNotOptimize(element.ExecuteMethode(key, nullptr));
}

// The wide level's methods all have the same body: `last = QelData(i)`.
void BM_DirectCall_Wide1(benchmark::State& state) { CallDirectly<Cqeltest_wide, &Cqeltest_wide::M1>(state, Wide()); }
BENCHMARK(BM_DirectCall_Wide1);

void BM_DirectCall_Wide100(benchmark::State& state) {
    CallDirectly<Cqeltest_wide, &Cqeltest_wide::M100>(state, Wide());
}
BENCHMARK(BM_DirectCall_Wide100);

#define QEL_WIDE_METHODS(X)                                                                               \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18)    \
    X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34)       \
    X(35) X(36) X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50)       \
    X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58) X(59) X(60) X(61) X(62) X(63) X(64) X(65) X(66)       \
    X(67) X(68) X(69) X(70) X(71) X(72) X(73) X(74) X(75) X(76) X(77) X(78) X(79) X(80) X(81) X(82)       \
    X(83) X(84) X(85) X(86) X(87) X(88) X(89) X(90) X(91) X(92) X(93) X(94) X(95) X(96) X(97) X(98)       \
    X(99) X(100)
#define QEL_WIDE_METHOD_POINTER(i) &Cqeltest_wide::M##i,

// Direct virtual calls in the shuffled order: the same unpredictable targets as the shuffled keys.
void BM_DirectCall_WideShuffled(benchmark::State& state) {
    using Method = bool (Cqeltest_wide::*)(_UNIPARAM*);
    static constexpr Method kMethods[] = {QEL_WIDE_METHODS(QEL_WIDE_METHOD_POINTER)};
    std::vector<Method> order;
    for (int32_t i : Shuffled()) order.push_back(kMethods[i - 1]);
    Cqeltest_wide& w = Wide();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize((w.*order[i++ & 4095])(nullptr));
}
BENCHMARK(BM_DirectCall_WideShuffled);

void BM_ExecuteMethode_Wide1(benchmark::State& state) { RunKey(state, Wide(), Key(1)); }
BENCHMARK(BM_ExecuteMethode_Wide1);

void BM_ExecuteMethode_Wide100(benchmark::State& state) { RunKey(state, Wide(), Key(100)); }
BENCHMARK(BM_ExecuteMethode_Wide100);

void BM_ExecuteMethode_WideShuffled(benchmark::State& state) {
    std::vector<uint32_t> keys;
    for (int32_t i : Shuffled()) keys.push_back(Key(i));
    CElementLogique& e = Wide();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(e.ExecuteMethode(keys[i++ & 4095], nullptr));
}
BENCHMARK(BM_ExecuteMethode_WideShuffled);

// The value-changed key on a level without OnValueChanged, and any key of no level, miss.
void BM_ExecuteMethode_WideMissing(benchmark::State& state) { RunKey(state, Wide(), qel::KEY_VALUE_CHANGED); }
BENCHMARK(BM_ExecuteMethode_WideMissing);

// The kind: in the table, the key of no entry.
void BM_ExecuteMethode_LeafMissing(benchmark::State& state) { RunKey(state, Leaf(), Key(Cqeltest_leaf::kKind)); }
BENCHMARK(BM_ExecuteMethode_LeafMissing);

// A method of the root level, `counter = counter + 1`, run on the three-level element.
void BM_DirectCall_LeafRootMethod(benchmark::State& state) {
    CallDirectly<Cqeltest_root, &Cqeltest_root::Count>(state, Leaf());
}
BENCHMARK(BM_DirectCall_LeafRootMethod);

void BM_ExecuteMethode_LeafRootKey(benchmark::State& state) { RunKey(state, Leaf(), Key(Cqeltest_root::kCount)); }
BENCHMARK(BM_ExecuteMethode_LeafRootKey);

// ---- attributes: a number stored by the root level, reached through the three-level element

void BM_MemberCopy(benchmark::State& state) {
    Cqeltest_leaf& leaf = Leaf();
    leaf.counter = QelData(3.0);
    QelData out;
    for (auto _ : state) {
        out = leaf.counter;
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_MemberCopy);

// GetValue or SetValue of a number on an element's attribute operations or on the floor: the
// same calls through the same kind of reference.
template <class Target>
void GetNumber(benchmark::State& state, Target& target, int32_t aid) {
    const QelData attribute(aid, IDT_AID);
    QelData out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(target.GetValue(attribute, out));
        benchmark::DoNotOptimize(out);
    }
}

template <class Target>
void SetNumber(benchmark::State& state, Target& target, int32_t aid) {
    const QelData attribute(aid, IDT_AID);
    const QelData v(3.0);
    for (auto _ : state) benchmark::DoNotOptimize(target.SetValue(attribute, v));
}

AttributeFloor& Floor() {
    static AttributeFloor* floor = [] {
        AttributeFloor* f = MakeAttributeFloor(Leaf().counter);
        benchmark::DoNotOptimize(f);
        return f;
    }();
    return *floor;
}

void BM_Floor_GetValue(benchmark::State& state) { GetNumber(state, Floor(), Cqeltest_root::AID_COUNTER); }
BENCHMARK(BM_Floor_GetValue);

void BM_Floor_SetValue(benchmark::State& state) { SetNumber(state, Floor(), Cqeltest_root::AID_COUNTER); }
BENCHMARK(BM_Floor_SetValue);

void BM_GetValue_LeafRootAttribute(benchmark::State& state) {
    GetNumber<CElementLogique>(state, Leaf(), Cqeltest_root::AID_COUNTER);
}
BENCHMARK(BM_GetValue_LeafRootAttribute);

void BM_SetValue_LeafRootAttribute(benchmark::State& state) {
    SetNumber<CElementLogique>(state, Leaf(), Cqeltest_root::AID_COUNTER);
}
BENCHMARK(BM_SetValue_LeafRootAttribute);

// The last of a hundred and one attributes of one level.
void BM_GetValue_Wide100th(benchmark::State& state) {
    GetNumber<CElementLogique>(state, Wide(), qel::aid::Make(1, 100));
}
BENCHMARK(BM_GetValue_Wide100th);

QelData SixteenNumbers() {
    QelData pile;
    pile.PileClear();
    for (int i = 1; i <= 16; ++i) pile.PileAppend(QelData(i * 1.5));
    return pile;
}

// A pile attribute of the root level, replaced whole.
void BM_PileAssign_Direct(benchmark::State& state) {
    Cqeltest_leaf& leaf = Leaf();
    const QelData pile = SixteenNumbers();
    for (auto _ : state) {
        leaf.items = pile;
        benchmark::DoNotOptimize(leaf.items);
    }
}
BENCHMARK(BM_PileAssign_Direct);

void BM_PileSetValue_Leaf(benchmark::State& state) {
    CElementLogique& e = Leaf();
    const QelData aid(Cqeltest_root::AID_ITEMS, IDT_AID);
    const QelData pile = SixteenNumbers();
    for (auto _ : state) benchmark::DoNotOptimize(e.SetValue(aid, pile));
}
BENCHMARK(BM_PileSetValue_Leaf);

// ---- the engine stand-in

// Elements each with a periodic timer on the root level's counting method, armed by the
// engine's route (a period in the entry, then Activate bit 1); periods 100 to 149 ms.
std::vector<qel::engine::Element*> TimedElements(Host& host, int n, bool timed = true) {
    std::vector<qel::engine::Element*> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto& e = host.create("qeltest_root", Cqeltest_root::kKind, Cqeltest_root::kKind + 1, 0);
        if (timed) e.logic()->GetLogicEntryPtr(Cqeltest_root::kCount - 1)->period = 100 + i % 50;
        host.Activate(e, qel::ACTIVATE_TIMERS);
        out.push_back(&e);
    }
    return out;
}

double CountedRuns(const std::vector<qel::engine::Element*>& elements) {
    double runs = 0;
    for (auto* e : elements) runs += static_cast<Cqeltest_root*>(e->logic())->counter.GetDoubleValue();
    return runs;
}

// Events per second of host time over 10,000 timed elements, counting the runs that happened.
void BM_TimerEvents_10000(benchmark::State& state) {
    Host host;
    host.SetModuleDirectory(QEL_MODULE_DIR);
    host.traceTimers = false;
    const auto elements = TimedElements(host, 10000);
    host.ClearTrace();
    const double before = CountedRuns(elements);
    for (auto _ : state) host.Advance(100);
    const double fired = CountedRuns(elements) - before;
    state.counters["events/s"] = benchmark::Counter(fired, benchmark::Counter::kIsRate);
    state.counters["events/iteration"] = fired / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TimerEvents_10000)->Unit(benchmark::kMillisecond)->Iterations(40);

// The set-up leaves in the caches as much of the world as they hold: all of a small world, a
// part of a large one. Quitting starts from cold caches at every size, so that the ratio of two
// sizes shows how quitting scales rather than how much of the set-up is still cached.
void EvictCaches() {
    static std::vector<char> sweep(size_t{256} << 20);  // well over the last-level cache
    for (size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
    benchmark::ClobberMemory();
}

// Each element registers one of each kind the engine keeps for it: a click, a question, a
// watch, a key binding and an activity.
void RegisterEach(Host& host, const std::vector<qel::engine::Element*>& elements) {
    const QelData user(host.User().sit);
    int32_t n = 0;
    for (auto* e : elements) {
        const uint32_t key = static_cast<uint32_t>(e->Id(Cqeltest_root::kCount));
        host.clicks.push_back({e, e->object().index, 0, key, 0, 0, false});
        host.questions.push_back({e, ++n, key});
        host.watches.push_back({e, key, user, QelData(e->object().sit), 0, -1});
        host.BindKey(1000 + n, {e, key});
        qel::engine::Activity a;
        a.handle = host.NewHandle();
        a.kind = "STARTANIM";
        a.element = e;
        a.endKey = key;
        host.AddActivity(std::move(a));
    }
}

// Quitting every one of n elements, in creation order (set-up and teardown not timed): timed
// ones, and for comparison the same elements without a timer, whose quit touches no queue, and
// elements that each hold a registration of every kind.
enum class Held { timer, nothing, registrations };
void QuitElements(benchmark::State& state, Held held) {
    const int n = static_cast<int>(state.range(0));
    const bool timed = held == Held::timer;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        host->SetModuleDirectory(QEL_MODULE_DIR);
        host->traceTimers = false;
        const auto elements = TimedElements(*host, n, timed);
        if (held == Held::registrations) RegisterEach(*host, elements);
        host->ClearTrace();
        if (host->PendingTimerCount() != (timed ? static_cast<size_t>(n) : 0)) state.SkipWithError("not armed");
        EvictCaches();
        state.ResumeTiming();
        for (auto* e : elements) host->Quit(*e);
        state.PauseTiming();
        if (host->PendingTimerCount() != 0) state.SkipWithError("timers outlived their elements");
        if (!host->clicks.empty() || !host->questions.empty() || !host->watches.empty() || !host->keyBindings.empty() ||
            !host->activities.empty())
            state.SkipWithError("registrations outlived their elements");
        host.reset();
        state.ResumeTiming();
    }
}
void BM_QuitTimedElements(benchmark::State& state) { QuitElements(state, Held::timer); }
BENCHMARK(BM_QuitTimedElements)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_QuitUntimedElements(benchmark::State& state) { QuitElements(state, Held::nothing); }
BENCHMARK(BM_QuitUntimedElements)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_QuitRegisteredElements(benchmark::State& state) { QuitElements(state, Held::registrations); }
BENCHMARK(BM_QuitRegisteredElements)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every module library under modules/ (the build lists them), each with one element made and
// initialised as the engine does: dlopen of the module and of its bases, the level constructors'
// load functions, the factory and Init. Each run is a fresh process, forked before any module was
// loaded, so that every dlopen is a first one. Every record of the table holds the kind, so that
// each factory accepts it wherever its class reads the kind, and the table is longer than any
// class reads.
std::vector<std::string> EveryModule() {
    std::vector<std::string> out;
    const std::string list = QEL_BENCH_MODULES;
    for (size_t at = 0; at < list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) out.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

// Seconds taken by one cold load of every module in a child process; negative on failure.
double LoadEveryModuleOnce(const std::vector<std::string>& modules) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        constexpr int32_t kKind = 4242;
        const std::vector<T_IDINFO> table(2048, T_IDINFO{kKind, 0});
        double seconds = -1;
        try {
            qel::engine::Engine engine;
            engine.SetModuleDirectory(QEL_MODULE_DIR);
            const auto start = std::chrono::steady_clock::now();
            bool all = true;
            for (const std::string& m : modules) all = engine.Init(engine.Create(m, table, kKind)) && all;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (all) seconds = took.count();
        } catch (const std::exception&) {
        }
        const ssize_t written = write(pipeEnds[1], &seconds, sizeof seconds);
        _exit(written == sizeof seconds ? 0 : 1);
    }
    close(pipeEnds[1]);
    double seconds = -1;
    if (read(pipeEnds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return seconds;
}

void BM_LoadEveryModule(benchmark::State& state) {
    const std::vector<std::string> modules = EveryModule();
    for (auto _ : state) {
        const double seconds = LoadEveryModuleOnce(modules);
        if (seconds < 0) {
            state.SkipWithError("a module did not load, bind or initialise");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["modules"] = static_cast<double>(modules.size());
}
BENCHMARK(BM_LoadEveryModule)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the goals, as ratios of this run's rows

// Keeps the fastest repetition of every row, then prints each goal with its figure.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const double ns = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            Row& row = rows_[r.benchmark_name()];
            if (row.ns == 0 || ns < row.ns) row.ns = ns;
            for (const auto& [name, c] : r.counters) row.counters[name] = std::max(row.counters[name], c.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nGoals, as ratios of this run (fastest repetition of each row):\n");
        ratio("ExecuteMethode, 1st of 100 / direct call", "BM_ExecuteMethode_Wide1", "BM_DirectCall_Wide1", 1.4);
        ratio("ExecuteMethode, 100th of 100 / direct call", "BM_ExecuteMethode_Wide100", "BM_DirectCall_Wide100", 1.4);
        ratio("ExecuteMethode, shuffled keys / shuffled direct calls", "BM_ExecuteMethode_WideShuffled",
              "BM_DirectCall_WideShuffled", 1.4);
        ratio("ExecuteMethode, root key of three levels / direct call", "BM_ExecuteMethode_LeafRootKey",
              "BM_DirectCall_LeafRootMethod", 1.5);
        below("ExecuteMethode, a key no level holds (one wide level), ns", row("BM_ExecuteMethode_WideMissing"), 5);
        below("ExecuteMethode, a key no level holds (three levels), ns", row("BM_ExecuteMethode_LeafMissing"), 5);
        ratio("GetValue through three levels / same signature, no lookup", "BM_GetValue_LeafRootAttribute",
              "BM_Floor_GetValue", 1.3);
        ratio("SetValue through three levels / same signature, no lookup", "BM_SetValue_LeafRootAttribute",
              "BM_Floor_SetValue", 1.3);
        ratio("GetValue, 100th of 101 attributes / same signature, no lookup", "BM_GetValue_Wide100th",
              "BM_Floor_GetValue", 1.3);
        ratio("16-number pile through three levels / direct assignment", "BM_PileSetValue_Leaf",
              "BM_PileAssign_Direct", 1.5);
        info("GetValue through three levels / one member copy", row("BM_GetValue_LeafRootAttribute"),
             row("BM_MemberCopy"));
        info("SetValue through three levels / one member copy", row("BM_SetValue_LeafRootAttribute"),
             row("BM_MemberCopy"));
        const double events = counter("BM_TimerEvents_10000/iterations:40", "events/s");
        std::printf("  %-66s %8.2f M   goal >= 3 M   %s\n", "timer events per second over 10,000 elements",
                    events / 1e6, verdict(events >= 3e6, events > 0));
        ratio("quitting 10,000 timed elements / quitting 1,000", "BM_QuitTimedElements/10000/iterations:5",
              "BM_QuitTimedElements/1000/iterations:5", 15, "<");
        ratio("quitting 10,000 untimed elements / quitting 1,000", "BM_QuitUntimedElements/10000/iterations:5",
              "BM_QuitUntimedElements/1000/iterations:5", 15, "<");
        info("  the same, each element holding a registration of every kind",
             row("BM_QuitRegisteredElements/10000/iterations:5"), row("BM_QuitRegisteredElements/1000/iterations:5"));
        const double load = row("BM_LoadEveryModule/iterations:5/manual_time") / 1e6;
        const double modules = counter("BM_LoadEveryModule/iterations:5/manual_time", "modules");
        std::printf("  %-66s %8.1f ms  goal < 1000 ms (%g modules)   %s\n", "loading every module", load, modules,
                    verdict(load < 1000, load > 0));
    }

private:
    struct Row {
        double ns = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Row> rows_;

    double row(const std::string& name) const {
        auto it = rows_.find(name);
        return it == rows_.end() ? 0 : it->second.ns;
    }
    double counter(const std::string& name, const std::string& c) const {
        auto it = rows_.find(name);
        if (it == rows_.end()) return 0;
        auto v = it->second.counters.find(c);
        return v == it->second.counters.end() ? 0 : v->second;
    }
    static const char* verdict(bool met, bool measured) { return !measured ? "(not run)" : met ? "met" : "NOT MET"; }
    void ratio(const char* what, const std::string& a, const std::string& b, double goal, const char* op = "<=") {
        const double x = row(a), y = row(b);
        const double r = y > 0 ? x / y : 0;
        const bool met = op[1] == '=' ? r <= goal : r < goal;
        std::printf("  %-66s %8.2f ×   goal %s %g ×   %s\n", what, r, op, goal, verdict(met, x > 0 && y > 0));
    }
    static void below(const char* what, double ns, double goal) {
        std::printf("  %-66s %8.2f ns  goal < %g ns   %s\n", what, ns, goal, verdict(ns < goal, ns > 0));
    }
    static void info(const char* what, double a, double b) {
        std::printf("  %-66s %8.2f ×\n", what, b > 0 ? a / b : 0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
