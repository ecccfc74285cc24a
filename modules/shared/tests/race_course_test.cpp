// The start of a collect-the-objects race and the recall of its rider, as a
// race holds them with its own members, keys and sound.
#include "race_course.h"

#include "scene_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace scene_test;
namespace aid = qel::aid;
using qel::test::Obj;

namespace {

// Checks how a race starts and how its rider is recalled, by the engine calls left in the trace
// and the members changed. The fixture builds a mount with a home, a controller and three objects,
// then writes the object pile and the controller to the element. The two main tests choose mounted
// or on foot with Ride, run a routine by its key and compare the whole call list in order. Calls
// pile up in the trace, so it is cleared after setup and between runs.
class Race : public Scene {
protected:
    qel::engine::Object* mount = nullptr;
    qel::engine::Object* mountHome = nullptr;
    qel::engine::Object* controller = nullptr;
    std::vector<qel::engine::Object*> bonus;

    void SetUp() override {
        Scene::SetUp();
        mount = &host.CreateObject("mount");
        mountHome = &host.CreateObject("mountHome");
        controller = &host.CreateObject("controller");
        for (const char* n : {"b1", "b2", "b3"}) bonus.push_back(&host.CreateObject(n));
        mount->attributes[aid::AID_2_358] = Obj(*mountHome);
        s().player = Obj(host.User());
        QelData pile;
        pile.PileClear();
        // Objects come first and their flags after: b1 to b3 stand at 1 to 3, their flags at 4 to
        // 6, so object k has its flag at k + 3 (b2 at 2, flag at 5). Two flags start at 1, so that
        // a missed reset shows.
        for (const QelData& v : {Obj(*bonus[0]), Obj(*bonus[1]), Obj(*bonus[2]), QelData(1.0), QelData(1.0),
                                 QelData(0.0)})
            pile.PileAppend(v);
        host.Write(*e, aid::AID_OBJECT_PILE, pile);
        host.Write(*e, aid::AID_CONTROLLER, Obj(*controller));
        host.ClearTrace();
    }
    void Ride(bool on) {
        host.User().attributes[aid::AID_PLAYER_MOUNT] = on ? Obj(*mount) : qel::NoObject();
    }
};

TEST_F(Race, InitCourseRestartsTheClockShowsAndWatchesTheObjectsAndClearsTheirFlags) {
    for (bool mounted : {true, false}) {
        SCOPED_TRACE(mounted);
        Ride(mounted);
        // Dirtied before each pass: the first pass leaves flags and count at 0, and the second
        // would then prove no reset.
        s().raceObjects.PileSet(4, QelData(1.0));
        s().raceCount = QelData(2.0);
        host.ClearTrace();
        Run(C::kInitCourse);
        std::vector<std::string> expected = {"STARTLOGIC(" + Key(C::kRaceClock) + ", 1000, -1, empty)"};
        // Being mounted adds this one call, between the clock's start and the first object; the
        // list is matched in order, so on foot it must be absent.
        if (mounted) expected.push_back("BLOCKUSER(1)");
        for (int k = 1; k <= 3; ++k) {
            const std::string b = "@b" + std::to_string(k);
            expected.push_back("SHOW(" + b + ")");
            expected.push_back("WATCH(@user, " + b + ", 0, -1, 1)");
            expected.push_back("SETPILEINDEX([*], " + std::to_string(k + 3) + ", 0)");
        }
        std::vector<::testing::Matcher<const std::string&>> matchers;
        for (const std::string& x : expected) matchers.push_back(qel::test::Like(x + "*"));  // after the call, what came back
        EXPECT_THAT(Calls(), ElementsAreArray(matchers));
        EXPECT_EQ(s().raceClock.GetDoubleValue(), -10);
        EXPECT_EQ(s().raceCount.GetDoubleValue(), 0);
        ASSERT_EQ(s().raceObjects.PileSize(), 6);
        for (int32_t k = 4; k <= 6; ++k) EXPECT_TRUE(*s().raceObjects.PileAt(k) == QelData(0.0)) << k;
        EXPECT_TRUE(*s().raceObjects.PileAt(1) == Obj(*bonus[0]));
    }
}

TEST_F(Race, RecallJoueurPutsTheMountAtItsOwnHomeOrTheUserOnFootAtTheController) {
    const std::string sound = "SOUNDSTART2(" + Key(C::kRaceRecallSound) + ", 50, 50, 100, 0, 0, 0, empty)";
    Ride(true);
    Run(C::kRecallJoueur);
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@mount)", "CHANGEMOVINGANIMATIONSPEEDS(@mount, 0)",
                                     "SETPARENT(@mount, @mountHome)", "SETPOSITION(@mount, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@mount, 1, 100, 50, 100, 1000, empty, empty)",
                                     qel::test::Like(sound + "*")));
    host.ClearTrace();
    // With no mount set, the same five moves fall on the user, and the new parent is the
    // controller instead of the mount's AID_2_358.
    Ride(false);
    Run(C::kRecallJoueur);
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @controller)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)",
                                     qel::test::Like(sound + "*")));
    EXPECT_TRUE(s().player == Obj(host.User()));
}

TEST_F(Race, BothNeedASurface) {
    EXPECT_FALSE(WithoutSurface(&C::InitCourse));
    EXPECT_FALSE(WithoutSurface(&C::RecallJoueur));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
