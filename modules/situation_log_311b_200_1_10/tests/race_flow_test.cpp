// The race of the build these tests are compiled for: count-downs, the start, passes of the
// line and laps, course choices and bonuses.
#include "race_fixture.h"

using namespace race_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr const char* kLaps = "aid:0x4028E";
constexpr const char* kSignal = "aid:0x300C0";

TEST_F(Race, AFirstPassCountsOnlyAfterTheClockPasses19) {
    Racing({&User(), p2});
    r().raceClock = QelData(19.0);
    Signal(Obj(User()));
    EXPECT_EQ(Numbers(r().AID_4_654), (std::vector<double>{0, 0}));
    EXPECT_THAT(Published(), IsEmpty());
    r().raceClock = QelData(19.5);
    Signal(Obj(User()));
    EXPECT_EQ(Numbers(r().AID_4_654), (std::vector<double>{1, 0}));
    EXPECT_EQ(Numbers(r().AID_4_265), (std::vector<double>{19.5, -1}));
    EXPECT_THAT(Published(), ElementsAre(std::string(kLaps) + ", 1, 1", std::string(kLaps) + ", 0, 2",
                                         std::string(kSignal) + ", 1, empty"));
}

TEST_F(Race, ASecondPassWithinTwentySecondsIsIgnoredAndTheLastLapFinishes) {
    Racing({&User(), p2});
    r().raceClock = QelData(25.0);
    Signal(Obj(User()));
    host.ClearTrace();
    r().raceClock = QelData(45.0);  // 20 s later: not more than the least interval
    std::map<int32_t, std::string> before = Attributes();
    Signal(Obj(User()));
    EXPECT_EQ(Numbers(r().AID_4_654), (std::vector<double>{1, 0}));
    EXPECT_THAT(Published(), IsEmpty());
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@user, @p2], 1000, @user, 3) \u2192 [3]=1"));  // the racer looked up only
    EXPECT_EQ(Attributes(), before);
    r().raceClock = QelData(45.5);
    Signal(Obj(User()));
    EXPECT_EQ(Numbers(r().AID_4_654), (std::vector<double>{2, 0}));
    EXPECT_EQ(Numbers(r().AID_4_264), (std::vector<double>{45.5, -1}));
    EXPECT_EQ(r().raceState.GetDoubleValue(), 2);  // the other racer still runs
    EXPECT_THAT(Published(), Contains("aid:0x300C1, 2, 1"));  // the number of racers, the finisher's slot
    EXPECT_THAT(Published(), Contains("aid:0x40108, 45.5, 1"));
    // A pass by someone who does not race changes no pile.
    host.ClearTrace();
    before = Attributes();
    Signal(Obj(*p3));
    EXPECT_EQ(Numbers(r().AID_4_654), (std::vector<double>{2, 0}));
    EXPECT_THAT(Published(), IsEmpty());
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@user, @p2], 1000, @p3, 3) \u2192 [3]=0"));
    EXPECT_EQ(Attributes(), before);
    // The last racer finishing ends the race.
    r().raceClock = QelData(60.0);
    Signal(Obj(*p2));
    Signal(Obj(*p2));  // within 20 s: ignored
    r().raceClock = QelData(81.0);
    Signal(Obj(*p2));
    EXPECT_EQ(r().raceState.GetDoubleValue(), 0);
}

TEST_F(Race, OnlyAPassAfterTheFirstTenSecondsFinishes) {
    Racing({&User(), p2}, 1);
    r().AID_4_265 = Pile({QelData(-30.0), QelData(-30.0)});  // last passes long enough ago
    r().raceClock = QelData(10.0);
    Signal(Obj(User()));
    EXPECT_EQ(Numbers(r().AID_4_654), (std::vector<double>{1, 0}));
    EXPECT_EQ(Numbers(r().AID_4_264), (std::vector<double>{-1, -1}));
    EXPECT_EQ(r().raceState.GetDoubleValue(), 1);
    r().raceClock = QelData(10.5);
    Signal(Obj(*p2));
    EXPECT_EQ(Numbers(r().AID_4_264), (std::vector<double>{-1, 10.5}));
    EXPECT_EQ(r().raceState.GetDoubleValue(), 2);
}

TEST_F(Race, TheRaceStartsFromMinusPointSevenUntilTen) {
    const struct {
        double clock, state;
        bool starts;
    } cases[] = {{-0.8, 0, false}, {-0.7, 0, true}, {9.9, 0, true}, {10, 0, false}, {-0.5, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        r().raceClock = QelData(c.clock);
        r().raceState = r().previousRaceState = QelData(c.state);
        r().startLaunched = QelData(0.0);
        host.ClearTrace();
        Run(R::kGestion);
        EXPECT_EQ(r().startLaunched.GetDoubleValue(), c.starts ? 1 : 0);
        EXPECT_EQ(CallsOf("STARTANIMTRANSLATE").size(), c.starts ? 1u : 0u);
    }
}

TEST_F(Race, TheFirstCountDownIsSeventySecondsWithOthers) {
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);  // the user and p2 in the slots
    EXPECT_EQ(r().raceClockOrigin.GetDoubleValue(), 70);
}

