// The workshop's set-up on load, by network mode, and that it runs once.
#include "workshop_fixture.h"

using namespace workshop_test;

namespace {

// This builds on the scene that is not yet loaded, so a test can set the GETNETINFO answer or the
// number of positions before Make runs the load.
class Load : public Workshop {
protected:
    void NetInfo(double first, double second) {
        host.SetAnswer("GETNETINFO", [first, second](qel::engine::LpiCall& c) {
            c[0] = QelData(first);
            c[1] = QelData(second);
        });
    }
    std::vector<std::string> Paints() const { return CallsOf("STARTANIMCOLOR"); }
    // The slot is the only argument that differs between the two paints of an object. Colours here
    // run from 0 to 1, unlike the 0 to 255 of FXSETPARAM.
    static std::string Paint(const Object* o, double slot, double r, double g, double b) {
        return "STARTANIMCOLOR(" + O(o) + ", 19, 0, 0, " + Fmt(slot) + ", empty, empty, empty, empty, empty, " +
               Fmt(r) + ", " + Fmt(g) + ", " + Fmt(b) + ", 1, 1, 0.5, 1, 1, empty, empty)";
    }
    // The buttons in their colours, then the launch objects black.
    std::vector<std::string> ExpectedPaints(int32_t positions) const {
        static const double kRgb[6][3] = {{1, 1, 0}, {1, 0.5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0.5, 1}, {0.5, 0, 1}};
        std::vector<std::string> out;
        for (int32_t b = 1; b <= 12; ++b)
            for (double slot : {1, 2}) {
                // Both rows share the six colours: button 9 gives (9 - 1) % 6 = 2, the red that
                // button 3 has.
                const double* c = kRgb[(b - 1) % 6];
                out.push_back(Paint(buttons[b], slot, c[0], c[1], c[2]));
            }
        for (int32_t p = 1; p <= positions; ++p)
            for (double slot : {1, 2}) out.push_back(Paint(launches[p], slot, 0, 0, 0));
        return out;
    }
    std::vector<std::string> Trackers() const {
        std::vector<std::string> out;
        // The tracker number starts at column 18, after the 11 characters of the call's name and
        // bracket and 7 for the first argument with its comma and space. A first argument of
        // another length would shift it.
        for (const std::string& c : CallsOf("GETTRACKER")) out.push_back(c.substr(18, c.find(',', 18) - 18));
        return out;
    }
};

TEST_F(Load, FindsStoresAndPaintsTheWorkshopAndMakesItsObjectsClickable) {
    Make();
    C& c = r();
    for (int32_t b = 1; b <= 12; ++b) EXPECT_TRUE(*c.colourButtons.PileAt(b) == Obj(*buttons[b])) << b;
    // The tracker's parent is the particle system and that system's parent is the launch object,
    // so one tracker fills both piles.
    for (int32_t p = 1; p <= 4; ++p) {
        EXPECT_TRUE(*c.launchSystems.PileAt(p) == Obj(*systems[p])) << p;
        EXPECT_TRUE(*c.launchObjects.PileAt(p) == Obj(*launches[p])) << p;
        EXPECT_TRUE(*c.burstSystems.PileAt(p) == Obj(*bursts[p])) << p;
    }
    for (int32_t t = 1; t <= 2; ++t) EXPECT_TRUE(*c.typeButtons.PileAt(t) == Obj(*types[t])) << t;
    EXPECT_TRUE(c.selector == Obj(*selector));
    EXPECT_TRUE(c.launchEffect == Obj(*effect));
    EXPECT_TRUE(c.localUser == Obj(host.User()));
    EXPECT_EQ(Num(c.setUpDone), 1);
    EXPECT_THAT(Paints(), ElementsAreArray(ExpectedPaints(4)));
    // Trackers 17 to 20 are never asked for.
    std::vector<std::string> expected;
    // The order is the order of the lookups: both colour rows, launch systems, type buttons, burst
    // systems, selector and launch effect.
    for (int32_t t : {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 50, 51, 40, 41, 42, 43, 59, 58})
        expected.push_back(std::to_string(t));
    EXPECT_EQ(Trackers(), expected);
    std::vector<std::string> callbacks;
    // The two attribute ids are those of the clicked and click2 members, through which a click
    // reaches the methods.
    const auto add = [&](const Object* o, int32_t key) {
        callbacks.push_back("CALLBACKONEVENT(" + O(o) + ", 0, 1, id#" + std::to_string(key) + ", aid:0x100B5, aid:0x100B7)");
    };
    for (int32_t b = 1; b <= 12; ++b) add(buttons[b], C::kClicColor);
    for (int32_t p = 1; p <= 4; ++p) add(launches[p], C::kClicGo);
    for (int32_t t = 1; t <= 2; ++t) add(types[t], C::kClicType);
    EXPECT_EQ(CallsOf("CALLBACKONEVENT"), callbacks);
}

TEST_F(Load, NetworkModeOneOnlyStoresAndPaintsTheButtonsAndLaunchObjects) {
    // The answer must be in place before Make, because the load reads it during activation.
    NetInfo(1, 0);
    Make();
    EXPECT_EQ(Num(r().netMode), 1);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), IsEmpty());
    EXPECT_THAT(CallsOf("GETUSERSID"), IsEmpty());
    EXPECT_THAT(Paints(), ElementsAreArray(ExpectedPaints(4)));
    // Twelve colour buttons and four launch systems make 16 lookups; the load stops before the
    // type buttons, bursts, selector and effect.
    EXPECT_EQ(Trackers().size(), 16u);
    EXPECT_TRUE(r().selector.IsEmpty());
}

TEST_F(Load, ASecondValueOfTwoGivesModeTwoWhateverTheFirst) {
    NetInfo(1, 2);
    Make();
    EXPECT_EQ(Num(r().netMode), 2);
    // Twelve colour buttons, four launch objects and two type buttons give 18, so the full set-up
    // ran although the first value was 1.
    EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), 18u);
}

TEST_F(Load, ASecondLoadOnlyRefreshesTheNetworkMode) {
    Make();
    Clear();
    // A mode of 3 differs from the one stored by the first load, so the refresh can be seen. The
    // setUpDone flag keeps the rest from running again.
    NetInfo(3, 0);
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAre("GETNETINFO(empty, empty)"));
    EXPECT_EQ(Num(r().netMode), 3);
}

TEST_F(Load, WithoutLaunchPositionsNothingIsPaintedBlack) {
    // Both launch piles are empty here while the other piles keep their sizes, so the colour
    // buttons are still painted.
    Make(7, 0);
    EXPECT_THAT(Paints(), ElementsAreArray(ExpectedPaints(0)));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), Not(Contains(Like("CALLBACKONEVENT(@launch1, *"))));
}

}  // namespace
