// The Grom's frame on the animal base: counts, kind, table share, entries and the keys taken
// over from the base, copies and binding uses, member places, and the attribute table.
#include <map>
#include <set>

#include "grom_fixture.h"

namespace grom_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how the Grom's level sits on the animal base: its counts, entries, members, copies and
// attribute table, read directly rather than by playing out a hunt. The tests mostly take a Grom
// from MakeGrom, which has run Init and then written the controller, tracker and mark, and clear
// the host's trace just before a step whose calls they examine. Many expected numbers are absolute
// positions that include the base's share, so adding an entry, attribute or member to the base
// shifts them as well as the Grom's own.
class Frame : public GromTest {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    Element& e = MakeGrom();
    G& g = As(e);
    // Own ranges start where the base's end, and the counts are totals over both levels: 203 - 151
    // leaves 52 entries of the Grom, and 316 - 187 leaves 129 attributes.
    EXPECT_EQ(g.qelLevel_.firstLogic, 151);
    EXPECT_EQ(g.logicCount, 203);
    EXPECT_EQ(g.qelLevel_.firstVariable, 187);
    EXPECT_EQ(g.variableCount, 316);
    EXPECT_EQ(g.experienceCount, 0);
    EXPECT_EQ(g.GetKid(), Host::id(490));
    EXPECT_EQ(g.GetType(), qel::LOGICTYPE_DERIVED);
    // Another kind: the factory makes nothing.
    EXPECT_THROW(host.Create("animal_log_grom_200_1_21", Host::GeneratedTable(494), Host::id(153)), std::runtime_error);
}

TEST_F(Frame, TableShorterThanTheGromReadsIsRefused) {
    // The two sizes pin the exact limit: 493 must throw and 494 must pass, so raising the highest
    // table index the Grom reads means changing both numbers.
    EXPECT_THROW(host.Spawn("animal_log_grom_200_1_21", Host::GeneratedTable(493), G::kKind, "short", 0),
                 std::runtime_error);
    EXPECT_NO_THROW(host.Spawn("animal_log_grom_200_1_21", Host::GeneratedTable(494), G::kKind, "full", 0));
}

TEST_F(Frame, EntriesAreBoundIdleWithTheBaseHandlerKeys) {
    G& g = As(MakeGrom());
    const T_LOGICENTRY* own = g.logicEntries + g.qelLevel_.firstLogic;
    // Own keys run from 441, but entries 36, 39 and 47 carry the base's keys 138, 150 and 141
    // instead, and each of these sets the later keys back by one. Entry 35 has 441 + 35 = 476,
    // entry 37 has 441 + 37 - 1 = 477, entry 46 has 441 + 46 - 2 = 485 and entry 51 has 441 + 51 -
    // 3 = 489.
    const std::map<int, int32_t> keys = {{0, 441}, {8, 449}, {31, 472}, {35, 476}, {36, 138}, {37, 477},
                                         {39, 150}, {46, 485}, {47, 141}, {48, 486}, {51, 489}};
    for (const auto& [entry, index] : keys) EXPECT_EQ(own[entry].key, static_cast<uint32_t>(Host::id(index))) << entry;
    for (int k = 0; k < 52; ++k) {
        EXPECT_EQ(own[k].period, 0) << k;
        EXPECT_TRUE(own[k].ref.IsEmpty()) << k;
        EXPECT_EQ(own[k].timerArg, 0) << k;
    }
}

