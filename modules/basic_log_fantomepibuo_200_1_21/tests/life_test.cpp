// The ghost's load, its coming into play, the signals of its controller and its return to the
// fold, for the build these tests are compiled for.
#include "ghost_fixture.h"

namespace ghost_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Adds nothing to GhostTest; it only names the suite. Each test begins with SetUp's ghost, which
// is activated but not in play and has its trace cleared, so a test that needs it moving sends
// kStart itself.
class Life : public GhostTest {};

// ---------------------------------------------------------------- load

// The client that drives the ghost (first network entry 0) finds the skull and hides the ghost;
// another one only reads the network information.
TEST_F(Life, OnLoadHidesTheGhostAndFindsItsSkullOnlyWhereThisClientDrivesIt) {
    // Runs the load once as the driving client and once as another. The forced answer goes into
    // the call's second argument, and its first entry is the one the ghost decides on.
    for (const double netFirst : {0.0, 1.0}) {
        const std::string n = netFirst == 0 ? "0" : "1";
        host.SetAnswer("GETNETINFO2", [netFirst](qel::engine::LpiCall& call) { call[1] = Pile({N(netFirst), N(9)}); });
        // A fresh ghost is spawned for each case because the load runs on activation, and SetUp
        // has already activated the fixture's own.
        Element& g = host.Spawn(kModule, Host::GeneratedTable(54), G::kKind, "g" + n, 0);
        // The skull is called bone0 or bone1 here, so only a search by kSkullKind can find it. Its
        // height of 40 is what skullY must hold afterwards.
        host.MoveObject(Under(g.object(), "bone" + n, Host::id(G::kSkullKind)), 3, 40, 7);
        host.ClearTrace();
        host.Activate(g, 7);
        const G& ghost = *static_cast<G*>(g.logic());
        if (netFirst == 0) {
            EXPECT_THAT(host.callArgs(&g),
                        ElementsAre("GETNETINFO2(0, empty)", "ENUMERATE(@g0, id#53, empty)",
                                    "GETPOSITION(@bone0, 1, empty, empty, empty)", "SENDMOVEMENT()", "HIDE(@g0)"));
            EXPECT_FALSE(g.object().shown);
            EXPECT_EQ(Name(ghost.skull), "bone0");
            EXPECT_EQ(Num(ghost.skullY), 40);
        } else {
            EXPECT_THAT(host.callArgs(&g), ElementsAre("GETNETINFO2(0, empty)"));
            EXPECT_TRUE(g.object().shown);
            EXPECT_TRUE(ghost.skull.IsEmpty());
        }
        // Both clients keep the first network entry, including the one that skips the rest of the
        // load.
        EXPECT_EQ(Num(ghost.netFirst), netFirst);
        host.ClearAnswer("GETNETINFO2");
    }
}

// ---------------------------------------------------------------- coming into play

