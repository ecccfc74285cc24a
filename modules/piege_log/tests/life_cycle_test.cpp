// The trap's frame, its activation, its states and the four requests.
#include "element_test.h"
#include "frame_checks.h"
#include "piege_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace piege_test;

namespace {

// Each row gives a 1-based GetVariable position, the attribute id and the member that holds it.
// The order is part of the contract, so a new attribute needs a row here and a matching place in
// the trap's own table. netRelay is declared among the script variables in the class, yet it is
// served last, at 35.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_3_557, &C::actionRequest}, {2, aid::AID_ACTION_ARG2, &C::actionArgument}, {3, aid::AID_POS_X, &C::posX},
    {4, aid::AID_POS_Y, &C::posY}, {5, aid::AID_POS_Z, &C::posZ}, {6, aid::AID_1_431, &C::trapKind},
    {7, aid::AID_1_358, &C::currentParent}, {8, aid::AID_1_240, &C::value1_240}, {9, aid::AID_1_703, &C::publishedState},
    {10, aid::AID_1_360, &C::returnParent}, {11, aid::AID_1_707, &C::value1_707}, {12, aid::AID_1_751, &C::value1_751},
    {13, aid::AID_1_523, &C::objective}, {14, aid::AID_CONTROLLER, &C::controller}, {15, aid::AID_1_301, &C::actionDuration},
    {16, aid::AID_1_556, &C::elementOffsetY}, {17, aid::AID_1_569, &C::mountOffsetY}, {18, aid::AID_1_568, &C::elementOffsetZ},
    {19, aid::AID_1_570, &C::mountOffsetZ}, {20, aid::AID_1_573, &C::huntArgument}, {21, aid::AID_1_455, &C::value1_455},
    {22, aid::AID_PLAYER_SLOTS, &C::playerSlots}, {23, aid::AID_4_192, &C::emittersGroup1}, {24, aid::AID_4_708, &C::ratesGroup1},
    {25, aid::AID_4_185, &C::emittersGroup2}, {26, aid::AID_4_709, &C::ratesGroup2}, {27, aid::AID_RANKING, &C::emittersGroup3},
    {28, aid::AID_4_710, &C::ratesGroup3}, {29, aid::AID_4_188, &C::emittersGroup4}, {30, aid::AID_4_711, &C::ratesGroup4},
    {31, aid::AID_4_550, &C::soundPile}, {32, aid::AID_4_634, &C::soundHandlePile}, {33, aid::AID_4_400, &C::foundEmitters},
    {34, aid::AID_4_401, &C::foundRates}, {35, aid::AID_1_494, &C::netRelay},
};

TEST_F(Trap, ServesItsThirtyFiveAttributesInTheirOrder) {
    int32_t aid = 0;
    QelData v;
    ASSERT_TRUE(t().GetVariable(1, aid, v));
    EXPECT_EQ(aid, aid::AID_3_557);
    ASSERT_TRUE(t().GetVariable(35, aid, v));
    EXPECT_EQ(aid, aid::AID_1_494);
    ASSERT_TRUE(t().GetVariable(27, aid, v));
    EXPECT_EQ(aid, aid::AID_RANKING);
    // Positions run from 1 to 35, so 0 and 36 are the nearest values on either side that have to
    // be refused.
    EXPECT_FALSE(t().GetVariable(0, aid, v));
    EXPECT_FALSE(t().GetVariable(36, aid, v));
    EXPECT_EQ(t().GetKid(), Host::id(C::kKind));
    EXPECT_EQ(t().GetType(), qel::LOGICTYPE_ROOT);
    EXPECT_EQ(t().GetLogicCount(), 30);
    EXPECT_FALSE(host.Write(*e, 0x10065, QelData(1.0)));
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
}

TEST_F(Trap, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // A state apart from the published one: a script run without a surface must not publish it.
    t().trapState = QelData(3.0);
    // The two states differ on purpose: had any script published trapState, the final check would
    // read 3 instead of 1.
    t().publishedState = QelData(1.0);
    // Group 2's piles differ from the ones found, so no script may select it; group 0 is none,
    // so no script may choose one of its own either (group 2 would hide a choice of 2).
    t().emittersGroup2 = qel::test::Pile({Obj(*trackers[1])});
    t().ratesGroup2 = qel::test::Pile({QelData(7.0)});
    t().foundEmitters = qel::test::Pile({Obj(*trackers[2])});
    t().foundRates = qel::test::Pile({QelData(9.0)});
    for (double group : {2.0, 0.0}) {
        SCOPED_TRACE(group);
        t().particleGroup = QelData(group);
        qel::test::ExpectOwnScriptsNeedASurface(host, t());
    }
    EXPECT_EQ(t().publishedState, QelData(1.0));
}

