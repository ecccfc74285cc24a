// The effects of a matched phrase: which code arms what, the board effect's steps and texts, the
// page report, the object effect, and the ambient music's picks.
#include <cstdio>

#include "board_fixture.h"

using namespace board_test;

namespace {

// Ten significant digits with trailing zeros dropped, so 55 gives "55" and 0.7 gives "0.7". The
// expected traces are compared as text, so a number formatted another way would fail even when its
// value is right.
std::string Fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Each test starts from a loaded room with noise and music stopped and an empty trace, so the
// calls it sees come from the effect under test.
class Effects : public LoadedBoard {
protected:
    // A match of the one-syllable phrase 1 with this code, as a click of key 5 makes it.
    void Match(double code) {
        // The other 49 phrases are written empty. Their last position is 0, which differs from the
        // entered 5, so phrase 1 is the sole match.
        SetPhrases({{1, {std::array<int32_t, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, code}}});
        // The syllable goes straight into the newest place of the window, without a click, so no
        // key press or window shift enters the trace. The older places do not matter, because an
        // empty phrase position accepts whatever was entered there.
        r().enteredSyllables[9] = QelData(5.0);
        Run(C::kTestSequence);
    }
};

// ---------------------------------------------------------------- the codes

struct CodeCase {
    double code;
    std::vector<std::string> arms;  // the STARTLOGIC calls, in order
    // For a code that arms nothing these are the values of a fresh room, 0 and 1000. The value
    // 1000 also stays for a board effect without a report, which leaves the member untouched.
    double shot, reportValue;
};

TEST_F(Effects, EachCodeArmsItsEffectsStepsAndSomeReport) {
    auto board = [](int screenDown) {
        return std::vector<std::string>{"STARTLOGIC(id#31, 100, -1, empty)", "STARTLOGIC(id#28, 2000, -1, empty)",
                                        "STARTLOGIC(id#33, " + std::to_string(screenDown) + ", -1, empty)"};
    };
    auto reported = [&](int screenDown) {
        std::vector<std::string> a = board(screenDown);
        // The report is armed after the three board steps, so it comes last although it runs
        // before the screen's return at 33000 or 11000.
        a.push_back("STARTLOGIC(id#39, 5800, -1, empty)");
        return a;
    };
    const std::vector<std::string> object = {"STARTLOGIC(id#37, 1000, -1, empty)", "STARTLOGIC(id#35, 3000, -1, empty)",
                                             "STARTLOGIC(id#36, 60000, -1, empty)"};
    // The rows sit on the edges of the code ranges. 1000 still takes the board path but belongs to
    // no range, so it arms nothing, while 1000.5 is above the limit and takes the object path. 2.7
    // counts as code 2, and 43 reports 5549 - 43 = 5506.
    const CodeCase cases[] = {
        {1, board(33000), 35000, 1000},      {2, reported(33000), 35000, 6101},  {3, reported(33000), 35000, 7301},
        {11, reported(33000), 35000, 7504},  {13, board(33000), 35000, 1000},    {14, {}, 0, 1000},
        {42, {}, 0, 1000},                   {43, reported(11000), 35000, 5506}, {44, reported(11000), 35000, 5505},
        {48, reported(11000), 35000, 5501},  {49, {}, 0, 1000},                  {0, {}, 0, 1000},
        {-3, {}, 0, 1000},                   {1000, {}, 0, 1000},                {1000.5, object, 20000, 1000},
        {2.7, reported(33000), 35000, 6101}, {1002, object, 20000, 1000},
    };
    for (const CodeCase& k : cases) {
        // A new room for each code, since the shot length and the report value would otherwise
        // carry over from the row before, as would its pending steps.
        host.Destroy(*e);
        Make();
        Quiet();
        Clear();
        Match(k.code);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAreArray(k.arms)) << k.code;
        EXPECT_EQ(Num(r().shotDuration), k.shot) << k.code;
        // Holds for unreported codes too, because a fresh room already has 6 here.
        EXPECT_EQ(Num(r().reportCode), 6) << k.code;
        EXPECT_EQ(Num(r().reportValue), k.reportValue) << k.code;
    }
}

// ---------------------------------------------------------------- the board effect

