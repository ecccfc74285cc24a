// The room's spine: coming up, the signal dispatcher, results and page reports, questions and
// the camera presets on the room's members.
#include "room_fixture.h"

using namespace bnavale_test;
using ::testing::HasSubstr;

namespace {

// The room is a member initializer, so googletest builds a new one for each test before the body
// runs. The calls it made while coming up are therefore already in the log, and a test that wants
// to see its own calls alone has to run Clear() first.
class Flow : public Rooms {
protected:
    // A room whose dispatcher is watched: the methods each signal runs directly are seen
    // through their first engine call.
    Element& a = MakeRoom("a");

    // Runs the value-changed handler directly, with the attribute identifier and the value as its
    // two arguments. It clears the log first, so what Calls returns afterwards belongs to this
    // message. It sets no member itself, so the caller puts the signal into trackerSignal
    // beforehand.
    void Message(Element& e, int32_t attribute, double value) {
        Clear();
        host.Run(e, qel::KEY_VALUE_CHANGED, {qel::Aid(attribute), QelData(value)});
    }
    std::vector<std::string> Reports(Element& e) { return CallsOf(e, "QELLOGTOASP"); }
};

TEST_F(Flow, OnLoadTakesTheUserBindsTheFiveCameraKeysAndTheExitButton) {
    // Read without a Clear(), because these are the calls of coming up. ElementsAre fixes their
    // order and number too, so one more engine call on load fails here. Keys 113 to 117 go to
    // table indices 3 to 7, and the callback's 0x100B5 and 0x100B7 are 65717 and 65719, the
    // identifiers of clickedButton and clickedButton2.
    EXPECT_THAT(Calls(a), ElementsAre(StartsWith("GETUSERSID(empty) \u2192 [0]=@user"),
                                      "CHANGEKEYBINDING(113, id#3)", "CHANGEKEYBINDING(114, id#4)",
                                      "CHANGEKEYBINDING(115, id#5)", "CHANGEKEYBINDING(116, id#6)",
                                      "CHANGEKEYBINDING(117, id#7)",
                                      "CALLBACKONEVENT(@a.obj54, 0, 1, id#15, aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(R(a).userId, Obj(host.User()));
    EXPECT_EQ(Num(R(a).cameraStyle), 2);
    EXPECT_EQ(Num(R(a).cameraSpeed), 0);
    // The exit button asks 2707 with Sortir's key; a yes reports (5, 22).
    host.Click(W(a).Entry(54));
    // An ASSERT, since front() on an empty container is undefined and the test has to stop before
    // it.
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions.front().text, 2707);
    EXPECT_EQ(host.questions.front().key, static_cast<uint32_t>(Host::id(C::kSortir)));
    Clear();
    host.AnswerQuestion(1);
    EXPECT_THAT(Reports(a), ElementsAre("QELLOGTOASP(no-id, 5, 22)"));
}

TEST_F(Flow, TheDispatcherActsOnTheMemberCutToAWholeNumberAndOnlyForTheSignal) {
    // Values are cut, not rounded: 2.9 acts as signal 2 and 6.5 as signal 6. The values 0, 7 and
    // -1 lie outside the signals that run something.
    struct Case {
        double value;
        const char* firstCall;  // of the method the signal runs, or null for nothing
    } cases[] = {
        {1, "STOPLOGIC(id#20)"},  // StartBattle
        {2.9, "SOUNDSTART2(id#110"},  // the end of placement: the tick runs once, then Phase2
        {0, nullptr}, {7, nullptr}, {-1, nullptr}, {6.5, "BLOCKUSER(0)"},
    };
    for (const Case& c : cases) {
        R(a).trackerSignal = QelData(c.value);
        // One room serves all six cases, so both members are set again in each round. With the
        // chrono at -1 the first call seen for signal 2 is the sound that Phase2 starts.
        R(a).placementChrono = QelData(-1.0);  // no tick on signal 2
        Message(a, aid::AID_TRACKER_SIGNAL, 99);  // the member, not the payload, is read
        // The null case leaves the round here, before firstCall reaches StartsWith, which needs a
        // real string.
        if (!c.firstCall) {
            EXPECT_THAT(Calls(a), IsEmpty()) << c.value;
            continue;
        }
        ASSERT_FALSE(Calls(a).empty()) << c.value;
        EXPECT_THAT(Calls(a).front(), StartsWith(c.firstCall)) << c.value;
    }
    // Another attribute's message does nothing, whatever the signal holds.
    R(a).trackerSignal = QelData(1.0);
    // The signal stays at 1, which ran StartBattle in the first case, so the attribute identifier
    // alone accounts for the silence.
    Message(a, aid::AID_1_282, 1);
    EXPECT_THAT(Calls(a), IsEmpty());
}

TEST_F(Flow, ShotAndAnswerAreHeardOnlyOnTheirSide) {
    Element& b = MakeRoom("b");
    Seat(a, b);
    R(a).shotCell = QelData(12.0);
    // Four combinations are tried: signal 3 is heard with side 0 and signal 4 with side 1, while 3
    // with side 1 and 4 with side 0 must make no call. Side and signal are written anew each time,
    // because a handler that ran may have changed the room.
    for (double side : {0.0, 1.0}) {
        for (double signal : {3.0, 4.0}) {
            R(a).shooterSide = QelData(side);
            R(a).trackerSignal = QelData(signal);
            Message(a, aid::AID_TRACKER_SIGNAL, signal);
            const bool heard = (signal == 3 && side == 0) || (signal == 4 && side == 1);
            // Both start with EffetTir or EffetRetour: the waiting label stops.
            EXPECT_EQ(!Calls(a).empty(), heard) << side << " " << signal;
            if (heard) {
                EXPECT_EQ(Calls(a).front(), "STOPLOGIC(id#87)") << side << " " << signal;
            }
        }
    }
    // Signal 3 takes the own board's ship and square of the shot cell.
    R(a).fleetCellPile = Water();
    // Place 12 matches the shotCell set before the loop. Ship 2 is laid there in a pile of water,
    // so hitShip can come from that cell alone, and the square expected is number 12 as well:
    // cell, pile place and square share one numbering.
    R(a).fleetCellPile.PileSet(12, Obj(W(a).Ship(2)));
    R(a).shooterSide = QelData(0.0);
    R(a).trackerSignal = QelData(3.0);
    Message(a, aid::AID_TRACKER_SIGNAL, 3);
    EXPECT_EQ(R(a).hitShip, Obj(W(a).Ship(2)));
    EXPECT_EQ(R(a).incomingSquare, Obj(W(a).Square(12)));
}

TEST_F(Flow, TwoTurnSignalsGiveTheTurnAndTakeItBack) {
    Element& b = MakeRoom("b");
    Seat(a, b);
    R(a).shooterSide = QelData(0.0);
    Clear();
    // The first signal turns shooterSide from 0 to 1 and the second turns it back, so the same
    // signal both gives and takes the turn. The side held before it decides which.
    Signal(a, 6);
    EXPECT_EQ(Num(R(a).shooterSide), 1);
    EXPECT_THAT(CallsOf(a, "DISPLAYLABEL"), Contains("DISPLAYLABEL(9, no-id, 26, empty, empty, 40, empty, 0.5, 0.9, 6, 1000)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj41, @a.obj38)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj26, @a.obj25)"));
    // The two timers exclude each other here: with the turn given, the shot chrono is scheduled
    // and the waiting label is not.
    EXPECT_TRUE(Pending(a, C::kLanceChronoTir));
    EXPECT_FALSE(Pending(a, C::kShowaitFire));
    Clear();
    Signal(a, 6);
    EXPECT_EQ(Num(R(a).shooterSide), 0);
    // ElementsAre allows exactly one label at this moment. The waiting label, text 23, must not
    // show yet, since its first run comes a second later.
    EXPECT_THAT(CallsOf(a, "DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(9, no-id, 4, empty, empty, 50, 31743, 0.5, 0.9, 6, 1000)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj41, @a.obj39)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj26, @a.obj28)"));
    EXPECT_THAT(Calls(a), Contains("FXSHOWHIDE(@a.obj27, 3, 0, 0, 0, 900, [1], [2])"));
    // The waiting label comes back every second until the next turn.
    Clear();
    // Times gives absolute host times, so the start is kept before the clock moves. Advancing 3000
    // includes the run due exactly at the end, which makes three labels, at 1000, 2000 and 3000,
    // and none at 0.
    const int64_t t0 = host.Now();
    host.Advance(3000);
    EXPECT_THAT(CallsOf(a, "DISPLAYLABEL"), Contains("DISPLAYLABEL(9, no-id, 23, empty, empty, 50, 31743, 0.5, 0.9, 6, 1000)").Times(3));
    EXPECT_EQ(Times(a, "DISPLAYLABEL(9, no-id, 23,"), (std::vector<int64_t>{t0 + 1000, t0 + 2000, t0 + 3000}));
}

TEST_F(Flow, ATurnSignalAfterTheUserLeftOnlyReleasesAndResetsTheProjectile) {
    R(a).playerLeaving = QelData(1.0);
    R(a).shooterSide = QelData(0.0);
    Clear();
    Signal(a, 6);
    // The complete list of calls: no label, no change of turn and no camera work may come between
    // or after these three.
    EXPECT_THAT(Calls(a), ElementsAre("BLOCKUSER(0)", "SETPARENT(@a.obj27, @a.obj26)",
                                      "SETPOSITION(@a.obj27, 5, 0, 0, 0)"));
    EXPECT_EQ(Num(R(a).shooterSide), 0);
    // This counts the timers of the whole host, so neither the shot chrono nor the waiting label
    // may have been scheduled.
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Flow, SignalTwoEndsARunningPlacementChronoAtOnceButNotTwice) {
    R(a).placementChrono = QelData(12.0);
    Clear();
    Signal(a, 2);
    EXPECT_EQ(Num(R(a).placementChrono), -1);
    EXPECT_THAT(CallsOf(a, "DISPLAYNUMBER"), IsEmpty());  // the tick went straight below 0
    EXPECT_EQ(Num(R(a).shooterSide), 0);
    EXPECT_THAT(Calls(a), Contains("SHOW(@a.obj11)"));
    EXPECT_THAT(Calls(a), Contains(StartsWith("SOUNDSTART2(id#110, 70, 50, 95")));  // Phase2
    Clear();
    // The chrono is already at -1 now, so the signal must leave it there. A missing
    // STOPLOGIC(id#22) is the sign that the tick was not run a second time.
    Signal(a, 2);
    EXPECT_EQ(Num(R(a).placementChrono), -1);
    EXPECT_THAT(CallsOf(a, "STOPLOGIC"), Not(Contains("STOPLOGIC(id#22)")));
}

TEST_F(Flow, ResultsShowSoundAndReportAndTheReplayQuestionFollowsFiveSecondsLater) {
    // The order of the cases matters: the sound handles count on through the loop, 1 for the first
    // case and then 2 and 3 for the second. A label of 0 means that none is expected, as with -99,
    // which shows, plays and reports nothing.
    struct Case {
        double result;
        std::vector<std::string> sounds;
        std::vector<std::string> reports;
        int32_t label;
    } cases[] = {
        {0, {"SOUNDSTART2(id#99, 50, 50, 100, 0, 0, 0, empty) \u2192 [7]=1"}, {"QELLOGTOASP(no-id, 7, 1)"}, 30},
        {1,
         {"SOUNDSTART2(id#100, 50, 50, 100, 0, 0, 0, empty) \u2192 [7]=2",
          "SOUNDSTART2(id#101, 50, 50, 100, 0, 0, 1000, empty) \u2192 [7]=3"},
         {"QELLOGTOASP(no-id, 7, 40)"},
         29},
        {-99, {}, {}, 0},
    };
    for (const Case& c : cases) {
        // The host keeps its questions between rounds, so without this the checks below would find
        // the question of the case before.
        host.questions.clear();
        R(a).matchResult = QelData(c.result);
        Clear();
        host.RunIndex(a, C::kAffichResult);
        EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), ElementsAreArray(c.sounds)) << c.result;
        EXPECT_THAT(Reports(a), ElementsAreArray(c.reports)) << c.result;
        EXPECT_EQ(Count(a, "DISPLAYLABEL"), c.label ? 1u : 0u);
        if (c.label) {
            EXPECT_EQ(CallsOf(a, "DISPLAYLABEL").front(), "DISPLAYLABEL(9, no-id, " + std::to_string(c.label) +
                                                              ", empty, empty, 50, empty, 0.5, 0.5, 6, 5000)");
        }
        EXPECT_THAT(Calls(a), Contains(StartsWith("SOUNDSTOP(0)")));
        // The pause is checked at its edge: nothing after 4999, the question at 5000.
        host.Advance(4999);
        EXPECT_THAT(Questions(), IsEmpty()) << c.result;
        host.Advance(1);
        EXPECT_THAT(Questions(), ElementsAre(30095)) << c.result;
        EXPECT_EQ(host.questions.front().key, static_cast<uint32_t>(Host::id(C::kRejouer)));
        // Long enough for two more periods of 5000, so a timer that repeated would have asked
        // again.
        host.Advance(10000);
        EXPECT_EQ(host.questions.size(), 1u);  // asked once
    }
}

