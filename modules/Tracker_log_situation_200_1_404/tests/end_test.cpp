// The end of a run: the result with its sounds and label, the reports and the
// replay question, the answers, the advice in turn, and the exit question's
// answers.
#include "course_fixture.h"

using namespace course_test;

namespace {

// Spells a module entry the way the host's trace prints it, so K(16) gives "id#16" and an expected
// call can be built from the class's constants.
std::string K(int32_t index) { return "id#" + std::to_string(index); }

class End : public LoadedCourse {
protected:
    // The result label as this build shows it.
    static std::string ResultLabel(bool completed) {
        // The race numbers its result texts 29 and 30, the other two builds 38 and 39; in each
        // pair the lower one is the completed run.
        const double text = kRace ? (completed ? 29 : 30) : (completed ? 38 : 39);
        const std::string x = kSecond ? "0.15" : "0.5", y = kRace ? "0.75" : "0.9";
        return Label(8, text, "40", completed ? 16777215 : 255, x, y, kFirst ? 6 : (kSecond ? 0 : 8), 6000);
    }
};

TEST_F(End, ACompletedRunStopsTheClockRecallsTheUserAndShowsItsSoundsAndLabel) {
    // Starts the clock, so that the checks below can see it stopped; the Clear() that follows
    // drops the calls made by starting it.
    StartAt(-50);
    Clear();
    r().resultatCourse = QelData(1.0);
    Run(C::kAffichResult);
    std::vector<std::string> calls = Calls();
    // An assertion rather than an expectation, because the next lines index into the vector and
    // must not run on a shorter trace.
    ASSERT_GE(calls.size(), 3u);
    // Only the first two calls are pinned by position: the clock stops, then the question's timer
    // is armed. The later ones are looked up by name, so their order among themselves is left
    // open.
    EXPECT_EQ(calls[0], "STOPLOGIC(" + K(C::kChronoAffich) + ")");
    EXPECT_EQ(calls[1], "STARTLOGIC(" + K(C::kQuestion) + ", " + (kRace ? "4000" : "7000") + ", -1, empty)");
    // The fixture's user is mounted, so the recall moves the mount o23 rather than the user.
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o23, @course)"));
    EXPECT_EQ(CallsOf("BLOCKUSER").size(),
              kRace ? 2u : 0u);  // the result's, and the race's recall's
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                Contains("SOUNDSTART2(" + K(C::kSuccessSound1) + ", 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                Contains("SOUNDSTART2(" + K(C::kSuccessSound2) + ", 50, 50, 100, 0, 0, 1000, empty)"));
    EXPECT_THAT(Labels(), ElementsAre(ResultLabel(true)));
    EXPECT_EQ(Num(r().chronoEnCours), 0);
    EXPECT_FALSE(Pending(C::kChronoAffich));
    if (kRace) {
        EXPECT_TRUE(Pending(C::kAffichConseils));  // the advice started again
    } else {
        EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(" + K(C::kAffichConseils) + ")"));
    }
    EXPECT_EQ(CallsOf("SOUNDSTOP").size() > 0, !kFirst);
}

TEST_F(End, AFailedRunShowsTheFailureAndAnUndecidedOneOnlyTheCommonSteps) {
    struct Case {
        double result;
        size_t labels;
    };
    // 0 is the failed run; -99 and 2 stand for results that are neither 0 nor 1, which must give
    // no label and no failure sound but still go through the recall and arm the question.
    for (const Case& c : {Case{0, 1}, Case{-99, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.result);
        r().resultatCourse = QelData(c.result);
        Clear();
        Run(C::kAffichResult);
        EXPECT_EQ(Labels().size(), c.labels);
        if (c.labels) {
            EXPECT_EQ(Labels().front(), ResultLabel(false));
        }
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(),
                             "SOUNDSTART2(" + K(C::kFailureSound) + ", 50, 50, 100, 0, 0, 0, empty)"),
                  c.labels ? 1 : 0);
        EXPECT_TRUE(Pending(C::kQuestion));
        EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(" + K(C::kChronoAffich) + ")"));
        EXPECT_EQ(CallsOf("SETPARENT").size(), 1u);  // the recall
        // The question's timer is still armed here. Left running, it would satisfy the Pending
        // check of the next case even if that case armed nothing.
        StopTimer(C::kQuestion);
    }
}

