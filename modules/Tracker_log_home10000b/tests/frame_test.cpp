// The room's frame: its attributes and which writes post, Init's table and key mapping, the
// initial values, activation without a LogicActivate of its own, copies and the binding.
#include <cstdlib>

#include "element_test.h"
#include "frame_checks.h"
#include "home_fixture.h"
#include "qelwin32/win32.h"

using namespace home_test;

namespace {

constexpr int32_t kBaseAttributes = 4;  // served by the room base

// Ties an attribute's place and id to the member that holds it, so one loop can write through the
// member and read back through the frame. The place counts from 1 after the base's attributes:
// place 12 is index 4 + 12 = 16 for GetVariable.
struct AttributeCase {
    int32_t position;
    int32_t aid;
    QelData C::*member;
};
// Keep the rows in the order the room serves them. The last test appends these ids to the base's
// four in this order, and the upper 16 bits of an id decide below whether a write is expected to
// post.
const AttributeCase kAttributes[] = {
    {1, 0x20162, &C::extraNumber},       {2, 0x3001E, &C::homeDataSignal},    {3, 0x4001E, &C::homeData},
    {4, 0x300C3, &C::secondSignal},      {5, 0x400C3, &C::ownedChoices},      {6, 0x402E9, &C::extraPile},
    {7, 0x400BF, &C::clickableObjects},  {8, 0x400B8, &C::rankingPile},       {9, 0x40303, &C::blockObjects},
    {10, 0x40319, &C::blockParticles},   {11, 0x401F0, &C::blockTrackers},    {12, 0x40304, &C::blockChoices},
    {13, 0x40305, &C::blockChoiceCounts}, {14, 0x401A9, &C::blockFreeCounts}, {15, 0x40285, &C::textures},
    {16, 0x40311, &C::blockButtons},     {17, 0x101EE, &C::storeObject},      {18, 0x102D0, &C::homeObject1},
    {19, 0x102D1, &C::homeObject2},      {20, 0x102D4, &C::readyObject},      {21, 0x10205, &C::menuButton},
    {22, 0x401EE, &C::catalogueObjects}, {23, 0x20131, &C::homeModelIndex},   {24, 0x102D2, &C::modelPeer},
    {25, 0x100BE, &C::leaveObject},      {26, 0x100B9, &C::cameraObject},     {27, 0x100B5, &C::clickedObject},
    {28, 0x100B7, &C::clickedObject2},
};

class Frame : public Home {
protected:
    // Creates the element without Init, so a test can look at the state before it or expect Init
    // to fail. The element becomes the one that r() reaches.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "home");
        return *e;
    }
    // The count belongs to the class's one binding, which its elements share, so tests compare it
    // with an earlier reading or destroy their elements first.
    int32_t Uses() { return C::QelLpiBinding().lpiUseCount; }
    std::vector<std::string> Posts() const { return host.lines("PostLogicMessage"); }
    // The library is looked up while the element is being created, so the search directory points
    // to the variant just for that call. It is put back at once, and a later plain Fresh() finds
    // the usual library again.
    void FromVariant(const std::string& variant) {
        const std::string whole = std::getenv("QEL_LIBRARY_PATH");
        SetDllDirectoryA((whole + "/" + variant).c_str());
        Fresh();
        SetDllDirectoryA(whole.c_str());
    }
};

TEST_F(Frame, GetVariableHandsOutTheTwentyEightAttributesAfterTheBasesAndTheBaseBeyond) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.variableCount, kBaseAttributes + 28);
    for (const AttributeCase& a : kAttributes) {
        // A different number for each place, such as 1012 for place 12, so a row served from the
        // wrong member shows up.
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
    // Index 33 is one past the 32 attributes, and counting starts at 1, so 0 is refused too.
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 29, got, value));
    EXPECT_FALSE(c.GetVariable(0, got, value));
}

TEST_F(Frame, OnlyTheTwoSignalsPostEachWriteOnceAndOnlyWithNotification) {
    Make(0);
    for (const AttributeCase& a : kAttributes) {
        Clear();
        ASSERT_TRUE(host.Write(*e, a.aid, QelData(2.0)));  // 2: neither signal acts on it
        // 0x3001E >> 16 is 3 and expects one message; 0x4001E >> 16 is 4 and expects none. Just
        // rows 2 and 4 have a 3 there.
        EXPECT_EQ(Posts().size(), (a.aid >> 16) == 3 ? 1u : 0u) << a.position;
        EXPECT_EQ(Num(r().*a.member), 2.0) << a.position;
    }
    Clear();
    host.Write(*e, aid::AID_3_195, QelData(5.0));
    // Attribute 195 of group 3 is 0x300C3, as 195 is 0xC3. The message carries the id and the
    // value written.
    EXPECT_THAT(Posts(), ElementsAre("PostLogicMessage(key:changed, aid:0x300C3, 5)"));
    r().notifyEnabled = false;
    Clear();
    host.Write(*e, aid::AID_3_30, QelData(1.0));
    EXPECT_TRUE(Posts().empty());
    EXPECT_EQ(Num(r().homeDataSignal), 1);  // no message, so nothing took the data
    // Switched on again so that the silence of the next write comes from the attribute and not
    // from the switch.
    r().notifyEnabled = true;
    Clear();
    host.Write(*e, aid::AID_POS_Y, QelData(1.0));  // the base's: this level posts nothing
    EXPECT_TRUE(Posts().empty());
}

