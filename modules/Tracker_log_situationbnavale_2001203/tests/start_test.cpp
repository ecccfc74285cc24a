// The battle start and the placement chrono, the introduction with its fixed map shot and
// music, the shot cameras, and the board reset.
#include "room_fixture.h"

using namespace bnavale_test;

namespace {

// Two activated rooms seated against each other at virtual time 0, so each time checked in these
// tests counts in milliseconds from the seating. Room a is made before b, and both initialisers
// rely on the base class having already built the host and the match object.
class Start : public Rooms {
protected:
    Element& a = MakeRoom("a");
    Element& b = MakeRoom("b");
    void SetUp() override {
        // Drops the trace of building and activating the rooms. The exact lists and counts below,
        // such as one signal write per room, hold only for calls made from the seating on.
        Clear();
        Seat(a, b);
    }
};

// ---------------------------------------------------------------- the battle start

TEST_F(Start, SeatingStartsTheBattleOnBothSides) {
    EXPECT_EQ(R(a).opponentRoom, Obj(b.object()));
    EXPECT_EQ(R(b).opponentRoom, Obj(a.object()));
    EXPECT_EQ(R(a).matchSituation, Obj(match));
    // An exact, ordered list: each room gets signal 1 once, a before b. A second write to either
    // room would fail here.
    EXPECT_THAT(SignalWrites(), ElementsAre("a=1", "b=1"));
    for (Element* e : {&a, &b}) {
        World& w = W(*e);
        // One square stands for the whole board. Event kinds 0, 1 and 2 each lead to a method of
        // their own, and a count of 1 also rules out a double registration, which would run the
        // method twice per event.
        EXPECT_EQ(Registered(*e, w.Square(40), 0, C::kOnClicMap), 1u);
        EXPECT_EQ(Registered(*e, w.Square(40), 1, C::kOnPassMap), 1u);
        EXPECT_EQ(Registered(*e, w.Square(40), 2, C::kOnQuitMap), 1u);
        for (int32_t ship = 1; ship <= C::kShips; ++ship)
            EXPECT_EQ(Registered(*e, w.Ship(ship), 0, C::kOnClicBato1 + ship - 1), 1u) << ship;
        for (auto [entry, method] : {std::pair{32, C::kAskKoi}, {31, C::kRandomBato}, {48, C::kOkTir}, {54, C::kQuestionSortir}})
            EXPECT_EQ(Registered(*e, w.Entry(entry), 0, method), 1u) << entry;
        // Both boards start in the sea colour, channels 1 and 2; the whole fleet lies on the board.
        const std::vector<std::string> colours = Colourings(*e);
        // Two channels on two boards of 81 squares make 324 calls. The first and last entries fix
        // the order: the target board's cell 1 comes first, the own board's cell 81 last.
        EXPECT_EQ(colours.size(), 2u * 2 * 81);
        EXPECT_EQ(colours.front(), "tq1 1 (0, 0, 0.5)");
        EXPECT_EQ(colours.back(), "sq81 2 (0, 0, 0.5)");
        // Slot laidShip1 holds ship 5, and so on down to laidShip5 with ship 1. The list has no
        // free slot (0), so the whole fleet is down, and the hand is empty.
        EXPECT_EQ(LaidList(*e), (std::vector<int32_t>{5, 4, 3, 2, 1}));
        EXPECT_EQ(Num(R(*e).shipInHand), 0);
    }
    EXPECT_THAT(Calls(a), Contains("SHOW(@a.obj3)"));
    EXPECT_THAT(Calls(a), Contains("HIDE(@a.obj4)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj41, @a.obj39)"));
    EXPECT_THAT(Calls(a), Contains("FXSHOWHIDE(@a.obj9, 3, 0, 0, 0, 3000, [1], [2])"));
    for (int32_t ship = 1; ship <= C::kShips; ++ship)
        EXPECT_THAT(Calls(a), Contains("SHOW(@a.ship" + std::to_string(ship) + ")"));
}

// Walks the clock through the chrono: the fade of obj49 at 1100 ms, the label at 10000, then one
// number a second from 29 at 11000 to 0 at 40000. The step at 41000 shows nothing and ends the
// count.
TEST_F(Start, ThePlacementChronoStartsTenSecondsLaterShowsTwentyNineToZeroAndEndsAtFortyOne) {
    host.Advance(1100);
    EXPECT_THAT(Calls(a), Contains("FXSHOWHIDE(@a.obj49, 2, 0, 0, 0, 1500, [1], [2])"));
    EXPECT_EQ(Times(a, "FXSHOWHIDE(@a.obj49"), (std::vector<int64_t>{1100}));
    // 1100 + 8899 = 9999, one millisecond short of the start. The label must still be absent here
    // and appear after the next single millisecond, which pins the delay to exactly 10000 ms.
    host.Advance(8899);
    EXPECT_THAT(CallsOf(a, "DISPLAYLABEL(9, no-id, 25"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf(a, "DISPLAYLABEL"),
                Contains("DISPLAYLABEL(9, no-id, 25, no-id, -100, 35, 255, 0.5, 0.8, 6, 15000)"));
    // The counter stands at 30 when the label appears, yet the first number shown is 29: the count
    // is lowered before it is displayed, so 30 itself is never seen.
    EXPECT_EQ(Num(R(a).placementChrono), 30);
    host.Advance(31000);
    std::vector<std::string> shown;
    // Argument 1 of DISPLAYNUMBER is the number shown; argument 0 is the display slot, which stays
    // 6.
    for (const std::string& c : CallsOf(a, "DISPLAYNUMBER")) shown.push_back(Args(c)[1]);
    std::vector<std::string> expected;
    for (int32_t n = 29; n >= 0; --n) expected.push_back(std::to_string(n));
    EXPECT_EQ(shown, expected);
    EXPECT_THAT(CallsOf(a, "DISPLAYNUMBER").front(), StartsWith("DISPLAYNUMBER(6, 29, 90, 16777215, 0.5, 0.9, 6, 4000)"));
    EXPECT_EQ(Count(a, "SOUNDSTART2(id#102, 60, 50, 90,"), 30u);
    EXPECT_EQ(Times(a, "DISPLAYNUMBER").back(), 40000);
    // From 0 the count drops to -1 without a display, and the method no longer has a timer
    // pending. That is why 31 steps give 30 numbers.
    EXPECT_EQ(Num(R(a).placementChrono), -1);
    EXPECT_FALSE(Pending(a, C::kLanceChronoPlaceBato));
}

TEST_F(Start, TheReadyButtonTellsTheMatchAndCancelsAChronoNotYetStarted) {
    // 5000 ms lies before the chrono's start at 10000, so the click has to cancel a timer that is
    // still waiting rather than a running count.
    host.Advance(5000);
    host.Click(W(a).Entry(48));
    // The ready signal, 3, goes to the match object and not to the opponent's room. The button's
    // own registration is withdrawn with it, so a player reports ready once.
    EXPECT_EQ(match.attributes[aid::AID_BASIC_SIGNAL], QelData(3.0));
    EXPECT_EQ(Registered(a, W(a).Entry(48), 0, C::kOkTir), 0u);
    // Emptied so that a second write of the same value 3 would show; without this the check after
    // the second click could not tell the two apart.
    match.attributes.clear();
    host.Click(W(a).Entry(48));  // withdrawn: nothing
    EXPECT_TRUE(match.attributes.empty());
    // Brings the clock to 45000, past the 41000 at which an uncancelled chrono would have
    // finished. Room b, which did not click, counts its full 30 numbers in the same span.
    host.Advance(40000);
    EXPECT_THAT(CallsOf(a, "DISPLAYNUMBER"), IsEmpty());
    EXPECT_THAT(CallsOf(a, "DISPLAYLABEL(9, no-id, 25"), IsEmpty());
    EXPECT_EQ(Count(b, "DISPLAYNUMBER"), 30u);  // the other side's chrono runs
}

TEST_F(Start, TheRandomFleetButtonLaysTheFleetAgain) {
    // The seating has already laid a random fleet, so its calls must go first. The counts of 1
    // then belong to the button alone.
    Clear();
    host.Click(W(a).Entry(31));
    EXPECT_EQ(Count(a, "SETPARENT(@a.ship1, @a.sq"), 1u);
    EXPECT_EQ(Count(a, "SETPARENT(@a.ship5, @a.sq"), 1u);
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{5, 4, 3, 2, 1}));
}

