// The scene's start, its click game (the code register, its two codes, the press lock), the
// exit click and the seat, the leave answers and the ambient cycle.
#include "kiosk1207_fixture.h"

using namespace kiosk1207_test;

namespace {

class Load : public Kiosk {};

TEST_F(Load, WatchesTheClickablesThenMakesTheTwentyGameObjectsClickableAndArmsTheAmbience) {
    Make();
    // The order is part of the expectation: the user is fetched before anything is watched for
    // that user.
    std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "SETCAMERAPOS(0.8)",
                                         "SETFRICTION(@user, -3, 0, 0, 0)", "SETSHADOWLIGHTS([@light1], [@light2])",
                                         "GETPILESIZE([@exit, @window], empty, empty)"};
    // The window is watched and clickable like the exit, since both stand in clickablePile; only a
    // click tells them apart.
    for (const char* o : {"@exit", "@window"}) {
        expected.push_back(std::string("WATCH(@user, ") + o + ", 0, -1, 1)");
        expected.push_back(std::string("CALLBACKONEVENT(") + o + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    }
    for (int32_t p = 1; p <= 20; ++p) expected.push_back("CALLBACKONEVENT(" + O(p) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    expected.push_back("STARTLOGIC(id#15, 5000, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    // The loop stops at the first index past the twentieth object.
    EXPECT_EQ(Num(r().loopIndex), 21);
    Clear();
    // Exactly the first delay, so the cycle has run once and played its first step.
    Advance(5000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#25, 50, 50, 90, 0, 0, 0, empty)"));
}

class Game : public LoadedKiosk {};

TEST_F(Game, AGameClickSoundsPressesTheMovingPartAndEntersItsPosition) {
    Click(3);
    // Two lookups for one click: the first searches the clickable pile for an exit, the second
    // finds the position among the game objects.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @o3, -1)"), Like("CHECKPILE(*, 1000, @o3, -1)"),
                                     "SOUNDSTART2(id#23, 50, 50, 100, 0, 0, 0, 0)",
                                     "STARTANIMTRANSLATE2(@o27, 0, 20, 0, 0.05, 9, 1, 0, id#17)",
                                     Like("FLOOR(19.99*, empty)"), "FLOOR(159983.1, empty)"));
    // 159999 modulo 8000 is 7999, and 7999 × 20 + 3 = 159983.
    EXPECT_EQ(Register(), 159983);
    EXPECT_EQ(Num(r().busy), 1);
    // Busy: the next click is ignored until the press ends.
    Clear();
    // Click, unlike Press, does not end the animation, so the lock set by the click on 3 still
    // holds.
    Click(20);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(Register(), 159983);
    End(C::kfinAnimObjet);
    EXPECT_EQ(Num(r().busy), 0);
    Press(20);
    // The ignored click left no trace: 159983 modulo 8000 is 7983, and 7983 × 20 + 20 = 159680.
    EXPECT_EQ(Register(), 159680);
}

// The register is not reset between the runs, so each one starts on what the previous left. The
// run 5, 1, 7, 2 gives 40000 + 400 + 140 + 2 = 40542.
TEST_F(Game, FourClicksLeaveTheirOwnCodeWhateverCameBefore) {
    const std::vector<std::vector<int32_t>> runs = {{1, 2, 3, 4}, {19, 19, 19, 19}, {5, 1, 7, 2}};
    for (const auto& run : runs) {
        for (int32_t p : run) Press(p);
        // The plain sum holds as long as 400 a + 20 b + c stays below 8000 for the first three
        // positions. A run beginning with 20 would reach that limit and wrap round in the modulo.
        EXPECT_EQ(Register(), 8000.0 * run[0] + 400.0 * run[1] + 20.0 * run[2] + run[3]);
    }
}

TEST_F(Game, TheFirstCodeMovesAndFilmsItsTargetOnceAndTheCameraComesBack) {
    // Three of the code's four positions; the fourth is clicked after the trace is cleared, so the
    // calls seen below belong to that click alone.
    for (int32_t p : {11, 11, 12}) Press(p);
    // Recognisable handles are planted so that the trace shows them being passed on to the next
    // start.
    r().soundHandle = QelData(4401.0);
    r().animHandle = QelData(3301.0);
    Clear();
    Press(7);
    EXPECT_EQ(Register(), 92647);
    // Each start is given the handle the one before left in its member, and leaves its own there.
    const auto handed = [](const std::string& call) { return call.substr(call.find("]=") + 2); };
    const auto sounds = host.callsOf(*e, "SOUNDSTART2"), moves = host.callsOf(*e, "STARTANIMTRANSLATE2");
    ASSERT_THAT(sounds, SizeIs(2));
    ASSERT_THAT(moves, SizeIs(2));
    EXPECT_THAT(sounds[0], Like("SOUNDSTART2(id#23, *, 4401) → *"));
    EXPECT_THAT(moves[0], Like("STARTANIMTRANSLATE2(*, 3301, id#*"));
    const auto calls = Calls();
    ASSERT_THAT(calls, SizeIs(10));
    // The first six calls are the ordinary click: two lookups, the sound, the press and the two
    // floors of the register. The code's four calls follow.
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 6, calls.end()),
                ElementsAreArray(AllLike({"STARTANIMTRANSLATE2(@target, 0, 0, 80, 10, 2, 1, " + handed(moves[0]) + ", empty)",
                                          "SOUNDSTART2(id#24, 50, 50, 95, 0, 0, 0, " + handed(sounds[0]) + ")",
                                          "SETCAMERA(@camera, 0, 0, 0, @target, 0, 0, 0, 1, 0, 2, 3, 0)",
                                          "STARTLOGIC(id#16, 12000, -1, empty)"})));
    EXPECT_EQ(Fmt(Num(r().soundHandle)), handed(sounds[1]));
    EXPECT_EQ(Fmt(Num(r().animHandle)), handed(moves[1]));
    EXPECT_EQ(Num(r().codeDone), 1);
    Clear();
    // One millisecond short of the shot's 12000 the camera must still be on the target.
    Advance(11999);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)", "STOPLOGIC(id#16)"));
    // Again: only the click's own sound and press.
    for (int32_t p : {11, 11, 12}) Press(p);
    Clear();
    Press(7);
    // The register reaches 92647 again, but codeDone is already 1, so the sound and the press are
    // those of the click itself.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(1));
}

