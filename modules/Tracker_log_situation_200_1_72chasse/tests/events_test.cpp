// The record of the first click or approach, and the ambient noises and music.
#include <string>
#include <vector>

#include "hunt_fixture.h"

using namespace hunt_test;

namespace {

// Approaches are fed straight to OnEvent through its key, so a test picks the code and the number
// of values itself.
class Record : public LoadedHunt {
protected:
    void Meet(Object& o, double code = 0) {
        Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code), QelData(0.0)});
    }
};

// A click is looked up among the hunt objects alone and its place, 2, is kept. With the latch at
// 1, the later click and approach make no CHECKPILE at all, and huntObjectIndex, which an approach
// fills, stays 0.
TEST_F(Record, AFirstClickOnHuntObjectTwoIsRecordedAndNothingAfterIt) {
    Clear();
    host.Click(*huntObjects[1]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@h1, @h2, @h3, @h4, @h5, @h6], 1000, @h2, -1)"));
    EXPECT_EQ(Member(r().clickedHuntIndex), 2);
    EXPECT_EQ(Member(r().eventLatch), 1);
    Clear();
    host.Click(*huntObjects[0]);
    Meet(*huntObjects[4]);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Member(r().clickedHuntIndex), 2);
    EXPECT_EQ(Member(r().huntObjectIndex), 0);
}

// The exits are searched first, and a place other than 0 ends the search, so the hunt objects'
// pile is not consulted.
TEST_F(Record, AFirstApproachToAnExitRecordsItsPlaceAmongTheExitsAndLooksNoFurther) {
    Clear();
    Meet(*exits[1]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit2, -1)"));
    EXPECT_EQ(Member(r().clickableIndex), 2);
    EXPECT_EQ(Member(r().huntObjectIndex), 0);
    EXPECT_EQ(Member(r().eventLatch), 1);
}

// A miss among the exits leaves clickableIndex at 0 and leads to the second lookup. The latch is
// shared by both kinds of event, so a click after this approach is not recorded either.
TEST_F(Record, AFirstApproachToHuntObjectFiveRecordsNoExitAndItsPlaceAmongTheHuntObjects) {
    Clear();
    Meet(*huntObjects[4]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @h5, -1)",
                                     "CHECKPILE([@h1, @h2, @h3, @h4, @h5, @h6], 1000, @h5, -1)"));
    EXPECT_EQ(Member(r().clickableIndex), 0);
    EXPECT_EQ(Member(r().huntObjectIndex), 5);
    Clear();
    host.Click(*huntObjects[0]);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Member(r().clickedHuntIndex), 0);
}

TEST_F(Record, AnEventWithAnotherCodeOrFewerThanThreeValuesLeavesTheLatchOpen) {
    Clear();
    Meet(*huntObjects[3], 1);
    Run(C::kOnEvent, {Obj(host.User()), Obj(*huntObjects[3])});
    Run(C::kOnEvent, {});
    EXPECT_TRUE(r().OnEvent(nullptr));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Member(r().eventLatch), 0);
    // The ordinary approach, with code 0 and all its values, is still recorded here, which shows
    // that none of the rejected events used up the latch.
    Meet(*huntObjects[3]);
    EXPECT_EQ(Member(r().huntObjectIndex), 4);
}

class Sound : public Hunt {
protected:
    // The element's own timers are stopped so that the runs a test asks for are the only ones, and
    // the final Clear drops the calls made while loading and stopping.
    void SetUp() override {
        Hunt::SetUp();
        Make();
        StopTimer(C::kGestionEvenementMidFreq);
        StopTimer(C::kGestionEvenementLoFreq);
        StopTimer(C::kMessages);
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
        Clear();
    }
};

// Noise k plays identifier 34 + k. The sixth run plays 39 and takes noiseIndex from 5 back to 0,
// so a seventh would play 34 again.
TEST_F(Sound, SixRunsPlayTheSixNoisesInOrderAndLeaveTheCycleAtItsStart) {
    for (int32_t k = 0; k < 6; ++k) Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#34, 50, 50, 70, 0, 0, 1000, empty)",
                                                    "SOUNDSTART2(id#35, 50, 50, 70, 0, 0, 1000, empty)",
                                                    "SOUNDSTART2(id#36, 50, 50, 70, 0, 0, 1000, empty)",
                                                    "SOUNDSTART2(id#37, 50, 50, 70, 0, 0, 1000, empty)",
                                                    "SOUNDSTART2(id#38, 50, 50, 90, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#39, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_EQ(Member(r().noiseIndex), 0);
}

// A raw random value r counts as a draw of r * 100 / 32767, so 0 and 32767 are the two ends. The
// delay is 4000 plus 100 for each point drawn.
TEST_F(Sound, TheNoisesDelayRunsFrom4000AtADrawOf0To14000AtADrawOf100) {
    for (const auto& [drawn, delay] : {std::pair{0, 4000.0}, std::pair{32767, 14000.0}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({drawn}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#22, " + Fmt(delay) + ", -1, empty)")) << drawn;
        EXPECT_EQ(Member(r().scratch), delay);
    }
}

TEST_F(Sound, TheMusicStopsWhatPlaysPicksOneOfThreeTracksAndChangesAfter20To30Seconds) {
    // The pick's draw and the delay's: 0 gives pick 1, 100 pick 7 (the first track), 15 pick 2
    // (a draw of 14.31 or more), 30 pick 3, 45 pick 4.
    const struct {
        // The draws are consumed in this order, the pick first. The pick is FLOOR(draw * 6.99 /
        // 100) + 1: raw 4916 is a draw of 15.003, giving 1.0487, so pick 2 and track 41. Pick 3
        // plays 42, and picks 1, 4 and 7 play 40.
        int32_t pickDraw, delayDraw;
        double pick;
        int32_t track;
        double delay;
    } cases[] = {{0, 0, 1, 40, 20000},      {32767, 32767, 7, 40, 30000}, {4916, 0, 2, 41, 20000},
                 {9831, 16384, 3, 42, 25000.15259}, {14746, 0, 4, 40, 20000}};
    // The handle is carried from case to case, since each run must stop the track that the run
    // before it started.
    QelData handle = r().musicHandle;
    for (const auto& c : cases) {
        C::QelRandom().Seed(qel::test::SeedForDraws({c.pickDraw, c.delayDraw}));
        r().pickValue = QelData(72.0);  // the destination an exit left there: FLOOR's slot goes out empty
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(CallsOf("FLOOR"), ElementsAre("FLOOR(" + Fmt(c.pickDraw * 100.0 / 32767.0 * (7 - 0.01) / 100) +
                                                  ", empty)"))
            << c.pickDraw;
        EXPECT_EQ(Member(r().pickValue), c.pick) << c.pickDraw;
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#" + std::to_string(c.track) +
                                                              ", 50, 50, 90, 0, 0, 0, %)")))
            << c.pickDraw;
        // The delay is 20000 plus 100 for each point drawn. Raw 16384 is a draw of 50.0015, not
        // exactly 50, hence the tolerance.
        EXPECT_NEAR(Member(r().scratch), c.delay, 0.001) << c.delayDraw;
        EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + (handle.IsEmpty() ? std::string("empty")
                                                                                        : Fmt(Member(handle))) + ")"));
        handle = r().musicHandle;
    }
}

}  // namespace
