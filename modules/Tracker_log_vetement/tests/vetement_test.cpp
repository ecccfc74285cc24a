// The clothing module: its frame, the turban request and colours, the part list of the skin and
// the hair, the materials of the four slots and the whole look.
#include "frame_checks.h"
#include "vetement_fixture.h"

using namespace vetement_test;

namespace {

using ::testing::ElementsAreArray;

// Repeats the module's attribute table row for row and in the same order; a change there has to be
// made here too.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_3_30, &C::turbanRequest},      {2, aid::AID_4_30, &C::choicePile},
    {3, aid::AID_4_703, &C::lookMaterialPile},  {4, aid::AID_4_645, &C::texturePile},
    {5, aid::AID_4_763, &C::skinColourPile},    {6, aid::AID_4_484, &C::partSelectorPile1},
    {7, aid::AID_4_485, &C::partSelectorPile2}, {8, aid::AID_4_486, &C::partSelectorPile3},
    {9, aid::AID_4_494, &C::pile494},           {10, aid::AID_SAVE_PILE, &C::savePile},
};

TEST_F(Clothing, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    // The entry keys are the base class's activation entry and the module's own 18 to 24. The
    // binding lists the same six names as QEL_MODULE_WITH.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 18, 19, 20, 21, 22, 23, 24},
        .attributes = attributes,
        .binding = {Id::PILEENTRY, Id::STARTANIMCOLOR, Id::SETPILEINDEX, Id::ADDPILE, Id::CHANGETEXTURE,
                    Id::GETUSERSID},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Clothing, EachAttributeServesItsMemberAndTheLoadTakesTheAvatar) {
    // Flags 0 keep OnLoad from running, so the members still show what InitialValues gave them.
    Make(0);
    for (const QelData* m : {&r().lookNumber, &r().textureArg, &r().colourRed, &r().colourGreen, &r().colourBlue,
                             &r().skinColourEntry, &r().counter})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().avatar.IsEmpty());
    EXPECT_TRUE(r().turbanTarget.IsEmpty());
    // With notification off, a write to an attribute does not run OnValueChanged, which would
    // replace a request of 1 with -1.
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    host.Activate(*e, 7);
    EXPECT_EQ(r().avatar, Obj(host.User()));
}

// Colours cut toward zero; beyond 0 to 6 the turban takes the current colour, twice.
TEST_F(Clothing, TheTurbanTakesItsNumberedColour) {
    // Both edges are covered: -0.5 is cut to 0 and takes the first colour, while -1 and 7 fall
    // outside the table.
    const struct {
        double number;
        const char* rgb;
    } cases[] = {{3, "0, 0, 1"}, {2.9, "0, 1, 0"}, {-0.5, "1, 1, 0.1"}, {6, "0, 0, 0"}, {7, "0.2, 0.3, 0.4"},
                 {12, "0.2, 0.3, 0.4"}, {-1, "0.2, 0.3, 0.4"}, {1, "1, 0.3, 0"}, {4, "1, 0, 0"}, {5, "0.4, 0, 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Make();
        // This colour is not in the turban table, so seeing it in a call proves that the current
        // colour was kept.
        r().colourRed = QelData(0.2);
        r().colourGreen = QelData(0.3);
        r().colourBlue = QelData(0.4);
        Choose(c.number);
        Clear();
        // The write itself raises OnValueChanged, which colours layers 1 and 2 and then resets the
        // request.
        Write(aid::AID_3_30, QelData(1.0));
        EXPECT_THAT(Calls(), ElementsAre(Colour(c.rgb, 1), Colour(c.rgb, 2)));
        EXPECT_EQ(Number(aid::AID_3_30), -1);
        host.Destroy(*e);
    }
}

TEST_F(Clothing, OnlyARequestOfOneIsServedAndOnce) {
    Make();
    Choose(2);
    // The request still reads 1 while the turban is coloured: -1 comes once it is served.
    std::vector<double> requestWhileColouring;
    host.SetAnswer("STARTANIMCOLOR",
                   [&](qel::engine::LpiCall&) { requestWhileColouring.push_back(Number(aid::AID_3_30)); });
    // Only an exact 1 counts as a request; -1 is the value a served request is left with.
    for (double v : {2.0, 0.5, -1.0, 0.0}) {
        Write(aid::AID_3_30, QelData(v));
        EXPECT_THAT(Calls(), IsEmpty()) << v;
    }
    Write(aid::AID_3_30, QelData(1.0));
    // The first write has already been served and reset to -1, so this is a new request: two
    // requests of two layers make the four calls below.
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 4u);
    EXPECT_THAT(requestWhileColouring, ElementsAre(1, 1, 1, 1));
    // Two writes before the first message: the first message serves, the second finds -1.
    Clear();
    r().notifyEnabled = false;
    Write(aid::AID_3_30, QelData(1.0));
    r().notifyEnabled = true;
    // The messages are delivered by hand here, as the write above raised none.
    EXPECT_TRUE(Run(C::kOnValueChanged, {qel::Aid(aid::AID_3_30), QelData(1.0)}));
    EXPECT_TRUE(Run(C::kOnValueChanged, {qel::Aid(aid::AID_3_30), QelData(1.0)}));
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 2u);
}

