// The tower's tune, the strokes of the bells and their swings, and the sequence test.
#include "room_fixture.h"

using namespace room_test;

namespace {

const std::vector<int32_t> kTuneBells = {3, 1, 2, 4, 4, 2, 1, 3, 1, 3, 2, 4, 4, 2, 1, 3};
const char* const kPitch[] = {"", "134.5434264, 59", "119.8645662, 53", "106.7871883, 47", "80, 41"};

class Bells : public LoadedRoom {
protected:
    void Strike(int32_t bell) { Click(2 + bell); }
    // The bells the room sounded, in order, from the pitches of its SOUNDSTART2 calls.
    std::vector<int32_t> Rung() const {
        std::vector<int32_t> out;
        for (const std::string& c : CallsOf("SOUNDSTART2"))
            for (int32_t b = 1; b <= 4; ++b)
                if (c.rfind(std::string("SOUNDSTART2(id#3, ") + kPitch[b] + ", 90, 0, 0, 0, ", 0) == 0) out.push_back(b);
        return out;
    }
};

TEST_F(Bells, TheTuneArmsSixteenStrokesAtOnceEachOnAnEntryOfItsOwn) {
    Run(C::kMelodieCloche);
    const std::pair<int32_t, int32_t> strokes[] = {
        {12, 100},   {10, 1100},  {11, 2100},  {13, 3100},  {17, 4600},  {15, 5600},  {14, 6600},  {16, 7600},
        {18, 9100},  {20, 10100}, {19, 11100}, {21, 12100}, {25, 13600}, {23, 14600}, {22, 15600}, {24, 16600}};
    std::vector<std::string> expected = {"STOPLOGIC(id#9)"};
    for (const auto& [key, ms] : strokes)
        expected.push_back("STARTLOGIC(" + Key(key) + ", " + std::to_string(ms) + ", -1, empty)");
    EXPECT_EQ(Calls(), expected);
    Clear();
    Advance(16600);
    EXPECT_EQ(Rung(), kTuneBells);
    // The strokes of the first group swing their bells, the twelve others only sound.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), SizeIs(1));  // the first swing never ends here
    EXPECT_FALSE(Pending(C::kSonneCloche3quater));
    // The tune's strokes never enter the window.
    EXPECT_EQ(Num(r().stroke16), 0);
    EXPECT_EQ(Num(r().tuneSolved), 0);
}

TEST_F(Bells, ASecondTuneWhileTheFirstIsPendingDoublesNoStroke) {
    Run(C::kMelodieCloche);
    Advance(50);
    Run(C::kMelodieCloche);  // each entry keeps its pending run and its time
    Clear();
    Advance(16549);
    EXPECT_EQ(Rung(), std::vector<int32_t>(kTuneBells.begin(), kTuneBells.end() - 1));
    Advance(1);
    EXPECT_EQ(Rung(), kTuneBells);
    Clear();
    Advance(20000);
    EXPECT_THAT(Rung(), IsEmpty());
}

TEST_F(Bells, AFullStrokeSwingsItsBellOnceUntilTheSwingEnds) {
    const struct {
        int32_t bell;
        std::string tilt, slide;
    } swings[] = {{1, "@o15", "@o19, 0, 0, 1.5, 0.1,"},
                  {2, "@o16", "@o20, 0, 0, 1.5, 0.12,"},
                  {3, "@o17", "@o21, 0, 0, 1.5, 0.14,"},
                  {4, "@o18", "@o22, 0, 0, 1.5, 0.16,"}};
    for (const auto& s : swings) {
        r().soundHandle = QelData(81.0);
        r().animHandle = QelData(82.0);
        Clear();
        Strike(s.bell);
        // Each call is given the handle the one before kept: the tilt the slide's.
        const int32_t tilt = host.endingIn(*e, C::kfinSonneCloche);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(*, 81)")));
        EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                    ElementsAre("STARTANIMROTATE(" + s.tilt + ", 1, 0, 0, -7, 1, 0.1, 9, 1, 82, id#26)"));
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                    ElementsAre("STARTANIMTRANSLATE2(" + s.slide + " 10, 10, " + std::to_string(tilt) + ", empty)"));
        EXPECT_EQ(Num(r().soundHandle), Latest("SOUNDSTART2"));
        EXPECT_EQ(Num(r().animHandle), Latest("STARTANIMTRANSLATE2"));
        EXPECT_EQ(Num(r().bellSwinging), 1);
        // Another stroke while it swings sounds, does not swing, and is recorded as its own bell.
        Clear();
        Strike(5 - s.bell);
        EXPECT_EQ(Rung(), std::vector<int32_t>{5 - s.bell});
        EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
        EXPECT_EQ(Num(r().stroke16), 5 - s.bell);
        EXPECT_EQ(Num(r().stroke15), s.bell);
        host.FinishAll();  // the tilt ends: finSonneCloche
        EXPECT_EQ(Num(r().bellSwinging), 0);
    }
}

