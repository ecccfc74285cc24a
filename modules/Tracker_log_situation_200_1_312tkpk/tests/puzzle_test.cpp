// The puzzle: the set-up and its code, the lasers and their finale, the sack and the ball, the
// kpk code lock and the wall, the exit, the noise, the effects and the music.
#include <string>

#include "puzzle_fixture.h"

using namespace puzzle_test;
using ::testing::EndsWith;

namespace {

// Runs the puzzle's script methods against a test host and compares the text of the calls they
// make, along with the members and piles they leave behind. Fx, Slide and Colour build the
// expected call text. The Load tests perform the load themselves, while the other groups start
// from a loaded puzzle. A test usually empties the record with Clear, clicks or runs a script,
// then moves the clock in milliseconds with Advance so that the pending timers fire. Order matters
// in these comparisons, because the expected lists must match call for call.
std::string Fx(const std::string& object, double rate) {
    char buffer[96];
    // The %g format keeps six significant digits, so 111000 prints in full, but a rate of 1000000
    // would print as 1e+06 and stop matching. An object name too long for the buffer is cut off,
    // not written past its end.
    std::snprintf(buffer, sizeof buffer, "FXSETPARAM(@%s, 0, %g, -9999, -9999, -9999)", object.c_str(), rate);
    return buffer;
}
std::string Slide(const char* object, int32_t dy, int32_t duration) {
    return std::string("STARTANIMTRANSLATE(@") + object + ", 0, " + std::to_string(dy) + ", 0, " +
           std::to_string(duration) + ", 2, 1, empty, empty)";
}
// The rgb text fills three arguments at once, so it must hold three comma-separated numbers, as
// the two constants below do.
std::string Colour(const std::string& object, const char* rgb) {
    return "STARTANIMCOLOR(@" + object + ", 19, 0, 0, 2, empty, empty, empty, empty, empty, " + rgb +
           ", 1, 1, 0.5, 1, 1, empty, empty)";
}
constexpr const char* kOffColour = "0.24, 0.08, 0.69";
constexpr const char* kOnColour = "1, 1, 0";

class Load : public Puzzle {};

TEST_F(Load, WatchesRegistersTheClicksDrawsTheCodeAndStartsTheTimedMethods) {
    Make(0);
    Clear();
    // Activating after Clear makes the record begin with the load's own calls.
    host.Activate(*e, 2);
    std::vector<std::string> expected = {"GETUSERSID(empty)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                                         "SETSHADOWCASTER(@user, 4)", "GETPILESIZE([@exit, @zone2], 0, 0)",
                                         "WATCH(@user, @exit, 0, -1, 1)", "WATCH(@user, @zone2, 0, -1, 1)",
                                         "CALLBACKONEVENT(*, 0, 1, id#3, aid:0x100B5, aid:0x100B7)",
                                         "CALLBACKONEVENT(@sack, 0, 1, id#8, aid:0x100B5, aid:0x100B7)",
                                         "CALLBACKONEVENT(@ball, 0, 1, id#10, aid:0x100B5, aid:0x100B7)"};
    // The twelve code entries are drawn at random, so only the index is pinned here. The loop
    // after the comparison holds each value to 0 or 1.
    for (int32_t k = 1; k <= 12; ++k) expected.push_back("SETPILEINDEX(*, " + std::to_string(k) + ", *)");
    for (const char* rest : {"CALLBACKONEVENT(@wall, 0, 1, id#14, aid:0x100B5, aid:0x100B7)",
                             "CALLBACKONEVENT(*, 0, 1, id#15, aid:0x100B5, aid:0x100B7)",
                             "STARTLOGIC(id#7, 3047, -1, empty)", "STARTLOGIC(id#22, 5047, -1, empty)",
                             "STARTLOGIC(id#25, 20009, -1, empty)"})
        expected.push_back(rest);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    for (int32_t k = 1; k <= 12; ++k) {
        const double bit = Entry(r().code, k);
        EXPECT_TRUE(bit == 0 || bit == 1) << k;
    }
    EXPECT_EQ(Num(host.User().attributes[aid::AID_CONTROLLER]), 51);
}

// The first two draws are neighbours on either side of the threshold: 16384 gives 1 and 16383
// gives 0. The third case pairs a draw of 0 with a leftover of 1 and still expects the labels, so
// they depend on the leftover and not on the draw. The last shows that a leftover of 0.5 is not
// enough.
TEST_F(Load, ACodeEntryIsOneOnlyForADrawAboveFiftyAndTheLabelsNeedALeftOverOne) {
    Make(0);
    struct Case {
        int32_t draw;
        double left;  // what a script left in the working value
        double bit;
        bool labels;
    } cases[] = {{16384, 0, 1, false}, {16383, 0, 0, false}, {0, 1, 0, true}, {32767, 0.5, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.draw);
        // This must be planted before the load runs, because the load tests the value it finds
        // there.
        r().scratch40 = QelData(k.left);
        // Only the next draw is fixed, which is why the check below reads entry 1 and leaves the
        // other eleven alone.
        qel::test::SeedNext(C::QelRandom(), k.draw);
        Clear();
        Run(C::kOnLoad);
        EXPECT_EQ(Entry(r().code, 1), k.bit);
        if (k.labels)
            EXPECT_THAT(CallsOf("SHOW3DLABELS"), ElementsAre("SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)"));
        else
            EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
        Quiet();
    }
}

class Lasers : public LoadedPuzzle {};

// The last clicks come at 10 s, so the lasers must go off at 40 s and not 30 s after the first
// click.
TEST_F(Lasers, LasersClickedGoOnAndGoOffTogether30SecondsAfterTheLastClick) {
    Laser(2);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @laser2, *)", "SETPILEINDEX(*, 2, 1)",
                                                   Fx("beam2", 3000), Effect(0), "STARTLOGIC(id#4, 30000, -1, empty)"})));
    Laser(2);
    Advance(10000);
    Laser(4);
    Laser(1);
    // Laser 2 was clicked twice and still reads 1, so a click sets the state and does not toggle
    // it. Laser 3 was never clicked.
    EXPECT_EQ(host.Describe(r().laserStates), "[1, 1, 0, 1]");
    Clear();
    Advance(30000);
    // The switch-off covers all four beams and both circles, including laser 3 and the circles,
    // which were never on. That makes eleven calls: the stop, four pairs of state and beam, and
    // two circles.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#4)", "SETPILEINDEX(*, 1, 0)", Fx("beam1", 0),
                                                   "SETPILEINDEX(*, 2, 0)", Fx("beam2", 0), "SETPILEINDEX(*, 3, 0)",
                                                   Fx("beam3", 0), "SETPILEINDEX(*, 4, 0)", Fx("beam4", 0),
                                                   Fx("circle1", 0), Fx("circle2", 0)})));
    EXPECT_EQ(host.Describe(r().laserStates), "[0, 0, 0, 0]");
}

