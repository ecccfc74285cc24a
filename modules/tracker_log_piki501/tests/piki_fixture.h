/*
 * Spawns the element under test in a small world and drives it through short helpers. Make spawns
 * a new element, moves the user, writes the attributes and then activates it, so start-up reads a
 * finished world. The objects are fixture members: several Make calls in one test share them,
 * while e points to the newest element. Hour, Click and Gestion act on that world and element.
 */
#pragma once
// A Piki villager at the origin of a small world: three places, a controller, a resting parent,
// a safe zone, two effects and the local avatar 500 away. Text ranges: kind 1 10-12, kind 2
// 20-22, kind 3 30-32, calm 40-41. The local clock starts at the hour asked.
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creature_test.h"
#include "qel/values.h"
#include "tracker_log_piki501.h"

namespace piki_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = Ctracker_log_piki501;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "tracker_log_piki501";
inline QelData N(double v) { return QelData(v); }
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Piki : public qel::test::CreatureTest<C> {
protected:
    Object& place1 = host.CreateObject("place1");
    Object& place2 = host.CreateObject("place2");
    Object& place3 = host.CreateObject("place3");
    Object& controller = host.CreateObject("controller");
    Object& rest = host.CreateObject("rest");
    Object& zone = host.CreateObject("zone");
    Object& fx1 = host.CreateObject("fx1");
    Object& fx2 = host.CreateObject("fx2");

    // With flags 0 the element stays unactivated, so a test can read its start values or overwrite
    // attributes, then call host.Activate itself. With the default 7 everything written here is
    // already in place at activation.
    Element& Make(double speciesCode = 93, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "piki", 0);
        host.MoveObject(host.User(), 500, 0, 0);
        // The pile's order decides the place numbers: place1 is 1, place2 is 2, place3 is 3. The
        // -1 in AID_3_703 stands for no order.
        const std::vector<std::pair<int32_t, QelData>> world = {
            {aid::AID_2_306, N(speciesCode)}, {aid::AID_1_520, Obj(zone)},  {aid::AID_1_720, Obj(fx1)},
            {aid::AID_1_721, Obj(fx2)},       {aid::AID_1_728, Obj(rest)},  {aid::AID_1_494, Obj(controller)},
            {aid::AID_OBJECT_PILE, Pile({Obj(place1), Obj(place2), Obj(place3)})},
            {aid::AID_1_542, N(16)},          {aid::AID_1_302, N(30)},      {aid::AID_1_192, N(10)},
            {aid::AID_1_185, N(12)},          {aid::AID_1_184, N(20)},      {aid::AID_1_188, N(22)},
            {aid::AID_1_189, N(30)},          {aid::AID_1_190, N(32)},      {aid::AID_1_193, N(40)},
            {aid::AID_1_191, N(41)},          {aid::AID_3_703, N(-1)},      {aid::AID_1_703, N(0)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // Hour(18) gives 18 * 3600 + 17 * 60 = 65820 seconds. The 17 minutes keep the clock off the
    // change of hour.
    void Hour(int hour) { host.SetLocalTime(int64_t{hour} * 3600 + 17 * 60); }
    void Click() { host.Click(e->object()); }
    void Gestion() { Run(C::kGestion); }
};

}  // namespace piki_test
