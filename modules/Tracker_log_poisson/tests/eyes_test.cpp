// The fish's eyes: the blink, the look to a side and back, and the re-centring every thirtieth
// cycle.
#include <algorithm>
#include <string>
#include <vector>

#include "fish_fixture.h"

using namespace fish_test;

namespace {

class Eyes : public StartedFish {
protected:
    // One cycle of GestionYeux with its two draws: the blink's, then the look's.
    void Cycle(int32_t blink, int32_t look) {
        // The order matters: Cligne runs before RegardeGaucheDroite and each takes one draw from
        // the same generator.
        Draws({blink, look});
        Clear();
        Run(C::kGestionYeux);
    }
    std::vector<std::string> Turns() { return CallsOf("STARTANIMROTATE"); }
};

TEST_F(Eyes, ADrawUnder80BlinksBothLidsAndUnder71LooksToASideAndBackHalfASecondLater) {
    // Pairs of neighbouring draws on both sides of each limit: 26213 gives 79.998 and 26214 gives
    // 80.001 for the blink, 23264 gives 70.998 and 23265 gives 71.001 for the look. The last two
    // cases show that the choices are independent.
    const struct {
        int32_t blink, look;
        bool blinks, looks;
    } cases[] = {{26213, 23264, true, true}, {26214, 23265, false, false}, {0, 32767, true, false},
                 {32767, 0, false, true}};
    for (const auto& k : cases) {
        r().rotationHandle = QelData(9077.0);
        r().lookAngle = QelData(-17.0);  // an earlier look's, not yet turned back
        Cycle(k.blink, k.look);
        // A refused look returns before lookAngle is assigned, so the angle that a pending look
        // back has to undo survives.
        if (!k.looks) {  // kept for its look back
            EXPECT_EQ(Member(r().lookAngle), -17) << k.look;
        }
        if (k.blinks || k.looks)  // one handle, passed from turn to turn
            qel::test::ExpectHandlePassedOn(host, *e, "STARTANIMROTATE", 9, QelData(9077.0), r().rotationHandle);
        std::vector<std::string> want;
        if (k.blinks)
            for (const char* lid : {"lid1", "lid2"})
                want.push_back(std::string("STARTANIMROTATE(@fish.") + lid + ", 1, 0, 0, -120, 1, 0.1, 9, 1, %, empty)");
        if (k.looks)
            for (const char* eye : {"eye1", "eye2"})
                want.push_back(std::string("STARTANIMROTATE(@fish.") + eye + ", 0, 1, 0, %, 1, 0.1, 1, 1, %, empty)");
        // The wanted calls hold % wildcards, so each is wrapped in Like instead of being compared
        // as plain text. The lids come before the eyes, as GestionYeux runs them.
        std::vector<::testing::Matcher<const std::string&>> matchers;
        for (const std::string& w : want) matchers.push_back(Like(w));
        EXPECT_THAT(Turns(), ElementsAreArray(matchers)) << k.blink << ", " << k.look;
        EXPECT_EQ(Pending(C::kRegardeEnFace), k.looks) << k.look;
        EXPECT_TRUE(Pending(C::kGestionYeux));
        EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#14, 2003, -1, empty)"));
        // A look back left pending would still be there in the next case, where none is expected,
        // because a new cycle does not stop that key.
        StopTimer(C::kRegardeEnFace);
        r().lookAngle = QelData(0.0);
    }
}

TEST_F(Eyes, TheAngleIsOneAndAHalfTheDrawLess50AndNeverUnder10EitherWay) {
    // The angle is 1.5 x draw - 50. Draw 13107 gives 40.0006 and so 10.0009, just past the minimum
    // and left as it is; 23264 is the highest draw that still looks and gives about 56.5.
    const struct {
        int32_t look;
        double angle;
    } cases[] = {{0, -50},     {10912, -10},  // 33.3: -0.05
                 {11141, 10},  // 34.0: 1.0
                 {9830, -10 * 1.0 + 0},  // 29.9997: -5.0
                 {13107, 1.5 * 13107 * 100.0 / 32767 - 50}, {23264, 1.5 * 23264 * 100.0 / 32767 - 50}};
    for (const auto& k : cases) {
        // A blink draw of 100 keeps the lids still, so the two turns found are the eyes'.
        Cycle(32767, k.look);
        EXPECT_DOUBLE_EQ(Member(r().lookAngle), k.angle) << k.look;
        const std::vector<std::string> turns = Turns();
        ASSERT_THAT(turns, SizeIs(2));
        EXPECT_EQ(turns[0].substr(0, turns[0].find(", 1, 0.1")),
                  "STARTANIMROTATE(@fish.eye1, 0, 1, 0, " + Text(k.angle));
        // Back to the front 500 ms later, by the same angle the other way, once.
        Clear();
        // Stopping at 499 and then adding 1 pins the delay to exactly 500 ms.
        Advance(499);
        EXPECT_THAT(Turns(), IsEmpty());
        Advance(1);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#17)",
                                         Like("STARTANIMROTATE(@fish.eye1, 0, 1, 0, " +
                                              Text(-k.angle) + ", 1, 0.1, 1, 1, %, empty)"),
                                         Like("STARTANIMROTATE(@fish.eye2, 0, 1, 0, " +
                                              Text(-k.angle) + ", 1, 0.1, 1, 1, %, empty)")));
        // The turns are relative, so the opposite angle brings the eyes to the front, and the
        // stored angle returns to 0 with them.
        EXPECT_EQ(Member(r().lookAngle), 0);
        Still();
    }
}

