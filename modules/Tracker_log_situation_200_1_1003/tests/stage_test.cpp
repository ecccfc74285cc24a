// Room 1003's bell and its shot, the plinth, the liquid cycle and the ride, the arrival on the
// plinth, the signal, the way out, the set-up and the ambient noise.
#include <string>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Plays the room through clicks, meetings, attribute writes and timers, then compares the engine
// calls it traced with the expected ones. Animations end only when a test runs their end script,
// so a test can act while the bell, plinth or liquid is still moving. The busy flags, cameraView
// and plinthAway carry state from one step to the next, so the order of steps within a test
// matters. Identifiers such as id#17 are key indexes: 3 plus the script's place in the list.
std::string Sound(int32_t index) { return "SOUNDSTART2(id#" + std::to_string(index) + ", 50, 50, 100, 0, 0, 0, *)"; }
// What RecupCamera issues: empty camera and target give the view back to the player.
const std::string kDefaultCamera = "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 0, 0)";

class Stage : public LoadedRoom {
protected:
    // The player at an offset from the plinth, which stands off the origin on every axis so that
    // an offset taken the wrong way round shows.
    void PlayerOnPlinthAt(double x, double y, double z) {
        constexpr double kPlinthAt[3] = {300, 40, -500};
        host.MoveObject(*host.FindObject("o16"), kPlinthAt[0], kPlinthAt[1], kPlinthAt[2]);
        host.MoveObject(host.User(), kPlinthAt[0] + x, kPlinthAt[1] + y, kPlinthAt[2] + z);
    }
    void ToTopOfLiquid() {
        ASSERT_TRUE(End(C::kphase2MonteeLiquide));
        Clear();
        ASSERT_TRUE(End(C::kfinMonteeLiquide));
    }
};

TEST_F(Stage, TheBellSlidesAwayAndBackOnAlternateRingsAndOutOfRangeDoesNothingMore) {
    r().moveHandle = QelData(4801.0);  // an earlier movement's handle says nothing of the bell's side
    Click(2);
    // The linked element stands 500 from the anchor, not under 200, so Ring stops after measuring
    // the distance. Reads of objectPile are not part of the trace.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(
                             {"CHECKPILE(*, 1000, @o2, -1)", Sound(27),
                              "STARTANIMTRANSLATE2(@o20, 0, 0, 250, 0.5, 2, 1, *, id#17)", Sound(28),
                              "STARTANIMTRANSLATE2(@o18, 0, 0, 7, 0.1, 9, 1, *, empty)",
                              "GETDISTANCE2D(@anchor, @linked, *)"})));
    EXPECT_EQ(Num(r().bellShifted), 1);
    Clear();
    Click(2);  // still sliding
    // The one call is ClicObjet's CHECKPILE; Ring then returns on bellBusy.
    EXPECT_THAT(Calls(), SizeIs(1));
    ASSERT_TRUE(End(C::kfinAnimCloche));
    Clear();
    Click(2);
    // The direction comes from bellShifted, which the first ring set to 1, hence -250.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], Like("STARTANIMTRANSLATE2(@o20, 0, 0, -250, *"));
    EXPECT_EQ(Num(r().bellShifted), 0);
    EXPECT_TRUE(r().stageValue.IsEmpty());
    EXPECT_TRUE(Linked(aid::AID_3_703).IsEmpty());
}

TEST_F(Stage, ARingStrictlyInRangeSignalsTheLinkedElementAndFilmsTheBellForFourSeconds) {
    // Exactly 200 fails the strict comparison, and 199.9 below passes it. The offset is along z,
    // so this also shows that the measured distance counts z.
    host.MoveObject(*linked, 0, 0, 200);
    Click(2);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    ASSERT_TRUE(End(C::kfinAnimCloche));
    host.MoveObject(*linked, 0, 0, 199.9);
    Clear();
    Click(2);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@bellCamera, 0, 0, 0, @bellCamera, 0, 0, 100, 1e-05, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().stageValue), 2);
    EXPECT_EQ(Num(Linked(aid::AID_3_703)), 2);
    EXPECT_EQ(Num(r().cameraView), 2);
    // Frees bellBusy, so that only cameraView can hold back the next click.
    ASSERT_TRUE(End(C::kfinAnimCloche));
    Clear();
    Click(2);  // the shot holds the camera: the bell stays
    EXPECT_THAT(Calls(), SizeIs(1));
    // The return is due at 4000 ms: still pending at 3999, run by the last millisecond.
    Advance(3999);
    EXPECT_TRUE(Pending(C::kRecupCamera));
    Clear();
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#20)", kDefaultCamera));
    EXPECT_EQ(Num(r().cameraView), 0);
    Clear();
    Click(2);
    // Two movements, the bell and the control's piece, prove that the ring went through again.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(2));
}

