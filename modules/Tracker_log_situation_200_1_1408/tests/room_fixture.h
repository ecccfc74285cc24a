#pragma once
// Drives the laser-and-diamond room through the headless engine with a small world of its own:
// object n of the room is the world object "o<n>", three exits report two codes, and the
// player stands far from every shutter unless a test moves it.
#include <initializer_list>
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1408.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1408;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 57;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1408";
// Exit codes: exits 1 and 2 have one, exit 3 none.
inline constexpr double kCode1 = 140801, kCode2 = 140802;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> exits;  // exits[k - 1]: exit k
    Object* arrival = nullptr;
    Object* diamondCamera = nullptr;
    Object* finalCamera = nullptr;
    Object* finalObject = nullptr;

    Room() : RoomFixtureBase(kObjects) {}

    void SetUp() override {
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        arrival = &host.CreateObject("arrival");
        diamondCamera = &host.CreateObject("diamondCamera");
        finalCamera = &host.CreateObject("finalCamera");
        finalObject = &host.CreateObject("finalObject");
        host.MoveObject(host.User(), 50000, 0, 50000);
    }

    // Factory, Init, the world's piles written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(kModule, Host::GeneratedTable(tableSize), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;  // the room's watches report to OnEvent
        WriteWorld();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void WriteWorld() {
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(*exits[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kCode1), QelData(kCode2)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*diamondCamera));
        Write(aid::AID_1_184, Obj(*finalCamera));
        Write(aid::AID_1_728, Obj(*finalObject));
    }

    static std::string Ran(int32_t index) { return "ExecuteMethode(" + Key(index) + ")"; }
    // The handles the engine gave back in the room's calls of `name`, in order, as the trace shows them.
    std::vector<std::string> Returned(const std::string& name) const { return host.returnedOf(*e, name); }
    // Every member of the room in their order as the trace shows them, those named shown as "-":
    // what a refusal leaves as it was.
    std::vector<std::string> Members(std::initializer_list<QelData C::*> except = {}) {
        std::vector<std::string> out;
        for (QelData* m = &r().attribut3_30; m <= &r().valeurSauvee6; ++m) {
            bool skip = false;
            for (QelData C::*x : except) skip = skip || m == &(r().*x);
            out.push_back(skip ? "-" : host.Describe(*m, e));
        }
        return out;
    }
    // The ambient sound stopped, for tests of one routine at a time.
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusic);
    }
};

// A room loaded, with its ambient sound stopped and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace room_test
