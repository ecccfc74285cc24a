// The chase's frame and flow: its table, attributes and binding; the set-up at load; the event
// numbers of AID_GAME_EVENT and what each starts; the list of pursuing ghosts.
#include "base_checks.h"
#include "chase_fixture.h"
#include "frame_checks.h"

using namespace chase_test;
using qel::test::SlotOf;

namespace {

// The level's attributes in GetVariable's order and the members that store them.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_3_743, &C::AID_3_743},
    {2, aid::AID_3_30, &C::AID_3_30},
    {3, aid::AID_4_30, &C::AID_4_30},
    {4, aid::AID_1_51, &C::AID_1_51},
    {5, aid::AID_1_494, &C::AID_1_494},
    {6, aid::AID_1_192, &C::AID_1_192},
    {7, aid::AID_1_185, &C::AID_1_185},
    {8, aid::AID_1_198, &C::AID_1_198},
    {9, aid::AID_1_203, &C::AID_1_203},
    {10, aid::AID_CONTROLLER, &C::AID_CONTROLLER},
    {11, aid::AID_1_556, &C::AID_1_556},
    {12, aid::AID_1_496, &C::AID_1_496},
    {13, aid::AID_1_501, &C::AID_1_501},
    {14, aid::AID_CHRONO, &C::AID_CHRONO},
    {15, aid::AID_1_735, &C::AID_1_735},
    {16, aid::AID_4_51, &C::AID_4_51},
    {17, aid::AID_4_40, &C::AID_4_40},
    {18, aid::AID_4_203, &C::AID_4_203},
    {19, aid::AID_4_198, &C::AID_4_198},
    {20, aid::AID_4_741, &C::AID_4_741},
    {21, aid::AID_4_496, &C::AID_4_496},
    {22, aid::AID_4_227, &C::AID_4_227},
    {23, aid::AID_4_76, &C::AID_4_76},
    {24, aid::AID_4_138, &C::AID_4_138},
    {25, aid::AID_4_192, &C::AID_4_192},
    {26, aid::AID_4_185, &C::AID_4_185},
    {27, aid::AID_GAME_EVENT, &C::AID_GAME_EVENT},
};

