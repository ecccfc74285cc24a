// What moves and sounds: the load with its two timers, the shuttle cycle, the transfers to a
// drawn destination, the ambient sound cycle and the ambient music.
#include <string>
#include <tuple>

#include "shuttle_fixture.h"

using namespace shuttle_test;

namespace {

// Follows the shuttle scene through the headless engine and compares the exact order of its engine
// calls, timers and member values. The Load tests activate the element themselves, because the
// load is what they check; the Motion tests start from a finished load with both sound timers
// stopped, so no ambient sound slips into a trace. Random choices are made repeatable by seeding
// the generator with chosen raw draws just before the run that uses them. Clear() has to come
// before each compared step, since the trace otherwise still holds earlier calls.
class Load : public Shuttle {};

TEST_F(Load, APlayerGetsLabelsFrictionTheShuttlesShadowsWatchesAndTwoTimersButNoPageCode) {
    // Wired but not activated, so that the exit pile can be replaced before the load reads it.
    Make(0);
    // The exit pile declares room for two exits more than it holds: the size query's first
    // answer, the loop's bound, is that room, its second the exits held.
    QelData exitPile = r().clickablePile;
    // With four exits the declared room becomes 6, so the loop makes six watches: exits 1 to 4,
    // then exit 4 twice more.
    exitPile.SetDoubleMaxValue(kExits + 2);
    Write(aid::AID_CLICKABLE_PILE, exitPile);
    Clear();
    // Flags 6 bring both the cleaning of the save pile and the load. The test of a user who is no
    // player passes 2, and its trace starts at GETUSERSID.
    host.Activate(*e, 6);
    std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "SETCAMERAPOS(0.8)",
                                         "ISPLAYER(@user, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                                         "SETFRICTION(@user, -3, 0, 0, 0)"};
    // The load runs the whole shuttle cycle before it sets the shadows and the watches.
    for (const std::string& s : ShuttleCycle()) expected.push_back(s);
    expected.push_back("SETSHADOWLIGHTS([@shadow1], [@shadow2])");
    // The 4 is what the shuttle cycle left in countLimit, which the size query then overwrites
    // with the exit pile's room.
    expected.push_back("GETPILESIZE(*, 4, 0)");  // the shuttle loop's bound, handed in
    for (int32_t k = 1; k <= kExits; ++k) expected.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
    // Past the last entry the holder keeps the last exit.
    for (int32_t k = 1; k <= 2; ++k) expected.push_back("WATCH(@user, @exit" + std::to_string(kExits) + ", 0, -1, 1)");
    // Entry 1 of the transfer pile is no transfer point, and entries 6 to 11 are destinations, so
    // only 2 to 5 are watched.
    for (int32_t k = 2; k <= 5; ++k) expected.push_back("WATCH(@user, @transfer" + std::to_string(k) + ", 0, -1, 1)");
    expected.push_back("STARTLOGIC(id#8, 5047, -1, empty)");
    expected.push_back("STARTLOGIC(id#9, 20009, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_EQ(host.User().attributes.count(aid::AID_CONTROLLER), 0u);
    // The transfer loop is the last to use the counter: it runs 2 to 5 and stops at 6.
    EXPECT_EQ(Num(r().counter), 6);
    // Here tempValue still holds the answer of ISPLAYER.
    EXPECT_EQ(Num(r().tempValue), 1);
    EXPECT_EQ(Num(r().countLimit), kExits + 2);
    EXPECT_EQ(Num(r().entryCount), kExits);
}

TEST_F(Load, TheSoundCycleStartsAfter5047MsAndTheMusicAfter20009Ms) {
    Make();
    Clear();
    Advance(5046);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#16, 50, 55, 80, 0, 0, 1000, empty)"));
    // The sound cycle arms itself again on each run and would put further calls into the trace
    // before the music is due.
    StopTimer(C::kGestionBruit);
    Clear();
    // 14961 ms more brings the clock to 20008, one millisecond before the music.
    Advance(20009 - 5047 - 1);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#22, 50, 50, 80, 0, 0, 1000, empty)"));
}

TEST_F(Load, AUserWhoIsNoPlayerGetsOnlyTheCameraPosition) {
    // The answer goes into the call's second argument, the one the script reads its flag from.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make(0);
    // Every member, in their order: only the user and its flag are taken in.
    const auto members = [this] {
        std::vector<std::string> out;
        // Walks the members by pointer, which works only while promptTrigger to savedValue6 are
        // QelData members lying side by side. A member of another type between them would break
        // the walk.
        for (const QelData* m = &r().promptTrigger; m <= &r().savedValue6; ++m)
            out.push_back(m == &r().player || m == &r().tempValue ? "-" : host.Describe(*m, e));
        return out;
    };
    const std::vector<std::string> before = members();
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)"));
    EXPECT_EQ(members(), before);
    EXPECT_TRUE(r().player == Obj(host.User()));
    EXPECT_EQ(Num(r().tempValue), 0);
    EXPECT_EQ(host.User().attributes.count(aid::AID_CONTROLLER), 0u);
    EXPECT_TRUE(host.watches.empty());
    EXPECT_FALSE(Pending(C::kGestionBruit));
    EXPECT_FALSE(Pending(C::kGestionMusiqueAmbiance));
}

class Motion : public LoadedShuttle {};

TEST_F(Motion, TheFourthShuttlesArrivalRestartsAllFourAndASecondRunPutsThemBackAtOnce) {
    const std::vector<std::string> cycle = ShuttleCycle();
    for (int32_t lap = 1; lap <= 3; ++lap) {
        SCOPED_TRACE("lap " + std::to_string(lap));
        Clear();
        // Ends the animation that carries the cycle's key. Three laps show that each run arms the
        // next, not just the first.
        Finish(C::kRecalNavette);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(cycle)));
        EXPECT_THAT(Runs(), ElementsAre("ExecuteMethode(id#13)"));
    }
    // The handle kept in the member has to be that of the fourth shuttle's animation, the only one
    // whose end runs the cycle again.
    const int32_t latest = host.endingIn(*e, C::kRecalNavette);
    EXPECT_EQ(Num(r().shuttleAnimHandle), latest);
    Clear();
    // Run while the shuttles are still under way: the STOPLOGIC at the head of the cycle comes
    // first, and the kept handle must then be a new one.
    Run(C::kRecalNavette);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(cycle)));
    EXPECT_NE(Num(r().shuttleAnimHandle), latest);
    EXPECT_EQ(Num(r().shuttleAnimHandle), host.endingIn(*e, C::kRecalNavette));
    // The loop over the four shuttles leaves the counter one past its limit.
    EXPECT_EQ(Num(r().counter), 5);
    EXPECT_EQ(Num(r().countLimit), 4);
}

