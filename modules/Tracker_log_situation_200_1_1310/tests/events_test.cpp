// The watch events under the lock the clicks share: the exits, the trigger zones with their
// spots, blocks, mounted rows, sounds and gate, the raft; and the Davudevo's removal and flies.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Sends events to the room with Meet and compares the engine calls they leave in the record with
// the expected ones. Row cuts away what accepted zone events have in common, while Back, Block and
// Join build the part that differs. The tests share one rhythm: set the state, Clear the record,
// act, read the calls, then move the clock. An event holds a lock for 500 ms and may start longer
// timers for the controls or the camera, so these must run out before the next event, or it is
// ignored or mixed with late calls. The last tests run the Davudevo and fly scripts without an
// event.
class Events : public LoadedRoom {
protected:
    // The calls of an accepted event after the two lookups and before the lock's timer.
    std::vector<std::string> Row() const {
        std::vector<std::string> c = Calls();
        // Two lookups and the lock's timer make three calls at least. An event that does nothing
        // else, such as zone 83 on foot, has exactly these and gives an empty row.
        EXPECT_GE(c.size(), 3u);
        EXPECT_EQ(c.back(), "STARTLOGIC(id#9, 500, -1, empty)");
        // EXPECT only records a failure and goes on, so this return keeps the iterators below
        // within range: with two calls, begin + 2 would already lie past end - 1.
        if (c.size() < 3) return {};
        return std::vector<std::string>(c.begin() + 2, c.end() - 1);
    }
    // Runs the timer id#9 that an accepted event starts; until then further events and clicks are
    // ignored.
    void FreeLock() { Advance(500); }
    // The expected calls for putting someone back at object n, in order: hidden first, moved while
    // out of sight, and shown only at the end. The name who is @user on foot and @mount when
    // riding. Back("@user", 52) thus expects SETPARENT(@user, @o52).
    static std::vector<std::string> Back(const std::string& who, int32_t n) {
        return {"STOPLOGIC(id#7)",
                "HIDE(" + who + ")",
                "CHANGEMOVINGANIMATIONSPEEDS(" + who + ", 0)",
                "SETPARENT(" + who + ", " + O(n) + ")",
                "SETPOSITION(" + who + ", 5, 0, 0, 0)",
                "FXSHOWHIDE(" + who + ", 1, 100, 50, 100, 1000, empty, empty)"};
    }
    // Blocked controls come with the timer that gives them back: id#19 is the key of
    // DebloqueJoueur, and ms is how long the block lasts.
    static std::vector<std::string> Block(int ms) {
        return {"BLOCKUSER(1)", "STARTLOGIC(id#19, " + std::to_string(ms) + ", -1, empty)"};
    }
    // Puts the parts end to end in the order given, which matters because the rows are compared
    // call by call.
    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

// ---------------------------------------------------------------- the lock

TEST_F(Events, AnAcceptedEventHoldsTheLockHalfASecondAgainstEventsAndClicks) {
    // The clock counts from here: the lock is taken at 0 ms, the ignored event and click come at
    // 300, the lock still holds at 499 and falls at 500. Had the event at 300 renewed it, it would
    // last until 800 and the event at 600 would be lost.
    Meet(93);
    EXPECT_EQ(Num(r().verrouClic), 1);
    Advance(300);
    Clear();
    Meet(94);
    Click(1);
    EXPECT_THAT(Calls(), IsEmpty());  // both ignored, and neither prolongs the lock
    Advance(199);
    EXPECT_EQ(Num(r().verrouClic), 1);
    Advance(1);
    EXPECT_EQ(Num(r().verrouClic), 0);
    Advance(100);  // 600 ms after the first
    Clear();
    Meet(94);
    EXPECT_EQ(Row(), Back("@user", 72));
}

TEST_F(Events, AnEventWithACodeOtherThanZeroOrFewerThanThreeValuesChangesNothingNotEvenTheLock) {
    Meet(93, 1);
    // Two values, then none: the script needs three, the last being the code. The lock must stay
    // free as well, or a malformed event would block the next real one for half a second.
    host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(*objects[93])});
    host.RunIndex(*e, C::kOnEvent);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().verrouClic), 0);
}

