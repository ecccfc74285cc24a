// The world around the chase: the controller's stars, star places and passages made ghostly or
// solid, the near decoration's level of detail and the village ambience.
#include "chase_fixture.h"

using namespace chase_test;

namespace {

TEST_F(Chase, EachSwitchWalksItsPilesOfTheControllerWithItsValue) {
    MakeQuiet();
    const std::string star1 = "SETFANTOME(@star1, -1, -1, -1, ", star2 = "SETFANTOME(@star2, -1, -1, -1, ",
                      place = "SETFANTOME(@place1, -1, -1, -1, ", pass1 = "SETFANTOME(@passage1, -1, -1, -1, ",
                      pass2 = "SETFANTOME(@passage2, -1, -1, -1, ";
    struct Case {
        int32_t method;
        std::vector<std::string> calls;
    } cases[] = {
        {C::kRendreEtoileFantome, {star1 + "1)", star2 + "1)", place + "1)"}},
        {C::kRendreEtoilePlaceFantome, {place + "1)"}},
        {C::kRendreEtoileSolide, {star1 + "0)", star2 + "0)", place + "0)"}},
        {C::kRendrePassageFantome, {pass1 + "1)", pass2 + "1)"}},
        {C::kRendrePassageSolide, {pass1 + "0)", pass2 + "0)"}},
    };
    for (const Case& c : cases) {
        Clear();
        ASSERT_TRUE(Run(c.method));
        EXPECT_THAT(CallsOf("SETFANTOME"), testing::ElementsAreArray(c.calls)) << c.method;
    }
    // The piles are read as the controller holds them at the call: an emptied one sets nothing.
    controller->attributes[aid::AID_4_477] = Pile({});
    Clear();
    Run(C::kRendrePassageSolide);
    EXPECT_THAT(CallsOf("SETFANTOME"), IsEmpty());
}

TEST_F(Chase, TheNearDetailShowsHidesAndDropsByTheDetailDistance) {
    // The detail distance is 100; the player stands at the origin.
    struct Detail {
        double x;
        double state;
        const char* fade;  // the FXSHOWHIDE it gets, if any
        double after;
    } details[] = {
        {50, 0, "3", 1},       // near and hidden: shown
        {100, 1, "2", 0},      // exactly at the distance counts as far: hidden
        {450, 1, "2", 2},      // beyond four times: hidden and dropped in the same pass
        {50, 2, nullptr, 2},   // dropped: not looked at again
        {401, 0, nullptr, 2},  // hidden and beyond four times: dropped only
        {400, 0, nullptr, 0},  // four times exactly: kept
        {30, 1, nullptr, 1},   // near and shown: left
    };
    std::vector<QelData> objects, states;
    std::vector<std::string> fades;
    int32_t n = 0;
    for (const Detail& d : details) {
        Object& o = host.CreateObject("d" + std::to_string(++n));
        host.MoveObject(o, d.x, 0, 0);
        objects.push_back(Obj(o));
        states.push_back(QelData(d.state));
        if (d.fade)
            fades.push_back("FXSHOWHIDE(@d" + std::to_string(n) + ", " + d.fade + ", 80, 50, 120, 700, empty, empty)");
    }
    MakeQuiet();
    Write(aid::AID_4_51, Pile(objects));
    Write(aid::AID_4_40, Pile(states));
    Clear();
    ASSERT_TRUE(Run(C::kGestionLODDetailProche));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), testing::ElementsAreArray(fades));
    EXPECT_EQ(CallsOf("GETDISTANCE").size(), std::size(details) - 1);
    for (size_t k = 0; k < std::size(details); ++k)
        EXPECT_EQ(r().AID_4_40.PileAt(static_cast<int32_t>(k) + 1)->GetDoubleValue(), details[k].after) << k + 1;
    // A state missing from a short pile reads as -1: the near object it stands for is neither shown
    // nor hidden, and the work member keeps the -1.
    std::vector<QelData> shortStates(states.begin(), states.end() - 1);
    Write(aid::AID_4_40, Pile(shortStates));
    Clear();
    ASSERT_TRUE(Run(C::kGestionLODDetailProche));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), testing::ElementsAreArray(fades));
    EXPECT_EQ(Num(r().posX), -1);
    // A player of another kind: nothing is measured or changed.
    host.User().kind = 7;
    Write(aid::AID_4_40, Pile(states));
    Clear();
    ASSERT_TRUE(Run(C::kGestionLODDetailProche));
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET"));
    EXPECT_EQ(r().AID_4_40.PileAt(1)->GetDoubleValue(), 0);
}

TEST_F(Chase, TheVillageSoundStartsOncePerEntryAndIsStoppedOnEveryRunOutside) {
    QelData zone = Pile({});
    for (const auto& [x, z] : {std::pair{-100.0, -100.0}, {100.0, -100.0}, {100.0, 100.0}, {-100.0, 100.0}}) {
        Object& corner = host.CreateObject("corner");
        host.MoveObject(corner, x, 0, z);
        zone.PileAppend(Obj(corner));
    }
    MakeQuiet();
    Write(aid::AID_4_76, zone);
    std::vector<std::string> sounds;
    for (double x : {0.0, 50.0, 500.0, 600.0, 10.0}) {
        host.MoveObject(host.User(), x, 0, 0);
        Clear();
        Run(C::kAmbianceVillage);
        EXPECT_THAT(CallsOf("TESTPOLYGON"), ElementsAre(Like("TESTPOLYGON(@user, *, empty)"))) << x;
        for (const std::string& c : Calls())
            if (c.rfind("SOUND", 0) == 0) sounds.push_back(c);
    }
    EXPECT_THAT(sounds, ElementsAre("SOUNDSTART2(id#64, 40, 50, 87, 1, 0, 100, empty)", Like("SOUNDSTOP(%)"),
                                    Like("SOUNDSTOP(%)"), Like("SOUNDSTART2(id#64, 40, 50, 87, 1, 0, 100, %)")));
    EXPECT_EQ(Num(r().villageSoundOn), 1);
}

}  // namespace
