// What the chase shows: the chronometer while the player rides a Pibuo, the invisibility
// countdown, the score, the information labels and the output-window hints.
#include "chase_fixture.h"

using namespace chase_test;

namespace {

// The caption is the same for a changed and an unchanged value; only the last argument of the
// number call made by Chrono tells the two apart.
const std::string kCaption = "DISPLAYLABEL(23, no-id, 43, empty, empty, 20, -1, 0.06, 0.75, 0, -1)";
// Builds the number call expected in slot 10. The tests pass 856 as ms when the value differs from
// the one last shown, and -1 when it is the same.
std::string Chrono(const std::string& value, const std::string& ms) {
    return "DISPLAYNUMBER(10, " + value + ", 70, -1, 0.49, 0.95, 0, " + ms + ")";
}

class ChaseDisplay : public Chase {
protected:
    // Sets both attributes the chronometer depends on. It shows for 1 and 0; with 1 and 1, or 0
    // and 0, its slots are cleared instead.
    void Mount(double riding, double leaving) {
        Ride();
        pibuo->attributes[aid::AID_1_306] = QelData(riding);
        pibuo->attributes[aid::AID_1_321] = QelData(leaving);
    }
    std::vector<std::string> ShowChrono() {
        // Cleared first so that the returned list holds this one run. The check below is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        Clear();
        EXPECT_TRUE(Run(C::kAffichChrono));
        return Calls();
    }
};

TEST_F(ChaseDisplay, TheChronometerShowsWhileRidingAChangedValueFor856Ms) {
    MakeQuiet();
    Mount(1, 0);
    Write(aid::AID_CHRONO, QelData(40.0));
    EXPECT_THAT(ShowChrono(), ElementsAre(kCaption, Chrono("40", "856")));
    EXPECT_THAT(ShowChrono(), ElementsAre(kCaption, Chrono("40", "-1")));
    Write(aid::AID_CHRONO, QelData(39.0));
    EXPECT_THAT(ShowChrono(), ElementsAre(kCaption, Chrono("39", "856")));
    // The shown value is kept for the next comparison. It starts at -1, so the first 40 above
    // already counted as a change.
    EXPECT_EQ(Num(r().lastChrono), 39);
}

TEST_F(ChaseDisplay, OffAPibuoTheChronometerSlotsAreClearedAndTheLastValueKept) {
    const std::string clear = ", no-id, empty, empty, empty, 10, empty, 0.49, 0.95, 6, -1)";
    MakeQuiet();
    Write(aid::AID_CHRONO, QelData(40.0));
    Mount(1, 0);
    // This run leaves 40 as the last shown value, which the final expectation of the test depends
    // on.
    ShowChrono();
    // The element type is deduced from the first pair alone; the second pair of braces converts to
    // it.
    for (const auto& [riding, leaving] : {std::pair{1.0, 1.0}, {0.0, 0.0}}) {
        Mount(riding, leaving);
        EXPECT_THAT(ShowChrono(),
                    ElementsAre("DISPLAYLABEL(8" + clear, "DISPLAYLABEL(9" + clear, "DISPLAYLABEL(10" + clear,
                                "DISPLAYLABEL(11" + clear, "DISPLAYLABEL(23" + clear))
            << riding << leaving;
    }
    // Mounted again on an unchanged chronometer: shown at once as unchanged.
    Mount(1, 0);
    EXPECT_THAT(ShowChrono(), ElementsAre(kCaption, Chrono("40", "-1")));
}

TEST_F(ChaseDisplay, TheInvisibilityCountdownRunsFromEvent24UntilEvent22) {
    MakeQuiet();
    Write(aid::AID_1_735, QelData(12.0));
    // The event only starts the 500 ms timer on key 37. The value 12 is first drawn when that
    // timer fires, and the second period repeats it with -1 because it has not changed.
    Event(24);
    Clear();
    Advance(500);
    EXPECT_THAT(Calls(), ElementsAre("DISPLAYLABEL(24, no-id, 42, empty, empty, 20, -1, 0.06, 0.75, 0, -1)",
                                     "DISPLAYNUMBER(25, 12, 70, -1, 0.49, 0.95, 0, 856)"));
    Clear();
    Advance(500);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(25, 12, 70, -1, 0.49, 0.95, 0, -1)"));
    Clear();
    Event(22);
    EXPECT_THAT(Calls(), ElementsAre(Like("TYPEOBJET(*)"), "STOPLOGIC(id#37)",
                                     "DISPLAYLABEL(24, no-id, empty, empty, empty, 20, -1, 0.1, 0.8, 0, -1)",
                                     "DISPLAYLABEL(25, no-id, empty, empty, empty, 20, -1, 0.1, 0.8, 0, -1)"));
    Clear();
    // Four periods of the stopped timer pass without a call, so the event ended the countdown and
    // did not merely blank its two slots.
    Advance(2000);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ChaseDisplay, TheScoreIsShownEvery505MsAndTheTransformationRestartsBothTimers) {
    Make();
    Write(aid::AID_1_501, QelData(120.0));
    // Make leaves the load's timers running. The chronometer would fire at 500 ms and add its own
    // labels to the list, so it is stopped; the load's other timers, apart from the score, are due
    // at 1002 ms or later.
    StopTimer(C::kAffichChrono);
    Clear();
    Advance(505);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(26, no-id, 11, empty, empty, 50, 65535, 0.06, 0.8, 0, -1)",
                            "DISPLAYLABEL(20, no-id, empty, empty, empty, 35, 65535, 0.06, 0.79, 0, -1)",
                            "DISPLAYLABEL(13, no-id, empty, empty, empty, 35, 65535, 0.06, 0.79, 0, -1)",
                            "DISPLAYLABEL(22, no-id, empty, empty, empty, 50, 65535, 0.28, 0.8, 0, -1)",
                            "DISPLAYLABEL(15, no-id, empty, empty, empty, 50, 65535, 0.28, 0.8, 0, -1)"));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(27, 120, 80, 65535, 0.23, 0.83, 0, -1)"));
    Clear();
    ASSERT_TRUE(Run(C::kRelanceChrono));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#36)", "STOPLOGIC(id#39)"));
    // The score is redrawn at once, without waiting 505 ms. The player is on foot, so the
    // chronometer only clears its slots and adds no number.
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), SizeIs(1));
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#36, 500, -1, empty)", "STARTLOGIC(id#39, 505, -1, empty)"));
}

