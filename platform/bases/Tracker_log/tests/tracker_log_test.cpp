// The room base stand-in under a tiny derived room, driven through the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base_checks.h"
#include "qeltest_room.h"
#include "testhost.h"

using ::testing::ElementsAre;
using qel::test::Host;
namespace aid = qel::aid;

namespace {
using Room = Cqeltest_room;
using Base = CTracker_log;

// The base's members are reached by derived levels only.
template <class T>
concept MembersVisible = requires(T& t) { t.baseValue; };
// baseValue is protected, so naming it from outside the class makes the concept false. Making it
// public in either class stops the build here.
static_assert(!MembersVisible<Base> && !MembersVisible<Room>);

// The cast is unchecked: it holds for elements created as "qeltest_room", not for a bare
// Tracker_log element.
Room& As(qel::engine::Element& e) { return *static_cast<Room*>(e.logic()); }

class TrackerBase : public ::testing::Test {
protected:
    Host host;
    // The tests that compare exact activation counts pass 0 for the flags in place of the default
    // 7.
    qel::engine::Element& room(int32_t flags = 7) { return host.create("qeltest_room", Room::kKind, Room::kTable, flags); }
};

TEST_F(TrackerBase, DerivedLevelStartsWhereTheBaseEnds) {
    auto& e = room();
    Room& r = As(e);
    // The base contributes one script and four attributes, so the room's own begin at offsets 1
    // and 4. The totals are 1 + 2 = 3 scripts and 4 + 3 = 7 variables; AID_1_623 counts twice
    // because both levels list it.
    EXPECT_EQ(r.Base::qelLevel_.firstLogic, 0);
    EXPECT_EQ(r.Room::qelLevel_.firstLogic, 1);
    EXPECT_EQ(r.Room::qelLevel_.firstVariable, 4);
    EXPECT_EQ(r.Room::qelLevel_.firstExperience, 0);
    EXPECT_EQ(r.GetLogicCount(), 3);
    EXPECT_EQ(r.GetVariableCount(), 7);
    EXPECT_EQ(r.GetExperienceCount(), 0);
    // The base entry is bound to index 0, the room's to its own index.
    EXPECT_EQ(r.GetLogicEntry(0).key, static_cast<uint32_t>(Host::id(Base::kLogicActivate)));
    EXPECT_EQ(r.GetLogicEntry(1).key, static_cast<uint32_t>(Host::id(Room::kLocate)));
    EXPECT_EQ(r.GetKid(), Host::id(Room::kKind));
    EXPECT_EQ(r.GetType(), qel::LOGICTYPE_DERIVED);
}

TEST_F(TrackerBase, EveryBasePartTakesAndGivesBackOneBindingUse) {
    // The base's uses are compared with a starting count, while the room's are expected to go from
    // 2 to exactly 0.
    const int32_t before = Base::QelLpiBinding().lpiUseCount;
    auto& a = room();
    auto& b = room();
    EXPECT_EQ(Base::QelLpiBinding().lpiUseCount, before + 2);
    EXPECT_EQ(Room::QelLpiBinding().lpiUseCount, 2);
    host.Destroy(a);
    EXPECT_EQ(Base::QelLpiBinding().lpiUseCount, before + 1);
    host.Destroy(b);
    EXPECT_EQ(Base::QelLpiBinding().lpiUseCount, before);
    EXPECT_EQ(Room::QelLpiBinding().lpiUseCount, 0);
}

TEST_F(TrackerBase, BaseInitNeedsIndexesZeroAndOne) {
    auto table = Host::GeneratedTable(Room::kTable);
    auto& e = host.Create("qeltest_room", table, Host::id(Room::kKind));
    Room& r = As(e);
    // The base refuses first; the room then sets nothing and binds nothing.
    EXPECT_FALSE(r.Init(1, table.data()));
    // A sufficient record count does not help when the table itself is null.
    EXPECT_FALSE(r.Init(Room::kTable, nullptr));
    // InitialValues would have set signal to 0, so an empty signal shows that it has not run after
    // the two refusals. The same object can still be initialised afterwards.
    EXPECT_TRUE(r.signal.IsEmpty());
    EXPECT_EQ(r.GetLogicEntry(1).key, 0u);
    EXPECT_TRUE(r.Init(Room::kTable, table.data()));
    EXPECT_EQ(r.signal.GetDoubleValue(), 0);

    // Built directly, without the host, to show that the base accepts a table share of just 2 and
    // then reports itself as a root.
    Base bare(nullptr);
    EXPECT_FALSE(bare.Init(1, table.data()));
    EXPECT_TRUE(bare.Init(Base::kTableShare, table.data()));
    EXPECT_EQ(bare.GetKid(), Host::id(Base::kKind));
    EXPECT_EQ(bare.GetType(), qel::LOGICTYPE_ROOT);
}

TEST_F(TrackerBase, BaseLogicActivateAnswersOnlyWithASurface) {
    // Slot numbers are positions in the virtual table. A virtual method added ahead of
    // LogicActivate, or between it and the derived scripts, would move them and fail here.
    EXPECT_EQ(qel::test::SlotOf(&Base::LogicActivate), 31);
    EXPECT_EQ(qel::test::SlotOf(&Room::Locate), 32);  // derived script methods follow it
    qel::test::ExpectScriptsNeedASurface<Base>(*room(0).logic());
    // The bare base element through the host: its one key is served.
    auto& e = host.create("Tracker_log", Base::kKind, Base::kTableShare);
    EXPECT_TRUE(host.RunIndex(e, Base::kLogicActivate));
    // Record 1 holds the kind and is no script's key, so running it is refused.
    EXPECT_FALSE(host.RunIndex(e, Base::kKind));
}

TEST_F(TrackerBase, KeysFallThroughToTheBaseAndItsEntryRunsTheOverride) {
    auto& e = room(0);
    Room& r = As(e);
    // The base's key reaches the room's LogicActivate through the virtual table.
    EXPECT_TRUE(host.RunIndex(e, Base::kLogicActivate));
    EXPECT_EQ(r.activations.GetDoubleValue(), 1);
    EXPECT_FALSE(host.RunIndex(e, Base::kKind));
    EXPECT_FALSE(host.Run(e, 424242));
    // Bit 4: each level runs its own LogicActivate directly, so the override runs once.
    EXPECT_TRUE(host.Activate(e, qel::ACTIVATE_LOGIC));
    // One run came from the key and one from Activate; a third would mean that the base's part had
    // also called the override.
    EXPECT_EQ(r.activations.GetDoubleValue(), 2);
}

// The timer is started by the room's script but kept in the base's entry, so stopping it has to
// pass from the room's level down to the base's.
TEST_F(TrackerBase, ATimerOnTheBasesKeyEndsInTheOverrideAndTheBaseStopsIt) {
    auto& e = room(0);
    Room& r = As(e);
    const int32_t key = Host::id(Base::kLogicActivate);
    // Nothing runs yet under the base's key.
    EXPECT_TRUE(r.StartLogic(key, 100, 1).IsEmpty());
    EXPECT_FALSE(r.StopLogic(key));
    ASSERT_TRUE(host.RunIndex(e, Room::kArm));
    // At a period of 100 ms, 250 ms hold two runs, at 100 and 200.
    host.Advance(250);
    EXPECT_EQ(r.activations.GetDoubleValue(), 2);
    // Stopping a key that no level knows fails and leaves the running timer alone.
    EXPECT_FALSE(r.StopLogic(tRef(424242, 1)));
    EXPECT_TRUE(r.StopLogic(key));  // the room holds no entry for it: the base's stops
    EXPECT_TRUE(r.GetLogicEntry(0).ref.IsEmpty());
    // Ten more periods pass without a run, so the timer has really ended and not merely lost its
    // reference.
    host.Advance(1000);
    EXPECT_EQ(r.activations.GetDoubleValue(), 2);
}

TEST_F(TrackerBase, BaseAttributesAreServedThroughTheRoom) {
    auto& e = room();
    Room& r = As(e);
    struct Case {
        int32_t aid;
        int32_t member;
    };
    // One element for all: each attribute's value and bounds are its own, so that one landing
    // in another's member shows.
    const Case cases[] = {Case{aid::AID_POS_X, Base::BASE_POS_X}, Case{aid::AID_POS_Y, Base::BASE_POS_Y},
                          Case{aid::AID_POS_Z, Base::BASE_POS_Z}, Case{aid::AID_1_623, Base::BASE_ATTR_623}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aid);
        // The bound differs for each member: 4, 5 and 6 for the positions and 10 for member 6.
        const double bound = 4 + c.member;
        EXPECT_TRUE(host.Write(e, c.aid, QelData(c.aid * 0.5)));
        EXPECT_EQ(r.baseMember(c.member).GetDoubleValue(), c.aid * 0.5);
        EXPECT_EQ(host.read(e, c.aid).GetDoubleValue(), c.aid * 0.5);
        EXPECT_TRUE(r.SetMinValue(QelData(c.aid, IDT_AID), -bound));
        EXPECT_TRUE(r.SetMaxValue(QelData(c.aid, IDT_AID), bound));
        QelData lo, hi;
        EXPECT_TRUE(r.GetMinValue(QelData(c.aid, IDT_AID), lo));
        EXPECT_TRUE(r.GetMaxValue(QelData(c.aid, IDT_AID), hi));
        EXPECT_EQ(lo.GetDoubleValue(), -bound);
        EXPECT_EQ(hi.GetDoubleValue(), bound);
        // Reading the member directly shows that the bounds are kept in the stored value itself,
        // not in a table beside it.
        EXPECT_EQ(r.baseMember(c.member).GetDoubleMinValue(), -bound);
        EXPECT_EQ(r.baseMember(c.member).GetDoubleMaxValue(), bound);
    }
    // The second pass runs after all the writes, so it catches an attribute that overwrote one
    // checked earlier. It also shows that setting bounds left the values as they were.
    for (const Case& c : cases) {
        EXPECT_EQ(r.baseMember(c.member).GetDoubleValue(), c.aid * 0.5) << c.aid;
        EXPECT_EQ(r.baseMember(c.member).GetDoubleMaxValue(), 4 + c.member) << c.aid;
    }
    // Members 3 to 5 serve nothing; an unknown attribute is refused by every level.
    for (int32_t m : {3, 4, 5}) EXPECT_TRUE(r.baseMember(m).IsEmpty());
    QelData out;
    EXPECT_FALSE(r.GetValue(QelData(aid::Make(1, 9999), IDT_AID), out));
    EXPECT_FALSE(r.SetValue(QelData(aid::Make(3, 9999), IDT_AID), QelData(1.0)));
    EXPECT_FALSE(r.SetMinValue(QelData(aid::Make(1, 9999), IDT_AID), 1));
    EXPECT_FALSE(r.GetMaxValue(QelData(aid::Make(1, 9999), IDT_AID), out));
}

