// Launches: a free position fires the launch effect, opens its burst a second
// later in the colours and type of the click and is free again after 7033 ms.
#include "workshop_fixture.h"

using namespace workshop_test;

namespace {

// The loaded workshop has chosen colours 1 and 12 and type 1, while each of the four burst systems
// has a stored type of 2.
class Launch : public LoadedWorkshop {};

TEST_F(Launch, AFreePositionLaunchesInTheChosenColoursAndItsTimedStepsFollow) {
    selector->position[1] = 3;
    host.Click(*launches[2]);
    // Colour 1 is 255, 255, 0 and colour 12 is 128, 0, 255; both go to the shared effect and to
    // this position's burst. The group 7 call follows only because the stored type 2 differs from
    // the chosen type 1.
    EXPECT_THAT(CallsOf("FXSETPARAM"),
                ElementsAre(Fx(effect, 1, 255, 255, 0, 1), Fx(bursts[2], 1, 255, 255, 0, 1),
                            Fx(effect, 2, 128, 0, 255, 1), Fx(bursts[2], 2, 128, 0, 255, 1), Rate(effect, 33000),
                            Fx(bursts[2], 7, 4, 222, 222, 222)));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@selector, 0, -3, 0, 0.1, 1, 1, empty, empty)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#18, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@launch2)"));
    // Key 10 is EndParticleFut, which stops the launch effect after 133 ms. Position 2 adds key 7,
    // EndParticle2, and key 12, StartParticle2, for the end and the opening of its burst.
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#10, 133, -1, empty)", "STARTLOGIC(id#7, 7033, -1, empty)",
                            "STARTLOGIC(id#12, 1000, -1, empty)"));
    // The piles print from position 1, so the second number belongs to position 2. There are five
    // busy flags but only four positions.
    EXPECT_EQ(qel::test::PileNumbers(r().busyFlags), (std::vector<double>{0, 1, 0, 0, 0}));
    EXPECT_EQ(qel::test::PileNumbers(r().burstTypes), (std::vector<double>{2, 1, 2, 2}));
    EXPECT_EQ(Num(r().lastPosition), 2);
    EXPECT_EQ(Busy(), 1);
    Clear();
    Advance(133);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(effect, 0)));
    Clear();
    // Advance takes a span and not a point in time, so the steps are written as differences
    // between 133, 1000 and 7033.
    Advance(1000 - 133);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(bursts[2], 15000)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#19, 50, 50, 90, 0, 0, 0, empty)"));
    Clear();
    Advance(7033 - 1000);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(bursts[2], 0)));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@launch2)"));
    EXPECT_EQ(qel::test::PileNumbers(r().busyFlags), (std::vector<double>{0, 0, 0, 0, 0}));
    Clear();
    Advance(20000);
    EXPECT_THAT(Calls(), IsEmpty());  // each timed step ran once
}

// Each of the four positions has its own timed steps; the selector steps down 20 (mode 9) only
// when it stands strictly within 1 of 0, else by its own height (mode 1).
TEST_F(Launch, EachPositionStartsItsOwnStepsAndTheSelectorMovesByItsHeightFromOne) {
    const struct {
        int32_t position;
        double height;
        const char* move;
    } cases[] = {{1, 0.99, "-20, 0, 0.1, 9"}, {2, 1, "-1, 0, 0.1, 1"}, {3, -1, "1, 0, 0.1, 1"}, {4, -0.5, "-20, 0, 0.1, 9"}};
    // All four positions run in turn on one workshop. Each case plays its launch to the end, so no
    // timed step is left over to show up in the next trace.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.position);
        selector->position[1] = k.height;
        Clear();
        host.Click(*launches[static_cast<size_t>(k.position)]);
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                    ElementsAre("STARTANIMTRANSLATE2(@selector, 0, " + std::string(k.move) + ", 1, empty, empty)"));
        EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@launch" + std::to_string(k.position) + ")"));
        // The keys follow from the position: 5 + p ends the burst and 10 + p starts it, so
        // position 3 uses 8 and 13.
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ElementsAre("STARTLOGIC(id#10, 133, -1, empty)",
                                "STARTLOGIC(id#" + std::to_string(5 + k.position) + ", 7033, -1, empty)",
                                "STARTLOGIC(id#" + std::to_string(10 + k.position) + ", 1000, -1, empty)"));
        // Its own burst opens, then its own launch object comes back and its flag clears.
        const Object* burst = bursts[static_cast<size_t>(k.position)];
        Clear();
        // This single span covers both the effect's stop at 133 ms and the burst's start at 1000
        // ms. The 6033 ms below complete the 7033.
        Advance(1000);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(effect, 0), Rate(burst, 15000)));
        Clear();
        Advance(6033);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(burst, 0)));
        EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@launch" + std::to_string(k.position) + ")"));
        EXPECT_EQ(qel::test::PileNumbers(r().busyFlags), (std::vector<double>{0, 0, 0, 0, 0}));
    }
}

