// The advice scene: its frame, its questions and answers, the progress passed to the player,
// the advice texts, the load and the sound cycle.
#include <string>

#include "advice_fixture.h"
#include "frame_checks.h"

using namespace advice_test;

namespace {

// Everything after the text number is the same for each advice label, so AdviceLabel can build the
// whole call and the tests compare it without wildcards. AdviceLabel(27) gives "DISPLAYLABEL(8,
// no-id, 27, no-id, -100, 50, 16777215, 0.1, 0.9, 0, 6000)".
const std::string kLabelTail = ", no-id, -100, 50, 16777215, 0.1, 0.9, 0, 6000)";
std::string AdviceLabel(int32_t text) { return "DISPLAYLABEL(8, no-id, " + std::to_string(text) + kLabelTail; }

// Each row ties a position, an attribute identifier and the member that holds it. The frame check
// and the member check both read this one table, so a changed attribute is corrected here once.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x100AF, &C::value175},            {2, 0x3001E, &C::promptTrigger},   {3, 0x4001E, &C::progressPile},
    {4, 0x101EF, &C::controller},          {5, 0x101EE, &C::value494},        {6, 0x100B9, &C::value185},
    {7, 0x402E9, &C::pile745},             {8, 0x400BF, &C::clickablePile},   {9, 0x400B8, &C::exitDestinationPile},
    {10, 0x400C1, &C::returnPointPile},    {11, 0x400BA, &C::shadowLights1},  {12, 0x400BB, &C::shadowLights2},
    {13, 0x401FB, &C::objectPile},         {14, 0x4008A, &C::landscapeDummies}, {15, 0x302E7, &C::trigger743},
    {16, 0x401EE, &C::pile494},            {17, 0x4020A, &C::savePile},
};

class Frame : public Advice {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> binding = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT,
        Id::SETPOSITION, Id::FXSHOWHIDE, Id::QELLOGTOASP, Id::STOPLOGIC, Id::DISPLAYLABEL, Id::SOUNDSTART2,
        Id::STARTLOGIC, Id::GETUSERSID, Id::SETFRICTION, Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS,
        Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH, Id::SETLANDSCAPEDUMMIES, Id::SETPILEINDEX, Id::CLEANPILE,
        Id::ADDPILE};
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 14, 22, 6, 8, kAttributes, binding));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
    // Flags of 0 make Make skip Activate: the element is spawned and its world written, but no
    // load has run, so the values checked below are not the load's work.
    Make(0);
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    EXPECT_EQ(Num(r().spare15), -1);
    // Init's zeros are numbers, not empty values that read as 0.
    for (const QelData* m : {&r().soundStep, &r().questionPending, &r().choiceIndex, &r().progressValue, &r().spare22,
                             &r().spare23, &r().exitDestination, &r().tempValue, &r().spare26, &r().spare27,
                             &r().spare28, &r().spare29, &r().spare30, &r().counter, &r().countLimit,
                             &r().entryCount, &r().spare37, &r().adviceStep, &r().adviceCount}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    // Before a load the save pile has no entries; the load test below finds six values in it.
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), std::vector<double>{});
}

// The list is compared in order and in length, so an extra, missing or moved call fails. The
// leading CLEANPILE belongs to the activation and not to the load script: the next test runs
// kOnLoad alone and expects GETUSERSID first.
TEST_F(Advice, ALoadSlowsEveryUserAndForAPlayerSetsTheLandscapeDummiesBeforeTheController) {
    Make(0);
    Clear();
    host.Activate(*e, 6);
    std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "SETFRICTION(@user, -3, 0, 0, 0)",
                                         "ISPLAYER(@user, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                                         "SETSHADOWLIGHTS([@shadow1], [@shadow2])", "SETSHADOWCASTER(@user, 4)",
                                         "GETPILESIZE(*, 0, 0)"};
    // All eight spots are watched, the eighth too, although kQuestions holds only seven questions.
    for (int32_t k = 1; k <= kSpots; ++k) expected.push_back("WATCH(@user, @spot" + std::to_string(k) + ", 0, -1, 1)");
    expected.push_back("SETLANDSCAPEDUMMIES([@dummy], 0.0005, 700, 1000, 0.6, 0.6, 0.3, 150)");
    expected.push_back("STOPLOGIC(id#10)");
    expected.push_back("SOUNDSTART2(id#15, 50, 50, 90, 0, 0, 0, empty)");
    // The delay is left open because it is drawn at random; the sound cycle test pins its two
    // ends, 6000 and 7000.
    expected.push_back("STARTLOGIC(id#10, *, -1, empty)");
    expected.push_back("QELLOGTOASP(no-id, 10, 1)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*host.FindObject("controller")));
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
}