TEST_F(Effects, TheBoardEffectRunsItsStepsInTimeAndReportsAt5800Ms) {
    const int64_t start = host.Now();
    Match(2);
    // Runs past the last step at 36000. Some steps are armed by earlier ones: the screen starts at
    // 100 + 1000 = 1100, its texts come 4000 later at 5100, the view returns at 100 + 35000 =
    // 35100, and the board at 33000 + 3000 = 36000.
    Advance(40000);
    const struct {
        int32_t key;
        int64_t at;
    } steps[] = {{C::kfilmeTableau, 100},    {C::kOuvreEcran, 1100},       {C::kReculeTableau, 2000},
                 {C::kFinOuvreEcran, 5100},  {C::klanceQellogToAsp, 5800}, {C::kFermeEcran, 33000},
                 {C::kretourCameraJoueur, 35100}, {C::kAvanceTableau, 36000}};
    // A list of one time also proves that the step ran just once.
    for (const auto& s : steps) EXPECT_THAT(host.runTimes(*e, s.key), ElementsAre(start + s.at)) << s.key;
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 6, 6101)"));
    // The board shot added one to the count and the view's return at 35100 took it back.
    EXPECT_EQ(Num(r().shotCount), 0);
}

TEST_F(Effects, TheBoardShotTheScreenAndTheBoardMoveAsTheirStepsSay) {
    // The step is run without an effect before it, so the length that its return timer reads has
    // to be set by hand.
    r().shotDuration = QelData(35000.0);
    Run(C::kfilmeTableau);
    // Eye and target are the same object, so the target's offset of 1000 is what gives the camera
    // a direction.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#31)", "SOUNDSTART2(id#55, 50, 50, 100, 0, 0, 0, empty)",
                                     "SETCAMERA(@o38, 0, 0, 0, @o38, 0, 0, 1000, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#29, 1000, -1, empty)", "STARTLOGIC(id#38, 35000, -1, empty)"));
    EXPECT_EQ(Num(r().shotCount), 1);
    const struct {
        int32_t key;
        std::vector<std::string> calls;
    } steps[] = {
        {C::kOuvreEcran,
         {"STOPLOGIC(id#29)", "STARTANIMTRANSLATE2(@o39, 0, 1200, 0, 1, 2, 1, %, empty)",
          "SOUNDSTART2(id#53, 50, 50, 100, 0, 0, 0, %)", "STARTLOGIC(id#30, 4000, -1, empty)"}},
        {C::kFermeEcran,
         {"STOPLOGIC(id#33)", "STARTANIMTRANSLATE2(@o39, 0, -1200, 0, 1, 2, 1, %, empty)",
          "SOUNDSTART2(id#53, 50, 50, 100, 0, 0, 0, %)", "STARTLOGIC(id#34, 3000, -1, empty)"}},
        {C::kReculeTableau,
         {"STOPLOGIC(id#28)", "STARTANIMTRANSLATE2(@o37, 0, 0, 100, 2, 2, 1, %, empty)",
          "FXSETPARAM(@o41, 0, 0, -9999, -9999, -9999)"}},
        {C::kAvanceTableau,
         {"STOPLOGIC(id#34)", "STARTANIMTRANSLATE2(@o37, 0, 0, -100, 2, 2, 1, %, empty)",
          "FXSETPARAM(@o41, 0, 10000, -9999, -9999, -9999)"}},
    };
    for (const auto& s : steps) {
        // The clock stands still in this loop, so the follow-up steps are armed but do not run,
        // and each trace holds one step alone.
        Clear();
        Run(s.key);
        std::vector<::testing::Matcher<const std::string&>> expected;
        for (const std::string& c : s.calls) expected.push_back(Like(c));
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << s.key;
    }
    // The screen's moves keep their sound's handle, the moves theirs.
    EXPECT_EQ(r().effectSound.GetType(), QelData::TYPE_NUMBER);
    EXPECT_NE(Num(r().effectSound), 0);
    EXPECT_NE(Num(r().animHandle), 0);
}

