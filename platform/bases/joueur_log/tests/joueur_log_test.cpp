// The avatar base stand-in under a tiny virtual player, driven through the host.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base_checks.h"
#include "qeltest_player.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using qel::test::Host;
using qel::test::PileTexts;
namespace aid = qel::aid;

namespace {
using Player = Cqeltest_player;
using Base = Cjoueur_log;

// The base's members are reached by derived levels only.
template <class T>
concept MembersVisible = requires(T& t) { t.joueurMember; };
// joueurMember is protected, so the expression is ill-formed out here and the concept yields
// false. The tests go through baseMember instead.
static_assert(!MembersVisible<Base> && !MembersVisible<Player>);

// The cast is unchecked, so the element must come from the qeltest_player module.
Player& As(qel::engine::Element& e) { return *static_cast<Player*>(e.logic()); }
QelData Aid(int32_t a) { return QelData(a, IDT_AID); }

// The log reads newest first; tests read it in call order.
std::vector<std::string> Log(qel::engine::Element& e) {
    auto texts = PileTexts(As(e).log);
    return {texts.rbegin(), texts.rend()};
}

class JoueurBase : public ::testing::Test {
protected:
    Host host;
    // With flags 0 OnLoad has not run and the log starts empty; the default 7 runs it during
    // creation.
    qel::engine::Element& player(int32_t flags = 7) {
        return host.create("qeltest_player", Player::kKind, Player::kTable, flags);
    }
};

// Base script k has slot 31 + k and key index 3 + k. Exprime, at index 20, is script 17 and so has
// slot 48.
TEST_F(JoueurBase, ScriptMethodsKeepTheBasesSlots) {
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&Base::Prendre), 31);
    EXPECT_EQ(SlotOf(&Base::Script32), 32);
    EXPECT_EQ(SlotOf(&Base::Exprime), 48);
    EXPECT_EQ(SlotOf(&Base::Analyser), 104);
    EXPECT_EQ(SlotOf(&Base::FantomeMe), 108);
    EXPECT_EQ(SlotOf(&Base::PousseObjet), 110);
    EXPECT_EQ(SlotOf(&Base::OnLoad), 116);
    EXPECT_EQ(SlotOf(&Base::OnValueChanged), 117);
    EXPECT_EQ(SlotOf(&Base::LogicQuit), 128);
    // The player's own script method follows them.
    EXPECT_EQ(SlotOf(&Player::Express), 129);
}

TEST_F(JoueurBase, DerivedLevelStartsWhereTheBaseEnds) {
    auto& e = player();
    Player& p = As(e);
    // The player's own entries and attributes are numbered after the base's: 98 + 3 gives 101
    // entries, 4 + 3 gives 7 variables.
    EXPECT_EQ(p.Player::qelLevel_.firstLogic, 98);
    EXPECT_EQ(p.Player::qelLevel_.firstVariable, 4);
    EXPECT_EQ(p.GetLogicCount(), 101);
    EXPECT_EQ(p.GetVariableCount(), 7);
    // Entry k of the base is keyed at index 3 + k.
    for (int32_t k = 0; k < 98; ++k) EXPECT_EQ(p.GetLogicEntry(k).key, static_cast<uint32_t>(Host::id(3 + k))) << k;
    // Entry 98 is the player's first, and it repeats the key of base entry 85 (88 - 3). Both stay
    // in the table.
    EXPECT_EQ(p.GetLogicEntry(98).key, static_cast<uint32_t>(Host::id(Base::kOnLoad)));
    EXPECT_EQ(p.GetKid(), Host::id(Player::kKind));
    // The use count belongs to the base's binding, not to one element, so the test compares a
    // difference instead of a fixed number.
    const int32_t before = Base::QelLpiBinding().lpiUseCount;
    host.Destroy(e);
    EXPECT_EQ(Base::QelLpiBinding().lpiUseCount, before - 1);
}

TEST_F(JoueurBase, BaseInitNeedsIndexesZeroTo259) {
    auto table = Host::GeneratedTable(Player::kTable);
    // Create stops before Init, which lets the test call Init itself, first with input that must
    // fail.
    auto& e = host.Create("qeltest_player", table, Host::id(Player::kKind));
    Player& p = As(e);
    // 259 records are one short of the base's share of 260.
    EXPECT_FALSE(p.Init(Base::kTableShare - 1, table.data()));
    EXPECT_FALSE(p.Init(Player::kTable, nullptr));
    // InitialValues would have made signalValue the number 0, so an empty value shows that neither
    // failed Init got that far.
    EXPECT_TRUE(p.signalValue.IsEmpty());
    EXPECT_TRUE(p.Init(Player::kTable, table.data()));

    // The base alone, with no factory arguments, accepts exactly 260 records.
    Base bare(nullptr);
    EXPECT_FALSE(bare.Init(Base::kTableShare - 1, table.data()));
    EXPECT_TRUE(bare.Init(Base::kTableShare, table.data()));
    EXPECT_EQ(bare.GetKid(), Host::id(Base::kKind));
    EXPECT_EQ(bare.GetType(), qel::LOGICTYPE_ROOT);
}

