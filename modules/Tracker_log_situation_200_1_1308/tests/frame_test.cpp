// The room's frame: its attributes and which writes post, Init's table and key mapping, the
// initial values, copies and the binding of its entry points.
#include <string>

#include "chain_fixture.h"
#include "qelwin32/win32.h"

using namespace chain_test;

namespace {

// Pins what the rest of the engine relies on in the room's class: the order and identifiers of its
// attributes, the keys of its entries, the values Init gives, and what copying, assigning and
// binding do. Most tests call Make(0), which runs Init and writes the world's piles but does not
// activate the room, so the members still hold their first values. Tests of Init itself or of two
// elements side by side create theirs without it. A member or entry added to the class shifts the
// places, counts and keys written out here.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// One attribute as the engine sees it and as the class stores it. The position counts from 1 after
// the base's attributes, while the place counts the QelData members from dataSignal at 0; the two
// drift apart because members that are no attributes lie between, as at places 12 and 16.
struct AttributeCase {
    int32_t position;
    int32_t aid;
    QelData C::*member;
    int32_t place;  // the member's number
};
// In an identifier the digit before the last four hex digits is the kind and the rest is the
// number: 0x302E7 is kind 3, number 743, the same as AID_3_743.
const AttributeCase kAttributes[] = {
    {1, 0x3001E, &C::dataSignal, 0},        {2, 0x4001E, &C::dataPile, 1},
    {3, 0x401FB, &C::objectPile, 2},        {4, 0x400B9, &C::servedPile185, 3},
    {5, 0x101EF, &C::controller, 4},        {6, 0x100B9, &C::presetCamera, 5},
    {7, 0x402E9, &C::servedPile745, 6},     {8, 0x400BF, &C::clickablePile, 7},
    {9, 0x400B8, &C::exitValuePile, 8},     {10, 0x400C1, &C::arrivalPointPile, 9},
    {11, 0x400BA, &C::shadowLights1, 10},   {12, 0x400BB, &C::shadowLights2, 11},
    {13, 0x302E7, &C::servedSignal, 13},    {14, 0x100B5, &C::clickedObject, 14},
    {15, 0x100B7, &C::clickedObject2, 15},  {16, 0x401EE, &C::servedPile494, 17},
    {17, 0x4020A, &C::savePile, 76},
};

class Frame : public Chain {
protected:
    // Creates the element without running Init, so that a test can call Init itself and see it
    // fail, and makes it the one that r() reaches.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "room");
        return *e;
    }
};

TEST_F(Frame, TheSeventeenAttributesComeAfterTheBasesInTheirOrderAndTheBaseBeyond) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.variableCount, kBaseAttributes + 17);
    EXPECT_EQ(c.qelLevel_.firstVariable, kBaseAttributes);
    for (const AttributeCase& a : kAttributes) {
        EXPECT_EQ(qel::test::Place(c.dataSignal, c.*a.member), a.place) << a.position;
        // A different number in each member shows that the position reads this member and not a
        // neighbour: position 17 is variable 21 and must give 1017.
        c.*a.member = QelData(1000.0 + a.position);
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + a.position, got, value)) << a.position;
        EXPECT_EQ(got, a.aid) << a.position;
        EXPECT_EQ(Num(value), 1000.0 + a.position) << a.position;
    }
    // The last of the 83 members, at places 0 to 82; the count of set members further down walks
    // the same range.
    EXPECT_EQ(qel::test::Place(c.dataSignal, c.cameraAttached), 82);
    int32_t got = 0;
    QelData value;
    ASSERT_TRUE(c.GetVariable(1, got, value));  // the base's own
    EXPECT_EQ(got, aid::AID_POS_X);
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 18, got, value));  // past the element's count
    EXPECT_FALSE(c.GetVariable(0, got, value));
    EXPECT_FALSE(c.GetVariable(-1, got, value));
}

