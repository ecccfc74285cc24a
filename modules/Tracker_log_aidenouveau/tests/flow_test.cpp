// The newcomer help's flow: loading for a player or not, the poll (the step table, the page
// report, the blocking blink, the draws and their order), taking panels back, the camera recall.
#include "newcomer_fixture.h"

using namespace newcomer_test;

namespace {

TEST_F(Newcomer, APlayerGetsTheEightAnswerCallbacksInPileOrderThenThePollEveryFiveSeconds) {
    Make();
    std::vector<std::string> want = {"GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
    for (const std::string entry : {"no", "yes"})
        for (int32_t n = 1; n <= 4; ++n)
            want.push_back("CALLBACKONEVENT(@" + entry + std::to_string(n) +
                           ", 0, 1, id#20, aid:0x100B5, aid:0x100B7)");
    want.push_back("STARTLOGIC(id#19, 5000, -1, empty)");
    EXPECT_EQ(Calls(), want);
    Clear();
    host.Advance(4999);
    EXPECT_THAT(CallsOf("RPILEENTRY"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("RPILEENTRY"), ElementsAre("RPILEENTRY(@progress, aid:0x4001E, 1, 0)"));
    host.Advance(5000);
    EXPECT_EQ(CallsOf("RPILEENTRY").size(), 2u);
}

TEST_F(Newcomer, AUserWhoIsNotAPlayerGetsNoCallbackAndNoPoll) {
    host.User().player = false;
    Make();
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
    EXPECT_FALSE(Pending(C::kGestion));
    EXPECT_EQ(Num(r().playerFlag), 0);
}

// The chances a poll writes, by the help step's integer part (cut toward zero).
struct StepCase {
    double step;
    double chances[4];
};
const StepCase kSteps[] = {
    {0, {100, 0, 0, 0}}, {1, {80, 50, 0, 0}}, {2.7, {70, 50, 40, 0}}, {3, {60, 50, 40, 0}}, {4, {40, 50, 40, 0}},
    {5, {0, 0, 1, 0}},   {6, {0, 0, 0, 0}},   {-0.5, {100, 0, 0, 0}}, {-1, {0, 0, 0, 0}},
};

TEST_F(Newcomer, ThePollWritesTheChancesOfTheStepTable) {
    Make(9);
    for (const StepCase& s : kSteps) {
        SCOPED_TRACE(s.step);
        HelpStep(s.step);
        for (int32_t n = 1; n <= 3; ++n) State(n) = QelData(99);  // nothing to offer: only the chances
        Run(C::kGestion);
        EXPECT_EQ(Num(r().helpStep), s.step);
        EXPECT_EQ(Num(r().showChance1), s.chances[0]);
        EXPECT_EQ(Num(r().showChance2), s.chances[1]);
        EXPECT_EQ(Num(r().showChance3), s.chances[2]);
        EXPECT_EQ(Num(r().showChance4), s.chances[3]);
    }
}

TEST_F(Newcomer, TheDrawMustBeStrictlyBelowTheChance) {
    Make(9);
    State(2) = State(3) = QelData(99);  // panel 1 alone draws
    NextDraw(32767);                    // exactly 100
    Run(C::kGestion);
    EXPECT_EQ(Num(r().drawValue), 100);
    EXPECT_EQ(Num(State(1)), 20);
    EXPECT_EQ(Num(r().panelOffered), 0);
    NextDraw(32766);  // just below 100
    Run(C::kGestion);
    EXPECT_EQ(Num(State(1)), 1);
    EXPECT_EQ(Num(*Request(1)), 2);
    EXPECT_EQ(Num(r().panelOffered), 1);
}

TEST_F(Newcomer, OnePanelAPollTriedFromPanelOneAndAFailedDrawLeavesTheNextItsOwn) {
    Make(9);
    HelpStep(2);  // 70, 50, 40
    // Panel 1 comes out: panel 2 gets no draw.
    NextDraw(0);
    Run(C::kGestion);
    EXPECT_EQ(Num(State(1)), 1);
    EXPECT_EQ(Num(State(2)), 20);
    EXPECT_EQ(Num(r().panelOffered), 1);
    // Panel 1 not allowed, panel 2's draw fails, panel 3's succeeds.
    NextDraws({16384, 13106});  // 50.0015, then 39.9975
    Run(C::kGestion);
    EXPECT_EQ(Num(State(2)), 20);
    EXPECT_EQ(Num(State(3)), 1);
    EXPECT_EQ(Num(r().panelOffered), 3);
    // Panel 4 is never offered.
    State(4) = QelData(20);
    for (int32_t n = 1; n <= 3; ++n) State(n) = QelData(99);
    Clear();
    Run(C::kGestion);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
}

TEST_F(Newcomer, PanelTwoWithoutPairsIsNeverOffered) {
    Make(9);
    Write(aid::AID_4_721, PanelTwo(0));
    HelpStep(1);
    State(1) = QelData(99);
    NextDraw(0);
    Run(C::kGestion);
    EXPECT_EQ(Num(r().showChance2), 0);
    EXPECT_EQ(Num(State(2)), 20);
}

TEST_F(Newcomer, OneStepBeforeItsOwnEveryPollReportsProgressAlsoWhileAMarkerBlinksWhichBlocksEveryOffer) {
    Make(3);
    HelpStep(2);
    for (int32_t n = 1; n <= 4; ++n) {  // any marker's first blink step blocks
        SCOPED_TRACE(n);
        Count(n) = QelData(1);
        Clear();
        Run(C::kGestion);
        EXPECT_THAT(Calls(), ElementsAre(qel::test::Like("RPILEENTRY(@progress, aid:0x4001E, 1, %)"), "QELLOGTOASP(no-id, 10, 1)"));
        EXPECT_EQ(Num(r().stepIsNext), 1);
        EXPECT_EQ(Num(r().showChance1), 55);  // no offer: the chances stay as they were
        Count(n) = QelData(0);
    }
    Count(2) = QelData(1);
    // A finished blink (-1) blocks nothing; the step reached is no longer reported.
    Count(2) = QelData(-1);
    HelpStep(3);
    Clear();
    NextDraw(0);
    Run(C::kGestion);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    EXPECT_EQ(Num(r().stepIsNext), 0);
    EXPECT_EQ(Num(State(1)), 1);
}

TEST_F(Newcomer, AStepTheEngineDoesNotGiveKeepsTheLastOne) {
    Make(9);
    HelpStep(4);
    Run(C::kGestion);
    progress->attributes[aid::AID_4_30] = Pile({});
    Run(C::kGestion);
    EXPECT_EQ(Num(r().helpStep), 4);
}

TEST_F(Newcomer, HidingTakesBackOnlyPanelsOutAndIdleAndResetsEveryDelay) {
    Make();
    Out(1);
    Write(aid::AID_1_721, QelData(1));
    *Request(2) = QelData(2);  // sliding out
    for (int32_t n = 1; n <= 4; ++n) Delay(n) = QelData(66666);
    Clear();
    Run(C::kHidePanels);
    EXPECT_EQ(Num(State(1)), 10);
    EXPECT_EQ(Num(State(2)), 1);
    EXPECT_EQ(Num(*Request(2)), 2);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@panel1, 0, 2, 0, 0.5, 2, 1, empty, id#3)"));
    for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(Num(Delay(n)), 33333) << n;
}

TEST_F(Newcomer, TheCameraRecallRunsOnceAndSendsTheDefaultViewEvenWithoutAShot) {
    Make();
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(C::kGestion)));
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kRecallCamera)), 9200, -1, true);
    Clear();
    host.Advance(9200);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#22)", "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 10, 0)"));
    EXPECT_EQ(Num(r().cameraMoved), 0);
    EXPECT_FALSE(Pending(C::kRecallCamera));
}

}  // namespace
