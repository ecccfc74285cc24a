/*
 * Builds the small world that the villager tests run in and gives them short ways to act on it.
 * Make spawns the villager, places the player and the home, writes the attributes and only then
 * activates it, since start-up reads several of them. After that a test moves the player, clicks,
 * runs scripts or advances the host's clock, and reads the recorded calls. The home, the put-back
 * element and the mount are created once per test and shared by each villager that Make spawns in
 * it.
 */
#pragma once
// A Pibuo villager at the origin of a small world: its home 100 away, the element slapped
// players are put back on, a mount, and the local avatar 5000 away. Text ranges: kind 1 10-12,
// kind 2 20-22, kind 3 30-32, calm 40-41.
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_pibuo_3_1310.h"
#include "creature_test.h"
#include "qel/values.h"

namespace villager_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = CTracker_log_pibuo_3_1310;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_pibuo_3_1310";
inline QelData N(double v) { return QelData(v); }
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Villager : public qel::test::CreatureTest<C> {
protected:
    Object& home = host.CreateObject("home");
    Object& back = host.CreateObject("back");  // where slapped players go
    Object& mount = host.CreateObject("mount");

    Element& Make(double speciesCode = 96, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "villager", 0);
        host.MoveObject(host.User(), 5000, 0, 0);
        host.MoveObject(home, 0, 0, 100);
        // The player starts on foot; a test that wants a mounted one has to write this attribute
        // after Make.
        host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject();
        const std::vector<std::pair<int32_t, QelData>> world = {
            {aid::AID_2_306, N(speciesCode)}, {aid::AID_1_722, Obj(home)}, {aid::AID_1_721, Obj(back)},
            {aid::AID_2_111, N(400)},         {aid::AID_1_542, N(16)},     {aid::AID_1_302, N(30)},
            {aid::AID_1_192, N(10)},          {aid::AID_1_185, N(12)},     {aid::AID_1_184, N(20)},
            {aid::AID_1_188, N(22)},          {aid::AID_1_189, N(30)},     {aid::AID_1_190, N(32)},
            {aid::AID_1_193, N(40)},          {aid::AID_1_191, N(41)},     {aid::AID_1_286, N(0)},
            {aid::AID_1_345, N(0)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        // With flags 0 the villager is left as constructed, so that a test can check its first
        // values or write more attributes before it calls Activate itself.
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The villager stands at the origin, so with z left at 0 the value of x is the distance that
    // the scripts measure.
    void Player(double x, double z = 0) { host.MoveObject(host.User(), x, 0, z); }
    void Click() { host.Click(e->object()); }
};

}  // namespace villager_test