TEST_F(Frame, ValuesAreReadFreshAndBoundsAreKeptApart) {
    Make(0);
    C& c = r();
    // Written straight to the member, past SetValue, so the read below must fetch the member's
    // present value.
    c.homeModelIndex = QelData(1.0);
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_2_305), v));
    EXPECT_EQ(v.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(Num(v), 1);
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_4_30), -5));
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_4_30), v));
    EXPECT_EQ(Num(v), -5);
    EXPECT_FALSE(c.GetValue(qel::Aid(0x3001F), v));  // served by no level
}

TEST_F(Frame, TheKindIsAtSixtyFourEntryElevenIsFinParticleAndTheKeyAtFiftySixRunsSortir) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(64));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    // The room's entries follow the base's in one shared array, so entry numbers are offsets from
    // here and not absolute indexes.
    const int32_t first = c.qelLevel_.firstLogic;
    EXPECT_EQ(c.logicCount, first + 21);
    const T_LOGICENTRY& fin = c.logicEntries[first + 11];
    // The room's keys run from 43 in entry order, so entry 11 holds 43 + 11 = 54.
    EXPECT_EQ(fin.key, static_cast<uint32_t>(Host::id(54)));
    EXPECT_EQ(fin.spare, 0);
    EXPECT_EQ(fin.timerArg, 0);
    // Entry 11 is FinParticle's; the key at 56 runs Sortir (its yes reports the choices).
    EXPECT_EQ(C::kFinParticle, 54);
    Clear();
    // Called through the entry itself, without a key lookup, so the two calls prove which script
    // this entry holds. The first argument is empty because no particle was set.
    EXPECT_TRUE(c.logicEntries[first + 11].trampoline(&c, nullptr));
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(empty, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(id#54)"));
    Clear();
    EXPECT_TRUE(host.Run(*e, static_cast<uint32_t>(Host::id(56)), {QelData(1.0)}));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), SizeIs(13));
}

TEST_F(Frame, BitFourRunsNothingOfTheRoomsOwnAndBitTwoRunsOnLoad) {
    Make(0);
    Clear();
    host.Activate(*e, 4);
    EXPECT_THAT(Calls(), IsEmpty());
    // The record is still empty after bit 4, so the first name in it is the first call made for
    // bit 2.
    host.Activate(*e, 2);
    EXPECT_EQ(Names().front(), "HIDE");
    // The base's LogicActivate stays in place and answers its key.
    Clear();
    EXPECT_TRUE(Run(CTracker_log::kLogicActivate));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Frame, InitGivesFiftyFourMembersTheirValuesAndLeavesTheOthersEmpty) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "home", 0);  // no world written
    const C& c = r();
    // Walks the members as a row of 86 values, which needs them declared next to each other and in
    // this order. The Place checks at the end pin numbers 39, 82 and 85; a member added or moved
    // shifts the numbers used here.
    const QelData* first = &c.extraNumber;
    for (int32_t m = 0; m < 86; ++m) {
        const QelData& v = first[m];
        // These are 26 + 1 + 3 + 2 = 32 empty members, which leaves 86 - 32 = 54 with a value.
        const bool empty = m <= 25 || m == 38 || (m >= 74 && m <= 76) || m == 82 || m == 83;
        if (empty) {
            EXPECT_TRUE(v.IsEmpty()) << m;
            continue;
        }
        ASSERT_EQ(v.GetType(), QelData::TYPE_NUMBER) << m;
        const double expected = m == 39 ? 1 : (m == 59 || m == 60) ? -1 : 0;
        EXPECT_EQ(Num(v), expected) << m;
    }
    EXPECT_EQ(qel::test::Place(c.extraNumber, c.exitAsked), 85);
    EXPECT_EQ(qel::test::Place(c.extraNumber, c.homeModel), 39);
    EXPECT_EQ(qel::test::Place(c.extraNumber, c.clickedObject), 82);
}

TEST_F(Frame, ATableTheBaseRefusesOrOneTooShortFailsInitAndSetsNothing) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "home");
    EXPECT_FALSE(host.Init(*e));
    // A successful Init gives this member 1, so empty means that no starting value was set.
    EXPECT_TRUE(r().homeModel.IsEmpty());
    Fresh(C::kTableShare - 1);  // no second piece of music
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().homeModel.IsEmpty());
    // A null trampoline shows that the failed Init did not fill the room's entries either.
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].trampoline, nullptr);
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().homeModel), 1);
}

