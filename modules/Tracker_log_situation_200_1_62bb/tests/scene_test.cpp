// The viewing spots' start in the build's form for a player and a non-player, the leave
// question and its answers, and the ambient schedule.
#include "spot_fixture.h"

using namespace spot_test;

namespace {

class Load : public Spot {};

TEST_F(Load, TheBuildsStartForAPlayerAndANonPlayer) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        host.User().player = player;
        Make();
        std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
        if (player) {
            if (kStart != 3) expected.push_back("SETCAMERAPOS(0.4)");
            for (const char* c : {"STARTLOGIC(id#13, 2100, -1, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)"})
                expected.push_back(c);
        }
        if (kStart != 3) expected.push_back("SETCAMERAPOS(0.8)");  // CameraF2's test applies 0.8 on foot
        if (kStart == 1)
            for (int32_t k = 0; k < 5; ++k)
                expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(7 + k) + ")");
        const int32_t ambientKey = kLayoutA ? 19 : 6, firstSound = kLayoutA ? 20 : 18;
        for (const std::string& c :
             {std::string("CALLBACKONEVENT(@exit, 0, 1, id#4, aid:0x100B5, aid:0x100B7)"),
              "STOPLOGIC(id#" + std::to_string(ambientKey) + ")", Sound(firstSound + 1, 90),
              "STARTLOGIC(id#" + std::to_string(ambientKey) + ", %, -1, empty)"})
            expected.push_back(c);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
        EXPECT_TRUE(r().currentObject == Obj(*exit));
        EXPECT_EQ(Pending(C::kTestCamera), player);
        EXPECT_EQ(Num(r().cameraPosOnFoot), kStart != 3 ? 0.8 : 0.4);
        Clear();
    }
}

TEST_F(Load, WithoutItsOwnCameraCallTheTestAppliesTheMountedPositionLater) {
    host.User().player = true;
    Ride();
    Make();
    StopTimer(AmbientIndex());
    Clear();
    Advance(2100);
    // On a mount 0.8; variants with CameraF2 set 0.4 mounted and applied it already at the start.
    if (kStart == 3) {
        EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));
    } else {
        EXPECT_THAT(CallsOf("SETCAMERAPOS"), IsEmpty());
    }
}

class Leave : public Spot {
protected:
    void SetUp() override {
        Make();
        StopTimer(AmbientIndex());
        Clear();
    }
};

TEST_F(Leave, TheExitAsksWithTheLayoutsAnswerKeyAndAYesReportsEntryOne) {
    host.Click(*exit);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#" + std::string(kLayoutA ? "18" : "5") + ")"));
    EXPECT_EQ(Num(r().destinationNumber), 1);
    for (const auto& [answer, reports] : std::vector<std::pair<double, size_t>>{{0, 0}, {2, 0}, {1.7, 1}, {1, 1}}) {
        Clear();
        EXPECT_TRUE(Run(C::kSortir, {QelData(answer)}));
        EXPECT_THAT(CallsOf("QELLOGTOASP"), SizeIs(reports)) << answer;
        if (reports) {
            EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 6201)"));
        }
    }
    // Through the engine: the answer reaches the key the question named, in layout A the world's
    // record at 18, here a key of nothing.
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), SizeIs(kLayoutA ? 0u : 1u));
}

class Ambience : public Leave {};

TEST_F(Ambience, EightSoundsInACycleFromTheSecondTheFourthAgainLastAndSofter) {
    const int32_t S = C::kFirstSound;
    const std::vector<std::string> cycle = {Sound(S + 2, 90), Sound(S + 3, 85), Sound(S + 4, 90), Sound(S + 5, 90),
                                            Sound(S + 6, 90), Sound(S + 3, 85), Sound(S, 90),     Sound(S + 1, 90)};
    for (int32_t run = 0; run < 8; ++run) Run(C::kGestionBruit);
    EXPECT_THAT(Sounds(), ElementsAreArray(cycle));
    EXPECT_EQ(Num(r().soundCounter), 2);  // the start played the first
}

TEST_F(Ambience, ADrawOfZeroGivesTwoSecondsAndOneOfAHundredThree) {
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    Run(C::kGestionBruit);
    Run(C::kGestionBruit);
    const std::string key = "id#" + std::to_string(C::kAmbientKey);
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(" + key + ", 2000, -1, empty)", "STARTLOGIC(" + key + ", 3000, -1, empty)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(" + key + ")", "STOPLOGIC(" + key + ")"));
}

// Layout A stops and starts the key at 19: the schedule repeats only where the world put
// GestionBruit's key there; layout B restarts its own entry.
TEST_F(Load, TheScheduleRepeatsWhenItsRestartKeyIsGestionBruits) {
    for (const bool worldKeys : {true, false}) {
        SCOPED_TRACE(worldKeys);
        Make(7, worldKeys);
        Clear();
        Advance(3000);
        EXPECT_THAT(Sounds(), SizeIs(!kLayoutA || worldKeys ? 1u : 0u));
        host.Destroy(*e);
    }
}

TEST_F(Ambience, ARunWhileOneIsPendingPlaysAtOnceAndLeavesOnePending) {
    host.Destroy(*e);
    Make(7, true);
    StopTimer(C::kTestCamera);
    Run(C::kGestionBruit);
    ASSERT_TRUE(Pending(AmbientIndex()));
    Clear();
    Run(C::kGestionBruit);
    EXPECT_THAT(Sounds(), SizeIs(1));
    EXPECT_TRUE(Pending(AmbientIndex()));
    Clear();
    Advance(3000);
    EXPECT_THAT(Sounds(), SizeIs(1));  // one run came due, not two
}

TEST_F(Ambience, ACounterOutsideTheCyclePlaysNothingAndStartsAgainAtZero) {
    for (const double outside : {12.0, -1.0}) {
        r().soundCounter = QelData(outside);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Sounds(), IsEmpty()) << outside;
        EXPECT_EQ(Num(r().soundCounter), 0) << outside;  // 13 is past 7; -1 + 1 is 0
        EXPECT_TRUE(Pending(AmbientIndex()));
    }
}

}  // namespace
