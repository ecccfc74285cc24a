// The exit and replay questions as a scene holds them with its own texts, keys and values.
#include "exit_questions.h"

#include "scene_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace scene_test;

namespace {

using Questions = Scene;

// The key sent with the question is where the answer goes, so it must be Sortir's key and not that
// of QuestionSortir itself.
TEST_F(Questions, QuestionSortirAsksTheScenesQuestionWithItsOwnSortirAsTheAnswer) {
    Run(C::kQuestionSortir);
    Run(C::kQuestionSortir);  // asked again on every click; nothing is held between
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(2707, " + Key(C::kSortir) + ")",
                                     "ASKQUESTION(2707, " + Key(C::kSortir) + ")"));
}

TEST_F(Questions, TheMarkingFormSetsItsFlagBeforeAskingAndOnlyWithASurface) {
    s().asked = QelData(0.0);
    // The refused run must leave the flag at 0, or the scene would count a question as asked that
    // no player ever saw.
    EXPECT_FALSE(WithoutSurface(&C::QuestionSortirMarquee));
    EXPECT_EQ(s().asked.GetDoubleValue(), 0);
    Run(C::kQuestionSortirMarquee);
    EXPECT_EQ(s().asked.GetDoubleValue(), 1);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(37111, " + Key(C::kSortirSalle) + ")"));
}

TEST_F(Questions, ThePendingExitQuestionIsAnsweredThroughSortir) {
    // Two entries show which one is reported: entries count from 1, so Sortir takes 12 and leaves
    // 99 alone.
    host.Write(*e, qel::aid::AID_RANKING, qel::test::Pile({QelData(12.0), QelData(99.0)}));
    Run(C::kQuestionSortir);
    // The answer 1 travels to Sortir through the key given with the question; nothing here runs
    // Sortir directly.
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_EQ(s().exitValue.GetDoubleValue(), 12.0);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(2707, " + Key(C::kSortir) + ")", "QELLOGTOASP(no-id, 5, 12)"));
}

// The answer counts by its whole part: only 1 is yes.
struct Answer {
    const char* name;
    // An empty block means the answer came without a value, which differs from a block that holds
    // one empty value.
    std::vector<QelData> block;
    bool yes;
};
// The fractions tell cutting from rounding: 1.7 cuts to 1 and is a yes, 0.9 cuts to 0 and is a no,
// while rounding would turn both round.
const Answer kSortirAnswers[] = {
    {"no", {QelData(0.0)}, false},  {"yes", {QelData(1.0)}, true}, {"1.7", {QelData(1.7)}, true},
    {"0.9", {QelData(0.9)}, false}, {"2", {QelData(2.0)}, false},  {"-1", {QelData(-1.0)}, false},
    {"no value", {}, false},        {"empty", {QelData()}, false},
};

TEST_F(Questions, SortirReportsTheExitValueOnlyForAnAnswerWhoseWholePartIsOne) {
    host.Write(*e, qel::aid::AID_RANKING, qel::test::Pile({QelData(12.0)}));
    for (const Answer& a : kSortirAnswers) {
        SCOPED_TRACE(a.name);
        // 5 is not in the pile, so finding it afterwards shows that the pile entry was not read
        // into exitValue.
        s().exitValue = QelData(5.0);
        host.ClearTrace();
        Run(C::kSortir, a.block);
        if (a.yes) {
            EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 12)"));
            EXPECT_EQ(s().exitValue.GetDoubleValue(), 12.0);
        } else {
            EXPECT_THAT(Calls(), IsEmpty());
            EXPECT_EQ(s().exitValue.GetDoubleValue(), 5.0);  // read only on yes
        }
    }
}

// No exit codes are written here, so 22 can come only from the scene's constant. Of the two runs
// the yes alone reports.
TEST_F(Questions, SortirWithAFixedValueReportsThatValue) {
    Run(C::kSortirFixe, {QelData(1.0)});
    Run(C::kSortirFixe, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 22)"));
}

TEST_F(Questions, LanceRejouerStopsItsOwnRunThenAsksTheReplayQuestion) {
    Run(C::kLanceRejouer);
    // The order counts: the run is stopped under its own key before the question goes out under
    // Rejouer's.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(C::kLanceRejouer) + ")",
                                     "ASKQUESTION(30095, " + Key(C::kRejouer) + ")"));
}

TEST_F(Questions, RejouerReportsTheScenesValueForNoAndForYesAndNothingElse) {
    // The value is cut to its whole part: 0.5 is a no and reports 7, 1.5 is a yes and reports 74.
    // A block without a value reads as a no here, unlike in RejouerRepondu below; 2 and -1 are
    // neither answer.
    const struct {
        std::vector<QelData> block;
        const char* report;  // null: nothing
    } cases[] = {
        {{QelData(0.0)}, "QELLOGTOASP(no-id, 5, 7)"},
        {{QelData(1.0)}, "QELLOGTOASP(no-id, 5, 74)"},
        {{QelData(1.5)}, "QELLOGTOASP(no-id, 5, 74)"},
        {{QelData(0.5)}, "QELLOGTOASP(no-id, 5, 7)"},
        {{}, "QELLOGTOASP(no-id, 5, 7)"},
        {{QelData(2.0)}, nullptr},
        {{QelData(-1.0)}, nullptr},
    };
    for (const auto& c : cases) {
        host.ClearTrace();
        Run(C::kRejouer, c.block);
        if (c.report)
            EXPECT_THAT(Calls(), ElementsAre(c.report));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Questions, TheReplayQuestionAloneStopsNothing) {
    // Question sends the same text and answer key as LanceRejouer but no STOPLOGIC, so it leaves
    // running logic as it is.
    Run(C::kQuestion);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(30095, " + Key(C::kRejouer) + ")"));
}

// A Rejouer that needs its value: a block without one, or no block, is no answer at all; an
// empty value given is still a value, and reads 0.
TEST_F(Questions, ARejouerThatNeedsItsValueSendsNothingWithoutIt) {
    const struct {
        std::vector<QelData> block;
        const char* report;  // null: nothing
    } cases[] = {
        {{}, nullptr},
        {{QelData()}, "QELLOGTOASP(no-id, 5, 7)"},
        {{QelData(0.0)}, "QELLOGTOASP(no-id, 5, 7)"},
        {{QelData(1.0)}, "QELLOGTOASP(no-id, 5, 74)"},
        {{QelData(2.0)}, nullptr},
    };
    for (const auto& c : cases) {
        host.ClearTrace();
        Run(C::kRejouerRepondu, c.block);
        if (c.report)
            EXPECT_THAT(Calls(), ElementsAre(c.report));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
    host.ClearTrace();
    // Called directly to pass no block at all. The result is still true: doing nothing for want of
    // an answer is not a refusal, whereas a missing surface gives false.
    EXPECT_TRUE(s().RejouerRepondu(nullptr));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Questions, WithoutASurfaceEachAnswersFalseAndAsksNothing) {
    EXPECT_FALSE(WithoutSurface(&C::QuestionSortir));
    EXPECT_FALSE(WithoutSurface(&C::Sortir));
    EXPECT_FALSE(WithoutSurface(&C::LanceRejouer));
    EXPECT_FALSE(WithoutSurface(&C::Rejouer));
    EXPECT_FALSE(WithoutSurface(&C::Question));
    EXPECT_FALSE(WithoutSurface(&C::RejouerRepondu));
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
