/*
 * Builds the world in which the tests run one Manikai and offers short ways to move the player and
 * click. The objects exist as soon as the fixture does; Make then spawns the character, writes its
 * attributes and activates it, and must run before anything that uses the character. A test calls
 * it again to get a fresh character with another species or variant.
 */
#pragma once
// A Manikai at the origin of a small world: its three objects and its walk's effect in its object
// pile (entries 1 to 3 and 10), its destination 5000 away, a roam target, the object its watched
// zone moves, the zone, and the local avatar 5000 away. Text ranges: kind 1 10-12, kind 2 20-22,
// kind 3 30-32.
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_perso_1002.h"
#include "creature_test.h"
#include "qel/values.h"

namespace manikai_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = CTracker_log_perso_1002;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_perso_1002";
inline QelData N(double v) { return QelData(v); }
// Expected identifiers are built from the same generated table that Make gives the module, so a
// test can name them by index.
inline QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class Manikai : public qel::test::CreatureTest<C> {
protected:
    Object& object1 = host.CreateObject("object1");
    Object& object2 = host.CreateObject("object2");
    Object& object3 = host.CreateObject("object3");
    Object& effect = host.CreateObject("effect");
    Object& stranger = host.CreateObject("stranger");  // in the pile, past entry 3
    Object& destination = host.CreateObject("destination");
    Object& roam = host.CreateObject("roam");
    Object& moving = host.CreateObject("moving");
    Object& zone = host.CreateObject("zone");

    // With flags of 0 the character is spawned and given its attributes but not activated, for
    // tests that look at the start values or activate it themselves.
    Element& Make(double speciesCode = 6, double variant = 1, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "manikai", 0);
        host.MoveObject(host.User(), 5000, 0, 0);
        host.MoveObject(destination, 0, 0, 5000);
        // Fills entries 5 to 9, so that the effect lands on entry 10, where the walk looks for it.
        const QelData none = qel::NoObject();
        const std::vector<std::pair<int32_t, QelData>> world = {
            {aid::AID_2_306, N(speciesCode)},
            {aid::AID_2_305, N(variant)},
            {aid::AID_OBJECT_PILE, Pile({Obj(object1), Obj(object2), Obj(object3), Obj(stranger), none, none, none,
                                         none, none, Obj(effect)})},
            {aid::AID_1_728, Obj(destination)},
            {aid::AID_1_727, Obj(roam)},
            {aid::AID_1_726, Obj(moving)},
            {aid::AID_1_187, Obj(zone)},
            {aid::AID_1_111, N(400)},
            {aid::AID_1_542, N(16)},
            {aid::AID_1_302, N(30)},
            {aid::AID_1_192, N(10)},
            {aid::AID_1_185, N(12)},
            {aid::AID_1_184, N(20)},
            {aid::AID_1_188, N(22)},
            {aid::AID_1_189, N(30)},
            {aid::AID_1_190, N(32)},
        };
        // Written before the activation, since loading already reads the species, the variant and
        // the object pile.
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The character stands at the origin, so with z left at 0 the distance to the player is simply
    // x.
    void Player(double x, double z = 0) { host.MoveObject(host.User(), x, 0, z); }
    void ClickOn(Object& o) { host.Click(o); }
    void ClickSelf() { host.Click(e->object()); }
    void FindAll() {
        ClickOn(object1);
        ClickOn(object2);
        ClickOn(object3);
    }
};

}  // namespace manikai_test
