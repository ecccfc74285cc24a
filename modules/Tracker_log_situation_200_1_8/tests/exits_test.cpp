// Leaving the scene: the three exits report progress, the answer puts the player back below the
// threshold or asks; one event at a time; events on no case leave the scene taking events.
#include <string>
#include <utility>

#include "shuttle_fixture.h"

using namespace shuttle_test;

namespace {

std::string Leave(int32_t exit) { return "QELLOGTOASP(no-id, 5, " + std::to_string(800 + exit) + ")"; }
const std::string kLabel16 = "DISPLAYLABEL(8, no-id, 16, no-id, -100, 40, 16777215, 0.05, 0.8, 0, 6000)";

class Exits : public LoadedShuttle {};

TEST_F(Exits, EachExitReportsProgressOnceUntilAnsweredWhateverIsMetMeanwhile) {
    for (int32_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE("exit " + std::to_string(k));
        Clear();
        ASSERT_TRUE(Meet(k));
        EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @exit" + std::to_string(k) + ", -1)"),
                                         kProgressReport));
        EXPECT_EQ(Num(r().eventBusy), 1);
        EXPECT_EQ(Num(r().promptStage), 1);
        EXPECT_EQ(Num(r().choiceIndex), k);
        Clear();
        Meet(k == 1 ? 2 : 1);
        MeetTransfer(3);
        EXPECT_THAT(Calls(), IsEmpty());
        Answer(1);
        EXPECT_THAT(Calls(), ElementsAre(Leave(k)));
        EXPECT_EQ(Num(r().eventBusy), 0);
        EXPECT_EQ(Num(r().exitDestination), 800 + k);
        r().promptStage = QelData(0.0);
    }
}

TEST_F(Exits, AnEventOnNoCaseLeavesTheSceneTakingEventsAndAnotherCodeIsNoEvent) {
    MeetObject(host.CreateObject("stranger"));  // in neither pile: both searched
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @stranger, -1)"), Like("CHECKPILE(*, 1000, @stranger, -1)")));
    EXPECT_EQ(Num(r().eventBusy), 0);
    Clear();
    Meet(kExits);  // watched, past the three exits: the transfer points are not searched
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @exit4, -1)")));
    EXPECT_EQ(Num(r().eventBusy), 0);
    // In the transfer pile on either side of the transfer points 2 to 5: searched, nothing drawn.
    for (const auto& [k, name] : {std::pair{1, "stop1"}, std::pair{6, "dest6"}}) {
        SCOPED_TRACE(name);
        Clear();
        MeetTransfer(k);
        const std::string search = std::string("CHECKPILE(*, 1000, @") + name + ", -1)";
        EXPECT_THAT(Calls(), ElementsAre(Like(search), Like(search)));
        EXPECT_EQ(Num(r().eventBusy), 0);
    }
    Clear();
    Meet(1, 1);
    MeetObject(*transfer[1], 1);  // a transfer point with code 1: no transfer either
    EXPECT_THAT(Calls(), IsEmpty());
    Meet(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre(kProgressReport));
    EXPECT_EQ(Num(r().eventBusy), 1);
}

TEST_F(Exits, ANoPutsThePlayerBackAtTheExitsReturnPointAndOtherAnswersOnlyFreeTheScene) {
    Meet(2);
    Clear();
    Answer(0);
    EXPECT_THAT(Calls(), ElementsAreArray(PutOn("back2")));
    EXPECT_EQ(Num(r().eventBusy), 0);
    EXPECT_TRUE(r().eventObject == Obj(*backs[1]));
    Meet(3);
    Clear();
    Answer(2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().eventBusy), 0);
}

// Short blocks read their missing values empty: an event without its object looks the empty
// object up in both piles and takes nothing; an answer without its value is a no.
TEST_F(Exits, ShortBlocksReadTheirMissingValuesEmpty) {
    Run(C::kOnEvent, {Obj(host.User())});
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, empty, -1)"), Like("CHECKPILE(*, 1000, empty, -1)")));
    EXPECT_EQ(Num(r().eventBusy), 0);
    Meet(2);
    Clear();
    Run(C::kSortir, {});
    EXPECT_THAT(Calls(), ElementsAreArray(PutOn("back2")));
    EXPECT_EQ(Num(r().eventBusy), 0);
}

// Exits 1 and 2 compare entry 2 of the answer with 3; exit 3 asks the leave question whatever it is.
struct ProgressCase {
    int32_t exit;
    double value;
    bool label;
    int32_t question = 37108;
};
const ProgressCase kProgressCases[] = {{1, 2.9, true},         {1, 3, false},          {1, 3.5, false},
                                       {2, -1, true},          {2, 2.99, true},        {2, 3, false},
                                       {2, 40, false},         {3, -5, false, 37100},  {3, 100, false, 37100}};

TEST_F(Exits, AProgressAnswerBelowThreeShowsLabel16AndPutsThePlayerBackAtOrAboveAsks) {
    for (const ProgressCase& c : kProgressCases) {
        SCOPED_TRACE("exit " + std::to_string(c.exit) + " value " + std::to_string(c.value));
        Meet(c.exit);
        Clear();
        Progress(c.value);
        if (c.label) {
            std::vector<std::string> expected = {kLabel16};
            for (const std::string& s : PutOn("back" + std::to_string(c.exit))) expected.push_back(s);
            EXPECT_THAT(Calls(), ElementsAreArray(expected));
            EXPECT_EQ(Num(r().eventBusy), 0);
        } else {
            EXPECT_THAT(Calls(), ElementsAre(Ask(c.question)));
            EXPECT_EQ(Num(r().eventBusy), 1);
            Answer(1);
        }
        EXPECT_EQ(Num(r().promptStage), 0);
        EXPECT_EQ(Num(r().promptTrigger), -1);
        EXPECT_EQ(Num(r().counter), c.value);
    }
}

TEST_F(Exits, AnAnswerWithNoReportWaitingIsConsumedAndTheSceneHasNoSecondCheck) {
    Progress(100);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().promptTrigger), -1);
    Write(aid::AID_3_30, QelData(2.0));
    Write(aid::AID_3_743, QelData(5.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().promptTrigger), 2);
}

}  // namespace
