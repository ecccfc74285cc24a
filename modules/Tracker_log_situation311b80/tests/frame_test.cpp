// The room's frame: the factory and its kind, Init's keys and start values, the 53 attributes
// with their posts, the slots of the script methods, and the methods without a surface.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace race_room_test;
using qel::test::SlotOf;

namespace {

// GetVariable numbers from 1 with these first, so the room's attribute i is at 4 + i.
constexpr int32_t kBaseAttributes = 4;  // served by the room base
// The attributes in GetVariable's order.
constexpr int32_t kAttributes[] = {
    aid::AID_3_283, aid::AID_3_264, aid::AID_3_184, aid::AID_3_189,       aid::AID_3_190,   aid::AID_3_193,
    aid::AID_TRACKER_SIGNAL, aid::AID_3_185, aid::AID_3_709, aid::AID_1_523, aid::AID_1_654, aid::AID_PLAYER_SLOTS,
    aid::AID_RANKING, aid::AID_4_264, aid::AID_4_654, aid::AID_1_567,     aid::AID_CHRONO,  aid::AID_4_192,
    aid::AID_4_185,   aid::AID_4_193, aid::AID_4_188, aid::AID_4_189,     aid::AID_4_190,   aid::AID_4_559,
    aid::AID_4_560,   aid::AID_4_561, aid::AID_4_562, aid::AID_4_563,     aid::AID_4_564,   aid::AID_4_591,
    aid::AID_4_51,    aid::AID_4_40,  aid::AID_1_51,  aid::AID_OBJECT_PILE, aid::AID_4_494, aid::AID_4_558,
    aid::AID_4_467,   aid::AID_1_192, aid::AID_1_507, aid::AID_CONTROLLER, aid::AID_1_494,  aid::AID_SAVE_PILE,
    aid::AID_1_449,   aid::AID_1_450, aid::AID_2_305, aid::AID_2_306,     aid::AID_1_398,   aid::AID_1_393,
    aid::AID_1_351,   aid::AID_1_392, aid::AID_1_448, aid::AID_1_52,      aid::AID_1_731,
};
// The list is written out by hand instead of being taken from C::kAttributes, so a reordering
// there fails the test instead of passing along with it.
static_assert(std::size(kAttributes) == 53);

class Frame : public Room {
protected:
    // Makes a room without running Init, so a test can start it itself, or give it a table that is
    // too short and see it refused.
    Element& Bare(int32_t size = C::kTableShare, const std::string& label = "room") {
        return host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), label);
    }
};

TEST_F(Frame, TheFactoryMakesItsKindOnlyAndInitKeysEntryIAtTwoPlusI) {
    host.LoadModule(kModule);
    // 36 is the key of OnEvent, one below the kind 37, so a neighbouring record of the same table
    // is not taken for the kind.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(36)), std::runtime_error);
    Element& bare = Bare();
    ASSERT_TRUE(host.Init(bare));
    C& c = *static_cast<C*>(bare.logic());
    EXPECT_EQ(c.GetKid(), Host::id(37));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    // The base contributes one entry that stands first, which is why the room's entry i is found
    // at logicEntries[1 + i].
    EXPECT_EQ(c.GetLogicCount(), 1 + 35);
    EXPECT_EQ(c.GetVariableCount(), kBaseAttributes + 53);
    for (int32_t i = 0; i < 35; ++i) {
        const T_LOGICENTRY& entry = c.logicEntries[1 + i];
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(2 + i))) << i;
        // A period of 0 and an empty reference mean that Init registers the entries without
        // starting any of them; the timers come later, from OnLoad.
        EXPECT_EQ(entry.period, 0) << i;
        EXPECT_TRUE(entry.ref.IsEmpty()) << i;
    }
    // The script methods follow the base's LogicActivate in table order, without it.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::CheckZone), 32);
    EXPECT_EQ(SlotOf(&C::OnSave), 55);
    // LogicActivate is entry 24 but keeps the base's slot, so the numbering closes over it:
    // entries 0 to 23 have slot 32 + entry, and from ChronoAffich, entry 25, it is 31 + entry.
    // OnEvent, entry 34, is thus at 65.
    EXPECT_EQ(SlotOf(&C::ChronoAffich), 56);
    EXPECT_EQ(SlotOf(&C::OnEvent), 65);
    // A table without the second finish sound (index 43) is refused before anything is set.
    Element& shortOne = Bare(C::kTableShare - 1, "short");
    // A table of 43 records ends at index 42. resultDelay is checked because InitialValues would
    // have set it to 15000, so finding it empty shows that the refusal came first.
    EXPECT_FALSE(host.Init(shortOne));
    EXPECT_TRUE(static_cast<C*>(shortOne.logic())->resultDelay.IsEmpty());
}

