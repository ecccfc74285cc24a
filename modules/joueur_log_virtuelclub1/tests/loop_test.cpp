// The club player's activity loop, walks, dances and turns, for the build these tests are
// compiled for.
#include <tuple>

#include "club_fixture.h"

namespace club_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class Club : public ClubTest {};

// ---------------------------------------------------------------- entering

// With no player and a factor of 100 the chance of each hour is the hour's percentage; the hour
// also sets the chat permission.
TEST_F(Club, TheChanceOfEnteringAndTheChatFollowTheHour) {
    const double chance[24] = {5, 5, 5, 5, 5, 5, 20, 20, 22, 24, 25, 35, 50, 60, 60, 70, 90, 100, 100, 100, 90, 80, 30, 10};
    for (int hour = 0; hour < 24; ++hour) {
        const bool talk = hour <= 5 || (hour >= 9 && hour <= 19);
        for (const bool below : {true, false}) {
            if (!below && chance[hour] == 100) continue;  // no draw reaches it
            Make();
            host.SetLocalTime(AtHour(hour) + 3599);
            Draws({below ? Range{chance[hour] - 0.01, chance[hour] - 0.005} : At(chance[hour]), kAny, kAny});
            RunLoop();
            EXPECT_EQ(State(), below ? vp::kWalk : vp::kAbsent) << hour << (below ? " below" : " at");
            EXPECT_EQ(Num(r().talkAllowed), talk ? 1 : 0) << hour;
            EXPECT_EQ(Num(Base(Cjoueur_log::activityPercent)), chance[hour]) << hour;
        }
    }
}

// n players scale the hour's chance by (10 − n) ÷ 10; from ten on nothing changes.
TEST_F(Club, PlayersInTheRoomLowerTheChanceAndTenKeepItAway) {
    struct Case {
        int players;
        double factor;
        Range draw;
        bool enters;
    };
    const Case cases[] = {{5, 100, {49.99, 49.995}, true}, {5, 100, At(50), false}, {5, 40, {19.99, 19.995}, true},
                          {5, 40, At(20), false},          {0, 0, {0, 0}, false},    {10, 100, {0, 0}, false}};
    for (const Case& c : cases) {
        Make();
        host.SetLocalTime(AtHour(17));  // 100 %
        Players(c.players);
        Write(aid::AID_1_185, N(c.factor));
        r().talkAllowed = N(7);
        Draws({c.draw, kAny, kAny});
        RunLoop();
        EXPECT_EQ(State(), c.enters ? vp::kWalk : vp::kAbsent) << c.players << " " << c.factor;
        EXPECT_EQ(Num(r().talkAllowed), c.players >= 10 ? 7 : 1) << c.players;
        if (c.players >= 10) {
            EXPECT_THAT(Calls(), ElementsAre(Like("RGETPILESIZE(@room, aid:0x40207, 0, 0)")));
        }
    }
}

// Entering shows the avatar and gives the loop its first delay of 1 to 11 s; the slot of the
// last entry keeps it away, with no new delay.
TEST_F(Club, EnteringShowsTheAvatarAndSetsANewDelay) {
    host.SetLocalTime(AtHour(17));  // 100 %
    Draws({{0, 99}, At(0), {100, 100}});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 0, 0)", Like("FLOOR(%, %)"), "SETFANTOME(@player, -1, -1, -1, 1)",
                                     "SETPARENT(@player, @room)", "SETPOSITION(@player, 5, 0, 0, 0)", "SHOW(@player)",
                                     "STOPLOGIC(id#260)", "STARTLOGIC(id#260, 11000, -1, empty)"));
    EXPECT_EQ(Num(host.read(*e, aid::AID_PLAYER)), 41);
    Make();
    r().identitySlot = N(1);
    Draws({{0, 49}, At(0), kAny});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 0, 0)", Like("FLOOR(%, %)")));
    EXPECT_EQ(State(), vp::kAbsent);
}

// ---------------------------------------------------------------- walking and dancing

TEST_F(Club, WalkingCutsTheRunningWalkShort60TimesIn100) {
    Enter();
    RunLoop();  // at the origin: a walk
    ASSERT_NE(Num(r().walkHandle), 0);
    for (const auto& [draw, cut] : {std::pair{60.0, false}, std::pair{59.99, true}}) {
        Clear();
        Draws({At(draw), {5, 100}, kAny, kAny, kAny, kAny, kAny, kAny});
        RunLoop();
        EXPECT_EQ(host.called(*e, "STOPDEX("), cut) << draw;
        if (!cut) {
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#260)", Like("STARTLOGIC(id#260, %, -1, empty)")));
        }
    }
}

