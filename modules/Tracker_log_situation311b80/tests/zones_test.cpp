// The six zones of the course: which polygons a check tests, which zone it enters, and what
// becomes of the decor of the zone left, of the zone entered and of both.
#include "room_fixture.h"

using namespace race_room_test;

namespace {

class Zones : public Room {
protected:
    std::vector<Object*> decor;  // decor[k]: the object only zone k lists (k = 1 to 6)
    Object* shared = nullptr;    // listed by zones 3, 4 and 5

    void SetUp() override {
        Room::SetUp();
        Make(false);
        QelData C::*polygons[6] = {&C::zonePolygon1, &C::zonePolygon2, &C::zonePolygon3,
                                   &C::zonePolygon4, &C::zonePolygon5, &C::zonePolygon6};
        QelData C::*lists[6] = {&C::zoneObjects1, &C::zoneObjects2, &C::zoneObjects3,
                                &C::zoneObjects4, &C::zoneObjects5, &C::zoneObjects6};
        shared = &host.CreateObject("shared");
        decor.push_back(nullptr);
        std::vector<QelData> all = {Obj(*shared)};
        for (int32_t k = 1; k <= 6; ++k) {
            std::vector<QelData> corners;
            for (auto [x, z] : {std::pair{0, 0}, {500, 0}, {500, 500}, {0, 500}}) {
                Object& corner = host.CreateObject("z" + std::to_string(k) + "corner");
                host.MoveObject(corner, 1000.0 * k + x, 0, z);
                corners.push_back(Obj(corner));
            }
            r().*polygons[k - 1] = Pile(corners);
            decor.push_back(&host.CreateObject("decor" + std::to_string(k)));
            std::vector<QelData> listed = {Obj(*decor[k])};
            if (k >= 3 && k <= 5) listed.push_back(Obj(*shared));
            r().*lists[k - 1] = Pile(listed);
            all.push_back(Obj(*decor[k]));
        }
        r().allZoneObjects = Pile(all);
        Run(C::kActuAllZone);
    }
    void StandIn(int32_t zone) { host.MoveObject(host.User(), zone ? 1000.0 * zone + 250 : -5000, 0, 250); }
    // The zones whose polygon a run tested, in order.
    std::vector<int32_t> Tested() const {
        std::vector<int32_t> out;
        for (const std::string& c : CallsOf("TESTPOLYGON"))
            for (int32_t k = 1; k <= 6; ++k)
                if (c.find("@z" + std::to_string(k) + "corner") != std::string::npos) {
                    out.push_back(k);
                    break;
                }
        return out;
    }
    void Enter(int32_t zone) {
        StandIn(zone);
        r().nextZone = QelData(zone);
        Run(C::kActuZone);
    }
};

TEST_F(Zones, StillInTheZoneTheCheckOnlyRearmsItselfAndTheNextZoneIsEnteredWithoutASearch) {
    Enter(2);
    StandIn(2);
    Clear();
    Run(C::kCheckZone);
    EXPECT_THAT(Names(), ElementsAre("GETPOSITION", "STOPLOGIC", "STARTLOGIC", "TESTPOLYGON"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#2, 3000, -1, empty)"));
    EXPECT_EQ(Num(r().currentZone), 2);
    // From zone 6 the next zone is zone 1.
    Enter(6);
    StandIn(1);
    Clear();
    Run(C::kCheckZone);
    EXPECT_THAT(Tested(), ElementsAre(6, 1));
    EXPECT_EQ(Num(r().currentZone), 1);
}

// A zone number outside 1 to 6 lists no objects: the walk goes over what the last walk left of
// its work list (nothing), so what the zone before showed goes down.
TEST_F(Zones, AZoneNumberOutsideOneToSixListsNothing) {
    Enter(2);
    Clear();
    Enter(7);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@decor2)"));
    EXPECT_THAT(qel::test::PileNumbers(r().zoneObjectsNext), IsEmpty());
}

TEST_F(Zones, AJumpSearchesEveryZoneAndOutsideEveryZoneEverythingShowsOnce) {
    Enter(3);
    StandIn(5);
    Clear();
    Run(C::kCheckZone);
    EXPECT_THAT(Tested(), ElementsAre(3, 4, 1, 2, 3, 4, 5));
    EXPECT_EQ(Num(r().currentZone), 5);
    StandIn(0);
    Clear();
    Run(C::kCheckZone);
    EXPECT_THAT(Tested(), ElementsAre(5, 6, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Num(r().currentZone), 0);
    EXPECT_THAT(CallsOf("SHOW"), SizeIs(7));
    // Already showing everything: the search changes nothing.
    Clear();
    Run(C::kCheckZone);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
    EXPECT_THAT(CallsOf("UPDATEPOSITION"), IsEmpty());
}

TEST_F(Zones, DecorBothZonesListStaysTheLeftZonesSinksAndTheEnteredZonesRises) {
    Enter(3);  // from everything: all but zone 3's decor and the shared object sink
    for (int32_t k : {1, 2, 4, 5, 6}) {
        EXPECT_EQ(decor[k]->position[1], -50000) << k;
        EXPECT_FALSE(decor[k]->shown) << k;
    }
    EXPECT_EQ(decor[3]->position[1], 0);
    EXPECT_EQ(shared->position[1], 0);
    Clear();
    Enter(4);
    EXPECT_EQ(decor[3]->position[1], -50000);
    EXPECT_FALSE(decor[3]->shown);
    EXPECT_EQ(decor[4]->position[1], 0);
    EXPECT_TRUE(decor[4]->shown);
    EXPECT_EQ(shared->position[1], 0);  // listed by both: left alone
    EXPECT_TRUE(shared->shown);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@decor3)"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@decor4)"));
    // Entering the current zone again changes nothing.
    Clear();
    Enter(4);
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

TEST_F(Zones, EverythingShowsAgainAndOnlyObjectsFarFromTheGroundAreRaised) {
    const std::pair<double, double> heights[] = {{40, 40}, {-99, -99}, {-49950, 50}, {100, 50100}};
    std::vector<QelData> all;
    for (const auto& [from, to] : heights) {
        Object& o = host.CreateObject("h" + std::to_string(static_cast<int>(from)));
        host.MoveObject(o, 0, from, 0);
        all.push_back(Obj(o));
    }
    r().allZoneObjects = Pile(all);
    r().currentZone = QelData(4.0);
    Run(C::kActuAllZone);
    for (size_t i = 0; i < all.size(); ++i) {
        const Object& o = *host.FindObject(all[i].GetSITID());
        EXPECT_EQ(o.position[1], heights[i].second) << heights[i].first;
        EXPECT_TRUE(o.shown);
    }
    EXPECT_EQ(Num(r().currentZone), 0);
}

TEST_F(Zones, AShownObjectPastTheHundredthEntryGoesDownAndComesBackInOneRun) {
    std::vector<QelData> listed;
    for (int32_t i = 0; i < 100; ++i) listed.push_back(Obj(host.CreateObject("filler")));
    listed.push_back(Obj(*decor[2]));
    r().zoneObjects2 = Pile(listed);
    Enter(2);
    EXPECT_EQ(decor[2]->position[1], 0);
    EXPECT_TRUE(decor[2]->shown);
    EXPECT_THAT(CallsOf("HIDE"), Contains("HIDE(@decor2)"));
}

}  // namespace
