// The Manimak room's set-up, watch events and leaving, its buttons, the door and its film, the
// finale and the ambient noise and music.
#include <string>

#include "room_fixture.h"

using namespace room_test;
using ::testing::EndsWith;

namespace {

// The closing * matches any value, here the sound handle, so lists that use this string have to be
// compared through AllLike.
const std::string kRefusal = "SOUNDSTART2(id#25, 50, 50, 90, 0, 0, 0, *)";
const std::string kButton = "SOUNDSTART2(id#26, 50, 50, 100, 0, 0, 0, *)";
// Parking an object takes three calls in this order: parent it to the storage o9, zero its
// position there, hide it. ElementsAreArray checks the order too, so a swapped pair fails the
// test.
std::vector<std::string> Parked(int32_t n) {
    const std::string o = "@o" + std::to_string(n);
    return {"SETPARENT(" + o + ", @o9)", "SETPOSITION(" + o + ", 5, 0, 0, 0)", "HIDE(" + o + ")"};
}
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Built on Room rather than LoadedRoom, so each test makes the room itself and can record the
// calls of its activation.
class Load : public Room {};

TEST_F(Load, APlayerGetsTheLightAndEffectsParkedClicksWatchesAndTheThreeSchedules) {
    // With flags 0 Make writes the attributes but skips the activation. Clearing afterwards leaves
    // just the calls of Activate(*e, 2) to compare.
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = {"GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)",
                                         "SETFRICTION(@user, -3, 0, 0, 0)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                                         "SETFRICTION(@user, -3, 0, 0, 0)"};
    // The lamp 34 goes first, then the effects of buttons 2 and 3. Effects 12 and 14, which button
    // 1 shows, are not parked on load.
    for (int32_t n : {34, 16, 18, 20, 22, 24}) Append(expected, Parked(n));
    // id#14 is the finale's poll: its first wait is 20000 ms, while each later poll asks for 5000
    // ms.
    Append(expected, {"STARTLOGIC(id#14, 20000, -1, empty)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                      "GETPILESIZE(*, 0, 0)"});
    for (int32_t k = 1; k <= 3; ++k) expected.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
    for (int32_t n = 1; n <= 8; ++n) expected.push_back("CALLBACKONEVENT(" + O(n) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    // Zone 1 gets no watch, although it is in the zone pile; all three exits get one.
    for (int32_t k = 2; k <= 5; ++k) expected.push_back("WATCH(@user, @zone" + std::to_string(k) + ", 0, -1, 1)");
    // The noise (id#19) first runs after 5047 ms and the music (id#20) after 20009 ms. Their own
    // runs then draw the later delays.
    Append(expected, {"STARTLOGIC(id#19, 5047, -1, empty)", "STARTLOGIC(id#20, 20009, -1, empty)"});
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
}

TEST_F(Load, ANonPlayerGetsOnlyTheCameraAndFriction) {
    // The answer goes into argument 1, the one ISPLAYER fills in. It must be set before the
    // activation, which asks during the load.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make(0);
    Clear();
    host.Activate(*e, 2);
    // The load ends after the first SETFRICTION. A player's load goes on to the labels and a
    // second SETFRICTION.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)",
                                     "SETFRICTION(@user, -3, 0, 0, 0)"));
    EXPECT_FALSE(Pending(C::kGestionBruit));
    EXPECT_EQ(Num(r().scratchValue), 0);
}

// LoadedRoom has already activated the room, stopped the noise, music and finale schedules and
// cleared the calls, so the lists below hold only what the test itself triggers.
class Events : public LoadedRoom {};

TEST_F(Events, AMeetingMarksAQuestionPendingUntilAnAnswerWhateverWasMet) {
    Meet(*zones[2]);  // a zone: pending all the same, looked up among the zones
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @zone3, -1)", "CHECKPILE(*, 1000, @zone3, -1)"})));
    // exitIndex takes a zone's number as well: zone 3 is third in its pile, so the second lookup
    // leaves 3.
    EXPECT_EQ(Num(r().exitIndex), 3);
    EXPECT_EQ(Num(r().questionPending), 1);
    Clear();
    // While a question is pending a meeting makes no engine call at all, not even the pile lookup.
    Meet(*exits[0]);
    EXPECT_THAT(Calls(), IsEmpty());
    ClickExit(1);  // a click asks whatever is pending, and the answer clears it
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#15)"));
    // The answer 2 is neither the 0 nor the 1 of the next test, yet it clears the pending mark
    // like them.
    Run(C::kSortir, {QelData(2.0)});
    EXPECT_EQ(Num(r().questionPending), 0);
    Clear();
    Meet(*exits[0], 1);  // another code, or none at all, is no meeting
    Run(C::kOnEvent, {Obj(host.User()), Obj(*exits[0])});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().questionPending), 0);
    Meet(*exits[1]);  // exit 2 asks nothing
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    // Exit 2 asked nothing but still left the mark set. Without this call the meeting with exit 1
    // below would be ignored.
    Run(C::kPasSortir);
    Clear();
    Meet(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#15)"));
}

TEST_F(Events, AYesReportsTheExitsValueAndANoPutsThePlayerAtTheExitsReturnPoint) {
    Meet(*exits[1]);
    Clear();
    // The answer carries no exit: the room uses the exitIndex of the last meeting, so 2 leads to
    // back2. The player is hidden and stopped before the move, then faded in at the new place.
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @back2)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(Num(r().questionPending), 0);
    // This meeting counts only because the answer before it cleared the mark; otherwise exitIndex
    // would stay 2 and the value reported below would be 9302.
    Meet(*exits[0]);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 9301)"));
    EXPECT_EQ(Num(r().pickedValue), kExitValue1);
}

