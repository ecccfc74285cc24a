// The catalogue: one item shown on its square, the category and type clicks and the stock
// numbers.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Exercises the catalogue in two ways: placing one item by running the display method on members
// set by hand, and clicking category and type buttons through Press, which stores the clicked
// object and runs the handler. The base fixture leaves each test in edit mode with the timers
// stopped and an empty trace. Expectations compare the engine calls recorded since the last Clear,
// often with their exact arguments, and the editor's members afterwards.
class Catalogue : public Editing {
protected:
    // Fills the inputs of AffichObjet without a click or a layout. The square is passed separately
    // and has to agree with row and column, (row - 1) * 25 + column. The trace is cleared last, so
    // only this run's calls are compared.
    void Show(double category, double type, double turns, double column, double row, int32_t square) {
        r().objectCategory = QelData(category);
        r().objectType = QelData(type);
        r().objectQuarterTurns = QelData(turns);
        r().objectColumn = QelData(column);
        r().objectRow = QelData(row);
        r().objectLevel = QelData(0.0);
        r().squareIndex = QelData(static_cast<double>(square));
        Clear();
        Run(C::kAffichObjet);
    }
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYNUMBER"); }
    // Builds the exact call text, with x printed as %.10g like the other numbers: label 3 stands
    // at 0.05 + 0.09 * 2 = 0.23. The default duration fits a number that stays; the clearing test
    // passes 1.
    static std::string Label(int32_t i, double stock, double size, double colour, int32_t duration = -1) {
        char x[32];
        std::snprintf(x, sizeof x, "%.10g", LabelX(i));
        char text[256];
        std::snprintf(text, sizeof text, "DISPLAYNUMBER(%d, %.10g, %.10g, %.10g, %s, 0.075, 8, %d)", i, stock, size,
                      colour, x, duration);
        return text;
    }
};

TEST_F(Catalogue, AnItemIsCreatedShownWeightlessPlacedTurnedAndAttachedToItsSquare) {
    // Row 2, column 3 is square 28. The expected values follow: template 44 + 40 + 7 = 91,
    // position -200 * 2 = -400 and 200 * 1 = 200, and three quarter turns make 270 degrees. The
    // order counts too: the tile is the parent first and the square last.
    Show(4, 7, 3, 3, 2, 28);
    EXPECT_THAT(Calls(), ElementsAre(Like("CREATE2(id#91, @root, 1, 1, %)"), "SHOW(@created:id#91)",
                                     "SETPESANT(@created:id#91, 0)", "SETPOSITION(@created:id#91, 3, -400, 0, 200)",
                                     "STARTANIMROTATE(@created:id#91, 0, 1, 0, 270, 1, 0, 1, 1, empty, empty)",
                                     "SETPARENT(@created:id#91, " + TileName(28) + ")",
                                     "SETPARENT(@created:id#91, " + SquareName(28) + ")"));
    EXPECT_EQ(r().gridPart, Obj(Tile(28)));
    EXPECT_EQ(r().objectSquare, Obj(Square(28)));
    // Enregistrer sends nothing while this flag is 0, so showing an item is what makes a later
    // save go out.
    EXPECT_EQ(Num(r().layoutChanged), 1);
}

struct TemplateCase {
    double category, type;
    int32_t record;  // 0: nothing created
};

TEST_F(Catalogue, TheTemplateIsRecord44PlusTenCategoriesPlusTheTypeInsideTheNineByTenShape) {
    // Fractions are dropped before the sum, so 2.9 and 3.5 count as 2 and 3: 44 + 20 + 3 = 67. The
    // last five cases each step outside categories 1 to 9 or types 1 to 10.
    const TemplateCase cases[] = {{1, 1, 55}, {4, 7, 91}, {9, 10, 144}, {2.9, 3.5, 67}, {0, 1, 0},
                                  {10, 1, 0}, {1, 0, 0},  {1, 11, 0},   {-0.5, 1, 0}};
    for (const TemplateCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.category << "/" << k.type);
        // Show leaves this flag alone, so without the reset a 1 from the previous case would
        // satisfy the check below.
        r().layoutChanged = QelData(0.0);
        Show(k.category, k.type, 0, 1, 1, 1);
        if (k.record)
            EXPECT_THAT(CallsOf("CREATE2"), ElementsAre(::testing::StartsWith("CREATE2(id#" + std::to_string(k.record) + ", @root, 1, 1, ")));
        else
            EXPECT_THAT(Calls(), IsEmpty());
        // Holds for the refused cases as well: the flag is set even when nothing was created.
        EXPECT_EQ(Num(r().layoutChanged), 1);
    }
}

