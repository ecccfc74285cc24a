// The scene's set-up on load, its music, its instructions and its exit, in each build.
#include "makeover_fixture.h"

using namespace makeover_test;

namespace {

// Builds the room and checks the calls its loading makes, then lets a loaded room run through its
// music, instructions and exit. Load tests call Make themselves, so they can change the user or
// the number of dolls first; Running tests start from a finished load and inherit its state, such
// as the opening sound's handle and the choice left at 9. Time moves only through Advance, and
// entries can also be run directly. Where the two builds differ, kPageReports selects the
// expectation.
class Load : public Makeover {};

TEST_F(Load, APlayerGetsTheCameraTestAndLabelsThenTheKeysShadowsCallbacksMusicAndFirstDressing) {
    Make();
    const std::vector<std::string> calls = Calls();
    std::vector<std::string> setUp;
    // A prefix match gives 0 and anything else a non-zero position, so only calls that start with
    // none of the three names are kept. The dressing of the dolls is left out this way and has its
    // own test below.
    for (const std::string& c : calls)
        if (c.rfind("STARTANIMCOLOR", 0) && c.rfind("CHANGETEXTURE", 0) && c.rfind("SETPILEINDEX", 0))
            setUp.push_back(c);
    // The order counts: the user is identified before the player-only camera test and labels, and
    // the pile size is asked for before the callbacks, whose number depends on it.
    std::vector<std::string> expected = {"CLEANPILE(empty)",
                                         "GETUSERSID(empty)",
                                         "ISPLAYER(@user, empty)",
                                         "SETCAMERAPOS(0.4)",
                                         "STARTLOGIC(id#38, 2100, -1, empty)",
                                         "SHOW3DLABELS(1, 1)",
                                         "SHOW3DLABELS(0, 1)",
                                         "SETCAMERAPOS(0.8)",
                                         "CHANGEKEYBINDING(113, id#32)",
                                         "CHANGEKEYBINDING(114, id#33)",
                                         "CHANGEKEYBINDING(115, id#34)",
                                         "CHANGEKEYBINDING(116, id#35)",
                                         "CHANGEKEYBINDING(117, id#36)",
                                         "SETSHADOWLIGHTS([@o16], [@o17])",
                                         "SETSHADOWCASTER(@user, 4)",
                                         "GETPILESIZE([@o1, @o2, @o3, @o4, @o5, @o6, @o7, @o8], empty, empty)"};
    // Every doll reports to the same entry, id#24, and the two attribute ids are those of clicked
    // and clicked2, so the entry has to find out from them which doll it was.
    for (int32_t k = 1; k <= 8; ++k)
        expected.push_back("CALLBACKONEVENT(" + O(k) + ", 0, 1, id#24, aid:0x100B5, aid:0x100B7)");
    // The exit object fills the same two attributes but calls another entry, id#19.
    expected.push_back("CALLBACKONEVENT(@o13, 0, 1, id#19, aid:0x100B5, aid:0x100B7)");
    expected.push_back("SOUNDSTART2(id#46, 50, 50, 90, 1, 0, 1000, 0)");
    expected.push_back("SETCAMERA(@o14, 0, 0, 0, @o14, 0, 0, 100, 100, 0, 1, 0, 0)");
    expected.push_back("STARTLOGIC(id#30, 40000, -1, empty)");
    // Just one build starts the three-second timer and sends the opening report; the other ends
    // with the music timer.
    if (C::kPageReports) {
        expected.push_back("STARTLOGIC(id#47, 3000, -1, empty)");
        expected.push_back("QELLOGTOASP(no-id, 10, 1)");
    }
    EXPECT_THAT(setUp, ElementsAreArray(expected));
    EXPECT_EQ(Num(r().sonMusique), 1);  // the opening music's handle came back
    QelData controller;
    ASSERT_TRUE(host.GetAttribute(host.User().sit, aid::AID_CONTROLLER, controller));
    EXPECT_TRUE(controller == Obj(*objects[kController]));
    EXPECT_EQ(Pending(C::kEveryThreeSeconds), C::kPageReports);
}

TEST_F(Load, AUserWhoIsNoPlayerGetsNoCameraTestNorLabelsButStillTheKeysAndCameraF2) {
    // Has to come before Make, because loading asks ISPLAYER once and branches on the answer.
    host.User().player = false;
    Make();
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_FALSE(Pending(C::kTestCamera));
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));  // CameraF2's test
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING").size(), 5u);
}

TEST_F(Load, FiveDollsGiveFiveDollCallbacksAndOneExitCallback) {
    Make(7, 5);
    std::vector<std::string> callbacks = CallsOf("CALLBACKONEVENT");
    // With five dolls the registrations stop at @o5 and the exit object is still @o13, so the loop
    // follows the pile's size and not a fixed eight.
    EXPECT_THAT(callbacks, ElementsAre(Like("CALLBACKONEVENT(@o1, 0, 1, id#24, *)"), Like("CALLBACKONEVENT(@o2, *"),
                                       Like("CALLBACKONEVENT(@o3, *"), Like("CALLBACKONEVENT(@o4, *"),
                                       Like("CALLBACKONEVENT(@o5, 0, 1, id#24, *)"),
                                       Like("CALLBACKONEVENT(@o13, 0, 1, id#19, *)")));
}

