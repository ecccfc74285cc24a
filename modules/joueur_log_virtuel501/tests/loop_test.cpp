// The place-501 player's activity loop, walks and turns.
#include "player501_fixture.h"

namespace player501_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Loop501 : public Player501Test {};

// ---------------------------------------------------------------- entering

// With a factor of 100 the chance of each hour is its percentage, whatever the player count
// below ten.
TEST_F(Loop501, TheChanceOfEnteringFollowsTheHourOnly) {
    const double chance[24] = {1, 1, 1, 1, 1, 1, 5, 10, 30, 30, 30, 30, 50, 60, 60, 70, 90, 100, 100, 100, 90, 80, 30, 10};
    for (int hour = 0; hour < 24; ++hour) {
        for (const bool below : {true, false}) {
            if (!below && chance[hour] == 100) continue;
            Make();
            Players(9);
            host.SetLocalTime(AtHour(hour) + 1800);
            Draws({below ? Range{chance[hour] - 0.01, chance[hour] - 0.005} : At(chance[hour]), kAny, kAny});
            RunLoop();
            EXPECT_EQ(State(), below ? vp::kWalk : vp::kAbsent) << hour << (below ? " below" : " at");
            EXPECT_EQ(Num(Base(Cjoueur_log::activityPercent)), chance[hour]) << hour;
            EXPECT_EQ(Num(Base(Cjoueur_log::hourOfDay)), hour);
        }
    }
}

TEST_F(Loop501, EnteringShowsTheAvatarUnderANewIdentityAndSetsADelay) {
    Draws({{0, 99}, At(0), {100, 100}});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 3, 0)", Like("FLOOR(%, %)"),
                                     "SETFANTOME(@player, -1, -1, -1, 1)", "SETPARENT(@player, @room)",
                                     "SETPOSITION(@player, 5, 0, 0, 0)", "SHOW(@player)", "STOPLOGIC(id#265)",
                                     "STARTLOGIC(id#265, 4000, -1, empty)"));
    EXPECT_EQ(Num(host.read(*e, aid::AID_PLAYER)), 21);
    struct Case {
        int players;
        double factor, slot;
    };
    for (const Case& c : {Case{10, 100, 0}, Case{0, 0, 0}, Case{0, 100, 1}}) {
        Make();
        Players(c.players);
        Write(aid::AID_1_185, N(c.factor));
        r().identitySlot = N(c.slot);
        Draws({{0, 0}, At(0), kAny});
        RunLoop();
        EXPECT_EQ(State(), vp::kAbsent) << c.players << " " << c.factor << " " << c.slot;
        EXPECT_FALSE(host.called(*e, "SHOW("));
    }
}

// ---------------------------------------------------------------- standing, walking, looking

TEST_F(Loop501, StandingStartsAWalk85TimesIn100) {
    for (const auto& [draw, next] : {std::pair{84.99, vp::kWalk}, std::pair{85.0, vp::kIdle}}) {
        SetState(vp::kIdle, vp::kIdle);
        Draws({At(draw)});
        RunLoop();
        EXPECT_EQ(NextState(), next) << draw;
    }
}

// A walk to a destination is cut short half the time; one to a spot never.
TEST_F(Loop501, OnlyAWalkToADestinationIsCutShort) {
    struct Case {
        double walkKind;
        double draw;
        bool cut;
    };
    for (const Case& c : {Case{1, 49.99, true}, Case{1, 50, false}, Case{2, 0, false}}) {
        Make();
        SetState(vp::kWalk, vp::kWalk);
        r().walkHandle = N(9);
        r().walkKind = N(c.walkKind);
        Draws({At(c.draw), kAny, kAny});
        RunLoop();
        EXPECT_EQ(host.called(*e, "STOPDEX(9)"), c.cut) << c.walkKind << " " << c.draw;
        EXPECT_EQ(CallsOf("STARTANIM").empty(), !c.cut);
    }
}

// It leaves once in 100 runs while looking, by hiding only; the next run takes the absent state.
TEST_F(Loop501, LookingLeavesByHidingOnceIn100) {
    SetState(vp::kLook, vp::kLook);
    r().lookFlag = N(1);
    Draws({{0.99, 0.995}, {100, 100}});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@player)", "STOPLOGIC(id#265)", "STARTLOGIC(id#265, 20000, -1, empty)"));
    EXPECT_EQ(State(), vp::kLook);
    EXPECT_EQ(NextState(), vp::kAbsent);
    Clear();
    Players(10);
    Draws({At(1)});
    RunLoop();
    EXPECT_EQ(State(), vp::kAbsent);
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@room, aid:0x40207, 3, 0)"));
    SetState(vp::kLook, vp::kLook);
    r().lookFlag = N(0);
    Clear();
    Draws({At(1), kAny});
    RunLoop();
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMROTATE(@player, 0, 1, 0, %, 1, 1, 1, 1, 0, id#269)"),
                                     "STARTANIM(132, 1, 0, 1, 2, 1, empty, empty)"));
}