// ---------------------------------------------------------------- introduction and music

TEST_F(Start, TheIntroductionLooksAtTheRigsTargetThenTheFixedShotAndTwelveSecondsInTheMusic) {
    EXPECT_EQ(match.attributes.size(), 0u);
    EXPECT_THAT(Calls(a), Contains(StartsWith("SOUNDSTART2(id#101, 50, 50, 100, 0, 0, 0,")));
    // The camera stands on obj50 and looks at the object held in that rig's AID_1_523, which the
    // fixture set to rigTarget. Both the rig and its target receive action 6.
    EXPECT_THAT(Calls(a), Contains("SETCAMERA(@a.obj50, 0, 0, 0, @a.rigTarget, 0, 0, 0, 2, 0, 1, 0, 0)"));
    EXPECT_EQ(W(a).Entry(50).attributes[aid::AID_ACTION], QelData(6.0));
    EXPECT_EQ(W(a).rigTarget->attributes[aid::AID_ACTION], QelData(6.0));
    // Mode 1 means the room holds the camera; the mode before it, here 0, is saved so that the
    // reset can give it back.
    EXPECT_EQ(Num(R(a).cameraMode), 1);
    EXPECT_EQ(Num(R(a).savedCameraMode), 0);
    Clear();
    // The length comes from the rig, not from a constant: 3.0 in AID_1_301 becomes 3000 ms. The
    // camera is first released with empty objects, then set on the fixed shot from obj1 to obj18.
    host.Advance(3000);  // the rig's AID_1_301: 3 s
    EXPECT_THAT(CallsOf(a, "SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0)",
                                                     "SETCAMERA(@a.obj1, 0, 0, 0, @a.obj18, 0, 0, 0, 0, 0, 2, 0, 0)"));
    EXPECT_THAT(Calls(a), Contains("BLOCKUSER(0)"));
    EXPECT_EQ(Times(a, "SETCAMERA(@a.obj1,"), (std::vector<int64_t>{3000}));
    // 3000 + 8999 = 11999, so the music is still silent; the next millisecond reaches 12000. The
    // handle it leaves is what the reset later needs to stop the sound.
    host.Advance(8999);
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2(id#124"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2(id#124"), ElementsAre(StartsWith("SOUNDSTART2(id#124, 40, 50, 87, 1, 0, 0, 0)")));
    EXPECT_GT(Num(R(a).musicHandle), 0);
}

TEST_F(Rooms, AnIntroductionEndsAPresetInForceAndTheResetAppliesItAgain) {
    Element& a = MakeRoom("a");
    // The key has to come before the signal, since keys are ignored once the room holds the
    // camera. The preset puts the room in mode 2, which is the mode the introduction then saves.
    host.PressKey(117);  // F6
    ASSERT_EQ(Num(R(a).cameraPreset), 4);
    Signal(a, 1);
    EXPECT_EQ(Num(R(a).cameraMode), 1);
    EXPECT_EQ(Num(R(a).savedCameraMode), 2);
    EXPECT_EQ(Num(R(a).cameraPreset), 4);  // kept for the reset
    Clear();
    host.PressKey(114);  // no key works while the room holds the camera
    EXPECT_THAT(Calls(a), IsEmpty());
    // Run directly, with no wait for the end of a battle. The saved mode 2 comes back, and preset
    // 4 is applied again by placing obj55.
    host.RunIndex(a, C::kFinPlanFixeMap);
    EXPECT_EQ(Num(R(a).cameraMode), 2);
    EXPECT_EQ(Num(R(a).cameraPreset), 4);
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.obj55, 5, 25, 100, 150)"));
    // With no preset the reset gives the default view back and mode 0.
    Element& b = MakeRoom("b");
    // Room b was created after the F6 press and so has no preset. Its saved mode is 0, which leads
    // to the release of the camera without any placing of obj55.
    Signal(b, 1);
    Clear();
    host.RunIndex(b, C::kFinPlanFixeMap);
    EXPECT_EQ(Num(R(b).cameraMode), 0);
    EXPECT_THAT(CallsOf(b, "SETCAMERA"), ElementsAre(StartsWith("SETCAMERA(empty, 0, 0, 0, empty,")));
    EXPECT_THAT(CallsOf(b, "SETPOSITION"), IsEmpty());
}

