// The local player's Pibuo state, the ghosts' flight from it and the stars made intangible for
// riders, for the build these tests are compiled for.
#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The fixture starts each case from a running game: the base scene is activated, then ten
// simulated seconds pass before the trace is cleared. Cases drive the level with Report, change
// the avatar's mount with Ride, and let time pass with Follow when the exact millisecond of an
// event matters.
class Pibuo : public Hunt {
public:
    // SetUp stores this object in AID_1_26. Once the change happens it turns up as the value
    // written to the user, so its distinct name proves where that value came from.
    Object& mountArg = Make("mountArg");
    void SetUp() override {
        Hunt::SetUp();
        Write(aid::AID_1_26, Obj(mountArg));
        host.Advance(10000);  // the field is placed, the first ghost decisions made
        host.ClearTrace();
    }
    double Creature(int32_t attribute) { return At(*pibuo, attribute).GetDoubleValue(); }
    // Writes straight into the user's attribute map, so the level gets no call and learns of the
    // new mount only at its next periodic check. That is why the cases advance time after calling
    // it.
    void Ride(bool riding) { user.attributes[aid::AID_PLAYER_MOUNT] = riding ? Obj(*pibuo) : None(); }
    // Grows over all Follow calls of a case and is not cleared between them, so expectations list
    // the whole history or look at back().
    std::vector<double> trackerEvents;
    // Advances one millisecond at a time, noting every new room-tracker event.
    void Follow(int64_t ms) {
        // The event is emptied before each millisecond, so the same code written twice in a row is
        // still noted twice. Two writes within one millisecond leave just the later one.
        // Afterwards the tracker holds an event only if the last millisecond wrote it, so use
        // trackerEvents rather than TrackerEvent() after this.
        for (int64_t t = 0; t < ms; ++t) {
            tracker.attributes[aid::AID_GAME_EVENT] = QelData();
            host.Advance(1);
            if (!At(tracker, aid::AID_GAME_EVENT).IsEmpty()) trackerEvents.push_back(TrackerEvent());
        }
    }
};

