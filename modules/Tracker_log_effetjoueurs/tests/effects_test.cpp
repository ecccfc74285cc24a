// The player effect's requests and its four effects over three players, one of them spared.
#include "effetjoueurs_fixture.h"

using namespace effetjoueurs_test;

namespace {

using Effects = PlayerEffect;
using ::testing::ElementsAreArray;

const char* const kSound = "SOUNDSTART2(id#26, 50, 50, 90, 0, 0, 100, empty)";

TEST_F(Effects, ActionOneRunsTheEffectOnceAndClearsTheRequest) {
    Make(10, 0, 0, 0, 1);
    Request(1, Obj(*players[1]), QelData(77.0));
    EXPECT_EQ(CallsOf("RGETPILESIZE").size(), 1u);
    EXPECT_EQ(Number(aid::AID_ACTION), 0);
    EXPECT_EQ(Read(aid::AID_ACTION_ARG2), qel::NoObject());
    EXPECT_EQ(Read(aid::AID_ACTION_ARG1), qel::NoObject());
    EXPECT_EQ(r().actionArg2Value, Obj(*players[1]));
    EXPECT_EQ(Num(r().actionArg1Value), 77);
    EXPECT_EQ(Posts(), 3u);  // the three writes of the request; the reset posts nothing
}

TEST_F(Effects, OtherMessagesAndActionZeroRunNothing) {
    Make(10, 0, 0, 0, 1);
    Write(aid::AID_ACTION_ARG1, Obj(*centre));
    Write(aid::AID_ACTION, QelData(0.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Read(aid::AID_ACTION_ARG1), Obj(*centre));
    EXPECT_TRUE(Run(C::kOnValueChanged, {qel::Aid(aid::AID_ACTION_ARG1), QelData(1.0)}));
    EXPECT_THAT(Calls(), IsEmpty());
}

// The shared action routine's mend: a number the key pile does not hold runs nothing, not the
// key the previous request left.
TEST_F(Effects, AnActionNumberWithoutAKeyRunsNothingEvenAfterAnEarlierRequest) {
    Make(10, 0, 0, 0, 1);
    Request(1, Obj(*centre));
    Clear();
    Request(2, Obj(*centre));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Number(aid::AID_ACTION), 0);
    EXPECT_EQ(Read(aid::AID_ACTION_ARG2), qel::NoObject());
}

// Kinds cut toward zero; every kind walks the whole pile, the spared player p2 gets nothing.
TEST_F(Effects, TheKindIsCutTowardZeroAndTheSparedPlayerIsLeftAlone) {
    const struct {
        double kind;
        std::vector<std::string> effect;  // the calls for p1; p3's are the same with @p3
    } cases[] = {
        {1.9, {"GETSCALE(@P, %, %, %)", "STARTANIMSCALE(@P, *, 700, 2, 1, empty, empty)", kSound}},
        {2, {"GETSCALE(@P, %, %, %)", "STARTANIMSCALE(@P, *, 700, 10, 3, empty, empty)", kSound}},
        {10.2, {"STARTANIM2(id#8, 1, 0, 1, 1, 0, empty, empty, @P)",
                "STARTANIM2(id#18, 1, 0, 1, 1, 0, empty, empty, @P)", kSound}},
        {0, {}}, {3, {}}, {5, {}}, {21, {}}, {31, {}}, {-0.5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Make(c.kind, 50, 10, 700, 3);
        Request(1, Obj(*players[1]));
        std::vector<::testing::Matcher<const std::string&>> want = {
            Like("RGETPILESIZE(@controller, aid:0x40207, 0, 0)")};
        for (int32_t k : {1, 2, 3}) {
            want.push_back(Like("RPILEENTRY(@controller, aid:0x40207, " + std::to_string(k) + ", *)"));
            if (k == 2) continue;
            for (std::string call : c.effect) {
                const size_t at = call.find("@P");
                if (at != std::string::npos) call.replace(at, 2, "@p" + std::to_string(k));
                want.push_back(Like(call));
            }
        }
        EXPECT_THAT(Calls(), ElementsAreArray(want));
    }
}

// x and z share the first percentage, y takes the second, each on the player's own scale.
// Kind 2 grows the same way, with its own mode and the fourth parameter as the last argument.
TEST_F(Effects, TheScaleGrowsByTheConfiguredPercentages) {
    // The kind, then the mode and last argument its calls end with.
    for (const auto& [kind, tail] : {std::pair{1, "2, 1"}, std::pair{2, "10, 3"}}) {
        SCOPED_TRACE(kind);
        if (kind != 1) host.Destroy(*e);  // the first kind's element
        Make(kind, 50, 10, 700, 3);
        Request(1, Obj(*centre));
        const std::string end = std::string(", 700, ") + tail + ", empty, empty)";
        EXPECT_THAT(CallsOf("STARTANIMSCALE"),
                    ElementsAre("STARTANIMSCALE(@p1, 1.5, 2.2, 4.5" + end, "STARTANIMSCALE(@p2, 3, 3.3, 6" + end,
                                "STARTANIMSCALE(@p3, 4.5, 4.4, 7.5" + end));
    }
}

// The catch radius is strict: 100 and 299 are caught, 300 is not (and hears nothing).
TEST_F(Effects, TheCatchTakesThePlayersStrictlyInsideTheRadius) {
    Make(20, 0, 300);
    Request(1, Obj(*centre));
    std::vector<std::string> want = {"RGETPILESIZE(@controller, aid:0x40207, 0, 0)"};
    const char* previous = "0";
    for (const char* p : {"p1", "p2"}) {
        const std::string P = std::string("@") + p;
        want.push_back("RPILEENTRY(@controller, aid:0x40207, " + std::to_string(want.size() / 8 + 1) + ", " +
                       (std::string(previous) == "0" ? "0" : "@" + std::string(previous)) + ")");
        want.push_back("GETDISTANCE2D(@centre, " + P + ", " + (std::string(previous) == "0" ? "0" : "100") + ")");
        want.push_back(kSound);
        want.push_back("HIDE(" + P + ")");
        want.push_back("CHANGEMOVINGANIMATIONSPEEDS(" + P + ", 0)");
        want.push_back("SETPARENT(" + P + ", @controller)");
        want.push_back("SETPOSITION(" + P + ", 5, 0, 0, 0)");
        want.push_back("FXSHOWHIDE(" + P + ", 1, 100, 50, 100, 1000, empty, empty)");
        previous = p;
    }
    want.push_back("RPILEENTRY(@controller, aid:0x40207, 3, @p2)");
    want.push_back("GETDISTANCE2D(@centre, @p3, 299)");
    EXPECT_THAT(Calls(), ElementsAreArray(want));
}

// Run by its key with no request yet, the spared object is a default value: every player acts.
TEST_F(Effects, RunByItsKeyWithoutARequestItSparesNoPlayer) {
    Make(10, 0, 0, 0, 1);
    EXPECT_TRUE(Run(C::kClic));
    EXPECT_THAT(CallsOf("STARTANIM2"),
                ElementsAre(Like("STARTANIM2(id#6, *, @p1)"), Like("STARTANIM2(id#16, *, @p1)"),
                            Like("STARTANIM2(id#6, *, @p2)"), Like("STARTANIM2(id#16, *, @p2)"),
                            Like("STARTANIM2(id#6, *, @p3)"), Like("STARTANIM2(id#16, *, @p3)")));
}

// A pair number the pile does not hold keeps the animation as it was: empty at first, then the
// second animation of the pair read before it.
TEST_F(Effects, APairNumberOutsideThePileReplaysTheAnimationLeft) {
    Make(10, 0, 0, 0, 21);
    Request(1, Obj(*players[1]));
    EXPECT_THAT(CallsOf("STARTANIM2"), ElementsAre(Like("STARTANIM2(empty, *, @p1)"), Like("STARTANIM2(empty, *, @p1)"),
                                                   Like("STARTANIM2(empty, *, @p3)"), Like("STARTANIM2(empty, *, @p3)")));
    Write(aid::AID_1_542, QelData(4.0));
    Request(1, Obj(*players[1]));
    Write(aid::AID_1_542, QelData(0.0));
    Clear();
    Request(1, Obj(*players[1]));
    EXPECT_THAT(CallsOf("STARTANIM2"), Contains(Like("STARTANIM2(id#19, *, @p1)")));
}

TEST_F(Effects, AnEmptyPlayerPileRunsNoSlot) {
    controller->attributes[aid::AID_PLAYER_SLOTS] = Pile({});
    Make(10, 0, 0, 0, 1);
    Request(1, Obj(*centre));
    EXPECT_THAT(Calls(), ElementsAre("RGETPILESIZE(@controller, aid:0x40207, 0, 0)"));
}

}  // namespace