// A user whose flag is not exactly 1 is only slowed: nothing watched, handed over or started.
TEST_F(Advice, ALoadForANonPlayerStopsAfterTheFrictionAndThePlayerCheck) {
    // 2 is tried beside 0 because it is not zero either: a check that took every nonzero flag for
    // a player would pass with 0 alone.
    for (double flag : {0.0, 2.0}) {
        SCOPED_TRACE(flag);
        // ISPLAYER hands its result back through its second argument, so the replaced answer
        // writes the flag there.
        host.SetAnswer("ISPLAYER", [flag](qel::engine::LpiCall& c) { c[1] = QelData(flag); });
        // Erased before each pass, so the count of 0 below shows that this load did not hand the
        // controller over.
        host.User().attributes.erase(aid::AID_CONTROLLER);
        Make(0);
        Clear();
        EXPECT_TRUE(Run(C::kOnLoad));
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"GETUSERSID(empty)", "SETFRICTION(@user, -3, 0, 0, 0)",
                                                       "ISPLAYER(@user, empty)"})));
        EXPECT_EQ(host.User().attributes.count(aid::AID_CONTROLLER), 0u);
        EXPECT_FALSE(Pending(C::kGestionBruit));
    }
}

class Exits : public LoadedAdvice {};

TEST_F(Exits, OnlyAMeetingWhileNothingIsPendingIsLookedUpAndOneOnNoObjectMarksNothing) {
    Meet(3, 1);
    EXPECT_THAT(Calls(), IsEmpty());
    // The block is written by hand because back1 is not among the watched objects. The search runs
    // but finds no entry, so choiceIndex stays 0, no question is asked and the next meeting is
    // still free to ask.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*backs[0]), QelData(0.0)});
    EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre(Like("CHECKPILE([@spot1, *], 1000, @back1, -1)")));
    EXPECT_TRUE(CallsOf("ASKQUESTION").empty());
    EXPECT_EQ(Num(r().choiceIndex), 0);
    EXPECT_EQ(Num(r().questionPending), 0);
    Clear();
    // spot3 is entry 3 of the pile, so the third number of kQuestions, 37004, is asked and the
    // object kept is exits[2], counted from 0.
    Meet(3);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE([@spot1, *], 1000, @spot3, -1)"), "ASKQUESTION(37004, id#8)"));
    EXPECT_TRUE(r().eventObject == Obj(*exits[2]));
    Clear();
    // While the question of spot3 is open, neither kind of event reaches even CHECKPILE, and
    // choiceIndex keeps the 3 that the coming answer needs.
    Meet(4, 1);
    Meet(4);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().choiceIndex), 3);
    EXPECT_EQ(Num(r().questionPending), 1);
}

TEST_F(Exits, ANoRunsTheStayingStepsInOrderAndAnyOtherAnswerOnlyClearsThePendingQuestion) {
    Meet(4);
    Clear();
    Answer(2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().questionPending), 0);
    // This second meeting can ask only because the answer 2 above cleared the pending mark.
    Meet(4);
    Clear();
    // 0.6 has to be read as a no; rounded to the nearest whole number it would be 1, the yes.
    Answer(0.6);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                                   "SETPARENT(@user, @back4)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                                   "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"})));
    // The meeting had put spot4 in eventObject; the staying steps replace it with back4, the
    // object the player is set on.
    EXPECT_TRUE(r().eventObject == Obj(*backs[3]));
    EXPECT_EQ(Num(r().questionPending), 0);
}

// Short blocks read their missing values empty: no object is the empty object and marks
// nothing, no code is 0 and no answer is a no.
TEST_F(Exits, ShortBlocksReadTheirMissingValuesEmpty) {
    // exits[3] is spot4, so the question expected is the fourth, 37005, and a no must lead to
    // back4.
    ExpectShortBlocksReadEmpty({.exits = ExitPile(),
                                .asking = exits[3],
                                .ask = "ASKQUESTION(37005, id#8)",
                                .index = &C::choiceIndex,
                                .pending = &C::questionPending,
                                .stay = StayCalls("@user", "@back4")});
}

TEST_F(Exits, EachObjectAsksItsQuestionOnceUntilAnsweredAndANoPutsThePlayerBackInsideTheAnswer) {
    for (int32_t k = 1; k <= static_cast<int32_t>(kQuestions.size()); ++k) {
        SCOPED_TRACE("object " + std::to_string(k));
        Clear();
        Meet(k);
        // A second meeting with a different spot, spot2 in the first round and spot1 afterwards,
        // must not ask: the check below allows exactly one question.
        Meet(k == 1 ? 2 : 1);
        EXPECT_THAT(CallsOf("ASKQUESTION"),
                    ElementsAre("ASKQUESTION(" + std::to_string(kQuestions[static_cast<size_t>(k - 1)]) + ", id#8)"));
        Clear();
        // Odd rounds answer yes and even rounds no. Spot 3 therefore reports its destination 703,
        // while spot 4 puts the player back at back4.
        Answer(k % 2);
        if (k % 2)
            EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, " + std::to_string(700 + k) + ")"));
        else
            EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @back" + std::to_string(k) + ")"));
        // The single run recorded is the answer script itself, so the steps back happen inside it
        // and not in a script started separately.
        EXPECT_THAT(Runs(), ElementsAre(Like("ExecuteMethode(id#8, *)")));
        EXPECT_EQ(Num(r().questionPending), 0);
    }
    Clear();
    Meet(kSpots);  // watched, past the questions: nothing pending, the next meeting asks
    Meet(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37103, id#8)"));
}

