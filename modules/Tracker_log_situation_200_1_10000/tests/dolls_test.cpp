// A doll clicked or a look delivered: the sound and particles, the preview shown, the relook.
#include "makeover_fixture.h"

using namespace makeover_test;

namespace {

// Replays a doll click or a look delivery on an already loaded room and compares the engine calls
// the host recorded, as text, with the expected ones. Click, Deliver, Write and Run set things
// off; Calls and CallsOf then read the record, which Clear empties so that a later step is judged
// alone. The room's members are checked beside the calls, because the chosen doll, the preview
// flag and the look signal carry over from one action to the next.
class Dolls : public LoadedMakeover {
protected:
    // The skin and hair colourings and the textures the player got, in call order.
    std::vector<std::string> OnPlayer(const std::string& name) const {
        std::vector<std::string> out;
        // Finding the prefix at position 0 means the call starts with it; the comma after @user
        // keeps a longer object name from matching.
        for (const std::string& c : CallsOf(name))
            if (c.rfind(name + "(@user,", 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(Dolls, ClickingDollSixShowsItsPreviewAndDressesThePlayerAndBothPreviewsInLookSix) {
    Click(6);
    const std::vector<std::string> calls = Calls();
    // Seven calls are sliced off below, so a shorter record has to stop the test before begin() +
    // 7 runs past the end.
    ASSERT_GE(calls.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 7),
                ElementsAre("SOUNDSTART2(id#43, 50, 50, 80, 0, 0, 150, empty)",
                            "FXSETPARAM(@o11, 0, 10000, -1000, -1000, -1000)",
                            "FXSETPARAM(@o12, 0, 200000, -1000, -1000, -1000)", "STARTLOGIC(id#29, 1000, -1, empty)",
                            Like("CHECKPILE([@o1, *], 1000, @o6, %)"), "HIDE(@o9)", "SHOW(@o10)"));
    EXPECT_EQ(Num(r().choixPoupee), 6);
    EXPECT_EQ(Num(r().secondPreview), 1);
    const std::vector<std::string> colours = OnPlayer("STARTANIMCOLOR");
    ASSERT_EQ(colours.size(), 6u);
    // Doll k's skin starts at k / 10 and its hair is 0.53 + 0.051 * k on all three channels, so
    // doll 6 gives 0.6 and 0.836.
    EXPECT_EQ(colours.front(), Colour("@user", 5, "0.6, 0.61, 0.62"));
    EXPECT_EQ(colours.back(), Colour("@user", 8, "0.836, 0.836, 0.836"));
    const std::vector<std::string> textures = OnPlayer("CHANGETEXTURE");
    ASSERT_EQ(textures.size(), 16u);
    // Each doll owns four consecutive textures from 1000 + 4 * (k - 1) + 1, which makes 1021 to
    // 1024 for doll 6.
    EXPECT_EQ(textures.front(), "CHANGETEXTURE(@user, 0, 2, 0, 0, 1021)");
    EXPECT_EQ(textures.back(), "CHANGETEXTURE(@user, 0, 31, 0, 0, 1024)");
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 18u);  // 15 skin and 3 hair colourings
    EXPECT_EQ(CallsOf("CHANGETEXTURE").size(), 48u);
    EXPECT_EQ(CallsOn(O(kPreview1), "CHANGETEXTURE"), 16u);  // the hidden preview too
    Clear();
    // The particle timer was started with 1000 and repeats, so its first tick must both zero the
    // effects and stop the timer itself.
    Advance(1000);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@o11, 0, 0, -1000, -1000, -1000)",
                                     "FXSETPARAM(@o12, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(id#29)"));
    EXPECT_FALSE(Pending(C::kStopParticle));
}

TEST_F(Dolls, DollsOneToFourShowPreviewOneAndFiveToEightPreviewTwo) {
    struct Case {
        int32_t doll;
        const char* hidden;
        const char* shown;
        double second;
    };
    // Dolls 4 and 5 sit on either side of the switch and 1 and 8 are the ends; in this order each
    // click after the first has to swap the preview the previous one left.
    for (const Case& c : {Case{4, "HIDE(@o10)", "SHOW(@o9)", 0}, Case{5, "HIDE(@o9)", "SHOW(@o10)", 1},
                          Case{1, "HIDE(@o10)", "SHOW(@o9)", 0}, Case{8, "HIDE(@o9)", "SHOW(@o10)", 1}}) {
        SCOPED_TRACE(c.doll);
        Clear();
        Click(c.doll);
        EXPECT_THAT(CallsOf("HIDE"), ElementsAre(c.hidden));
        EXPECT_THAT(CallsOf("SHOW"), ElementsAre(c.shown));
        EXPECT_EQ(Num(r().secondPreview), c.second);
    }
}

TEST_F(Dolls, ADeliveryWithoutADollRecoloursOnlyTheHeadwearAndIsConsumed) {
    // Gives choixPoupee a known 2, so the check below can tell that the delivery left the choice
    // alone.
    Click(2);
    Clear();
    Deliver(-1, 3);
    EXPECT_THAT(
        CallsOf("STARTANIMCOLOR"),
        ElementsAre(Colour("@user", 9, "0, 0, 1", 1), Colour("@user", 9, "0, 0, 1", 2), Colour("@o9", 9, "0, 0, 1", 1),
                    Colour("@o9", 9, "0, 0, 1", 2), Colour("@o10", 9, "0, 0, 1", 1), Colour("@o10", 9, "0, 0, 1", 2)));
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
    EXPECT_EQ(Num(r().choixPoupee), 2);
    EXPECT_EQ(Num(r().lookSignal), -1);
    EXPECT_EQ(Posts(), 1u);  // the delivery's own; consuming it posts nothing
}

TEST_F(Dolls, ADeliveryOfDollSevenColoursTheHeadwearBeforeTheRelook) {
    Deliver(7, 0);
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(calls.front(), Colour("@user", 9, "1, 1, 0.1", 1));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@o10)"));
    EXPECT_EQ(Num(r().choixPoupee), 7);
    EXPECT_EQ(Num(r().secondPreview), 1);
    const std::vector<std::string> colours = OnPlayer("STARTANIMCOLOR");
    ASSERT_EQ(colours.size(), 8u);  // 2 headwear, 5 skin, 1 hair
    // The two headwear channels take indexes 0 and 1, so index 2 is the first skin part.
    EXPECT_EQ(colours[2], Colour("@user", 5, "0.7, 0.71, 0.72"));
    EXPECT_EQ(Num(r().lookSignal), -1);
}

TEST_F(Dolls, OtherSignalValuesAndOtherKindThreeWritesChangeNothing) {
    for (const auto& [a, v] : {std::pair{aid::AID_3_30, 2.0}, {aid::AID_3_743, 1.0}}) {
        Clear();
        Write(a, QelData(v));
        EXPECT_THAT(Calls(), IsEmpty()) << a;
    }
    // The 2 stays as written, whereas a delivery that is acted on puts the signal back to -1.
    EXPECT_EQ(Num(r().lookSignal), 2);
}

TEST_F(Dolls, AClickOnAnObjectThatIsNoDollDressesNothing) {
    r().clicked = Obj(*objects[kExit]);
    Clear();
    Run(C::kClicPoupee);
    // Loading leaves 9 here, so 0 shows that the click overwrote the choice even though the object
    // was not found among the dolls.
    EXPECT_EQ(Num(r().choixPoupee), 0);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

}  // namespace
