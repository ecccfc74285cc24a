// Leaving the scene: each exit's case, the pending dialogue, the answers and the progress checks.
#include <string>
#include <tuple>

#include "scene_fixture.h"

using namespace scene_test;

namespace {

// The id is the key of the answering script, so it follows the build's slot order: keys count up
// from 3, which makes Sortir 4 where it comes second and 5 in situation 2, where PasSortir stands
// before it.
std::string Ask(int32_t question) {
    return "ASKQUESTION(" + std::to_string(question) + ", id#" + std::to_string(C::kSortir) + ")";
}
// The destination is the exit number on top of 900, so a report for the wrong exit shows in the
// text: exit 3 must give 903.
std::string Leave(int32_t exit) { return "QELLOGTOASP(no-id, 5, " + std::to_string(900 + exit) + ")"; }
// The same page call as a leave, told apart by its first number: 10 here, 5 for a destination.
const std::string kProgressReport = "QELLOGTOASP(no-id, 10, 1)";
// Galaxies has no check that shows a label, so no test there calls this; the attribute keeps that
// build free of an unused-function warning. Only the text and the colour vary between the checks.
[[maybe_unused]] std::string Label(int32_t text, int32_t colour) {
    return "DISPLAYLABEL(8, no-id, " + std::to_string(text) + ", no-id, -100, 40, " + std::to_string(colour) +
           ", 0.05, 0.8, 0, 6000)";
}
// The order is part of the expectation, because the callers compare element by element: the player
// is hidden and stopped first, then attached to the exit's return point and positioned, and shown
// again only at the end.
const std::vector<std::string> kStaySteps(int32_t exit) {
    return {"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", Stay(exit), "SETPOSITION(@user, 5, 0, 0, 0)",
            "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};
}

class Exits : public LoadedScene {};

#if !SCENE_SINGLE_EXIT
// Exits count from 1 and the table from 0, hence k - 1. An entry equal to P means the exit reports
// progress first, so its stage is 1 and no question has been asked yet; other entries are the
// question itself.
TEST_F(Exits, EveryExitRunsItsCaseOnceUntilAnsweredAndAYesReportsItsDestination) {
    for (int32_t k = 1; k <= static_cast<int32_t>(kCases.size()); ++k) {
        SCOPED_TRACE("exit " + std::to_string(k));
        Clear();
        ASSERT_TRUE(Meet(k));
        const int32_t q = kCases[static_cast<size_t>(k - 1)];
        EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @exit" + std::to_string(k) + ", -1)"),
                                         q == P ? kProgressReport : Ask(q)));
        EXPECT_EQ(Num(r().questionPending), 1);
        EXPECT_EQ(Num(r().promptStage), q == P ? 1 : 0);
        EXPECT_EQ(Num(r().choiceIndex), k);
        Clear();
        // The second meeting uses an exit that has a case of its own, so silence can only come
        // from the pending flag. Even the CHECKPILE lookup is absent, which shows that the flag is
        // tested before the pile is searched.
        Meet(k == 1 ? 2 : 1);  // any exit, while the dialogue runs
        EXPECT_THAT(Calls(), IsEmpty());
        Answer(1);
        EXPECT_THAT(Calls(), ElementsAre(Leave(k)));
        EXPECT_EQ(Num(r().questionPending), 0);
        EXPECT_EQ(Num(r().exitDestination), 900 + k);
        // The yes is given here without a progress answer, so after a P exit the stage would still
        // be 1 and would fail the stage check of a following exit that asks at once.
        r().promptStage = QelData(0.0);
    }
}

