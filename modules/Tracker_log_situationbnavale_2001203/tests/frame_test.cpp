// The room's frame: the factory, Init's table and key mapping, the initial values, the fifty
// attributes and which writes post, copies, and the binding of its entry points.
#include "base_checks.h"
#include "element_test.h"
#include "room_fixture.h"

using namespace bnavale_test;
using qel::test::SlotOf;

namespace {

// GetVariable counts from 1, so the base answers 1 to 4 and the room's fifty follow at 5 to 54.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// The attribute list in GetVariable's order, with the identifier in decimal.
struct AttributeCase {
    // The upper 16 bits hold the first number of an AID name and the lower 16 the second: 65737 is
    // 65536 + 201, the member attr1_201, and 131378 is 2 * 65536 + 306, attr2_306.
    int32_t aid;
    // A pointer to member lets one loop set and read each attribute's field directly, beside the
    // access through its identifier.
    QelData C::*member;
};
// The row order is part of the check: row n, counted from 1, is expected at GetVariable index 4 +
// n. A row added or moved here has to match the same change in the class.
const AttributeCase kAttributes[] = {
    {196800, &C::trackerSignal},    {66031, &C::controller},       {262651, &C::objectPile},
    {262174, &C::extraPile},        {262864, &C::shipClickPile1},  {262865, &C::shipClickPile2},
    {262866, &C::shipClickPile3},   {262867, &C::shipClickPile4},  {262868, &C::shipClickPile5},
    {262401, &C::shipPile},         {262389, &C::fleetSinkEffectPile}, {262568, &C::shootSinkEffectPile},
    {262395, &C::firePool},         {262407, &C::smokePool},       {262396, &C::firePoolInUse},
    {262402, &C::smokePoolInUse},   {262294, &C::sunkSquares},     {262449, &C::fleetSquarePile},
    {262647, &C::fleetCellPile},    {262646, &C::shootCellPile},   {262483, &C::shootSquarePile},
    {65714, &C::clickedSquare2},    {65718, &C::clickedSquare},    {65716, &C::clickedShip},
    {65715, &C::clickedShip2},      {65717, &C::clickedButton},    {65719, &C::clickedButton2},
    {65576, &C::hoverSquare},       {65731, &C::hoverSquare2},     {65818, &C::opponentRoom},
    {65962, &C::matchSituation},    {65728, &C::shotCell},         {65721, &C::shotResult},
    {65720, &C::hitShipNumber},     {65608, &C::shooterSide},      {65737, &C::attr1_201},
    {262336, &C::showHidePile1},    {262329, &C::showHidePile2},   {66030, &C::cameraObject},
    {65985, &C::attr1_449},         {65986, &C::attr1_450},        {131378, &C::attr2_306},
    {65934, &C::attr1_398},         {65929, &C::attr1_393},        {65887, &C::attr1_351},
    {65928, &C::attr1_392},         {65984, &C::attr1_448},        {65588, &C::attr1_52},
    {66267, &C::attr1_731},         {262666, &C::savePile},
};

// Unlike Flow, this fixture holds no room of its own. Tests that count binding uses start from
// none, and each test decides whether its element is initialised.
class Frame : public Rooms {
protected:
    // Creates the element but does not run Init, so a test can look at it before, or see Init
    // refuse it. The size is the length of the identifier table handed over, and the label tells
    // elements apart when a test makes several.
    Element& Bare(int32_t size = C::kTableShare, const std::string& label = "room") {
        Element& e = host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), label);
        return e;
    }
    int32_t Uses() { return C::QelLpiBinding().lpiUseCount; }
    // Counts the posts of the whole host, not of one element, so it is useful only after a Clear()
    // and with one element writing.
    size_t Posts() const { return host.lines("PostLogicMessage").size(); }
};