TEST_F(Launch, ABusyPositionIgnoresClicksUntilItsBurstEnds) {
    host.Click(*launches[1]);
    // One millisecond before the end the position must still be busy; the Advance(1) further down
    // frees it.
    Advance(7032);
    Clear();
    Write(aid::AID_1_623, QelData(5.0));
    host.Click(*launches[1]);
    // The search is the only engine call made before the busy flag turns the click away.
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@launch1, @launch2, @launch3, @launch4], 1000, @launch1, -1)"));
    EXPECT_EQ(Busy(), 5);  // untouched
    Advance(1);
    Clear();
    host.Click(*launches[1]);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@launch1)"));
}

TEST_F(Launch, GroupSevenGoesOnlyWhereTheStoredTypeDiffers) {
    host.Click(*launches[1]);  // stored 2, chosen 1
    // The position has to be free again, or the next click would be ignored and the missing group
    // 7 call would prove nothing.
    Advance(7033);
    Clear();
    host.Click(*launches[1]);  // stored 1 now
    EXPECT_THAT(CallsOf("FXSETPARAM"), Not(Contains(Like("FXSETPARAM(@burst1, 7, *"))));
    Advance(7033);
    host.Click(*types[1]);  // type 2
    Clear();
    host.Click(*launches[1]);
    // Type 2 sends 4, 1, 750, 1, where type 1 sends 4, 222, 222, 222.
    EXPECT_THAT(CallsOf("FXSETPARAM"), Contains(Fx(bursts[1], 7, 4, 1, 750, 1)));
}

TEST_F(Launch, AStoredTypeEqualToTheChoiceSendsNoGroupSevenOnTheFirstLaunch) {
    // The fixture has already loaded a workshop whose stored types are 2. Set-up runs again to
    // replace the object pointers, and Make then spawns a workshop with stored types of 1, equal
    // to the starting choice.
    Workshop::SetUp();
    Make(7, 4, {1, 1, 1, 1});
    Clear();
    host.Click(*launches[3]);
    EXPECT_THAT(CallsOf("FXSETPARAM"), Not(Contains(Like("FXSETPARAM(@burst3, 7, *"))));
}

TEST_F(Launch, PositionsOneAndThreeWithinASecondKeepTheirOwnColoursAndTimes) {
    host.Click(*launches[1]);
    // The second launch comes at 400 ms, after the first has stopped the effect at 133 ms but
    // before burst 1 opens at 1000 ms. The new choices must not reach that pending burst.
    Advance(400);
    host.Click(*buttons[5]);  // first colour 5 for the second launch
    host.Click(*types[1]);
    Clear();
    host.Click(*launches[3]);
    // Type 2 chosen, as position 3 already holds: no group 7; position 1 got type 1.
    EXPECT_THAT(CallsOf("FXSETPARAM"),
                ElementsAre(Fx(effect, 1, 0, 128, 255, 1), Fx(bursts[3], 1, 0, 128, 255, 1),
                            Fx(effect, 2, 128, 0, 255, 1), Fx(bursts[3], 2, 128, 0, 255, 1), Rate(effect, 33000)));
    EXPECT_EQ(qel::test::PileNumbers(r().burstTypes), (std::vector<double>{1, 2, 2, 2}));
    Clear();
    // This reaches 1000 ms: the effect stops at 400 + 133 = 533 and burst 1 opens at 1000. The
    // next spans reach 1400 for burst 3, 7033 for the return of launch object 1 and 7433 for that
    // of launch object 3.
    Advance(600);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(effect, 0), Rate(bursts[1], 15000)));
    Clear();
    Advance(400);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(bursts[3], 15000)));
    Clear();
    Advance(6033 - 400);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@launch1)"));
    Clear();
    Advance(400);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@launch3)"));
}

