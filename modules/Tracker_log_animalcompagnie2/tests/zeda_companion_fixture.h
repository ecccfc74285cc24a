#pragma once
// A Zeda companion in a small world of its own: its anchor 1000 away, a fruit far off, a wander
// target, its place (whose pile AID_4_714 holds 100 objects, some carrying trackers 8 and 9, and
// whose AID_1_312 silences the mood report), its event partner and three speech effects; the local
// avatar stands 1500 away. Text cycles: idle 10-12, calm 20-22, excited 30-32, needy 40-41.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_animalcompagnie2.h"
#include "qel/values.h"
#include "creature_test.h"

namespace zeda_companion_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = CTracker_log_animalcompagnie2;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_animalcompagnie2";
inline QelData N(double v) { return QelData(v); }
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class ZedaCompanion : public qel::test::CreatureTest<C> {
protected:
    Object& anchor = host.CreateObject("anchor");
    Object& fruit = host.CreateObject("fruit");
    Object& wander = host.CreateObject("wander");
    Object& place = host.CreateObject("place");
    Object& partner = host.CreateObject("partner");
    std::vector<Object*> placeObjects;  // placeObjects[e]: entry e of the place's pile

    Element& Make(double species = 93, int32_t flags = 7) {
        placeObjects.assign(101, nullptr);
        QelData pile;
        for (int32_t n = 1; n <= 100; ++n) {
            placeObjects[n] = &host.CreateObject("object" + std::to_string(n));
            pile.PileAppend(Obj(*placeObjects[n]));
        }
        place.attributes[aid::AID_4_714] = pile;
        place.attributes[aid::AID_1_312] = N(0);
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "zeda", 0);
        e->eventKeyIndex = C::kOnEvent;
        host.MoveObject(host.User(), 1500, 0, 0);
        host.MoveObject(anchor, 0, 0, 1000);
        host.MoveObject(fruit, 0, 0, 50000);
        const std::pair<int32_t, QelData> world[] = {
            {aid::AID_2_306, N(species)}, {aid::AID_1_520, Obj(fruit)},   {aid::AID_1_727, Obj(anchor)},
            {aid::AID_1_728, Obj(wander)}, {aid::AID_1_507, Obj(place)},  {aid::AID_1_494, Obj(partner)},
            {aid::AID_2_111, N(400)},      {aid::AID_1_542, N(16)},       {aid::AID_1_302, N(30)},
            {aid::AID_1_286, N(0)},        {aid::AID_1_345, N(0)},        {aid::AID_1_192, N(10)},
            {aid::AID_1_185, N(12)},       {aid::AID_1_184, N(20)},       {aid::AID_1_188, N(22)},
            {aid::AID_1_189, N(30)},       {aid::AID_1_190, N(32)},       {aid::AID_1_193, N(40)},
            {aid::AID_1_191, N(41)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // Tracker n under entry e of the place's pile.
    Object& Tracker(int32_t entry, int32_t n) {
        Object& t = host.CreateObject("t" + std::to_string(n) + "@" + std::to_string(entry));
        t.tracker = n;
        host.SetParent(t, placeObjects[entry]);
        return t;
    }
};

}  // namespace zeda_companion_test
