// What the room draws of the race: the results list and its colours, the gain it arms for a
// local winner, the live rank line, the mini-map of the riders, and the zone event it passes on.
#include "room_fixture.h"

using namespace race_room_test;

namespace {

// Colours are packed one byte per channel with the first channel lowest, so this one is 100 +
// 25600 + 16711680 = 16737380.
constexpr double kHeading = 100 + 256 * 100 + 65536 * 255;
constexpr double kOwn = 255 + 256 * 50 + 65536 * 50;
constexpr double kOther = 255 + 256 * 215 + 65536 * 94;

// Builds the trace line of one LISTSETFORMAT call. %.15g keeps a colour such as 16737380 in plain
// digits, where a bare %g would round it to 1.67374e+07 and match nothing.
std::string Format(int32_t column, double colour, int32_t style) {
    char text[96];
    std::snprintf(text, sizeof text, "LISTSETFORMAT(%d, %.15g, %d, 0)", column, colour, style);
    return text;
}

class Display : public Room {
protected:
    Object* playerC = nullptr;
    // Puts playerA in slot 1, the local user in 2, playerB in 3 and playerC in 4, the numbers the
    // rankings below refer to. The trace is cleared last so that the calls made while building the
    // room do not count.
    void SetUp() override {
        Room::SetUp();
        playerC = &host.CreateObject("playerC");
        Make(false);
        r().playerSlots = Pile({Obj(*playerA), Obj(host.User()), Obj(*playerB), Obj(*playerC)});
        Clear();
    }
};

TEST_F(Display, TheResultsListTheRanksInTheirOrderTheUsersRowInItsOwnColour) {
    r().playerCount = QelData(4.0);
    // The ranking holds slots in order of rank and the times are indexed by slot: rank 1 is slot
    // 3, playerB, whose time is the third one, 88.7.
    r().ranking = NumberPile({3, 2, 1, 4});
    r().finishTimes = NumberPile({101.5, 95.2, 88.7, -1});
    Run(C::kAffichResult);
    const std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 8u);
    // The first eight calls set the list up and do not depend on the riders, so they are compared
    // apart from the rows.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 8),
                ElementsAre("LISTINIT(-1, empty)", "LISTINIT(0, 10)", Format(0, kHeading, 7), Format(1, kHeading, 7),
                            Format(2, kHeading, 7), Format(3, kHeading, 7), "LISTADDENTRY(6, 60, 3201, 3202, 3203)",
                            "LISTADDENTRY(3, 30, empty, empty, empty)"));
    std::vector<std::string> expected;
    const struct {
        double colour;
        const char* row;
    } rows[] = {{kOther, "LISTADDENTRY(4, 50, 1, @playerB, 88.7)"},
                {kOwn, "LISTADDENTRY(4, 50, 2, @user, 95.2)"},
                {kOther, "LISTADDENTRY(4, 50, 3, @playerA, 101.5)"},
                {kOther, "LISTADDENTRY(7, 50, 3204, @playerC, -1)"}};
    // The three column formats come before the row they colour. playerC, with the time -1, gets
    // the text 3204 in place of a rank number.
    for (const auto& row : rows) {
        expected.push_back(Format(1, row.colour, 7));
        expected.push_back(Format(2, row.colour, 1));
        expected.push_back(Format(3, row.colour, 1));
        expected.push_back(row.row);
    }
    expected.push_back("LISTADDENTRY(3, 60, empty, empty, empty)");
    expected.push_back("LISTSHOW()");
    // Key 29 is FermeFenetre, started with the 15000 of resultDelay.
    expected.push_back("STARTLOGIC(id#29, 15000, -1, empty)");
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 8, calls.end()), ElementsAreArray(expected));
    EXPECT_EQ(Num(r().loopIndex), 5);  // left past the last rank
}

// The first case ranks slot 2, the local user, first with the time 64.5, so key 15, AffichGain, is
// started at 15000 + 1000.
TEST_F(Display, AWinWithAFinishTimeArmsTheGainAfterTheListClosesAndWithoutOneItDoesNot) {
    r().playerCount = QelData(2.0);
    r().ranking = NumberPile({2, 1});
    r().finishTimes = NumberPile({70, 64.5});
    Run(C::kAffichResult);
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#15, 16000, -1, empty)", "STARTLOGIC(id#29, 15000, -1, empty)"));
    // The ranking still puts the user first; only the time has gone, which shows that the rank
    // alone does not arm the gain.
    r().finishTimes = NumberPile({70, -1});
    Clear();
    Run(C::kAffichResult);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#29, 15000, -1, empty)"));
    EXPECT_THAT(CallsOf("LISTADDENTRY"), Contains("LISTADDENTRY(7, 50, 3204, @user, -1)"));
}

