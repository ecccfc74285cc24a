// The run: the preparation on load, collecting up to the tenth object and its reports, the exit
// question with both answers, the message objects and the ambient noise cycle.
#include "collection_fixture.h"
#include "random_draws.h"

using namespace collection_test;

namespace {

class Load : public Run402 {};

TEST_F(Load, APlayerGetsTheCameraTheWatchesTheShownObjectsAndTheStartMessage) {
    Make(0);
    host.Activate(*e, 7);
    const std::vector<std::string> calls = Calls();
    // The slice below reads up to element 15, so a shorter trace has to end the test here, before
    // an iterator passes the end.
    ASSERT_GE(calls.size(), 20u);
    // The order matters for the camera: 0.4, the value on foot, is set first, and 0.8 follows from
    // the F2 preset. Key codes 113 to 117 are F2 to F6 and are bound to entries 12 to 16, CameraF2
    // to CameraF6.
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, calls.begin() + 16),
                ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)",
                            "STARTLOGIC(" + K(C::kTestCamera) + ", 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                            "SHOW3DLABELS(0, 1)", "SETCAMERAPOS(0.8)", "CHANGEKEYBINDING(113, id#12)",
                            "CHANGEKEYBINDING(114, id#13)", "CHANGEKEYBINDING(115, id#14)",
                            "CHANGEKEYBINDING(116, id#15)", "CHANGEKEYBINDING(117, id#16)", "SETSHADOWLIGHTS(3, 5)",
                            "SETSHADOWCASTER(@user, 4)", "GETPILESIZE([@o11, @o12], 0, 0)"));
    std::vector<std::string> watched;
    // The watches follow the piles: two watched objects, then the ten to collect, then the four
    // messages, 16 in all.
    for (int32_t n : {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16})
        watched.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    EXPECT_THAT(CallsOf("WATCH"), ::testing::ElementsAreArray(watched));
    std::vector<std::string> shown;
    for (int32_t n = 1; n <= 10; ++n) shown.push_back("SHOW(" + O(n) + ")");
    EXPECT_THAT(CallsOf("SHOW"), ::testing::ElementsAreArray(shown));
    EXPECT_EQ(qel::test::PileNumbers(r().objectPile).size(), 20u);
    // The flag of object n is entry n + 10. Make wrote 1 in all ten, so a 0 here can come from the
    // load alone.
    for (int32_t n = 1; n <= 10; ++n) {
        QelData flag;
        ASSERT_TRUE(r().objectPile.PileEntry(n + 10, flag));
        EXPECT_EQ(Num(flag), 0) << n;
    }
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 28, "0.15", "0.9", 15000)));
    QelData handed;
    // Make wrote the controller on the run; it is read back from the user, to whom the load hands
    // it.
    ASSERT_TRUE(host.GetAttribute(host.User().sit, aid::AID_CONTROLLER, handed));
    EXPECT_TRUE(handed == Obj(*objects[kController]));
    EXPECT_THAT(Calls(), Contains("STARTLOGIC(" + K(C::kCheckMontureJoueur) + ", 2109, -1, empty)"));
    // The load plays the first noise at once instead of waiting for a timer, which is why the
    // Noise tests begin at the second.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(C::kNoise1, 90, 0)));
}

// A watched pile that declares room for three entries but holds two: the watch loop runs to the
// size the engine gives in slot 1, its third turn on the last object found.
TEST_F(Load, TheWatchLoopRunsToTheSizeTheWatchedPileDeclares) {
    Make(0);
    QelData watched = Pile({Obj(*objects[kExit]), Obj(*objects[kSecondWatched])});
    // Raises the size the pile declares to 3 while it still holds two objects.
    watched.SetDoubleMaxValue(3);
    Write(aid::AID_CLICKABLE_PILE, watched);
    host.Activate(*e, 7);
    // pileCount takes the declared size and bounds the loop; pileCount2 takes the number of
    // entries held.
    EXPECT_EQ(Num(r().pileCount), 3);
    EXPECT_EQ(Num(r().pileCount2), 2);
    const std::vector<std::string> calls = CallsOf("WATCH");
    ASSERT_GE(calls.size(), 3u);
    // Entry 3 yields no object, so the variable still holds o12 from the second turn and o12 is
    // watched twice.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 3),
                ElementsAre("WATCH(@user, @o11, 0, -1, 1)", "WATCH(@user, @o12, 0, -1, 1)",
                            "WATCH(@user, @o12, 0, -1, 1)"));
    EXPECT_EQ(calls.size(), 17u);  // then the ten objects and the four messages
}

TEST_F(Load, ForANonPlayerTheCameraStartAndTheLabelsAreSkipped) {
    Make(0);
    // Slot 1 is where ISPLAYER leaves its answer, so writing 0 there makes the user a non-player.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    host.Activate(*e, 7);
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));  // only CameraF2's test
    EXPECT_FALSE(Pending(C::kTestCamera));
    // The watches do not depend on the player test: all 16 are set, as for a player.
    EXPECT_EQ(CallsOf("WATCH").size(), 16u);
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 28, "0.15", "0.9", 15000)));
}

