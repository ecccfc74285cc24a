// The race's ranking and its end, for the build these tests are compiled for: live ranking by
// laps and the way left, the riderless mounts, the return to the start, the final ranking with
// its tie-break, saving the winner, the losers, the saved state and the frame.
#include <algorithm>

#include "element_test.h"
#include "race_fixture.h"

using namespace race_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr const char* kRankingAid = "aid:0x400B8";

TEST_F(Race, TheLiveRankingGoesByLapsThenByTheWayLeft) {
    Racing({&User(), p2, p3});
    host.MoveObject(User(), 100, 0, 0);  // 900 left on the curve
    host.MoveObject(*p2, 500, 0, 0);     // 500 left
    host.MoveObject(*p3, 500, 0, 0);     // 500 left, one lap ahead
    r().AID_4_654 = Pile({QelData(0.0), QelData(0.0), QelData(1.0)});
    Run(R::kClassementEnCourse);
    EXPECT_EQ(Numbers(r().AID_4_190), (std::vector<double>{9000900, 9000500, 8000500}));
    EXPECT_EQ(Numbers(r().AID_RANKING), (std::vector<double>{3, 2, 1}));
    EXPECT_THAT(Published(), ElementsAre(std::string(kRankingAid) + ", 3, 1", std::string(kRankingAid) + ", 2, 2",
                                         std::string(kRankingAid) + ", 1, 3", "aid:0x300BE, 3, 4"));
}

TEST_F(Race, EqualScoresShareAPlaceAndARacerOffTheCurveComesLast) {
    Racing({&User(), p2, p3});
    host.MoveObject(User(), 100, 0, 0);
    host.MoveObject(*p2, 500, 0, 0);
    host.MoveObject(*p3, 500, 0, 0);
    Run(R::kClassementEnCourse);
    // p2 and p3 share place 1 (its entry the higher slot); place 2 keeps its 0 of the start.
    EXPECT_EQ(Numbers(r().AID_RANKING), (std::vector<double>{3, 0, 1}));
    // A racer the curve cannot place keeps the preset distance, behind everyone on any lap.
    r().AID_4_702 = Pile({QelData(7.0), Obj(*p2), Obj(*p3)});
    r().AID_4_654 = Pile({QelData(1.0), QelData(0.0), QelData(0.0)});
    Run(R::kClassementEnCourse);
    EXPECT_EQ(Numbers(r().AID_4_190)[0], 1008999999 - 1000000);
    EXPECT_EQ(Numbers(r().AID_RANKING)[2], 1);
}

