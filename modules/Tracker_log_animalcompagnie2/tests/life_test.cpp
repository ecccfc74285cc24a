// The Zeda companion's tick, mood level, end of a play, walk choice, clicks and the survey of its place.
#include "zeda_companion_fixture.h"

namespace zeda_companion_test {
namespace {

class Life : public ZedaCompanion {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
    // Spots at those distances from the Zeda (at the origin) in a pile, and its count.
    std::vector<Object*> Spots(int32_t attribute, QelData& count, std::initializer_list<double> distances) {
        QelData pile;
        std::vector<Object*> made;
        for (double d : distances) {
            made.push_back(&host.CreateObject("spot" + std::to_string(++spotsMade)));
            host.MoveObject(*made.back(), d, 0, 0);
            pile.PileAppend(Obj(*made.back()));
        }
        Write(attribute, pile);
        count = N(static_cast<double>(made.size()));
        return made;
    }
    int spotsMade = 0;
};

TEST_F(Life, APlayStartsOnlyWithinThirteenFiftyOfTheAnchorOnASpotItFound) {
    // The draw below 40 takes a tracker-9 spot when there is one, else a tracker-8 spot.
    struct {
        double anchorAt, draw;
        int nine, eight;  // spots of each kind, all 500 away
        std::pair<double, double> spotDraw;
        double state;  // 2: the n-th tracker-9 spot, 3: the n-th tracker-8 spot
        int n;         // 0: none
    } cases[] = {
        // The first draw on each side of 40 and 80 (39.6 to 40 stays below 40); the spot's on
        // each side of 33.67 and 67.33 of three, 50.5 of two.
        {1400, 10, 3, 2, {0, 100}, 0, 0},           {1000, 39.6, 0, 2, {50.4, 50.49}, 3, 1},
        {1000, 39.6, 3, 2, {33.6, 33.66}, 2, 1},    {1000, 39.6, 3, 2, {33.68, 33.75}, 2, 2},
        {1000, 39.6, 3, 2, {67.25, 67.32}, 2, 2},   {1000, 39.6, 3, 2, {67.34, 67.4}, 2, 3},
        {1000, 40.0, 3, 2, {50.5, 50.55}, 3, 2},    {1000, 79.6, 3, 2, {0, 50.4}, 3, 1},
        {1000, 80.0, 3, 2, {0, 100}, 0, 0},         {1000, 30, 0, 0, {0, 100}, 0, 0},
        // The anchor at exactly 1350 is too far; just within it is not.
        {1350, 10, 3, 2, {0, 100}, 0, 0},           {1349.5, 10, 3, 2, {0, 33.6}, 2, 1},
    };
    for (const auto& k : cases) {
        Make();
        host.MoveObject(anchor, 0, 0, k.anchorAt);
        const auto nines = Spots(aid::AID_4_721, r().spotCount9, {500, 500, 500});
        const auto eights = Spots(aid::AID_4_722, r().spotCount8, {500, 500});
        r().spotCount9 = N(k.nine);
        r().spotCount8 = N(k.eight);
        Write(aid::AID_1_286, N(5));
        Draws({{k.draw, k.draw + 0.4}, k.spotDraw, {50, 100}});  // the last: no idle animation
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().playState.GetDoubleValue(), k.state) << k.anchorAt << " " << k.draw;
        if (!k.n) {
            EXPECT_THAT(Names(), Not(Contains("FXSHOWHIDE"))) << k.anchorAt << " " << k.draw;
            continue;
        }
        EXPECT_EQ(r().playSpot, Obj(*(k.state == 2 ? nines : eights)[static_cast<size_t>(k.n - 1)])) << k.draw;
        EXPECT_NEAR(Number(aid::AID_1_286), 0.7, 1e-9);  // 5 − 10 stops at 0, then the tick's growth
        EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@zeda, 0, 100, 50, 100, 1000, empty, empty)"));
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#11, 11080, -1, empty)",
                                                       "STARTLOGIC(id#10, 880, -1, empty)"));
    }
    // A need half a point above the drop keeps the half point (and the tick's growth).
    Make();
    host.MoveObject(anchor, 0, 0, 1000);
    Spots(aid::AID_4_721, r().spotCount9, {500});
    Write(aid::AID_1_286, N(10.5));
    Draws({{10, 10.4}, {0, 100}, {50, 100}});
    Run(C::kGestion);
    EXPECT_EQ(r().playState.GetDoubleValue(), 2);
    EXPECT_NEAR(Number(aid::AID_1_286), 1.2, 1e-9);
}

