// The points game: the set-up for a player, the points signalled to it and the win, the
// instruction cycle and the points display, the exit, the noise cycle and the save pile.
#include <string>

#include "game_fixture.h"

using namespace game_test;

namespace {

// Entry 44 announces a single point won; the win of the whole game uses entry 46 in the same slot
// 15.
const std::string kWonLabel = "DISPLAYLABEL(15, no-id, 44, empty, empty, 40, 65280, 0.25, 0.7, 0, 3000)";
const std::string kLostLabel = "DISPLAYLABEL(15, no-id, 45, empty, empty, 40, 255, 0.25, 0.7, 0, 3000)";
const std::string kLostSound = "SOUNDSTART2(id#22, 50, 50, 90, 0, 0, 0, empty)";
const std::string kCaption = "DISPLAYLABEL(7, no-id, 47, empty, empty, 40, 65280, 0.05, 0.75, 0, 30000)";
std::string PointsShown(int32_t n) { return "DISPLAYNUMBER(6, " + std::to_string(n) + ", 50, 65280, 0.09, 0.7, 0, 30000)"; }
// The full call sequence of one AffichPoints run, whose key is 8; both the load and each unhandled
// signal end with it.
std::vector<std::string> Display(int32_t n) {
    return {"STOPLOGIC(id#8)", kCaption, PointsShown(n), "STARTLOGIC(id#8, 17894, -1, empty)"};
}
std::string Instruction(int32_t entry) {
    return "DISPLAYLABEL(14, no-id, " + std::to_string(entry) + ", empty, empty, 40, 16777215, 0.03, 0.9, 0, 7000)";
}

class Load : public Game {};

// The order matters as well as the calls: watching and the controller come before the sounds, and
// the noise, the instructions and the points start last.
TEST_F(Load, APlayersLoadWatchesThePileAndStartsTheSoundTheNoiseTheInstructionsAndThePoints) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    // The noise delay is drawn at random, so its STARTLOGIC line carries a wildcard instead of a
    // number.
    std::vector<std::string> expected = {"GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SHOW3DLABELS(1, 1)",
                                         "SHOW3DLABELS(0, 1)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                                         "SETSHADOWCASTER(@user, 4)", "GETPILESIZE([@exit, @zone2], 0, 0)",
                                         "WATCH(@user, @exit, 0, -1, 1)", "WATCH(@user, @zone2, 0, -1, 1)",
                                         "SOUNDSETATTENUATION(150)", "SOUNDSTART(id#23, 50, 50, 90, 1, 0)",
                                         "STOPLOGIC(id#6)", "SOUNDSTART2(id#16, 50, 50, 90, 0, 0, 0, empty)",
                                         "STARTLOGIC(id#6, *, -1, empty)", "STOPLOGIC(id#7)", Instruction(39),
                                         "STARTLOGIC(id#7, 7894, -1, empty)"};
    for (const std::string& d : Display(0)) expected.push_back(d);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_EQ(Num(host.User().attributes[aid::AID_CONTROLLER]), 41);
    EXPECT_FALSE(r().ambientHandle == QelData(0.0)) << "the ambient sound's handle is kept";
    // scratchValue holds the player flag, then the noise delay, then the label's x.
    // GestionTxtInitial runs after GestionBruit and AffichPoints leaves the member alone, so 0.03
    // is what remains.
    EXPECT_EQ(Num(r().scratchValue), 0.03) << "the shared work value ends as the instruction's x";
    EXPECT_EQ(Num(r().labelY), 0.9);
}