// Three timers run from the fourth click: id#5 at 6 s lights the circle, id#4 at 30 s would
// normally switch the lasers off, and id#6 at 34 s ends the finale. The three advances, 6000,
// 24000 and 4000, land on each in turn.
TEST_F(Lasers, FourOnLightTheCircleAfter6SecondsAndTheFinaleEndsAt34) {
    for (int32_t k = 1; k <= 4; ++k) Laser(k);
    EXPECT_EQ(Num(r().laserPhase), 1);
    Clear();
    Advance(6000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#5)", Fx("circle1", 111000), Fx("circle2", 17000)));
    EXPECT_EQ(Num(r().circleLit), 1);
    Clear();
    Advance(24000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#4)")) << "the lasers stay on through the finale";
    Clear();
    Advance(4000);
    const auto calls = Calls();
    // The count is the finale's own stop, the eleven calls of the ordinary laser switch-off and
    // the closing effect: 1 + 11 + 1 = 13. The size is asserted first because the checks below
    // index up to 12.
    ASSERT_THAT(calls, SizeIs(13));
    EXPECT_EQ(calls[0], "STOPLOGIC(id#6)");
    EXPECT_EQ(calls[1], "STOPLOGIC(id#4)");
    EXPECT_EQ(calls[11], Fx("circle2", 0));
    EXPECT_EQ(calls[12], Effect(4));
    EXPECT_EQ(Num(r().laserPhase), 0);
    EXPECT_EQ(Num(r().circleLit), 0);
    EXPECT_EQ(host.Describe(r().laserStates), "[0, 0, 0, 0]");
}

// All four lasers are already on, so clicking any of them counts as completing the set again. The
// expected calls contain no STOPLOGIC: the 6, 34 and 30 second timers are simply started anew, and
// the circle is lit a second time 6 s later.
TEST_F(Lasers, AClickUnderTheLitCircleStartsTheFinaleTimersAgainWithoutCancellingThem) {
    for (int32_t k = 1; k <= 4; ++k) Laser(k);
    Advance(6000);
    Clear();
    Laser(3);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @laser3, *)", "SETPILEINDEX(*, 3, 1)",
                                                   Fx("beam3", 3000), Effect(0), "STARTLOGIC(id#5, 6000, -1, empty)",
                                                   "STARTLOGIC(id#6, 34000, -1, empty)",
                                                   "STARTLOGIC(id#4, 30000, -1, empty)"})));
    EXPECT_EQ(Num(r().laserPhase), 1);
    Clear();
    Advance(6000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#5)", Fx("circle1", 111000), Fx("circle2", 17000)));
    EXPECT_EQ(Num(r().circleLit), 1);
}