TEST_F(End, TheQuestionReportsACompletedRunOnceAndAsksToPlayAgain) {
    r().resultatCourse = QelData(1.0);
    // 75 is the time that gets coded into the report: the first build adds 30000 and the race
    // 10000, giving 30075 and 10075, and the sum is written back to the field. The second build
    // reports nothing and leaves 75.
    r().tempsChrono = QelData(75.0);
    r().numeroConseil = QelData(3.0);  // mid-way through the advice
    Clear();
    Run(C::kQuestion);
    std::vector<std::string> expected;
    if (kFirst)
        expected = {"QELLOGTOASP(no-id, 7, 100)", "QELLOGTOASP(no-id, 42, 75)", "QELLOGTOASP(no-id, 50, 30075)"};
    if (kRace) expected = {"QELLOGTOASP(no-id, 7, 10)", "QELLOGTOASP(no-id, 50, 10075)"};
    EXPECT_THAT(Reports(), ElementsAreArray(expected));
    EXPECT_EQ(Num(r().tempsChrono), kFirst ? 30075 : (kRace ? 10075 : 75));
    EXPECT_EQ(Num(r().numeroConseil), kRace ? 0 : 3);  // the race's advice starts over
    const std::vector<std::string> calls = Calls();
    // The question's timer has to be stopped by the routine itself, or it would ask again after
    // another delay.
    EXPECT_EQ(calls[calls.size() - 2], "STOPLOGIC(" + K(C::kQuestion) + ")");
    EXPECT_EQ(calls.back(), "ASKQUESTION(30095, " + K(C::kRejouer) + ")");
    EXPECT_EQ(Pending(C::kAffichConseils), kRace);
    if (kRace) {
        EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(" + K(C::kAffichConseils) + ", 6000, -1, empty)"));
    }
    // Second pass with a failed result: nothing is reported, yet the question is still asked.
    Clear();
    r().resultatCourse = QelData(0.0);
    Run(C::kQuestion);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, " + K(C::kRejouer) + ")"));
}

TEST_F(End, AFailedRunStillAsksTheReplayQuestionAfterTheQuestionDelay) {
    StartAt(-50);
    Write(aid::AID_REPLAY, QelData(1.0));
    Clear();
    // One millisecond short of the delay, so the Advance(1) below pins the exact moment: 4000 in
    // the race, 7000 elsewhere.
    Advance(kRace ? 3999 : 6999);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, " + K(C::kRejouer) + ")"));
    EXPECT_THAT(Reports(), IsEmpty());
    // A further full delay would bring a second question if the timer had stayed armed.
    Advance(kRace ? 4000 : 7000);
    EXPECT_EQ(CallsOf("ASKQUESTION").size(), 1u);  // once
}

