// The talking character: its frame and piles, start-up, the talk list from the code flags, the
// management cycle, the click with its mood and reaction, speech and its gate, and the face.
#include "frame_checks.h"
#include "talker_fixture.h"

using namespace talker_test;

namespace {

using ::testing::ElementsAreArray;

const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_1_494, &C::codeSource},   {2, aid::AID_1_392, &C::value392},   {3, aid::AID_1_393, &C::value393},
    {4, aid::AID_1_398, &C::value398},     {5, aid::AID_1_449, &C::speechParamA}, {6, aid::AID_1_450, &C::speechParamB},
    {7, aid::AID_1_448, &C::value448},     {8, aid::AID_2_302, &C::value2_302}, {9, aid::AID_1_302, &C::eyelidRest},
    {10, aid::AID_4_604, &C::codeFlags},   {11, aid::AID_4_454, &C::talkList},  {12, aid::AID_4_542, &C::animPile},
    {13, aid::AID_4_343, &C::exprPile},    {14, aid::AID_4_578, &C::extraPile}, {15, aid::AID_1_437, &C::speechState},
    {16, aid::AID_1_439, &C::speechTarget}, {17, aid::AID_1_52, &C::speechMark}, {18, aid::AID_1_623, nullptr},
    {19, aid::AID_CLICK, &C::clickObject}, {20, aid::AID_CLICK_2, &C::clickObject2},
};

TEST_F(Talker, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t k = C::kManikaiActivate; k <= C::kOnLoad; ++k) keys.push_back(k);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = keys,
        .attributes = qel::test::AfterRoomBase(kAttributes),
        .binding = {Id::ADDPILE, Id::GETUSERSID, Id::STARTLOGIC, Id::STOPLOGIC, Id::RPILEENTRY, Id::SETPILEINDEX,
                    Id::PILEENTRY, Id::GETDISTANCE2D, Id::FLOOR, Id::GETENCENTRY, Id::STARTDIRE,
                    Id::SHOWOUTPUTENCENTRY, Id::STARTANIM, Id::STARTEXPR, Id::CALLBACKONEVENT},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Talker, EachAttributeServesItsMemberAndInitSetsTheVariables) {
    Make(0);
    const C& c = r();
    for (const QelData* m : {&c.moveSpeed, &c.moveArg, &c.spare38, &c.spare58}) EXPECT_EQ(Num(*m), 1);
    for (const QelData* m :
         {&c.moveAnim, &c.mood, &c.talkClock, &c.group3Set, &c.loopIndex, &c.spare67, &c.exprDuration})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER) << qel::test::Place(c.codeSource, *m);
    for (const QelData* m : {&c.localUser, &c.spare33, &c.exprHandle, &c.speechHandle, &c.talkEntry, &c.blinkDraw})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.codeSource, *m);
    EXPECT_EQ(qel::test::Place(c.codeSource, c.clickObject2), 68);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 18);
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Talker, StartUpFillsThePilesStartsTheTimersAndTakesClicks) {
    Make(0);
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "STARTLOGIC(id#4, 4000, -1, 0)", Like("STARTLOGIC(id#10, 2000, -1, %)"),
                                     Like("STARTLOGIC(id#5, 3000, -1, %)"), Like("STARTLOGIC(id#16, 1450, -1, %)"),
                                     "CALLBACKONEVENT(@talker, 0, 1, id#6, aid:0x100B5, aid:0x100B7)"));
    const C& c = r();
    ASSERT_EQ(c.animPile.PileSize(), 52);
    const struct {
        int32_t position, record;
    } anims[] = {{1, 19}, {6, 24}, {25, 43}, {26, 44}, {27, 44}, {28, 45}, {46, 63}, {47, 24}, {48, 64}, {52, 68}};
    for (const auto& a : anims) EXPECT_EQ(*c.animPile.PileAt(a.position), Kid(a.record)) << a.position;
    ASSERT_EQ(c.exprPile.PileSize(), 9);
    EXPECT_EQ(*c.exprPile.PileAt(9), Kid(77));
    for (int32_t p = 1; p <= 9; ++p) EXPECT_EQ(*c.exprPile.PileAt(p), Kid(68 + p)) << p;
    ASSERT_EQ(c.extraPile.PileSize(), 15);
    const int32_t extra[] = {78, 78, 79, 80, 81, 81, 80, 80, 82, 81, 83, 79, 78, 80, 82};
    for (int32_t p = 1; p <= 15; ++p) EXPECT_EQ(*c.extraPile.PileAt(p), Kid(extra[p - 1])) << p;
    EXPECT_TRUE(Run(C::kManikaiActivate));
    EXPECT_EQ(r().animPile.PileSize(), 104);
    EXPECT_EQ(*r().animPile.PileAt(1), Kid(19));
}