class Buttons : public LoadedRoom {};

// Objects 7 and 8 are registered but are no buttons; an exit past the first asks nothing. Each
// click looks the object up among the exits anew.
TEST_F(Buttons, AClickOnObjectSevenOrEightOrOnALaterExitDoesNothing) {
    ClickExit(2);
    // An exit is found by the first lookup, so there is no second one. Objects 7 and 8 below take
    // both.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @exit2, -1)"})));
    EXPECT_EQ(Num(r().exitIndex), 2);
    for (int32_t n : {7, 8}) {
        SCOPED_TRACE(n);
        Clear();
        Click(n);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, " + O(n) + ", -1)",
                                                       "CHECKPILE(*, 1000, " + O(n) + ", -1)"})));
        // A failed lookup writes 0, so the 2 left by the exit clicked before does not linger.
        EXPECT_EQ(Num(r().exitIndex), 0);
    }
}

TEST_F(Buttons, EachEffectButtonShowsItsEffectsAndParksThoseOfTheButtonBeforeIt) {
    // The rows depend on their order, since a click parks what the row before it showed. Button 1
    // parks 16 and 24, the effects of button 3, though nothing was clicked before it. Each
    // effect's anchor is the object numbered one higher.
    struct Row {
        int32_t button, movingPart;
        std::vector<std::pair<int32_t, int32_t>> shown;
        std::vector<int32_t> parked;
    } rows[] = {{1, 26, {{14, 15}, {12, 13}}, {16, 24}},
                {2, 27, {{18, 19}, {20, 21}, {22, 23}}, {14, 12}},
                {3, 28, {{16, 17}, {24, 25}}, {18, 20, 22}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        Clear();
        Click(row.button);
        // Button 1 stops id#5, button 2 id#6 and button 3 id#7. The two lookups come first, as for
        // any object that is no exit.
        std::vector<std::string> expected = {"CHECKPILE(*)", "CHECKPILE(*)",
                                             "STOPLOGIC(id#" + std::to_string(4 + row.button) + ")", kButton,
                                             "STARTANIMTRANSLATE2(" + O(row.movingPart) + ", 0, -20, 0, 0.1, 9, 1, *, empty)"};
        for (const auto& [effect, anchor] : row.shown)
            Append(expected, {"SETPARENT(" + O(effect) + ", " + O(anchor) + ")", "SETPOSITION(" + O(effect) + ", 5, 0, 0, 0)",
                              "FXSHOWHIDE(" + O(effect) + ", 1, 100, 50, 100, 1000, empty, empty)"});
        for (int32_t n : row.parked) Append(expected, Parked(n));
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        Clear();
        Click(row.button);  // down: refused
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*)", "CHECKPILE(*)", kRefusal})));
    }
    EXPECT_EQ(Num(r().button1Down), 0);  // button 3 brought it up
    Clear();
    // Button 1 is accepted again: its STOPLOGIC would be absent if the click were refused.
    Click(1);
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#5)"));
}

