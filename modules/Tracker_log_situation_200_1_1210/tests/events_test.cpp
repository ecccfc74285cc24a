// The engine's events under the click lock, the release permit from another element, leaving
// the room through its exits, and the player's placement.
#include "room_fixture.h"

using namespace room_test;

namespace {

class Events : public LoadedRoom {
protected:
    // A watch event as the engine reports it: the player, the object, the code, a measure.
    void Event(Object& object, double code = 0) {
        host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(object), QelData(code), QelData(0.0)}, "watch");
    }
};

TEST_F(Events, AnAcceptedEventHoldsTheLockHalfASecondAndNamesItsExit) {
    Event(*exits[1]);
    EXPECT_EQ(Num(r().exitIndex), 2);
    EXPECT_EQ(Num(r().clickLock), 1);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit2, -1)",
                                     "STARTLOGIC(id#41, 500, -1, empty)"));
    // 300 ms later a second event and a click are both held off.
    Advance(300);
    Clear();
    Event(*exits[0]);
    Click(12);
    EXPECT_EQ(Num(r().exitIndex), 2);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(200);  // finCollision at 500 ms frees the lock
    EXPECT_EQ(Num(r().clickLock), 0);
    Event(*clicks[41]);  // a watched object that is no exit still takes the lock
    EXPECT_EQ(Num(r().exitIndex), 0);
    EXPECT_EQ(Num(r().clickLock), 1);
}

TEST_F(Events, AnEventWithANonZeroCodeOrFewerThanThreeValuesDoesNothing) {
    Event(*exits[0], 1);
    host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(*exits[0])});
    host.RunIndex(*e, C::kOnEvent);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().clickLock), 0);
    EXPECT_EQ(Num(r().exitIndex), 0);
}

TEST_F(Events, TheReleasePermitComesFromEntryNineWhenTheSignalIsOne) {
    std::vector<QelData> pile(9, QelData(0.0));
    pile[8] = QelData(12.0);
    Write(aid::AID_4_30, Pile(pile));
    Write(aid::AID_3_30, QelData(1.0));  // the change message arrives after the write
    EXPECT_EQ(Num(r().releasePermit), 12);
    EXPECT_EQ(Num(r().updateSignal), -1);
    // The signal still at -1: a later message leaves the permit alone.
    pile[8] = QelData(11.0);
    Write(aid::AID_4_30, Pile(pile));
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_3_30), QelData(-1.0)});
    EXPECT_EQ(Num(r().releasePermit), 12);
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Num(r().releasePermit), 11);
}

// ---------------------------------------------------------------- leaving

TEST_F(Events, OnlyTheFirstExitAsksTheLeaveQuestionAndAsksAgainWhileOpen) {
    host.Click(*exits[1]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_EQ(Num(r().exitIndex), 2);
    host.Click(*exits[0]);
    host.Click(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#9)", "ASKQUESTION(37100, id#9)"));
    EXPECT_EQ(Num(r().clickLock), 0);  // exit clicks do not look at the lock
    EXPECT_EQ(host.questions.size(), 2u);
}

struct AnswerCase {
    std::vector<QelData> block;
    bool leaves;
};

TEST_F(Events, AWholePartOfOneIsYesAndEveryOtherAnswerIsNo) {
    const AnswerCase cases[] = {
        {{QelData(1.0)}, true},  {{QelData(1.7)}, true},  {{QelData(0.9)}, false},
        {{QelData(2.0)}, false}, {{QelData(0.0)}, false}, {{}, false},
    };
    host.Click(*exits[0]);
    for (const AnswerCase& a : cases) {
        Clear();
        Run(C::kSortir, a.block);
        if (a.leaves)
            EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 120101)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Events, TheAnswerIsForTheLastExitLookedUpAndAnExitWithoutDestinationReportsNothing) {
    host.Click(*exits[0]);
    Event(*exits[1]);  // between the question and the answer
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 120102)"));
    EXPECT_EQ(Num(r().scratchIndex3), kDestination2);
    // Past the destinations: no stale value goes to the page.
    Advance(500);
    host.Click(*exits[0]);
    Event(*exits[2]);
    Clear();
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    EXPECT_EQ(Num(r().scratchIndex3), kDestination2);
}

// ---------------------------------------------------------------- placement

TEST_F(Events, ApparitionPutsThePlayerOnTheFirstArrivalPointAndFadesItIn) {
    Run(C::kApparition);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @arrival1)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(host.ObjectAt(host.User().parent)->name, "arrival1");
    EXPECT_TRUE(host.User().shown);
}

TEST_F(Events, RepositionPutsThePlayerOnTheDestinationItsCallerChose) {
    r().destinationParent = Obj(*objects[39]);
    Run(C::kReposition);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#12)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @o39)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(r().player, Obj(host.User()));
    EXPECT_EQ(host.User().parent, objects[39]->index);
}

TEST_F(Events, TheUnlockingRoutinesOfTheEngineAndTheTimedEndsEachSetTheirOneMember) {
    Run(C::kDebloqueJoueur);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#43)", "BLOCKUSER(0)"));
    EXPECT_EQ(Num(r().preparationDone), 1);  // finPreparation ran at 501 ms
    r().wagonBusy = QelData(1.0);
    Run(C::kFinReculeWagon);
    EXPECT_EQ(Num(r().wagonBusy), 0);
    EXPECT_EQ(Num(r().wagonPosition), 6);
    r().wagonBusy = QelData(1.0);
    Run(C::kFinAvanceWagon);
    EXPECT_EQ(Num(r().wagonPosition), 1);
}

}  // namespace