// ---------------------------------------------------------------- shot cameras

class Cameras : public Rooms {
protected:
    // One room with the state that the shot cameras read set by hand: mode 1, the projectile, and
    // a square for each side. No battle is started, so no chrono or music timer mixes with the
    // camera's own.
    Element& a = MakeRoom("a");
    void SetUp() override {
        R(a).cameraMode = QelData(1.0);
        R(a).projectile = Obj(W(a).Entry(27));
        R(a).incomingSquare = Obj(W(a).Square(30));
        R(a).clickedSquare = Obj(W(a).Target(31));
        Clear();
    }
};

TEST_F(Cameras, TheFollowCameraRidesOnTheProjectileAndGlidesBackToTheFixedShot) {
    // Distinct coordinates for the eye, the target and the square let the glides below be checked
    // as differences, since a swapped object or axis would give other numbers.
    host.MoveObject(W(a).Entry(1), 100, 200, 300);   // the fixed shot's eye
    host.MoveObject(W(a).Entry(18), 10, 20, 30);     // and its target
    host.MoveObject(W(a).Square(30), 1, 2, 3);
    host.RunIndex(a, C::kFaitBougerCamTir2);
    const std::vector<std::string> calls = Calls(a);
    ASSERT_GE(calls.size(), 17u);
    // The order matters: the carrier obj23 is hung on the projectile and offset before the eye is
    // placed on it, and the look-at point obj51 is set 50 above the projectile before the camera
    // takes both.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 13),
              (std::vector<std::string>{
                  "STOPLOGIC(id#91)", "ASKQUESTION(3100, no-id)", "BLOCKUSER(1)",
                  "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 1, 0, 0)", "SETPARENT(@a.obj40, @a.obj1)",
                  "SETPOSITION(@a.obj40, 5, 0, 0, 0)", "SETPARENT(@a.obj23, @a.obj27)",
                  "SETPOSITION(@a.obj23, 5, 1000, 500, -1000)", "SETPARENT(@a.obj40, @a.obj23)",
                  "SETPOSITION(@a.obj40, 5, 0, 0, 0)", "SETPARENT(@a.obj51, @a.obj27)",
                  "SETPOSITION(@a.obj51, 5, 0, 50, 0)",
                  "SETCAMERA(@a.obj40, 0, 0, 0, @a.obj51, 0, 0, 0, 0, 0, 1, 0, 0)"}));
    EXPECT_THAT(calls[13], StartsWith("STARTANIMTRANSLATE2(@a.obj40, 0, -500, 0, 1, 1, 1, empty, empty)"));
    EXPECT_THAT(calls[14], StartsWith("STARTANIMTRANSLATE2(@a.obj23, -1000, 0, 0, 1, 1, 1, empty, empty)"));
    // The eye, at (1000, 500, -1000), glides onto the fixed eye in 1.5 s from 2300 ms on.
    Clear();
    // The glide is the fixed eye minus the current one: 100 - 1000 = -900, 200 - 500 = -300, 300 +
    // 1000 = 1300. It ends at 2300 + 1500 = 3800 ms.
    host.Advance(2300);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj40, @a.obj1)"));
    EXPECT_THAT(Calls(a), Contains(StartsWith("STARTANIMTRANSLATE(@a.obj40, -900, -300, 1300, 1.5, 2, 1, ")));
    // The target snaps above the shot's square, then glides onto the fixed target.
    Clear();
    // At 3000 ms the target stands 50 above square 30, at (1, 52, 3). Reaching (10, 20, 30) takes
    // (9, -32, 27), and one second ends the glide at 4000, before the cut to the fixed shot at
    // 4300.
    host.Advance(700);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj51, @a.sq30)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj51, @a.obj18)"));
    EXPECT_THAT(Calls(a), Contains(StartsWith("STARTANIMTRANSLATE(@a.obj51, 9, -32, 27, 1, 2, 1, ")));
    Clear();
    host.Advance(1300);  // 4300: the fixed shot again
    EXPECT_THAT(CallsOf(a, "SETCAMERA"), ElementsAre(StartsWith("SETCAMERA(empty,"),
                                                     "SETCAMERA(@a.obj1, 0, 0, 0, @a.obj18, 0, 0, 0, 0, 0, 2, 0, 0)"));
    EXPECT_EQ(Times(a, "SETCAMERA(@a.obj1,"), (std::vector<int64_t>{4300}));
}

