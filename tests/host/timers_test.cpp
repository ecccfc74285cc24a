// The engine's timer queue against a plain list of timers: the same runs at the same times in the
// same order, whatever is started, stopped, quit or destroyed on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "qel/engine/timer_queue.h"
#include "qeltest_wide.h"
#include "testhost.h"

namespace {

using qel::engine::TimerQueue;
using qel::test::Host;

// ---- the queue alone, grown to a few thousand timers

TEST(TimerQueue, KeepsTheEarliestFirstThroughInsertsRemovalsAndRepeats) {
    std::mt19937 random(7);
    TimerQueue queue;
    std::set<std::tuple<int64_t, uint64_t, int32_t>> model;  // due, seq, number
    struct Queued {
        int64_t due;
        uint64_t seq;
        int32_t owner;
        uint32_t key;
        tRef ref;
    };
    std::map<int32_t, Queued> byNumber;
    std::vector<tRef> ended;  // references of timers no longer queued: their slots are reused
    uint64_t seq = 0;
    int32_t nextNumber = 1;
    auto pick = [&]() -> Queued& { return std::next(byNumber.begin(), static_cast<long>(random() % byNumber.size()))->second; };
    auto drop = [&](const Queued& q) {
        ended.push_back(q.ref);
        model.erase({q.due, q.seq, q.ref.w0});
        byNumber.erase(q.ref.w0);
    };
    for (int step = 0; step < 20000; ++step) {
        const unsigned op = random() % 10;
        if (op < 5 || byNumber.empty()) {
            const int32_t owner = static_cast<int32_t>(1 + random() % 300);
            const uint32_t key = 1 + random() % 8;
            const TimerQueue::Slot old = queue.ByOwner(owner, key);
            if (old != TimerQueue::kNoSlot) {
                drop(byNumber.at(queue[old].ref.w0));
                queue.Remove(old);
            }
            TimerQueue::Timer t;
            t.due = static_cast<int64_t>(random() % 1000);
            t.seq = seq++;
            t.owner = owner;
            t.key = key;
            t.ref = tRef(nextNumber++, 0);
            const TimerQueue::Slot slot = queue.Insert(t);
            ASSERT_EQ(queue[slot].ref.w0, t.ref.w0);
            model.insert({t.due, t.seq, t.ref.w0});
            byNumber[t.ref.w0] = {t.due, t.seq, owner, key, queue[slot].ref};
        } else if (op < 7) {
            const Queued q = pick();
            queue.Remove(queue.Find(q.ref));
            drop(q);
        } else if (op < 9) {
            // The earliest runs and comes again later, as a repeating timer does.
            Queued& q = byNumber.at(std::get<2>(*model.begin()));
            model.erase(model.begin());
            q.due += static_cast<int64_t>(random() % 1000);
            q.seq = seq++;
            queue.RescheduleTop(q.due, q.seq);
            model.insert({q.due, q.seq, q.ref.w0});
        } else {
            const int32_t owner = pick().owner;
            queue.RemoveAllOf(owner);
            for (auto it = byNumber.begin(); it != byNumber.end();) {
                auto next = std::next(it);
                if (it->second.owner == owner) drop(it->second);
                it = next;
            }
        }
        ASSERT_EQ(queue.size(), model.size()) << step;
        if (!ended.empty()) {
            ASSERT_EQ(queue.Find(ended[random() % ended.size()]), TimerQueue::kNoSlot) << step;
        }
        if (model.empty()) continue;
        const auto& [due, s, number] = *model.begin();
        ASSERT_EQ(queue[queue.Top()].ref.w0, number) << step;
        ASSERT_EQ(queue.TopDue(), due) << step;
        const Queued& any = pick();
        const TimerQueue::Slot slot = queue.Find(any.ref);
        ASSERT_NE(slot, TimerQueue::kNoSlot);
        EXPECT_EQ(queue.ByOwner(any.owner, any.key), slot);
    }
    // Drained, they come out in order.
    while (!model.empty()) {
        ASSERT_EQ(queue[queue.Top()].ref.w0, std::get<2>(*model.begin()));
        queue.Remove(queue.Top());
        model.erase(model.begin());
    }
    EXPECT_TRUE(queue.empty());
}

// Enough timers that their stale entries are swept out as the last one goes: the queue is left
// empty, and takes timers again.
TEST(TimerQueue, AnOwnerWithManyTimersRemovedLeavesItEmpty) {
    TimerQueue queue;
    for (int32_t n = 1; n <= 65; ++n) {
        TimerQueue::Timer t;
        t.due = n;
        t.seq = static_cast<uint64_t>(n);
        t.owner = 4;
        t.key = static_cast<uint32_t>(n);
        t.ref = tRef(n, 0);
        queue.Insert(t);
    }
    queue.RemoveAllOf(4);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.ByOwner(4, 1), TimerQueue::kNoSlot);
    TimerQueue::Timer again;
    again.due = 7;
    again.owner = 5;
    again.key = 2;
    again.ref = tRef(100, 0);
    queue.Insert(again);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[queue.Top()].ref.w0, 100);
    EXPECT_EQ(queue.TopDue(), 7);
}