TEST_F(Events, OnlyTheFirstExitAsksAndAnObjectInBothPilesIsAnExit) {
    Meet(*exits[0]);
    // The question carries id#5, the key of Sortir, as the script for its answer.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit1, -1)%"),
                                     "ASKQUESTION(37100, id#5)", "STARTLOGIC(id#9, 500, -1, empty)"));
    FreeLock();
    Clear();
    Meet(*exits[1]);
    EXPECT_THAT(Calls(), ElementsAre(::testing::_, "STARTLOGIC(id#9, 500, -1, empty)"));
    EXPECT_EQ(Num(r().indexSortie), 2);
    FreeLock();
    // Object 86 is also a zone that would block the player. Placed second in the exits' pile it
    // counts as exit 2, and the search ends there: one CHECKPILE instead of two.
    Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*objects[86])}));
    Clear();
    Meet(86);
    EXPECT_EQ(Num(r().indexSortie), 2);
    EXPECT_THAT(CallsOf("CHECKPILE"), SizeIs(1));  // no zone lookup, no zone row
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
}

// ---------------------------------------------------------------- the zones

TEST_F(Events, EachZonePutsThePlayerBackBlocksAndSoundsAsItsRowSays) {
    const std::vector<std::string> splash = {"SOUNDSTART2(id#55, 60, 50, 90, 0, 0, 0, empty)"};
    // The % accepts any text, here the sound handle passed as last argument.
    const std::vector<std::string> refusal = {"SOUNDSTART2(id#56, 50, 50, 90, 0, 0, 0, %)"};
    // One row for each meeting: the object met, whether the player rides, and the calls expected
    // between lookups and lock. An empty row means that the event is accepted and takes the lock
    // but moves nobody, as for zones 83 to 85 on foot.
    const struct {
        int32_t zone;
        bool mounted;
        std::vector<std::string> row;
    } cases[] = {
        {80, false, Join({Back("@user", 52), splash})},
        {81, false, Join({Back("@user", 53), splash})},
        {82, false, Join({Back("@user", 38), Block(1000)})},
        {83, false, {}},
        {83, true, Join({Back("@mount", 22), Block(1000)})},
        {84, false, {}},
        {84, true, Join({Back("@mount", 23), refusal})},
        {85, false, {}},
        {85, true, Join({Back("@mount", 43), Block(500), refusal})},
        {86, false, Join({Back("@user", 69), Block(1000)})},
        {87, true, Join({Back("@mount", 72), Block(1000)})},
        {88, false, Join({Back("@user", 70), Block(1000)})},
        {89, false, Join({Back("@user", 71), Block(1000)})},
        {93, false, Back("@user", 69)},
        {94, false, Back("@user", 72)},
        {95, false, Back("@user", 70)},
        {96, false, Back("@user", 71)},
        {97, false, Back("@user", 75)},
        {98, true, Back("@mount", 76)},
        {100, false, Join({Back("@user", 52), splash})},
        {101, false, Join({Back("@user", 52), splash})},
        {102, false, Join({Back("@user", 52), splash})},
        {79, false, Join({Back("@user", 52), splash})},  // a place outside the zones
        {1, false, Join({Back("@user", 52), splash})},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.zone) + (k.mounted ? " mounted" : " on foot"));
        if (k.mounted)
            Ride();
        else
            Walk();
        Clear();
        Meet(k.zone);
        // The index is kept even when the row is empty.
        EXPECT_EQ(Num(r().indexZone), k.zone);
        EXPECT_THAT(Row(), ElementsAreArray(AllLike(k.row)));
        FreeLock();
        // With the 500 ms of FreeLock this makes 1500 ms, past the longest block of 1000, so that
        // no BLOCKUSER(0) falls into the next case.
        Advance(1000);  // the controls given back
    }
}

