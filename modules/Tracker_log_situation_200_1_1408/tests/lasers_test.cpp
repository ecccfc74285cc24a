// The laser chain from the griffon through stations 97, 105, 1 and 89, switched on and off one
// link per 500 ms, and the diamond-5 shot at its end.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

class Lasers : public LoadedRoom {
protected:
    // Every diamond out and at its angle, diamond 5 still in.
    void Ready() {
        C& c = r();
        c.diamantSorti1 = c.diamantSorti89 = c.diamantSorti97 = c.diamantSorti105 = QelData(1.0);
        c.angleDiamant97 = QelData(67.5);
        c.angleDiamant105 = QelData(45.0);
        c.angleDiamant1 = QelData(0.0);
        c.angleDiamant89 = QelData(22.5);
    }
    // The beams switched in the last calls, as "44 on", "47 off".
    std::vector<std::string> Beams() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("FXSETPARAM")) {
            const size_t at = c.find("@o") + 2;
            const std::string beam = c.substr(at, c.find(',') - at);
            out.push_back(beam + (c.find(", 0, 10000,") != std::string::npos ? " on" : " off"));
        }
        return out;
    }
    std::vector<std::string> Step(int64_t ms = 500) {
        Clear();
        Advance(ms);
        return Beams();
    }
};

TEST_F(Lasers, AGriffonClickLightsTheChainOneLinkEvery500msAndShowsDiamond5) {
    Ready();
    Clear();
    Click(12);
    EXPECT_THAT(Calls(), ElementsAre(::testing::_, "STARTLOGIC(id#33, 500, -1, empty)",
                                     Like("SOUNDSTART2(id#54, 50, 50, 100, 0, 0, 500, %)")));
    EXPECT_THAT(Step(499), IsEmpty());
    EXPECT_THAT(Step(1), ElementsAre("44 on"));
    EXPECT_THAT(Step(), ElementsAre("47 on"));
    EXPECT_THAT(Step(), ElementsAre("48 on"));
    EXPECT_THAT(Step(), ElementsAre("45 on"));
    EXPECT_THAT(Step(), ElementsAre("46 on"));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@diamondCamera, 0, 0, 0, @o38, 0, 0, 0, 1, 0, 2, 3, 0)"));
    for (QelData C::*on : {&C::laserAllumeGriffon, &C::laserAllume97, &C::laserAllume105, &C::laserAllume1,
                           &C::laserAllume89})
        EXPECT_EQ(Num(r().*on), 1);
    // Diamond 5 comes out 4 s after the shot and the camera returns 9 s after it, each once.
    Clear();
    Advance(3999);
    EXPECT_EQ(Num(r().diamantSorti5), 0);
    Advance(1);
    EXPECT_EQ(Num(r().diamantSorti5), 1);
    Advance(5000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)"));
    Clear();
    Advance(20000);  // every method of the chain stopped its own timer: nothing runs again
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Lasers, EachLinkShowsItsBeamButPassesOnOnlyWhenItsDiamondIsAtItsAngleAndTheNextIsOut) {
    const struct {
        const char* what;
        int32_t key;      // the link run
        int32_t beam;
        void (*unready)(C&);
        bool asksAngle;
    } links[] = {
        {"griffon, 97 in", 33, 44, [](C& c) { c.diamantSorti97 = QelData(0.0); }, false},
        {"97 off its angle", 36, 47, [](C& c) { c.angleDiamant97 = QelData(67.511); }, true},
        {"97, 105 in", 36, 47, [](C& c) { c.diamantSorti105 = QelData(0.0); }, true},
        {"105 off its angle", 37, 48, [](C& c) { c.angleDiamant105 = QelData(45.011); }, true},
        {"1, 89 in", 34, 45, [](C& c) { c.diamantSorti89 = QelData(0.0); }, true},
        {"89 off its angle", 35, 46, [](C& c) { c.angleDiamant89 = QelData(0.0); }, true},
        {"89, diamond 5 out", 35, 46, [](C& c) { c.diamantSorti5 = QelData(1.0); }, true},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.what);
        Ready();
        r().diamantSorti5 = QelData(0.0);
        l.unready(r());
        host.StartTimer(*e, static_cast<uint32_t>(Host::id(l.key)), 500, -1, true);
        Clear();
        Run(l.key);
        EXPECT_THAT(Calls().front(), "STOPLOGIC(" + Key(l.key) + ")");
        EXPECT_THAT(Beams(), ElementsAre(std::to_string(l.beam) + " on"));
        EXPECT_EQ(CallsOf("ABS").size(), l.asksAngle ? 1u : 0u);
        EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
        EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
        EXPECT_FALSE(Pending(l.key));
    }
}

TEST_F(Lasers, SwitchingOffRunsDownToTheEndOfTheChainWhateverTheRoomsState) {
    Clear();
    Click(12);  // laserAllumeGriffon is 0: it lights, not off
    StopTimer(C::kallumeLaserGriffon);
    r().laserAllumeGriffon = QelData(1.0);
    Clear();
    Click(12);
    EXPECT_THAT(Calls(), ElementsAre(::testing::_, "STARTLOGIC(id#39, 500, -1, empty)"));
    EXPECT_THAT(Step(), ElementsAre("44 off"));
    EXPECT_THAT(Step(), ElementsAre("47 off"));
    EXPECT_THAT(Step(), ElementsAre("48 off"));
    EXPECT_THAT(Step(), ElementsAre("45 off"));
    EXPECT_THAT(Step(), ElementsAre("46 off"));
    EXPECT_THAT(Step(5000), IsEmpty());
    // From the middle: 105, then 1, then 89, and no shutter, diamond or angle is asked.
    Clear();
    Run(C::keteintLaser105);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#43)", Rate(48, 0), "STARTLOGIC(id#40, 500, -1, empty)"));
    EXPECT_THAT(Step(), ElementsAre("45 off"));
    EXPECT_THAT(Step(), ElementsAre("46 off"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    EXPECT_EQ(Num(r().laserAllume89), 0);
}

TEST_F(Lasers, ClosingAStationWhoseBeamIsOnSwitchesTheChainOffFromThere) {
    Ready();
    r().laserAllume105 = r().laserAllume1 = r().laserAllume89 = QelData(1.0);
    r().etatVolet105 = QelData(1.0);
    Click(5);
    EndAll();  // the diamond's reset turn ends in eteintLaser105
    EXPECT_EQ(Num(r().laserAllume105), 0);
    EXPECT_EQ(Num(r().angleDiamant105), -180);
    Advance(1000);
    EXPECT_EQ(Num(r().laserAllume1), 0);
    EXPECT_EQ(Num(r().laserAllume89), 0);
}

}  // namespace