// Each group with a set flag: its opening line, then a line for each set flag in its place.
TEST_F(Talker, TheTalkListComesFromTheCodeFlags4sAfterStartUp) {
    const struct {
        std::vector<int32_t> set;
        double value;
        std::vector<double> talk;
    } cases[] = {{{}, 1, {}},
                 {{2}, 1, {17, 21}},
                 {{1, 4}, 1, {17, 20, 23}},
                 {{5, 6, 7, 8}, 1, {18, 20, 21, 22, 23}},
                 {{1, 4, 10}, 1, {17, 20, 23, 19, 21}},
                 {{1, 4, 10}, 2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.talk.size());
        Flags(c.set, c.value);
        Make();
        Advance(3999);
        EXPECT_TRUE(r().talkList.IsEmpty() || r().talkList.PileSize() == 0);
        Advance(1);
        EXPECT_THAT(Talk(), ElementsAreArray(c.talk));
        EXPECT_EQ(Num(r().talkEntry), static_cast<double>(c.talk.size()));
        EXPECT_EQ(r().codeFlags.PileSize(), 12);
        EXPECT_FALSE(Pending(C::kInitCode));
        host.Destroy(*e);
    }
    // Run again by its key with flag 2 alone: the list is written again from position 1, not
    // shortened, and group 3, set by the first run, keeps its opening line.
    Flags({1, 4, 10});
    Make();
    Advance(4000);
    Flags({2});
    EXPECT_TRUE(Run(C::kInitCode));
    EXPECT_THAT(Talk(), ElementsAre(17, 21, 19, 19, 21));
    EXPECT_EQ(Num(r().talkEntry), 3);
    EXPECT_EQ(Num(r().group3Set), 1);
    EXPECT_EQ(Num(r().group2Set), 0);
}

TEST_F(Talker, TheMoodRisesByClicksToEightAndFallsByOne) {
    Still();
    for (int32_t k = 0; k < 9; ++k) Run(C::kClic);
    EXPECT_EQ(Num(r().mood), 8);
    EXPECT_TRUE(Run(C::kHumeurReduc));
    EXPECT_EQ(Num(r().mood), 7);
    r().mood = QelData(0.0);
    Run(C::kHumeurReduc);
    EXPECT_EQ(Num(r().mood), 0);
}

// The reaction by the mood after the click; a calm one is 35, or 34 on a draw below 50.
TEST_F(Talker, AClickPlaysTheReactionOfItsMood) {
    const struct {
        double moodBefore;
        int32_t draw;
        int32_t record;  // the table index of the animation played
    } cases[] = {{0, 16384, 35 + 17}, {0, 16383, 34 + 17}, {2, 16384, 35 + 17}, {3, 0, 34 + 17},
                 {4, 0, 33 + 17},     {5, 0, 37 + 17},     {6, 0, 37 + 17},     {7, 0, 36 + 17}, {8, 0, 36 + 17}};
    Still();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moodBefore);
        r().mood = QelData(c.moodBefore);
        Draws({c.draw, 0});
        Clear();
        Run(C::kClic);
        EXPECT_THAT(CallsOf("STARTANIM"),
                    ElementsAre("STARTANIM(id#" + std::to_string(c.record) + ", 1, 0, 1, 1, 2, empty, id#9)"));
    }
}

// One line a cycle, in turn and round again; an empty list says nothing.
TEST_F(Talker, SpeechSaysTheListInTurnOncePerCycle) {
    Still();
    host.SetAnswer("GETENCENTRY", [](qel::engine::LpiCall& c) { c[2] = QelData(1000.0 + c[1].GetDoubleValue()); });
    Run(C::kClic);
    EXPECT_THAT(CallsOf("GETENCENTRY"), IsEmpty());  // no cycle yet
    Write(aid::AID_4_454, Pile({QelData(17.0), QelData(21.0)}));
    std::vector<std::string> said;
    for (int32_t k = 0; k < 4; ++k) {  // the fourth line is the second again, after the wrap
        Run(C::kGestion);
        const QelData kept = r().speechHandle;
        Clear();
        Run(C::kClic);
        Run(C::kClic);  // within the same cycle: a reaction, no line
        for (const std::string& c : CallsOf("STARTDIRE")) said.push_back(c);
        EXPECT_EQ(CallsOf("SHOWOUTPUTENCENTRY").size(), 1u);
        qel::test::ExpectHandlePassedOn(host, *e, "STARTDIRE", 5, kept, r().speechHandle);  // one handle, kept
    }
    EXPECT_THAT(said, ElementsAre("STARTDIRE(1017, 0, 1, 11, 12, empty, empty, empty)",
                                  Like("STARTDIRE(1021, 0, 1, 11, 12, *)"), Like("STARTDIRE(1017, 0, 1, 11, 12, *)"),
                                  Like("STARTDIRE(1021, 0, 1, 11, 12, *)")));
    EXPECT_EQ(Number(aid::AID_1_437), 3);
    EXPECT_EQ(Number(aid::AID_1_52), 1);
    EXPECT_TRUE(Read(aid::AID_1_439).IsEmpty());  // the user only while the line starts
    // A cycle with no line left in the list says nothing.
    Write(aid::AID_4_454, Pile({}));
    Run(C::kGestion);
    Clear();
    Run(C::kClic);
    EXPECT_THAT(CallsOf("GETENCENTRY"), IsEmpty());
}

