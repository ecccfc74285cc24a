// The event's start by a 1 in AID_NET_EVENT, its end once the chrono falls below -0.5, and the
// reset of an element loaded while no event runs.
#include <algorithm>

#include "event_fixture.h"

using namespace event_test;

namespace {

using Lifecycle = Event;

// The scene put back by InitEvent.
std::vector<std::string> Reset() {
    return {"HIDE(@event)", "HIDE(@fx)", "FXSETPARAM(@fx, 0, 0, -9999, -9999, -9999)", "SOUNDSTOP(empty)",
            "STOPLOGIC(id#4)"};
}

TEST_F(Lifecycle, OnlyAOneInTheNetEventStartsAndItIsTakenWhateverKindThreeAttributeChanged) {
    Make();
    SetChrono(0);
    const struct {
        int32_t aid;
        double value;
        bool starts;
        double after;
    } writes[] = {
        {aid::AID_NET_EVENT, 2, false, 2},  {aid::AID_NET_EVENT, 0, false, 0}, {aid::AID_3_721, 1, false, 0},
        {aid::AID_NET_EVENT, 1, true, -99}, {aid::AID_3_722, 1, false, -99},
    };
    for (const auto& w : writes) {
        StopTimer(C::kGestion);
        Clear();
        Write(w.aid, QelData(w.value));
        EXPECT_EQ(Pending(C::kGestion), w.starts) << w.aid << "=" << w.value;
        EXPECT_EQ(Num(r().netEvent), w.after) << w.aid << "=" << w.value;
    }
    // A 1 written while notification was off starts the event at the next change of AID_3_721.
    StopTimer(C::kGestion);
    r().notifyEnabled = false;
    Write(aid::AID_NET_EVENT, QelData(1.0));
    r().notifyEnabled = true;
    EXPECT_FALSE(Pending(C::kGestion));
    Write(aid::AID_3_721, QelData(5.0));
    EXPECT_TRUE(Pending(C::kGestion));
    EXPECT_EQ(Num(r().netEvent), -99);
}

TEST_F(Lifecycle, TheEventEndsAtTheFirstCheckThatFindsTheChronoBelowMinusHalf) {
    Make();
    SetChrono(100);
    Start();  // t = 0: every strand begins; the check of the end is due at 3000
    Advance(1005);
    EXPECT_EQ(States(), std::vector<double>({2, 2, 1}));
    SetChrono(-0.5);
    Clear();
    Advance(3000 - 1005);  // exactly -0.5 is not below: the event goes on
    EXPECT_THAT(host.runTimes(*e, C::kCheckEnd), ElementsAre(3000));
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_TRUE(Pending(C::kGestion));
    SetChrono(-0.501);
    Clear();
    Advance(3000);  // this engine runs the check again 3000 ms on: it finds -0.501
    std::vector<std::string> expected = {"HIDE(@event)", "HIDE(@fx)", "FXSETPARAM(@fx, 0, 0, -9999, -9999, -9999)",
                                         "SOUNDSTOP(%)", "STOPLOGIC(id#4)", "STOPLOGIC(id#6)"};
    std::vector<testing::Matcher<const std::string&>> m;
    for (const std::string& x : expected) m.push_back(Like(x));
    const std::vector<std::string> calls = Calls();
    const auto at = std::find(calls.begin(), calls.end(), "HIDE(@event)");
    ASSERT_NE(at, calls.end());
    EXPECT_THAT(std::vector<std::string>(at, calls.end()), ElementsAreArray(m));
    EXPECT_THAT(host.runTimes(*e, C::kCheckEnd), ElementsAre(6000));
    EXPECT_EQ(States(), std::vector<double>({0, 0, 0}));
    EXPECT_FALSE(Pending(C::kGestion));
    EXPECT_FALSE(Pending(C::kCheckEnd));
    // Back to waiting: a new 1 starts a new event, whose strands begin again.
    SetChrono(100);
    Clear();
    Start();
    EXPECT_THAT(Steps(), SizeIs(5));
}

TEST_F(Lifecycle, InitEventPutsBackOnlyWhatTheEventHasAndStopsTheSoundItKeeps) {
    const struct {
        double particle, sound;
        std::vector<std::string> calls;
    } cases[] = {
        {0, 5, Reset()},
        {-99, 5, {"HIDE(@event)", "SOUNDSTOP(empty)", "STOPLOGIC(id#4)"}},
        {0, -99, {"HIDE(@event)", "HIDE(@fx)", "FXSETPARAM(@fx, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#4)"}},
        {-99, -99, {"HIDE(@event)", "STOPLOGIC(id#4)"}},
    };
    for (const auto& k : cases) {
        Moments m;
        m.soundNumber = k.sound;
        Make(m, 0, k.particle);
        Clear();
        Run(C::kInitEvent);
        EXPECT_THAT(Calls(), ElementsAreArray(k.calls)) << k.particle << "," << k.sound;
        host.Destroy(*e);
    }
    host.SetAnswer("SOUNDSTOP", [](LpiCall& c) { c[0] = QelData(0.0); });
    Make({}, 0);
    r().soundHandle = QelData(77.0);
    Run(C::kInitEvent);
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(77)"));
    EXPECT_EQ(Num(r().soundHandle), 0);
}

TEST_F(Lifecycle, AnElementLoadedWhileNoEventRunsPutsItsSceneBackThreeSecondsLater) {
    Make();
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#6, 3000, -1, empty)"));
    Clear();
    Advance(3000);
    std::vector<std::string> expected = Reset();
    expected.push_back("STOPLOGIC(id#6)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    EXPECT_EQ(States(), std::vector<double>({0, 0, 0}));
}

TEST_F(Lifecycle, OnLoadArmsNoResetAtMinusHalfAndGivesAMomentlessSoundTheShowsMoment) {
    const struct {
        double chrono, soundTime;
        bool armed;
        double soundTimeAfter;
    } cases[] = {{-0.5, -99, false, 2}, {-0.501, -99, true, 2}, {10, 4, false, 4}, {-1, 7, true, 7}};
    for (const auto& k : cases) {
        Moments m;
        m.sound = k.soundTime;
        SetChrono(k.chrono);
        Make(m);
        EXPECT_EQ(Pending(C::kCheckEnd), k.armed) << k.chrono;
        EXPECT_EQ(Num(r().soundTime), k.soundTimeAfter) << k.chrono;
        host.Destroy(*e);
    }
    // A -99 written after the load stays: the sound then plays in the first run.
    SetChrono(0);
    Make();
    Write(aid::AID_2_801, QelData(-99.0));
    Clear();
    Start();
    EXPECT_THAT(Steps(), ElementsAre("SOUNDSTART2(id#14, 60, 50, 90, 0, 0, 70, empty)"));
}

TEST_F(Lifecycle, AStartWhileTheChronoIsStillBelowMinusHalfRunsUntilTheNextCheck) {
    Make();  // chrono -1: the reset is due at 3000
    Advance(2000);
    Clear();
    Start();
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_TRUE(Pending(C::kGestion));
    Advance(1000);  // the check due at 3000 stops the sequence
    EXPECT_FALSE(Pending(C::kGestion));
    Clear();
    Advance(5000);
    EXPECT_THAT(host.runTimes(*e, C::kGestion), IsEmpty());
}

}  // namespace
