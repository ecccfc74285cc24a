// The face: blinks and expressions, and the play on a spot with the visibility check.
#include "companion_fixture.h"

namespace companion_test {
namespace {

using ::testing::StartsWith;

class Face : public Companion {
protected:
    // Clears the calls made by start-up, so each test sees only those of the scripts it runs
    // itself.
    void SetUp() override {
        Make();
        Clear();
    }
    // Looks the identifier up in the pile that start-up filled, so the expected calls do not
    // depend on the identifier numbers of the species.
    std::string Expr(int32_t entry) { return host.Describe(*Read(aid::AID_4_343).PileAt(entry), e); }
};

TEST_F(Face, HalfTheBlinkRunsCloseTheEyesFromTheirRestAndTheEndOpensThem) {
    // The two draws sit on either side of 50: 16383 / 32767 * 100 is 49.998 and blinks, 16384
    // gives 50.002 and does not.
    NextRand(16383);  // 49.998
    Run(C::kCligneOeil);
    EXPECT_THAT(Calls(), ElementsAre("STARTEXPR(" + Expr(9) + ", 0.3, 1, 0.4, empty, id#21)"));
    EXPECT_EQ(r().blinkEndKey, Id(C::kSortieCligneOeil));
    // Taken before the second run. That run starts nothing, so the end script must still pass on
    // the handle of the first blink.
    const std::string handle = host.Describe(r().exprHandle, e);
    Clear();
    NextRand(16384);  // 50.002
    Run(C::kCligneOeil);
    EXPECT_THAT(Calls(), IsEmpty());
    Run(C::kSortieCligneOeil);
    EXPECT_THAT(Calls(), ElementsAre("STARTEXPR(" + Expr(9) + ", 1, 0.3, 0.4, " + handle + ", empty)"));
}

// One excitement with the expression entry, the weight and the hold in ms expected for it.
struct ExpressionCase {
    double excitement;
    int32_t entry;
    double weight, hold;
};

void PrintTo(const ExpressionCase& k, std::ostream* os) { *os << "excitement " << k.excitement; }

class Expressions : public Face, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(Expressions, TheExcitementChoosesTheExpressionItsWeightAndItsHold) {
    const ExpressionCase k = GetParam();
    r().excitement = N(k.excitement);
    // A marker value: the new expression has to receive the handle of the one before it as its
    // argument, and then store its own in exprHandle.
    r().exprHandle = N(9013);
    Draws({{40, 40.1}, {75, 75.5}});  // the weight's draw: 0.5; the blend's: 0.7
    Run(C::kExpression);
    qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, N(9013), r().exprHandle);
    EXPECT_EQ(r().exprIndex.GetDoubleValue(), k.entry);
    EXPECT_NEAR(r().exprWeight.GetDoubleValue(), k.weight, 1e-3);
    EXPECT_EQ(r().exprHold.GetDoubleValue(), k.hold);
    EXPECT_NEAR(r().exprTime.GetDoubleValue(), 0.7, 4e-3);
    EXPECT_EQ(r().shownExprIndex.GetDoubleValue(), k.entry);
    ASSERT_EQ(CallsOf("STARTEXPR").size(), 1u);
    EXPECT_THAT(CallsOf("STARTEXPR")[0], StartsWith("STARTEXPR(" + Expr(k.entry) + ", 0, "));
    EXPECT_THAT(CallsOf("STARTEXPR")[0], ::testing::EndsWith(", id#23)"));
}

INSTANTIATE_TEST_SUITE_P(Excitement, Expressions,
                         ::testing::Values(ExpressionCase{3.9, 4, 0.5, 500}, ExpressionCase{4, 6, 0.5, 3333},
                                           ExpressionCase{5, 3, 1, 3333}, ExpressionCase{6.5, 3, 1, 3333},
                                           ExpressionCase{7, 7, 0.5, 3333}, ExpressionCase{8, 2, 0.5, 3333}));

TEST_F(Face, AnExpressionIsHeldBlendedOutAndOnlyThenMayANewOneCome) {
    r().excitement = N(8);
    Run(C::kExpression);
    Clear();
    // Queues a number that the run must leave alone. Drawing 123 afterwards proves that the script
    // returned before its own draw.
    NextRand(123);
    Run(C::kExpression);  // under way: nothing, not even a draw
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(C::QelRandom().Next(), 123);
    Run(C::kFinExpression);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#24, 3333, -1, ")));
    const QelData shown = r().exprHandle;
    Clear();
    // With exprId spoilt, the blend back can pass on the right handle only if it reads exprHandle.
    r().exprId = N(0);  // a blink in between overwrites it
    Run(C::kRetourExpression);
    qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, shown, r().exprHandle);  // the face it shows
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "STOPLOGIC(id#24)");
    EXPECT_THAT(calls[1], StartsWith("STARTEXPR(" + Expr(2) + ", 0.5, 0, "));
    EXPECT_THAT(calls[1], ::testing::EndsWith(", id#25)"));
    // The weight stays above zero through the blend back, and only FinRetourExpression clears it,
    // so the expression counts as under way until then.
    EXPECT_NE(r().exprWeight.GetDoubleValue(), 0);
    Run(C::kFinRetourExpression);
    EXPECT_EQ(r().exprWeight.GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- play and visibility

TEST_F(Face, APlayShowsTheCompanionOnItsSpotBringsItBackAndRestsIt) {
    r().playSpot = Obj(spotA);
    r().playState = N(2);
    Run(C::kJapparais);
    // The script stops its own timer first, then moves the companion to the spot while it is
    // hidden, and shows it last. Showing it earlier would make the jump visible.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#17)", "CHANGEMOVINGANIMATIONSPEEDS(@companion, 0)",
                                     "SETPARENT(@companion, @spotA)", "SETPOSITION(@companion, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@companion, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(r().playState.GetDoubleValue(), 2);
    Clear();
    Run(C::kFinJeJoue);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#18)", "HIDE(@companion)", "CHANGEMOVINGANIMATIONSPEEDS(@companion, 0)",
                                     "SETPARENT(@companion, @anchor)", "SETPOSITION(@companion, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@companion, 1, 100, 50, 100, 1000, empty, empty)",
                                     "STARTLOGIC(id#19, 12080, -1, empty)"));
    // -1 keeps Gestion from starting another play, as it asks for exactly 0. ReactiveJeu, due
    // 12080 ms later, sets that 0.
    EXPECT_EQ(r().playState.GetDoubleValue(), -1);
    Clear();
    Run(C::kReactiveJeu);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)"));
    EXPECT_EQ(r().playState.GetDoubleValue(), 0);
}

