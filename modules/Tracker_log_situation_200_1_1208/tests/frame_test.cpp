// The room's frame: its attributes and which writes post, Init's table and key mapping, the
// initial values, copies and the binding of its entry points.
#include <cstdlib>
#include <string>

#include "frame_checks.h"
#include "element_test.h"
#include "qelwin32/win32.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// The base's attributes take indexes 1 to 4, so the room's seventeen run from 5 to 21 and an entry
// at position p below is asked for as index 4 + p.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// One attribute of the room: its position counted from 1 after the base's, the identifier it must
// be served under, and the member that holds its value. The member pointer lets one loop set and
// read each of them.
struct AttributeCase {
    int32_t position;
    int32_t aid;
    QelData C::*member;
};
// The order is the order in which GetVariable hands them out, so an attribute added or moved in
// the room must be added or moved here at the same position.
const AttributeCase kAttributes[] = {
    {1, 0x3001E, &C::signal30},       {2, 0x401FB, &C::objectPile},     {3, 0x101EF, &C::controller},
    {4, 0x100C0, &C::value192},       {5, 0x100B9, &C::presetCamera},   {6, 0x402E9, &C::pile745},
    {7, 0x400BF, &C::clickablePile},  {8, 0x400B8, &C::exitCodes},      {9, 0x400C1, &C::arrivalPoints},
    {10, 0x400BA, &C::shadowLights1}, {11, 0x400BB, &C::shadowLights2}, {12, 0x302E7, &C::signal743},
    {13, 0x100B5, &C::clickValue},    {14, 0x100B7, &C::clickValue2},   {15, 0x302BF, &C::danceFigure},
    {16, 0x401EE, &C::pile494},       {17, 0x4020A, &C::savePile},
};
// The kind stands above the low sixteen bits: 0x302BF >> 16 is 3, 0x402E9 >> 16 is 4. In the table
// positions 1, 12 and 15 are of kind three.
bool KindThree(int32_t aid) { return (aid >> 16) == 3; }

// Fresh and FromVariant stop after construction, so a test can look at the binding, or at an Init
// that fails, without the rest of the room's start.
class Frame : public Room {
protected:
    // Points e, and so r(), at the new element; Init is left to the caller. The size is the number
    // of table records, which a test lowers to make Init fail.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "tower");
        return *e;
    }
    int32_t Uses() { return C::QelLpiBinding().lpiUseCount; }
    std::vector<std::string> Posts() const { return host.lines("PostLogicMessage"); }
    // With the entry-point library of that variant directory for the next construction.
    void FromVariant(const std::string& variant) {
        // The names are bound while the element is constructed, so the variant's directory must be
        // set before Fresh and the whole library's put back after it. Otherwise the next element
        // would still bind from the variant.
        const std::string whole = std::getenv("QEL_LIBRARY_PATH");
        SetDllDirectoryA((whole + "/" + variant).c_str());
        Fresh();
        SetDllDirectoryA(whole.c_str());
    }
};

TEST_F(Frame, GetVariableHandsOutTheSeventeenAttributesAfterTheBasesAndTheBaseBeyond) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.variableCount, kBaseAttributes + 17);
    EXPECT_EQ(c.qelLevel_.firstVariable, kBaseAttributes);
    for (const AttributeCase& a : kAttributes) {
        // Each member gets a number of its own, 1005 for position 5, so an index served from the
        // wrong member shows up even when its identifier is right.
        c.*a.member = QelData(1000.0 + a.position);
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + a.position, got, value)) << a.position;
        EXPECT_EQ(got, a.aid) << a.position;
        EXPECT_EQ(Num(value), 1000.0 + a.position) << a.position;
    }
    int32_t got = 0;
    QelData value;
    ASSERT_TRUE(c.GetVariable(kBaseAttributes, got, value));  // the base's last
    EXPECT_EQ(got, aid::AID_1_623);
    // 4 + 18 = 22 is one more than the count of 21. Index 0 is refused as well, since indexes
    // start at 1.
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 18, got, value));  // past variableCount
    EXPECT_FALSE(c.GetVariable(0, got, value));
}

