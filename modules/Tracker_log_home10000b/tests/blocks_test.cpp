// The display of a block: where its objects begin in the catalogue, its object on the home, the
// style tables, the three colours and the texture of a part, and the particle burst.
#include "home_fixture.h"

using namespace home_test;

namespace {

// Runs the room's block methods on a built home and compares the engine calls they record, as text
// and in order. A test sets the room's members through r(), clears the record, runs one method and
// reads Calls(). Show does this for a whole display of a block, and Styling keeps only the colour
// and texture calls of it, so that the same expectation fits blocks with and without a catalogue
// object. Members keep their values from one Show to the next within a test, and some tests rely
// on that.
class Blocks : public BuiltHome {
protected:
    // Shows block b at choice c on the home shown, as the room's callers do.
    void Show(int32_t block, double choice) {
        // The pile is taken out, changed at one entry and put back, so the other blocks keep their
        // choices.
        QelData choices = r().blockChoices;
        choices.PileSet(block, QelData(choice));
        r().blockChoices = choices;
        r().displayBlock = QelData(static_cast<double>(block));
        // Cleared after the setup, so that the record holds the calls of this display alone.
        Clear();
        Run(C::kAffichBloc);
    }
    std::vector<std::string> Styling() const {
        std::vector<std::string> out;
        // rfind from position 0 finds the text only at the start of the call, so a name inside the
        // arguments does not count.
        for (const std::string& c : Calls())
            if (c.rfind("STARTANIMCOLOR(", 0) == 0 || c.rfind("CHANGETEXTURE(", 0) == 0) out.push_back(c);
        return out;
    }
};

// The first index is 1 plus the counts of the blocks before: for block 3, 1 + 9 + 5 = 15. Blocks 0
// and -3 have none before them and give 1; 2.5 takes in blocks 1 and 2, as 3 does.
TEST_F(Blocks, ABlocksObjectsBeginAfterTheChoiceCountsOfTheBlocksBefore) {
    // Only three counts, so that the walk for block 5 below reads past the end of the pile.
    Write(aid::AID_4_773, Numbers({9, 5, 4}));
    const std::pair<double, double> cases[] = {{1, 1}, {2, 10}, {3, 15}, {4, 19}, {0, 1}, {-3, 1}, {2.5, 15}};
    for (const auto& [block, first] : cases) {
        r().indexBlock = QelData(block);
        r().workCount = QelData(0.0);
        Clear();
        EXPECT_TRUE(Run(C::kCalculIndexObjet));
        EXPECT_EQ(Num(r().firstIndex), first) << block;
        // The index is worked out from the room's own values, without a call to the engine.
        EXPECT_THAT(Calls(), IsEmpty());
    }
    // Block 4 reads a count the pile lacks: the work member keeps the count read before it.
    r().indexBlock = QelData(5.0);
    Run(C::kCalculIndexObjet);
    // The 4 of block 3 is added a second time for block 4, which gives 23.
    EXPECT_EQ(Num(r().firstIndex), 1 + 9 + 5 + 4 + 4);
    EXPECT_EQ(Num(r().loopIndex), 5);
}

// Block 3 has no style table and restyles nothing, so the calls are the four that place the object
// and the three of the burst.
TEST_F(Blocks, TheChosenObjectHangsOnTheBlocksTrackerOfTheHomeAndTheBlockBursts) {
    Show(3, 2);  // counts 9 and 5 before it: catalogue entry 16, the second choice of block 3
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 7u);
    // Only the start is compared: the last argument is the variable that receives the tracker.
    EXPECT_THAT(calls[0], ::testing::StartsWith("GETTRACKER(@home1, 103, "));
    EXPECT_EQ(calls[1], "SETPARENT(@choice3.2, @home1@103)");
    // The position comes after the new parent because mode 5 counts in the parent's frame: the
    // zeros put the object right on the tracker.
    EXPECT_EQ(calls[2], "SETPOSITION(@choice3.2, 5, 0, 0, 0)");
    EXPECT_EQ(calls[3], "SHOW(@choice3.2)");
    EXPECT_EQ(calls[4], "FXSETPARAM(@fx13, 0, 0, -1000, -1000, -1000)");  // the burst shown last stops
    EXPECT_EQ(calls[5], "FXSETPARAM(@fx3, 0, 100000, -1000, -1000, -1000)");
    // The burst starts on effect 3, the block's own, and a timer of kBurstMs is set to end it.
    EXPECT_EQ(calls[6], "STARTLOGIC(id#54, 2000, -1, empty)");
    EXPECT_EQ(Num(r().objectIndex), 16);
    // The fixture's arrays count from 0: [2][1] is choice 2 of block 3.
    EXPECT_EQ(choices[2][1]->parent, TrackerOf(*home1, 103).index);
    // FinParticle 2000 ms later stops it, once.
    Clear();
    // One millisecond short of the delay nothing may happen yet; the next one brings the stop.
    Advance(1999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@fx3, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(id#54)"));
    Clear();
    // FinParticle stopped its own timer, so no second stop follows however long the room runs.
    Advance(5000);
    EXPECT_THAT(Calls(), IsEmpty());
    // Called directly it does not remember that the burst is over: each call stops the same effect
    // and timer again.
    Run(C::kFinParticle);
    Run(C::kFinParticle);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@fx3, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(id#54)",
                                     "FXSETPARAM(@fx3, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(id#54)"));
}

// Block 3 has four objects from catalogue entry 15 on, and each gets three calls before the next
// one's turn. Blocks 8 and 13 lie beyond kObjectBlocks, so EteintBloc returns before it reads the
// catalogue.
TEST_F(Blocks, PuttingABlockAwayHangsItsObjectsOnTheStoreHiddenAndOnlyForBlocksOneToSeven) {
    r().offBlock = QelData(3.0);
    Clear();
    Run(C::kEteintBloc);
    std::vector<std::string> expected;
    for (int32_t c = 1; c <= 4; ++c) {
        const std::string o = "@choice3." + std::to_string(c);
        expected.insert(expected.end(), {"SETPARENT(" + o + ", @store)", "SETPOSITION(" + o + ", 5, 0, 0, 0)",
                                         "HIDE(" + o + ")"});
    }
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(Num(r().blockFirstIndex), 15);
    for (double block : {8.0, 13.0}) {
        r().offBlock = QelData(block);
        Clear();
        Run(C::kEteintBloc);
        EXPECT_THAT(Calls(), IsEmpty()) << block;
    }
}

// The expected colours and texture of one part of the home shown.
std::vector<std::string> Part(int32_t part, const std::string& main, const std::string& fourth,
                              const std::string& second, const std::string& third, int32_t texture) {
    // One STARTANIMCOLOR call as text; values holds the three colour parts and the fourth value,
    // already joined by commas.
    auto colour = [&](int kind, const std::string& values) {
        return "STARTANIMCOLOR(@home1, 0, " + std::to_string(part) + ", 0, " + std::to_string(kind) +
               ", empty, empty, empty, empty, empty, " + values + ", empty, 0, 1, 1, empty, empty)";
    };
    // The order is that of ChangeCouleur: main colour (kind 1), second (kind 4), third (kind 2),
    // then the texture of ChangeMatiere.
    std::vector<std::string> out = {colour(1, main + ", " + fourth), colour(4, second), colour(2, third)};
    // Texture 0 means no texture call is expected, as for block 1. In the fixture entry n of the
    // texture pile is 1000 + n, so texture 15 is awaited as 1015.
    if (texture) out.push_back("CHANGETEXTURE(@home1, 0, " + std::to_string(part) + ", 0, 0, " +
                               std::to_string(1000 + texture) + ")");
    return out;
}
// A second or third colour not in use is still sent, as four zeros, so its call must be expected
// too.
const std::string kNoColour = "0, 0, 0, 0";

// parts has one list of calls for each part, in the order the block styles them; an empty one
// means that no colour or texture call may come.
struct StyleCase {
    int32_t block;
    double choice;
    double model;
    std::vector<std::vector<std::string>> parts;
};

// One case for each way through StyleBlock: rows with and without a colour, the four finishes, the
// fourth value of block 7, the texture swap and warm parts of block 12, and two blocks that
// restyle nothing.
TEST_F(Blocks, EachRestylingBlockGivesItsPartsTheColoursAndTextureOfItsRow) {
    const std::string white = "1, 1, 1", grey = "0.5, 0.5, 0.5", warm = "1, 0.75, 0.5";
    const std::string finishB = "1, 1, 1, 30";
    // Calls make once for each part number, for blocks that give several parts the same look.
    auto parts = [](std::initializer_list<int32_t> numbers, auto make) {
        std::vector<std::vector<std::string>> out;
        for (int32_t p : numbers) out.push_back(make(p));
        return out;
    };
    // The order counts: entries 13 to 16 are the block 12 cases, filled in by index below. A case
    // put in before them shifts those indexes.
    std::vector<StyleCase> cases = {
        {1, 2, 1, {Part(8, "1, 0.86, 0.26", "empty", kNoColour, kNoColour, 0)}},
        {1, 8, 1, {Part(8, "0.5, 0.25, 0", "empty", kNoColour, kNoColour, 0)}},
        {5, 1, 1, {Part(26, "0, 0.3, 1", "empty", finishB, kNoColour, 15)}},
        {7, 12, 1, parts({11, 12, 13}, [&](int32_t p) { return Part(p, "0, 0, 0", "0", finishB, kNoColour, 11); })},
        {7, 14, 1, parts({11, 12, 13}, [&](int32_t p) { return Part(p, white, "1", finishB, kNoColour, 7); })},
        {7, 15, 1, parts({11, 12, 13}, [&](int32_t p) { return Part(p, "0, 0, 0", "0", kNoColour, kNoColour, 13); })},
        {7, 1, 1, parts({11, 12, 13}, [&](int32_t p) { return Part(p, "1, 0.3, 0.15", "1", kNoColour, kNoColour, 15); })},
        {8, 8, 1, parts({16, 17, 21, 22, 25}, [&](int32_t p) { return Part(p, white, "empty", finishB, kNoColour, 1); })},
        {9, 8, 1, parts({27, 28, 32, 33}, [&](int32_t p) { return Part(p, white, "empty", kNoColour, kNoColour, 1); })},
        {11, 8, 1, parts({1, 2, 3, 4}, [&](int32_t p) { return Part(p, white, "empty", finishB, kNoColour, 1); })},
        {10, 19, 1, parts({29, 31, 34, 36}, [&](int32_t p) {
             // The 20 is the level of the second colour; the third has no level and always goes
             // with a 0.
             return Part(p, white, "empty", "0, 0.3, 1, 20", "1, 0.82, 0, 0", 39);
         })},
        {10, 20, 1, parts({29, 31, 34, 36}, [&](int32_t p) {
             return Part(p, white, "empty", "0.37, 0, 1, 20", "0, 1, 0.69, 0", 40);
         })},
        {8, 6, 1, parts({16, 17, 21, 22, 25}, [&](int32_t p) {
             // This case follows one with a third colour, so its zeros also show that AffichBloc
             // switches the third off at each display.
             return Part(p, white, "empty", "0.5, 0.5, 0.5, 30", kNoColour, 3);
         })},
        {12, 1, 1, {}},
        {12, 1, 2, {}},
        {12, 3, 2, {}},
        {12, 5, 2, {}},
        {3, 2, 1, {}},
        {13, 2, 1, {}},
    };
    // Block 12: part 5 with colour and texture, then 18, 19, 23 and 24, warm where the row is grey.
    auto block12 = [&](const std::string& colour, int32_t texture, bool warmed) {
        std::vector<std::vector<std::string>> out = {Part(5, colour, "empty", kNoColour, kNoColour, texture)};
        // These four parts get no texture call, hence the 0. Warm replaces the row's colour on
        // them only when that colour is grey; part 5 keeps the grey.
        for (int32_t p : {18, 19, 23, 24}) out.push_back(Part(p, warmed ? warm : colour, "empty", kNoColour, kNoColour, 0));
        return out;
    };
    cases[13].parts = block12(grey, 27, true);
    // The same row as the case before, on home model 2: texture 27 turns into 28.
    cases[14].parts = block12(grey, 28, true);
    // This row is not grey, so all five parts keep its colour, while the texture is swapped as
    // before.
    cases[15].parts = block12("0.4, 0.25, 0.25", 28, false);
    // Only texture 27 is swapped; 29 stays on model 2.
    cases[16].parts = block12(grey, 29, true);
    for (const StyleCase& k : cases) {
        // Only the number of the model changes. The home object stays the first one, which is why
        // Part can name @home1 in every case.
        r().homeModel = QelData(k.model);
        Show(k.block, k.choice);
        std::vector<std::string> expected;
        for (const auto& p : k.parts) expected.insert(expected.end(), p.begin(), p.end());
        EXPECT_EQ(Styling(), expected) << "block " << k.block << " choice " << k.choice << " model " << k.model;
        // The burst's timer is the last call for every block, those without any styling included.
        EXPECT_EQ(Calls().back(), "STARTLOGIC(id#54, 2000, -1, empty)");
        EXPECT_THAT(Calls(), Contains("FXSETPARAM(@fx" + std::to_string(k.block) + ", 0, 100000, -1000, -1000, -1000)"));
    }
}

// Every row of every style table, walked choice after choice as a player steps through them, so
// that nothing of one row stays for the next: the main colour (the block's white where the row
// gives none), the texture and the finish.
struct Row {
    const char* colour = nullptr;  // nullptr: the block's white
    int32_t texture = 0;           // 0: none
    char finish = 0;               // 'A' to 'D', or 0
};

// The rows are written out here a second time, apart from the tables in the code, so that a change
// to a table shows up as a difference. Choices run upwards without a reset between them, which
// lets a value left over from the row before come to light.
TEST_F(Blocks, EveryRowOfTheStyleTablesGivesItsColourTextureAndFinish) {
    const char* const white = "1, 1, 1";
    const char* const grey = "0.5, 0.5, 0.5";
    const char* const black = "0, 0, 0";
    const char* const red = "1, 0.25, 0.25";
    const char* const green = "0, 0.75, 0.4";
    const char* const blue = "0, 0.4, 1";
    const std::vector<Row> block1 = {{"0.5, 0.25, 0"}, {"1, 0.86, 0.26"}, {"1, 0.4, 0"}, {"0, 0.7, 0"}, {black},
                                     {"0.1, 1, 0.1"},  {"0, 0.25, 1"},    {"0.5, 0.25, 0"}, {"0.3, 1, 0.3"}};
    // The empty entry is choice 8, which has no row; it keeps the later choice in its place and is
    // skipped in the loop.
    const std::vector<Row> block5 = {{"0, 0.3, 1", 15}, {"0.6, 0.25, 0.1", 15}, {white, 20}, {white, 3}, {white, 11},
                                     {white, 1},        {white, 20},            {},          {white, 7}};
    const std::vector<Row> block7 = {{"1, 0.3, 0.15", 15}, {green, 15},         {nullptr, 12, 'A'}, {nullptr, 1, 'B'},
                                     {nullptr, 3, 'A'},    {nullptr, 11, 'B'},  {nullptr, 7, 'B'},  {nullptr, 17},
                                     {nullptr, 18},        {nullptr, 3, 'A'},   {nullptr, 5},       {black, 11, 'B'},
                                     {nullptr, 3, 'A'},    {nullptr, 7, 'B'},   {black, 13},        {black, 19, 'B'},
                                     {black, 19, 'B'}};
    // Blocks 8, 9 and 11 share choices 1 to 7 and 9 to 16. The arguments are choices 8 and 17 to
    // 20, and tail holds whatever follows choice 20.
    auto board = [&](Row eighth, Row seventeenth, Row eighteenth, Row nineteenth, Row twentieth,
                     std::vector<Row> tail) {
        std::vector<Row> rows = {{red, 16},         {nullptr, 16},     {green, 16},       {blue, 16},
                                 {nullptr, 13},     {nullptr, 3, 'A'}, {nullptr, 4, 'A'}, eighth,
                                 {nullptr, 8, 'B'}, {nullptr, 12, 'B'}, {nullptr, 19, 'B'}, {nullptr, 11, 'B'},
                                 {nullptr, 5},      {nullptr, 7, 'B'}, {nullptr, 17},     {nullptr, 18},
                                 seventeenth,       eighteenth,        nineteenth,        twentieth};
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    };
    const std::vector<Row> block8 = board({nullptr, 1, 'B'}, {nullptr, 22, 'B'}, {nullptr, 23, 'A'}, {nullptr, 21},
                                          {nullptr, 39, 'C'}, {{nullptr, 40, 'D'}});
    // Differs from block 8 in choice 8 only, which has no finish here.
    const std::vector<Row> block9 = board({nullptr, 1}, {nullptr, 22, 'B'}, {nullptr, 23, 'A'}, {nullptr, 21},
                                          {nullptr, 39, 'C'}, {{nullptr, 40, 'D'}});
    // Two rows in the tail make 22 choices, one more than blocks 8 and 9 have.
    const std::vector<Row> block11 = board({nullptr, 1, 'B'}, {nullptr, 22, 'B'}, {nullptr, 25, 'B'}, {nullptr, 24},
                                           {nullptr, 37, 'A'}, {{nullptr, 39, 'C'}, {nullptr, 40, 'D'}});
    const std::vector<Row> block10 = {
        {"0, 0.3, 1", 15}, {nullptr, 15},      {"0.6, 0.25, 0.1", 15}, {nullptr, 14},      {nullptr, 9, 'B'},
        {nullptr, 19, 'B'}, {nullptr, 3, 'A'}, {nullptr, 13},          {nullptr, 12, 'B'}, {nullptr, 11, 'B'},
        {nullptr, 2},      {nullptr, 1, 'B'},  {nullptr, 5},           {nullptr, 7, 'B'},  {nullptr, 17},
        {nullptr, 18},     {nullptr, 26},      {nullptr, 38},          {nullptr, 39, 'C'}, {nullptr, 40, 'D'}};
    // Texture 27 is expected as the rows give it, which holds only while the home model is not 2;
    // this test leaves the model as the fixture set it.
    const std::vector<Row> block12 = {{grey, 27}, {"0.25, 0.15, 0.15", 27}, {"0.4, 0.25, 0.25", 27},
                                      {"0.25, 0.7, 0.25", 27}, {grey, 29}, {grey, 30}, {grey, 31}, {grey, 32},
                                      {grey, 33}, {grey, 34}, {grey, 35}, {grey, 36}, {grey, 10}};
    // The second colour with its level for a finish, used for blocks 7 to 11; the other blocks
    // have a fixed one, spelled out in the loop.
    auto second = [](char finish) -> std::string {
        switch (finish) {
            case 'A': return "0.5, 0.5, 0.5, 30";
            case 'B': return "1, 1, 1, 30";
            case 'C': return "0, 0.3, 1, 20";
            case 'D': return "0.37, 0, 1, 20";
            default: return kNoColour;
        }
    };
    auto third = [](char finish) -> std::string {
        return finish == 'C' ? "1, 0.82, 0, 0" : finish == 'D' ? "0, 1, 0.69, 0" : kNoColour;
    };
    // For block 12 only part 5 is listed, because its other four parts follow another rule and are
    // added in the loop.
    const struct {
        int32_t block;
        const std::vector<Row>* rows;
        std::vector<int32_t> parts;
    } tables[] = {
        {1, &block1, {8}},         {5, &block5, {26}},         {7, &block7, {11, 12, 13}},
        {8, &block8, {16, 17, 21, 22, 25}}, {9, &block9, {27, 28, 32, 33}}, {10, &block10, {29, 31, 34, 36}},
        {11, &block11, {1, 2, 3, 4}},        {12, &block12, {5}},
    };
    for (const auto& t : tables) {
        // A list shorter than the block's number of choices would leave choices untested, so the
        // test stops here.
        ASSERT_EQ(t.rows->size(), static_cast<size_t>(kCounts[t.block - 1])) << t.block;
        for (size_t k = 0; k < t.rows->size(); ++k) {
            const Row& row = (*t.rows)[k];
            const int32_t choice = static_cast<int32_t>(k) + 1;
            // Only choice 8 of block 5 has neither colour nor texture.
            if (!row.colour && !row.texture) continue;  // no row: a test of its own
            Show(t.block, choice);
            const std::string colour = row.colour ? row.colour : white;
            std::vector<std::string> expected;
            auto add = [&](const std::vector<std::string>& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
            if (t.block == 1) {
                add(Part(8, colour, "empty", kNoColour, kNoColour, 0));
            } else if (t.block == 5) {
                // Block 5 gets white at level 30 as its second colour whatever its row says.
                add(Part(26, colour, "empty", "1, 1, 1, 30", kNoColour, row.texture));
            } else if (t.block == 12) {
                add(Part(5, colour, "empty", kNoColour, kNoColour, row.texture));
                // The comparison below is by characters, since colour is a std::string. Grey
                // becomes warm; the brown and green rows go to these parts unchanged.
                for (int32_t p : {18, 19, 23, 24})
                    add(Part(p, colour == grey ? "1, 0.75, 0.5" : colour, "empty", kNoColour, kNoColour, 0));
            } else {
                // Choices 12, 15, 16 and 17 of block 7 expect 0 and its others 1; outside block 7
                // the value goes empty.
                const std::string fourth = t.block != 7 ? "empty" : (choice == 12 || choice > 14) ? "0" : "1";
                for (int32_t p : t.parts) add(Part(p, colour, fourth, second(row.finish), third(row.finish), row.texture));
            }
            EXPECT_EQ(Styling(), expected) << "block " << t.block << " choice " << choice;
        }
    }
}

// Without a row ApplyRow changes nothing, so the result shows what StyleBlock itself sets and what
// stays from before.
TEST_F(Blocks, AChoiceWithoutARowAppliesOnlyWhatTheBlockSetsAroundIt) {
    // Block 5 at choice 8: the main colour and the texture stand as they are.
    r().mainRed = QelData(0.2);
    // Values that no row gives, so that they can only reach the calls by having been left alone.
    r().mainGreen = QelData(0.3);
    r().mainBlue = QelData(0.4);
    r().textureNumber = QelData(9.0);
    Show(5, 8);
    // The second colour is white at level 30 even so, because block 5 sets it after the row and
    // not through it.
    EXPECT_EQ(Styling(), Part(26, "0.2, 0.3, 0.4", "empty", "1, 1, 1, 30", kNoColour, 9));
    // Block 8 at choice 22: white, the texture of before, and no second colour.
    Show(8, 22);
    // Block 8 has 21 rows, so 22 lies past the end. Texture 9 is still the one set for block 5
    // above, while the level of 30 is gone, since AffichBloc starts each display at 0.
    std::vector<std::string> expected;
    for (int32_t p : {16, 17, 21, 22, 25}) {
        const auto part = Part(p, "1, 1, 1", "empty", kNoColour, kNoColour, 9);
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(Styling(), expected);
}

// ChangeCouleur is run alone here, with every member it reads set by hand, so no style table plays
// a part.
TEST_F(Blocks, TheColoursOfAPartFollowTheLevelAndTheSwitchOnBothSidesOfZero) {
    // The second home, to show that the calls go to whatever homeObject holds.
    r().homeObject = Obj(*home2);
    r().partIndex = QelData(7.0);
    r().displayBlock = QelData(2.0);
    // Nine different values, so that two members taken for each other would change the text.
    r().mainRed = QelData(0.1);
    r().mainGreen = QelData(0.2);
    r().mainBlue = QelData(0.3);
    r().secondRed = QelData(0.4);
    r().secondGreen = QelData(0.5);
    r().secondBlue = QelData(0.6);
    r().thirdRed = QelData(0.7);
    r().thirdGreen = QelData(0.8);
    r().thirdBlue = QelData(0.9);
    auto run = [&](double level, double on) {
        r().secondLevel = QelData(level);
        r().thirdOn = QelData(on);
        Clear();
        Run(C::kChangeCouleur);
        return Calls();
    };
    auto call = [](int kind, const std::string& v) {
        return "STARTANIMCOLOR(@home2, 0, 7, 0, " + std::to_string(kind) + ", empty, empty, empty, empty, empty, " + v +
               ", empty, 0, 1, 1, empty, empty)";
    };
    // The level is sent as the second colour's fourth value, but thirdOn is only a switch: its 0.5
    // appears nowhere, and the third colour ends in 0.
    EXPECT_THAT(run(0.5, 0.5), ElementsAre(call(1, "0.1, 0.2, 0.3, empty"), call(4, "0.4, 0.5, 0.6, 0.5"),
                                           call(2, "0.7, 0.8, 0.9, 0")));
    EXPECT_THAT(run(0, 0), ElementsAre(call(1, "0.1, 0.2, 0.3, empty"), call(4, kNoColour), call(2, kNoColour)));
    // The test is "above zero", so a negative level counts as off, just as 0 does.
    EXPECT_THAT(run(-1, -1), ElementsAre(call(1, "0.1, 0.2, 0.3, empty"), call(4, kNoColour), call(2, kNoColour)));
    // Block 7: the main colour's fourth value by the choice.
    r().displayBlock = QelData(7.0);
    // 12 is matched exactly and the upper range begins above 14, not at 15: 14.5 already gives 0
    // while 14 gives 1.
    const std::pair<double, std::string> fourth[] = {{11, "1"}, {12, "0"}, {13, "1"}, {14, "1"}, {15, "0"}, {14.5, "0"}};
    for (const auto& [choice, value] : fourth) {
        r().blockChoice = QelData(choice);
        // The main colour is the first of the three calls.
        EXPECT_EQ(run(0, 0)[0], call(1, "0.1, 0.2, 0.3, " + value)) << choice;
    }
}

TEST_F(Blocks, TheTextureIsTheEntryOfTheTexturePileThatTheNumberNames) {
    r().partIndex = QelData(12.0);
    // 27.9 reads entry 27: the fraction is dropped, not rounded up.
    for (double n : {27.0, 1.0, 27.9}) {
        r().textureNumber = QelData(n);
        Clear();
        Run(C::kChangeMatiere);
        EXPECT_THAT(Calls(), ElementsAre("CHANGETEXTURE(@home1, 0, 12, 0, 0, " +
                                         std::to_string(1000 + static_cast<int>(n)) + ")"));
    }
}

TEST_F(Blocks, TheBoundingBoxOfTheObjectHandedOverShrinksToAPoint) {
    // The object comes as the first value of the parameter block, not from a member of the room.
    Run(C::kReduceBoundingBox, {Obj(*store)});
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@store, 0, 0, 0, 0, 0, 0)"));
    Clear();
    Run(C::kReduceBoundingBox);  // no object handed over: nothing
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
