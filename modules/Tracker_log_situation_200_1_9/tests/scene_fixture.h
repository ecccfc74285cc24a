#pragma once
// Drives the zone 9 scene through the headless engine: object n of the scene is "o<n>" (symbols
// 1 to 20, the submit object 21, the entry effect 23, the slider 24, the Manimak 25, the relay 31,
// the monoliths 32 to 52 with their parts of trackers 91 to 96, the film eyes 53 and 54 and their
// target 55); three exits and a fourth watched zone, two exit codes, three arrival points, a
// camera object; thirty combinations, of which 1 is (1 2 3 4 5), 2 is (0 0 0 0 7), 3 is
// (0 0 0 1 2), 4 and 5 both (3 3 3 3 3), and the others (19 19 19 19 19).
#include <array>
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_9.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace scene_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_9;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_9";
inline constexpr double kExitCode1 = 901, kExitCode2 = 902;

inline std::array<int32_t, 5> Combination(int32_t n) {
    switch (n) {
        case 1: return {1, 2, 3, 4, 5};
        case 2: return {0, 0, 0, 0, 7};
        case 3: return {0, 0, 0, 1, 2};
        case 4:
        case 5: return {3, 3, 3, 3, 3};
        default: return {19, 19, 19, 19, 19};
    }
}

class Scene : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> watched;  // exits 1 to 3, then a zone
    std::vector<Object*> arrivals;
    Object* camera = nullptr;

    Scene() : RoomFixtureBase(55) {
        for (const char* name : {"exit1", "exit2", "exit3", "zone4"}) watched.push_back(&host.CreateObject(name));
        for (int32_t k = 1; k <= 3; ++k) arrivals.push_back(&host.CreateObject("arrival" + std::to_string(k)));
        camera = &host.CreateObject("camera");
        for (int32_t m = 32; m <= 52; ++m)
            for (int32_t t = 91; t <= 96; ++t) {
                Object& part = host.CreateObject("m" + std::to_string(m) + "_" + std::to_string(t));
                part.tracker = t;
                host.SetParent(part, objects[m]);
            }
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "scene", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        std::vector<QelData> w, a;
        for (Object* o : watched) w.push_back(Obj(*o));
        for (Object* o : arrivals) a.push_back(Obj(*o));
        Write(aid::AID_CLICKABLE_PILE, Pile(w));
        Write(aid::AID_RANKING, Pile({QelData(kExitCode1), QelData(kExitCode2)}));
        Write(aid::AID_4_193, Pile(a));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        const int32_t symbolAids[5] = {aid::AID_4_723, aid::AID_4_722, aid::AID_4_721, aid::AID_4_720, aid::AID_4_729};
        for (int32_t k = 0; k < 5; ++k) {
            std::vector<QelData> pile;
            for (int32_t n = 1; n <= 30; ++n) pile.push_back(QelData(static_cast<double>(Combination(n)[k])));
            Write(symbolAids[k], Pile(pile));
        }
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    void Enter(const std::vector<int32_t>& symbols) {
        for (int32_t s : symbols) Click(s);
    }
    void Submit() { Click(21); }
    // The combination numbers published to the relay object, in order.
    std::vector<std::string> Published() const { return CallsOf("NETSETVALUE"); }
    void Quiet() { StopTimer(C::kGestionBruit); }
};

class LoadedScene : public Scene {
protected:
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace scene_test
