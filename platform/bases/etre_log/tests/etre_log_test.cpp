// The being base stand-in under a tiny character, driven through the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base_checks.h"
#include "qeltest_being.h"
#include "testhost.h"

using ::testing::ElementsAre;
using qel::test::Host;
using qel::test::PileTexts;
namespace aid = qel::aid;

namespace {
using Being = Cqeltest_being;
using Base = Cetre_log;

// The base's members are reached by derived levels only.
template <class T>
concept MembersVisible = requires(T& t) { t.etreMember; };
// The derived character does not open the array either, so the tests use its baseMember accessor.
static_assert(!MembersVisible<Base> && !MembersVisible<Being>);

Being& As(qel::engine::Element& e) { return *static_cast<Being*>(e.logic()); }
QelData Aid(int32_t a) { return QelData(a, IDT_AID); }

// The log reads newest first; tests read it in call order.
std::vector<std::string> Log(qel::engine::Element& e) {
    // Reversing the texts puts the oldest entry first, so expected names can be listed in the
    // order they ran.
    auto texts = PileTexts(As(e).log);
    return {texts.rbegin(), texts.rend()};
}

// One host per test. Tests that compare the whole log create the character with flags 0, so that
// it holds only what they start themselves.
class EtreBase : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& being(int32_t flags = 7) {
        return host.create("qeltest_being", Being::kKind, Being::kTable, flags);
    }
};

TEST_F(EtreBase, ScriptMethodsKeepTheBasesSlots) {
    using qel::test::SlotOf;
    struct Case {
        bool (Base::*method)(_UNIPARAM*);
        int32_t slot;
    };
    // Spot checks spread over the list: a missing or extra entry between two of them would move
    // the later slot. InitiativeMgr, for example, is the 79th script, and 31 + 78 = 109.
    const Case cases[] = {
        {&Base::ArtisteActivate, 31}, {&Base::AnimGlobales, 32},   {&Base::InitiativeMgr, 109},
        {&Base::dialoguemngr, 138},   {&Base::attitudebase, 139},  {&Base::AttitudeTourner, 140},
        {&Base::attitudeanim, 163},   {&Base::ActiviteMngr, 173},  {&Base::LogicActivate, 211},
        {&Base::OnLoad, 212},         {&Base::Initialisation, 214},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotOf(c.method), c.slot);
    EXPECT_EQ(SlotOf(&Being::Arm), 215);  // the character's own follow
}

TEST_F(EtreBase, DerivedLevelStartsWhereTheBaseEnds) {
    auto& e = being();
    Being& b = As(e);
    // The base has 184 scripts and 7 attributes. The character adds three entries and one
    // attribute, giving 187 and 8.
    EXPECT_EQ(b.Being::qelLevel_.firstLogic, 184);
    EXPECT_EQ(b.Being::qelLevel_.firstVariable, 7);
    EXPECT_EQ(b.GetLogicCount(), 187);
    EXPECT_EQ(b.GetVariableCount(), 8);
    for (int32_t i = 0; i < 184; ++i) EXPECT_EQ(b.GetLogicEntry(i).key, static_cast<uint32_t>(Host::id(i))) << i;
    // The character's first entry reuses the key of the base's OnLoad, so two entries, 181 and
    // 184, carry the same key.
    EXPECT_EQ(b.GetLogicEntry(184).key, static_cast<uint32_t>(Host::id(Base::kOnLoad)));
    EXPECT_EQ(b.GetKid(), Host::id(Being::kKind));
    // The character's Init runs after the base's; it sets the member at position 255.
    EXPECT_EQ(b.baseMember(255 - 1).GetType(), QelData::TYPE_NUMBER);  // not left empty
    EXPECT_EQ(b.baseMember(255 - 1).GetDoubleValue(), 0);
    const int32_t before = Base::QelLpiBinding().lpiUseCount;
    host.Destroy(e);
    EXPECT_EQ(Base::QelLpiBinding().lpiUseCount, before - 1);
}

TEST_F(EtreBase, BaseInitNeedsIndexesZeroTo1011) {
    auto table = Host::GeneratedTable(Being::kTable);
    auto& e = host.Create("qeltest_being", table, Host::id(Being::kKind));
    Being& b = As(e);
    // With 1011 entries, index 1011 is missing and the base refuses the table. The refused calls
    // must leave the member at position 255 empty, so they come before the Init that succeeds.
    EXPECT_FALSE(b.Init(Base::kTableShare - 1, table.data()));
    EXPECT_FALSE(b.Init(Being::kTable, nullptr));
    EXPECT_TRUE(b.baseMember(Base::inheritedVariable).IsEmpty());
    EXPECT_TRUE(b.Init(Being::kTable, table.data()));

    Base bare(nullptr);
    EXPECT_FALSE(bare.Init(Base::kTableShare - 1, table.data()));
    // The base alone needs only its own share of the table and takes its kind from index 184.
    EXPECT_TRUE(bare.Init(Base::kTableShare, table.data()));
    EXPECT_EQ(bare.GetKid(), Host::id(Base::kKind));
    EXPECT_EQ(bare.GetType(), qel::LOGICTYPE_ROOT);
}

TEST_F(EtreBase, BaseScriptsAnswerOnlyWithASurface) {
    auto& e = being(0);
    qel::test::ExpectScriptsNeedASurface<Base>(*e.logic());
}