// Kind 1 attributes change silently, whether they belong to the base or to the room. Only the
// write to signal, the room's kind 3 attribute, adds a message, and exactly one.
TEST_F(TrackerBase, OnlyTheRoomsKindThreeWritePostsAMessage) {
    auto& e = room();
    host.Write(e, aid::AID_POS_X, QelData(1.0));
    host.Write(e, aid::AID_1_623, QelData(1.0));
    host.Write(e, Room::AID_ROOM_STEP, QelData(1.0));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    host.Write(e, aid::AID_TRACKER_SIGNAL, QelData(1.0));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
}

TEST_F(TrackerBase, VariablesOneToFourAreTheBases) {
    auto& e = room();
    Room& r = As(e);
    // Each served member a value of its own: each variable hands out its own member's.
    for (int32_t m = 0; m < Base::kMemberCount; ++m) r.baseMember(m) = QelData(10.0 + m);
    r.signal = QelData(21.0);
    r.step = QelData(22.0);
    const struct {
        int32_t aid;
        double value;
    } expected[] = {{aid::AID_POS_X, 10}, {aid::AID_POS_Y, 11}, {aid::AID_POS_Z, 12}, {aid::AID_1_623, 16},
                    {aid::AID_TRACKER_SIGNAL, 21}, {Room::AID_ROOM_STEP, 22}, {aid::AID_1_623, 16}};
    // Variables are numbered from 1, hence expected[i - 1]. Numbers 4 and 7 both give AID_1_623
    // with 16, since the room's row points at the base's member.
    for (int32_t i = 1; i <= 7; ++i) {
        int32_t attribute = 0;
        QelData value;
        ASSERT_TRUE(r.GetVariable(i, attribute, value)) << i;
        EXPECT_EQ(attribute, expected[i - 1].aid) << i;
        EXPECT_EQ(value.GetDoubleValue(), expected[i - 1].value) << i;
    }
    int32_t attribute = 0;
    QelData value;
    // 0 and 8 lie just outside the valid range of 1 to 7.
    EXPECT_FALSE(r.GetVariable(0, attribute, value));
    EXPECT_FALSE(r.GetVariable(8, attribute, value));
    EXPECT_FALSE(r.GetExperienceAID(1, attribute));
}