// Covers the three kinds of start a member can have: a number, an object reference that refers to
// nothing, and empty.
TEST_F(Frame, InitGivesTheStartValuesAndLeavesTheAttributesEmpty) {
    Element& bare = Bare();
    ASSERT_TRUE(host.Init(bare));
    const C& c = *static_cast<C*>(bare.logic());
    const std::pair<const QelData*, double> numbers[] = {
        {&c.chronoSeconds, 0},   {&c.playerCount, 1},     {&c.announcedCount, 1},  {&c.localRacing, 1},
        {&c.zoneCount, 6},       {&c.hudLeft, 3},         {&c.hudTop, 80},         {&c.hudGap, 2},
        {&c.chronoSize, 50},     {&c.rankLineSize, 40},   {&c.lapLineSize, 40},    {&c.mapOriginA, 46500},
        {&c.mapOriginB, 23200},  {&c.mapExtentB, 57300},  {&c.mapExtentA, 47115},  {&c.mapScreenX, 0.86229508},
        {&c.mapScreenY, 0.64347826}, {&c.mapScreenH, 0.17}, {&c.mapScreenW, 0.10491803}, {&c.resultDelay, 15000},
        {&c.gainThreshold, 35},  {&c.savedSetting, 2},    {&c.cameraWanted, 0.4},  {&c.cameraCurrent, 0.4},
        {&c.cameraOnFoot, 0.4},  {&c.cameraMounted, 0.8}, {&c.freeCamera, 0},      {&c.speechBusy, 0},
    };
    for (const auto& [member, value] : numbers) {
        // The type is checked apart from the value, so that a start value of 0 is told from a
        // member that was never set.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER) << value;
        EXPECT_EQ(Num(*member), value);
    }
    // These must be of object type even though they refer to nothing, which an empty value would
    // not be.
    for (const QelData* m : {&c.zoneObject, &c.minimapPlayer, &c.speechText, &c.cameraTarget})
        EXPECT_TRUE(qel::IsFree(*m) && m->IsObject());
    // Two groups are sampled here: attribute members, which wait for a write from outside, and
    // members such as localUser and rainEffect that InitialValues leaves out.
    for (const QelData* m : {&c.localUser, &c.work5, &c.rainEffect, &c.missileSignal, &c.currentZone, &c.savePile})
        EXPECT_TRUE(m->IsEmpty());
    // The distance is counted in members, so 106 from first to last confirms the 107 members of
    // the header in their order. work5 at 59 checks a point in the middle, where a swap of
    // equal-sized members elsewhere would not show.
    EXPECT_EQ(qel::test::Place(c.missileSignal, c.freeCamera), 106);
    EXPECT_EQ(qel::test::Place(c.missileSignal, c.work5), 59);
}