// The base's handler keys run the Grom's handlers; the base's collision handling never runs.
TEST_F(Frame, BaseHandlerKeysReachTheGrom) {
    Element& e = MakeGrom();
    host.ClearTrace();
    // The member is assigned directly rather than through host.Write, and the handler is then run
    // by its key with the attribute and value as arguments, so the test reaches it without relying
    // on a change message.
    As(e).AID_BASIC_SIGNAL = N(6);
    Run(e, 138, {qel::Aid(aid::AID_BASIC_SIGNAL), N(6)});
    // 467 is the entry that switches the shield off again; DeclencherBouclier starts it with a
    // period of 251.
    EXPECT_TRUE(Called(e, "STARTLOGIC(" + Id(467) + ", 251"));  // the shield of signal 6
    host.ClearTrace();
    // Starting from 0 makes a stored 900 visible, since the check below compares the member with
    // its earlier value.
    As(e).collisionValue = N(0);
    Run(e, 150, {None(), None(), N(900), N(0)});
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_EQ(As(e).collisionValue.GetDoubleValue(), 0);  // the base's handler would have stored 900
    host.ClearTrace();
    Run(e, 141);
    // ElementsAre demands these four calls in this order and no others, so an extra call in the
    // handler fails the test too.
    EXPECT_THAT(host.callNames(&e), ElementsAre("GETNETINFO2", "SENDMOVEMENT", "SETFANTOME", "HIDE"));
}

// The six mind methods do nothing, whether run by the base's key or by the Grom's own.
TEST_F(Frame, EmptiedMindMethodsRunByEitherKey) {
    Element& e = MakeGrom();
    using B = Canimal_log;
    for (int32_t index : {int32_t{B::kdialoguemngr}, int32_t{B::kattitudebase}, int32_t{B::kAttitudeTourner},
                          int32_t{B::kAttitudeForte}, int32_t{B::kattitudeanim}, int32_t{B::kEvolutionInterne}, 442,
                          443, 444, 445, 446, 447, 448, 487}) {
        // Cleared on each round, so that a call made by one index is not blamed on the next.
        host.ClearTrace();
        EXPECT_TRUE(host.RunIndex(e, index)) << index;
        EXPECT_THAT(Calls(e), IsEmpty()) << index;
    }
    Element& bare = MakeGrom("bare");
    // The methods are called directly here, because an emptied method still has to return false
    // without a surface, although it returns true with one.
    bare.logic()->surface = nullptr;
    EXPECT_FALSE(As(bare).dialoguemngr(nullptr));
    EXPECT_FALSE(As(bare).LogicActivate(nullptr));
    // The element stays in the host until the fixture is torn down, so it gets its surface back
    // first.
    bare.logic()->surface = &bare;
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, As(MakeGrom())); }