TEST_F(Trap, InitRefusesATableWithoutTheKindAndGivesTheScriptVariablesTheirValues) {
    // The kind sits at index 30, after the 30 method keys 0 to 29, so a table needs 31 entries.
    // One of 30 stops just short of the kind and creation throws.
    EXPECT_THROW(host.create("piege_log", C::kKind, C::kTableShare - 1), std::runtime_error);
    auto& fresh = host.create("piege_log", C::kKind, C::kTableShare, 0);
    C& f = *static_cast<C*>(fresh.logic());
    EXPECT_EQ(f.trapState.GetDoubleValue(), 0);
    EXPECT_EQ(f.ghostFlag.GetDoubleValue(), 1);
    // These variables must hold numbers from the start, while the published state and the spin
    // handle stay empty until something sets them. Holder, target and tracker are checked with
    // IsFree instead, since they name objects.
    for (const QelData* number : {&f.soundMode, &f.pileSizeExtra, &f.lookupResult, &f.onMount, &f.deployTime})
        EXPECT_EQ(number->GetType(), QelData::TYPE_NUMBER);
    EXPECT_TRUE(qel::IsFree(f.holder));
    EXPECT_TRUE(qel::IsFree(f.target));
    EXPECT_TRUE(qel::IsFree(f.stateTracker));
    EXPECT_TRUE(f.publishedState.IsEmpty());
    EXPECT_TRUE(f.rotateHandle.IsEmpty());
}

TEST_F(Trap, OnlyTheTwoKindThreeAttributesPostAChangeMessage) {
    host.Write(*e, aid::AID_ACTION_ARG2, Obj(*player));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    EXPECT_EQ(t().actionArgument.GetSITID(), player->sit);  // its own change message does nothing
    EXPECT_EQ(State(), 0);
    // The trace is cleared so that the next check counts only messages from the write to
    // AID_1_703, not the one posted above.
    host.ClearTrace();
    host.Write(*e, aid::AID_1_703, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
}

TEST_F(Trap, ActivationSortsTheGroupsNotesTheRestPlaceAndPublishesRestToTrackerFive) {
    EXPECT_EQ(t().returnParent.GetSITID(), rest->sit);
    // The trackers array counts from 0, so index 4 is tracker 5, the one that learns the trap's
    // state.
    EXPECT_EQ(t().stateTracker.GetSITID(), trackers[4]->sit);
    EXPECT_EQ(t().soundHandlePile.PileSize(), 5);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Published().GetDoubleValue(), 0);
    // No objective was given before activation, so it is not marked fixed; the UnactivatedTrap
    // test covers the opposite case.
    EXPECT_EQ(t().objectiveFixed.GetDoubleValue(), 0);
    EXPECT_EQ(e->object().kept["ghost"].GetDoubleValue(), 1);
    EXPECT_EQ(e->object().parent, rest->index);
    // Regenerated again, the spin restarts with the handle of the one running.
    const QelData spin = t().rotateHandle;
    // This has to be a number before going on, because the expected call below is built from it.
    ASSERT_EQ(spin.GetType(), QelData::TYPE_NUMBER);
    host.RunIndex(*e, C::kRegenerePiege);
    // The old handle goes in as argument 9, counting the trap as 0, and the next check reads the
    // new handle from that same place. Passing an empty value there would lose the link to the
    // running spin.
    EXPECT_THAT(ArgsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@trap, 0, 1, 0, 360, 1, 2, 1, -1, " + H(spin) + ", empty)"));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(::testing::EndsWith("[9]=" + H(t().rotateHandle))));
    EXPECT_NE(t().rotateHandle.GetDoubleValue(), spin.GetDoubleValue()) << "the new spin's handle is kept";
    EXPECT_EQ(State(), 0);
}

class UnactivatedTrap : public Trap {
protected:
    // Replaces the usual set-up so that a test can write attributes first and call Activate
    // itself.
    void SetUp() override { Build(2, false); }
};

TEST_F(UnactivatedTrap, AnObjectiveFromTheWorldIsMarkedFixed) {
    // The write has to come before Activate, since activation is where the trap notes whether an
    // objective was already present.
    host.Write(*e, aid::AID_1_523, Obj(*player));
    Activate();
    EXPECT_EQ(t().objectiveFixed.GetDoubleValue(), 1);
}

