// The room's frame: its attributes and which writes post, Init's table and key mapping, the
// initial values, copies and the binding of its entry points.
#include <string>

#include "qelwin32/win32.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// GetVariable counts from one across both levels, so a position in the room's own list is shifted
// by this amount. For example, clickedObject, position 16, is asked for at 4 + 16 = 20.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// One attribute seen from both sides. The tests go through the engine's interface by position or
// aid, then reach the same field directly through the member pointer and compare the two.
struct AttributeCase {
    int32_t position;
    int32_t aid;
    QelData C::*member;
};
// The positions follow the order in which GetVariable hands the attributes out, which is not the
// order of the aids. An attribute inserted in the middle shifts the position of each one after it.
const AttributeCase kAttributes[] = {
    {1, 0x3001E, &C::updateSignal},        {2, 0x4001E, &C::updatePile},       {3, 0x400C0, &C::clickObjects},
    {4, 0x400B9, &C::pieceStates},         {5, 0x401FB, &C::objectPile},       {6, 0x101EF, &C::controller},
    {7, 0x100B9, &C::presetCamera},        {8, 0x100B8, &C::gaugeLevel},       {9, 0x402E9, &C::sparePile1},
    {10, 0x400BF, &C::exitObjects},        {11, 0x400B8, &C::exitDestinations}, {12, 0x400C1, &C::arrivalPoints},
    {13, 0x400BA, &C::shadowLights1},      {14, 0x400BB, &C::shadowLights2},   {15, 0x302E7, &C::spareSignal},
    {16, 0x100B5, &C::clickedObject},      {17, 0x100B7, &C::clickedObject2},  {18, 0x401EE, &C::sparePile2},
    {19, 0x4020A, &C::savePile},
};

class Frame : public Room {
protected:
    // Creates the element but leaves Init to the test, so a test can look at the binding before
    // Init or watch Init fail. It also replaces e, and r() then reads the new element.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "room");
        return *e;
    }
    // The binding is shared by the elements of this class, so the count is only meaningful against
    // a value taken earlier in the same test or when the test knows which elements exist.
    int32_t Uses() { return C::QelLpiBinding().lpiUseCount; }
    size_t Posts() const { return host.lines("PostLogicMessage").size(); }
};

TEST_F(Frame, GetVariableHandsOutTheNineteenAttributesAfterTheBasesAndTheBaseBeyond) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.variableCount, kBaseAttributes + 19);
    EXPECT_EQ(c.qelLevel_.firstVariable, kBaseAttributes);
    c.savePile = Pile({QelData(7.0)});
    for (const AttributeCase& a : kAttributes) {
        // Each member gets a value of its own, 1001 for position 1 up to 1019 for position 19, so
        // two members swapped in the room's switch would show up here.
        c.*a.member = QelData(1000.0 + a.position);
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + a.position, got, value)) << a.position;
        EXPECT_EQ(got, a.aid) << a.position;
        EXPECT_EQ(Num(value), 1000.0 + a.position) << a.position;
    }
    int32_t got = 0;
    QelData value;
    ASSERT_TRUE(c.GetVariable(1, got, value));  // the base's own
    EXPECT_EQ(got, aid::AID_POS_X);
    // 4 + 20 = 24 is one more than the variableCount of 23. Position 0 fails as well because
    // positions start at one.
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 20, got, value));  // past variableCount
    EXPECT_FALSE(c.GetVariable(0, got, value));
}

TEST_F(Frame, OnlyTheTwoKindThreeAttributesPostAndOnlyWithNotification) {
    Make(0);
    for (const AttributeCase& a : kAttributes) {
        Clear();
        // With 1, the change handler would consume the signal and set updateSignal to -1, and the
        // read-back of the member below would then fail for position 1.
        ASSERT_TRUE(host.Write(*e, a.aid, QelData(2.0)));  // 2: no permit update follows
        // These are updateSignal and spareSignal, the two aids in the table that start with 0x3.
        // The other seventeen are stored without a message.
        const bool kind3 = a.aid == 0x3001E || a.aid == 0x302E7;
        EXPECT_EQ(Posts(), kind3 ? 1u : 0u) << a.position;
        EXPECT_EQ(Num(r().*a.member), 2.0) << a.position;
    }
    // The message carries the attribute and the value; bounds post nothing.
    Clear();
    host.Write(*e, aid::AID_3_30, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAreArray({"PostLogicMessage(key:changed, aid:0x3001E, 4)"}));
    Clear();
    EXPECT_TRUE(r().SetMinValue(qel::Aid(aid::AID_3_30), -5));
    EXPECT_TRUE(r().SetMaxValue(qel::Aid(aid::AID_3_30), 5));
    EXPECT_EQ(Posts(), 0u);
    // Turning notification off stops the message but not the store. The 1 therefore stays in
    // updateSignal, where the handler would otherwise have replaced it with -1.
    r().notifyEnabled = false;
    host.Write(*e, aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Posts(), 0u);
    EXPECT_EQ(Num(r().updateSignal), 1);  // no message, so nothing consumed it
}