TEST_F(Life, ASpotTooFarStillFadesTheZedaOutButLeavesItReadyAndItMayIdle) {
    Spots(aid::AID_4_721, r().spotCount9, {1350});
    Draws({{0, 39}, {0, 100}, {0, 49}, {26, 49}});  // the play, the spot, then an idle animation of row 2
    Run(C::kGestion);
    EXPECT_EQ(r().playState.GetDoubleValue(), 0);
    EXPECT_EQ(CallsOf("FXSHOWHIDE").size(), 1u);
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 29);  // this companion's second row
    EXPECT_EQ(r().animRepeat.GetDoubleValue(), 1);
}

TEST_F(Life, EachIdleRowOfThisCompanionPlaysItsAnimationAndPace) {
    // The row's draw on either side of 25.063, 50.125 and 75.188; rows 3 and 4 take their
    // alternative on a further draw below 50. No body: the world's pile gives every entry its own
    // identifier (5000 + n), so entries 45 and 46 differ.
    struct {
        std::pair<double, double> row, alternative;
        int32_t number;
        double speed, repeat;
    } cases[] = {{{0, 25.0}, {0, 100}, 45, 0.8, 1},    {{25.07, 50.1}, {0, 100}, 29, 1, 1},
                 {{50.14, 75.1}, {50, 100}, 42, 0.7, 1}, {{50.14, 75.1}, {0, 49.9}, 41, 0.7, 1},
                 {{75.2, 100}, {50, 100}, 46, 0.7, 1},   {{75.2, 100}, {0, 49.9}, 45, 0.7, 1}};
    QelData numbered;
    for (int32_t n = 1; n <= 52; ++n) numbered.PileAppend(QelData(5000 + n, IDT_KID));
    for (const auto& k : cases) {
        Make(0);
        Write(aid::AID_4_542, numbered);
        Spots(aid::AID_4_721, r().spotCount9, {1350});
        Draws({{0, 39}, {0, 100}, {0, 49}, k.row, k.alternative});
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().animNumber.GetDoubleValue(), k.number) << k.row.first;
        EXPECT_EQ(r().animSpeed.GetDoubleValue(), k.speed) << k.row.first;
        EXPECT_EQ(r().animRepeat.GetDoubleValue(), k.repeat) << k.row.first;
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(testing::StartsWith("STARTANIM(" + Anim(k.number) + ", ")))
            << k.row.first;
    }
}

TEST_F(Life, NeedsGrowBySevenTenthsUpToAHundred) {
    Write(aid::AID_1_345, N(99.5));
    r().playState = N(5);
    Run(C::kGestion);
    EXPECT_EQ(Number(aid::AID_1_345), 100);
    EXPECT_NEAR(Number(aid::AID_1_286), 0.7, 1e-9);
}

TEST_F(Life, TheZedaChattersWithinAThousandWithAChanceOfAThirdOfItsSilence) {
    for (const auto& k : qel::test::kChatterCases) {
        Make();
        Texts();
        host.MoveObject(host.User(), k.avatar, 0, 0);
        r().animNumber = N(17);  // an animation plays: no play, no idle draw
        r().silence = N(k.silence);
        r().speechMode = N(3);
        NextRand(k.draw);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(CallsOf("STARTDIRE").size(), k.chatters ? 1u : 0u) << k.silence << " " << k.draw;
        EXPECT_EQ(r().speechMode.GetDoubleValue(), k.chatters ? 1 : 3) << k.silence;
    }
}