// Init's start values, and every other member of the level left empty.
TEST_F(Frame, InitGivesTheStartValuesAndLeavesTheRestEmpty) {
    G& g = As(MakeGrom());
    // The level's 165 QelData members are read as one array from the first, so i is a member's
    // place, as in MembersKeepTheirPlaces: 18 is startObject, 101 moveStopped and 122
    // restartPending.
    const QelData* own = &g.AID_1_474;
    const std::map<long, double> numbers = {{20, 0},  {21, 0},  {22, 0},  {23, 0},  {24, 0},  {25, 0},
                                            {30, 0},  {43, 0},  {44, 300}, {101, 0}, {103, 0}, {106, 0},
                                            {117, 0}, {118, 0}, {120, 1},  {121, 0}, {122, 0}, {130, 0},
                                            {133, 0}};
    // What the test set-up writes: the controller's tracker and the "gone" mark.
    const std::set<long> written = {qel::test::Place(g.AID_1_474, g.AID_1_455), qel::test::Place(g.AID_1_474, g.AID_1_28)};
    for (long i = 0; i < 165; ++i) {
        // These two were written by MakeGrom after Init and say nothing about it. The controller
        // it also writes is a base member, outside this range.
        if (written.count(i)) continue;
        if (i == 18) {
            // An object value that names no object is still a set value, not an empty one, which
            // is why startObject needs a case of its own.
            EXPECT_FALSE(own[i].IsEmpty()) << "member #18";
            EXPECT_EQ(own[i].GetType(), None().GetType()) << "member #18";
            EXPECT_TRUE(own[i] == None()) << "member #18";
        } else if (const auto it = numbers.find(i); it != numbers.end()) {
            EXPECT_EQ(own[i].GetType(), QelData::TYPE_NUMBER) << "member #" << i;
            EXPECT_EQ(own[i].GetDoubleValue(), it->second) << "member #" << i;
        } else {
            EXPECT_TRUE(own[i].IsEmpty()) << "member #" << i;
        }
    }
    // watchParameter belongs to the base, at place 434 there, so the loop over the Grom's own
    // members does not reach it.
    EXPECT_EQ(g.watchParameter.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(g.watchParameter.GetDoubleValue(), 120);
}

// Without a surface no entry writes any member, the level's or the base's, attribute or not.
TEST_F(Frame, ScriptsWithoutASurfaceWriteNoMember) {
    Element& e = MakeGrom();
    G& g = As(e);
    QelData* own = &g.AID_1_474;
    QelData* base = &g.AID_2_305;
    constexpr long kOwn = 165, kBase = 466;
    // Both ranges must end exactly at the named last member before anything is written through the
    // pointers; a wrong size would write past the members, so these checks stop the test instead
    // of letting it go on.
    ASSERT_EQ(qel::test::Place(g.AID_1_474, g.AID_4_185), kOwn - 1);
    ASSERT_EQ(qel::test::Place(g.AID_2_305, g.matrixChoice), kBase - 1);
    // Distinct values, none of them 0 or 1, so that any write shows.
    for (long i = 0; i < kOwn; ++i) own[i] = N(1000 + i);
    // Own members hold 1000 to 1164 and base members 5000 to 5465. The ranges do not overlap, so
    // even a member copied from one level to the other shows.
    for (long i = 0; i < kBase; ++i) base[i] = N(5000 + i);
    CSurface* kept = g.surface;
    g.surface = nullptr;
    const int32_t first = g.qelLevel_.firstLogic;
    for (int32_t k = 0; k < 52; ++k) {
        // The parameter block is null as well, so a script has to test the surface before it reads
        // an argument, as ReglerChampVue and EmpilePosObjectif do.
        EXPECT_FALSE(g.logicEntries[first + k].trampoline(&g, nullptr)) << k;
        for (long i = 0; i < kOwn; ++i) EXPECT_TRUE(own[i] == N(1000 + i)) << "entry " << k << ", member #" << i;
        for (long i = 0; i < kBase; ++i) EXPECT_TRUE(base[i] == N(5000 + i)) << "entry " << k << ", base member #" << i;
    }
    g.surface = kept;
}

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    G& g = As(MakeGrom());
    g.AID_1_467 = Obj(fold);
    // Taken after the Grom exists, so its own use is already counted and the copies below account
    // for the whole difference.
    const int32_t uses = G::QelLpiBinding().lpiUseCount;
    {
        G copy(g);
        EXPECT_EQ(G::QelLpiBinding().lpiUseCount, uses + 1);
        // The copy must hold a separate table with equal contents; with a shared pointer, the end
        // of one object's life would affect the other's identifiers.
        EXPECT_NE(copy.qelLevel_.idInfo, g.qelLevel_.idInfo);
        EXPECT_EQ(copy.qelLevel_.idInfo[490].id, Host::id(490));
        EXPECT_EQ(copy.logicCount, 203);
        EXPECT_TRUE(copy.AID_1_467 == Obj(fold));
        G assigned(g);
        // Emptied first, so that finding the fold afterwards proves the assignment carried the
        // member over.
        assigned.AID_1_467 = None();
        assigned = copy;
        EXPECT_TRUE(assigned.AID_1_467 == Obj(fold));
        // Assigning to itself must not release the table before copying from it; the identifier
        // read next would then be lost.
        assigned = assigned;
        EXPECT_EQ(assigned.qelLevel_.idInfo[490].id, Host::id(490));
    }
    EXPECT_EQ(G::QelLpiBinding().lpiUseCount, uses);
}

