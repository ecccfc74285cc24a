// The ghost's watches, its sight check, its escape countdown, its pursuit watchdog and its search
// for the farthest target, for the build these tests are compiled for.
#include "ghost_fixture.h"

namespace ghost_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Detection : public GhostTest {
protected:
    // The route test and the angle toward the player answer as given.
    void Route(const QelData& blocker, double side, double angle = 0) {
        host.SetAnswer("TESTROUTE", [blocker, side](qel::engine::LpiCall& c) {
            c[3] = blocker;
            c[4] = N(side);
        });
        host.SetAnswer("GETROTATIONANGLE2", [angle](qel::engine::LpiCall& c) { c[6] = N(angle); });
    }
    std::vector<double> Published() {
        std::vector<double> out;
        for (const std::string& c : CallsOf("NETSETVALUE2")) {
            const size_t from = c.find("0x402E5, ") + 9;
            out.push_back(std::stod(c.substr(from, c.find(',', from) - from)));
        }
        return out;
    }
};

// A clear route sees the player whatever the angle; a blocked one by the side and the angle.
TEST_F(Detection, TheSightCheckSeesByTheRouteAndTheAngle) {
    struct Case {
        bool blocked;
        double side, angle;
        bool angleAsked, seen;
    };
    const Case cases[] = {
        {false, 1, -30, false, true}, {true, 0, 30, false, false},  {true, 1, -0.5, true, false},
        {true, 1, 0, true, true},     {true, 1, 40, true, true},    {true, -1, 0, true, true},
        {true, -1, -40, true, true},  {true, -1, 0.5, true, false}, {true, 2, 0, false, false},
    };
    for (const Case& c : cases) {
        Make();
        Start();
        Route(c.blocked ? Obj(fold) : None(), c.side, c.angle);
        Clear();
        WatchEvent(1);
        EXPECT_THAT(CallsOf("TESTROUTE"), ElementsAre(Like("TESTROUTE(@ghost, @user, 3000, %, %)")));
        EXPECT_EQ(CallsOf("GETROTATIONANGLE2").size(), c.angleAsked ? 1u : 0u) << c.side << " " << c.angle;
        if (c.angleAsked) {
            EXPECT_THAT(CallsOf("GETROTATIONANGLE2"), ElementsAre(Like("GETROTATIONANGLE2(@ghost, @user, 0, 1, 0, 0, %)")));
        }
        EXPECT_EQ(Num(r().seen), c.seen ? 1 : 0) << c.side << " " << c.angle;
        EXPECT_EQ(Num(r().pursuitRunning), c.seen ? 1 : 0) << c.side << " " << c.angle;
        // Every check arms the next one, 515 ms on.
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ::testing::Contains("STARTLOGIC(id#" + std::to_string(G::kDetecterJoueur) + ", 515, -1, empty)"));
    }
}

// The first sighting stops the wandering displacement and starts the pursuit; later ones only
// refresh the prey and the countdown.
TEST_F(Detection, ASightingWhileWanderingStartsThePursuitOnce) {
    Start();
    const double wandering = Num(r().moveHandle);  // the displacement under way
    ASSERT_NE(wandering, 0);
    WatchEvent(1);
    G& g = r();
    EXPECT_THAT(CallsOf("STOPDEX"), ElementsAre("STOPDEX(" + std::to_string(static_cast<int>(wandering)) + ")"));
    EXPECT_THAT(CallsOf("NETSETVALUE2"), ElementsAre("NETSETVALUE2(@tracker, aid:0x402E5, 15, 2, @user)"));
    for (const QelData* v : {&g.detectedPlayer, &g.currentTarget, &g.watchedPlayer, &g.publishedPrey})
        EXPECT_EQ(Name(*v), "user");
    EXPECT_EQ(Num(g.escapeCountRunning), 1);
    EXPECT_EQ(Num(g.pursuitRunning), 1);
    EXPECT_EQ(Mode(), G::kPursue);
    const QelData pursuit = g.pursuitHandle;
    Clear();
    g.escapeCount = N(9);
    Advance(515);
    EXPECT_THAT(CallsOf("STOPDEX"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
    EXPECT_TRUE(g.pursuitHandle == pursuit);
    EXPECT_EQ(Num(g.escapeCount), 15);
    EXPECT_THAT(CallsOf("NETSETVALUE2"), ElementsAre("NETSETVALUE2(@tracker, aid:0x402E5, 15, 2, @user)"));
}

// A player who rides, or while the hunt does not let ghosts react, starts no sight check.
TEST_F(Detection, OnlyAFreePlayerIsLookedAt) {
    struct Case {
        bool rides;
        double huntAllows;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}, Case{false, 2}}) {
        Make();
        Start();
        if (c.rides) Ride(pibuo);
        hunt.attributes[aid::AID_1_511] = N(c.huntAllows);
        Clear();
        WatchEvent(1);
        EXPECT_THAT(CallsOf("TESTROUTE"), IsEmpty()) << c.rides << c.huntAllows;
        user.attributes[aid::AID_PLAYER_MOUNT] = None();
        hunt.attributes[aid::AID_1_511] = N(1);
    }
}

