// The editor's frame: the kind check, Init's keys and initial values, a refusing base, copies,
// the binding of its entry points and the attribute operations of its level.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor_fixture.h"
#include "qelwin32/win32.h"

using namespace editor_test;

namespace {

// The level's attributes follow these: position p in kRows is asked for as index 4 + p, so they
// take 5 to 56.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

class Frame : public Editor {
protected:
    // Creates the element without calling Init, so a test can look at it before Init or let Init
    // fail. It also makes the new element the current one, so r() no longer means the previous
    // element.
    Element& Fresh(int32_t size = C::kTableShare, const std::string& label = "editor") {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), label);
        return *e;
    }
    // The binding is shared by the whole class, so this counts the uses of all its live elements
    // together.
    static int32_t Uses() { return C::QelLpiBinding().lpiUseCount; }
    size_t Posts() const { return host.lines("PostLogicMessage").size(); }
};

TEST_F(Frame, TheFactoryMakesAnEditorOnlyForTheKindInRecord38) {
    host.LoadModule(kModule);
    // The factory is fetched by its exported name, as a host would do it, and called without the
    // fixture's host in between.
    auto factory = reinterpret_cast<CElementLogique* (*)(int32_t, CSurface*, T_IDINFO*)>(
        GetProcAddress(LoadLibraryA(kModule), "GetElementLogique"));
    ASSERT_NE(factory, nullptr);
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    // The kind is compared with the table's record 38 and not with a fixed number. After this
    // change the usual identifier is refused, as is 776, and only 777 is accepted.
    table[C::kKind].id = 777;
    EXPECT_EQ(factory(Host::id(C::kKind), nullptr, table.data()), nullptr);
    EXPECT_EQ(factory(776, nullptr, table.data()), nullptr);
    CElementLogique* made = factory(777, nullptr, table.data());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), qel::LOGICTYPE_DERIVED);  // before Init as after
    ASSERT_TRUE(made->Init(C::kTableShare, table.data()));
    EXPECT_EQ(made->GetKid(), 777);
    // No host owns this element, so the test has to delete it.
    delete made;
}

TEST_F(Frame, EntryPKeysRecordThreePlusPAndLogicActivateIsEntry32KeyedAt35) {
    Make(0);
    C& c = r();
    // Entries of the levels below come first in the shared array, so the level's own entry p sits
    // at firstLogic + p.
    const int32_t first = c.qelLevel_.firstLogic;
    EXPECT_EQ(c.logicCount, first + 35);
    // Entry p takes its key from record 3 + p: entry 0 from record 3, entry 3 from record 6, entry
    // 32 from record 35 and the last, 34, from record 37.
    for (int32_t p = 0; p < 35; ++p) {
        const T_LOGICENTRY& entry = c.logicEntries[first + p];
        EXPECT_EQ(entry.key, static_cast<uint32_t>(c.qelLevel_.Id(3 + p))) << p;
        EXPECT_TRUE(entry.ref.IsEmpty()) << p;
        EXPECT_EQ(entry.period, 0) << p;
        EXPECT_EQ(entry.timerArg, 0) << p;
    }
    EXPECT_EQ(c.logicEntries[first + 3].key, qel::KEY_VALUE_CHANGED);  // record 6 as the engine gives it
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_EQ(c.GetKid(), Host::id(C::kKind));
}

// A key runs the method of its record: the first call each method makes tells which ran.
struct KeyCase {
    // firstCall is compared as a beginning, so it may stop before the arguments that do not matter
    // here.
    int32_t record;
    const char* firstCall;
};
// The rows run in this order on one element, so a later one works on what the earlier ones left.
// Some texts rest on Init's values: kSonClic plays id#49 because clickSound starts at 0.
const KeyCase kKeys[] = {
    {C::kGestionBruit, "STOPLOGIC(id#7)"},
    {C::kGestionMusiqueAmbiance, "STOPLOGIC(id#8)"},
    {C::kGestionLight, "STOPLOGIC(id#9)"},
    {C::kSonClic, "SOUNDSTART2(id#49, 50, 50, 90, 0, 0, 0, empty)"},
    {C::kBug, "DISPLAYNUMBER(0, 0, 30, 255, 0.5, 0.5, 8, 1)"},
    {C::kClicCreer, "CHECKPILE([@tool1, @tool2, @tool3, \u2026 10 entries], 1000, empty, -1)"},
    {C::kClicDeplacer, "CHECKPILE([@walk1, @walk2], 1000, empty, -1)"},
    {C::kFinScaleTypeObj, "STOPLOGIC(id#29)"},
    {C::kQuestionEnregistrer, "SOUNDSTART2(id#52, 50, 50, 90, 0, 0, 0, empty)"},
    {C::kOnLoad, "GETUSERSID(empty)"},
    {C::kFinRotate, "SETPARENT(0, @squares)"},
    {C::kOnLoadSuite, "GETPILESIZE([@save, @zone2, @zone3, \u2026 9 entries], empty, empty)"},
};

