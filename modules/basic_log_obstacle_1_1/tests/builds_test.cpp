// Every build of the obstacle class body, by name: its frame and binding, its course's passing,
// the own zone, and the mount put back with or without the fade-in.
#include <algorithm>
#include <cstring>

#include "frame_checks.h"
#include "base_checks.h"
#include "obstacle_fixture.h"
#include "qel_tested_builds.h"

namespace obstacle_test {
namespace {

using qel::lpi::Id;

// Runs the same scenarios against every row of the build table and picks the expected trace by the
// build's course and fade-in flag. Each test creates the obstacle from its module name, arms it
// where needed, and compares both the engine calls and the attribute writes. The writes to the
// controller are checked apart from the calls because they carry the report of a passing. A
// separate check ties the table to the list of modules this program is built for.
class Builds : public World, public ::testing::WithParamInterface<Build> {
protected:
    const Build& build = GetParam();
    // The table size follows the course: 20 records in course 2, which has one passing sound, and
    // 21 in the others.
    Element& Make() { return World::Make(build.module, TableShare(build)); }
    std::vector<std::string> ControllerWrites() const { return host.lines("SetValue(@controller"); }
};

// Compared without regard to order, so the test fails when a build stands in only one of the two
// lists and would otherwise go untested.
TEST(BuildTable, NamesExactlyTheBuildsThisProgramDrives) {
    std::vector<std::string> driven;
    for (const char* name : {QEL_TESTED_BUILDS}) driven.push_back(name);
    std::vector<std::string> table;
    for (const Build& b : kBuilds) table.push_back(b.module);
    EXPECT_THAT(driven, ::testing::UnorderedElementsAreArray(table));
}

TEST_P(Builds, FrameKindTableEntriesAttributesAndBindingOfItsCourse) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    for (int32_t k : {8, 9, 10, 11, 12, 13, 14, 4, 15, 16}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    // Written as literal numbers so that a changed constant is noticed. The first half of the id
    // is the upper 16 bits: AID_4_494 is 0x401EE, 4 above and 0x1EE, which is 494, below.
    for (int32_t a : {0x3024D, 0x401FB, 0x401EE, 0x4021E, 0x401F3, 0x10207, 0x101AF, 0x102FC, 0x1002B, 0x101EE, 0x101FB,
                      0x101C7})
        attributes.push_back(a);
    // The binding is an ordered list, and the two forms differ in more than one entry: course 2
    // has fifteen calls against fourteen, and also places FXSETPARAM and STOPLOGIC last.
    const std::vector<Id> course13 = {Id::GETUSERSID, Id::GETTRACKER, Id::ITER,       Id::ADDPILE, Id::GETPILESIZE,
                                      Id::PILEENTRY,  Id::FXSHOWHIDE, Id::WATCH,      Id::SOUNDSTART2, Id::FXSETPARAM,
                                      Id::STARTLOGIC, Id::STOPLOGIC,  Id::SETPARENT,  Id::SETPOSITION};
    const std::vector<Id> course2 = {Id::GETUSERSID, Id::GETTRACKER,  Id::ITER,       Id::ADDPILE,
                                     Id::GETPILESIZE, Id::PILEENTRY,  Id::FXSHOWHIDE, Id::WATCH,
                                     Id::SOUNDSTART2, Id::STARTLOGIC, Id::CHANGEMOVINGANIMATIONSPEEDS,
                                     Id::SETPARENT,  Id::SETPOSITION, Id::FXSETPARAM, Id::STOPLOGIC};
    test::ExpectBuildFrame(host, {.module = build.module,
                                  .kidIndex = 17,
                                  .tableSize = TableShare(build),
                                  .entryKeys = keys,
                                  .attributes = attributes,
                                  .binding = build.course == 2 ? course2 : course13,
                                  .type = LOGICTYPE_DERIVED});
}

TEST_P(Builds, TheOwnZonePlaysItsSoundEndsItsWatchAndReportsNothing) {
    Make();
    Signal(2);
    host.ClearTrace();
    // Enter gives 1 while the zone is watched and 0 once its watch has ended, so this also proves
    // the arming worked.
    EXPECT_EQ(Enter(ownZone), 1);
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 0)", "SOUNDSTART2(id#18, 50, 50, 95, 0, 0, 150, empty)"));
    EXPECT_THAT(ControllerWrites(), IsEmpty());
    // Still empty, not 0: the own zone never touches the passed attribute.
    EXPECT_TRUE(Read(aid::AID_1_43).IsEmpty());
    EXPECT_EQ(Enter(zone1), 1) << "the passing zones stay watched";
}

TEST_P(Builds, APassingIsReportedInTheFormOfItsCourse) {
    Make();
    Signal(2);
    host.ClearTrace();
    // The second zone is used here and the first one afterwards, so the zones are shown to be
    // watched as one pile.
    EXPECT_EQ(Enter(zone2), 1);
    // In both forms the first call ends the own zone's watch, though that zone was not entered.
    // Each effect then takes the rate at its own position in the rates pile: effect1 gets 1200 and
    // effect2 gets 3400.
    if (build.course == 2) {
        // What entered is caught: faded out, stopped, marked; the effects light where the mount is.
        EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 0)",
                                         "SOUNDSTART2(id#19, 50, 50, 100, 0, 0, 150, empty)",
                                         "FXSHOWHIDE(@mount, 2, 100, 100, 100, 1000, empty, empty)",
                                         "STARTLOGIC(id#16, 1610, -1, empty)", "CHANGEMOVINGANIMATIONSPEEDS(@mount, 0)",
                                         "GETPILESIZE([@effect1, @effect2], empty, empty)", "SETPARENT(@effect1, @mount)",
                                         "SETPOSITION(@effect1, 5, 0, 0, 0)", "SETPARENT(@effect1, no-object)",
                                         "FXSETPARAM(@effect1, 0, 1200, -1000, -1000, -1000)",
                                         "SETPARENT(@effect2, @mount)", "SETPOSITION(@effect2, 5, 0, 0, 0)",
                                         "SETPARENT(@effect2, no-object)",
                                         "FXSETPARAM(@effect2, 0, 3400, -1000, -1000, -1000)",
                                         "STARTLOGIC(id#15, 610, -1, empty)"));
        EXPECT_THAT(host.lines("SetValue(@mount"), ElementsAre("SetValue(@mount, aid:0x1017B, 1)"));
    } else {
        // The parts fade out in the tracker's order and both watches end.
        EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 0)",
                                         "SOUNDSTART2(id#19, 50, 50, 85, 0, 0, 0, empty)",
                                         "SOUNDSTART2(id#20, 30, 50, 85, 0, 0, 0, empty)",
                                         "GETPILESIZE([@part1, @part2, @part3], empty, empty)",
                                         "FXSHOWHIDE(@part1, 2, 100, 100, 100, 1000, empty, empty)",
                                         "FXSHOWHIDE(@part2, 2, 100, 100, 100, 1000, empty, empty)",
                                         "FXSHOWHIDE(@part3, 2, 100, 100, 100, 1000, empty, empty)",
                                         "WATCH(@mount, [@zone1, @zone2], 0, -1, 0)",
                                         "GETPILESIZE([@effect1, @effect2], empty, empty)",
                                         "FXSETPARAM(@effect1, 0, 1200, -1000, -1000, -1000)",
                                         "FXSETPARAM(@effect2, 0, 3400, -1000, -1000, -1000)",
                                         "STARTLOGIC(id#15, 610, -1, empty)"));
        // Courses 1 and 3 leave the mount alone: no mark, no fade and no mount put back.
        EXPECT_THAT(host.lines("SetValue(@mount"), IsEmpty());
    }
    // The obstacle before the signal: the controller reads it from AID_PASSED_OBSTACLE.
    EXPECT_THAT(ControllerWrites(), ElementsAre("SetValue(@controller, aid:0x3002B, @obstacle)",
                                                "SetValue(@controller, aid:0x3024D, 1)"));
    EXPECT_EQ(Read(aid::AID_1_43).GetDoubleValue(), 1);
    // A course-2 obstacle goes on watching its passing zones, and reports again; the others do not.
    host.ClearTrace();
    // Courses 1 and 3 ended the watch on the whole pile at the first passing, so entering the
    // other zone reaches nothing.
    EXPECT_EQ(Enter(zone1), build.course == 2 ? 1 : 0);
    // Two writes make one report, so a second course-2 passing gives 2 and an ended watch gives 0.
    EXPECT_THAT(ControllerWrites(), ::testing::SizeIs(build.course == 2 ? 2 : 0));
}

