// The ball's burst and the six particle sets, with the busy marker around their work.
#include "party_fixture.h"

using namespace party_test;

namespace {

using Particles = ChainCell;

TEST_F(Particles, ABallClickSoundsBurstsForOneSecondAndASecondClickDoesNotCancelThePendingEnd) {
    host.Click(*ballBody);
    // The effect is ballFx2 because the ball's tracker handed over two elements at set-up and the
    // later one replaced the first.
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#36, 50, 50, 83, 0, 0, 100, empty)",
                                     "FXSETPARAM(@ballFx2, 0, 5000, -9999, -9999, -9999)",
                                     "STARTLOGIC(id#15, 1000, -1, empty)"));
    Advance(600);
    Clear();
    // This click comes 600 ms after the first and arms an end of its own, due at 1600 ms, while
    // the first end stays due at 1000 ms.
    host.Click(*ballBody);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), testing::SizeIs(1));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@ballFx2, 0, 5000, -9999, -9999, -9999)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#15, 1000, -1, empty)"));
    Clear();
    Advance(400);  // the first click's end puts the second burst out too
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)", "FXSETPARAM(@ballFx2, 0, 0, -9999, -9999, -9999)"));
    // The fixture had already advanced 4007 ms, so the first click's end falls at 4007 + 1000 =
    // 5007. Its STOPLOGIC on key 15 also removes the second click's end, leaving that burst only
    // 400 ms.
    EXPECT_THAT(host.runTimes(*e, C::kEteintPartic10), ElementsAre(5007));
    EXPECT_EQ(Busy(), 1);
}

TEST_F(Particles, AClickBeforeTheBallsEffectIsKnownGivesFxSetParamTheEmptyValue) {
    // There is no guard for an unknown effect: the call is made all the same, with the empty value
    // in its place.
    r().ballParticles = QelData();
    Run(C::kclicBoule);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(empty, 0, 5000, -9999, -9999, -9999)"));
}

TEST_F(Particles, EachSetIsLitAtItsOwnRateForTheDrawnTimeAndPutOutByItsOwnEnd) {
    for (int32_t k = 1; k <= 6; ++k) {
        Clear();
        // Lighting and putting out alternate in the keys: set k is lit by 19 + 2k and put out by
        // 20 + 2k, so set 3 has 25 and 26.
        Run(19 + 2 * k);
        EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(" + Set(k) + ", 0, " + Fmt(kRates[k - 1]) +
                                             ", -9999, -9999, -9999)",
                                         "STARTLOGIC(" + Key(20 + 2 * k) + ", 500, -1, empty)"))
            << k;
        Clear();
        // Minimum and maximum are both 500 here, so the draw has no influence on the time.
        Advance(500);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(20 + 2 * k) + ")",
                                         "FXSETPARAM(" + Set(k) + ", 0, 0, -9999, -9999, -9999)"))
            << k;
        EXPECT_FALSE(Pending(20 + 2 * k));
    }
}

TEST_F(Particles, TheLitTimeLiesBetweenItsBoundsByTheDraw) {
    // Sets 1 to 3 take the local bounds, 4 to 6 the network's; the draw r gives min + (max - min) × r / 100.
    C& c = r();
    // The four bounds differ so that a set using the wrong pair, or swapped ends, gives another
    // time.
    c.localDelayMin = QelData(200.0);
    c.localDelayMax = QelData(1200.0);
    c.netDelayMin = QelData(3000.0);
    c.netDelayMax = QelData(3100.0);
    const struct {
        int32_t set;
        int32_t number;
    } cases[] = {{1, 0}, {2, 32767}, {3, 16384}, {4, 0}, {5, 16384}, {6, 32767}};
    for (const auto& k : cases) {
        const double draw = k.number * 100.0 / 32767.0;
        const double min = k.set <= 3 ? 200 : 3000, max = k.set <= 3 ? 1200 : 3100;
        // The terms stand in the same order as in Light, to round alike. Number 16384 draws about
        // 50.0015, so set 3 gets 200 + 10 × 50.0015, about 700.015 ms.
        const std::string lit = Fmt(min + (max - min) / 100 * draw);
        NextNumber(k.number);
        Clear();
        Run(19 + 2 * k.set);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(" + Key(20 + 2 * k.set) + ", " + lit + ", -1, empty)"))
            << k.set;
        // The scratch value took the draw first and must end with the lit time: work5 for sets 1
        // to 3, work4 for sets 4 to 6.
        EXPECT_EQ(Fmt(Num(k.set <= 3 ? c.work5 : c.work4)), lit);
    }
}

TEST_F(Particles, ARateWrittenIntoOneSetsAttributeChangesThatSetAlone) {
    Write(aid::AID_1_190, QelData(999.0));
    // The write came after the set-up and still counts, because the rate is read at each lighting.
    for (int32_t k = 1; k <= 6; ++k) Run(19 + 2 * k);
    const auto fx = CallsOf("FXSETPARAM");
    ASSERT_EQ(fx.size(), 6u);
    EXPECT_EQ(fx[4], "FXSETPARAM(@set5, 0, 150, -9999, -9999, -9999)");
    EXPECT_EQ(fx[5], "FXSETPARAM(@set6, 0, 999, -9999, -9999, -9999)");
}

TEST_F(Particles, TheBusyMarkerIsZeroDuringTheWorkAndOneAfterEachMethod) {
    // What the marker reads while each particle call is under way.
    std::vector<double> during;
    host.SetAnswer("FXSETPARAM", [&](qel::engine::LpiCall&) { during.push_back(Busy()); });
    const int32_t methods[] = {C::kclicBoule, C::kEteintPartic10, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (int32_t index : methods) {
        // Starting from 0.5, neither 0 nor 1 can be a leftover: both must have been written by the
        // method itself.
        Write(aid::AID_1_623, QelData(0.5));
        during.clear();
        Run(index);
        EXPECT_EQ(Busy(), 1) << Key(index);
        // EteintPartic3 alone sets its effect with the marker back at 1.
        EXPECT_THAT(during, ElementsAre(index == 26 ? 1.0 : 0.0)) << Key(index);
    }
    // initBoule does not touch the marker, so the 7 must survive both of its runs.
    Write(aid::AID_1_623, QelData(7.0));
    Run(C::kinitBoule, {Obj(*ballFx[0])});
    EXPECT_EQ(Busy(), 7);
    EXPECT_TRUE(r().ballParticles == Obj(*ballFx[0]));
    Run(C::kinitBoule);  // no value: the effect is no longer known
    EXPECT_TRUE(r().ballParticles.IsEmpty());
}

}  // namespace