// Every attribute takes the written value, but only kind 3 also posts a message, which carries the
// identifier and the value. With notifyEnabled off the value is still stored and nothing is
// posted.
TEST_F(Frame, OnlyTheTwoKindThreeAttributesPostAndOnlyWithNotification) {
    Make(0);
    for (const AttributeCase& a : kAttributes) {
        Clear();
        ASSERT_TRUE(host.Write(*e, a.aid, QelData(2.0)));  // 2: no hand-over follows
        const bool kind3 = a.aid == 0x3001E || a.aid == 0x302E7;
        EXPECT_EQ(Posts(), kind3 ? 1u : 0u) << a.position;
        EXPECT_EQ(Num(r().*a.member), 2.0) << a.position;
    }
    Clear();
    host.Write(*e, aid::AID_3_743, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302E7, 4)"));
    Clear();
    r().notifyEnabled = false;
    host.Write(*e, aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Posts(), 0u);
    EXPECT_EQ(Num(r().dataSignal), 1);  // no message, so nothing took the hand-over
}

// Bounds set on an attribute are kept apart from its value: a pile given bounds keeps its two
// entries, and a number read back does not carry the minimum of 1 set just before. An identifier
// that no level serves answers false for reading and for writing.
TEST_F(Frame, ValuesAreReadFreshBoundsAreKeptAndUnservedIdentifiersGoToTheBase) {
    Make(0);
    C& c = r();
    EXPECT_TRUE(c.SetMinValue(qel::Aid(aid::AID_CLICKABLE_PILE), -3));
    EXPECT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_CLICKABLE_PILE), 30));
    QelData v;
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_CLICKABLE_PILE), v));
    EXPECT_EQ(Num(v), -3);
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_CLICKABLE_PILE), v));
    EXPECT_EQ(Num(v), 30);
    EXPECT_EQ(c.clickablePile.PileSize(), 2);  // the pile itself is untouched
    c.controller = QelData(7.0);
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_CONTROLLER), 1));
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_CONTROLLER), v));
    EXPECT_EQ(Num(v), 7);
    EXPECT_EQ(v.GetDoubleMinValue(), 0);  // a new value built from the number
    // Members that are no attributes, and identifiers no level serves.
    for (int32_t unserved : {0x100B6, 0x400BC, 0x4001F, 0x300C0}) {
        EXPECT_FALSE(c.GetValue(qel::Aid(unserved), v)) << unserved;
        EXPECT_FALSE(c.SetValue(qel::Aid(unserved), QelData(1.0))) << unserved;
    }
    EXPECT_TRUE(c.GetValue(qel::Aid(aid::AID_POS_Y), v));  // the base's own
    // The hand-over signal is never initialised; the angles and the code are no attributes.
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_3_30), v));
    // The read succeeds although the value is empty: being served and being set are separate
    // things.
    EXPECT_TRUE(v.IsEmpty());
}

TEST_F(Frame, InitKeysEntryKAtIdentifierKPlusThreeAndLogicActivateAt64) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(65));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    const int32_t first = c.qelLevel_.firstLogic;
    EXPECT_EQ(c.logicCount, first + 62);
    for (int32_t k = 0; k <= 61; ++k) {
        const T_LOGICENTRY& entry = c.logicEntries[first + k];
        // Entries 0 to 60 take identifiers 3 to 63 in order, so entry 47 has key 50; the last,
        // entry 61, has 64, and 65 is left for the kind.
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(k == 61 ? 64 : k + 3))) << k;
        EXPECT_EQ(entry.period, 0) << k;
        EXPECT_TRUE(entry.ref.IsEmpty()) << k;
    }
    // The names the other Parts use for the keys.
    const std::pair<int32_t, int32_t> keys[] = {
        {C::kOnEvent, 3},       {C::kClicObjet, 4},       {C::kouvreVoletManimak, 8}, {C::kfinAnimVoletManimak, 14},
        {C::kfinRotationBalance, 20}, {C::kmecheBrule, 26}, {C::kfuseeDecolle, 30},     {C::kDescenteCave, 36},
        {C::ketatBoule_0, 38},  {C::ketatLiquide_3, 49},  {C::kretourCameraJoueur, 50}, {C::kSortir, 51},
        {C::kApparition, 53},   {C::kCameraF2, 54},       {C::kTestCamera, 60},       {C::kGestionBruit, 61},
        {C::kOnLoad, 62},       {C::kOnSave, 63},
    };
    for (const auto& [name, index] : keys) EXPECT_EQ(name, index);
}

