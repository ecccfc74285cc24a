// The panel's frame, its set-up on load, opening and closing, the balancing of
// the points and what reaches the mount.
#include <cmath>

#include "frame_checks.h"
#include "panel_fixture.h"

using namespace panel_test;

namespace {

// An attribute's number carries its kind in the high half and its index in the low half: 0x10253
// is kind 1, index 0x253 = 595, which is AID_1_595; 0x30253 is the same index in kind 3.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x10253, &C::spare1_595}, {2, 0x102D0, &C::spare1_720}, {3, 0x30253, &C::spare3_595},
    {4, 0x401FB, &C::objectPile}, {5, 0x1023D, &C::first},      {6, 0x102BA, &C::second},
    {7, 0x10154, &C::third},      {8, 0x10069, &C::fourth},     {9, 0x102B2, &C::mount},
    {10, 0x100B5, &C::clicked},   {11, 0x100B7, &C::click2},
};

using Frame = Panel;

TEST_F(Frame, TheFrameHoldsThePanelsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // Four attributes come ahead of the panel's own eleven, so the frame is expected to hold
    // fifteen, in this order.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // The enum counts on from kBeforeFirstScript = 1, so the eight entries take 2 to 9 and the
    // kind takes 10. A script added to PITOO_ENTRIES shifts the kind and the sound behind it, and
    // the literal keys in these tests with them.
    EXPECT_EQ(C::kKind, 10);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8, 9},
               .attributes = attributes,
               .binding = {Id::GETUSERSID, Id::CALLBACKONEVENT, Id::GETTRACKER, Id::GETPARENT, Id::SETPILEINDEX,
                           Id::SETPESANT, Id::GETSCALE, Id::SOUNDSTART2, Id::FXSHOWHIDE, Id::DISPLAYLABEL,
                           Id::CHECKPILE, Id::PILEENTRY, Id::STARTANIMSCALE, Id::SETFRICTION, Id::STARTLOGIC,
                           Id::STOPLOGIC},
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
}

TEST_F(Frame, EachAttributeServesItsMemberAndAKindThreeWriteRunsANoOp) {
    // Flags of 0 skip the activation, so OnLoad has not run and the members checked below still
    // hold their initial values.
    Make({5, 5, 5, 5}, 0);
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    r().notifyEnabled = true;
    Clear();
    Write(aid::AID_3_595, QelData(4.0));
    EXPECT_EQ(Posts(), 1u);
    EXPECT_THAT(Calls(), IsEmpty());  // OnValueChanged does nothing
    const C& c = r();
    for (const QelData* m : {&c.panelOpen, &c.clickedIndex, &c.gaugeHeight, &c.panelObject, &c.work1, &c.work2,
                             &c.work3, &c.shownValue1, &c.shownValue4, &c.counter})
        EXPECT_EQ(Num(*m), 0) << qel::test::Place(c.spare1_595, *m);
    for (const QelData* m : {&c.currentObject, &c.currentParent, &c.localPlayer}) EXPECT_TRUE(m->IsEmpty());
    // Places count from 0 at spare1_595, so counter, the 27th member, is at 26. A member inserted
    // or removed between the two changes this number.
    EXPECT_EQ(qel::test::Place(c.spare1_595, c.counter), 26);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    Make();  // loaded: what OnLoad found is kept by a refused OnLoad
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_TRUE(r().localPlayer == Obj(host.User()));
    EXPECT_TRUE(r().panelObject == Obj(*panel));
}

class Load : public Panel {};

TEST_F(Load, FindsTheButtonsGaugesAndPanelAndMakesThemClickable) {
    Make();
    const C& c = r();
    for (int32_t b = 1; b <= 8; ++b) EXPECT_TRUE(*c.objectPile.PileAt(b) == Obj(*buttons[b])) << b;
    // The gauges fill pile entries 9 to 12 by characteristic, not by tracker number: the third
    // gauge hangs on tracker 21 but belongs in entry 11.
    for (int32_t g = 0; g < 4; ++g) EXPECT_TRUE(*c.objectPile.PileAt(9 + g) == Obj(*gauges[g])) << g;
    EXPECT_TRUE(c.panelObject == Obj(*panel));
    // The fixture makes the gauges 0.5, 1.5, 2.5 and 3.5 high. The height kept is that of the last
    // gauge measured, tracker 12's; if the third gauge were measured after it, this would be 2.5.
    EXPECT_EQ(Num(c.gaugeHeight), 3.5);  // the parent of tracker 12
    EXPECT_TRUE(c.localPlayer == Obj(host.User()));
    std::vector<std::string> trackers;
    // The tracker number starts at character 18, behind the function's name and its first
    // argument, and ends at the next comma.
    for (const std::string& call : CallsOf("GETTRACKER")) trackers.push_back(call.substr(18, call.find(',', 18) - 18));
    // Tracker 21 is looked up after 12, so the order of the calls differs from that of the
    // characteristics.
    EXPECT_EQ(trackers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "21", "33"}));
    // Key 3 is ClicOpenCustom and key 4 ClicCustom: the panel object toggles the panel, the
    // buttons move points. The two attributes are those served by clicked and click2.
    std::vector<std::string> callbacks = {"CALLBACKONEVENT(@panel, 0, 1, id#3, aid:0x100B5, aid:0x100B7)"};
    for (int32_t b = 1; b <= 8; ++b)
        callbacks.push_back("CALLBACKONEVENT(@button" + std::to_string(b) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(CallsOf("CALLBACKONEVENT"), callbacks);
    EXPECT_THAT(CallsOf("SETPESANT"), ElementsAre("SETPESANT(@gauge9, 0)", "SETPESANT(@gauge10, 0)",
                                                  "SETPESANT(@gauge12, 0)", "SETPESANT(@gauge21, 0)"));
    EXPECT_EQ(CallsOf("GETSCALE").size(), 3u);  // none for the third gauge
}

