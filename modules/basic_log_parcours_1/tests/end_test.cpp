// The end of a run: the summary and the page's reports by the reason, the mount put back, the
// course rebuilt and waiting again, and leaving.
#include "course_fixture.h"

namespace course_test {
namespace {

using ::testing::SizeIs;

// The summary adds the penalty of each obstacle still on the remaining list. With nothing passed
// that is 1 + 2 + ... + 14 = 105; with all but 5 and 10 passed it is 5 + 10 = 15.
TEST_F(Course, AFinishedRunReportsThePenaltyOfTheObstaclesNotPassed) {
    struct Case {
        std::vector<int> passed;
        double penalty;
    };
    // Obstacle k's penalty is k: all fourteen sum to 105.
    const Case cases[] = {{{}, 105}, {{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14}, 15}};
    // A new controller for each case, because the remaining list is filled at activation and keeps
    // its zeros afterwards. The old one is destroyed at the end of the pass, since the host and
    // the obstacles are shared.
    for (const Case& c : cases) {
        Make();
        Enter(start);
        for (int k : c.passed) Report(k);
        // Drops the labels of the reports, so that the exact lists below hold the summary alone.
        Clear();
        Enter(finish);
        const std::string p = std::to_string(static_cast<int>(c.penalty));
        // Both labels and the number share the row at 0.9; the number stands at 0.62, between the
        // labels at 0.2 and 0.7.
        EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                    ElementsAre("DISPLAYLABEL(9, no-id, 30, no-id, -100, 40, 11842815, 0.2, 0.9, 0, 6000)",
                                "DISPLAYLABEL(10, no-id, 13, no-id, -100, 40, 16777215, 0.7, 0.9, 0, 6000)"));
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, " + p + ", 40, 16777215, 0.62, 0.9, 0, 6000)"));
        // A finished run makes two reports in this order: the bare penalty, then 20000 plus the
        // penalty, so 20105 and 20015 for the two cases.
        EXPECT_THAT(PageReports(), ElementsAre("QELLOGTOASP(no-id, 7, " + p + ")",
                                               "QELLOGTOASP(no-id, 50, " + std::to_string(20000 + static_cast<int>(c.penalty)) + ")"));
        EXPECT_EQ(Num(r().endReason), C::kFinished);
        host.Destroy(*e);
    }
}

// With every entry of the remaining list at 0 the sum is 0, and both reports are still made: a
// zero penalty is sent, not left out.
TEST_F(Course, EveryPassedObstacleReportsZeroAnd20000) {
    Make();
    Enter(start);
    for (int k = 1; k <= kObstacles; ++k) Report(k);
    Clear();
    Enter(finish);
    EXPECT_THAT(PageReports(), ElementsAre("QELLOGTOASP(no-id, 7, 0)", "QELLOGTOASP(no-id, 50, 20000)"));
}

// The summary starts two timers at once, key 16 at 1000 ms for the mount and key 15 at 3000 ms for
// the course. The mount must be back on the stand before the start zone is watched again.
TEST_F(Course, EveryEndFadesTheMountPutsItBackAfterASecondAndRestartsAfterThree) {
    Make();
    Enter(start);
    Advance(2000);
    Clear();
    Enter(finish);
    // The sound's number is only known once the run has started, so the expected text is built
    // from runSound, which keeps its value after the stop.
    const std::string runSound = "SOUNDSTOP(" + std::to_string(static_cast<int>(Num(r().runSound))) + ")";
    EXPECT_THAT(Calls(), ::testing::IsSupersetOf<std::string>({"FXSHOWHIDE(@mount, 2, 100, 100, 100, 1000, empty, empty)",
                                                               "STARTLOGIC(id#16, 1000, -1, empty)",
                                                               "STARTLOGIC(id#15, 3000, -1, empty)", runSound}));
    Clear();
    Advance(1000);
    // The order counts: the timer is stopped first, the speed is set to 0 before the mount changes
    // parent, the position is zeroed under the new parent, and the mount fades in last, once it is
    // in place.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", "CHANGEMOVINGANIMATIONSPEEDS(@mount, 0)", "SETPARENT(@mount, @stand)",
                                     "SETPOSITION(@mount, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@mount, 3, 100, 100, 100, 1000, empty, empty)"));
    Clear();
    // With the second already advanced this makes the 3000 ms of key 15.
    Advance(2000);
    std::vector<std::string> rebuilt;
    // The rebuild writes 1 into each obstacle, where the start of a run writes 2 to arm it; both
    // go in pile order.
    for (int k = 1; k <= kObstacles; ++k) rebuilt.push_back("SetValue(@ob" + std::to_string(k) + ", aid:0x3024D, 1)");
    EXPECT_THAT(host.lines(", aid:0x3024D, 1)"), ::testing::ElementsAreArray(rebuilt));
    EXPECT_THAT(Calls(), ::testing::IsSupersetOf<std::string>({"STOPLOGIC(id#15)", "LISTINIT(-1, empty)", "WATCH(@user, @start, 0, -1, 1)",
                                                  "WATCH(@user, @early, 0, -1, 1)"}));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), SizeIs(1)) << "the instructions again";
    Clear();
    // Both timers were started with -1, as the repeating chrono is, so each handler has to stop
    // its own key. Otherwise the mount would be put back again every second of these ten.
    Advance(10000);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty()) << "each runs once";
}