// Near is up to 2000 inclusive; far plays movement 29 on a draw below 15, near one of the rows.
TEST_F(Talker, TheCycleMeasuresTheUserAndPlaysAnIdleMovement) {
    const struct {
        double distance;
        std::vector<int32_t> draws;
        int32_t record;  // 0: none
    } cases[] = {{2001, {0, 4914}, 29 + 17}, {2001, {0, 4916}, 0}, {2000, {0, 0}, 38 + 17},
                 {2000, {16384, 0}, 0},      {100, {0, 9000}, 19 + 18}};
    Still();
    r().exprWeight = QelData(1.0);  // an expression is shown: none starts
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        host.User().position[0] = c.distance;
        r().moveAnim = QelData(0.0);
        C::QelRandom().Seed(qel::test::SeedForDraws({c.draws[0], c.draws[1]}));
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(Num(r().userDistance), c.distance);
        if (c.record)
            EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(Like("STARTANIM(id#" + std::to_string(c.record) + ", *)")));
        else
            EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
        EXPECT_THAT(CallsOf("STARTEXPR"), IsEmpty());
    }
    r().moveAnim = QelData(9005.0);
    Clear();
    Run(C::kGestion);
    EXPECT_THAT(Names(), ElementsAre("GETDISTANCE2D"));
    EXPECT_EQ(Num(r().talkClock), 18);
}

// Near, the movement's draw on each side of 25.063, 50.125 and 75.188, the idle's and the
// further draw's on each side of 50; the rows of one entry take no further draw, whatever it is.
TEST_F(Talker, NearTheMovementFollowsItsDrawsOnEachSideOfTheirBounds) {
    const struct {
        std::vector<std::pair<double, double>> draws;
        int32_t entry;
    } cases[] = {{{{49.95, 49.9999}, {0, 25.06}, {49.95, 49.9999}}, 38},
                 {{{0, 49.9}, {0, 25.06}, {50.0, 50.05}}, 38},
                 {{{0, 49.9}, {25.07, 25.12}, {49.95, 49.9999}}, 19},
                 {{{0, 49.9}, {50.07, 50.12}, {50.0, 50.05}}, 19},
                 {{{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 41},
                 {{{0, 49.9}, {75.14, 75.18}, {50.0, 50.05}}, 42},
                 {{{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46},
                 {{{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45}};
    Still();
    r().exprWeight = QelData(1.0);
    host.User().position[0] = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        r().moveAnim = QelData(0.0);
        qel::test::SeedDraws(C::QelRandom(), c.draws);
        Clear();
        Run(C::kGestion);
        const std::string played = host.Describe(*Read(aid::AID_4_542).PileAt(c.entry), e);
        // Each row's speed and argument: 38 at 0.8 and 1, 19 at 0.5 and 2, the others at 0.7 and 1.
        const char* speedArgument = c.entry == 38 ? "0.8, 0, 1, 1" : c.entry == 19 ? "0.5, 0, 1, 2" : "0.7, 0, 1, 1";
        EXPECT_THAT(CallsOf("STARTANIM"),
                    ElementsAre("STARTANIM(" + played + ", " + speedArgument + ", 2, empty, id#9)"));
    }
}

// By the mood: entry, weight and hold; the calm entry 5 on a second draw below 30.
TEST_F(Talker, TheExpressionFollowsTheMood) {
    const struct {
        double mood;
        int32_t second;  // the calm choice's draw
        int32_t record;
        double weight, hold;
    } cases[] = {{3, 9830, 73, 0.3, 500},  {3, 9831, 72, 0.3, 500},  {4, 0, 74, 1, 3333}, {5, 0, 71, 1, 3333},
                 {6, 0, 75, 1, 3333},      {7, 0, 76, 1, 3333},      {8, 0, 70, 1, 3333}};
    Still();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mood);
        r().mood = QelData(c.mood);
        r().exprHandle = QelData(9006.0);
        Draws({0, c.second});
        Clear();
        Run(C::kExpression);
        ASSERT_EQ(CallsOf("STARTEXPR").size(), 1u);
        qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, QelData(9006.0), r().exprHandle);
        EXPECT_THAT(CallsOf("STARTEXPR")[0], Like("STARTEXPR(id#" + std::to_string(c.record) + ", 0, %, %, %, id#13)"));
        EXPECT_DOUBLE_EQ(Num(r().exprWeight), c.weight);
        EXPECT_EQ(Num(r().exprHold), c.hold);
        EXPECT_EQ(Num(r().exprShown), c.record - 68);
    }
}

TEST_F(Talker, TheBlinkClosesTheEyesOnADrawBelow50) {
    Still();
    Draws({16384});
    Run(C::kCligneOeil);
    EXPECT_THAT(Calls(), IsEmpty());
    Draws({16383});
    r().exprHandle = QelData(9005.0);  // the expression's, which the blink takes over
    Run(C::kCligneOeil);
    EXPECT_THAT(Calls(), ElementsAre("STARTEXPR(id#77, 0.2, 1, 0.4, 9005, id#11)"));
    qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, QelData(9005.0), r().exprHandle);
}

TEST_F(Talker, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    r().mood = QelData(5.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().mood), 5);  // a click without a surface raises nothing
}

}  // namespace
