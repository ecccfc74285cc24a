#pragma once
// Drives room 1001 through the headless engine: object n of the room is "o<n>" (levers 1 to 4,
// their handles 13 to 16, the stairs 17, grille 2 18, the wall 19, grille 1 20).
#include "Tracker_log_situation_200_1_1001.h"
#include "puzzle_room_fixture.h"

namespace room_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1001;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1001";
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
