/*
 * Supplies a spawned game element with its attributes filled in, and short helpers that signal
 * points, meet an object and stop timers. Attributes are written before activation, because
 * loading reads the watched pile, the lights and the controller. Tests of the load itself spawn
 * without activating, while the loaded variant activates, stops the repeating scripts and clears
 * the call log, so a test sees just the calls it causes.
 */
#pragma once
// Drives the points game through the headless engine: the exit "exit" and a zone "zone2" watched
// against the avatar, their exit values 5011 and 5012 and their spots "spot1" and "spot2".
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_501.h"
#include "random_draws.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace game_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_501;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_501";

class Game : public qel::test::RoomFixtureBase<C> {
protected:
    Object& exit = host.CreateObject("exit");
    Object& zone = host.CreateObject("zone2");

    Game() : RoomFixtureBase(0) {}
    // With flags 0 the element is spawned and filled but not activated, which lets a test change
    // attributes or clear the log first.
    Element& Make(int32_t flags = 7, double isPlayer = 1) {
        host.SetAnswer("ISPLAYER", [isPlayer](qel::engine::LpiCall& c) { c[1] = QelData(isPlayer); });
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "game", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(exit), Obj(zone)}));
        Write(aid::AID_RANKING, Pile({QelData(5011.0), QelData(5012.0)}));
        Write(aid::AID_4_193, Pile({Obj(host.CreateObject("spot1")), Obj(host.CreateObject("spot2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_CONTROLLER, QelData(41.0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Signal(double value) { Write(aid::AID_TRACKER_SIGNAL, QelData(value)); }
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    // These three scripts restart their own timers, so left running they would add calls whenever
    // a test advances the clock.
    void Quiet() {
        for (int32_t k : {C::kGestionBruit, C::kGestionTxtInitial, C::kAffichPoints}) StopTimer(k);
    }
};

class LoadedGame : public Game {
protected:
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace game_test
