// The class body, on the build this program links: its whole frame, its start values, gathering
// and building at activation, the controller's signals, the end of a burst and the mount put
// back.
#include "base_checks.h"
#include "element_test.h"
#include "frame_checks.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

using qel::lpi::Id;
using ::testing::SizeIs;

// Drives one linked build of the obstacle through a simulated host and compares the exact sequence
// of engine calls it makes. Most tests build a populated obstacle with Make, arm it with signal 2,
// enter a zone or advance the clock, and then read the trace. The trace is cleared just before the
// step under test, so that setup calls do not count. The element made last is shared through the
// fixture, and the tests reach the class's members through it.
class Body : public World {
protected:
    // The table size 21 fits courses 1 and 3, whose last record is the second passing sound at
    // index 20. Course 2 would need 20.
    Element& Make(bool parts = true, bool effects = true) { return World::Make(QEL_MODULE_TEXT, 21, parts, effects); }
    // The cast holds only once an element has been created, and only while that element is an
    // instance of C.
    C& r() { return *static_cast<C*>(e->logic()); }
};

TEST_F(Body, WholeFrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // Table order, not numeric order: key 4 is OnValueChanged, which keeps the base's key and
    // stands between OnEvent (14) and StopParticules (15).
    for (int32_t k : {8, 9, 10, 11, 12, 13, 14, 4, 15, 16}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    for (int32_t a : {aid::AID_BASIC_SIGNAL, aid::AID_OBJECT_PILE, aid::AID_4_494, aid::AID_4_542, aid::AID_4_499,
                      aid::AID_PLAYER, aid::AID_1_431, aid::AID_WATCH_ZONE, aid::AID_1_43, aid::AID_1_494,
                      aid::AID_1_507, aid::AID_1_455})
        attributes.push_back(a);
    test::ExpectFrame<C>(host, {.module = QEL_MODULE_TEXT,
                                .kidIndex = C::kKind,
                                .tableSize = C::kTableShare,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::GETUSERSID, Id::GETTRACKER, Id::ITER, Id::ADDPILE, Id::GETPILESIZE,
                                            Id::PILEENTRY, Id::FXSHOWHIDE, Id::WATCH, Id::SOUNDSTART2, Id::FXSETPARAM,
                                            Id::STARTLOGIC, Id::STOPLOGIC, Id::SETPARENT, Id::SETPOSITION},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7});
    test::ExpectAllOrNothing<C>(host, QEL_MODULE_TEXT, C::kKind, C::kTableShare, {"ADDPILE"});
    EXPECT_EQ(C::kKind, 17);
    // The two overrides keep the slots the base gave them, 35 and 36. The new virtuals follow in
    // declaration order from 37, so moving or inserting one in the header shifts the later
    // numbers.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::LogicActivate), 36);
    EXPECT_EQ(test::SlotOf(&C::InitObstacle), 37);
    EXPECT_EQ(test::SlotOf(&C::OnEvent), 42);
    EXPECT_EQ(test::SlotOf(&C::ReplaceMonture), 44);
}

// Each row pairs a position, an attribute id and a member, so two members swapped in the class's
// table would show up here.
const test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_BASIC_SIGNAL, &C::signal},   {2, aid::AID_OBJECT_PILE, &C::passZones},
    {3, aid::AID_4_494, &C::parts},           {4, aid::AID_4_542, &C::passEffects},
    {5, aid::AID_4_499, &C::passRates},       {6, aid::AID_PLAYER, &C::player},
    {7, aid::AID_1_431, &C::value431},        {8, aid::AID_WATCH_ZONE, &C::ownZone},
    {9, aid::AID_1_43, &C::passed},           {10, aid::AID_1_494, &C::placement},
    {11, aid::AID_1_507, &C::controller},     {12, aid::AID_1_455, &C::penalty},
};

TEST_F(Body, EachAttributeIsStoredInItsOwnMember) {
    Make();
    r().notifyEnabled = false;  // the signal's change message would set it back to 0
    test::ExpectAttributeMembers<C>(host, *e, kAttributes);
}