TEST_F(Frame, KeysRunTheirMethodsAndAKeyOfNoEntryGoesToTheBase) {
    Make(0);
    Clear();
    // Three values are the fewest OnEvent accepts. The object is the first exit, so the lookup
    // ends in the question, whose answer goes to key 51, Sortir.
    EXPECT_TRUE(Run(C::kOnEvent, {QelData(), Obj(*exits[0]), QelData(0.0)}));
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#51)"));
    Clear();
    EXPECT_TRUE(Run(C::kOnSave));
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    Clear();
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CLEANPILE(")));
    // The base's entry runs its method through the virtual table: the room's LogicActivate.
    Clear();
    EXPECT_TRUE(Run(CTracker_log::kLogicActivate));
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CLEANPILE(")));
    // Identifier 2 lies just below the first entry's 3 and the kind's 65 just above the last
    // entry's 64.
    EXPECT_FALSE(Run(2));  // no level holds these keys
    EXPECT_FALSE(Run(C::kKind));
    EXPECT_FALSE(Run(C::kFirstNoiseSound));
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    const struct {
        const QelData& member;
        double value;
    } initial[] = {
        {c.reservedMarker, -1}, {c.clickableIndex, 0}, {c.fuseWheelTurning, 0}, {c.balanceAngle, -45},
        {c.fuseWheelAngle, 0},  {c.shotCount, 0},      {c.noiseStep, 0},        {c.receivedCode, -99},
        {c.animHandle, 0},      {c.spareValueF, 0},    {c.loopIndex, 0},        {c.effectSound, 0},
        {c.savedSetting, 2},    {c.cameraPosition, 0.8}, {c.appliedCameraPosition, 0.4},
        {c.cameraPositionOnFoot, 0.4}, {c.cameraPositionMounted, 0.8}, {c.cameraAttached, 0},
    };
    for (const auto& i : initial) {
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(i.member), i.value);
    }
    // 53 members set, the 30 others empty but for the seven the world wrote.
    int32_t set = 0;
    // Walks the members as an array from dataSignal, which holds only while they are declared one
    // after another with nothing between. The seven are the object, clickable, exit value, arrival
    // and two shadow light piles, and the camera.
    for (int32_t m = 0; m < 83; ++m) set += (&c.dataSignal)[m].IsEmpty() ? 0 : 1;
    EXPECT_EQ(set, 53 + 7);
    for (const QelData* m : {&c.dataSignal, &c.servedSignal, &c.userAvatar, &c.shotTarget, &c.shotEye,
                             &c.shutterSound, &c.burningSound, &c.workObject1, &c.workObject6})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Frame, ATableTheBaseRefusesOrOneTooShortFailsInitAndSetsNothing) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "room");  // the kind at 65 reads as no id
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().balanceAngle.IsEmpty());
    EXPECT_TRUE(r().receivedCode.IsEmpty());
    EXPECT_TRUE(r().logicEntries[r().qelLevel_.firstLogic].ref.IsEmpty());
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].key, 0u);  // no entry bound
    // One identifier too few is enough to refuse the table; the full table afterwards shows that
    // the size alone made the difference.
    Fresh(C::kTableShare - 1);
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().balanceAngle.IsEmpty());
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().balanceAngle), -45);
}

TEST_F(Frame, TheFactoryBuildsOnlyForTheKindAtIdentifier65) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    // Identifier 64 is in the table too, as LogicActivate's key, so being listed there does not
    // make it a kind the factory builds.
    EXPECT_THROW(host.Create(kModule, table, Host::id(64), "wrong"), std::runtime_error);
    Element& right = host.Create(kModule, table, Host::id(65), "right");
    ASSERT_TRUE(host.Init(right));
    EXPECT_EQ(right.logic()->GetKid(), Host::id(65));
}

