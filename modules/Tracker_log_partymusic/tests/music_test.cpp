// The party music's set-up, selector colours, ball and music selection.
#include "music_fixture.h"

using namespace music_test;

namespace {

TEST_F(Music, TheFirstLoadFindsSelectorsAndBallColoursThemAndRegistersTheSelectorsOnAPlayersClient) {
    Make();
    // The trace follows OnLoad's order: the user, Init1's search, ChangeColor's fades, the
    // attenuation, the network and player questions, and Init last.
    std::vector<std::string> expected = {"GETUSERSID(empty)"};
    // GETTRACKER gets trackerFound as an in-out argument, so each call shows what the call before
    // it found. The first shows the 0 from InitialValues, the second @selector0.t.
    std::string previous = "0";
    for (int32_t i = 0; i < 7; ++i) {
        expected.push_back("GETTRACKER(empty, " + std::to_string(10 + i) + ", " + previous + ")");
        expected.push_back("GETPARENT(" + Selector(i) + ".t, empty)");
        previous = Selector(i) + ".t";
    }
    expected.push_back("GETTRACKER(empty, 30, " + previous + ")");
    expected.push_back("GETPARENT(@ball.t30, empty)");
    expected.push_back("CALLBACKONEVENT(@ball, 0, 1, id#6, aid:0x100B5, aid:0x100B7)");
    expected.push_back("ITER(@ball.t30, id#5)");
    const char* colours[7] = {"0, 0, 0", "1, 0, 0", "1, 1, 0", "0, 1, 0", "0, 1, 1", "0, 0, 1", "1, 0, 1"};
    for (int32_t i = 0; i < 7; ++i)
        expected.push_back("STARTANIMCOLOR(" + Selector(i) + ", 19, 0, 0, 2, empty, empty, empty, empty, empty, " +
                           colours[i] + ", 1, 1, 0.5, 1, 1, empty, empty)");
    expected.push_back("SOUNDGETATTENUATION(8000)");
    expected.push_back("GETNETINFO(empty, empty)");
    expected.push_back("ISPLAYER(@user, empty)");
    // Init stops the logic under its own key, 4, before it registers the selectors.
    expected.push_back("STOPLOGIC(id#4)");
    for (int32_t i = 0; i < 7; ++i)
        expected.push_back("CALLBACKONEVENT(" + Selector(i) + ", 0, 1, id#8, aid:0x100B5, aid:0x100B7)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    const C& c = r();
    EXPECT_TRUE(c.musicSelector3 == Obj(*selectors[3]));
    EXPECT_TRUE(c.ball == Obj(*ballBody));
    // ITER runs initBoule on the effects under the ball's tracker, and the second of the two is
    // the one kept.
    EXPECT_TRUE(c.ballParticles == Obj(*ballFx[1]));
    // Init1 looks for the ball after the seven selectors, so tracker 30 is what stays in
    // trackerFound, and ITER depends on that order.
    EXPECT_TRUE(c.trackerFound == Obj(*ballTracker));
    EXPECT_EQ(Num(c.loadedOnce), 1);
    // Network values and player flag in work1 to work3, after the colours (1, 0, 1) were there.
    EXPECT_EQ(Num(c.work1), 0);
    EXPECT_EQ(Num(c.work3), 1);
}

TEST_F(Music, TheSelectorsStayUnregisteredWhenTheNetworkSaysOneOrTheUserIsNoPlayer) {
    // Init needs a first network value other than 1 and a player. The first case fails on the
    // network, the second on the player and the third on both.
    const struct {
        double network;
        bool player;
    } cases[] = {{1, true}, {0, false}, {1, false}};
    for (const auto& k : cases) {
        // The answer fills GETNETINFO's two in-out arguments. The 7 only has to arrive in work2;
        // no condition in OnLoad looks at it.
        host.SetAnswer("GETNETINFO", [&](qel::engine::LpiCall& call) {
            call[0] = QelData(k.network);
            call[1] = QelData(7.0);
        });
        host.User().player = k.player;
        Make();
        // The ball is registered in Init1, ahead of the network question, so it is clickable in
        // all three cases.
        EXPECT_THAT(CallsOf("CALLBACKONEVENT"), ElementsAre(Like("CALLBACKONEVENT(@ball, *)")));
        EXPECT_THAT(CallsOf("STARTANIMCOLOR"), SizeIs(7));
        EXPECT_EQ(Num(r().work2), 7);
        Clear();
        ClickSelector(3);
        EXPECT_THAT(Calls(), IsEmpty());
        // A new element is needed for each case, since loadedOnce would keep the same one from
        // asking the network again.
        host.Destroy(*e);
        Clear();
    }
}

TEST_F(Music, ALaterLoadRedoesTheSearchAndTheColoursButNotTheNetworkPart) {
    Make();
    Clear();
    // If the network part ran again, this 5 would end up in work1 instead of the colour checked at
    // the end.
    host.SetAnswer("GETNETINFO", [](qel::engine::LpiCall& call) { call[0] = QelData(5.0); });
    Run(C::kOnLoad);
    EXPECT_THAT(CallsOf("GETNETINFO"), IsEmpty());
    EXPECT_THAT(CallsOf("ISPLAYER"), IsEmpty());
    EXPECT_THAT(CallsOf("STOPLOGIC"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), SizeIs(7));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), ElementsAre(Like("CALLBACKONEVENT(@ball, *)")));
    EXPECT_THAT(CallsOf("ITER"), ElementsAre("ITER(@ball.t30, id#5)"));
    EXPECT_EQ(Num(r().work1), 1);  // the last selector's red
}