// An introduction while the room already holds the camera: its sound and the block only; no
// preset is taken over, no rig is asked and no camera or timer is set.
TEST_F(Cameras, AnIntroductionWhileTheRoomHoldsTheCameraOnlySoundsAndBlocks) {
    // A marker unlike the current mode 1. Had the introduction saved the mode again, 1 would
    // replace the 7, and the reset would later return to the room's own camera instead of the
    // player's.
    R(a).savedCameraMode = QelData(7.0);
    host.RunIndex(a, C::kPlanIntro);
    EXPECT_THAT(Calls(a), ElementsAre("STOPLOGIC(id#" + std::to_string(C::kPlanIntro) + ")",
                                      StartsWith("SOUNDSTART2(id#101, 50, 50, 100, 0, 0, 0,"), "BLOCKUSER(1)"));
    EXPECT_EQ(Num(R(a).cameraMode), 1);
    EXPECT_EQ(Num(R(a).savedCameraMode), 7);
    EXPECT_EQ(W(a).Entry(50).attributes.count(aid::AID_ACTION), 0u);
}

TEST_F(Cameras, WithoutTheRoomsCameraTheShotsOnlyBlockAndTheSinkingStillReturns) {
    // In mode 2 the player's preset has the camera. The follow and hit shots must then move
    // nothing and leave no timer, while the sinking still schedules both of its returns.
    R(a).cameraMode = QelData(2.0);
    host.RunIndex(a, C::kFaitBougerCamTir2);
    EXPECT_THAT(Calls(a), ElementsAre("STOPLOGIC(id#91)", "ASKQUESTION(3100, no-id)", "BLOCKUSER(1)"));
    Clear();
    host.RunIndex(a, C::kCamTouche);
    EXPECT_THAT(Calls(a), ElementsAre("STOPLOGIC(id#96)", "BLOCKUSER(1)"));
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    Clear();
    host.RunIndex(a, C::kCamCoule);
    EXPECT_THAT(CallsOf(a, "SETCAMERA"), IsEmpty());
    EXPECT_TRUE(Pending(a, C::kRetourCam));
    EXPECT_TRUE(Pending(a, C::kRetourCible));
}

