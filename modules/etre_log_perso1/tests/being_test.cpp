// The character on the being base: its frame over the base, the base's members it serves and
// uses, the silenced base methods, start-up, the cycle, the click, speech from its three talk
// ranges, and the face over the base's piles.
#include "frame_checks.h"
#include "being_fixture.h"

using namespace being_test;

namespace {

const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_1_192, &C::talkFirst1}, {2, aid::AID_1_185, &C::talkLast1},  {3, aid::AID_1_184, &C::talkFirst2},
    {4, aid::AID_1_188, &C::talkLast2},  {5, aid::AID_1_189, &C::talkFirst3}, {6, aid::AID_1_190, &C::talkLast3},
    {7, aid::AID_1_392, nullptr},        {8, aid::AID_2_306, nullptr},        {9, aid::AID_2_305, nullptr},
    {10, aid::AID_1_393, nullptr},       {11, aid::AID_1_398, nullptr},       {12, aid::AID_1_449, nullptr},
    {13, aid::AID_1_450, nullptr},       {14, aid::AID_1_448, nullptr},       {15, aid::AID_1_293, nullptr},
    {16, aid::AID_4_523, nullptr},       {17, aid::AID_2_302, &C::value2_302}, {18, aid::AID_1_302, nullptr},
    {19, aid::AID_CLICK, &C::clickObject}, {20, aid::AID_CLICK_2, &C::clickObject2}, {21, aid::AID_1_623, &C::value623},
};
// The base's own attributes, served before the level's.
const int32_t kBaseAttributes[] = {aid::AID_CONTROLLER, aid::AID_1_346, aid::AID_4_542, aid::AID_4_343,
                                   aid::AID_1_437,      aid::AID_1_439, aid::AID_1_52};

TEST_F(Being, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> keys = qel::test::KeysFromIndexZero(Cetre_log::kKind);
    for (int32_t k = C::kOnLoadPerso; k <= C::kAttitudeanimKey; ++k) keys.push_back(k);
    for (int32_t k : {int32_t{Cetre_log::kOnLoad}, int32_t{C::kLogicActivateKey}, int32_t{C::kOnSave}}) keys.push_back(k);
    std::vector<int32_t> attributes(std::begin(kBaseAttributes), std::end(kBaseAttributes));
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = keys,
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::STOPANIM, Id::STARTLOGIC, Id::STOPLOGIC, Id::GETDISTANCE2D, Id::FLOOR,
                    Id::GETENCENTRY, Id::STARTDIRE, Id::SHOWOUTPUTENCENTRY, Id::PILEENTRY, Id::STARTANIM,
                    Id::STARTEXPR, Id::CALLBACKONEVENT},
        .startIdle = true,
        .startLogicEntry = Cetre_log::kKind,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED,
        .baseAttributes = static_cast<int32_t>(std::size(kBaseAttributes))};
    qel::test::ExpectFrame<C>(host, f);
}

// Eleven attributes are the base's members: a write lands where the base's scripts read it.
TEST_F(Being, AttributesServeTheirMembersAndTheBasesOnes) {
    Make(0);
    const C& c = r();
    EXPECT_EQ(Num(c.talkMode), 1);
    for (const QelData* m : {&c.moveSpeed, &c.moveArg}) EXPECT_EQ(Num(*m), 1);
    for (const QelData* m : {&c.moveAnim, &c.mood, &c.talkPos, &c.talkClock, &c.exprWeight, &c.spare3})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(c.localUser.IsEmpty());
    EXPECT_EQ(Num(Base(C::inheritedVariable)), 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    const struct {
        int32_t aid;
        C::Member member;
    } inBase[] = {{aid::AID_1_392, C::value392},     {aid::AID_2_306, C::value2_306},    {aid::AID_2_305, C::value2_305},
                  {aid::AID_1_393, C::value393},     {aid::AID_1_398, C::value398},      {aid::AID_1_449, C::speechParamA},
                  {aid::AID_1_450, C::speechParamB}, {aid::AID_1_448, C::value448},      {aid::AID_1_293, C::value293},
                  {aid::AID_4_523, C::pile523},      {aid::AID_1_302, C::eyelidRest}};
    for (const auto& b : inBase) {
        SCOPED_TRACE(b.member);
        const double value = 300.0 + int32_t{b.member};
        Write(b.aid, QelData(value));
        EXPECT_EQ(Num(Base(b.member)), value);
    }
    EXPECT_EQ(Posts(), 0u);
}

// The six silenced methods, by the base's keys and by the level's: nothing is called or changed.
TEST_F(Being, TheBasesCompetingMethodsDoNothing) {
    Still();
    const int32_t keys[] = {1,   Cetre_log::kDialoguemngr, 108, 109, Cetre_log::kAttitudeanim, Cetre_log::kLogicActivate,
                            C::kAnimGlobalesKey,  C::kAttitudebaseKey,  C::kDialoguemngrKey, C::kAttitudeTournerKey,
                            C::kAttitudeanimKey,  C::kLogicActivateKey, C::kOnSave};
    for (int32_t k : keys) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Run(k));
        EXPECT_THAT(Calls(), IsEmpty());
    }
    EXPECT_EQ(Num(r().moveAnim), 0);
    EXPECT_EQ(Num(r().talkClock), 0);
}

