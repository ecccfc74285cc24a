// The ring room: the set-up, the rings following their shared values, the laser runs, the
// jumping figures, leaving and the ambient noise.
#include <string>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Sound 26 is shared by a ring's arrival, the start of a laser run and the star. The last argument
// is empty because no handle is kept for it.
const std::string kArrival = "SOUNDSTART2(id#26, 50, 50, 100, 0, 0, 0, empty)";
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Starts from the plain Room, since loading is itself what is tested; the tests further down use
// LoadedRoom.
class Load : public Room {};

TEST_F(Load, OnLoadPutsTheRingsAwayQuietsTheParticlesRegistersClicksAndStartsThePoll) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    // The list is in call order and is compared whole, so an extra, lost or moved call in the
    // set-up fails the test.
    std::vector<std::string> expected = {"GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)",
                                         "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)", "SETFRICTION(@user, -3, 0, 0, 0)"};
    for (int32_t ring = 2; ring <= 4; ++ring) {
        Append(expected, Moved(ring, 10));
        expected.push_back("HIDE(" + O(ring) + ")");
    }
    // Key 17 is DesactiveEtoile: it stops its own timer and then hides the star, entry 5.
    Append(expected, {"STOPLOGIC(id#17)", "HIDE(@o5)"});
    // Entries 18 to 32 are the three rings' bursts end to end (18 to 20, 21 to 23, 24 to 32); 15
    // to 17 and 37 to 39 are the lasers. That makes 21 objects, each hidden and set to rate 0.
    for (auto [first, last] : {std::pair{18, 32}, std::pair{15, 17}, std::pair{37, 39}})
        for (int32_t n = first; n <= last; ++n) Append(expected, {"HIDE(" + O(n) + ")", Rate(n, 0)});
    Append(expected, {"SETSHADOWLIGHTS([@shadow1], [@shadow2])", "GETPILESIZE(*, 0, 0)"});
    // The clickables answer to key 3, ClicJeu, while the six targets below answer to key 4,
    // ClicObjet. Both registrations name the same two attributes, those of clickedObject and
    // clickSecond.
    for (int32_t k = 1; k <= 3; ++k)
        expected.push_back("CALLBACKONEVENT(@c" + std::to_string(k) + ", 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    for (int32_t n = 42; n <= 47; ++n) expected.push_back("CALLBACKONEVENT(" + O(n) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    // The music and the timers come last, after the rings are away and the clicks registered. The
    // keys are 19 for the noise, 20 for the music and 7 for the poll.
    Append(expected, {"SOUNDSTART2(id#34, 50, 50, 85, 0, 0, 1000, empty)", "STARTLOGIC(id#19, 5047, -1, empty)",
                      "STARTLOGIC(id#20, 251009, -1, empty)", "STARTLOGIC(id#7, 1055, -1, empty)"});
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
}

class Rings : public LoadedRoom {};

TEST_F(Rings, ARingArrivesWithItsBurstOnThePollAfterItsValueTurnsOneAndLeavesAfterItTurnsZero) {
    struct Row {
        // A burst's own key is always one below its stop key, 8 and 9 for ring 2, which is why
        // stopKey - 1 is expected below.
        int32_t ring, aidOf, place, burstFirst, burstLast, stopKey;
        QelData C::*shown;
    } rows[] = {{2, aid::AID_NET_EVENT, 7, 18, 20, 9, &C::shownRing2},
                {3, aid::AID_3_721, 8, 21, 23, 11, &C::shownRing3},
                {4, aid::AID_3_722, 9, 24, 32, 13, &C::shownRing4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ring);
        Write(row.aidOf, QelData(1.0));
        Clear();
        Run(C::kGestionMaitres);
        std::vector<std::string> expected = Moved(row.ring, row.place);
        // The burst first stops its own key, then shows and feeds its particles; the poll sets the
        // 15 s stop only after the burst returns.
        Append(expected, {"SHOW(" + O(row.ring) + ")", kArrival, "STOPLOGIC(id#" + std::to_string(row.stopKey - 1) + ")"});
        for (int32_t n = row.burstFirst; n <= row.burstLast; ++n) Append(expected, {"SHOW(" + O(n) + ")", Rate(n, 10000)});
        expected.push_back("STARTLOGIC(id#" + std::to_string(row.stopKey) + ", 15000, -1, empty)");
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_EQ(Num(r().*row.shown), 1);
        Clear();
        // The value is still 1 but the shown flag is now 1 as well, so neither branch of
        // FollowRing applies.
        Run(C::kGestionMaitres);  // already shown
        EXPECT_THAT(Calls(), IsEmpty());
        Advance(15000);
        // One rate call per particle object: for ring 4, 32 - 24 + 1 = 9.
        EXPECT_THAT(CallsOf("FXSETPARAM"), SizeIs(row.burstLast - row.burstFirst + 1));
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty());  // quiet, not hidden
        Write(row.aidOf, QelData(0.7));  // 0 once rounded down
        Clear();
        Run(C::kGestionMaitres);
        // Leaving is a move to the away place, entry 10, and a hide, with no sound and no burst.
        expected = Moved(row.ring, 10);
        expected.push_back("HIDE(" + O(row.ring) + ")");
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        EXPECT_EQ(Num(r().*row.shown), 0);
    }
}

