// The game kiosk scene 1307: its frame, its start, the exit and the seats, the leave answers
// and its ambient cycle of eleven sounds.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture_base.h"

#include "Tracker_log_situation_200_1_1307.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1307;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;
constexpr const char* kModule = "Tracker_log_situation_200_1_1307";

// Each row gives the place in the class's attribute table counted from 1, the attribute number and
// the bound member. The number holds the type in its upper half and the index in its lower:
// 0x402E9 is 4 and 745, hence pile4_745.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::value3_30},      {2, 0x401FB, &C::objectPile},      {3, 0x101EF, &C::controller},
    {4, 0x100B9, &C::cameraObject},   {5, 0x402E9, &C::pile4_745},       {6, 0x400BF, &C::clickablePile},
    {7, 0x400B8, &C::destinationPile}, {8, 0x400C1, &C::arrivalPile},    {9, 0x400BA, &C::shadowLights1},
    {10, 0x400BB, &C::shadowLights2}, {11, 0x302E7, &C::value3_743},     {12, 0x100B5, &C::click},
    {13, 0x100B7, &C::click2},        {14, 0x401EE, &C::pile4_494},      {15, 0x4020A, &C::savePile},
};

// Four seats "o1" ... "o4", three clickable objects (the exit first), two arrival spots (the scene
// uses the first).
class Kiosk : public qel::test::RoomFixtureBase<C> {
protected:
    Object* exit = nullptr;
    Object* door = nullptr;
    Object* arrival = nullptr;
    // The base creates the four seats; the named objects are made once here, so a test that calls
    // Make twice keeps the same exit, door and arrival.
    Kiosk() : RoomFixtureBase(4) {
        exit = &host.CreateObject("exit");
        door = &host.CreateObject("door");
        arrival = &host.CreateObject("arrival");
    }
    // Flags of 0 give a room with its piles written but not started, for tests that look at the
    // initial values.
    void Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "kiosk", 0);
        // Set before activation, so that the watches placed by the start report to OnEvent.
        e->eventKeyIndex = C::kOnEvent;
        // The piles must be written before Activate, because OnLoad reads the seats and clickable
        // objects from them.
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exit), Obj(*door), Obj(host.CreateObject("window"))}));
        Write(aid::AID_RANKING, Pile({QelData(130701.0), QelData(130702.0)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        if (flags) host.Activate(*e, flags);
    }
    // Calls OnEvent directly with the three parameters a watch reports, so no object has to be
    // moved.
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    // Fits the ambient sounds only: they end in an empty handle, whereas the seat sound shows a
    // handle of 0.
    static std::string Sound(int32_t index, double volume, double slot6) {
        return "SOUNDSTART2(id#" + std::to_string(index) + ", 50, 50, " + Fmt(volume) + ", 0, 0, " + Fmt(slot6) +
               ", empty)";
    }
};

TEST_F(Kiosk, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The same names in the same order as the module's QEL_MODULE list.
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION,
        Id::SOUNDSTART2, Id::FXSHOWHIDE, Id::PILEENTRY, Id::QELLOGTOASP, Id::STOPLOGIC, Id::SETCAMERA,
        Id::SETCAMERAPOS, Id::STARTLOGIC, Id::GETUSERSID, Id::ISPLAYER, Id::SETFRICTION, Id::SETSHADOWLIGHTS,
        Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 24u);
    // The numbers are the kind index 19, the table share 32, the first script key 3 and the 16
    // entries, that is fifteen scripts and LogicActivate.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 19, 32, 3, 16, kAttributes, names));
    // Three names from the list stand for the rest: with one of them lacking, none may be bound.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE", "SETFRICTION"});
    // OnEvent is the first script and OnSave the fifteenth, so their slots lie 14 apart: 32 and
    // 46.
    EXPECT_EQ(qel::test::SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(qel::test::SlotOf(&C::OnSave), 46);
}

TEST_F(Kiosk, AttributesInitialValuesAndCopies) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The attribute check has written to the members, so the initial values are read from a fresh
    // room.
    Make(0);
    const C& c = r();
    const struct {
        const QelData& member;
        double value;
    } initial[] = {{c.spare10, -1},        {c.foundIndex, 0},        {c.ambientChoice, 0},   {c.scratch, 0},
                   {c.soundHandle, 0},     {c.cameraPreset, 2},      {c.cameraPos, 2.5},     {c.cameraPosApplied, 0.4},
                   {c.cameraPosOnFoot, 0.4}, {c.cameraPosMounted, 0.8}, {c.presetCameraOn, 0}};
    for (const auto& i : initial) EXPECT_EQ(Num(i.member), i.value);
    // Empty is a different state from zero here, and InitialValues leaves these three members
    // alone.
    EXPECT_TRUE(c.localUser.IsEmpty() && c.currentObject.IsEmpty() && c.spare38.IsEmpty());
    Clear();
    // One attribute write must post exactly one message, hence the trace cleared just before.
    Write(aid::AID_3_743, QelData(1.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1));
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.ambientChoice; });
}