// Three meetings that must not set the pending flag: an object outside the pile, an exit beyond
// the table of cases, and exit 1 under a different event code.
TEST_F(Exits, AMeetingOnNoCaseLeavesTheExitsAliveAndAnotherCodeIsNoMeeting) {
    MeetObject(host.CreateObject("stranger"));
    EXPECT_EQ(Num(r().questionPending), 0);
    Meet(kExitCount);  // watched, past the cases
    EXPECT_EQ(Num(r().questionPending), 0);
    Meet(1, 1);
    EXPECT_EQ(Num(r().questionPending), 0);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    // The closing meeting is the real proof: had one of the earlier ones left the flag at 1, exit
    // 1 would now stay silent.
    Meet(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre(Ask(kCases[0])));
    EXPECT_EQ(Num(r().questionPending), 1);
}

// The no must clear the pending flag as well as move the player, or the meeting with exit 1
// further down would be ignored and the scene could no longer be left.
TEST_F(Exits, ANoPutsThePlayerBackAtTheExitsReturnPointAndOtherAnswersOnlyClearThePending) {
    Meet(3);
    Clear();
    Answer(0);
    EXPECT_THAT(Calls(), ElementsAreArray(kStaySteps(3)));
    EXPECT_EQ(Num(r().questionPending), 0);
    // eventObject held the exit at the meeting; the stay reuses it for the return point, so it
    // must not be read as the exit afterwards.
    EXPECT_TRUE(r().eventObject == Obj(*backs[2]));
    Meet(1);
    Clear();
    // 2 is neither yes nor no: nothing is reported and the player is not moved, yet the flag drops
    // so that the exit can ask again.
    Answer(2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().questionPending), 0);
}

// The progress checks: exit, the value in entry 2 of the answer, and what follows.
struct ProgressCase {
    int32_t exit;
    double value;
    int32_t label;  // 0: the question
    int32_t question;
    // The question is read only in rows whose label is 0. The default colour fits the first check
    // in the builds that use it; situation 4 overrides it with 255.
    int32_t colour = 16777215;
};
#if SCENE_BUILD == SCENE_5
// Rows come in pairs around a threshold: exit 2 at 0.99 shows label 22, at 1 it asks 37102. The
// last row, 6.5 against a threshold of 6, shows that the comparison is not an equality.
const ProgressCase kProgressCases[] = {{2, 0.99, 22, 0},  {2, 1, 0, 37102},   {4, 1.9, 19, 0},  {4, 2, 0, 37103},
                                       {5, 0.9, 22, 0},   {5, 1, 0, 37108},   {6, 3.9, 18, 0},  {6, 4, 0, 37108},
                                       {7, 4.9, 20, 0},   {7, 5, 0, 37108},   {8, 5.9, 21, 0},  {8, 6, 0, 37108},
                                       {8, 6.5, 0, 37108}};
#elif SCENE_BUILD == SCENE_3
// Exits 6 and 10 have a single row at -5: they report progress but ask whatever the answer, so a
// negative value must still lead to the question.
const ProgressCase kProgressCases[] = {{4, 3.9, 19, 0}, {4, 4, 0, 37105}, {6, -5, 0, 37108}, {7, 0.5, 44, 0},
                                       {7, 1, 0, 37108}, {9, 3.9, 19, 0}, {9, 4, 0, 37108},  {10, -5, 0, 37108}};
#elif SCENE_BUILD == SCENE_X30100
const ProgressCase kProgressCases[] = {{4, 0.9, 44, 0}, {4, 1, 0, 37105}, {6, -5, 0, 37108}, {7, 0.5, 44, 0},
                                       {7, 1, 0, 37108}, {9, 3.9, 19, 0}, {9, 4, 0, 37108}};
#elif SCENE_BUILD == SCENE_7
const ProgressCase kProgressCases[] = {{3, 4.9, 19, 0}, {3, 5, 0, 37108}, {4, 5.9, 20, 0}, {4, 6, 0, 37108},
                                       {5, 5.9, 20, 0}, {5, 6, 0, 37108}, {6, 3.9, 18, 0}, {6, 4, 0, 37108},
                                       {7, 3.9, 18, 0}, {7, 4, 0, 37108}, {8, 3.9, 18, 0}, {8, 4, 0, 37108},
                                       {9, 0.9, 22, 0}, {9, 1, 0, 37108}};