// The zone is not in the laser pile, so the lookup is the only call: no state is written, no
// effect plays and no switch-off is armed.
TEST_F(Lasers, AClickOnNoLaserOfThePileDoesNothing) {
    ClickOn(zone, C::kLaserClic);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @zone2, *)"})));
    EXPECT_FALSE(Pending(C::kLaserStop));
}

class SackAndBall : public LoadedPuzzle {};

// Follows ballState through a whole trip: 1 while it goes down, 2 once it lands, 0 when it is back
// in the sack. The sack answers after 2 s, each journey takes 5.5 s and the wait at the bottom is
// 30 s. The riser and the sinker move by opposite amounts, and the way back reverses both signs.
TEST_F(SackAndBall, TheSackLetsTheBallDownForThirtySecondsAndBackUp) {
    Run(C::kSacClic);
    // While the sack is still busy with the first click, a second one only plays its sound: no new
    // tilt and no second timer.
    Run(C::kSacClic);
    EXPECT_THAT(Calls(), ElementsAre(Effect(3), "STARTANIMROTATE(@tilt, 0, 1, 0, -15, 1, 2, 10, 1, empty, empty)",
                                     "STARTLOGIC(id#9, 2000, -1, empty)", Effect(3)));
    Clear();
    Advance(2000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", Fx("sackFx", 33000), Slide("riser", 100, 5),
                                     Slide("sinker", -100, 5), Effect(6), "STARTLOGIC(id#11, 5500, -1, empty)"));
    EXPECT_EQ(Num(r().ballState), 1);
    EXPECT_EQ(Num(r().sackBusy), 0);
    Clear();
    Advance(5500);
    EXPECT_EQ(Num(r().ballState), 2);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "STARTLOGIC(id#12, 30000, -1, empty)"));  // 30 s at the bottom
    Clear();
    Run(C::kSacClic);
    // These 2 s also count towards the wait at the bottom, so the advance of 28000 below completes
    // the 30000.
    Advance(2000);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"), IsEmpty()) << "the ball is not in the sack";
    Clear();
    Advance(28000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#12)", Slide("riser", -100, 5), Slide("sinker", 100, 5),
                                     "STARTLOGIC(id#13, 5500, -1, empty)"));
    Clear();
    Advance(5500);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#13)", Effect(6)));
    EXPECT_EQ(Num(r().ballState), 0);
}