TEST_F(Frame, TheFactoryMakesOnlyItsKindAndTheClassAddsOneDerivedLevel) {
    host.LoadModule(kModule);
    // Index 97 is in the table but is the key of the last script method, as the methods take 3 to
    // 97. The kind sits right after them at 98, so this tests the nearest wrong identifier.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(97)), std::runtime_error);
    Element& e = Bare();
    ASSERT_TRUE(host.Init(e));
    C& c = R(e);
    EXPECT_EQ(c.GetKid(), Host::id(98));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_EQ(c.GetLogicCount(), 1 + 95);  // the base's LogicActivate, then the room's
    EXPECT_EQ(c.qelLevel_.firstLogic, 1);
    EXPECT_EQ(c.GetVariableCount(), kBaseAttributes + 50);
    EXPECT_EQ(c.GetExperienceCount(), 0);
    // The script methods follow the base's LogicActivate in the order of the list.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    // The 95 script methods fill slots 32 to 126 without a gap, so the slot is 32 plus the place
    // in the list. OnValueChanged at 48 is place 16, and MusicFond at 126 is place 94, the last. A
    // virtual method put in between would shift the later slots.
    EXPECT_EQ(SlotOf(&C::CameraF2), 32);
    EXPECT_EQ(SlotOf(&C::OnValueChanged), 48);
    EXPECT_EQ(SlotOf(&C::KelleCase), 78);
    EXPECT_EQ(SlotOf(&C::StopVibrCam), 94);
    EXPECT_EQ(SlotOf(&C::PlanIntro), 119);
    EXPECT_EQ(SlotOf(&C::MusicFond), 126);
}

TEST_F(Frame, InitKeysEntryIAtIndexThreePlusIIdleAndTheTableMustHoldTheSounds) {
    Element& e = Bare();
    ASSERT_TRUE(host.Init(e));
    C& c = R(e);
    // Two offsets are at work: entry 0 belongs to the base, so the room's entry i stands at 1 + i,
    // while its key is table index 3 + i. Question, with i = 13, is thus entry 14 with the key of
    // index 16.
    for (int32_t i = 0; i < 95; ++i) {
        const T_LOGICENTRY& entry = c.logicEntries[1 + i];
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(3 + i))) << i;
        EXPECT_EQ(entry.period, 0) << i;
        EXPECT_EQ(entry.timerArg, 0) << i;
        EXPECT_TRUE(entry.ref.IsEmpty()) << i;
    }
    EXPECT_EQ(c.logicEntries[1 + 13].trampoline, C::kEntries[13].trampoline);  // Question's
    EXPECT_EQ(c.logicEntries[0].key, static_cast<uint32_t>(Host::id(0)));   // the base's
    // A table without the last sound (index 124) is refused.
    Element& shortOne = Bare(C::kTableShare - 1, "short");
    EXPECT_FALSE(host.Init(shortOne));
    // Init gives cameraPosition 0.4 when it succeeds. Finding it empty shows that the table length
    // is checked before the initial values are set.
    EXPECT_TRUE(R(shortOne).cameraPosition.IsEmpty());
}

TEST_F(Frame, KeysRunTheirMethodsAndTheBasesKeyItsLogicActivate) {
    Element& e = MakeRoom("a");
    Clear();
    EXPECT_TRUE(host.RunIndex(e, C::kShowaitFire));
    EXPECT_THAT(Calls(e), ElementsAreArray({"DISPLAYLABEL(9, no-id, 23, empty, empty, 50, 31743, 0.5, 0.9, 6, 1000)"}));
    Clear();
    // The base's key is found and counts as handled, hence true, although the method makes no
    // engine call.
    EXPECT_TRUE(host.RunIndex(e, CTracker_log::kLogicActivate));
    EXPECT_TRUE(Calls(e).empty());  // the base's own, which the room leaves alone
    // Index 2 lies just before the first method key and kKind just after the last, so both are in
    // the table without naming a method. The result is false, unlike the silent but handled key
    // above.
    EXPECT_FALSE(host.RunIndex(e, 2));
    EXPECT_FALSE(host.RunIndex(e, C::kKind));
}

TEST_F(Frame, TheMembersStandInTheOrderOfTheClass) {
    Element& e = Bare();
    const C& c = R(e);
    // Places are counted from trackerSignal, which is 0. Init is not needed, as the check is about
    // where the members stand and not what they hold. Inserting a member in the class moves the
    // place of those after it.
    const std::pair<const QelData*, long> places[] = {
        {&c.userId, 1},         {&c.objectPile, 3},       {&c.shipClickPile1, 12}, {&c.laidShip1, 39},
        {&c.opponentRoom, 47},  {&c.shooterSide, 70},     {&c.layHeight, 94},      {&c.cameraObject, 98},
        {&c.placementChrono, 147}, {&c.savePile, 159},    {&c.cameraStyle, 166},
    };
    for (const auto& [member, place] : places) EXPECT_EQ(qel::test::Place(c.trackerSignal, *member), place) << place;
}