class Open : public LoadedPanel {};

TEST_F(Open, ClicksOnTheElementOpenAndCloseThePanel) {
    host.Click(e->object());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#11, 50, 50, 90, 0, 0, 0, empty)"));
    // The labels go out from the fourth characteristic to the first, 0.135 apart: 0.25 + 3 * 0.135
    // = 0.655 for label 23.
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(23, 31003, 50, no-id, -100, 30, 255, 0.77, 0.655, 8, -1)",
                            "DISPLAYLABEL(22, 31002, 50, no-id, -100, 30, 255, 0.77, 0.52, 8, -1)",
                            "DISPLAYLABEL(21, 31001, 50, no-id, -100, 30, 255, 0.77, 0.385, 8, -1)",
                            "DISPLAYLABEL(20, 31000, 50, no-id, -100, 30, 255, 0.77, 0.25, 8, -1)"));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@board, 3, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(Num(r().panelOpen), 1);
    Clear();
    // The same click takes the other branch because panelOpen is now 1. The labels then carry an
    // empty text and end in 1 instead of -1, and the panel effect takes 2 instead of 3.
    host.Click(e->object());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#11, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(23, 31003, empty, no-id, -100, 30, 255, 0.77, 0.655, 8, 1)",
                            "DISPLAYLABEL(22, 31002, empty, no-id, -100, 30, 255, 0.77, 0.52, 8, 1)",
                            "DISPLAYLABEL(21, 31001, empty, no-id, -100, 30, 255, 0.77, 0.385, 8, 1)",
                            "DISPLAYLABEL(20, 31000, empty, no-id, -100, 30, 255, 0.77, 0.25, 8, 1)"));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@board, 2, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(Num(r().panelOpen), 0);
}

class Balance : public LoadedPanel {};