TEST_F(ChaseDisplay, TheInformationLabelsAndTheHints) {
    MakeQuiet();
    struct Case {
        int32_t method;
        std::vector<std::string> calls;
    } cases[] = {
        {C::kAffichInfo, {"DISPLAYLABEL(12, no-id, 16, no-id, -100, 40, 255, 0.15, 0.9, 0, 50000)"}},
        {C::kAffichInfoTransfo, {"DISPLAYLABEL(12, no-id, 20, no-id, -100, 40, 255, 0.1, 0.9, 0, 30000)"}},
        {C::kAffichInfoChute, {"SHOWOUTPUTENCENTRY(no-id, 17)", "STARTLOGIC(id#56, 45245, -1, empty)"}},
        {C::kAffichInfoCoup, {"SHOWOUTPUTENCENTRY(no-id, 18)", "STARTLOGIC(id#56, 45245, -1, empty)"}},
        {C::kAffichInfoChutePibuo, {"SHOWOUTPUTENCENTRY(no-id, 19)", "STARTLOGIC(id#56, 45245, -1, empty)"}},
        {C::kAffichInfoTransfo2, {"STOPLOGIC(id#52)", "SHOWOUTPUTENCENTRY(no-id, 21)"}},
        {C::kAffichInfoTransfo3,
         {"STOPLOGIC(id#53)", "SHOWOUTPUTENCENTRY(no-id, 22)", "STARTLOGIC(id#56, 20245, -1, empty)"}},
        {C::kAffichInfoFin, {"SHOWOUTPUTENCENTRY(no-id, 33)", "STARTLOGIC(id#56, 70245, -1, empty)"}},
        {C::kAffichInfoVictoire, {"SHOWOUTPUTENCENTRY(no-id, 40)", "STARTLOGIC(id#56, 10245, -1, empty)"}},
        {C::kAffichChronoPoursuite, {}},
    };
    // The cases share one instance and no time passes between them, so the clearing timers they
    // start on key 56 are all still ahead when the loop ends.
    for (const Case& c : cases) {
        Clear();
        ASSERT_TRUE(Run(c.method));
        EXPECT_THAT(Calls(), testing::ElementsAreArray(c.calls)) << c.method;
    }
    // The clearing runs once, whichever hint stands, and stops its own key.
    r().cameraUnavailable = QelData(1.0);
    Clear();
    // The longest delay in the table is 70245 ms, so whichever start of key 56 counts is due by
    // now. A single stop and a single empty text show that the starts did not add up.
    Advance(70245);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#56)", "SHOWOUTPUTTEXT(empty)"));
    // It was set to 1 before the clearing, so the 0 read here can only come from that run.
    EXPECT_EQ(Num(r().cameraUnavailable), 0);
}

}  // namespace
