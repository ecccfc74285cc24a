// The scene start in its two steps and the page's triggers.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

using Scene = Editor;

// The two calls expected for one button, in the order they are made. Tests that look at callbacks
// alone take element 1.
std::vector<std::string> Registration(const std::string& object, int32_t record) {
    return {"SETPESANT(" + object + ", 0)",
            "CALLBACKONEVENT(" + object + ", 0, 1, id#" + std::to_string(record) + ", aid:0x100B5, aid:0x100B7)"};
}

// Checks the start as one ordered list of calls, by index. A call added to the start or taken from
// it shifts the later positions, so the offsets below have to move with it.
TEST_F(Scene, OnLoadFindsTheAvatarRegistersTheButtonsStartsTheSoundAndEntersWalkMode) {
    Make(0);
    // Cleared before the activation, so that index 0 is the first call the start makes.
    Clear();
    host.Activate(*e, 7);
    const std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 10u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    EXPECT_EQ(calls[1], "SETFRICTION(@user, -3, 0, 0, 0)");
    EXPECT_EQ(calls[2], "STARTLOGIC(id#7, 3047, -1, empty)");
    EXPECT_EQ(host.User().attributes[aid::AID_CONTROLLER], Obj(*controller));  // the avatar's controller
    EXPECT_EQ(r().localUser, Obj(host.User()));
    // Each tool and walk button gets its click callback, in pile order.
    std::vector<std::string> registrations = {"GETPILESIZE([@tool1, @tool2, @tool3, \u2026 10 entries], empty, empty)"};
    for (int32_t n = 1; n <= 10; ++n)
        for (const std::string& c : Registration(O(*tools[n]), C::kClicCreer)) registrations.push_back(c);
    registrations.push_back("GETPILESIZE([@walk1, @walk2], empty, empty)");
    for (int32_t n = 1; n <= 2; ++n)
        for (const std::string& c : Registration(O(*walkButtons[n]), C::kClicDeplacer)) registrations.push_back(c);
    // The 26 calls are two pile size reads plus two calls for each of the 10 tool and 2 walk
    // buttons: 1 + 20 + 1 + 4. They fill indexes 3 to 28, so the first-load calls begin at 29.
    const std::vector<std::string> registered(calls.begin() + 3, calls.begin() + 3 + 26);
    EXPECT_EQ(registered, registrations);
    // Seven calls, indexes 29 to 35, which puts the click of tool button 5 at 36.
    const std::vector<std::string> firstLoad(calls.begin() + 29, calls.begin() + 36);
    EXPECT_THAT(firstLoad, ElementsAre("SOUNDSTART2(id#44, 50, 50, 100, 0, 0, 0, empty)",
                                       "STARTLOGIC(id#8, 20009, -1, empty)", "SHOW3DLABELS(1, 1)",
                                       "SHOW3DLABELS(0, 1)", "SETSHADOWLIGHTS([@light1], [@light2])",
                                       "SETSHADOWCASTER(@user, 4)", "ISPLAYER(@user, empty)"));
    // Tool button 5 ran: the scene is in walk mode; then the page hears of the first start.
    EXPECT_EQ(calls[36], "CHECKPILE([@tool1, @tool2, @tool3, \u2026 10 entries], 1000, @tool5, -1)");
    EXPECT_EQ(Num(r().walkMode), 1);
    EXPECT_EQ(calls.back(), "QELLOGTOASP(no-id, 16, 1)");
    EXPECT_EQ(Num(r().firstLoadDone), 1);
    EXPECT_TRUE(Pending(C::kGestionBruit));
    EXPECT_TRUE(Pending(C::kGestionMusiqueAmbiance));
}

// The handler runs a second time on a scene already started. The 12 callbacks are those of the 10
// tool and 2 walk buttons, while the music and the message to the page belong to the first start.
TEST_F(Scene, ALaterOnLoadRegistersAgainButStartsNoMusicAndNoFirstClick) {
    Make();
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#7, 3047, -1, empty)"));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(12));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(PageItems(), IsEmpty());
}

