// The furniture blocks: the flat tables built from the scene, a block put away and shown with
// its link, sound, burst and click callback, and the step a click makes.
#include <algorithm>

#include "island_fixture.h"

namespace island_test {
namespace {

TEST_F(BuiltIsland, TheFlatTablesHoldEveryVariantBlockAfterBlock) {
    const std::vector<std::string> nodes = Texts(r().variantNodes);
    const std::vector<std::string> clicks = Texts(r().variantClickTargets);
    ASSERT_EQ(nodes.size(), static_cast<size_t>(kBlocks * kVariants));
    ASSERT_EQ(clicks.size(), nodes.size());
    for (int32_t b = 1; b <= kBlocks; ++b)
        for (int32_t v = 1; v <= kVariants; ++v) {
            const size_t k = static_cast<size_t>((b - 1) * kVariants + v - 1);
            EXPECT_EQ(nodes[k], "@node" + V(b, v));
            EXPECT_EQ(clicks[k], b == kSubstituteBlock ? "@sub" : "@click" + V(b, v));
        }
    EXPECT_EQ(Num(r().blockCount), kBlocks);
}

TEST_F(Island, TheBuildShrinksEveryClickableObjectAndStopsABlocksScanAtAMissingTracker) {
    host.SetParent(Find("t2.2"), nullptr);  // block 2 lacks its tracker 2: variants 2 and 3 are not entered
    Make();
    Deliver(std::vector<double>(kBlocks, 1), {});
    Clear();
    Advance(500);
    EXPECT_EQ(Texts(r().variantNodes).size(), static_cast<size_t>(kBlocks * kVariants - 2));
    EXPECT_EQ(Texts(r().variantNodes)[3], "@node2.1");
    EXPECT_EQ(Texts(r().variantNodes)[4], "@node3.1");
    // ReduceBoundingBox, run by ITER, on each element of each clickable object.
    const std::vector<std::string> boxes = CallsOf("SETBOUNDINGBOX");
    EXPECT_EQ(boxes.size(), static_cast<size_t>(kBlocks * kVariants - 2 + kVariants));  // block 6's trackers 100 too
    EXPECT_EQ(boxes[0], "SETBOUNDINGBOX(@t1.1, 0, 0, 0, 0, 0, 0)");
    EXPECT_THAT(CallsOf("ITER")[0], StartsWith("ITER(@click1.1, id#11"));
    // A block without a value names no object: nothing is shrunk.
    Clear();
    _UNIPARAM empty(0);
    EXPECT_TRUE(r().ReduceBoundingBox(&empty));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(BuiltIsland, EveryBlockShowsItsVariantAndParksTheOthers) {
    for (int32_t b = 1; b <= kBlocks; ++b)
        for (int32_t v = 1; v <= kVariants; ++v) {
            const Object& node = NodeOf(b, v);
            EXPECT_EQ(node.shown, v == 1) << V(b, v);
            if (v != 1) {
                EXPECT_EQ(node.parent, parking.index) << V(b, v);
            }
        }
    EXPECT_EQ(NodeOf(1, 1).parent, anchors[0]->index);
    // Block 7 stands on block 6's shown variant, whichever of the two was shown last.
    EXPECT_EQ(NodeOf(kStacked, 1).parent, Find("click6.1@100").index);
    std::vector<std::string> targets;
    for (int32_t b = 1; b <= kBlocks; ++b) targets.push_back(b == kSubstituteBlock ? "@sub" : "@click" + V(b, 1));
    EXPECT_THAT(Texts(r().blockClickTargets), ElementsAreArray(targets));
}

TEST_F(BuiltIsland, ShowingABlockAttachesBurstsAndArmsItsVariant) {
    r().blockChoices.PileSet(2, N(3));
    r().blockToShow = r().blockIndex = N(2);
    NextRand({0});  // the sound's pick 1
    Run(C::kAffichBloc);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@node2.3, @anchor2)", "SETPOSITION(@node2.3, 5, 0, 0, 0)",
                                     StartsWith("FLOOR(0, "), "SOUNDSTART2(id#21, 50, 50, 80, 0, 0, 0, empty)",
                                     "FXSETPARAM(@fx15, 0, 0, -1000, -1000, -1000)",
                                     "FXSETPARAM(@fx2, 0, 100000, -1000, -1000, -1000)",
                                     "STARTLOGIC(id#15, 300, -1, empty)", "SHOW(@node2.3)", "SHOW(@click2.3)",
                                     StartsWith("SETPILEINDEX("),
                                     "CALLBACKONEVENT(@click2.3, 0, 1, id#9, aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(Num(r().chosenVariantIndex), 6);
    EXPECT_EQ(Texts(r().blockClickTargets)[1], "@click2.3");
    Clear();
    Advance(300);
    EXPECT_THAT(Calls(), ::testing::IsSupersetOf({"FXSETPARAM(@fx2, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(id#15)"}));
}

TEST_F(BuiltIsland, TheBlockSoundIsOneOfSevenPicks) {
    // A draw d picks 1 + floor(d x 6.99 / 100): 0 gives pick 1, 100 gives 7 (the default sound).
    const std::pair<int32_t, const char*> cases[] = {{0, "id#21"}, {32767, "id#23"}, {5000, "id#22"}, {26000, "id#24"}};
    for (const auto& [rand, sound] : cases) {
        r().blockToShow = r().blockIndex = N(1);
        NextRand({rand});
        Clear();
        Run(C::kAffichBloc);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(std::string("SOUNDSTART2(") + sound + ", 50, 50, 80, 0, 0, 0, empty)"))
            << rand;
    }
    EXPECT_EQ(Num(r().selectedVariant), 6);
}

TEST_F(BuiltIsland, LinksHangABlockOnAnotherWhicheverIsShownLast) {
    // +6: block 7's variant 2 on tracker 100 of block 6's current clickable object (variant 3 now,
    // though block 6 has not been shown again).
    r().blockChoices.PileSet(kBase, N(3));
    r().blockChoices.PileSet(kStacked, N(2));
    r().blockToShow = r().blockIndex = N(kStacked);
    Run(C::kAffichBloc);
    EXPECT_THAT(Calls()[0], StartsWith("GETTRACKER(@click6.3, 100, "));
    EXPECT_EQ(NodeOf(kStacked, 2).parent, Find("click6.3@100").index);
    // -7: block 6 on its anchor, and block 7's current node moved onto block 6's tracker 100.
    r().blockToShow = r().blockIndex = N(kBase);
    Clear();
    Run(C::kAffichBloc);
    EXPECT_THAT(Calls(), ::testing::IsSupersetOf({"SETPARENT(@node6.3, @anchor6)", "SETPARENT(@node7.2, @click6.3@100)",
                                                  "SETPOSITION(@node7.2, 5, 0, 0, 0)"}));
    EXPECT_EQ(NodeOf(kBase, 3).parent, anchors[kBase - 1]->index);
    EXPECT_EQ(Num(r().blockLink), kStacked);
}

TEST_F(BuiltIsland, TheMusicBlockPlaysNoBlockSoundAndStartsTheMusicAndTheLightBlockTheLook) {
    r().blockToShow = r().blockIndex = N(kMusicBlock);
    Run(C::kAffichBloc);
    EXPECT_THAT(CallsOf("FLOOR"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(StartsWith("SOUNDSTART2(id#25,"), StartsWith("SOUNDSTART2(id#29,")));
    EXPECT_THAT(CallsOf("STARTANIMFOG"), IsEmpty());
    // A block that is both: music first, then the look.
    r().lightBlock = N(kMusicBlock);
    Clear();
    Run(C::kAffichBloc);
    const std::vector<std::string> after = Names();
    const auto music = std::find(after.begin(), after.end(), "SOUNDSTOP");
    const auto look = std::find(after.begin(), after.end(), "STOPANIMPROC");
    ASSERT_NE(music, after.end());
    ASSERT_NE(look, after.end());
    EXPECT_LT(music, look);
}

// A click steps block b from variant `from` (free count, owned items as the island holds them).
struct Step {
    int32_t block;
    double from, to;
    const char* why;
};

TEST_F(BuiltIsland, AClickStepsTheBlockToItsNextFreeOrOwnedVariant) {
    const Step steps[] = {
        {1, 1, 2, "all free"},
        {1, 3, 1, "wraps from the last"},
        {8, 1, 2, "free"},
        {8, 2, 3, "803 owned"},
        {8, 3, 1, "wraps to the first"},
        {9, 2, 1, "903 not owned: on to the free 1"},
        {2, 1, 1, "nothing else allowed: stays"},
    };
    for (const Step& s : steps) {
        r().blockChoices.PileSet(s.block, N(s.from));
        r().translationBusy = N(1);
        Click(ShownClick(s.block));
        EXPECT_EQ(Choices()[s.block - 1], s.to) << s.why;
        EXPECT_EQ(Num(r().blockIndex), s.block) << s.why;
    }
    EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre(StartsWith("CHECKPILE("), "CHECKPILE([803, 902], 1000, 202, 0)",
                                                  "CHECKPILE([803, 902], 1000, 203, 0)"));
    // An owned code above the free variants: block 2 at 1 goes to 3 once 203 is owned.
    r().ownedItems = Numbers({803, 902, 203});
    r().blockChoices.PileSet(2, N(1));
    Click(ShownClick(2));
    EXPECT_EQ(Choices()[1], 3);
}

TEST_F(BuiltIsland, AClickShowsTheBlockAgainWithItsLabelsAndMovesTheAnchor) {
    Click(ClickOf(8, 1));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(9, no-id, 75, no-id, -100, 50, 55807, 0.15, 0.8, 0, 6000)"));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre("STARTANIMTRANSLATE2(@anchor8, 0, 300, 0, 0.2, 9, 1, empty, id#10)"));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@anchor8, 0, 1, 0, 360, 1, 0.18, 1, 1, empty, empty)"));
    EXPECT_EQ(NodeOf(8, 2).shown, true);
    EXPECT_EQ(NodeOf(8, 1).shown, false);
    EXPECT_EQ(Num(r().translationBusy), 1);
    // The step leaves its loop count (one step to variant 2) in the scratch value that the next
    // ambience run hands FLOOR.
    NextRand({0, 0});
    Clear();
    Run(C::kAmbiance);
    EXPECT_THAT(CallsOf("FLOOR"), ElementsAre("FLOOR(0, 1)"));
    // A second click while the anchor moves steps and shows, but starts no movement.
    Click(ClickOf(8, 2));
    EXPECT_EQ(Choices()[7], 3);
    EXPECT_EQ(CallsOf("DISPLAYLABEL").size(), 1u);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    Finish(C::kLibereTranslation);
    EXPECT_EQ(Num(r().translationBusy), 0);
    // Block 15 (one free variant): both labels, and it only rises by 20 without turning.
    Click(ClickOf(15, 1));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(9, no-id, 82, no-id, -100, 50, 55807, 0.15, 0.8, 0, 6000)",
                                                     "DISPLAYLABEL(10, no-id, 93, no-id, -100, 35, 55807, 0.15, 0.72, 0, 6000)"));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre("STARTANIMTRANSLATE2(@anchor15, 0, 20, 0, 0.2, 9, 1, empty, id#10)"));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@anchor15, 0, 1, 0, 0, 1, 0.18, 1, 1, empty, empty)"));
}

TEST_F(BuiltIsland, TheSubstituteObjectClicksForItsBlockAndAStrangerIsRefused) {
    Click(substitute);
    EXPECT_EQ(Choices()[kSubstituteBlock - 1], 2);
    // Hiding the block hides the substitute once per variant; showing shows and arms it.
    int hides = 0;
    for (const std::string& c : Calls()) hides += c == "HIDE(@sub)";
    EXPECT_EQ(hides, kVariants);
    EXPECT_TRUE(substitute.shown);
    Click(target);
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("CHECKPILE(")));
    EXPECT_EQ(Num(r().blockIndex), 0);
}

}  // namespace
}  // namespace island_test