// On empty piles the walk runs on past entry 5: the reads of 6 to 10 keep part 23.
TEST_F(Clothing, TheSkinWalksTenEntriesOfThePartListOnEmptyPiles) {
    Make();
    // ChangePeau picks no colour of its own, so the test sets the shared members that it passes
    // on.
    r().colourRed = QelData(0.9);
    r().colourGreen = QelData(0.6);
    r().colourBlue = QelData(0.5);
    EXPECT_TRUE(Run(C::kChangePeau));
    EXPECT_THAT(Parts("STARTANIMCOLOR"), ElementsAre("5", "18", "19", "24", "23", "23", "23", "23", "23", "23"));
    EXPECT_THAT(CallsOf("STARTANIMCOLOR").front(), Colour("0.9, 0.6, 0.5", 1, "0, 5, 0"));
    // The five parts fill entries 1 to 5 and the ten -1 entries come after them, at 6 to 15.
    EXPECT_THAT(qel::test::PileNumbers(r().partSelectorPile2),
                ElementsAre(5, 18, 19, 24, 23, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(r().partSelectorPile1.PileSize(), 15);
    // The appending loop uses the same counter and has no early exit, so it ends at the bound, 10
    // + 1.
    EXPECT_EQ(Num(r().counter), 11);
    Clear();
    // This run overwrites entries 1 to 5 and meets the -1 in entry 6, so no part is repeated.
    Run(C::kChangePeau);
    EXPECT_THAT(Parts("STARTANIMCOLOR"), ElementsAre("5", "18", "19", "24", "23"));
    Clear();
    // The hair replaces entry 1 only. Entries 2 to 5 still hold skin parts, which the walk of one
    // entry does not reach.
    Run(C::kChangeCheveu);
    EXPECT_THAT(Parts("STARTANIMCOLOR"), ElementsAre("8"));
    // Two skin runs and one hair run: 5 + 10 + 10 + 1 = 26.
    EXPECT_EQ(r().partSelectorPile3.PileSize(), 26);
}

TEST_F(Clothing, AMaterialGoesOntoItsSlotsParts) {
    // Part 40 marks an entry that the slot did not write. Slot 1 has three parts, so entries 4 and
    // 5 show it; slot 3 has five and hides it fully.
    const struct {
        double slot;
        std::vector<std::string> parts;  // on piles holding -1 from entry 6, selectors 6, 40, 7 at 1 to 5
    } cases[] = {{1, {"2", "3", "1", "40", "40"}},
                 {1.9, {"2", "3", "1", "40", "40"}},
                 {2, {"27", "28", "32", "33", "40"}},
                 {3, {"16", "17", "21", "22", "25"}},
                 {4, {"36", "34", "29", "31", "40"}},
                 {0.5, {"40", "40", "40", "40", "40"}},
                 {5, {"40", "40", "40", "40", "40"}},
                 {-1, {"40", "40", "40", "40", "40"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Make();
        QelData p1 = Pile({}), p2 = Pile({}), p3 = Pile({});
        for (int k = 0; k < 5; ++k) p1.PileAppend(QelData(6.0)), p2.PileAppend(QelData(40.0)), p3.PileAppend(QelData(7.0));
        // The -1 entries from 6 on stop the walk after five parts, whichever slot is used.
        for (int k = 0; k < 5; ++k) p1.PileAppend(QelData(-1.0)), p2.PileAppend(QelData(-1.0)), p3.PileAppend(QelData(-1.0));
        Write(aid::AID_4_484, p1);
        Write(aid::AID_4_485, p2);
        Write(aid::AID_4_486, p3);
        Write(aid::AID_4_645, Pile({QelData(501.0), QelData(502.0), QelData(503.0)}));
        r().materialSlot = QelData(c.slot);
        // Material 2 is the second entry of the texture pile, 502, which ends every expected call.
        r().materialNumber = QelData(2.0);
        Clear();
        Run(C::kChangeMatiere);
        EXPECT_THAT(Parts("CHANGETEXTURE"), ElementsAreArray(c.parts));
        // A written part has 0 on both sides; an entry the list held keeps its own three.
        std::vector<std::string> calls;
        for (const std::string& part : c.parts)
            calls.push_back(part == "40" ? "CHANGETEXTURE(@user, 6, 40, 7, 0, 502)"
                                         : "CHANGETEXTURE(@user, 0, " + part + ", 0, 0, 502)");
        EXPECT_THAT(CallsOf("CHANGETEXTURE"), ElementsAreArray(calls));
        // Ten entries were there before, and the run appends ten more; the written parts only
        // replace existing ones.
        EXPECT_EQ(r().partSelectorPile1.PileSize(), 20);
        host.Destroy(*e);
    }
}

// Look 0, the only one an element applies: skin from entries 7 to 9, grey 0.53, and material
// entries that do not exist, so texture 0 on every part reached.
TEST_F(Clothing, TheLookAppliesSkinHairAndFourMaterials) {
    Make();
    QelData skin = Pile({});
    // Entry k holds k / 10, so the colour in a call tells which entries were read: 0.7, 0.8, 0.9
    // means 7 to 9.
    for (int k = 1; k <= 9; ++k) skin.PileAppend(QelData(k / 10.0));
    Write(aid::AID_4_763, skin);
    Write(aid::AID_4_703, Pile({QelData(1.0), QelData(2.0), QelData(3.0), QelData(1.0)}));
    Write(aid::AID_4_645, Pile({QelData(501.0), QelData(502.0), QelData(503.0)}));
    EXPECT_TRUE(Run(C::kRelookJoueur));
    const std::vector<std::string> colours = CallsOf("STARTANIMCOLOR");
    // The piles start empty, so the skin makes ten calls, the last five repeating part 23, and the
    // hair adds one.
    ASSERT_EQ(colours.size(), 11u);
    EXPECT_THAT(colours.front(), Like("STARTANIMCOLOR(@user, 0, 5, 0, 1, *, 0.7, 0.8, 0.9, *)"));
    EXPECT_THAT(colours.back(), Like("STARTANIMCOLOR(@user, 0, 8, 0, 1, *, 0.53, 0.53, 0.53, *)"));
    // Slots with fewer than five parts show what earlier runs left: slot 1 still reaches the
    // skin's 24 and 23, slot 2 the 23, and slot 4 the 25 that slot 3 wrote. The -1 in entry 6 ends
    // each walk.
    EXPECT_THAT(Parts("CHANGETEXTURE"), ElementsAre("2", "3", "1", "24", "23", "27", "28", "32", "33", "23", "16", "17",
                                                    "21", "22", "25", "36", "34", "29", "31", "25"));
    for (const std::string& c : CallsOf("CHANGETEXTURE")) EXPECT_THAT(c, Like("CHANGETEXTURE(@user, *, 0, 0)"));
    EXPECT_EQ(Num(r().materialSlot), 4);
    EXPECT_EQ(r().partSelectorPile2.PileSize(), 5 + 51);  // the skin's five, then 10 + 1 + 4 x 10 -1 entries
}

TEST_F(Clothing, ALookNumberPicksItsEntries) {
    const struct {
        double look;
        const char* skin;
        const char* grey;
        const char* texture;
    } cases[] = {{1, "0.1, 0.2, 0.3", "0.581", "501"}, {2, "0.4, 0.5, 0.6", "0.632", "502"},
                 {3, "0.7, 0.8, 0.9", "0.683", "503"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        Make();
        QelData skin = Pile({}), looks = Pile({});
        for (int k = 1; k <= 9; ++k) skin.PileAppend(QelData(k / 10.0));
        // The integer division gives entries 1 to 4 material 1, 5 to 8 material 2 and 9 to 12
        // material 3, so all four slots of a look get the same texture.
        for (int k = 1; k <= 12; ++k) looks.PileAppend(QelData((k - 1) / 4 + 1.0));
        Write(aid::AID_4_763, skin);
        Write(aid::AID_4_703, looks);
        Write(aid::AID_4_645, Pile({QelData(501.0), QelData(502.0), QelData(503.0)}));
        // No routine of the module sets the look number, so the test writes the member directly.
        r().lookNumber = QelData(c.look);
        Run(C::kRelookJoueur);
        // The skin is coloured first and the hair last, so the first call carries the skin colour
        // and the last one the grey.
        EXPECT_THAT(CallsOf("STARTANIMCOLOR").front(), Like(std::string("STARTANIMCOLOR(*, ") + c.skin + ", *)"));
        EXPECT_THAT(CallsOf("STARTANIMCOLOR").back(),
                    Like(std::string("STARTANIMCOLOR(*, ") + c.grey + ", " + c.grey + ", " + c.grey + ", *)"));
        for (const std::string& t : CallsOf("CHANGETEXTURE")) EXPECT_THAT(t, Like(std::string("CHANGETEXTURE(*, ") + c.texture + ")"));
        host.Destroy(*e);
    }
}

TEST_F(Clothing, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    Choose(3);
    // A material with an entry: a later one without an entry would apply the texture left here.
    Write(aid::AID_4_645, Pile({QelData(501.0), QelData(502.0)}));
    r().materialNumber = QelData(2.0);
    // This differs from the turban choice of 3, so a read of the choice pile would show in the
    // counter.
    r().counter = QelData(5.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(r().counter, QelData(5.0));  // the turban's choice is not read
    // Material 2 has an entry, so a ChangeMatiere that went past its surface check would have left
    // 502 here.
    EXPECT_EQ(r().texture, QelData(0.0));
}

}  // namespace
