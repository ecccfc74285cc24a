#pragma once
// Drives the totem room through the headless engine: object n of the room is "o<n>" (the totem's
// effects 3 to 6, the great griffin 7), three clickable objects (the exit first) with two exit
// values, the presets' camera.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1407.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace room_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1407;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1407";
inline constexpr double kExitValue1 = 140701, kExitValue2 = 140702;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> clickables;  // [k - 1]: clickable k
    Object* camera = nullptr;

    Room() : RoomFixtureBase(7) {
        for (int32_t k = 1; k <= 3; ++k) clickables.push_back(&host.CreateObject("c" + std::to_string(k)));
        camera = &host.CreateObject("camera");
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "totem", 0);
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*clickables[0]), Obj(*clickables[1]), Obj(*clickables[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Quiet() {
        for (int32_t k : {int32_t{C::kGestionBruit}, int32_t{C::kGestionMusique}, int32_t{C::kLoadTimerKey}})
            StopTimer(k);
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
