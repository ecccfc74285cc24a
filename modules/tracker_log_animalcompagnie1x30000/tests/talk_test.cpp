// Clicks, speech and the engine event.
#include "companion_fixture.h"

namespace companion_test {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// Drives the companion's clicks, its speaking script and the engine event, and reads the outcome
// from the host's recorded calls and from the script members behind r(). Set-up builds a
// companion, gives it its texts and then clears the trace, so a test sees just the calls it
// causes. A click picks a speech mode, a body animation and a line. The speaking script turns the
// mode and speechIndex into a text entry, and a line that is said sets silence back to 0, so
// repeated runs depend on what the run before left in those members.
class Talk : public Companion {
protected:
    void SetUp() override {
        Make();
        Texts();
        Clear();
    }
    void Click() { host.Click(e->object()); }
    // The text entries said since the last Clear, in order.
    std::vector<std::string> Said() {
        std::vector<std::string> out;
        for (const std::string& s : CallsOf("STARTDIRE")) out.push_back(s.substr(10, s.find('"', 11) - 10 + 1));
        return out;
    }
};

TEST_F(Talk, ClicksOneToSevenAreCalmTheEighthIsExcitedAndFromTheSixteenthTheExcitementStaysAtEight) {
    struct After {
        int click;
        double excitement, mode, animation;
        const char* said;
    };
    const After expected[] = {{8, 4, 3, 34, "\"line 30\""},  {9, 4.5, 3, 34, "\"line 31\""},
                              {10, 5, 3, 33, "\"line 32\""}, {12, 6, 3, 37, "\"line 31\""},
                              {14, 7, 3, 37, "\"line 30\""}, {16, 8, 3, 36, "\"line 32\""},
                              {17, 8, 3, 36, "\"line 30\""}};
    size_t next = 0;
    for (int n = 1; n <= 17; ++n) {
        Clear();
        Click();
        EXPECT_EQ(r().idleTime.GetDoubleValue(), 0);
        if (n <= 7) {
            EXPECT_EQ(r().speechMode.GetDoubleValue(), 2) << n;
            EXPECT_THAT(r().animNumber.GetDoubleValue(), AnyOf(17.0, 32.0, 28.0)) << n;
            EXPECT_EQ(Number(aid::AID_1_286), -10.0 * n) << n;  // no lower bound
            EXPECT_THAT(Said(), ElementsAre("\"line " + std::to_string(20 + (n - 1) % 3) + "\"")) << n;
            continue;
        }
        EXPECT_EQ(Number(aid::AID_1_286), -70);  // an excited click leaves the need alone
        if (next < std::size(expected) && expected[next].click == n) {
            const After& a = expected[next++];
            EXPECT_EQ(r().excitement.GetDoubleValue(), a.excitement) << n;
            EXPECT_EQ(r().speechMode.GetDoubleValue(), a.mode) << n;
            EXPECT_EQ(r().animNumber.GetDoubleValue(), a.animation) << n;
            EXPECT_THAT(Said(), ElementsAre(a.said)) << n;
            EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx2, 0, 4000, -1000, -1000, -1000)")) << n;
        }
    }
}

TEST_F(Talk, ACalmClicksDrawPicksItsAnimationByQuarters) {
    struct {
        std::pair<double, double> draw;
        // Entry 17 owns the first and the last quarter, so it comes up about half the time,
        // against a quarter each for 32 and 28. Each pair bounds one draw tightly enough to land
        // on a known side of a limit.
        double animation;
    } cases[] = {  // on each side of 25.25, 50.5 and 75.75
        {{25.2, 25.2499}, 17},  {{25.251, 25.3}, 32},   {{50.45, 50.4999}, 32},
        {{50.501, 50.55}, 28},  {{75.7, 75.7499}, 28},  {{75.751, 75.8}, 17}};
    for (const auto& k : cases) {
        r().excitement = N(0);
        Draws({k.draw});
        Clear();
        Click();
        EXPECT_EQ(r().animNumber.GetDoubleValue(), k.animation) << k.draw.first;
        ASSERT_EQ(CallsOf("STARTANIM").size(), 1u);
        EXPECT_THAT(CallsOf("STARTANIM")[0],
                    StartsWith("STARTANIM(" +
                               host.Describe(*Read(aid::AID_4_542).PileAt(static_cast<int32_t>(k.animation)), e) +
                               ", 1, 0, 1, 1, 2, "));
    }
}