TEST_F(Scene, ANonPlayerAvatarGetsNoFirstClickAndEmptyButtonPilesNoCallbacks) {
    // Set before the activation, because the start itself asks whether the avatar is a player.
    host.User().player = false;
    Make(0);
    Write(aid::AID_4_38, Pile({}));
    Write(aid::AID_4_112, Pile({}));
    Clear();
    host.Activate(*e, 7);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), IsEmpty());
    EXPECT_THAT(CallsOf("CHECKPILE"), IsEmpty());
    EXPECT_THAT(PageItems(), IsEmpty());
    // Walk mode is entered by the click on tool button 5. With that click skipped, the value is
    // never written and stays empty, which is different from 0.
    EXPECT_TRUE(r().walkMode.IsEmpty());
    EXPECT_THAT(CallsOf("ISPLAYER"), ElementsAre("ISPLAYER(@user, empty)"));
}

TEST_F(Scene, EditingSettingsWatchTheZonesRegisterTheCatalogueAndBuildTheGrid) {
    Make();
    Write(aid::AID_4_762, Pile({Obj(*categories[1]), QelData(5.0), Obj(*categories[3])}));  // a non-object entry
    Clear();
    Settings(8, 1, 0);
    EXPECT_EQ(Num(r().sceneMode), 0);
    EXPECT_EQ(Num(r().settingsFirst), 8);
    EXPECT_EQ(Num(r().settingsSignal), -1);
    std::vector<std::string> watches;
    // The watches begin at zone 2; zone 1 gets none. The comparison is of whole lists, so order
    // and count matter too.
    for (int32_t n = 2; n <= kLastZone; ++n) watches.push_back("WATCH(@user, " + O(*zones[n]) + ", 0, -1, 1)");
    EXPECT_EQ(CallsOf("WATCH"), watches);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"),
                ::testing::IsSupersetOf({Registration("@save", C::kQuestionEnregistrer)[1],
                                         Registration("@cat1", C::kClicCategorie)[1],
                                         Registration("@cat3", C::kClicCategorie)[1],
                                         Registration("@type90", C::kClicTypeObjet)[1]}));
    // One for the save button, two for the categories, as the number between them is skipped, and
    // 90 for the item types.
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(1 + 2 + 90));
    EXPECT_THAT(PageItems(), ElementsAre("10, 1"));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT2"), ElementsAre("CALLBACKONEVENT2(50, id#15, aid:0x100B5, aid:0x100B7)"));
    EXPECT_THAT(CallsOf("CREATE2"), SizeIs(kSquares));
    // Every square has a free entry, its object and its tile; squares stand 200 apart.
    EXPECT_EQ(r().squareCodes.PileSize(), kSquares);
    EXPECT_EQ(r().squareObjects.PileSize(), kSquares);
    // The first square, the first of row 2, one inside the grid and the last. An error in the
    // order of building would show at one of these.
    for (int32_t p : {1, 26, 27, 625}) {
        EXPECT_EQ(*r().squareObjects.PileAt(p), Obj(Square(p))) << p;
        EXPECT_EQ(*r().squareTiles.PileAt(p), Obj(Tile(p))) << p;
        EXPECT_EQ(Code(p), 0) << p;
    }
    // Rows advance along the second coordinate and columns along the third. Square 26 is row 2,
    // column 1, hence 200 and 0; square 625 is 24 steps of 200 along both, hence 4800.
    EXPECT_THAT(Calls(), Contains("SETPOSITION(@square#26, 3, 0, 200, 0)"));
    EXPECT_THAT(Calls(), Contains("SETPOSITION(@square#625, 3, 0, 4800, 4800)"));
    EXPECT_THAT(Calls(), Contains("CREATE2(id#147, @squares, 1, 1, @square#1)"));
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
}

// A scene mode and whether the squares are built in it. All the modes listed are outside editing,
// which is mode 0.
struct ModeCase {
    double mode;
    bool grid;
    bool mouse;
};