TEST_F(Frame, EachKeyRunsItsOwnMethodAndLogicActivateAndOnSaveDoNothing) {
    Make(0);
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE(k.record);
        // Without this, front() would still show the first call of an earlier row.
        Clear();
        EXPECT_TRUE(Run(k.record));
        ASSERT_THAT(Calls(), Not(IsEmpty()));
        EXPECT_THAT(Calls().front(), ::testing::StartsWith(k.firstCall));
    }
    // These keys have entries, so Run answers true although the methods call nothing. That tells
    // them apart from the keys below, which answer false.
    for (int32_t quiet : {int32_t{C::kLogicActivate}, int32_t{C::kOnSave}, int32_t{CTracker_log::kLogicActivate}}) {
        Clear();
        EXPECT_TRUE(Run(quiet)) << quiet;
        EXPECT_THAT(Calls(), IsEmpty()) << quiet;
    }
    // The 35 entries cover records 3 to 37; record 2 and the kind's record 38 lie just outside on
    // either side.
    EXPECT_FALSE(Run(2));  // no level holds these keys
    EXPECT_FALSE(Run(C::kKind));
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesEveryOtherMemberEmpty) {
    Make(0);
    const C& c = r();
    // Pointers to members let one loop check all the starting values. A new member that Init sets
    // needs a row here.
    const struct {
        const QelData C::*member;
        double value;
    } initial[] = {
        {&C::exitIndex, 0},        {&C::noiseIndex, 0},         {&C::objectCategory, 0},
        {&C::objectRow, 0},        {&C::loopIndex, 0},          {&C::pickedValue, 0},
        {&C::shadeBlue, 0},        {&C::workZ, 0},              {&C::categoryClosing, 0},
        {&C::placementVerdict, 0}, {&C::checkNumber, 0},        {&C::pileIndex, 0},
        {&C::pileCountAlt, 0},     {&C::clickSound, 0},         {&C::pulseObject, 0},
        {&C::gridSize, 25},        {&C::typesPerCategory, 10},  {&C::itemStock, 0},
        {&C::selectedQuarterTurns, 0}, {&C::squareCode, 0},     {&C::foundTile, 0},
        {&C::lightState, -1},      {&C::partToKill, -99},       {&C::layoutChanged, 0},
        {&C::numbersShown, 0},     {&C::turningHandle, 1},      {&C::turningButton, 0},
        {&C::pulseRunning, 0},     {&C::backdropState, 1},      {&C::panHandle, 0},
        {&C::cameraSet, 0},        {&C::markerAllowed, 0},
    };
    for (const auto& i : initial) {
        // The type is checked beside the value, so a 0 counts only if it is held as a number and
        // not merely read from something empty.
        EXPECT_EQ((c.*i.member).GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(c.*i.member), i.value);
    }
    // These must stay empty rather than become 0, since an empty member is a state of its own.
    for (const QelData C::*m : {&C::localUser, &C::musicHandle, &C::currentObject, &C::objectSquare,
                                &C::relaySignal, &C::settingsFirst, &C::sceneMode, &C::walkMode,
                                &C::spareValue2, &C::firstLoadDone, &C::trackerSignal, &C::lightSignalBlock,
                                &C::spareSignal, &C::digitTally})
        EXPECT_TRUE((c.*m).IsEmpty());
    // 115 members after the level block, in their order.
    EXPECT_EQ(qel::test::Place(c.controller, c.markerAllowed), 114);
    // Places count from controller as 0, so the 115th member is at 114. Inserting, removing or
    // moving a member before one of these shifts its place and fails the check.
    EXPECT_EQ(qel::test::Place(c.controller, c.gridSize), 64);
    EXPECT_EQ(qel::test::Place(c.controller, c.walkMode), 78);
}