TEST_F(Life, SignalOneSetsTheGhostUpAndStartsItWandering) {
    // With five targets, a draw of 50 gives floor(50 * 5 / 100 + 1) = 3, which is why the
    // displacement at the end of the list heads for target3.
    qel::test::SeedDraws(G::QelRandom(), {{50, 50.01}});
    Signal(G::kStart);
    G& g = r();
    // The list is exact and ordered. On hitSystem the rate must be read before it is set:
    // FXSETPARAM writes 0 over the model's 60, so the other order would leave the ghost with a
    // strike burst of rate 0.
    EXPECT_THAT(Calls(),
                ElementsAre("GETUSERSID(empty)", "FXSHOWHIDE(@ghost, 1, 80, 50, 100, 500, empty, empty)",
                            "UPDATEPARENT(@ghost)", "GETTRACKER(@ghost, 41, empty)", "GETTRACKER(@ghost, 43, empty)",
                            "GETTRACKER(@ghost, 44, empty)", "CLEANPILE(empty)", "CLEANPILE(empty)",
                            Like("TYPEOBJET(@zone1, *)"), Like("TYPEOBJET(@zone2, *)"), Like("TYPEOBJET(@zone3, *)"),
                            Like("TYPEOBJET(@post, *)"), "ITER(@vision, id#30)", Like("CLEANPILE(*)"),
                            Like("ENUMERATE(@hitFx, kid:0x7F000007, *)"),
                            "FXGETPARAM(@hitSystem, 0, empty, empty, empty, empty)",
                            "FXSETPARAM(@hitSystem, 0, 0, 200, -1, -1)", "CLEANPILE([@hitSystem])",
                            Like("ENUMERATE(@modeFx, kid:0x7F000007, *)"), Like("GETPILESIZE([@otherGhost, @ghost], *)"),
                            Like("GETPILESIZE([@target1, *], empty, empty)"),
                            "CHECKPILE([@otherGhost, @ghost], 2, @ghost, empty)", "SOUNDSETATTENUATION(300)",
                            "SOUNDSTART2(id#50, 25, 50, 100, 1, 1, 0, empty)",
                            "STARTANIMTRANSLATE2(@skull, empty, 30, empty, 1.5, 10, 7000, empty, empty)",
                            "STOPLOGIC(id#34)", Like("WATCH(@user, [@zone3, @zone2, @zone1], 1, -1, 1)"),
                            Like("WATCH(@user, [@zone3, @zone2, @zone1], 2, -1, 1)"),
                            "SOUNDSTART2(id#52, 50, 50, 85, 0, 0, 0, empty)", "STOPLOGIC(id#9)",
                            "FXSHOWHIDE(@ghost, 1, 100, 150, 100, 1000, empty, empty)",
                            "FXSETPARAM(@modeSystem, 1, 128, 0, 128, 0)", "FXSETPARAM(@modeSystem, 2, 255, 0, 128, 0)",
                            "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @target3 + dex:0x90107 + "
                            "id#47), empty, id#10)"));
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_433)), 1);
    EXPECT_EQ(Num(g.signal), 0);
    EXPECT_EQ(Name(g.localPlayer), "user");
    EXPECT_EQ(Name(g.homeParent), "fold");
    EXPECT_EQ(Name(g.hitParticles), "hitSystem");
    EXPECT_EQ(Num(g.hitParticleRate), 60);
    EXPECT_EQ(Name(g.modeParticles), "modeSystem");
    EXPECT_EQ(qel::test::PileTexts(g.zonePile).size(), 3u);  // the post is no zone
    // Places in the controller's pile count from 1. The ghost stands after otherGhost, so it is
    // number 2, which leaves 0 free to mean that it is not in the pile.
    EXPECT_EQ(Num(g.ghostIndex), 2);
    EXPECT_EQ(Num(g.targetCount), 5);
    // The scale is the number of targets divided by 100, here 5 / 100, so that a draw between 0
    // and 100 becomes a place in the list.
    EXPECT_EQ(Num(g.drawScale), 0.05);
    EXPECT_EQ(Num(g.floatCount), 7000);
    EXPECT_TRUE(e->object().shown);
    EXPECT_EQ(Num(g.flightArmed), 0);
    EXPECT_EQ(Mode(), G::kWander);
    EXPECT_EQ(Num(g.wanderRunning), 1);
    // These three values belong to wandering. A pursuit replaces them with 100, 1 and 0.8, and a
    // flight with 150, 1 and 0.1, so each new leg has to set them again.
    EXPECT_EQ(Num(g.aid1_111), 150);
    EXPECT_EQ(Num(g.aid1_336), 0);
    EXPECT_EQ(Num(g.aid1_628), 0.75);
}

TEST_F(Life, TheHuntsAlertAtTheStartArmsTheFlightAndWatchesThePibuo) {
    // The alert is set on the hunt before the signal because the ghost reads it while starting.
    // Armed is not yet fleeing: that takes a watch event while the player rides the Pibuo.
    hunt.attributes[aid::AID_1_362] = N(1);
    Signal(G::kStart);
    EXPECT_EQ(Num(r().flightArmed), 1);
    EXPECT_EQ(Num(r().fleeing), 0);
    EXPECT_THAT(CallsOf("WATCH"), Contains(Like("WATCH(@pibuoPoint, [*], 1, -1, 1)")));
    EXPECT_THAT(CallsOf("WATCH"), Contains(Like("WATCH(@pibuoPoint, [*], 2, -1, 1)")));
}

TEST_F(Life, ATargetListOf250GivesTheDrawItsScale) {
    QelData many;
    many.PileClear();
    // The five targets are repeated to fill the list, since the count is of entries and not of
    // distinct objects: 250 entries give a scale of 250 / 100 = 2.5.
    for (int k = 0; k < 250; ++k) many.PileAppend(Obj(*targets[static_cast<size_t>(k % 5)]));
    Write(aid::AID_4_362, many);
    Signal(G::kStart);
    EXPECT_EQ(Num(r().targetCount), 250);
    EXPECT_EQ(Num(r().targetCountCopy), 250);
    EXPECT_EQ(Num(r().drawScale), 2.5);
}

// The ghost missing from its controller's pile publishes its countdown as ghost 0.
TEST_F(Life, AGhostMissingFromItsControllersPileIsGhostZero) {
    hunt.attributes[aid::AID_4_540] = Pile({Obj(otherGhost)});
    Start();
    EXPECT_EQ(Num(r().ghostIndex), 0);
    WatchEvent(1);
    EXPECT_THAT(CallsOf("NETSETVALUE2"), ElementsAre("NETSETVALUE2(@tracker, aid:0x402E5, 15, 0, @user)"));
}

// ---------------------------------------------------------------- signals

