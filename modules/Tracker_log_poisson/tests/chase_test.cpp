// The fish's chase of its marker and its watchdog.
#include <string>
#include <vector>

#include "fish_fixture.h"

using namespace fish_test;

namespace {

class Timing : public Fish {};

// Make activates the fish at 0 and the cell is found at 1007, so the watchdog first runs at 4014
// and then at 5021, 6028 and 7035, which is exactly where Advance stops. The eyes' fourth run
// would fall at 8009, past the end, hence three entries.
TEST_F(Timing, TheWatchdogRepeatsEverySecondFrom3007MsAfterTheCellWasFoundAndTheEyesEvery2003From2000) {
    Make();
    Advance(1007 + 3007 + 3 * 1007);
    EXPECT_THAT(host.runTimes(*e, C::kVerifie), ElementsAre(1007 + 3007, 1007 + 4014, 1007 + 5021, 1007 + 6028));
    EXPECT_THAT(host.runTimes(*e, C::kGestionYeux), ElementsAre(2000, 4003, 6006));
    EXPECT_THAT(host.runTimes(*e, C::kRepositCible), Contains(1007 + 1003));
}

class Chase : public StartedFish {
protected:
    // Writes argument 6 of the call, counted from 0, which is where Chasse passes targetAngle to
    // be filled in.
    void Angle(double degrees) {
        host.SetAnswer("GETROTATIONANGLE2", [degrees](qel::engine::LpiCall& c) { c[6] = QelData(degrees); });
    }
    // Argument 1 is the output Verifie reads back through targetX.
    void InfoAnswers(double v) {
        host.SetAnswer("INFO", [v](qel::engine::LpiCall& c) { c[1] = QelData(v); });
    }
};

TEST_F(Chase, ASpeedIsDrawnTheFishTurnsToFaceTheMarkerAndHuntsItToTheNextCycle) {
    Angle(45);
    Draws({16384});  // 50.0015
    r().rotationHandle = QelData(9077.0);
    Clear();
    Run(C::kChasse);
    qel::test::ExpectHandlePassedOn(host, *e, "STARTANIMROTATE", 9, QelData(9077.0), r().rotationHandle);
    const C& c = r();
    // The draw is 16384 x 100 / 32767 = 50.0015, so the speed is 100 + 200 x 0.500015, about
    // 200.003, and the turn below lasts about 0.133.
    const double speed = 100 + 200 * (16384 * 100.0 / 32767) / 100;
    EXPECT_DOUBLE_EQ(Member(c.huntSpeed), speed);
    EXPECT_EQ(Member(c.huntAcceleration), 1500);  // the raised acceleration, ahead: no braking
    EXPECT_DOUBLE_EQ(Member(c.turnDuration), speed / 1500);
    const std::vector<std::string> calls = Calls();
    // Fatal on a wrong count, because the lines below index up to calls[3].
    ASSERT_THAT(calls, SizeIs(4));
    EXPECT_EQ(calls[0], "STOPLOGIC(id#11)");
    EXPECT_EQ(calls[1], "GETROTATIONANGLE2(@fish, @fish.marker, 0, 1, 0, 0, 0)");
    EXPECT_THAT(calls[2], Like("STARTANIMROTATE(@fish, 0, 1, 0, 45, 1, %, 2, 1, %, empty)"));
    EXPECT_THAT(calls[3], Like("HUNT(@fish, @fish.marker, %, 1500, 1, id#5)"));
    // The pursuit's end is the next cycle.
    Clear();
    // HUNT was given the key of RepositCible, so ending the pursuit runs that script: it must
    // place the marker once and hunt once more, which closes the loop.
    Finish(C::kRepositCible);
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#5)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre(Like("SETPOSITION(@fish.marker, 1, %, %, %)")));
    EXPECT_THAT(CallsOf("HUNT"), SizeIs(1));
}

TEST_F(Chase, AMarkerBehindTheFishRaisesTheAccelerationToBrakeWithinTheMargin) {
    // Start-up has already raised the written 500 to 1500, the very value braking needs at top
    // speed, so the braking branch would show no effect without this lower value.
    Write(aid::AID_1_184, QelData(100.0));  // lowered after the load
    const struct {
        // The limits are strict: exactly 90 or -90 still counts as ahead and keeps 100, a turn of
        // 3, while 90.5 brakes at 1500, a turn of 0.2.
        double angle, acceleration;
    } cases[] = {{90, 100}, {-90, 100}, {90.5, 1500}, {-90.5, 1500}, {180, 1500}, {0, 100}};
    for (const auto& k : cases) {
        Angle(k.angle);
        Draws({32767});  // the top speed, 300: braking 300 x 300 / 30 / 2
        Run(C::kChasse);
        EXPECT_EQ(Member(r().huntSpeed), 300) << k.angle;
        EXPECT_EQ(Member(r().huntAcceleration), k.acceleration) << k.angle;
        EXPECT_DOUBLE_EQ(Member(r().turnDuration), 300 / k.acceleration) << k.angle;
        EXPECT_EQ(Member(r().acceleration), 100) << k.angle;  // the attribute itself stays
    }
}

TEST_F(Chase, EqualSpeedsGiveThatSpeedWhateverTheDraw) {
    // This is minSpeed, now equal to maxSpeed, so the draw multiplies a range of 0. No angle is
    // set: braking from 300 needs 1500, which the acceleration already is.
    Write(aid::AID_1_192, QelData(300.0));
    for (int32_t draw : {0, 12345, 32767}) {
        Draws({draw});
        Clear();
        Run(C::kChasse);
        EXPECT_EQ(Member(r().huntSpeed), 300) << draw;
        EXPECT_THAT(CallsOf("HUNT"), ElementsAre("HUNT(@fish, @fish.marker, 300, 1500, 1, id#5)"));
    }
}

TEST_F(Chase, TheWatchdogRemovesMarkerAndFishOnlyWhenInfoReportsMinusTwoAndGoesOn) {
    // Near misses: Verifie compares for equality with -2, so neither another negative number nor
    // one that would round to -2 may remove anything.
    for (double info : {-1.0, 0.0, 2.0, -2.5}) {
        InfoAnswers(info);
        Clear();
        Run(C::kVerifie);
        EXPECT_THAT(CallsOf("KILL"), IsEmpty()) << info;
        EXPECT_TRUE(parts[0]->alive);
        EXPECT_TRUE(e->object().alive);
    }
    InfoAnswers(-2);
    // Cell 313 holds 30, type floor(30 / 10) = 3, which is allowed. The start-over branch
    // therefore stays out of the exact call list below.
    r().previousCell = QelData(313.0);
    Clear();
    Run(C::kVerifie);
    // The run goes on after the fish's own removal: the cell's check and the next run.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#12)", Like("INFO(@home, %)"), "KILL(@fish.marker)", "KILL(@fish)",
                                     Like("RPILEENTRY(@grid, aid:0x4005C, 313, %)"), Like("FLOOR(3, %)"),
                                     "STARTLOGIC(id#12, 1007, -1, empty)"));
    EXPECT_FALSE(parts[0]->alive);
    EXPECT_FALSE(e->object().alive);
}