TEST_F(LoadedMusic, SelectorsMoveBetweenMusicsAndTellTheSignalTarget) {
    // Music n plays the sound at kMusicBefore + n, so selector 3 starts id#16 (13 + 3). The first
    // change stops handle 0, the initial value of musicSound; later ones stop the handle of the
    // music before.
    const struct {
        int32_t selector;
        std::vector<std::string> calls;
        double playing, signal;
    } steps[] = {
        {0, {}, 0, -1},  // nothing plays yet: no change, no signal
        {3, {"SOUNDSTOP(0)", "SOUNDSTART2(id#16, 50, 50, 100, 1, 1, 0, 0)"}, 3, 1},
        {3, {}, 3, 1},
        {5, {"SOUNDSTOP(%)", "SOUNDSTART2(id#18, 50, 50, 100, 1, 1, 0, %)"}, 5, 1},
        {1, {"SOUNDSTOP(%)", "SOUNDSTART2(id#14, 50, 50, 100, 1, 1, 0, %)"}, 1, 1},
        {6, {"SOUNDSTOP(%)", "SOUNDSTART2(id#19, 50, 50, 100, 1, 1, 0, %)"}, 6, 1},
        {0, {"SOUNDSTOP(%)"}, 0, 0},
        {2, {"SOUNDSTOP(%)", "SOUNDSTART2(id#15, 50, 50, 100, 1, 1, 0, %)"}, 2, 1},
        {4, {"SOUNDSTOP(%)", "SOUNDSTART2(id#17, 50, 50, 100, 1, 1, 0, %)"}, 4, 1},
    };
    for (const auto& s : steps) {
        Clear();
        // Erasing the signal before each click makes the fixture's -1 mean that this very step
        // sent nothing.
        signalTarget->attributes.erase(aid::AID_TRACKER_SIGNAL);
        ClickSelector(s.selector);
        std::vector<testing::Matcher<const std::string&>> m;
        for (const std::string& c : s.calls) m.push_back(Like(c));
        EXPECT_THAT(Calls(), ElementsAreArray(m)) << s.selector;
        EXPECT_EQ(Num(r().playingMusic), s.playing) << s.selector;
        EXPECT_EQ(Num(r().chosenMusic), s.selector);
        EXPECT_EQ(Signal(*signalTarget), s.calls.empty() ? -1 : s.signal) << s.selector;
        // The marker is 0 only in the first step, before any music has changed. The repeated click
        // on selector 3 finds the 1 that the change before it left.
        EXPECT_EQ(Busy(), s.calls.empty() && s.playing == 0 ? 0 : 1) << s.selector;  // untouched without a change
    }
}

TEST_F(LoadedMusic, TheHandleOfThePlayingMusicIsTheOneStoppedAtTheNextChange) {
    ClickSelector(3);
    // The handle is read before the second click, because SOUNDSTART2 writes the new one into the
    // same variable.
    const double first = Num(r().musicSound);
    ASSERT_NE(first, 0);
    Clear();
    ClickSelector(5);
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + std::to_string(static_cast<int>(first)) + ")"));
    EXPECT_NE(Num(r().musicSound), first);
}

TEST_F(LoadedMusic, TheBusyMarkerIsZeroWhileTheMusicChangesAndASignalTargetSeesIt) {
    std::vector<double> during;
    // The answer runs inside launchMusic, after the marker is set to 0 and before it is set to 1,
    // so it sees the value in between.
    host.SetAnswer("SOUNDSTART2", [&](qel::engine::LpiCall&) { during.push_back(Busy()); });
    // 0.5 is a value launchMusic never writes, so it shows both that a change overwrites the
    // marker and that a repeated click does not.
    Write(aid::AID_1_623, QelData(0.5));
    ClickSelector(2);
    EXPECT_THAT(during, ElementsAre(0));
    EXPECT_EQ(Busy(), 1);
    Write(aid::AID_1_623, QelData(0.5));
    ClickSelector(2);  // no change of music: the marker is left alone
    EXPECT_EQ(Busy(), 0.5);
}

TEST_F(LoadedMusic, AClickOnAnObjectThatIsNoSelectorKeepsTheChoice) {
    ClickSelector(4);
    Clear();
    // The ball's own click leads to clicBoule, so the test writes the clicked object itself and
    // runs clic directly. The choice stays 4, equal to the music playing, and launchMusic returns
    // before it stops anything.
    Write(aid::AID_CLICK, Obj(*ballBody));
    Run(C::kclic);
    EXPECT_EQ(Num(r().chosenMusic), 4);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LoadedMusic, AmbianceTellsTheControllerFourWhateverPlays) {
    Run(C::kAmbiance);
    EXPECT_EQ(Signal(*controller), 4);
    ClickSelector(6);
    // The first 4 is removed so that the second one can only come from the second run.
    controller->attributes.clear();
    Run(C::kAmbiance);
    EXPECT_EQ(Signal(*controller), 4);
    EXPECT_EQ(Signal(*signalTarget), 1);
}

TEST_F(LoadedMusic, TheBallBurstsForASecondAndASecondClickDoesNotCancelThePendingEnd) {
    host.Click(*ballBody);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#13, 50, 50, 90, 0, 0, 100, empty)",
                                     "FXSETPARAM(@ballFx2, 0, 5000, -9999, -9999, -9999)",
                                     "STARTLOGIC(id#7, 1000, -1, empty)"));
    Advance(600);
    host.Click(*ballBody);
    Clear();
    // This reaches 1000 after the first click but only 400 after the second, so the end seen here
    // belongs to the first click.
    Advance(400);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)", "FXSETPARAM(@ballFx2, 0, 0, -9999, -9999, -9999)"));
    EXPECT_FALSE(Pending(C::kEteintPartic10));
    Clear();
    // An end counted from the second click would fall due at 1600; running on to 3000 shows there
    // is none.
    Advance(2000);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