// Activation, or the base's key of OnLoad, runs this level's start-up.
TEST_F(Being, StartUpSilencesTheBaseStartsTheTimersAndTakesClicks) {
    Make(0);
    Write(aid::AID_CONTROLLER, QelData(77.0));
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        Clear();
        if (byKey)
            EXPECT_TRUE(Run(Cetre_log::kOnLoad));
        else
            host.Activate(*e, 7);
        EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "STOPANIM(empty)", "STOPANIM(empty)",
                                         Like("STARTLOGIC(id#1018, 2000, -1, *)"), Like("STARTLOGIC(id#1013, 3000, -1, *)"),
                                         Like("STARTLOGIC(id#1024, 1450, -1, *)"), "STOPLOGIC(id#107)", "STOPLOGIC(id#78)",
                                         "STOPLOGIC(id#142)", "STOPLOGIC(id#132)",
                                         "CALLBACKONEVENT(@being, 0, 1, id#1014, aid:0x100B5, aid:0x100B7)"));
        EXPECT_EQ(Num(Base(C::controllerCopy)), 77);
        EXPECT_FALSE(r().localUser.IsEmpty());
    }
}

// Far is above 2000: entry 29 on a draw below 15; near one of the rows; the urge to talk stops at 100.
TEST_F(Being, TheCycleMeasuresTheUserMovesAndCapsTheUrgeToTalk) {
    const struct {
        double distance;
        int32_t draws[2];
        int32_t played;  // 0: none
        double left;     // with none, the deciding draw, which stays in the base's member for it
    } cases[] = {{2001, {0, 4914}, 529, 0}, {2001, {0, 4916}, 0, 4916 * 100.0 / 32767}, {2000, {0, 0}, 538, 0},
                 {2000, {16384, 0}, 0, 16384 * 100.0 / 32767}, {1500, {0, 9000}, 519, 0}};
    Still();
    r().exprWeight = QelData(1.0);  // an expression is shown: none starts
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        host.User().position[0] = c.distance;
        r().moveAnim = QelData(0.0);
        Write(aid::AID_1_346, QelData(5.0));
        Draws({c.draws[0], c.draws[1]});
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(Num(r().userDistance), c.distance);
        EXPECT_EQ(Number(aid::AID_1_346), 0);
        if (c.played)
            EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(Like("STARTANIM(" + std::to_string(c.played) + ", *, id#1017)")));
        else
            EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
        if (!c.played) {
            EXPECT_NEAR(Num(Base(C::draw)), c.left, 1e-9);
        }
    }
    // Rows 3 and 4 take their other entry on a third draw below 50.
    const struct {
        int32_t rowDraw, entry, other;
    } twoWay[] = {{20000, 542, 541}, {30000, 546, 545}};
    host.User().position[0] = 1500;
    for (const auto& w : twoWay) {
        Draws({0, w.rowDraw});
        C::Random100();
        C::Random100();
        const bool other = C::Random100() < 50;
        Draws({0, w.rowDraw});
        r().moveAnim = QelData(0.0);
        Clear();
        Run(C::kGestion);
        EXPECT_THAT(CallsOf("STARTANIM"),
                    ElementsAre("STARTANIM(" + std::to_string(other ? w.other : w.entry) + ", 0.7, 0, 1, 1, 2, empty, id#1017)"));
    }
    // Reaching 100 exactly keeps the range's place; only going past it caps and begins again.
    const struct {
        double clockBefore;
        double posAfter;
    } caps[] = {{97, 2}, {98, 0}, {99, 0}};
    r().moveAnim = QelData(5.0);
    host.User().position[0] = 5000;
    for (const auto& c : caps) {
        SCOPED_TRACE(c.clockBefore);
        r().talkClock = QelData(c.clockBefore);
        r().talkPos = QelData(2.0);
        Run(C::kGestion);
        EXPECT_EQ(Num(r().talkClock), 100);
        EXPECT_EQ(Num(r().talkPos), c.posAfter);
    }
}