// ---------------------------------------------------------------- the walk's search

// Each attracting object takes part 80 times in 100 (draws in clickables' order); the nearest
// spot of those is the target, else one of the twenty destinations.
TEST_F(Loop501, AWalkGoesToTheNearestSpotOfTheObjectsSearched) {
    struct Case {
        int attractors;
        std::vector<Range> draws;
        std::string to;
        double kind;
    };
    const Case cases[] = {
        {3, {{0, 79}, {0, 79}, {0, 79}}, "@spot2", 2},         // all searched: 100 away
        {3, {{0, 79}, At(80), {0, 79}}, "@spot3", 2},          // the nearest left out
        {3, {{80, 100}, {80, 100}, {80, 100}}, "@dest", 1},    // none searched
        {0, {{0, 0}, At(0)}, "@dest1", 1},                     // none to search
        {0, {{100, 100}, {100, 100}}, "@dest20", 1},
    };
    for (const Case& c : cases) {
        Make(c.attractors);
        Draws(c.draws);
        Run(P::kBougeDeLa);
        EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(Like("STARTDEX(chain(* + " + c.to + "* + dex:0x90107 + 135), 0, id#267)")))
            << c.to;
        EXPECT_EQ(Num(r().walkKind), c.kind);
        if (c.kind == 2) {
            EXPECT_EQ(Num(r().walkDraw), 77) << c.to;
            EXPECT_EQ(r().guideObject, Obj(*attractors[c.to == "@spot2" ? 1 : 2]));
        } else {
            EXPECT_EQ(r().guideObject, qel::NoObject());
            EXPECT_GE(Num(r().walkDraw), 200);
            EXPECT_LE(Num(r().walkDraw), 1000);
        }
    }
}

// Of two spots at the same distance the first stays chosen; a spot at 999999 is never chosen;
// an object naming no spot is passed over; objects added after the load are not searched.
TEST_F(Loop501, TheSearchsEdges) {
    host.MoveObject(*spots[1], 300, 0, 0);  // as far as the first
    host.MoveObject(*spots[2], 999999, 0, 0);
    Draws({{0, 79}, {0, 79}, {0, 79}});
    Run(P::kBougeDeLa);
    EXPECT_EQ(r().guideObject, Obj(*attractors[0]));
    Make();
    attractors[1]->attributes[aid::AID_1_748] = N(3);
    attractors[0]->attributes[aid::AID_1_748] = qel::NoObject();
    host.MoveObject(*spots[2], 999999, 0, 0);
    Draws({{0, 79}, {0, 79}, {0, 79}, kAny, kAny});
    Run(P::kBougeDeLa);
    EXPECT_EQ(Num(r().walkKind), 1);
    EXPECT_EQ(CallsOf("GETDISTANCE2D").size(), 1u);
    Make(0);
    Object& late = host.CreateObject("late");
    late.attributes[aid::AID_1_748] = Obj(room);
    Write(aid::AID_CLICKABLE_PILE, qel::test::Pile({Obj(late)}));
    Clear();
    Run(P::kBougeDeLa);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"), IsEmpty());
    EXPECT_EQ(Num(r().walkKind), 1);
}

// The ends of a walk and of a turn are the virtual player's.
TEST_F(Loop501, TheEndsOfAWalkAndOfATurnChooseTheNextState) {
    struct Case {
        int32_t method;
        double draw;
        vp::State next;
    };
    const Case cases[] = {{P::kSortieDexAller, 79.99, vp::kLook}, {P::kSortieDexAller, 80, vp::kIdle},
                          {P::kSortieRegarde, 69.99, vp::kWalk}, {P::kSortieRegarde, 70, vp::kIdle}};
    for (const Case& c : cases) {
        Draws({At(c.draw)});
        Clear();
        Run(c.method);
        EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIM(150, 0.4, 0, 1, 1, 3, %, empty)")));
        EXPECT_EQ(NextState(), c.next) << c.method << " " << c.draw;
    }
}

}  // namespace
}  // namespace player501_test
