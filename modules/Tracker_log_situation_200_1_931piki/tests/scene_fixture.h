/*
 * Builds a complete piki scene for the tests and gives them short ways to drive it. The
 * constructor creates the objects, Make spawns the scene and fills its attributes, and only then
 * activates it, because OnLoad reads the piles. Tests then run scripts by key or click objects and
 * compare the logged calls. LoadedScene starts from a scene already loaded, with its ambience
 * stopped and its log emptied.
 */
#pragma once
// Drives the piki scene through the headless engine: six scene objects "s1" ... "s6", three
// clickable objects (the exit first) with two exit values, an arrival point, the presets' camera
// and a mount.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_931piki.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace scene_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_931piki;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_931piki";
inline constexpr double kExitValue1 = 93101, kExitValue2 = 93102;

class Scene : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> sceneObjects, clickables;  // [k - 1]: number k
    Object* arrival = nullptr;
    Object* camera = nullptr;

    Scene() : RoomFixtureBase(0) {
        for (int32_t k = 1; k <= 6; ++k) sceneObjects.push_back(&host.CreateObject("s" + std::to_string(k)));
        for (int32_t k = 1; k <= 3; ++k) clickables.push_back(&host.CreateObject("c" + std::to_string(k)));
        arrival = &host.CreateObject("arrival");
        camera = &host.CreateObject("camera");
    }
    // Keeps the vector's order, so element 0 becomes pile entry 1.
    static QelData PileOf(const std::vector<Object*>& objects) {
        std::vector<QelData> entries;
        for (Object* o : objects) entries.push_back(Obj(*o));
        return Pile(entries);
    }
    // With flags 0 the scene is spawned and filled but not activated; flag 2 alone runs OnLoad.
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "piki", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_4_192, PileOf(sceneObjects));
        Write(aid::AID_CLICKABLE_PILE, PileOf(clickables));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // Sends the event as user, object and code; only code 0 counts for the record.
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    // OnLoad arms both timers, which would otherwise add calls of their own when a test advances
    // the clock.
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
    }
};

class LoadedScene : public Scene {
protected:
    // Clear comes last so that the calls made by loading are not in the log a test compares.
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace scene_test
