// Loading: the two deliveries in either order, the 500 ms poll that builds the island once, the
// saved choices taken over, and the instruction labels of each build.
#include "island_fixture.h"

namespace island_test {
namespace {

TEST_F(Island, TheSavedChoicesAreCopiedForBlocksOneToTwentyFiveAndTheSignalsConsumed) {
    Make();
    std::vector<double> saved;
    for (int32_t b = 1; b <= 27; ++b) saved.push_back(b % 3 + 1);
    Write(aid::AID_4_772, Numbers(std::vector<double>(27, 9)));
    Write(aid::AID_4_155, Numbers(saved));
    Write(aid::AID_3_155, N(1));
    const std::vector<double> choices = Choices();
    ASSERT_EQ(choices.size(), 27u);
    for (int32_t b = 1; b <= 25; ++b) EXPECT_EQ(choices[b - 1], saved[b - 1]) << b;
    EXPECT_EQ(choices[25], 9);  // block 26 and above keep what the world wrote
    EXPECT_EQ(Number(aid::AID_3_155), -1);
    EXPECT_EQ(r().savedChoicesReceived.GetDoubleValue(), 1);
    EXPECT_EQ(r().ownedItemsReceived.GetDoubleValue(), 0);
    // A signal other than 1 is left as written and changes nothing.
    Write(aid::AID_3_195, N(2));
    EXPECT_EQ(Number(aid::AID_3_195), 2);
    EXPECT_EQ(r().ownedItemsReceived.GetDoubleValue(), 0);
    Write(aid::AID_3_195, N(1));
    EXPECT_EQ(Number(aid::AID_3_195), -1);
    EXPECT_EQ(r().ownedItemsReceived.GetDoubleValue(), 1);
}

class Poll : public Island, public ::testing::WithParamInterface<bool> {};

TEST_P(Poll, BuildsTheIslandOnceBothDeliveriesAreIn) {
    const bool itemsFirst = GetParam();
    auto choices = [&] {
        Write(aid::AID_4_155, Numbers(std::vector<double>(kBlocks, 1)));
        Write(aid::AID_3_155, N(1));
    };
    auto items = [&] {
        Write(aid::AID_4_195, Numbers({205}));
        Write(aid::AID_3_195, N(1));
    };
    Make();
    itemsFirst ? items() : choices();
    Clear();
    Advance(1000);  // two polls, nothing built
    EXPECT_THAT(CallsOf("GETPILESIZE"), IsEmpty());
    EXPECT_TRUE(Pending(C::kOkToutEstRecu));
    itemsFirst ? choices() : items();
    Advance(499);
    EXPECT_THAT(CallsOf("GETPILESIZE"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("STOPLOGIC"), ::testing::Contains("STOPLOGIC(id#18)"));
    EXPECT_EQ(CallsOf("GETPILESIZE").size(), 1u);
    EXPECT_EQ(Num(r().blockCount), kBlocks);  // the count, not the room the pile declares
    EXPECT_EQ(Num(r().pileSizeAux), 25);
    EXPECT_FALSE(Pending(C::kOkToutEstRecu));
    Advance(2000);
    EXPECT_EQ(CallsOf("GETPILESIZE").size(), 1u);  // built once
}
INSTANTIATE_TEST_SUITE_P(EitherOrder, Poll, ::testing::Bool());

// The label shown by each of four runs, and the height, from instructionStep 0.
struct LabelRun {
    double distance;
    const char* label[4];
};

TEST_F(Island, TheInstructionLabelsCycleAndTheFirstBuildJumpsToTheLastNearTheTarget) {
    const LabelRun far{kLocalUser ? 400.0 : 0.0,
                       {"44, no-id, -100, 35, 16777215, 0.5, 0.95", "45, no-id, -100, 35, 16777215, 0.5, 0.95",
                        "46, no-id, -100, 35, 16777215, 0.5, 0.1", "44, no-id, -100, 35, 16777215, 0.5, 0.95"}};
    // Nearer than 400: the last label every time, at the top (the step goes back to 0 after it).
    const char* last = "46, no-id, -100, 35, 16777215, 0.5, 0.95";
    const LabelRun nearby{399.5, {last, last, last, last}};
    std::vector<LabelRun> runs = {far};
    if (kLocalUser) runs.push_back(nearby);
    Make();
    for (const LabelRun& k : runs) {
        target.position[0] = k.distance;
        r().instructionStep = N(0);
        for (int i = 0; i < 4; ++i) {
            Clear();
            Advance(7120);
            const std::vector<std::string> labels = CallsOf("DISPLAYLABEL");
            ASSERT_EQ(labels.size(), 1u) << k.distance << " run " << i;
            EXPECT_EQ(labels[0], "DISPLAYLABEL(8, no-id, " + std::string(k.label[i]) + ", 6, 6000)")
                << k.distance << " run " << i;
            if (kLocalUser)
                EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(StartsWith("GETDISTANCE(@user, @target, ")));
            else
                EXPECT_THAT(CallsOf("GETDISTANCE"), IsEmpty());
        }
    }
#ifndef QEL_HOME_NO_LOCAL_USER
    // Near, from step 2: the last label low.
    r().instructionStep = N(2);
    Clear();
    Advance(7120);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(8, no-id, 46, no-id, -100, 35, 16777215, 0.5, 0.1, 6, 6000)"));
    EXPECT_EQ(Num(r().instructionStep), 0);
#endif
}

}  // namespace
}  // namespace island_test