TEST_F(Cameras, AHitIsSeenCloseAndASinkingFromHighAboveDroppingTheHitsReturns) {
    // With shooterSide at 1 the hit is looked for on the target board, at clickedSquare (tq31).
    // The follow camera test leaves it unset and gets incomingSquare (sq30).
    R(a).shooterSide = QelData(1.0);
    host.MoveObject(W(a).Target(31), 10, 20, 30);
    // The glide's end is the square plus the offset: 10 + 0, 20 + 5000, 30 - 300. As the eye
    // starts at the origin, the movement is (10, 5020, -270) itself.
    host.RunIndex(a, C::kCamTouche);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj40, @a.tq31)"));
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.obj51, 5, 0, 5000, 0)"));
    EXPECT_THAT(Calls(a), Contains("SETCAMERA(@a.obj40, 0, 0, 0, @a.obj51, 0, 0, 0, 0, 0, 1, 0, 0)"));
    // The eye stood at the origin: it glides to (0, 5000, -300) over the square.
    EXPECT_THAT(Calls(a), Contains(StartsWith("STARTANIMTRANSLATE(@a.obj40, 10, 5020, -270, 1.5, 2, 1, ")));
    // The sinking starts while the hit's returns are still waiting. It must stop them first, or
    // the eye would be pulled back in the middle of the view from above.
    host.Advance(1000);
    Clear();
    host.RunIndex(a, C::kCamCoule);
    EXPECT_THAT(CallsOf(a, "STOPLOGIC"), ElementsAre("STOPLOGIC(id#95)", "STOPLOGIC(id#94)", "STOPLOGIC(id#93)",
                                                     "STOPLOGIC(id#92)", "STOPLOGIC(id#96)"));
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.obj40, 5, 0, 100000, -500)"));
    EXPECT_THAT(Calls(a), Contains("SETCAMERA(@a.obj40, 0, 0, 0, @a.tq31, 0, 0, 0, 0, 0, 1, 0, 0)"));
    EXPECT_THAT(Calls(a), Not(Contains("BLOCKUSER(1)")));
    // Runs to 6000 ms, long enough for leftover returns to show. One time per list means that only
    // the sinking's own steps ran: eye at 3100, target at 3500, fixed shot at 5100.
    host.Advance(5000);
    EXPECT_EQ(Times(a, "GETPOSITION(@a.obj40"), (std::vector<int64_t>{1000 + 2100}));
    EXPECT_EQ(Times(a, "GETPOSITION(@a.obj51"), (std::vector<int64_t>{1000 + 2500}));
    EXPECT_EQ(Times(a, "SETCAMERA(@a.obj1,"), (std::vector<int64_t>{1000 + 4100}));
}