TEST_F(Load, AfterLoadingChoixPoupeeHoldsNineAndEveryDollWearsItsLook) {
    Make();
    // Nine is one past the eighth doll, so no real doll counts as chosen until the first click;
    // the exit test relies on this value.
    EXPECT_EQ(Num(r().choixPoupee), 9);
    EXPECT_EQ(Num(r().cibleJoueur), 1);
    for (int32_t k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // Doll 3, for example, gets skin 0.3, 0.31, 0.32 and hair 0.53 + 0.153 = 0.683.
        const std::string skin = Fmt(k / 10.0) + ", " + Fmt(k / 10.0 + 0.01) + ", " + Fmt(k / 10.0 + 0.02);
        const std::string hair = Fmt(0.53 + 0.051 * k);
        EXPECT_THAT(Calls(), testing::Contains(Colour(O(k), 5, skin)));
        EXPECT_THAT(Calls(), testing::Contains(Colour(O(k), 8, hair + ", " + hair + ", " + hair)));
        // Five skin parts come first and the single hair part, 8, last.
        EXPECT_THAT(PartsOn(O(k), "STARTANIMCOLOR"), ElementsAre(5, 18, 19, 24, 23, 8));
        // The sixteen parts are the four material groups in turn: three parts, four, five and
        // four.
        EXPECT_THAT(PartsOn(O(k), "CHANGETEXTURE"),
                    ElementsAre(2, 3, 1, 27, 28, 32, 33, 16, 17, 21, 22, 25, 36, 34, 29, 31));
        // Part 36 opens the fourth group and so takes the doll's fourth texture, which for doll 3
        // is 1000 + 8 + 4 = 1012.
        EXPECT_THAT(CallsOf("CHANGETEXTURE"),
                    testing::Contains("CHANGETEXTURE(" + O(k) + ", 0, 36, 0, 0, " + Fmt(1000 + 4 * (k - 1) + 4) + ")"));
    }
    // Both counts are unsigned, so a sum of 0 means that each is 0: loading dresses the dolls
    // without recolouring the player or retexturing the first preview.
    EXPECT_EQ(CallsOn(User(), "STARTANIMCOLOR") + CallsOn(O(kPreview1), "CHANGETEXTURE"), 0u);
}

class Running : public LoadedMakeover {};

TEST_F(Running, MusicAlternatesEveryFortySecondsAndAnOddChoiceStartsNothing) {
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kGestionMusic)), 40000, -1, false);
    // Each track is given the handle the last sound left and keeps its own.
    QelData kept = r().sonMusique;
    EXPECT_EQ(Num(kept), 1);  // the load's sound
    for (const char* track : {"id#44", "id#45", "id#44"}) {
        Clear();
        Advance(40000);
        // The last argument must be the handle of the sound before it, which is why kept is
        // renewed at the end of each round.
        EXPECT_THAT(CallsOf("SOUNDSTART2"),
                    ElementsAre(std::string("SOUNDSTART2(") + track + ", 50, 50, 90, 0, 0, 0, " + host.Describe(kept) + ")"));
        const auto playing = host.activities.find(static_cast<int32_t>(Num(r().sonMusique)));
        // Stops the test here when the handle names no running activity, since the next check
        // reads through the iterator.
        ASSERT_NE(playing, host.activities.end()) << track;
        EXPECT_EQ(playing->second.kind, "SOUNDSTART2");
        EXPECT_NE(Num(r().sonMusique), Num(kept));
        kept = r().sonMusique;
    }
    // After tracks 44, 45 and 44 the next would be 45. The unknown choice 5 plays nothing and
    // falls back to 0, so the run after it starts with 44 again.
    r().choixMusique = QelData(5.0);
    Clear();
    Run(C::kGestionMusic);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(Num(r().choixMusique), 0);
    Run(C::kGestionMusic);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#44, *")));
}

TEST_F(Running, InstructionsComeAsEighteenNineteenTwentyAndEighteenAgain) {
    // Four runs for three texts, so that the return to the first one is seen as well.
    for (int32_t n = 0; n < 4; ++n) Run(C::kAffichConsign);
    const std::string rest = ", no-id, -100, 35, 16777215, 0.05, 0.9, 0, 6000)";
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(8, no-id, 18" + rest, "DISPLAYLABEL(8, no-id, 19" + rest,
                            "DISPLAYLABEL(8, no-id, 20" + rest, "DISPLAYLABEL(8, no-id, 18" + rest));
    EXPECT_FALSE(Pending(C::kAffichConsign));
}

TEST_F(Running, TheExitObjectAsksAndAYesRecoloursTheHeadwearThenReportsTheDoll) {
    Click(kExit);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(37111, id#20)"));
    EXPECT_EQ(Num(r().sortieDemandee), 1);
    struct Case {
        double answer;
        bool leaves;
    };
    // The 2 shows that leaving needs an answer of exactly 1, not just one that differs from 0.
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.answer);
        Clear();
        Run(C::kSortir, {QelData(c.answer)});
        // Six is two headwear channels on the player and both previews.
        EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), c.leaves ? 6u : 0u);
        std::vector<std::string> reports = CallsOf("QELLOGTOASP");
        if (c.leaves && C::kPageReports)
            EXPECT_THAT(reports, ElementsAre("QELLOGTOASP(no-id, 11, 9)"));  // no doll clicked since the load
        else
            EXPECT_THAT(reports, IsEmpty());
    }
    // A real click replaces the 9 from loading, and the exit report then carries that doll's
    // number.
    Click(3);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    if (C::kPageReports) {
        EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 11, 3)"));
    }
}

}  // namespace
