#pragma once
// Drives scene 10002 through the headless engine: watched objects "exit1" ... "exit3" (the first
// the exit) with return places "back1" ... "back3", two shadow-light piles, a controller, and a
// target object whose AID_4_772 holds thirteen distinct entries (entry 3 is 7).
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_10002.h"
#include "exit_scene_fixture.h"
#include "qel/values.h"
#include "testhost.h"

namespace scene10002_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_10002;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_10002";
// Entry i of the target's pile; item i reports it plus 100 × i.
inline const std::vector<double> kTargetEntries = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43};

class Scene : public qel::test::ExitSceneFixture<C> {
protected:
    qel::engine::Object* targetObject = nullptr;

    Scene() : ExitSceneFixture("exit", 3) {}
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "scene", 0);
        WriteExitWorld(900);
        targetObject = &host.CreateObject("target");
        targetObject->attributes[aid::AID_4_772] = NumberPile(kTargetEntries);
        Write(aid::AID_1_507, Obj(*targetObject));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The user at that distance from the scene's own object, along x.
    void UserAt(double distance) {
        const auto& p = e->object().position;
        host.MoveObject(host.User(), p[0] + distance, p[1], p[2]);
    }
    // What the scene wrote into the target, in order.
    std::vector<std::string> TargetWrites() const { return host.lines("SetValue(@target"); }
};

}  // namespace scene10002_test
