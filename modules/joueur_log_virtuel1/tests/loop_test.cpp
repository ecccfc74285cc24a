// The virtual player's activity loop: entering, the hour's chat permission, the states, the
// chat lines and their expressions, and leaving; for the build these tests are compiled for.
#include "player_fixture.h"

namespace player_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class Loop : public PlayerTest {};

// ---------------------------------------------------------------- entering

TEST_F(Loop, AnAbsentPlayerEntersUnderASlotOfItsBlock) {
    Draws({{0, 49}, At(30), kAny, kAny, kAny});
    RunLoop();
    // Slot floor(30 × 19.99 ÷ 100 + 1) = 6 of block 3: identity 46.
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 0, 0)", Like("FLOOR(%, %)"),
                                     "SETFANTOME(@player, -1, -1, -1, 1)", "SETPARENT(@player, @room)",
                                     "SETPOSITION(@player, 5, 0, 0, 0)", "SHOW(@player)", "STOPLOGIC(id#585)",
                                     Like("STARTLOGIC(id#585, %, -1, empty)"), "RAZEXPR(@player, 0)",
                                     Like("STARTEXPR(205, 0, %, 0.5, empty, empty)"),
                                     Like("STARTEXPR(206, 0, %, 0.5, empty, empty)")));
    EXPECT_EQ(Num(r().identitySlot), 6);
    EXPECT_EQ(Num(host.read(*e, aid::AID_PLAYER)), 46);
    EXPECT_EQ(State(), vp::kWalk);
    EXPECT_EQ(NextState(), vp::kWalk);
    EXPECT_TRUE(e->object().shown);
    EXPECT_EQ(host.ObjectAt(e->object().parent), &room);
    EXPECT_EQ(Num(e->object().kept["ghost"]), 1);
}

// The delay after entering is 3 to 6 s, the faces' weights 0.05 + d ÷ 600 and 0.1 + d ÷ 1000.
TEST_F(Loop, EnteringRestartsTheLoopAndSetsTheFace) {
    struct Case {
        Range delayDraw, faceDraw, secondFaceDraw;
        std::string delay, first, second;
    };
    const Case cases[] = {{{0, 0}, kAny, kAny, "3000", "", ""},
                          {{100, 100}, kAny, kAny, "6000", "", ""},
                          {kAny, At(60), kAny, "", "0.15", ""},
                          // the second face's bounds: 0.1 at a draw of 0, 0.2 at 100
                          {kAny, kAny, {0, 0}, "", "", "0.1"},
                          {kAny, kAny, {100, 100}, "", "", "0.2"}};
    for (const Case& c : cases) {
        Make();
        Draws({{0, 49}, kAny, c.delayDraw, c.faceDraw, c.secondFaceDraw});
        RunLoop();
        if (!c.delay.empty()) {
            EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#585, " + c.delay + ", -1, empty)"));
        }
        if (!c.first.empty()) {
            EXPECT_THAT(CallsOf("STARTEXPR"), Contains(Like("STARTEXPR(205, 0, " + c.first + "*, 0.5, empty, empty)")));
        }
        if (!c.second.empty()) {
            EXPECT_THAT(CallsOf("STARTEXPR"), ElementsAre(Like("STARTEXPR(205, 0, %, 0.5, empty, empty)"),
                                                          "STARTEXPR(206, 0, " + c.second + ", 0.5, empty, empty)"));
        }
    }
}

// With n players the chance is appearChance × (10 − n) ÷ 10 percent; from ten on it stays away
// and leaves the chat permission as it was.
TEST_F(Loop, TheChanceOfEnteringFollowsThePlayerCount) {
    struct Case {
        int players;
        double draw;
        bool enters;
    };
    const Case cases[] = {{0, 49.99, true}, {0, 50, false}, {4, 29.99, true}, {4, 30, false},
                          {9, 4.99, true},  {9, 5, false},  {10, 0, false},   {12, 0, false}};
    for (const Case& c : cases) {
        Make();
        Players(c.players);
        r().talkAllowed = N(7);
        Draws({At(c.draw), kAny, kAny, kAny, kAny});
        RunLoop();
        const std::string which = std::to_string(c.players) + " players, draw " + std::to_string(c.draw);
        EXPECT_EQ(host.called(*e, "SHOW(@player)"), c.enters) << which;
        EXPECT_EQ(State(), c.enters ? vp::kWalk : vp::kAbsent) << which;
        EXPECT_EQ(Num(Base(Cjoueur_log::playerCount)), c.players) << which;
        if (c.players < 10) {
            EXPECT_EQ(Num(Base(Cjoueur_log::activityPercent)), 10.0 * (10 - c.players)) << which;
            EXPECT_EQ(Num(r().talkAllowed), 1) << which;
        } else {
            EXPECT_EQ(Num(r().talkAllowed), 7) << which;
            EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 0, 0)")) << which;
        }
    }
}

