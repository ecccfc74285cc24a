#pragma once
// Drives the Manimak room through the headless engine: object n of the room is "o<n>" (effect
// buttons 1 to 3, door buttons 4 to 6, the storage 9, effects and anchors 12 to 25, the buttons'
// moving parts 26 to 31, the door 32, the film target 33, the light 34, the finale 35 on 36);
// five zones, three exits with two values and three return points, the room's camera.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_93manimak.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace room_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_93manimak;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_93manimak";
inline constexpr double kExitValue1 = 9301, kExitValue2 = 9302;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> exits, zones, returnPoints;  // [k - 1]: number k
    Object* camera = nullptr;

    Room() : RoomFixtureBase(36) {
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        for (int32_t k = 1; k <= 5; ++k) zones.push_back(&host.CreateObject("zone" + std::to_string(k)));
        for (int32_t k = 1; k <= 3; ++k) returnPoints.push_back(&host.CreateObject("back" + std::to_string(k)));
        camera = &host.CreateObject("camera");
    }
    static QelData PileOf(const std::vector<Object*>& objects) {
        std::vector<QelData> entries;
        for (Object* o : objects) entries.push_back(Obj(*o));
        return Pile(entries);
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_4_192, PileOf(zones));
        Write(aid::AID_CLICKABLE_PILE, PileOf(exits));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_4_193, PileOf(returnPoints));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    void ClickExit(int32_t k) {
        Write(aid::AID_CLICK, Obj(*exits[k - 1]));  // an exit is clickable where it is also a room object
        Run(C::kClicObjet);
    }
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
        StopTimer(C::kfinal);
    }
};

class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace room_test
