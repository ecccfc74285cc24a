// The basic base stand-in under a tiny derived element, driven through the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base_checks.h"
#include "qeltest_board.h"
#include "testhost.h"

using ::testing::ElementsAre;
using qel::test::Host;
namespace aid = qel::aid;

namespace {
using Board = Cqeltest_board;
using Base = Cbasic_log;

// The base's members are reached by derived levels only.
template <class T>
concept MembersVisible = requires(T& t) { t.basicMember; };
// Board derives publicly from the base, yet the member stays protected there too; the tests go
// through baseMember instead.
static_assert(!MembersVisible<Base> && !MembersVisible<Board>);

Board& As(qel::engine::Element& e) { return *static_cast<Board*>(e.logic()); }
QelData Aid(int32_t a) { return QelData(a, IDT_AID); }
// Turns a table index into the identifier that the host generates for it, typed as a key, so it
// can be put in an action pile.
QelData Key(int32_t index) { return QelData(Host::id(index), IDT_KID); }

// Shared setup with one host per test. Tests that need the activation count to start at 0 create
// the board with flags 0 and activate it themselves.
class BasicBase : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& board(int32_t flags = 7) {
        return host.create("qeltest_board", Board::kKind, Board::kTable, flags);
    }
};

TEST_F(BasicBase, DerivedLevelStartsWhereTheBaseEnds) {
    auto& e = board();
    Board& b = As(e);
    // The base has 6 script entries and 7 attributes, so the board's own start at those offsets.
    // Its one script gives 6 + 1 = 7 and its two attributes give 7 + 2 = 9, with AID_1_693 counted
    // at both levels.
    EXPECT_EQ(b.Board::qelLevel_.firstLogic, 6);
    EXPECT_EQ(b.Board::qelLevel_.firstVariable, 7);
    EXPECT_EQ(b.GetLogicCount(), 7);
    EXPECT_EQ(b.GetVariableCount(), 9);
    EXPECT_EQ(b.GetExperienceCount(), 0);
    // The base's entries in slot order, keyed at indexes 0 to 5; the board's from index 8.
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(b.GetLogicEntry(i).key, static_cast<uint32_t>(Host::id(i))) << i;
    EXPECT_EQ(b.GetLogicEntry(6).key, static_cast<uint32_t>(Host::id(Board::kRecord)));
    EXPECT_EQ(b.GetKid(), Host::id(Board::kKind));
    // The count is read while the element is still alive, so that destroying it must lower the
    // base's count by exactly one.
    const int32_t before = Base::QelLpiBinding().lpiUseCount;
    host.Destroy(e);
    EXPECT_EQ(Base::QelLpiBinding().lpiUseCount, before - 1);
}

TEST_F(BasicBase, BaseInitNeedsIndexesZeroToSeven) {
    auto table = Host::GeneratedTable(Board::kTable);
    auto& e = host.Create("qeltest_board", table, Host::id(Board::kKind));
    Board& b = As(e);
    // Index 7 is read by nobody, yet a table without it is refused by the base.
    EXPECT_FALSE(b.Init(Base::kTableShare - 1, table.data()));
    EXPECT_FALSE(b.Init(Board::kTable, nullptr));
    EXPECT_TRUE(b.signal.IsEmpty());
    EXPECT_TRUE(b.baseMember(Base::actionNumber).IsEmpty());
    EXPECT_TRUE(b.Init(Board::kTable, table.data()));

    // The base also works without a derived level: 8 entries are enough, and its kind is then
    // taken from its own index 6.
    Base bare(nullptr);
    EXPECT_FALSE(bare.Init(Base::kTableShare - 1, table.data()));
    EXPECT_TRUE(bare.Init(Base::kTableShare, table.data()));
    EXPECT_EQ(bare.GetKid(), Host::id(Base::kKind));
    EXPECT_EQ(bare.GetType(), qel::LOGICTYPE_ROOT);
}

TEST_F(BasicBase, BaseScriptsAnswerOnlyWithASurface) {
    using qel::test::SlotOf;
    // The slot numbers are fixed because derived script methods are placed after them: six base
    // methods fill 31 to 36, so Record lands on 37. A virtual method added to the base would shift
    // it.
    EXPECT_EQ(SlotOf(&Base::InitPileActionKid1), 31);
    EXPECT_EQ(SlotOf(&Base::Prendre), 32);
    EXPECT_EQ(SlotOf(&Base::Analyser), 33);
    EXPECT_EQ(SlotOf(&Base::InvalidAction), 34);
    EXPECT_EQ(SlotOf(&Base::OnValueChanged), 35);
    EXPECT_EQ(SlotOf(&Base::LogicActivate), 36);
    EXPECT_EQ(SlotOf(&Board::Record), 37);
    auto& e = board(0);
    qel::test::ExpectScriptsNeedASurface<Base>(*e.logic());
}