TEST_F(Effects, TheScreenShowsTheCodesFourTextsAndTheSharedFirstLineAbove25) {
    const struct {
        double code;
        double lines[4];
    } cases[] = {{1, {55, 56, 57, 58}},     {2, {59, 60, 61, 62}},     {13, {103, 104, 105, 106}},
                 {25, {151, 152, 153, 154}}, {26, {20, 156, 157, 158}}, {43, {20, 224, 225, 226}},
                 {48, {20, 244, 245, 246}},  {25.5, {20, 154, 155, 156}}};
    // The texts follow 51 + 4 × code with the code unrounded: 25.5 gives 153, then 154 to 156. The
    // three later lines are computed before the first is replaced by 20, so they keep their own
    // numbers above 25.
    for (const auto& k : cases) {
        r().effectCode = QelData(k.code);
        Clear();
        Run(C::kFinOuvreEcran);
        const double y[4] = {0.7, 0.6, 0.5, 0.4};
        std::vector<std::string> expected = {"STOPLOGIC(id#30)", "SOUNDSTART2(id#54, 40, 50, 100, 0, 0, 0, empty)"};
        for (int i = 0; i < 4; ++i)
            expected.push_back("DISPLAYLABEL(" + std::to_string(8 + i) + ", no-id, " + Fmt(k.lines[i]) +
                               ", no-id, -100, 25, 16777215, 0.5, " + Fmt(y[i]) + ", 8, 25000)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.code;
    }
    r().effectCode = QelData(2.0);
    Run(C::kFinOuvreEcran);
    EXPECT_EQ(Num(r().workNumber), 59);
    EXPECT_EQ(Num(r().labelText2), 60);
    EXPECT_EQ(Num(r().labelText3), 61);
    EXPECT_EQ(Num(r().labelText4), 62);
}

TEST_F(Effects, TheReportSendsWhatTheEffectLeftEachTimeItRuns) {
    // Before any match the report sends the room's starting values, 6 and 1000.
    Run(C::klanceQellogToAsp);
    // This also arms a report for 5800 ms later, but the clock does not move, so the sends seen
    // here are the ones run by hand. Sending does not clear the value, hence 5505 twice.
    Match(44);
    Run(C::klanceQellogToAsp);
    Run(C::klanceQellogToAsp);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 6, 1000)", "QELLOGTOASP(no-id, 6, 5505)",
                                                    "QELLOGTOASP(no-id, 6, 5505)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#39)"));
}

TEST_F(Effects, AShotTakesTheLengthTheLastEffectSetWhenItRuns) {
    Match(1);
    Advance(50);
    Match(1001);  // the object effect sets 20000 before the board shot runs
    // The clock reaches 110, past the board shot at 100 and well before the object shot at 1050,
    // so the return timer seen is the board shot's.
    Advance(60);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#38, 20000, -1, empty)"));
}

// ---------------------------------------------------------------- the object effect

TEST_F(Effects, TheObjectEffectFilmsShowsAndHidesTheCodesObject) {
    const struct {
        double code;
        int32_t object;
    } cases[] = {{1001, 35}, {1002, 40}, {1001.9, 35}};
    // Each pass plays the effect to its end at 60000, so the next one starts with no step pending.
    // 1001.9 is read as 1001 and picks object 35.
    for (const auto& k : cases) {
        Match(k.code);
        Clear();
        Advance(1000);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#37)",
                                         "SETCAMERA(@o36, 0, 0, 0, " + O(k.object) + ", 0, 0, 0, 1, 0, 2, 3, 0)",
                                         "STARTLOGIC(id#38, 20000, -1, empty)"))
            << k.code;
        EXPECT_EQ(Num(r().shotCount), 1);
        Clear();
        Advance(2000);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#35)", "SOUNDSTART2(id#54, 40, 50, 100, 0, 0, 0, empty)",
                                         "FXSHOWHIDE(" + O(k.object) + ", 1, 100, 50, 100, 1000, empty, empty)"));
        Advance(18000);  // 21000: the view is back
        EXPECT_EQ(Num(r().shotCount), 0);
        Clear();
        Advance(39000);  // 60000
        // The vanishing sound stores its handle in the room, while the appearing sound passes an
        // empty one.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#36)", Like("SOUNDSTART2(id#56, 50, 50, 90, 0, 0, 0, %)"),
                                         "FXSHOWHIDE(" + O(k.object) + ", 0, 100, 50, 100, 1000, empty, empty)"));
        EXPECT_EQ(r().currentObject, Obj(*objects[k.object]));
        EXPECT_NE(Num(r().effectSound), 0);
    }
}

TEST_F(Effects, AStepReadsTheCodeWhenItRunsAndTwoShotsAreGivenBackTogether) {
    Match(1001);
    Advance(5000);
    Match(1002);  // the first effect's end now hides object 40
    Advance(1000);
    EXPECT_EQ(Num(r().shotCount), 2);
    Clear();
    // The clock ends at 60000 from the first match. The second effect's own hide, due at 5000 +
    // 60000 = 65000, is therefore not in the trace.
    Advance(54000);  // the second effect shows object 40; the first's end hides it, not object 35
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@o40, 1, 100, 50, 100, 1000, empty, empty)",
                                                   "FXSHOWHIDE(@o40, 0, 100, 50, 100, 1000, empty, empty)"));
    // The shots' return: the first return came at 21000 and gave both views back.
    EXPECT_EQ(Num(r().shotCount), 0);
}

