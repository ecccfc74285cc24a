// A run: activation and the mount asked for, the instructions in turn, the start that arms the
// obstacles, the chrono with its time limit, and the three ends of a run.
#include "course_fixture.h"

namespace course_test {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::SizeIs;

// Activation is written out here because Make clears the log after it, and its calls are what is
// tested.
TEST_F(Course, ActivationAsksForTheMountCopiesTheListAndWaitsAtTheStart) {
    e = &host.Create("basic_log_parcours_1", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "course");
    e->eventKeyIndex = C::kOnEvent;
    ASSERT_TRUE(host.Init(*e));
    host.EnableNotify(*e);
    Write(aid::AID_OBJECT_PILE, ObstaclePile(2));
    Write(aid::AID_1_507, Obj(exit));
    Write(aid::AID_1_765, Obj(start));
    Write(aid::AID_1_121, Obj(early));
    Write(aid::AID_PLAYER_MOUNT, Obj(mount));
    Clear();
    host.Activate(*e, 4);
    // The first instruction is shown at once and the timer repeats it every 5000 ms; each label
    // lasts 6000 ms, so there is no gap between two. The start and early-end zones watch the user,
    // while the finish watches the mount and is set only when a run starts.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "CALLBACKONEVENT(@exit, 0, 1, id#18, aid:0x100B5, aid:0x100B7)",
                                     "STARTLOGIC(id#11, 5000, -1, empty)",
                                     "DISPLAYLABEL(8, no-id, 9, no-id, -100, 40, 16777215, 0.05, 0.8, 0, 6000)",
                                     "WATCH(@user, @start, 0, -1, 1)", "WATCH(@user, @early, 0, -1, 1)"));
    // The argument before the action: action 23 with the course's mount.
    EXPECT_THAT(WritesInto("user"), ElementsAre("SetValue(@user, aid:0x301E3, @mount)", "SetValue(@user, aid:0x301E2, 23)"));
    // The list begins as a full copy of the pile, so an obstacle that is never reported counts in
    // the penalty.
    EXPECT_TRUE(r().remaining == ObstaclePile(2));
    EXPECT_TRUE(r().player == Obj(host.User()));
}

TEST_F(Course, WithoutAnEarlyEndZoneOnlyTheStartIsWatched) {
    Make(60, false);
    // Make has cleared the log, so the set-up is run once more to show its watches.
    Run(C::kInitParcours);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @start, 0, -1, 1)"));
    EXPECT_EQ(Enter(early), 0);
}

// Activation has already shown entry 9, so the first timed one is 10. After 11 the index wraps
// back to 9.
TEST_F(Course, TheInstructionsCycleThroughLabels9To11EveryFiveSeconds) {
    Make();
    for (int label : {10, 11, 9, 10}) {
        Clear();
        Advance(5000);
        EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                    ElementsAre("DISPLAYLABEL(8, no-id, " + std::to_string(label) +
                                ", no-id, -100, 40, 16777215, 0.05, 0.8, 0, 6000)"));
    }
}

// WATCH's last argument sets a watch with 1 and removes it with 0. The start's watch is removed
// here, so entering the zone again during the run does not restart it.
TEST_F(Course, TheStartArmsEveryObstacleInOrderStartsTheChronoAndTheRunSound) {
    Make();
    Clear();
    Enter(start);
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#12, 1000, -1, empty)", "STOPLOGIC(id#11)",
                                     "WATCH(@user, @start, 0, -1, 0)", "WATCH(@mount, @finish, 0, -1, 1)",
                                     test::Like("GETPILESIZE([*], %, %)"),
                                     test::Like("SOUNDSTART2(id#21, 50, 50, 95, 1, 0, 1000, %)")));
    std::vector<std::string> armed;
    for (int k = 1; k <= kObstacles; ++k) armed.push_back("SetValue(@ob" + std::to_string(k) + ", aid:0x3024D, 2)");
    EXPECT_THAT(host.lines(", aid:0x3024D, 2)"), ::testing::ElementsAreArray(armed));
    EXPECT_EQ(Num(r().obstacleCount), kObstacles);
    // The run sound is the newest activity of the host, and its number is kept because the end of
    // the run needs it for SOUNDSTOP.
    EXPECT_EQ(Num(r().runSound), Num(host.activities.rbegin()->first));
    Clear();
    Advance(5000);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty()) << "the instructions stop with the start";
}

