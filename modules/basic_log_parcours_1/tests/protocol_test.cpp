// The controller's side of the course protocol: an obstacle's report, its label by position, the
// remaining list, the camera shot and its end, and the signal to the mount.
#include "course_fixture.h"

namespace course_test {
namespace {

using ::testing::Contains;
using ::testing::SizeIs;

// One expected label by pile position. x is kept as text because it is compared inside the printed
// call; the duration is in milliseconds.
struct LabelCase {
    int position;
    double entry;
    const char* x;
    double duration;
};

TEST_F(Course, AReportShowsTheLabelOfItsPositionTakesItOffTheListAndSignalsTheMount) {
    Make();
    // Positions 3, 4, 11 and 13 show entry 12 further left and for 5000 ms; the other listed
    // positions show entry 23 for 3000 ms. The neighbours 2, 5, 10, 12 and 14 pin the borders of
    // these groups.
    const LabelCase cases[] = {{1, 23, "0.45", 3000},  {2, 23, "0.45", 3000},  {3, 12, "0.1", 5000},  {4, 12, "0.1", 5000},
                               {5, 23, "0.45", 3000},  {10, 23, "0.45", 3000}, {11, 12, "0.1", 5000}, {12, 23, "0.45", 3000},
                               {13, 12, "0.1", 5000},  {14, 23, "0.45", 3000}};
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.position);
        Clear();
        Report(c.position);
        const std::string ob = "@ob" + std::to_string(c.position);
        // The label depends on the position that CHECKPILE finds, so the search comes first. The
        // camera depends on both trackers, and key 17, which ends the shot, is started last.
        EXPECT_THAT(Calls(), ElementsAre(test::Like("CHECKPILE([*], 100, " + ob + ", %)"),
                                         test::Like("SETPILEINDEX([*], " + std::to_string(c.position) + ", 0)"),
                                         "DISPLAYLABEL(9, no-id, " + std::to_string(static_cast<int>(c.entry)) +
                                             ", no-id, -100, 40, 16777215, " + c.x + ", 0.6, 0, " +
                                             std::to_string(static_cast<int>(c.duration)) + ")",
                                         "CHANGEMOVINGANIMATIONSPEEDS(@mount, 0.2)", "GETTRACKER(@mount, 50, no-object)",
                                         test::Like("GETTRACKER(@mount, 51, %)"),
                                         "SETCAMERA(@eye, 0, 0, -200, @target, 0, 0, 0, 0.1, 0.1, 1, 0, 0)",
                                         "STARTLOGIC(id#17, 2000, -1, empty)"));
        EXPECT_THAT(WritesInto("mount"), ElementsAre("SetValue(@mount, aid:0x300C0, 1)"));
        // A passed obstacle's entry turns from an object into the number 0 and stays in its place,
        // so the positions of the others do not shift.
        EXPECT_TRUE(r().remaining.PileAt(c.position)->GetType() == QelData::TYPE_NUMBER);
        // The position found does not outlive the report.
        EXPECT_EQ(Num(r().pileIndex), 0);
    }
    EXPECT_TRUE(*r().remaining.PileAt(6) == Obj(*obstacles[6])) << "positions not reported stay";
}

// The obstacle has to be written before the signal, because the signal's write is what sets off
// the handling. The signal's value is not looked at: 0 works as well as 1.
TEST_F(Course, ReportsAreHandledOnTheSignalWhateverItsValueEachOnItsOwn) {
    Make();
    Write(aid::AID_PASSED_OBSTACLE, Obj(*obstacles[3]));
    EXPECT_THAT(Calls(), IsEmpty()) << "the obstacle alone is no report";
    for (double value : {1.0, 0.0, 7.0}) {
        Clear();
        Write(aid::AID_BASIC_SIGNAL, QelData(value));
        // The entry in the remaining list is already 0 after the first pass, so the position must
        // come from the obstacle pile, which the reports leave as it is.
        EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(::testing::HasSubstr(", 12, no-id")))
            << "the same obstacle reported again shows its label again, value " << value;
        EXPECT_THAT(WritesInto("mount"), SizeIs(1));
    }
    EXPECT_EQ(Num(*r().remaining.PileAt(3)), 0);
}

// The search is limited to 100 entries, so the obstacle at position 101 counts as not found.
TEST_F(Course, AnObstacleNotAmongTheFirstHundredChangesNoListAndShowsNoLabel) {
    std::vector<QelData> pile;
    for (int k = 1; k <= 100; ++k) pile.push_back(Obj(host.CreateObject("filler" + std::to_string(k))));
    Object& far = host.CreateObject("far");
    pile.push_back(Obj(far));
    Make();
    Write(aid::AID_OBJECT_PILE, Pile(pile));
    // The list is set by hand because activation has already copied the pile of fourteen; a later
    // write of the pile does not reach it.
    r().remaining = Pile(pile);
    Clear();
    Report(Obj(far));
    EXPECT_THAT(CallsOf("SETPILEINDEX"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(1)) << "the speed, the shot and the mount's signal still follow";
    EXPECT_THAT(WritesInto("mount"), SizeIs(1));
    EXPECT_TRUE(*r().remaining.PileAt(101) == Obj(far));
}

// The engine keeps a run already pending for the key, so a second report re-sets the shot and the
// view still returns two seconds after the first.
TEST_F(Course, TheShotEndsTwoSecondsAfterTheFirstPendingReportAndAMountWithoutTracker50GetsNone) {
    Make();
    Report(1);
    Advance(1500);
    Report(2);
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(2));
    Clear();
    // The reports come at 0 and 1500 ms, so this stands at 1999 ms. Had the second report
    // restarted the timer, the view would return only at 3500 ms.
    Advance(499);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#17)", "SETCAMERA(empty, 0, 0, -1000, empty, 0, 0, 0, 0.1, 0.1, 2, 0, 0)"));
    // Without the eye under the mount tracker 50 finds nothing, so there is no shot and no timer
    // to end one, but the mount still gets its signal.
    host.SetParent(eye, nullptr);
    Clear();
    Report(5);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    EXPECT_THAT(WritesInto("mount"), SizeIs(1));
}

}  // namespace
}  // namespace course_test