// Mode 0.5 shows that the value is compared as it is and not cut down to 0: it builds the grid as
// mode 2 does, yet gets no editing controls.
TEST_F(Scene, OtherModesShowTheLayoutOnlyOrNoGridAndHideTheEditingControls) {
    for (const ModeCase& m : {ModeCase{1, false, false}, ModeCase{2, true, false}, ModeCase{0.5, true, false}}) {
        SCOPED_TRACE(m.mode);
        Make();
        Clear();
        Settings(8, 1, m.mode);
        EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
        EXPECT_THAT(CallsOf("CALLBACKONEVENT2"), IsEmpty());
        EXPECT_THAT(CallsOf("CREATE2"), SizeIs(m.grid ? kSquares : 0));
        EXPECT_EQ(PageItems(), m.grid ? std::vector<std::string>{"10, 1"} : std::vector<std::string>{});
        // The expected list is in call order: the four single objects first, then the nine
        // categories by number.
        std::vector<std::string> hidden = {"HIDE(@partner)", "HIDE(@marker)", "HIDE(@backdrop)", "HIDE(@save)"};
        for (int32_t c = 1; c <= 9; ++c) hidden.push_back("HIDE(" + O(*categories[c]) + ")");
        EXPECT_EQ(CallsOf("HIDE"), hidden);
        // Each pass makes an editor of its own, so the previous one is removed before the next is
        // made.
        host.Destroy(*e);
    }
}

TEST_F(Scene, ASecondSettingsMessageBuildsTheGridAgainAndExtendsThePiles) {
    Make();
    Settings(8, 1, 0);
    // A mark in the first set of entries, to tell afterwards whether the second build overwrote it
    // or moved it.
    ASSERT_TRUE(r().squareCodes.PileSet(5, QelData(12345.0)));
    Clear();
    Settings(8, 1, 0);
    EXPECT_THAT(CallsOf("CREATE2"), SizeIs(kSquares));
    EXPECT_EQ(r().squareCodes.PileSize(), 2 * kSquares);
    EXPECT_EQ(r().squareCodes.PileAt(5)->GetDoubleValue(), 12345) << "the zeros go behind the layout";
    EXPECT_EQ(r().squareCodes.PileAt(kSquares + 5)->GetDoubleValue(), 0);
    // The two piles grow at opposite ends. New codes go behind the old ones, so square 5 keeps its
    // entry, while new objects go in front: entry 1 is now square#626, the first of the second
    // set.
    EXPECT_EQ(*r().squareObjects.PileAt(1), Obj(*host.FindObject("square#626")));
}

// ---------------------------------------------------------------- triggers

class Triggers : public Editing {};

TEST_F(Triggers, TheRelayIsForwardedWhileEditingAndTheIndicatorShowsAboveOne) {
    host.MoveObject(*indicator, 1, 2, 3);
    // The data goes in before the trigger, because writing the trigger runs the handler at once
    // and it reads the data then.
    Write(aid::AID_4_30, Numbers({7, 2}));
    Write(aid::AID_3_30, QelData(1.0));
    // A handled trigger is set to -1, so that the next run of the handler doesn't act on it again.
    EXPECT_EQ(Num(r().relaySignal), -1);
    EXPECT_THAT(PageItems(), ElementsAre("10, 2"));
    EXPECT_EQ(relay->attributes[aid::AID_4_30].PileSize(), 2);
    EXPECT_EQ(Num(relay->attributes[aid::AID_3_30]), 1);
    EXPECT_EQ(Num(partner->attributes[aid::AID_3_94]), 10);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@indicator)"));
    // The height is unchanged, since an entry 2 above 1 shows the indicator without moving it.
    EXPECT_EQ(indicator->position[1], 2);
}

// The first case stays at the limit, as 1 is not above 1. The second has a large enough entry 2
// but a mode other than editing, which hides the indicator as well.
struct RelayCase {
    double mode;
    double entry2;
    bool forwarded;
};

TEST_F(Triggers, OtherwiseTheIndicatorIsHiddenAndMovedUpAndOutsideEditingNothingIsForwarded) {
    for (const RelayCase& k : {RelayCase{0, 1, true}, RelayCase{2, 5, false}}) {
        SCOPED_TRACE(k.mode);
        // Emptied in each pass, or the values forwarded in the first would still be counted in the
        // second.
        relay->attributes.clear();
        partner->attributes.clear();
        // Put back in each pass, because hiding adds 10000 to the height: 2 becomes 10002, and a
        // second pass from there would not give the same call.
        host.MoveObject(*indicator, 1, 2, 3);
        r().sceneMode = QelData(k.mode);
        Clear();
        Write(aid::AID_4_30, Numbers({7, k.entry2}));
        Write(aid::AID_3_30, QelData(1.0));
        EXPECT_THAT(PageItems(), ElementsAre("10, 2"));
        EXPECT_EQ(relay->attributes.count(aid::AID_4_30), k.forwarded ? 1u : 0u);
        EXPECT_EQ(Num(partner->attributes[aid::AID_3_94]), 10);  // whatever the mode
        EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@indicator)"));
        EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@indicator, 3, 1, 10002, 3)"));
    }
}