TEST_F(Life, TheMoodLevelIsReportedAndShownAndEachReportDoublesTheDelay) {
    struct {
        double first, second, level;  // 0: no report
    } cases[] = {{60, 50, 1}, {40, 50, 2}, {0, 0, 2}, {95, 10, 0}, {10, 95, 0}, {90, 10, 0}, {10, 90, 0}, {89.5, 10, 2}};
    for (const auto& k : cases) {
        Make();
        Write(aid::AID_1_286, N(k.first));
        Write(aid::AID_1_345, N(k.second));
        Clear();
        Run(C::kCheckHumeur);
        const std::string level = std::to_string(static_cast<int>(k.level));
        if (k.level == 0) {
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#5)", StartsWith("STARTLOGIC(id#5, 5094, -1, ")));
            continue;
        }
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#5)", StartsWith("FLOOR("), "QELLOGTOASP(no-id, 90, " + level + ")",
                                         "DISPLAYLABEL(60, no-id, 25, no-id, -100, 35, 16777215, 0.85, 0.2, 5, 7000)",
                                         "DISPLAYNUMBER(61, " + level + ", 40, 16777215, 0.9, 0.2, 2, 7000)",
                                         "STARTLOGIC(id#5, 10188, -1, " + level + ")"))
            << k.first << " " << k.second;
    }
    // The place keeps the mood quiet with its AID_1_312 at 1: no report, and the delay stays.
    Make();
    place.attributes[aid::AID_1_312] = N(1);
    Clear();
    Run(C::kCheckHumeur);
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "FLOOR", "STARTLOGIC"));
    EXPECT_EQ(r().moodCheckDelay.GetDoubleValue(), 5094);
    // Four reports take the delay to its cap, where a fifth leaves it.
    place.attributes[aid::AID_1_312] = N(0);
    for (double want : {10188.0, 20376.0, 40752.0, 60111.0, 60111.0}) {
        Run(C::kCheckHumeur);
        EXPECT_EQ(r().moodCheckDelay.GetDoubleValue(), want);
    }
}

TEST_F(Life, APlayEndsOnlyOnceTheZedaIsNoMoreThanAHundredAboveItsAnchor) {
    host.MoveObject(anchor, 0, 20, 1000);
    host.MoveObject(e->object(), 0, 170, 0);  // 150 above
    r().playState = N(3);
    Run(C::kFinJeJoue);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", StartsWith("GETPOSITION(@zeda, 1, "),
                                     StartsWith("GETPOSITION(@anchor, 1, "), "STARTLOGIC(id#11, 9080, -1, empty)"));
    EXPECT_EQ(r().playState.GetDoubleValue(), 3);
    host.MoveObject(e->object(), 0, 120, 0);  // 100 above
    Clear();
    Run(C::kFinJeJoue);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[3], "FXSHOWHIDE(@zeda, 0, 100, 50, 100, 1000, empty, empty)");
    EXPECT_EQ(calls[4], "STOPLOGIC(id#10)");
    EXPECT_EQ(calls[6], "SETPARENT(@zeda, @anchor)");
    EXPECT_EQ(calls[9], "STARTLOGIC(id#12, 6080, -1, empty)");
    EXPECT_EQ(r().playState.GetDoubleValue(), -1);
    EXPECT_EQ(r().playSpot, Obj(anchor));
}

TEST_F(Life, TheWalkChoiceTakesTheFruitWithinTwoThousandThenTheAnchorTheAvatarOrAWander) {
    host.MoveObject(fruit, 1500, 0, 0);
    r().dexHandle = N(9043);
    Run(C::kMarche);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @fruit")));
    ExpectHandleKept("STARTDEX", 1, N(9043), r().dexHandle);
    EXPECT_THAT(CallsOf("STARTLOGIC").front(), StartsWith("STARTLOGIC(id#21, 1533, -1, "));

    // The draw on each side of 30 and 50, the avatar on each side of 600 (400 x 1.5) and 1000.
    const std::pair<double, double> below30{29.95, 29.9999}, at30{30.0, 30.05}, below50{49.95, 49.9999},
        at50{50.0, 50.05}, low{19.5, 19.9};
    struct {
        double fruitAt, avatar;
        std::pair<double, double> draw;
        const char* target;  // nullptr: no walk
    } cases[] = {{2500, 800, at50, nullptr},        {2500, 800, below50, "@anchor"}, {50000, 800, below30, "@user"},
                 {50000, 800, at30, "@anchor"},     {50000, 600, low, "@anchor"},    {50000, 601, low, "@user"},
                 {50000, 999, low, "@user"},        {50000, 1000, low, "@anchor"},   {50000, 800, {39.5, 39.9}, "@anchor"},
                 {2000, 5000, below50, "@anchor"},  {1999.5, 5000, at50, "@fruit"}};
    for (const auto& k : cases) {
        Make();
        host.MoveObject(fruit, k.fruitAt, 0, 0);
        host.MoveObject(host.User(), k.avatar, 0, 0);
        Draws({k.draw, {5, 100}});  // no wander
        Clear();
        Run(C::kMarche);
        if (!k.target) {
            EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
            EXPECT_TRUE(host.pending(*e, C::kMarche));  // it runs again 3990 ms later
            continue;
        }
        ASSERT_EQ(CallsOf("STARTDEX").size(), 1u) << k.avatar << " " << k.draw.first;
        EXPECT_NE(CallsOf("STARTDEX")[0].find(std::string("+ ") + k.target + " +"), std::string::npos)
            << k.avatar << " " << k.draw.first << ": " << CallsOf("STARTDEX")[0];
    }
}