TEST_F(Race, ARiderlessMountFarFromItsStandIsPutBack) {
    // The user stands at the origin; the stands 1000 further on the first axis.
    const struct {
        double x;      // the mount's place
        double stand;  // its stand's
        bool taken;
    } cases[] = {{299, 5000, false}, {300, 1101, true}, {5000, 5800, false}, {5000, 5801, true}};
    for (int i = 1; i <= 4; ++i) {
        host.MoveObject(*mount[i], cases[i - 1].x, 0, 0);
        host.MoveObject(*stand[i], cases[i - 1].stand, 0, 0);
    }
    r().AID_SHADOW_LIGHTS_2 = Pile({QelData(1.0), QelData(1.0), QelData(1.0), QelData(1.0)});
    Slots({&User()});
    Run(R::kActuJoueur);
    host.ClearTrace();
    Run(R::kCheckPitukai);
    const std::vector<std::string> calls = Calls();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const std::string fade = "FXSHOWHIDE(@m" + std::to_string(i) + ", 0, 80, 50, 100, 500, ";
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(fade, 0) == 0; }),
                  cases[i - 1].taken ? 1 : 0);
    }
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_2), (std::vector<double>{1, 2, 1, 2}));
    EXPECT_TRUE(Pending(R::kAffichCheckPitukai));
    host.ClearTrace();
    // Each axis gets its own angle, so that a turn given on the wrong axis shows.
    AnglesByAxis();
    host.Advance(1000);
    // Each mount taken away is put on its stand, stopped, turned axis by axis in that order and
    // faded in; the others are left alone.
    std::vector<std::string> back{"STOPLOGIC(" + Key(R::kAffichCheckPitukai) + ")"};
    const struct {
        int m, x;
        const char* states;  // the states as they stand before this mount's
    } putBack[] = {{2, 1101, "[1, 2, 1, 2]"}, {4, 5801, "[1, 1, 1, 2]"}};
    for (const auto& [m, x, states] : putBack) {
        const std::string mount = "@m" + std::to_string(m), st = "@st" + std::to_string(m);
        back.push_back("GETPOSITION(" + st + ", 1, %, %, %)");
        back.push_back("SETPOSITION(" + mount + ", 1, " + std::to_string(x) + ", 0, 0)");
        back.push_back("SETPARENT(" + mount + ", " + st + ")");
        back.push_back("CHANGEMOVINGANIMATIONSPEEDS(" + mount + ", 0)");
        for (const std::string axis : {"0, 1, 0", "1, 0, 0", "0, 0, 1"}) {
            back.push_back("GETROTATIONANGLE2(" + mount + ", " + st + ", " + axis + ", 1, %)");
            back.push_back("STARTANIMROTATE(" + mount + ", " + axis + ", " + AngleOf(axis) + ", 1, 0.001, 1, 1, %, empty)");
        }
        back.push_back("FXSHOWHIDE(" + mount + ", 1, 80, 50, 100, 500, 7, 8)");
        back.push_back("SETPILEINDEX(" + std::string(states) + ", " + std::to_string(m) + ", 1)");
    }
    EXPECT_THAT(CallsFrom(back.front()), ElementsAreLike(back));
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_2), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_FALSE(Pending(R::kAffichCheckPitukai));
}

TEST_F(Race, AfterARaceTheRacersAndStrayMountsComeBack) {
    Racing({p2, p3, &User()});
    p2->attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount[1]);
    p3->attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount[2]);
    r().AID_4_264 = Pile({QelData(40.0), QelData(-1.0), QelData(-1.0)});
    r().AID_SHADOW_LIGHTS_2 = Pile({QelData(1.0), QelData(1.0), QelData(1.0), QelData(1.0)});
    // p3's state set to 3 from outside: faded in where it stands; the other two are rewritten.
    r().AID_SHADOW_LIGHTS_1 = Pile({QelData(5.0), QelData(3.0), QelData(5.0)});
    host.MoveObject(*mount[3], 900, 0, 0);  // far from its stand at the origin
    Run(R::kToulMondeAuBercail);
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_2), (std::vector<double>{0, 2, 2, 1}));
    // The finisher p2 keeps its mount; p3 unfinished has only its mount faded out and halted, the
    // user on foot itself; of the stray mounts only the far one goes.
    const std::string fade = ", 0, 80, 50, 100, 500, 7, 8)";
    EXPECT_THAT(host.callArgs(e),
                ElementsAre("SETPILEINDEX([5, 3, 5], 1, 0)", "CHECKPILE([@m1, @m2, @m3, @m4], 1000, @m1, 0)",
                            "SETPILEINDEX([1, 1, 1, 1], 1, 0)", "FXSHOWHIDE(@m2" + fade,
                            "CHANGEMOVINGANIMATIONSPEEDS(@m2, 0)", "CHECKPILE([@m1, @m2, @m3, @m4], 1000, @m2, 1)",
                            "SETPILEINDEX([0, 1, 1, 1], 2, 2)", "FXSHOWHIDE(@user" + fade,
                            "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPILEINDEX([0, 3, 5], 3, 2)",
                            "GETDISTANCE2D(@m3, @st3, 1)", "FXSHOWHIDE(@m3" + fade,
                            "CHANGEMOVINGANIMATIONSPEEDS(@m3, 0)", "SETPILEINDEX([0, 2, 1, 1], 3, 2)",
                            "GETDISTANCE2D(@m4, @st4, 1)",
                            "STARTLOGIC(" + Key(R::kAffichRetourBercail) + ", 1000, -1, empty)"));
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_1)[0], 0);
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_1)[2], 2);
    host.ClearTrace();
    AnglesByAxis();
    host.Advance(1000);
    // The racer on foot comes back to the start area, is faded in and turned as it axis by axis
    // in that order; the mounts go back on their stands unturned.
    std::vector<std::string> back{"STOPLOGIC(" + Key(R::kAffichRetourBercail) + ")",
                                  "FXSHOWHIDE(@p3, 1, 80, 50, 100, 500, 7, 8)",
                                  "CHANGEMOVINGANIMATIONSPEEDS(@p3, 0)",
                                  "SETPILEINDEX([0, 3, 2], 2, 0)",
                                  "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @start area)",
                                  "SETPOSITION(@user, 5, 0, 0, 0)",
                                  "FXSHOWHIDE(@user, 1, 80, 50, 100, 500, 7, 8)"};
    for (const std::string axis : {"0, 1, 0", "1, 0, 0", "0, 0, 1"}) {
        back.push_back("GETROTATIONANGLE2(@user, @start area, " + axis + ", 1, %)");
        back.push_back("STARTANIMROTATE(@user, " + axis + ", " + AngleOf(axis) + ", 1, 0.001, 1, 1, %, empty)");
    }
    back.push_back("SETPILEINDEX([0, 0, 2], 3, 0)");
    for (int m : {2, 3}) {
        const std::string mount = "@m" + std::to_string(m);
        back.push_back("CHANGEMOVINGANIMATIONSPEEDS(" + mount + ", 0)");
        back.push_back("SETPARENT(" + mount + ", @st" + std::to_string(m) + ")");
        back.push_back("SETPOSITION(" + mount + ", 5, 0, 0, 0)");
        back.push_back("FXSHOWHIDE(" + mount + ", 1, 80, 50, 100, 500, 7, 8)");
        back.push_back(m == 2 ? "SETPILEINDEX([0, 2, 2, 1], 2, 0)" : "SETPILEINDEX([0, 0, 2, 1], 3, 0)");
    }
    EXPECT_THAT(CallsFrom(back.front()), ElementsAreLike(back));
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_2), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_1), (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(Pending(R::kAffichRetourBercail));
}