TEST_F(Frame, OnlyTheThreeKindThreeAttributesPostEachOnceAndOnlyWithNotification) {
    Make(0);
    for (const AttributeCase& a : kAttributes) {
        Clear();
        // The write must reach the member whatever the kind; only the message depends on the kind.
        ASSERT_TRUE(host.Write(*e, a.aid, QelData(2.0)));
        EXPECT_EQ(Posts().size(), KindThree(a.aid) ? 1u : 0u) << a.position;
        EXPECT_EQ(Num(r().*a.member), 2.0) << a.position;
    }
    Clear();
    host.Write(*e, aid::AID_3_703, QelData(4.0));
    // The message carries the identifier and the new value. AID_3_703 is 0x302BF, as 0x2BF is 703.
    EXPECT_THAT(Posts(), ElementsAre("PostLogicMessage(key:changed, aid:0x302BF, 4)"));
    // The change message runs OnValueChanged, which does nothing.
    EXPECT_THAT(Calls(), IsEmpty());
    Clear();
    // A limit is kept in the member's own value, and setting it on this attribute posts no
    // message.
    EXPECT_TRUE(r().SetMinValue(qel::Aid(aid::AID_4_494), -5));
    EXPECT_EQ(r().pile494.GetDoubleMinValue(), -5);
    EXPECT_TRUE(Posts().empty());
    // With notification off even a kind three write stays silent. It is turned on again before the
    // base attribute is written, or the silence there would prove nothing.
    r().notifyEnabled = false;
    host.Write(*e, aid::AID_3_703, QelData(1.0));
    EXPECT_TRUE(Posts().empty());
    // A base attribute is the base's: this level posts nothing for it.
    r().notifyEnabled = true;
    host.Write(*e, aid::AID_POS_X, QelData(3.0));
    EXPECT_TRUE(Posts().empty());
}

TEST_F(Frame, GetValueReadsANumberFreshAndAnObjectWhole) {
    Make(0);
    C& c = r();
    c.presetCamera = QelData(4.0);
    // The limits 1 and 10 go to the member. GetValue then returns 4 with a minimum of 0, not 1, so
    // a caller who needs a limit must ask for it, as GetMaxValue does below.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_1_185), 1));
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_1_185), 10));
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_1_185), v));
    EXPECT_EQ(v.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(Num(v), 4);
    EXPECT_EQ(v.GetDoubleMinValue(), 0);  // a new value built from the number
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_1_185), v));
    EXPECT_EQ(Num(v), 10);
    c.presetCamera = Obj(*camera);
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_1_185), v));
    EXPECT_TRUE(v == Obj(*camera));
    // Inside the room's ranges but not served: the base answers, and it serves none of them.
    for (int32_t unserved : {0x100B6, 0x400BC, 0x302C0}) EXPECT_FALSE(c.GetValue(qel::Aid(unserved), v)) << unserved;
}

TEST_F(Frame, LogicActivateIsTheRoomsLastEntryAndEachScriptHasItsNamedKey) {
    Make(0);
    C& c = r();
    // Keys 4 to 59 make 56 entries, at offsets 0 to 55 from firstLogic. A script added to the room
    // changes these numbers and the key lists below.
    EXPECT_EQ(c.logicCount, c.qelLevel_.firstLogic + 56);
    EXPECT_EQ(c.logicEntries[c.qelLevel_.firstLogic + 55].key, static_cast<uint32_t>(Host::id(59)));
    EXPECT_EQ(c.logicEntries[c.qelLevel_.firstLogic].key, static_cast<uint32_t>(Host::id(4)));
    // The expected calls in the tests spell keys as numbers, such as id#46 for kSortir, so a
    // constant that shifted would make those texts name another script.
    const std::pair<int32_t, int32_t> named[] = {
        {C::kOnEvent, 4},       {C::kClicJeu, 5},          {C::kMelodieCloche, 9},   {C::kSonneCloche1bis, 14},
        {C::kfinSonneCloche, 26}, {C::kretourCameraJoueur, 30}, {C::kdanseDavudevoSequ_8, 38},
        {C::kSortir, 46},       {C::kOnValueChanged, 47},  {C::kCameraF2, 49},       {C::kGestionBruit, 56},
        {C::kOnLoad, 57},       {C::kOnSave, 58},          {C::kLogicActivate, 59}};
    for (const auto& [index, expected] : named) EXPECT_EQ(index, expected);
}