// It talks on its own within 1000 once the urge is above 6, on a draw below a third of it.
TEST_F(Being, ItTalksOnItsOwnWhenTheUserIsNear) {
    const struct {
        double distance, clockBefore;
        int32_t draw;
        bool talks;
    } cases[] = {{999, 9, 1310, true}, {999, 9, 1311, false}, {1000, 9, 0, false}, {999, 3, 0, false},
                 {999, 4, 0, true}};
    Still();
    Texts();
    r().exprWeight = QelData(1.0);
    r().moveAnim = QelData(5.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clockBefore);
        host.User().position[0] = c.distance;
        r().talkClock = QelData(c.clockBefore);
        r().talkMode = QelData(2.0);
        r().talkPos = QelData(0.0);
        Draws({c.draw});
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(CallsOf("STARTDIRE").size(), c.talks ? 1u : 0u);
        EXPECT_EQ(Num(r().talkMode), c.talks ? 1 : 2);
        if (c.talks) {
            EXPECT_EQ(Num(r().talkClock), 0);
            // The own range's first line, not the calm range the clicks had left.
            const std::string own = std::to_string(static_cast<int32_t>(Num(r().talkFirst1)));
            EXPECT_THAT(CallsOf("GETENCENTRY"), ElementsAre(Like("GETENCENTRY(no-id, " + own + ", *")));
        }
    }
}