// The draw r gives destination 6 + floor(r × 6 ÷ 101): 6 below 101 ÷ 6, 11 from 505 ÷ 6.
struct TransferCase {
    int32_t point;
    int32_t raw;  // the generator's number, r = raw × 100 ÷ 32767
    int32_t destination;
};
const TransferCase kTransfers[] = {{2, 0, 6},     {3, 5515, 6},      {4, 5516, 7},
                                   {5, 27578, 10}, {2, 27579, 11},   {3, 32767, 11}};

TEST_F(Motion, ATransferPointCarriesThePlayerToTheDrawnDestinationThenPlaysTheTransferSound) {
    for (const TransferCase& c : kTransfers) {
        SCOPED_TRACE("raw " + std::to_string(c.raw));
        C::QelRandom().Seed(qel::test::SeedForDraws({c.raw}));
        Clear();
        MeetTransfer(c.point);
        const std::string dest = "dest" + std::to_string(c.destination);
        std::vector<std::string> expected = {"CHECKPILE(*, 1000, @transfer" + std::to_string(c.point) + ", -1)",
                                             "CHECKPILE(*, 1000, @transfer" + std::to_string(c.point) + ", -1)",
                                             "FLOOR(%, %)", "STOPLOGIC(id#7)"};
        for (const std::string& s : PutOn(dest)) expected.push_back(s);
        expected.push_back("SOUNDSTART2(id#15, 50, 50, 100, 0, 0, 1000, %)");
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_EQ(Num(r().choiceIndex), c.point);
        EXPECT_EQ(Num(r().destinationIndex), c.destination);
        // Pile places count from 1 and the vector from 0, hence the − 1.
        EXPECT_TRUE(r().destination == Obj(*transfer[static_cast<size_t>(c.destination - 1)]));
        EXPECT_EQ(host.User().parent, transfer[static_cast<size_t>(c.destination - 1)]->index);
        // The flag has to be down again when the run ends; the exit met below would show it if
        // events were still held back.
        EXPECT_EQ(Num(r().eventBusy), 0);
    }
    EXPECT_FALSE(r().transferSoundHandle.IsEmpty());
    Clear();
    Meet(1);  // taken at once after a transfer
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre(kProgressReport));
}