// The second draw below 5 after more than 15 idle: the wander replaces the anchor, at pace 0.5 on
// entry 6 (1.5 on entry 11 when a need is above 90), and ends at the latest 5010 ms later.
TEST_F(Life, AWanderNeedsASecondDrawBelowFiveAfterFifteenIdle) {
    struct {
        std::pair<double, double> draw;
        double idle, need;
        bool wander;
        double hunger = 0;
    } cases[] = {{{4.9, 4.99}, 16, 0, true},  {{5.0, 5.05}, 16, 0, false}, {{4.9, 4.99}, 15, 0, false},
                 {{4.9, 4.99}, 16, 91, true}, {{4.9, 4.99}, 16, 90, true},  {{4.9, 4.99}, 16, 0, true, 90},
                 {{4.9, 4.99}, 16, 0, true, 90.5}};
    for (const auto& k : cases) {
        Make();
        host.MoveObject(host.User(), 5000, 0, 0);  // no walk to the avatar
        host.MoveObject(wander, 300, 0, 0);
        r().idleTime = N(k.idle);
        Write(aid::AID_1_286, N(k.need));
        Write(aid::AID_1_345, N(k.hunger));
        Draws({{40, 40.5}, k.draw});
        Clear();
        Run(C::kMarche);
        const std::string at = " idle " + std::to_string(k.idle) + " need " + std::to_string(k.need) + " hunger " +
                               std::to_string(k.hunger);
        ASSERT_EQ(CallsOf("STARTDEX").size(), 1u) << at;
        const bool needy = k.need > 90 || k.hunger > 90;
        const std::string target = k.wander ? "@wander" : "@anchor";
        const int32_t anim = k.wander ? (needy ? 11 : 6) : (needy ? 11 : 16);
        EXPECT_THAT(CallsOf("STARTDEX")[0], StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + " +
                                                       target + " + dex:0x90107 + " + Anim(anim) + "), "))
            << at;
        EXPECT_EQ(r().AID_1_705.GetDoubleValue(), k.wander ? (needy ? 1.5 : 0.5) : (needy ? 1.3 : 0.7)) << at;
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ElementsAre("STARTLOGIC(id#22, " + std::string(k.wander ? "5010" : "30150") + ", -1, 5000)"))
            << at;  // handed the avatar's distance, the last measured
    }
}

TEST_F(Life, AWalkEndAsksForTheNextChoiceAfter3990) {
    Run(C::kFinMarche);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#20, 3990, -1, empty)"));
}

