// The clock race's frame: its attributes in order with their members, Init's start values, the
// entries' keys and slots, the binding, the save pile and the camera presets.
#include "base_checks.h"
#include "race_fixture.h"

using namespace clock_race_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// The ids are written out as numbers, so a changed AID_ constant shows here instead of changing
// both sides alike. The upper half of an id is the first figure of its name and the lower half the
// second: 0x402B2 is 4 and 690, AID_4_690. The lower half alone is not unique, as 0x101EE and
// 0x401EE both end in 494.
const Row kRows[] = {
    {1, 0x3001E, &C::helpRequest},    {2, 0x4001E, &C::helpPile},       {3, 0x101FB, &C::value1_507},
    {4, 0x101EF, &C::controller},     {5, 0x101EE, &C::value1_494},     {6, 0x100B9, &C::cameraObject},
    {7, 0x40079, &C::recallZones},    {8, 0x400BA, &C::shadowLights1},  {9, 0x400BB, &C::shadowLights2},
    {10, 0x401FB, &C::objectPile},    {11, 0x402B2, &C::shadowCasters}, {12, 0x302E7, &C::value3_743},
    {13, 0x401EE, &C::pile4_494},     {14, 0x4020A, &C::savePile},
};

// Built on Race rather than LoadedRace, so nothing is loaded until a test asks for it: Make(0)
// spawns the element and writes the fixture's attributes but runs no activation.
class Frame : public Race {};

// The script keys run from 2 to 19, 18 entries, so the kind falls on 20, the eight sounds on 21 to
// 28 and the table share on 29. A script added to the entry list moves all of these, and the
// static_asserts beside the entry table then fail too.
TEST_F(Frame, IsTheRuntimesFrameWithTheRacesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    EXPECT_EQ(C::kKind, 20);
    EXPECT_EQ(C::kTableShare, 29);
    // The names stand in the order of the QEL_MODULE list; a function added there has to be added
    // here at the same place.
    const std::vector<Id> names = {
        Id::STARTLOGIC,   Id::BLOCKUSER,   Id::PILEENTRY,        Id::SHOW,         Id::WATCH,
        Id::SETPILEINDEX, Id::CHECKPILE,   Id::SOUNDSTART2,      Id::HIDE,         Id::STOPLOGIC,
        Id::SOUNDSTOP,    Id::DISPLAYLABEL, Id::QELLOGTOASP,     Id::ASKQUESTION,  Id::DISPLAYNUMBER,
        Id::CHANGEMOVINGANIMATIONSPEEDS,   Id::SETPARENT,        Id::SETPOSITION,  Id::FXSHOWHIDE,
        Id::SETCAMERA,    Id::SETCAMERAPOS, Id::GETUSERSID,      Id::ISPLAYER,     Id::SHOW3DLABELS,
        Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::SETSHADOWCASTER, Id::CLEANPILE,
        Id::ADDPILE};
    ASSERT_EQ(names.size(), 30u);
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, C::kKind, C::kTableShare, 2, 18, kRows, names));
    // One name from near the front of the list and the very last one, so a binding that gives up
    // early and one that gives up at the end are both tried.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, EachAttributeIsStoredInItsMemberAndOnlyKindThreeWritesPost) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kRows);
    // Two attributes whose ids begin with 3 against one that begins with 4 and one that begins
    // with 1; the number written suits none of them in particular, since only the posting is
    // looked at.
    for (const auto& [attribute, posts] : {std::pair{aid::AID_3_30, 1u}, std::pair{aid::AID_3_743, 1u},
                                           std::pair{aid::AID_4_494, 0u}, std::pair{aid::AID_CONTROLLER, 0u}}) {
        // Cleared before every write, so that the count below belongs to this attribute alone.
        Clear();
        Write(attribute, QelData(4.0));
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), posts) << attribute;
    }
    Clear();
    // OnValueChanged only returns whether there is a surface, so with one it gives true and sends
    // nothing.
    EXPECT_TRUE(Run(C::kOnValueChanged));
    EXPECT_THAT(Calls(), IsEmpty());
}