TEST_F(Frame, InitGivesTheInitialValues) {
    Element& e = Bare();
    ASSERT_TRUE(host.Init(e));
    const C& c = R(e);
    qel::test::ExpectStartNumbers(c.trackerSignal, {&c.shipTurn1, &c.shipTurn2, &c.shipTurn3, &c.shipTurn4,
                                  &c.shipTurn5, &c.placementChrono, &c.shotChrono, &c.playerLeaving, &c.matchResult,
                                  &c.musicHandle, &c.endSoundHandle, &c.rotationLock, &c.cameraMode, &c.cameraSpeed,
                                  &c.cameraPreset, &c.savedCameraMode, &c.savedCameraPreset, &c.layHeight,
                                  &c.workEntry}, 0);
    // The placement's and the hover's work numbers, each its own.
    qel::test::ExpectStartNumbers(c.trackerSignal, {&c.carrierOffsetX, &c.carrierOffsetY, &c.carrierOffsetZ,
                                  &c.cameraOffsetX, &c.cameraOffsetY, &c.cameraOffsetZ, &c.squareRed, &c.squareGreen,
                                  &c.squareBlue, &c.pickedRow, &c.pickedColumn, &c.testRow, &c.testColumn, &c.hoverRow,
                                  &c.hoverColumn, &c.hoverTestRow, &c.hoverTestColumn, &c.rowStep, &c.columnStep,
                                  &c.rowStepFirst, &c.columnStepFirst, &c.rowStepLast, &c.columnStepLast,
                                  &c.hoverNeighbourTaken, &c.hoverCellContent, &c.hoverRowStep, &c.hoverColumnStep,
                                  &c.hoverRowStepFirst, &c.hoverColumnStepFirst, &c.hoverRowStepLast,
                                  &c.hoverColumnStepLast}, 0);
    // The slots for laid ships start as objects with no identifier, which is not the same as the
    // empty values checked further down. Code that asks IsObject gets true even before a ship is
    // laid.
    for (const QelData* slot : {&c.laidShip1, &c.laidShip2, &c.laidShip3, &c.laidShip4, &c.laidShip5}) {
        EXPECT_TRUE(slot->IsObject());
        EXPECT_TRUE(slot->GetSITID().IsNone());
    }
    EXPECT_EQ(Num(c.cameraPosition), 0.4);
    EXPECT_EQ(Num(c.appliedCameraPosition), 0.4);
    EXPECT_EQ(Num(c.cameraPositionOnFoot), 0.4);
    EXPECT_EQ(Num(c.cameraPositionMounted), 0.8);
    for (const QelData* m : {&c.trackerSignal, &c.shipInHand, &c.heldShip, &c.shooterSide, &c.cameraStyle, &c.hitShip,
                             &c.opponentRoom})
        EXPECT_TRUE(m->IsEmpty());
    // Read through the host this time, so a signal not yet set is also empty to someone asking for
    // the attribute.
    EXPECT_TRUE(host.read(e, aid::AID_TRACKER_SIGNAL).IsEmpty());
}

TEST_F(Frame, GetVariableHandsOutTheFiftyAttributesAfterTheBasesAndTheBaseBefore) {
    Element& e = Bare();
    ASSERT_TRUE(host.Init(e));
    C& c = R(e);
    ASSERT_EQ(c.qelLevel_.firstVariable, kBaseAttributes);
    int32_t n = 0;
    for (const AttributeCase& a : kAttributes) {
        ++n;
        // Each member gets a number of its own, so a mix-up between two rows shows. Row 1 gives
        // 1001 at index 5 with identifier 196800, and row 50 gives 1050 at index 54.
        c.*a.member = QelData(1000.0 + n);
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + n, got, value)) << n;
        EXPECT_EQ(got, a.aid) << n;
        EXPECT_EQ(Num(value), 1000.0 + n) << n;
    }
    int32_t got = 0;
    QelData value;
    EXPECT_TRUE(c.GetVariable(kBaseAttributes, got, value));  // the base's last
    EXPECT_EQ(got, aid::AID_1_623);
    // Index 55 is one past the last attribute, and 0 below is one before the first, because the
    // count starts at 1.
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 51, got, value));
    EXPECT_FALSE(c.GetVariable(0, got, value));
}