class Collect : public LoadedRun {};

// Object 3 keeps its flag in entry 13, and that flag is what makes a second meeting harmless: it
// is checked before the sound, the hiding and the count.
TEST_F(Collect, AReachedObjectIsCollectedOnceWithItsSoundFlagAndCount) {
    Meet(3);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(C::kCollectSound, 100, 15)));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o3)"));
    QelData flag;
    ASSERT_TRUE(r().objectPile.PileEntry(13, flag));
    EXPECT_EQ(Num(flag), 1);
    EXPECT_EQ(Num(r().collectedCount), 1);
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 30, "0.05", "0.8", 45000)));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 1, 80, 255, 0.2, 0.82, 0, 45000)"));
    // The display starts its own next run, so one collected object keeps the count on screen from
    // then on.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(" + K(C::kAffichScore) + ", 40999, -1, empty)"));
    Clear();
    Meet(3);  // its flag is 1
    Meet(4, 1);  // not a meeting
    EXPECT_THAT(Calls(), Not(Contains(Like("SOUNDSTART2*"))));
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_EQ(Num(r().collectedCount), 1);
}

// The label and number last 45000 ms but are renewed after 40999, about four seconds before they
// would vanish, so the count does not blink.
TEST_F(Collect, TheCountIsRenewedEvery40999MsEvenAfterTheEnd) {
    CollectObjects(1, 10);
    Clear();
    // The ten meetings each start the display's timer, yet one number appears when it falls due: a
    // new start replaces the pending one, and the wait counts from the last object.
    Advance(40998);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 10, 80, 255, 0.2, 0.82, 0, 45000)"));
}

TEST_F(Collect, TheTenthObjectShowsTheCountThenTheResultAndReports3000MsLater) {
    CollectObjects(1, 9);
    // Nine objects must leave the reports unscheduled; the tenth alone starts them.
    EXPECT_FALSE(Pending(C::kPasseInfoAsp));
    Clear();
    Meet(10);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 10, 80, 255, 0.2, 0.82, 0, 45000)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre(Sound(C::kCollectSound, 100, 15), Sound(C::kEndSound1, 100, 0),
                            Sound(C::kEndSound2, 100, 1000)));
    // The handle is still the 0 that Init gave it, since nothing stores a sound's handle there.
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(0)"));
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 30, "0.05", "0.8", 45000), Label(8, 29, "0.15", "0.75", 10000)));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(" + K(C::kPasseInfoAsp) + ", 3000, -1, empty)"));
    Advance(2999);
    EXPECT_THAT(Reports(), IsEmpty());
    Advance(1);
    // The 20 is scoreValue as Init set it, not the number of objects, which is 10 here.
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 7, 20)", "QELLOGTOASP(no-id, 52, 20001)"));
    EXPECT_FALSE(Pending(C::kPasseInfoAsp));
    Clear();
    // The flag of object 10 is already 1, so the count stays at 10 and the end sequence is not
    // started again.
    Meet(10);
    EXPECT_EQ(Num(r().collectedCount), 10);
    EXPECT_FALSE(Pending(C::kPasseInfoAsp));
}

// A load starts the run again: no object counted, every flag down.
TEST_F(Collect, ALoadStartsTheCountAndTheFlagsAgain) {
    CollectObjects(1, 3);
    Run(C::kOnLoad);
    EXPECT_EQ(Num(r().collectedCount), 0);
    Clear();
    // Object 2 was collected before the load, so it can be hidden again only if its flag was
    // cleared, and the number shown is 1, not 4.
    Meet(2);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o2)"));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 1, 80, 255, 0.2, 0.82, 0, 45000)"));
}

// An object in two piles takes both actions: collected, then its message shown.
TEST_F(Collect, AnObjectThatIsAlsoAMessageObjectIsCollectedAndShowsItsText) {
    QelData messages = r().messagePile;
    // Puts object 5 in message entry 2 as well. The collecting and the message check are separate
    // steps and the first does not end the event, so both sounds play, in that order, while the
    // count rises by one.
    messages.PileSet(2, Obj(*objects[5]));
    r().messagePile = messages;
    Meet(5);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(C::kCollectSound, 100, 15), Sound(C::kMessageSound, 90, 500)));
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 30, "0.05", "0.8", 45000), Label(8, 5, "0.15", "0.75", 10000)));
    EXPECT_EQ(Num(r().collectedCount), 1);
}

TEST_F(Collect, AMessageObjectPlaysItsSoundAndShowsItsText) {
    // This is o15, entry 3 of the message pile. It is in neither of the other two piles, so
    // nothing is counted and no question is asked.
    Meet(kFirstMessage + 2);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(C::kMessageSound, 90, 500)));
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 5, "0.15", "0.75", 10000)));
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_EQ(Num(r().collectedCount), 0);
}

class Exit : public LoadedRun {};