// ---- the engine's timer service: elements with many timers, quit and destroyed meanwhile

// Pending timed runs as the engine's own rules give them, kept in a plain list.
struct ModelTimer {
    int element;
    uint32_t key;
    int64_t due;
    uint64_t seq;
    uint32_t period;
    int32_t remaining;
    int32_t id;
    int32_t arg;
};

class Model {
public:
    std::vector<ModelTimer> timers;
    std::vector<std::string> fired;  // "t=... element key"
    int64_t now = 0;
    uint64_t seq = 0;
    int32_t nextId = 1;

    const ModelTimer* ById(int32_t id) const {
        for (const ModelTimer& t : timers)
            if (t.id == id) return &t;
        return nullptr;
    }
    ModelTimer* Pending(int element, uint32_t key) {
        for (ModelTimer& t : timers)
            if (t.element == element && t.key == key) return &t;
        return nullptr;
    }
    int32_t Start(int element, uint32_t key, uint32_t period, int32_t count, bool keepPending, int32_t arg) {
        if (ModelTimer* t = Pending(element, key)) {
            if (keepPending) return t->id;
            Remove(t->id);
        }
        timers.push_back({element, key, now + period, seq++, period, count > 0 ? count : -1, nextId, arg});
        return nextId++;
    }
    bool Remove(int32_t id) {
        return std::erase_if(timers, [id](const ModelTimer& t) { return t.id == id; }) != 0;
    }
    void RemoveAllOf(int element) {
        std::erase_if(timers, [element](const ModelTimer& t) { return t.element == element; });
    }
    void Advance(int64_t ms) {
        const int64_t until = now + ms;
        for (;;) {
            auto first = std::min_element(timers.begin(), timers.end(), [](const ModelTimer& a, const ModelTimer& b) {
                return std::tie(a.due, a.seq) < std::tie(b.due, b.seq);
            });
            if (first == timers.end() || first->due > until) break;
            now = first->due;
            fired.push_back("t=" + std::to_string(now) + " e" + std::to_string(first->element) + " key " +
                            std::to_string(first->key));
            if (first->remaining > 0) --first->remaining;
            if (first->remaining != 0) {
                first->due = now + std::max<uint32_t>(first->period, 1);
                first->seq = seq++;
            } else {
                timers.erase(first);
            }
        }
        now = until;
    }
};