TEST_F(Game, TheSecondCodeShowsTwoTextsEveryTime) {
    for (int32_t round = 0; round < 2; ++round) {
        // The second round types all four positions again; what the first left in the register is
        // pushed out by them.
        for (int32_t p : {11, 18, 4}) Press(p);
        Clear();
        Press(6);
        EXPECT_EQ(Register(), 95286);
        EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                    ElementsAre("DISPLAYLABEL(8, no-id, 18, no-id, -100, 35, 255, 0.5, 0.9, 8, 16000)",
                                "DISPLAYLABEL(9, no-id, 19, no-id, -100, 35, 255, 0.5, 0.8, 8, 16000)"));
    }
}

TEST_F(Game, TheExitClickAsksAndAnotherClickableDoesNothing) {
    host.Click(*exit);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#5)"));
    host.Click(*window);
    // The trace was not cleared after the exit click, so the single question counted is still the
    // exit's and the window added none.
    EXPECT_THAT(CallsOf("ASKQUESTION"), SizeIs(1));
    // Neither click got as far as the lock or the register, which keeps its initial value.
    EXPECT_EQ(Register(), 159999);
    EXPECT_EQ(Num(r().busy), 0);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

TEST_F(Game, LeavingAndStaying) {
    host.Click(*exit);
    // An answer without a value, no block or an empty one, neither stays nor leaves.
    Clear();
    Run(C::kSortir);
    _UNIPARAM empty(0);
    EXPECT_TRUE(r().Sortir(&empty));
    EXPECT_THAT(Calls(), IsEmpty());
    // Answer 0 means staying: the player is set on the first arrival spot and no destination is
    // reported.
    ASSERT_TRUE(host.AnswerQuestion(0));
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @arrival)"));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    Clear();
    host.Click(*exit);
    ASSERT_TRUE(host.AnswerQuestion(1));
    // Answer 1 reports 120701, the first entry of the destination pile, matching the exit's place
    // in the clickable pile.
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 120701)"));
    // An answer after a game click names no exit: it reports nothing, not the destination left
    // from the exit before.
    Press(2);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
}

TEST_F(Game, AnObjectMetOutsideTheListSeatsThePlayerAndTheExitAsks) {
    // The bench is not in clickablePile, so the lookup leaves its index at -1 and the object is
    // taken as a seat.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*bench), QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @bench, -1)"), "HIDE(@user)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @bench)",
                                     "SETPOSITION(@user, 5, 0, -35, 0)",
                                     "SOUNDSTART2(id#22, 50, 50, 100, 0, 0, 1000, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    // Argument 7, counted from 0, is the handle; the one the call gives back must end up in
    // soundHandle.
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").at(0), ::testing::EndsWith("[7]=" + Fmt(Num(r().soundHandle))));
    Clear();
    Run(C::kOnEvent, {Obj(host.User()), Obj(*exit), QelData(0.0)});
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#5)"));
    Clear();
    // The same exit with 2 as the last event value instead of 0 is ignored: not even a lookup
    // takes place.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*exit), QelData(2.0)});
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Game, TheAmbientCycleFromItsFirstSoundWithTheThirdAndSixthTwice) {
    std::vector<std::string> expected;
    // Nine runs for eight steps, so the last entry shows the cycle returning to its first sound.
    for (int32_t s : {25, 26, 27, 27, 28, 29, 30, 30, 25})
        expected.push_back("SOUNDSTART2(id#" + std::to_string(s) + ", 50, 50, 90, 0, 0, 0, empty)");
    // The lowest and the highest draw come first, which gives the two ends of the delay, 6000 and
    // 7000 ms, in the first two starts.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    // The script is run directly, so the steps follow one another without waiting for the delays.
    for (size_t k = 0; k < expected.size(); ++k) Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAreArray(expected));
    const auto starts = CallsOf("STARTLOGIC");
    ASSERT_THAT(starts, SizeIs(9));
    EXPECT_EQ(starts[0], "STARTLOGIC(id#15, 6000, -1, empty)");
    EXPECT_EQ(starts[1], "STARTLOGIC(id#15, 7000, -1, empty)");
}

}  // namespace
