// The trap's shot, flight, arrival, hold, laid-trap delay, objectives and parent check.
#include "piege_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace piege_test;

namespace {

class Missile : public Trap {
protected:
    Object* victim = nullptr;
    Object* victimMount = nullptr;
    Object* relay = nullptr;
    void SetUp() override {
        Build(2, false);
        victim = &host.CreateObject("victim");
        victim->player = true;
        victimMount = &Mount(*victim, "victim-mount");
        relay = &host.CreateObject("relay");
        host.Write(*e, aid::AID_1_494, Obj(*relay));
        host.Write(*e, aid::AID_1_569, QelData(30.0));
        host.Write(*e, aid::AID_1_570, QelData(15.0));
        Activate();
        PickUp();
        host.ClearTrace();
    }
};

TEST_F(Trap, ALaidTrapArmsItselfASecondLaterAndLetsTheHolderGo) {
    PickUp();
    host.ClearTrace();
    Request(2);
    EXPECT_EQ(State(), 2);
    EXPECT_THAT(ArgsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#4, 1000, -1, empty)"));
    EXPECT_TRUE(qel::IsFree(t().holder));
    EXPECT_TRUE(qel::IsFree(player->attributes[aid::AID_1_101]));
    EXPECT_EQ(e->object().parent, 0);  // left where it was placed
    host.Advance(999);
    EXPECT_EQ(State(), 2);
    host.ClearTrace();
    host.Advance(1);
    EXPECT_EQ(State(), 4);
    EXPECT_THAT(ArgsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#27, 5000, -1, empty)"));
    EXPECT_TRUE(Pending(C::kDelaiPose));
    EXPECT_FALSE(Pending(C::kArmement));
    // Let go, the player is no launch point for a shot requested again.
    host.ClearTrace();
    Request(2);
    EXPECT_THAT(ArgsOf("GETTRACKER"), ElementsAre(qel::test::Like("GETTRACKER(no-object, 1, %)")));
    EXPECT_THAT(ArgsOf("SETPARENT"), ElementsAre("SETPARENT(@trap, no-object)", "SETPARENT(@trap, no-object)"));
}

TEST_F(Trap, TheLaunchPointUsesItsOwnOffsetsAndGivesTheTrapsOnesBack) {
    host.Write(*e, aid::AID_1_569, QelData(30.0));
    host.Write(*e, aid::AID_1_570, QelData(15.0));
    Object& ride = Mount(*player, "ride");
    PickUp();
    host.ClearTrace();
    Request(2);
    EXPECT_THAT(CallsOf("SETPOSITION"), ::testing::Contains("SETPOSITION(@trap, 5, 0, 100, 0)"));
    EXPECT_THAT(CallsOf("SETPARENT"), ::testing::Contains("SETPARENT(@trap, @ride)"));
    EXPECT_EQ(t().mountOffsetY.GetDoubleValue(), 30);
    EXPECT_EQ(t().mountOffsetZ.GetDoubleValue(), 15);
    (void)ride;
}

TEST_F(Trap, AHolderWithoutMountGetsTheTrapOnItsTrackerOneOrOnItself) {
    host.Write(*e, aid::AID_1_556, QelData(7.0));
    host.Write(*e, aid::AID_1_568, QelData(9.0));
    PickUp();
    host.ClearTrace();
    Request(2);
    EXPECT_THAT(CallsOf("SETPARENT"), ::testing::Contains("SETPARENT(@trap, @player)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), ::testing::Contains("SETPOSITION(@trap, 5, 0, 7, 9)"));
    EXPECT_EQ(t().attachParent.GetSITID(), player->sit);
}

TEST_F(Trap, ALaidTrapNobodyTouchesEndsOnceMoreThan120HaveGone) {
    PickUp();
    Request(2);
    host.Advance(1000);  // armed at t = 1 s
    ASSERT_EQ(State(), 4);
    host.Advance(115000);  // the runs at 6 s ... 116 s find at most 115
    EXPECT_EQ(State(), 4);
    host.Advance(5000);  // 121 s: exactly 120 is no end
    EXPECT_EQ(State(), 4);
    host.Advance(5000);  // 126 s: 125 ends it
    EXPECT_EQ(State(), 0);
    EXPECT_FALSE(Pending(C::kDelaiPose));
    // Every 5 s from the arming, the last run being the one that ended it.
    std::vector<int64_t> runs;
    for (int64_t at = 6000; at <= 126000; at += 5000) runs.push_back(at);
    EXPECT_EQ(host.runTimes(*e, C::kDelaiPose), runs);
}

// The laid trap's delay is never cancelled: past it, the trap is sent back to rest whatever
// it does then, even held again by a player.
TEST_F(Trap, ALaidTrapsDelayEndsItEvenAfterATouchAndANewPickUp) {
    Object& toucher = host.CreateObject("toucher");
    Object& ride = Mount(toucher, "ride");
    toucher.player = true;
    PickUp();
    Request(2);
    host.Advance(1000);  // armed at 1 s
    Request(3, Obj(toucher));
    host.Advance(5000);  // held for 3 s after the explosion: back at rest
    ASSERT_EQ(State(), 0);
    PickUp();
    ASSERT_EQ(State(), 1);
    host.ClearTrace();
    host.Advance(115000);  // 121 s: exactly 120 since the arming
    EXPECT_EQ(State(), 1);
    host.Advance(5000);
    EXPECT_EQ(State(), 0);
    EXPECT_THAT(ArgsOf("SETFRICTION"), ElementsAre("SETFRICTION(@ride, -1, 0, 0, 0)"));
    EXPECT_FALSE(Pending(C::kDelaiPose));
    (void)ride;
}

TEST_F(Trap, ATouchOfTheArmedTrapHoldsTheToucherThenLetsGo) {
    Object& toucher = host.CreateObject("toucher");
    Object& ride = Mount(toucher, "ride");
    toucher.player = true;
    PickUp();
    Request(2);
    host.Advance(1000);
    host.ClearTrace();
    Request(3, Obj(toucher));
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(e->object().parent, ride.index);
    host.Advance(999);
    EXPECT_EQ(State(), 3);
    host.Advance(1);
    EXPECT_EQ(State(), 5);
    EXPECT_THAT(CallsOf("SETFRICTION"), ElementsAre("SETFRICTION(@ride, -1, 0, 0, 1)"));
    host.Advance(2999);
    EXPECT_EQ(State(), 5);
    host.Advance(1);
    EXPECT_EQ(State(), 0);
    EXPECT_THAT(CallsOf("SETFRICTION"),
                ElementsAre("SETFRICTION(@ride, -1, 0, 0, 1)", "SETFRICTION(@ride, -1, 0, 0, 0)"));
    EXPECT_EQ(e->object().parent, rest->index);
}

TEST_F(Trap, AVictimWhoseMountIsANumberIsHeldItself) {
    t().objective = Obj(*player);
    player->attributes[aid::AID_PLAYER_MOUNT] = QelData(4.0);
    host.RunIndex(*e, C::kFirstScript + 26);  // ActionPerso
    EXPECT_THAT(CallsOf("SETFRICTION"), ElementsAre("SETFRICTION(@player, -1, 0, 0, 1)"));
}

TEST_F(Missile, AMissileAtARiderFliesHomesExplodesAndHolds) {
    t().objective = Obj(*victim);
    const QelData spin = t().rotateHandle;
    ASSERT_EQ(spin.GetType(), QelData::TYPE_NUMBER);
    Request(2, Obj(*player));  // a kind-2 shot at the leader: no controller, the objective stays
    EXPECT_EQ(State(), 2);
    EXPECT_THAT(ArgsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@trap, 1, " + H(spin) + ")"));
    // A holder who rides nothing: the missile leaves from above the holder itself.
    // The launch point on the holder, the start above it, then off on its own.
    EXPECT_THAT(ArgsOf("SETPARENT"),
                ElementsAre("SETPARENT(@trap, @player)", "SETPARENT(@trap, @player)", "SETPARENT(@trap, no-object)"));
    EXPECT_THAT(ArgsOf("SETPOSITION"), ::testing::Contains("SETPOSITION(@trap, 5, 0, 100, 0)"));
    const QelData flight = t().translateHandle;
    ASSERT_EQ(flight.GetType(), QelData::TYPE_NUMBER);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(::testing::EndsWith("[7]=" + H(flight))));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(::testing::StartsWith("STARTANIMTRANSLATE2(@trap, 0, 0, 4000, 0.9, 1, 1,")));
    EXPECT_THAT(CallsOf("NETSETVALUE"),
                ElementsAre("NETSETVALUE(@tracker5, aid:0x302BF, 2, -1)", "NETSETVALUE(@relay, aid:0x1020B, @victim, 1)",
                            "NETSETVALUE(@relay, aid:0x3011B, @player, 1)"));
    EXPECT_EQ(relay->attributes[aid::AID_1_523].GetSITID(), victim->sit);
    EXPECT_EQ(relay->attributes[aid::AID_3_283].GetSITID(), player->sit);
    host.ClearTrace();
    host.Advance(999);
    EXPECT_THAT(CallsOf("HUNT"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(ArgsOf("HUNT"), ElementsAre("HUNT(@trap, @victim, empty, 0, 200, id#13)"));
    // The end of the pursuit is the arrival.
    int32_t hunt = 0;
    for (const auto& [h, a] : host.activities)
        if (a.kind == "HUNT") hunt = h;
    ASSERT_NE(hunt, 0);
    host.Finish(hunt);
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(e->object().parent, victimMount->index);
    EXPECT_THAT(CallsOf("SETPOSITION"), ::testing::Contains("SETPOSITION(@trap, 5, 0, 30, 15)"));
    host.Advance(999);
    EXPECT_EQ(State(), 3);
    host.Advance(1);
    EXPECT_EQ(State(), 5);
    // Back to rest after the hold: the flight translation is stopped by its own handle.
    host.ClearTrace();
    host.Advance(3000);
    EXPECT_EQ(State(), 0);
    EXPECT_THAT(ArgsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@trap, 9, " + H(flight) + ")"));
}

TEST_F(Missile, NoShotAtAnObjectiveThatRidesNothing) {
    Object& walker = host.CreateObject("walker");
    t().objective = Obj(walker);
    Request(2);
    EXPECT_EQ(State(), 0);  // regenerated, never shot
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    EXPECT_EQ(t().holder.GetSITID(), player->sit);  // a refused shot keeps its holder
}

TEST_F(Missile, AnArrivalOnAnObjectiveThatIsNoPlayerOrRidesNothingRegenerates) {
    t().objective = Obj(*victim);
    Request(2);
    for (bool player : {false, true}) {
        SCOPED_TRACE(player);
        victim->player = player;
        if (player) victim->attributes.erase(aid::AID_PLAYER_MOUNT);
        t().publishedState = QelData(2.0);
        host.RunIndex(*e, C::kArriveeMissile);
        // ISPLAYER answers 0 for a non-player here, which passes; so only the mount decides.
        EXPECT_EQ(State(), player ? 0 : 3);
        host.Advance(1000);
    }
    // A rider whose player flag reads below 0 is no victim either.
    Mount(*victim, "another-mount");
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(-1.0); });
    t().publishedState = QelData(2.0);
    host.RunIndex(*e, C::kArriveeMissile);
    EXPECT_EQ(State(), 0);
}

// Race order (slots) 3, 1, 2 and players A, B, C by slot.
class Race : public Missile {
protected:
    Object* a = nullptr;
    Object* b = nullptr;
    Object* c = nullptr;
    Object* controller = nullptr;
    void SetUp() override {
        Missile::SetUp();
        a = &host.CreateObject("A");
        b = &host.CreateObject("B");
        c = &host.CreateObject("C");
        controller = &host.CreateObject("controller");
        controller->attributes[aid::AID_RANKING] = qel::test::Pile({QelData(3.0), QelData(1.0), QelData(2.0)});
        controller->attributes[aid::AID_4_702] = qel::test::Pile({Obj(*a), Obj(*b), Obj(*c)});
        host.Write(*e, aid::AID_CONTROLLER, Obj(*controller));
    }
    SITID AimedBy(Object* shooter) {
        t().actionArgument = shooter ? Obj(*shooter) : qel::NoObject();
        host.RunIndex(*e, C::kFirstScript + 19);  // GetObjectif2
        return t().objective.GetSITID();
    }
};

TEST_F(Race, TheFirstShotAimsAtTheLeaderTheSecondAtThePlayerAhead) {
    host.RunIndex(*e, C::kFirstScript + 18);  // GetObjectif
    EXPECT_EQ(t().objective.GetSITID(), c->sit);
    EXPECT_EQ(AimedBy(b), a->sit);  // B is third: A is second
    EXPECT_EQ(AimedBy(a), c->sit);  // A is second: C leads
    EXPECT_EQ(AimedBy(c), c->sit);  // the leader aims at itself
    EXPECT_EQ(AimedBy(player), c->sit);  // not in the race: the leader
}

TEST_F(Race, AFixedObjectiveStaysForTheFirstShotNotForTheSecond) {
    t().objective = Obj(*victim);
    t().objectiveFixed = QelData(1.0);
    host.RunIndex(*e, C::kFirstScript + 18);
    EXPECT_EQ(t().objective.GetSITID(), victim->sit);
    EXPECT_EQ(AimedBy(b), a->sit);
}

TEST_F(Race, AnEmptyOrderLeavesTheLeaderShotAloneAndTheSecondShotWithoutObjective) {
    controller->attributes[aid::AID_RANKING] = qel::test::Pile({QelData(0.0)});
    t().objective = Obj(*victim);
    t().slotIndex = QelData(5.0);
    host.ClearTrace();
    host.RunIndex(*e, C::kFirstScript + 18);
    EXPECT_EQ(t().objective.GetSITID(), victim->sit);
    // Slot 0 names no player: the players' pile is not read.
    EXPECT_THAT(ArgsOf("RPILEENTRY"), ElementsAre("RPILEENTRY(@controller, aid:0x400B8, 1, 5)"));
    EXPECT_TRUE(qel::IsFree(QelData(AimedBy(b))));
}

// Without a controller neither objective script asks anything, and the objective stays.
TEST_F(Race, WithoutAControllerNoObjectiveIsLookedUp) {
    host.Write(*e, aid::AID_CONTROLLER, qel::NoObject());
    t().objective = Obj(*victim);
    t().actionArgument = Obj(*b);
    host.ClearTrace();
    host.RunIndex(*e, C::kFirstScript + 18);  // GetObjectif
    host.RunIndex(*e, C::kFirstScript + 19);  // GetObjectif2
    EXPECT_THAT(host.callArgs(e), IsEmpty());
    EXPECT_EQ(t().objective.GetSITID(), victim->sit);
}

TEST_F(Race, TheParentCheckLetsAHeldTrapGoOnlyOffAnAvatarAndAnyTrapWhenTheControllerSaysSo) {
    controller->attributes[aid::AID_1_174] = QelData(1.0);
    // Held on the hand (kind 0) whose parent is the player (kind 0): regenerated.
    host.RunIndex(*e, C::kCheckParent);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(t().holder.GetSITID(), player->sit);  // this test lets no holder go
    // Held on an object whose parent is an avatar: kept.
    PickUp();
    Object& avatar = host.CreateObject("avatar", qel::KID_SYS_AVATAR);
    host.SetParent(*hand, &avatar);
    host.RunIndex(*e, C::kCheckParent);
    EXPECT_EQ(State(), 1);
    // Held on the avatar itself, under a parent of another class: kept.
    Object& room = host.CreateObject("room");
    host.SetParent(avatar, &room);
    host.SetParent(e->object(), &avatar);
    host.RunIndex(*e, C::kCheckParent);
    EXPECT_EQ(State(), 1);
    // The controller's release: any state but rest.
    controller->attributes[aid::AID_1_174] = QelData(0.0);
    host.RunIndex(*e, C::kCheckParent);
    EXPECT_EQ(State(), 0);
    EXPECT_TRUE(qel::IsFree(t().holder));
    EXPECT_TRUE(qel::IsFree(player->attributes[aid::AID_1_101]));
    host.ClearTrace();
    host.RunIndex(*e, C::kCheckParent);  // at rest: nothing
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
    // Laid, flying, exploding, armed or acting: back to rest only once the controller reads 0.
    for (double state : {2.0, 3.0, 4.0, 5.0}) {
        SCOPED_TRACE(state);
        for (double release : {1.0, 0.0}) {
            controller->attributes[aid::AID_1_174] = QelData(release);
            t().publishedState = t().trapState = QelData(state);
            host.RunIndex(*e, C::kCheckParent);
            EXPECT_EQ(State(), release == 0 ? 0 : state);
        }
    }
}

TEST_F(Trap, RescueRegeneratesASolidTrapOrOneOnItsHoldersObject) {
    PickUp();
    host.ClearTrace();
    host.RunIndex(*e, C::kRescuePiege);  // a ghost on the hand; the holder names nothing there
    EXPECT_EQ(State(), 1);
    EXPECT_THAT(ArgsOf("UPDATEPARENT"), ElementsAre("UPDATEPARENT(@trap)"));
    EXPECT_THAT(ArgsOf("ISFANTOME"), ElementsAre("ISFANTOME(@trap, -1, -1, -1, empty)"));
    player->attributes[aid::AID_2_451] = Obj(*hand);
    host.RunIndex(*e, C::kRescuePiege);
    EXPECT_EQ(State(), 0);
    PickUp();
    player->attributes[aid::AID_2_451] = qel::NoObject();
    e->object().kept["ghost"] = QelData(0.0);
    host.RunIndex(*e, C::kRescuePiege);
    EXPECT_EQ(State(), 0);
}

}  // namespace
