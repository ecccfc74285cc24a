// The trap's particle groups: sorted once at activation, hidden at rate 0, shown at their rate
// (twice it for a missile), with the group's sound.
#include "piege_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using namespace piege_test;

namespace {

class Particles : public Trap {
protected:
    Object* strong = nullptr;
    Object* weak = nullptr;
    Object* hold = nullptr;
    void SetUp() override {}
    void Make(double kind) {
        Build(kind, false);
        strong = &System(2, "strong", 300);
        weak = &System(2, "weak", 50);
        Object& mesh = host.CreateObject("mesh", 5);
        host.SetParent(mesh, trackers[1]);
        hold = &System(3, "hold", 80);
        t().soundPile = qel::test::Pile({QelData(Host::id(1), IDT_KID), QelData(Host::id(2), IDT_KID),
                                         QelData(Host::id(3), IDT_KID), QelData(Host::id(4), IDT_KID)});
        Activate();
    }
    void Group(double g, bool show) {
        t().particleGroup = QelData(g);
        host.RunIndex(*e, show ? C::kFirstScript + 23 : C::kFirstScript + 21);
    }
};

TEST_F(Particles, ATrackersSystemsAndRatesAreKeptTheMeshIsLeftOut) {
    Make(2);
    EXPECT_TRUE(t().emittersGroup2 == qel::test::Pile({Obj(*strong), Obj(*weak)}));
    EXPECT_THAT(qel::test::PileNumbers(t().ratesGroup2), ElementsAre(300, 50));
    EXPECT_EQ(t().emittersGroup1.PileSize(), 0);
    EXPECT_EQ(t().emittersGroup3.PileSize(), 1);
    EXPECT_EQ(strong->kept["ghost"].GetDoubleValue(), 1);  // made ghosts at load
    EXPECT_EQ(t().foundEmitters.PileSize(), 0);  // group 4 is empty here
}

TEST_F(Particles, HidingSetsRateZeroShowingGivesTwiceTheRateToAMissile) {
    Make(2);
    host.ClearTrace();
    Group(2, false);
    EXPECT_THAT(CallsOf("FXSETPARAM"), UnorderedElementsAre("FXSETPARAM(@strong, 0, 0, -200, -1, -1)",
                                                           "FXSETPARAM(@weak, 0, 0, -200, -1, -1)"));
    EXPECT_THAT(CallsOf("SOUNDSTOP"), IsEmpty());
    host.ClearTrace();
    Group(2, true);
    EXPECT_THAT(CallsOf("FXSETPARAM"), UnorderedElementsAre("FXSETPARAM(@strong, 0, 600, -200, -1, -1)",
                                                           "FXSETPARAM(@weak, 0, 100, -200, -1, -1)"));
    // Group 2 plays its sound once and keeps no handle.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::StartsWith("SOUNDSTART2(id#2, 50, 50, 100, 0, 0, 0,")));
    EXPECT_TRUE(t().soundHandlePile.PileAt(2)->IsEmpty());
}

TEST_F(Particles, ALaidTrapShowsItsSystemsAtTheirOwnRate) {
    Make(1);
    host.ClearTrace();
    Group(2, true);
    EXPECT_THAT(CallsOf("FXSETPARAM"), UnorderedElementsAre("FXSETPARAM(@strong, 0, 300, -200, -1, -1)",
                                                           "FXSETPARAM(@weak, 0, 50, -200, -1, -1)"));
}

TEST_F(Particles, TheHoldLoopsItsSoundUntilItIsHidden) {
    Make(1);
    Group(3, true);
    const QelData first = *t().soundHandlePile.PileAt(3);
    ASSERT_EQ(first.GetType(), QelData::TYPE_NUMBER);
    host.ClearTrace();
    Group(3, true);  // the parked loop stops before the next starts
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + H(first) + ")"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::StartsWith("SOUNDSTART2(id#3, 50, 50, 100, 1, 0, 1000,")));
    // A later activation adds five entries behind the handles: the loop's stays in entry 3.
    const QelData looping = *t().soundHandlePile.PileAt(3);
    EXPECT_NE(looping.GetDoubleValue(), first.GetDoubleValue()) << "the second loop's handle is parked";
    ASSERT_TRUE(host.RunIndex(*e, 9));
    ASSERT_EQ(t().soundHandlePile.PileSize(), 10);
    EXPECT_TRUE(*t().soundHandlePile.PileAt(3) == looping);
    host.ClearTrace();
    Group(3, false);
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + H(looping) + ")"));
    EXPECT_TRUE(t().soundHandlePile.PileAt(3)->IsEmpty());
}

