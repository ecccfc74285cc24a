// The local trap: its watch, box and keys follow the trap's published state, and the local
// player's touches and keys become requests on the trap. Alone under a plain trap object, and
// under a real trap for the whole round.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "element_test.h"
#include "frame_checks.h"
#include "piegelocal_log.h"
#include "qel/values.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cpiegelocal_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;
// The trap module as the engine creates it: its kind at index 30 of a 31-record table.
constexpr int32_t kTrapKind = 30, kTrapTable = 31;

namespace {

class LocalTrap : public ::testing::Test {
protected:
    Host host;
    Object* trap = nullptr;
    Element* e = nullptr;

    void SetUp() override {
        host.User().player = true;
        host.User().attributes[aid::AID_1_101] = qel::NoObject();
        trap = &host.CreateObject("trap");
        e = &host.create("piegelocal_log", C::kKind, C::kTableShare, 0, "local");
        e->eventKeyIndex = C::kOnEvent;
        host.SetParent(e->object(), trap);
        host.Write(*e, aid::AID_2_51, QelData(120.0));
        host.Write(*e, aid::AID_2_432, QelData(60.0));
        host.Write(*e, aid::AID_2_556, QelData(200.0));
        host.Activate(*e, 7);
        host.ClearTrace();
    }
    C& l() { return *static_cast<C*>(e->logic()); }
    void State(double s) { host.Write(*e, aid::AID_3_703, QelData(s)); }
    void Touch() { host.RaiseWatch(e, 0, 0); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    QelData Request() { return trap->attributes[aid::AID_3_557]; }
};

const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_3_703, &C::trapStateSignal}, {2, aid::AID_ACTION_ARG2, &C::actionArg2},
    {3, aid::AID_2_51, &C::presenceHalfSize}, {4, aid::AID_2_432, &C::actionHalfSize},
    {5, aid::AID_2_556, &C::boxHeight},       {6, aid::AID_1_358, &C::parentObject},
    {7, aid::AID_1_703, &C::publishedState},  {8, aid::AID_1_623, &C::auxValue},
};

TEST_F(LocalTrap, LoadFindsTheTrapAndTheLocalPlayer) {
    EXPECT_EQ(l().trapObject.GetSITID(), trap->sit);
    EXPECT_EQ(l().localUser.GetSITID(), host.User().sit);
    EXPECT_EQ(l().isPlayer.GetDoubleValue(), 1);
    EXPECT_EQ(l().keyShot1A.GetDoubleValue(), 17);
    EXPECT_EQ(l().keyShot2B.GetDoubleValue(), 16);
    // Idle after the load: no box yet, no watch, nothing armed.
    // Each a number, not left empty (which would compare equal to 0 as well).
    for (const QelData* zero : {&l().boxHalfSize, &l().watching, &l().shotArmed}) {
        EXPECT_EQ(zero->GetType(), QelData::TYPE_NUMBER);
        EXPECT_TRUE(*zero == QelData(0.0));
    }
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(l().GetVariable(8, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    EXPECT_FALSE(l().GetVariable(9, a, v));
    EXPECT_THROW(host.create("piegelocal_log", C::kKind, C::kTableShare - 1), std::runtime_error);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
}

// The local player's element, so that every script passes its player check.
TEST_F(LocalTrap, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, l());
}

TEST_F(LocalTrap, AtRestThePickUpBoxIsSetAndThePlayerWatched) {
    State(0);
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@trap, @user, 0, -1, 0)", "STARTANIMSCALE(@trap, 1, 1, 1, 0, 1, 1, empty, empty) → [7]=1",
                                     "SETBOUNDINGBOX(@trap, -120, empty, -120, 120, 200, 120)",
                                     "WATCH(@trap, @user, 0, -1, 1)"));
    EXPECT_EQ(l().watching.GetDoubleValue(), 1);
    Touch();
    EXPECT_EQ(trap->attributes[aid::AID_ACTION_ARG2].GetSITID(), host.User().sit);
    EXPECT_EQ(Request().GetDoubleValue(), 1);
}

TEST_F(LocalTrap, APlayerWhoHoldsATrapPicksUpNoOther) {
    State(0);
    host.User().attributes[aid::AID_1_101] = Obj(*trap);
    Touch();
    EXPECT_TRUE(Request().IsEmpty());
}

TEST_F(LocalTrap, ArmedOnTheGroundATouchSetsItOffWithoutLookingAtWhatThePlayerHolds) {
    State(0);
    host.User().attributes[aid::AID_1_101] = Obj(*trap);
    host.ClearTrace();
    State(4.5);
    EXPECT_THAT(Calls(), ElementsAre("WATCH(@trap, @user, 0, -1, 0)", "SETBOUNDINGBOX(@trap, -60, empty, -60, 60, 200, 60)",
                                     "WATCH(@trap, @user, 0, -1, 1)"));
    Touch();
    EXPECT_EQ(Request().GetDoubleValue(), 3);
}

TEST_F(LocalTrap, AnEventWithAnotherCodeOrOutsideAWatchDoesNothing) {
    State(0);
    host.RaiseWatch(e, 1, 0);
    EXPECT_TRUE(Request().IsEmpty());
    State(2);
    host.Run(*e, static_cast<uint32_t>(Host::id(C::kOnEvent)), {Obj(*trap), Obj(host.User()), QelData(0.0)});
    EXPECT_TRUE(Request().IsEmpty());
}