TEST_F(Talk, AClickWhileWalkingEndsTheWalkFirstAndTheLineTurnsTheCompanionToThePlayer) {
    r().walking = N(1);
    r().dexHandle = N(77);
    Click();
    EXPECT_EQ(CallsOf("STOPDEX").front(), "STOPDEX(77)");
    const auto names = Names();
    ASSERT_GE(names.size(), 4u);
    // These four calls match the start of FinMarche's trace: two timers stopped, the displacement
    // stopped, then the standing animation. Their place at the front shows that the walk is closed
    // before the reply starts.
    EXPECT_THAT(std::vector<std::string>(names.begin(), names.begin() + 4),
                ElementsAre("STOPLOGIC", "STOPLOGIC", "STOPDEX", "STARTANIM"));  // FinMarche
    EXPECT_EQ(CallsOf("STARTANIM").size(), 2u);  // the standing one, then the reply
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    EXPECT_EQ(Read(aid::AID_1_439), Obj(host.User()));
    // FinMarche starts id#30 too, but with 920, so the 1080 marks the start made by the spoken
    // line.
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#30, 1080, -1, empty)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#27)"));
    EXPECT_EQ(Number(aid::AID_1_52), 1);
    EXPECT_EQ(Number(aid::AID_1_437), 3);
    EXPECT_EQ(r().restlessness.GetDoubleValue(), 0);
}

TEST_F(Talk, EachCycleIsSaidInOrderAndStartsAgainAfterItsLast) {
    // The place goes back to the start once first plus index passes last: 10, 11, 12, then 10. A
    // last below first, 5 and 3 here, is passed at once, so entry 5 repeats just as a cycle of one
    // does.
    struct {
        double first, last;
        std::vector<std::string> said;
    } cases[] = {{10, 12, {"\"line 10\"", "\"line 11\"", "\"line 12\"", "\"line 10\""}},
                 {5, 3, {"\"line 5\"", "\"line 5\"", "\"line 5\""}},
                 {7, 7, {"\"line 7\"", "\"line 7\""}}};
    for (const auto& k : cases) {
        Write(aid::AID_1_184, N(k.first));
        Write(aid::AID_1_188, N(k.last));
        r().speechMode = N(2);
        r().speechIndex = N(0);
        Clear();
        for (size_t i = 0; i < k.said.size(); ++i) Run(C::kParle);
        EXPECT_EQ(Said(), k.said) << k.first;
    }
    // A reason outside 1 to 3 says the first idle entry each time, its place still counting.
    r().speechMode = N(4);
    r().speechIndex = N(0);
    Clear();
    // Silence is raised inside the loop because the first line sets it to 0 and the gate would
    // then hold back the second. Mode 2 above needs no such help, as its runs speak directly after
    // each other.
    for (int i = 0; i < 2; ++i) {
        r().silence = N(50);  // past the gate
        Run(C::kParle);
    }
    EXPECT_THAT(Said(), ElementsAre("\"line 10\"", "\"line 10\""));
    EXPECT_EQ(r().speechIndex.GetDoubleValue(), 2);
}

TEST_F(Talk, ChatterPassesOnlyAfterSilenceWhateverTheSharedScratchHolds) {
    r().speechMode = N(1);
    r().silence = N(0);
    // scratch1 is shared between scripts, so a 1 left in it must not pass for an open gate; the
    // speaking script has to work out the answer from silence.
    r().scratch1 = N(1);  // left by another script
    r().speechIndex = N(1);
    Run(C::kParle);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(r().speechIndex.GetDoubleValue(), 1);
    r().silence = N(2);  // the gate is strictly above 2
    Run(C::kParle);
    EXPECT_THAT(Calls(), IsEmpty());
    r().silence = N(2.5);
    Run(C::kParle);
    EXPECT_THAT(Said(), ElementsAre("\"line 11\""));
    EXPECT_EQ(Read(aid::AID_1_439), qel::NoObject());  // said to no one, and no turn
    EXPECT_THAT(Names(), Not(Contains("STARTLOGIC")));
    EXPECT_EQ(r().silence.GetDoubleValue(), 0);
}