TEST_F(Race, AMountThatIsNotTheRacesWritesIndexZero) {
    Racing({p2});
    Object& stranger = host.CreateObject("stranger mount");
    p2->attributes[aid::AID_PLAYER_MOUNT] = Obj(stranger);
    r().AID_4_264 = Pile({QelData(40.0)});
    Run(R::kToulMondeAuBercail);
    EXPECT_THAT(Calls(), Contains(StartsWith("SETPILEINDEX(empty, 0, 0)")));
}

void NetInfo(Host& host, double first, double second) {
    host.SetAnswer("GETNETINFO", [first, second](qel::engine::LpiCall& c) {
        c[0] = QelData(first);
        c[1] = QelData(second);
    });
}

TEST_F(Race, TheFinalRankingBreaksTiesByTheLowerSlot) {
    Racing({p2, p3, &User()});
    r().AID_4_264 = Pile({QelData(40.0), QelData(50.0), QelData(40.0)});
    Run(R::kResultatCourse);
    EXPECT_EQ(Numbers(r().AID_4_193), (std::vector<double>{40, 50, 40}));
    EXPECT_EQ(Numbers(r().AID_RANKING), (std::vector<double>{1, 3, 2}));
    const double lap = R::kLapTime;
    EXPECT_THAT(Published(),
                ElementsAre(std::string(kRankingAid) + ", 1, 1", "aid:0x40108, 40, 1", std::string(kRankingAid) + ", 3, 2",
                            "aid:0x40108, 50, 2", std::string(kRankingAid) + ", 2, 3", "aid:0x40108, 40, 3",
                            "aid:0x10108, " + std::to_string(int(lap)) + ", 4", "aid:0x10237, 1, 4", "aid:0x300B8, 3, 4"));
    EXPECT_TRUE(Pending(R::kAurevoirLooser));  // the first racer is not the local player
    // A racer is not compared with itself: the last value compared is the second's, and a stand
    // pile shorter than the mounts leaves it where the far mount's stand would be.
    r().AID_4_188 = Pile({});
    host.MoveObject(*mount[1], 5000, 0, 0);
    host.ClearTrace();
    Run(R::kCheckPitukai);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"), ElementsAre("GETDISTANCE2D(@m1, 50, 5000)"));
}

