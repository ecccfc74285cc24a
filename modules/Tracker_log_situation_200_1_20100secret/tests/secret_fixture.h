#pragma once
// Drives the secret room through the headless engine: zones "zone1" ... "zone4" watched in that
// order, exit value 700 + k after zone k, effect objects "fx1" (entry 1) and "fx2" (entry 3,
// after an unused "fxSpare"), the exit object "door" at entry 2 of the object pile, two
// shadow-light piles and a controller object. "zone5" and "stray" are met but not watched.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_20100secret.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace secret_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_20100secret;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_20100secret";
inline constexpr double kExitBase = 700;

class SecretRoom : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> zones;  // zones[k - 1]: zone k
    Object& door;
    Object& controller;

    SecretRoom()
        : RoomFixtureBase(0), door(host.CreateObject("door")), controller(host.CreateObject("controller")) {
        for (int32_t k = 1; k <= 5; ++k) zones.push_back(&host.CreateObject("zone" + std::to_string(k)));
        host.CreateObject("stray");
    }
    // The world as the scene expects it before its load: `watched` zones from zone 1.
    Element& Make(int32_t flags = 7, int32_t watched = 4) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "secret", 0);
        e->eventKeyIndex = C::kOnEvent;
        std::vector<QelData> pile, values;
        for (int32_t k = 1; k <= watched; ++k) pile.push_back(Obj(*zones[static_cast<size_t>(k - 1)]));
        for (int32_t k = 1; k <= 5; ++k) values.push_back(QelData(kExitBase + k));
        Write(aid::AID_CLICKABLE_PILE, Pile(pile));
        Write(aid::AID_RANKING, Pile(values));
        Write(aid::AID_4_193, Pile({Obj(host.CreateObject("fx1")), Obj(host.CreateObject("fxSpare")),
                                    Obj(host.CreateObject("fx2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_OBJECT_PILE, Pile({Obj(host.CreateObject("decor")), Obj(door)}));
        Write(aid::AID_CONTROLLER, Obj(controller));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The player entering zone k (6: an object no pile holds), with the event's code.
    bool Enter(int32_t k, double code = 0) {
        const Object& o = k <= 5 ? *zones[static_cast<size_t>(k - 1)] : *host.FindObject("stray");
        return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)});
    }
    bool Answer(double a) { return Run(C::kSortir, {QelData(a)}); }
    std::pair<double, double> Shown() { return {Num(r().firstEffectShown), Num(r().secondEffectShown)}; }
};

// Loaded for a player, its first sound played and the next one left pending.
class LoadedRoom : public SecretRoom {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
};

inline std::string Fade(const std::string& object, int shown) {
    return "FXSHOWHIDE(@" + object + ", " + std::to_string(shown) + ", 100, 50, 100, 1000, empty, empty)";
}

}  // namespace secret_test
