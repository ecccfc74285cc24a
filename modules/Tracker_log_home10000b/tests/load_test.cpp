// Loading the room, the home data and the build, the band, the menu, the instructions and the
// music.
#include "home_fixture.h"

using namespace home_test;

namespace {

// Follows the room from activation to a built home, then tests the band, menu, instructions and
// music. Activation starts a 500 ms timer; each of the two page signals sets a seen flag, and the
// first timer run that finds both flags builds the home and stops the timer. Tests on Load call
// Make themselves because they check that timing, while Menu starts from a home already built.
// Time moves only through Advance, so runs can be pinned to the millisecond.
class Load : public Home {};

TEST_F(Load, OnLoadReportsTheStartSetsTheCameraAndTheButtonsAndStartsTwoTimers) {
    // Flags 0 spawn the room and write its piles without activating it, so after the Clear the
    // trace holds only what flag 2 causes.
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = {
        "HIDE(@ready)",
        "GETUSERSID(empty)",
        "CALLBACKONEVENT(@exitButton, 0, 1, id#55, aid:0x100B5, aid:0x100B7)",
        "QELLOGTOASP(no-id, 10, 1)",
        "QELLOGTOASP(no-id, 20, 1)",
        "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 100, 0, 1, 0, 0)",
        "GETPILESIZE(" + host.Describe(r().blockObjects, e) + ", empty, empty)"};
    for (int32_t b = 1; b <= 13; ++b) {
        const std::string button = "@button" + std::to_string(b);
        expected.push_back("SETGRAVITY(" + button + ", 0)");
        // Button 13 is scaled 1.5 times as large as the others: 0.24 * 1.5 = 0.36, 0.12 * 1.5 =
        // 0.18, 0.036 * 1.5 = 0.054.
        expected.push_back("STARTANIMSCALE(" + button + (b == 13 ? ", 0.36, 0.18, 0.054" : ", 0.24, 0.12, 0.036") +
                           ", 0, 1, 1, empty, empty)");
    }
    expected.push_back("STARTLOGIC(id#62, 40000, -1, empty)");
    expected.push_back("STARTLOGIC(id#61, 500, -1, empty)");
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(ready->shown);
    EXPECT_TRUE(r().userObject == Obj(host.User()));
    EXPECT_TRUE(r().exitButton == Obj(*exitButton));
    EXPECT_EQ(Num(r().blockCount), 13);
}

TEST_F(Load, TheRoomWaitsForBothSignalsAndIsBuiltOnceAtTheNextRun) {
    Make();
    // Four timer runs pass with neither signal seen.
    Advance(2000);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());  // waiting: every 500 ms, nothing
    // The data is a leading 0, the band, twelve choices and the model. The model becomes the
    // thirteenth choice, so twelve values sent give thirteen entries.
    SendHomeData(HomeData(3, 2, {2, 1, 4, 1, 1, 1, 2, 1, 1, 1, 1, 1}), false);
    EXPECT_THAT(Choices(), ElementsAre(2, 1, 4, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2));
    EXPECT_EQ(Num(r().homeModel), 2);
    // The index is the model minus 1, and the same number is written to the peer.
    EXPECT_EQ(Num(r().homeModelIndex), 1);
    EXPECT_EQ(Num(peer->attributes[aid::AID_2_305]), 1);
    // A signal that has been taken is reset to -1; the seen flag is what the timer run goes by.
    EXPECT_EQ(Num(r().homeDataSignal), -1);
    EXPECT_EQ(Num(r().homeDataSeen), 1);
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());  // the second signal is still missing
    Write(aid::AID_3_195, QelData(1.0));
    EXPECT_EQ(Num(r().secondSignal), -1);
    EXPECT_EQ(Num(r().secondSignalSeen), 1);
    Clear();
    // The clock stands on a multiple of 500 ms, so the next run is exactly 500 ms away: silent at
    // 499, built one millisecond later.
    Advance(499);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    const std::vector<std::string> calls = Calls();
    // The three-element range below would run past the end of a shorter trace.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 3),
                ElementsAre("STOPLOGIC(id#61)", "SHOW(@home2)", "HIDE(@home1)"));
    EXPECT_EQ(calls.back(), "SHOW(@ready)");
    EXPECT_TRUE(r().homeObject == Obj(*home2));
    // The band: colour 3 on both home objects, kinds 1 and 2.
    std::vector<std::string> band;
    for (const char* h : {"@home1", "@home2"})
        for (int kind : {1, 2})
            band.push_back(std::string("STARTANIMCOLOR(") + h + ", 0, 9, 0, " + std::to_string(kind) +
                           ", empty, empty, empty, empty, empty, 0, 0, 1, empty, empty, 0, 1, 1, empty, empty)");
    std::vector<std::string> colours = CallsOf("STARTANIMCOLOR");
    // Only the last four colour calls are compared, since the band is painted after any other
    // colouring of the build.
    EXPECT_EQ(std::vector<std::string>(colours.end() - 4, colours.end()), band);
    // Once built it stays built: no further run, whatever comes later.
    Clear();
    // The new data asks for model 1 and homeModel follows, but homeObject stays on home2 because
    // the timer that builds has been stopped.
    SendHomeData(HomeData(3, 1));
    Advance(2000);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
    EXPECT_EQ(Num(r().homeModel), 1);  // the data is taken over all the same
    EXPECT_EQ(Num(peer->attributes[aid::AID_2_305]), 0);
    EXPECT_TRUE(r().homeObject == Obj(*home2));
}