TEST(EngineTimers, RunAsAPlainListWouldThroughStartsStopsQuitsAndDestroys) {
    Host host;
    constexpr int kElements = 6;
    std::vector<qel::engine::Element*> elements;
    std::vector<bool> gone(kElements, false);
    for (int i = 0; i < kElements; ++i)
        elements.push_back(
            &host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0, "e" + std::to_string(i)));
    host.ClearTrace();
    Model model;
    std::vector<tRef> refs;
    std::map<int32_t, tRef> byId;
    std::mt19937 random(11);
    auto keyOf = [](int32_t index) { return static_cast<uint32_t>(Host::id(index)); };
    auto living = [&]() {
        std::vector<int> out;
        for (int i = 0; i < kElements; ++i)
            if (!gone[static_cast<size_t>(i)]) out.push_back(i);
        return out;
    };
    // Elements end one after the other on the way: quit, destroyed without a quit first, quit, destroyed.
    const std::map<int, std::pair<int, bool>> ends = {{800, {1, false}}, {1400, {2, true}}, {2000, {3, false}},
                                                      {2600, {4, true}}};
    for (int step = 0; step < 3000; ++step) {
        const std::vector<int> alive = living();
        const int i = alive[random() % alive.size()];
        qel::engine::Element& e = *elements[static_cast<size_t>(i)];
        const unsigned op = random() % 100;
        if (auto end = ends.find(step); end != ends.end()) {
            const auto [which, destroy] = end->second;
            qel::engine::Element& ending = *elements[static_cast<size_t>(which)];
            const size_t before = host.PendingTimerCount();
            if (destroy)
                host.Destroy(ending);
            else
                host.Quit(ending);
            EXPECT_LT(host.PendingTimerCount(), before) << "element " << which << " had no timer";
            model.RemoveAllOf(which);
            gone[static_cast<size_t>(which)] = true;
            EXPECT_EQ(host.StartTimer(ending, keyOf(1), 10, -1, false), tRef()) << step;
        } else if (op < 55) {
            // Many timers per element: up to 60 keys, some held by no entry of the element.
            const int32_t index = static_cast<int32_t>(1 + random() % 60) + (random() % 5 == 0 ? 200 : 0);
            // A period of 0 repeats every millisecond: only a few runs of it.
            const uint32_t period = random() % 8 == 0 ? 0 : 5 + random() % 60;
            const int32_t count = period == 0 ? 1 + static_cast<int32_t>(random() % 3) : static_cast<int32_t>(random() % 4) - 1;
            const bool keep = random() % 3 == 0;
            const int32_t arg = step - 1500;  // each start its own, some below 0
            const tRef ref = host.StartTimer(e, keyOf(index), period, count, keep, arg);
            ASSERT_EQ(ref.w0, model.Start(i, keyOf(index), period, count, keep, arg)) << step;
            refs.push_back(ref);
            byId[ref.w0] = ref;
        } else if (op < 65 && !refs.empty()) {
            // Stopped by whoever holds it, or only by one element (another's timer is left running).
            const tRef ref = refs[random() % refs.size()];
            const int by = static_cast<int>(random() % (kElements + 1)) - 1;
            const ModelTimer* held = model.ById(ref.w0);
            const bool stops = held && (by < 0 || held->element == by);
            EXPECT_EQ(host.StopTimer(ref, false, by < 0 ? nullptr : elements[static_cast<size_t>(by)]), stops) << step;
            if (stops) model.Remove(ref.w0);
            if (!held || stops) {
                EXPECT_EQ(host.TimerArgument(ref), std::nullopt) << step;
            }
        } else if (op < 70) {
            const uint32_t key = keyOf(static_cast<int32_t>(1 + random() % 60));
            ModelTimer* pending = model.Pending(i, key);
            EXPECT_EQ(host.StopTimers(e, key), pending ? 1 : 0) << step;
            if (pending) model.Remove(pending->id);
        } else {
            const int64_t ms = static_cast<int64_t>(random() % 12);
            host.Advance(ms);
            model.Advance(ms);
        }
        ASSERT_EQ(host.PendingTimerCount(), model.timers.size()) << step;
        // Each pending timer keeps the argument it was started with, whoever held its slot before.
        for (const ModelTimer& t : model.timers) ASSERT_EQ(host.TimerArgument(byId.at(t.id)), t.arg) << step;
        for (int k : living())
            for (int32_t index : {1, 7, 30, 201})
                ASSERT_EQ(host.TimerPending(*elements[static_cast<size_t>(k)], keyOf(index)),
                          model.Pending(k, keyOf(index)) != nullptr)
                    << step;
    }
    host.Advance(200);
    model.Advance(200);

    std::vector<std::string> fired;
    for (const auto& line : host.TraceLines()) {
        if (line.what.find("(timer)") == std::string::npos) continue;
        const size_t open = line.what.find('('), close = line.what.find(')');
        const std::string key = line.what.substr(open + 1, close - open - 1);  // id#n, or kid:0x... past the table
        const uint32_t id = key.rfind("id#", 0) == 0 ? keyOf(std::stoi(key.substr(3)))
                                                     : static_cast<uint32_t>(std::stoul(key.substr(4), nullptr, 16));
        fired.push_back("t=" + std::to_string(line.t) + " " + line.who + " key " + std::to_string(id));
    }
    ASSERT_GT(model.fired.size(), 5000u);
    EXPECT_EQ(fired, model.fired);
}