// Other Parts name the members by place: #0 is the level's first, base member #0 the base's.
TEST_F(Frame, MembersKeepTheirPlaces) {
    G& g = As(MakeGrom());
    using qel::test::Place;
    const std::pair<const QelData*, long> own[] = {
        {&g.AID_1_474, 0},  {&g.startObject, 18},    {&g.AID_PLAYER, 29},        {&g.AID_BASIC_SIGNAL, 51},
        {&g.AID_1_433, 61}, {&g.AID_PLAYER_SLOTS, 73}, {&g.AID_4_36, 94},        {&g.moveStopped, 101},
        {&g.questMoveHandle, 104}, {&g.destination, 109}, {&g.restartPending, 122}, {&g.down, 133},
        {&g.tracker43, 140}, {&g.registerSize, 156}, {&g.starTarget, 160},      {&g.AID_4_185, 164},
    };
    // A member inserted or removed moves the places of those declared after it, so the later pairs
    // in the list show a shift that the earlier ones miss.
    for (const auto& [m, n] : own) EXPECT_EQ(Place(g.AID_1_474, *m), n);
    const std::pair<const QelData*, long> base[] = {
        {&g.AID_CONTROLLER, 3}, {&g.AID_1_111, 124},     {&g.tempValue, 137},     {&g.tempValue2, 138},
        {&g.tempValue3, 139},   {&g.tempValue7, 140},    {&g.animHandle, 154},    {&g.pileSize, 168},
        {&g.globalAnimNumber, 170}, {&g.AID_4_542, 241}, {&g.eventDistance, 257}, {&g.watchParameter, 434},
        {&g.collisionValue, 435}, {&g.shockTimer, 436},
    };
    for (const auto& [m, n] : base) EXPECT_EQ(Place(g.AID_2_305, *m), n);
}

// ---------------------------------------------------------------- attributes

TEST_F(Frame, VariablesListTheBaseThenTheGrom) {
    Element& e = MakeGrom();
    G& g = As(e);
    g.AID_4_185 = Pile({N(4)});
    g.AID_2_305 = N(7);
    int32_t a = 0;
    QelData v;
    // Indexes count from 1: the base takes 1 to 187 and the Grom's list begins at 188, which is
    // why 0 and 317 are refused below.
    ASSERT_TRUE(g.GetVariable(188, a, v));
    EXPECT_EQ(a, aid::AID_2_305);
    EXPECT_EQ(v.GetDoubleValue(), 7);
    ASSERT_TRUE(g.GetVariable(316, a, v));
    EXPECT_EQ(a, 0x400B9);
    EXPECT_EQ(v.PileSize(), 1);
    EXPECT_FALSE(g.GetVariable(0, a, v));
    EXPECT_FALSE(g.GetVariable(317, a, v));
    // Over the whole range the 76 attributes served again appear twice, equal at both places.
    std::map<int32_t, std::vector<int32_t>> places;
    for (int32_t i = 1; i <= 316; ++i) {
        ASSERT_TRUE(g.GetVariable(i, a, v)) << i;
        places[a].push_back(i);
    }
    int twice = 0;
    for (const auto& [id, at] : places) {
        if (at.size() != 2) continue;
        ++twice;
        // Indexes were gathered in ascending order, so at[0] is the lower; a pair lying wholly
        // within one level's range fails here.
        EXPECT_LE(at[0], 187);
        EXPECT_GT(at[1], 187);
        // The upper index serves as the value, so each attribute gets a different number and a
        // read from the wrong member cannot match by chance.
        g.SetValue(qel::Aid(id), N(at[1]));
        QelData low, high;
        g.GetVariable(at[0], a, low);
        g.GetVariable(at[1], a, high);
        EXPECT_TRUE(low == high && low == N(at[1])) << std::hex << id;
    }
    EXPECT_EQ(twice, 76);
    // Together with the 76 pairs this rules out a third appearance: 240 attributes less 76 leaves
    // 164, and 2 * 76 + 164 = 316 uses up the indexes with one place each.
    EXPECT_EQ(places.size(), 316u - 76u);
}