TEST_F(Life, SignalsRunTheirScriptsAndOthersNothing) {
    struct Case {
        double signal;
        double after;           // the signal attribute once handled
        const char* mark;       // a call the handling makes; null: nothing runs
    };
    // A handled signal is cleared to 0, while 2 and 7 stay in the attribute as written. Both the
    // value left behind and the calls made therefore tell whether a script ran.
    const Case cases[] = {
        {G::kStart, 0, "UPDATEPARENT(@ghost)"},
        {2, 2, nullptr},
        {G::kAnnoyed, 0, "STARTANIMROTATE(@skull, 0, 1, 0, 1800, 1, 1, 1, 1, empty, empty)"},
        {G::kPibuoAlert, 0, "FXSETPARAM(@modeSystem, 2, 0, 255, 0, 0)"},
        {G::kPibuoAlertOver, 0, "STOPLOGIC(id#19)"},
        {G::kBackOff, 0, "STARTLOGIC(id#34, 2500, -1, empty)"},
        {7, 7, nullptr},
    };
    for (const Case& c : cases) {
        // Every case starts from a ghost in play with an empty trace, so a mark can only come from
        // the signal under test. For kStart this means a second start, which must run in full
        // again.
        Start();
        Signal(c.signal);
        EXPECT_EQ(Num(r().signal), c.after) << c.signal;
        if (c.mark)
            EXPECT_TRUE(host.called(*e, c.mark)) << c.signal;
        else
            EXPECT_THAT(Calls(), IsEmpty()) << c.signal;
        Signal(0);
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(G::kRemettreFantomePartie)));
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(G::kDetectionJoueur)));
    }
}

TEST_F(Life, OnlyTheSignalAttributesChangeRunsAnything) {
    Start();
    EXPECT_TRUE(Run(G::kBaseOnValueChanged, {qel::Aid(aid::AID_GAME_EVENT), N(1)}));
    // The member is set directly, so a valid start signal is waiting when a change of another
    // attribute is reported. The handler must go by which attribute changed; had it acted on the
    // value, the signal would have been cleared to 0.
    r().signal = N(1);
    EXPECT_TRUE(Run(G::kBaseOnValueChanged, {qel::Aid(aid::AID_1_433), N(1)}));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().signal), 1);
}

TEST_F(Life, SignalTwoIsIgnoredAndALaterOneStillStartsTheGhost) {
    Signal(2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().signal), 2);
    Signal(G::kStart);
    EXPECT_EQ(Num(r().inPlay), 1);
}

// Signal 4 arms the alert and colours the ghost even out of play; it does not move it.
TEST_F(Life, ThePibuoAlertArmsTheFlightWithoutMovingTheGhost) {
    Signal(G::kPibuoAlert);
    EXPECT_EQ(Num(r().flightArmed), 1);
    EXPECT_EQ(Num(r().fleeing), 0);
    // The colour calls carry empty instead of @modeSystem because the mode particles are looked up
    // during the start, which has not happened here. The exact list also shows that no
    // displacement begins.
    EXPECT_THAT(Calls(), ElementsAre(Like("WATCH(@pibuoPoint, *, 1, -1, 1)"), Like("WATCH(@pibuoPoint, *, 2, -1, 1)"),
                                     "FXSETPARAM(empty, 1, 0, 128, 0, 0)", "FXSETPARAM(empty, 2, 0, 255, 0, 0)"));
}

// Signal 6: detection off (watch events ignored), a pursuit broken off, detection on again
// through the key at index 34 exactly 2500 ms later.
TEST_F(Life, BackingOffLeavesDetectionOffFor2500Ms) {
    Pursue();
    Signal(G::kBackOff);
    EXPECT_EQ(Num(r().detecting), 0);
    // Ending a watch is the same call with no object and a last argument of 0; turning it on again
    // passes the zones and 1.
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, no-object, 1, -1, 0)", "WATCH(@user, no-object, 2, -1, 0)"));
    EXPECT_EQ(Num(r().pursuitRunning), 0);
    EXPECT_EQ(Mode(), G::kWander);
    Clear();
    // The same event is raised here and again after detection returns. Only the second may reach
    // TESTROUTE, which shows that the detecting flag decides.
    WatchEvent(1);
    EXPECT_THAT(CallsOf("TESTROUTE"), IsEmpty());
    Advance(2499);
    EXPECT_EQ(Num(r().detecting), 0);
    Advance(1);
    EXPECT_EQ(Num(r().detecting), 1);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre(Like("WATCH(@user, [*], 1, -1, 1)"), Like("WATCH(@user, [*], 2, -1, 1)")));
    EXPECT_FALSE(Pending(G::kDetectionJoueur));
    WatchEvent(1);
    EXPECT_THAT(CallsOf("TESTROUTE"), ElementsAre(Like("TESTROUTE(@ghost, @user, 3000, *)")));
}