// A click moves up to one point, and the other three share the opposite change equally. What one
// of them cannot absorb between 0 and 10 goes back to the clicked one: from 5, 0, 7.5, 7.5 a plus
// on the first makes 6, the empty second cannot give its 1/3, and the first ends at 17/3. Scaling
// to a total of 20 comes last.
TEST_F(Balance, TheButtonsMovePointsWithinTheBoundsAndTheTotalIsBroughtToTwenty) {
    struct Case {
        const char* name;
        std::array<double, 4> before;
        // Odd buttons take and even ones add, in pairs by characteristic: 1 and 2 for the first,
        // up to 7 and 8 for the fourth.
        int32_t button;  // 0: an object not in the pile
        std::array<double, 4> after;
        bool untouched = false;  // a button at its bound moves nothing: the values come back bit for bit
    };
    // The scaling has no upper bound of its own: 1, 2, 0.5, 4.5 total 8, so each is multiplied by
    // 2.5 and the fourth ends at 11.25. In the row totalling 24, the point moves first (9, 17/3,
    // 25/6, 31/6), then everything is multiplied by 20/24.
    const Case cases[] = {
        {"5/5/5/5 plus", {5, 5, 5, 5}, 2, {6, 14.0 / 3, 14.0 / 3, 14.0 / 3}},
        {"9.5 plus", {9.5, 3.5, 3.5, 3.5}, 2, {10, 10.0 / 3, 10.0 / 3, 10.0 / 3}},
        {"plus past an empty one", {5, 0, 7.5, 7.5}, 2, {17.0 / 3, 0, 43.0 / 6, 43.0 / 6}},
        {"minus below one", {2.0 / 3, 58.0 / 9, 58.0 / 9, 58.0 / 9}, 1, {0, 20.0 / 3, 20.0 / 3, 20.0 / 3}},
        // One above 10 as the world may give it: a minus from 0 must not clamp it into the first.
        {"0 minus", {0, 12, 3, 5}, 1, {0, 12, 3, 5}, true},
        {"10 plus", {10, 5, 3, 2}, 2, {10, 5, 3, 2}, true},
        // A share of a third taken and given back would not leave 0.02 as it was.
        {"10 plus, a small fourth", {10, 4.98, 5, 0.02}, 2, {10, 4.98, 5, 0.02}, true},
        {"all 10 halved", {10, 10, 10, 10}, 5, {5, 5, 5, 5}},
        {"total not 20", {1, 2, 3, 4}, 0, {2, 4, 6, 8}},
        {"third minus", {5, 5, 5, 5}, 5, {16.0 / 3, 16.0 / 3, 4, 16.0 / 3}},
        {"fourth plus", {5, 5, 5, 5}, 8, {14.0 / 3, 14.0 / 3, 14.0 / 3, 6}},
        {"total 0, plus", {0, 0, 0, 0}, 4, {0, 0, 0, 0}},
        {"total 0, minus", {0, 0, 0, 0}, 3, {0, 0, 0, 0}},
        {"total 0, no button", {0, 0, 0, 0}, 0, {0, 0, 0, 0}},
        // The others apart, so that a share given to the wrong one shows.
        {"second minus below one", {7, 0.25, 6, 6.75}, 3, {85.0 / 12, 0, 73.0 / 12, 41.0 / 6}},
        {"third minus below one", {6, 7, 0.5, 6.5}, 5, {37.0 / 6, 43.0 / 6, 0, 20.0 / 3}},
        {"fourth minus below one", {6, 7, 6.5, 0.5}, 7, {37.0 / 6, 43.0 / 6, 20.0 / 3, 0}},
        {"first minus, the others apart", {0.5, 7, 6, 6.5}, 1, {0, 43.0 / 6, 37.0 / 6, 20.0 / 3}},
        {"second minus, the first past 10", {9.9, 3, 5.1, 2}, 3, {10, 67.0 / 30, 163.0 / 30, 7.0 / 3}},
        {"third plus cut at 10", {1.5, 4, 9.5, 5}, 6, {4.0 / 3, 23.0 / 6, 10, 29.0 / 6}},
        {"fourth plus cut at 10", {4, 3.6, 3, 9.4}, 8, {3.8, 3.4, 2.8, 10}},
        {"second plus past an empty first", {0.2, 5, 7, 7.8}, 4, {0, 88.0 / 15, 20.0 / 3, 112.0 / 15}},
        {"total 24 scaled down", {8, 6, 4.5, 5.5}, 2, {7.5, 85.0 / 18, 125.0 / 36, 155.0 / 36}},
        {"total 8 scaled up past 10", {1, 2, 0.5, 4.5}, 0, {2.5, 5, 1.25, 11.25}},
        // A total within 1e-9 of 0 is taken for 0; one at that bound is scaled.
        {"total 1e-9 scaled", {1e-9, 0, 0, 0}, 0, {20, 0, 0, 0}},
        {"total -1e-9 scaled", {0, -1e-9, 0, 0}, 0, {0, 20, 0, 0}},
        {"total 5e-10 left", {0, 0, 5e-10, 0}, 0, {0, 0, 5e-10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.before);
        // ActuParam is due 100 ms after a click, so 200 ms lets it run before the next case
        // starts.
        host.Advance(200);  // the mount given back from the case before
        Clear();
        if (c.button) {
            host.Click(*buttons[c.button]);
        } else {
            // No callback leads from this object to ClicCustom, so the script is run by hand with
            // clicked already filled in.
            r().clicked = Obj(*panel);  // not one of the eight buttons
            Run(C::kClicCustom);
        }
        const std::array<double, 4> v = Values();
        // Thirds have no exact binary form, hence the tolerance. It still tells the cases near 0
        // apart, since a total of 5e-10 wrongly scaled would give 20.
        for (int32_t k = 0; k < 4; ++k) EXPECT_NEAR(v[k], c.after[k], 1e-9) << k;
        if (c.untouched) {
            for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(v[k], c.before[k]) << k;
        }
        // Scaling a total of 0 would multiply 0 by 20 / 0, which is not a number.
        for (double x : v) EXPECT_FALSE(std::isnan(x));
        // One animation per gauge, also in the cases where no point moved.
        EXPECT_EQ(CallsOf("STARTANIMSCALE").size(), 4u);  // Affich ran
    }
}

class Mount : public LoadedPanel {};

// The three rows fit straight lines: 718 is 2 * (0.5 + 0.1 * first), 716 is 0.102 + 0.097 *
// second, 189 is 1.24 + 0.276 * fourth. A gauge is 0.1 + 0.16 * value, so a value of 0 still
// leaves a tenth.
TEST_F(Mount, TheValuesReachTheMountAndThePlayerRidesItAgainAfter100Ms) {
    struct Case {
        std::array<double, 4> values;
        double a718, a698, a716, a189;
        std::array<double, 4> gauges;
    };
    for (const Case& c : {Case{{5, 5, 5, 5}, 2, 20, 0.587, 2.62, {0.9, 0.9, 0.9, 0.9}},
                          Case{{10, 10, 0, 0}, 3, 35, 1.072, 1.24, {1.7, 1.7, 0.1, 0.1}},
                          Case{{2, 4, 6, 8}, 1.4, 16.76, 0.49, 3.448, {0.42, 0.74, 1.06, 1.38}}}) {
        SCOPED_TRACE(c.a718);
        Set(c.values);
        Clear();
        Run(C::kAffich);
        EXPECT_NEAR(OnMount(aid::AID_1_718), c.a718, 1e-9);
        EXPECT_NEAR(OnMount(aid::AID_1_698), c.a698, 1e-9);
        EXPECT_NEAR(OnMount(aid::AID_1_716), c.a716, 1e-9);
        EXPECT_NEAR(OnMount(aid::AID_1_189), c.a189, 1e-9);
        const std::vector<std::string> friction = CallsOf("SETFRICTION");
        ASSERT_EQ(friction.size(), 1u);
        EXPECT_THAT(friction[0], Like("SETFRICTION(@pitoo, -2, -1, *, 127)"));
        // The number is read from behind the ", -1, " up to the next comma; the friction call must
        // carry the same value as the mount's attribute 189.
        EXPECT_NEAR(std::stod(friction[0].substr(friction[0].rfind(", -1, ") + 6)), c.a189, 1e-9);
        const std::vector<std::string> scales = CallsOf("STARTANIMSCALE");
        ASSERT_EQ(scales.size(), 4u);
        for (int32_t g = 0; g < 4; ++g) {
            EXPECT_THAT(scales[g], Like("STARTANIMSCALE(@" + gauges[g]->name + ", empty, *, empty, 0.5, 2, 1, empty, empty)"));
            // The height follows the first empty argument. A value of 5 gives 0.9 * 3.5 = 3.15,
            // with 3.5 the height measured on load.
            EXPECT_NEAR(std::stod(scales[g].substr(scales[g].find("empty, ") + 7)), c.gauges[g] * 3.5, 1e-9);
        }
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#11, 80, 50, 80, 0, 0, 0, empty)"));
        // While the mount is lent, the player's attribute holds -1 in its place.
        EXPECT_TRUE(PlayerMount() == QelData(-1.0));
        // 99 ms and then 1 ms pin the delay from both sides: still dismounted just before 100 ms,
        // mounted at 100 ms.
        Advance(99);
        EXPECT_TRUE(PlayerMount() == QelData(-1.0));
        Advance(1);
        EXPECT_TRUE(PlayerMount() == Obj(*pitoo));
    }
}

TEST_F(Mount, ASecondClickWithin100MsKeepsTheMountItHoldsAndGivesItBack) {
    host.Click(*buttons[2]);
    Advance(50);
    // At this moment the player's attribute reads -1. Taking it as the mount would lose the real
    // one, so a mount still lent must not be read again.
    host.Click(*buttons[2]);
    EXPECT_TRUE(r().mount == Obj(*pitoo));
    // Two pluses take the first from 5 to 7 with the total still 20, so nothing is scaled and the
    // attribute is 2.4.
    EXPECT_NEAR(OnMount(aid::AID_1_718), 2 * (0.5 + 0.1 * 7), 1e-9);  // the second click's values on the mount
    Advance(100);
    EXPECT_TRUE(PlayerMount() == Obj(*pitoo));
}

TEST_F(Mount, EachClickReadsTheMountThePlayerRidesNow) {
    host.Click(*buttons[2]);
    // The first mount has to be given back before the player changes to another; otherwise the
    // second click would keep the old one, and its return would overwrite the new one.
    Advance(100);
    Object& other = host.CreateObject("pitoo2");
    host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(other));
    Clear();
    host.Click(*buttons[8]);
    EXPECT_TRUE(r().mount == Obj(other));
    EXPECT_THAT(CallsOf("SETFRICTION"), ElementsAre(Like("SETFRICTION(@pitoo2, -2, -1, %, 127)")));
    Advance(100);
    EXPECT_TRUE(PlayerMount() == Obj(other));
}

}  // namespace