TEST_F(Triggers, ADefaultLayoutWritesItsSixtyOneEntriesShowsThemStartsTheLightAndTellsThePage) {
    Write(aid::AID_4_721, Numbers(std::vector<double>(kItems, 1000.0)));  // one square each: no cover entries
    DefaultLayout();
    EXPECT_EQ(Num(r().layoutSignal), -1);
    const std::map<int32_t, double> some = {{314, 1010}, {384, 3010}, {394, 3010}, {358, 3011}, {194, 3012},
                                            {370, 3013}, {143, 4012}, {167, 4013}, {186, 4020}, {192, 4050},
                                            {144, 4052}, {311, 5010}, {317, 5013}, {343, 7010}, {266, 7011},
                                            {140, 7020}, {431, 8010}, {468, 8020}, {21, 99999}, {23, 99999},
                                            {125, 99999}, {22, 0},    {395, 0},    {1, 0}};
    for (const auto& [square, entry] : some) EXPECT_EQ(Code(square), entry) << square;
    int32_t written = 0;
    // Counts every entry that isn't zero. Cover entries would be counted too, which is why the
    // sides were set to one square above.
    for (int32_t p = 1; p <= kSquares; ++p) written += Code(p) != 0;
    EXPECT_EQ(written, 61);
    // Ten fewer than the 61 entries: the reserved squares hold 99999 and create no object.
    EXPECT_THAT(CallsOf("CREATE2"), SizeIs(51));
    EXPECT_EQ(Num(r().lightState), 2);  // 4, stepped by GestionLight
    EXPECT_EQ(Num(controller->attributes[aid::AID_TRACKER_SIGNAL]), 2);
    EXPECT_EQ(PageItems().back(), "20, 2");
    EXPECT_EQ(Num(r().layoutChanged), 1);  // a shown layout counts as changed
    // Twice: the same entries.
    DefaultLayout();
    EXPECT_EQ(Code(144), 4052);
    EXPECT_EQ(Code(22), 0);
}

// The default layout is an overlay and not a replacement: a square it doesn't name keeps what the
// stored layout put there.
TEST_F(Triggers, AStoredLayoutIsCopiedEntryByEntryAndOnlyTheMarkerInEntryOneSelectsTheDefault) {
    SendLayout(Layout({{2, 5010}, {5, -3}, {600, 99999}}));
    EXPECT_EQ(Code(1), 0);
    EXPECT_EQ(Code(2), 5010);
    EXPECT_EQ(Code(5), -3);  // copied as it comes
    EXPECT_EQ(Code(600), 99999);
    // The one object is the 5010 on square 2; neither the negative entry nor 99999 creates any.
    EXPECT_THAT(CallsOf("CREATE2"), SizeIs(1));
    // The default then overlays only its own squares.
    DefaultLayout();
    EXPECT_EQ(Code(2), 5010);
    EXPECT_EQ(Code(314), 1010);
}

TEST_F(Triggers, AStoredStockIsCopiedAndTheDefaultStockSetsItsItemsOnly) {
    // None of the default counts is 9, so a 9 found later marks an item that the default left
    // alone. Item n is at index n - 1.
    std::vector<double> stock(kItems, 9.0);
    stock[0] = 4;
    stock[89] = -2;
    SendStock(Numbers(stock));
    EXPECT_EQ(Num(r().stockSignal), -1);
    EXPECT_EQ(StockNow(1), 4);
    EXPECT_EQ(StockNow(90), -2);  // taken as it comes
    // Unlike a layout, a stock is taken in without a message to the page.
    EXPECT_THAT(PageItems(), IsEmpty());
    // A pile whose first entry is this marker selects the default stock instead of being copied.
    // Item 1 then goes from 4 to 1.
    SendStock(Numbers({-17627}));
    const std::pair<int32_t, double> defaults[] = {{1, 1},  {4, 1},  {11, 15}, {12, 1}, {21, 10}, {31, 15}, {34, 1},
                                                   {41, 3}, {42, 3}, {51, 1},  {54, 1}, {61, 2},  {71, 1},  {83, 1}};
    for (const auto& [item, count] : defaults) EXPECT_EQ(StockNow(item), count) << item;
    EXPECT_EQ(StockNow(5), 9);  // not in the default: kept
    EXPECT_EQ(StockNow(90), -2);
}