TEST_F(Exits, AProgressAboveFiveGoesToThePlayerAndTheAnswerIsSpentEitherWay) {
    // 5 and 6 stand on either side of the limit: 5 passes nothing, 6 is handed to the player.
    for (const auto& [value, passed] : {std::pair{5.0, false}, std::pair{6.0, true}}) {
        host.User().attributes.erase(aid::AID_1_330);
        // The pile goes in before the signal, because writing the signal is what makes the scene
        // read entry 2 of the pile.
        Write(aid::AID_4_30, Pile({QelData(0.0), QelData(value)}));
        Write(aid::AID_3_30, QelData(1.0));
        EXPECT_EQ(host.User().attributes.count(aid::AID_1_330), passed ? 1u : 0u) << value;
        if (passed) {
            EXPECT_EQ(Num(host.User().attributes[aid::AID_1_330]), 6);
        }
        // -99 marks the signal as spent, also when the value was too low to pass.
        EXPECT_EQ(Num(r().promptTrigger), -99);
    }
}

TEST_F(Exits, AProgressSignalOtherThanOneIsLeftAsItIsAndPassesNothing) {
    host.User().attributes.erase(aid::AID_1_330);
    // 9 is above the limit, so only the signal value of 2 can be what holds it back.
    Write(aid::AID_4_30, Pile({QelData(0.0), QelData(9.0)}));
    Write(aid::AID_3_30, QelData(2.0));
    EXPECT_EQ(host.User().attributes.count(aid::AID_1_330), 0u);
    EXPECT_EQ(Num(r().promptTrigger), 2);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Exits, SavingWritesTheSixValuesIntoEntriesOneToSix) {
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"),
                ElementsAre(Like("SETPILEINDEX(*, 1, 2)"), Like("SETPILEINDEX(*, 2, 0.4)"), Like("SETPILEINDEX(*, 3, 0.4)"),
                            Like("SETPILEINDEX(*, 4, 0.4)"), Like("SETPILEINDEX(*, 5, 0.8)"), Like("SETPILEINDEX(*, 6, 0)")));
    // The load had already filled the six entries. Saving overwrites them in place; appending
    // would leave twelve.
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
}

TEST_F(Exits, TheAdviceTextsShowInTurnAndFromTheSixthRunAPendingRunIsCancelledFirst) {
    // A run without a surface shows nothing and counts nothing: the cancelling still waits for
    // the sixth run below.
    CSurface* kept = r().surface;
    r().surface = nullptr;
    Clear();
    EXPECT_FALSE(r().AffichConseils(nullptr));
    r().surface = kept;
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().adviceCount), 0);
    EXPECT_EQ(Num(r().adviceStep), 0);
    // Seven runs go twice through the three texts and start a third round. After run 3 the step is
    // back at 0, so run 4 shows 27 again.
    const int32_t texts[] = {27, 28, 29, 27, 28, 29, 27};
    for (int32_t run = 1; run <= 7; ++run) {
        Clear();
        Run(C::kAffichConseils);
        if (run >= 6)
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", AdviceLabel(texts[run - 1])));
        else
            EXPECT_THAT(Calls(), ElementsAre(AdviceLabel(texts[run - 1])));
        EXPECT_EQ(Num(r().adviceStep), run % 3);
    }
    // A step past the three texts, or before them, shows none.
    for (double outside : {3.0, -2.0}) {
        SCOPED_TRACE(outside);
        r().adviceStep = QelData(outside);
        Clear();
        Run(C::kAffichConseils);
        EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
        // Outside the three texts the step still moves on by one and does not wrap: 3 becomes 4
        // and -2 becomes -1.
        EXPECT_EQ(Num(r().adviceStep), outside + 1);
    }
}

TEST_F(Exits, TheSoundCycleWrapsAfterEightStepsSixToSevenSecondsApart) {
    // Indexed by step, 0 to 7. Entry 18 comes twice, at steps 3 and 7, and is played at volume 80
    // both times, the others at 90.
    const int32_t entries[] = {15, 16, 17, 18, 19, 20, 21, 18};
    // The load in SetUp has already played a step of the cycle, so the count is put back to the
    // start.
    r().soundStep = QelData(0.0);
    // Nine runs for eight steps: the ninth must play entry 15 again, which proves the wrap.
    for (int32_t run = 0; run <= 8; ++run) {
        Clear();
        Run(C::kGestionBruit);
        const int32_t entry = entries[run % 8];
        const int32_t volume = entry == 18 ? 80 : 90;
        EXPECT_EQ(CallsOf("SOUNDSTART2")[0],
                  "SOUNDSTART2(id#" + std::to_string(entry) + ", 50, 50, " + std::to_string(volume) + ", 0, 0, 0, empty)");
    }
    // Seeding for draws of 0 and 32767 fixes the random delay at its shortest and longest.
    for (const auto& [draw, delay] : {std::pair{0, "6000"}, std::pair{32767, "7000"}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{std::string("STARTLOGIC(id#10, ") + delay + ", -1, empty)"});
    }
    // Eleven runs have gone by and one timer is left: a run replaces the pending timer instead of
    // adding another.
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

}  // namespace