TEST_F(Trap, APickUpHandsTheTrapToThePlayerAndPublishesHeld) {
    // The pick-up's sound is the fourth entry of the pile; the three before it are left empty so
    // that playing a wrong entry would show.
    t().soundPile = qel::test::Pile({QelData(), QelData(), QelData(), QelData(Host::id(3), IDT_KID)});
    PickUp();
    // Holding is recorded on both sides: the player's AID_1_101 names the trap and the trap's
    // holder names the player. Code that ends the hold must clear both, as LetHolderGo does.
    EXPECT_EQ(player->attributes[aid::AID_1_101].GetSITID(), e->object().sit);
    EXPECT_EQ(t().holder.GetSITID(), player->sit);
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Published().GetDoubleValue(), 1);
    EXPECT_EQ(e->object().parent, hand->index);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@trap, 5, 0, 0, 0)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::StartsWith("SOUNDSTART2(id#3, 50, 50, 100, 0, 0, 0,")));
    // A sound that plays once keeps no handle; the argument is emptied, the request stays.
    EXPECT_TRUE(t().soundHandlePile.PileAt(4)->IsEmpty());
    EXPECT_TRUE(qel::IsFree(t().actionArgument));
    EXPECT_EQ(t().actionRequest.GetDoubleValue(), 1);
}

TEST_F(Trap, APlayerWhoNamesNoHoldingPlaceStillHoldsTheTrap) {
    player->attributes.erase(aid::AID_2_101);
    // A sound pile without the pick-up's entry plays nothing, whatever sound was looked up last.
    t().soundPile = qel::test::Pile({QelData(), QelData(Host::id(2), IDT_KID), QelData()});
    t().soundId = QelData(Host::id(2), IDT_KID);
    PickUp();
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTOP"), IsEmpty());
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(t().holder.GetSITID(), player->sit);
    EXPECT_EQ(player->attributes[aid::AID_1_101].GetSITID(), e->object().sit);
    // The missing holding place reaches SETPARENT as an empty value; the hold and the published
    // state do not depend on it.
    EXPECT_THAT(ArgsOf("SETPARENT"), ElementsAre("SETPARENT(@trap, empty)"));
    EXPECT_THAT(ArgsOf("SETPOSITION"), ElementsAre("SETPOSITION(@trap, 5, 0, 0, 0)"));
}

TEST_F(Trap, APickUpWithoutARequesterDoesNothing) {
    Request(1);
    EXPECT_EQ(State(), 0);
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
}

// Each request from each published state: the pick-up only from rest; the shots and the touch
// go on to their methods, which decide.
TEST_F(Trap, EachRequestFromEachStateGoesWhereItShould) {
    struct Case {
        double request;
        double state;
        double stateAfter;
    };
    // Columns are request, state before, state after. The last row tests the selector: 2.7 counts
    // as its whole part 2 and fires the trap, where rounding to 3 would leave it at rest. Neither
    // -0.5 nor 7 matches a request, so state 1 stays.
    const Case cases[] = {
        {1, 0, 1}, {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5},   // pick-up only at rest
        {2, 0, 2}, {2, 1, 2}, {2, 2, 2}, {2, 3, 2}, {2, 4, 2}, {2, 5, 2},   // a laid trap's shot always goes ahead
        {3, 0, 0}, {3, 1, 1}, {3, 2, 0}, {3, 3, 3}, {3, 4, 0}, {3, 5, 5},   // arrival only when shot or armed
        {4, 0, 2}, {4, 1, 2}, {4, 2, 2}, {4, 3, 2}, {4, 4, 2}, {4, 5, 2},
        {2.7, 0, 2}, {-0.5, 1, 1}, {7, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("request " + std::to_string(c.request) + " in state " + std::to_string(c.state));
        // Both copies of the state are set together so that each case starts consistent, whatever
        // the case before left behind.
        t().publishedState = t().trapState = QelData(c.state);
        t().holder = Obj(*player);
        // Emptied for each case, so that finding the player here after request 3 proves this touch
        // set it and not an earlier one.
        t().objective = qel::NoObject();
        player->attributes.erase(aid::AID_PLAYER_MOUNT);
        Request(c.request, Obj(*player));
        // An arrival on a player who rides nothing regenerates the trap: back to rest.
        EXPECT_EQ(State(), c.stateAfter);
        if (c.request == 3) {
            EXPECT_EQ(t().objective.GetSITID(), player->sit) << "a touch names the toucher in any state";
        }
        EXPECT_TRUE(qel::IsFree(t().actionArgument));
        host.Advance(1);
    }
}

TEST_F(Trap, ARequestWrittenTwiceIsHandledTwice) {
    PickUp();
    // Only the published state is put back to rest, which is enough for the pick-up to be accepted
    // again. The request attribute still holds 1, so the second pick-up writes an equal value, and
    // that write must still be handled.
    t().publishedState = QelData(0.0);
    host.ClearTrace();
    PickUp();
    // One publication since the trace was cleared shows the second request ran; if equal writes
    // were dropped, the count would be 0.
    EXPECT_EQ(CallsOf("NETSETVALUE").size(), 1u);
}

}  // namespace