TEST_F(Face, CheckShowPutsBackWhatIsNotShownAndEndsThePlay) {
    r().playState = N(-1);
    Run(C::kCheckShow);  // both shown: nothing moves
    EXPECT_THAT(Names(), ElementsAre("ISSHOWN", "ISSHOWN"));
    EXPECT_EQ(r().playState.GetDoubleValue(), -1);

    // Only the avatar is hidden now, so it alone is moved, to AID_1_507 and not to the anchor.
    // playState goes back to 0 all the same, which cuts the rest short.
    host.User().shown = false;
    Clear();
    Run(C::kCheckShow);
    EXPECT_THAT(Calls(), ElementsAre("ISSHOWN(@companion, 1)", "ISSHOWN(@user, 1)", "HIDE(@user)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @spots)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(r().playState.GetDoubleValue(), 0);

    // ISSHOWN's -1 is "not shown" too.
    r().playState = N(3);
    // Answers -1 for the companion and 1 for everything else, written into the call's second
    // argument. A check for 0 alone would take the -1 as shown and leave the companion where it
    // is.
    host.SetAnswer("ISSHOWN", [this](qel::engine::LpiCall& call) {
        call[1] = QelData(call[0] == Obj(e->object()) ? -1.0 : 1.0);
    });
    Clear();
    Run(C::kCheckShow);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@companion, @anchor)"));
    EXPECT_EQ(r().playState.GetDoubleValue(), 0);
}

}  // namespace
}  // namespace companion_test