TEST_F(Chase, IsTheRuntimesFrameWithItsTablesAndBindsAllOrNothing) {
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The chase's own keys run from 3 to 59 without a gap. A method added or taken away has to
    // keep this range, or the range here must change with it.
    for (int32_t k = 3; k <= 59; ++k) keys.push_back(k);
    // These four have no row in kOwnAttributes and come before the 27 that do, which makes 31
    // expected attributes in all.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kOwnAttributes) attributes.push_back(a.aid);
    using I = qel::lpi::Id;
    // The designated initialisers must follow the order in which the expectation's members are
    // declared.
    qel::test::ExpectFrame<C>(host, {.module = QEL_MODULE_TEXT,
                                     .kidIndex = C::kKind,
                                     .tableSize = C::kTableShare,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = {I::TYPEOBJET,
                                                 I::GETPILESIZE,
                                                 I::PILEENTRY,
                                                 I::GETDISTANCE,
                                                 I::FXSHOWHIDE,
                                                 I::SETPILEINDEX,
                                                 I::CHANGEKEYBINDING,
                                                 I::GETPOSITION,
                                                 I::SOUNDSTART2,
                                                 I::SHOW,
                                                 I::STARTLOGIC,
                                                 I::STOPLOGIC,
                                                 I::CHANGEMOVINGANIMATIONSPEEDS,
                                                 I::SETPARENT,
                                                 I::SETPOSITION,
                                                 I::TESTPOLYGON,
                                                 I::SOUNDSTOP,
                                                 I::BLOCKUSER,
                                                 I::CHECKPILE,
                                                 I::ADDPILE,
                                                 I::REMOVEPILEINDEX,
                                                 I::SETFANTOME,
                                                 I::HIDE,
                                                 I::SETCAMVIBRPARAMS,
                                                 I::SETCAMERA,
                                                 I::SETCAMERAPOS,
                                                 I::SHOWOUTPUTENCENTRY,
                                                 I::STARTANIMROTATE,
                                                 I::DISPLAYLABEL,
                                                 I::DISPLAYNUMBER,
                                                 I::SHOWOUTPUTTEXT,
                                                 I::GETUSERSID,
                                                 I::SETLANDSCAPEDUMMIES},
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, QEL_MODULE_TEXT, C::kKind, C::kTableShare, {"ADDPILE"});
    // The slots are pinned at the beginning, in the middle and at the far end. A virtual method
    // inserted, removed or moved among them shifts those behind it, and at least one of these
    // numbers then fails.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::GestionLODDetailProche), 32);
    EXPECT_EQ(SlotOf(&C::CameraF2), 52);
    EXPECT_EQ(SlotOf(&C::OnSave), 87);
}

TEST_F(Chase, EachAttributeIsStoredInItsOwnMemberAndInitGivesTheStartValues) {
    // Spawned directly and not activated, so the members still hold what Init gave them. The load
    // would already have filled playerId, which is expected empty below.
    e = &host.Spawn(QEL_MODULE_TEXT, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
    const C& c = r();
    // Both distances are counted from the first attribute's member. At 90 and 91, pursuerTotal
    // lies directly before AID_GAME_EVENT, and a member added or removed between the first
    // attribute and these two changes the numbers.
    EXPECT_EQ(qel::test::Place(c.AID_3_743, c.AID_GAME_EVENT), 91);
    EXPECT_EQ(qel::test::Place(c.AID_3_743, c.pursuerTotal), 90);
    // The -1 in lastChrono and lastInvisibilityChrono differs from the values the displays are
    // tested with, so the first one drawn counts as changed and gets 856 instead of -1.
    const struct {
        const QelData C::*member;
        double value;
    } initial[] = {
        {&C::cameraState, 0},     {&C::shakeAmplitude, 25}, {&C::shakeFrequency, 150},        {&C::shakeMode, 15},
        {&C::shakeDuration, 800}, {&C::cutSceneState, -1},  {&C::lastInvisibilityChrono, -1}, {&C::lastChrono, -1},
        {&C::chronoSize, 70},     {&C::loopIndex, 0},       {&C::fallInProgress, 0},          {&C::pursuerTotal, 0},
    };
    for (const auto& [member, value] : initial) EXPECT_EQ(Num(c.*member), value) << value;
    // Empty is a state of its own and not the number 0: pursuerCount starts empty while
    // pursuerTotal, in the table above, starts at 0.
    for (const QelData* empty : {&c.playerId, &c.cameraPosA, &c.cutSceneDelay, &c.pursuerCount, &c.labelColour})
        EXPECT_TRUE(empty->IsEmpty());
}

TEST_F(Chase, EveryScriptNeedsASurface) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Chase, TheLoadSetsThePlayerUpStartsItsTimersAndKeepsTheTransformCount) {
    // The load is left to the Activate call below, so that counters can be planted before it runs.
    Make(0);
    r().transformCount = QelData(2.0);
    // Values other than 0, so that a counter the load resets can be told from one it leaves alone.
    // The 2 in transformCount has to come through unchanged.
    r().hitCount = r().fallCount = r().pibuoFallCount = QelData(5.0);
    host.Activate(*e, 7);
    EXPECT_TRUE(r().playerId == Obj(host.User()));
    // The fall check measures from this height and the start check from the next one. With a
    // margin of 500, the limits the player tests probe are 500 and 700.
    EXPECT_EQ(Num(r().fallReferenceHeight), 1000);
    EXPECT_EQ(Num(r().startReferenceHeight), 1200);
    EXPECT_EQ(Num(r().loadedFlag), 1);
    // The last three keys, 96, 79 and 48, share one method: they are the attack keys that the
    // player tests press.
    EXPECT_THAT(CallsOf("CHANGEKEYBINDING"), ElementsAre("CHANGEKEYBINDING(113, id#23)", "CHANGEKEYBINDING(114, id#29)",
                                                         "CHANGEKEYBINDING(117, id#25)", "CHANGEKEYBINDING(115, id#30)",
                                                         "CHANGEKEYBINDING(116, id#24)", "CHANGEKEYBINDING(96, id#6)",
                                                         "CHANGEKEYBINDING(79, id#6)", "CHANGEKEYBINDING(48, id#6)"));
    // Tests that use Make and then Advance depend on these delays. At 505 ms the chronometer and
    // the score have fired; the start check on key 18 follows at 1002 ms.
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#18, 1002, -1, empty)", "STARTLOGIC(id#36, 500, -1, empty)",
                            "STARTLOGIC(id#39, 505, -1, empty)", "STARTLOGIC(id#7, 1303, -1, empty)",
                            "STARTLOGIC(id#9, 1452, -1, empty)"));
    // The passages begin ghostly, with 1 as the last argument. The transformation event later sets
    // the same two to 0.
    EXPECT_THAT(CallsOf("SETFANTOME"),
                ElementsAre("SETFANTOME(@passage1, -1, -1, -1, 1)", "SETFANTOME(@passage2, -1, -1, -1, 1)"));
    EXPECT_THAT(CallsOf("SETLANDSCAPEDUMMIES"),
                ElementsAre(Like("SETLANDSCAPEDUMMIES(%, 0.00012, 500, 1000, 0.5, 1, 0.5, 150)")));
    EXPECT_EQ(Num(r().transformCount), 2);
    for (const QelData* count : {&r().hitCount, &r().fallCount, &r().pibuoFallCount}) EXPECT_EQ(Num(*count), 0);
}