TEST_F(AloneRace, TheFirstCountDownIsTwentySecondsAlone) {
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -20);
    EXPECT_EQ(r().raceClockOrigin.GetDoubleValue(), 20);
    // The clock counts up from it every second.
    host.Advance(5000);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -15);
    // The local player alone: no hold, and a solo race of one lap starts at the end.
    host.Advance(15000);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 1);
    EXPECT_EQ(r().lapCount.GetDoubleValue(), 1);
}

TEST_F(Race, GestionLooksTwiceASecondCloseToTheStart) {
    const struct {
        double clock;
        int period;
    } cases[] = {{-3, 1000}, {-2.9, 500}, {1.9, 500}, {2, 1000}, {-10, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        r().raceClock = QelData(c.clock);
        r().startLaunched = QelData(c.clock > 0 ? 1.0 : 0.0);
        r().raceState = QelData(c.clock > 0 ? 1.0 : 0.0);
        r().startLaunched = QelData(0.0);
        host.ClearTrace();
        if (c.clock > 0) r().raceState = QelData(1.0);
        r().previousRaceState = r().raceState;  // no race ends here
        Run(R::kGestion);
        EXPECT_THAT(host.callArgsOf(*e, "STARTLOGIC"),
                    ElementsAre("STARTLOGIC(" + Key(R::kGestion) + ", " + std::to_string(c.period) + ", -1, empty)"));
    }
}

TEST_F(Race, TheStartOpensTheGatePublishesTheRaceAndRanksEveryTwoSeconds) {
    r().raceClock = QelData(-0.5);
    Run(R::kGestion);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 1);
    EXPECT_EQ(r().startLaunched.GetDoubleValue(), 1);
    EXPECT_THAT(Calls(), Contains(StartsWith("STARTANIMTRANSLATE(@gate, 0, -750, 0, 0.1, 2, 1, ")));
    EXPECT_THAT(Calls(), Contains("FXSETPARAM(@burst, 0, 100000, -1000, -1000, -1000)"));
    EXPECT_THAT(Published(), ElementsAre("aid:0x40207, @user, 1", "aid:0x40207, @p2, 2", std::string(kLaps) + ", 0, 1",
                                         std::string(kLaps) + ", 0, 2", "aid:0x1028E, 2, empty",
                                         std::string(kSignal) + ", 1, empty"));
    EXPECT_EQ(r().AID_1_720.GetDoubleValue(), 2);
    EXPECT_EQ(r().AID_1_721.GetDoubleValue(), R::kLapTime);
    EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kClassementEnCourse) + ", 2000, -1, empty)"));
    EXPECT_FALSE(Pending(R::kAttenteDepart));
    EXPECT_TRUE(Pending(R::kStopParticle));
    host.ClearTrace();
    host.Advance(999);
    EXPECT_THAT(Calls(), Not(Contains("FXSETPARAM(@burst, 0, 0, -1000, -1000, -1000)")));
    host.Advance(1);  // the burst ends
    EXPECT_THAT(Calls(), Contains("FXSETPARAM(@burst, 0, 0, -1000, -1000, -1000)"));
    EXPECT_FALSE(Pending(R::kStopParticle));
    // The gate goes back up once a racer has finished.
    r().raceState = QelData(2.0);
    host.ClearTrace();
    Run(R::kGestion);
    EXPECT_THAT(Calls(), Contains(StartsWith("STARTANIMTRANSLATE(@gate, 0, 750, 0, 0.1, 2, 1, ")));
    EXPECT_EQ(r().startLaunched.GetDoubleValue(), 0);
}