TEST_F(Motion, TheSoundCycleWrapsAfterElevenStepsFourToFourteenSecondsApart) {
    const std::string rows[] = {"16, 50, 55, 80, 0, 0, 1000", "17, 40, 45, 90, 0, 0, 1000", "18, 8, 50, 100, 0, 0, 0",
                                "16, 40, 45, 80, 0, 0, 1000", "19, 50, 50, 80, 0, 0, 1000", "20, 50, 45, 85, 0, 0, 1500",
                                "21, 50, 45, 80, 0, 0, 1000", "17, 50, 55, 90, 0, 0, 1000", "20, 40, 55, 85, 0, 0, 1500",
                                "19, 40, 50, 80, 0, 0, 1000", "21, 40, 55, 80, 0, 0, 1000"};
    // Twelve runs for eleven rows: run 10 sets the step back to 0, and run 11 must play row 0
    // again.
    for (int32_t run = 0; run <= 11; ++run) {
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "SOUNDSTART2(id#" + rows[run % 11] + ", empty)",
                                         Like("STARTLOGIC(id#8, %, -1, empty)")))
            << "run " << run;
        EXPECT_EQ(Num(r().soundStep), (run + 1) % 11);
    }
    for (const auto& [raw, delay] : {std::pair{0, "4000"}, std::pair{32767, "14000"}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({raw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(id#8, ") + delay + ", -1, empty)"));
    }
    // Both draws are 0, so each run arms a delay of 4000 ms. If the second run did not stop the
    // first one's timer, two runs would show after the advance.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 0}));
    Run(C::kGestionBruit);
    Run(C::kGestionBruit);  // cancels the run the first one armed
    Clear();
    Advance(4000);
    EXPECT_THAT(Runs(), ElementsAre("ExecuteMethode(id#8)"));
}

// The pick is drawn before the music starts, the delay after it: the two draws differ so that
// their order shows. The pick is rounded down without the engine (no FLOOR call): a draw of
// 14.304 still gives 1, one of 14.307 gives 2.
TEST_F(Motion, TheMusicStopsTheLastOneAndRestarts50To130SecondsLaterWhateverItsPick) {
    // Each case pairs unlike draws, so a swapped order would show: with 0 and 32767 swapped, the
    // first case would give pick 7 and 50000 ms instead of 1 and 130000.
    for (const auto& [pickRaw, delayRaw, pick, delay] :
         {std::tuple{0, 32767, 1, "130000"}, std::tuple{32767, 0, 7, "50000"}, std::tuple{4687, 32767, 1, "130000"},
          std::tuple{4688, 0, 2, "50000"}}) {
        SCOPED_TRACE(delay);
        // Copied before the run, which replaces the member. In the first case no music has played
        // yet, so SOUNDSTOP gets an empty value; later it gets the handle of the case before.
        const QelData before = r().musicHandle;
        C::QelRandom().Seed(qel::test::SeedForDraws({pickRaw, delayRaw}));
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", "SOUNDSTOP(" + (before.IsEmpty() ? std::string("empty") : host.Describe(before)) + ")",
                                         Like("SOUNDSTART2(id#22, 50, 50, 80, 0, 0, 1000, %)"),
                                         std::string("STARTLOGIC(id#9, ") + delay + ", -1, empty)"));
        EXPECT_EQ(Num(r().musicDraw), pick);
        // The delay is the last thing left in tempValue, which other scripts of the scene use too.
        EXPECT_EQ(Num(r().tempValue), std::stod(delay));
        EXPECT_FALSE(r().musicHandle.IsEmpty());
        EXPECT_FALSE(r().musicHandle == before);
    }
    EXPECT_TRUE(Pending(C::kGestionMusiqueAmbiance));
    StopTimer(C::kGestionMusiqueAmbiance);
    EXPECT_FALSE(Pending(C::kGestionMusiqueAmbiance));
}

}  // namespace