TEST_F(Catalogue, PositionsFollowColumnRowAndLevel) {
    Show(1, 1, 0, 1, 1, 1);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@created:id#55, 3, 0, 0, 0)"));
    Show(1, 1, 0, 25, 25, 625);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@created:id#55, 3, -4800, 0, 4800)"));
    // Show puts the level back to 0, so the level is set after it and the method run directly.
    // Level 2 gives a height of 600, 300 per level.
    r().objectLevel = QelData(2.0);
    Clear();
    Run(C::kAffichObjet);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@created:id#55, 3, -4800, 600, 4800)"));
    EXPECT_EQ(Square(625).children.size(), 3u);  // the tile and two objects on one square
}

TEST_F(Catalogue, OpeningACategoryShowsItsTenTypeButtonsAndItsOfferedStockNumbers) {
    Press(*categories[5], C::kClicCategorie);
    // No time passes between the clicks, so the first pulse would still hold its lock; releasing
    // it lets the second click's scale call appear.
    r().pulseRunning = QelData(0.0);
    // A leftover turn count, to prove that opening a category resets it.
    r().selectedQuarterTurns = QelData(2.0);
    Clear();
    Press(*categories[3], C::kClicCategorie);
    EXPECT_EQ(Num(r().selectedCategory), 3);
    EXPECT_EQ(Num(r().selectedType), 0);
    EXPECT_EQ(Num(r().selectedQuarterTurns), 0);
    std::vector<std::string> shown;
    for (int32_t k = 21; k <= 30; ++k) shown.push_back("SHOW(" + O(*types[k]) + ")");
    EXPECT_EQ(CallsOf("SHOW"), shown);
    EXPECT_THAT(CallsOf("HIDE"), SizeIs(80 + 1));  // the other type buttons and the marker
    // Items 21 to 29 are offered (30 is not); item 23 has none left.
    std::vector<std::string> labels;
    // The label number is the type within the category, so label 3 shows item 23, whose stock of 0
    // brings the other colour. Nothing is selected, hence size 30 throughout.
    for (int32_t i = 1; i <= 9; ++i)
        labels.push_back(Label(i, StockOf(20 + i), 30, i == 3 ? 13000000 : 16777215));
    EXPECT_EQ(Labels(), labels);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());  // the backdrop stays in place
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#50, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre("STARTANIMSCALE(@cat3, 1.3, 1.3, 1.3, 0.07, 10, 1, empty, empty)"));
}

TEST_F(Catalogue, ClickingTheOpenCategoryClosesItAndMovesTheBackdropDown) {
    Press(*categories[3], C::kClicCategorie);
    Clear();
    Press(*categories[3], C::kClicCategorie);
    EXPECT_EQ(Num(r().selectedCategory), 0);
    EXPECT_EQ(Num(r().categoryClosing), 1);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
    EXPECT_THAT(CallsOf("HIDE"), SizeIs(90 + 1));
    // All ten positions are cleared, although only nine items of this category are offered.
    EXPECT_THAT(Labels(), SizeIs(10));  // cleared: each written with 0 for 1 ms
    EXPECT_EQ(Labels().front(), Label(1, 0, 30, 16777215, 1));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@backdrop, 0, -10000, 0, 0, 1, 1, empty, empty)"));
    EXPECT_EQ(Num(r().backdropState), -1);
    // Opening one again brings it back up.
    Clear();
    Press(*categories[4], C::kClicCategorie);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@backdrop, 0, 10000, 0, 0, 1, 1, empty, empty)"));
    EXPECT_EQ(Num(r().backdropState), 1);
}