// Slot 2 is the third entry of the ranking, so the line reads rank 3 of 5 players.
TEST_F(Display, TheRankLineReadsTheLocalSlotsRankOutOfThePlayers) {
    r().playerCount = QelData(5.0);
    r().ranking = NumberPile({4, 5, 2, 1, 3});
    r().loopIndex = QelData(2.0);  // the local user's slot
    Run(C::kAffichClassPartiel);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([4, 5, 2, 1, 3], 1000, 2, 0)",
                                     "DISPLAYLABEL(8, 3214, 3, 3213, 5, 40, 255, 0.03, 0.748, 0, -4)"));
    // Slot 6 is not in the pile, and the line is still drawn, with rank 0.
    r().loopIndex = QelData(6.0);  // not ranked
    Clear();
    Run(C::kAffichClassPartiel);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(8, 3214, 0, 3213, 5, 40, 255, 0.03, 0.748, 0, -4)"));
}

// ---------------------------------------------------------------- mini-map

TEST_F(Display, TheMiniMapDrawsTheOthersThenTheLocalUserInItsSlotsLabel) {
    // A rider's label is 8 plus its slot: playerA gets 9, playerB 11 and the user, drawn last and
    // in colour 255, gets 10. The positions are left open here and checked in the marker test.
    r().playerSlots = Pile({Obj(*playerA), Obj(host.User()), Obj(*playerB)});
    r().playerCount = QelData(3.0);
    Run(C::kDisplayPlayers);
    auto labels = CallsOf("DISPLAYLABEL");
    ASSERT_THAT(labels, SizeIs(3));
    EXPECT_THAT(labels[0], Like("DISPLAYLABEL(9, 3216, empty, empty, empty, 20, 16777215, %, %, 8, 2900)"));
    EXPECT_THAT(labels[1], Like("DISPLAYLABEL(11, 3216, empty, empty, empty, 20, 16777215, %, %, 8, 2900)"));
    EXPECT_THAT(labels[2], Like("DISPLAYLABEL(10, 3216, empty, empty, empty, 20, 255, %, %, 8, 2900)"));

    // Slot 3 holding a number counts as the local user's; an empty object is skipped; a slot
    // beyond the end of the pile draws nothing.
    r().playerSlots = Pile({Obj(host.User()), qel::NoObject(), QelData(0.0)});
    // The user is also in slot 1, yet the single label is 11, from slot 3: the later match
    // decides. The count of 5 runs past the three entries on purpose.
    r().playerCount = QelData(5.0);
    Clear();
    Run(C::kDisplayPlayers);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(Like("DISPLAYLABEL(11, 3216, empty, empty, empty, 20, 255, %, %, 8, 2900)")));
    // Nobody in the slots: the local user alone, in label slot 8.
    r().playerCount = QelData(0.0);
    // The pile still has its three entries, so it is the player count that bounds the loop.
    Clear();
    Run(C::kDisplayPlayers);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(Like("DISPLAYLABEL(8, 3216, empty, empty, empty, 20, 255, %, %, 8, 2900)")));
}

TEST_F(Display, AMarkerStandsWhereTheRidersPositionFallsOnTheMap) {
    // The first case is the map's origin; the other two move one full extent along a single axis.
    // z + 47115 takes 0.10491803 off screen x, and x + 57300 takes 0.17 off screen y.
    const struct {
        double x, z;
        const char* screen;
    } cases[] = {{23200, 46500, "0.86229508, 0.64347826"},
                 {23200, 93615, "0.75737705, 0.64347826"},
                 {80500, 46500, "0.86229508, 0.47347826"}};
    for (const auto& c : cases) {
        host.MoveObject(*playerA, c.x, 777, c.z);
        r().minimapPlayer = Obj(*playerA);
        // Label 4 is drawn as 8 + 4 = 12.
        r().minimapLabel = QelData(4.0);
        Clear();
        Run(C::kDisplayJoueur);
        EXPECT_THAT(Calls(), ElementsAre(Like("GETPOSITION(@playerA, 1, %, %, %)"),
                                         std::string("DISPLAYLABEL(12, 3216, empty, empty, empty, 20, 16777215, ") +
                                             c.screen + ", 8, 2900)"));
        EXPECT_EQ(Num(r().work3), 777);  // the height
    }
}

// The two events differ in their third value alone. count() is used for the first check because it
// looks the signal up without creating it.
TEST_F(Display, AZoneEventWithThirdValueZeroTellsTheRaceSituationTheLocalUser) {
    Run(C::kOnEvent, {Obj(*watched), QelData(5.0), QelData(1.0)});
    EXPECT_FALSE(controller->attributes.count(aid::AID_BASIC_SIGNAL));
    Run(C::kOnEvent, {Obj(*watched), QelData(5.0), QelData(0.0)});
    EXPECT_TRUE(controller->attributes[aid::AID_BASIC_SIGNAL] == Obj(host.User()));
}

}  // namespace