// The values are read before any activation, so they are those InitialValues gave and no script
// has touched them.
TEST_F(Frame, InitGivesTheStartValuesAndTheScriptsTheirSlots) {
    Make(0);
    const C& c = r();
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare11, -1},        {&c.spare15, 0},         {&c.spare18, 0},          {&c.work, 0},
        {&c.labelY, 0},          {&c.secondsLeft, 0},     {&c.spare24, 0},          {&c.pileIndex, 0},
        {&c.pileCount2, 0},      {&c.pileCount, 0},       {&c.soundHandle, 0},      {&c.savedValue, 2},
        {&c.cameraPosition, 0.4}, {&c.cameraApplied, 0.4}, {&c.cameraOnFoot, 0.4},  {&c.cameraMounted, 0.8},
        {&c.cameraFollowing, 0}, {&c.chronoCounter, -10}, {&c.counterStart, -10},   {&c.timeLimit, 150},
        {&c.raceState, -1},      {&c.spare42, 50},        {&c.labelSize, 40},       {&c.chronoX, 3},
        {&c.chronoY, 80},        {&c.lostScore, 1},       {&c.wonScore, 20},        {&c.collectedCount, 0},
    };
    for (const auto& [member, value] : numbers) {
        // The type is checked beside the value because many of the values are 0, and a member left
        // empty must not pass for one.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER) << value;
        EXPECT_EQ(Num(*member), value);
    }
    // helpRequest and savePile are attributes that the fixture's Make does not write, which is why
    // they are still empty here.
    for (const QelData* m : {&c.localUser, &c.eventObject, &c.spare26, &c.helpRequest, &c.savePile})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // LogicActivate overrides the base's method and keeps its slot, 31; the new scripts follow in
    // the order of the entry list, from InitCourse at 32 to OnSave at 48. Reordering that list
    // shifts both the slots and the keys.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::InitCourse), 32);
    EXPECT_EQ(SlotOf(&C::ChronoAffich), 37);
    EXPECT_EQ(SlotOf(&C::CameraF2), 40);
    EXPECT_EQ(SlotOf(&C::OnSave), 48);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().chronoCounter), -10);  // no clock tick counted without a surface
}

TEST_F(Frame, ActivationRebuildsTheSavePileAndOnSaveWritesItsSixEntries) {
    Make(0);
    host.Activate(*e, 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());  // Init arms nothing
    // Members 32 to 37 hold distinct values, so that a setting saved in another's place shows.
    const auto set = [this](std::initializer_list<double> values) {
        // The members are listed in save order, 32 to 37, the order in which the pile's entries
        // are read back below.
        QelData* members[] = {&r().savedValue,  &r().cameraPosition, &r().cameraApplied,
                              &r().cameraOnFoot, &r().cameraMounted,  &r().cameraFollowing};
        size_t k = 0;
        for (double v : values) *members[k++] = QelData(v);
    };
    set({2, 0.5, 0.6, 0.7, 0.9, 1});
    Clear();
    host.Activate(*e, 4);  // AddPile adds in front: the reversed appends read in save order
    // The trace shows only the cleaning, so the six values that were added are checked in the pile
    // itself.
    EXPECT_THAT(Calls(), ElementsAre(Like("CLEANPILE(*)")));
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.5, 0.6, 0.7, 0.9, 1}));
    set({3, 1.5, 1.6, 1.7, 1.9, 0});
    // All six values differ from those of the activation, so an entry that OnSave missed would
    // still show its old number. The writes go to entries 1 to 6 in place, which relies on the
    // activation having built the pile first.
    Clear();
    Run(C::kOnSave);
    std::vector<std::string> expected;
    for (int32_t k = 1; k <= 6; ++k) expected.push_back("SETPILEINDEX(*, " + std::to_string(k) + ", *)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{3, 1.5, 1.6, 1.7, 1.9, 0}));
}

// After LoadedRace the user is on foot, F2's distance of 0.8 is applied and the timer of
// TestCamera is stopped, so the script runs only where a test calls it.
class Camera : public LoadedRace {};