// Ties an attribute's position among the room's own, counted from 1, to its identifier and its
// member. A pair swapped in C::kAttributes could still pass a check of the count, but not this
// one.
const qel::test::AttributeRow<C> kMembers[] = {
    {1, aid::AID_3_283, &C::missileSignal}, {2, aid::AID_3_264, &C::chronoStartSignal}, {3, aid::AID_3_184, &C::resultSignal},
    {4, aid::AID_3_189, &C::playerCountSignal}, {5, aid::AID_3_190, &C::partialRankSignal}, {6, aid::AID_3_193, &C::finishSignal},
    {7, aid::AID_TRACKER_SIGNAL, &C::lapSignal}, {8, aid::AID_3_185, &C::trapSignal}, {9, aid::AID_3_709, &C::trapVictim},
    {10, aid::AID_1_523, &C::missileTarget}, {11, aid::AID_1_654, &C::lapCount}, {12, aid::AID_PLAYER_SLOTS, &C::playerSlots},
    {13, aid::AID_RANKING, &C::ranking}, {14, aid::AID_4_264, &C::finishTimes}, {15, aid::AID_4_654, &C::lapsDone},
    {16, aid::AID_1_567, &C::served567}, {17, aid::AID_CHRONO, &C::chronoServed}, {18, aid::AID_4_192, &C::zonePolygon1},
    {19, aid::AID_4_185, &C::zonePolygon2}, {20, aid::AID_4_193, &C::zonePolygon3}, {21, aid::AID_4_188, &C::zonePolygon4},
    {22, aid::AID_4_189, &C::zonePolygon5}, {23, aid::AID_4_190, &C::zonePolygon6}, {24, aid::AID_4_559, &C::zoneObjects1},
    {25, aid::AID_4_560, &C::zoneObjects2}, {26, aid::AID_4_561, &C::zoneObjects3}, {27, aid::AID_4_562, &C::zoneObjects4},
    {28, aid::AID_4_563, &C::zoneObjects5}, {29, aid::AID_4_564, &C::zoneObjects6}, {30, aid::AID_4_591, &C::allZoneObjects},
    {31, aid::AID_4_51, &C::lodObjects}, {32, aid::AID_4_40, &C::lodStates}, {33, aid::AID_1_51, &C::lodDistance},
    {34, aid::AID_OBJECT_PILE, &C::sceneObjects}, {35, aid::AID_4_494, &C::shownZoneObjects}, {36, aid::AID_4_558, &C::zoneObjectsWork},
    {37, aid::AID_4_467, &C::zoneObjectsNext}, {38, aid::AID_1_192, &C::currentZone}, {39, aid::AID_1_507, &C::watchedObject},
    {40, aid::AID_CONTROLLER, &C::controller}, {41, aid::AID_1_494, &C::cameraObject}, {42, aid::AID_SAVE_PILE, &C::savePile},
    {43, aid::AID_1_449, &C::speechParam1}, {44, aid::AID_1_450, &C::speechParam2}, {45, aid::AID_2_305, &C::served305},
    {46, aid::AID_2_306, &C::served306}, {47, aid::AID_1_398, &C::served398}, {48, aid::AID_1_393, &C::served393},
    {49, aid::AID_1_351, &C::served351}, {50, aid::AID_1_392, &C::served392}, {51, aid::AID_1_448, &C::served448},
    {52, aid::AID_1_52, &C::served52}, {53, aid::AID_1_731, &C::served731},
};

// Written with notification off: the mailboxes would run their requests and empty themselves.
TEST_F(Frame, EachAttributeIsStoredInItsOwnMember) {
    Element& bare = Bare();
    ASSERT_TRUE(host.Init(bare));
    static_cast<C*>(bare.logic())->notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, bare, kMembers);
}

