// A click on a block button: the sounds, the button's press, the next allowed choice, and the
// other home model for block 13.
#include "home_fixture.h"

using namespace home_test;

namespace {

class Choice : public BuiltHome {
protected:
    // Block 3 with n choices of which f are free, at choice c, owning the codes given.
    void Block3(double n, double f, double c, const std::vector<double>& owned) {
        auto set = [&](int32_t attribute, QelData pile, double v) {
            pile.PileSet(3, QelData(v));
            Write(attribute, pile);
        };
        set(aid::AID_4_773, r().blockChoiceCounts, n);
        set(aid::AID_4_425, r().blockFreeCounts, f);
        set(aid::AID_4_772, r().blockChoices, c);
        Write(aid::AID_4_195, Numbers(owned));
    }
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYLABEL"); }
    const std::string kLabel39 = "DISPLAYLABEL(10, no-id, 39, no-id, -100, 35, 55807, 0.5, 0.1, 8, 6000)";
};

struct NextCase {
    const char* what;
    double count, free, current;
    std::vector<double> owned;
    double next;
    std::vector<std::string> lookups;  // the codes looked up among the owned ones
};

TEST_F(Choice, TheNextChoiceIsTheFirstFreeOrOwnedOneAfterTheCurrentWrapping) {
    const NextCase cases[] = {
        {"owned 304 but not 303", 5, 2, 2, {304}, 4, {"303", "304"}},
        {"owned 303", 5, 2, 2, {303, 305}, 3, {"303"}},
        {"a free one next", 5, 2, 1, {}, 2, {}},
        {"wrapping to a free one", 5, 2, 5, {}, 1, {}},
        {"none left but the current", 4, 1, 1, {}, 1, {"302", "303", "304"}},
        {"past the owned last to a free one", 4, 1, 3, {301}, 1, {"304"}},
        {"no choice at all", 0, 0, 2, {}, 2, {}},
    };
    for (const NextCase& k : cases) {
        Block3(k.count, k.free, k.current, k.owned);
        Clear();
        host.Click(*buttons[2]);
        EXPECT_EQ(Choices()[2], k.next) << k.what;
        std::vector<std::string> lookups;
        for (const std::string& c : CallsOf("CHECKPILE"))
            if (c.rfind("CHECKPILE([@button", 0) != 0) lookups.push_back(c.substr(c.find(", 1000, ") + 8, 3));
        EXPECT_EQ(lookups, k.lookups) << k.what;  // block x 100 + choice
        // Label 39 for a block of fewer than two free choices, whether or not the choice moved.
        EXPECT_EQ(Labels(), k.free < 2 ? std::vector<std::string>{kLabel39} : std::vector<std::string>{}) << k.what;
        // The block is put away and shown again in every case.
        EXPECT_THAT(Calls(), Contains("FXSETPARAM(@fx3, 0, 100000, -1000, -1000, -1000)")) << k.what;
    }
}

TEST_F(Choice, TheClickedButtonGetsItsRestingScaleThenThePress) {
    for (int32_t b : {3, 13}) {
        Clear();
        host.Click(*buttons[b - 1]);
        const std::string button = "@button" + std::to_string(b);
        EXPECT_THAT(CallsOf("STARTANIMSCALE"),
                    ElementsAre("STARTANIMSCALE(" + button + (b == 13 ? ", 0.36, 0.18, 0.054" : ", 0.24, 0.12, 0.036") +
                                    ", 0, 1, 1, empty, empty)",
                                "STARTANIMSCALE(" + button + ", 0.05, 0.05, 0.05, 0.1, 9, 1, empty, empty)"));
    }
}

TEST_F(Choice, AClickSoundsAndOneOfFourChoiceSoundsDrawnAtRandom) {
    const std::pair<int32_t, int32_t> draws[] = {{0, 66},      {4687, 66},  {4688, 67},  {16384, 67},
                                                 {19660, 68},  {26214, 69}, {29490, 68}, {32767, 68}};
    for (const auto& [value, sound] : draws) {
        NextDraw(value);
        Clear();
        host.Click(*buttons[1]);
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_EQ(sounds[0], "SOUNDSTART2(id#65, 50, 50, 80, 0, 0, 150, empty)");
        EXPECT_EQ(sounds[1], "SOUNDSTART2(id#" + std::to_string(sound) + ", 50, 50, 80, 0, 0, 0, empty)") << value;
    }
}

TEST_F(Choice, BlockThirteenSwitchesTheModelAndRedrawsEveryBlockOnIt) {
    Clear();
    host.Click(*buttons[12]);
    EXPECT_EQ(Num(r().homeModel), 2);
    EXPECT_EQ(Num(r().homeModelIndex), 1);
    EXPECT_EQ(Choices()[12], 2);
    EXPECT_TRUE(r().homeObject == Obj(*home2));
    EXPECT_TRUE(home2->shown);
    EXPECT_FALSE(home1->shown);
    EXPECT_THAT(CallsOf("SHOW"), Contains("SHOW(@home2)"));
    EXPECT_THAT(CallsOf("HIDE"), Contains("HIDE(@home1)"));
    std::vector<std::string> labels;
    for (int32_t b = 1; b <= 13; ++b)
        labels.push_back("DISPLAYLABEL(9, no-id, " + std::to_string(25 + b) + ", no-id, -100, 35, 55807, 0.5, 0.8, 8, 6000)");
    EXPECT_EQ(Labels(), labels);
    // Every block is shown again, on the new model.
    for (int32_t b = 1; b <= 13; ++b)
        EXPECT_THAT(Calls(), Contains("FXSETPARAM(@fx" + std::to_string(b) + ", 0, 100000, -1000, -1000, -1000)"));
    EXPECT_THAT(CallsOf("GETTRACKER"), Contains(::testing::StartsWith("GETTRACKER(@home2, 101, ")));
    EXPECT_THAT(host.lines("SetValue(@peer"), IsEmpty());  // the peer hears of the home data only
    Clear();
    host.Click(*buttons[12]);
    EXPECT_EQ(Num(r().homeModel), 1);
    EXPECT_EQ(Choices()[12], 1);
    EXPECT_TRUE(r().homeObject == Obj(*home1));
    EXPECT_TRUE(home1->shown);  // and back: model 1 shown, model 2 hidden
    EXPECT_FALSE(home2->shown);
}

TEST_F(Choice, AClickOnNoBlockButtonChangesNothing) {
    const std::vector<double> before = Choices();
    Write(aid::AID_CLICK, Obj(*store));
    Clear();
    Run(C::kAugmenteChoix);
    EXPECT_THAT(Names(), ElementsAre("SOUNDSTART2", "FLOOR", "SOUNDSTART2", "CHECKPILE"));
    EXPECT_EQ(Num(r().blockNumber), 0);
    EXPECT_EQ(Choices(), before);
}

}  // namespace
