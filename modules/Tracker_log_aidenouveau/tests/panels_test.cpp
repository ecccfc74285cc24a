// The sliding panels as both help classes hold them (the shared panel family), on the newcomer
// help: the move, end and re-admission of each state and request, truncation, and the blink.
#include "newcomer_fixture.h"

using namespace newcomer_test;
using ::testing::StartsWith;

namespace {

// Make activates the element, so the five-second poll goes on running in each test here. Clear
// drops the calls made while loading, which leaves only those of the test itself.
class Panels : public Newcomer {
protected:
    void SetUp() override {
        Newcomer::SetUp();
        Make();
        Clear();
    }
};

// States: 20 allowed, 1 sliding out, 2 out, 10 sliding back, 99 waiting for re-admission.
// Requests: 2 asks the panel out, 20 asks it back, 0 is none.
struct MoveCase {
    double state, request;
    double stateAfter, requestAfter;
    const char* slide;  // the sound and slide started, or null
};
// State and request are compared by their integer part, so 20.5 with 2.9 acts as 20 with 2. A
// request that starts a slide stays set until the slide's end script clears it, here id#11, and
// meanwhile the panel does not count as idle. A request that does not suit the state is dropped to
// 0, except in states 99 and 999, which keep it.
const MoveCase kMoves[] = {
    {20, 2, 1, 2,
     "SOUNDSTART2(id#24, 40, 50, 83, 0, 0, 0, empty)|STARTANIMTRANSLATE2(@panel3, 0, -2, 0, 0.7, 2, 1, empty, id#11)"},
    {20.5, 2.9, 1, 2.9,
     "SOUNDSTART2(id#24, 40, 50, 83, 0, 0, 0, empty)|STARTANIMTRANSLATE2(@panel3, 0, -2, 0, 0.7, 2, 1, empty, id#11)"},
    {1, 2, 1, 0, nullptr},
    {2, 2, 2, 0, nullptr},
    {10, 2, 10, 0, nullptr},
    {99, 2, 99, 2, nullptr},  // waiting for its re-admission: the request stays pending
    {2, 20, 10, 20,
     "SOUNDSTART2(id#24, 50, 50, 83, 0, 0, 0, empty)|STARTANIMTRANSLATE2(@panel3, 0, 2, 0, 0.5, 2, 1, empty, id#11)"},
    {2.7, 20.1, 10, 20.1,
     "SOUNDSTART2(id#24, 50, 50, 83, 0, 0, 0, empty)|STARTANIMTRANSLATE2(@panel3, 0, 2, 0, 0.5, 2, 1, empty, id#11)"},
    {1, 20, 1, 0, nullptr},  // coming out: the take-back is dropped
    {10, 20, 10, 0, nullptr},
    {20, 20, 20, 0, nullptr},
    {999, 20, 999, 20, nullptr},
    {20, 0, 20, 0, nullptr},
    {20, 5, 20, 5, nullptr},
};

TEST_F(Panels, MoveStartsTheSlideItsRequestAsksOfTheStateOrDropsOrKeepsTheRequest) {
    for (const MoveCase& m : kMoves) {
        SCOPED_TRACE(testing::Message() << m.state << " / " << m.request);
        State(3) = QelData(m.state);
        *Request(3) = QelData(m.request);
        Clear();
        EXPECT_TRUE(Run(MoveKey(3)));
        EXPECT_EQ(Num(State(3)), m.stateAfter);
        EXPECT_EQ(Num(*Request(3)), m.requestAfter);
        // The move script stops its own timer first, whatever the request, and the sound comes
        // before the slide. The slide text holds both calls, parted by a bar.
        std::vector<std::string> want = {"STOPLOGIC(" + Key(MoveKey(3)) + ")"};
        if (m.slide) {
            const std::string s = m.slide;
            want.push_back(s.substr(0, s.find('|')));
            want.push_back(s.substr(s.find('|') + 1));
        }
        EXPECT_EQ(Calls(), want);
    }
}

struct EndCase {
    double state;
    double stateAfter, requestAfter;
    bool readmits;
};
// Each case starts with request 7, so a 0 afterwards means the script cleared it and a 7 that it
// left it alone. Only state 10, also as 10.9, starts the re-admission timer.
const EndCase kEnds[] = {
    {1, 2, 0, false},   {10, 99, 0, true},    {2, 2, 0, false}, {20, 20, 0, false},
    {99, 99, 7, false}, {999, 999, 7, false}, {5, 5, 7, false}, {10.9, 99, 0, true},
};

TEST_F(Panels, TheSlideEndsOutOrBackAndWaitingForItsDelayedReadmission) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(c.state);
        State(2) = QelData(c.state);
        *Request(2) = QelData(7);
        // An unusual length shows that the timer takes the panel's own delay and not a fixed
        // 33333.
        Delay(2) = QelData(4321);
        Clear();
        EXPECT_TRUE(Run(EndKey(2)));
        EXPECT_EQ(Num(State(2)), c.stateAfter);
        EXPECT_EQ(Num(*Request(2)), c.requestAfter);
        if (c.readmits)
            EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(" + Key(AuthoriseKey(2)) + ", 4321, -1, empty)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Panels, AReadmissionRunsOnceAndAllowsThePanelWhateverItsStateAndClearsItsRequest) {
    State(1) = QelData(99);
    *Request(1) = QelData(2);  // a request left from before its return brings nothing out
    Clear();
    // The timer is started the way the blink's is, which repeats, so running once depends on the
    // script stopping its own timer.
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(AuthoriseKey(1))), 100, -1, true);
    host.Advance(100);
    EXPECT_EQ(Num(State(1)), 20);
    EXPECT_EQ(Num(*Request(1)), 0);
    EXPECT_FALSE(Pending(AuthoriseKey(1)));
    State(1) = QelData(999);
    EXPECT_TRUE(Run(AuthoriseKey(1)));
    EXPECT_EQ(Num(State(1)), 20);
}