TEST_F(End, TheReplayAnswersByBuild) {
    struct Case {
        std::vector<QelData> block;  // empty: no value
        bool mounted;
        std::vector<std::string> reports;
        // Whether the answer writes 1 to the controller o21, which is how a new run is asked for.
        bool request;
    };
    std::vector<Case> cases;
    const QelData no(0.0), yes(1.0), other(2.0);
    if (kFirst)
        cases = {{{}, true, {}, false},
                 {{no}, true, {"QELLOGTOASP(no-id, 5, 501)"}, false},
                 {{yes}, true, {}, true},
                 {{other}, true, {}, false}};
    if (kSecond)
        cases = {{{}, true, {}, false}, {{no}, true, {}, false}, {{yes}, true, {}, true}, {{other}, true, {}, false}};
    // Only the race looks at the mount here: a yes on foot reports 101 and makes no request.
    if (kRace)
        cases = {{{}, true, {}, false},
                 {{no}, true, {"QELLOGTOASP(no-id, 5, 1)"}, false},
                 {{yes}, true, {}, true},
                 {{yes}, false, {"QELLOGTOASP(no-id, 5, 101)"}, false},
                 {{other}, true, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block.empty() ? -1 : Num(c.block[0]));
        // Set for each row, since the race's on-foot row would otherwise leave the user dismounted
        // for the one after it.
        Mounted(c.mounted);
#if !COURSE_RACE
        // Entry 2 of the fixture's exit values is 502, so the expected 501 shows that this index
        // is not used.
        r().indexPile = QelData(2.0);  // the first build's no reports entry 1 whatever this holds
#endif
        Clear();
        Run(C::kRejouer, c.block);
        EXPECT_THAT(Reports(), ElementsAreArray(c.reports));
        EXPECT_EQ(CallsOf("SETVALUE").size(), c.request ? 1u : 0u);
        if (c.request) {
            EXPECT_THAT(CallsOf("SETVALUE"), ElementsAre("SETVALUE(@o21, aid:0x300BF, 1)"));
        }
        EXPECT_EQ(CallsOf("BLOCKUSER").size(), kRace && c.request ? 1u : 0u);
        if (kRace && c.request) {
            EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
        }
    }
}

TEST_F(End, TheAdviceComesInTurnAsEachBuildGivesIt) {
    // One row for each call in turn. The last repeats the first to show the wrap: after four
    // pieces of advice in the race, after five in the other builds.
    std::vector<std::vector<std::string>> rows;
    if (kRace) {
        const auto first = [](double t) { return Label(8, t, "40", 16777215, "0.5", "0.96", 8, 6000); };
        // A slot and height of its own, so the second line stands beside the first instead of
        // replacing it.
        const auto second = [](double t) { return Label(9, t, "40", 8454143, "0.5", "0.9", 8, 6000); };
        rows = {{first(28)}, {first(33), second(37)}, {first(34), second(38)}, {first(35), second(39)}, {first(28)}};
    } else {
        const auto at = [](double t, const char* y) { return Label(8, t, "40", 16777215, "0.5", y, 6, 6000); };
        const char* y1 = kFirst ? "0.85" : "0.9";
        rows = {{at(42, y1)}, {at(43, "0.9")}, {at(44, "0.9")}, {at(45, "0.9")}, {at(37, "0.9")}, {at(42, y1)}};
    }
    for (size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(n + 1);
        Clear();
        Run(C::kAffichConseils);
        EXPECT_THAT(Labels(), ElementsAreArray(rows[n]));
        EXPECT_EQ(Pending(C::kAffichConseils),
                  kRace);  // only the race re-arms itself
    }
    if (kRace) {
        // A number outside the race's four: no label appears, but the timer is still stopped and
        // armed again, so the advice does not die out.
        r().numeroConseil = QelData(10.0);
        Clear();
        Run(C::kAffichConseils);
        EXPECT_THAT(Labels(), IsEmpty());
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", "STARTLOGIC(id#16, 6000, -1, empty)"));
    }
}

#if !COURSE_RACE
TEST_F(End, TheExitAnswersReportTheZonesValueOrPutThePlayerBack) {
    // Meeting the zone is what selects the exit: both answers below depend on it, 1 reporting that
    // zone's value 501 and 0 using its return point o24.
    Meet(kExit1);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 5, 501)"));
    EXPECT_EQ(Num(r().valeurSortie), 501);
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    // The order matters: the user is hidden before being moved and shown again only once in place.
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @o24)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    // No value at all, and a value that is neither 0 nor 1, must both leave the user and the
    // reports untouched.
    for (const std::vector<QelData>& block : {std::vector<QelData>{}, std::vector<QelData>{QelData(2.0)}}) {
        Clear();
        Run(C::kSortir, block);
        EXPECT_THAT(Calls(), IsEmpty());
    }
}
#endif

}  // namespace
