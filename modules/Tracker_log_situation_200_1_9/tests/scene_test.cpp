// The zone 9 scene: the set-up once per element, the code and its test, the actions from the
// network, the monoliths and films, leaving, and the ambient noise.
#include <string>

#include "scene_fixture.h"

using namespace scene_test;

namespace {

// The last argument tells the sounds of a code's result from a click's: these pass an empty
// handle, while ClicJeu passes clickSoundHandle in and out.
const std::string kRefusal = "SOUNDSTART2(id#53, 50, 50, 100, 0, 0, 0, empty)";
const std::string kAccepted = "SOUNDSTART2(id#52, 50, 50, 100, 0, 0, 0, empty)";
const std::string kSlide = "STARTANIMTRANSLATE2(@o24, 0, -2000, 0, 0.1, 1, 1, 3801, empty)";  // the kept handle
std::string Publish(int32_t n) { return "NETSETVALUE(@o31, *, " + std::to_string(n) + ", empty)"; }
// Mirrors the sum ClicJeu keeps, code x 20 + symbol: 1 2 3 4 5 grows as 1, 22, 443, 8864, 177285.
// Leading zeros add nothing, which is why fewer than five clicks can match a stored combination.
double Code(const std::vector<int32_t>& symbols) {
    double code = 0;
    for (int32_t s : symbols) code = 20 * code + s;
    return code;
}

class Load : public Scene {};

TEST_F(Load, APlayersFirstLoadPreparesTheSceneAndLaterRunsOnlyTestThePlayer) {
    Make(0);
    Clear();
    // Flag 2 gives the load alone; the fixture's default of 7 also brings the CLEANPILE call seen
    // in the next test.
    host.Activate(*e, 2);
    std::vector<std::string> expected = {"GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.8)",
                                         "ISPLAYER(@user, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                                         "SETFRICTION(@user, -3, 0, 0, 0)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                                         "GETPILESIZE(*, 0, 0)"};
    for (const char* w : {"exit1", "exit2", "exit3", "zone4"}) expected.push_back("WATCH(@user, @" + std::string(w) + ", 0, -1, 1)");
    // Only the twenty symbols and the submit object get a click callback, and it leads to key 2,
    // ClicJeu.
    for (int32_t n = 1; n <= 21; ++n) expected.push_back("CALLBACKONEVENT(" + O(n) + ", 0, 1, id#2, aid:0x100B5, aid:0x100B7)");
    expected.push_back("SOUNDSTART2(id#59, 50, 50, 85, 0, 0, 1000, empty)");
    // Key 46 is GestionBruit: loading arms the first ambient noise but plays none.
    expected.push_back("STARTLOGIC(id#46, 5047, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_EQ(Num(r().scenePrepared), 1);
    Clear();
    // scenePrepared is now 1, so a second OnLoad stops after the player test and does not watch
    // the zones or hook the buttons twice.
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", Like("ISPLAYER(@user, *)")));
}

TEST_F(Load, ANonPlayerLeavesTheSceneUnpreparedAndASecondTestFailingSkipsOnlyTheLabels) {
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make();
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE(empty)", "GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
    // The flag must stay empty here, or the player's load further down would find the scene
    // already set up and skip it.
    EXPECT_TRUE(r().scenePrepared.IsEmpty());
    int32_t asked = 0;
    // The load asks ISPLAYER twice; this answers yes to the first and no to the second, which
    // guards only the labels.
    host.SetAnswer("ISPLAYER", [&asked](qel::engine::LpiCall& c) { c[1] = QelData(++asked == 1 ? 1.0 : 0.0); });
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(21));
    EXPECT_TRUE(Pending(C::kGestionBruit));
}

class Puzzle : public LoadedScene {};

TEST_F(Puzzle, SymbolsComposeTheCodeInBaseTwentyAndObjectsPastTheSubmitDoNothing) {
    r().clickSoundHandle = QelData(5201.0);
    Enter({3, 20, 1});
    EXPECT_EQ(Num(r().enteredCode), Code({3, 20, 1}));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(3));
    // Each button sound is given the last one's handle and leaves its own.
    std::string kept = "5201";
    for (const std::string& c : host.callsOf(*e, "SOUNDSTART2")) {
        EXPECT_THAT(c, Like("SOUNDSTART2(id#52, *, " + kept + ") → *"));
        // The text after "]=" is the handle the call gave back, which the next click has to pass
        // in.
        kept = c.substr(c.find("]=") + 2);
    }
    EXPECT_EQ(Fmt(Num(r().clickSoundHandle)), kept);
    Clear();
    // Object 22 is in the pile but past the submit object at 21, so ClicJeu returns after the
    // lookup, with no sound and no change to the code.
    Write(aid::AID_CLICK, Obj(*objects[22]));
    Run(C::kClicJeu);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @o22, -1)"})));
    EXPECT_EQ(Num(r().enteredCode), Code({3, 20, 1}));
}

