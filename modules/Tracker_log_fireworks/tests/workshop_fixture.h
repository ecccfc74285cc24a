#pragma once
// Drives the workshop through the headless engine in a scene of its own: the
// colour buttons button1 to button12 (trackers 11 to 16 and 21 to 26 under them),
// the launch objects launch1 to launch4, each carrying its particle system
// system1 to system4 (trackers 30 to 33), the burst systems burst1 to burst4
// (trackers 40 to 43), the type buttons type1 and type2 (trackers 50, 51), the
// launch effect (tracker 58) and the selector (tracker 59), all under the
// workshop's own object.
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_fireworks.h"
#include "element_test.h"
#include "qel/values.h"

namespace workshop_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using C = CTracker_log_fireworks;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_fireworks";

class Workshop : public qel::test::ElementTest<C> {
protected:
    std::array<Object*, 13> buttons{};  // 1 to 12
    std::array<Object*, 5> launches{}, systems{}, bursts{};  // 1 to 4
    std::array<Object*, 3> types{};  // 1, 2
    Object* effect = nullptr;
    Object* selector = nullptr;

    void SetUp() override {
        for (int32_t b = 1; b <= 12; ++b) {
            buttons[b] = &host.CreateObject("button" + std::to_string(b));
            Part("t" + std::to_string(b), buttons[b]).tracker = b <= 6 ? 10 + b : 14 + b;
        }
        for (int32_t p = 1; p <= 4; ++p) {
            launches[p] = &host.CreateObject("launch" + std::to_string(p));
            systems[p] = &Part("system" + std::to_string(p), launches[p]);
            Part("ts" + std::to_string(p), systems[p]).tracker = 29 + p;
            bursts[p] = &host.CreateObject("burst" + std::to_string(p));
            Part("tb" + std::to_string(p), bursts[p]).tracker = 39 + p;
        }
        for (int32_t t = 1; t <= 2; ++t) {
            types[t] = &host.CreateObject("type" + std::to_string(t));
            Part("tt" + std::to_string(t), types[t]).tracker = 49 + t;
        }
        effect = &host.CreateObject("effect");
        Part("te", effect).tracker = 58;
        selector = &host.CreateObject("selector");
        Part("tsel", selector).tracker = 59;
    }

    // The workshop with the piles the world gives it (colour buttons, launch positions, burst
    // systems, type buttons, busy flags, stored types), then Activate(flags).
    Element& Make(int32_t flags = 7, int32_t positions = 4, std::vector<double> storedTypes = {2, 2, 2, 2}) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "workshop", 0);
        // The trackers are looked up under the workshop's own object.
        std::vector<Object*> parts = {effect, selector, types[1], types[2]};
        for (int32_t b = 1; b <= 12; ++b) parts.push_back(buttons[b]);
        for (int32_t p = 1; p <= 4; ++p) parts.insert(parts.end(), {launches[p], bursts[p]});
        for (Object* o : parts) host.SetParent(*o, &e->object());
        Write(aid::AID_4_517, Numbers(std::vector<double>(12, 0)));
        Write(aid::AID_OBJECT_PILE, Numbers(std::vector<double>(positions, 0)));
        Write(aid::AID_4_755, Numbers(std::vector<double>(positions, 0)));
        Write(aid::AID_4_174, Numbers({0, 0, 0, 0}));
        Write(aid::AID_4_568, Numbers({0, 0}));
        Write(aid::AID_4_400, Numbers({0, 0, 0, 0, 0}));
        Write(aid::AID_4_401, Numbers(storedTypes));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    static QelData Numbers(const std::vector<double>& v) {
        std::vector<QelData> entries;
        for (double d : v) entries.emplace_back(d);
        return Pile(entries);
    }
    static std::string O(const Object* o) { return "@" + o->name; }
    static std::string Fmt(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
    static std::string Fx(const Object* o, double group, double a, double b, double c, double d) {
        return "FXSETPARAM(" + O(o) + ", " + Fmt(group) + ", " + Fmt(a) + ", " + Fmt(b) + ", " + Fmt(c) + ", " +
               Fmt(d) + ")";
    }
    static std::string Rate(const Object* o, double rate) { return Fx(o, 0, rate, -9999, -9999, -9999); }
    double Busy() { return Num(host.read(*e, aid::AID_1_623)); }
};

// A workshop loaded in network mode 0, its trace cleared.
class LoadedWorkshop : public Workshop {
protected:
    void SetUp() override {
        Workshop::SetUp();
        Make();
        Clear();
    }
};

}  // namespace workshop_test