TEST_F(Race, TheLapCountFollowsTheRacersAndTheNetwork) {
    const struct {
        double first, second;
        double laps;
    } cases[] = {{0, 3, 2}, {1, 2, 2}, {1, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        host.SetAnswer("GETNETINFO", [c](qel::engine::LpiCall& call) {
            call[0] = QelData(c.first);
            call[1] = QelData(c.second);
        });
        host.ClearTrace();
        Run(R::kInitCourse);
        EXPECT_EQ(r().lapCount.GetDoubleValue(), c.laps);
        EXPECT_TRUE(r().pileElement == Obj(*o[3]));  // the working object: entry 3 of the object pile
        EXPECT_THAT(Calls(), Contains("HIDE(@solo)"));
        EXPECT_EQ(host.read(*e, aid::AID_RANKING).PileSize(), 2);
        EXPECT_EQ(Numbers(r().AID_SHADOW_LIGHTS_2), (std::vector<double>{1, 1, 1, 1}));
    }
}

TEST_F(Race, ACourseIsChosenOnlyBetweenRacesAndOnlyWhenItChanges) {
    r().workValue2 = QelData(41.0);  // the sound timer's reference
    r().courseAnimValue = QelData(47.0);
    Signal(QelData(2.0));
    EXPECT_EQ(r().AID_1_567.GetDoubleValue(), 2);
    EXPECT_EQ(r().AID_4_591.PileSize(), 2);
    // The sound's handle and the timer's reference come back into their members.
    EXPECT_THAT(Calls(), Contains("SOUNDSTART2(" + Key(R::kCourseSound) + ", 50, 50, 100, 1, 0, 500, 0) \u2192 [7]=" +
                                  host.Describe(r().courseSoundHandle)));
    EXPECT_NE(r().courseSoundHandle.GetDoubleValue(), 0);
    EXPECT_THAT(Calls(), Contains("STARTLOGIC(" + Key(R::kStopSound) + ", 4000, -1, 41) \u2192 [3]=" +
                                  host.Describe(r().workValue2)));
    EXPECT_THAT(Calls(), Contains(qel::test::Like("STARTANIMTRANSLATE(@c1, 0, -12000, 0, 4, 1, 1, 47, empty) \u2192 [7]=?")));
    EXPECT_THAT(Calls(), Contains(qel::test::Like("STARTANIMTRANSLATE(@c2, 0, 12000, 0, 4, 1, 1, ?, empty) \u2192 [7]=?")));
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(element[2][k]->attributes[aid::AID_ACTION].GetDoubleValue(), 3);
    EXPECT_FALSE(element[3][1]->attributes.count(aid::AID_ACTION));  // course 3 is not touched
    EXPECT_TRUE(Pending(R::kStopSound));
    host.ClearTrace();
    std::map<int32_t, std::string> before = Attributes();
    Signal(QelData(2.0));  // the same course
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Attributes(), before);
    r().raceState = QelData(1.0);
    before = Attributes();
    Signal(QelData(3.0));  // during a race
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Attributes(), before);
    EXPECT_EQ(r().AID_1_567.GetDoubleValue(), 2);
    EXPECT_FALSE(element[3][1]->attributes.count(aid::AID_ACTION));
    host.ClearTrace();
    host.Advance(4000);  // the course sound ends
    EXPECT_THAT(Calls(), Contains(StartsWith("SOUNDSTOP(")));
    EXPECT_EQ(r().courseSoundHandle.GetDoubleValue(), 0);
}

// Activation sinks every course and raises the one the scene is set to.
TEST_F(Race, TheSceneRaisesTheCourseItIsSetTo) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        for (int k = 1; k <= 2; ++k) element[n][k]->attributes.erase(aid::AID_ACTION);
        r().AID_1_567 = QelData(static_cast<double>(n));
        host.ClearTrace();
        Run(R::kLogicActivatePerso);
        // The elements of the course held so far are shown to be sunk, then the chosen one rises.
        const std::string held = "@c" + std::to_string(std::max(1, n - 1)), c = "@c" + std::to_string(n);
        EXPECT_THAT(host.callArgsOf(*e, "SHOW"), ElementsAre("SHOW(" + held + ".1)", "SHOW(" + held + ".2)", "SHOW(" + c + ")",
                                                           "SHOW(" + c + ".1)", "SHOW(" + c + ".2)"));
        for (int k = 1; k <= 2; ++k) EXPECT_EQ(element[n][k]->attributes[aid::AID_ACTION].GetDoubleValue(), 3) << k;
        EXPECT_EQ(r().AID_4_591.PileSize(), 2);
    }
}

TEST_F(Race, ABonusTakesSecondsOffTheClock) {
    const double origin = r().raceClockOrigin.GetDoubleValue();
    Signal(QelData(4.0));
    EXPECT_EQ(r().raceClockOrigin.GetDoubleValue(), origin + 5);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(1, 5, -80, 65535, 0.87, 0.25, 0, 4000)"));
    Signal(QelData(5.0));
    EXPECT_EQ(r().raceClockOrigin.GetDoubleValue(), origin + 20);
    host.Advance(1000);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), 1 - (origin + 20));
}

