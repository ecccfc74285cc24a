// The race's frame: its attributes in order with their members, Init's start values, the
// entries' keys, the binding, the save pile and the camera presets.
#include "frame_checks.h"
#include "surf_fixture.h"

using namespace surf_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// Order matters here: a row's number is its place in the list, and the frame test appends the same
// rows to its expected attributes, so an attribute moved or inserted in the class has to move here
// too. The bits above the low 16 of an identifier give its kind and the low 16 its number: 0x302E7
// is kind 3, number 743, the header's AID_3_743.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        const std::vector<std::pair<int32_t, QelData C::*>> list = {
            {0x3001E, &C::helpRequest},   {0x4001E, &C::helpPile},     {0x101FB, &C::value1_507},
            {0x101EF, &C::controller},    {0x101EE, &C::value1_494},   {0x100B9, &C::cameraObject},
            {0x40079, &C::recallZones},   {0x400BA, &C::shadowLights1}, {0x400BB, &C::shadowLights2},
            {0x401FB, &C::objectPile},    {0x402B2, &C::shadowCasters}, {0x1027B, &C::lightning},
            {0x302E7, &C::value3_743},    {0x401EE, &C::pile4_494},    {0x4020A, &C::savePile}};
        std::vector<Row> r;
        // The size is read before the row goes in, so numbering starts at 1: helpRequest gets 1
        // and savePile, the last, gets 15. These are places among the attributes, not the member
        // numbers of the header, where savePile is 33.
        for (const auto& [a, m] : list) r.push_back({static_cast<int32_t>(r.size()) + 1, a, m});
        return r;
    }();
    return rows;
}

class Frame : public Surf {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRacesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The 21 entries take keys 2 to 22, which puts the kind at 23; the ten sound and music records
    // 24 to 33 follow, and the share lands on 34. A script added to or dropped from the entry list
    // shifts all of these.
    EXPECT_EQ(C::kKind, 23);
    EXPECT_EQ(C::kTableShare, 34);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    for (int32_t j = 0; j < 21; ++j) keys.push_back(2 + j);
    // These four attributes are expected ahead of the race's own fifteen, which follow in the
    // order of Rows.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const Row& a : Rows()) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::STARTLOGIC, Id::BLOCKUSER, Id::PILEENTRY, Id::SHOW, Id::WATCH, Id::SETPILEINDEX,
                           Id::CHECKPILE, Id::SOUNDSTART2, Id::HIDE, Id::DISPLAYLABEL, Id::STOPLOGIC,
                           Id::SOUNDSTOP, Id::DISPLAYNUMBER, Id::QELLOGTOASP, Id::SETCAMVIBRPARAMS,
                           Id::ASKQUESTION, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION,
                           Id::FXSHOWHIDE, Id::SETCAMERA, Id::SETCAMERAPOS, Id::GETUSERSID, Id::ISPLAYER,
                           Id::SHOW3DLABELS, Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS, Id::GETPILESIZE,
                           Id::SETSHADOWCASTER, Id::CLEANPILE, Id::ADDPILE},
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
}

// The two writes differ in the kind of the attribute: 0x302E7 is of kind 3 and posts a change
// message with its key, identifier and new value, while AID_4_494 is of kind 4 and posts nothing.
// The script that shares the message's name, OnValueChanged, answers true and makes no runtime
// call.
TEST_F(Frame, EachAttributeIsStoredInItsMemberAndOnlyKindThreeWritesPost) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, std::span<const Row>(Rows()));
    Clear();
    Write(aid::AID_3_743, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302E7, 4)"));
    Clear();
    Write(aid::AID_4_494, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    Clear();
    EXPECT_TRUE(Run(C::kOnValueChanged));
    EXPECT_THAT(Calls(), IsEmpty());
}

