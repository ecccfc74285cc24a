// The newcomer's yes and no: per panel and answer, the guard, the label, the blink entry, the
// nearest pair and its ties, the camera's conditions and reset, and the re-admissions.
#include "newcomer_fixture.h"

using namespace newcomer_test;
using qel::test::Like;

namespace {

class Guidance : public Newcomer {
protected:
    void SetUp() override {
        Newcomer::SetUp();
        Make(1);           // help step 0: one step before this element's
        Run(C::kGestion);  // stepIsNext 1
        State(1) = QelData(20);
        *Request(1) = QelData(0);
        Clear();
    }
    std::string Label(const std::string& text) const {
        return "DISPLAYLABEL(20, no-id, " + text + ", no-id, -100, 50, 16777215, 0.5, 0.75, 8, 9888)";
    }
    static std::string Shot(const std::string& target) {
        return "SETCAMERA(@" + target + ", 0, 0, 0, @" + target + ", 0, 0, 200, 0.5, 0, 1, 2.5, 0)";
    }
    static std::string Nudge(const std::string& target) {
        return "STARTANIMTRANSLATE2(@" + target + ", 70, 0, 0, 5, 10, 2, empty, empty)";
    }
    // The calls from `first` on, at most n of them.
    std::vector<std::string> After(const std::string& first, size_t n) const {
        const std::vector<std::string> all = Calls();
        auto it = std::find(all.begin(), all.end(), first);
        return std::vector<std::string>(it, it + static_cast<std::ptrdiff_t>(std::min<size_t>(n, all.end() - it)));
    }
};

TEST_F(Guidance, ANoTakesThePanelBackAndMakesItWaitTwiceAsLongTheOthersUntouched) {
    for (int32_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (int32_t k = 1; k <= 4; ++k) {
            Out(k);
            Delay(k) = QelData(33333);
        }
        Clear();
        Press(*noButtons[n]);
        for (int32_t k = 1; k <= 4; ++k) {
            EXPECT_EQ(Num(State(k)), k == n ? 10 : 2) << k;
            EXPECT_EQ(Num(Delay(k)), k == n ? 66666 : 33333) << k;
        }
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                    ElementsAre("STARTANIMTRANSLATE2(@panel" + std::to_string(n) + ", 0, 2, 0, 0.5, 2, 1, empty, id#" +
                                std::to_string(EndKey(n)) + ")"));
        EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
        host.FinishAll();  // the slide back ends: re-admitted 66666 ms later
        EXPECT_EQ(Num(State(n)), 99);
        host.Advance(66665);
        EXPECT_EQ(Num(State(n)), 99);
        host.Advance(1);
        EXPECT_EQ(Num(State(n)), 20);
    }
}

TEST_F(Guidance, AnAnswerCountsOnlyWhileItsPanelIsOutAndIdle) {
    Write(aid::AID_1_723, QelData(1));  // panel 4 coming out
    *Request(4) = QelData(2);
    Press(*yesButtons[4]);
    EXPECT_EQ(Num(State(4)), 1);
    ASSERT_EQ(CallsOf("CHECKPILE").size(), 4u);  // every pile is searched, whatever is found
    EXPECT_EQ(Calls(), CallsOf("CHECKPILE"));
    EXPECT_EQ(Calls().back(), "CHECKPILE([@no4, @yes4, @marker4, @target4], 100, @yes4, -1)");
    EXPECT_EQ(Num(r().answerIndex), 2);
    Out(4);
    Press(*yesButtons[4]);
    EXPECT_EQ(Num(State(4)), 99);
    // A marker or a target of a pile is no answer.
    Out(3);
    Press(*marker3);
    EXPECT_EQ(Num(State(3)), 2);
}

TEST_F(Guidance, AYesOnPanelOneLabelsTheStepsTextBlinksHoldsAndShowsTheTarget) {
    Out(1);
    Out(2);  // out and idle: taken back too
    Press(*yesButtons[1]);
    EXPECT_EQ(After(Label("3100"), 7),
              (std::vector<std::string>{Label("3100"), "STARTLOGIC(id#5, 300, -1, empty)", "STOPLOGIC(id#4)",
                                        "STARTLOGIC(id#4, 10000, -1, empty)", Shot("target1"), Nudge("target1"),
                                        "STARTLOGIC(id#22, 9200, -1, empty)"}));
    EXPECT_EQ(Num(State(1)), 99);
    EXPECT_EQ(Num(State(2)), 10);  // taken back by HidePanels, left to its own end
    EXPECT_EQ(Num(Delay(2)), 33333);
    EXPECT_EQ(Num(Count(1)), 1);
    EXPECT_EQ(Num(r().cameraMoved), 1);
    host.Advance(300);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@marker1)"));  // one step before: entry 3
    host.FinishAll();  // the slide back ends in state 99: no re-admission of its own
    host.Advance(10000 - 300);
    EXPECT_EQ(Num(State(1)), 20);
    host.Advance(2000);  // the blink has ended, the camera is back
    EXPECT_EQ(Num(Count(1)), -1);
    EXPECT_EQ(Num(r().cameraMoved), 0);
}

struct FirstPanelCase {
    double ownStep, helpStep;
    bool camera;
    const char* marker;
    const char* label;
};
const FirstPanelCase kFirst[] = {
    {1, 0, true, "@marker1", "3100"},
    {3, 0, false, "@otherMarker1", "3100"},  // not one step before: entry 5, no camera
    {3, 2, false, "@marker1", "3102"},       // one step before, but step 3 shows nothing
    {4, 3, false, "@marker1", "3103"},
};