TEST_F(JoueurBase, BaseScriptsAnswerOnlyWithASurface) {
    auto& e = player(0);
    // The base is the root level, so its entries come first in the player's table and the helper's
    // default first entry 0 fits.
    qel::test::ExpectScriptsNeedASurface<Base>(*e.logic());
}

TEST_F(JoueurBase, BaseKeysReachTheOverridesThroughTheVirtualTable) {
    auto& e = player(0);
    // Analyser, FantomeMe and PousseObjet have no entry in the player's table; the base's entry
    // calls them virtually. OnLoad and OnValueChanged also have entries of the player's own.
    for (int32_t k : {Base::kAnalyser, Base::kFantomeMe, Base::kPousseObjet, Base::kOnLoad, Base::kOnValueChanged})
        EXPECT_TRUE(host.RunIndex(e, k)) << k;
    EXPECT_THAT(Log(e), ElementsAre("Analyser", "FantomeMe", "PousseObjet", "OnLoad", "OnValueChanged"));
    // Every other base key is served by the base's own empty method.
    for (int32_t k = Base::kFirstScript; k <= Base::kLogicQuit; ++k) EXPECT_TRUE(host.RunIndex(e, k)) << k;
    // The loop passes the five overridden keys a second time, so the log grows from 5 names to 10.
    // The base's empty methods add none.
    EXPECT_EQ(Log(e).size(), 10u);
    // None of these indexes has an entry: 0 to 2 lie below the first script, 101 is the kind, and
    // 259 is the last index before the player's own.
    for (int32_t k : {0, 1, 2, int32_t{Base::kKind}, 259}) EXPECT_FALSE(host.RunIndex(e, k)) << k;
    ASSERT_TRUE(host.RunIndex(e, Player::kExpress));
    EXPECT_EQ(As(e).expressed.GetDoubleValue(), 1);
}

TEST_F(JoueurBase, ActivateAndQuitRunTheOverridesOnce) {
    auto& e = player(0);
    host.Activate(e, 7);
    // OnLoad's key is bound at both levels, yet the method must run once. The player doesn't
    // override LogicQuit, so quitting adds no name.
    EXPECT_THAT(Log(e), ElementsAre("OnLoad"));
    EXPECT_TRUE(host.Quit(e));
    EXPECT_THAT(Log(e), ElementsAre("OnLoad"));
}