TEST_F(Exit, OnlyTheFirstWatchedObjectAsksAndAYesSendsItsExitCode) {
    // The second watched object stores its position but asks nothing; the question belongs to
    // position 1.
    Meet(kSecondWatched);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Meet(kExit, 1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Meet(kExit);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37004, " + K(C::kSortir) + ")"));
    Clear();
    Answer(1);
    // Position 1 picks 30401 from the exit codes. A yes just reports and leaves the user where it
    // is.
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 5, 30401)"));
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
}

// The answer looks up the position when it arrives, not when the question was asked. Meeting o12
// in between changes it from 1 to 2, so a yes sends 30402 and a no leads to the second return
// point, o18. Answering does not reset it, which lets the second answer use it too.
TEST_F(Exit, TheAnswerUsesThePositionTheLatestEventLeft) {
    Meet(kExit);
    Meet(kSecondWatched);
    Clear();
    Answer(1);
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 5, 30402)"));
    Clear();
    Answer(0);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, " + O(kReturn2) + ")"));
}

TEST_F(Exit, ANoPutsTheMountOrTheUserOnFootBackAtTheReturnPoint) {
    struct Case {
        bool mounted;
        std::string moved;
    };
    Write(aid::AID_4_745, Pile({QelData(7.0), QelData(45.0)}));  // the world's: the stay leaves it alone
    // With a mount, the calls name the mount alone and never the user; without one, the same five
    // calls name the user.
    for (const Case& c : {Case{true, O(kMount)}, Case{false, "@user"}}) {
        Mounted(c.mounted);
        Meet(kExit);
        Clear();
        Answer(0);
        EXPECT_EQ(qel::test::PileNumbers(host.read(*e, aid::AID_4_745)), (std::vector<double>{7, 45}));
        // The whole trace is compared, so the order counts: the object is hidden before it gets
        // its new parent and position, and the show effect comes last, once it is in place.
        EXPECT_THAT(Calls(), ElementsAre("HIDE(" + c.moved + ")", "CHANGEMOVINGANIMATIONSPEEDS(" + c.moved + ", 0)",
                                         "SETPARENT(" + c.moved + ", " + O(kReturn1) + ")",
                                         "SETPOSITION(" + c.moved + ", 5, 0, 0, 0)",
                                         "FXSHOWHIDE(" + c.moved + ", 1, 100, 50, 100, 1000, empty, empty)"))
            << c.mounted;
        EXPECT_THAT(Reports(), IsEmpty());
    }
}

class Noise : public LoadedRun {};

// Eight runs over seven sounds show the wrap: the first six play noises 2 to 7, the seventh
// returns to noise 1 and the eighth plays noise 2 again.
TEST_F(Noise, TheSevenSoundsCycleWithTheFourthSofterAndADelayFrom4000To5000) {
    std::vector<std::string> played;
    for (int32_t run = 0; run < 8; ++run) {
        Clear();
        Run(C::kGestionBruit);
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        ASSERT_EQ(sounds.size(), 1u);
        played.push_back(sounds[0]);
        // The script leaves the delay it drew in work, where the range can be read without knowing
        // the draw.
        EXPECT_GE(Num(r().work), 4000);
        EXPECT_LE(Num(r().work), 5000);
        // The script stops its own pending run before it starts the next. Called directly as here,
        // it would otherwise leave the earlier run waiting beside the new one, and two cycles
        // would play.
        EXPECT_EQ(CallsOf("STOPLOGIC").front(), "STOPLOGIC(" + K(C::kGestionBruit) + ")");
    }
    // the load played the first: this cycle starts at the second
    EXPECT_THAT(played, ElementsAre(Sound(C::kNoise1 + 1, 90, 0), Sound(C::kNoise1 + 2, 90, 0),
                                    Sound(C::kNoise1 + 3, 85, 1500), Sound(C::kNoise1 + 4, 90, 0),
                                    Sound(C::kNoise1 + 5, 90, 0), Sound(C::kNoise1 + 6, 90, 0),
                                    Sound(C::kNoise1, 90, 0), Sound(C::kNoise1 + 1, 90, 0)));
}

TEST_F(Noise, TheNextRunComesTenTimesTheDrawAfter4000Ms) {
    // The lowest and the highest draw give the ends of the range; the middle one its slope.
    for (const int32_t draw : {0, 32767, 16384}) {
        // Fixes the generator so that the script's next draw is the given number.
        qel::test::SeedNext(C::QelRandom(), draw);
        Clear();
        Run(C::kGestionBruit);
        // Draw 0 gives 4000 and draw 32767 gives 100 * 10 + 4000 = 5000. Draw 16384 gives about
        // 4500.015, which shows that the delay is not rounded to a whole number.
        const double delay = draw * 100.0 / 32767.0 * 10 + 4000;
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ElementsAre("STARTLOGIC(" + K(C::kGestionBruit) + ", " + host.Describe(QelData(delay)) + ", -1, empty)"))
            << draw;
    }
}

}  // namespace