// A state asked for is taken over at the run, which then only sets the delay.
TEST_F(Club, AStateAskedForIsTakenOver) {
    Enter();
    SetState(vp::kWalk, vp::kLook);
    RunLoop();
    EXPECT_EQ(State(), vp::kLook);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#260)", Like("STARTLOGIC(id#260, %, -1, empty)")));
}

// Near the club's origin the avatar walks; farther away it walks below a draw of 10, else it
// dances; a dance running keeps it still.
TEST_F(Club, BougeDeLaWalksNearTheOriginAndOtherwiseMostlyDances) {
    struct Case {
        bool away;
        Range draw;
        bool walks;
    };
    const Case cases[] = {{false, {90, 100}, true}, {true, {9.98, 9.99}, true}, {true, At(10), false}};
    for (const Case& c : cases) {
        Make();
        if (c.away) AwayFromTheOrigin();
        Draws({c.draw, {60, 100}, kAny, kAny});
        Run(P::kBougeDeLa);
        EXPECT_EQ(CallsOf("STARTDEX").size(), c.walks ? 1u : 0u) << c.away;
        EXPECT_EQ(CallsOf("STARTANIM").size(), c.walks ? 0u : 1u) << c.away;
    }
    Make();
    r().danceHandle = N(3);
    Run(P::kBougeDeLa);
    EXPECT_THAT(Calls(), ElementsAre(Like("GETDISTANCE2D(@player, @room, %)")));
    r().danceHandle = QelData(-1, IDT_KID);
    Run(P::kBougeDeLa);
    EXPECT_EQ(CallsOf("STARTDEX").size(), 1u);
}

// Strictly nearer than 150 to the club's origin (measured across the floor) it walks whatever
// the draw; at 150 it dances.
TEST_F(Club, TheWalkNearTheOriginStopsAt150) {
    for (const auto& [x, z, walks] : {std::tuple{90.0, 119.9, true}, std::tuple{90.0, 120.0, false}}) {
        Make();
        host.MoveObject(e->object(), x, 500, z);  // height is not counted
        Draws({{50, 100}, {60, 100}, kAny, kAny});
        Run(P::kBougeDeLa);
        EXPECT_EQ(CallsOf("STARTDEX").size(), walks ? 1u : 0u) << z;
        EXPECT_EQ(CallsOf("STARTANIM").size(), walks ? 0u : 1u) << z;
    }
}

TEST_F(Club, TheDanceAndHowOftenItPlays) {
    struct Case {
        Range draw;
        int animation;
        int plays;
    };
    const Case cases[] = {{{0, 0}, 123, 1},     {{24.99, 24.995}, 123, 1}, {At(25), 137, 3},
                          {{49.99, 49.995}, 137, 3}, {At(50), 132, 5},  {{100, 100}, 132, 8}};
    for (const Case& c : cases) {
        Make();
        AwayFromTheOrigin();
        Draws({{50, 100}, c.draw});
        Run(P::kBougeDeLa);
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre("STARTANIM(" + std::to_string(c.animation) + ", 1, 0, 1, " +
                                                      std::to_string(c.plays) + ", 1, 0, id#262)"))
            << c.draw.first;
        EXPECT_NE(Num(r().danceHandle), 0);
    }
}

// Each ending chooses walking (after a walk or a dance 95 times in 100, after a turn always),
// stops the loop's timer and runs the loop at once.
TEST_F(Club, TheEndingsChooseTheNextStateAndRunTheLoop) {
    struct Case {
        int32_t method;
        Range draw;
        vp::State next;
    };
    const Case cases[] = {{P::kSortieAnimDanse, {4.98, 4.99}, vp::kLook}, {P::kSortieAnimDanse, At(5), vp::kWalk},
                          {P::kSortieDexAller, {4.98, 4.99}, vp::kLook},  {P::kSortieDexAller, At(5), vp::kWalk},
                          {P::kSortieRegarde, kAny, vp::kWalk}};
    for (const Case& c : cases) {
        Make();
        SetState(vp::kWalk, vp::kWalk);
        r().danceHandle = N(4);
        r().walkHandle = N(0);  // the loop run then starts a walk
        r().lookFlag = N(1);
        Draws({c.draw, kAny});
        Run(c.method);
        const std::vector<std::string> calls = Calls();
        ASSERT_FALSE(calls.empty());
        const size_t stop = static_cast<size_t>(std::find(calls.begin(), calls.end(), "STOPLOGIC(id#260)") - calls.begin());
        ASSERT_LT(stop, calls.size()) << c.method;
        EXPECT_EQ(calls.front() == "STOPLOGIC(id#260)", c.method == P::kSortieAnimDanse) << c.method;
        // The loop ran in the state asked for: a new delay at its end.
        EXPECT_THAT(calls.back(), Like("STARTLOGIC(id#260, %, -1, empty)")) << c.method;
        EXPECT_EQ(State(), c.next) << c.method;
        if (c.method == P::kSortieAnimDanse) {
            EXPECT_EQ(Num(r().danceHandle), 0);
        }
        if (c.method == P::kSortieRegarde) {
            EXPECT_EQ(Num(r().lookFlag), 0);
        }
    }
}

