#pragma once
// The Pibuo of place 1003 at the origin of a small world: the object slapped players are sent to
// (whose AID_1_725 names the place the Pibuo walks to after a slap), that place, the two objects
// of signal 2, its particle effect, and the local avatar 5000 away. Text sets: chat 10-12, calm
// replies 20-22, cross replies 30-32, needy chat 40-41.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_pibuo1003.h"
#include "qel/values.h"
#include "creature_test.h"

namespace pibuo1003_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = CTracker_log_pibuo1003;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_pibuo1003";
inline QelData N(double v) { return QelData(v); }
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Pibuo : public qel::test::CreatureTest<C> {
protected:
    Object& destination = host.CreateObject("destination");
    Object& place = host.CreateObject("place");
    Object& source = host.CreateObject("source");
    Object& target = host.CreateObject("target");
    Object& particles = host.CreateObject("particles");

    Element& Make(double state = 0, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "pibuo", 0);
        host.MoveObject(host.User(), 5000, 0, 0);
        host.MoveObject(destination, 0, 0, 9000);
        destination.attributes[aid::AID_1_725] = Obj(place);
        const std::pair<int32_t, QelData> world[] = {
            {aid::AID_2_306, N(96)},       {aid::AID_1_720, Obj(destination)}, {aid::AID_1_726, Obj(source)},
            {aid::AID_1_727, Obj(target)}, {aid::AID_1_723, Obj(particles)},   {aid::AID_1_703, N(state)},
            {aid::AID_2_111, N(400)},      {aid::AID_1_111, N(400)},           {aid::AID_1_542, N(16)},
            {aid::AID_1_302, N(30)},       {aid::AID_1_192, N(10)},            {aid::AID_1_185, N(12)},
            {aid::AID_1_184, N(20)},       {aid::AID_1_188, N(22)},            {aid::AID_1_189, N(30)},
            {aid::AID_1_190, N(32)},       {aid::AID_1_193, N(40)},            {aid::AID_1_191, N(41)},
            {aid::AID_1_286, N(0)},        {aid::AID_1_345, N(0)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
};

}  // namespace pibuo1003_test