TEST_F(Events, AnObjectInNeitherPileTakesTheLastRow) {
    Meet(*arrival);
    // Not found gives index 0, which leads to the same spot and sound as objects 79 and 1.
    EXPECT_EQ(Num(r().indexZone), 0);
    EXPECT_THAT(Row(), ElementsAreArray(AllLike(Join({Back("@user", 52), {"SOUNDSTART2(id#55, 60, 50, 90, 0, 0, 0, empty)"}}))));
}

TEST_F(Events, TheControlsComeBackAfterTheBlockOfTheirZone) {
    for (const auto& [zone, ms] : {std::pair{82, 1000}, std::pair{85, 500}, std::pair{99, 1000}}) {
        SCOPED_TRACE(zone);
        Ride();
        Meet(zone);
        Clear();
        // One millisecond before the end of the block nothing may have happened yet; the next step
        // brings the release exactly on time.
        Advance(ms - 1);
        EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
        Advance(1);
        EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
        Advance(5000);
        EXPECT_THAT(CallsOf("BLOCKUSER"), SizeIs(1));  // once: it stopped its own timer
        // Zone 99 also starts a camera shot of 25 seconds, still waiting at this point. The return
        // is run by hand and its timer stopped, so that nothing of it is left over.
        Run(C::kretourCameraJoueur);
        StopTimer(C::kretourCameraJoueur);
    }
}

TEST_F(Events, TheGateOfZone90OpensOnlyAfterAnEvenNumberOfPassesThroughZones91And92) {
    struct Step {
        int32_t zone;
        double gateAfter;
        bool putBack;
    };
    // Zones 90, 91 and 92 each turn basculeZone over, and zone 90 puts the player back only when
    // it finds 0. From 0, zone 91 makes it 1 and zone 90 lets the player pass, leaving 0; after 92
    // and 91 it is 0 again, and zone 90 puts the player back and leaves 1. The steps depend on
    // each other, so their order matters.
    const Step steps[] = {
        {90, 1, true},  // the gate at 0: put back at 73, blocked
        {90, 0, false},  // at 1: only cleared
        {91, 1, false}, {90, 0, false},  // one pass through 91: zone 90 lets the player through
        {92, 1, false}, {91, 0, false}, {90, 1, true},
        {80, 0, true},  // zones 80, 81, 100 to 102 clear it
        {92, 1, false}, {86, 1, true},  // the others leave it alone
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.zone);
        Clear();
        Meet(s.zone);
        EXPECT_EQ(Num(r().basculeZone), s.gateAfter);
        EXPECT_EQ(CallsOf("SETPARENT").size(), s.putBack ? 1u : 0u);
        if (s.zone == 90 && s.putBack) {
            EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o73)"));
            EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));
        }
        FreeLock();
        Advance(1000);
    }
}

TEST_F(Events, TheRaftStopsTheLoopingChannelStartsTheActionMusicAndFilmsTheRaftFor25Seconds) {
    Run(C::kGestionMusiqueAmbiance);
    // Copied before the event, since the event stops this sound and puts another handle in
    // refSonBoucle.
    const QelData music = r().refSonBoucle;
    Quiet();
    Clear();
    Meet(99);
    EXPECT_THAT(Row(), ElementsAreArray(AllLike(Join({
                           {"SOUNDSTOP(" + host.Describe(music, e) + ")",
                            "SOUNDSTART2(id#57, 50, 50, 90, 0, 0, 0, %)"},
                           Back("@user", 11),
                           Block(1000),
                           {"STOPLOGIC(id#18)",
                            "SETCAMERA(@o10, 0, 0, 0, @user, 0, 200, 0, 1, 0, 2, 3, 0)",
                            "STARTLOGIC(id#41, 25000, -1, empty)"},
                       }))));
    // The hold is handed to the shot through dureePlan, and the shot passes it on to the timer of
    // the camera's return, id#41.
    EXPECT_EQ(Num(r().dureePlan), 25000);
    EXPECT_EQ(Num(r().compteurPlans), 1);
    EXPECT_NE(r().refSonBoucle, music);
    Clear();
    Advance(25000);
    // Only the camera calls are read, because the lock and the controls are released in the same
    // stretch of time.
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)"));
    EXPECT_EQ(Num(r().compteurPlans), 0);
}

