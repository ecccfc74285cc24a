#pragma once
// A roaming Pibuo of the build these tests are compiled for, at the origin of a small world: its
// home 100 away, its zone centres (zone 1 at the origin, the others far off), the element slapped
// players are put back on, a mount, and the local avatar 5000 away. Text cycles: idle 10-12, calm
// 20-22, excited 30-32, needy 40-41.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_pibuo_2_1310.h"
#include "qel/values.h"
#include "creature_test.h"

namespace pibuo_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
#ifdef QEL_PIBUO_TWO_ZONES
inline constexpr bool kFiveZones = false;
#else
inline constexpr bool kFiveZones = true;
#endif
inline QelData N(double v) { return QelData(v); }
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Pibuo : public qel::test::CreatureTest<C> {
protected:
    Object& home = host.CreateObject("home");
    Object& large = host.CreateObject("large");  // zone 1
    Object& small = host.CreateObject("small");  // zone 2
    Object& back = host.CreateObject("back");    // where slapped players go
    Object& mount = host.CreateObject("mount");
    std::vector<Object*> others;  // zones 3 to 5 of the five-zone build

    Element& Make(double speciesCode = 96, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "pibuo", 0);
        host.MoveObject(host.User(), 5000, 0, 0);
        host.MoveObject(home, 0, 0, 100);
        host.MoveObject(small, 0, 0, 90000);
        host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject();
        std::vector<std::pair<int32_t, QelData>> world = {
            {aid::AID_2_306, N(speciesCode)}, {aid::AID_1_722, Obj(home)},   {aid::AID_1_725, Obj(large)},
            {aid::AID_1_724, Obj(small)},     {aid::AID_1_721, Obj(back)},   {aid::AID_2_111, N(400)},
            {aid::AID_1_542, N(16)},          {aid::AID_1_302, N(30)},       {aid::AID_1_192, N(10)},
            {aid::AID_1_185, N(12)},          {aid::AID_1_184, N(20)},       {aid::AID_1_188, N(22)},
            {aid::AID_1_189, N(30)},          {aid::AID_1_190, N(32)},       {aid::AID_1_193, N(40)},
            {aid::AID_1_191, N(41)},          {aid::AID_1_286, N(0)},        {aid::AID_1_345, N(0)},
        };
        if constexpr (kFiveZones) {
            others.clear();
            for (int32_t a : {aid::AID_1_727, aid::AID_1_728, aid::AID_1_723}) {
                others.push_back(&host.CreateObject("zone" + std::to_string(others.size() + 3)));
                host.MoveObject(*others.back(), 0, 0, 90000);
                world.emplace_back(a, Obj(*others.back()));
            }
        }
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
};

}  // namespace pibuo_test
