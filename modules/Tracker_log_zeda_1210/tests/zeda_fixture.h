/*
 * Builds the world a Zeda test starts from and leaves the moment of activation to the test. The
 * fixture's members create the lasting objects; Make then adds fruits and trackers, spawns the
 * element, writes its attributes and only at the end activates it, because start-up already reads
 * the fruit pile, the walk slot and the distances. With flags of 0 Make stops after Init, so that
 * a test can look at start values or record the activation itself.
 */
#pragma once
// The Zeda of room 1210 at the origin of a small world: four fruits far off with a tracker each,
// the counter of eaten fruit, its fallback object, three speech effects, and the local avatar
// 20000 away. Text sets: chat 10-12, calm replies 20-22, excited replies 30-32, needy chat 40-41.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_zeda_1210.h"
#include "qel/values.h"
#include "creature_test.h"

namespace zeda_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = CTracker_log_zeda_1210;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_zeda_1210";
inline QelData N(double v) { return QelData(v); }
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Zeda : public qel::test::CreatureTest<C> {
protected:
    Object* fruits[4] = {};
    Object* trackers[4] = {};
    Object& counter = host.CreateObject("counter");
    Object& fallback = host.CreateObject("fallback");
    Object& fx1 = host.CreateObject("fx1");
    Object& fx2 = host.CreateObject("fx2");
    Object& fx3 = host.CreateObject("fx3");

    Element& Make(double speciesCode = 93, int32_t flags = 7) {
        // Each call makes new fruits, trackers and a new element, so a test that calls Make in a
        // loop finds the latest ones in these arrays and in e.
        for (int i = 0; i < 4; ++i) {
            fruits[i] = &host.CreateObject("fruit" + std::to_string(i + 1));
            trackers[i] = &host.CreateObject("tracker" + std::to_string(i + 1));
            // At 30000 to 33000 the fruits are beyond the reach of 5000, and the player at 20000
            // is beyond his limit of 10000, so start-up begins no walk.
            host.MoveObject(*fruits[i], 0, 0, 30000 + 1000 * i);
        }
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "zeda", 0);
        e->eventKeyIndex = C::kOnEvent;
        host.MoveObject(host.User(), 20000, 0, 0);
        // On the counter this attribute is the number of fruit eaten; on the Zeda the same
        // identifier is the first calm reply, 20 below.
        counter.attributes[aid::AID_1_184] = N(0);
        const std::pair<int32_t, QelData> world[] = {
            {aid::AID_OBJECT_PILE, Pile({Obj(*fruits[0]), Obj(*fruits[1]), Obj(*fruits[2]), Obj(*fruits[3])})},
            {aid::AID_2_306, N(speciesCode)},  {aid::AID_1_726, Obj(*trackers[0])}, {aid::AID_1_727, Obj(*trackers[1])},
            {aid::AID_1_728, Obj(*trackers[2])}, {aid::AID_1_187, Obj(*trackers[3])}, {aid::AID_1_723, Obj(counter)},
            {aid::AID_1_724, Obj(fallback)},   {aid::AID_1_720, Obj(fx1)},          {aid::AID_1_721, Obj(fx2)},
            {aid::AID_1_722, Obj(fx3)},        {aid::AID_2_111, N(400)},            {aid::AID_1_111, N(400)},
            {aid::AID_1_542, N(16.5)},         {aid::AID_1_302, N(30)},             {aid::AID_1_192, N(10)},
            {aid::AID_1_185, N(12)},           {aid::AID_1_184, N(20)},             {aid::AID_1_188, N(22)},
            {aid::AID_1_189, N(30)},           {aid::AID_1_190, N(32)},             {aid::AID_1_193, N(40)},
            {aid::AID_1_191, N(41)},           {aid::AID_1_286, N(0)},              {aid::AID_1_345, N(0)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
};

}  // namespace zeda_test
