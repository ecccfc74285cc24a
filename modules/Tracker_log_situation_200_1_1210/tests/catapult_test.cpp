// The catapults: turning, cocking and release under the permit, the launch and its flight, the
// gondola test, the landing rule and the fall test.
#include "room_fixture.h"

using namespace room_test;

namespace {

// The first three numbers are click positions, while those from turntable to arm are object
// entries. launchKey is the logic key that the arm's swing runs when it ends.
struct CatapultControls {
    int32_t left, right, lever;
    QelData C::*heading;
    QelData C::*cocked;
    int32_t turntable, gear, partA, partB, partC, arm, launchKey;
};
// Row i is catapult i + 1. The object entries repeat those of kCatapults, so a change to one table
// needs the same change in the other.
const CatapultControls kControls[] = {
    {17, 18, 19, &C::catapult1Heading, &C::catapult1Cocked, 56, 57, 58, 59, 60, 55, C::kdeclencheCatapulte},
    {31, 32, 33, &C::catapult2Heading, &C::catapult2Cocked, 81, 82, 83, 84, 85, 80, C::kdeclencheCatapulte2},
    {34, 35, 36, &C::catapult3Heading, &C::catapult3Cocked, 92, 93, 94, 95, 96, 91, C::kdeclencheCatapulte3},
};

// Tests act on the three catapults through clicks, direct runs of logic keys and placed objects,
// and read the results from members and the call trace. Two kinds of lock shape the order of
// calls: the click lock ends with time, while the turn and arm locks end with a motion.
class Catapults : public LoadedRoom {
protected:
    void SetUp() override {
        LoadedRoom::SetUp();
        r().catapult1Complete = QelData(1.0);  // its controls answer
    }
    // A click, the ends of the motions it started, and the lock's release.
    void ClickAndSettle(int32_t position) {
        Click(position);
        // Finishing the motions frees the turn or arm lock, and the 500 ms free the click lock.
        // Without both steps the next click could be ignored or refused.
        host.FinishAll();
        Advance(500);
    }
    void Permit(double value) {
        // Pile entries count from 1, so the permit's entry 9 is index 8 of the vector.
        std::vector<QelData> pile(9, QelData(0.0));
        pile[8] = QelData(value);
        Write(aid::AID_4_30, Pile(pile));
        Write(aid::AID_3_30, QelData(1.0));
    }
    void PlayerAt(double x, double y, double z) { host.MoveObject(host.User(), x, y, z); }
};

TEST_F(Catapults, TurnsStepBy15DegreesAndKeepTheHeadingWithin0To359) {
    // Catapult 2 is used because its controls do not wait for an assembly.
    const CatapultControls& c = kControls[1];
    std::vector<double> headings;
    for (int i = 0; i < 3; ++i) {
        ClickAndSettle(c.left);
        headings.push_back(Num(r().*c.heading));
    }
    // The first step goes from 0 to -15, which is kept as 345.
    EXPECT_THAT(headings, ElementsAre(345, 330, 315));
    // 24 steps of 15 make a full turn of 360, so the heading passes through 0 and comes back to
    // 315.
    for (int i = 0; i < 24; ++i) ClickAndSettle(c.right);
    EXPECT_EQ(Num(r().*c.heading), 315);
    // Each animation passes the handle that the one before it left, and the last one's is kept.
    r().animationHandle = QelData(5555.0);
    r().soundHandle = QelData(7575.0);
    Clear();
    Click(c.right);
    const std::vector<std::string> turns = host.callsOf(*e, "STARTANIMROTATE");
    ASSERT_THAT(turns, SizeIs(2));
    // The traced line ends in "]=" and the call's result; searching from the end and skipping two
    // characters leaves the handle.
    const std::string firstHandle = turns[0].substr(turns[0].rfind("]=") + 2);
    const std::string secondHandle = turns[1].substr(turns[1].rfind("]=") + 2);
    // The gear turns three times as far as the turntable and the other way, -45 for 15. The
    // turntable's rotation alone carries an end key, id#16, which frees the turn lock.
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("),
                                     "STARTANIMROTATE(@o81, 0, 1, 0, 15, 1, 0.5, 2, 1, 5555, id#16)",
                                     "STARTANIMROTATE(@o82, 0, 1, 0, -45, 1, 0.5, 2, 1, " + firstHandle + ", empty)",
                                     "STARTANIMTRANSLATE2(@o79, 0, -10, 0, 0.1, 9, 1, " + secondHandle + ", empty)",
                                     "SOUNDSTART2(id#109, 50, 50, 100, 0, 0, 0, 7575)",
                                     "STARTLOGIC(id#41, 500, -1, empty)"));
    EXPECT_EQ(Num(r().animationHandle), Returned("STARTANIMTRANSLATE2"));
    EXPECT_EQ(Num(r().soundHandle), Returned("SOUNDSTART2"));
}