TEST_F(Frame, KeysRunTheirMethodsAndAKeyOfNoEntryGoesToTheBase) {
    Make(0);
    Clear();
    EXPECT_TRUE(Run(C::kClicJeu));
    EXPECT_THAT(CallsOf("CHECKPILE"), SizeIs(2));  // the exits, then the objects
    Clear();
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE(empty)"));
    // The base's entry runs its method through the virtual table: the room's LogicActivate.
    Clear();
    EXPECT_TRUE(Run(CTracker_log::kLogicActivate));
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CLEANPILE(")));
    // Run returns false when neither the room nor its base has an entry for the key. kKind is an
    // identifier of the room but not of a script, so it is refused too.
    EXPECT_FALSE(Run(2));  // no level holds these keys
    EXPECT_FALSE(Run(C::kKind));
}

TEST_F(Frame, EveryScriptNeedsASurface) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_TRUE(r().davudevoClick.IsEmpty());  // a refused Rot or Pet click leaves the window's next kind
}

TEST_F(Frame, ActivationRunsLogicActivateThenOnLoadAndRearmsNoEntry) {
    Make(0);
    Clear();
    host.Activate(*e, 4);
    EXPECT_THAT(Names(), ElementsAre("CLEANPILE"));
    Clear();
    // The bits add up to 7. GETUSERSID in front shows that OnLoad ran, and the absence of
    // CLEANPILE that LogicActivate did not run a second time.
    host.Activate(*e, 4 | 2 | 1);  // bit 4 again runs nothing; bit 2 runs OnLoad
    EXPECT_EQ(Names().front(), "GETUSERSID");
    EXPECT_THAT(Names(), Not(Contains("CLEANPILE")));
    for (int32_t k = 0; k <= 55; ++k) EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic + k].period, 0) << k;
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    // The rows hold references into the element, so the loop reads the members themselves.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {
        {c.spare11, -1},        {c.exitIndex, 0},          {c.lever1State, 0},       {c.lever2State, 1},
        {c.liftUp, 0},          {c.liftMoving, 0},         {c.bellSwinging, 0},      {c.tuneSolved, 0},
        {c.stroke1, 0},         {c.stroke16, 0},           {c.davudevoSolved, 0},    {c.davudevoClick1, 0},
        {c.davudevoClick9, 0},  {c.showStarted, 0},        {c.danceFlag, 0},         {c.danceTurnDuration, 2},
        {c.spare55, 3},         {c.filmShotCount, 0},      {c.basePitch, 80},        {c.bellPitch1, 0},
        {c.bellPitch4, 0},      {c.noiseStep, 0},          {c.animHandle, 0},        {c.workIndex, 0},
        {c.workIndex2, 0},      {c.spare82, 0},            {c.workIndex3, 0},        {c.workNumber, 0},
        {c.spare85, 0},         {c.spare89, 0},            {c.loopIndex, 0},         {c.clickableCount, 0},
        {c.pileSideResult, 0},  {c.soundHandle, 0},        {c.saveFirstValue, 2},    {c.cameraPos, 0.8},
        {c.cameraPosApplied, 0.4}, {c.cameraPosOnFoot, 0.4}, {c.cameraPosMounted, 0.8}, {c.presetCameraActive, 0},
    };
    for (const auto& i : initial) {
        // The type is checked beside the number because many rows expect 0, and a member set to 0
        // must be told from one left empty.
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER) << i.value;
        EXPECT_EQ(Num(i.member), i.value);
    }
    EXPECT_EQ(c.bellSound.GetType(), QelData::TYPE_KID);
    EXPECT_EQ(c.bellSound.GetKID(), Host::id(C::kBellSound));
    // These stay without a value after Init. One that is given an initial value belongs in the
    // table above instead.
    for (const QelData* m : {&c.signal30, &c.spare21, &c.filmAnchor, &c.dancer1, &c.dancer6, &c.shownStar,
                             &c.star1, &c.star6, &c.davudevoClick, &c.workObject, &c.workObject2, &c.spare92,
                             &c.spare93, &c.avatar, &c.savePile})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Frame, ATableTheBaseRefusesOrOneTooShortFailsInitAndSetsNothing) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "tower");  // the base owns two records
    EXPECT_FALSE(host.Init(*e));
    // A successful Init sets basePitch to 80 and fills the entries, so an empty member and a null
    // trampoline show that it gave up before either step.
    EXPECT_TRUE(r().basePitch.IsEmpty());
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].trampoline, nullptr);
    Fresh(C::kTableShare - 1);  // records 0 to 74: the last ambient sound is missing
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().lever2State.IsEmpty());
    // The same steps with a full table succeed, which shows that the missing record alone caused
    // the failure before.
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().lever2State), 1);
}