// The player changed mounts during the run: the next report, the end and the return act on
// the mount ridden then.
TEST_F(Course, TheRiddenMountIsReadAgainAtEachReportAndAtTheEnd) {
    Make();
    Object& other = host.CreateObject("other mount");
    Enter(start);
    Report(1);
    // The change reaches the user's attribute only and the controller is not told, so it has to
    // read the mount from the player when it needs it.
    host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(other));
    Clear();
    Report(2);
    // The eye still hangs under the first mount, so tracker 50 is not found and neither a shot nor
    // its timer follows. Its argument is the empty object although the first report found the eye:
    // the eye is cleared before each look-up, while the target still shows the earlier find.
    EXPECT_THAT(Calls(), ElementsAre(test::Like("CHECKPILE([*], 100, @ob2, %)"), test::Like("SETPILEINDEX([*], 2, 0)"),
                                     "DISPLAYLABEL(9, no-id, 23, no-id, -100, 40, 16777215, 0.45, 0.6, 0, 3000)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@other mount, 0.2)",
                                     "GETTRACKER(@other mount, 50, no-object)", "GETTRACKER(@other mount, 51, @target)"));
    EXPECT_THAT(WritesInto("other mount"), ElementsAre("SetValue(@other mount, aid:0x300C0, 1)"));
    // The searched text is "SetValue(@mount,", which a write into "@other mount" does not match.
    EXPECT_THAT(WritesInto("mount"), IsEmpty());
    Clear();
    Enter(finish);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@other mount, @finish, 0, -1, 0)"));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@other mount, 2, 100, 100, 100, 1000, empty, empty)"));
    Clear();
    Advance(1000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", "CHANGEMOVINGANIMATIONSPEEDS(@other mount, 0)",
                                     "SETPARENT(@other mount, @stand)", "SETPOSITION(@other mount, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@other mount, 3, 100, 100, 100, 1000, empty, empty)"));
}

// The remaining list is not refilled by the restart. Obstacle 14 was passed in the first run, so
// the second run, with no report at all, ends at 105 - 14 = 91.
TEST_F(Course, ALaterRunDoesNotCountWhatAnEarlierRunPassed) {
    Make();
    Enter(start);
    Report(14);
    // Two chrono steps, so that a count carried over would show 3 in the second run instead of 1.
    Advance(2000);
    Enter(finish);
    // The start zone is watched again only when the restart's 3000 ms are over.
    Advance(3000);
    Enter(start);
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 1, 70, 16737380, 0.5, 0.9, 0, 4000)"))
        << "the chrono counts from 0 again";
    Clear();
    Enter(finish);
    EXPECT_THAT(PageReports(), ElementsAre("QELLOGTOASP(no-id, 7, 91)", "QELLOGTOASP(no-id, 50, 20091)"));
}

// The summary is run directly, with endReason still 0, so none of the three ends applies. The two
// STARTLOGIC calls are the mount's return and the restart, which do not depend on the reason.
TEST_F(Course, AnEndWithNoReasonShowsAndReportsNothingButStillRestarts) {
    Make();
    Clear();
    Run(C::kRecapScore);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_THAT(PageReports(), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), SizeIs(2));
}

// The first answer value counts as a yes from 1 up to but not including 2: 1.7 leaves, 0.9 and 2
// do not. An answer without values is a no.
TEST_F(Course, TheExitAsksTheLeaveQuestionAndOnlyAYesReportsLeaving) {
    Make();
    // A run is started only so that its chrono is pending for the last check.
    Enter(start);
    const struct {
        std::vector<QelData> answer;
        bool leaves;
    } cases[] = {{{QelData(1.0)}, true}, {{QelData(1.7)}, true}, {{QelData(0.0)}, false},
                 {{QelData(2.0)}, false}, {{QelData(0.9)}, false}, {{}, false}};
    for (const auto& c : cases) {
        Clear();
        // The click goes through key 18, which asks the question and names key 19 as the receiver
        // of the answer; nothing is reported yet.
        host.Click(exit);
        EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(2707, id#19)"));
        Clear();
        // The answer is handed to key 19 by the test, as the player's choice would be.
        Run(C::kSortir, c.answer);
        EXPECT_THAT(PageReports(), SizeIs(c.leaves ? 1 : 0));
        if (c.leaves) {
            EXPECT_THAT(PageReports(), ElementsAre("QELLOGTOASP(no-id, 5, 3)"));
        }
    }
    EXPECT_TRUE(Pending(C::kChronoParcours)) << "leaving stops nothing";
}

}  // namespace
}  // namespace course_test