// ---------------------------------------------------------------- looking, chatting, leaving

TEST_F(Club, LookingLeaves5TimesIn100WithoutANewDelayAfter) {
    Enter();
    SetState(vp::kLook, vp::kLook);
    r().lookFlag = N(1);  // a turn is running
    Clear();
    Draws({{4.98, 4.99}, {100, 100}});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@player)", "SETPARENT(@player, @room)",
                                     "SETPOSITION(@player, 5, 0, -10000, 0)", "STOPLOGIC(id#260)",
                                     "STARTLOGIC(id#260, 20000, -1, empty)"));
    EXPECT_EQ(State(), vp::kAbsent);
    EXPECT_EQ(NextState(), vp::kAbsent);
    // The turn ends after the leave and asks for walking, but leaves the loop alone: its timer
    // keeps the leave's delay and runs the absent loop at it.
    Clear();
    Run(P::kSortieRegarde);
    EXPECT_THAT(Calls(), ElementsAre("STARTANIM(150, 0.4, 0, 1, 1, 3, empty, empty)"));
    EXPECT_EQ(State(), vp::kAbsent);
    EXPECT_EQ(NextState(), vp::kWalk);
    EXPECT_EQ(Num(r().lookFlag), 0);
    Draws({{50, 100}});
    host.Advance(19999);
    EXPECT_THAT(CallsOf("RGETPILESIZE"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("RGETPILESIZE"), SizeIs(1));
}

// Staying, it turns (the turn runs the loop once more inside) and may say a line, with no
// expression.
TEST_F(Club, LookingTurnsAndSaysALineWhenAllowed) {
    Enter();
    r().talkAllowed = N(1);
    SetState(vp::kLook, vp::kLook);
    Clear();
    // stays; the turn's angle; the inner run stays, turns no more, says nothing, sets a delay;
    // then the outer run's chat draw and entry
    Draws({At(5), kAny, {5, 100}, {30, 100}, kAny, {0, 29.9}, {99.5, 100}});
    RunLoop();
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(CallsOf("STARTANIMROTATE").size(), 1u);
    EXPECT_THAT(calls, Contains("SHOWOUTPUTENCENTRY(id#272, 14)"));
    EXPECT_THAT(calls, Not(Contains(Like("RAZEXPR(*)"))));
    EXPECT_EQ(CallsOf("STARTLOGIC").size(), 2u);  // the inner run's delay and the outer one's
    r().talkAllowed = N(0);
    Clear();
    Draws({At(5), {0, 0}});
    RunLoop();
    EXPECT_THAT(CallsOf("SHOWOUTPUTENCENTRY"), IsEmpty());
}

// The chat draw says a line strictly below 30 (a turn running, so no inner run).
TEST_F(Club, AChatLineIsSaidBelowADrawOf30) {
    for (const auto& [draw, says] : {std::pair{Range{29.9, 29.99}, true}, std::pair{At(30), false}}) {
        Enter();
        r().talkAllowed = N(1);
        r().lookFlag = N(1);
        SetState(vp::kLook, vp::kLook);
        Clear();
        Draws({{5, 100}, draw});
        RunLoop();
        const std::vector<std::string> said = CallsOf("SHOWOUTPUTENCENTRY");
        if (says) {
            EXPECT_THAT(said, ElementsAre(Like("SHOWOUTPUTENCENTRY(id#272, %)")));
        } else {
            EXPECT_THAT(said, IsEmpty());
        }
    }
}

}  // namespace
}  // namespace club_test
