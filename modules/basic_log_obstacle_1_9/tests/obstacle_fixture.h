/*
 * Sets up one complete obstacle scene and gives the tests short steps to drive it. Make links the
 * objects, fills the attributes and activates; Arm and Enter then act on the element Make stored,
 * so they need Make first. The trace is emptied at the end of Make, so the calls a test reads come
 * from its own steps.
 */
#pragma once
// The reference obstacle's world: the obstacle on its trackers (12: two passing zones, 10: two
// parts), its own zone with two zone effects, two pass effects, each effect pile with its rates,
// a plain controller object, a placement object, and the local user riding a mount.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_obstacle_1_9.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace obstacle19_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cbasic_log_obstacle_1_9;

class Obstacle : public test::ElementTest<C> {
protected:
    Object& zoneTracker = host.CreateObject("zones");
    Object& partTracker = host.CreateObject("parts");
    Object& zone1 = host.CreateObject("zone1");
    Object& zone2 = host.CreateObject("zone2");
    Object& part1 = host.CreateObject("part1");
    Object& part2 = host.CreateObject("part2");
    Object& ownZone = host.CreateObject("ownZone");
    Object& pass1 = host.CreateObject("pass1");
    Object& pass2 = host.CreateObject("pass2");
    Object& glow1 = host.CreateObject("glow1");
    Object& glow2 = host.CreateObject("glow2");
    Object& controller = host.CreateObject("controller");
    Object& placement = host.CreateObject("placement");
    Object& mount = host.CreateObject("mount");

    // Parents and tracker numbers are set before activation, because activation gathers the zones
    // and parts through them.
    void Make() {
        zoneTracker.tracker = 12;
        partTracker.tracker = 10;
        for (Object* z : {&zone1, &zone2}) host.SetParent(*z, &zoneTracker);
        for (Object* p : {&part1, &part2}) host.SetParent(*p, &partTracker);
        e = &host.Create("basic_log_obstacle_1_9", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "obstacle");
        // Names the script that zone entries are delivered to; Enter depends on it.
        e->eventKeyIndex = C::kOnEvent;
        host.SetParent(zoneTracker, &e->object());
        host.SetParent(partTracker, &e->object());
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        Write(aid::AID_WATCH_ZONE, Obj(ownZone));
        Write(aid::AID_1_507, Obj(controller));
        Write(aid::AID_1_494, Obj(placement));
        // Effects and rates are matched by position, so pass1 goes with 1100 and pass2 with 2200.
        // All four rates differ so that a mix-up shows in the trace.
        Write(aid::AID_4_542, Pile({Obj(pass1), Obj(pass2)}));
        Write(aid::AID_4_499, Pile({QelData(1100.0), QelData(2200.0)}));
        Write(aid::AID_4_206, Pile({Obj(glow1), Obj(glow2)}));
        Write(aid::AID_4_792, Pile({QelData(3300.0), QelData(4400.0)}));
        host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(mount));
        host.Activate(*e, 7);
        Clear();
    }
    // Arming turns the watches on, so an Enter without it finds no zone watched.
    void Arm() { Write(aid::AID_BASIC_SIGNAL, QelData(2.0)); }
    int Enter(const Object& zone) { return host.RaiseWatch(e, 0, 0, &zone); }
    std::vector<std::string> ControllerWrites() const { return host.lines("SetValue(@controller"); }
};

}  // namespace obstacle19_test
