// Clicks, speech and expressions of the Pibuo.
#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

// Texts comes before Clear, so that replies and chatter have lines to find and the preparation
// leaves no calls in the list.
class Talk : public Pibuo {
protected:
    void SetUp() override {
        Make();
        Texts();
        Clear();
    }
    // Clicks the object through the host instead of running a key, so the path from the click to
    // its routine is tested as well.
    void Click() { host.Click(e->object()); }
};

TEST_F(Talk, AClickWhileWalkingUpToThePlayerOnlyResetsTheIdleTime) {
    r().walkMode = N(1);
    // A value other than 0, so that the reset can be seen.
    r().idleTime = N(9);
    Click();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(r().idleTime.GetDoubleValue(), 0);
    EXPECT_EQ(r().excitement.GetDoubleValue(), 0);
}

TEST_F(Talk, AClickEndsAnotherWalkFirstAndThenPlaysItsReply) {
    // Both are needed: walkMode 2 is a walk that does not block the click, and walking at 1 would
    // hold back the reply's animation if the walk were not ended first.
    r().walkMode = N(2);
    r().walking = N(1);
    Click();
    const auto names = Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "STOPLOGIC");  // FinMarche's own timer
    EXPECT_EQ(names[1], "STOPDEX");
    EXPECT_EQ(CallsOf("STARTANIM").size(), 1u);  // Bouge found the walk over
    EXPECT_EQ(Number(aid::AID_1_286), -10);
}

// A calm click takes 10 from AID_1_286, so the seven of them leave -70 and the nine excited ones
// take nothing. The excitement stands at 8 after 16 clicks, so it is no plain count of them.
TEST_F(Talk, SevenCalmClicksThenExcitedOnesFromTheEighth) {
    for (int n = 1; n <= 16; ++n) {
        Clear();
        Click();
        const double mode = n <= 7 ? 2 : 3;
        EXPECT_EQ(r().speechMode.GetDoubleValue(), mode) << n;
        if (n == 8) {
            EXPECT_EQ(r().animNumber.GetDoubleValue(), 34);
            EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 30\", 0, 1, ")));
        }
        if (n == 16) {
            EXPECT_EQ(r().animNumber.GetDoubleValue(), 36);
        }
    }
    EXPECT_EQ(Number(aid::AID_1_286), -70);  // no lower bound
    EXPECT_EQ(r().excitement.GetDoubleValue(), 8);
}

// Dividing by 101 keeps the result within 1 to 4, even for a draw of 100, where 1 + 400 / 101 is
// 4.96. A draw of 25.248 still gives 1 and animation 17, and 25.251 gives 2 and animation 32. The
// first and the last quarter share 17.
TEST_F(Talk, ACalmClicksDrawPicksItsAnimationOnEachSideOfTheQuarters) {
    // floor(1 + 4 r / 101): the bounds 25.25, 50.5 and 75.75 (8273 is 25.248, 8274 25.251, ...).
    struct {
        int32_t rand;
        double animation;
    } cases[] = {{8273, 17}, {8274, 32}, {16547, 32}, {16548, 28}, {24821, 28}, {24822, 17}};
    for (const auto& k : cases) {
        // Each click changes both values. Without the reset, a case would start from the
        // excitement and the animation of the one before.
        r().excitement = N(0);
        r().animNumber = N(0);
        NextRand(k.rand);
        Clear();
        Click();
        EXPECT_EQ(r().animNumber.GetDoubleValue(), k.animation) << k.rand;
        EXPECT_THAT(CallsOf("STARTANIM"),
                    ElementsAre(StartsWith("STARTANIM(" + Anim(static_cast<int32_t>(k.animation)) + ", 1, 0, 1, 1, 2, ")))
            << k.rand;
    }
}