// The slot drawn runs from 1 to 20; the slot of the last entry keeps the player away that run.
TEST_F(Loop, TheIdentityComesFromTheSlotDrawnAndRepeatsNone) {
    struct Case {
        double draw;
        double slot;
    };
    for (const Case& c : {Case{0, 1}, Case{100, 20}, Case{50, 10}}) {
        Make();
        Enter(c.draw);
        EXPECT_EQ(Num(r().identitySlot), c.slot) << c.draw;
        EXPECT_EQ(Num(host.read(*e, aid::AID_PLAYER)), 40 + c.slot) << c.draw;
    }
    Make();
    r().identitySlot = N(10);
    Draws({{0, 49}, At(50), kAny});
    RunLoop();
    EXPECT_FALSE(host.called(*e, "SHOW(@player)"));
    EXPECT_EQ(State(), vp::kAbsent);
    EXPECT_TRUE(host.read(*e, aid::AID_PLAYER).IsEmpty());
}

// The hour of the local clock, read on every try to enter, sets the chat permission.
TEST_F(Loop, ChatLinesAreAllowedOnlyInTheBuildsHours) {
    for (int hour = 0; hour < 24; ++hour) {
        const bool allowed = (hour >= 9 && hour <= 19) || (kFemale && hour <= 5);
        EXPECT_EQ(P::ChatHour(hour), allowed) << hour;
        host.SetLocalTime(AtHour(hour) + 1799);
        Draws({{99, 100}});
        RunLoop();
        EXPECT_EQ(Num(r().talkAllowed), allowed ? 1 : 0) << hour;
        EXPECT_EQ(Num(Base(Cjoueur_log::hourOfDay)), hour) << hour;
    }
}

// ---------------------------------------------------------------- standing and walking

TEST_F(Loop, StandingStartsAWalk85TimesIn100) {
    for (const auto& [draw, next] : {std::pair{84.99, vp::kWalk}, std::pair{85.0, vp::kIdle}}) {
        SetState(vp::kIdle, vp::kIdle);
        Draws({At(draw)});
        RunLoop();
        EXPECT_EQ(State(), vp::kIdle) << draw;
        EXPECT_EQ(NextState(), next) << draw;
        EXPECT_THAT(Calls(), IsEmpty());
    }
}

// A state asked for is taken at the next run, which handles it at once, nested.
TEST_F(Loop, AStateAskedForIsHandledAtOnce) {
    SetState(vp::kIdle, vp::kLook);
    Draws({{50, 100}, kAny, {99, 100}});  // stays, turns, says nothing
    RunLoop();
    EXPECT_EQ(State(), vp::kLook);
    EXPECT_THAT(Calls(), Contains(Like("STARTANIMROTATE(*)")));
    Clear();
    SetState(vp::kLook, vp::kWalk);
    Draws({{50, 100}, kAny, kAny, kAny, kAny, {99, 100}});
    RunLoop();
    EXPECT_EQ(State(), vp::kWalk);
    EXPECT_THAT(Calls(), Contains(Like("STARTDEX(*)")));
}

TEST_F(Loop, WalkingStartsAWalkOrCutsTheRunningOneShortHalfTheTime) {
    SetState(vp::kWalk, vp::kWalk);
    RunLoop();
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(Like("STARTDEX(*, 0, id#587)")));
    EXPECT_NE(Num(r().walkHandle), 0);
    for (const auto& [draw, cut] : {std::pair{50.0, false}, std::pair{49.99, true}}) {
        Clear();
        const double handle = Num(r().walkHandle);
        Draws({At(draw), kAny, kAny});
        RunLoop();
        if (cut) {
            // Stopped, the walk ends in its end method, which the loop then runs once more.
            EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIM(150, 0.4, 0, 1, 1, 3, *)"), Like("STOPDEX(*)"),
                                             Like("STARTANIM(150, 0.4, 0, 1, 1, 3, *)")));
            EXPECT_EQ(Num(r().walkHandle), 0);
            EXPECT_FALSE(host.activities.contains(static_cast<int32_t>(handle)));
        } else {
            EXPECT_THAT(Calls(), IsEmpty());
        }
    }
}

// ---------------------------------------------------------------- looking, chatting, leaving