// Solving needs both ballState 2 and a lit circle, and each other case breaks one of these. The
// check stops its own timer, id#7, only on success. A failed check makes no call at all, so the
// timer armed on load is left alone.
TEST_F(SackAndBall, AClickTakesTheBallAndTheBallAtTheBottomUnderTheLitCircleSolvesTheStep) {
    struct Case {
        double state;
        double lit;
        bool solved;
    } cases[] = {{2, 1, true}, {2, 0, false}, {1, 1, false}, {4, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "ball " << k.state << " circle " << k.lit);
        r().ballState = QelData(k.state);
        r().circleLit = QelData(k.lit);
        Clear();
        Run(C::kCheckBoule);
        if (k.solved)
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)", Effect(1),
                                             "FXSHOWHIDE(@solved, 0, 100, 50, 100, 1000, empty, empty)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
    // The loop left the state at 4, which is a ball already taken, so the state goes back to 2
    // before the clicks are tested.
    r().ballState = QelData(2.0);
    Clear();
    Run(C::kBouleClic);
    // The ball is already taken, so the second click adds only the sound, without another lift.
    Run(C::kBouleClic);
    EXPECT_THAT(Calls(), ElementsAre(Effect(2), Slide("ballLift", 180, 1), Effect(2)));
    EXPECT_EQ(Num(r().ballState), 4);
}

// ballState goes 1, then 4 on the first click, 2 when the journey ends, and 4 again on the second
// click.
TEST_F(SackAndBall, ABallTakenOnTheWayDownLandsAndOneTakenAtTheBottomStaysThere) {
    Run(C::kSacClic);
    Advance(2000);
    Run(C::kBouleClic);
    EXPECT_EQ(Num(r().ballState), 4);
    Advance(5500);
    EXPECT_EQ(Num(r().ballState), 2) << "the journey under way lands the ball";
    Clear();
    Run(C::kBouleClic);
    EXPECT_THAT(Calls(), ElementsAre(Effect(2), Slide("ballLift", 180, 1)));
    Clear();
    // The 30 s timer finds state 4 instead of 2, so it stops itself without sliding the parts back
    // or arming the return.
    Advance(30000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#12)")) << "the parts stay down";
    EXPECT_EQ(Num(r().ballState), 4);
    EXPECT_FALSE(Pending(C::kBouleStable));
}

class CodeLock : public LoadedPuzzle {};

// The sound comes before the lookup, so it plays even for an object that is not in the pile. No
// state changes.
TEST_F(CodeLock, AClickOnNoKpkOfThePileOnlySounds) {
    ClickOn(zone, C::kKpkClic);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Effect(10), "CHECKPILE(*, 1000, @zone2, *)"})));
    for (int32_t k = 1; k <= 12; ++k) EXPECT_EQ(Entry(r().kpkStates, k), 0) << k;
}

// Entry 12 still counts, as a lone 1 there in either pile makes the pattern wrong. A 1 in entry 13
// is ignored on both sides.
TEST_F(CodeLock, TheWallComparesEntriesOneToTwelveOnly) {
    struct Case {
        int32_t stateOne;  // the entry set to 1 in the states (0: none)
        int32_t codeOne;   // and in the code
        bool right;
    } cases[] = {{0, 0, true}, {12, 0, false}, {0, 12, false}, {12, 12, true}, {1, 1, true}, {13, 0, true}, {0, 13, true}};
    // Positions are 1-based, so 12 sets element 11. The test on zero is needed because 0 means no
    // entry and would otherwise index before the start.
    const auto thirteen = [](int32_t one) {
        std::vector<QelData> pile(13, QelData(0.0));
        if (one) pile[static_cast<size_t>(one - 1)] = QelData(1.0);
        return Pile(pile);
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "state " << k.stateOne << " code " << k.codeOne);
        Write(aid::AID_4_454, thirteen(k.stateOne));
        Write(aid::AID_4_604, thirteen(k.codeOne));
        Clear();
        Run(C::kMurClic);
        ASSERT_THAT(Calls(), Not(IsEmpty()));
        // Effect 8 answers a right pattern and effect 7 a wrong one. Only the first call is
        // compared, because what follows also depends on whether the wall is already open.
        EXPECT_EQ(Calls()[0], Effect(k.right ? 8 : 7));
    }
}

