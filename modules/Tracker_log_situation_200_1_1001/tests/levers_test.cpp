// Room 1001's levers, the way out, the set-up and the ambient noise.
#include <string>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Plays the room as a visitor would and compares the engine calls it makes, in order, with the
// expected ones. A click goes in through the fixture, the trace of calls and the room's flags are
// read back, and a movement finishes only when the test runs its end method. That makes the busy
// state between a click and its end directly testable. The later tests cover the exit question,
// the calls made on loading and the cycle of background noises.
struct LeverCase {
    int32_t lever, mechanism, handle;
    const char* offset;
    const char* duration;
    int32_t firstSound, endKey;
    const char* pull;
    QelData C::*open;
    QelData C::*busy;
};
// The numbers are written out again rather than taken from the room's table, so a slip in that
// table shows up as a failure.
const LeverCase kLevers[] = {
    {1, 20, 16, "300", "3", 25, C::kfinAnimGrille1, "7", &C::grille1Open, &C::grille1Busy},
    {2, 19, 15, "500", "5", 27, C::kfinAnimMur, "8", &C::wallOpen, &C::wallBusy},
    {3, 18, 14, "300", "3", 25, C::kfinAnimGrille2, "7", &C::grille2Open, &C::grille2Busy},
    {4, 17, 13, "180", "5", 25, C::kfinAnimEscalier, "8", &C::stairsOpen, &C::stairsBusy},
};

class Levers : public LoadedRoom {};

TEST_F(Levers, ALeverMovesItsMechanismOutThenBackAndDoesNothingWhileItMoves) {
    for (const LeverCase& l : kLevers) {
        SCOPED_TRACE(l.lever);
        // Builds the five calls of one full lever click; the sign goes before the offset, so lever
        // 4 gives 180 on the way out and -180 on the way back.
        const auto calls = [&](const std::string& sign) {
            return AllLike({"CHECKPILE(*, 1000, " + O(l.lever) + ", -1)",
                            "SOUNDSTART2(id#" + std::to_string(l.firstSound) + ", 50, 50, 100, 0, 0, 1000, *)",
                            "STARTANIMTRANSLATE2(" + O(l.mechanism) + ", 0, 0, " + sign + l.offset + ", " + l.duration +
                                ", 2, 1, *, " + Key(l.endKey) + ")",
                            "SOUNDSTART2(id#26, 50, 50, 100, 0, 0, 1000, *)",
                            "STARTANIMTRANSLATE2(" + O(l.handle) + ", 0, 0, " + l.pull + ", 0.1, 9, 1, *, empty)"});
        };
        Clear();
        Click(l.lever);
        EXPECT_THAT(Calls(), ElementsAreArray(calls("")));
        EXPECT_EQ(Num(r().*l.open), 1);
        Clear();
        Click(l.lever);
        // The busy lever still looks up the clicked object, so one CHECKPILE is expected, but no
        // sound and no movement.
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*)"})));
        EXPECT_EQ(Num(r().*l.open), 1);
        Clear();
        // Ending the movement lowers the busy flag without any engine call, and leaves the open
        // flag alone, so the next click goes back.
        ASSERT_TRUE(End(l.endKey));
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Num(r().*l.busy), 0);
        Click(l.lever);
        EXPECT_THAT(Calls(), ElementsAreArray(calls("-")));
        EXPECT_EQ(Num(r().*l.open), 0);
        EndAll();
    }
}

// The four mechanisms move at once, each freed by its own end alone.
TEST_F(Levers, AllFourLeversAtOnceAreEachFreedByTheirOwnEnd) {
    for (const LeverCase& l : kLevers) Click(l.lever);
    for (const LeverCase& l : kLevers) EXPECT_EQ(Num(r().*l.busy), 1) << l.lever;
    for (size_t k = 0; k < std::size(kLevers); ++k) {
        SCOPED_TRACE(kLevers[k].lever);
        ASSERT_TRUE(End(kLevers[k].endKey));
        // After the end of row k, the rows up to k are free and the later ones still busy: for k =
        // 1 the flags read 0, 0, 1, 1.
        for (size_t j = 0; j < std::size(kLevers); ++j) EXPECT_EQ(Num(r().*kLevers[j].busy), j <= k ? 0 : 1) << j;
    }
}

TEST_F(Levers, TheOtherClickableObjectsAndObjectsOutsideThePileDoNothing) {
    // 5 is the first object past the levers, 13 is a handle and 20 a mechanism that is also the
    // last clickable object.
    for (int32_t n : {5, 12, 13, 20}) {
        Clear();
        Click(n);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, " + O(n) + ", -1)"}))) << n;
    }
    Clear();
    // The return point is not in the object pile, so the index keeps its -1 and the click ends
    // after the lookup.
    Write(aid::AID_CLICK, Obj(*returnPoint));
    Run(C::kClicObjet);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @returnPoint, -1)"})));
}

TEST_F(Levers, TheFirstExitAsksAndTheAnswerLeavesOrPutsThePlayerBack) {
    ClickExit(2);
    Meet(*exits[0], 2);
    // The same exit met with a 2 asks nothing; only the plain meeting that follows brings up the
    // question.
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Meet(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#6)"));
    Clear();
    // Answer 0 keeps the player in the room: hidden first, then stopped, attached to the return
    // point and placed, and shown again last.
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @returnPoint)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    ClickExit(1);
    Clear();
    // Answer 1 leaves: the single call reports the exit's value to the page, and the player is not
    // moved.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 100901)"));
}

class Load : public Room {};

TEST_F(Load, OnLoadRunsTheSharedSetUpWithTheShadowsAndRegistersTwentyObjects) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    // The order matters as much as the calls: the shadow lights come after the shared opening, and
    // the exit watches before the closing.
    std::vector<std::string> expected = Opening();
    expected.push_back("SETSHADOWLIGHTS([@shadow1], [@shadow2])");
    for (const std::string& c : ExitWatches()) expected.push_back(c);
    for (const std::string& c : Closing(20)) expected.push_back(c);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
    Make(0);
    NotAPlayer();
    // With an empty pile there is no exit to watch, yet the 20 objects must still get their click
    // callbacks.
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));  // the first preset's only
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(20));
    EXPECT_THAT(CallsOf("CHANGEKEYBINDING"), SizeIs(5));
}

TEST_F(Load, TheNoiseCyclesElevenSoundsInTableOrder) {
    Make();
    // The timers are stopped first so that a noise already scheduled by the loading cannot slip
    // into the cycle.
    Quiet();
    // The two lists run in parallel, eleven entries each: sounds 28 to 34 go with 90, and 35 to 38
    // with 80.
    ExpectNoiseCycle({28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}, {90, 90, 90, 90, 90, 90, 90, 80, 80, 80, 80});
}

}  // namespace