TEST_F(Body, InitSetsTheScriptVariablesAndLeavesTheAttributesEmpty) {
    // Created and initialised by hand, without Make or an activation, so that only InitialValues
    // has had a chance to write the members.
    e = &host.Create(QEL_MODULE_TEXT, Host::GeneratedTable(21), Host::id(C::kKind));
    ASSERT_TRUE(host.Init(*e));
    for (const QelData* m : {&r().watchedMount, &r().currentEffect, &r().currentPart}) EXPECT_TRUE(qel::IsFree(*m));
    for (const QelData* m : {&r().pileCount, &r().pileExtra, &r().pileIndex, &r().currentRate}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), 0);
    }
    // Empty differs from the number 0 checked above: nothing has written these attributes yet.
    for (const QelData* m : {&r().signal, &r().passZones, &r().parts, &r().ownZone, &r().passed, &r().penalty})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Body, ActivationTakesTheUserGathersBothTrackersAndFadesThePartsIn) {
    e = &host.Create(QEL_MODULE_TEXT, Host::GeneratedTable(21), Host::id(C::kKind), "obstacle");
    // The tracker numbers decide the pile: 12 leads to the passing zones, 10 to the visible parts.
    zoneTracker.tracker = 12;
    partTracker.tracker = 10;
    // Both trackers hang under the obstacle and the elements under their tracker, since the search
    // starts at the obstacle's own object.
    host.SetParent(zoneTracker, &e->object());
    host.SetParent(partTracker, &e->object());
    host.SetParent(zone1, &zoneTracker);
    host.SetParent(part1, &partTracker);
    host.SetParent(part2, &partTracker);
    ASSERT_TRUE(host.Init(*e));
    Write(aid::AID_4_494, test::Pile({Obj(part3)}));  // a part given by the world stays, ahead of those found
    host.ClearTrace();
    host.Activate(*e, 4);
    // ITER runs script 10 for each zone and script 11 for each part, and those append to the
    // piles. The fade-in comes only after both walks, so it covers part3 from the world as well as
    // the two found.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "GETTRACKER(@obstacle, 12, no-object)", "ITER(@zones, id#10)",
                                     "GETTRACKER(@obstacle, 10, @zones)", "ITER(@parts, id#11)",
                                     "GETPILESIZE([@part3, @part1, @part2], empty, empty)",
                                     "FXSHOWHIDE(@part3, 3, 100, 100, 100, 1000, empty, empty)",
                                     "FXSHOWHIDE(@part1, 3, 100, 100, 100, 1000, empty, empty)",
                                     "FXSHOWHIDE(@part2, 3, 100, 100, 100, 1000, empty, empty)"));
    EXPECT_TRUE(Read(aid::AID_PLAYER) == Obj(host.User()));
    EXPECT_TRUE(Read(aid::AID_OBJECT_PILE) == test::Pile({Obj(zone1)}));
    // With three parts the walk reads entries 1, 2 and 3 and stops when the index reaches 4.
    EXPECT_EQ(r().pileIndex.GetDoubleValue(), 4) << "the walk's index stays one past the count";
    EXPECT_TRUE(r().currentPart == Obj(part2)) << "and its entry the last one read";
    // Activated again, the trackers' elements follow what the piles hold once more.
    ASSERT_TRUE(host.RunIndex(*e, C::kLogicActivate));
    // One zone was found twice, so it is held twice. The parts grow from three to five, as part3
    // was written only once.
    EXPECT_TRUE(Read(aid::AID_OBJECT_PILE) == test::Pile({Obj(zone1), Obj(zone1)}));
    EXPECT_TRUE(Read(aid::AID_4_494) == test::Pile({Obj(part3), Obj(part1), Obj(part2), Obj(part1), Obj(part2)}));
}

struct SignalCase {
    double value;
    std::vector<std::string> calls;
};