#elif SCENE_BUILD == SCENE_6
const ProgressCase kProgressCases[] = {{2, 5.9, 20, 0}, {2, 6, 0, 37108}, {3, 3.9, 18, 0}, {3, 4, 0, 37108},
                                       {5, 4.9, 19, 0}, {5, 5, 0, 37108}, {6, 5.9, 20, 0}, {6, 6, 0, 37108},
                                       {6, 7, 0, 37108}};
#elif SCENE_BUILD == SCENE_2
// Exit 5 asks even at -5, having no threshold; the other exits are tried just below and exactly at
// theirs.
const ProgressCase kProgressCases[] = {{5, -5, 0, 37108}, {6, 0.9, 44, 0}, {6, 1, 0, 37108}, {7, 1.9, 18, 0},
                                       {7, 2, 0, 37108},  {8, 0.9, 44, 0}, {8, 1, 0, 37108}, {9, 3.9, 19, 0},
                                       {9, 4, 0, 37108},  {10, 1.9, 18, 0}, {10, 2, 0, 37108}};
#elif SCENE_BUILD == SCENE_4
const ProgressCase kProgressCases[] = {{6, 3.9, 18, 0, 255}, {6, 4, 0, 37108}};
#endif

TEST_F(Exits, AProgressAnswerBelowTheExitsThresholdShowsItsLabelAndPutsThePlayerBackAtOrAboveAsks) {
    // Rows share one scene, so each must end with nothing pending. A label row gets there through
    // the stay; a question row needs the yes at the end of its branch, or the next Meet would go
    // unheard.
    for (const ProgressCase& c : kProgressCases) {
        SCOPED_TRACE("exit " + std::to_string(c.exit) + " value " + std::to_string(c.value));
        Meet(c.exit);
        Clear();
        Progress(c.value);
        if (c.label) {
            std::vector<std::string> expected = {Label(c.label, c.colour)};
            for (const std::string& s : kStaySteps(c.exit)) expected.push_back(s);
            EXPECT_THAT(Calls(), ElementsAreArray(expected));
            EXPECT_EQ(Num(r().questionPending), 0);
        } else {
            EXPECT_THAT(Calls(), ElementsAre(Ask(c.question)));
            EXPECT_EQ(Num(r().questionPending), 1);
            Answer(1);
        }
        EXPECT_EQ(Num(r().promptStage), 0);
        // A consumed answer is marked by -1, which keeps a later run from acting on the same
        // signal again.
        EXPECT_EQ(Num(r().promptTrigger), -1);
    }
}

#endif

// The second check: the exit met, the value in entry 1 of AID_4_701, and what follows (label in
// colour 255 and the stay below the threshold, the question at or above it, nothing at an exit
// the check does not list).
#if SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_7 || SCENE_BUILD == SCENE_6 || SCENE_BUILD == SCENE_3 || \
    SCENE_BUILD == SCENE_X30100 || SCENE_BUILD == SCENE_4 || SCENE_BUILD == SCENE_CLUB
struct SecondCase {
    int32_t exit;
    double value;
    int32_t label;  // 0: the question, -1: nothing
    int32_t question;
};
#endif
#if SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_7 || SCENE_BUILD == SCENE_6
// Exit 3 turns at 3000 and exit 4 at 5000. Exits 1 and 2 are not listed: a value of 0 would be
// below a threshold if they had one, yet nothing may happen.
const SecondCase kSecondCases[] = {{3, 2999.5, 18, 0}, {3, 3000, 0, 37108}, {4, 4999.5, 19, 0},
                                   {4, 5000, 0, 37103}, {4, 5001, 0, 37103}, {1, 0, -1, 0}, {2, 0, -1, 0}};
#elif SCENE_BUILD == SCENE_3 || SCENE_BUILD == SCENE_X30100
const SecondCase kSecondCases[] = {{4, 99.5, 18, 0}, {4, 100, 0, 37105}, {4, 250, 0, 37105},
                                   {3, 0, -1, 0},    {9, 0, -1, 0}};