// A timer runs on its message's target, on the asking element when the message names none, with
// the period, argument and count asked; a timer asked without its message starts nothing and hands
// back no reference; nor is a message posted without one.
TEST(EngineTimers, StartLogicTimerRunsOnItsMessagesTarget) {
    Host host;
    qel::engine::Element& asking =
        host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0, "asking");
    qel::engine::Element& other = host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0, "other");
    const uint32_t aimed = static_cast<uint32_t>(Host::id(3)), own = static_cast<uint32_t>(Host::id(4));
    T_LOGICMSG msg;
    msg.target = other.logic();
    msg.key = aimed;
    const tRef aimedRef = asking.StartLogicTimer(&msg, 40, 3, 2);
    EXPECT_NE(aimedRef, tRef());
    msg.target = nullptr;
    msg.key = own;
    const tRef ownRef = asking.StartLogicTimer(&msg, 25, -9, 0xFFFFFFFFu);
    EXPECT_NE(ownRef, tRef());
    EXPECT_EQ((std::vector<bool>{host.TimerPending(other, aimed), host.TimerPending(asking, aimed),
                                 host.TimerPending(asking, own), host.TimerPending(other, own)}),
              (std::vector<bool>{true, false, true, false}));
    // Period, argument and count each go where they belong: the count's all-ones runs until stopped.
    EXPECT_EQ(host.TimerArgument(aimedRef), 3);
    EXPECT_EQ(host.TimerArgument(ownRef), -9);
    host.ClearTrace();
    host.Advance(150);
    EXPECT_EQ(host.runTimes(other, 3), (std::vector<int64_t>{40, 80}));
    EXPECT_EQ(host.runTimes(asking, 4), (std::vector<int64_t>{25, 50, 75, 100, 125, 150}));
    EXPECT_EQ(host.TimerArgument(aimedRef), std::nullopt);
    // A stop names the timer by its entry's reference, once.
    T_LOGICENTRY entry;
    entry.ref = ownRef;
    EXPECT_EQ(asking.StopLogicTimer(&entry), 1);
    EXPECT_FALSE(host.TimerPending(asking, own));
    EXPECT_EQ(asking.StopLogicTimer(&entry), 0);
    EXPECT_EQ(asking.StopLogicTimer(nullptr), 0);
    // A message goes the same ways, with each value of its payload.
    msg.target = other.logic();
    msg.key = aimed;
    msg.payload = new _UNIPARAM(2);
    msg.payload->values[0] = QelData(7.0);
    msg.payload->values[1] = QelData("x", 1);
    host.ClearTrace();
    EXPECT_EQ(asking.PostLogicMessage(&msg), tRef());
    msg.target = nullptr;
    msg.key = own;
    EXPECT_EQ(asking.PostLogicMessage(&msg), tRef());
    delete msg.payload;
    msg.payload = nullptr;
    std::vector<std::string> posted;
    for (const auto& l : host.TraceLines()) posted.push_back(l.who + " " + l.what);
    EXPECT_EQ(posted, (std::vector<std::string>{"other PostLogicMessage(id#3, 7, \"x\")",
                                                "other ExecuteMethode(id#3, 7, \"x\")  (message)",
                                                "asking PostLogicMessage(id#4, 7, \"x\")",
                                                "asking ExecuteMethode(id#4, 7, \"x\")  (message)"}));
    const size_t before = host.PendingTimerCount();
    EXPECT_EQ(asking.StartLogicTimer(nullptr, 10, 3, 1), tRef());
    EXPECT_EQ(host.PendingTimerCount(), before);
    host.ClearTrace();
    EXPECT_EQ(asking.PostLogicMessage(nullptr), tRef());
    EXPECT_TRUE(host.TraceLines().empty());
    // A target since destroyed is no element: the timer runs on the asking one.
    const CElementLogique* gone = other.logic();
    host.Destroy(other);
    host.ClearTrace();
    host.Destroy(other);  // gone already: nothing is deleted again
    EXPECT_TRUE(host.TraceLines().empty());
    msg.target = const_cast<CElementLogique*>(gone);
    msg.key = static_cast<uint32_t>(Host::id(5));
    EXPECT_NE(asking.StartLogicTimer(&msg, 10, 3, 1), tRef());
    EXPECT_TRUE(host.TimerPending(asking, msg.key));
}

}  // namespace
