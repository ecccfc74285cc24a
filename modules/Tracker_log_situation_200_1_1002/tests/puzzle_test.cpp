// Room 1002's controls: the grilles, the plinth and its shot, the lift and its levers, each a
// toggle that a click while it moves does not reverse; and the way out.
#include <string>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Clicks the controls of a loaded room and checks the exact order of runtime calls beside the
// room's flags. Each mechanism is taken through a cycle: a click starts it, a second click meets
// the busy flag, End runs the script given for the movement's end, and a later click goes the
// other way. Clear between steps keeps each trace to one action. The last test follows the exit
// question and its answers.
const std::string kClickSound = "SOUNDSTART2(id#26, 50, 50, 100, 0, 0, 1000, *)";
const std::string kLiftSounds[2] = {"SOUNDSTART2(id#28, 50, 50, 100, 0, 0, 500, *)",
                                    "SOUNDSTART2(id#29, 50, 50, 100, 0, 0, 500, *)"};
// The argument is ignored: the traced lookup reads the same for any control, with -1 as the preset
// index. It only shows at the call which control is meant; the calls that follow prove which entry
// was found.
std::string Lookup(int32_t) { return "CHECKPILE(*, 1000, *, -1)"; }

// Rise and duration are text because they are spliced into the patterns for the traced calls.
struct GrilleCase {
    int32_t control, grille, pressed;
    const char* rise;
    const char* duration;
    int32_t endKey;
    QelData C::*open;
    QelData C::*busy;
};
// Written out again, not taken from the room's own table, so that a wrong entry there makes the
// test fail.
const GrilleCase kGrilles[] = {
    {1, 20, 17, "300", "3", C::kfinAnimGrille1, &C::grille1Open, &C::grille1Busy},
    {2, 19, 16, "500", "5", C::kfinAnimGrille2, &C::grille2Open, &C::grille2Busy},
};

class Puzzle : public LoadedRoom {};

TEST_F(Puzzle, AGrilleRisesOnAClickOnlyClicksWhileItMovesAndSinksOnTheClickAfterItsEnd) {
    for (const GrilleCase& g : kGrilles) {
        SCOPED_TRACE(g.control);
        // The distance is left as a wildcard here and checked on its own below, where the sign
        // tells a rise from a descent.
        const std::string move = "STARTANIMTRANSLATE2(" + O(g.grille) + ", 0, 0, *, " + g.duration + ", 2, 1, *, " +
                                 Key(g.endKey) + ")";
        const std::string press = "STARTANIMTRANSLATE2(" + O(g.pressed) + ", 0, 0, 10, 0.1, 9, 1, *, empty)";
        Clear();
        Click(g.control);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(g.control), kClickSound,
                                                       "SOUNDSTART2(id#27, 50, 50, 100, 0, 0, 1000, *)", move, press})));
        // Index 0 is the grille and index 1 the pressed part, because the room starts the grille
        // first.
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], Like("*, 0, 0, " + std::string(g.rise) + ", *"));
        EXPECT_EQ(Num(r().*g.open), 1);
        EXPECT_EQ(Num(r().*g.busy), 1);
        Clear();
        Click(g.control);  // busy: the click sound alone, the grille goes on up
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(g.control), kClickSound})));
        EXPECT_EQ(Num(r().*g.open), 1);
        // Runs the end script by hand; until then the busy flag would refuse the next click.
        ASSERT_TRUE(End(g.endKey));
        EXPECT_EQ(Num(r().*g.busy), 0);
        Clear();
        Click(g.control);
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], Like("*, 0, 0, -" + std::string(g.rise) + ", *"));
        EXPECT_EQ(Num(r().*g.open), 0);
        // Finishes the descent too, so the second grille's turn starts with nothing moving.
        EndAll();
    }
}

TEST_F(Puzzle, ThePlinthIsFilmedWhileItMovesAndAClickMeanwhilePressesTheControlButReversesNothing) {
    Click(3);
    // The press comes last, after the shot. The speed 0.00001 appears in the trace as 1e-05.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({
                             Lookup(3), kClickSound, "STARTANIMTRANSLATE2(@o10, 0, 0, 209, 10, 2, 1, *, id#21)",
                             "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 1e-05, 0, 2, 0, 0)",
                             "STARTANIMTRANSLATE2(@o15, 0, 0, 10, 0.1, 9, 1, *, empty)"})));
    Clear();
    // Still busy: no call for object 10 and no second shot, but the control's part is pressed
    // again. plinthUp stays 1, so the rise is not turned round.
    Click(3);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(
                             {Lookup(3), kClickSound, "STARTANIMTRANSLATE2(@o15, 0, 0, 10, 0.1, 9, 1, *, empty)"})));
    EXPECT_EQ(Num(r().plinthUp), 1);
    Clear();
    ASSERT_TRUE(End(C::kfinAnimSocle));
    // Empty objects in place of the camera, and a target height of 0 where the shot had 100.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().plinthBusy), 0);
    Clear();
    Click(3);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], Like("STARTANIMTRANSLATE2(@o10, 0, 0, -209, 10, *"));
    ASSERT_TRUE(End(C::kfinAnimSocle));  // down as up: the camera back, free again
    EXPECT_EQ(Num(r().plinthBusy), 0);
    EXPECT_EQ(Num(r().plinthUp), 0);
}