TEST_F(Race, TheStartWaitRestartsTheCountDownWhenPlayersComeAndHoldsItForAnotherAlone) {
    r().raceClock = QelData(-30.0);
    Slots({&User(), p2, p3});
    Run(R::kActuJoueur);  // Gestion's first step: the racers follow the slots
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);
    EXPECT_THAT(Published(), ElementsAre("aid:0x40207, @user, 1", "aid:0x40207, @p2, 2", "aid:0x40207, @p3, 3",
                                         StartsWith("aid:0x300BD, 3, ")));
    EXPECT_EQ(r().lapTimeLimit.GetDoubleValue(), R::kLapTime);
    // One other player alone: the count-down is held at -70 at every run.
    Slots({p2});
    r().raceClock = QelData(-10.0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);
    // Less than 20 s left and the local player not first: newcomers are kept out.
    Slots({p2, &User()});
    Run(R::kAttenteDepart);
    r().raceClock = QelData(-20.0);  // exactly 20 s left: not yet
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_THAT(CallsOf("NETSETDND"), IsEmpty());
    r().raceClock = QelData(-19.0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_THAT(CallsOf("NETSETDND"), ElementsAre("NETSETDND(1)"));
    // Nobody left: held at -70 too.
    Slots({});
    r().raceClock = QelData(-10.0);
    Run(R::kAttenteDepart);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);
    EXPECT_EQ(r().racerCount.GetDoubleValue(), 0);
    // Down to the local player alone: the count-down runs on from where it stands.
    Slots({&User(), p2});
    Run(R::kAttenteDepart);
    r().raceClock = QelData(-30.0);
    Slots({&User()});
    Run(R::kActuJoueur);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -30);
    EXPECT_THAT(Published(), ElementsAre("aid:0x40207, @user, 1", StartsWith("aid:0x300BD, 1, ")));
    // A start still marked as launched: the gate is moved once, and left in place after.
    r().startLaunched = QelData(1.0);
    r().auxValue = QelData(33.0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_THAT(host.callArgsOf(*e, "STARTANIMTRANSLATE"),
                ElementsAre("STARTANIMTRANSLATE(@gate, 0, 480, 0, 0.1, 2, 1, 33, empty)"));
    EXPECT_EQ(r().startLaunched.GetDoubleValue(), 0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"), IsEmpty());
}

TEST_F(Race, TheTimeLimitEndsTheRaceAndTheNextCountDownFollows) {
    Racing({&User(), p2}, 2);
    r().previousRacerCount = QelData(5.0);  // a count apart from the race's
    r().previousRaceState = QelData(1.0);
    r().startLaunched = QelData(1.0);
    r().raceClock = QelData(2 * R::kLapTime);  // the limit compares strictly
    Run(R::kGestion);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 1);
    r().raceClock = QelData(2 * R::kLapTime + 0.5);
    Run(R::kGestion);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 0);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);
    EXPECT_EQ(r().previousRacerCount.GetDoubleValue(), 2) << "what the next start wait compares the slots with";
    EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kAttenteDepart) + ", 3100, -1, empty)"));
    EXPECT_TRUE(Pending(R::kAffichRetourBercail));
    EXPECT_FALSE(Pending(R::kClassementEnCourse));
    EXPECT_EQ(r().AID_1_174.GetDoubleValue(), 0);
    // The gate, still down, goes back up at the next run.
    EXPECT_THAT(Calls(), Not(Contains(StartsWith("STARTANIMTRANSLATE(@gate"))));
    host.ClearTrace();
    Run(R::kGestion);
    EXPECT_THAT(Calls(), Contains(StartsWith("STARTANIMTRANSLATE(@gate, 0, 750, ")));
    EXPECT_EQ(r().startLaunched.GetDoubleValue(), 0);
}

TEST_F(AloneRace, ARaceOfOneIsFollowedByTwentySeconds) {
    Racing({&User()}, 1);
    r().AID_4_264 = Pile({QelData(50.0)});
    r().raceState = QelData(0.0);
    r().lapTimeLimit = QelData(1.0);
    r().lapTimeLimitA = QelData(111.0);  // a lone racer's limit, apart from a group's
    r().lapTimeLimitB = QelData(222.0);
    Run(R::kGestion);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -20);
    EXPECT_EQ(r().lapTimeLimit.GetDoubleValue(), 111);
}

// The scene's load arms the race's five timers, the ambience's reference kept in its member.
TEST_F(Race, TheLoadArmsTheRacesTimers) {
    r().logicTimerRef = QelData(42.0);
    host.ClearTrace();
    Run(R::kOnLoadPerso);
    const std::vector<std::string> armed = host.callArgsOf(*e, "STARTLOGIC");
    auto start = [](int32_t key, int ms, const std::string& ref) {
        return "STARTLOGIC(" + Key(key) + ", " + std::to_string(ms) + ", -1, " + ref + ")";
    };
    ASSERT_GE(armed.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(armed.begin(), armed.begin() + 5),
                ElementsAre(start(R::kGestion, 1000, "empty"), start(R::kChronoAffich, 1000, "empty"),
                            start(R::kChronoRecalLocal, 5000, "empty"), start(R::kGestionAmbiance, 60000, "42"),
                            start(R::kAttenteDepart, 3100, "empty")));
    EXPECT_EQ(r().logicTimerRef.GetType(), QelData::TYPE_TIMER);
}

}  // namespace
