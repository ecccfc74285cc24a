#pragma once
// Drives room 1002 through the headless engine with a small world of its own: object n of the
// room is "o<n>" (controls 1 to 5, the plinth 10, the levers 11 and 13, the lift 12, the light
// 18, the grilles 19 and 20), three exits of which the first two report a value, a return point,
// the room's camera, a controller and a mount.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1002.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1002;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 20;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1002";
inline constexpr double kExitValue1 = 100201, kExitValue2 = 100202;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> exits;  // exits[k - 1]: exit k
    Object* returnPoint = nullptr;
    Object* camera = nullptr;
    Object* controller = nullptr;
    Object* mount = nullptr;

    Room() : RoomFixtureBase(kObjects) {}

    void SetUp() override {
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        returnPoint = &host.CreateObject("returnPoint");
        camera = &host.CreateObject("camera");
        controller = &host.CreateObject("controller");
        mount = &host.CreateObject("mount");
    }

    // Factory, Init, the world's piles written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(kModule, Host::GeneratedTable(tableSize), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;  // the room's watches report to OnEvent
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(*exits[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_4_193, Pile({Obj(*returnPoint)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    void ClickExit(int32_t k) { host.Click(*exits[k - 1]); }
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kTestCamera);
    }
};

// A room loaded, its timers stopped and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace room_test