TEST_F(Flow, SignalFiveIsAWonMatch) {
    Clear();
    host.RunIndex(a, C::kOnClicGoe);  // nothing to show: the question is scheduled all the same
    // This is the result for which the test above expects no sound, report or label, while the
    // question still comes.
    EXPECT_EQ(Num(R(a).matchResult), -99);
    EXPECT_THAT(host.callArgsOf(a, "STARTLOGIC"), ElementsAre("STARTLOGIC(id#" + std::to_string(C::kQuestion) + ", 5000, -1, empty)"));
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), IsEmpty());
    Clear();
    Signal(a, 5);
    // The waiting label is stopped before anything else, so it cannot come back over the result.
    EXPECT_EQ(Calls(a).front(), "STOPLOGIC(id#87)");
    EXPECT_EQ(Num(R(a).matchResult), 1);
    EXPECT_THAT(Reports(a), ElementsAre("QELLOGTOASP(no-id, 7, 40)"));
}

TEST_F(Flow, AnswersReportToThePage) {
    // The three methods read their answers differently. Sortir reports for 1 alone, after cutting
    // 1.7 to 1; Rejouer reports for both 0 and 1, with different codes; FinMission takes 2 as a
    // yes just like 1. An answer without arguments reports nothing.
    struct Case {
        int32_t method;
        std::vector<QelData> answer;
        std::vector<std::string> reports;
    } cases[] = {
        {C::kSortir, {QelData(1.0)}, {"QELLOGTOASP(no-id, 5, 22)"}},
        {C::kSortir, {QelData(1.7)}, {"QELLOGTOASP(no-id, 5, 22)"}},
        {C::kSortir, {QelData(2.0)}, {}},
        {C::kSortir, {QelData(0.0)}, {}},
        {C::kSortir, {}, {}},
        {C::kRejouer, {QelData(0.0)}, {"QELLOGTOASP(no-id, 5, 22)"}},
        {C::kRejouer, {QelData(1.0)}, {"QELLOGTOASP(no-id, 5, 203)"}},
        {C::kRejouer, {QelData(2.0)}, {}},
        {C::kFinMission, {QelData(1.0)}, {"QELLOGTOASP(no-id, 5, 203)"}},
        {C::kFinMission, {QelData(2.0)}, {"QELLOGTOASP(no-id, 5, 203)"}},
        {C::kFinMission, {QelData(0.0)}, {}},
    };
    for (const Case& c : cases) {
        // A yes to FinMission leaves this at 1, which would carry over into the following cases
        // and spoil the 0 expected after a no.
        R(a).playerLeaving = QelData(0.0);
        Clear();
        host.RunIndex(a, c.method, c.answer);
        EXPECT_THAT(Reports(a), ElementsAreArray(c.reports)) << c.method;
        if (c.method == C::kFinMission) {
            const bool yes = !c.reports.empty();
            EXPECT_EQ(Num(R(a).playerLeaving), yes ? 1 : 0);
            EXPECT_EQ(Count(a, "SOUNDSTART2"), yes ? 0u : 1u);
        }
    }
    Clear();
    host.RunIndex(a, C::kFinMission, {QelData(0.0)});
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), ElementsAre(StartsWith("SOUNDSTART2(id#103, 50, 50, 100, 0, 0, 0, ")));
    // The leave button asks 3100 with FinMission's key.
    Clear();
    host.RunIndex(a, C::kAskKoi);
    EXPECT_THAT(Calls(a), ElementsAre("ASKQUESTION(3100, id#27)"));
}

