#pragma once
// A companion of the build these tests are compiled for, in a small world of its own: its anchor
// and wander target, a fruit, the element of its play-spot numbers, the element that gates its
// mood report, its event partner, three speech effects and two play spots; the local avatar
// stands 1500 away. Text cycles: idle 10-12, calm 20-22, excited 30-32, needy 40-41.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qel/values.h"
#include "creature_test.h"
#include "tracker_log_animalcompagnie1x30000.h"

namespace companion_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline QelData N(double v) { return QelData(v); }
// The identifier at an index of the generated table, as the scripts hand it on.
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Companion : public qel::test::CreatureTest<C> {
protected:
    Object& anchor = host.CreateObject("anchor");
    Object& fruit = host.CreateObject("fruit");
    Object& wander = host.CreateObject("wander");
    Object& spots = host.CreateObject("spots");
    Object& moodGate = host.CreateObject("moodGate");
    Object& partner = host.CreateObject("partner");
    Object& fx1 = host.CreateObject("fx1");
    Object& fx2 = host.CreateObject("fx2");
    Object& fx3 = host.CreateObject("fx3");
    Object& spotA = host.CreateObject("spotA");
    Object& spotB = host.CreateObject("spotB");

    // Factory, Init, the world's attributes written, then Activate(flags) as the engine starts it.
    Element& Make(double species = 93, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "companion", 0);
        e->eventKeyIndex = C::kOnEvent;
        host.MoveObject(host.User(), 1500, 0, 0);
        host.MoveObject(anchor, 0, 0, 5000);
        host.MoveObject(fruit, 0, 0, 50000);
        QelData spotNumbers;
        for (int i = 0; i < 20; ++i) spotNumbers.PileAppend(N(2));
        spots.attributes[aid::AID_4_772] = spotNumbers;
        moodGate.attributes[aid::AID_1_501] = N(10);
        const std::pair<int32_t, QelData> world[] = {
            {aid::AID_2_306, N(species)},   {aid::AID_1_520, Obj(fruit)},    {aid::AID_1_727, Obj(anchor)},
            {aid::AID_1_728, Obj(wander)},  {aid::AID_1_507, Obj(spots)},    {aid::AID_2_507, Obj(moodGate)},
            {aid::AID_1_494, Obj(partner)}, {aid::AID_1_720, Obj(fx1)},      {aid::AID_1_721, Obj(fx2)},
            {aid::AID_1_722, Obj(fx3)},     {aid::AID_4_721, Pile({Obj(spotB), Obj(spotA)})},
            {aid::AID_4_722, Pile({Obj(spotA), Obj(spotB)})},                {aid::AID_2_111, N(400)},
            {aid::AID_1_542, N(16)},        {aid::AID_1_302, N(30)},         {aid::AID_1_286, N(0)},
            {aid::AID_1_345, N(0)},         {aid::AID_1_192, N(10)},         {aid::AID_1_185, N(12)},
            {aid::AID_1_184, N(20)},        {aid::AID_1_188, N(22)},         {aid::AID_1_189, N(30)},
            {aid::AID_1_190, N(32)},        {aid::AID_1_193, N(40)},         {aid::AID_1_191, N(41)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
};

}  // namespace companion_test
