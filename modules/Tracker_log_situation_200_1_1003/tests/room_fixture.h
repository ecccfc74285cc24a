#pragma once
// Drives room 1003 through the headless engine: object n of the room is "o<n>" (the plinth
// control 1, the bell control 2, the liquid's effect 14, the liquid 15, the plinth 16 at the
// origin, the bell control's moving piece 18, the bell 20); a bell camera, a ride camera, the range
// anchor at the origin, the linked element 500 away and the plinth zone.
#include "Tracker_log_situation_200_1_1003.h"
#include "puzzle_room_fixture.h"

namespace room_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1003;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1003";

class Room : public qel::test::PuzzleRoomFixture<C> {
protected:
    Object* bellCamera = nullptr;
    Object* rideCamera = nullptr;
    Object* anchor = nullptr;
    Object* linked = nullptr;
    Object* zone = nullptr;

    Room() : PuzzleRoomFixture(kModule, 20) {
        bellCamera = &host.CreateObject("bellCamera");
        rideCamera = &host.CreateObject("rideCamera");
        anchor = &host.CreateObject("anchor");
        linked = &host.CreateObject("linked");
        zone = &host.CreateObject("zone");
        host.MoveObject(*linked, 500, 0, 0);
    }
    Element& Make(int32_t flags = 7) {
        return MakeWith(flags, [this] {
            Write(aid::AID_1_184, Obj(*bellCamera));
            Write(aid::AID_1_188, Obj(*rideCamera));
            Write(aid::AID_1_726, Obj(*anchor));
            Write(aid::AID_1_728, Obj(*linked));
            Write(aid::AID_1_725, Obj(*zone));
        });
    }
    // What the room wrote into the linked element.
    QelData Linked(int32_t attribute) { return linked->attributes[attribute]; }
};

// A room loaded, its timers stopped and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace room_test
