#pragma once
// Drives the spaceship scene through the headless engine with a world of two team bases: under
// the bases' holder "bases", team t's base "base<t>" (tracker 100 + t) holds the pieces
// "piece<n>" (trackers 1 to 21), the marker (30), the film cameras (40 to 42), the complete
// ship's object (45), the arrival points (50 to 55), the two buttons' parts (59, 60) and four
// seats (91 to 94); the labels' holder "labels" holds "label<p>" (trackers 61 to 84); the ship.
// Objects 1 to 3 are watched, 4 and 5 the buttons; two exits with their values.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_vaisseau.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace scene_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_vaisseau;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_vaisseau";
inline constexpr double kExitValue1 = 5201, kExitValue2 = 5202;

class Scene : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> exits;
    Object* bases = nullptr;
    Object* labels = nullptr;
    Object* ship = nullptr;

    Scene() : RoomFixtureBase(5) {
        for (int32_t k = 1; k <= 2; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        bases = &host.CreateObject("bases");
        labels = &host.CreateObject("labels");
        ship = &host.CreateObject("ship");
        for (int32_t t = 1; t <= 2; ++t) {
            const std::string b = "base" + std::to_string(t);
            Object& base = Part(*bases, b, 100 + t);
            for (int32_t n = 1; n <= 21; ++n) Part(base, b + "piece" + std::to_string(n), n);
            for (int32_t n : {30, 40, 41, 42, 45, 50, 51, 52, 53, 54, 55, 59, 60, 91, 92, 93, 94})
                Part(base, b + "t" + std::to_string(n), n);
        }
        for (int32_t p = 1; p <= 24; ++p) Part(*labels, "label" + std::to_string(p), 60 + p);
    }
    Object& Part(Object& parent, const std::string& name, int32_t tracker) {
        Object& o = host.CreateObject(name);
        o.tracker = tracker;
        host.SetParent(o, &parent);
        return o;
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "ship", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_4_185, Pile({Obj(*bases), Obj(*labels), Obj(*ship)}));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1])}));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        // Team 2 is players 5, 9, 1 and 5 again; team 1 players 2, 3, 4, 6.
        std::vector<QelData> rosters;
        for (double p : {2, 3, 4, 6, 5, 9, 1, 5}) rosters.push_back(QelData(p));
        Write(aid::AID_4_188, Pile(rosters));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The team data as the page writes them: the pieces mounted so far and the team code, then
    // the signal. The page's pile runs on past the code: what follows it is no letter.
    void TeamData(double pieces, double a, double b, double c) {
        std::vector<QelData> pile(26, QelData(0.0));
        pile.push_back(QelData(pieces));
        for (double letter : {a, b, c}) pile.push_back(QelData(letter));
        pile.push_back(QelData(7.0));
        Write(aid::AID_4_30, Pile(pile));
        Write(aid::AID_3_30, QelData(1.0));
    }
    void Quiet() {
        for (int32_t k : {int32_t{C::kGestionBruit}, int32_t{C::kGestionMusiqueAmbiance}, int32_t{C::kDetect},
                          int32_t{C::kMessages}})
            StopTimer(k);
    }
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
};

}  // namespace scene_test