TEST_F(Catalogue, ATypeInStockIsSelectedTurnsAndIsDrawnLarge) {
    Press(*categories[4], C::kClicCategorie);
    r().catalogueStock = [] {
        std::vector<double> s(kItems, 5.0);
        // The vector counts from 0 and the pile from 1, so index 36 is item 37: category 4, type
        // 7.
        s[36] = 2;
        return Numbers(s);
    }();
    r().pulseRunning = QelData(0.0);
    Clear();
    Press(*types[37], C::kClicTypeObjet);
    EXPECT_EQ(Num(r().selectedCategory), 4);
    EXPECT_EQ(Num(r().selectedType), 7);
    // 4.69 rounds down to category 4, which leaves 37 - 30 = 7 as the type.
    EXPECT_THAT(CallsOf("FLOOR"), ElementsAre(Like("FLOOR(4.69, %)")));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@type37, 0, 1, 0, 360, 1, 2, 1, 0, 1, empty)")));
    EXPECT_EQ(r().turningButton, Obj(*types[37]));
    EXPECT_THAT(Labels(), Contains(Label(7, 2, 70, 65450)));
    EXPECT_THAT(Labels(), Contains(Label(6, 5, 30, 16777215)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#51, 50, 50, 90, 0, 0, 0, empty)"));
    // The next click stops that turn first.
    const QelData handle = r().turningHandle;
    r().pulseRunning = QelData(0.0);
    Clear();
    Press(*types[38], C::kClicTypeObjet);
    EXPECT_EQ(CallsOf("STOPANIMPROC").front(), "STOPANIMPROC(@type37, 1, " + host.Describe(handle) + ")");
}

struct TypeCase {
    int32_t button;
    double category, type;
};

TEST_F(Catalogue, TheButtonsPositionGivesCategoryAndType) {
    // The ends of the tens are the risky spots: button 10 is still type 10 of category 1 and
    // button 11 opens category 2. No category is opened beforehand; the type click sets it.
    for (const TypeCase& k : {TypeCase{10, 1, 10}, TypeCase{11, 2, 1}, TypeCase{90, 9, 10}, TypeCase{1, 1, 1}}) {
        r().pulseRunning = QelData(0.0);
        Press(*types[k.button], C::kClicTypeObjet);
        EXPECT_EQ(Num(r().selectedCategory), k.category) << k.button;
        EXPECT_EQ(Num(r().selectedType), k.type) << k.button;
    }
}

TEST_F(Catalogue, ATypeWithoutStockShowsTheNoticeAndDropsTheSelection) {
    // Selects an item of the same category first, so that there is a selection and a running turn
    // to lose.
    Carry(21);
    const QelData turning = r().turningHandle;
    Clear();
    Press(*types[kEmptyItem], C::kClicTypeObjet);
    EXPECT_EQ(Num(r().selectedType), 0);
    EXPECT_EQ(Num(r().selectedCategory), 3);  // stays
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@type21, 1, " + host.Describe(turning) + ")"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(28, no-id, 19, no-id, -100, 40, 16777215, 0.5, 0.25, 8, 6000)"));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), IsEmpty());
    EXPECT_THAT(Labels(), Contains(Label(3, 0, 30, 13000000)));
    EXPECT_THAT(Labels(), Contains(Label(1, 5, 30, 16777215)));  // no highlight left
}

TEST_F(Catalogue, TheEmptyColourWinsOverTheSelectedColourButNotOverItsSize) {
    Carry(21);
    std::vector<double> stock(kItems, 5.0);
    // Emptied only after item 21 was selected, because clicking it without stock would drop the
    // selection. Label 1 then meets both conditions and keeps size 70 with the empty colour.
    stock[20] = 0;
    r().catalogueStock = Numbers(stock);
    Clear();
    Run(C::kAffichNbObj);
    EXPECT_THAT(Labels(), Contains(Label(1, 0, 70, 13000000)));
}

TEST_F(Catalogue, NumbersNeedAnOpenCategoryAndClearingTwiceWritesOnce) {
    Clear();
    Run(C::kAffichNbObj);  // no category open: nothing to write
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_EQ(Num(r().numbersShown), 0);
    Press(*categories[2], C::kClicCategorie);
    EXPECT_EQ(Num(r().numbersShown), 1);
    Clear();
    Run(C::kEteintNbObj);
    // The second run must add nothing: ten labels in all, not twenty.
    Run(C::kEteintNbObj);
    EXPECT_THAT(Labels(), SizeIs(10));
}

TEST_F(Catalogue, ACategoryClickWithNoTurningEverStartedStopsNothing) {
    // The handle is already 1 before a turn has started, so being nonzero does not prove that
    // there is something to stop.
    EXPECT_EQ(Num(r().turningHandle), 1);
    Press(*categories[1], C::kClicCategorie);
    EXPECT_THAT(CallsOf("STOPANIMPROC"), IsEmpty());
}

}  // namespace