// Bounds live in the member beside its number. GetValue passes on only the number, so its result
// has a minimum of 0, while GetVariable assigns the whole member and brings the minimum of 1
// along.
TEST_F(Frame, GetValueReadsANumberFreshGetVariableTheMemberItselfAndBoundsAreKept) {
    Make(0);
    C& c = r();
    c.gaugeLevel = QelData(4.0);
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_1_184), 1));
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_1_184), 10));
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_1_184), v));
    EXPECT_EQ(Num(v), 4);
    EXPECT_EQ(v.GetDoubleMinValue(), 0);  // a new value built from the number
    int32_t got = 0;
    ASSERT_TRUE(c.GetVariable(kBaseAttributes + 8, got, v));
    EXPECT_EQ(v.GetDoubleMinValue(), 1);  // the member by assignment
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_1_184), v));
    EXPECT_EQ(Num(v), 10);
    // Inside the room's ranges but not served: the base answers, and it serves none of them.
    for (int32_t unserved : {0x100B6, 0x400BC, 0x400BD, 0x400BE}) {
        // These aids fall in gaps between served ones: 0x100B6 sits between clickedObject and
        // clickedObject2, and 0x400BC to 0x400BE between shadowLights2 and exitObjects. A range
        // test alone must not accept them.
        EXPECT_FALSE(c.GetValue(qel::Aid(unserved), v)) << unserved;
        EXPECT_FALSE(c.SetValue(qel::Aid(unserved), QelData(1.0))) << unserved;
    }
    EXPECT_TRUE(c.GetValue(qel::Aid(aid::AID_POS_Y), v));  // the base's own
}

// The first four table indices belong to no script of the room, so entry k uses index k + 4.
// kClicObjet, index 5, is entry 1, and kOnLoad, index 104, is entry 100. The last entry, 102,
// gives index 106.
TEST_F(Frame, InitKeysEntryKAtIndexKPlusFourAndLogicActivateAtIndex106) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(C::kKind));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    const int32_t first = c.qelLevel_.firstLogic;
    // The base's entries come first in the same array, so the room's 103 entries, 0 to 102, start
    // at firstLogic and not at zero.
    EXPECT_EQ(c.logicCount, first + 103);
    for (int32_t k = 0; k <= 102; ++k) {
        const T_LOGICENTRY& entry = c.logicEntries[first + k];
        // The key is the id that the element's table holds at that index, not the index itself.
        // Keys can thus differ between elements while the k constants stay fixed.
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(k + 4))) << k;
        EXPECT_EQ(entry.period, 0) << k;
        EXPECT_TRUE(entry.ref.IsEmpty()) << k;
    }
    EXPECT_EQ(C::kClicObjet, 5);
    EXPECT_EQ(C::kOnLoad, 104);
    EXPECT_EQ(C::kOnSave, 105);
    EXPECT_EQ(C::kCameraF2, 47);
    EXPECT_EQ(C::kClicJeu, 103);
}

TEST_F(Frame, KeysRunTheirMethodsAndAKeyOfNoEntryGoesToTheBase) {
    Make(0);
    Clear();
    EXPECT_TRUE(Run(C::kClicObjet));
    EXPECT_THAT(CallsOf("CHECKPILE"), ::testing::SizeIs(1));  // the dispatcher's lookup
    Clear();
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), ::testing::Contains("CLEANPILE(empty)"));
    Clear();
    EXPECT_TRUE(Run(C::kOnLoad));
    EXPECT_THAT(CallsOf("GETUSERSID"), ::testing::SizeIs(1));
    // The base's entry runs its method through the virtual table: the room's LogicActivate.
    Clear();
    EXPECT_TRUE(Run(CTracker_log::kLogicActivate));
    EXPECT_THAT(Calls(), ::testing::ElementsAre(::testing::StartsWith("CLEANPILE(")));
    // Index 2 lies below the first script index and kKind, 107, lies just past kLogicActivate at
    // 106, so both ends of the range are tried.
    EXPECT_FALSE(Run(2));  // no level holds these keys
    EXPECT_FALSE(Run(C::kKind));
}

