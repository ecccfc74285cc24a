// How the room follows the race: its mailboxes, handled in their order whatever the order of
// the writes, the race clock and its countdown beeps, the lap line, the announcements of riders
// joining, the local finish, the trap message, and the closing of the results.
#include "room_fixture.h"

using namespace race_room_test;

namespace {

class Requests : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        host.User().attributes[aid::AID_1_293] = QelData("Me", 2);
        Make(false);  // no periodic check of a rider's room runs meanwhile
        // Slot 1 the local user, then two riders.
        r().playerSlots = Pile({Obj(host.User()), Obj(*playerA), Obj(*playerB)});
        r().lapCount = QelData(3.0);
        r().lapsDone = NumberPile({0, 1, 1});
        r().finishTimes = NumberPile({-1, -1, -1});
        r().ranking = NumberPile({2, 1, 3});
        Clear();
    }
    // The lines of the calls that mark each mailbox's step.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            for (const char* mark : {"DISPLAYLABEL(7,", "STARTLOGIC(id#27,", "LISTSHOW(", "DISPLAYLABEL(8,",
                                     "SHOWOUTPUTENCENTRY(no-id, 24)", "STARTLOGIC(id#8,", "STARTDIRE(",
                                     "DISPLAYLABEL(13,"})
                if (c.rfind(mark, 0) == 0) out.push_back(mark);
        return out;
    }
};

TEST_F(Requests, SeveralMailboxesWrittenBeforeOneRunAreHandledInTheRoomsOrderAndEmptied) {
    r().chronoSeconds = QelData(30.0);
    r().finishTimes = NumberPile({95.5, -1, -1});
    r().missileSignal = Obj(*playerA);
    r().playerCountSignal = QelData(3.0);
    r().partialRankSignal = QelData(3.0);
    r().resultSignal = QelData(3.0);
    r().chronoStartSignal = QelData(30.0);
    r().trapVictim = Obj(host.User());
    r().trapSignal = QelData(2.0);
    r().lapSignal = QelData(1.0);
    Write(aid::AID_3_193, QelData(3.0));  // the finish written last, its message runs them all
    // The live rank comes before the finish, so it still shows; the count rose to 3 with the
    // results, from 1: the newest rider is announced.
    EXPECT_THAT(Steps(), ElementsAre("DISPLAYLABEL(7,", "STARTLOGIC(id#27,", "LISTSHOW(", "DISPLAYLABEL(8,",
                                     "SHOWOUTPUTENCENTRY(no-id, 24)", "STARTLOGIC(id#8,", "STARTDIRE(",
                                     "DISPLAYLABEL(13,"));
    for (QelData C::*box : {&C::missileSignal, &C::chronoStartSignal, &C::resultSignal, &C::playerCountSignal,
                            &C::partialRankSignal, &C::finishSignal, &C::lapSignal, &C::trapSignal})
        EXPECT_EQ(Num(r().*box), kNone);
    EXPECT_TRUE(qel::IsFree(r().trapVictim));
    EXPECT_EQ(Num(r().localRacing), 0);
    EXPECT_TRUE(r().speechText == QelData("Bob", 3));
    // Emptying a mailbox posts nothing more: one message, one run.
    EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1));
}

TEST_F(Requests, ALiveRankBeforeTheFinishShowsTheRankLine) {
    r().partialRankSignal = QelData(3.0);
    Write(aid::AID_3_190, QelData(3.0));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(8, 3214, 2, 3213, 1, 40, 255, 0.03, 0.748, 0, -4)"));
    // One rider alone is shown no rank.
    Clear();
    Write(aid::AID_3_190, QelData(1.0));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_THAT(CallsOf("CHECKPILE"), IsEmpty());
}