TEST_F(BasicBase, BaseKeysRunTheirSlotsThroughTheVirtualTable) {
    auto& e = board(0);
    Board& b = As(e);
    // Indexes 0 to 4 leave the activation count alone. LogicActivate, index 5, is run separately
    // because the board overrides it and its count proves that the base's key reached the
    // override.
    for (int32_t k = Base::kInitPileActionKid1; k <= Base::kOnValueChanged; ++k) EXPECT_TRUE(host.RunIndex(e, k)) << k;
    EXPECT_EQ(b.activations.GetDoubleValue(), 0);
    EXPECT_TRUE(host.RunIndex(e, Base::kLogicActivate));
    EXPECT_EQ(b.activations.GetDoubleValue(), 1);
    // Index 6 holds the kind and index 7 has no script entry, so neither runs anything.
    EXPECT_FALSE(host.RunIndex(e, Base::kKind));
    EXPECT_FALSE(host.RunIndex(e, 7));
    // Bit 4 runs each level's own LogicActivate once.
    host.Activate(e, qel::ACTIVATE_LOGIC);
    // The count goes from 1 to 2 and not to 3, so the override is not reached a second time
    // through the base's level.
    EXPECT_EQ(b.activations.GetDoubleValue(), 2);
}

TEST_F(BasicBase, PilesStartEmptyAndNoRequestIsPending) {
    auto& e = board();
    Board& b = As(e);
    // A pile of size 0 is what makes an early request harmless to look up: no number from 1
    // upwards is within its size.
    for (int32_t m : {Base::actionKeyPile, Base::actionValuePile}) {
        EXPECT_EQ(b.baseMember(m).GetType(), QelData::TYPE_PILE) << m;
        EXPECT_EQ(b.baseMember(m).PileSize(), 0) << m;
    }
    // A number and two objects, not empty values that would compare equal to them.
    EXPECT_EQ(b.baseMember(Base::actionNumber).GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(b.baseMember(Base::actionNumber).GetDoubleValue(), 0);
    for (int32_t m : {Base::actionArg1, Base::actionArg2}) {
        EXPECT_EQ(b.baseMember(m).GetType(), QelData::TYPE_OBJECT) << m;
        EXPECT_EQ(b.baseMember(m), QelData(SITID())) << m;
    }
}

TEST_F(BasicBase, BaseAttributesAndWhoAnnouncesThem) {
    struct Case {
        int32_t aid;
        int32_t member;
        size_t messages;  // change messages per write: one from the storing level, for kind 3 only
    };
    const Case cases[] = {
        {aid::AID_ACTION, Base::actionNumber, 1},        {aid::AID_ACTION_ARG1, Base::actionArg1, 1},
        {aid::AID_ACTION_ARG2, Base::actionArg2, 1},     {aid::AID_PILE_ACTION_KID, Base::actionKeyPile, 0},
        {aid::AID_PILE_ACTION_VALUE, Base::actionValuePile, 0}, {aid::AID_1_358, Base::aid358Value, 0},
        {aid::AID_1_693, Base::aid693Value, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aid);
        // A fresh host for each case keeps the message count down to the single write below.
        Host fresh;
        auto& e = fresh.create("qeltest_board", Board::kKind, Board::kTable);
        Board& b = As(e);
        // A number the action protocol cannot take: no entry of the empty pile.
        EXPECT_TRUE(fresh.Write(e, c.aid, QelData(3.0)));
        // Writing 3 to AID_ACTION starts a request, finds no entry 3 in the empty pile and is
        // cleared back to 0. The other attributes simply keep the 3.
        EXPECT_EQ(b.baseMember(c.member).GetDoubleValue(), c.aid == aid::AID_ACTION ? 0 : 3);
        EXPECT_EQ(fresh.lines("PostLogicMessage").size(), c.messages);
        // Set directly, because the action number was just cleared; the read then has to give 3
        // for all cases.
        b.baseMember(c.member) = QelData(3.0);
        EXPECT_EQ(fresh.read(e, c.aid).GetDoubleValue(), 3);
        // The bounds are set and read back through the attribute, -4 and 4, to show that they
        // belong to the same served value.
        EXPECT_TRUE(b.SetMinValue(Aid(c.aid), -4));
        EXPECT_TRUE(b.SetMaxValue(Aid(c.aid), 4));
        QelData lo, hi;
        EXPECT_TRUE(b.GetMinValue(Aid(c.aid), lo));
        EXPECT_TRUE(b.GetMaxValue(Aid(c.aid), hi));
        EXPECT_EQ(lo.GetDoubleValue(), -4);
        EXPECT_EQ(hi.GetDoubleValue(), 4);
    }
    Host fresh;
    auto& e = fresh.create("qeltest_board", Board::kKind, Board::kTable);
    fresh.Write(e, aid::AID_BASIC_SIGNAL, QelData(1.0));
    // The signal is the board's own kind-3 attribute, and a write is announced once, not once per
    // level.
    EXPECT_EQ(fresh.lines("PostLogicMessage").size(), 1u);
    QelData out;
    // An attribute that neither level lists is refused for reading, writing and bounds alike,
    // whatever its kind.
    EXPECT_FALSE(e.logic()->GetValue(Aid(aid::Make(1, 9999)), out));
    EXPECT_FALSE(e.logic()->SetValue(Aid(aid::Make(3, 9999)), QelData(1.0)));
    EXPECT_FALSE(e.logic()->SetMaxValue(Aid(aid::Make(3, 9999)), 1));
}

TEST_F(BasicBase, VariablesOneToSevenAreTheBases) {
    auto& e = board();
    // Each member a value of its own: each variable hands out its own member's.
    Board& b = As(e);
    // The value tells the position: member 14 holds 114, so a variable that returns 114 can only
    // have read member 14.
    for (int32_t m = 0; m < Base::kMemberCount; ++m) b.baseMember(m) = QelData(100.0 + m);
    b.signal = QelData(99.0);
    const struct {
        int32_t aid;
        double value;
    } expected[] = {{aid::AID_ACTION, 100},          {aid::AID_ACTION_ARG1, 101}, {aid::AID_ACTION_ARG2, 102},
                    {aid::AID_PILE_ACTION_KID, 114}, {aid::AID_PILE_ACTION_VALUE, 115}, {aid::AID_1_358, 120},
                    {aid::AID_1_693, 127},           {aid::AID_BASIC_SIGNAL, 99}, {aid::AID_1_693, 127}};
    // Variables count from 1. Numbers 1 to 7 come from the base and 8 and 9 from the board; 7 and
    // 9 both give 127, since both levels serve member 27.
    for (int32_t i = 1; i <= 9; ++i) {
        int32_t attribute = 0;
        QelData value;
        ASSERT_TRUE(e.logic()->GetVariable(i, attribute, value)) << i;
        EXPECT_EQ(attribute, expected[i - 1].aid) << i;
        EXPECT_EQ(value.GetDoubleValue(), expected[i - 1].value) << i;
    }
    int32_t attribute = 0;
    QelData value;
    // The numbers just outside 1 to 9 are refused.
    EXPECT_FALSE(e.logic()->GetVariable(0, attribute, value));
    EXPECT_FALSE(e.logic()->GetVariable(10, attribute, value));
    EXPECT_FALSE(e.logic()->GetExperienceAID(1, attribute));
}

// An action request written as the engine writes it: arguments first, then the number.
class BasicAction : public BasicBase {
protected:
    qel::engine::Element* e = nullptr;
    Board* b = nullptr;
    QelData requester, target;
    // Each test starts with a three-entry action pile and two distinct objects, so that swapped
    // arguments would show.
    void SetUp() override {
        e = &board();
        b = &As(*e);
        requester = QelData(host.CreateObject("requester").sit);
        target = QelData(host.CreateObject("target").sit);
        // Reading order: action 1 runs Record, action 2 the base's Analyser, action 3 LogicActivate.
        QelData pile;
        pile.PileClear();
        for (int32_t k : {int32_t{Board::kRecord}, int32_t{Base::kAnalyser}, int32_t{Base::kLogicActivate}}) pile.PileAppend(Key(k));
        host.Write(*e, aid::AID_PILE_ACTION_KID, pile);
    }
    // The number must be written last: its change message runs the action at once, and arguments
    // written later would miss it.
    void Request(const QelData& number) {
        host.Write(*e, aid::AID_ACTION_ARG1, target);
        host.Write(*e, aid::AID_ACTION_ARG2, requester);
        host.Write(*e, aid::AID_ACTION, number);
    }
};

TEST_F(BasicAction, TheNumberPicksTheKeyAndTheArgumentsAreHandedOver) {
    Request(QelData(1.0));
    // Record ran once and saw the arguments through the hand-over members, even though the request
    // members are already cleared by then.
    EXPECT_EQ(b->records.GetDoubleValue(), 1);
    EXPECT_EQ(b->seen1, target);
    EXPECT_EQ(b->seen2, requester);
    EXPECT_EQ(b->baseMember(Base::runKey), Key(Board::kRecord));
    // The request is cleared before the action runs.
    EXPECT_EQ(b->baseMember(Base::actionNumber).GetDoubleValue(), 0);
    EXPECT_EQ(b->baseMember(Base::actionArg1), QelData(SITID()));
    EXPECT_EQ(b->baseMember(Base::actionArg2), QelData(SITID()));
    // One message for each of the three writes in Request. Neither the pile write in SetUp nor the
    // clearing, which is done on the members, adds one.
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 3u);
}