// The hold hides the flight trail of a laid trap only: a missile's stays as it is.
TEST_F(Particles, TheHoldHidesTheFlightOfALaidTrapOnly) {
    Make(1);
    Object& flight = System(1, "flight", 40);
    t().emittersGroup1 = qel::test::Pile({Obj(flight)});
    t().objective = Obj(*player);
    for (double kind : {1.0, 2.0}) {
        SCOPED_TRACE(kind);
        t().trapKind = QelData(kind);
        host.ClearTrace();
        host.RunIndex(*e, C::kFirstScript + 6);  // Action
        const auto fx = ArgsOf("FXSETPARAM");
        if (kind == 1)
            EXPECT_THAT(fx, ::testing::Contains("FXSETPARAM(@flight, 0, 0, -200, -1, -1)"));
        else
            EXPECT_THAT(fx, ::testing::Not(::testing::Contains(::testing::HasSubstr("@flight"))));
        EXPECT_THAT(fx, ::testing::Contains(kind == 1 ? "FXSETPARAM(@hold, 0, 80, -200, -1, -1)"
                                                      : "FXSETPARAM(@hold, 0, 160, -200, -1, -1)"));
        host.Advance(5000);
    }
}

TEST_F(Particles, TheRestLookPlaysNoSoundAndABadSelectorKeepsTheLastGroup) {
    Make(1);
    host.ClearTrace();
    Group(4, true);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Group(3, false);
    host.ClearTrace();
    Group(9, false);  // the working pile still holds group 3
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@hold, 0, 0, -200, -1, -1)"));
}

}  // namespace

namespace {

// Back to rest from a held trap in flight: every piece of the rest state as a regeneration leaves
// it, the holder still named, no timer stopped.
TEST_F(Particles, ARegeneratedTrapRestsSpinningAsAGhostWithOnlyItsRestLook) {
    Make(1);
    Object& flight = System(1, "flight", 40);
    Object& restLook = System(4, "rest-look", 70);
    t().emittersGroup1 = qel::test::Pile({Obj(flight)});
    t().ratesGroup1 = qel::test::Pile({QelData(40.0)});
    t().emittersGroup4 = qel::test::Pile({Obj(restLook)});
    t().ratesGroup4 = qel::test::Pile({QelData(70.0)});
    PickUp();
    t().publishedState = t().trapState = QelData(3.0);
    t().translateHandle = QelData(811.0);
    t().rotateHandle = QelData(812.0);
    e->object().kept["ghost"] = QelData(0.0);
    host.ClearTrace();
    ASSERT_TRUE(host.RunIndex(*e, C::kRegenerePiege));
    EXPECT_THAT(ArgsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@trap, 9, 811)"));
    EXPECT_THAT(ArgsOf("HUNT"), ElementsAre("HUNT(@trap, no-object, 0, 600, 50, no-id)"));
    EXPECT_THAT(ArgsOf("SETPARENT"), ElementsAre("SETPARENT(@trap, @rest)"));
    EXPECT_THAT(ArgsOf("SETPOSITION"), ElementsAre("SETPOSITION(@trap, 5, 0, 0, 0)"));
    EXPECT_EQ(e->object().parent, rest->index);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Published().GetDoubleValue(), 0);
    // Flight, explosion and hold hidden in their order, the rest look shown at its own rate.
    EXPECT_THAT(ArgsOf("FXSETPARAM"),
                ElementsAre("FXSETPARAM(@flight, 0, 0, -200, -1, -1)", "FXSETPARAM(@strong, 0, 0, -200, -1, -1)",
                            "FXSETPARAM(@weak, 0, 0, -200, -1, -1)", "FXSETPARAM(@hold, 0, 0, -200, -1, -1)",
                            "FXSETPARAM(@rest-look, 0, 70, -200, -1, -1)"));
    EXPECT_THAT(ArgsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@trap, 0, 1, 0, 360, 1, 2, 1, -1, 812, empty)"));
    EXPECT_NE(t().rotateHandle.GetDoubleValue(), 812);
    EXPECT_THAT(ArgsOf("SETFANTOME"), ElementsAre("SETFANTOME(@trap, -1, -1, -1, 1)"));
    EXPECT_EQ(e->object().kept["ghost"].GetDoubleValue(), 1);
    // The holder is not let go, and no timer is stopped.
    EXPECT_EQ(t().holder.GetSITID(), player->sit);
    EXPECT_EQ(player->attributes[aid::AID_1_101].GetSITID(), e->object().sit);
    EXPECT_THAT(ArgsOf("STOPLOGIC"), IsEmpty());
}

}  // namespace