TEST_F(Requests, TheClockStartsOnceMovesOnEveryMessageAndBeepsTheLastTenSeconds) {
    Write(aid::AID_3_264, QelData(-10.0));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#27, 1000, -1, empty)"));
    Clear();
    Advance(1000);
    EXPECT_THAT(Calls(), ElementsAre(Like("FLOOR(-9, %)"), "DISPLAYNUMBER(6, -9, 50, 255, 0.03, 0.8, 0, 4000)",
                                     "SOUNDSTART2(id#40, 25, 50, 100, 0, 0, 0, empty)"));
    Clear();
    Write(aid::AID_3_264, QelData(-1.5));  // moves the clock, starts nothing
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    // A fraction is shown rounded down and beeps on its own value: -0.5 beeps, 0.5 does not.
    struct Tick {
        const char* shown;
        bool beeps;
    } ticks[] = {{"-1", true}, {"0", false}, {"1", false}};
    for (const Tick& t : ticks) {
        Clear();
        Advance(1000);
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre(std::string("DISPLAYNUMBER(6, ") + t.shown + ", 50, 255, 0.03, 0.8, 0, 4000)"));
        EXPECT_EQ(CallsOf("SOUNDSTART2").size(), t.beeps ? 1u : 0u) << t.shown;
    }
    // -11 is outside the countdown's beeps; -10 inside.
    Write(aid::AID_3_264, QelData(-12.0));
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
}

TEST_F(Requests, TheLapLineShowsTheLapRiddenNeverPastTheLastAndTheStartRaisesTheMusic) {
    struct Case {
        double lapsDone;
        double clock;
        const char* line;
        bool started;
    } cases[] = {
        {0, 1, "DISPLAYLABEL(7, 3215, 1, 3213, 3, 40, 255, 0.03, 0.706, 0, -4)", true},
        {2, 30, "DISPLAYLABEL(7, 3215, 3, 3213, 3, 40, 255, 0.03, 0.706, 0, -4)", false},
        {3, 30, "DISPLAYLABEL(7, 3215, 3, 3213, 3, 40, 255, 0.03, 0.706, 0, -4)", false},
        {0, 2, "DISPLAYLABEL(7, 3215, 1, 3213, 3, 40, 255, 0.03, 0.706, 0, -4)", false},
        {0, 1.9, "DISPLAYLABEL(7, 3215, 1, 3213, 3, 40, 255, 0.03, 0.706, 0, -4)", true},
    };
    for (const Case& c : cases) {
        r().lapsDone = NumberPile({c.lapsDone, 0, 0});
        r().chronoSeconds = QelData(c.clock);
        r().musicHandle = QelData(70.0);  // the silent music's
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
        EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(c.line)) << c.lapsDone << " at " << c.clock;
        if (c.started) {
            EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(70)"));
            EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#39, 50, 50, 95, 1, 0, 1000, 70)",
                                                            "SOUNDSTART2(id#41, 50, 50, 100, 0, 0, 0, empty)"));
            EXPECT_TRUE(Playing(r().musicHandle));  // the loud music's, for the finish to stop
        } else {
            EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
        }
    }
    // A spectator's room shows no line but still raises the music at the start.
    r().playerSlots = Pile({Obj(*playerA)});
    r().chronoSeconds = QelData(0.0);
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
    EXPECT_THAT(Names(), ElementsAre("CHECKPILE", "SOUNDSTOP", "SOUNDSTART2", "SOUNDSTART2"));
}

TEST_F(Requests, RidersJoiningAreAnnouncedOnlyWhenTheCountRisesAboveOne) {
    const double counts[] = {1, 2, 2, 3, 2};
    std::vector<std::string> said;
    for (double n : counts) {
        Clear();
        Write(aid::AID_3_189, QelData(n));
        for (const std::string& c : CallsOf("STARTDIRE")) said.push_back(c);
        EXPECT_EQ(CallsOf("SHOWOUTPUTENCENTRY").size(), CallsOf("STARTDIRE").size());
    }
    EXPECT_THAT(said, ElementsAre("STARTDIRE(\"sAnn\", 0, 2, 11, 12, empty, empty, empty)",
                                  "STARTDIRE(\"sBob\", 0, 2, 11, 12, empty, empty, empty)"));
    EXPECT_EQ(Num(r().announcedCount), 2);
    EXPECT_EQ(Num(r().playerCount), 2);
}