// ---------------------------------------------------------------- the Davudevo and its flies

TEST_F(Events, VireDavudevoRemovesTheDavudevoOnce) {
    // The timer repeats, so the script has to stop it itself; the quiet second at the end shows
    // that it did.
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kVireDavudevo)), 100, -1, true);
    Clear();
    Advance(100);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#38)", "KILL(@o54)"));
    EXPECT_FALSE(objects[54]->alive);
    Clear();
    Advance(1000);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Events, TheFliesTurnEvery800msWhileActiveAndStopAtTheFirstTurnAfterTheShowerSentThemAway) {
    Ride();
    Run(C::kMouches);
    EXPECT_TRUE(Pending(C::kOnRote));
    Clear();
    Advance(800);
    EXPECT_THAT(CallsOf("DYNAMICIMPULSE"), SizeIs(1));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#40, 800, -1, empty)"));
    Advance(800);
    EXPECT_THAT(CallsOf("DYNAMICIMPULSE"), SizeIs(2));
    // Clearing the flag does not stop the timer. The turn already waiting still comes, finds 0 and
    // only stops itself.
    r().mouchesActives = QelData(0.0);
    Clear();
    Advance(800);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#40)"));
    EXPECT_FALSE(Pending(C::kOnRote));
    // Flies already gone: Mouches starts nothing.
    Clear();
    Run(C::kMouches);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#39)"));
}

TEST_F(Events, TheFliesPushOnlyWhenTheTrappedObjectIsFartherThan300FromTheShower) {
    Ride();
    host.MoveObject(*objects[42], 0, 0, 0);
    // The comparison is strict: at exactly 300 there is no push, at 300.5 there is one.
    for (const auto& [distance, pushes] : {std::pair{300.0, false}, std::pair{300.5, true}}) {
        SCOPED_TRACE(distance);
        host.MoveObject(*objects[56], distance, 0, 0);
        Clear();
        Run(C::kOnRote);
        EXPECT_EQ(CallsOf("DYNAMICIMPULSE").size(), pushes ? 1u : 0u);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#40, 800, -1, empty)"));  // it goes on
    }
}

TEST_F(Events, ThePushIsHalfPlusTheDrawOver85AndASecondDrawBelow50TurnsItRound) {
    Ride();
    // A draw is scaled to 0 to 100. The strength is 0.5 plus that over 85, so 32767 gives 0.5 +
    // 100 / 85, about 1.68. For the sign, 16384 of 32767 is just over 50 and keeps the direction,
    // while 16383 is just under and reverses it.
    const struct {
        int32_t strength, sign;  // the two draws, of 32767
        double push;
    } cases[] = {
        {0, 16384, 0.5},  {32767, 16384, 0.5 + 100.0 / 85},
        {0, 16383, -0.5}, {32767, 0, -(0.5 + 100.0 / 85)},
    };
    for (const auto& k : cases) {
        // The seed is chosen so that the next two draws are these, strength first. A further draw
        // in the script before them would shift both.
        C::QelRandom().Seed(qel::test::SeedForDraws({k.strength, k.sign}));
        Clear();
        Run(C::kOnRote);
        EXPECT_DOUBLE_EQ(Num(r().forceImpulsion), k.push) << k.strength << " " << k.sign;
        EXPECT_THAT(CallsOf("DYNAMICIMPULSE"),
                    ElementsAre("DYNAMICIMPULSE(@mount, 0, 0, 0, 1, 0, " + Fmt(k.push) + ", 50, 500, 50)"));
    }
}

}  // namespace