TEST_F(Buttons, ADoorButtonLowersTheDoorLightsTheLampAndFilmsTheDoorOnce) {
    // A known handle makes it visible that the door sound is started with the handle the music
    // left.
    r().longSoundHandle = QelData(77.0);  // the music's
    Click(5);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({
                             "CHECKPILE(*)", "CHECKPILE(*)", "STOPLOGIC(id#10)",
                             "SOUNDSTART2(id#27, 40, 50, 100, 0, 0, 0, 77)",
                             "STARTANIMTRANSLATE2(@o32, 0, -400, 0, 8, 2, 1, *, id#11)", kButton,
                             "STARTANIMTRANSLATE2(@o30, 0, -20, 0, 0.1, 9, 1, *, empty)", "STOPLOGIC(id#8)",
                             "SETPARENT(@o34, @o30)", "SETPOSITION(@o34, 5, 0, 0, 0)", "SHOW(@o34)", "STOPLOGIC(id#12)",
                             "SETCAMERA(@camera, 0, 0, 0, @o33, 0, 200, 0, 1, 0, 2, 3, 0)",
                             "STARTLOGIC(id#13, 15000, -1, empty)", "STARTLOGIC(id#9, 16000, -1, empty)"})));
    EXPECT_EQ(Num(r().doorSteps), 1);
    // The door sound takes the music's place: the next change of music stops it.
    const std::string door = Fmt(Num(r().longSoundHandle));
    // The host also lists what a call wrote back: [7]= is argument 7 counted from 0, the handle.
    // Entry 0 is the door sound, which starts before the button's.
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2")[0], EndsWith("[7]=" + door));
    Clear();
    Run(C::kGestionMusiqueAmbiance);
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + door + ")"));
    StopTimer(C::kGestionMusiqueAmbiance);
    Clear();
    Click(5);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*)", "CHECKPILE(*)", kRefusal})));
    Clear();
    Click(4);  // the door moves: no step, no sound, but the lamp and a second film
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(1));
    EXPECT_EQ(Num(r().pendingFilms), 2);
    EXPECT_EQ(Num(r().doorSteps), 1);
    ASSERT_TRUE(End(C::kfinMouvementPorte));
    EXPECT_EQ(Num(r().doorBusy), 0);  // the door's end frees it, film or not
    Clear();
    // Both films were started without time passing between them, so both are due at 15000 ms and
    // the camera is released twice.
    Advance(15000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)",
                                                  "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)"));
    EXPECT_EQ(Num(r().doorBusy), 0);
    Clear();
    // This reaches the 16000 ms of id#9. Two clicks scheduled it, but the lamp is parked once, as
    // the run begins by stopping its own key.
    Advance(1000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", "SETPARENT(@o34, @o9)", "SETPOSITION(@o34, 5, 0, 0, 0)", "HIDE(@o34)"));
}

// A step run by its key alone, with no film: the moving door holds off a second step until its end.
TEST_F(Buttons, ADoorStepRunAloneHoldsTheDoorUntilItsEnd) {
    Run(C::kOuvrePorte);
    EXPECT_EQ(Num(r().doorSteps), 1);
    EXPECT_EQ(Num(r().doorBusy), 1);
    Clear();
    Run(C::kOuvrePorte);
    // A busy door drops the step silently, whereas a door that has made its three steps plays the
    // refusal.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#10)"));
    EXPECT_EQ(Num(r().doorSteps), 1);
    ASSERT_TRUE(End(C::kfinMouvementPorte));
    EXPECT_EQ(Num(r().doorBusy), 0);
}

TEST_F(Buttons, AfterThreeStepsTheDoorRefusesAndTheFinaleIsPlacedOnItsNextPoll) {
    // Each click is followed by the end of the movement and of the film, because a door still
    // moving would not take the next step and the count would stay below 3.
    for (int32_t button : {4, 5, 6}) {
        Click(button);
        EndAll();
        Run(C::kretourCameraJoueur);
    }
    EXPECT_EQ(Num(r().doorSteps), 3);
    Clear();
    // Run by its key, the refusal is the door's own and not that of a button already down.
    Run(C::kOuvrePorte);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#10)", kRefusal})));
    Clear();
    Run(C::kfinal);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#14)", "SETPARENT(@o35, @o36)", "SETPOSITION(@o35, 5, 0, 0, 0)",
                                     "STARTLOGIC(id#14, 5000, -1, empty)"));
    // Placing the finale raises the count from 3 to 4, which keeps later polls from placing it
    // again; they only reschedule themselves.
    EXPECT_EQ(Num(r().doorSteps), 4);
    Clear();
    Run(C::kfinal);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#14)", "STARTLOGIC(id#14, 5000, -1, empty)"));
}

class Ambience : public LoadedRoom {};