// A ring follows the whole part of its value: 1.9 counts as 1; 2 and -1 are neither 0 nor 1 and
// leave the ring as it is, hidden or shown.
TEST_F(Rings, AValueWhoseWholePartIsNeitherZeroNorOneLeavesTheRingAsItIs) {
    for (double v : {2.0, -1.0}) {
        Write(aid::AID_3_721, QelData(v));
        Clear();
        Run(C::kGestionMaitres);
        EXPECT_THAT(Calls(), IsEmpty()) << v;
        EXPECT_EQ(Num(r().shownRing3), 0) << v;
    }
    Write(aid::AID_3_721, QelData(1.9));
    Clear();
    Run(C::kGestionMaitres);
    // The ring is shown before its burst's objects, so it is the first SHOW in the list.
    EXPECT_THAT(CallsOf("SHOW").at(0), "SHOW(@o3)");
    EXPECT_EQ(Num(r().shownRing3), 1);
    // The same two values again, now with the ring shown: the flag must stay 1 just as it stayed 0
    // before.
    for (double v : {2.0, -1.0}) {
        Write(aid::AID_3_721, QelData(v));
        Clear();
        Run(C::kGestionMaitres);
        EXPECT_THAT(Calls(), IsEmpty()) << v;
        EXPECT_EQ(Num(r().shownRing3), 1) << v;
    }
}

TEST_F(Rings, ALaserRunLastsThirtySecondsWithTheStarAndRepeatsWhileItIsAsked) {
    Write(aid::AID_3_723, QelData(1.0));
    // A recognisable handle, so the expected start of the looping sound can show that laserSound
    // itself is passed in.
    r().laserSound = QelData(4711.0);
    r().spotObject = Obj(*objects[9]);  // left on ring 4's place by an earlier move: the run looks the away place up
    Clear();
    Run(C::kGestionMaitres);
    std::vector<std::string> expected;
    // Only rings 2 and 3 are moved, since the loop runs from 2 while below 4; ring 4 gets no call.
    for (int32_t ring : {2, 3}) {
        Append(expected, Moved(ring, 10));
        expected.push_back("HIDE(" + O(ring) + ")");
    }
    expected.push_back("STOPLOGIC(id#14)");
    for (int32_t n : {15, 16, 17, 37, 38, 39}) Append(expected, {"SHOW(" + O(n) + ")", Rate(n, 10000)});
    // ActiveLasers sets the star's timer, key 15, before it returns; the poll then sets the run's
    // end, key 16. The order of the two follows from that.
    Append(expected, {kArrival, "SOUNDSTART2(id#27, 50, 50, 75, 1, 0, 0, 4711)", "STARTLOGIC(id#15, 10000, -1, empty)",
                      "STARTLOGIC(id#16, 30000, -1, empty)"});
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    const std::string laser = Fmt(Num(r().laserSound));  // the handle the start gave back, stopped at the end
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").back(), ::testing::EndsWith("[7]=" + laser));
    // Without this the poll would go on during the advances below and, with the value still 1,
    // start a new run as soon as the old one ended.
    StopTimer(C::kGestionMaitres);
    Clear();
    Advance(10000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)", "SHOW(@o5)", kArrival));
    Clear();
    // 10 s and 20 s make the 30 s after which DesactiveLasers runs.
    Advance(20000);
    std::vector<std::string> calls = Calls();
    // Three calls first (stopping its own key, the end sound, the loop's stop), then six laser
    // rates, then the timer that hides the star 10 s later.
    ASSERT_THAT(calls, SizeIs(3 + 6 + 1));
    EXPECT_EQ(calls[1], "SOUNDSTART2(id#28, 50, 50, 100, 0, 0, 0, empty)");
    EXPECT_EQ(calls[2], "SOUNDSTOP(" + laser + ")");
    EXPECT_EQ(calls.back(), "STARTLOGIC(id#17, 10000, -1, empty)");
    EXPECT_EQ(Num(r().lasersActive), 0);
    Clear();
    Run(C::kGestionMaitres);  // still asked: a new run
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#16, 30000, -1, empty)"));
    Clear();
    // Both calls quiet the lasers and set the star's timer, but the first has already put
    // lasersActive back to 0, so the second skips the sounds.
    Run(C::kDesactiveLasers);
    Run(C::kDesactiveLasers);  // no run on: no sound and no stop
    EXPECT_THAT(CallsOf("SOUNDSTOP"), SizeIs(1));
}

