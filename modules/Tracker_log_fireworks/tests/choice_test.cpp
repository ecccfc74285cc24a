// Choosing the colours and the type: the choices kept, the button scaled, the
// systems on the launch objects coloured, the selector turned and moved.
#include "workshop_fixture.h"

using namespace workshop_test;

namespace {

// Tests start from a workshop loaded in network mode 0 with an empty trace, so the first colour is
// 1, the second 12 and the type 1 until a click changes them.
class Choice : public LoadedWorkshop {};

TEST_F(Choice, EachColourButtonSetsItsRowsChoiceAndColoursEverySystemInItsGroup) {
    struct Case {
        int32_t button;
        double group, r, g, b;
        double first, second;  // the choices after the click
    };
    // The rows run in order on one workshop, and the row not clicked keeps its value from the case
    // before: button 4 turns 1 and 12 into 4 and 12, then button 9 gives 4 and 9. Reordering the
    // cases changes the expected pairs. Buttons 1 to 6 go to group 1 and 7 to 12 to group 2 with
    // the same six colours, so 4 and 10 both send 0, 255, 0.
    for (const Case& c : {Case{4, 1, 0, 255, 0, 4, 12}, Case{9, 2, 255, 0, 0, 4, 9}, Case{10, 2, 0, 255, 0, 4, 10},
                          Case{2, 1, 255, 128, 0, 2, 10}, Case{11, 2, 0, 128, 255, 2, 11},
                          Case{6, 1, 128, 0, 255, 6, 11}, Case{7, 2, 255, 255, 0, 6, 7},
                          Case{1, 1, 255, 255, 0, 1, 7}, Case{12, 2, 128, 0, 255, 1, 12}}) {
        SCOPED_TRACE(c.button);
        Clear();
        host.Click(*buttons[c.button]);
        EXPECT_EQ(Num(r().firstColour), c.first);
        EXPECT_EQ(Num(r().secondColour), c.second);
        std::vector<std::string> fx;
        for (int32_t p = 1; p <= 4; ++p) fx.push_back(Fx(systems[p], c.group, c.r, c.g, c.b, 1));
        EXPECT_EQ(CallsOf("FXSETPARAM"), fx);
        EXPECT_EQ(Busy(), 1);
    }
}

// A clicked object found past the last button of its row (the twelfth colour, the second type), or
// not found (0), is no button of that row: it only searches.
TEST_F(Choice, AClickOnNoColourOrTypeButtonChangesNothing) {
    // The member pointer and the method key let one body check both rows of buttons.
    struct Row {
        QelData C::*buttons;
        int32_t method;
        std::string listed;  // the row's buttons as the search shows them
        double past;         // the index the search gives the extra entry
        std::string name;
    };
    std::string colours;
    for (int32_t b = 1; b <= 12; ++b) colours += "@button" + std::to_string(b) + ", ";
    for (const Row& row : {Row{&C::colourButtons, C::kClicColor, colours, 13, "Colour"},
                           Row{&C::typeButtons, C::kClicType, "@type1, @type2, ", 3, "Type"}}) {
        // Appended behind the row's own buttons, the extra object is found by the search at 12 + 1
        // = 13 or 2 + 1 = 3, an index the script must refuse.
        Object& extra = host.CreateObject("extra" + row.name);
        (r().*row.buttons).PileAppend(Obj(extra));
        Object& stray = host.CreateObject("stray" + row.name);
        for (Object* o : {&extra, &stray}) {
            SCOPED_TRACE(o->name);
            // The scripts leave 0 or 1 in this attribute, so a 5 that survives shows that neither
            // was written.
            Write(aid::AID_1_623, QelData(5.0));
            Clear();
            // Neither object had a click callback registered at load, so the clicked member is set
            // by hand and the method run directly.
            r().clicked = Obj(*o);
            EXPECT_TRUE(Run(row.method));
            EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([" + row.listed + O(&extra) + "], 1000, " + O(o) + ", -1)"));
            EXPECT_EQ(Num(r().pileIndex), o == &extra ? row.past : 0);
            EXPECT_EQ(Num(r().firstColour), 1);
            EXPECT_EQ(Num(r().secondColour), 12);
            EXPECT_EQ(Num(r().chosenType), 1);
            EXPECT_EQ(Busy(), 5);
        }
    }
}

TEST_F(Choice, AButtonNearTheLargeScaleShrinksAndAnyOtherGrowsBack) {
    struct Case {
        double y;
        std::string call;
    };
    // The cases bracket a tolerance of about 0.001 around 0.15: 0.1509 is 0.0009 away and shrinks
    // to 0.08, while 0.1511 is 0.0011 away and grows to 0.15.
    for (const Case& c : {Case{0.15, "STARTANIMSCALE(@button3, 0.08, 0.08, 0.08, 0.3, 9, 1, empty, empty)"},
                          Case{0.1509, "STARTANIMSCALE(@button3, 0.08, 0.08, 0.08, 0.3, 9, 1, empty, empty)"},
                          Case{0.1511, "STARTANIMSCALE(@button3, 0.15, 0.15, 0.15, 0.1, 1, 1, empty, empty)"},
                          Case{0.08, "STARTANIMSCALE(@button3, 0.15, 0.15, 0.15, 0.1, 1, 1, empty, empty)"}}) {
        SCOPED_TRACE(c.y);
        // Only the Y scale is set, which is enough to decide the direction. It is written before
        // each click, so no case depends on the animation of the one before.
        buttons[3]->scale[1] = c.y;
        Clear();
        host.Click(*buttons[3]);
        EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(c.call));
    }
}

