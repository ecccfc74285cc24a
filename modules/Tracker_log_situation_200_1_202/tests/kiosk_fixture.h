#pragma once
// Drives a kiosk scene (either build) through the headless engine: eight kiosk objects "k1" ...
// "k8" (k1 the exit) with a destination each, two arrival spots (the scene uses the first), the
// preset camera, two shadow-light piles and a controller.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_202.h"
#include "qel/build.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace kiosk_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline constexpr bool kFlashGame = KIOSK_FLASH_GAME;
inline constexpr int32_t kKiosks = 8;
// Destination of kiosk k: k1 leaves for 100; k2 just below the game's threshold, k3 on it.
inline constexpr double kDestinations[kKiosks] = {100, 2999, 3000, 4, 5, 6, 7, 8};

class Kiosk : public qel::test::RoomFixtureBase<C> {
protected:
    Object* arrival = nullptr;
    Object* camera = nullptr;
    Object* controller = nullptr;
    Object* stranger = nullptr;  // in no list

    Kiosk() : RoomFixtureBase(0) {
        for (int32_t k = 1; k <= kKiosks; ++k) objects.push_back(&host.CreateObject("k" + std::to_string(k)));
        arrival = &host.CreateObject("arrival");
        camera = &host.CreateObject("camera");
        controller = &host.CreateObject("controller");
        stranger = &host.CreateObject("stranger");
    }

    // Factory, Init, the world's attributes, then Activate(flags) as the engine starts a scene.
    Element& Make(int32_t flags = 7, int32_t kiosks = kKiosks) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "kiosk", 0);
        e->eventKeyIndex = C::kOnEvent;
        std::vector<QelData> list, destinations;
        for (int32_t k = 1; k <= kiosks; ++k) {
            list.push_back(Obj(*objects[static_cast<size_t>(k)]));
            destinations.push_back(QelData(kDestinations[k - 1]));
        }
        Write(aid::AID_CLICKABLE_PILE, Pile(list));
        Write(aid::AID_RANKING, Pile(destinations));
        Write(aid::AID_4_193, Pile({Obj(*arrival), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The user comes to kiosk k (event 0 of the scene's watch).
    bool Approach(int32_t k, double event = 0) {
        return Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[static_cast<size_t>(k)]), QelData(event)});
    }
    std::vector<std::string> Questions() const { return CallsOf("ASKQUESTION"); }
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
    static std::string Ask(int32_t text) { return "ASKQUESTION(" + std::to_string(text) + ", id#5)"; }
    static std::string Report(int32_t code, double value) {
        return "QELLOGTOASP(no-id, " + std::to_string(code) + ", " + Fmt(value) + ")";
    }
};

// A scene started for a player, its trace cleared.
class LoadedKiosk : public Kiosk {
protected:
    void SetUp() override {
        host.User().player = true;
        Make();
        Clear();
    }
};

}  // namespace kiosk_test