// The chrono starts at -10, so the tenth tick brings it to 0, the start signal; -1 in raceState
// means the race is open. Stages matter as well: activation 1 must start no script, and activation
// 4 must fill the save pile.
TEST_F(Frame, InitGivesTheStartValuesAndActivationRebuildsTheSavePile) {
    Make(0);
    C& c = r();
    const std::vector<double> race = {Num(c.chronoCounter), Num(c.counterStart), Num(c.timeLimit),
                                      Num(c.raceState),     Num(c.labelSize),    Num(c.chronoX),
                                      Num(c.chronoY),       Num(c.scoreValue),   Num(c.spare13),
                                      Num(c.spare46),       Num(c.stormState),   Num(c.pickupBlocked)};
    EXPECT_EQ(race, (std::vector<double>{-10, -10, 300, -1, 40, 3, 80, 30, -1, 50, 0, 0}));
    // The type is checked along with the value, because a script that counts up from one of these
    // members needs a number to start from.
    for (const QelData* m : {&c.adviceIndex, &c.bonusText, &c.spare19, &c.spare20, &c.spare21, &c.work, &c.nextDelay,
                             &c.countdownCase, &c.spare25, &c.spare26, &c.spare27, &c.pileIndex, &c.pileCount2,
                             &c.pileCount, &c.soundHandle, &c.cameraFollowing, &c.finishTime, &c.spare50,
                             &c.bonusCount, &c.stormState, &c.pickupBlocked}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);  // a number, not left empty
        EXPECT_EQ(Num(*m), 0);
    }
    // These are the six saved values in their save order, and the pile rebuilt on activation must
    // read back as the same sequence.
    const std::vector<double> camera = {Num(c.savedValue),   Num(c.cameraPosition), Num(c.cameraApplied),
                                        Num(c.cameraOnFoot), Num(c.cameraMounted),  Num(c.cameraFollowing)};
    EXPECT_EQ(camera, (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    for (const QelData* m : {&c.localUser, &c.eventObject, &c.spare29}) EXPECT_TRUE(m->IsEmpty());
    Clear();
    host.Activate(*e, 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    host.Activate(*e, 4);  // AddPile adds in front: the reversed appends read in save order
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

class Camera : public LoadedSurf {};

// Both presets end a fixed view by a SETCAMERA without objects, differing in the ninth argument,
// 10.5 for F2 and 0.1 for F5. The first run also clears cameraFollowing, and that is what makes
// the second run skip the call.
TEST_F(Camera, F2AndF5LeaveAFixedViewAtTheirOwnSpeedAndSetTheirDistances) {
    struct Case {
        int32_t key;
        double speed, mounted, onFoot;
    };
    for (const Case& k : {Case{C::kCameraF2, 10.5, 0.8, 0.8}, Case{C::kCameraF5, 0.1, 1, 2}}) {
        // Set by hand so that each preset finds a fixed view to leave; the previous case ended
        // with the flag at 0.
        r().cameraFollowing = QelData(1.0);
        Clear();
        Run(k.key);
        EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, " + Fmt(k.speed) +
                                                      ", 0, 2, 0, 0)"))
            << k.key;
        EXPECT_EQ(Num(r().cameraFollowing), 0);
        EXPECT_EQ(Num(r().cameraMounted), k.mounted);
        EXPECT_EQ(Num(r().cameraOnFoot), k.onFoot);
        Clear();
        Run(k.key);  // no fixed view on: the camera is left alone
        EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    }
}

// A fixed view is built in three steps: the camera object is hung on the rider, placed relative to
// it, then used for both eye and target. F4 repeats the place and angles of the view set on load.
// The field s11 is the SETCAMERA argument at index 11, counted from 0.
TEST_F(Camera, TheFixedViewsHangOnTheRiderAtTheCoursesPlacesWithTheirEyeAndTarget) {
    struct Case {
        int32_t key;
        std::string place, eye;
        double targetZ, s11;
    };
    // With a mount, the camera object's parent is @o13; on foot the load test shows the user in
    // that place.
    Mounted();
    for (const Case& k : {Case{C::kCameraF3, "0, 140, 25", "0", 100, 0.5}, Case{C::kCameraF4, "0, 80, -200", "-200", 300, 0.5},
                          Case{C::kCameraF6, "50, 100, 150", "0", -100, 0}}) {
        r().cameraFollowing = QelData(0.0);
        Clear();
        Run(k.key);
        EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@o11, @o13)", "SETPOSITION(@o11, 5, " + k.place + ")",
                                         "SETCAMERA(@o11, 0, 0, " + k.eye + ", @o11, 0, 0, " + Fmt(k.targetZ) +
                                             ", 0, 0, 2, " + Fmt(k.s11) + ", 0)"))
            << k.key;
        EXPECT_EQ(Num(r().cameraFollowing), 1);
    }
}

}  // namespace