TEST_F(Life, ACalmClickAndTheEngineEventLowerTheirNeedByThirtyNotBelowZero) {
    Write(aid::AID_1_286, N(20));
    Write(aid::AID_1_345, N(20));
    host.Click(e->object());
    EXPECT_EQ(Number(aid::AID_1_286), 0);
    // An event whose third value is not 0 is no event: no need lowered, no partner signalled.
    Clear();
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(1)});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Number(aid::AID_1_345), 20);
    EXPECT_EQ(partner.attributes.count(aid::AID_TRACKER_SIGNAL), 0u);
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(0)});
    EXPECT_EQ(Number(aid::AID_1_345), 0);
    EXPECT_EQ(partner.attributes[aid::AID_TRACKER_SIGNAL].GetDoubleValue(), 1);
    Write(aid::AID_1_286, N(50));
    host.Click(e->object());
    EXPECT_EQ(Number(aid::AID_1_286), 20);
    // Half a point short of the drop: 0, not -0.5.
    Write(aid::AID_1_286, N(29.5));
    Write(aid::AID_1_345, N(29.5));
    host.Click(e->object());
    EXPECT_EQ(Number(aid::AID_1_286), 0);
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(0)});
    EXPECT_EQ(Number(aid::AID_1_345), 0);
    // Half a point above it: the half point stays.
    Write(aid::AID_1_286, N(30.5));
    Write(aid::AID_1_345, N(30.5));
    host.Click(e->object());
    EXPECT_EQ(Number(aid::AID_1_286), 0.5);
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(0)});
    EXPECT_EQ(Number(aid::AID_1_345), 0.5);
}

// ---------------------------------------------------------------- the survey

TEST_F(Life, TheSurveyTakesTenSpotsOfEachKindInEntryOrderAndAnObjectGivesOneSpot) {
    const int32_t entries[] = {22, 23, 24, 25, 47, 48, 49, 50, 72, 73, 74, 75, 97, 98, 99, 100};
    std::vector<Object*> eights, nines;
    for (size_t i = 0; i < 12; ++i) eights.push_back(&Tracker(entries[i], 8));  // twelve tracker 8s
    for (size_t i = 10; i < 16; ++i) nines.push_back(&Tracker(entries[i], 9));  // the last six carry a 9
    Tracker(21, 8);  // outside the surveyed entries
    Run(C::kInitPikiland);
    EXPECT_EQ(r().spotCount8.GetDoubleValue(), 10);
    EXPECT_EQ(r().spotCount9.GetDoubleValue(), 6);
    const QelData eight = Read(aid::AID_4_722), nine = Read(aid::AID_4_721);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(*eight.PileAt(i), Obj(*eights[static_cast<size_t>(i - 1)])) << i;
    // Objects 11 and 12 carry both: past ten 8s they give their 9; 13 to 16 their 9 alone.
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(*nine.PileAt(i), Obj(*nines[static_cast<size_t>(i - 1)])) << i;
    EXPECT_EQ(CallsOf("RPILEENTRY").size(), 16u);
    EXPECT_EQ(CallsOf("RPILEENTRY")[0].substr(0, 35), "RPILEENTRY(@place, aid:0x402CA, 22,");
}

TEST_F(Life, ASecondSurveyClearsEntriesOneToNineAndCountsAnew) {
    const int32_t seven[] = {22, 23, 24, 25, 47, 48, 49};
    std::vector<Object*> trackers;
    for (int32_t entry : seven) trackers.push_back(&Tracker(entry, 9));
    Run(C::kInitPikiland);
    ASSERT_EQ(r().spotCount9.GetDoubleValue(), 7);
    QelData nine = Read(aid::AID_4_721);
    ASSERT_EQ(nine.PileSize(), 9);
    nine.PileAppend(QelData(99.0));  // entry 10
    Write(aid::AID_4_721, nine);
    for (size_t i = 3; i < trackers.size(); ++i) host.SetParent(*trackers[i], nullptr);  // four go away
    Run(C::kInitPikiland);
    EXPECT_EQ(r().spotCount9.GetDoubleValue(), 3);
    nine = Read(aid::AID_4_721);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(*nine.PileAt(i), Obj(*trackers[static_cast<size_t>(i - 1)])) << i;
    for (int32_t i = 4; i <= 9; ++i) EXPECT_EQ(nine.PileAt(i)->GetDoubleValue(), 0) << i;
    EXPECT_EQ(nine.PileAt(10)->GetDoubleValue(), 99);
}

TEST_F(Life, EveryVisibilityCheckSurveysThePlaceEvenWithBothShown) {
    Tracker(22, 8);
    Run(C::kCheckShow);
    EXPECT_THAT(Names(), Not(Contains("SETPARENT")));
    EXPECT_EQ(CallsOf("RPILEENTRY").size(), 16u);
    EXPECT_EQ(r().spotCount8.GetDoubleValue(), 1);
}

}  // namespace
}  // namespace zeda_companion_test