// ---------------------------------------------------------------- the board reset

class Reset : public Rooms {
protected:
    // One room whose battle is started by writing signal 1, without an opponent. The random fleet
    // lies on the board, and the chrono and music timers are already counting when each test
    // begins.
    Element& a = MakeRoom("a");
    void SetUp() override { Signal(a, 1); }
    // The method keys a call names, in order ("id#37" ...), from calls whose first argument is a pile.
    static std::vector<std::string> Keys(const std::vector<std::string>& calls) {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            // Every call passed in must contain "id#": otherwise the position is npos and substr
            // throws. Args would not do here, because the commas and brackets inside a pile would
            // split the call in the wrong places.
            const size_t at = c.find("id#");
            out.push_back(c.substr(at, c.find(',', at) - at));
        }
        return out;
    }
};

TEST_F(Reset, TheInteractionGoesOffButTheExitButtonStays) {
    // 11000 ms falls between the chrono's start at 10000 and the music's at 12000. The first run
    // of the reset therefore meets a running chrono but no sound to stop.
    host.Advance(11000);  // the placement chrono runs
    ASSERT_TRUE(Pending(a, C::kLanceChronoPlaceBato));
    Clear();
    host.RunIndex(a, C::kNettoiTou1);
    EXPECT_THAT(CallsOf(a, "STOPLOGIC"), ElementsAre("STOPLOGIC(id#87)", "STOPLOGIC(id#52)", "STOPLOGIC(id#22)",
                                                     "STOPLOGIC(id#21)"));
    EXPECT_FALSE(Pending(a, C::kLanceChronoPlaceBato));
    EXPECT_THAT(CallsOf(a, "SOUNDSTOP"), IsEmpty());  // no music yet
    const std::vector<std::string> withdrawn = CallsOf(a, "CALLBACKONEVENT");
    // The full list in order, so a registration added at the battle start but forgotten here, or
    // one withdrawn too many, fails the test.
    EXPECT_THAT(Keys(withdrawn), ElementsAreArray({"id#37", "id#38", "id#39", "id#40", "id#41", "id#24", "id#26",
                                                  "id#23", "id#36", "id#77", "id#78", "id#53", "id#85", "id#86"}));
    for (const std::string& c : withdrawn) EXPECT_NE(c.find(", 0, id#"), std::string::npos) << c;  // switched off
    for (Object* o : {&W(a).Ship(1), &W(a).Square(7), &W(a).Entry(31), &W(a).Entry(32), &W(a).Entry(48)})
        EXPECT_EQ(host.Click(*o), 0) << o->name;
    // The exit button still answers and asks question 2707, where the five objects before it give
    // 0. A player can thus leave at any point of the reset.
    EXPECT_EQ(host.Click(W(a).Entry(54)), 1);
    EXPECT_EQ(host.questions.back().text, 2707);
    // Music playing: stopped and its handle cleared.
    host.Advance(2000);
    // The clock is now at 13000. The music began at 12000 although this step had already run once,
    // so the step leaves a waiting music timer alone and stops only a sound that has a handle.
    ASSERT_GT(Num(R(a).musicHandle), 0);
    const std::string handle = std::to_string(static_cast<int>(Num(R(a).musicHandle)));
    Clear();
    host.RunIndex(a, C::kNettoiTou1);
    EXPECT_THAT(CallsOf(a, "SOUNDSTOP"), ElementsAre(StartsWith("SOUNDSTOP(" + handle + ")")));
    EXPECT_EQ(Num(R(a).musicHandle), 0);
}