TEST_F(Frame, OnlyTheSignalPostsAChangeMessageAndOnlyWithNotification) {
    Element& e = host.create(kModule, C::kKind, C::kTableShare, 0, "room");
    for (const AttributeCase& a : kAttributes) {
        Clear();
        ASSERT_TRUE(host.Write(e, a.aid, QelData(8.0)));  // 8: a signal that does nothing
        // The write must reach the member for each row, but one row of the fifty posts. A new
        // attribute that should notify needs this condition widened.
        EXPECT_EQ(Posts(), a.aid == aid::AID_TRACKER_SIGNAL ? 1u : 0u) << a.aid;
        EXPECT_EQ(Num(R(e).*a.member), 8) << a.aid;
    }
    Clear();
    host.Write(e, aid::AID_TRACKER_SIGNAL, QelData(7.0));
    // The message carries the attribute identifier, 196800 written in hex, and the new value.
    // These are the two arguments the handler is given.
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAreArray({"PostLogicMessage(key:changed, aid:0x300C0, 7)"}));
    // Signal 1 would otherwise be posted like the 7 above, so the switch alone accounts for the
    // missing message.
    R(e).notifyEnabled = false;
    Clear();
    host.Write(e, aid::AID_TRACKER_SIGNAL, QelData(1.0));
    EXPECT_EQ(Posts(), 0u);
    // Not one of the fifty: the base answers.
    QelData v;
    EXPECT_TRUE(R(e).GetValue(qel::Aid(aid::AID_POS_Y), v));
    EXPECT_FALSE(R(e).SetValue(qel::Aid(aid::Make(1, 999)), QelData(1.0)));
}

TEST_F(Frame, GetValueHandsOutANumberFreshAndAPileOrObjectWhole) {
    Element& e = MakeRoom("a");
    C& c = R(e);
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_1_192), 1));
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_1_192), 81));
    c.shotCell = QelData(30.0);
    // Puts a bound on the member itself. If GetValue copied the whole value, the lower bound read
    // back would be 1; the 0 expected below shows that the number alone is handed out.
    c.shotCell.SetDoubleMinValue(1);
    const QelData cell = host.read(e, aid::AID_1_192);
    EXPECT_EQ(Num(cell), 30);
    EXPECT_EQ(cell.GetDoubleMinValue(), 0);
    QelData bound;
    // The bound has not gone from the attribute: it is still given by GetMinValue, the call meant
    // for it.
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_1_192), bound));
    EXPECT_EQ(Num(bound), 1);
    EXPECT_EQ(host.read(e, aid::AID_4_257), PileOf(W(e).ships));
    EXPECT_EQ(host.read(e, aid::AID_1_494), Obj(W(e).Entry(55)));
}

TEST_F(Frame, ScriptsWithoutASurfaceDoNothing) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    // Built without a surface and outside the host, so a script that went past its surface check
    // would have no engine to call.
    C bare(nullptr);
    ASSERT_TRUE(bare.Init(static_cast<int32_t>(table.size()), table.data()));
    bare.layRefused = QelData(1.0);  // an earlier refusal stays told
    // The 1 + i skips the base's entry, and each of the 95 trampolines must return false. The
    // layRefused set above serves as a marker: a script that reset it before checking the surface
    // would be caught after the loop.
    for (int32_t i = 0; i < 95; ++i) EXPECT_FALSE(bare.logicEntries[1 + i].trampoline(&bare, nullptr)) << i;
    EXPECT_EQ(Num(bare.layRefused), 1);
    // A bare element has no engine to call; a bound room shows that no call is made either.
    Element& e = MakeRoom("a");
    R(e).layRefused = QelData(1.0);
    // The same rule on a room that does have an engine, where a call made by mistake would be
    // recorded instead of failing outright.
    qel::test::ExpectOwnScriptsNeedASurface(host, R(e));
    EXPECT_EQ(Num(R(e).layRefused), 1);
}