TEST_F(Bells, TheSoundOnlyStrokesRingTheirBellAndNothingElse) {
    const std::pair<int32_t, int32_t> strokes[] = {
        {C::kSonneCloche1bis, 1},    {C::kSonneCloche2bis, 2},    {C::kSonneCloche3bis, 3},    {C::kSonneCloche4bis, 4},
        {C::kSonneCloche1ter, 1},    {C::kSonneCloche2ter, 2},    {C::kSonneCloche3ter, 3},    {C::kSonneCloche4ter, 4},
        {C::kSonneCloche1quater, 1}, {C::kSonneCloche2quater, 2}, {C::kSonneCloche3quater, 3}, {C::kSonneCloche4quater, 4}};
    for (const auto& [key, bell] : strokes) {
        r().soundHandle = QelData(5.0);
        Clear();
        Run(key);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(key) + ")",
                                         std::string("SOUNDSTART2(id#3, ") + kPitch[bell] + ", 90, 0, 0, 0, 5)"));
        EXPECT_EQ(Num(r().bellSwinging), 0);
        EXPECT_EQ(Num(r().workIndex), 0);
    }
}

struct SequenceCase {
    const char* what;
    std::vector<int32_t> strokes;
    bool solved;
};

TEST_F(Bells, OnlyTheLastSixteenStrokesCountAndTheyMustBeTheTune) {
    std::vector<int32_t> extra = {4, 4, 1};
    extra.insert(extra.end(), kTuneBells.begin(), kTuneBells.end());
    std::vector<int32_t> fifteen(kTuneBells.begin() + 1, kTuneBells.end());
    std::vector<int32_t> wrong = kTuneBells;
    wrong[8] = 2;
    std::vector<int32_t> after = kTuneBells;
    after.push_back(3);
    const SequenceCase cases[] = {
        {"the tune", kTuneBells, true},
        {"the tune after other strokes", extra, true},
        {"fifteen strokes", fifteen, false},
        {"one stroke wrong", wrong, false},
        {"one stroke more", after, true},  // the flag stays once set
        {"the tune shifted by one", {1, 2, 4, 4, 2, 1, 3, 1, 3, 2, 4, 4, 2, 1, 3, 3}, false},
    };
    QelData C::*const window[] = {&C::stroke1,  &C::stroke2,  &C::stroke3,  &C::stroke4,  &C::stroke5,  &C::stroke6,
                                  &C::stroke7,  &C::stroke8,  &C::stroke9,  &C::stroke10, &C::stroke11, &C::stroke12,
                                  &C::stroke13, &C::stroke14, &C::stroke15, &C::stroke16};
    for (const SequenceCase& k : cases) {
        for (QelData C::*stroke : window) r().*stroke = QelData(0.0);  // as Init left them
        r().tuneSolved = QelData(0.0);
        for (int32_t b : k.strokes) Strike(b);
        EXPECT_EQ(Num(r().tuneSolved), k.solved ? 1 : 0) << k.what;
    }
}

TEST_F(Bells, AStrikeInTheFirstGroupCancelsThatBellsStrokeOfTheTuneAndNoLaterOne) {
    Run(C::kMelodieCloche);
    Advance(1500);  // the tune's bells 3 and 1 have sounded
    Strike(2);      // before the tune's bell 2 at 2100
    Strike(1);      // bell 1's own stroke came already: nothing to cancel
    Clear();
    Advance(15100);
    std::vector<int32_t> rest(kTuneBells.begin() + 3, kTuneBells.end());  // from bell 4 at 3100 on
    EXPECT_EQ(Rung(), rest);
    // The window holds the strikes alone.
    EXPECT_EQ(Num(r().stroke15), 2);
    EXPECT_EQ(Num(r().stroke16), 1);
    EXPECT_EQ(Num(r().stroke14), 0);
}

TEST_F(Bells, ATuneWhileTheLiftRunsAndStrikesOfThePlayerPlayTogether) {
    Click(1);  // lever 1: the lift and the tune
    Advance(4000);
    Clear();
    for (int32_t b : kTuneBells) Strike(b);
    EXPECT_EQ(Num(r().tuneSolved), 1);
    EXPECT_EQ(Rung().size(), 16u);
}

}  // namespace