TEST_F(TrackerBase, PositionUpdatesGoThroughTheFirstThreeBaseMembers) {
    auto& e = room();
    // The object starts at (1, 2, 3). Locate loads that, raises the second coordinate by 10 and
    // writes it back, so both the member and the object end at 12.
    host.MoveObject(e.object(), 1, 2, 3);
    ASSERT_TRUE(host.RunIndex(e, Room::kLocate));
    Room& r = As(e);
    EXPECT_EQ(r.baseMember(Base::BASE_POS_X).GetDoubleValue(), 1);
    EXPECT_EQ(r.baseMember(Base::BASE_POS_Y).GetDoubleValue(), 12);
    EXPECT_EQ(r.baseMember(Base::BASE_POS_Z).GetDoubleValue(), 3);
    EXPECT_EQ(e.object().position[1], 12);
    // The order and number of engine calls are fixed too: one to load, one to apply, nothing else.
    EXPECT_THAT(host.callNames(&e), ElementsAre("UPDATEPOSITION", "UPDATEPOSITION"));
}

TEST_F(TrackerBase, CopiesAreDeep) {
    auto& e = room();
    As(e).signal = QelData(2.0);
    // The accessor goes through Room because baseValue cannot be reached from the test.
    qel::test::ExpectDeepCopy<Base>(As(e), [](Room& r, int32_t k) -> QelData& { return r.baseMember(k); });
    // The room's own members must be carried over by its copy constructor as well as the base's.
    Room copy(As(e));
    EXPECT_EQ(copy.signal.GetDoubleValue(), 2);
}

}  // namespace
