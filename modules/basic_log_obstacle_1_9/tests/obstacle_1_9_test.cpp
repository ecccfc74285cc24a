// The reference obstacle: its frame, its start values, the signals, its own zone with the zone
// effects and their end, a passing, and the mount put back.
#include "base_checks.h"
#include "frame_checks.h"
#include "obstacle_fixture.h"

namespace obstacle19_test {
namespace {

using qel::lpi::Id;

// Keys and attribute ids are written as plain numbers, not through the class's constants, so a
// shifted enum or a changed table shows up as a difference.
TEST_F(Obstacle, FrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // These follow the order of the entry table, not numeric order: OnValueChanged overrides the
    // base's script and keeps key 4, yet stands after OnEvent.
    for (int32_t k : {8, 9, 10, 11, 12, 13, 14, 4, 15, 16, 17}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    for (int32_t a : {0x3024D, 0x401FB, 0x401EE, 0x4021E, 0x401F3, 0x400CE, 0x40318, 0x10207, 0x101AF, 0x102FC,
                      0x1002B, 0x101EE, 0x101FB, 0x101C7})
        attributes.push_back(a);
    // The expected 18 and 22 are kKind and kTableShare counted by hand from kLogicActivate = 8.
    // The binding list repeats the fourteen functions of the module line in the same order.
    test::ExpectFrame<C>(host, {.module = "basic_log_obstacle_1_9",
                                .kidIndex = 18,
                                .tableSize = 22,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::GETUSERSID, Id::GETTRACKER, Id::ITER, Id::ADDPILE, Id::GETPILESIZE,
                                            Id::PILEENTRY, Id::FXSHOWHIDE, Id::WATCH, Id::SOUNDSTART2, Id::FXSETPARAM,
                                            Id::STARTLOGIC, Id::STOPLOGIC, Id::SETPARENT, Id::SETPOSITION},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7});
    test::ExpectAllOrNothing<C>(host, "basic_log_obstacle_1_9", C::kKind, C::kTableShare, {"ADDPILE"});
    // OnValueChanged stays in the base's slot 35. The new virtual methods run from 37 in
    // declaration order, which puts StopParticules2 at 44 and ReplaceMonture at 45; a virtual
    // method added or moved between them shifts the later slots.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::InitObstacle), 37);
    EXPECT_EQ(test::SlotOf(&C::StopParticules2), 44);
    EXPECT_EQ(test::SlotOf(&C::ReplaceMonture), 45);
}

// Creates the element directly instead of through Make, because Make also writes attributes and
// activates, which would hide what Init alone has set.
TEST_F(Obstacle, InitSetsTheScriptVariablesOnly) {
    e = &host.Create("basic_log_obstacle_1_9", Host::GeneratedTable(22), Host::id(C::kKind));
    ASSERT_TRUE(host.Init(*e));
    for (const QelData* m : {&r().watchedMount, &r().currentEffect, &r().currentPart}) EXPECT_TRUE(qel::IsFree(*m));
    for (const QelData* m : {&r().pileCount, &r().pileExtra, &r().pileIndex, &r().currentRate}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    // Attributes must still be empty, not 0: Init may not give them a value that looks as if it
    // had been written.
    for (const QelData* m : {&r().signal, &r().zoneEffects, &r().zoneRates, &r().passed}) EXPECT_TRUE(m->IsEmpty());
}

// Make has already activated the obstacle, so the piles hold the tracked objects in the order they
// were parented. The two signals are then told apart by their calls: 1 shows the parts again, 2
// watches the zones.
TEST_F(Obstacle, ActivationGathersAndBuildsTheSignalRebuildsOrArms) {
    Make();
    EXPECT_TRUE(host.read(*e, aid::AID_OBJECT_PILE) == Pile({Obj(zone1), Obj(zone2)}));
    EXPECT_TRUE(host.read(*e, aid::AID_4_494) == Pile({Obj(part1), Obj(part2)}));
    Write(aid::AID_BASIC_SIGNAL, QelData(1.0));
    EXPECT_THAT(Calls(), ElementsAre("GETPILESIZE([@part1, @part2], empty, empty)",
                                     "FXSHOWHIDE(@part1, 3, 100, 100, 100, 1000, empty, empty)",
                                     "FXSHOWHIDE(@part2, 3, 100, 100, 100, 1000, empty, empty)"));
    Clear();
    Arm();
    // The last argument 1 turns a watch on. The own zone is watched alone and the passing zones as
    // one pile, so each of the two watches can be ended without the other.
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 1)", "WATCH(@mount, [@zone1, @zone2], 0, -1, 1)"));
    // The signal goes back to rest once handled, so it does not keep the value 2 that was written.
    EXPECT_EQ(Num(r().signal), 0);
}

// A later activation gathers the trackers again behind what the piles already hold.
TEST_F(Obstacle, ASecondActivationAppendsTheTrackersAgainInTheirOrder) {
    Make();
    // Runs the script itself a second time on the same element, so the piles filled by Make are
    // still there. The size is then asked of four parts, which shows that the walk covers the
    // doubled pile too.
    ASSERT_TRUE(Run(C::kLogicActivate));
    EXPECT_TRUE(host.read(*e, aid::AID_OBJECT_PILE) == Pile({Obj(zone1), Obj(zone2), Obj(zone1), Obj(zone2)}));
    EXPECT_TRUE(host.read(*e, aid::AID_4_494) == Pile({Obj(part1), Obj(part2), Obj(part1), Obj(part2)}));
    EXPECT_THAT(Calls(), ::testing::Contains("GETPILESIZE([@part1, @part2, @part1, @part2], empty, empty)"));
}

// Entering the own zone is no passing: the effects light and go out on a timer, while the
// controller hears nothing and the passed attribute stays empty.
TEST_F(Obstacle, TheOwnZoneLightsTheZoneEffectsForAMomentAndReportsNothing) {
    Make();
    Arm();
    Clear();
    Enter(ownZone);
    // The own zone's watch goes off first (last argument 0), so this entry counts once per arming.
    // Each effect takes the rate at its own position: glow1 gets 3300 and glow2 gets 4400.
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 0)", "SOUNDSTART2(id#19, 50, 50, 95, 0, 0, 150, empty)",
                                     "GETPILESIZE([@glow1, @glow2], empty, empty)",
                                     "FXSETPARAM(@glow1, 0, 3300, -1000, -1000, -1000)",
                                     "FXSETPARAM(@glow2, 0, 4400, -1000, -1000, -1000)",
                                     "STARTLOGIC(id#16, 610, -1, empty)"));
    EXPECT_THAT(ControllerWrites(), IsEmpty());
    EXPECT_TRUE(host.read(*e, aid::AID_1_43).IsEmpty());
    Clear();
    // Moves time by exactly the 610 given to STARTLOGIC, so key 16, StopParticules2, comes due. It
    // stops its own timer before setting both rates to 0.
    Advance(610);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", "GETPILESIZE([@glow1, @glow2], empty, empty)",
                                     "FXSETPARAM(@glow1, 0, 0, -1000, -1000, -1000)",
                                     "FXSETPARAM(@glow2, 0, 0, -1000, -1000, -1000)"));
    EXPECT_EQ(Enter(zone1), 1) << "the passing zones are still watched";
}