TEST_F(Requests, OnlyTheLocalRidersFinishStopsItsRaceAndOnlyItsTrapIsShown) {
    Write(aid::AID_3_193, QelData(3.0));  // another rider: the local time is still -1
    EXPECT_THAT(Names(), ElementsAre("CHECKPILE"));
    EXPECT_EQ(Num(r().localRacing), 1);
    r().finishTimes = NumberPile({88.5, -1, -1});
    r().musicHandle = QelData(71.0);
    Clear();
    Write(aid::AID_3_193, QelData(3.0));
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@user, @playerA, @playerB], 1000, @user, 1)", "SOUNDSTOP(71)",
                                     "SOUNDSTART2(id#42, 50, 50, 100, 0, 0, 0, empty)",
                                     "SOUNDSTART2(id#43, 50, 50, 100, 0, 0, 0, empty)", "SHOWOUTPUTENCENTRY(no-id, 24)"));
    EXPECT_EQ(Num(r().localRacing), 0);
    // After it, no lap line.
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());

    // A trap for another rider shows nothing and is cleared all the same.
    r().trapVictim = Obj(*playerA);
    Clear();
    Write(aid::AID_3_185, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(qel::IsFree(r().trapVictim));
    EXPECT_EQ(Num(r().trapKind), 0);
    r().trapVictim = Obj(host.User());
    Write(aid::AID_3_185, QelData(102.0));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(13, no-id, 29, empty, empty, 40, 255, 0.95, 0.2, 3, 4000)"));
}

TEST_F(Requests, AMissileHitSpeaksTheFirersNameToTheUserItHit) {
    r().missileTarget = Obj(host.User());
    Write(aid::AID_3_283, Obj(*playerA));
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#8, 1300, -1, empty)"));
    Clear();
    Advance(1300);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "SHOWOUTPUTENCENTRY(no-id, 15)",
                                     "STARTDIRE(\"Ann\", 0, 2, 11, 12, empty, id#9, empty)"));
    // A hit on another rider is not spoken.
    r().missileTarget = Obj(*playerB);
    Write(aid::AID_3_283, Obj(*playerA));
    Clear();
    Advance(1300);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)"));
}

TEST_F(Requests, TheResultsShowEveryZoneRearmTheZoneCheckAndCloseFifteenSecondsLater) {
    r().allZoneObjects = Pile({Obj(*playerA)});
    r().musicHandle = QelData(72.0);
    Write(aid::AID_3_184, QelData(0.0));  // no one ranked: no list
    EXPECT_THAT(CallsOf("LISTINIT"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#2, 5000, -1, empty)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#2)"));
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(72)"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@playerA)"));
    EXPECT_EQ(Num(r().currentZone), 0);
    EXPECT_EQ(Num(r().announcedCount), 1);

    r().finishTimes = NumberPile({90, 95, -1});
    r().localRacing = QelData(0.0);
    Write(aid::AID_3_184, QelData(3.0));
    EXPECT_THAT(CallsOf("LISTSHOW"), SizeIs(1));
    EXPECT_TRUE(Pending(C::kFermeFenetre));
    host.StopTimers(*e, Host::id(C::kCheckZone));
    Clear();
    Advance(15000);
    EXPECT_THAT(Names(), ElementsAre("SHOW3DLABELS", "LISTINIT", "SETPILEINDEX", "SETPILEINDEX", "SETPILEINDEX",
                                     "STOPLOGIC"));
    EXPECT_EQ(Calls()[1], "LISTINIT(-1, empty)");
    EXPECT_EQ(Calls()[5], "STOPLOGIC(id#29)");
    EXPECT_THAT(qel::test::PileNumbers(r().finishTimes), ElementsAre(-1, -1, -1));
    EXPECT_EQ(Num(r().localRacing), 1);
    EXPECT_FALSE(Pending(C::kFermeFenetre));
}

}  // namespace