// Reads the attributes by position first and then writes them one at a time to see which of them
// post.
TEST_F(Frame, TheAttributesInOrderAndOnlyTheNineMailboxesPost) {
    Element& bare = Bare();
    ASSERT_TRUE(host.Init(bare));
    // Posting depends on notification being on, so without this the mailboxes would stay silent
    // too and the count of one below would fail.
    host.EnableNotify(bare);
    C& c = *static_cast<C*>(bare.logic());
    int32_t attribute = 0;
    QelData value;
    // The room's attributes are at positions 5 to 57; 58 is past the end and must return false.
    for (int32_t i = 1; i <= 53; ++i) {
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + i, attribute, value)) << i;
        EXPECT_EQ(attribute, kAttributes[i - 1]) << i;
    }
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 54, attribute, value));
    ASSERT_TRUE(c.GetVariable(kBaseAttributes, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_623);  // the base's last
    for (int32_t a : kAttributes) {
        // The trace is cleared before each write, so the count of posts belongs to that attribute
        // alone. The kind is read out of the identifier, which also covers AID_TRACKER_SIGNAL,
        // whose name does not show it.
        host.ClearTrace();
        ASSERT_TRUE(host.Write(bare, a, QelData(-99.0))) << a;
        EXPECT_EQ(host.lines("PostLogicMessage").size(), qel::AidKind(a) == 3 ? 1u : 0u) << a;
    }
    // A number is read back fresh, a pile whole; another identifier goes to the base.
    ASSERT_TRUE(host.Write(bare, aid::AID_CHRONO, QelData(12.5)));
    EXPECT_EQ(host.read(bare, aid::AID_CHRONO).GetType(), QelData::TYPE_NUMBER);
    ASSERT_TRUE(host.Write(bare, aid::AID_PLAYER_SLOTS, NumberPile({4, 5})));
    EXPECT_THAT(qel::test::PileNumbers(host.read(bare, aid::AID_PLAYER_SLOTS)), ElementsAre(4, 5));
    // An identifier the room does not list is passed to the base, which accepts AID_POS_X;
    // AID_BASIC_SIGNAL is served by neither, so the write fails.
    EXPECT_TRUE(host.Write(bare, aid::AID_POS_X, QelData(1.0)));
    EXPECT_FALSE(host.Write(bare, aid::AID_BASIC_SIGNAL, QelData(1.0)));
}

TEST_F(Frame, CopiesOwnTheirTablesAndTheBaseKeyRunsTheRoomsLogicActivate) {
    Make();
    // work2 is the member the check uses to tell a copy from its source; any plain member would
    // do.
    qel::test::ExpectDeepCopy<CTracker_log>(r(), [](C& c) -> QelData& { return c.work2; });
    // A pile with one recognisable entry, so that the CLEANPILE in the trace can be tied to
    // savePile.
    r().savePile = NumberPile({9});
    Clear();
    // Runs the override through key 26. The cleaning of the save pile is the room's own behaviour
    // and shows that the call arrived in its LogicActivate and not in the base's.
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(CallsOf("CLEANPILE"), ElementsAre("CLEANPILE([9])"));
}

TEST_F(Frame, EveryScriptMethodNeedsASurfaceAndTheBindingIsAllOrNothingInItsOrder) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    using namespace qel::lpi;
    // The same 39 names in the same order as QEL_MODULE lists them, so a name added there has to
    // be added here at the same place.
    const std::vector<Id> order = {
        GETPOSITION.id,  STOPLOGIC.id,    STARTLOGIC.id,  TESTPOLYGON.id,  GETPILESIZE.id,      PILEENTRY.id,
        CHECKPILE.id,    UPDATEPOSITION.id, HIDE.id,      REMOVEPILEINDEX.id, SHOW.id,          ABS.id,
        SHOWOUTPUTENCENTRY.id, FLOOR.id,  STARTDIRE.id,   SETCAMERA.id,    SETPARENT.id,        SETPOSITION.id,
        DISPLAYLABEL.id, SOUNDSTART2.id,  LISTINIT.id,    FXSETPARAM.id,   GETDISTANCE.id,      FXSHOWHIDE.id,
        SETPILEINDEX.id, GETUSERSID.id,   ISPLAYER.id,    SHOW3DLABELS.id, WATCH.id,            CHANGEKEYBINDING.id,
        BLOCKUSER.id,    CLEANPILE.id,    ADDPILE.id,     DISPLAYNUMBER.id, SOUNDSTOP.id,       LISTSETFORMAT.id,
        LISTADDENTRY.id, LISTSHOW.id,     SETCAMERAPOS.id};
    const qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), ElementsAreArray(order));
    // The room made at the start goes first, since the last check works on the module with rooms
    // of its own.
    host.Destroy(*e);
    // Withholding the single name ADDPILE is enough to test the rule: the other 38 must then stay
    // unbound as well.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE"});
}

}  // namespace
