// The ambient noise of both rooms that hold it: one routine, each room's own sounds, step and
// pause. The syllable-board room is driven here beside the chain room.
#include <cstdio>

#include "Tracker_log_situation_200_1_204.h"
#include "chain_fixture.h"

using namespace chain_test;

namespace {

using Board = CTracker_log_situation_200_1_204;

struct NoiseRoom {
    const char* module;
    int32_t kind, tableSize, ownKey;
    qel::Random15& (*random)();
    // Step k's sound index, volume and time.
    struct Step {
        int32_t sound;
        double volume, time;
    } steps[11];
    double perDraw, base;
};

const NoiseRoom kRooms[] = {
    {"Tracker_log_situation_200_1_1308", C::kKind, C::kTableShare, 61, &C::QelRandom,
     {{76, 90, 1000}, {77, 90, 1000}, {78, 90, 1000}, {79, 90, 1000}, {80, 90, 1000}, {81, 90, 1000},
      {82, 85, 1500}, {83, 80, 1000}, {84, 80, 1000}, {81, 90, 1000}, {85, 80, 1000}},
     10, 6000},
    {"Tracker_log_situation_200_1_204", Board::kKind, Board::kTableShare, 17, &Board::QelRandom,
     {{45, 80, 1000}, {46, 90, 1000}, {47, 85, 1500}, {45, 80, 1000}, {48, 80, 1000}, {47, 85, 1500},
      {49, 80, 1000}, {46, 90, 1000}, {47, 85, 1500}, {48, 80, 1000}, {49, 80, 1000}},
     100, 4000},
};

std::string Fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
uint32_t SeedFor(int32_t first) {
    for (uint32_t seed = 1;; ++seed) {
        qel::Random15 trial;
        trial.Seed(seed);
        if (trial.Next() == first) return seed;
    }
}

class Noise : public ::testing::Test {
protected:
    Host host;
    std::vector<std::string> Calls(const Element& e) const { return host.callArgs(&e); }
};

TEST_F(Noise, EachRoomPlaysStepZeroFiveSecondsAfterLoadingAndAgainAfterStepTen) {
    for (const NoiseRoom& room : kRooms) {
        Element& e = host.create(room.module, room.kind, room.tableSize, 7, room.module);
        host.ClearTrace();
        host.Advance(4999);
        EXPECT_THAT(host.runTimes(e, room.ownKey), IsEmpty()) << room.module;
        host.Advance(1);
        EXPECT_THAT(host.runTimes(e, room.ownKey), ElementsAre(host.Now())) << room.module;
        for (int32_t run = 1; run < 12; ++run) host.RunIndex(e, room.ownKey);
        std::vector<std::string> played, expected;
        for (const std::string& c : Calls(e))
            if (c.rfind("SOUNDSTART2(", 0) == 0) played.push_back(c.substr(12, c.find(',') - 12));
        for (int32_t step : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0})
            expected.push_back("id#" + std::to_string(room.steps[step].sound));
        EXPECT_THAT(played, ElementsAreArray(expected)) << room.module;
    }
}

TEST_F(Noise, ARunPlaysItsStepThenArmsTheNextAfterAnUnroundedPauseInTheRoomsRange) {
    for (const NoiseRoom& room : kRooms) {
        Element& e = host.create(room.module, room.kind, room.tableSize, 0, room.module);
        const std::string own = "id#" + std::to_string(room.ownKey);
        for (int32_t step = 0; step <= 11; ++step) {
            const NoiseRoom::Step& s = room.steps[step % 11];
            // Draws 0 and 100 at the ends, one in between that shows no rounding.
            const int32_t draw = step == 0 ? 0 : step == 1 ? 32767 : 4045 + step;
            room.random().Seed(SeedFor(draw));
            host.ClearTrace();
            host.RunIndex(e, room.ownKey);
            const double pause = draw * 100.0 / 32767.0 * room.perDraw + room.base;
            EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(" + own + ")",
                                              "SOUNDSTART2(id#" + std::to_string(s.sound) + ", 50, 50, " + Fmt(s.volume) +
                                                  ", 0, 0, " + Fmt(s.time) + ", empty)",
                                              "STARTLOGIC(" + own + ", " + Fmt(pause) + ", -1, empty)"))
                << room.module << " step " << step;
        }
        EXPECT_EQ(room.perDraw * 100 + room.base, room.kind == C::kKind ? 7000 : 14000);
    }
}

TEST_F(Noise, AStepOutsideTheCyclePlaysNothingAndARunWithoutASurfaceArmsNothing) {
    Element& chain = host.create(kRooms[0].module, C::kKind, C::kTableShare, 0, "chain");
    C& c = *static_cast<C*>(chain.logic());
    c.noiseStep = QelData(11.0);
    host.ClearTrace();
    host.RunIndex(chain, 61);
    EXPECT_THAT(Calls(chain), ElementsAre("STOPLOGIC(id#61)", Like("STARTLOGIC(id#61, *)")));
    EXPECT_EQ(c.noiseStep.GetDoubleValue(), 0);
    Element& board = host.create(kRooms[1].module, Board::kKind, Board::kTableShare, 0, "board");
    Board& b = *static_cast<Board*>(board.logic());
    b.noiseStep = QelData(10.0);
    CSurface* kept = b.surface;
    b.surface = nullptr;
    host.ClearTrace();
    EXPECT_FALSE(b.GestionBruit(nullptr));
    b.surface = kept;
    EXPECT_THAT(Calls(board), IsEmpty());
    EXPECT_EQ(b.noiseStep.GetDoubleValue(), 10);
    host.RunIndex(board, 17);
    EXPECT_EQ(b.noiseStep.GetDoubleValue(), 0);  // step 10 played, the next is 0
}

}  // namespace
