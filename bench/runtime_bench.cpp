// The runtime's costs: dispatch by key against a direct virtual call, attribute access
// against member access, and the engine's timer throughput.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "qel/aids.h"
#include "qeltest_leaf.h"
#include "qeltest_wide.h"
#include "testhost.h"

namespace {

qel::test::Host& SharedHost() {
    static qel::test::Host* host = [] {
        setenv("QEL_LIBRARY_PATH", QEL_MODULE_DIR, 0);
        auto* h = new qel::test::Host;
        h->SetModuleDirectory(QEL_MODULE_DIR);
        h->traceTimers = false;
        return h;
    }();
    return *host;
}

void BM_ExecuteMethodeLastOfHundred(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0);
    const uint32_t key = static_cast<uint32_t>(qel::test::Host::id(100));
    CElementLogique* logic = e.logic();
    for (auto _ : state) benchmark::DoNotOptimize(logic->ExecuteMethode(key, nullptr));
    host.Destroy(e);
}
BENCHMARK(BM_ExecuteMethodeLastOfHundred);

void BM_DirectVirtualCall(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0);
    auto* wide = static_cast<Cqeltest_wide*>(e.logic());
    for (auto _ : state) benchmark::DoNotOptimize(wide->M100(nullptr));
    host.Destroy(e);
}
BENCHMARK(BM_DirectVirtualCall);

void BM_ExecuteMethodeBaseOfThreeLevels(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, 18, 0);
    const uint32_t key = static_cast<uint32_t>(qel::test::Host::id(Cqeltest_root::kCount));
    CElementLogique* logic = e.logic();
    for (auto _ : state) benchmark::DoNotOptimize(logic->ExecuteMethode(key, nullptr));
    host.Destroy(e);
}
BENCHMARK(BM_ExecuteMethodeBaseOfThreeLevels);

void BM_GetValue(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, 18, 0);
    CElementLogique* logic = e.logic();
    const QelData aid(Cqeltest_root::AID_COUNTER, IDT_AID);
    QelData out;
    for (auto _ : state) {
        logic->GetValue(aid, out);
        benchmark::DoNotOptimize(out);
    }
    host.Destroy(e);
}
BENCHMARK(BM_GetValue);

void BM_GetValueLastOfHundred(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0);
    CElementLogique* logic = e.logic();
    const QelData aid(qel::aid::Make(1, 100), IDT_AID);
    QelData out;
    for (auto _ : state) {
        logic->GetValue(aid, out);
        benchmark::DoNotOptimize(out);
    }
    host.Destroy(e);
}
BENCHMARK(BM_GetValueLastOfHundred);

void BM_SetValue(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, 18, 0);
    CElementLogique* logic = e.logic();
    const QelData aid(Cqeltest_root::AID_COUNTER, IDT_AID);
    const QelData v(3.0);
    for (auto _ : state) benchmark::DoNotOptimize(logic->SetValue(aid, v));
    host.Destroy(e);
}
BENCHMARK(BM_SetValue);

void BM_DirectMemberAccess(benchmark::State& state) {
    auto& host = SharedHost();
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, 18, 0);
    auto* leaf = static_cast<Cqeltest_leaf*>(e.logic());
    QelData out;
    for (auto _ : state) {
        leaf->counter = QelData(3.0);
        out = leaf->counter;
        benchmark::DoNotOptimize(out);
    }
    host.Destroy(e);
}
BENCHMARK(BM_DirectMemberAccess);

// 10,000 elements each with a periodic timer: timer events per second of host time.
void BM_TimerEvents(benchmark::State& state) {
    qel::test::Host host;
    host.SetModuleDirectory(QEL_MODULE_DIR);
    host.traceTimers = false;
    constexpr int kElements = 10000;
    std::vector<qel::engine::Element*> elements;
    for (int i = 0; i < kElements; ++i) {
        auto& e = host.create("qeltest_root", Cqeltest_root::kKind, 14, 0);
        e.logic()->GetLogicEntryPtr(Cqeltest_root::kTick - 1)->period = 100 + i % 50;
        host.Activate(e, qel::ACTIVATE_TIMERS);
        elements.push_back(&e);
    }
    host.ClearTrace();
    int64_t events = 0;
    for (auto _ : state) {
        host.Advance(100);
        events += kElements;
    }
    state.counters["timer_events/s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TimerEvents)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