// The exact list of calls also fixes their order: watches off, sounds, parts hidden, effects lit,
// and last the timer that ends the effects.
TEST_F(Obstacle, APassingPlaysItsTwoSoundsLightsThePassEffectsAndIsReported) {
    Make();
    Arm();
    Clear();
    Enter(zone1);
    // A passing ends both watches, the own zone's included though zone1 was entered, so no zone
    // reports again until the obstacle is armed anew. Each pass effect gets its own rate, 1100 and
    // 2200.
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@mount, @ownZone, 0, -1, 0)", "SOUNDSTART2(id#20, 50, 50, 85, 0, 0, 0, empty)",
                                     "SOUNDSTART2(id#21, 30, 50, 85, 0, 0, 0, empty)",
                                     "GETPILESIZE([@part1, @part2], empty, empty)",
                                     "FXSHOWHIDE(@part1, 2, 100, 100, 100, 1000, empty, empty)",
                                     "FXSHOWHIDE(@part2, 2, 100, 100, 100, 1000, empty, empty)",
                                     "WATCH(@mount, [@zone1, @zone2], 0, -1, 0)",
                                     "GETPILESIZE([@pass1, @pass2], empty, empty)",
                                     "FXSETPARAM(@pass1, 0, 1100, -1000, -1000, -1000)",
                                     "FXSETPARAM(@pass2, 0, 2200, -1000, -1000, -1000)",
                                     "STARTLOGIC(id#15, 610, -1, empty)"));
    // The obstacle must be written before the signal: the course controller reacts to the signal
    // and reads at that moment which obstacle is meant.
    EXPECT_THAT(ControllerWrites(), ElementsAre("SetValue(@controller, aid:0x3002B, @obstacle)",
                                                "SetValue(@controller, aid:0x3024D, 1)"));
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_43)), 1);
    Clear();
    Advance(610);
    // Key 15 belongs to StopParticules, so only the pass effects are set to 0 and the zone effects
    // are not touched.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)", "GETPILESIZE([@pass1, @pass2], empty, empty)",
                                     "FXSETPARAM(@pass1, 0, 0, -1000, -1000, -1000)",
                                     "FXSETPARAM(@pass2, 0, 0, -1000, -1000, -1000)"));
}

// Arms first because the mark is cleared on the mount that was being watched, and there is none
// before arming.
TEST_F(Obstacle, ReplaceMontureFadesTheMountInAndClearsTheArmedMountsMark) {
    Make();
    Arm();
    Clear();
    Run(C::kReplaceMonture);
    // The mount gets its new parent before its position is set, and fades in only afterwards, so
    // it appears already in place.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#17)", "SETPARENT(@mount, @placement)", "SETPOSITION(@mount, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@mount, 3, 100, 100, 100, 500, empty, empty)"));
    // Checked apart from the calls because it is an attribute write. 0x1017B is AID_1_379 (0x17B
    // is 379), which the course controller wants at 0 before it accepts an early end.
    EXPECT_THAT(host.lines("SetValue(@mount"), ElementsAre("SetValue(@mount, aid:0x1017B, 0)"));
}

// Make runs first so that the piles and attributes are filled; the scripts then have work they
// could do, and the false answer comes from the absent surface alone.
TEST_F(Obstacle, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
}  // namespace obstacle19_test
