// The layout model as the display and the save see it: placement codes, footprints and cover
// entries, the save stream and the scores.
#include <cmath>

#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Fixture for tests that feed a stored layout in and read back what was created, written into the
// square entries or sent to the page.
class Layouts : public Editing {
protected:
    // The save stream's values, from the save question answered yes.
    std::vector<double> Save() {
        // Empties the call record first, so the items collected below come from this save alone.
        Clear();
        Press(*save, C::kQuestionEnregistrer);
        host.AnswerQuestion(1);
        std::vector<double> out;
        for (const std::string& item : PageItems()) {
            // Searching backwards from position 0 can match at the very start only, so this is a
            // prefix test. It doesn't stop the loop. The four characters of the prefix are then
            // cut off, so "30, -20000" yields -20000.
            EXPECT_EQ(item.rfind("30, ", 0), 0u) << item;
            out.push_back(std::stod(item.substr(4)));
        }
        return out;
    }
};

// A stored layout shown decodes each anchor into the object AffichObjet creates.
struct CodeCase {
    // The last digit of a code is the number of quarter turns: 4052 ends in 2, so 180 degrees, and
    // 9103 ends in 3, so 270. The digits before it pick the category and the item within it, 4 and
    // 05 in the first case.
    double code;
    int32_t templateRecord;
    double angle;
};

TEST_F(Layouts, PlacementCodesDecodeIntoTheItemAndItsQuarterTurns) {
    const CodeCase cases[] = {{4052, 89, 180}, {9103, 144, 270}, {1010, 55, 0}, {4071, 91, 90}};
    for (const CodeCase& k : cases) {
        SCOPED_TRACE(k.code);
        Clear();
        SendLayout(Layout({{400, k.code}}));
        EXPECT_THAT(CallsOf("CREATE2"), ElementsAre(Like("CREATE2(id#" + std::to_string(k.templateRecord) + ", @root, 1, 1, %)")));
        // The cast to int matters because the angle is a double, and to_string would print
        // 180.000000 where the recorded call has 180.
        EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                    ElementsAre(Like("STARTANIMROTATE(%, 0, 1, 0, " + std::to_string(static_cast<int>(k.angle)) +
                                     ", 1, 0, 1, 1, empty, empty)")));
        // A square in the last column is the edge case of the conversion: 400 is 15 * 25 + 25, so
        // a plain division and remainder by 25 would give column 0.
        EXPECT_EQ(Num(r().objectRow), 16);  // square 400: row 16, column 25
        EXPECT_EQ(Num(r().objectColumn), 25);
    }
}

// One anchor inside the grid and two in opposite corners. Square 27 has all eight neighbours,
// while 1 and 625 keep three each because the rest of the 3 x 3 block lies outside.
struct FootprintCase {
    int32_t anchor;
    std::vector<int32_t> covered;
};

TEST_F(Layouts, TheDisplayWritesTheCoverEntriesOfALargeObjectInsideTheGridOnly) {
    const FootprintCase cases[] = {{27, {1, 2, 3, 26, 28, 51, 52, 53}}, {1, {2, 26, 27}}, {625, {599, 600, 624}}};
    for (const FootprintCase& k : cases) {
        SCOPED_TRACE(k.anchor);
        SendLayout(Layout({{k.anchor, 3010}}));  // item 21: 3 x 3
        int32_t covered = 0;
        // The total is needed beside the list below: it catches a cover entry that wrapped to
        // another row. For anchor 1, row 2 and column 0 would land on square 25.
        for (int32_t p = 1; p <= kSquares; ++p) covered += Code(p) == -k.anchor;
        EXPECT_EQ(covered, static_cast<int32_t>(k.covered.size()));
        for (int32_t p : k.covered) EXPECT_EQ(Code(p), -k.anchor) << p;
        EXPECT_EQ(Code(k.anchor), 3010);
    }
}

TEST_F(Layouts, AnEntryOutsideTheCatalogueIsShownAsNothingButCountsAsAChange) {
    // Reset here, so that the 1 checked at the end can come from this layout alone, even though
    // none of its entries creates an object.
    r().layoutChanged = QelData(0.0);
    SendLayout(Layout({{5, 500}, {6, 99999}, {7, -3}}));  // 500 decodes to category 0
    EXPECT_THAT(CallsOf("CREATE2"), IsEmpty());
    EXPECT_EQ(Num(r().layoutChanged), 1);
}

TEST_F(Layouts, SavingAFreeLayoutSendsTheWholeStream) {
    r().layoutChanged = QelData(1.0);  // as after an edit: a free layout shows no object
    const std::vector<double> items = Save();
    // The length is 1 opening value, 625 squares, 10 tally counts, 90 stocks and 1 closing value.
    // The tally holds digits 1 to 9 first and digit 0 last, at index 635, so the stock of item k
    // stands at 635 + k.
    ASSERT_EQ(items.size(), 727u);
    EXPECT_EQ(items.front(), -20000);
    for (size_t p = 1; p <= 625; ++p) EXPECT_EQ(items[p], 0) << p;
    // Counts start at 1 and are sent negated, so -1 means that the digit never occurred.
    for (size_t d = 1; d <= 9; ++d) EXPECT_EQ(items[625 + d], -1) << d;
    EXPECT_EQ(items[635], -626);  // 625 free squares on top of the starting 1
    for (int32_t k = 1; k <= kItems; ++k) EXPECT_EQ(items[635 + static_cast<size_t>(k)], -10000 - StockOf(k)) << k;
    EXPECT_EQ(items.back(), -20001);
    EXPECT_EQ(Num(r().layoutChanged), 0);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37115, id#32)"));
}