TEST_F(Race, WithNoFinisherTheDrawsDecideNothingIsSavedAndEveryoneIsSentAway) {
    Racing({p2, p3});
    NetInfo(host, 1, 2);
    // An unfinished racer scores (100 + a draw) millions: draws of 100 and 0 here.
    R::QelRandom().Seed(qel::test::SeedForDraws({32767, 0}));
    Run(R::kResultatCourse);
    EXPECT_EQ(Numbers(r().AID_4_193), (std::vector<double>{200e6, 100e6}));
    EXPECT_EQ(Numbers(r().AID_RANKING), (std::vector<double>{2, 1}));
    EXPECT_THAT(CallsOf("NETSAVEPLAYERINFO"), IsEmpty());
    host.ClearTrace();
    host.Advance(7999);
    EXPECT_THAT(CallsOf("NETKICK"), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(r().firstLoserPlace.GetDoubleValue(), 1);
    EXPECT_EQ(CallsOf("NETKICK").size(), 2u);
    EXPECT_TRUE(Pending(R::kAccueilOK));
    // Newcomers come in again once the slots are empty, looked at every 2 s.
    Slots({p2});
    host.ClearTrace();
    host.Advance(2000);
    EXPECT_THAT(CallsOf("NETSETDND"), IsEmpty());
    Slots({});
    host.Advance(1999);
    EXPECT_THAT(CallsOf("NETSETDND"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("NETSETDND"), ElementsAre("NETSETDND(0)"));
    EXPECT_FALSE(Pending(R::kAccueilOK));
    // One slot that holds no player counts as empty too.
    QelData freeSlot;
    freeSlot.PileClear();
    freeSlot.PileAppend(qel::NoObject());
    host.Write(*e, aid::AID_PLAYER_SLOTS, freeSlot);
    host.ClearTrace();
    Run(R::kAccueilOK);
    EXPECT_THAT(CallsOf("NETSETDND"), ElementsAre("NETSETDND(0)"));
}

TEST_F(Race, TheWinnerIsSavedOnlyBelowTheCap) {
    for (double skill : {5.95, 6.0}) {
        SCOPED_TRACE(skill);
        Racing({p2, p3});
        r().AID_4_264 = Pile({QelData(40.0), QelData(-1.0)});
        p2->attributes[aid::AID_1_359] = QelData(skill);
        p2->attributes[aid::AID_1_399] = QelData(11.0);
        p2->attributes[aid::AID_1_318] = QelData(12.0);
        p2->attributes[aid::AID_1_384] = QelData(13.0);
        p2->attributes[aid::AID_1_319] = QelData(14.0);
        NetInfo(host, 1, 2);
        host.ClearTrace();
        Run(R::kResultatCourse);
        if (skill < 6) {
            EXPECT_NEAR(p2->attributes[aid::AID_1_359].GetDoubleValue(), 6.05, 1e-9);
            EXPECT_THAT(CallsOf("NETSAVEPLAYERINFO"), ElementsAre("NETSAVEPLAYERINFO(@p2, 6.05, 11, 12, 13, 14)"));
            EXPECT_THAT(CallsOf("NETSAVEPLAYERRESULTS"),
                        ElementsAre("NETSAVEPLAYERRESULTS(@p2, " + Key(R::kResultsId) + ", 40, 0, 0)"));
            EXPECT_THAT(CallsOf("NETSETVALUE"), Contains("NETSETVALUE(@p2, aid:0x10167, 6.05, empty)"));
        } else {
            EXPECT_EQ(p2->attributes[aid::AID_1_359].GetDoubleValue(), 6);
            EXPECT_THAT(CallsOf("NETSAVEPLAYERINFO"), IsEmpty());
            EXPECT_THAT(CallsOf("NETSAVEPLAYERRESULTS"), IsEmpty());
        }
    }
}

TEST_F(Race, TheNetworkDecidesTheSavingAndWhoIsSentAway) {
    const struct {
        double first, second;
        bool saves;
        size_t kicked;
    } cases[] = {{0, 2, false, 1}, {1, 3, false, 2}, {1, 2, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        Racing({p2, p3});
        r().AID_4_264 = Pile({QelData(40.0), QelData(-1.0)});
        p2->attributes[aid::AID_1_359] = QelData(1.0);
        NetInfo(host, c.first, c.second);
        host.ClearTrace();
        Run(R::kResultatCourse);
        EXPECT_EQ(CallsOf("NETSAVEPLAYERINFO").size(), c.saves ? 1u : 0u);
        host.Advance(8000);
        EXPECT_EQ(CallsOf("NETKICK").size(), c.kicked);
        if (c.kicked == 1) {
            EXPECT_THAT(CallsOf("NETKICK"), ElementsAre("NETKICK(@p3)"));
        }
        host.Advance(100000);  // AccueilOK lets newcomers in
    }
}

TEST_F(Race, TheEngineOfTheFirstRacerSavesAndSendsNobody) {
    Racing({&User(), p2});
    r().AID_4_264 = Pile({QelData(40.0), QelData(-1.0)});
    NetInfo(host, 1, 2);
    Run(R::kResultatCourse);
    EXPECT_THAT(CallsOf("GETNETINFO"), IsEmpty());
    EXPECT_FALSE(Pending(R::kAurevoirLooser));
}

TEST_F(Race, ASaveThenALoadBringsTheRaceBack) {
    r().raceClock = QelData(123.0);
    r().raceClockOrigin = QelData(456.0);
    r().raceState = QelData(2.0);
    r().previousRaceState = QelData(1.0);
    r().startLaunched = QelData(1.0);
    r().racerCount = QelData(3.0);
    r().previousRacerCount = QelData(2.0);
    r().slotCount = QelData(4.0);
    r().lapCount = QelData(4.0);
    r().spareSaved = QelData(9.0);
    Run(65);  // OnSave, under the base's key
    EXPECT_EQ(r().savePile.PileSize(), 29);
    EXPECT_EQ(Numbers(r().savePile)[17], 123);  // entry 18
    for (QelData* m : {&r().raceClock, &r().raceClockOrigin, &r().raceState, &r().previousRaceState,
                       &r().startLaunched, &r().racerCount, &r().previousRacerCount, &r().slotCount, &r().lapCount,
                       &r().spareSaved})
        *m = QelData(0.0);
    Run(60);  // OnLoad
    EXPECT_EQ(r().raceClockOrigin.GetDoubleValue(), 456);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 2);
    EXPECT_EQ(r().previousRaceState.GetDoubleValue(), 1);
    EXPECT_EQ(r().startLaunched.GetDoubleValue(), 1);
    EXPECT_EQ(r().racerCount.GetDoubleValue(), 3);
    EXPECT_EQ(r().previousRacerCount.GetDoubleValue(), 2);
    EXPECT_EQ(r().slotCount.GetDoubleValue(), 4);
    EXPECT_EQ(r().lapCount.GetDoubleValue(), 4);
    EXPECT_EQ(r().spareSaved.GetDoubleValue(), 9);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), 123);  // kept: no new count-down over it
    EXPECT_EQ(r().currentPlace.GetDoubleValue(), 1);
}