TEST_F(Frame, ARefusingBaseOrAShortTableFailsInitAndSetsNothing) {
    // The base reads records 0 and 1; the kind at 38 of a short table reads as no identifier.
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "editor");
    // A table of one record lacks record 1, which the base needs. The base refuses, and Init must
    // stop before this level sets a value or fills an entry.
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().gridSize.IsEmpty());
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].key, 0u);  // no entry filled
    EXPECT_NE(r().qelLevel_.idInfo, nullptr);                       // the copy was made
    // One record less than the level needs. Init fails again, and lightState stays empty where a
    // successful Init would leave -1.
    Fresh(C::kTableShare - 1, "short");
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().lightState.IsEmpty());
    // The counter-check: the same steps with a full table succeed, so the failures above come from
    // the length.
    Fresh(C::kTableShare, "whole");
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().gridSize), 25);
}

TEST_F(Frame, ACopyAndItsSourceEachFreeTheirOwnTableAndUse) {
    Make(0);
    // Held as a reference because Fresh further down makes another element the current one.
    C& source = r();
    const int32_t before = Uses();
    {
        // The copy lives in its own block, so its destructor has run before the count and the
        // source are checked again. Its construction takes one use and its end gives it back.
        C copy(source);
        EXPECT_EQ(Uses(), before + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, source.qelLevel_.idInfo);
        EXPECT_EQ(copy.qelLevel_.idInfoCount, C::kTableShare);
        EXPECT_EQ(copy.GetKid(), source.GetKid());
        // Spoils the copy's table only. If both shared one table, the source would report -7 as
        // its kind, or the table would be freed twice.
        copy.qelLevel_.idInfo[C::kKind].id = -7;
        copy.gridSize = QelData(3.0);
    }
    EXPECT_EQ(Uses(), before);
    EXPECT_EQ(source.GetKid(), Host::id(C::kKind));
    EXPECT_EQ(Num(source.gridSize), 25);
    Element& other = Fresh(C::kTableShare, "other");
    ASSERT_TRUE(host.Init(other));
    C& target = *static_cast<C*>(other.logic());
    // 9 differs from the 25 that Init gave the target, so the assignment is visible.
    source.gridSize = QelData(9.0);
    target = source;
    // The one extra use was taken when the other element was created; assignment neither adds nor
    // releases one.
    EXPECT_EQ(Uses(), before + 1);  // the target keeps its own use
    EXPECT_EQ(Num(target.gridSize), 9);
    EXPECT_NE(target.qelLevel_.idInfo, source.qelLevel_.idInfo);
    // Assigning through a second reference makes it a self-assignment. An operator that freed its
    // table before copying would read freed memory here.
    C& same = target;
    target = same;
    EXPECT_EQ(Num(target.gridSize), 9);
}

TEST_F(Frame, BindsItsFortyTwoEntryPointsOnceForAllElements) {
    using Id = qel::lpi::Id;
    Element& a = Fresh(C::kTableShare, "a");
    Element& b = Fresh(C::kTableShare, "b");
    qel::LpiBinding& binding = C::QelLpiBinding();
    const Id expected[] = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::DISPLAYLABEL, Id::PILEENTRY, Id::QELLOGTOASP, Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::SHOW, Id::GETPOSITION,
        Id::SETPILEINDEX, Id::GETPILESIZE, Id::STARTLOGIC, Id::STOPLOGIC, Id::SOUNDSTOP, Id::SOUNDSTART2, Id::FLOOR,
        Id::DISPLAYNUMBER, Id::CREATE2, Id::SETPESANT, Id::STARTANIMROTATE, Id::STARTANIMTRANSLATE2,
        Id::STOPANIMPROC, Id::SETCAMERA, Id::ITER, Id::TYPEOBJET, Id::STARTANIMCOLOR, Id::KILL, Id::GETSCALE,
        Id::STARTANIMSCALE, Id::GETUSERSID, Id::SETFRICTION, Id::CALLBACKONEVENT, Id::SHOW3DLABELS,
        Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::ISPLAYER, Id::WATCH, Id::ADDPILE, Id::CALLBACKONEVENT2};
    // Compares number and order as well as the names, so adding or moving an entry point means
    // changing this list too.
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), ElementsAreArray(expected));
    for (Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
    // Neither element has been through Init: creation alone takes the use, and destruction gives
    // it back.
    EXPECT_EQ(binding.lpiUseCount, 2);
    host.Destroy(a);
    EXPECT_EQ(binding.lpiUseCount, 1);
    // One element is left, so the addresses must still be there after the first is destroyed.
    EXPECT_NE(binding.Proc(Id::ADDPILE), nullptr);
    host.Destroy(b);  // the last use unbinds
    EXPECT_EQ(binding.lpiUseCount, 0);
    for (Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);
}