// Each catapult's two buttons turn that catapult only, one step each way.
TEST_F(Catapults, EachCatapultsButtonsTurnItAlone) {
    for (const CatapultControls& c : kControls) {
        SCOPED_TRACE(c.left);
        ClickAndSettle(c.left);
        // Comparing addresses picks out the row under test; the other two headings must stay 0.
        for (const CatapultControls& other : kControls) EXPECT_EQ(Num(r().*other.heading), &other == &c ? 345 : 0);
        ClickAndSettle(c.right);
        ClickAndSettle(c.right);
        // Two steps right from 345 give 375, which is kept as 15.
        for (const CatapultControls& other : kControls) EXPECT_EQ(Num(r().*other.heading), &other == &c ? 15 : 0);
        ClickAndSettle(c.left);  // back to 0 itself, not 360
        EXPECT_EQ(Num(r().*c.heading), 0);
        r().*c.heading = QelData(0.0);
    }
}

TEST_F(Catapults, ATurnWhileAnyTurntableTurnsDoesNothingNotEvenASound) {
    Click(kControls[2].left);
    // This frees the click lock but leaves the motion running, so the next click meets the turn
    // lock alone.
    Advance(500);
    Clear();
    Click(kControls[0].right);  // catapult 3 still turns: the lock is shared
    // A real turn makes six calls, as traced in the turning test; here there are no animations and
    // no sound.
    EXPECT_THAT(Calls(), SizeIs(2));
    EXPECT_EQ(Num(r().catapult1Heading), 0);
    host.FinishAll();  // finRotationCatapulte
    EXPECT_EQ(Num(r().turnBusy), 0);
    // The ignored click took the click lock too, so it has to run out before the next one.
    Advance(500);
    Click(kControls[0].right);
    EXPECT_EQ(Num(r().catapult1Heading), 15);
}

TEST_F(Catapults, BeforeCatapultOneIsCompleteItsTurnsAreSilentAndItsLeverRefuses) {
    // Takes back the completion that SetUp granted.
    r().catapult1Complete = QelData(0.0);
    Click(17);
    Advance(500);
    Click(18);
    Advance(500);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
    EXPECT_THAT(Sounds(), IsEmpty());
    Clear();
    Click(19);
    // The incomplete catapult's lever answers with a hop of part C and the refusal sound, whereas
    // its turn buttons stay silent.
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("),
                                     Like("STARTANIMTRANSLATE2(@o60, 0, 10, 0, 0.1, 9, 1, %, empty)"),
                                     Like(RefusalCall()), "STARTLOGIC(id#41, 500, -1, empty)"));
    EXPECT_EQ(Num(r().catapult1Cocked), 0);
    // Catapults 2 and 3 need no assembly.
    r().catapult1Complete = QelData(0.0);
    Advance(500);
    Click(31);
    EXPECT_EQ(Num(r().catapult2Heading), 345);
}