TEST_F(Race, TheFrameServesTheBuildsAttributesAndKeys) {
    int32_t count = 0;
    for (int32_t i = 1; i <= e->logic()->GetVariableCount(); ++i) {
        int32_t a = 0;
        QelData v;
        if (e->logic()->GetVariable(i, a, v)) ++count;
    }
    EXPECT_EQ(count, 88 + (kSecond ? 62 : 66));
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(e->logic()->GetVariable(88 + 38, a, v));
    EXPECT_EQ(a, kSecond ? aid::AID_2_264 : aid::AID_4_744);
    EXPECT_EQ(host.Write(*e, aid::AID_4_744, Pile({QelData(1.0)})), !kSecond);
    // The base's extra piles served again, each from its own member.
    const struct {
        int32_t aid;
        const QelData& member;
    } extras[] = {{aid::AID_4_559, r().extraPile1}, {aid::AID_4_560, r().extraPile2}, {aid::AID_4_561, r().extraPile3},
                  {aid::AID_4_562, r().extraPile4}, {aid::AID_4_564, r().extraPile6}, {aid::AID_4_566, r().extraPile8},
                  {aid::AID_4_567, r().extraPile9}};
    for (const auto& x : extras) ASSERT_TRUE(host.Write(*e, x.aid, Pile({QelData(x.aid)}))) << x.aid;
    for (const auto& x : extras) EXPECT_EQ(Numbers(x.member), std::vector<double>{double(x.aid)}) << x.aid;
    // The level's own AID_1_185 is served apart from them.
    ASSERT_TRUE(host.Write(*e, aid::AID_1_185, QelData(185.0)));
    EXPECT_EQ(r().AID_1_185, QelData(185.0));
    EXPECT_EQ(Numbers(r().extraPile9), std::vector<double>{double(aid::AID_4_567)});
    EXPECT_EQ(r().lapTimeLimit.GetDoubleValue(), kSecond ? 400 : 300);
    EXPECT_EQ(r().lapTimeLimitA.GetDoubleValue(), kSecond ? 400 : 300);
    EXPECT_EQ(R::kRaceKind, kSecond ? 114 : 115);
    EXPECT_EQ(R::kOnLoadPerso, kSecond ? 86 : 87);
    EXPECT_EQ(R::kOwnNouveauLieu, kSecond ? 113 : 114);
    EXPECT_EQ(e->logic()->GetKid(), Host::id(R::kRaceKind));
    EXPECT_THROW(host.create(kModule, R::kRaceKind, R::kRaceTable - 1, 0, "short"), std::runtime_error);
    EXPECT_EQ(r().closeTarget, QelData(Host::id(84), IDT_KID));
    EXPECT_EQ(r().countdownB.GetDoubleValue(), 70);
    // The last pass times are served from their own member.
    ASSERT_TRUE(host.Write(*e, aid::AID_4_265, Pile({QelData(9.0), QelData(8.0)})));
    EXPECT_EQ(Numbers(r().AID_4_265), (std::vector<double>{9, 8}));
    // A message under the base's key of ActuEvFromExt runs this level's: here a bonus.
    const double origin = r().raceClockOrigin.GetDoubleValue();
    r().externalEvent = QelData(4.0);
    host.RunIndex(*e, 66);
    EXPECT_EQ(r().raceClockOrigin.GetDoubleValue(), origin + 5);
}

