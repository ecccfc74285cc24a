// Room 1002's set-up and its ambient noise.
#include <string>

#include "room_fixture.h"
#include "testhost.h"

using namespace room_test;

namespace {

class Load : public Room {};

TEST_F(Load, OnLoadSetsThePlayerCameraKeysLightGravityFrictionExitsControlsAndController) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = {
        "GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)", "STARTLOGIC(id#15, 2100, -1, empty)",
        "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)", "SETCAMERAPOS(0.8)"};
    for (int32_t k = 0; k < 5; ++k)
        expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(9 + k) + ")");
    for (const char* c : {"LIGHTON(@o18)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])", "SETGRAVITY(@user, empty)",
                          "SETGRAVITY(@user, 5)", "SETFRICTION(@o14, -1, 0, 0, 1)", "GETPILESIZE(*, 0, 0)"})
        expected.push_back(c);
    for (int32_t k = 1; k <= 3; ++k) {
        expected.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
        expected.push_back("CALLBACKONEVENT(@exit" + std::to_string(k) + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    }
    for (int32_t n = 1; n <= 5; ++n) expected.push_back("CALLBACKONEVENT(" + O(n) + ", 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    expected.push_back("STARTLOGIC(id#16, 5000, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
    EXPECT_EQ(Num(r().gravity), 5);
    EXPECT_EQ(Num(r().lightOn), 1);
    EXPECT_EQ(Num(r().frictionSet), 1);
    EXPECT_EQ(Num(r().pileSize1), 3);
    EXPECT_EQ(Num(r().cameraPos), 0.8);
    EXPECT_EQ(Num(r().cameraPosApplied), 0.8);
}

TEST_F(Load, ForAMountedPlayerTheCameraStaysAtPointFourAndANonPlayerSkipsOnlyTheCameraStep) {
    Ride();
    Make();
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.4)"));
    EXPECT_EQ(Num(r().cameraPos), 0.4);
    EXPECT_EQ(Num(r().cameraPosApplied), 0.4);
    Make(0);
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_THAT(CallsOf("CHANGEKEYBINDING"), SizeIs(5));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(8));
    EXPECT_TRUE(Pending(C::kGestionBruit));
    EXPECT_FALSE(Pending(C::kTestCamera));
}

std::string Fmt10(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

TEST_F(Load, TheNoiseCyclesElevenSoundsAndRearmsSixToSevenSecondsLaterUnrounded) {
    Make();
    Quiet();
    const double volumes[11] = {90, 90, 90, 90, 90, 90, 90, 80, 80, 80, 80};
    for (int32_t run = 0; run < 12; ++run) {
        const int32_t draw = run == 0 ? 0 : run == 1 ? 32767 : run == 2 ? 16384 : 1000 + run;
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        const int32_t step = run % 11;
        const double delay = draw * 100.0 / 32767.0 * 10 + 6000;
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)",
                                         "SOUNDSTART2(id#" + std::to_string(30 + step) + ", 50, 50, " +
                                             Fmt10(volumes[step]) + ", 0, 0, 1000, empty)",
                                         "STARTLOGIC(id#16, " + Fmt10(delay) + ", -1, empty)"))
            << run;
        if (run == 0) EXPECT_EQ(Num(r().scratchValue), 6000);
        if (run == 1) EXPECT_EQ(Num(r().scratchValue), 7000);
        if (run == 2) EXPECT_NEAR(Num(r().scratchValue), 6500.0152592, 1e-6);
    }
    EXPECT_EQ(Num(r().noiseIndex), 1);
}

TEST_F(Load, TheNoiseStartsFiveSecondsAfterTheSetUpAndOnlyTheFirstDrawSeedsTheLibrary) {
    C::QelRandom() = qel::Random15{};
    Make();
    StopTimer(C::kTestCamera);
    Advance(4999);
    EXPECT_FALSE(C::QelRandom().Seeded());
    Clear();
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#30, 50, 50, 90, 0, 0, 1000, empty)"));
    EXPECT_TRUE(C::QelRandom().Seeded());
    qel::Random15 expected = C::QelRandom();
    expected.Next();  // the next run's one draw, from the same state: no new seed
    Run(C::kGestionBruit);
    EXPECT_EQ(C::QelRandom().Next(), expected.Next());
}

}  // namespace
