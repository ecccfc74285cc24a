// Meetings, clicks, the lift and its levers, the leave answer and the poller.
#include "room_fixture.h"

using namespace room_test;

namespace {

class Events : public LoadedRoom {};

TEST_F(Events, AnEventWithANonZeroCodeOrFewerThanThreeValuesDoesNothing) {
    const QelData before = r().workObject;
    EXPECT_TRUE(Meet(*objects[20], 1));
    EXPECT_TRUE(Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[20])}));
    EXPECT_TRUE(Run(C::kOnEvent));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(r().workObject == before);
    EXPECT_EQ(Num(r().exitIndex), 0);
}

TEST_F(Events, MeetingTheFirstExitAsksOnceAnotherExitNothingAndAnyOtherObjectSeatsThePlayer) {
    Meet(*exits[0]);
    Meet(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#46)", "ASKQUESTION(37100, id#46)"));
    EXPECT_EQ(host.questions.size(), 2u);
    Clear();
    Meet(*exits[2]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit3, -1)"));
    EXPECT_EQ(Num(r().exitIndex), 3);
    Clear();
    Meet(*objects[20]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @o20, -1)", "HIDE(@user)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @o20)",
                                     "SETPOSITION(@user, 5, 0, -35, 0)", "SOUNDSTART2(id#61, 50, 50, 100, 0, 0, 1000, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(Num(r().exitIndex), 0);
    EXPECT_TRUE(r().workObject == Obj(*objects[20]));
    EXPECT_FALSE(r().soundHandle == QelData(0.0));  // the handle came back
    EXPECT_EQ(host.User().parent, objects[20]->index);
}

// What a click on object n of the room runs, by its position in objectPile (the engine clicks
// only the objects registered; the others show that no position but these acts).
struct ClickCase {
    int32_t position;
    std::vector<std::string> starts;  // the calls after the two lookups
};

TEST_F(Events, AClickActsByThePositionOfTheObject) {
    const ClickCase cases[] = {
        {3, {"STOPLOGIC(id#10)", "SOUNDSTART2(id#3, 134.5434264, 59, 90, 0, 0, 0, 0)"}},
        {4, {"STOPLOGIC(id#11)", "SOUNDSTART2(id#3, 119.8645662, 53, 90, 0, 0, 0, 0)"}},
        {5, {"STOPLOGIC(id#12)", "SOUNDSTART2(id#3, 106.7871883, 47, 90, 0, 0, 0, 0)"}},
        {6, {"STOPLOGIC(id#13)", "SOUNDSTART2(id#3, 80, 41, 90, 0, 0, 0, 0)"}},
        {43, {"SOUNDSTART2(id#63, 50, 50, 100, 0, 0, 0, empty)"}},
        {45, {"SOUNDSTART2(id#63, 50, 50, 100, 0, 0, 0, empty)"}},
        {47, {"SOUNDSTART2(id#63, 50, 50, 100, 0, 0, 0, empty)"}},
        {44, {"SOUNDSTART2(id#64, 50, 50, 100, 0, 0, 0, empty)"}},
        {46, {"SOUNDSTART2(id#64, 50, 50, 100, 0, 0, 0, empty)"}},
        {48, {"SOUNDSTART2(id#64, 50, 50, 100, 0, 0, 0, empty)"}},
        {7, {}}, {14, {}}, {31, {}}, {42, {}},
    };
    for (const ClickCase& k : cases) {
        r().soundHandle = QelData(0.0);
        r().bellSwinging = QelData(1.0);  // the bells only sound
        Write(aid::AID_CLICK, Obj(*objects[k.position]));  // as the engine does before the call
        Clear();
        Run(C::kClicJeu);
        std::vector<std::string> calls = Calls();
        ASSERT_GE(calls.size(), 2u) << k.position;
        EXPECT_EQ(calls[1], "CHECKPILE(" + host.Describe(r().objectPile, e) + ", 1000, " + O(k.position) + ", -1)");
        calls.erase(calls.begin(), calls.begin() + 2);
        EXPECT_EQ(calls, k.starts) << k.position;
    }
    // A bell click records the bell; a Davudevo click its kind.
    r().stroke16 = QelData(0.0);
    Click(5);
    EXPECT_EQ(Num(r().stroke16), 3);
    Click(44);
    EXPECT_EQ(Num(r().davudevoClick9), 1);
    Click(47);
    EXPECT_EQ(Num(r().davudevoClick9), 2);
    EXPECT_EQ(Num(r().davudevoClick8), 1);
}