// Init's zeros: the five player values and the result saved with them.
TEST_F(Race, InitZeroesThePlayerValuesAndTheResult) {
    Element& fresh = host.create(kModule, R::kRaceKind, R::kRaceTable, 0, "fresh");
    const R& f = *static_cast<R*>(fresh.logic());
    for (const QelData* m : {&f.playerInfo1, &f.playerInfo2, &f.playerInfo3, &f.playerInfo4, &f.playerInfo5,
                             &f.playerResult}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), 0);
    }
}

// The sending away starts behind the first place when its racer finished, read from the ranking
// whatever the work value an earlier script left.
TEST_F(Race, TheFirstPlacesFinishDecidesWhereTheSendingAwayStarts) {
    Racing({p2, p3});
    r().AID_4_264 = Pile({QelData(40.0), QelData(-1.0)});
    r().AID_RANKING = Pile({QelData(1.0), QelData(2.0)});
    r().scratchValue1 = QelData(2.0);  // the unfinished racer's slot
    NetInfo(host, 0, 2);
    host.ClearTrace();
    Run(R::kAurevoirLooser);
    EXPECT_EQ(r().firstLoserPlace.GetDoubleValue(), 2);
    EXPECT_THAT(CallsOf("NETKICK"), ElementsAre("NETKICK(@p3)"));
}