TEST_F(Kiosk, TheStartWatchesTheClickablesAndTheFourSeatsAndArmsTheAmbience) {
    Make();
    // The whole start in call order. The camera position is the initial 2.5, and the user is known
    // before any call that names him.
    std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "SETCAMERAPOS(2.5)",
                                         "SETFRICTION(@user, -3, 0, 0, 0)", "SETSHADOWLIGHTS([@light1], [@light2])",
                                         "GETPILESIZE([@exit, @door, @window], empty, empty)"};
    // Each clickable object gets its watch and then its click callback, which runs key 4, ClicJeu,
    // and names the two click attributes.
    for (const char* o : {"@exit", "@door", "@window"}) {
        expected.push_back(std::string("WATCH(@user, ") + o + ", 0, -1, 1)");
        expected.push_back(std::string("CALLBACKONEVENT(") + o + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    }
    for (int32_t n = 1; n <= 4; ++n) expected.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    expected.push_back("STARTLOGIC(id#15, 5000, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    // The seat loop stops at the first value that is not below 5.
    EXPECT_EQ(Num(r().loopIndex), 5);
}

class Loaded : public Kiosk {
protected:
    // Only the trace is cleared: the first ambient run is still pending, a full 5000 ms away.
    void SetUp() override {
        Make();
        Clear();
    }
};

TEST_F(Loaded, TheExitAsksTheSeatsSeatAndTheOtherClickablesDoNothing) {
    // The door is watched and clickable like the exit, but only the first entry of the clickable
    // pile asks the question.
    host.Click(*door);
    Meet(*door);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    host.Click(*exit);
    Meet(*exit);
    // One question from the click and one from the meeting, both answered through key 5, Sortir.
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#5)", "ASKQUESTION(37100, id#5)"));
    Clear();
    Meet(*objects[3]);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o3)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#20, 50, 50, 100, 0, 0, 1000, 0)"));
    Clear();
    // Answer 0 keeps the player in the scene and moves him from the seat to the first arrival
    // spot.
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @arrival)"));
    Meet(*exit);
    Clear();
    // Answer 1 makes a single call, with 130701, the first of the two destinations.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 130701)"));
}

TEST_F(Loaded, ElevenSoundsFromFiveSecondsOnTheLastFourSofter) {
    // The generator is seeded so that its first two draws are the lowest and the highest, which
    // shows both ends of the delay range.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    // One millisecond short of the first run, then exactly on it.
    Advance(4999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(21, 90, 0)));
    Advance(5999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
    Advance(1);  // the first draw was 0: 6000 ms
    EXPECT_THAT(CallsOf("SOUNDSTART2").back(), Sound(22, 90, 1000));
    // Each run cancels its own key first; the second draw was 100: 7000 ms.
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#15)", "STOPLOGIC(id#15)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#15, 6000, -1, empty)", "STARTLOGIC(id#15, 7000, -1, empty)"));
    // The pending timer is stopped so that the runs below come only from the direct calls.
    StopTimer(C::kGestionBruit);
    Clear();
    // Sounds 0 and 1 have played, so these ten runs play 2 to 10 and then wrap to 0.
    for (int32_t k = 2; k <= 11; ++k) Run(C::kGestionBruit);
    std::vector<std::string> expected;
    // Positions up to 6, index 27, keep volume 90; 7 to 10, indexes 28 to 31, drop to 80.
    for (int32_t c = 2; c <= 10; ++c) expected.push_back(Sound(21 + c, c <= 6 ? 90 : 80, 1000));
    expected.push_back(Sound(21, 90, 0));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAreArray(expected));
}

TEST_F(Loaded, ACounterOfTwelvePlaysNothingAndTheNextRunPlaysTheFirstSound) {
    // Twelve lies beyond the last position, 10, so no table entry matches.
    r().ambientChoice = QelData(12.0);
    Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    // The silent run still resets the counter, which is why the next one starts over with the
    // first sound.
    EXPECT_EQ(Num(r().ambientChoice), 0);
    Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(21, 90, 0)));
    // The cycle has armed itself again after the bad value.
    EXPECT_TRUE(Pending(C::kGestionBruit));
}

}  // namespace