TEST_F(Puzzle, EitherLiftControlSendsTheLiftToItsOtherEndAndTurnsItsOwnLever) {
    Click(4);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(4), kLiftSounds[0], kLiftSounds[1],
                                                   "STARTANIMTRANSLATE2(@o12, 0, 0, 860, 15, 2, 1, *, id#19)",
                                                   "STARTANIMROTATE(@o13, 1, 0, 0, -90, 1, 0.5, 2, 1, *, empty)"})));
    EXPECT_EQ(Num(r().liftCaller), 1);
    Clear();
    // The other control is used on purpose: the lift's busy flag is common to both, so control 5
    // is refused while control 4's movement runs.
    Click(5);  // the lift moves: nothing at all, not even a sound
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(5)})));
    Clear();
    ASSERT_TRUE(End(C::kfinMonteeAscenseur));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({kLiftSounds[0], kLiftSounds[1]})));
    EXPECT_EQ(Num(r().liftBusy), 0);
    Clear();
    Click(5);
    // The lift goes down, -860, yet lever 11 turns by -90 as lever 13 did on the way up, because
    // this is its own first turn.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(5), kLiftSounds[0], kLiftSounds[1],
                                                   "STARTANIMTRANSLATE2(@o12, 0, 0, -860, 15, 2, 1, *, id#20)",
                                                   "STARTANIMROTATE(@o11, 1, 0, 0, -90, 1, 0.5, 2, 1, *, empty)"})));
    EXPECT_EQ(Num(r().liftCaller), 2);
    EXPECT_EQ(Num(r().lever4Turned), 1);  // lever 13 stays turned
    Clear();
    ASSERT_TRUE(End(C::kfinDescenteAscenseur));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({kLiftSounds[0], kLiftSounds[1]})));
    Click(4);  // up again, lever 13 back
    // Lever 13 was left turned by the first click, so its second use gives +90, although the lift
    // rises both times.
    EXPECT_THAT(CallsOf("STARTANIMROTATE").back(), Like("STARTANIMROTATE(@o13, 1, 0, 0, 90, *"));
    EXPECT_EQ(Num(r().liftCaller), 1);
    EXPECT_EQ(Num(r().liftUp), 1);
}

TEST_F(Puzzle, AClickOnAnEntryPastTheControlsOrOnNoEntryOnlyLooksItUp) {
    // 6 lies just past the controls, 10 is the plinth and 20 a grille: all are in the pile, but
    // ClicObjet has no case for them, so a mechanism does not start when it is clicked itself.
    for (int32_t n : {6, 10, 20}) {
        Clear();
        Write(aid::AID_CLICK, Obj(*objects[n]));  // as the engine writes it; these are not registered
        Run(C::kClicObjet);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(n)}))) << n;
    }
    Clear();
    // The return point is not in the object pile, so the lookup finds no entry and the default
    // case ends the click.
    Write(aid::AID_CLICK, Obj(*returnPoint));
    Run(C::kClicObjet);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Lookup(0)})));
}

TEST_F(Puzzle, TheFirstExitClickedOrMetAsksAndTheAnswerLeavesOrPutsThePlayerBack) {
    // Only the first exit asks here, whether it is clicked or met; the second stays silent in both
    // ways.
    ClickExit(2);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    ClickExit(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#6)"));
    Clear();
    // The same exit as the meeting below, but with 1 as the second argument, which must not count
    // as a meeting.
    Meet(*exits[0], 1);  // not a meeting
    Meet(*exits[1]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Meet(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#6)"));
    Clear();
    // Three answers, three outcomes: 1 reports and stores the exit's value, 2 does nothing, and 0
    // hides the player, moves them to the return point and shows them again.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 100901)"));
    EXPECT_EQ(Num(r().exitValue), kExitValue1);
    Clear();
    Run(C::kSortir, {QelData(2.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @returnPoint)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
}

}  // namespace