// ---------------------------------------------------------------- events

TEST_F(Chase, TheTransformationEventShowsItsMessageTheFirstTwoTimesOnly) {
    MakeQuiet();
    // Only the number of labels per event is kept, because the message shares the list with those
    // of the restarted chronometer and score.
    std::vector<size_t> messages;
    for (int time = 1; time <= 3; ++time) {
        Clear();
        Event(2);
        messages.push_back(CallsOf("DISPLAYLABEL").size());
        // The order is fixed as well: stars and star places turn ghostly first, then the passages
        // turn solid.
        EXPECT_THAT(CallsOf("SETFANTOME"),
                    ElementsAre("SETFANTOME(@star1, -1, -1, -1, 1)", "SETFANTOME(@star2, -1, -1, -1, 1)",
                                "SETFANTOME(@place1, -1, -1, -1, 1)", "SETFANTOME(@passage1, -1, -1, -1, 0)",
                                "SETFANTOME(@passage2, -1, -1, -1, 0)"));
        EXPECT_TRUE(Pending(C::kAffichChrono));  // the chronometer restarted
        EXPECT_EQ(Num(r().AID_GAME_EVENT), 0);
    }
    // The restarted chronometer and score each label or clear some slots; the message is one more.
    EXPECT_EQ(messages[0], messages[2] + 1);
    // The third event, which no longer shows the message, is the baseline. Comparing with it keeps
    // the test independent of how many labels the two restarted displays produce.
    EXPECT_EQ(messages[1], messages[2] + 1);
}

TEST_F(Chase, AnUnknownEventChangesNothingAndStaysAHandledOneReadsZeroWithoutASecondMessage) {
    MakeQuiet();
    // The list takes in 0, the value a handled event leaves behind, gaps between the handled
    // numbers, and 25, just past the highest event tested here.
    for (double unknown : {0.0, 1.0, 11.0, 13.0, 14.0, 25.0}) {
        Clear();
        Event(unknown);
        // The player's kind is asked before the number is looked at, so this one call appears even
        // for a number nobody handles.
        EXPECT_THAT(Names(), ElementsAre("TYPEOBJET")) << unknown;
        EXPECT_EQ(Num(r().AID_GAME_EVENT), unknown);
    }
    Clear();
    Event(4);
    // A single TYPEOBJET shows that the handler ran once. If putting the number back to 0 posted a
    // message of its own, a second one would follow.
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET", "BLOCKUSER"));
    EXPECT_EQ(Num(r().AID_GAME_EVENT), 0);
    // Counts the write made by the test alone; the reset to 0 goes into the member without a post.
    EXPECT_EQ(Posts(), 1u);
    // A player of another kind: every message is ignored and the number stays.
    host.User().kind = 7;
    Clear();
    Event(4);
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET"));
    EXPECT_EQ(Num(r().AID_GAME_EVENT), 4);
}

TEST_F(Chase, TwoWritesBeforeDeliveryAreBothHandledEachFromItsOwnMessage) {
    MakeQuiet();
    // SetValue is used here because Event also delivers, which would handle the 4 before the 6 was
    // written.
    ASSERT_TRUE(r().SetValue(qel::Aid(aid::AID_GAME_EVENT), QelData(4.0)));
    ASSERT_TRUE(r().SetValue(qel::Aid(aid::AID_GAME_EVENT), QelData(6.0)));
    host.DeliverMessages();
    // When the messages are delivered the member already holds 6. Holding with 1 and then
    // releasing with 0 is possible only if each message carries its own number; reading the member
    // would lose the 4.
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)", "BLOCKUSER(0)"));
    EXPECT_EQ(Num(r().AID_GAME_EVENT), 0);
}