// ---------------------------------------------------------------- back to the fold

// Annoyed while it wanders: the spin, the fade-out 700 ms later, the fold at 1705 ms and the
// restart at 30700 ms, each once.
TEST_F(Life, AnAnnoyedWanderingGhostGoesToItsFoldAndComesBack) {
    Start();
    WatchEvent(2);  // the sight checks stop; nothing else pending but the fold's timers below
    // Handles are only known at run time, so they are taken before the signal ends the leg and the
    // sound. The cast to int matters: to_string of a double would give decimals that never match
    // the trace.
    const std::string wandering = std::to_string(static_cast<int>(Num(r().moveHandle)));
    const std::string ambient = std::to_string(static_cast<int>(Num(r().ambientSound)));
    // A handle of 0 would mean that nothing had been started, and the stop calls expected below
    // would then prove nothing.
    ASSERT_NE(wandering, "0");
    ASSERT_NE(ambient, "0");
    Clear();
    Signal(G::kAnnoyed);
    // The mode has to be set before the leg is stopped, because the leg's end dispatches on it:
    // kAssigned leads to the spin, whereas kWander would start another leg.
    EXPECT_EQ(Mode(), G::kAssigned);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)", "STOPLOGIC(id#37)", "STOPLOGIC(id#39)", "STOPLOGIC(id#38)",
                                     "SOUNDSTART2(id#51, 50, 50, 85, 0, 0, 0, empty)",
                                     "STARTANIMTRANSLATE2(@skull, empty, 500, empty, 1, 9, 1, empty, empty)",
                                     "STARTANIMROTATE(@skull, 0, 1, 0, 1800, 1, 1, 1, 1, empty, empty)",
                                     "STARTLOGIC(id#27, 700, -1, empty)", "STOPDEX(" + wandering + ")"));
    Clear();
    Advance(699);
    EXPECT_EQ(Num(r().inPlay), 1);
    Advance(1);
    EXPECT_EQ(Num(r().inPlay), 0);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_501)), 1);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_43)), 2);
    // Both timers start together at 700 ms, so the fold is reached at 700 + 1005 = 1705 and the
    // restart comes at 700 + 30000 = 30700.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#27)", "FXSHOWHIDE(@ghost, 0, 80, 50, 100, 1000, empty, empty)",
                                     "SOUNDSTOP(" + ambient + ")", "STARTLOGIC(id#26, 1005, -1, empty)",
                                     "STARTLOGIC(id#25, 30000, -1, empty)"));
    // The ghost is detached and moved away by hand so that the arrival has something to undo. Left
    // under its fold, it would pass the parent check even if the arrival did nothing.
    e->object().parent = 0;
    host.MoveObject(e->object(), 40, 50, 60);
    Advance(1004);
    EXPECT_EQ(e->object().parent, 0);
    Advance(1);
    EXPECT_EQ(host.ObjectAt(e->object().parent), &fold);
    EXPECT_EQ(e->object().position[0], 0);
    EXPECT_FALSE(e->object().shown);
    EXPECT_EQ(Mode(), G::kAssigned);  // nothing changes it until the restart
    // The clock stands at 1705, so this step of 28994 ms stops at 30699, one millisecond before
    // the restart.
    Advance(30700 - 1705 - 1);
    EXPECT_EQ(Num(r().inPlay), 0);
    Advance(1);
    EXPECT_EQ(Num(r().inPlay), 1);
    EXPECT_TRUE(e->object().shown);
    EXPECT_EQ(Mode(), G::kWander);
    // A further minute lets any repeating timer show itself; each of the three methods must still
    // have a single run time, counted from the start of the test.
    Advance(60000);
    EXPECT_THAT(host.runTimes(*e, G::kRetourBercail), ElementsAre(700));
    EXPECT_THAT(host.runTimes(*e, G::kArriverBercail), ElementsAre(1705));
    EXPECT_THAT(host.runTimes(*e, G::kRemettreFantomePartie), ElementsAre(30700));
}

// Left as it is: annoyed while it pursues, the ghost gives the pursuit up and wanders again.
TEST_F(Life, AnAnnoyedPursuingGhostWandersAgainInsteadOfGoingToItsFold) {
    Pursue();
    ASSERT_EQ(Num(r().pursuitRunning), 1);
    Signal(G::kAnnoyed);
    EXPECT_EQ(Mode(), G::kWander);
    EXPECT_EQ(Num(r().wanderRunning), 1);
    EXPECT_EQ(Num(r().pursuitAborted), 1);
    // A pursuit's leg ends in kFinPoursuite and not in kNouvelleErrance, whose kAssigned branch
    // makes the spin and sets the 700 ms timer, so neither may appear here.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
    EXPECT_FALSE(Pending(G::kRetourBercail));
}

}  // namespace
}  // namespace ghost_test