TEST_F(Events, AClickOnTheFirstExitAsksEvenWhenTheObjectIsAlsoAnObjectOfTheRoom) {
    QelData pile = r().clickablePile;
    pile.PileSet(1, Obj(*objects[1]));  // lever 1 stands first among the exits
    Write(aid::AID_CLICKABLE_PILE, pile);
    Clear();
    Click(1);
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE([@o1, @exit2"), "ASKQUESTION(37100, id#46)"));
    Clear();
    ClickExit(2);  // any other exit does nothing, and objectPile is not searched
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE([@o1, @exit2")));
}

TEST_F(Events, TheLeversSendTheOneLiftUpAndDownAndTurnTheirOwnArms) {
    r().animHandle = QelData(77.0);
    Click(2);  // lever 2 first: the lift goes up, lever 2's arm turns back
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre("STARTANIMTRANSLATE2(@o14, 0, 0, 950, 10, 2, 1, 77, id#7)"));
    const std::string lift = std::to_string(host.endingIn(*e, C::kfinMonteeAscenseur));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@o13, 1, 0, 0, -90, 1, 0.5, 2, 1, " + lift + ", empty)"));
    EXPECT_EQ(Num(r().animHandle), Latest("STARTANIMROTATE"));  // the arm's turn, kept
    EXPECT_THAT(CallsOf("STARTLOGIC"), SizeIs(16));  // the tune
    EXPECT_EQ(Num(r().liftMoving), 1);
    EXPECT_EQ(Num(r().lever2State), 0);
    // While it moves neither lever does anything, not even the tune.
    Clear();
    Click(1);
    Click(2);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    // The end of the move up frees it; lever 1 then sends it down and turns its arm forward.
    Run(C::kfinMonteeAscenseur);
    Clear();
    Click(1);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like("STARTANIMTRANSLATE2(@o14, 0, 0, -950, 10, 2, 1, %, id#8)")));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o12, 1, 0, 0, 90, 1, 0.5, 2, 1, %, empty)")));
    EXPECT_EQ(Num(r().liftUp), 0);
    EXPECT_EQ(Num(r().lever1State), 1);
    Run(C::kfinDescenteAscenseur);
    EXPECT_EQ(Num(r().liftMoving), 0);
    // Each arm flips on its own runs only: lever 1 back (-90), lever 2 forward (+90).
    const std::pair<int32_t, std::string> next[] = {{1, "STARTANIMROTATE(@o12, 1, 0, 0, -90"},
                                                    {2, "STARTANIMROTATE(@o13, 1, 0, 0, 90"}};
    for (const auto& [lever, turn] : next) {
        Clear();
        Click(lever);
        EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(::testing::StartsWith(turn + ",")));
        host.FinishAll();  // the lift's move ends
    }
    EXPECT_EQ(Num(r().lever1State), 0);
    EXPECT_EQ(Num(r().lever2State), 1);
}

struct AnswerCase {
    std::vector<QelData> block;
    double exitIndex;
    std::vector<std::string> calls;
};

TEST_F(Events, TheLeaveAnswerReportsTheExitsCodePutsThePlayerBackOrDoesNothing) {
    const std::vector<std::string> back = {"STOPLOGIC(id#48)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                           "SETPARENT(@user, @arrival1)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                           "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};
    const AnswerCase cases[] = {
        {{QelData(1.0)}, 1, {"QELLOGTOASP(no-id, 5, 120801)"}},
        {{QelData(1.7)}, 2.5, {"QELLOGTOASP(no-id, 5, 120802)"}},
        {{QelData(0.0)}, 1, back},
        {{QelData(0.4)}, 1, back},
        {{QelData(2.0)}, 1, {}},
        {{QelData(-1.0)}, 1, {}},
        {{}, 1, {}},
        // A yes after a search moved the index to a position with no code reports nothing.
        {{QelData(1.0)}, 0, {}},
        {{QelData(1.0)}, 3, {}},
    };
    for (const AnswerCase& k : cases) {
        r().exitIndex = QelData(k.exitIndex);
        Clear();
        EXPECT_TRUE(Run(C::kSortir, k.block));
        EXPECT_EQ(Calls(), k.calls) << k.exitIndex;
    }
}

TEST_F(Events, TheExitAskedThenAnsweredYesReportsTheCodeOfTheExitAskedAbout) {
    ClickExit(1);
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 120801)"));
    // Asked, then a meeting elsewhere moved the index: the late yes reports nothing.
    ClickExit(1);
    Meet(*objects[20]);
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
}

class Poller : public Room {};

TEST_F(Poller, TheShowStartsAtTheFirstPollAfterTheTuneOnceAndTheLabelStaysUp) {
    Make();
    StopTimer(C::kGestionBruit);
    Advance(993);
    EXPECT_THAT(Calls(), Contains("STARTLOGIC(id#6, 993, -1, empty)"));
    r().tuneSolved = QelData(1.0);
    Clear();
    Advance(993);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#6)", "STOPLOGIC(id#29)",
                                     "SETCAMERA(@o23, 0, 0, 0, @o23, 0, 150, 600, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#30, 22000, -1, empty)", "STARTLOGIC(id#28, 1000, -1, empty)",
                                     "STARTLOGIC(id#6, 993, -1, empty)"));
    EXPECT_EQ(Num(r().showStarted), 1);
    EXPECT_EQ(Num(r().filmShotCount), 1);
    // The troupe comes out 1000 ms later; later polls start nothing again.
    Clear();
    Advance(999);
    EXPECT_THAT(Runs(), ElementsAre(Key(C::kGestionEvenementMidFreq)));
    Advance(1);
    EXPECT_THAT(Runs(), ElementsAre(Key(C::kGestionEvenementMidFreq), Key(C::kApparitionDavudevo)));
    Clear();
    Advance(993 * 3);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    // Once the Davudevo clicks are solved, every poll shows the label.
    r().davudevoSolved = QelData(1.0);
    Clear();
    host.traceTimers = false;
    StopTimer(C::kdanseDavudevoSequ_1);
    Advance(993 * 2);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(8, no-id, 18, no-id, -100, 40, 255, 0.05, 0.8, 0, 16000)",
                            "DISPLAYLABEL(8, no-id, 18, no-id, -100, 40, 255, 0.05, 0.8, 0, 16000)"));
}

}  // namespace