// The use count follows each object's life: the copy adds one, destroying the source takes one
// away, and deleting the copy takes another, ending one below the start. The copy needs its own
// identifier table, because the kind and the keys are read after the source is gone.
TEST_F(Frame, EachElementKeepsItsOwnTableAndACopyOutlivesItsSource) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    Element& a = host.Create(kModule, table, Host::id(C::kKind), "a");
    ASSERT_TRUE(host.Init(a));
    C& ca = *static_cast<C*>(a.logic());
    const int32_t before = BindingUses();
    C* copy = new C(ca);
    EXPECT_EQ(BindingUses(), before + 1);
    EXPECT_NE(copy->qelLevel_.idInfo, ca.qelLevel_.idInfo);
    ca.balanceAngle = QelData(10.0);
    EXPECT_EQ(Num(copy->balanceAngle), -45);
    host.Destroy(a);  // the source goes first
    EXPECT_EQ(BindingUses(), before);
    EXPECT_EQ(copy->GetKid(), Host::id(C::kKind));
    EXPECT_EQ(copy->logicEntries[copy->qelLevel_.firstLogic + 61].key, static_cast<uint32_t>(Host::id(64)));
    delete copy;
    EXPECT_EQ(BindingUses(), before - 1);
}

// Both elements already hold a use, so assigning must neither add nor drop one. The kind is read
// after b is destroyed, which works only if the table was copied and not shared.
TEST_F(Frame, AssignmentKeepsTheTargetsBindingUseAndTakesACopyOfTheTable) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    Element& a = host.Create(kModule, table, Host::id(C::kKind), "a");
    Element& b = host.Create(kModule, table, Host::id(C::kKind), "b");
    ASSERT_TRUE(host.Init(a) && host.Init(b));
    C& ca = *static_cast<C*>(a.logic());
    C& cb = *static_cast<C*>(b.logic());
    const int32_t before = BindingUses();
    cb.fuseWheelAngle = QelData(-15.0);
    ca = cb;
    EXPECT_EQ(BindingUses(), before);
    EXPECT_EQ(Num(ca.fuseWheelAngle), -15);
    EXPECT_NE(ca.qelLevel_.idInfo, cb.qelLevel_.idInfo);
    host.Destroy(b);
    EXPECT_EQ(ca.GetKid(), Host::id(C::kKind));
}

TEST_F(Frame, BindsItsThirtyOneEntryPointsOncePerLibraryAllOrNothing) {
    using Id = qel::lpi::Id;
    const Id names[] = {
        Id::CHECKPILE,  Id::ASKQUESTION,   Id::SOUNDSTART2,  Id::PILEENTRY,   Id::STARTANIMTRANSLATE2, Id::STARTLOGIC,
        Id::STARTANIMROTATE, Id::ABS,      Id::STOPLOGIC,    Id::DISPLAYLABEL, Id::SETCAMERA,         Id::FXSETPARAM,
        Id::SOUNDSTOP,  Id::SETPARENT,     Id::SETPOSITION,  Id::GETDISTANCE2D, Id::FXSHOWHIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS,   Id::QELLOGTOASP,  Id::HIDE,        Id::SETCAMERAPOS,       Id::GETUSERSID,
        Id::ISPLAYER,   Id::SETFRICTION,   Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH,           Id::CALLBACKONEVENT,
        Id::SETPILEINDEX, Id::CLEANPILE,   Id::ADDPILE};
    // The list has to match the calls the room makes, those of the shared routines included: ABS
    // serves Turn, GETDISTANCE2D the rocket's take-off.
    qel::test::ExpectBindingOncePerLibrary<C>(host, kModule, C::kKind, C::kTableShare, names);
}

TEST_F(Frame, AnElementWhoseBindingFailedRunsItsScriptsAndCallsNothing) {
    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    // The library folder is switched only while the element is created, then put back so that
    // later tests load the complete library. One missing name is enough: OnLoad then makes no call
    // at all, not even to the entry points that exist, while Init still succeeds.
    SetDllDirectoryA((whole + "/variant-missing-SETFRICTION").c_str());
    Element& failed = Fresh();
    SetDllDirectoryA(whole.c_str());
    ASSERT_TRUE(host.Init(failed));
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), IsEmpty());
}

// The scripts test surface before anything else, so a key run without one must leave no trace and
// answer false.
TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