// The catalogue holds blocks 1 to 7's choices block after block; a block object lacking a
// tracker ends that block's scan there, even where later trackers exist, and the next block
// follows at once.
TEST_F(Load, TheCatalogueTakesEachBlocksChoicesInOrderAndAMissingTrackerEndsItsBlock) {
    // With number 0 the object no longer answers to tracker 3. Block 2 then yields choices 1 and 2
    // only, and the catalogue holds 49 - 3 = 46 entries.
    host.FindObject("t2.3")->tracker = 0;  // block 2 keeps its trackers 1, 2, 4 and 5
    Make();
    SendHomeData(HomeData());
    Clear();
    Advance(500);
    std::vector<std::string> expected;
    for (int32_t b = 1; b <= 7; ++b)
        for (int32_t c = 1; c <= kCounts[b - 1] && !(b == 2 && c == 3); ++c)
            expected.push_back("@choice" + std::to_string(b) + "." + std::to_string(c));
    std::vector<std::string> catalogue;
    // Pile entries count from 1, so the size itself is the last valid index.
    for (int32_t n = 1; n <= r().catalogueObjects.PileSize(); ++n) {
        QelData entry;
        r().catalogueObjects.PileEntry(n, entry);
        catalogue.push_back(host.Describe(entry, e));
    }
    EXPECT_EQ(catalogue, expected);
    // Block 2 asks for trackers 1 to 3 and no further; block 8 is asked for none.
    std::vector<std::string> asked;
    // Each call is cut at its second comma, which keeps the block and the tracker number and drops
    // the result argument.
    for (const std::string& c : CallsOf("GETTRACKER"))
        if (c.rfind("GETTRACKER(@block2, ", 0) == 0 || c.rfind("GETTRACKER(@block8, ", 0) == 0)
            asked.push_back(c.substr(0, c.find(',', c.find(',') + 1)));
    EXPECT_THAT(asked, ElementsAre("GETTRACKER(@block2, 1", "GETTRACKER(@block2, 2", "GETTRACKER(@block2, 3"));
}

TEST_F(Load, TheSignalsMayComeInEitherOrderAndAnyOtherValueOfThemDoesNothing) {
    Make();
    Write(aid::AID_3_195, QelData(1.0));
    Write(aid::AID_3_30, QelData(2.0));  // not 1: the data is not taken
    // A value other than 1 leaves the seen flag at -1 and is not reset, so the 2 is still there.
    EXPECT_EQ(Num(r().homeDataSeen), -1);
    EXPECT_EQ(Num(r().homeDataSignal), 2);
    Write(aid::AID_4_30, Numbers(HomeData()));
    Write(aid::AID_3_30, QelData(1.0));
    Clear();
    Advance(500);
    EXPECT_THAT(CallsOf("SHOW"), Contains("SHOW(@home1)"));
}

struct BandCase {
    double number;
    std::vector<double> main;  // the main colour afterwards
    bool defaultLook;
};