TEST_F(Pibuo, TheChangeTheRideTheCountdownTheEndAndTheReturn) {
    // Event code 16 is the request. It puts the user in the AID_4_474 pile and announces 16 at
    // once, while the change itself waits on a timer.
    Report(16);
    EXPECT_THAT(NamesOf(aid::AID_4_474), ElementsAre("user"));
    EXPECT_EQ(TrackerEvent(), 16);
    EXPECT_TRUE(Pending(H::kJoueurTransformePibuo));
    host.ClearTrace();
    Follow(1299);
    EXPECT_THAT(trackerEvents, IsEmpty());
    Follow(1);  // the change, 1300 ms after the request
    EXPECT_THAT(trackerEvents, ElementsAre(2));
    const std::vector<std::string> steps = Steps();
    // Only the first four steps are compared, in order: the change stops its own timer, 149,
    // before it writes the three player attributes.
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 4),
                ElementsAre("STOPLOGIC(" + Id(149) + ")", "SetValue(@user, aid:0x301CF, @mountArg)", "SetValue(@user, aid:0x301E3, @pibuo)",
                            "SetValue(@user, aid:0x301E2, 32)"));
    for (const auto& [attribute, value] : {std::pair{aid::AID_1_306, 1.0}, {aid::AID_1_62, 0.0}, {aid::AID_1_266, 1.0},
                                           {aid::AID_1_43, 2.0}, {aid::AID_1_501, 1.0}, {aid::AID_1_538, 0.0}})
        EXPECT_EQ(Creature(attribute), value) << attribute;
    EXPECT_EQ(At(*pibuo, aid::AID_PLAYER), Obj(user));
    // At() gives an empty value for a missing attribute too, so the count is needed to show that
    // an empty value was really written.
    EXPECT_TRUE(At(*pibuo, aid::AID_CHRONO).IsEmpty() && pibuo->attributes.count(aid::AID_CHRONO));  // chronoPibuo
    EXPECT_EQ(h().AID_1_362.GetDoubleValue(), 1);
    EXPECT_THAT(Bare("SOUNDSTART2"), ElementsAre("SOUNDSTART2(" + Id(177) + ", 50, 50, 85, 0, 0, 0, empty)"));
    // Timers 119 and 120 are the two bonus drops, and the end of the state starts them again.
    EXPECT_THAT(Bare("STOPLOGIC"), ElementsAre("STOPLOGIC(" + Id(149) + ")", "STOPLOGIC(" + Id(137) + ")",
                                               "STOPLOGIC(" + Id(119) + ")", "STOPLOGIC(" + Id(120) + ")"));
    EXPECT_FALSE(Pending(H::kDeclencherChuteBonus) || Pending(H::kDeclencherChuteBonusPibuo));
    EXPECT_TRUE(Pending(H::kDeclencherFoudrePibuo));
    // The avatar rides at the second mount check.
    Follow(500);
    // The mount checks come 400 and 800 ms after the change. Riding starts at 500, so the first
    // check misses it, 799 ms still shows nothing, and the next millisecond brings event 17.
    Ride(true);
    Follow(299);
    EXPECT_THAT(trackerEvents, ElementsAre(2));
    Follow(1);
    EXPECT_THAT(trackerEvents, ElementsAre(2, 17));
    EXPECT_THAT(NamesOf(aid::AID_4_474), IsEmpty());
    EXPECT_FALSE(Pending(H::kControlerMonterAchever));
    // The countdown: one value a second from 39 down to 0, then the end one second later.
    std::vector<double> shown;
    // The case stands 800 ms after the change here, so the first step needs only 200 ms to reach
    // the one-second tick. The later ticks are full seconds apart.
    for (int k = 1; k <= 40; ++k) {
        Follow(k == 1 ? 200 : 1000);  // tick k at 1.3 + k s
        shown.push_back(At(tracker, aid::AID_CHRONO).GetDoubleValue());
    }
    std::vector<double> expected;
    for (int v = 39; v >= 0; --v) expected.push_back(v);
    EXPECT_THAT(shown, ElementsAreArray(expected));
    // A value unlike the default delay of 30000, so that the restart of timer 119 below can be
    // traced to this member.
    h().delaiProchaineChute = N(45000);  // as the last fall computed it
    host.ClearTrace();
    Follow(999);
    EXPECT_EQ(trackerEvents.back(), 17);
    // A mount noted before with another rider: the end takes the scene's Pibuo and its rider.
    Object& oldMount = Make("oldMount");
    Object& oldRider = Make("oldRider");
    oldMount.attributes[aid::AID_PLAYER] = Obj(oldRider);
    h().monturePibuo = Obj(oldMount);
    Follow(1);
    EXPECT_EQ(trackerEvents.back(), 8);
    EXPECT_EQ(At(user, aid::AID_ACTION).GetDoubleValue(), 33);
    EXPECT_TRUE(At(oldRider, aid::AID_ACTION).IsEmpty());
    EXPECT_TRUE(At(oldMount, aid::AID_1_626).IsEmpty());
    EXPECT_EQ(Creature(aid::AID_1_626), 1);
    EXPECT_THAT(Bare("SOUNDSTART2"), Contains("SOUNDSTART2(" + Id(166) + ", 50, 50, 85, 0, 0, 0, empty)"));
    // The match is exact for the whole second since the trace was cleared: both drops and the 400
    // ms dismount check are the only timers started, in this order.
    EXPECT_THAT(Bare("STARTLOGIC"), ElementsAre("STARTLOGIC(" + Id(119) + ", 45000, -1, empty)",
                                                "STARTLOGIC(" + Id(120) + ", 30000, -1, empty)",
                                                "STARTLOGIC(" + Id(154) + ", 400, -1, empty)"));
    EXPECT_FALSE(Pending(H::kGererTempsPibuo));
    // The dismount, seen at the first check after it.
    Follow(100);
    // The rider leaves 100 ms after the end, and the 300 ms that follow complete the 400 ms to the
    // first dismount check, which reports 21.
    Ride(false);
    Follow(300);
    EXPECT_EQ(trackerEvents.back(), 21);
    for (const auto& [attribute, value] : {std::pair{aid::AID_1_306, 0.0}, {aid::AID_1_613, 0.0}, {aid::AID_1_62, 0.0},
                                           {aid::AID_1_266, 1.0}, {aid::AID_1_43, 0.0}, {aid::AID_1_501, 1.0},
                                           {aid::AID_1_626, 0.0}})
        EXPECT_EQ(Creature(attribute), value) << attribute;
    EXPECT_EQ(At(*pibuo, aid::AID_PLAYER), None());
    EXPECT_EQ(h().AID_1_362.GetDoubleValue(), 0);
    EXPECT_EQ(At(tracker, aid::AID_CHRONO).GetDoubleValue(), 0);  // the return writes no chrono
    EXPECT_FALSE(Pending(H::kControlerDescentePibuo));
}