TEST_F(Frame, ServedAgainAttributesAreTheBasesOwn) {
    G& g = As(MakeGrom());
    for (int32_t id : {aid::AID_CONTROLLER, aid::AID_1_358, aid::AID_1_449, aid::AID_4_470, aid::AID_PILE_ACTION_KID}) {
        ASSERT_TRUE(g.SetValue(qel::Aid(id), Obj(fold)));
        QelData viaBase, viaGrom;
        // The qualified call skips the Grom's own lookup, so a second copy of the member kept by
        // the Grom would show as a difference between the two reads.
        ASSERT_TRUE(g.Canimal_log::GetValue(qel::Aid(id), viaBase));
        ASSERT_TRUE(g.GetValue(qel::Aid(id), viaGrom));
        EXPECT_TRUE(viaBase == Obj(fold) && viaGrom == Obj(fold)) << std::hex << id;
    }
    // Straight after Init the Grom's own attributes are empty values.
    QelData v = N(1);
    // v holds 1 beforehand, so an empty result proves that the call wrote to it.
    ASSERT_TRUE(g.GetValue(qel::Aid(aid::AID_1_433), v));
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_FALSE(g.GetValue(qel::Aid(aid::AID_GAME_EVENT), v));
}

TEST_F(Frame, BoundsAreReadAsPlainNumbers) {
    G& g = As(MakeGrom());
    g.AID_1_467 = Obj(fold);
    g.AID_4_40 = Pile({Obj(fold)});
    // An object, a pile and an attribute shared with the base: their bounds must come back as
    // numbers whatever type the value has.
    for (int32_t id : {aid::AID_1_467, aid::AID_4_40, aid::AID_CONTROLLER}) {
        ASSERT_TRUE(g.SetMinValue(qel::Aid(id), -3.5));
        ASSERT_TRUE(g.SetMaxValue(qel::Aid(id), 9.25));
        QelData lo, hi;
        ASSERT_TRUE(g.GetMinValue(qel::Aid(id), lo));
        ASSERT_TRUE(g.GetMaxValue(qel::Aid(id), hi));
        EXPECT_EQ(lo.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(lo.GetDoubleValue(), -3.5);
        EXPECT_EQ(hi.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(hi.GetDoubleValue(), 9.25);
    }
    EXPECT_TRUE(g.AID_1_467 == Obj(fold));  // the value is untouched
}

// One write, one message: the signal's from this level, an action's from the base's; the Grom
// ignores the action.
TEST_F(Frame, ChangeMessagesArePostedOnceAndOnlyTheSignalActs) {
    Element& e = MakeGrom();
    host.ClearTrace();
    Signal(e, 0);
    // Exactly one line is expected; if both levels reported the same write, there would be two.
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x3024D, 0)").size(), 1u);
    host.ClearTrace();
    host.Write(e, aid::AID_ACTION, N(1));
    EXPECT_EQ(host.lines("PostLogicMessage(").size(), 1u);
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_EQ(As(e).AID_ACTION.GetDoubleValue(), 1);
    // Without notification the write is stored and posts nothing.
    Element& quiet = host.Create("animal_log_grom_200_1_21", Host::GeneratedTable(494), Host::id(490), "quiet");
    // Made with Create and Init instead of the Spawn that MakeGrom uses, which leaves notification
    // off.
    ASSERT_TRUE(host.Init(quiet));
    host.ClearTrace();
    host.Write(quiet, aid::AID_BASIC_SIGNAL, N(2));
    EXPECT_THAT(host.lines("PostLogicMessage("), IsEmpty());
    EXPECT_EQ(As(quiet).AID_BASIC_SIGNAL.GetDoubleValue(), 2);
}

}  // namespace
}  // namespace grom_test