TEST_F(Chase, EachEventRunsItsReactions) {
    MakeQuiet();
    struct Case {
        double event;
        std::vector<std::string> calls;
    } cases[] = {
        {5, {"TYPEOBJET(@user, 1061, 0)", "GETPILESIZE([@place1], empty, empty)", "SETFANTOME(@place1, -1, -1, -1, 1)"}},
        {12, {"TYPEOBJET(@user, 1061, 0)", "SETCAMVIBRPARAMS(20, 50, 0)", "STARTLOGIC(id#20, 713, -1, empty)"}},
        {15, {"TYPEOBJET(@user, 1061, 0)", "SETCAMVIBRPARAMS(25, 150, 15)", "STARTLOGIC(id#20, 1200, -1, empty)"}},
        {18, {"TYPEOBJET(@user, 1061, 0)", "SHOWOUTPUTENCENTRY(no-id, 40)", "STARTLOGIC(id#56, 10245, -1, empty)"}},
        {22,
         {"TYPEOBJET(@user, 1061, 0)", "STOPLOGIC(id#37)",
          "DISPLAYLABEL(24, no-id, empty, empty, empty, 20, -1, 0.1, 0.8, 0, -1)",
          "DISPLAYLABEL(25, no-id, empty, empty, empty, 20, -1, 0.1, 0.8, 0, -1)"}},
        {24, {"TYPEOBJET(@user, 1061, 0)", "STARTLOGIC(id#37, 500, -1, empty)"}},
    };
    // All events run on the same instance, and no time is advanced in the loop, so a timer started
    // by one case cannot add calls to the list of the next. Events 12 and 15 both end their shake
    // through key 20, after 713 and 1200 ms.
    for (const Case& c : cases) {
        Clear();
        Event(c.event);
        EXPECT_THAT(host.callArgs(e), testing::ElementsAreArray(c.calls)) << c.event;
    }
    // 9: back to the standard camera from a preset, with the camera test.
    r().cameraPreset = QelData(3.0);
    r().cameraState = QelData(2.0);
    Clear();
    Event(9);
    EXPECT_THAT(host.callArgs(e), ElementsAre("TYPEOBJET(@user, 1061, 0)",
                                              "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                              "SETCAMERAPOS(0.8)"));
    // The preset was planted as 3, so the 0 comes from the event.
    EXPECT_EQ(Num(r().cameraPreset), 0);
    // 7: the player put back at the start.
    Clear();
    Event(7);
    // Keys 41 and 43 and slots 29 and 28 are cleared as at the end of a pursuit, but key 45 and
    // slot 24 are left alone here. Key 18 starts the start check again, which hides the marker
    // shown by this event.
    EXPECT_THAT(Calls(), ElementsAre("TYPEOBJET(@user, 1061, 0)", "SHOW(@marker)", "SHOWOUTPUTENCENTRY(no-id, 18)",
                                     "STARTLOGIC(id#56, 45245, -1, empty)", "STARTLOGIC(id#18, 1002, -1, empty)",
                                     "STOPLOGIC(id#41)", "STOPLOGIC(id#43)",
                                     "DISPLAYLABEL(29, no-id, empty, empty, empty, 80, 65535, 0.5, 0.95, 0, -1)",
                                     "DISPLAYLABEL(28, no-id, empty, empty, empty, 80, 65535, 0.5, 0.95, 0, -1)",
                                     "STARTLOGIC(id#22, 2015, -1, empty)"));
    // 16: the player becomes a Pibuo: its controls held, the standard camera without the test.
    Clear();
    Event(16);
    // The hold is also recorded on the player as 1. It has to return to 0 with the release, which
    // is checked at the end of this test.
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_70]), 1);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));
    EXPECT_EQ(Num(r().cameraSmoothing), 2.2);
    EXPECT_EQ(Num(r().forcedCamera), 0);
    // 17: released 1011 ms later.
    Clear();
    Event(17);
    // Event 17 does not release the controls itself; it only starts the timer whose method does.
    EXPECT_TRUE(Pending(C::kDebloquerJoueurAttaque));
    Clear();
    // One millisecond short of the delay, so the next step pins it at exactly 1011.
    Advance(1010);
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_70]), 0);
}