TEST_F(Talk, TheNeedyChatterPuffsTheEffectOfItsNeed) {
    struct {
        double attention, hunger;
        const char* line;
        const char* effect;
    } cases[] = {{95, 0, "\"line 40\"", "@fx2"}, {0, 95, "\"line 40\"", "@fx3"}, {90, 90, "\"line 10\"", "@fx1"}};
    for (const auto& k : cases) {
        Write(aid::AID_1_286, N(k.attention));
        Write(aid::AID_1_345, N(k.hunger));
        r().speechMode = N(1);
        r().speechIndex = N(0);
        r().silence = N(9);
        Clear();
        Run(C::kParle);
        EXPECT_THAT(Said(), ElementsAre(k.line)) << k.attention;
        EXPECT_THAT(CallsOf("FXSETPARAM"),
                    ElementsAre(std::string("FXSETPARAM(") + k.effect + ", 0, 4000, -1000, -1000, -1000)"));
    }
}

TEST_F(Talk, AnEntryWithoutTextSaysNothingButEndsTheSilence) {
    host.ClearAnswer("GETENCENTRY");
    r().speechMode = N(2);
    r().silence = N(50);
    r().walking = N(1);
    Run(C::kParle);
    // One lookup and nothing else: without text the script does not reach the part that ends the
    // walk, so walking keeps its 1.
    EXPECT_THAT(Names(), ElementsAre("GETENCENTRY"));
    EXPECT_EQ(r().silence.GetDoubleValue(), 0);
    EXPECT_EQ(r().walking.GetDoubleValue(), 1);
}

TEST_F(Talk, TheEngineEventSaysEntrySixtySevenSignalsThePartnerAndEndsTheWalk) {
    Write(aid::AID_1_345, N(30));
    // The event acts when its third argument is 0. With 1 there is no call, no signal to the
    // partner and no change to the need.
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(1)});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(partner.attributes.count(aid::AID_TRACKER_SIGNAL), 0u);
    EXPECT_EQ(Number(aid::AID_1_345), 30);
    r().speechHandle = N(9055);  // a click's line still running: its handle is reused
    r().dexHandle = N(77);
    Write(aid::AID_1_449, N(3));  // the speaker's two options, each in its own slot
    Write(aid::AID_1_450, N(4));
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(0)});
    qel::test::ExpectHandlePassedOn(host, *e, "STARTDIRE", 5, N(9055), r().speechHandle);
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre("STARTDIRE(\"line 67\", 0, 1, 3, 4, 9055, empty, empty)"));
    EXPECT_EQ(CallsOf("STOPDEX").front(), "STOPDEX(77)");
    EXPECT_EQ(partner.attributes[aid::AID_TRACKER_SIGNAL].GetDoubleValue(), 1);
    EXPECT_THAT(CallsOf("GETENCENTRY"), ElementsAre(StartsWith("GETENCENTRY(no-id, 67, ")));
    EXPECT_THAT(Said(), ElementsAre("\"line 67\""));
    EXPECT_EQ(Read(aid::AID_1_439), qel::NoObject());
    EXPECT_EQ(Number(aid::AID_1_345), 0);  // not -20
    EXPECT_EQ(CallsOf("STOPDEX").size(), 2u);  // its own, then FinMarche's
    EXPECT_THAT(Names(), Not(Contains("FXSETPARAM")));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#27, 2990, -1, empty)"));

    // An event line without text says nothing and leaves the listener as it was.
    host.ClearAnswer("GETENCENTRY");
    // The event above left no listener, so the avatar is put back first; otherwise an untouched
    // value and a cleared one would look the same.
    Write(aid::AID_1_439, Obj(host.User()));
    Clear();
    Run(C::kOnEvent, {Obj(e->object()), Obj(fruit), N(0)});
    EXPECT_THAT(CallsOf("STARTDIRE"), IsEmpty());
    EXPECT_EQ(Read(aid::AID_1_439), Obj(host.User()));
}

}  // namespace
}  // namespace companion_test