TEST_F(Catapults, TheLeverCocksThenReleasesOnlyWithPermit12) {
    for (const CatapultControls& c : kControls) {
        // With permit 0 the lever still cocks: the permit matters for the release alone.
        Permit(0);
        Clear();
        Click(c.lever);
        const std::string a = "@o" + std::to_string(c.partA), b = "@o" + std::to_string(c.partB),
                          p = "@o" + std::to_string(c.partC), arm = "@o" + std::to_string(c.arm);
        // Part A's end key, id#17, frees the arm lock. The arm's -100 is undone by the +100 of the
        // release.
        EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("),
                                         Like("STARTANIMROTATE(" + a + ", 0, 0, 1, 62.5, 1, 0.5, 2, 1, %, id#17)"),
                                         Like("STARTANIMROTATE(" + b + ", 1, 0, 0, -50, 1, 0.5, 2, 1, %, empty)"),
                                         Like("STARTANIMROTATE(" + p + ", 1, 0, 0, -50, 1, 0.5, 2, 1, %, empty)"),
                                         Like("STARTANIMROTATE(" + arm + ", 1, 0, 0, -100, 1, 1, 2, 1, %, empty)"),
                                         Like(ClickCall()), Like("SOUNDSTART2(id#110, 50, 50, 100, 0, 0, 0, %)"),
                                         "STARTLOGIC(id#41, 500, -1, empty)"));
        // The flag is set at the click, before the motion has ended.
        EXPECT_EQ(Num(r().*c.cocked), 1);
        host.FinishAll();  // finRotationBrasCatapulte frees the arm lock
        Advance(500);
        // 11 is one short of the required permit of 12. The lever then shows a label and refuses,
        // and the arm stays cocked.
        Permit(11);
        Clear();
        Click(c.lever);
        EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("),
                                         "DISPLAYLABEL(8, no-id, 18, no-id, -100, 40, 255, 0.05, 0.8, 0, 11000)",
                                         Like(RefusalCall()), "STARTLOGIC(id#41, 500, -1, empty)"));
        EXPECT_EQ(Num(r().*c.cocked), 1);
        Advance(500);
        Permit(12);
        Clear();
        Click(c.lever);
        // The release turns the arm alone, and the end of that swing runs the launch key. The gear
        // goes back later, in the launch itself.
        EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("),
                                         Like("STARTANIMROTATE(" + arm + ", 1, 0, 0, 100, 1, 0.1, 2, 1, %, " +
                                              Key(c.launchKey) + ")"),
                                         Like(ClickCall()), "STARTLOGIC(id#41, 500, -1, empty)"));
        // The cocked flag drops at the click, while the arm lock holds until the gear has
        // returned.
        EXPECT_EQ(Num(r().*c.cocked), 0);
        EXPECT_EQ(Num(r().armBusy), 1);
        host.FinishAll();  // the swing's end runs the launch, whose gear return frees the arm
        EXPECT_EQ(Num(r().armBusy), 0);
        // 1000 ms outlasts both the click lock of 500 ms and the camera shake of 800 ms, so
        // neither reaches into the next catapult's round.
        Advance(1000);
    }
}

TEST_F(Catapults, WhileAnArmMovesEveryLeverIsRefusedAndEachCatapultKeepsItsOwnCockedState) {
    Permit(12);
    Click(19);  // cock catapult 1
    // The click lock is free again but no motion has been finished, so the refusal below comes
    // from the arm lock.
    Advance(500);
    Clear();
    Click(33);  // catapult 1's gear still moves
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
    EXPECT_EQ(Num(r().catapult2Cocked), 0);
    host.FinishAll();
    Advance(500);
    ClickAndSettle(33);  // cock catapult 2
    Clear();
    Click(19);  // release catapult 1
    // id#18 is catapult 1's launch key, so the release belongs to the clicked lever although
    // catapult 2 is cocked as well.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o55, 1, 0, 0, 100, 1, 0.1, 2, 1, %, id#18)")));
    EXPECT_EQ(Num(r().catapult1Cocked), 0);
    EXPECT_EQ(Num(r().catapult2Cocked), 1);
}