#elif SCENE_BUILD == SCENE_4
const SecondCase kSecondCases[] = {{6, 3999.5, 18, 0}, {6, 4000, 0, 37108}, {6, 4000.5, 0, 37108},
                                   {4, 0, -1, 0},      {1, 0, -1, 0}};
#elif SCENE_BUILD == SCENE_CLUB
// Exit 2 gets 99999, above both thresholds, to show that an unlisted exit does not ask either,
// just as exit 1 at 0 shows no label.
const SecondCase kSecondCases[] = {{3, 2999, 18, 0},  {3, 3000, 0, 37108}, {3, 3000.5, 0, 37108},
                                   {4, 4999.9, 19, 0}, {4, 5000, 0, 37103}, {4, 5001, 0, 37103},
                                   {1, 0, -1, 0},     {2, 99999, -1, 0}};
#endif

#if SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_7 || SCENE_BUILD == SCENE_6 || SCENE_BUILD == SCENE_3 || \
    SCENE_BUILD == SCENE_X30100 || SCENE_BUILD == SCENE_4 || SCENE_BUILD == SCENE_CLUB
TEST_F(Exits, TheSecondCheckShowsItsLabelBelowItsExitsThresholdAndAsksAtOrAbove) {
    for (const SecondCase& c : kSecondCases) {
        SCOPED_TRACE("exit " + std::to_string(c.exit) + " value " + Fmt(c.value));
        Meet(c.exit);
        // The pile has to be filled before the trigger is written, because the trigger's write
        // runs the check and the check reads entry 1 at that moment.
        Write(aid::AID_4_701, Pile({QelData(c.value)}));
        Clear();
        Write(aid::AID_3_701, QelData(0.0));
        if (c.label > 0) {
            std::vector<std::string> expected = {Label(c.label, 255)};
            for (const std::string& s : kStaySteps(c.exit)) expected.push_back(s);
            EXPECT_THAT(Calls(), ElementsAreArray(expected));
        } else if (c.label == 0) {
            EXPECT_THAT(Calls(), ElementsAre(Ask(c.question)));
        } else {
            EXPECT_THAT(Calls(), IsEmpty());
        }
        EXPECT_EQ(Num(r().labelTrigger), -1);
        // The entry is copied to tempValue even at an exit the check does not list, so it is read
        // before the exit is compared.
        EXPECT_EQ(Num(r().tempValue), c.value);
#if SCENE_BUILD != SCENE_CLUB  // the club keeps no pending flag
        // A question or an unlisted exit leaves the flag at 1, and an exit that reports progress
        // leaves its stage at 1. Both are reset by hand so that the next row's meeting is heard.
        r().questionPending = QelData(0.0);
        r().promptStage = QelData(0.0);
#endif
    }
}
#endif

#if SCENE_BUILD == SCENE_4
// Situation 4 compares every waiting progress answer with 4, whatever the exit.
TEST_F(Exits, SituationFoursProgressCheckHoldsAtAnyExit) {
    // The waiting state is set by hand instead of through a meeting, so the check is reached at
    // exits 2 and 7 whatever their own cases do.
    for (const auto& [exit, value, labelShown] : {std::tuple{2, 3.9, true}, std::tuple{7, 4.0, false}}) {
        SCOPED_TRACE("exit " + std::to_string(exit));
        r().questionPending = QelData(1.0);
        r().choiceIndex = QelData(static_cast<double>(exit));
        r().promptStage = QelData(1.0);
        Clear();
        Progress(value);
        if (labelShown) {
            std::vector<std::string> expected = {Label(18, 255)};
            for (const std::string& s : kStaySteps(exit)) expected.push_back(s);
            EXPECT_THAT(Calls(), ElementsAreArray(expected));
        } else {
            EXPECT_THAT(Calls(), ElementsAre(Ask(37108)));
        }
    }
}
#endif