TEST_F(Load, ANonPlayerStartsNothingAndAnEmptyPileIsNotWatched) {
    // ISPLAYER answers 0 here, so OnLoad returns right after the check, before any label, watch or
    // timer.
    Make(0, 0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
    EXPECT_FALSE(Pending(C::kAffichPoints));
    Make(0, 1);
    // The pile has to be emptied before activation, since the watches are set up during the load.
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
    // An empty pile skips the watches only; the rest of the load still runs.
    EXPECT_TRUE(Pending(C::kGestionTxtInitial));
}

// A watched pile that declares room for more entries than it holds: the loop runs to the size
// the engine gives in slot 1; the entry count of slot 2 is kept apart.
TEST_F(Load, TheWatchLoopRunsToTheSizeThePileDeclares) {
    Make(0);
    QelData watched = r().clickablePile;
    // The pile holds two objects but now declares a size of 3.
    watched.SetDoubleMaxValue(3);
    Write(aid::AID_CLICKABLE_PILE, watched);
    Clear();
    host.Activate(*e, 2);
    EXPECT_EQ(Num(r().pileCount), 3);
    EXPECT_EQ(Num(r().pileCount2), 2);
    // The third pass has no entry of its own, and zone2 from the second pass is watched again.
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @exit, 0, -1, 1)", "WATCH(@user, @zone2, 0, -1, 1)",
                                              "WATCH(@user, @zone2, 0, -1, 1)"));
}

class Points : public LoadedGame {};

TEST_F(Points, EachSignalCountsShowsItsLabelRefreshesThePointsAndIsMarkedHandled) {
    // 2.9 counts as 2 because the signal is cut to a whole number before the switch. A loss at 0
    // stays at 0 yet still shows its label and plays its sound. 0, 3 and -2 match no case: the
    // points stay at 3, but the display is refreshed and the signal is marked handled all the
    // same.
    struct Case {
        double before;
        double signal;
        double after;
        std::vector<std::string> own;  // the calls before the display
    } cases[] = {
        {3, 2, 4, {kWonLabel}},
        {3, 2.9, 4, {kWonLabel}},
        {3, 1, 2, {kLostLabel, kLostSound}},
        {0, 1, 0, {kLostLabel, kLostSound}},
        {3, 0, 3, {}},
        {3, 3, 3, {}},
        {3, -2, 3, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << k.signal << " at " << k.before);
        r().points = QelData(k.before);
        Clear();
        Signal(k.signal);
        std::vector<std::string> expected = k.own;
        for (const std::string& d : Display(static_cast<int32_t>(k.after))) expected.push_back(d);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_EQ(Num(r().points), k.after);
        EXPECT_EQ(Num(Read(aid::AID_TRACKER_SIGNAL)), -1);
        // The one message comes from the test's own write. OnValueChanged resets the signal by
        // assigning the member directly, which bypasses the attribute write that would post again.
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << "the reset posts nothing";
        EXPECT_FALSE(Pending(C::kGagne));
    }
}

TEST_F(Points, AHandledSignalOrAnotherAttributesChangeDoesNothing) {
    Signal(-1);
    // A change of another kind 3 attribute finds the signal still at -1, so it cannot count an old
    // point twice.
    Write(aid::AID_3_30, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().points), 0);
}

TEST_F(Points, TheTenthPointWinsTheGameReportedAndANewCountBegins) {
    // Starting at 8, the first signal gives 9 and the second reaches the winning 10.
    r().points = QelData(8.0);
    Signal(2);
    EXPECT_FALSE(Pending(C::kGagne)) << "nine points";
    Signal(2);
    ASSERT_TRUE(Pending(C::kGagne));
    Signal(2);  // an eleventh before the win starts it again; the pending run stays
    EXPECT_EQ(Num(r().points), 11);
    Clear();
    // The wait is split as 2499 + 1 ms to show that the win comes at 2500 ms and not earlier. The
    // points refresh, 17894 ms after the last signal, stays outside this span.
    Advance(2499);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#10)",
                                                   "DISPLAYLABEL(15, no-id, 46, empty, empty, 40, 65280, 0.25, 0.7, 0, 3000)",
                                                   "STARTLOGIC(id#11, 2500, -1, empty)"})));
    EXPECT_EQ(Num(r().points), 0);
    // This point falls between the win and its report. Gagne has already reset the count, so it
    // belongs to the new game.
    Signal(2);
    EXPECT_EQ(Num(r().points), 1) << "points after the win count from 0";
    Clear();
    Advance(2500);
    // The reported score is the constant 10, not the current count, so neither the eleventh point
    // nor the new one alters it.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "QELLOGTOASP(no-id, 7, 10)", "QELLOGTOASP(no-id, 52, 30001)"));
    Clear();
    // MarqueKa stops its own timer first, so the report is not repeated.
    Advance(10000);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
}