// Near, the movement's draw on each side of 25.063, 50.125 and 75.188, the idle's and the
// further draw's on each side of 50.
TEST_F(Being, NearTheMovementFollowsItsDrawsOnEachSideOfTheirBounds) {
    const struct {
        std::vector<std::pair<double, double>> draws;
        int32_t played;  // 0: none
    } cases[] = {{{{49.95, 49.9999}, {0, 25.06}}, 538},
                 {{{50.0, 50.05}}, 0},
                 {{{0, 49.9}, {25.07, 25.12}}, 519},
                 {{{0, 49.9}, {50.07, 50.12}}, 519},
                 {{{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 541},
                 {{{0, 49.9}, {75.14, 75.18}, {50.0, 50.05}}, 542},
                 {{{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 546},
                 {{{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 545}};
    Still();
    r().exprWeight = QelData(1.0);
    host.User().position[0] = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        r().moveAnim = QelData(0.0);
        qel::test::SeedDraws(C::QelRandom(), c.draws);
        Clear();
        Run(C::kGestion);
        // Each row's speed and argument: 38 at 0.8 and 1, 19 at 0.5 and 2, the others at 0.7 and 1.
        const int32_t entry = c.played - 500;
        const char* speedArgument = entry == 38 ? "0.8, 0, 1, 1" : entry == 19 ? "0.5, 0, 1, 2" : "0.7, 0, 1, 1";
        if (c.played)
            EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre("STARTANIM(" + std::to_string(c.played) + ", " + speedArgument +
                                                          ", 2, empty, id#1017)"));
        else
            EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
    }
}

// Four quick clicks: range 2 from its first line, the others only after a cycle; the fourth
// switches to range 3 and says its first line; reactions grow with the mood.
TEST_F(Being, ClicksAnswerFromTheRangeOfTheMood) {
    Still();
    Texts();
    std::vector<std::string> said, played;
    const auto click = [&] {
        const QelData kept = Base(C::speechHandle);
        Clear();
        Draws({16384});
        Run(C::kClic);
        for (const std::string& s : CallsOf("STARTDIRE")) said.push_back(s);
        if (!CallsOf("STARTDIRE").empty())  // one speech handle, kept from line to line
            qel::test::ExpectHandlePassedOn(host, *e, "STARTDIRE", 5, kept, Base(C::speechHandle));
        for (const std::string& s : CallsOf("STARTANIM")) played.push_back(s.substr(0, 14));
    };
    click();
    click();
    r().talkClock = QelData(3.0);  // a cycle ran
    click();
    click();
    click();
    EXPECT_THAT(said, ElementsAre("STARTDIRE(\"line 50\", 0, 1, 11, 12, empty, empty, empty)",
                                  Like("STARTDIRE(\"line 51\", *)"), Like("STARTDIRE(\"line 60\", *)"),
                                  Like("STARTDIRE(\"line 61\", *)")));
    EXPECT_THAT(played, ElementsAre("STARTANIM(535,", "STARTANIM(535,", "STARTANIM(535,", "STARTANIM(534,",
                                    "STARTANIM(533,"));
    EXPECT_EQ(Num(r().talkMode), 3);
    EXPECT_EQ(Number(aid::AID_1_437), 3);
    EXPECT_EQ(Number(aid::AID_1_52), 1);
    EXPECT_TRUE(Read(aid::AID_1_439).IsEmpty());  // the user only while the line starts
    const struct {
        double moodBefore;
        int32_t played;
    } moods[] = {{5, 537}, {6, 537}, {7, 536}, {8, 536}};
    for (const auto& m : moods) {
        r().mood = QelData(m.moodBefore);
        Clear();
        Run(C::kClic);
        EXPECT_THAT(CallsOf("STARTANIM"),
                    ElementsAre("STARTANIM(" + std::to_string(m.played) + ", 1, 0, 1, 1, 2, empty, id#1017)"));
    }
}

// In turn and round again; a range that ends before it begins says its first line; another mode
// says range 1's first; a line without text says nothing and still resets the urge.
TEST_F(Being, SpeechWalksItsRange) {
    Still();
    Texts();
    const auto say = [&](double mode) {
        r().talkMode = QelData(mode);
        r().talkClock = QelData(3.0);
        Clear();
        Run(C::kParle);
        const auto calls = CallsOf("SHOWOUTPUTENCENTRY");
        return calls.empty() ? std::string() : calls[0];
    };
    EXPECT_EQ(say(1), "SHOWOUTPUTENCENTRY(no-id, 40)");
    EXPECT_EQ(say(1), "SHOWOUTPUTENCENTRY(no-id, 41)");
    EXPECT_EQ(say(1), "SHOWOUTPUTENCENTRY(no-id, 42)");
    EXPECT_EQ(say(1), "SHOWOUTPUTENCENTRY(no-id, 40)");
    EXPECT_EQ(say(7), "SHOWOUTPUTENCENTRY(no-id, 40)");
    EXPECT_EQ(Num(r().talkPos), 2);
    Write(aid::AID_1_190, QelData(55.0));
    for (int32_t k = 0; k < 2; ++k) EXPECT_EQ(say(3), "SHOWOUTPUTENCENTRY(no-id, 60)");
    r().talkClock = QelData(2.0);
    r().talkMode = QelData(1.0);
    Clear();
    Run(C::kParle);
    EXPECT_THAT(Calls(), IsEmpty());  // the gate is shut
    host.SetAnswer("GETENCENTRY", [](qel::engine::LpiCall& c) { c[2] = QelData(); });
    EXPECT_EQ(say(1), "");
    EXPECT_THAT(Names(), ElementsAre("GETENCENTRY"));
    EXPECT_EQ(Num(r().talkClock), 0);
    // The gate is set anew at each run: the 1 that line left in its member opens nothing.
    EXPECT_EQ(Num(Base(C::draw)), 1);
    Clear();
    Run(C::kParle);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(Base(C::draw)), 0);
    Write(aid::AID_1_449, QelData(31.0));
    Texts();
    say(3);
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(Like("STARTDIRE(\"line 60\", 0, 1, 31, 12, *)")));
}

// The face over the base's piles and values; the mood falls back to 0 in eight steps.
TEST_F(Being, TheFaceAndTheMoodWorkOnTheBasesValues) {
    Still();
    Draws({16383});
    BaseSet(C::exprHandle) = QelData(9005.0);
    Run(C::kCligneOeil);
    EXPECT_THAT(Calls(), ElementsAre("STARTEXPR(709, 0.2, 1, 0.4, 9005, id#1019)"));
    qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, QelData(9005.0), Base(C::exprHandle));
    EXPECT_EQ(Num(Base(C::exprId)), 709);
    r().mood = QelData(5.0);
    Draws({0});
    Clear();
    Run(C::kExpression);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTEXPR(703, 0, 1, %, %, id#1021)")));
    EXPECT_EQ(Num(r().exprHold), 3333);
    EXPECT_EQ(Num(r().exprShown), 3);
    Clear();
    Run(C::kFinExpression);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTLOGIC(id#1022, 3333, -1, *)")));
    const QelData shown = Base(C::exprHandle);
    Clear();
    Run(C::kRetourExpression);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#1022)", Like("STARTEXPR(703, 1, 0, %, %, id#1023)")));
    qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, shown, Base(C::exprHandle));  // the one it showed
    Run(C::kFinRetourExpression);
    EXPECT_EQ(Num(r().exprWeight), 0);
    r().mood = QelData(8.0);
    for (int32_t k = 0; k < 8; ++k) Run(C::kHumeurReduc);
    EXPECT_EQ(Num(r().mood), 0);
    Run(C::kHumeurReduc);
    EXPECT_EQ(Num(r().mood), 0);
    r().moveAnim = QelData(34.0);
    Run(C::kBougeFin);
    EXPECT_EQ(Num(r().moveAnim), 0);
}

// With no expression shown the cycle starts one right after measuring from its own object to
// the user.
TEST_F(Being, TheCycleStartsAnExpressionFirst) {
    Still();
    host.User().position[0] = 5000;
    for (double weight : {0.0, 0.5}) {
        SCOPED_TRACE(weight);
        r().exprWeight = QelData(weight);
        r().moveAnim = QelData(5.0);
        Draws({0, 0});
        Clear();
        Run(C::kGestion);
        ASSERT_FALSE(Calls().empty());
        EXPECT_THAT(Calls()[0], Like("GETDISTANCE2D(@being, @user, *)"));
        EXPECT_EQ(CallsOf("STARTEXPR").size(), weight == 0 ? 1u : 0u);
        if (weight == 0) {
            EXPECT_EQ(Names()[1], "STARTEXPR");
        }
    }
}

// Calm (mood up to 3): entry 4, or 5 on a second draw below 30, drawn weight, held 500 ms;
// excited: the entry of the mood at weight 1, held 3333 ms.
TEST_F(Being, TheExpressionFollowsTheMood) {
    const struct {
        double mood;
        int32_t secondDraw;  // 9830 reads just below 30, 9831 just above
        int32_t entry;
        double weight, hold;
    } cases[] = {{3, 9830, 705, 0.3, 500}, {3, 9831, 704, 0.3, 500}, {0, 0, 705, 0.3, 500},
                 {4, 0, 706, 1, 3333},     {6, 0, 707, 1, 3333},     {7, 0, 708, 1, 3333}, {8, 0, 702, 1, 3333}};
    Still();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mood);
        r().mood = QelData(c.mood);
        Draws({0, c.secondDraw});
        Clear();
        Run(C::kExpression);
        EXPECT_THAT(Calls(), ElementsAre(Like("STARTEXPR(" + std::to_string(c.entry) + ", 0, %, %, %, id#1021)")));
        EXPECT_DOUBLE_EQ(Num(r().exprWeight), c.weight);
        EXPECT_EQ(Num(r().exprHold), c.hold);
        EXPECT_EQ(Num(r().exprShown), c.entry - 700);
    }
}

// The line is said to the local user, and the target the base held before comes back after it.
TEST_F(Being, SpeechTargetsTheUserOnlyWhileTheLineStarts) {
    Still();
    Texts();
    Write(aid::AID_1_439, QelData(4321.0));
    QelData during;
    host.SetAnswer("STARTDIRE", [&](qel::engine::LpiCall&) { during = Base(C::speechTarget); });
    r().talkMode = QelData(3.0);
    Clear();
    Run(C::kParle);
    EXPECT_THAT(CallsOf("GETENCENTRY"), ElementsAre(Like("GETENCENTRY(no-id, 60, *)")));
    EXPECT_TRUE(during == r().localUser);
    EXPECT_FALSE(r().localUser.IsEmpty());
    EXPECT_EQ(Number(aid::AID_1_439), 4321);
}

TEST_F(Being, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