TEST_F(Stage, ThePlinthGoesAwayAndBackAndEachEndStartsTheLiquidWhenNoneRuns) {
    Click(1);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @o1, -1)", Sound(29),
                                                   "STARTANIMTRANSLATE2(@o16, 0, -1000, 0, 8, 2, 1, *, id#18)",
                                                   Sound(28)})));
    Clear();
    Click(1);
    EXPECT_THAT(Calls(), SizeIs(1));
    Clear();
    ASSERT_TRUE(End(C::kfinAnimSocle));
    // The first plinth end starts the liquid. -9999 is kFxUnchanged, so only the effect's rate is
    // set.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STARTANIMTRANSLATE2(@o15, 0, 0, 160, 30, 1, 1, *, id#19)",
                                                   "FXSETPARAM(@o14, 0, 200000, -9999, -9999, -9999)"})));
    EXPECT_EQ(Num(r().plinthBusy), 0);
    Clear();
    Click(1);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], Like("STARTANIMTRANSLATE2(@o16, 0, 1000, 0, 8, *"));
    Clear();
    ASSERT_TRUE(End(C::kfinAnimSocle));  // the liquid still rises: nothing touched
    // liquidCycle is still 1 because no end of the liquid has run; finAnimSocle clears plinthBusy
    // before it checks that, so the plinth is free all the same.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().plinthBusy), 0);
}

TEST_F(Stage, AtTheTopThePlayerStandingOnTheIdlePlinthRidesItOnce) {
    Click(1);
    ASSERT_TRUE(End(C::kfinAnimSocle));
    Click(1);
    ASSERT_TRUE(End(C::kfinAnimSocle));  // back at the start, idle; the liquid rises
    // The very offset at which OnEvent places the player, in the middle of the box.
    PlayerOnPlinthAt(0, 120, 25);
    Clear();
    ASSERT_TRUE(End(C::kphase2MonteeLiquide));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STARTANIMTRANSLATE2(@o15, 0, 0, 20, 5, 1, 1, *, id#21)"})));
    Clear();
    ASSERT_TRUE(End(C::kfinMonteeLiquide));
    // The fall of 180 undoes the rises of 160 and 20. The ride names no end script, so plinthBusy
    // stays 1 after it, and that keeps it to a single ride.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({
                             "STARTANIMTRANSLATE2(@o15, 0, 0, -180, 15, 1, 1, *, id#22)", "GETPOSITION(@o16, 1, *)",
                             "GETPOSITION(@user, 1, *)", "SOUNDSTART2(id#39, 50, 50, 100, 0, 0, 1000, empty)",
                             "SETCAMERA(@rideCamera, 0, 0, 0, @user, 0, 0, 100, 1e-05, 0, 2, 2, 0)",
                             "STARTANIMTRANSLATE2(@o16, 0, 500, 400, 8, 2, 1, *, empty)"})));
    EXPECT_EQ(Num(r().stageValue), 4);
    EXPECT_EQ(Num(Linked(aid::AID_1_703)), 4);
    EXPECT_EQ(Num(r().plinthAway), 1);
    // Only this end clears liquidCycle, so a plinth end can start the liquid again from here on.
    ASSERT_TRUE(End(C::kfinDescenteLiquide));
    EXPECT_EQ(Num(r().liquidCycle), 0);
}