TEST_F(JoueurBase, PilesStartEmptyAndNoRequestIsPending) {
    auto& e = player();
    Player& p = As(e);
    for (int32_t m = Base::actionKeyPile; m <= Base::actionValuePile; ++m) {
        EXPECT_EQ(p.baseMember(m).GetType(), QelData::TYPE_PILE) << m;
        EXPECT_EQ(p.baseMember(m).PileSize(), 0) << m;
    }
    // The number 0, not an empty value (which would read as 0 too).
    EXPECT_EQ(p.baseMember(Base::actionNumber).GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(p.baseMember(Base::actionNumber).GetDoubleValue(), 0);
    for (int32_t m : {Base::actionObjectA, Base::actionObjectB}) {  // no object, not an empty value
        EXPECT_TRUE(p.baseMember(m).IsObject()) << m;
        EXPECT_EQ(p.baseMember(m), QelData(SITID())) << m;
    }
    // OnLoad and LogicQuit of the base touch no pile.
    p.Base::OnLoad(nullptr);
    p.Base::LogicQuit(nullptr);
    EXPECT_EQ(p.baseMember(Base::actionKeyPile).PileSize(), 0);
}

TEST_F(JoueurBase, BaseAttributesAndWhoAnnouncesThem) {
    // messages is the number of posts that one write must cause: 1 for a kind-3 attribute, 0 for
    // the others.
    struct Case {
        int32_t aid;
        int32_t member;
        size_t messages;
    };
    const Case cases[] = {
        {aid::AID_ACTION, Base::actionNumber, 1},
        {aid::AID_ACTION_ARG1, Base::actionObjectA, 1},  // served again by the player: still one message
        {aid::AID_ACTION_ARG2, Base::actionObjectB, 1},
        {aid::AID_PILE_ACTION_KID, Base::actionKeyPile, 0},
        {aid::AID_4_542, Base::animationPile, 0},  // served by the player, stored by the base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aid);
        // A new host for each case keeps earlier trace lines and log entries out of the counts.
        Host fresh;
        auto& e = fresh.create("qeltest_player", Player::kKind, Player::kTable);
        Player& p = As(e);
        EXPECT_TRUE(fresh.Write(e, c.aid, QelData(2.0)));
        // Reading the member directly shows that the value landed in the base's storage, even
        // where the player's table serves the attribute.
        EXPECT_EQ(p.baseMember(c.member).GetDoubleValue(), 2);
        EXPECT_EQ(fresh.read(e, c.aid).GetDoubleValue(), 2);
        EXPECT_EQ(fresh.lines("PostLogicMessage").size(), c.messages);
        // The player's OnValueChanged gets each message once (after OnLoad, run by Activate).
        const auto log = Log(e);
        EXPECT_EQ(static_cast<size_t>(std::count(log.begin(), log.end(), "OnValueChanged")), c.messages);
        EXPECT_TRUE(p.SetMaxValue(Aid(c.aid), 4));
        QelData hi;
        EXPECT_TRUE(p.GetMaxValue(Aid(c.aid), hi));
        EXPECT_EQ(hi.GetDoubleValue(), 4);
    }
    QelData out;
    auto& e = player();
    EXPECT_FALSE(e.logic()->GetValue(Aid(aid::AID_4_343), out));  // left to the players
    EXPECT_FALSE(e.logic()->SetMinValue(Aid(aid::Make(3, 9999)), 1));
    int32_t attribute = 0;
    QelData value;
    // Each member a value of its own: each variable hands out its own member's.
    Player& p = As(e);
    // Member m holds 100 + m, so a result names its source: animationPile is 26 and must read 126.
    // signalValue gets 99, which no base member holds.
    for (int32_t m = 0; m < Base::kMemberCount; ++m) p.baseMember(m) = QelData(100.0 + m);
    p.signalValue = QelData(99.0);
    const struct {
        int32_t aid;
        double value;
    } expected[] = {{aid::AID_ACTION, 100},       {aid::AID_ACTION_ARG1, 101}, {aid::AID_ACTION_ARG2, 102},
                    {aid::AID_PILE_ACTION_KID, 111}, {aid::AID_BASIC_SIGNAL, 99}, {aid::AID_4_542, 126},
                    {aid::AID_ACTION_ARG1, 101}};
    // Variables count from 1: the base's four, then the player's three. AID_ACTION_ARG1 appears at
    // 2 and again at 7, and both read member 1, hence 101 twice.
    for (int32_t i = 1; i <= 7; ++i) {
        ASSERT_TRUE(e.logic()->GetVariable(i, attribute, value)) << i;
        EXPECT_EQ(attribute, expected[i - 1].aid) << i;
        EXPECT_EQ(value.GetDoubleValue(), expected[i - 1].value) << i;
    }
    EXPECT_FALSE(e.logic()->GetVariable(8, attribute, value));
    EXPECT_FALSE(e.logic()->GetExperienceAID(1, attribute));
}

// Derived code keeps apart what it stores under two names (a loop index beside a player count).
TEST_F(JoueurBase, EachNamedMemberIsAPlaceOfItsOwn) {
    auto& e = player();
    Player& p = As(e);
    const int32_t named[] = {
        Base::actionNumber,      Base::actionObjectA,     Base::actionObjectB,   Base::actionValue,
        Base::actionKeyPile,     Base::actionValuePile,   Base::animationPile,   Base::expressionPile,
        Base::sentenceId,        Base::scratch,           Base::secondScratch,   Base::activityPercent,
        Base::pickValue,         Base::playCount,         Base::hourOfDay,       Base::bodyAnimHandle,
        Base::lastActionObjectB, Base::lastActionObjectA, Base::lastActionKey,   Base::lastActionValue,
        Base::loadAnimHandle,    Base::pickedAnimation,   Base::endKey,          Base::expressionMode,
        Base::expressionWeight,  Base::expressionNumber,  Base::target,          Base::searchIndex,
        Base::playerCount,       Base::playerCountAux,
    };
    // All values are written before any is read. If scratch and secondScratch shared a position,
    // the later write would leave 110 where 109 is expected. The range asserts come before the
    // write because baseMember does not check its index.
    for (size_t i = 0; i < std::size(named); ++i) {
        ASSERT_GE(named[i], 0) << i;
        ASSERT_LT(named[i], Base::kMemberCount) << i;
        p.baseMember(named[i]) = QelData(100.0 + static_cast<double>(i));
    }
    for (size_t i = 0; i < std::size(named); ++i)
        EXPECT_EQ(p.baseMember(named[i]).GetDoubleValue(), 100.0 + static_cast<double>(i)) << named[i];
}

TEST_F(JoueurBase, CopiesAreDeep) {
    auto& e = player();
    // The lambda's position parameter selects the overload that covers all kMemberCount members.
    // It must capture nothing, since the helper takes a plain function pointer.
    qel::test::ExpectDeepCopy<Base>(As(e), [](Player& p, int32_t k) -> QelData& { return p.baseMember(k); });
}

}  // namespace
