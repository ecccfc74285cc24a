// The companion's frame: its tables, its attributes over the room base, its binding and copies,
// and the species bodies its start-up puts on.
#include "companion_fixture.h"
#include "frame_checks.h"

namespace companion_test {
namespace {

using namespace qel::lpi;

TEST_F(Companion, FrameServesItsTablesOverTheRoomBase) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    // The activation key comes from the base class; the module's own keys are taken as one
    // unbroken run from kGromActivate to kOnLoad. A key placed outside that run would not be
    // covered.
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = C::kGromActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    // The first four entries are the base's rows, the other 46 the companion's own. Their order
    // matters, as the next test reads rows by position: AID_1_192 is own row 1 and AID_CLICK_2 own
    // row 46. AID_1_623 stands in both parts.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623,
                    aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189, aid::AID_1_190,
                    aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306, aid::AID_2_305, aid::AID_1_520,
                    aid::AID_1_494, aid::AID_1_720, aid::AID_1_721, aid::AID_1_722, aid::AID_1_727, aid::AID_1_728,
                    aid::AID_1_507, aid::AID_2_507, aid::AID_4_722, aid::AID_4_721, aid::AID_1_393, aid::AID_1_398,
                    aid::AID_1_449, aid::AID_1_450, aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628,
                    aid::AID_2_111, aid::AID_1_111, aid::AID_1_619, aid::AID_1_542, aid::AID_1_705, aid::AID_1_286,
                    aid::AID_1_345, aid::AID_4_542, aid::AID_4_343, aid::AID_4_578, aid::AID_1_437, aid::AID_1_439,
                    aid::AID_1_52,  aid::AID_1_623, aid::AID_CLICK, aid::AID_CLICK_2};
    f.binding = {ADDPILE.id, GETUSERSID.id, STARTLOGIC.id, WATCH.id, UPDATEPOSITION.id, PILEENTRY.id,
                 GETDISTANCE2D.id, RPILEENTRY.id, FXSHOWHIDE.id, FLOOR.id, FXSETPARAM.id, ABS.id, QELLOGTOASP.id,
                 GETENCENTRY.id, STOPDEX.id, STOPLOGIC.id, STARTDIRE.id, STOPANIM.id, STARTANIM.id,
                 CHANGEMOVINGANIMATIONSPEEDS.id, SETPARENT.id, SETPOSITION.id, HIDE.id, STARTEXPR.id, STARTDEX.id,
                 GETROTATIONANGLE.id, STARTANIMROTATE.id, ISSHOWN.id, CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Companion, AttributeFortyFourIsTheBasesSeventhValueAndInitSetsOnlyScriptMembers) {
    // Flags 0 skip the activation, so the script members still hold what Init gave them and no
    // species body has been put on.
    Make(93, 0);
    // firstVariable is the row number of the base's last attribute, so the companion's own rows
    // start one above it and end at 46; row 47 must be refused.
    const int32_t first = r().C::qelLevel_.firstVariable;
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(r().GetVariable(first + 1, a, v));
    EXPECT_EQ(a, aid::AID_1_192);
    ASSERT_TRUE(r().GetVariable(first + 46, a, v));
    EXPECT_EQ(a, aid::AID_CLICK_2);
    EXPECT_FALSE(r().GetVariable(first + 47, a, v));
    // A write of AID_1_623 lands in the base's seventh value: the base's own row reads it too.
    Write(aid::AID_1_623, N(6.5));
    ASSERT_TRUE(r().GetVariable(first + 44, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    EXPECT_EQ(v.GetDoubleValue(), 6.5);
    ASSERT_TRUE(r().GetVariable(first, a, v));  // the base's last row
    EXPECT_EQ(a, aid::AID_1_623);
    EXPECT_EQ(v.GetDoubleValue(), 6.5);
    // A number is read back fresh, without its bounds.
    ASSERT_TRUE(r().SetMaxValue(QelData(aid::AID_1_705, IDT_AID), 3));
    Write(aid::AID_1_705, N(0.7));
    EXPECT_EQ(Read(aid::AID_1_705).GetDoubleValue(), 0.7);
    EXPECT_EQ(Read(aid::AID_1_705).GetDoubleMaxValue(), 0);
    // Init's start values.
    EXPECT_EQ(r().lastPosX.GetDoubleValue(), 10000);
    EXPECT_EQ(r().lastPosZ.GetDoubleValue(), 10000);
    EXPECT_EQ(r().speechMode.GetDoubleValue(), 1);
    EXPECT_EQ(r().animSpeed.GetDoubleValue(), 1);
    EXPECT_TRUE(r().userAvatar.IsEmpty());
    EXPECT_TRUE(r().walkAnim.IsEmpty());
    // It has to be a number from the start, since Gestion compares it with 0 and 1 on its first
    // tick.
    EXPECT_EQ(r().playState.GetType(), QelData::TYPE_NUMBER);
    qel::test::ExpectStartNumbers(r().animNumber, {&r().animNumber, &r().blinkEndKey, &r().exprWeight, &r().exprIndex,
                                  &r().shownExprIndex, &r().exprHold, &r().avatarDistance, &r().excitement,
                                  &r().walkTarget, &r().idleTime, &r().animHandle, &r().playSpot, &r().speechIndex,
                                  &r().silence, &r().scratch1, &r().scratch2, &r().scratch3, &r().scratch4,
                                  &r().scratch5, &r().exprTime, &r().exprId, &r().floorResult, &r().walking,
                                  &r().playState, &r().restlessness}, 0);
}

// ---------------------------------------------------------------- species bodies

struct BodyCase {
    double species;
    int32_t block;  // 0: no body
    // True for the Zidada, whose block has 31 identifiers instead of 32. It lacks the item that is
    // number 17 elsewhere, so every later item moves down by one.
    bool shortBlock;
};

void PrintTo(const BodyCase& k, std::ostream* os) { *os << "species " << k.species; }

class Bodies : public Companion, public ::testing::WithParamInterface<BodyCase> {};

// The arrangement of the three piles, entry by entry: the block's item for every species but the
// Zidada, then the Zidada's (-1: no identifier).
struct Arranged {
    // Offsets from the first identifier of the species' block, for the full and the short
    // arrangement.
    int32_t item, shortItem;
};
constexpr int32_t kNone = -1;
// Row n of the table is pile entry n + 1. The sixteenth pair, {9, 9}, is entry 16, the walking
// animation at block + 9. At entry 32 the short block uses item 12 again in place of the 17 it
// lacks, and from there on its new items are one lower.
constexpr Arranged kAnimations[52] = {
    {kNone, kNone}, {0, 0},   {kNone, kNone}, {0, 0},   {kNone, kNone}, {1, 1},         {2, 2},         {3, 3},
    {4, 4},         {5, 5},   {6, 6},         {7, 7},   {kNone, kNone}, {8, 8},         {kNone, kNone}, {9, 9},
    {10, 10},       {11, 11}, {11, 11},       {11, 11}, {12, 12},       {13, 13},       {kNone, kNone}, {12, 12},
    {14, 14},       {4, 4},   {4, 4},         {4, 4},   {15, 15},       {0, 0},         {16, 16},       {17, 12},
    {13, 13},       {18, 17}, {13, 13},       {18, 17}, {19, 18},       {kNone, kNone}, {kNone, kNone}, {kNone, kNone},
    {kNone, kNone}, {20, 19}, {kNone, kNone}, {kNone, kNone}, {kNone, kNone}, {kNone, kNone}, {1, 1}, {21, 20},
    {kNone, kNone}, {kNone, kNone}, {kNone, kNone}, {22, 21}};
// Expressions go on where the animations end, at item 23 or 22. Entries 2 and 3 share one
// identifier, as do 4 and 5, so nine entries need only seven items.
constexpr Arranged kExpressions[9] = {{23, 22}, {24, 23}, {24, 23}, {25, 24}, {25, 24},
                                      {26, 25}, {27, 26}, {28, 27}, {29, 28}};
constexpr Arranged kParts[6] = {{30, 29}, {30, 29}, {30, 29}, {31, 30}, {31, 30}, {30, 29}};

// Checks the body twice: some entries by offsets written out here, then all of them against the
// tables. A slip in a table is thus caught by the written offsets where they overlap.
TEST_P(Bodies, TheWholeSpeciesCodeChoosesTheBlock) {
    const BodyCase k = GetParam();
    Make(k.species);
    const QelData anims = Read(aid::AID_4_542), faces = Read(aid::AID_4_343), parts = Read(aid::AID_4_578);
    // Without a body the pile lookup for walkAnim finds nothing and leaves it empty, but the rest
    // of start-up must still have run.
    if (!k.block) {
        EXPECT_EQ(anims.PileSize(), 0);
        EXPECT_EQ(faces.PileSize(), 0);
        EXPECT_EQ(parts.PileSize(), 0);
        EXPECT_TRUE(r().walkAnim.IsEmpty());
        EXPECT_EQ(host.callsOf(*e, "CALLBACKONEVENT").size(), 1u);  // still clickable
        EXPECT_TRUE(host.pending(*e, C::kGestion));                // and alive
        return;
    }
    // The sizes are asserted, not merely expected, because the loop below uses the pile's size to
    // index the tables and would run past their end on a longer pile.
    ASSERT_EQ(anims.PileSize(), 52);
    ASSERT_EQ(faces.PileSize(), 9);
    ASSERT_EQ(parts.PileSize(), 6);
    const int32_t b = k.block;
    for (int32_t entry : {2, 4, 30}) EXPECT_EQ(*anims.PileAt(entry), Id(b)) << entry;
    for (int32_t entry : {1, 41, 45, 46}) EXPECT_EQ(*anims.PileAt(entry), qel::NoId()) << entry;
    EXPECT_EQ(*anims.PileAt(21), Id(b + 12));
    EXPECT_EQ(*anims.PileAt(32), Id(b + (k.shortBlock ? 12 : 17)));
    EXPECT_EQ(*anims.PileAt(52), Id(b + (k.shortBlock ? 21 : 22)));
    EXPECT_EQ(*faces.PileAt(9), Id(b + (k.shortBlock ? 28 : 29)));
    // The parts follow the nine expression entries: the last of those is block + 29, or + 28 in
    // the short block, so the parts begin one above it.
    const int32_t p = b + (k.shortBlock ? 29 : 30);
    for (int32_t entry : {1, 2, 3, 6}) EXPECT_EQ(*parts.PileAt(entry), Id(p)) << entry;
    for (int32_t entry : {4, 5}) EXPECT_EQ(*parts.PileAt(entry), Id(p + 1)) << entry;
    EXPECT_EQ(r().walkAnim, Id(b + 9));  // AID_1_542 = 16: the walking animation
    // Every entry as the arrangement gives it.
    auto check = [&](const QelData& pile, const auto& table, const char* name) {
        // Pile entries count from 1 and the tables from 0, hence the minus one in the lookup.
        for (int32_t entry = 1; entry <= pile.PileSize(); ++entry) {
            const Arranged& a = table[static_cast<size_t>(entry - 1)];
            const int32_t item = k.shortBlock ? a.shortItem : a.item;
            EXPECT_EQ(*pile.PileAt(entry), item == kNone ? qel::NoId() : Id(b + item)) << name << " entry " << entry;
        }
    };
    check(anims, kAnimations, "animation");
    check(faces, kExpressions, "expression");
    check(parts, kParts, "part");
}

INSTANTIATE_TEST_SUITE_P(Species, Bodies,
                         ::testing::Values(BodyCase{92, C::kGromBlock, false}, BodyCase{93.9, C::kZedaBlock, false},
                                           BodyCase{95.5, C::kDavudevoBlock, false},
                                           BodyCase{98, C::kVarurovBlock, false},
                                           BodyCase{99, C::kZidadaBlock, true}, BodyCase{91.99, 0, false},
                                           BodyCase{100, 0, false}));

// Activation appends and never clears, so the second body starts at entry 53. Entry 2 still gives
// the first species, and the same item of the second is at 52 + 2 = 54. Running another species
// script therefore does not change the body that entry numbers up to 52 reach.
TEST_F(Companion, AnActivationRunAgainAppendsASecondSetTheEntriesNeverReach) {
    Make(92);
    Run(C::kDavudevoActivate);
    const QelData anims = Read(aid::AID_4_542);
    ASSERT_EQ(anims.PileSize(), 104);
    EXPECT_EQ(*anims.PileAt(2), Id(C::kGromBlock));
    EXPECT_EQ(*anims.PileAt(54), Id(C::kDavudevoBlock));
}

}  // namespace
}  // namespace companion_test