class Labels : public Game {};

TEST_F(Labels, TheFiveInstructionsCycleEvery7894MsAndThePointsStayShown) {
    Make();
    // The noise restarts at random intervals, so it is stopped to keep the clock steps
    // predictable.
    StopTimer(C::kGestionBruit);
    Clear();
    std::vector<std::string> shown;
    for (int32_t run = 1; run <= 5; ++run) {
        Advance(7894);
        // The points caption also goes through DISPLAYLABEL, in slot 7, and is refreshed during
        // these runs, so only slot 14 is collected.
        for (const std::string& l : CallsOf("DISPLAYLABEL"))
            if (l.rfind("DISPLAYLABEL(14,", 0) == 0) shown.push_back(l);
        Clear();
    }
    // The load has already shown entry 39, so the first timed run shows 40. After 43 the step
    // passes 4 and returns to 0, which brings 39 back.
    EXPECT_THAT(shown, ElementsAre(Instruction(40), Instruction(41), Instruction(42), Instruction(43), Instruction(39)));
    Clear();
    r().points = QelData(7.0);
    // The five runs used 39470 ms and the third refresh is due at 53682 ms, so 14212 ms remain.
    Advance(17894 * 3 - 5 * 7894);  // the third refresh
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre(PointsShown(7)));
}

TEST_F(Labels, ADirectRunShowsTheNextInstructionAtOnceAndRestartsThePeriod) {
    Make();
    Quiet();
    Clear();
    Run(C::kGestionTxtInitial);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(Instruction(40)));
    // Step 7 lies outside 0 to 4, so no label is shown; it is then raised to 8, which exceeds 4
    // and resets to 0.
    r().instructionStep = QelData(7.0);
    Clear();
    Run(C::kGestionTxtInitial);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty()) << "a step out of the cycle shows nothing";
    EXPECT_EQ(Num(r().instructionStep), 0);
}

class Exit : public LoadedGame {};

TEST_F(Exit, MeetingTheExitAsksToLeaveAndTheAnswerLeavesOrStays) {
    // The zone is entry 2 of the pile. Its index is stored, but only entry 1, the exit, brings up
    // the question.
    Meet(zone);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit, @zone2], 1000, @zone2, -1)"));
    EXPECT_EQ(Num(r().clickableIndex), 2);
    Clear();
    Meet(exit, 1);
    EXPECT_THAT(Calls(), IsEmpty()) << "only code 0 is a meeting";
    Meet(exit);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit, @zone2], 1000, @exit, -1)", "ASKQUESTION(37005, id#4)"));
    EXPECT_EQ(host.Describe(r().currentObject), "@exit");
    Clear();
    // The exit was looked up last, so the index is 1 and the answer yes reports the first exit
    // value, 5011.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 5011)"));
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @spot1)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    Clear();
    // An answer that is neither 1 nor 0 leaves the player alone and reports nothing.
    Run(C::kSortir, {QelData(2.0)});
    EXPECT_THAT(Calls(), IsEmpty());
}

// The answer goes by the index of the last lookup, whichever object it found.
TEST_F(Exit, TheAnswerTakesTheValueAndTheSpotOfTheLastObjectLookedUp) {
    Meet(zone);
    Clear();
    // 1.9 is cut to 1 and so counts as a yes; index 2, left by the zone, selects 5012.
    Run(C::kSortir, {QelData(1.9)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 5012)"));
    EXPECT_EQ(Num(r().exitCode), 5012);
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @spot2)"));
    EXPECT_EQ(host.Describe(r().currentObject), "@spot2");
}