TEST_F(CodeLock, TheRightPatternRaisesTheWallOnceAndAWrongOneTurnsEveryKpkOff) {
    // The load drew this code at random, so the test collects the positions that hold a 1 instead
    // of assuming them.
    std::vector<int32_t> ones;
    for (int32_t k = 1; k <= 12; ++k)
        if (Entry(r().code, k) == 1) ones.push_back(k);
    if (ones.empty()) {  // a drawn code of zeros: make it hold a one to toggle
        Write(aid::AID_4_604, Pile({QelData(1.0), QelData(0.0), QelData(0.0), QelData(0.0), QelData(0.0),
                                    QelData(0.0), QelData(0.0), QelData(0.0), QelData(0.0), QelData(0.0),
                                    QelData(0.0), QelData(0.0)}));
        ones = {1};
    }
    Kpk(ones[0]);
    const std::string first = kpks[static_cast<size_t>(ones[0] - 1)]->name;
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Effect(10), "CHECKPILE(*, 1000, @" + first + ", *)",
                                                   "SETPILEINDEX(*, " + std::to_string(ones[0]) + ", 1)",
                                                   Colour(first, kOnColour)})));
    // A second click turns the kpk off again. The test relies on this: with all states back at 0,
    // one click on each position in ones reproduces the code exactly.
    Kpk(ones[0]);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR").back(), Colour(first, kOffColour));
    for (int32_t k : ones) Kpk(k);
    Clear();
    Run(C::kMurClic);
    EXPECT_THAT(Calls(), ElementsAre(Effect(8), Effect(9), Slide("wallPart", 1000, 5)));
    EXPECT_EQ(Num(r().wallOpen), 1);
    Clear();
    // The pattern is still right, so both effects play again, but wallOpen is already 1 and the
    // slide is not repeated.
    Run(C::kMurClic);
    EXPECT_THAT(Calls(), ElementsAre(Effect(8), Effect(9)));
    // Turning one position off breaks the pattern for the wrong-answer case below.
    Kpk(ones[0]);
    Clear();
    Run(C::kMurClic);
    const auto calls = Calls();
    // One effect, then a state and a colour for each of the twelve. Entry k sits at calls 2k - 1
    // and 2k, so entry 12 is at 23 and 24. All twelve are reset, including those already off, and
    // the wall does not move.
    ASSERT_THAT(calls, SizeIs(1 + 24));
    EXPECT_EQ(calls[0], Effect(7));
    EXPECT_THAT(calls[1], Like("SETPILEINDEX(*, 1, 0)"));
    EXPECT_EQ(calls[2], Colour("kpk1", kOffColour));
    EXPECT_THAT(calls[23], Like("SETPILEINDEX(*, 12, 0)"));
    EXPECT_EQ(calls[24], Colour("kpk12", kOffColour));
    for (int32_t k = 1; k <= 12; ++k) EXPECT_EQ(Entry(r().kpkStates, k), 0) << k;
}

class Exit : public LoadedPuzzle {};