TEST_F(Catapults, AnEmptyLaunchReturnsTheGearShakesTheCameraAndFreesTheArm) {
    // A direct run skips the lever, so the lock that its click would have taken is set by hand.
    r().armBusy = QelData(1.0);
    Run(C::kdeclencheCatapulte2);
    // The gear returns by the opposite angles of the cocking, -62.5 and 50. Part A's end key,
    // id#57, is the routine that frees the arm and shakes the camera.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#56)", Like("STARTANIMROTATE(@o83, 0, 0, 1, -62.5, 1, 0.1, 2, 1, %, id#57)"),
                                     Like("STARTANIMROTATE(@o84, 1, 0, 0, 50, 1, 0.1, 2, 1, %, empty)"),
                                     Like("STARTANIMROTATE(@o85, 1, 0, 0, 50, 1, 0.1, 2, 1, %, empty)"),
                                     "SOUNDSTART2(id#114, 50, 50, 100, 0, 0, 0, empty)"));
    Clear();
    host.FinishAll();
    EXPECT_EQ(Num(r().armBusy), 0);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(5, 60, 0)", "STARTLOGIC(id#20, 800, -1, empty)"));
    Clear();
    Advance(800);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#20)", "SETCAMVIBRPARAMS(0, 0, 0)"));
    // With nobody in the gondola the stage stays 1 and no shot is counted.
    EXPECT_EQ(Num(r().playerStage), 1);
    EXPECT_EQ(Num(r().shotCount), 0);
    // Catapult 1 shakes harder.
    Run(C::kfinDeclencheCatapulte);
    // The trace was not cleared, so it still holds the call that stopped the previous shake; hence
    // Contains.
    EXPECT_THAT(CallsOf("SETCAMVIBRPARAMS"), Contains("SETCAMVIBRPARAMS(15, 60, 0)"));
}

TEST_F(Catapults, APlayerInTheGondolaIsThrownFilmedAndWatchedByTheLandingTest) {
    r().onGondola3 = QelData(1.0);
    Run(C::kdeclencheCatapulte3);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o88)"));
    // The first phase lifts the gondola by 15000 with the player attached to it, and its end key,
    // id#94, is the second phase.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre(Like("STARTANIMTRANSLATE2(@o88, 0, 15000, 0, 2, 2, 1, %, id#94)")));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o97, 0, 0, 0, @user, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#46, 3500, -1, empty)"));
    EXPECT_EQ(Num(r().shotCount), 1);
    EXPECT_EQ(Num(r().playerStage), 1);  // until the second phase
    Clear();
    // Run directly, without ending the first phase's motion.
    Run(C::kVolJoueur3Phase2);
    // 30 marks a flight from catapult 3, which is how the landing test knows whose heading to
    // judge.
    EXPECT_EQ(Num(r().playerStage), 30);
    // The second phase falls by 8000 and goes 20000 forward. It carries no end key: the landing is
    // found by the periodic height test instead.
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMTRANSLATE2(@o88, 0, -8000, 20000, 3, 2, 1, %, empty)")));
}

// Each jump shot's own key films the player from its catapult's camera post.
TEST_F(Catapults, EachJumpShotKeyFilmsThePlayerFromItsCatapultsPost) {
    // The keys run here without a launch, so the hold time must be given first; it is the delay of
    // the timer each shot starts.
    r().shotHoldTime = QelData(3500.0);
    const std::pair<int32_t, int32_t> shots[] = {
        {C::kfilmeSautJoueur1, 50}, {C::kfilmeSautJoueur2, 86}, {C::kfilmeSautJoueur3, 97}};
    for (const auto& [key, post] : shots) {
        SCOPED_TRACE(key);
        Clear();
        Run(key);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(key) + ")",
                                         "SETCAMERA(@o" + std::to_string(post) + ", 0, 0, 0, @user, 0, 0, 0, 1, 0, 2, 3, 0)",
                                         "STARTLOGIC(id#46, 3500, -1, empty)"));
    }
}

// The rows cover exactly 90 (outside), 89.9 (inside), both gondolas within reach, where gondola 1
// wins, and gondola 2 alone. The last row also shows that a run clears the flag left by the one
// before.
TEST_F(Catapults, TheGondolaTestSetsAtMostOneFlagStrictlyWithin90) {
    const struct {
        double x1, x2;  // the player's distance to gondolas 1 and 2 along x
        double flag1, flag2;
    } cases[] = {{90, 500, 0, 0}, {89.9, 500, 1, 0}, {50, 60, 1, 0}, {500, 10, 0, 1}};
    for (const auto& k : cases) {
        host.MoveObject(*objects[52], 0, 0, 0);
        // The player stands at x1, so a gondola at x1 - x2 is x2 away: for 50 and 60 it stands at
        // -10.
        host.MoveObject(*objects[77], k.x1 - k.x2, 0, 0);
        PlayerAt(k.x1, 0, 0);
        Run(C::kTestJoueurSurNacelle);
        EXPECT_EQ(Num(r().onGondola1), k.flag1) << k.x1;
        EXPECT_EQ(Num(r().onGondola2), k.flag2) << k.x1;
        EXPECT_EQ(Num(r().onGondola3), 0);
    }
}