TEST_F(Frame, WithTheLibraryMissingNothingBindsAndALaterElementBindsItWhole) {
    // The module is loaded while the paths are still good, so that only the search for the library
    // fails below.
    host.LoadModule(kModule);
    // Copied into a string at once, because the setenv that follows may invalidate the pointer
    // getenv returned.
    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    setenv("QEL_LIBRARY_PATH", "/nonexistent", 1);
    SetDllDirectoryA("/nonexistent");
    Element& missing = Fresh(C::kTableShare, "missing");
    // The paths are restored as soon as the element exists, because the binding is attempted
    // during creation and later elements must find the library again.
    setenv("QEL_LIBRARY_PATH", whole.c_str(), 1);
    SetDllDirectoryA(nullptr);
    qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_FALSE(r().qelLevel_.bound);
    // A failed binding takes no use, so the count stays at 0 although an element exists.
    EXPECT_EQ(binding.lpiUseCount, 0);
    ASSERT_TRUE(host.Init(missing));
    Clear();
    Run(C::kGestionBruit);  // the scripts run and call nothing
    EXPECT_THAT(Calls(), IsEmpty());
    // An element that never bound must not give back a use either, or the count would fall to -1.
    host.Destroy(missing);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // One name missing: all or nothing again.
    SetDllDirectoryA((whole + "/variant-missing-SETFRICTION").c_str());
    Fresh(C::kTableShare, "partial");
    SetDllDirectoryA(nullptr);
    EXPECT_FALSE(r().qelLevel_.bound);
    // CHECKPILE stands first in the list and is not the missing name, yet it has no address: one
    // failure discards the others too.
    EXPECT_EQ(binding.Proc(qel::lpi::Id::CHECKPILE), nullptr);
    Fresh(C::kTableShare, "present");
    EXPECT_TRUE(r().qelLevel_.bound);
    // The partial element is still alive but does not count; the single use belongs to the one
    // that bound.
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::SETFRICTION), nullptr);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(0);
    // Set aside so the surface can be put back before the fixture goes on with the element.
    CSurface* kept = r().surface;
    r().surface = nullptr;
    Clear();
    const int32_t first = r().qelLevel_.firstLogic;
    // The trampolines are called directly, past the key lookup. All 35 answer false, even those of
    // LogicActivate and OnSave, which answer true when a surface is there.
    for (int32_t p = 0; p < 35; ++p) EXPECT_FALSE(r().logicEntries[first + p].trampoline(&r(), nullptr)) << p;
    r().surface = kept;
    EXPECT_THAT(Calls(), IsEmpty());
}

// ---------------------------------------------------------------- attributes