TEST_F(Exit, MeetingTheExitAsks37111AndTheAnswerLeavesOrStays) {
    // The zone is the second entry of the exit pile, yet meeting it asks nothing: only the first
    // entry leads to the question.
    Run(C::kOnEvent, {Obj(host.User()), Obj(zone), QelData(0.0)});
    // The right object, but the third value is 2, and only a report with 0 there is acted on.
    Run(C::kOnEvent, {Obj(host.User()), Obj(exit), QelData(2.0)});
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Clear();
    Run(C::kOnEvent, {Obj(host.User()), Obj(exit), QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit, @zone2], 1000, @exit, -1)", "ASKQUESTION(37111, id#20)"));
    Clear();
    // The answer is truncated: 1.5 counts as 1 and leaves, and -0.5 below counts as 0 and stays,
    // where rounding down would have given -1. An answer of 2 does neither.
    Run(C::kSortir, {QelData(1.5)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 3121)"));
    Clear();
    Object& marker = host.CreateObject("marker");
    Write(aid::AID_4_745, Obj(marker));  // an attribute: the stay keeps its point in a work member
    Run(C::kSortir, {QelData(-0.5)});
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @spot1)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(r().currentObject, Obj(*host.FindObject("spot1")));
    EXPECT_EQ(Read(aid::AID_4_745), Obj(marker));
    Clear();
    Run(C::kSortir, {QelData(2.0)});
    EXPECT_THAT(Calls(), IsEmpty());
}

// Short blocks read their missing values empty: no object is the empty object, no code is 0
// and no answer is a no.
TEST_F(Exit, ShortBlocksReadTheirMissingValuesEmpty) {
    ExpectShortBlocksReadEmpty({.exits = "[@exit, @zone2]",
                                .asking = &exit,
                                .ask = "ASKQUESTION(37111, id#20)",
                                .index = &C::clickableIndex,
                                .stay = StayCalls("@user", "@spot1")});
}

class Sounds : public LoadedPuzzle {};

// The noise rows' sounds as SOUNDSTART2 calls.
std::string Noise(int32_t row) {
    // Each row starts with the sound's number, which completes the id# in front of it. The index
    // is not checked, so callers must pass 0 to 10.
    static const char* const rows[] = {
        "27, 50, 55, 80, 0, 0, 1000", "28, 40, 45, 90, 0, 0, 1000", "29, 8, 50, 100, 0, 0, 0",
        "27, 40, 45, 80, 0, 0, 1000", "30, 5, 50, 100, 0, 0, 0",    "31, 50, 45, 85, 0, 0, 1500",
        "32, 50, 45, 80, 0, 0, 1000", "30, 10, 50, 100, 0, 0, 0",   "31, 40, 55, 85, 0, 0, 1500",
        "29, 15, 50, 100, 0, 0, 0",   "32, 40, 55, 80, 0, 0, 1000"};
    return std::string("SOUNDSTART2(id#") + rows[row] + ", empty)";
}

TEST_F(Sounds, TheNoiseWalksItsElevenRowsAndTheEffectsFollowTheSelector) {
    // Twelve runs over eleven rows: the last one, 11 % 11 = 0, shows the walk returning to the
    // first row.
    for (int32_t run = 0; run < 12; ++run) {
        // The draw sets the delay to the next noise: the lowest draw gives 4000 ms and the highest
        // 5000.
        qel::test::SeedNext(C::QelRandom(), run == 0 ? 0 : 32767);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#22)", Noise(run % 11),
                                         run == 0 ? "STARTLOGIC(id#22, 4000, -1, empty)"
                                                  : "STARTLOGIC(id#22, 5000, -1, empty)"))
            << run;
    }
    // The selector is truncated towards zero, so 2.9 plays row 2 and -0.5 plays row 0. The loop
    // below covers the first whole values outside on each side, 11 and -1, which play nothing.
    for (const auto& [selector, row] : std::vector<std::pair<double, int32_t>>{{5, 5}, {2.9, 2}, {-0.5, 0}, {10, 10}}) {
        r().soundSelector = QelData(selector);
        Clear();
        Run(C::kGestionSound);
        EXPECT_THAT(Calls(), ElementsAre(Effect(row))) << selector;
    }
    for (double selector : {11.0, -1.0}) {
        r().soundSelector = QelData(selector);
        Clear();
        Run(C::kGestionSound);
        EXPECT_THAT(Calls(), IsEmpty()) << selector;
    }
}