#if SCENE_BUILD != SCENE_GALAXIES
// With the stage at 0, the answer is taken off the signal and nothing else follows. The value 2
// stays in place because only 1 counts as an arrived answer.
TEST_F(Exits, AProgressAnswerWithNoReportWaitingIsConsumedAndASignalOtherThanOneIsLeft) {
    Progress(100);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().promptTrigger), -1);
    Write(aid::AID_3_30, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().promptTrigger), 2);
}
#endif

#if SCENE_BUILD == SCENE_5
TEST_F(Exits, BothChecksActInOneRunAndTheExitIsTakenByItsWholePart) {
    Meet(4);
    Write(aid::AID_4_701, Pile({QelData(5000.0)}));
    // With notification off, this write waits instead of starting a run, so the next Progress call
    // finds both signals set.
    r().notifyEnabled = false;
    Write(aid::AID_3_701, QelData(5.0));
    r().notifyEnabled = true;
    Clear();
    // At exit 4 the progress 1 is below 2, giving label 19 and the stay; then 5000 reaches the
    // second threshold and asks 37103. The stay keeps choiceIndex, which the second check still
    // needs.
    Progress(1);
    std::vector<std::string> expected = {Label(19, 16777215)};
    for (const std::string& s : kStaySteps(4)) expected.push_back(s);
    expected.push_back(Ask(37103));
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    EXPECT_EQ(Num(r().labelTrigger), -1);
    // The second check alone, below its threshold: exit 4 at 4999.
    Write(aid::AID_4_701, Pile({QelData(4999.0)}));
    Clear();
    Write(aid::AID_3_701, QelData(0.0));
    EXPECT_THAT(Calls()[0], Label(19, 255));
    // Exit 2.7 is exit 2.
    r().questionPending = QelData(0.0);
    // 2.7 is cut down, not rounded: 0.5 is below exit 2's threshold of 1 and gives label 22, where
    // exit 3 would not.
    r().choiceIndex = QelData(2.7);
    r().promptStage = QelData(1.0);
    Clear();
    Progress(0.5);
    EXPECT_EQ(Calls()[0], Label(22, 16777215));
}

TEST_F(Exits, ExitTwoReportsProgressAndABelowOneAnswerShowsLabelTwentyTwo) {
    Meet(2);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), kProgressReport));
    Clear();
    Progress(0);
    EXPECT_EQ(Calls()[0], Label(22, 16777215));
    EXPECT_EQ(CallsOf("SETPARENT"), std::vector<std::string>{Stay(2)});
}
#endif

#if SCENE_BUILD == SCENE_2
// Situation 2's no puts the player back inside the answer: its stay method does not run.
TEST_F(Exits, ANoPutsThePlayerBackWithoutTheStayMethod) {
    Meet(2);
    Clear();
    Answer(0);
    EXPECT_THAT(Calls(), ElementsAreArray(kStaySteps(2)));
    // 5 is the key of Sortir in this build's slot order, so a run of PasSortir would add an entry
    // with 4.
    EXPECT_THAT(Runs(), ElementsAre("ExecuteMethode(id#5, 0)"));  // the answer alone
    EXPECT_EQ(Num(r().questionPending), 0);
}
#endif