TEST_F(Frame, ActivationRearmsNoEntryOfTheRoom) {
    Make(0);
    host.Activate(*e, 1);
    // Both sides are checked: the refs in the room's entries, and the host's own count, which
    // would also catch a timer started without going through an entry.
    for (int32_t k = 0; k <= 102; ++k) EXPECT_TRUE(r().logicEntries[r().qelLevel_.firstLogic + k].ref.IsEmpty()) << k;
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    // The members are held by reference, so the loop reads the room's fields themselves, including
    // their type, and not copies made for the table.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {
        {c.spare1, -1},          {c.preparationDone, 0},   {c.clickLock, 0},        {c.playedNote17, 0},
        {c.pieceCount, 10},      {c.playerStage, 1},       {c.wagonPosition, 1},    {c.spare4, 1},
        {c.mountPosition1, 1},   {c.mountPosition10, 10},  {c.pieceState, 3},       {c.pieceScale, 1},
        {c.shotHoldTime, 0},     {c.shotCount, 0},         {c.basePitch, 25},       {c.pitchDown7, 0},
        {c.tunePlaying, 0},      {c.countdownStart, 85},   {c.gaugeTarget, 10},     {c.finalBegun, 0},
        {c.countdownX, 3},       {c.countdownY, 97},       {c.countdownSize, 50},   {c.countdownDisplay, 0},
        {c.loopIndex, 0},        {c.soundHandle, 0},       {c.saveTag, 2},          {c.cameraDistance, 0.8},
        {c.appliedCameraDistance, 0.4}, {c.footCameraDistance, 0.4}, {c.mountedCameraDistance, 0.8},
        {c.cameraPresetActive, 0}, {c.wagonBusy, 0},
    };
    // The type check separates a member that Init set to 0 from one that it left empty. Comparing
    // the number alone is not enough for that.
    for (const auto& i : initial) {
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(i.member), i.value);
    }
    // This initial value is not a constant: it is an id taken from the element's table, so Init
    // needs a usable table before it can set it.
    EXPECT_EQ(c.noteSound.GetType(), QelData::TYPE_KID);
    EXPECT_EQ(c.noteSound.GetKID(), Host::id(C::kNoteSound));
    for (const QelData* m : {&c.musicHandle, &c.movingPiece, &c.shotTarget, &c.shotEye, &c.destinationParent,
                             &c.nextMountPosition, &c.gondola1, &c.countdownLeft, &c.scratchObject4, &c.player,
                             &c.spare2, &c.updateSignal})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Frame, ATableTheBaseRefusesOrOneTooShortFailsInitAndSetsNothing) {
    // Built without Fresh because the kind has to be given as -1 here, where Fresh passes the
    // valid one.
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "room");  // kind at 107 reads as no id
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().pieceCount.IsEmpty());
    EXPECT_TRUE(r().basePitch.IsEmpty());
    // One entry short of the share the room needs, the nearest size that must fail. The exact
    // share succeeds below. pieceCount staying empty shows that Init gives up before it assigns
    // initial values.
    Fresh(C::kTableShare - 1);
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().pieceCount.IsEmpty());
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().pieceCount), 10);
}

TEST_F(Frame, EachElementKeepsItsOwnTableAndACopyItsOwnToo) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    Element& a = host.Create(kModule, table, Host::id(C::kKind), "a");
    ASSERT_TRUE(host.Init(a));
    Element& b = host.Create(kModule, table, Host::id(C::kKind), "b");
    ASSERT_TRUE(host.Init(b));
    C& ca = *static_cast<C*>(a.logic());
    C& cb = *static_cast<C*>(b.logic());
    // Both elements were created from the same vector, so different pointers mean that each took a
    // copy of it.
    EXPECT_NE(ca.qelLevel_.idInfo, cb.qelLevel_.idInfo);
    const int32_t before = Uses();
    {
        // The copy constructor takes a use of the binding and a table of its own. The inner scope
        // makes the destructor run before the checks that follow, so they also cover what it
        // releases.
        C copy(ca);
        EXPECT_EQ(Uses(), before + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, ca.qelLevel_.idInfo);
        EXPECT_EQ(copy.GetKid(), ca.GetKid());
        // Changes the copy's table and a member of the copy. Were either shared, ca would no
        // longer show its own kind and a pieceCount of 10 after the scope.
        copy.qelLevel_.idInfo[C::kKind].id = -7;
        copy.pieceCount = QelData(3.0);
    }
    EXPECT_EQ(Uses(), before);
    EXPECT_EQ(ca.GetKid(), Host::id(C::kKind));
    EXPECT_EQ(Num(ca.pieceCount), 10);
    cb.pieceCount = QelData(4.0);
    // Assignment carries the members over but neither the table nor a use of the binding, since
    // the target already owns one of each.
    ca = cb;
    EXPECT_EQ(Uses(), before);  // the target keeps its own use
    EXPECT_EQ(Num(ca.pieceCount), 4);
    EXPECT_NE(ca.qelLevel_.idInfo, cb.qelLevel_.idInfo);
    C& same = ca;
    // Self-assignment must leave the room intact. An operator that released its own state before
    // copying would lose the 4.
    ca = same;
    EXPECT_EQ(Num(ca.pieceCount), 4);
}