// Short blocks read their missing values empty: no object is the empty object, no code is 0
// and no answer is a no.
TEST_F(Exit, ShortBlocksReadTheirMissingValuesEmpty) {
    ExpectShortBlocksReadEmpty({.exits = "[@exit, @zone2]",
                                .asking = &exit,
                                .ask = "ASKQUESTION(37005, id#4)",
                                .index = &C::clickableIndex,
                                .stay = StayCalls("@user", "@spot1")});
}

class Noise : public LoadedGame {};

TEST_F(Noise, PlaysTheSevenRowsInTurnEvery4000To5000Ms) {
    // Identifiers 16 to 21 are the six noises, the seventh row repeats 19, and the eighth run
    // shows the cycle starting over at 16.
    const int32_t rows[] = {16, 17, 18, 19, 20, 21, 19, 16};
    r().noiseStep = QelData(0.0);
    for (int32_t run = 0; run < 8; ++run) {
        // Seeding alternates between the lowest and the highest draw, which pins the delay to its
        // two limits, 4000 and 5000 ms.
        qel::test::SeedNext(C::QelRandom(), run % 2 ? 32767 : 0);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#6)",
                                         "SOUNDSTART2(id#" + std::to_string(rows[run]) + ", 50, 50, 90, 0, 0, 0, empty)",
                                         run % 2 ? "STARTLOGIC(id#6, 5000, -1, empty)" : "STARTLOGIC(id#6, 4000, -1, empty)"))
            << run;
        // The step wraps after the seventh row: run 6 leaves 0, and run 7, back on the first row,
        // leaves 1.
        EXPECT_EQ(Num(r().noiseStep), run % 7 == 6 ? 0 : run % 7 + 1) << run;
        EXPECT_EQ(Num(r().scratchValue), run % 2 ? 5000 : 4000) << "the delay is kept in the shared work value";
    }
}

TEST_F(Noise, ActivationLaysTheSaveValuesAndTheSaveWritesThem) {
    // The old entry 99 proves that activation clears the pile before laying the six values, rather
    // than adding to it.
    Write(aid::AID_SAVE_PILE, Pile({QelData(99.0)}));
    Clear();
    Run(C::kLogicActivate);
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE([99])"));
    EXPECT_EQ(host.Describe(r().savePile), "[2, 0.4, 0.4, 0.4, 0.8, 0]");
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"SETPILEINDEX(*, 1, 2)", "SETPILEINDEX(*, 2, 0.4)",
                                                   "SETPILEINDEX(*, 3, 0.4)", "SETPILEINDEX(*, 4, 0.4)",
                                                   "SETPILEINDEX(*, 5, 0.8)", "SETPILEINDEX(*, 6, 0)"})));
    // Distinct values show each member in its place.
    QelData C::*const saved[] = {&C::savedValue1, &C::savedValue2, &C::savedValue3,
                                 &C::savedValue4, &C::savedValue5, &C::savedValue6};
    // The initial values contain 0.4 three times, so with them a swap among the second, third and
    // fourth members would go unnoticed.
    for (int32_t k = 0; k < 6; ++k) r().*saved[k] = QelData(40.0 + k);
    // Activation runs again because it copies the members into the pile; the second run also
    // replaces the six values laid before.
    Run(C::kLogicActivate);
    EXPECT_EQ(host.Describe(r().savePile), "[40, 41, 42, 43, 44, 45]");
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"SETPILEINDEX(*, 1, 40)", "SETPILEINDEX(*, 2, 41)",
                                                   "SETPILEINDEX(*, 3, 42)", "SETPILEINDEX(*, 4, 43)",
                                                   "SETPILEINDEX(*, 5, 44)", "SETPILEINDEX(*, 6, 45)"})));
}

}  // namespace