// A leave only asks for the absent state; the next run that does not leave again takes it and
// tries to enter at once.
TEST_F(Loop, LookingLeaves20TimesIn100) {
    Enter();
    SetState(vp::kLook, vp::kLook);
    Clear();
    Draws({At(19.99), {0, 0}});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@player)", "SETPARENT(@player, @room)",
                                     "SETPOSITION(@player, 5, 0, -10000, 0)", "STOPLOGIC(id#585)",
                                     "STARTLOGIC(id#585, 20000, -1, empty)"));
    EXPECT_EQ(State(), vp::kLook);
    EXPECT_EQ(NextState(), vp::kAbsent);
    EXPECT_FALSE(e->object().shown);
    Clear();
    Players(10);
    Draws({At(20), {99, 100}});
    RunLoop();
    EXPECT_EQ(State(), vp::kAbsent);
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 0, 0)"));
    SetState(vp::kLook, vp::kLook);
    Draws({At(0), {100, 100}});  // the longest delay
    RunLoop();
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#585, 30000, -1, empty)"));
}

// Draws after staying: the turn's angle, the chat draw, the entry and, for entries 4 to 9, the
// draw that replaces them by entry 1 four times in five.
TEST_F(Loop, AChatLineIsSaidWhenAllowedAndRarelyOneOfTheMiddleEntries) {
    struct Case {
        Range entryDraw, second;
        double entry;
    };
    const Case cases[] = {{{0, 7}, kAny, 1},         {{15, 20}, kAny, 3},       {{29, 35}, {0, 79.9}, 1},
                          {{29, 35}, {80, 100}, 5},  {{58, 64}, {80, 100}, 9},  {{65, 71}, kAny, 10},
                          {{99.5, 100}, kAny, 14},
                          // the edges of the middle entries and of the replacing draw
                          {{15, 20}, {0, 0}, 3},     {{65, 71}, {0, 0}, 10},    {{29, 35}, At(80), 5},
                          {{22, 28}, At(79.99), 1},  {{22, 28}, At(80), 4},     {{58, 64}, At(79.99), 1},
                          {{58, 64}, At(80), 9},     {{100, 100}, kAny, 14}};
    for (const Case& c : cases) {
        SetState(vp::kLook, vp::kLook);
        r().lookFlag = N(1);  // a turn runs
        r().talkAllowed = N(1);
        Draws({{20, 100}, {0, 29.9}, c.entryDraw, c.second});
        Clear();
        RunLoop();
        const std::string shown = "SHOWOUTPUTENCENTRY(id#596, " + std::to_string(int(c.entry)) + ")";
        EXPECT_THAT(Calls(), ElementsAre(Like("FLOOR(*)"), shown, "RAZEXPR(@player, 0)")) << c.entry;
        EXPECT_EQ(Num(Base(Cjoueur_log::sentenceId)), 35999 + c.entry);
    }
}

TEST_F(Loop, NoChatLineAtAllWhenTheHourForbidsIt) {
    SetState(vp::kLook, vp::kLook);
    r().lookFlag = N(1);
    r().talkAllowed = N(0);
    Draws({{20, 100}, At(0), kAny});
    RunLoop();
    EXPECT_THAT(Calls(), IsEmpty());
    r().talkAllowed = N(1);
    Draws({{20, 100}, At(30), kAny});
    RunLoop();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Loop, AffichXPGivesEachLineItsExpression) {
    struct Case {
        double text, weight, number;
    };
    const Case cases[] = {{36000, 0.3, 4}, {36001, 0.55, 4}, {36002, 0.8, 4}, {36003, 0.8, 1},
                          {36004, 0.8, 2}, {36005, 0.8, 3},  {36006, 0.8, 5}, {36007, 0.8, 6},
                          {36008, 0.8, 7}, {36009, 0.15, 4}, {36013, 0.15, 4}, {35999, 0.15, 4}, {36000.6, 0.3, 4}};
    for (const Case& c : cases) {
        Base(Cjoueur_log::sentenceId) = N(c.text);
        Base(Cjoueur_log::expressionMode) = N(9);
        Clear();
        Run(P::kAffichXP);
        EXPECT_THAT(Calls(), ElementsAre("RAZEXPR(@player, 0)")) << c.text;
        EXPECT_EQ(Num(Base(Cjoueur_log::expressionWeight)), c.weight) << c.text;
        EXPECT_EQ(Num(Base(Cjoueur_log::expressionNumber)), c.number) << c.text;
        EXPECT_EQ(Num(Base(Cjoueur_log::expressionMode)), 0) << c.text;
    }
}

TEST_F(Loop, AStateOutsideTheFourDoesNothing) {
    SetState(static_cast<vp::State>(4), static_cast<vp::State>(1));
    RunLoop();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(State(), 4);
}

}  // namespace
}  // namespace player_test