TEST_F(Frame, ACopyHasItsOwnTableAndUseAndAnAssignmentKeepsTheTargetsUse) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    Element& a = host.Create(kModule, table, Host::id(C::kKind), "a");
    ASSERT_TRUE(host.Init(a));
    Element& b = host.Create(kModule, table, Host::id(C::kKind), "b");
    ASSERT_TRUE(host.Init(b));
    C& ca = *static_cast<C*>(a.logic());
    C& cb = *static_cast<C*>(b.logic());
    const int32_t before = Uses();
    {
        C copy(ca);
        // The copy counts as one more user of the library, and the end of this scope must give
        // that use back.
        EXPECT_EQ(Uses(), before + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, ca.qelLevel_.idInfo);
        copy.homeModel = QelData(2.0);
    }
    EXPECT_EQ(Uses(), before);
    EXPECT_EQ(Num(ca.homeModel), 1);
    cb.homeModel = QelData(2.0);
    // The values move across, but each side keeps its own table and its own single use. A shared
    // table pointer would leave two owners for one table.
    ca = cb;
    EXPECT_EQ(Uses(), before);
    EXPECT_EQ(Num(ca.homeModel), 2);
    EXPECT_NE(ca.qelLevel_.idInfo, cb.qelLevel_.idInfo);
    // An element never initialised frees no table and gives its use back.
    Element& never = host.Create(kModule, table, Host::id(C::kKind), "never");
    // Creation alone takes the use; the table comes with Init, so its pointer is still null here.
    EXPECT_EQ(Uses(), before + 1);
    EXPECT_EQ(static_cast<C*>(never.logic())->qelLevel_.idInfo, nullptr);
    host.Destroy(never);
    EXPECT_EQ(Uses(), before);
}

TEST_F(Frame, WithoutKillNothingStaysBoundAndWithoutTheHooksAllIsBound) {
    FromVariant("variant-missing-KILL");
    qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_FALSE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(binding.lpiLibrary, nullptr);
    // HIDE is not the function the variant lacks, yet it is unbound too: the binding is all or
    // nothing.
    EXPECT_EQ(binding.Proc(qel::lpi::Id::HIDE), nullptr);
    ASSERT_TRUE(host.Init(*e));
    Clear();
    // 7 sets the bits 1, 2 and 4 together.
    host.Activate(*e, 7);  // the scripts run and call nothing
    EXPECT_THAT(Calls(), IsEmpty());
    host.Destroy(*e);
    // An element that took no use must give none back, or the count would fall to -1.
    EXPECT_EQ(binding.lpiUseCount, 0);
    FromVariant("variant-no-hooks");
    EXPECT_TRUE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::KILL), nullptr);
    host.Destroy(*e);
    // Set before Fresh() because the hook answers during creation.
    host.lpiInitResult = false;  // a hook that refuses: freed again, nothing bound
    Fresh();
    EXPECT_FALSE(r().qelLevel_.bound);
    EXPECT_EQ(binding.lpiLibrary, nullptr);
    EXPECT_EQ(binding.lpiUseCount, 0);
}

// Without a surface no script of the room's own acts: none calls the engine, the band script
// leaves its loop index alone though the home data hold a band colour, and the block scripts
// leave the catalogue's block alone though blocks to show and put away are named, and the
// chosen object is not taken out of the catalogue.
TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseCallsNothingAndKeepsItsValues) {
    Make(0);
    r().homeData = Numbers({0, 5});
    // The negative numbers here and below are markers: a script that ran past its surface check
    // would overwrite them.
    r().loopIndex = QelData(-7.0);
    r().displayBlock = QelData(4.0);
    r().offBlock = QelData(5.0);
    r().indexBlock = QelData(-3.0);
    // Two objects, so that index 1 names a real entry and an empty catalogue can't be the reason
    // that nothing is taken.
    r().catalogueObjects = Pile({Obj(*home1), Obj(*home2)});
    r().objectIndex = QelData(1.0);
    r().workObject = QelData(-11.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().loopIndex), -7);
    EXPECT_EQ(Num(r().indexBlock), -3);
    EXPECT_TRUE(r().workObject == QelData(-11.0)) << "no object taken out of the catalogue";
}

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first, then the room's 21
    // Keys 43 to 63 inclusive make the 21 entries, in entry order.
    for (int32_t index = 43; index <= 63; ++index) keys.push_back(index);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const AttributeCase& a : kAttributes) attributes.push_back(a.aid);
    // The engine functions the room binds, 28 in all. A script that starts to use another one
    // needs it added here.
    const std::vector<Id> binding = {
        Id::HIDE, Id::GETUSERSID, Id::PILEENTRY, Id::CALLBACKONEVENT, Id::QELLOGTOASP, Id::SETCAMERA,
        Id::GETPILESIZE, Id::SETGRAVITY, Id::STARTANIMSCALE, Id::STARTLOGIC, Id::GETTRACKER, Id::GETPARENT,
        Id::SETPILEINDEX, Id::SHOW, Id::DISPLAYLABEL, Id::SETPARENT, Id::SETPOSITION, Id::FXSETPARAM,
        Id::SOUNDSTART2, Id::FLOOR, Id::CHECKPILE, Id::CHANGETEXTURE, Id::STARTANIMCOLOR, Id::SETBOUNDINGBOX,
        Id::STOPLOGIC, Id::ASKQUESTION, Id::ITER, Id::KILL};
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