TEST_F(BasicAction, NumbersAreTakenRoundedDown) {
    struct Case {
        double number;
        double records, activations;  // what ran, counted
        bool runs;
    };
    // The pile has three entries. 1.9 runs entry 1 and 2.7 runs entry 2, which is the base's
    // Analyser and moves neither counter; 4, -1 and 1e12 lie outside and run nothing.
    const Case cases[] = {
        {1.9, 1, 0, true}, {2.7, 0, 0, true}, {3.0, 0, 1, true}, {0.0, 0, 0, false}, {4.0, 0, 0, false},
        {-1.0, 0, 0, false}, {1e12, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        b->records = QelData(0.0);
        b->activations = QelData(0.0);
        // Without this leftover key, the test could not tell a cleared runKey from one that was
        // never set.
        b->baseMember(Base::runKey) = Key(Board::kRecord);  // left by an earlier action
        Request(QelData(c.number));
        EXPECT_EQ(b->records.GetDoubleValue(), c.records);
        EXPECT_EQ(b->activations.GetDoubleValue(), c.activations);
        if (c.number != 0) {
            // An out-of-range number still consumes the request: runKey ends up empty and the
            // arguments are reset. Only 0 leaves everything in place.
            EXPECT_EQ(b->baseMember(Base::runKey).IsEmpty(), !c.runs);
            EXPECT_EQ(b->baseMember(Base::actionArg1), QelData(SITID()));
        } else {  // no request: nothing is handed over or cleared
            EXPECT_EQ(b->baseMember(Base::runKey), Key(Board::kRecord));
            EXPECT_EQ(b->baseMember(Base::actionArg1), target);
            EXPECT_EQ(b->baseMember(Base::actionArg2), requester);
        }
    }
}

TEST_F(BasicAction, OnlyAChangeOfTheActionNumberRunsAnAction) {
    host.Write(*e, aid::AID_ACTION_ARG1, target);
    EXPECT_EQ(b->baseMember(Base::actionArg1), target);
    // A change message for another attribute, sent under the base's key, changes nothing.
    b->baseMember(Base::actionNumber) = QelData(1.0);
    // The result is true although no action runs, because OnValueChanged reports only that it had
    // a surface.
    EXPECT_TRUE(host.RunIndex(*e, Base::kOnValueChanged, {Aid(aid::AID_ACTION_ARG1), target}));
    EXPECT_EQ(b->records.GetDoubleValue(), 0);
    EXPECT_TRUE(host.RunIndex(*e, Base::kOnValueChanged, {Aid(aid::AID_ACTION), QelData(1.0)}));
    EXPECT_EQ(b->records.GetDoubleValue(), 1);
    // The run above reset the number to 0, which is below the first entry, so no key is found and
    // the call returns false.
    EXPECT_FALSE(b->RunRequestedAction());  // nothing requested any more: action 0
}

TEST_F(BasicBase, CopiesAreDeep) {
    auto& e = board();
    // The lambda gives the shared check access to the protected members by position.
    qel::test::ExpectDeepCopy<Base>(As(e), [](Board& b, int32_t k) -> QelData& { return b.baseMember(k); });
}

}  // namespace