TEST_F(Load, TheBandTakesItsColourOrItsDefaultLook) {
    // The colour goes by the whole part, but the default look by the number itself being above 6.
    // So 5.7 takes colour 5; 6.5 sets the main colour to black as 6 does, yet shows the default
    // look; -1.5 matches no colour, keeps the old main colour and paints it.
    const BandCase cases[] = {
        {0, {1, 1, 0.1}, false}, {1, {1, 0.3, 0}, false}, {2, {0, 1, 0}, false}, {3, {0, 0, 1}, false},
        {4, {1, 0, 0}, false}, {6, {0, 0, 0}, false}, {5.7, {0.4, 0, 1}, false},
        {7, {0.25, 0.5, 0.75}, true}, {6.5, {0, 0, 0}, true}, {-1.5, {0.25, 0.5, 0.75}, false},
    };
    Make();
    for (const BandCase& k : cases) {
        // No band colour equals 0.25, 0.5, 0.75, so a main colour left untouched can be told from
        // one that was set.
        r().mainRed = QelData(0.25);
        r().mainGreen = QelData(0.5);
        r().mainBlue = QelData(0.75);
        Write(aid::AID_4_30, Numbers({0, k.number}));
        Clear();
        Run(C::kModifBandeau);
        EXPECT_THAT((std::vector<double>{Num(r().mainRed), Num(r().mainGreen), Num(r().mainBlue)}),
                    ElementsAreArray(k.main))
            << k.number;
        std::vector<std::string> expected;
        auto colour = [&](const char* h, int kind, const std::string& rgb) {
            expected.push_back(std::string("STARTANIMCOLOR(") + h + ", 0, 9, 0, " + std::to_string(kind) +
                               ", empty, empty, empty, empty, empty, " + rgb + ", empty, empty, 0, 1, 1, empty, empty)");
        };
        char rgb[64];
        // %g gives the trace's number form, such as 0.1 or 1 without trailing zeros.
        std::snprintf(rgb, sizeof rgb, "%g, %g, %g", k.main[0], k.main[1], k.main[2]);
        for (const char* h : {"@home1", "@home2"}) {
            // The default look has fixed colours and adds kind 4; otherwise the main colour goes
            // to kinds 1 and 2 alone.
            if (k.defaultLook) {
                colour(h, 1, "0.6, 0.29, 0");
                colour(h, 2, "0, 0, 0");
                colour(h, 4, "1, 1, 0");
            } else {
                colour(h, 1, rgb);
                colour(h, 2, rgb);
            }
        }
        EXPECT_EQ(Calls(), expected) << k.number;
    }
}

class Menu : public BuiltHome {};

// Page one shows blocks 1 to 6, page two blocks 7 to 11, with one label call after each SHOW.
// Blocks 12 and 13 are never touched.
TEST_F(Menu, TheMenuButtonTurnsTheTwoPagesInTurn) {
    const std::string label1 = "DISPLAYLABEL(9, no-id, 24, no-id, -100, 35, 55807, 0.5, 0.75, 8, 6000)";
    const std::string label2 = "DISPLAYLABEL(9, no-id, 25, no-id, -100, 35, 55807, 0.5, 0.75, 8, 6000)";
    std::vector<std::string> first, second;
    for (int32_t b = 1; b <= 11; ++b) {
        const std::string block = "@block" + std::to_string(b);
        if (b <= 6) {
            first.insert(first.end(), {"SHOW(" + block + ")", label1});
            second.push_back("HIDE(" + block + ")");
        } else {
            first.push_back("HIDE(" + block + ")");
            second.insert(second.end(), {"SHOW(" + block + ")", label2});
        }
    }
    // The third click must bring the first page back.
    for (int click = 0; click < 3; ++click) {
        Clear();
        host.Click(*menu);
        EXPECT_EQ(Calls(), click % 2 == 0 ? first : second) << click;
        EXPECT_EQ(Num(r().menuPage), click % 2 == 0 ? 1 : 0);
    }
}

TEST_F(Menu, TheInstructionsShowFiveTextsInTurn) {
    for (int run = 0; run < 6; ++run) {
        Clear();
        Run(C::kAffichConsign);
        // Runs 0 to 4 show texts 18 to 22 and run 5 shows 18 again, which leaves the step at 1.
        EXPECT_THAT(Calls(), ElementsAre("DISPLAYLABEL(8, no-id, " + std::to_string(18 + run % 5) +
                                         ", no-id, -100, 35, 16777215, 0.5, 0.97, 8, 6000)"));
    }
    EXPECT_EQ(Num(r().instructionStep), 1);
}

TEST_F(Load, TheMusicPlaysItsTwoPiecesInTurnEveryFortySeconds) {
    Make();
    Advance(39999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    // 39999 + 80001 = 120000 ms, so the timer fires at 40, 80 and 120 s: pieces 70, 71, 70.
    Advance(80001);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#70, 50, 50, 90, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#71, 50, 50, 90, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#70, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_TRUE(Pending(C::kGestionMusic));
    // A track number written from outside plays nothing.
    r().musicTrack = QelData(2.0);
    Clear();
    Run(C::kGestionMusic);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