// AID_1_623 reads 0 while a script makes its effects and 1 once it is done; a launch found busy
// leaves it alone.
TEST_F(Launch, TheAttributeOf623IsDownWhileEachScriptWorks) {
    using Calls_ = std::vector<std::string>;
    Write(aid::AID_1_623, QelData(5.0));
    // The record is held by reference because the calls arrive after this line, and the later
    // ProbeCalls lines restart the same list.
    const Calls_& probed = ProbeCalls(aid::AID_1_623);
    host.Click(*launches[2]);
    // Each entry pairs a call with the attribute's value at that moment. The search still sees the
    // 5, the work runs at 0, and the last pile write and this position's two timed starts come
    // after the 1.
    EXPECT_EQ(probed, (Calls_{"CHECKPILE:5", "FXSETPARAM:0", "FXSETPARAM:0", "FXSETPARAM:0", "FXSETPARAM:0",
                              "GETPOSITION:0", "ABS:0", "STARTANIMTRANSLATE2:0", "SOUNDSTART2:0", "FXSETPARAM:0",
                              "STARTLOGIC:0", "HIDE:0", "SETPILEINDEX:0", "FXSETPARAM:0", "SETPILEINDEX:1",
                              "STARTLOGIC:1", "STARTLOGIC:1"}));
    for (const auto& [ms, steps] : {std::pair{133, Calls_{"STOPLOGIC:5", "FXSETPARAM:0"}},
                                    std::pair{1000, Calls_{"STOPLOGIC:5", "SOUNDSTART2:0", "FXSETPARAM:0"}},
                                    std::pair{7033, Calls_{"STOPLOGIC:5", "SETPILEINDEX:5", "FXSETPARAM:0", "SHOW:0"}}}) {
        SCOPED_TRACE(ms);
        // The marker is written again for each step, since the step before left a 1.
        Write(aid::AID_1_623, QelData(5.0));
        ProbeCalls(aid::AID_1_623);
        // The click came at time 0, so the listed times are absolute and the current time is taken
        // off to get the span.
        Advance(ms - host.Now());
        EXPECT_EQ(probed, steps);
        EXPECT_EQ(Busy(), 1);
    }
    Write(aid::AID_1_623, QelData(5.0));
    ProbeCalls(aid::AID_1_623);
    host.Click(*buttons[3]);
    // Searching and measuring the button leave the 5 in place; the attribute drops just before the
    // first animation. The four FXSETPARAM calls are one for each system on a launch object.
    EXPECT_EQ(probed, (Calls_{"CHECKPILE:5", "GETSCALE:5", "ABS:5", "STARTANIMSCALE:0", "GETPILESIZE:0", "FXSETPARAM:0",
                              "FXSETPARAM:0", "FXSETPARAM:0", "FXSETPARAM:0", "SOUNDSTART2:0"}));
    EXPECT_EQ(Busy(), 1);
    Write(aid::AID_1_623, QelData(5.0));
    ProbeCalls(aid::AID_1_623);
    host.Click(*types[2]);
    EXPECT_EQ(probed, (Calls_{"CHECKPILE:5", "GETPARENT:5", "GETROTATIONANGLE2:5", "GETPOSITION:5", "ABS:5",
                              "STARTANIMROTATE:0", "STARTANIMTRANSLATE2:0", "SOUNDSTART2:0"}));
    EXPECT_EQ(Busy(), 1);
}

TEST_F(Launch, ALaunchObjectBeyondTheFourthDoesNothing) {
    Object& fifth = host.CreateObject("launch5");
    // Appended after the load, the object is found by the search at index 5, past the four
    // positions that have timed methods.
    r().launchObjects.PileAppend(Obj(fifth));
    host.Click(*launches[1]);  // the callbacks stand; register one on the fifth as the world might
    // Letting position 1 finish clears its flag, so the zeros expected at the end concern the
    // fifth object alone.
    Advance(7033);
    Clear();
    r().clicked = Obj(fifth);
    Run(C::kClicGo);
    EXPECT_THAT(Calls(), Not(Contains(Like("HIDE(*"))));
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_EQ(qel::test::PileNumbers(r().busyFlags), (std::vector<double>{0, 0, 0, 0, 0}));
}

}  // namespace