TEST_F(Frame, ACopyHoldsItsOwnTablesAndBindingUseAndAssignmentKeepsTheTargets) {
    Element& a = MakeRoom("a");
    C& source = R(a);
    // Both levels: entries, identifier tables and the base's binding use.
    qel::test::ExpectDeepCopy<CTracker_log, C>(source, [](C& c) -> QelData& { return c.shipTurn3; });
    // The helper was given this member to work on, so it is put back to 0 for the check at the end
    // that the copy's change did not reach the source.
    source.shipTurn3 = QelData(0.0);
    // The room level's own binding use.
    const int32_t before = Uses();
    {
        C copy(source);
        EXPECT_EQ(Uses(), before + 1);
        EXPECT_NE(copy.logicEntries, source.logicEntries);
        EXPECT_NE(copy.qelLevel_.idInfo, source.qelLevel_.idInfo);
        EXPECT_EQ(copy.GetKid(), source.GetKid());
        EXPECT_EQ(copy.objectPile, source.objectPile);
        // Changes the identifier in the copy's own table. GetKid reads the kind from there, so -7
        // later tells whose table an object is using.
        copy.qelLevel_.idInfo[C::kKind].id = -7;
        copy.shipTurn3 = QelData(1.0);
        {
            // The target takes a use when it is constructed. The assignment must add none, so the
            // count is before + 2 and not + 3.
            C target(nullptr);
            target = copy;
            EXPECT_EQ(Uses(), before + 2);  // the target keeps its own use
            EXPECT_EQ(target.GetKid(), -7);
            EXPECT_NE(target.qelLevel_.idInfo, copy.qelLevel_.idInfo);
            EXPECT_EQ(Num(target.shipTurn3), 1);
            // Assigns the object to itself through a reference. An assignment that released its
            // table before copying from the other side would lose the -7 here.
            C& same = target;
            target = same;
            EXPECT_EQ(target.GetKid(), -7);
        }
    }
    // Both the copy and the target have given back their uses on leaving their blocks; one too
    // many or too few would show in this count.
    EXPECT_EQ(Uses(), before);
    EXPECT_EQ(source.GetKid(), Host::id(C::kKind));
    EXPECT_EQ(Num(source.shipTurn3), 0);
}

TEST_F(Frame, BindsItsThirtyEightEntryPointsOncePerLibraryAllOrNothing) {
    using Id = qel::lpi::Id;
    qel::LpiBinding& binding = C::QelLpiBinding();
    const Id expected[] = {
        Id::SETCAMERA,        Id::SETPARENT,    Id::SETPOSITION,     Id::SETCAMERAOFFSETS, Id::SETCAMERAPOS,
        Id::GETUSERSID,       Id::ISPLAYER,     Id::CHANGEKEYBINDING, Id::PILEENTRY,       Id::CALLBACKONEVENT,
        Id::QELLOGTOASP,      Id::STARTLOGIC,   Id::SOUNDSTOP,       Id::SOUNDSTART2,      Id::DISPLAYLABEL,
        Id::ASKQUESTION,      Id::STOPLOGIC,    Id::SHOW,            Id::BLOCKUSER,        Id::FXSHOWHIDE,
        Id::HIDE,             Id::STARTANIMCOLOR, Id::DISPLAYNUMBER, Id::CHECKPILE,        Id::STARTANIMROTATE,
        Id::FXSETPARAM,       Id::ITER,         Id::ADDPILE,         Id::SETPILEINDEX,     Id::FLOOR,
        Id::GETPOSITION,      Id::STARTANIMTRANSLATE, Id::STARTANIMTRANSLATE2, Id::STOPANIMPROC, Id::SETCAMVIBRPARAMS,
        Id::GETTRACKER,       Id::MAXPILE,      Id::TYPEOBJET};
    // Compared in order and in number, so an entry point added to the class has to be added here
    // at the same place.
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), ElementsAreArray(expected));
    Element& a = Bare(C::kTableShare, "a");
    Element& b = Bare(C::kTableShare, "b");
    // An absolute count, which holds because no other element of this class is alive in the test.
    // Creating the element is enough to take a use; Init is not run.
    EXPECT_EQ(binding.lpiUseCount, 2);
    for (Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
    host.Destroy(a);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(b);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // The addresses stay while one element still uses them and are cleared with the last, so
    // nothing may keep a resolved address beyond that.
    for (Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);
    // The library refusing its start binds nothing; the element holds no use and gives none back.
    host.lpiInitResult = false;
    Element& failed = Bare(C::kTableShare, "failed");
    EXPECT_FALSE(R(failed).qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    host.lpiInitResult = true;
    // The refusal is not remembered: once the library starts again, the next element binds
    // normally.
    Element& next = Bare(C::kTableShare, "next");
    EXPECT_EQ(binding.lpiUseCount, 1);
    // The failed element goes while another holds the single use. If it gave back a use it never
    // took, the count would fall to 0 and the living element would lose its entry points.
    host.Destroy(failed);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(next);
    EXPECT_EQ(binding.lpiUseCount, 0);
}

}  // namespace