TEST_F(Rings, ATargetMakesItsFigureJumpWithItsLabelAndOthersWaitForTheJumpsEnd) {
    // The figures are not consecutive because entries 37 to 39 are lasers: targets 42 to 45 move
    // 33 to 36, and 46 and 47 move 40 and 41.
    const int32_t figures[6] = {33, 34, 35, 36, 40, 41};
    for (int32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // A different handle for each target, so one left over from the previous jump cannot
        // match.
        r().startleHandle = QelData(3300.0 + k);
        Clear();
        Click(42 + k);
        EXPECT_THAT(host.callsOf(*e, "STARTANIMTRANSLATE2").at(0),
                    ::testing::EndsWith("[7]=" + Fmt(Num(r().startleHandle))));  // the jump's own handle kept
        // Two lookups come first: the clickables, where a target is not found, and then the object
        // pile, whose position picks the figure and the label.
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(
                                 {"CHECKPILE(*)", "CHECKPILE(*)",
                                  "STARTANIMTRANSLATE2(" + O(figures[k]) + ", 0, 50, 0, 0.1, 9, 1, " + Fmt(3300.0 + k) + ", id#6)",
                                  "SOUNDSTART2(id#25, 50, 50, 100, 0, 0, 0, empty)",
                                  "DISPLAYLABEL(8, no-id, " + std::to_string(18 + k) + ", no-id, -100, 35, 255, 0.5, 0.9, 8, 15000)"})));
        Clear();
        // The next target, wrapping from 47 back to 42. With startleBusy at 1 only the two lookups
        // are made.
        Click(42 + (k + 1) % 6);  // a jump runs
        EXPECT_THAT(Calls(), SizeIs(2));
        // The jump's end clears startleBusy; without it the next target of the loop would be
        // refused.
        ASSERT_TRUE(End(C::kfinSursaut));
        EXPECT_EQ(Num(r().startleBusy), 0);
    }
}

// Only entries 42 to 47 are targets: the entries on either side make nothing jump.
TEST_F(Rings, AnObjectJustOutsideTheTargetsOnlyLooksItselfUp) {
    Object& past = host.CreateObject("past");
    r().objectPile.PileAppend(Obj(past));  // entry 48
    // Entry 41 gives k = -1 and entry 48 gives k = 6, the first values outside the accepted 0 to 5
    // on either side. Entry 41 is itself a figure that jumps, but not a target.
    for (Object* o : {objects[41], &past}) {
        SCOPED_TRACE(o->name);
        Clear();
        Write(aid::AID_CLICK, Obj(*o));
        Run(C::kClicObjet);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*)", "CHECKPILE(*, 1000, @" + o->name + ", -1)"})));
        EXPECT_EQ(Num(r().startleBusy), 0);
    }
}

TEST_F(Rings, TheExitAsksFromEitherClickAndAYesReportsItsValue) {
    // This click goes through the handler registered at load; further down ClicObjet is run
    // directly on the same object.
    host.Click(*clickables[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#5)"));
    Clear();
    Write(aid::AID_CLICK, Obj(*clickables[0]));
    Run(C::kClicObjet);  // a target click that is the exit asks too, and looks for no target
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @c1, -1)", "ASKQUESTION(37100, id#5)"})));
    Clear();
    // An answer of 1 is a yes and reports 141001, the exit's value.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 141001)"));
    Clear();
    // The second clickable is not the exit, so it asks nothing, and an answer of 0 reports
    // nothing.
    host.Click(*clickables[1]);
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
}

TEST_F(Rings, TheNoiseCyclesFiveNoisesSixToSevenSecondsApart) {
    // The order of the eleven steps, as sound keys from 29 to 33. Twelve runs are made, so the
    // last, 11 % 11 = 0, shows the cycle starting over.
    const int32_t sounds[11] = {29, 30, 31, 29, 32, 31, 33, 30, 31, 32, 33};
    for (int32_t run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        // The seed fixes the random draw: 0 gives the shortest delay, 6000 ms, and 32767, used in
        // run 1 only, the longest, 7000 ms.
        C::QelRandom().Seed(qel::test::SeedForDraws({run == 1 ? 32767 : 0}));
        Clear();
        Run(C::kGestionBruit);
        const int32_t step = run % 11;
        // Steps 1 and 7 play sound 30 at 90, sound 31 plays at 85 and the others at 80. Sound 31
        // also has 1500 instead of 1000 in the argument before the handle.
        const double volume = step == 1 || step == 7 ? 90 : sounds[step] == 31 ? 85 : 80;
        EXPECT_THAT(CallsOf("SOUNDSTART2"),
                    ElementsAre("SOUNDSTART2(id#" + std::to_string(sounds[step]) + ", 50, 50, " + Fmt(volume) + ", 0, 0, " +
                                (volume == 85 ? "1500" : "1000") + ", empty)"));
        // The noise sets its own key, 19, again at each run, so each step plans the next.
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(id#19, ") + (run == 1 ? "7000" : "6000") + ", -1, empty)"));
    }
}

}  // namespace