// The poll runs on during the wait but can offer panel 1 only in state 20. The re-admission at
// 33333 ms falls between the polls at 30000 and 35000, so state 20 is still there to be read; a
// later poll, with a chance of 100 at step 0, could bring the panel out again.
TEST_F(Panels, AWholeCycleOutBackAndReadmittedAfterThePanelsDelay) {
    *Request(1) = QelData(2);
    Run(MoveKey(1));
    host.FinishAll();  // the slide out ends
    EXPECT_EQ(Num(State(1)), 2);
    *Request(1) = QelData(20);
    Run(MoveKey(1));
    host.FinishAll();
    EXPECT_EQ(Num(State(1)), 99);
    host.Advance(33332);
    EXPECT_EQ(Num(State(1)), 99);
    host.Advance(1);
    EXPECT_EQ(Num(State(1)), 20);
}

// Panel 3 blinks entry 3 of its pile: 40 steps, one every 300 ms, shows and hides in turn, and
// the last (a hide, the count at 41) stops it, the marker hidden.
TEST_F(Panels, ABlinkRunsFortyStepsAndEndsHidden) {
    // A yes also leaves the count at 1 when it starts the blink. Each step adds one, so 39 steps
    // give 40, which is not yet past the limit. The marker starts hidden, so odd steps show it and
    // even ones hide it, 20 of each.
    Count(3) = QelData(1);
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(BlinkKey(3))), 300, -1, true);
    host.Advance(300 * 39);
    EXPECT_TRUE(Pending(BlinkKey(3)));
    EXPECT_EQ(Num(Count(3)), 40);
    host.Advance(300);
    EXPECT_FALSE(Pending(BlinkKey(3)));
    EXPECT_EQ(Num(Count(3)), -1);
    EXPECT_EQ(CallsOf("SHOW").size(), 20u);
    EXPECT_EQ(CallsOf("HIDE").size(), 20u);
    EXPECT_EQ(Calls().back(), "STOPLOGIC(" + Key(BlinkKey(3)) + ")");
    EXPECT_EQ(CallsOf("HIDE").back(), "HIDE(@marker3)");
    EXPECT_FALSE(marker3->shown);
    EXPECT_EQ(Num(r().blinkShown3), 0);
}

TEST_F(Panels, ACountRaisedPastTheLimitEndsTheBlinkAtItsNextHideAndABlinkShownFirstHides) {
    // With the marker taken as shown, the first step hides it. The count is then only 2, so this
    // hide does not end the blink; the one after the raise to 9999 does.
    r().blinkShown4 = QelData(1);
    Count(4) = QelData(1);
    Run(BlinkKey(4));
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@marker4)"));
    Run(BlinkKey(4));  // a show
    Count(4) = QelData(9999);
    Clear();
    Run(BlinkKey(4));
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@marker4)", "STOPLOGIC(" + Key(BlinkKey(4)) + ")"));
    EXPECT_EQ(Num(Count(4)), -1);
}

TEST_F(Panels, WithoutASurfaceThePanelMethodsChangeNothing) {
    C& c = r();
    // With a surface, each script would alter one of the values checked below: the move would set
    // state 1, the end and the re-admission would clear the request, and the blink would raise the
    // count.
    State(1) = QelData(20);
    *Request(1) = QelData(2);
    CSurface* kept = c.surface;
    c.surface = nullptr;
    EXPECT_FALSE(c.MovePanel1(nullptr));
    EXPECT_FALSE(c.EndMove1(nullptr));
    EXPECT_FALSE(c.Autorise1(nullptr));
    EXPECT_FALSE(c.Clignotte1(nullptr));
    c.surface = kept;
    EXPECT_EQ(Num(State(1)), 20);
    EXPECT_EQ(Num(*Request(1)), 2);
    EXPECT_EQ(Num(Count(1)), 0);
}

}  // namespace