TEST_F(EtreBase, BaseKeysReachTheOverridesThroughTheVirtualTable) {
    auto& e = being(0);
    // All 184 keys are served, but only overridden methods write to the log. Its seven names
    // appear in key order, from AnimGlobales at 1 to OnLoad at 181, and OnLoad appears once
    // despite its two entries.
    for (int32_t k = 0; k < 184; ++k) EXPECT_TRUE(host.RunIndex(e, k)) << k;
    EXPECT_THAT(Log(e), ElementsAre("AnimGlobales", "dialoguemngr", "attitudebase", "AttitudeTourner", "attitudeanim",
                                    "LogicActivate", "OnLoad"));
    // The kind and the last index of the base's share have no script entry.
    for (int32_t k : {int32_t{Base::kKind}, 1011}) EXPECT_FALSE(host.RunIndex(e, k)) << k;
}

TEST_F(EtreBase, ActivateRunsEachOverrideOnce) {
    auto& e = being(0);
    // Both methods have entries at the base level too, yet each override is logged once.
    host.Activate(e, 7);
    EXPECT_THAT(Log(e), ElementsAre("LogicActivate", "OnLoad"));
}

TEST_F(EtreBase, TimersOnTheBasesKeysEndInTheOverridesAndStop) {
    auto& e = being(0);
    // Arm starts timers on two of the base's keys. Only dialoguemngr is overridden and shows in
    // the log; InitiativeMgr writes nothing there, so its timer is checked through TimerPending.
    ASSERT_TRUE(host.RunIndex(e, Being::kArm));
    host.Advance(250);
    EXPECT_THAT(Log(e), ElementsAre("dialoguemngr", "dialoguemngr"));
    const auto key = [](int32_t index) { return static_cast<uint32_t>(Host::id(index)); };
    EXPECT_TRUE(host.TimerPending(e, key(Base::kInitiativeMgr)));
    ASSERT_TRUE(host.RunIndex(e, Being::kCalm));
    EXPECT_FALSE(host.TimerPending(e, key(Base::kDialoguemngr)));
    EXPECT_FALSE(host.TimerPending(e, key(Base::kInitiativeMgr)));
    // The log still holds the two entries from before Calm, so no stopped timer fired during this
    // further time.
    host.Advance(1000);
    EXPECT_EQ(Log(e).size(), 2u);
}

TEST_F(EtreBase, BaseAttributesAreServedAndNeverAnnounced) {
    auto& e = being();
    Being& b = As(e);
    struct Case {
        int32_t aid;
        int32_t position;  // in the base's members, counted from 1: where derived code finds it
    };
    // The order is that of the variables, 1 to 8. The first seven are served by the base; the last
    // is served by the character out of the base's first member.
    const Case cases[] = {
        {aid::AID_CONTROLLER, 4}, {aid::AID_1_346, 47},  {aid::AID_4_542, 242}, {aid::AID_4_343, 243},
        {aid::AID_1_437, 344},    {aid::AID_1_439, 345}, {aid::AID_1_52, 351},  {aid::AID_2_305, 1},
    };
    // One element for all: each attribute's value and bound are its own, so that one landing in
    // another's member shows.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.aid);
        // Case 0 uses the value 2 and the bound -2, case 7 uses 9 and -9, so no two cases share a
        // number.
        const double v = 2.0 + static_cast<double>(i);
        EXPECT_TRUE(host.Write(e, c.aid, QelData(v)));
        EXPECT_EQ(b.baseMember(c.position - 1).GetDoubleValue(), v);
        EXPECT_EQ(host.read(e, c.aid).GetDoubleValue(), v);
        EXPECT_TRUE(b.SetMinValue(Aid(c.aid), -v));
        QelData lo;
        EXPECT_TRUE(b.GetMinValue(Aid(c.aid), lo));
        EXPECT_EQ(lo.GetDoubleValue(), -v);
        int32_t attribute = 0;
        QelData value;
        ASSERT_TRUE(b.GetVariable(static_cast<int32_t>(i) + 1, attribute, value));
        EXPECT_EQ(attribute, c.aid);
        EXPECT_EQ(value.GetDoubleValue(), v);
    }
    // A second pass after all the writes: a later attribute that overwrote an earlier one's member
    // would pass the first loop and fail here.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(b.baseMember(cases[i].position - 1).GetDoubleValue(), 2.0 + static_cast<double>(i)) << cases[i].aid;
        EXPECT_EQ(b.baseMember(cases[i].position - 1).GetDoubleMinValue(), -2.0 - static_cast<double>(i)) << cases[i].aid;
    }
    // None of the eight is of kind 3, so eight writes leave no change message.
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    int32_t attribute = 0;
    QelData value;
    EXPECT_FALSE(b.GetVariable(9, attribute, value));
    EXPECT_FALSE(b.GetExperienceAID(1, attribute));
    EXPECT_FALSE(b.GetValue(Aid(aid::AID_1_623), value));  // left to the character
}

TEST_F(EtreBase, PilesStartEmptyForTheWorldToFill) {
    auto& e = being();
    Being& b = As(e);
    for (int32_t m : {Base::animPile, Base::exprPile}) {
        EXPECT_EQ(b.baseMember(m).GetType(), QelData::TYPE_PILE) << m;
        EXPECT_EQ(b.baseMember(m).PileSize(), 0) << m;
    }
    QelData pile;
    // Clearing turns the empty value into a pile, ready for appending.
    pile.PileClear();
    pile.PileAppend(QelData(7.0));
    pile.PileAppend(QelData(8.0));
    host.Write(e, aid::AID_4_542, pile);
    // The whole pile goes in through the attribute, and both entries arrive in the order they were
    // appended.
    EXPECT_THAT(qel::test::PileNumbers(b.baseMember(Base::animPile)), ElementsAre(7, 8));
}

TEST_F(EtreBase, CopiesAreDeep) {
    auto& e = being();
    qel::test::ExpectDeepCopy<Base>(As(e), [](Being& b, int32_t k) -> QelData& { return b.baseMember(k); });
}

}  // namespace