struct AttributeRow {
    // position is the attribute's place in the level, from 1. The upper 16 bits of aid are its
    // kind and the lower 16 its number: 0x3001E is kind 3, number 30.
    int32_t position;
    int32_t aid;
    QelData C::*member;
};
// One number can occur under several kinds and then means separate members: 0x101F5, 0x201F5,
// 0x301F5 and 0x401F5 are four rows. The order is part of what is tested, since GetVariable goes
// by position.
const AttributeRow kRows[] = {
    {1, 0x101EF, &C::controller},        {2, 0x100AF, &C::relayTarget},        {3, 0x2005E, &C::modePartner},
    {4, 0x402E9, &C::sparePile},         {5, 0x400BF, &C::clickablePile},      {6, 0x400B8, &C::exitDestinations},
    {7, 0x400C1, &C::exitReturnPoints},  {8, 0x400BE, &C::numberPositions},    {9, 0x400BA, &C::shadowLights1},
    {10, 0x400BB, &C::shadowLights2},    {11, 0x302E7, &C::spareSignal},       {12, 0x100B5, &C::clickedObject},
    {13, 0x100B7, &C::clickEvent},       {14, 0x20131, &C::spareValue1},       {15, 0x4025C, &C::digitTally},
    {16, 0x3001E, &C::relaySignal},      {17, 0x4001E, &C::relayPile},         {18, 0x3009B, &C::layoutSignal},
    {19, 0x4009B, &C::layoutIn},         {20, 0x300C3, &C::stockSignal},       {21, 0x400C3, &C::stockIn},
    {22, 0x301F5, &C::settingsSignal},   {23, 0x401F5, &C::settingsIn},        {24, 0x101F5, &C::settingsFirst},
    {25, 0x201F5, &C::relayIndicator},   {26, 0x10138, &C::sceneMode},         {27, 0x101B1, &C::walkMode},
    {28, 0x102FA, &C::catalogueBackdrop}, {29, 0x201FB, &C::placementRoot},    {30, 0x201E1, &C::squareParent},
    {31, 0x20270, &C::spareValue2},      {32, 0x401FB, &C::objectPile},        {33, 0x402D0, &C::catalogueStock},
    {34, 0x402D1, &C::catalogueSpecs},   {35, 0x4005C, &C::squareCodes},       {36, 0x402FA, &C::categoryButtons},
    {37, 0x402F8, &C::typeButtons},      {38, 0x20314, &C::editModeItem2},     {39, 0x20315, &C::walkModeItem2},
    {40, 0x20026, &C::editModeItem1},    {41, 0x20070, &C::walkModeItem1},     {42, 0x2005F, &C::selectionMarker},
    {43, 0x40070, &C::walkButtons},      {44, 0x40026, &C::editButtons},       {45, 0x402CA, &C::squareObjects},
    {46, 0x401E1, &C::squareTiles},      {47, 0x20033, &C::cameraPivot},       {48, 0x20028, &C::pivotProbe},
    {49, 0x20253, &C::walkModeTarget},   {50, 0x10076, &C::firstLoadDone},     {51, 0x300C0, &C::trackerSignal},
    {52, 0x1027B, &C::lightSignalBlock},
};
bool KindThree(int32_t aid) { return (aid >> 16) == 3; }
// Writes an attribute the way the host's log does, with capital digits and no padding, as in
// aid:0x3001E. The longest result has 14 characters and its end mark, so 16 are enough.
std::string Hex(int32_t aid) {
    char text[16];
    std::snprintf(text, sizeof text, "aid:0x%X", aid);
    return text;
}

TEST_F(Frame, GetVariableHandsOutTheFiftyTwoAttributesInOrderAndTheBaseBelowThem) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.variableCount, kBaseAttributes + 52);
    EXPECT_EQ(c.qelLevel_.firstVariable, kBaseAttributes);
    for (const AttributeRow& a : kRows) {
        // Each row gets a value and a minimum of its own, so two swapped members show, and so does
        // a copy that carries the number but loses the bounds.
        QelData v(1000.0 + a.position);
        v.SetDoubleMinValue(-a.position);
        c.*a.member = v;
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + a.position, got, value)) << a.position;
        EXPECT_EQ(got, a.aid) << a.position;
        EXPECT_EQ(Num(value), 1000.0 + a.position) << a.position;
        EXPECT_EQ(value.GetDoubleMinValue(), -a.position) << a.position;  // the member by assignment
    }
    int32_t got = 0;
    QelData value;
    // Index 4 is the last of the base and index 1 its first; the level below answers for both.
    ASSERT_TRUE(c.GetVariable(kBaseAttributes, got, value));  // the base's own
    EXPECT_EQ(got, aid::AID_1_623);
    ASSERT_TRUE(c.GetVariable(1, got, value));
    EXPECT_EQ(got, aid::AID_POS_X);
    // Outside the element: false, and both outputs untouched.
    for (int32_t index : {0, -3, kBaseAttributes + 53}) {
        // Indexes start at 1 and end at 56, so 0 and 57 are the nearest ones outside. The 42s
        // would reveal an output written before the refusal.
        got = 42;
        value = QelData(42.0);
        EXPECT_FALSE(c.GetVariable(index, got, value)) << index;
        EXPECT_EQ(got, 42);
        EXPECT_EQ(Num(value), 42);
    }
}