TEST_F(Reset, TheSceneIsPutBackAsBeforeABattle) {
    C& r = R(a);
    // From here to the clear the room is put in disorder on purpose, with values unlike those of a
    // fresh room, so that the checks after the reset cannot pass on state that was never touched.
    host.Click(W(a).Ship(3));  // in hand
    r.playerLeaving = QelData(1.0);
    r.shipTurn2 = QelData(1.0);
    r.firePoolInUse = Repeat(QelData(1.0), 20);
    r.smokePoolInUse = Repeat(QelData(1.0), 20);
    r.shootCellPile = Repeat(QelData(-1.0), 81);
    r.sunkSquares = Pile({QelData(40.0), QelData(39.0), QelData(38.0)});
    // The vectors count from 0 and the names from 1: fires[4] is fire5 and smoke[6] is smoke7, the
    // names expected in the trace below.
    host.SetParent(*W(a).fires[4], &W(a).Ship(1));
    host.SetParent(*W(a).smoke[6], &W(a).Square(12));
    host.SetParent(*host.FindObject("a.puff7a"), &W(a).Square(13));
    Clear();
    host.RunIndex(a, C::kNettoiTou);
    EXPECT_THAT(Calls(a).front(), "STOPLOGIC(id#29)");
    EXPECT_THAT(Calls(a), Contains("BLOCKUSER(0)"));
    EXPECT_EQ(Num(r.playerLeaving), 0);
    // Both boards sea-coloured, three calls a square.
    const std::vector<std::string> colours = Colourings(a);
    // Three channels on 2 x 81 squares make 486 calls, against 324 at the battle start. The extra
    // call per square sets channel 4 to (0, 0, 0).
    EXPECT_EQ(colours.size(), 3u * 2 * 81);
    EXPECT_EQ(colours[0], "tq1 1 (0, 0, 0.5)");
    EXPECT_EQ(colours[2], "tq1 4 (0, 0, 0)");
    EXPECT_EQ(colours.back(), "sq81 4 (0, 0, 0)");
    // The ships go to the holder and then to the store, hidden; the hand is left as it was.
    for (int32_t ship = 1; ship <= C::kShips; ++ship) {
        EXPECT_EQ(host.ObjectAt(W(a).Ship(ship).parent), &W(a).Entry(30)) << ship;
        EXPECT_FALSE(W(a).Ship(ship).shown) << ship;
    }
    // The stop at obj10 is visible only in the trace, since the parent that remains at the end is
    // obj30.
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.ship3, @a.obj10)"));
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.ship3, 3, 0, 0, 0)"));
    EXPECT_EQ(Num(r.shipInHand), 1);
    for (int32_t entry : {9, 33}) {
        EXPECT_EQ(host.ObjectAt(W(a).Entry(entry).parent), &W(a).Entry(30)) << entry;
        EXPECT_FALSE(W(a).Entry(entry).shown) << entry;
    }
    EXPECT_EQ(host.ObjectAt(W(a).Entry(1).parent), &W(a).Entry(19));
    EXPECT_FALSE(W(a).Entry(3).shown);
    EXPECT_FALSE(W(a).Entry(11).shown);
    // Pools and sinking effects dark under their homes.
    EXPECT_EQ(host.ObjectAt(W(a).fires[4]->parent), &W(a).Entry(14));
    EXPECT_THAT(Calls(a), Contains("FXSETPARAM(@a.fire5, 0, 0, 360, -1, -1)"));
    EXPECT_EQ(host.ObjectAt(W(a).smoke[6]->parent), &W(a).Entry(47));
    EXPECT_THAT(Calls(a), Contains("FXSETPARAM(@a.puff7b, 0, 0, 360, -1, -1)"));
    EXPECT_EQ(host.ObjectAt(host.FindObject("a.puff7b")->parent), W(a).smoke[6]);
    // The spare child of the smoke group is no particle system, so the reset has to pick children
    // by kind before it sets effect parameters.
    EXPECT_THAT(Calls(a), Not(Contains(StartsWith("FXSETPARAM(@a.spare7"))));
    for (int32_t ship = 1; ship <= C::kShips; ++ship) {
        EXPECT_EQ(host.ObjectAt(W(a).fleetSinks[ship - 1]->parent), &W(a).Entry(22));
        EXPECT_THAT(Calls(a), Contains("FXSETPARAM(@a.mapsink" + std::to_string(ship) + ", 0, 0, 360, -1, -1)"));
    }
    // The piles read fresh where the room reads them.
    for (int32_t i = 1; i <= 20; ++i) {
        EXPECT_EQ(Num(*r.firePoolInUse.PileAt(i)), 0) << i;
        EXPECT_EQ(Num(*r.smokePoolInUse.PileAt(i)), 0) << i;
    }
    // Five zeros go in front of the old content: 40, 39, 38 becomes 0, 0, 0, 0, 0, 40, 39, 38.
    // Entries past the fifth are therefore stale, and the pile's size says nothing about sunk
    // squares.
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(Num(*r.sunkSquares.PileAt(i)), 0) << i;
    EXPECT_EQ(Num(*r.sunkSquares.PileAt(6)), 40);  // what it held follows
    for (int32_t cell = 1; cell <= C::kCells; ++cell) {
        EXPECT_EQ(Num(*r.shootCellPile.PileAt(cell)), 0) << cell;
        // The two boards mark an empty cell differently: 0 in shootCellPile, an object without an
        // id in fleetCellPile. Code that tests for a free cell must use the right one.
        EXPECT_TRUE(r.fleetCellPile.PileAt(cell)->GetSITID().IsNone()) << cell;
    }
    for (const QelData* m : {&r.shipTurn1, &r.shipTurn2, &r.shipTurn3, &r.shipTurn4, &r.shipTurn5}) EXPECT_EQ(Num(*m), 0);
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_THAT(Calls(a).back(), "HIDE(@a.obj11)");
    // With an empty hand a click on the board finds no ship to lay.
    host.SetParent(W(a).Ship(3), nullptr);
    // shipInHand still reads 1 here, as the reset left it. The click gives just sound 109, so the
    // flag alone does not make a ship available.
    Clear();
    host.Click(W(a).Square(40));
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), ElementsAre(StartsWith("SOUNDSTART2(id#109, 50, 50, 100, 0, 0, 0,")));
}

}  // namespace