TEST_F(Flow, PresetKeysWorkOnTheRoomsMembersAndRepositionneCamSetsTheKeptPresetAgain) {
    Clear();
    host.PressKey(115);  // F4
    EXPECT_EQ(Num(R(a).cameraPreset), 2);
    EXPECT_EQ(Num(R(a).cameraMode), 2);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj55, @user)"));
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.obj55, 5, 30, 80, -200)"));
    // With no preset kept it does nothing; with one it applies that one again.
    R(a).cameraPreset = QelData(0.0);
    Clear();
    host.RunIndex(a, C::kRepositionneCam);
    EXPECT_THAT(Calls(a), IsEmpty());
    EXPECT_EQ(Num(R(a).cameraPreset), 0);
    // The preset is written into the member instead of being chosen with its key, so the
    // SETPOSITION expected below can come from RepositionneCam alone.
    R(a).cameraPreset = QelData(2.0);
    Clear();
    host.RunIndex(a, C::kRepositionneCam);
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.obj55, 5, 30, 80, -200)"));
    EXPECT_EQ(Num(R(a).cameraPreset), 2);
    EXPECT_EQ(Num(R(a).workValue), 2);
    // F2 ends it and the camera test runs on the room's position values.
    Clear();
    host.PressKey(113);
    EXPECT_EQ(Num(R(a).cameraPreset), 0);
    // Init starts this value at 0.4, so 0.8 shows that the key press moved the camera on as well
    // as ending the preset.
    EXPECT_EQ(Num(R(a).cameraPositionOnFoot), 0.8);
    EXPECT_THAT(Calls(a), Contains("SETCAMERAPOS(0.8)"));
    // While the room's own shots hold the camera, the presets do nothing.
    R(a).cameraMode = QelData(1.0);
    Clear();
    host.PressKey(114);
    EXPECT_THAT(Calls(a), IsEmpty());
}

}  // namespace