// Each case types its symbols, submits, and compares the calls left once lookups and comparisons
// are dropped. Publishing does not set actionRunning, so equal combinations 4 and 5 are both sent.
// While an action runs, a match is refused inside the loop and again at the end, because
// comboFound stays 0; combination 2 still slides its object in between.
TEST_F(Puzzle, TheSubmitTestsTheCodeAgainstEveryCombination) {
    struct Case {
        const char* what;
        std::vector<int32_t> symbols;
        bool busy;
        std::vector<std::string> tail;  // the calls after the comparisons
    } cases[] = {
        {"empty code", {}, false, {kRefusal}},
        {"combination 1", {1, 2, 3, 4, 5}, false, {Publish(1), kAccepted}},
        {"six symbols", {1, 2, 3, 4, 5, 6}, false, {kRefusal}},
        {"leading zeros: 7 is combination 2", {7}, false, {Publish(2), kSlide, kAccepted}},
        {"leading zeros: 1 2 is combination 3", {1, 2}, false, {Publish(3), kAccepted}},
        {"equal codes publish both", {3, 3, 3, 3, 3}, false, {Publish(4), Publish(5), kAccepted}},
        {"combination 2 while busy", {7}, true, {kRefusal, kSlide, kRefusal}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        r().actionRunning = QelData(k.busy ? 1.0 : 0.0);
        // The slide replaces this handle, so it is set again for each case; otherwise the busy
        // case would not pass the 3801 that kSlide expects.
        r().translationHandle = QelData(3801.0);
        Enter(k.symbols);
        Clear();
        Submit();
        for (const std::string& c : host.callsOf(*e, "STARTANIMTRANSLATE2"))
            EXPECT_THAT(c, ::testing::EndsWith("[7]=" + Fmt(Num(r().translationHandle))));
        std::vector<std::string> calls;
        for (const std::string& c : Calls())
            if (c.rfind("ABS(", 0) != 0 && c.rfind("CHECKPILE(", 0) != 0) calls.push_back(c);
        std::vector<::testing::Matcher<const std::string&>> tail;
        for (const std::string& t : k.tail) tail.push_back(Like(t));
        calls.erase(calls.begin());  // the submit's own button sound
        EXPECT_THAT(calls, ElementsAreArray(tail));
        // An empty code is refused in ClicJeu before TestSequence runs, hence no comparison; any
        // other code meets all thirty, even after a match.
        EXPECT_THAT(CallsOf("ABS"), SizeIs(k.symbols.empty() ? 0 : 30));
        // A zeroed code after every submit, accepted or refused, also keeps one case's symbols out
        // of the next.
        EXPECT_EQ(Num(r().enteredCode), 0);
    }
}

TEST_F(Puzzle, EachComparisonTakesTheAbsoluteDifferenceOfTheCodes) {
    Enter({2});
    Clear();
    Submit();
    const std::vector<std::string> abs = CallsOf("ABS");
    ASSERT_THAT(abs, SizeIs(30));
    EXPECT_EQ(abs[0], "ABS(" + Fmt(2 - Code({1, 2, 3, 4, 5})) + ", empty)");
    // The sign matters: without the absolute value, -5 would be below the 0.001 tolerance and
    // count as a match.
    EXPECT_EQ(abs[1], "ABS(-5, empty)");  // 2 - 7
    EXPECT_EQ(abs[5], "ABS(" + Fmt(2 - Code({19, 19, 19, 19, 19})) + ", empty)");
}

class Actions : public LoadedScene {
protected:
    std::vector<std::string> Starts() const { return CallsOf("STARTLOGIC"); }
};

// Action 2 is chosen from 2.7 by its whole part, while actionNumber keeps the fraction. The timers
// armed are keys 8 (AllumeMonolithes), 16 (filmeEntreeManimak) and 13 (Reactive).
TEST_F(Actions, TheNetworkNumberRunsItsActionByItsWholePartOnceAndIsSpent) {
    Write(aid::AID_NET_EVENT, QelData(2.7));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"SOUNDSTART2(id#59, 50, 50, 85, 0, 0, 1000, empty)",
                                                   "STARTLOGIC(id#8, 1000, -1, empty)",
                                                   "STARTLOGIC(id#16, 3000, -1, empty)",
                                                   "FXSETPARAM(@o23, 0, 10000, -9999, -9999, -9999)",
                                                   "STARTLOGIC(id#13, 20000, -1, empty)"})));
    EXPECT_EQ(Num(r().netEvent), -99);
    EXPECT_EQ(Num(r().actionNumber), 2.7);
    EXPECT_EQ(Num(r().actionRunning), 1);
    Clear();
    // The music restarts only in the idle branch, so a number that arrives during an action makes
    // no call at all, yet still becomes -99.
    Write(aid::AID_NET_EVENT, QelData(1.0));  // busy: spent, nothing run
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().netEvent), -99);
    Advance(20000);
    EXPECT_EQ(Num(r().actionRunning), 0);
    Clear();
    // The music starts before the number is checked against 1 to 30, so 31 is heard but runs
    // nothing and leaves the scene idle.
    Write(aid::AID_NET_EVENT, QelData(31.0));  // no such action: the music only
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#59, 50, 50, 85, 0, 0, 1000, empty)"));
    EXPECT_EQ(Num(r().netEvent), -99);
    Clear();
    // Zero fails the "above 0" test, so it is not spent and stays 0.
    Write(aid::AID_NET_EVENT, QelData(0.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().netEvent), 0);
    Write(aid::AID_NET_EVENT, QelData(17.0));  // actions 4 to 30 do nothing
    EXPECT_EQ(Num(r().actionRunning), 0);
    EXPECT_EQ(Num(r().netEvent), -99);
}