// Only exactly 1 and 2 act. The value 1.5 is there to show that the signal is not truncated to 1
// before it is compared.
TEST_F(Body, TheSignalRebuildsOrArmsByTheMembersValueAndGoesBackToZero) {
    Make();
    const SignalCase cases[] = {
        {1,
         {"GETPILESIZE([@part1, @part2, @part3], empty, empty)", "FXSHOWHIDE(@part1, 3, 100, 100, 100, 1000, empty, empty)",
          "FXSHOWHIDE(@part2, 3, 100, 100, 100, 1000, empty, empty)",
          "FXSHOWHIDE(@part3, 3, 100, 100, 100, 1000, empty, empty)"}},
        {2, {"WATCH(@mount, @ownZone, 0, -1, 1)", "WATCH(@mount, [@zone1, @zone2], 0, -1, 1)"}},
        {3, {}},
        {0, {}},
        {1.5, {}},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.value);
        host.ClearTrace();
        // Taken before the signal is written, so the comparison below also proves that the signal
        // attribute itself ends where it started, at 0.
        const std::map<int32_t, std::string> before = Attributes();
        Signal(c.value);
        EXPECT_THAT(Calls(), ElementsAreArray(c.calls));
        if (c.calls.empty()) {  // nothing built or armed: nothing written
            EXPECT_EQ(Attributes(), before);
        }
        EXPECT_EQ(Read(aid::AID_BASIC_SIGNAL).GetDoubleValue(), 0);
        // One message for the write and none for the reset: the signal is put back to 0 without a
        // further change message, which would run OnValueChanged again.
        EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre(::testing::HasSubstr("aid:0x3024D"))) << "only the write's";
    }
    EXPECT_TRUE(r().watchedMount == Obj(mount));
    EXPECT_EQ(host.watches.size(), 2u);
    // Another attribute's change message (the base's, here) builds and arms nothing, and still
    // clears the signal.
    r().signal = QelData(2.0);
    // The member was set directly, which posts no message, so the 2 is still pending when the
    // unrelated attribute changes.
    host.ClearTrace();
    Write(aid::AID_ACTION_ARG1, QelData(4.0));
    EXPECT_THAT(host.lines("ExecuteMethode(key:changed"), SizeIs(1));
    // A pending 2 would give two WATCH calls if the script looked at the value alone, so it must
    // also check which attribute changed.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(r().signal.GetDoubleValue(), 0);
}

TEST_F(Body, TheBurstEndsAfter610MsWithEveryEffectAtRateZeroOnce) {
    Make();
    Signal(2);
    Enter(zone1);
    host.ClearTrace();
    // One millisecond short of the delay, which pins the burst's length to exactly 610 ms.
    host.Advance(609);
    EXPECT_THAT(Calls(), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)", "GETPILESIZE([@effect1, @effect2], empty, empty)",
                                     "FXSETPARAM(@effect1, 0, 0, -1000, -1000, -1000)",
                                     "FXSETPARAM(@effect2, 0, 0, -1000, -1000, -1000)"));
    // 2000 ms leaves room for three more periods of 610 ms, so a timer that was not stopped by
    // STOPLOGIC would be seen.
    host.ClearTrace();
    host.Advance(2000);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Body, WithoutPartsOrEffectsAPassingStillPlaysBothSoundsEndsBothWatchesAndReports) {
    // No parts and no effects: both pile attributes are empty rather than piles of size zero.
    Make(false, false);
    Signal(2);
    host.ClearTrace();
    Enter(zone1);
    // The first GETPILESIZE belongs to the parts' fade-out and the second to the burst. Each finds
    // nothing to walk, yet the burst's end is still scheduled.
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 0)", "SOUNDSTART2(id#19, 50, 50, 85, 0, 0, 0, empty)",
                                     "SOUNDSTART2(id#20, 30, 50, 85, 0, 0, 0, empty)", "GETPILESIZE(empty, empty, empty)",
                                     "WATCH(@mount, [@zone1, @zone2], 0, -1, 0)", "GETPILESIZE(empty, empty, empty)",
                                     "STARTLOGIC(id#15, 610, -1, empty)"));
    // The two writes are the obstacle and then the signal, the same report a full obstacle makes.
    EXPECT_THAT(host.lines("SetValue(@controller"), ::testing::SizeIs(2));
    host.ClearTrace();
    host.Advance(610);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)", "GETPILESIZE(empty, empty, empty)"));
}

TEST_F(Body, ReplaceMontureMarksTheMountOfTheLastArmingAndMovesTheOneRiddenNow) {
    Make();
    Signal(2);
    Object& other = host.CreateObject("other");
    // Changing mounts after arming separates the two: watchedMount still holds the old mount while
    // the player now rides the other.
    Ride(other);
    host.ClearTrace();
    host.RunIndex(*e, C::kReplaceMonture);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", "SETPARENT(@other, @placement)", "SETPOSITION(@other, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@other, 3, 100, 100, 100, 500, empty, empty)"));
    // The mark is cleared on the mount that was armed, while the calls above move and fade in the
    // one ridden now.
    EXPECT_THAT(host.lines("SetValue(@"), ElementsAre("SetValue(@mount, aid:0x1017B, 0)"));
}

// Armed, so that a script run without a surface would have a mount to move and a burst to end.
TEST_F(Body, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    Signal(2);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
}  // namespace obstacle_test
