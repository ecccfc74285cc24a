/*
 * Builds a crypt element with its attributes filled in and offers it to tests in two states. The
 * base fixture is given the number of stones, the constructor creates the other objects, and Make
 * spawns the element, writes the attributes and then activates it, so the load finds its piles in
 * place. LoadedCrypt goes on from there: it loads as a player, stops the two timed scripts and
 * clears the log, so a test sees just its own calls.
 */
#pragma once
// Drives the crypt scene through the headless engine: nine stones "o1" ... "o9", an exit spot and
// an altar watched (the spot first), a return spot, the preset camera and a controller.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_crypte.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace crypt_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_crypte;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_crypte";

class Crypt : public qel::test::RoomFixtureBase<C> {
protected:
    Object* spot = nullptr;
    Object* altar = nullptr;
    Object* back = nullptr;
    Object* camera = nullptr;
    Object* controller = nullptr;

    Crypt() : RoomFixtureBase(9) {
        spot = &host.CreateObject("spot");
        altar = &host.CreateObject("altar");
        back = &host.CreateObject("back");
        camera = &host.CreateObject("camera");
        controller = &host.CreateObject("controller");
    }
    // Flags 0 leave the element filled in but not activated, for tests of the load itself.
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "crypt", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*spot), Obj(*altar)}));
        // Two destinations but one return spot: the altar, second in the watched pile, has no
        // return entry at its position.
        Write(aid::AID_RANKING, Pile({QelData(30001.0), QelData(30002.0)}));
        Write(aid::AID_4_193, Pile({Obj(*back)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // Runs OnEvent directly with the user, the object met and a code.
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
};

class LoadedCrypt : public Crypt {
protected:
    void SetUp() override {
        // Must be set before Make, whose activation asks whether the user is a player.
        host.User().player = true;
        Make();
        StopTimer(C::kGestionBruit);
        StopTimer(C::kTestCamera);
        Clear();
    }
};

}  // namespace crypt_test