TEST_F(Race, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Racing({p2, &User()});
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Race, TheAmbienceCyclesThroughItsSevenSteps) {
    const double delays[] = {30000, kSecond ? 30000.0 : 15000.0, 30000, kSecond ? 30000.0 : 15000.0,
                             kSecond ? 10000.0 : 15000.0, 30000, kSecond ? 10000.0 : 15000.0};
    host.Advance(59999);
    EXPECT_EQ(r().ambiencePhase.GetDoubleValue(), 1);
    // The ambience each step asks for, and so puts in place (and keeps as the place's, saved),
    // and the rate of the ambience effect.
    const double modes[] = {52, 51, kSecond ? 53.0 : 52.0, kSecond ? 51.0 : 53.0, 54, kSecond ? 51.0 : 52.0, 55};
    const char* const rates[] = {"30000", "0", "30000", "0", "0", "0", "30000"};
    host.ClearTrace();
    host.Advance(1);  // its first run
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(r().ambiencePhase.GetDoubleValue(), step + 1);
        EXPECT_EQ(r().ambienceMode.GetDoubleValue(), modes[step - 1]);
        EXPECT_EQ(r().placeAmbienceMode.GetDoubleValue(), modes[step - 1]);
        const std::vector<std::string> effect = CallsOf("FXSETPARAM");
        ASSERT_FALSE(effect.empty());
        EXPECT_EQ(effect.back(), "FXSETPARAM(@ambience fx, 0, " + std::string(rates[step - 1]) + ", -9999, -9999, -9999)");
        host.ClearTrace();
        host.Advance(static_cast<int64_t>(delays[step - 1]) - 1);
        EXPECT_EQ(r().ambiencePhase.GetDoubleValue(), step + 1);
        host.Advance(1);
    }
    EXPECT_EQ(r().ambiencePhase.GetDoubleValue(), 1);  // back to the start a second later
    host.Advance(999);
    EXPECT_EQ(r().ambiencePhase.GetDoubleValue(), 1);
    host.Advance(1);
    EXPECT_EQ(r().ambiencePhase.GetDoubleValue(), 2);
}

}  // namespace

namespace {

TEST_F(AloneRace, ALocalPlayerAloneRacesOneLapAndOnlyTheSecondBuildShowsTheSoloObject) {
    Run(R::kInitCourse);
    EXPECT_EQ(r().lapCount.GetDoubleValue(), 1);
    EXPECT_EQ(CallsOf("SHOW").size(), kSecond ? 1u : 0u);
    EXPECT_EQ(o[1]->attributes.count(aid::AID_ACTION), kSecond ? 1u : 0u);
    if (kSecond) {
        EXPECT_EQ(o[1]->attributes[aid::AID_ACTION].GetDoubleValue(), 3);
    }
    EXPECT_THAT(CallsOf("GETNETINFO"), IsEmpty());
}

TEST_F(Race, ArrivingAtPlaceOneAttachesTheUserAndShowsTheBuildsObjects) {
    QelData scene;
    scene.PileClear();
    std::vector<Object*> s{nullptr};
    for (int k = 1; k <= 6; ++k) {
        s.push_back(&host.CreateObject("s" + std::to_string(k)));
        scene.PileAppend(Obj(*s.back()));
    }
    host.Write(*e, aid::AID_4_496, scene);
    r().targetPlace = QelData(1.0);
    r().actionRequester = r().localUser;
    Run(R::kOwnNouveauLieu);
    EXPECT_THAT(Calls(), Contains("SETPARENT(@user, @s3)"));
    const int shown = kSecond ? 4 : 5;
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(host.called(*e, "SHOW(@s" + std::to_string(k) + ")"), k <= shown) << k;
    // Another user arriving is only attached.
    host.ClearTrace();
    r().actionRequester = Obj(*p2);
    Run(R::kOwnNouveauLieu);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@p2, @s3)"));
}

}  // namespace