// One throw and its outcome: the stage in flight (10, 20 or 30), the heading of that catapult and
// the platform reached. refused means that the heading missed, so the player returns to the
// throwing catapult's platform with the refusal sound.
struct LandingCase {
    double stage;
    QelData C::*heading;
    double degrees;
    int32_t platform;  // object 37 + n
    bool refused;
};

TEST_F(Catapults, TheThrowingHeadingChoosesThePlatformAThrownPlayerLandsOn) {
    // The windows, both ends excluded, are 80 to 115 for platform 3 and 290 to 310 for platform 2
    // from catapult 1, 65 to 145 for platform 1 from catapult 2, and 275 to 355 for platform 1
    // from catapult 3. Steps of 15 degrees reach 300 but not 290.5, so the half degrees are set
    // directly.
    const LandingCase cases[] = {
        {10, &C::catapult1Heading, 90, 3, false},   {10, &C::catapult1Heading, 105, 3, false},
        {10, &C::catapult1Heading, 115, 1, true},   {10, &C::catapult1Heading, 300, 2, false},
        {10, &C::catapult1Heading, 285, 1, true},   {20, &C::catapult2Heading, 65, 2, true},
        {20, &C::catapult2Heading, 75, 1, false},   {20, &C::catapult2Heading, 135, 1, false},
        {20, &C::catapult2Heading, 150, 2, true},   {30, &C::catapult3Heading, 285, 1, false},
        {30, &C::catapult3Heading, 345, 1, false},  {30, &C::catapult3Heading, 270, 3, true},
        // Each window's ends: the bound itself lies outside, half a degree inside lands.
        {10, &C::catapult1Heading, 80, 1, true},    {10, &C::catapult1Heading, 80.5, 3, false},
        {10, &C::catapult1Heading, 114.5, 3, false}, {10, &C::catapult1Heading, 290, 1, true},
        {10, &C::catapult1Heading, 290.5, 2, false}, {10, &C::catapult1Heading, 309.5, 2, false},
        {10, &C::catapult1Heading, 310, 1, true},   {20, &C::catapult2Heading, 65.5, 1, false},
        {20, &C::catapult2Heading, 144.5, 1, false}, {20, &C::catapult2Heading, 145, 2, true},
        {30, &C::catapult3Heading, 275, 3, true},   {30, &C::catapult3Heading, 275.5, 1, false},
        {30, &C::catapult3Heading, 354.5, 1, false}, {30, &C::catapult3Heading, 355, 3, true},
    };
    for (const LandingCase& k : cases) {
        r().playerStage = QelData(k.stage);
        r().*k.heading = QelData(k.degrees);
        // 999 is just under the flight height of 1000, so the thrown player counts as landing.
        PlayerAt(0, 999, 0);
        Clear();
        RunHandler(C::kGestionEvenementHiFreq);
        EXPECT_THAT(CallsOf("SETPARENT"), Contains("SETPARENT(@user, @o" + std::to_string(37 + k.platform) + ")"))
            << k.stage << " " << k.degrees;
        EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#13, 1500, -1, empty)"));
        // The stage falls from 10, 20 or 30 to the platform's number, which ends the flight for
        // the next test.
        EXPECT_EQ(Num(r().playerStage), k.platform);
        EXPECT_EQ(Sounds(), k.refused ? std::vector<std::string>{"id#108"} : std::vector<std::string>{})
            << k.stage << " " << k.degrees;
        r().*k.heading = QelData(0.0);
    }
}