TEST_F(Talk, AReplysLineTurnsThePibuoToThePlayerButLeavesItsWalkAndPuffsItsOneEffect) {
    r().walking = N(0);
    // If the reply ended the walk, this handle would show up in a STOPDEX.
    r().dexHandle = N(4);
    r().speechHandle = N(9008);
    Click();
    qel::test::ExpectHandlePassedOn(host, *e, "STARTDIRE", 5, N(9008), r().speechHandle);
    EXPECT_EQ(Read(aid::AID_1_439), Obj(host.User()));
    // The turn of a reply is asked for with 1080, not with the 920 used at the end of a walk.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#21, 1080, -1, empty)"));
    EXPECT_THAT(Names(), Not(Contains("STOPDEX")));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(empty, 0, 4000, -1000, -1000, -1000)"));
    EXPECT_EQ(Number(aid::AID_1_52), 1);
    EXPECT_EQ(Number(aid::AID_1_437), 3);
    // A calm click after the tick chose another reason starts its cycle again.
    r().speechMode = N(3);
    Clear();
    Click();
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 20\", ")));
}

TEST_F(Talk, TheChatterSpeaksOnlyAfterSilenceWhateverTheSharedScratchHolds) {
    r().speechMode = N(1);
    r().silence = N(0);
    r().scratch1 = N(1);  // a draw or a body identifier another script left there
    r().speechIndex = N(1);
    Run(C::kParle);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(r().speechIndex.GetDoubleValue(), 1);
    r().silence = N(3);
    Run(C::kParle);
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 11\", ")));
    // Chatter leaves no player in AID_1_439, whereas a reply to a click puts the user there.
    EXPECT_EQ(Read(aid::AID_1_439), qel::NoObject());
    EXPECT_EQ(r().silence.GetDoubleValue(), 0);
}

TEST_F(Talk, TheExpressionFollowsTheWholeExcitementAndIsAlwaysHeldHalfASecond) {
    // Fractions are dropped before the choice: 3.5 gives the same entry as 0, and the change comes
    // at 4. From 8 on the choice is entry 2 at half weight again.
    struct {
        double excitement;
        int32_t entry;
        double weight;
    } cases[] = {{0, 2, 0.5}, {3.5, 2, 0.5}, {4, 8, 0.5}, {5, 2, 1}, {6, 3, 1}, {7.5, 7, 0.5}, {8, 2, 0.5}};
    for (const auto& k : cases) {
        r().excitement = N(k.excitement);
        r().exprWeight = N(0.3);  // the Pibuo's own Expression does not look at it
        r().exprHandle = N(9009);
        Clear();
        Run(C::kExpression);
        qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, N(9009), r().exprHandle);
        EXPECT_EQ(r().exprIndex.GetDoubleValue(), k.entry) << k.excitement;
        EXPECT_EQ(r().exprWeight.GetDoubleValue(), k.weight) << k.excitement;
        EXPECT_EQ(r().exprHold.GetDoubleValue(), 500) << k.excitement;
        ASSERT_EQ(CallsOf("STARTEXPR").size(), 1u);
        EXPECT_THAT(CallsOf("STARTEXPR")[0],
                    StartsWith("STARTEXPR(" + host.Describe(*Read(aid::AID_4_343).PileAt(k.entry), e) + ", 0, "));
        // id#13 is the method named for the end of an expression; a blink names id#11 instead.
        EXPECT_THAT(CallsOf("STARTEXPR")[0], ::testing::EndsWith(", id#13)"));
    }
}

TEST_F(Talk, TheFaceBlinksWithItsOwnKeys) {
    // Fixes the next draw, so that the blink does not depend on chance.
    NextRand(0);
    Run(C::kCligneOeil);
    EXPECT_THAT(CallsOf("STARTEXPR"), ElementsAre(::testing::EndsWith(", id#11)")));
    // The end of an expression starts the timer id#14; the prefix leaves its delay open.
    Run(C::kFinExpression);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#14, ")));
}

}  // namespace
}  // namespace pibuo_test