TEST_F(Stage, TheRideNeedsThePlayerStrictlyInsideTheBoxAnIdlePlinthAndOneAtItsStart) {
    struct Case {
        // Offsets from the plinth. The first two cases sit 0.1 inside the limits; the next five
        // put one axis exactly on a limit, which counts as outside.
        double x, y, z;
        bool plinthBusy, plinthAway;
        // Three calls are the liquid's fall and two GETPOSITION; the sound makes four, and the
        // camera and the ride's movement make six.
        size_t calls;  // 3 no ride, 4 the sound alone, 6 the ride
    } cases[] = {
        {49.9, 70.1, -24.9, false, false, 6}, {-49.9, 169.9, 74.9, false, false, 6}, {50, 120, 25, false, false, 3}, {-50, 120, 25, false, false, 3},
        {0, 70, 25, false, false, 3},         {0, 170, 25, false, false, 3}, {0, 120, 75, false, false, 3},
        {0, 120, 25, true, false, 3},         {0, 120, 25, false, true, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x + k.y * 1000 + k.z * 1e6 + k.plinthBusy * 1e9 + k.plinthAway * 2e9);
        Make();
        Quiet();
        r().plinthBusy = QelData(k.plinthBusy ? 1.0 : 0.0);
        r().plinthAway = QelData(k.plinthAway ? 1.0 : 0.0);
        PlayerOnPlinthAt(k.x, k.y, k.z);
        Clear();
        // Needs no earlier movement: finMonteeLiquide decides from the two flags and the positions
        // alone.
        Run(C::kfinMonteeLiquide);
        EXPECT_THAT(Calls(), SizeIs(k.calls));
        // The plinth is marked busy together with the sound, before plinthAway is checked, so the
        // case with four calls ends busy too.
        EXPECT_EQ(Num(r().plinthBusy), k.plinthBusy || k.calls > 3 ? 1 : 0);
    }
}

TEST_F(Stage, MeetingThePlinthZoneCarriesThePlayerOnceWhileItIsIdleAndAnExitMetAsks) {
    Meet(*zone);
    // The last lookup names the plinth, not the zone, because OnEvent has reused workObject for
    // it. id#18 is finAnimSocle, so this nudge also starts the liquid.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"SETPARENT(@user, @o16)", "SETPOSITION(@user, 5, 0, 120, 25)",
                                                   Sound(30), Sound(31),
                                                   "STARTANIMTRANSLATE2(@o16, 0, -15, 0, 0.5, 9, 1, *, id#18)",
                                                   "CHECKPILE(*, 1000, @o16, -1)"})));
    Clear();
    Meet(*zone);
    // With the plinth busy, workObject still holds the zone, and that is what gets looked up.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @zone, -1)"})));
    Clear();
    Meet(*zone, 1);
    EXPECT_THAT(Calls(), IsEmpty());
    // A block of fewer than three values, or none at all, is no meeting.
    for (const std::vector<QelData>& block : {std::vector<QelData>{Obj(*zone), QelData(0.0)}, std::vector<QelData>{}}) {
        // OnEvent still answers true here; it answers false only without a surface.
        EXPECT_TRUE(Run(C::kOnEvent, block)) << block.size();
        EXPECT_THAT(Calls(), IsEmpty()) << block.size();
    }
    Meet(*exits[1]);
    // Any object other than the zone goes through ClicJeu as if clicked. exits[1] is entry 2 of
    // the pile, and id#6 is Sortir, which receives the answer.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*, 1000, @exit2, -1)", "ASKQUESTION(37111, id#6)"})));
    EXPECT_TRUE(r().clickedObject == Obj(*exits[1]));
    Clear();
    // The third exit lies beyond kAskingExits, so no question comes.
    Meet(*exits[2]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
}

TEST_F(Stage, ASignalOfOneIsPassedOnAndFilmsTheRoomForSixSecondsAndAnyOtherStays) {
    Write(aid::AID_3_703, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty());
    // A write to another attribute runs OnValueChanged too, which finds the signal at 2 and leaves
    // it.
    Write(aid::AID_3_30, QelData(5.0));
    EXPECT_EQ(Num(r().signalValue), 2);
    Clear();
    Write(aid::AID_3_703, QelData(1.0));
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 1e-05, 0, 2, 0, 0)",
                                     "STARTLOGIC(id#20, 6000, -1, empty)"));
    EXPECT_EQ(Num(Linked(aid::AID_3_703)), 1);
    EXPECT_EQ(Num(r().cameraView), 1);
    // Were the signal not reset, the next write to any attribute would film the room again.
    EXPECT_EQ(Num(r().signalValue), 0);
    Advance(6000);
    EXPECT_EQ(Num(r().cameraView), 0);
    Clear();
    // RecupCamera does not look at cameraView, so an extra run is harmless to the state and
    // repeats both calls.
    Run(C::kRecupCamera);  // with no view on: the default camera again
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#20)", kDefaultCamera));
}