TEST_F(Triggers, TriggersSetTogetherAreHandledByOneRunInTheirOrder) {
    // With notification off, the writes below store their values without running the handler, so
    // three triggers are waiting at 1 together. It has to be on again before the last write.
    r().notifyEnabled = false;  // the page writes all, then one message arrives
    Write(aid::AID_4_155, Numbers({-17627}));
    Write(aid::AID_3_155, QelData(1.0));
    Write(aid::AID_4_501, Numbers({8, 1, 0}));
    Write(aid::AID_3_501, QelData(1.0));
    Write(aid::AID_4_30, Numbers({1, 1}));
    Write(aid::AID_3_30, QelData(1.0));
    r().notifyEnabled = true;
    Clear();
    // This write is not a trigger itself; it just wakes the handler. The triggers were written as
    // layout, settings, relay but are handled as relay, layout, settings, so the order is the
    // handler's and not that of the writes.
    Write(aid::AID_3_743, QelData(0.0));  // any kind-3 write runs the handler
    const std::vector<std::string> items = PageItems();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "10, 2");   // the relay first
    EXPECT_EQ(items[1], "20, 2");   // then the layout, shown on the grid of the first settings
    EXPECT_EQ(items[2], "10, 1");   // then OnLoadSuite
    EXPECT_EQ(Num(r().layoutSignal), -1);
    EXPECT_EQ(Num(r().settingsSignal), -1);
    Clear();
    Write(aid::AID_3_743, QelData(0.0));  // nothing left to do
    EXPECT_THAT(PageItems(), IsEmpty());
    EXPECT_THAT(CallsOf("CREATE2"), IsEmpty());
}

// Handling would turn the trigger into -1, so an unchanged value shows that 0 and 2 were ignored.
// For -1 that proves nothing, and the check that no object is created has to decide.
TEST_F(Triggers, ATriggerOtherThanOneIsLeftAlone) {
    for (double v : {0.0, 2.0, -1.0}) {
        Clear();
        Write(aid::AID_3_155, QelData(v));
        EXPECT_EQ(Num(r().layoutSignal), v);
        EXPECT_THAT(CallsOf("CREATE2"), IsEmpty());
    }
}

// A value written to the signal, what it sets off, and what the signal holds afterwards.
struct SignalCase {
    double value;
    bool starts, stops;
    double after;
};

TEST_F(Triggers, TheTrackerSignalStartsOrStopsTheMusicAndIsIdleAtMinus99OrBelow) {
    // Zero starts the music and any other value tried above -99 stops it, after which the signal
    // rests at -99. The pair -98 and -99 tests the limit from both sides, and -100 shows that an
    // idle value is not rewritten.
    const SignalCase cases[] = {{0, true, false, -99}, {5, false, true, -99}, {-98, false, true, -99},
                                {-99, false, false, -99}, {-100, false, false, -100}};
    for (const SignalCase& k : cases) {
        SCOPED_TRACE(k.value);
        Quiet();
        // Given a known value in each pass, so that the 1 expected after a start can't be left
        // over from an earlier case.
        r().lightState = QelData(-1.0);
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(k.value));
        EXPECT_EQ(Num(r().trackerSignal), k.after);
        if (k.starts) {
            EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#8, 20011, -1, empty)"));
            EXPECT_EQ(Num(r().lightState), 1);  // 3, stepped by GestionLight
            EXPECT_TRUE(Pending(C::kGestionMusiqueAmbiance));
        } else {
            EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
        }
        if (k.stops) {
            // The list is exact: the logic is stopped first, then the sound, with no other call.
            // An idle value must make no call at all.
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", ::testing::StartsWith("SOUNDSTOP(")));
        } else if (!k.starts) {
            EXPECT_THAT(Calls(), IsEmpty());
        }
    }
}

}  // namespace