#if SCENE_SINGLE_EXIT
// Two meetings in a row without an answer give two questions, as this build has no pending flag.
// The answers also need no new meeting: choiceIndex stays 1, so the no after the yes still finds
// exit 1's return point.
TEST_F(Exits, OnlyExitOneAsksAndItAsksAtEveryMeeting) {
    const int32_t question = kCases[0];
    MeetObject(host.CreateObject("stranger"));
    Meet(2);
    Meet(1, 1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Meet(1);
    Meet(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre(Ask(question), Ask(question)));
    EXPECT_EQ(Num(r().choiceIndex), 1);
    Clear();
    Answer(1);
    EXPECT_THAT(Calls(), ElementsAre(Leave(1)));
    Clear();
    Answer(0);
    EXPECT_THAT(Calls(), ElementsAreArray(kStaySteps(1)));
    Clear();
    Answer(2);
    EXPECT_THAT(Calls(), IsEmpty());
}
#endif

// Short blocks read their missing values empty: no object is the empty object and marks
// nothing, no code is 0 and no answer is a no.
TEST_F(Exits, ShortBlocksReadTheirMissingValuesEmpty) {
    // The pending member is passed only where the class has it; the single-exit builds would not
    // compile with it. The stay expected is exit 1's, since a missing answer counts as a no.
    ExpectShortBlocksReadEmpty({.exits = ExitPile(),
                                .asking = exits[0],
                                .ask = Ask(kCases[0]),
                                .index = &C::choiceIndex,
#if !SCENE_SINGLE_EXIT
                                .pending = &C::questionPending,
#endif
                                .stay = kStaySteps(1)});
}

#if SCENE_BUILD == SCENE_GALAXIES

// The trigger is still 1 afterwards: this build does not consume the signal, where the others
// reset it to -1.
TEST_F(Exits, TheSignalsChangeNothing) {
    Meet(1);
    Clear();
    Progress(0);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().promptTrigger), 1);
}
#endif

#if SCENE_BUILD == SCENE_CLUB
TEST_F(Exits, TheClubConsumesAProgressAnswerUnreadAndAWriteAtRestChangesNothing) {
    Meet(3);
    Write(aid::AID_4_30, Pile({QelData(0.0), QelData(0.0)}));
    // -7 is a marker: had the progress entry been read into counter, the 0 written to the pile
    // above would have replaced it.
    r().counter = QelData(-7.0);
    Clear();
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().promptTrigger), -1);
    EXPECT_EQ(Num(r().promptStage), 0);
    EXPECT_EQ(Num(r().counter), -7);  // the answer is not read
    Write(aid::AID_3_743, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());
    // The resting -1 must not count as a second-check signal when another variable's write runs
    // the script.
    EXPECT_EQ(Num(r().labelTrigger), -1);
}

// Every meeting is looked up from -1 among the exits; only exit 1 asks, with the key of the
// answer, and nothing goes to the page. Another code leaves the last meeting's exit as it was.
TEST_F(Exits, TheClubLooksEveryMeetingUpAndOnlyExitOneAsks) {
    // Exit 2 is looked up and remembered although it does not ask, so choiceIndex here means the
    // last exit met, not the last one that asked.
    Meet(2);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @exit2, -1)")));
    EXPECT_EQ(Num(r().choiceIndex), 2);
    Clear();
    Meet(1);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @exit1, -1)"), "ASKQUESTION(37119, id#4)"));
    EXPECT_EQ(Num(r().promptStage), 0);
    Clear();
    Meet(2, 1);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().choiceIndex), 1);
    EXPECT_TRUE(r().eventObject == Obj(*exits[0]));
    // The ignored meeting with exit 2 must not redirect the stay: the no still leads to exit 1's
    // return point.
    Answer(0);
    EXPECT_TRUE(r().eventObject == Obj(*backs[0]));
}

// A progress answer and a second-check value in one run: the first consumed unread, the second
// acted on.
TEST_F(Exits, TheClubActsOnlyOnTheSecondCheckWhenBothSignalsComeInOneRun) {
    // Progress 0 would fall below a threshold if it were compared, adding a second label and stay.
    // The exact list therefore proves that only 4999 against 5000 was acted on.
    Meet(4);
    Write(aid::AID_4_701, Pile({QelData(4999.0)}));
    r().notifyEnabled = false;
    Write(aid::AID_3_701, QelData(5.0));
    r().notifyEnabled = true;
    Clear();
    Progress(0);
    std::vector<std::string> expected = {Label(19, 255)};
    for (const std::string& s : kStaySteps(4)) expected.push_back(s);
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    EXPECT_EQ(Num(r().promptTrigger), -1);
    EXPECT_EQ(Num(r().labelTrigger), -1);
}
#endif

}  // namespace