TEST_F(Frame, WithOneNameMissingNothingStaysBoundAndTheNextElementBindsAgain) {
    FromVariant("variant-missing-SETFRICTION");
    Element& failed = *e;
    // The binding belongs to the class, not to one element: its use count and its function table
    // are shared, so one reference serves for both elements here.
    qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_FALSE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // Binding is all or nothing. SETFRICTION is the missing name, yet CHECKPILE is not kept
    // either.
    EXPECT_EQ(binding.Proc(qel::lpi::Id::CHECKPILE), nullptr);
    // Init does not depend on the binding and succeeds without it.
    ASSERT_TRUE(host.Init(failed));
    Clear();
    Run(C::kClicJeu);  // the scripts run and call nothing
    EXPECT_THAT(Calls(), IsEmpty());
    host.Destroy(failed);
    // An element that never bound holds no use, so destroying it must leave the count at 0 rather
    // than take it to -1.
    EXPECT_EQ(binding.lpiUseCount, 0);
    // A failed attempt is not remembered: the next construction tries again, now with the whole
    // library.
    Fresh();
    EXPECT_TRUE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::SETFRICTION), nullptr);
}

TEST_F(Frame, ALibraryWithoutItsHooksBindsAndOneWhoseInitHookRefusesBindsNothing) {
    FromVariant("variant-no-hooks");
    qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_TRUE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::ADDPILE), nullptr);
    // The hooks are optional. Without them the names still bind and the use is counted, but no
    // hook call reaches the host.
    EXPECT_EQ(host.lpiInitCalls, 0);
    host.Destroy(*e);
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(host.lpiFreeCalls, 0);
    // This must be set before Fresh, since the hook is asked during construction.
    host.lpiInitResult = false;
    Fresh();
    EXPECT_FALSE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // A refusal undoes everything: no use is counted, no library handle is kept and no name stays
    // bound.
    EXPECT_EQ(binding.lpiLibrary, nullptr);
    EXPECT_EQ(binding.Proc(qel::lpi::Id::CHECKPILE), nullptr);
}

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first, then the room's 56
    for (int32_t index = 4; index <= 59; ++index) keys.push_back(index);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const AttributeCase& a : kAttributes) attributes.push_back(a.aid);
    // The library functions the room binds. A script that starts to call another one needs its
    // name here as well.
    const std::vector<Id> binding = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION,
        Id::SOUNDSTART2, Id::FXSHOWHIDE, Id::PILEENTRY, Id::STARTANIMTRANSLATE2, Id::STARTANIMROTATE,
        Id::STOPLOGIC, Id::STARTLOGIC, Id::DISPLAYLABEL, Id::SETCAMERA, Id::FLOOR, Id::SHOW, Id::QELLOGTOASP,
        Id::SETCAMERAPOS, Id::GETUSERSID, Id::ISPLAYER, Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::GETPILESIZE,
        Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    // Designated initializers must follow the order in which FrameFacts declares its fields, so a
    // new one goes in at its declared place.
    const qel::test::FrameFacts f{.module = kModule,
                                  .kidIndex = C::kKind,
                                  .tableSize = C::kTableShare,
                                  .entryKeys = keys,
                                  .attributes = attributes,
                                  .binding = binding,
                                  .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

}  // namespace