// The clock, in ms from the start: monoliths lit at 1000, first shot at 3000, second at 8000,
// monoliths out and action over at 20000, camera back at 21000. Each step arms the next with a
// delay counted from itself, so changing one moves those after it.
TEST_F(Actions, ActionOneLightsTheMonolithsFilmsThemFromTwoEyesAndEndsInTwentySeconds) {
    Clear();
    Write(aid::AID_NET_EVENT, QelData(1.0));
    EXPECT_THAT(Starts(), ElementsAre("STARTLOGIC(id#8, 1000, -1, empty)", "STARTLOGIC(id#10, 3000, -1, empty)",
                                      "STARTLOGIC(id#13, 20000, -1, empty)"));
    Clear();
    Write(aid::AID_NET_EVENT, QelData(2.0));  // action 1 runs: spent, nothing started
    EXPECT_THAT(Calls(), IsEmpty());
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("SHOW"), SizeIs(21));
    EXPECT_THAT(CallsOf("GETTRACKER")[0], "GETTRACKER(@o32, 91, empty)");
    EXPECT_THAT(CallsOf("SHOW")[0], "SHOW(@m32_91)");
    // 20000 - 1000 = 19000, counted from the lighting at 1000, puts the darkening at 20000.
    EXPECT_THAT(Starts(), ElementsAre("STARTLOGIC(id#9, 19000, -1, empty)"));
    Clear();
    Advance(2000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o53, 0, 0, 0, @o55, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_THAT(Starts(), ElementsAre("STARTLOGIC(id#11, 5000, -1, empty)"));
    Clear();
    Advance(5000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o54, 0, 0, 0, @o55, 0, 0, 0, 1, 0, 2, 3, 0)"));
    // filmLength less the first shot's time, 18000 - 5000 = 13000, from 8000 gives the camera's
    // return at 21000.
    EXPECT_THAT(Starts(), ElementsAre("STARTLOGIC(id#12, 13000, -1, empty)"));
    Clear();
    Advance(12000);
    // Lighting shows only tracker 91 of each monolith, but darkening hides all six, 91 to 96: 21 x
    // 6 = 126 calls.
    EXPECT_THAT(CallsOf("HIDE"), SizeIs(21 * 6));
    EXPECT_EQ(CallsOf("HIDE")[5], "HIDE(@m32_96)");
    EXPECT_EQ(Num(r().actionRunning), 0);
    Clear();
    Advance(1000);
    // One release per shot: two shots raised filmSteps to 2, so two empty cameras are set and the
    // count returns to 0.
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)",
                                                  "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_EQ(Num(r().filmSteps), 0);
}