TEST_F(Frame, BindsItsFortyOneEntryPointsOncePerLibrary) {
    using Id = qel::lpi::Id;
    Element& a = Fresh();
    Element& b = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "b");
    qel::LpiBinding& binding = C::QelLpiBinding();
    // The comparison is in sequence, so the order of the names counts as well as their presence. A
    // newly bound entry point has to be added here at its place in the list.
    const Id expected[] = {
        Id::CHECKPILE, Id::STARTLOGIC, Id::PILEENTRY, Id::GETDISTANCE2D, Id::STARTANIMTRANSLATE2, Id::SOUNDSTART2,
        Id::SETPILEINDEX, Id::HIDE, Id::STARTANIMROTATE, Id::DISPLAYLABEL, Id::STOPLOGIC, Id::GETPOSITION, Id::SHOW,
        Id::FXSETPARAM, Id::FXSHOWHIDE, Id::QELLOGTOASP, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT,
        Id::SETPOSITION, Id::SETCAMVIBRPARAMS, Id::STARTANIMSCALE, Id::KILL, Id::GETDISTANCE, Id::SETCAMERA,
        Id::BLOCKUSER, Id::SETCAMERAPOS, Id::SOUNDSTOP, Id::FLOOR, Id::LIGHTON, Id::DISPLAYNUMBER, Id::ASKQUESTION,
        Id::GETUSERSID, Id::ISPLAYER, Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::LIGHTOFF, Id::GETPILESIZE, Id::WATCH,
        Id::CALLBACKONEVENT, Id::CLEANPILE, Id::ADDPILE};
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), ElementsAreArray(expected));
    for (Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
    EXPECT_EQ(binding.lpiUseCount, 2);
    // The first removal only lowers the count from 2 to 1. The procedures must survive it because
    // b still calls through them.
    host.Destroy(a);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(Id::SETFRICTION), nullptr);
    host.Destroy(b);  // the last use unbinds
    EXPECT_EQ(binding.lpiUseCount, 0);
    for (Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);
}

TEST_F(Frame, WithOneNameMissingNothingStaysBoundAndTheNextElementBindsAgain) {
    // QEL_LIBRARY_PATH must be set in the environment, since the string is built directly from the
    // result of getenv.
    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    // Binding happens when the element is created, so the directory is switched before Fresh and
    // put back right after it. Left in place, it would make the later Fresh fail to bind too.
    SetDllDirectoryA((whole + "/variant-missing-SETFRICTION").c_str());
    Element& failed = Fresh();
    SetDllDirectoryA(whole.c_str());
    qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_FALSE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // CHECKPILE is first in the list and is not the missing name, yet it is null: a single failure
    // undoes the names already found.
    EXPECT_EQ(binding.Proc(qel::lpi::Id::CHECKPILE), nullptr);
    // Init does not depend on the binding, so an unbound room still gets its table and entries.
    ASSERT_TRUE(host.Init(failed));
    Clear();
    Run(C::kClicObjet);  // the scripts run and call nothing
    EXPECT_THAT(Calls(), IsEmpty());
    host.Destroy(failed);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // The count is back at zero here, and the failed attempt is not remembered: creating another
    // element tries the whole list again.
    Fresh();
    EXPECT_TRUE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::SETFRICTION), nullptr);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(0);
    // Kept so that the room has its surface again before the fixture uses or destroys it.
    CSurface* kept = r().surface;
    r().surface = nullptr;
    Clear();
    for (int32_t k = C::kFirstScript; k <= C::kLogicActivate; ++k) {
        const uint32_t key = static_cast<uint32_t>(Host::id(k));
        for (int32_t i = 0; i < r().logicCount; ++i) {
            if (r().logicEntries[i].key != key) continue;
            // Calls the entry's function directly, past the key lookup that Run goes through, and
            // with a null second argument. The false therefore comes from the script itself and
            // not from a key that was not found.
            EXPECT_FALSE(r().logicEntries[i].trampoline(&r(), nullptr)) << k;
        }
    }
    r().surface = kept;
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