TEST_F(Choice, TheColourSoundVariesWithinItsRange) {
    for (int32_t n = 0; n < 40; ++n) {
        Clear();
        // Forty clicks walk through all twelve buttons, 1 + n % 12, so both colour rows draw
        // pitches.
        host.Click(*buttons[1 + n % 12]);
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_THAT(sounds[0], Like("SOUNDSTART2(id#16, %, 50, 80, 0, 0, 0, empty)"));
        // The pitch is the second argument: the text after the first comma and space is parsed,
        // and stod stops at the next comma.
        const double pitch = std::stod(sounds[0].substr(sounds[0].find(", ") + 2));
        EXPECT_GE(pitch, 34);
        EXPECT_LE(pitch, 34 + 100.0 / 3);
    }
    // The range's ends: a draw of 0 gives 34, one of 100 gives 34 + 100 / 3.
    for (const auto& [draw, pitch] : {std::pair{0, "34"}, std::pair{32767, "67.33333333"}}) {
        // The generator is seeded so that its next raw draw is 0 or 32767, the two ends that
        // become 0 and 100 before the division by 3.
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        host.Click(*buttons[2]);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#16, " + std::string(pitch) + ", 50, 80, 0, 0, 0, empty)"));
    }
}

TEST_F(Choice, TypeButtonsChooseTheOtherTypeTurnAndMoveTheSelector) {
    struct Case {
        int32_t button;
        double y;
        double type;
        std::string rotate, translate;
    };
    // The selector's angle as the engine reads it, not the angle it starts at.
    host.SetAnswer("GETROTATIONANGLE2", [](qel::engine::LpiCall& c) { c[6] = QelData(35.0); });
    // Type button 1 chooses type 2 and button 2 chooses type 1. With 35 read, the expected angles
    // are 35 for type 2 and 215, 180 more, for type 1. A height strictly within 1 of 0 moves the
    // selector down 15 in mode 9; otherwise it moves by minus its height in mode 1, so -15 gives
    // 15 and a return to 0.
    for (const Case& c :
         {Case{1, 0.5, 2, "STARTANIMROTATE(@selector, 0, 1, 0, 35, 1, 0.2, 1, 1, empty, empty)",
               "STARTANIMTRANSLATE2(@selector, 0, -15, 0, 0.2, 9, 1, empty, empty)"},
          Case{2, -0.99, 1, "STARTANIMROTATE(@selector, 0, 1, 0, 215, 1, 0.2, 1, 1, empty, empty)",
               "STARTANIMTRANSLATE2(@selector, 0, -15, 0, 0.2, 9, 1, empty, empty)"},
          Case{2, 1, 1, "STARTANIMROTATE(@selector, 0, 1, 0, 215, 1, 0.2, 1, 1, empty, empty)",
               "STARTANIMTRANSLATE2(@selector, 0, -1, 0, 0.2, 1, 1, empty, empty)"},
          Case{1, -15, 2, "STARTANIMROTATE(@selector, 0, 1, 0, 35, 1, 0.2, 1, 1, empty, empty)",
               "STARTANIMTRANSLATE2(@selector, 0, 15, 0, 0.2, 1, 1, empty, empty)"}}) {
        // One number names both the button and the height: button 2 at -0.99 shows as 199.01.
        SCOPED_TRACE(c.button * 100 + c.y);
        selector->position[1] = c.y;
        Clear();
        host.Click(*types[c.button]);
        EXPECT_EQ(Num(r().chosenType), c.type);
        EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(c.rotate));
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(c.translate));
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#17, 50, 50, 83, 0, 0, 0, empty)"));
        EXPECT_THAT(CallsOf("GETROTATIONANGLE2"), ElementsAre("GETROTATIONANGLE2(@selector, @workshop, 0, 1, 0, 1, empty)"));
    }
}

}  // namespace