TEST_P(Builds, ReplaceMontureFadesTheMountInUnlessTheBuildLeavesItOut) {
    Make();
    Signal(2);
    host.ClearTrace();
    // Run directly, without a passing or the 1610 ms wait, so courses 1 and 3, which never
    // schedule it themselves, are covered too.
    ASSERT_TRUE(host.RunIndex(*e, C::kReplaceMonture));
    std::vector<std::string> expected = {"STOPLOGIC(id#16)", "SETPARENT(@mount, @placement)",
                                         "SETPOSITION(@mount, 5, 0, 0, 0)"};
    // Appended last because the calls are compared in order: the mount is placed before it fades
    // in.
    if (build.fadesMountIn) expected.push_back("FXSHOWHIDE(@mount, 3, 100, 100, 100, 500, empty, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    // The mark is written back to 0 in every build, even though only a course-2 passing sets it to
    // 1.
    EXPECT_THAT(host.lines("SetValue(@mount"), ElementsAre("SetValue(@mount, aid:0x1017B, 0)"));
}

// Skips the common prefix, so basic_log_obstacle_1_4 becomes obstacle_1_4, and only letters,
// digits and underscores remain, as test names require. The pointer is moved without a check, so
// each module name must begin with that prefix.
std::string BuildName(const ::testing::TestParamInfo<Build>& info) { return info.param.module + std::strlen("basic_log_"); }
INSTANTIATE_TEST_SUITE_P(EveryBuild, Builds, ::testing::ValuesIn(kBuilds), BuildName);

}  // namespace
}  // namespace obstacle_test