// A pile size of 0 leaves nothing to arm, and it does not keep the run from starting.
TEST_F(Course, AnEmptyObstaclePileArmsNothingAndTheRunGoesOn) {
    Make();
    Write(aid::AID_OBJECT_PILE, Pile({}));
    Clear();
    Enter(start);
    EXPECT_THAT(host.lines("aid:0x3024D"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
}

struct ChronoCase {
    double limit;
    int shownSteps;  // steps that tick and show their count before the limit ends the run
};

// The step is counted before it is compared with the limit, and reaching the limit ends the run
// without a display. Limit 5 shows 1 to 4 and ends on the fifth step; limits 1 and 0 both end on
// the first, so a limit of 0 does not mean an endless run.
TEST_F(Course, TheChronoTicksUpToTheLimitThenEndsTheRunAsTimedOut) {
    for (const ChronoCase& c : {ChronoCase{5, 4}, ChronoCase{1, 0}, ChronoCase{0, 0}}) {
        SCOPED_TRACE(c.limit);
        Make(c.limit);
        Enter(start);
        Clear();
        Advance(1000 * c.shownSteps);
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), SizeIs(c.shownSteps));
        if (c.shownSteps > 0) {
            EXPECT_EQ(CallsOf("DISPLAYNUMBER").back(),
                      "DISPLAYNUMBER(6, " + std::to_string(c.shownSteps) + ", 70, 16737380, 0.5, 0.9, 0, 4000)");
        }
        EXPECT_THAT(PageReports(), IsEmpty());
        Clear();
        Advance(1000);
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
        EXPECT_THAT(Calls(), ::testing::IsSupersetOf<std::string>({"STOPLOGIC(id#12)", "WATCH(@mount, @finish, 0, -1, 0)",
                                                      "SOUNDSTART2(id#22, 50, 50, 95, 0, 0, 50, empty)"}));
        // A timed-out run makes a single report with the value 1; the penalty and the 20000 report
        // belong to a finished run.
        EXPECT_THAT(PageReports(), ElementsAre("QELLOGTOASP(no-id, 7, 1)"));
        EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                    ElementsAre("DISPLAYLABEL(9, no-id, 29, no-id, -100, 40, 16777215, 0.05, 0.9, 0, 6000)"));
        EXPECT_EQ(Num(r().endReason), C::kTimeUp);
        Clear();
        // This also passes the restart at 3000 ms: the course waits again, but no chrono runs
        // until the player enters the start zone.
        Advance(5000);
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty()) << "the chrono stopped";
        host.Destroy(*e);
    }
}

// Step 139 has to keep the usual look and step 140 has to change. The limit of 200 keeps the end
// of the run out of the way.
TEST_F(Course, FromStep140TheCountShowsInRedAndTheTickIsLouder) {
    Make(200);
    Enter(start);
    Advance(139000);
    Clear();
    Advance(1000);
    // Colours have red in the lowest byte: 255 is pure red, while 16737380 is 0xFF6464, blue 255
    // with green and red 100. The tick goes from 90 to 95 at the same step.
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#23, 50, 50, 95, 0, 0, 0, empty)",
                                     "DISPLAYNUMBER(6, 140, 70, 255, 0.5, 0.9, 0, 4000)"));
    Make(200);
    Enter(start);
    Advance(138000);
    Clear();
    Advance(1000);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#23, 50, 50, 90, 0, 0, 0, empty)",
                                     "DISPLAYNUMBER(6, 139, 70, 16737380, 0.5, 0.9, 0, 4000)"));
}

// Two conditions guard the zone: endReason must still be kRunning, which also holds before the
// first start, and the mount's AID_1_379 must be 0.
TEST_F(Course, TheEarlyEndZoneEndsARunOnlyWhileTheMountIsFreeAndNoRunHasEnded) {
    Make();
    // In the very first wait a run that has not started ends there.
    Clear();
    Enter(early);
    EXPECT_EQ(Num(r().endReason), C::kEndedEarly);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), Contains("DISPLAYLABEL(9, no-id, 28, no-id, -100, 40, 16777215, 0.05, 0.9, 0, 6000)"));
    EXPECT_THAT(PageReports(), IsEmpty());
    // Ended: no second end until the next start.
    Clear();
    Enter(early);
    EXPECT_THAT(Calls(), IsEmpty());
    // No wait for the restart is needed: the first end came before any start, so the start zone's
    // watch was never removed. The start sets endReason back to kRunning, which makes the
    // early-end zone count again.
    Enter(start);
    mount.attributes[aid::AID_1_379] = QelData(1.0);
    Clear();
    Enter(early);
    EXPECT_THAT(Calls(), IsEmpty()) << "a caught mount ends nothing";
    mount.attributes[aid::AID_1_379] = QelData(0.0);
    // The refused entry did not use up the watch, so the same zone ends the run once the mount is
    // free.
    Enter(early);
    EXPECT_EQ(Num(r().endReason), C::kEndedEarly);
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#12)"));
}

// A single entry is checked against the start first and the finish second, so the run starts and
// ends within one event.
TEST_F(Course, OneObjectServingAsStartAndFinishRunsBothInThatOrder) {
    Make();
    // The zone is changed after activation, which is enough because the event compares with the
    // attribute's present value.
    Write(aid::AID_WATCH_ZONE, Obj(start));
    Clear();
    Enter(start);
    const std::vector<std::string> calls = Calls();
    const auto chrono = std::find(calls.begin(), calls.end(), "STARTLOGIC(id#12, 1000, -1, empty)");
    const auto end = std::find(calls.begin(), calls.end(), "STOPLOGIC(id#12)");
    ASSERT_NE(chrono, calls.end());
    ASSERT_NE(end, calls.end());
    EXPECT_LT(chrono, end);
    // In the reverse order the start would have put endReason back to kRunning and left the run
    // open.
    EXPECT_EQ(Num(r().endReason), C::kFinished);
}

}  // namespace
}  // namespace course_test