TEST_F(LocalTrap, AnyOtherStateOnlyEndsTheWatch) {
    for (double s : {2.0, 3.0, 5.0}) {
        State(0);
        host.ClearTrace();
        State(s);
        EXPECT_THAT(Calls(), ElementsAre("WATCH(@trap, @user, 0, -1, 0)"));
        EXPECT_EQ(l().watching.GetDoubleValue(), 0);
        EXPECT_EQ(l().shotArmed.GetDoubleValue(), 0);
    }
}

TEST_F(LocalTrap, HeldByTheLocalPlayerTheKeysGiveOneShotPerArming) {
    host.User().attributes[aid::AID_1_101] = Obj(*trap);
    l().keyShot1B = QelData(18.0);  // distinct keys, so that a swapped binding shows
    l().keyShot2A = QelData(19.0);
    State(1);
    EXPECT_THAT(Calls(), Contains("SETBOUNDINGBOX(@trap, -50, empty, -50, 50, 200, 50)"));
    std::vector<std::string> bindings;
    for (const std::string& c : host.callArgs(e))
        if (c.rfind("CHANGEKEYBINDING(", 0) == 0) bindings.push_back(c);
    EXPECT_THAT(bindings, ElementsAre("CHANGEKEYBINDING(17, id#4)", "CHANGEKEYBINDING(18, id#4)",
                                      "CHANGEKEYBINDING(19, id#5)", "CHANGEKEYBINDING(16, id#5)"));
    EXPECT_TRUE(host.PressKey(17));
    EXPECT_EQ(Request().GetDoubleValue(), 2);
    EXPECT_TRUE(trap->attributes[aid::AID_ACTION_ARG2].IsEmpty());  // the first shot names nobody
    trap->attributes[aid::AID_3_557] = QelData();
    host.PressKey(17);
    host.PressKey(16);
    EXPECT_TRUE(Request().IsEmpty());
    State(1);
    host.PressKey(16);
    EXPECT_EQ(Request().GetDoubleValue(), 4);
    EXPECT_EQ(trap->attributes[aid::AID_ACTION_ARG2].GetSITID(), host.User().sit);
}

TEST_F(LocalTrap, HeldBySomeoneElseNothingIsArmed) {
    Object& other = host.CreateObject("other-trap");
    host.User().attributes[aid::AID_1_101] = Obj(other);
    State(1);
    EXPECT_EQ(l().shotArmed.GetDoubleValue(), 0);
    EXPECT_TRUE(host.lines("CHANGEKEYBINDING").empty());
}

TEST_F(LocalTrap, StatesCountByTheirWholePartAndTheArgumentsChangeDoesNothing) {
    State(0.9);
    EXPECT_EQ(l().watching.GetDoubleValue(), 1);
    host.ClearTrace();
    host.Write(*e, aid::AID_ACTION_ARG2, QelData(3.0));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LocalTrap, ALocalUserWhoIsNoPlayerDoesNothing) {
    l().isPlayer = QelData(0.0);
    State(0);
    EXPECT_THAT(Calls(), IsEmpty());
    host.RunIndex(*e, 1);  // DetectionPresence by its key
    EXPECT_THAT(Calls(), IsEmpty());
}

// The round with a real trap: touch, pick-up, arming, shot, and the watch of the laid trap.
TEST(LocalTrapWithTrap, APlayerPicksUpFiresAndSetsOffALaidTrap) {
    Host host;
    host.User().player = true;
    host.User().attributes[aid::AID_1_101] = qel::NoObject();
    Object& hand = host.CreateObject("hand");
    host.User().attributes[aid::AID_2_101] = Obj(hand);
    Element& trap = host.create("piege_log", kTrapKind, kTrapTable, 0, "trap");
    for (int i = 1; i <= 4; ++i) host.SetParent(host.CreateObject("t" + std::to_string(i)), &trap.object());
    Element& local = host.create("piegelocal_log", C::kKind, C::kTableShare, 0, "local");
    local.eventKeyIndex = C::kOnEvent;
    host.SetParent(local.object(), &trap.object());
    host.Write(trap, aid::AID_1_431, QelData(1.0));
    host.Write(trap, aid::AID_1_301, QelData(2000.0));
    host.Activate(local, 7);
    host.Activate(trap, 7);
    auto state = [&] { return host.read(local, aid::AID_1_703).GetDoubleValue(); };
    EXPECT_EQ(state(), 0);
    host.RaiseWatch(&local, 0, 0);
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(host.User().attributes[aid::AID_1_101].GetSITID(), trap.object().sit);
    ASSERT_TRUE(host.PressKey(17));
    EXPECT_EQ(state(), 2);
    host.Advance(1000);
    EXPECT_EQ(state(), 4);
    host.RaiseWatch(&local, 0, 0);  // the player walks into it: no mount, so no hold
    EXPECT_EQ(state(), 0);
}

// Init names no trap and no user: a watch removal run by its key before the load says so.
TEST(LocalTrapBeforeLoad, TheWatchRemovalNamesNoObject) {
    Host host;
    Element& e = host.create("piegelocal_log", C::kKind, C::kTableShare, 0, "local");
    host.ClearTrace();
    host.RunIndex(e, 8);  // RemoveWatches by its key
    EXPECT_THAT(host.calls(&e), ElementsAre("WATCH(no-object, no-object, 0, -1, 0)"));
}

}  // namespace
