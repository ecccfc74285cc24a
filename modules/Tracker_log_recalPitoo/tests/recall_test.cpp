// The collision recall: its frame without change messages, the load, the collision reaction, the
// end of the shake and the numbered sound.
#include "frame_checks.h"
#include "recall_fixture.h"

using namespace recall_test;

namespace {

// Checks the recall against a scripted host that logs each engine call as text, so most tests
// compare the exact calls and their order. The table pairs each attribute with the member that
// should hold it, and both the frame test and the member test read it. Make() gives a loaded
// recall, while Make(0) leaves it unloaded so that a test can watch the load or act before it. An
// output argument is logged with the value it held before the call, which is why leftovers from
// earlier calls show up in the expected text.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_1_793, &C::value793},     {2, aid::AID_1_542, &C::value542},
    {3, aid::AID_1_720, &C::value720},     {4, aid::AID_1_721, &C::value721},
    {5, aid::AID_1_722, &C::value722},     {6, aid::AID_1_724, &C::value724},
    {7, aid::AID_1_725, &C::value725},     {8, aid::AID_NET_EVENT, &C::netEvent},
    {9, aid::AID_1_309, &C::soundNumber},  {10, aid::AID_1_301, &C::soundLevel},
    {11, aid::AID_CLICK, &C::clickObject}, {12, aid::AID_CLICK_2, &C::clickObject2},
    {13, aid::AID_1_623, nullptr},
};

TEST_F(Recall, TheFrameHoldsWhatEveryModuleOwesAndPostsNothing) {
    using Id = qel::lpi::Id;
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    // The entry keys and the imported calls are spelled out by hand, so adding or dropping one in
    // the module has to be matched here.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::GETTRACKER, Id::SETCAMVIBRPARAMS, Id::STARTLOGIC, Id::STARTANIMROTATE,
                    Id::RPILEENTRY, Id::STARTANIM2, Id::STOPLOGIC, Id::SOUNDSTART2},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .posts = false,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Recall, EachAttributeServesItsMemberAndTheNetEventStaysSilent) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The row without a member is checked apart: AID_1_623 belongs to the base and is listed again
    // as this table's row 13.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 13);
    Clear();
    Write(aid::AID_NET_EVENT, QelData(3.0));
    EXPECT_EQ(Number(aid::AID_NET_EVENT), 3);
    EXPECT_EQ(Posts(), 0u);
    EXPECT_THAT(Calls(), IsEmpty());
    // Equality with 0 is not enough here; the type must be number too, which tells these members
    // from the ones left empty below. The arrays are sampled at their ends.
    for (const QelData* m : {&r().localUser, &r().spare14[0], &r().spare14[11], &r().animation, &r().spare27[5]})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER) << qel::test::Place(r().value793, *m);
    EXPECT_TRUE(r().mount.IsEmpty());
    EXPECT_TRUE(r().spare35.IsEmpty());
    // Counted in members from value793: 13 single values and the 12 spares come first, so
    // animation is the 26th, 25 places on.
    EXPECT_EQ(qel::test::Place(r().value793, r().animation), 25);
}

TEST_F(Recall, LoadingFetchesTheUserAndTheOwnTrackerOnce) {
    Make(0);
    Object& marker = Part("marker", &e->object());
    // The load asks for tracker 1 of its own object, so this number is what lets the part be
    // found.
    marker.tracker = 1;
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "GETTRACKER(@recall, 1, empty)"));
    EXPECT_EQ(r().localUser, Obj(host.User()));
    EXPECT_EQ(r().tracker, Obj(marker));
    Clear();
    // A second activation must not fetch again; the user and tracker already held stay in use.
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Recall, ACollisionShakesTheCameraAndTurnsTheMountWithItsAnimation) {
    Make();
    // The striking object is passed but plays no part: the mount turned is the local user's,
    // whatever ran into the recall.
    EXPECT_TRUE(Run(C::kOnCollidedBy, {Obj(*mount)}));
    // Entry 37 of the mount's pile is the number 137, so STARTANIM2 shows that the entry just read
    // is the one played.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(20, 50, 0)", "STARTLOGIC(id#4, 1100, -1, empty)",
                                     "STARTANIMROTATE(@mount, 0, 1, 0, 360, 1, 0.5, 1, 1, empty, empty)",
                                     "RPILEENTRY(@mount, aid:0x4021E, 37, 0)",
                                     "STARTANIM2(@mount, 137, 0.5, 0, 1, 1, 0, empty, empty)"));
    Clear();
    // One millisecond short of the end, at 1099, nothing may have happened yet.
    Advance(C::kShakeMs - 1);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(0, 0, 0)", "STOPLOGIC(id#4)"));
    EXPECT_FALSE(Pending(C::kStopCameraVibr));
}