// Going out of the field stops the sight checks; the countdown starts only for a free player
// it was already running for.
TEST_F(Detection, LeavingTheFieldStopsTheChecksAndRunsTheCountdown) {
    Pursue();
    ASSERT_TRUE(Pending(G::kDetecterJoueur));
    WatchEvent(2);
    EXPECT_FALSE(Pending(G::kDetecterJoueur));
    EXPECT_TRUE(Pending(G::kControlerTimerFuite));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#37, 1000, -1, empty)"));

    // Riding when going out: the checks stop, no countdown.
    Make();
    Pursue();
    Ride(pibuo);
    WatchEvent(2);
    EXPECT_FALSE(Pending(G::kDetecterJoueur));
    EXPECT_FALSE(Pending(G::kControlerTimerFuite));
}

// Out of the field for 15 runs of the countdown (14, 13, ... 0 published), the pursuit is given
// up; a player seen again puts the count back to 15.
TEST_F(Detection, TheEscapeCountdownEndsAPursuitAtZero) {
    Pursue();
    WatchEvent(2);
    Advance(14000);
    EXPECT_EQ(Num(r().escapeCount), 1);
    EXPECT_EQ(Num(r().pursuitRunning), 1);
    // The stop hands 0 back in its slot: kept, since the pursuit's end left its handle alone.
    const int32_t pursuit = static_cast<int32_t>(Num(r().pursuitHandle));
    ASSERT_NE(pursuit, 0);
    host.SetAnswer("STOPDEX", [this](qel::engine::LpiCall& c) {
        host.EndActivity(static_cast<int32_t>(c[0].GetDoubleValue()));
        c[0] = N(0);
    });
    Advance(1000);
    ASSERT_FALSE(CallsOf("STOPDEX").empty());
    EXPECT_EQ(CallsOf("STOPDEX").back(), "STOPDEX(" + std::to_string(pursuit) + ")");
    EXPECT_TRUE(r().pursuitHandle == N(0));
    EXPECT_EQ(Published(), (std::vector<double>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Num(r().pursuitRunning), 0);
    EXPECT_EQ(Num(r().pursuitAborted), 1);
    EXPECT_EQ(Mode(), G::kWander);
    EXPECT_EQ(Num(r().wanderRunning), 1);
    EXPECT_EQ(Num(r().escapeCountRunning), 0);
    EXPECT_FALSE(Pending(G::kControlerTimerFuite));
}

TEST_F(Detection, TheCountdownAtZeroWithoutAPursuitKeepsRunningUntilTheNextSighting) {
    Pursue();
    WatchEvent(2);
    Advance(5000);
    r().pursuitRunning = N(0);  // the pursuit ended otherwise
    Advance(11000);
    EXPECT_EQ(Num(r().escapeCount), 0);
    EXPECT_EQ(Num(r().escapeCountRunning), 1);
    EXPECT_TRUE(Pending(G::kControlerTimerFuite));
    Clear();
    Advance(3000);
    EXPECT_THAT(CallsOf("NETSETVALUE2"), IsEmpty());  // nothing more to count
    WatchEvent(1);
    EXPECT_EQ(Num(r().escapeCount), 15);
    EXPECT_FALSE(Pending(G::kControlerTimerFuite));
}

// The watchdog, every 1015 ms, breaks the pursuit off when the player rides, a ghost has struck
// or the hunt stops letting ghosts react.
TEST_F(Detection, ThePursuitWatchdogBreaksOff) {
    struct Case {
        const char* what;
        bool rides;
        double struck, allows;
        bool brokenOff;
    };
    const Case cases[] = {
        {"nothing", false, 0, 1, false},
        {"riding", true, 0, 1, true},
        {"struck", false, 1, 1, true},
        {"not allowed", false, 0, 0, true},
    };
    for (const Case& c : cases) {
        Make();
        Pursue();
        WatchEvent(2);  // no sight checks to refresh the pursuit
        if (c.rides) Ride(pibuo);
        hunt.attributes[aid::AID_1_98] = N(c.struck);
        hunt.attributes[aid::AID_1_511] = N(c.allows);
        Advance(1014);
        EXPECT_EQ(Num(r().pursuitRunning), 1) << c.what;
        Advance(1);
        EXPECT_EQ(Num(r().pursuitRunning), c.brokenOff ? 0 : 1) << c.what;
        EXPECT_EQ(Pending(G::kControlerEtatJoueur), !c.brokenOff) << c.what;
        if (c.brokenOff) {
            EXPECT_EQ(Mode(), G::kWander) << c.what;
        }
        user.attributes[aid::AID_PLAYER_MOUNT] = None();
    }
}

// Of targets at 300, 900 and 900 the second is the farthest; with none farther than 0 the index
// stays as it was.
TEST_F(Detection, TheFlightTargetIsTheFirstFarthest) {
    host.MoveObject(*targets[0], 300, 0, 0);
    host.MoveObject(*targets[1], 0, 0, 900);
    host.MoveObject(*targets[2], -900, 0, 0);
    Write(aid::AID_4_362, Pile({Obj(*targets[0]), Obj(*targets[1]), Obj(*targets[2])}));
    Run(G::kDeterminerObjectifLointain);
    EXPECT_EQ(Num(r().farTargetIndex), 2);
    EXPECT_EQ(Num(r().farthestDistance), 900);
    EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@ghost, @target1, %)"),
                                                    Like("GETDISTANCE(@ghost, @target2, %)"),
                                                    Like("GETDISTANCE(@ghost, @target3, %)")));
    for (Object* t : targets) host.MoveObject(*t, 0, 0, 0);
    Run(G::kDeterminerObjectifLointain);
    EXPECT_EQ(Num(r().farTargetIndex), 2);
}

}  // namespace
}  // namespace ghost_test