// Truncation only picks the row; the stored step keeps its fraction. A step of 2.9 plays row 2 and
// becomes 3.9, while 10.5 plays row 10 and would become 11.5, past the last row, so it returns to
// 0.
TEST_F(Sounds, ANoiseStepIsTruncatedAndOneOutsideTheRowsPlaysNothingButMovesOn) {
    struct Case {
        double step;
        int32_t row;  // -1: silent
        double next;
    } cases[] = {{-2, -1, -1}, {-1, -1, 0}, {-0.5, 0, 0.5}, {2.9, 2, 3.9}, {10.5, 10, 0}, {11, -1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        r().noiseStep = QelData(k.step);
        Clear();
        Run(C::kGestionBruit);
        if (k.row < 0)
            EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
        else
            EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Noise(k.row)));
        EXPECT_DOUBLE_EQ(Num(r().noiseStep), k.next);
        // Checked for the silent cases too: a step without a row must still arm the next run, or
        // the noise would end there.
        EXPECT_TRUE(Pending(C::kGestionBruit));
    }
}

// Draws 4687 and 4688 straddle the first boundary between picks. Tracks 35 and 36 come up again
// for the high draws 26000 and 32767, since seven picks share five tracks.
TEST_F(Sounds, TheMusicStopsTheLastTrackAndPicksOneOfSevenOverFiveTracks) {
    struct Case {
        int32_t draw;       // the pick's
        int32_t delayDraw;  // the next run's
        int32_t track;
        const char* delay;  // % where the test does not pin it
    } cases[] = {{0, 0, 35, "25000"},      {32767, 32767, 36, "35000"}, {4687, 100, 35, "%"},
                 {4688, 200, 36, "%"},     {26000, 300, 35, "%"},       {15000, 400, 38, "%"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.draw);
        // One run takes two draws in this order, first the track and then the delay, so the seed
        // has to produce both.
        C::QelRandom().Seed(qel::test::SeedForDraws({k.draw, k.delayDraw}));
        // Copied before the run, because the run replaces the handle and the later checks need the
        // old one.
        const QelData before = r().musicHandle, sack = r().sack;
        r().exitCode = QelData(3121.0);  // what the exit left in the pick's member
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        const auto calls = Calls();
        ASSERT_THAT(calls, SizeIs(5));
        EXPECT_EQ(calls[0], "STOPLOGIC(id#25)");
        // Comparing from position 0 makes this a starts-with test: the handle must match and the
        // remaining arguments stay open.
        EXPECT_EQ(calls[1].rfind("SOUNDSTOP(" + host.Describe(before), 0), 0u) << calls[1];
        EXPECT_THAT(calls[2], Like(k.draw == 0 ? "FLOOR(0, empty)" : "FLOOR(%, empty)"));
        // The last argument shows the old handle because the call is recorded with the value it
        // received. The new handle is checked separately below.
        EXPECT_EQ(calls[3], "SOUNDSTART2(id#" + std::to_string(k.track) + ", 50, 50, 90, 0, 0, 0, " + host.Describe(before) + ")");
        // The new track's handle is kept for the next run's stop.
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").at(0), EndsWith("[7]=" + host.Describe(r().musicHandle)));
        EXPECT_THAT(calls[4], Like(std::string("STARTLOGIC(id#25, ") + k.delay + ", -1, empty)"));
        EXPECT_TRUE(Pending(C::kGestionMusiqueAmbiance));
        EXPECT_TRUE(r().sack == sack) << "the draw is kept in a work member of its own";
        // Without this, the timer from one case would still be pending in the next and the Pending
        // check could pass without a new start.
        StopTimer(C::kGestionMusiqueAmbiance);
    }
}

}  // namespace