// Before the load the recall reads the mount of 0: nothing, passed on as it is.
TEST_F(Recall, ACollisionBeforeTheLoadReadsTheMountOfZero) {
    Make(0);
    // localUser is still the number 0, so no mount is found; the script nevertheless makes its
    // calls and answers true.
    EXPECT_TRUE(Run(C::kOnCollidedBy));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(empty, 0, 1, 0, 360, 1, 0.5, 1, 1, empty, empty)"));
}

// The user changed mounts between the two: the second collision turns and animates the new one.
TEST_F(Recall, TwoCollisionsCloseTogetherEndTheShakeOnce) {
    Make();
    Object& other = host.CreateObject("other mount");
    QelData animations;
    animations.PileClear();
    // Numbers from 201 keep this pile apart from the first mount's: entry 37 is 237 here and 137
    // there.
    for (int32_t k = 1; k <= 40; ++k) animations.PileAppend(QelData(200.0 + k));
    other.attributes[aid::AID_4_542] = animations;
    Run(C::kOnCollidedBy);
    Advance(500);
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(other);
    Run(C::kOnCollidedBy);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                ElementsAre("STARTANIMROTATE(@mount, 0, 1, 0, 360, 1, 0.5, 1, 1, empty, empty)",
                            "STARTANIMROTATE(@other mount, 0, 1, 0, 360, 1, 0.5, 1, 1, empty, empty)"));
    // The 137 in the second call is the first collision's animation, still held until this read
    // replaces it with 237.
    EXPECT_THAT(CallsOf("RPILEENTRY"), ElementsAre("RPILEENTRY(@mount, aid:0x4021E, 37, 0)",
                                                   "RPILEENTRY(@other mount, aid:0x4021E, 37, 137)"));
    EXPECT_THAT(CallsOf("STARTANIM2"), ElementsAre("STARTANIM2(@mount, 137, 0.5, 0, 1, 1, 0, empty, empty)",
                                                   "STARTANIM2(@other mount, 237, 0.5, 0, 1, 1, 0, empty, empty)"));
    EXPECT_EQ(r().mount, Obj(other));
    Clear();
    Advance(5000);
    // The first collision's timer ends the shake at 1100 and cancels the run the second one had
    // set for 500 + 1100 = 1600. A later collision therefore does not lengthen a shake under way.
    EXPECT_THAT(CallsOf("SETCAMVIBRPARAMS"), ElementsAre("SETCAMVIBRPARAMS(0, 0, 0)"));
    EXPECT_THAT(host.runTimes(*e, C::kStopCameraVibr), ElementsAre(1100));
}

// 22 numbers, cut toward zero; 51 and 52 are not this module's. The level goes along whole.
TEST_F(Recall, TheSoundNumberPicksItsRecord) {
    // The valid numbers are 1 to 9 (records 7 to 15), 20 and 21 (16 and 17) and 40 to 50 (18 to
    // 28). The cut comes before the lookup: 9.99 counts as 9, 40.7 as 40, and -0.5 becomes 0,
    // which has no sound. The silent rows probe the edges of the gaps.
    const struct {
        double number;
        int32_t record;  // 0: no sound
    } cases[] = {{1, 7},   {9.99, 15}, {20, 16}, {21, 17}, {40.7, 18}, {50, 28}, {0, 0},   {-0.5, 0},
                 {10, 0},  {19, 0},    {22, 0},  {39, 0},  {51, 0},    {52, 0},  {99, 0}};
    Make();
    Write(aid::AID_1_301, QelData(64.0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Write(aid::AID_1_309, QelData(c.number));
        Clear();
        // A number without a record still answers true; it only makes no call.
        EXPECT_TRUE(Run(C::kBruit));
        if (c.record)
            EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#" + std::to_string(c.record) + ", 64, 50, 90, 0, 0, 100, empty)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Recall, ACollisionPlaysNoSound) {
    Make();
    // 1 is a number that has a sound, so silence here cannot come from an unset number.
    Write(aid::AID_1_309, QelData(1.0));
    Run(C::kOnCollidedBy);
    // Runs past the end of the shake at 1100, so StopCameraVibr is covered as well.
    Advance(2000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

TEST_F(Recall, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    Run(C::kOnCollidedBy);  // the mount of the last collision held: no refused script may clear it
    ASSERT_EQ(r().mount, Obj(*mount));
    // Each script tests the surface before it touches a member, which is what keeps the mount
    // intact here.
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(r().mount, Obj(*mount));
}

}  // namespace