TEST_F(Frame, OnlyTheSixKindThreeWritesPostOneMessageAndOnlyWithNotification) {
    Make(0);
    for (const AttributeRow& a : kRows) {
        SCOPED_TRACE(a.position);
        Clear();
        const QelData old = r().*a.member;
        // The member already holds 7 when 7 is written, so a kind-3 write must post without
        // comparing old and new.
        r().*a.member = QelData(7.0);
        ASSERT_TRUE(r().SetValue(qel::Aid(a.aid), QelData(7.0)));  // the value it already holds
        EXPECT_EQ(Posts(), KindThree(a.aid) ? 1u : 0u);
        if (KindThree(a.aid)) {
            EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, " + Hex(a.aid) + ", 7)"));
        }
        // Delivers what this row posted before its member is restored, so no message is left
        // waiting for a later row.
        host.DeliverMessages();
        r().*a.member = old;
    }
    // Guards the table itself: if a kind-3 row were lost, the loop above would pass without
    // noticing.
    int kindThree = 0;
    for (const AttributeRow& a : kRows) kindThree += KindThree(a.aid);
    EXPECT_EQ(kindThree, 6);
    // With notification off: the write stands, no message.
    r().notifyEnabled = false;
    Clear();
    ASSERT_TRUE(r().SetValue(qel::Aid(aid::AID_3_30), QelData(1.0)));
    EXPECT_EQ(Posts(), 0u);
    EXPECT_EQ(Num(r().relaySignal), 1);
}

TEST_F(Frame, ValuesReadFreshBoundsAreKeptApartAndUnservedAidsGoToTheBase) {
    Make(0);
    C& c = r();
    c.controller = QelData(4.0);
    Clear();
    // The minimum of 5 lies above the held 4 on purpose. Setting a bound neither changes nor
    // clamps the value, and GetValue still gives 4.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_CONTROLLER), 5));
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_CONTROLLER), 50));
    EXPECT_EQ(Posts(), 0u);
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_CONTROLLER), v));
    EXPECT_EQ(Num(v), 4);
    // GetVariable hands out the member with its bounds, while GetValue does not: its minimum reads
    // 0 here although 5 was just set.
    EXPECT_EQ(v.GetDoubleMinValue(), 0);  // a new value built from the number
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_CONTROLLER), v));
    EXPECT_EQ(Num(v), 5);
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_CONTROLLER), v));
    EXPECT_EQ(Num(v), 50);
    // A pile is handed out whole; its minimum comes back as a plain number.
    c.squareCodes = Numbers({1, 2});
    c.squareCodes.SetDoubleMinValue(-3);
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_4_92), v));
    EXPECT_EQ(v.PileSize(), 2);
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_4_92), v));
    EXPECT_EQ(v.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(Num(v), -3);
    // Another element's attribute is not served here, nor a base's missing one.
    EXPECT_FALSE(c.GetValue(qel::Aid(aid::AID_3_94), v));
    // This level does not know the identifier and passes it on; the base does not know it either,
    // and its false comes back to the caller.
    EXPECT_FALSE(c.SetValue(qel::Aid(aid::AID_3_94), QelData(1.0)));
    EXPECT_TRUE(c.GetValue(qel::Aid(aid::AID_POS_Y), v));  // the base's own
    EXPECT_TRUE(c.SetValue(qel::Aid(aid::AID_POS_Y), QelData(3.0)));
    EXPECT_EQ(Posts(), 0u);  // the base posts nothing for its kind-1 attributes, this level neither
}

TEST_F(Frame, AScriptsOwnChangeOfATriggerPostsNothing) {
    Make();
    Clear();
    // The one message comes from this outside write. The script then puts -1 straight into the
    // member; had that posted too, the count would be 2 and the trigger could set itself off
    // again.
    Write(aid::AID_3_30, QelData(1.0));  // the relay: handled, reset to -1 by the script
    EXPECT_EQ(Num(r().relaySignal), -1);
    EXPECT_EQ(Posts(), 1u);
}

}  // namespace
