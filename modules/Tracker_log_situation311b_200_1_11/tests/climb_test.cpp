// The two watched zones: the first tells the race situation the local user, the second puts a
// fallen rider back at the nearest climb-back point while the race clock allows it.
#include "room_fixture.h"

using namespace second_room_test;

namespace {

// Works as a spectator's room with the race clock limit made easy to reckon: the two controller
// attributes give 10 * 3 - 7 = 23, and the tests move the clock around that value.
class Climb : public Room {
protected:
    // The base SetUp has to come first, since Make writes the objects it creates into the element.
    // Clear then drops the calls made by the load, so the tests count their own calls alone.
    void SetUp() override {
        Room::SetUp();
        Make(false);
        controller->attributes[aid::AID_1_721] = QelData(10.0);
        controller->attributes[aid::AID_1_720] = QelData(3.0);
        Clear();
    }
    // Puts the zone at value 1 and the second number at value 2, the places OnEvent reads; the
    // leading 0 only fills place 0.
    void Event(const Object& zone, double second) { Run(C::kOnEvent, {QelData(0.0), Obj(zone), QelData(second)}); }
};

// The clock is set to 500, far past 23, before the second event, which shows that the limit does
// not hold back the first zone.
TEST_F(Climb, TheFirstZoneTellsTheRaceSituationEveryTimeAndOnlyForValueTwoZero) {
    Event(*firstZone, 1);
    EXPECT_FALSE(controller->attributes.count(aid::AID_BASIC_SIGNAL));
    r().chronoSeconds = QelData(500.0);
    Event(*firstZone, 0);
    EXPECT_TRUE(controller->attributes[aid::AID_BASIC_SIGNAL] == Obj(host.User()));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Climb, TheSecondZoneStartsTheClimbOnlyWhileTheClockIsBelowTheSituationsLimit) {
    for (const auto& [clock, climbs] : {std::pair{22.0, true}, {23.0, false}, {-40.0, true}}) {
        r().chronoSeconds = QelData(clock);
        // A climb started by the previous clock value would still be waiting, so it is stopped
        // before the next pass.
        host.StopTimers(*e, Host::id(C::kRemonte));
        Clear();
        Event(*secondZone, 0);
        if (climbs)
            EXPECT_THAT(Calls(), ElementsAre("FXSHOWHIDE(@user, 2, 80, 50, 120, 500, empty, empty)",
                                             "STARTLOGIC(id#33, 700, -1, empty)",
                                             "SOUNDSTART2(id#41, 50, 50, 100, 0, 0, 0, empty)"))
                << clock;
        else
            EXPECT_THAT(Calls(), IsEmpty()) << clock;
        // OnEvent stores both factors before it compares, so they are filled even at 23, where 23
        // < 23 fails and nothing starts.
        EXPECT_EQ(Num(r().climbLimitA), 10);
        EXPECT_EQ(Num(r().climbLimitB), 3);
    }
    Clear();
    // The clock is still at -40 from the last pass, which would allow a climb, so it is the 1 in
    // value 2 that keeps this event quiet.
    Event(*secondZone, 1);
    EXPECT_THAT(Calls(), IsEmpty());
}

// The distances are 300, 200 and 200. The first beats the starting 1000000, the second beats 300,
// and the third fails 200 < 200, so point2 stays the target.
TEST_F(Climb, ARidersMountGoesToTheNearestPointTheEarlierOfTwoAsNear) {
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount);
    host.MoveObject(*points[0], 300, 0, 0);
    host.MoveObject(*points[1], 0, 0, 200);
    host.MoveObject(*points[2], -200, 0, 0);
    Event(*secondZone, 0);
    EXPECT_EQ(CallsOf("FXSHOWHIDE")[0], "FXSHOWHIDE(@mount, 2, 80, 50, 120, 500, empty, empty)");
    Clear();
    host.Advance(700);
    EXPECT_THAT(Calls(), ElementsAre("GETPILESIZE([@point1, @point2, @point3], empty, empty)", Like("GETDISTANCE(@user, @point1, %)"),
                                     Like("GETDISTANCE(@user, @point2, %)"), Like("GETDISTANCE(@user, @point3, %)"),
                                     "CHANGEMOVINGANIMATIONSPEEDS(@mount, 0)", "SETPARENT(@mount, @point2)",
                                     "SETPOSITION(@mount, 5, 0, 0, 0)", "SHOW(@mount)", "STOPLOGIC(id#33)"));
    EXPECT_EQ(Num(r().bestDistance), 200);
    // Remonte is started as a repeating script and ends with its own STOPLOGIC, so nothing may be
    // left waiting after one run.
    EXPECT_FALSE(Pending(C::kRemonte));
}

TEST_F(Climb, AUserOnFootGoesBackToTheRaceSituationsObjectWithoutLookingAtThePoints) {
    Event(*secondZone, 0);
    Clear();
    host.Advance(700);
    EXPECT_THAT(Calls(), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @controller)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)", "SHOW(@user)", "STOPLOGIC(id#33)"));
}

}  // namespace
