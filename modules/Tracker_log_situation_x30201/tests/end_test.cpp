// The end of a run: the finish zone, the result with its sounds and label, the
// time report, the replay question and its answers.
#include "hurdle_fixture.h"

using namespace hurdle_test;

namespace {

class End : public LoadedRace {};

// The clock is taken over as 12 and ticks three times in 3000 ms, which gives the 15 reported at
// the end.
TEST_F(End, TheFinishZoneTellsTheControllerAndShowsTheFinishedResult) {
    ClockAt(12);
    Advance(3000);
    Clear();
    Meet(kFinish);
    QelData who;
    ASSERT_TRUE(host.GetAttribute(objects[kController]->sit, aid::AID_3_186, who));
    EXPECT_TRUE(who == Obj(host.User()));
    EXPECT_EQ(Num(r().raceState), 1);
    const std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "STOPLOGIC(" + K(C::kChronoAffich) + ")");
    // The clock is stopped before the question is scheduled, so the time cannot move on during the
    // 7000 ms of waiting.
    EXPECT_EQ(calls[1], "STARTLOGIC(" + K(C::kQuestion) + ", 7000, -1, empty)");
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o4, @race)"));
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(1)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre("SOUNDSTART2(" + K(C::kRecallSound) + ", 50, 50, 100, 0, 0, 0, empty)",
                            "SOUNDSTART2(" + K(C::kFinishSound1) + ", 50, 50, 100, 0, 0, 0, empty)",
                            "SOUNDSTART2(" + K(C::kFinishSound2) + ", 50, 50, 100, 0, 0, 1000, empty)"));
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 29, "40", 16777215, "0.15", "0.9", 0, 6000)));
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(" + K(C::kAffichConseils) + ")"));
    // The result leaves the controls alone; only the countdown blocks and frees them.
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    Clear();
    Advance(7000);
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 199, 15)"));
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, " + K(C::kRejouer) + ")"));
    // The entry was started with -1 and would repeat, so asking must also have stopped it.
    EXPECT_FALSE(Pending(C::kQuestion));
}

// Three reports that must be ignored: the zone with kind 1, another object with kind 0, and one
// without values.
TEST_F(End, OnlyAnEventOfKindZeroOnTheFinishZoneEndsTheRun) {
    Meet(kFinish, 1);
    Meet(kCamera, 0);
    Run(C::kOnEvent, {});
    EXPECT_EQ(Num(r().raceState), -99);
    EXPECT_FALSE(Pending(C::kQuestion));
}

// The undecided state set on load is enough for giving up; no clock has to run first.
TEST_F(End, AGivenUpRunShowsItsTextAndAsksWithoutReportingATime) {
    Mounted(false);  // on foot: nothing is moved
    Replay(1);
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 30, "40", 255, "0.15", "0.9", 0, 6000)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre("SOUNDSTART2(" + K(C::kGiveUpSound) + ", 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    Clear();
    Advance(7000);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, " + K(C::kRejouer) + ")"));
}

// From -9 the first tick reaches -8 and blocks. The finish then stops the clock, so the 20000 ms
// that follow never bring the tick at 0 that would send BLOCKUSER(0).
TEST_F(End, AResultInTheCountdownLeavesTheControlsBlocked) {
    ClockAt(-9);
    Advance(1000);
    Meet(kFinish);
    Advance(20000);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));
}

TEST_F(End, TheReplayAnswers) {
    struct Case {
        std::vector<QelData> answer;
        std::vector<std::string> reports, setValues;
    };
    const std::string yes = "SETVALUE(@o2, aid:0x300BF, 1)";
    // Covers no, yes, a fraction cut down to yes, an unknown answer, and no answer at all, which
    // behaves like no.
    for (const Case& c : {Case{{QelData(0.0)}, {"QELLOGTOASP(no-id, 5, 30200)"}, {}},
                          Case{{QelData(1.0)}, {}, {yes}}, Case{{QelData(1.7)}, {}, {yes}},
                          Case{{QelData(2.0)}, {}, {}}, Case{{}, {"QELLOGTOASP(no-id, 5, 30200)"}, {}}}) {
        SCOPED_TRACE(c.answer.size());
        Clear();
        Run(C::kRejouer, c.answer);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(CallsOf("SETVALUE"), c.setValues);
        // The total shows that an answer causes no call besides the expected ones.
        EXPECT_EQ(Calls().size(), c.reports.size() + c.setValues.size());
    }
}

}  // namespace