// ---------------------------------------------------------------- pursuit

TEST_F(Chase, APursuitWarnsOnItsFirstGhostAndListsEachGhostOnce) {
    MakeQuiet();
    // Event 19 takes the pursuing ghost from this attribute, so it has to be written before the
    // event.
    Write(aid::AID_1_198, Obj(*ghostA));
    Event(19);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#65, 50, 50, 85, 0, 0, 0, empty)"));
    // Slot 24, with the same size and place, also carries the invisibility caption, there with
    // text 42 instead of 44. The two displays therefore replace each other, and event 22 clears
    // the slot for both.
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(29, no-id, 41, empty, empty, 120, 255, 0.5, 0.95, 0, 800)",
                            "DISPLAYLABEL(24, no-id, 44, empty, empty, 20, -1, 0.06, 0.75, 0, -1)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#41, 1024, -1, empty)", "STARTLOGIC(id#43, 1036, -1, empty)",
                            "STARTLOGIC(id#45, 1244, -1, empty)"));
    Clear();
    Event(19);  // the same ghost again: listed once, no warning
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    // Only the sound depends on the ghost being the first. The three display timers are started
    // again by a repeated ghost too.
    EXPECT_THAT(CallsOf("STARTLOGIC"), SizeIs(3));
    Write(aid::AID_1_198, Obj(*ghostB));
    Clear();
    Event(19);  // a second ghost: no warning either
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_TRUE(PileHolds(r().AID_4_198, {Obj(*ghostB), Obj(*ghostA)}));
    // Three events were sent, but ghost A came twice, so the total is 2.
    EXPECT_EQ(Num(r().pursuerTotal), 2);
}

TEST_F(Chase, TheEndOfAPursuitTakesOffOnlyListedGhostsAndTheLastClearsTheDisplays) {
    MakeQuiet();
    Object& stranger = host.CreateObject("stranger");
    // Both ghosts are listed first, so that taking one off leaves the pursuit going and taking off
    // the other ends it.
    for (Object* g : {ghostA, ghostB}) {
        Write(aid::AID_1_198, Obj(*g));
        Event(19);
    }
    // Ghost A and a ghost that never pursued have ended theirs.
    Write(aid::AID_4_203, Pile({Obj(*ghostA), Obj(stranger)}));
    Clear();
    Event(20);
    EXPECT_TRUE(PileHolds(r().AID_4_198, {Obj(*ghostB)}));
    // A ghost that has been taken off is overwritten with 0 in place. The entry is not removed, so
    // the stranger stays at position 2, and it keeps its value because it was not among the
    // pursuers.
    EXPECT_EQ(r().AID_4_203.PileAt(1)->GetDoubleValue(), 0);
    EXPECT_TRUE(*r().AID_4_203.PileAt(2) == Obj(stranger));
    // Equal to the length of the ended pile: the stranger is counted as seen although it took
    // nobody off the list.
    EXPECT_EQ(Num(r().endedPursuitSeen), 2);
    // Ghost B is still pursuing, so nothing is cleared and the warning's timer goes on.
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_TRUE(Pending(C::kAffichAttention));
    // Ghost B ends too: the three displays stop and are cleared.
    Write(aid::AID_4_203, Pile({QelData(0.0), Obj(stranger), Obj(*ghostB)}));
    Clear();
    Event(20);
    EXPECT_THAT(r().AID_4_198.PileSize(), 0);
    EXPECT_EQ(Num(r().pursuerTotal), 0);
    // The three timers that event 19 starts are stopped together, and only now that the list is
    // empty.
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#41)", "STOPLOGIC(id#43)", "STOPLOGIC(id#45)"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(29, no-id, empty, empty, empty, 80, 65535, 0.5, 0.95, 0, -1)",
                            "DISPLAYLABEL(28, no-id, empty, empty, empty, 80, 65535, 0.5, 0.95, 0, -1)",
                            "DISPLAYLABEL(24, no-id, no-id, empty, empty, 20, -1, 0.06, 0.75, 0, -1)"));
}

}  // namespace