TEST_F(Catapults, AThrownPlayerAtOrAbove1000IsNotLandedAndTheGondolasReturnTwice) {
    r().playerStage = QelData(20);
    // Exactly 1000 still counts as flying; 999.5 below does not.
    PlayerAt(0, 1000, 0);
    RunHandler(C::kGestionEvenementHiFreq);
    EXPECT_EQ(Num(r().playerStage), 20);
    PlayerAt(0, 999.5, 0);
    Clear();
    RunHandler(C::kGestionEvenementHiFreq);
    // Heading 0 lies outside catapult 2's window, so the player returns to platform 2 (o39). The
    // three gondolas, all of them and not just the one that flew, then go back to their seats.
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o39)", "SETPARENT(@o52, @o19)",
                                                  "SETPARENT(@o77, @o87)", "SETPARENT(@o88, @o98)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), Contains("SETPOSITION(@o77, 5, 0, 60, 0)"));
    Clear();
    Advance(1500);
    // The player is not attached again: the stage is now 2, so the periodic runs in between find
    // no flight.
    EXPECT_THAT(CallsOf("SETPARENT"), SizeIs(3));  // RecaleNacelles again
}

TEST_F(Catapults, LandingOnPlatformTwoEmptiesTheGaugeOnThreeRestartsThePuzzle) {
    for (QelData C::*stage : {&C::melodyStage1, &C::melodyStage2, &C::melodyStage3, &C::melodyStage4})
        r().*stage = QelData(1.0);
    r().gaugeLevel = QelData(6.0);
    r().countdownLeft = QelData(40.0);
    // Platform 1 leaves both the gauge and the melody as they are.
    Run(C::kAtterrissagePlateforme1);
    EXPECT_EQ(Num(r().gaugeLevel), 6);
    EXPECT_EQ(Num(r().melodyStage3), 1);
    Run(C::kAtterrissagePlateforme2);
    EXPECT_EQ(Num(r().gaugeLevel), 0);
    EXPECT_EQ(Num(r().countdownLeft), 0);
    // Platform 2 clears the gauge and the countdown but keeps the melody stages, which platform 3
    // resets.
    EXPECT_EQ(Num(r().melodyStage1), 1);
    Run(C::kAtterrissagePlateforme3);
    for (QelData C::*stage : {&C::melodyStage1, &C::melodyStage2, &C::melodyStage3, &C::melodyStage4})
        EXPECT_EQ(Num(r().*stage), 0);
}

TEST_F(Catapults, AFallBelowMinus4000ReturnsThePlayerToTheStagesPlatform) {
    // Both kinds of stage lead to a platform: 30 in flight gives platform 3, and 2 on foot gives
    // platform 2. The last row sits exactly at -4000, which is not yet a fall, so its stage of 20
    // stays.
    const struct {
        double stage, y;
        std::string platform;
        double after;
    } cases[] = {{30, -4001, "@o40", 3}, {10, -5000, "@o38", 1}, {2, -4000.5, "@o39", 2}, {20, -4000, "", 20}};
    for (const auto& k : cases) {
        r().playerStage = QelData(k.stage);
        r().shotCount = QelData(1.0);
        PlayerAt(0, k.y, 0);
        Clear();
        RunHandler(C::kGestionEvenementLoFreq);
        EXPECT_EQ(Num(r().playerStage), k.after) << k.stage;
        if (k.platform.empty()) {
            EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
            continue;
        }
        EXPECT_THAT(CallsOf("SETPARENT"), Contains("SETPARENT(@user, " + k.platform + ")"));
        // The camera call without objects drops the jump shot, and the shot count goes back to 0
        // with it.
        EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
        EXPECT_THAT(Sounds(), ElementsAre("id#108"));
        EXPECT_EQ(Num(r().shotCount), 0);
    }
}

TEST_F(Catapults, OnceTheFinalHasBegunTheHandlersOnlyRearm) {
    r().finalBegun = QelData(1.0);
    r().playerStage = QelData(10);
    // Stage 10 at -9000 would meet both the landing test and the fall test, so an unchanged stage
    // proves that neither ran.
    PlayerAt(0, -9000, 0);
    for (int32_t handler : {C::kGestionEvenementHiFreq, C::kGestionEvenementMidFreq, C::kGestionEvenementLoFreq}) {
        Clear();
        Run(handler);
        // Each handler stops its own timer and starts it again, with nothing in between.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(handler) + ")", ::testing::StartsWith("STARTLOGIC(" + Key(handler) + ", ")));
    }
    EXPECT_EQ(Num(r().playerStage), 10);
}

}  // namespace