TEST_F(Camera, F2AndF5LeaveAFixedViewAndSetTheirDistances) {
    struct Case {
        int32_t key;
        double mounted, onFoot;
    };
    for (const Case& k : {Case{C::kCameraF2, 0.8, 0.8}, Case{C::kCameraF5, 1, 2}}) {
        // A fixed view is pretended to be on, and the applied distance is set to 0.4, which
        // neither key uses, so both the reset and the new distance have to be sent.
        r().cameraFollowing = QelData(1.0);
        r().cameraApplied = QelData(0.4);
        Clear();
        Run(k.key);
        // The user is on foot, so the distance sent is the one for that state, 2 for F5; the
        // mounted one is only stored until the user gets on.
        EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                         "SETCAMERAPOS(" + Fmt(k.onFoot) + ")"))
            << k.key;
        EXPECT_EQ(Num(r().cameraFollowing), 0);
        EXPECT_EQ(Num(r().cameraMounted), k.mounted);
        EXPECT_EQ(Num(r().cameraOnFoot), k.onFoot);
        Clear();
        Run(k.key);  // no fixed view on and the distance applied already: nothing is sent
        EXPECT_THAT(Calls(), IsEmpty()) << k.key;
    }
}

// F5 applies 2 on foot. Getting on makes the first run send 1, the second run finds 1 applied and
// sends nothing, and getting off sends 2 again.
TEST_F(Camera, TheTestFollowsTheUserGettingOnAndOffAMount) {
    Run(C::kCameraF5);  // on foot 2, mounted 1
    Clear();
    Mounted();
    Run(C::kTestCamera);
    Run(C::kTestCamera);
    Mounted(false);
    Run(C::kTestCamera);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(1)", "SETCAMERAPOS(2)"));
    EXPECT_EQ(Num(r().cameraApplied), 2);
}

TEST_F(Camera, TheFixedViewsHangOnTheRiderAndASecondViewResetsTheFirst) {
    struct Case {
        int32_t key;
        std::string place;
        double targetZ, s11;
    };
    Mounted();
    bool first = true;
    for (const Case& k : {Case{C::kCameraF3, "0, 140, 25", 100, 0.5}, Case{C::kCameraF4, "50, 80, -200", 100, 0.5},
                          Case{C::kCameraF6, "50, 100, 150", -100, 0}}) {
        Clear();
        Run(k.key);
        std::vector<std::string> expected = {"SETPARENT(@o10, @o12)", "SETPOSITION(@o10, 5, " + k.place + ")"};
        // The reset comes after the camera object has been placed and before the new view is set.
        // The first view has none, because no fixed view is on after the load.
        if (!first) expected.push_back("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)");
        expected.push_back("SETCAMERA(@o10, 0, 0, 0, @o10, 0, 0, " + Fmt(k.targetZ) + ", 0, 0, 2, " + Fmt(k.s11) +
                           ", 0)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.key;
        EXPECT_EQ(Num(r().cameraFollowing), 1);
        first = false;
    }
    // On foot the camera object hangs on the user, where before it hung on the mount, o12.
    Mounted(false);
    Clear();
    Run(C::kCameraF3);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o10, @user)"));
}

// OnLoad starts the player camera only when TakeLocalUser succeeds, which gives the 0.4 from the
// initial values, the periodic TestCamera and the two label calls. CameraF2 runs for either kind
// of user and sends 0.8, since that differs from the 0.4 held as applied.
TEST_F(Camera, OnLoadAPlayerGetsTheDistanceAppliedThenF2sAndAnyOtherUserOnlyF2s) {
    for (const auto& [isPlayer, expected] :
         {std::pair{1.0, std::vector<std::string>{"SETCAMERAPOS(0.4)", "SETCAMERAPOS(0.8)"}},
          std::pair{0.0, std::vector<std::string>{"SETCAMERAPOS(0.8)"}}}) {
        Make(0, isPlayer);
        Clear();
        host.Activate(*e, 7);
        EXPECT_EQ(CallsOf("SETCAMERAPOS"), expected) << isPlayer;
        EXPECT_EQ(Pending(C::kTestCamera), isPlayer == 1) << isPlayer;
        EXPECT_EQ(CallsOf("SHOW3DLABELS").size(), isPlayer == 1 ? 2u : 0u);
    }
}

}  // namespace