TEST_F(Guidance, PanelOnesCameraNeedsTheNextStepAndAnOwnStepOtherThanThreeOrFour) {
    for (const FirstPanelCase& c : kFirst) {
        SCOPED_TRACE(c.ownStep * 10 + c.helpStep);
        Write(aid::AID_1_192, QelData(c.ownStep));
        HelpStep(c.helpStep);
        State(1) = QelData(99);
        Run(C::kGestion);
        Out(1);
        r().cameraMoved = QelData(0);
        Clear();
        Press(*yesButtons[1]);
        EXPECT_EQ(CallsOf("DISPLAYLABEL"), std::vector<std::string>{Label(c.label)});
        EXPECT_EQ(CallsOf("SETCAMERA").size(), c.camera ? 1u : 0u);
        EXPECT_TRUE(r().scratchObject == Obj(*target1));  // read in every case
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(BlinkKey(1))));
        r().blinkShown1 = QelData(0);
        Clear();
        Run(BlinkKey(1));
        EXPECT_EQ(CallsOf("SHOW"), std::vector<std::string>{std::string("SHOW(") + c.marker + ")"});
    }
}

TEST_F(Guidance, PanelTwoBlinksAndShowsItsPairNearestToTheUserTheLowerPairOnATie) {
    Out(2);
    Press(*yesButtons[2]);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"),
                ElementsAre(Like("GETDISTANCE2D(@user, @pairTarget1, %)"), "GETDISTANCE2D(@user, @pairTarget2, 300)"));
    EXPECT_EQ(Num(r().nearestPair), 2);
    EXPECT_EQ(Num(r().playerFlag), 100);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre(Shot("pairTarget2")));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(Label("3202")));
    host.Advance(300);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@pairMarker2)"));
    // The same distance: pair 1.
    host.MoveObject(*pairTarget1, 100, 0, 0);
    State(2) = QelData(2);
    *Request(2) = QelData(0);
    Press(*yesButtons[2]);
    EXPECT_EQ(Num(r().nearestPair), 1);
    // The search starts at 1,000,000: a pair just inside it is found, none at it or beyond: pair 1.
    const std::pair<double, double> far[] = {{1000000, 999999.5}, {1000001, 1000000}};
    for (const auto& [first, second] : far) {
        host.MoveObject(*pairTarget1, first, 0, 0);
        host.MoveObject(*pairTarget2, second, 0, 0);
        State(2) = QelData(2);
        *Request(2) = QelData(0);
        Press(*yesButtons[2]);
        EXPECT_EQ(Num(r().nearestPair), second < 1000000 ? 2 : 1) << second;
    }
}

TEST_F(Guidance, PanelTwoWithoutPairsAsksNoDistanceAndUsesPairOne) {
    Write(aid::AID_4_721, PanelTwo(0));
    Out(2);
    Press(*yesButtons[2]);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"), IsEmpty());
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre(Shot("pairTarget1")));
    host.Advance(300);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@pairMarker1)"));
}

TEST_F(Guidance, PanelsThreeAndFourBlinkHoldLabelAndShowTheirTargetUnlessItIsTheProgressObject) {
    Out(3);
    Press(*yesButtons[3]);
    EXPECT_EQ(After("STARTLOGIC(id#13, 300, -1, empty)", 7),
              (std::vector<std::string>{"STARTLOGIC(id#13, 300, -1, empty)", "STOPLOGIC(id#12)",
                                        "STARTLOGIC(id#12, 10000, -1, empty)", Label("3203"), Shot("target3"),
                                        Nudge("target3"), "STARTLOGIC(id#22, 9200, -1, empty)"}));
    // A second yes while the camera is still on: reset first.
    Out(4);
    Clear();
    Press(*yesButtons[4]);
    EXPECT_THAT(CallsOf("SETCAMERA"),
                ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0)", Shot("target4")));
    // The progress object as the target: no camera, no nudge, no recall.
    Write(aid::AID_4_722, Pile({Obj(*noButtons[3]), Obj(*yesButtons[3]), Obj(*marker3), Obj(*progress)}));
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(AuthoriseKey(3))));
    Out(3);
    Clear();
    Press(*yesButtons[3]);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@panel3, 0, 2, 0, 0.5, 2, 1, empty, id#11)"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(Label("3203")));
}

TEST_F(Guidance, AnObjectInTwoPilesIsAnsweredInEachPanelOneFirst) {
    Write(aid::AID_4_722, Pile({Obj(*noButtons[1]), Obj(*yesButtons[3]), Obj(*marker3), Obj(*target3)}));
    Out(1);
    Out(3);
    Press(*noButtons[1]);
    EXPECT_EQ(Num(State(1)), 10);
    EXPECT_EQ(Num(State(3)), 10);
    EXPECT_EQ(Num(Delay(3)), 66666);
}

TEST_F(Guidance, WithoutASurfaceTheAnswerChangesNothing) {
    Out(1);
    C& c = r();
    CSurface* kept = c.surface;
    c.surface = nullptr;
    c.clickValue = Obj(*yesButtons[1]);
    EXPECT_FALSE(c.ClicYesNo(nullptr));
    EXPECT_FALSE(c.Gestion(nullptr));
    EXPECT_FALSE(c.OnLoad(nullptr));
    c.surface = kept;
    EXPECT_EQ(Num(State(1)), 2);
}

}  // namespace
