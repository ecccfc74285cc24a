#pragma once
// Drives the lasers, sack and balls puzzle through the headless engine: lasers "laser1" to
// "laser4" with beams "beam1" to "beam4", the circle effects, the sack with its effect and
// tilting part, the ball and its moving parts, the wall and its part, kpk objects "kpk1" to
// "kpk12"; the exit "exit" and a zone "zone2" watched, exit values 3121 and 3122, spots "spot1"
// and "spot2".
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_312tkpk.h"
#include "random_draws.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace puzzle_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_312tkpk;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_312tkpk";

class Puzzle : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> lasers, beams, kpks;
    Object& exit = host.CreateObject("exit");
    Object& zone = host.CreateObject("zone2");

    Puzzle() : RoomFixtureBase(0) {
        for (int32_t k = 1; k <= 4; ++k) {
            lasers.push_back(&host.CreateObject("laser" + std::to_string(k)));
            beams.push_back(&host.CreateObject("beam" + std::to_string(k)));
        }
        for (int32_t k = 1; k <= 12; ++k) kpks.push_back(&host.CreateObject("kpk" + std::to_string(k)));
    }
    QelData Objects(const std::vector<Object*>& list) {
        std::vector<QelData> pile;
        for (Object* o : list) pile.push_back(Obj(*o));
        return Pile(pile);
    }
    static QelData Zeros(int32_t n) { return Pile(std::vector<QelData>(static_cast<size_t>(n), QelData(0.0))); }
    void Set(int32_t attribute, const char* name) { Write(attribute, Obj(host.CreateObject(name))); }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "puzzle", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_4_517, Objects(lasers));
        Write(aid::AID_4_194, Objects(beams));
        Write(aid::AID_4_729, Zeros(4));
        Write(aid::AID_4_466, Objects(kpks));
        Write(aid::AID_4_454, Zeros(12));
        Set(aid::AID_1_194, "circle1");
        Set(aid::AID_1_729, "circle2");
        Set(aid::AID_1_475, "sack");
        Set(aid::AID_1_720, "sackFx");
        Set(aid::AID_2_720, "tilt");
        Set(aid::AID_1_192, "riser");
        Set(aid::AID_1_476, "ball");
        Set(aid::AID_2_721, "solved");
        Set(aid::AID_1_721, "ballLift");
        Set(aid::AID_1_185, "sinker");
        Set(aid::AID_1_466, "wall");
        Set(aid::AID_2_722, "wallPart");
        Write(aid::AID_CONTROLLER, QelData(51.0));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(exit), Obj(zone)}));
        Write(aid::AID_RANKING, Pile({QelData(3121.0), QelData(3122.0)}));
        Write(aid::AID_4_193, Pile({Obj(host.CreateObject("spot1")), Obj(host.CreateObject("spot2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The engine's click on an object whose callback has the key at keyIndex.
    void ClickOn(const Object& o, int32_t keyIndex) {
        Write(aid::AID_CLICK, Obj(o));
        Run(keyIndex);
    }
    void Laser(int32_t k) { ClickOn(*lasers[static_cast<size_t>(k - 1)], C::kLaserClic); }
    void Kpk(int32_t k) { ClickOn(*kpks[static_cast<size_t>(k - 1)], C::kKpkClic); }
    double Entry(const QelData& pile, int32_t k) {
        QelData v;
        pile.PileEntry(k, v);
        return v.GetDoubleValue();
    }
    std::string Effect(int32_t row) const;
    void Quiet() {
        for (int32_t k : {C::kCheckBoule, C::kGestionBruit, C::kGestionMusiqueAmbiance}) StopTimer(k);
    }
};

class LoadedPuzzle : public Puzzle {
protected:
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

// The effect rows' sounds as SOUNDSTART2 calls.
inline std::string Puzzle::Effect(int32_t row) const {
    static const char* const rows[] = {
        "27, 50, 55, 80", "27, 40, 45, 80", "33, 50, 50, 80",  "29, 50, 50, 100", "30, 5, 50, 100", "31, 80, 45, 85",
        "32, 25, 45, 80", "30, 40, 50, 100", "33, 50, 50, 90", "29, 25, 50, 90",  "34, 40, 55, 80",
    };
    return std::string("SOUNDSTART2(id#") + rows[row] + ", 0, 0, 1000, empty)";
}

}  // namespace puzzle_test