TEST_F(Layouts, TheTallyCountsTheDigitsOfTheCodesAndCoveredSquaresAsFree) {
    SendLayout(Layout({{10, 4052}, {11, 99999}, {12, -10}}));
    std::vector<double> stock(kItems, 0.0);
    stock[0] = 15;
    SendStock(Numbers(stock));
    const std::vector<double> items = Save();
    ASSERT_EQ(items.size(), 727u);
    EXPECT_EQ(items[10], 4052);
    EXPECT_EQ(items[11], 99999);
    EXPECT_EQ(items[12], 0);  // a covered square is sent as free
    const std::vector<double> tally(items.begin() + 626, items.begin() + 636);
    // Digits 4, 5 and 2 of square 10 each raise their count from 1 to 2. The five nines of 99999
    // take that count from 1 to 6.
    EXPECT_THAT(tally, ElementsAre(-1, -2, -1, -2, -2, -1, -1, -1, -6, -624));
    EXPECT_EQ(items[636], -10015);  // stock 15
    EXPECT_EQ(items[637], -10000);  // stock 0
    // The tally stays in its attribute until the next save.
    EXPECT_EQ(Entry(host.read(*e, aid::AID_4_604), 9), 6);
}

// The first part calls the answer handler directly with values other than 1. Each must leave the
// change flag set, so the layout can still be saved later.
TEST_F(Layouts, NothingIsSentForANoOrForAnUnchangedLayout) {
    for (double answer : {0.0, 2.0, -1.0}) {
        r().layoutChanged = QelData(1.0);
        Clear();
        Run(C::kEnregistrer, {QelData(answer)});
        EXPECT_THAT(PageItems(), IsEmpty()) << answer;
        EXPECT_EQ(Num(r().layoutChanged), 1);
    }
    Save();
    // The first save cleared the change flag. The 7 is a mark that a rebuilt tally would
    // overwrite, so finding it afterwards shows that the second save stopped before counting.
    r().digitTally = Numbers({7});
    EXPECT_THAT(Save(), IsEmpty());  // unchanged since it was sent
    EXPECT_EQ(Entry(r().digitTally, 1), 7);
}

// One layout with the items the page must receive, without the closing one that follows every
// shown layout here.
struct ScoreCase {
    const char* name;
    std::map<int32_t, double> layout;
    double scoring;  // entry 2 of the settings
    std::vector<std::string> items;
};

TEST_F(Layouts, TheDisplayScoresCategorySixInTheCornerZoneAndTheCountedItemAnywhere) {
    std::map<int32_t, double> sixZone, fifteenZone, sixtyOne;
    // Rows 1 to 4 of columns 22 to 25, without the reserved square 23, which leaves fifteen
    // squares.
    const int32_t zone[] = {22, 24, 25, 47, 48, 49, 50, 72, 73, 74, 75, 97, 98, 99, 100};
    for (int32_t i = 0; i < 6; ++i) sixZone[zone[i]] = 6020;
    for (int32_t p : zone) fifteenZone[p] = 6020;
    for (int32_t p = 200; p < 261; ++p) sixtyOne[p] = 6010;
    std::map<int32_t, double> six2 = sixZone, fifteen2 = fifteenZone;
    six2[300] = six2[301] = 6010;
    fifteen2[300] = fifteen2[301] = 6010;
    // Each 6020 in the zone adds 100 and each 6010 adds 25. Item 93 joins both scores as the
    // second times 1000 plus the first: 50 * 1000 + 600 is 50600. Sixty-one counted items would
    // make 1525 and are held at 1500. A score of zero sends no item of its own.
    const ScoreCase cases[] = {
        {"six in the zone, two counted", six2, 1, {"90, 600", "8, 50", "93, 50600"}},
        {"fifteen: the cap itself", fifteen2, 1, {"90, 1500", "8, 50", "93, 51500"}},
        {"sixty-one counted, capped", sixtyOne, 1, {"8, 1500", "93, 1500000"}},
        {"one of each zone type", {{22, 6031}, {24, 6042}, {25, 6053}}, 1, {"90, 103", "93, 103"}},
        // Next to each edge of the zone, and its reserved square 23.
        {"outside the zone",
         {{21, 6020}, {23, 6020}, {26, 6020}, {46, 6020}, {51, 6020}, {71, 6020}, {76, 6020}, {96, 6020},
          {101, 6020}, {123, 6020}},
         1,
         {}},
        {"no scoring", six2, 0, {}},
    };
    for (const ScoreCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Assigned in place to change the scoring entry without building the grid again, which
        // would add its own creations to the count below.
        r().settingsIn = Numbers({8, k.scoring, 0});
        Clear();
        SendLayout(Layout(k.layout));
        std::vector<std::string> items = PageItems();
        items.pop_back();  // (20, 2)
        EXPECT_EQ(items, k.items);
        EXPECT_THAT(CallsOf("CREATE2"), SizeIs(k.layout.size()));  // shown whatever the score
    }
}

TEST_F(Layouts, WithoutAGridNoScoreIsReportedAndTheDefaultLayoutScoresNothing) {
    r().sceneMode = QelData(1.0);
    Clear();
    SendLayout(Layout({{22, 6020}}));
    EXPECT_THAT(PageItems(), ElementsAre("20, 2"));
    // The score is still worked out in mode 1; what is left out is the report to the page.
    EXPECT_EQ(Num(r().zoneScore), 100);
    r().sceneMode = QelData(0.0);
    // The empty layout removes the 6020 on square 22. The default layout overlays its own squares
    // and would otherwise leave that object in place to score.
    SendLayout(Layout({}));
    Clear();
    DefaultLayout();
    EXPECT_THAT(PageItems(), ElementsAre("20, 2"));
    EXPECT_EQ(Num(r().zoneScore), 0);
    EXPECT_EQ(Num(r().itemScore), 0);
}

}  // namespace