// ---------------------------------------------------------------- music

// A seed of the room library's own generator whose first draws are these (0 to 32767).
uint32_t SeedFor(int32_t first) {
    // Tries seeds on a separate generator, leaving the room's own untouched. The loop has no upper
    // end, so a wanted draw outside 0 to 32767 would run forever.
    for (uint32_t seed = 1;; ++seed) {
        qel::Random15 trial;
        trial.Seed(seed);
        if (trial.Next() == first) return seed;
    }
}
// The routine spends its first draw on the track and its second on the delay, so this is the draw,
// on a scale of 0 to 100, that the expected delay needs.
double SecondDraw(uint32_t seed) {
    qel::Random15 trial;
    trial.Seed(seed);
    trial.Next();
    return trial.Draw100();
}

TEST_F(Effects, TheMusicStopsTheTrackAndPlaysTheSlotItsDrawFalls) {
    const struct {
        int32_t draw;  // r = draw × 100 ÷ 32767
        const char* track;
    } cases[] = {
        {0, "id#50, 50, 50, 80, 0, 0, 1000"},     {4687, "id#50, 50, 50, 80, 0, 0, 1000"},  // 14.304: slot 1
        {4688, "id#51, 50, 50, 90, 0, 0, 0"},     {9376, "id#52, 50, 50, 90, 0, 0, 0"},     // slots 2, 3
        {16384, "id#50, 50, 50, 80, 0, 0, 1000"},  // 50.0: 3.495, slot 4
        {23440, "id#52, 50, 50, 90, 0, 0, 0"},     // 71.53: slot 6
        {29490, "id#50, 50, 50, 80, 0, 0, 1000"},  {32767, "id#50, 50, 50, 80, 0, 0, 1000"},  // slot 7
    };
    for (const auto& k : cases) {
        const QelData before = r().musicHandle;
        const uint32_t seed = SeedFor(k.draw);
        C::QelRandom().Seed(seed);
        // The expected FLOOR call shows an empty result argument, so this leftover must be emptied
        // before the call.
        r().scratchValue = QelData(204.5);  // what another routine left in the pick's member
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        const double r1 = k.draw * 100.0 / 32767.0;
        // The old track stops before the new one starts. The slot is the floor of r × 6.99 ÷ 100,
        // plus 1: draw 4687 gives 0.9999 and slot 1, 4688 gives 1.0001 and slot 2. The 0.01 taken
        // off keeps the top draw at 6.99, in slot 7.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#18)", "SOUNDSTOP(" + host.Describe(before) + ")",
                                         "FLOOR(" + Fmt(r1 * (7 - 0.01) / 100) + ", empty)",
                                         Like(std::string("SOUNDSTART2(") + k.track + ", %)"),
                                         "STARTLOGIC(id#18, " + Fmt(SecondDraw(seed) * 200 + 50000) + ", -1, empty)"))
            << k.draw;
        EXPECT_EQ(Num(r().musicDraw), r1);
        EXPECT_NE(r().musicHandle, before);
        StopTimer(C::kGestionMusiqueAmbiance);
    }
}

TEST_F(Effects, TheMusicsDelaySpans50To70SecondsUnroundedAndAPickOutsideTheSlotsPlaysTheFirstTrack) {
    // The second draws give 50000, 70000 and about 52468.95 ms. The first draw is discarded in the
    // search, since it affects the track and not the delay.
    for (const int32_t second : {0, 32767, 4045}) {
        uint32_t seed = 1;
        for (;; ++seed) {
            qel::Random15 trial;
            trial.Seed(seed);
            trial.Next();
            if (trial.Next() == second) break;
        }
        C::QelRandom().Seed(seed);
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ElementsAre("STARTLOGIC(id#18, " + Fmt(second * 100.0 / 32767.0 * 200 + 50000) + ", -1, empty)"));
        StopTimer(C::kGestionMusiqueAmbiance);
    }
    EXPECT_NE(Fmt(4045 * 100.0 / 32767.0 * 200 + 50000).find('.'), std::string::npos);  // not rounded
    // A forced floor of 9 becomes pick 10, beyond the seven slots, which a real draw cannot reach.
    // The fallback track plays and the pick's member keeps the 10.
    host.SetAnswer("FLOOR", [](qel::engine::LpiCall& c) { c[1] = QelData(9.0); });
    Clear();
    Run(C::kGestionMusiqueAmbiance);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#50, 50, 50, 80, 0, 0, 1000, %)")));
    EXPECT_EQ(Num(r().scratchValue), 10);
}

}  // namespace