TEST_F(Chase, ACellThatLosesItsAllowedTypeSendsTheFishHomeAndStartsItOver) {
    Run(C::kRepositCible);  // the last cycle began in 313
    ASSERT_EQ(Member(r().previousCell), 313);
    const int32_t previous = 313;
    // Another cell's change, and a change to another allowed type (4), leave it alone.
    SetCell(314, 52);
    // The type is floor(42 / 10) = 4, the last entry of the allowed pile, so the loop has to reach
    // the end of the pile to find it.
    SetCell(previous, 42);
    Clear();
    Run(C::kVerifie);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_EQ(Member(r().typeAllowed), 1);
    // 32 to 52: type 5 is not allowed.
    SetCell(previous, 52);
    // Column and row both come to floor(7000 / 200) + 1 = 36 and are clamped to 25, giving cell 24
    // x 25 + 25 = 625.
    host.MoveObject(*home, 7000, 0, -7000);  // the home stands outside the grid: the border cell 625
    Clear();
    Run(C::kVerifie);
    EXPECT_EQ(Member(r().typeAllowed), 0);
    const std::vector<std::string> calls = Calls();
    // Skips the four calls made before the decision, STOPLOGIC, INFO, RPILEENTRY and FLOOR, and
    // keeps the six that follow: both objects go home before InitPosition runs, since it locates
    // the fish from where it then stands.
    const std::vector<std::string> head(calls.begin() + 4, calls.begin() + 10);
    EXPECT_THAT(head, ElementsAre("SETPARENT(@fish, @home)", "SETPARENT(@fish.marker, @home)",
                                  "SETPOSITION(@fish, 5, 0, 0, 0)", "SETPOSITION(@fish.marker, 5, 0, 0, 0)",
                                  "STOPLOGIC(id#4)", "SETPARENT(@fish.marker, @grid)"));
    EXPECT_EQ(calls.back(), "STARTLOGIC(id#12, 1007, -1, empty)");
    // The start-over arms the next cycle and the watchdog at 3007; Verifie then starts its own key
    // again with 1007, so that call has to come last.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#5, 1003, -1, empty)",
                                                   "STARTLOGIC(id#12, 3007, -1, empty)",
                                                   "STARTLOGIC(id#12, 1007, -1, empty)"));
    EXPECT_EQ(Member(r().currentCell), 625);
}

}  // namespace