TEST_F(Ambience, TheNoisePlaysItsElevenStepsWithTheirOwnSlotsAndWaitsFourToFourteenSeconds) {
    const struct {
        int32_t sound;
        double slot1, slot2, volume, slot6;
    } steps[11] = {{28, 50, 55, 80, 1000}, {29, 40, 45, 90, 1000}, {30, 8, 50, 100, 0},   {28, 40, 45, 80, 1000},
                   {31, 5, 50, 100, 0},    {32, 50, 45, 85, 1500}, {33, 50, 45, 80, 1000}, {31, 10, 50, 100, 0},
                   {32, 40, 55, 85, 1500}, {30, 15, 50, 100, 0},   {33, 40, 55, 80, 1000}};
    // Twelve runs over eleven rows, so the last one proves the wrap back to row 0.
    for (int32_t run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        // The delay is draw * 100 / 32767 * 100 + 4000 ms: draw 0 gives 4000, 32767 gives 14000
        // and 16384 gives about 9000.15.
        const int32_t draw = run == 0 ? 0 : run == 1 ? 32767 : run == 2 ? 16384 : 2000 + run;
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        const auto& s = steps[run % 11];
        // The noise passes an empty handle, so it leaves the music's handle alone.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)",
                                         "SOUNDSTART2(id#" + std::to_string(s.sound) + ", " + Fmt(s.slot1) + ", " +
                                             Fmt(s.slot2) + ", " + Fmt(s.volume) + ", 0, 0, " + Fmt(s.slot6) + ", empty)",
                                         "STARTLOGIC(id#19, " + Fmt(draw * 100.0 / 32767.0 * 100 + 4000) + ", -1, empty)"));
        if (run == 0) {
            EXPECT_EQ(Num(r().scratchValue), 4000);
        }
        if (run == 1) {
            EXPECT_EQ(Num(r().scratchValue), 14000);
        }
        if (run == 2) {
            EXPECT_NEAR(Num(r().scratchValue), 9000.1525925, 1e-6);
        }
    }
}

TEST_F(Ambience, TheMusicStopsTheLongSoundDrawsOneOfSevenTracksAndWaitsFiftyToEightySeconds) {
    r().longSoundHandle = QelData(77.0);
    const struct {
        int32_t pickDraw, delayDraw;
        // The track is floor(draw / 32767 * 6.99) + 1. Draw 28127 gives 6.0002 and so track 7,
        // while 28126 would still give 6; 23400 gives 4.99 and so 5. The 6.99 keeps the top draw
        // at 7 instead of 8.
        double track;
    } cases[] = {{0, 0, 1}, {32767, 32767, 7}, {28127, 16384, 7}, {23400, 100, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pickDraw);
        // The order matters: the first draw picks the track, the second sets the delay, from 50000
        // ms for 0 to 80000 ms for 32767.
        C::QelRandom().Seed(qel::test::SeedForDraws({k.pickDraw, k.delayDraw}));
        const std::string playing = Fmt(Num(r().longSoundHandle));  // the last track's handle
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        const double r1 = k.pickDraw * 100.0 / 32767.0, r2 = k.delayDraw * 100.0 / 32767.0;
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#20)", "SOUNDSTOP(" + playing + ")",
                                                       "FLOOR(" + Fmt(r1 * (7 - 0.01) / 100) + ", *)",
                                                       "SOUNDSTART2(id#34, 50, 50, 80, 0, 0, 1000, " + playing + ")",
                                                       "STARTLOGIC(id#20, " + Fmt(r2 * 300 + 50000) + ", -1, empty)"})));
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2")[0], EndsWith("[7]=" + Fmt(Num(r().longSoundHandle))));
        // The sound started is id#34 in each case, so the track drawn shows only in pickedValue.
        EXPECT_EQ(Num(r().pickedValue), k.track);
        EXPECT_EQ(Num(r().randomValue), r1);
    }
    EXPECT_THAT(CallsOf("SOUNDSTOP"), SizeIs(1));
    // A floor the engine answers past the seven picks still plays the music, on its channel.
    host.SetAnswer("FLOOR", [](qel::engine::LpiCall& c) { c[1] = QelData(7.0); });
    const std::string playing = Fmt(Num(r().longSoundHandle));
    Clear();
    Run(C::kGestionMusiqueAmbiance);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#34, 50, 50, 80, 0, 0, 1000, " + playing + ")"));
    EXPECT_EQ(Num(r().pickedValue), 8);
}

TEST_F(Ambience, TheNoiseAndTheMusicShareTheLibrarysOneSeed) {
    // A fresh generator is unseeded, so the noise has to seed it on its first draw.
    C::QelRandom() = qel::Random15{};
    Run(C::kGestionBruit);
    ASSERT_TRUE(C::QelRandom().Seeded());
    // A copy taken after the noise's draw: advancing it leaves the shared generator untouched.
    qel::Random15 expected = C::QelRandom();
    expected.Next();
    expected.Next();  // the music's two draws, from the same state
    Run(C::kGestionMusiqueAmbiance);
    // The two agree only if the music drew exactly twice from the shared generator and did not
    // seed it again.
    EXPECT_EQ(C::QelRandom().Next(), expected.Next());
}

}  // namespace