// A second signal within the shot films the room again and asks for its return once more; the
// return already pending gives the camera back, once. A ring in range during the signal's shot
// takes the camera over for the bell until a return runs.
TEST_F(Stage, ASecondSignalFilmsAgainAndARingInRangeReplacesTheSignalsShot) {
    Write(aid::AID_3_703, QelData(1.0));
    Advance(3000);
    Clear();
    Write(aid::AID_3_703, QelData(1.0));
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 1e-05, 0, 2, 0, 0)",
                                     "STARTLOGIC(id#20, 6000, -1, empty)"));
    EXPECT_EQ(Num(Linked(aid::AID_3_703)), 1);
    EXPECT_EQ(Num(r().cameraView), 1);
    // 3000 + 2999 is 5999 ms after the first signal; the next millisecond brings the first
    // signal's return.
    Advance(2999);
    EXPECT_EQ(Num(r().cameraView), 1);
    Advance(1);
    EXPECT_EQ(Num(r().cameraView), 0);
    Advance(6000);
    // The clock has reached 12000 ms, past the 9000 at which a return counted from the second
    // signal would fall, and RecupCamera has run once.
    EXPECT_THAT(host.runTimes(*e, C::kRecupCamera), SizeIs(1));
    Write(aid::AID_3_703, QelData(1.0));
    Advance(1000);
    host.MoveObject(*linked, 0, 0, 10);
    Clear();
    Click(2);
    // Ring refuses only while cameraView is 2, so the signal's view of 1 does not stop it.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], Like("STARTANIMTRANSLATE2(@o20, 0, 0, 250, *"));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@bellCamera, 0, 0, 0, @bellCamera, 0, 0, 100, 1e-05, 0, 2, 0, 0)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#20, 4000, -1, empty)"));
    EXPECT_EQ(Num(r().cameraView), 2);
    EXPECT_EQ(Num(r().stageValue), 2);
    // 5000 ms covers both the 4000 of the bell's shot and what is left of the signal's 6000.
    Advance(5000);
    EXPECT_EQ(Num(r().cameraView), 0);
    EXPECT_THAT(CallsOf("SETCAMERA").back(), kDefaultCamera);
}

TEST_F(Stage, BothExitsAskAndANoPutsThePlayerBackOnlyAtTheSecond) {
    ClickExit(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#6)"));
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    // A no at the first exit leaves the player where they stand.
    EXPECT_THAT(Calls(), IsEmpty());
    ClickExit(2);
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    // At exit 2 the player is hidden, moved to the return point and only then shown again; id#8 is
    // Apparition.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @returnPoint)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    Clear();
    // The no did not forget the exit: a yes is reported without another click.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 100902)"));
}

// Built on Room, not LoadedRoom, because the set-up itself is under test and must appear in the
// trace.
class Load : public Room {};

TEST_F(Load, OnLoadRunsTheSharedSetUpWatchesThePlinthZoneAndRegistersBothControls) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = Opening();
    expected.push_back("SETSHADOWLIGHTS([@shadow1], [@shadow2])");
    for (const std::string& c : ExitWatches()) expected.push_back(c);
    expected.push_back("WATCH(@user, @zone, 0, -1, 1)");
    // 2 is kControls: the plinth control and the bell control, entries 1 and 2 of objectPile.
    for (const std::string& c : Closing(2)) expected.push_back(c);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
}

TEST_F(Load, TheNoiseCyclesSevenSoundsOverElevenSteps) {
    Make();
    Quiet();
    // Steps 0 to 6 play sounds 32 to 38 in order; steps 7 to 10 repeat 32, 35, 34 and 33.
    ExpectNoiseCycle({32, 33, 34, 35, 36, 37, 38, 32, 35, 34, 33}, {80, 80, 90, 90, 90, 90, 90, 80, 90, 90, 80});
}

}  // namespace
