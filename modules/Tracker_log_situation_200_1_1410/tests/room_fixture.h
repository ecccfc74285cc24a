#pragma once
// Drives the ring room through the headless engine: object n of the room is "o<n>" (rings 2 to
// 4, the star 5, their places 7 to 9 and the away place 10, lasers 15 to 17 and 37 to 39,
// bursts 18 to 32, figures 33 to 36, 40 and 41, targets 42 to 47), three clickable objects (the
// exit first) with two exit values, the rings' parent.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1410.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1410;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1410";
inline constexpr double kExitValue1 = 141001, kExitValue2 = 141002;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> clickables;  // [k - 1]: clickable k
    Object* parent = nullptr;

    Room() : RoomFixtureBase(47) {
        for (int32_t k = 1; k <= 3; ++k) clickables.push_back(&host.CreateObject("c" + std::to_string(k)));
        parent = &host.CreateObject("parent");
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "rings", 0);
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*clickables[0]), Obj(*clickables[1]), Obj(*clickables[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_507, Obj(*parent));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusique);
    }
    static std::vector<std::string> Moved(int32_t ring, int32_t place) {
        return {"SETPARENT(" + O(ring) + ", " + O(place) + ")", "SETPOSITION(" + O(ring) + ", 5, 0, 0, 0)",
                "SETPARENT(" + O(ring) + ", @parent)"};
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
