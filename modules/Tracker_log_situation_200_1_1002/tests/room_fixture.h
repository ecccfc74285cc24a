#pragma once
// Drives room 1002 through the headless engine: object n of the room is "o<n>" (controls 1 to
// 5, the plinth 10, the levers 11 and 13, the lift 12, the light 18, the grilles 19 and 20).
#include "Tracker_log_situation_200_1_1002.h"
#include "puzzle_room_fixture.h"

namespace room_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1002;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1002";
inline constexpr double kExitValue1 = qel::test::kPuzzleExitValue1;

class Room : public qel::test::PuzzleRoomFixture<C> {
protected:
    Room() : PuzzleRoomFixture(kModule, 20) {}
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
