#pragma once
// Drives the game kiosk scene 1207 through the headless engine: object n of the room is "o<n>"
// (1 to 20 the game objects, 25 to 44 their moving parts), two clickable objects (the exit
// first), two arrival spots (the scene uses the first), the preset camera, the code's target and
// a bench to sit on.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1207.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace kiosk1207_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1207;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1207";
inline constexpr double kExitDestination = 120701;

class Kiosk : public qel::test::RoomFixtureBase<C> {
protected:
    Object* exit = nullptr;
    Object* window = nullptr;
    Object* arrival = nullptr;
    Object* camera = nullptr;
    Object* target = nullptr;
    Object* bench = nullptr;

    Kiosk() : RoomFixtureBase(44) {
        exit = &host.CreateObject("exit");
        window = &host.CreateObject("window");
        arrival = &host.CreateObject("arrival");
        camera = &host.CreateObject("camera");
        target = &host.CreateObject("target");
        bench = &host.CreateObject("bench");
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "kiosk", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exit), Obj(*window)}));
        Write(aid::AID_RANKING, Pile({QelData(kExitDestination), QelData(120702.0)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        Write(aid::AID_1_184, Obj(*target));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // A game click on object p, its press animation ended.
    void Press(int32_t p) {
        Click(p);
        End(C::kfinAnimObjet);
    }
    double Register() { return Num(r().codeValue); }
};

// A scene loaded, its ambient cycle stopped, its trace cleared.
class LoadedKiosk : public Kiosk {
protected:
    void SetUp() override {
        Make();
        StopTimer(C::kGestionBruit);
        Clear();
    }
};

}  // namespace kiosk1207_test