TEST_F(Pibuo, ACaughtPlayersRequestIsDropped) {
    // Piles count from 1, so the user, second in the pile of caught players, is found at index 2.
    // The mount is noted even though the request is dropped.
    Write(aid::AID_4_436, Pile({Obj(*ghosts[3]), Obj(user)}));
    Report(16);
    EXPECT_EQ(h().indexAttrape.GetDoubleValue(), 2);
    EXPECT_EQ(h().monturePibuo, Obj(*pibuo));
    EXPECT_THAT(NamesOf(aid::AID_4_474), IsEmpty());
    EXPECT_TRUE(At(tracker, aid::AID_GAME_EVENT).IsEmpty());
    EXPECT_FALSE(Pending(H::kJoueurTransformePibuo));
}

TEST_F(Pibuo, ARequestWhileInvisibleMakesThePlayerVisibleFirst) {
    Report(15);
    host.Advance(5000);
    // Handles differ from run to run, so this one is read while the player is still invisible and
    // then expected as an argument of the animation that restores the colour.
    const std::string handle = host.Describe(h().animCouleurJoueur);
    host.ClearTrace();
    Report(16);
    const std::vector<std::string> steps = Steps();
    ASSERT_GE(steps.size(), 4u);
    // Only the last four steps are fixed: visibility comes back and timer 129 stops before the
    // request is announced and the 1300 ms timer starts.
    EXPECT_THAT(std::vector<std::string>(steps.end() - 4, steps.end()),
                ElementsAre("STARTANIMCOLOR(@user, -1, -1, -1, 1, empty, empty, empty, 0.8, empty, empty, empty, empty, 1, "
                            "empty, 0.1, 2, 1, " + handle + ", empty)",
                            "STOPLOGIC(" + Id(129) + ")", "SetValue(@tracker, aid:0x30092, 16)",
                            "STARTLOGIC(" + Id(149) + ", 1300, -1, empty)"));
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

TEST_F(Pibuo, FallenBonusesVanishAtTheChangeAndNoneFallsDuringIt) {
    // One ball of each kind is marked as fallen. The unmarked invBalls[1] serves as the control
    // and must not receive the vanish write.
    invBalls[0]->attributes[aid::AID_1_433] = N(1);
    pibuoBalls[1]->attributes[aid::AID_1_433] = N(1);
    Report(16);
    host.ClearTrace();
    host.Advance(1300);
    // The change arms the state's checks: the ghosts later than usual, the stars as usual.
    EXPECT_THAT(Bare("STARTLOGIC"),
                testing::IsSupersetOf({"STARTLOGIC(" + Id(H::kDeclencherFoudrePibuo) + ", 1000, -1, empty)",
                                       "STARTLOGIC(" + Id(H::kGererTempsPibuo) + ", 1000, -1, empty)",
                                       "STARTLOGIC(" + Id(H::kGererEtreVirtuel) + ", 8008, -1, empty)",
                                       "STARTLOGIC(" + Id(H::kGererPresenceEtoile) + ", 5000, -1, empty)",
                                       "STARTLOGIC(" + Id(H::kControlerMonterAchever) + ", 400, -1, empty)"}));
    EXPECT_EQ(At(*invBalls[0], aid::AID_3_123).GetDoubleValue(), 1);
    EXPECT_EQ(At(*pibuoBalls[1], aid::AID_3_123).GetDoubleValue(), 1);
    EXPECT_TRUE(At(*invBalls[1], aid::AID_3_123).IsEmpty());
    host.ClearTrace();
    // The state ends 41 s after the change, so these 40 s stay inside it and stop before the drops
    // are armed again.
    host.Advance(40000);
    EXPECT_THAT(host.lines("ExecuteMethode(" + Id(119)), IsEmpty());
    EXPECT_THAT(host.lines("ExecuteMethode(" + Id(120)), IsEmpty());
}

// The state ends with its countdown even if the avatar never rode; the mount check then goes
// on until the avatar rides something.
TEST_F(Pibuo, WithoutARideTheStateStillEnds) {
    Report(16);
    // This stops one millisecond before the end: 1300 ms to the change, then 41000 ms to event 8.
    host.Advance(1300 + 40999);  // forty seconds counted down, then the end
    EXPECT_NE(TrackerEvent(), 8);
    host.Advance(1);
    EXPECT_EQ(TrackerEvent(), 8);
    host.Advance(399);
    EXPECT_EQ(TrackerEvent(), 8);
    host.Advance(1);
    EXPECT_EQ(TrackerEvent(), 21);
    EXPECT_FALSE(Pending(H::kControlerDescentePibuo));
    // The two checks are independent. The dismount check finds no rider and finishes at once,
    // while the mount check keeps running and the user stays in the waiting pile.
    EXPECT_TRUE(Pending(H::kControlerMonterAchever));
    EXPECT_THAT(NamesOf(aid::AID_4_474), ElementsAre("user"));
    Ride(true);
    host.Advance(400);
    EXPECT_EQ(TrackerEvent(), 17);
    EXPECT_THAT(NamesOf(aid::AID_4_474), IsEmpty());
}

// ---------------------------------------------------------------- flight mode

TEST_F(Pibuo, OnlyTheGhostsOutFleeAndAreCalledBackFromFlight) {
    for (Object* g : ghosts) g->attributes.erase(aid::AID_BASIC_SIGNAL);
    // A 1 in AID_1_433 means the ghost is out. The vector counts from 0 and the names from 1, so
    // these two are ghost2 and ghost5.
    ghosts[1]->attributes[aid::AID_1_433] = N(1);
    ghosts[4]->attributes[aid::AID_1_433] = N(1);
    ghosts[0]->attributes[aid::AID_1_433] = N(0);
    h().monturePibuo = Obj(*pibuo);
    host.ClearTrace();
    Run(H::kDeclencherModeFuite);
    // Each ghost gets the mount before signal 4, so the object to flee from is already in place
    // when the signal arrives.
    EXPECT_THAT(Steps(), ElementsAre("SetValue(@ghost2, aid:0x102B2, @pibuo)", "SetValue(@ghost2, aid:0x3024D, 4)",
                                     "SetValue(@ghost5, aid:0x102B2, @pibuo)", "SetValue(@ghost5, aid:0x3024D, 4)"));
    EXPECT_EQ(h().AID_1_362.GetDoubleValue(), 1);
    // The call back looks at each ghost's flag at that moment, not at who was sent fleeing, so
    // ghost2 gets no signal 5.
    ghosts[1]->attributes[aid::AID_1_433] = N(0);  // home meanwhile
    host.ClearTrace();
    Run(H::kArreterModeFuite);
    EXPECT_THAT(Steps(), ElementsAre("SetValue(@ghost5, aid:0x3024D, 5)"));
    EXPECT_EQ(h().AID_1_362.GetDoubleValue(), 0);
    for (Object* g : ghosts) g->attributes[aid::AID_1_433] = N(0);
    host.ClearTrace();
    Run(H::kDeclencherModeFuite);  // nobody out: flight mode alone
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(h().AID_1_362.GetDoubleValue(), 1);
}

// After each placing, every rider not left out has the new stars made intangible for it.
TEST_F(Pibuo, RidersGetOneEventFivePerPlacing) {
    Object& rider = Make("rider");
    Object& excluded = Make("excluded");
    rider.attributes[aid::AID_PLAYER_MOUNT] = Obj(*pibuo);
    excluded.attributes[aid::AID_PLAYER_MOUNT] = Obj(*pibuo);
    // Three players separate the conditions: the user has no mount, the excluded one rides but is
    // listed in AID_4_741, and only the rider meets both.
    Write(aid::AID_PLAYER_SLOTS, Pile({Obj(user), Obj(rider), Obj(excluded)}));
    Write(aid::AID_4_741, Pile({Obj(excluded)}));
    // NamesOf returns a copy of the names, so the loop is not disturbed when collecting a star,
    // event 1, changes the pile it was read from.
    for (const std::string& star : NamesOf(aid::AID_4_123)) {
        Write(aid::AID_1_529, Obj(*host.FindObject(star)));
        Report(1);
    }
    host.ClearTrace();
    host.Advance(5000);  // the empty field is placed again
    EXPECT_EQ(NamesOf(aid::AID_4_123).size(), 10u);
    EXPECT_THAT(Bare("NETSETVALUE2"), ElementsAre("NETSETVALUE2(@tracker, aid:0x30092, 5, empty, @rider)"));
    EXPECT_EQ(Bare("STOPLOGIC").back(), "STOPLOGIC(" + Id(96) + ")");
}

TEST_F(Pibuo, ChildTypesSetTheFlagAndNothingClearsIt) {
    Object& child = Make("child", Host::id(H::kPibuoChildType2));
    Object& stone = Make("stone", 3);
    Run(H::kverifierFilsPibuo, {Obj(stone)});
    // The flag is still empty rather than 0: an object of another type writes nothing at all,
    // which is also why the later stone leaves the 1 in place.
    EXPECT_TRUE(h().filsPibuo.IsEmpty());
    Run(H::kverifierFilsPibuo, {Obj(child)});
    EXPECT_EQ(h().filsPibuo.GetDoubleValue(), 1);
    Run(H::kverifierFilsPibuo, {Obj(stone)});
    EXPECT_EQ(h().filsPibuo.GetDoubleValue(), 1);
    host.ClearTrace();
    // Run without arguments, the method has no object to examine and must make no call.
    Run(H::kverifierFilsPibuo);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace hunt_test