TEST_F(Actions, ActionThreeShowsTheManimakFilmsItsEntryAndEndsItAtSixteenSeconds) {
    Write(aid::AID_NET_EVENT, QelData(3.0));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@o25)"));
    Clear();
    Advance(3000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@camera, 0, 0, 0, @o23, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_THAT(Starts(), ElementsAre("STARTLOGIC(id#9, 19000, -1, empty)", "STARTLOGIC(id#17, 13000, -1, empty)"));
    Clear();
    // The film began at 3000 and its end was armed 13000 later, so this reaches 16000.
    Advance(13000);
    std::vector<std::string> calls = Calls();
    // Two STOPLOGIC calls, then a GETTRACKER and a HIDE for each of the 126 parts, then the four
    // closing calls: 258 in all.
    ASSERT_THAT(calls, SizeIs(2 + 2 * 21 * 6 + 4));
    EXPECT_EQ(calls[0], "STOPLOGIC(id#17)");
    EXPECT_EQ(calls[1], "STOPLOGIC(id#9)");  // the monoliths out, their pending darkening cancelled
    EXPECT_THAT(std::vector<std::string>(calls.end() - 4, calls.end()),
                ElementsAre("FXSETPARAM(@o23, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#12)",
                            "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)", "HIDE(@o25)"));
    // Reactive still waits for 20000, so the scene refuses new actions for four seconds after the
    // film has ended.
    Advance(4000);
    EXPECT_EQ(Num(r().actionRunning), 0);
}

class Leaving : public LoadedScene {};

TEST_F(Leaving, AZoneBeyondTheExitsAsksNothingAndLeavesTheExitsAlive) {
    Meet(*watched[3]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_EQ(Num(r().questionPending), 0);
    Meet(*watched[1]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#5)"));
    EXPECT_EQ(Num(r().questionPending), 1);
    Clear();
    // While a question waits, meeting another exit must not replace the remembered one: the answer
    // below still reports 902, the code of exit 2.
    Meet(*watched[0]);  // pending: nothing more
    EXPECT_THAT(Calls(), IsEmpty());
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 902)"));
    EXPECT_EQ(Num(r().questionPending), 0);
    Meet(*watched[2]);
    Clear();
    // Answering 0 means staying: the player is moved to the arrival point with the same number as
    // the exit, here 3, and nothing is reported.
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @arrival3)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(Num(r().questionPending), 0);
    Clear();
    // No question is pending at this point, so the silence comes from the event's code of 1 alone.
    Meet(*watched[0], 1);
    EXPECT_THAT(Calls(), IsEmpty());
}

// Twelve runs pass through the eleven steps and wrap back to the first. Volume belongs to the
// sound: 55 plays at 90, 56 at 85 and the rest at 80; the 85 one also gets 1500 instead of 1000.
TEST_F(Leaving, TheNoiseCyclesFiveSoundsOverElevenSteps) {
    const int32_t sounds[11] = {54, 55, 56, 54, 57, 56, 58, 55, 56, 57, 58};
    const double volumes[11] = {80, 90, 85, 80, 80, 85, 80, 90, 85, 80, 80};
    for (int32_t run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        // Fixes the random draw behind the next delay: the lowest, 0, gives 6000 ms and the
        // highest, 32767, gives 7000, so both ends of the range are checked.
        C::QelRandom().Seed(qel::test::SeedForDraws({run == 1 ? 32767 : 0}));
        Clear();
        Run(C::kGestionBruit);
        const int32_t step = run % 11;
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#46)",
                                         "SOUNDSTART2(id#" + std::to_string(sounds[step]) + ", 50, 50, " +
                                             Fmt(volumes[step]) + ", 0, 0, " + (volumes[step] == 85 ? "1500" : "1000") +
                                             ", empty)",
                                         std::string("STARTLOGIC(id#46, ") + (run == 1 ? "7000" : "6000") + ", -1, empty)"));
    }
}

}  // namespace