TEST_F(Eyes, APairWithAPartMissingIsNotAnimatedTheOtherPairStillIs) {
    r().eye2 = qel::NoObject();
    // Both draws are low enough to blink and to look, so whatever does not move was held back by
    // the missing part.
    Cycle(0, 0);
    EXPECT_THAT(Turns(), ElementsAre(Like("STARTANIMROTATE(@fish.lid1, *"), Like("STARTANIMROTATE(@fish.lid2, *")));
    // Cligne stops no key of its own, so the only stop is that of GestionYeux. RecaleYeux sits
    // behind the same test as the look, which is why the count below stays 0.
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#14)"));  // no re-centring count, no look
    EXPECT_EQ(Member(r().eyeResetCount), 0);
    // The parts are marker, eye1, lid1, eye2, lid2, so index 3 is the second eye.
    r().eye2 = Obj(*parts[3]);
    r().eyelid1 = qel::NoObject();
    // With a lid missing Cligne is not called and the look takes the first draw instead; equal
    // draws make that harmless here.
    Cycle(0, 0);
    EXPECT_THAT(Turns(), ElementsAre(Like("STARTANIMROTATE(@fish.eye1, *"), Like("STARTANIMROTATE(@fish.eye2, *")));
}

TEST_F(Eyes, EveryThirtiethCycleTheEyesArePutBackBeforeThatCyclesLook) {
    // The count is raised first and must then exceed 29, so cycles 1 to 29 only count and the
    // thirtieth resets.
    for (int32_t k = 1; k <= 29; ++k) {
        Cycle(32767, 32767);
        EXPECT_THAT(CallsOf("SETPOSITION"), IsEmpty()) << k;
    }
    EXPECT_EQ(Member(r().eyeResetCount), 29);
    r().lookAngle = QelData(25.0);  // still turned
    Cycle(32767, 0);
    EXPECT_THAT(CallsOf("SETPOSITION"),
                ElementsAre("SETPOSITION(@fish.eye1, 5, 0, 0, 0)", "SETPOSITION(@fish.eye2, 5, 0, 0, 0)"));
    EXPECT_EQ(Member(r().eyeResetCount), 0);
    EXPECT_EQ(Member(r().lookAngle), -50);  // this cycle's look, from the front
    const std::vector<std::string> calls = Calls();
    // The reset has to come before the look begins with its STOPLOGIC; the other way round it
    // would undo the turn just started while lookAngle still said -50.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "SETPOSITION(@fish.eye2, 5, 0, 0, 0)"),
              std::find(calls.begin(), calls.end(), "STOPLOGIC(id#16)"));
}

}  // namespace
