#pragma once
// Drives the gangway room through the headless engine with a small world of its own: object n
// of the room is the world object "o<n>", three exits report two codes, the player stands far
// from every object unless a test moves it and rides nothing unless a test mounts it.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1310.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1310;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 102;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1310";
// Exit codes: exits 1 and 2 have one, exit 3 none.
inline constexpr double kCode1 = 131001, kCode2 = 131002;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> exits;  // exits[k - 1]: exit k
    Object* arrival = nullptr;
    Object* camera = nullptr;
    Object* mount = nullptr;

    Room() : RoomFixtureBase(kObjects) {}

    void SetUp() override {
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        arrival = &host.CreateObject("arrival");
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
        host.MoveObject(host.User(), 50000, 0, 50000);
        // The Davudevo and what takes its place far from the shower and the trap's point.
        for (int32_t n : {54, 56}) host.MoveObject(*objects[n], 20000.0 * n, 0, 0);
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
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
    }

    // The handles the engine gave back in the room's calls of `name`, in order, as the trace shows them.
    std::vector<std::string> Returned(const std::string& name) const { return host.returnedOf(*e, name); }
    // The ambient sound stopped, for tests of one routine at a time.
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
    }
    // The player riding the mount, or on foot.
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }
    // A watch event as the engine reports it: the player, the object met, the code, a measure.
    void Meet(Object& o, double code = 0) {
        host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code), QelData(0.0)}, "watch");
    }
    void Meet(int32_t n, double code = 0) { Meet(*objects[n], code); }
};

// A room loaded and prepared (its gangways closed at load, its preparation over), the player on
// foot, its ambient sound stopped, its click lock free and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        Walk();
        Make();
        EndAll();
        Quiet();
        Advance(15000);
        Clear();
    }
};

}  // namespace room_test
