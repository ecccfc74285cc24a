// The six signals of AID_BASIC_SIGNAL, and activation, load and set-up on the start signal.
#include "grom_fixture.h"

namespace grom_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using qel::test::Like;

class Signals : public GromTest {};

struct SignalCase {
    double value;
    double alarm;          // AID_1_532 when the signal arrives
    double left;           // AID_BASIC_SIGNAL afterwards
    const char* marks;     // a call that shows the command ran, or "" for none at all
};

TEST_F(Signals, EachValueRunsItsCommandOnce) {
    const SignalCase cases[] = {
        {1, 0, 0, "STARTDEX("},
        {2, 0, 0, "STARTLOGIC(id#454, 20000, -1, empty)"},
        {2.9, 0, 0, "STARTLOGIC(id#454, 20000, -1, empty)"},
        {3, 0, 0, "STARTLOGIC(id#476, 822, -1, empty)"},
        {3, 1, 0, ""},  // a Pibuo in view: only the signal is cleared
        {4, 0, 0, "STARTLOGIC(id#470, 1005, -1, empty)"},
        {5, 0, 0, "STARTLOGIC(id#458, 522, -1, empty)"},
        {6, 0, 0, "STARTLOGIC(id#467, 251, -1, empty)"},
        {0, 0, 0, ""},
        {7, 0, 7, ""},
        {-1, 0, -1, ""},
        {-0.5, 0, -0.5, ""},
    };
    int n = 0;
    for (const SignalCase& c : cases) {
        Element& e = MakeHunter("grom" + std::to_string(++n));
        As(e).AID_1_532 = N(c.alarm);
        host.ClearTrace();
        Signal(e, c.value);
        EXPECT_EQ(As(e).AID_BASIC_SIGNAL.GetDoubleValue(), c.left) << c.value;
        if (*c.marks)
            EXPECT_TRUE(Called(e, c.marks)) << c.value;
        else
            EXPECT_THAT(Calls(e), IsEmpty()) << c.value;
    }
    // The change of another attribute runs nothing, whatever command the signal holds.
    Element& e = MakeHunter("grom-other");
    As(e).AID_BASIC_SIGNAL = N(4);
    host.ClearTrace();
    Run(e, G::kBaseOnValueChanged, {qel::Aid(aid::AID_1_532)});
    EXPECT_EQ(As(e).AID_BASIC_SIGNAL.GetDoubleValue(), 4);
    EXPECT_THAT(Calls(e), IsEmpty());
}

// Two writes before the first message arrives: the first run acts on the later value.
TEST_F(Signals, TwoWritesBeforeDeliveryActOnTheLaterValueOnce) {
    Element& e = MakeHunter();
    host.SetAnswer("GETNETINFO2", [&](qel::engine::LpiCall& c) {
        As(e).SetValue(qel::Aid(aid::AID_BASIC_SIGNAL), N(5));
        As(e).SetValue(qel::Aid(aid::AID_BASIC_SIGNAL), N(6));
        c[1] = Pile({N(2)});
    });
    host.ClearTrace();
    Run(e, 141);
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x3024D").size(), 2u);
    EXPECT_EQ(Calls(e, "STARTLOGIC").size(), 1u);
    EXPECT_TRUE(Called(e, "STARTLOGIC(id#467, 251"));
    EXPECT_EQ(As(e).down.GetDoubleValue(), 0);  // signal 5 never ran
}

TEST_F(Signals, StartResetsShowsAndSetsOff) {
    Element& e = MakeHunter();
    Object& star = Star("star", 300);
    Stars({Obj(star)});
    G& g = As(e);
    g.AID_1_501 = N(4);
    g.moving = N(1);
    g.moveStopped = N(1);
    host.SetAnswer("NETSETVALUE", [](qel::engine::LpiCall&) {});  // the network has not answered yet
    host.ClearTrace();
    Signal(e, 1);
    EXPECT_TRUE(g.AID_1_467 == Obj(fold));  // the fold: the Grom's parent when it starts
    EXPECT_EQ(g.AID_1_501.GetDoubleValue(), 0);
    EXPECT_EQ(g.AID_1_433.GetDoubleValue(), 1);
    const auto calls = Calls(e);
    auto at = [&](const std::string& text) {
        return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.find(text) == 0; }) -
               calls.begin();
    };
    EXPECT_LT(at("UPDATEPARENT(@grom)"), at("CLEANPILE("));
    EXPECT_LT(at("CLEANPILE("), at("NETSETVALUE(@grom, aid:0x101B1, 1, empty)"));
    EXPECT_LT(at("NETSETVALUE(@grom, aid:0x101B1, 1, empty)"), at("NETSETVALUE(@grom, aid:0x10214, 0, empty)"));
    EXPECT_LT(at("NETSETVALUE(@grom, aid:0x10214, 0, empty)"), at("SETFANTOME(@grom, -1, -1, -1, 0)"));
    EXPECT_LT(at("SETFANTOME(@grom, -1, -1, -1, 0)"), at("FXSHOWHIDE(@grom, 1, 80, 50, 100, 500, empty, empty)"));
    EXPECT_LT(at("FXSHOWHIDE(@grom, 1, 80, 50, 100, 500, empty, empty)"), at("STOPLOGIC(id#450)"));
    EXPECT_LT(at("STOPLOGIC(id#450)"), static_cast<long>(calls.size()));
    EXPECT_EQ(g.moving.GetDoubleValue(), 1);  // the new leg is under way
    EXPECT_TRUE(Called(e, "@star.place + dex:0x90107"));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);  // so that the new leg's end collects its star
}

// Signals 2, 3 and 5 cut a movement off only while one is under way.
TEST_F(Signals, HaltsCutAMovementOnlyWhileOneIsUnderWay) {
    int n = 0;
    for (double value : {2.0, 3.0, 5.0}) {
        for (double moving : {0.0, 1.0}) {
            Element& e = MakeHunter("grom" + std::to_string(++n));
            Register({Obj(e.object())});
            G& g = As(e);
            g.moving = N(moving);
            g.moveStopped = N(0);
            g.questMoveHandle = N(77);
            host.ClearTrace();
            Signal(e, value);
            EXPECT_EQ(Calls(e, "STOPDEX").size(), moving ? 1u : 0u) << value;
            if (moving) {
                EXPECT_THAT(Calls(e, "STOPDEX"), ElementsAre(::testing::StartsWith("STOPDEX(77)"))) << value;
            }
            EXPECT_EQ(Called(e, "NETSETVALUE(@hunt, aid:0x40298, no-object, 1)"), moving == 1) << value;
            EXPECT_EQ(g.moveStopped.GetDoubleValue(), moving) << value;
        }
    }
}

TEST_F(Signals, WithdrawalAndHitLeavePlayAsGhosts) {
    Element& w = MakeHunter("withdrawn");
    host.ClearTrace();
    Signal(w, 2);
    EXPECT_THAT(Calls(w, "STOPLOGIC"), ElementsAre("STOPLOGIC(id#461)", "STOPLOGIC(id#462)", "STOPLOGIC(id#460)",
                                                   "STOPLOGIC(id#453)", "STOPLOGIC(id#450)", "STOPLOGIC(id#485)"));
    EXPECT_TRUE(Called(w, "NETSETVALUE(@withdrawn, aid:0x101B1, 0, empty)"));
    EXPECT_TRUE(Called(w, "SETFANTOME(@withdrawn, -1, -1, -1, 1)"));
    EXPECT_TRUE(Called(w, "FXSHOWHIDE(@withdrawn, 0, 80, 50, 100, 500, empty, empty)"));
    EXPECT_EQ(As(w).AID_1_85.GetDoubleValue(), 1);
    EXPECT_THAT(PendingOf(w, {455, 454}), ElementsAre(455, 454));
    EXPECT_TRUE(Called(w, "STARTLOGIC(id#455, 811, -1, empty)"));

    Element& h = MakeHunter("hit");
    host.ClearTrace();
    Signal(h, 3);
    EXPECT_EQ(Calls(h, "STOPLOGIC").size(), 6u);
    EXPECT_TRUE(Called(h, "SETFANTOME(@hit, -1, -1, -1, 1)"));
    EXPECT_FALSE(Called(h, "FXSHOWHIDE("));
    EXPECT_EQ(As(h).AID_1_85.GetDoubleValue(), 1);
    EXPECT_TRUE(Pending(h, 476));
}

TEST_F(Signals, VanishIsIgnoredUntilShownAgain) {
    Element& e = MakeHunter();
    G& g = As(e);
    g.AID_4_192 = Pile({N(1)});
    g.AID_4_185 = Pile({N(2)});
    host.ClearTrace();
    Signal(e, 5);
    EXPECT_TRUE(Called(e, "FXSHOWHIDE(@grom, 2, 80, 50, 100, 500, [1], [2])"));
    EXPECT_TRUE(Called(e, "STOPLOGIC(id#453)"));
    EXPECT_EQ(g.down.GetDoubleValue(), 1);
    host.ClearTrace();
    Signal(e, 5);
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_EQ(g.AID_BASIC_SIGNAL.GetDoubleValue(), 0);
    host.Advance(522);  // MontreGrom
    EXPECT_EQ(g.down.GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- activation and load

TEST_F(Signals, ActivationRecordsTheUserAndALoadHidesAGromNotInPlay) {
    Element& e = MakeHunter();
    As(e).moving = N(1);  // saved on a leg, but not in play: nothing to restart
    host.ClearTrace();
    host.Activate(e, 7);
    EXPECT_TRUE(As(e).AID_PLAYER == Obj(host.User()));
    EXPECT_TRUE(Called(e, "GETNETINFO2(0, empty) \u2192 [1]=[0]"));
    EXPECT_TRUE(Called(e, "SETFANTOME(@grom, -1, -1, -1, 1)"));
    EXPECT_TRUE(Called(e, "HIDE(@grom)"));
    EXPECT_FALSE(e.object().shown);
    EXPECT_FALSE(Pending(e, 488));
}

TEST_F(Signals, ALoadDuringALegRestartsItOnce) {
    Element& e = MakeHunter();
    G& g = As(e);
    host.SetAnswer("GETNETINFO2", [](qel::engine::LpiCall& c) { c[1] = Pile({N(1)}); });
    // Not moving: nothing to stop, nothing to restart.
    g.moving = N(0);
    g.moveStopped = N(0);
    g.questMoveHandle = N(12);
    host.ClearTrace();
    Run(e, 141);
    EXPECT_THAT(host.callArgs(&e), ElementsAre(Like("GETNETINFO2(0, %)")));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);
    // On a leg: the leg is stopped by its handle, its end (run inside the stop) does nothing more,
    // then the restart is armed.
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    Run(e, G::kDemarrerQueteEtoile);
    const QelData leg = g.questMoveHandle;
    ASSERT_NE(Running(leg), nullptr);
    host.ClearTrace();
    Run(e, 141);
    EXPECT_EQ(Running(leg), nullptr);
    EXPECT_THAT(host.callArgs(&e),
                ElementsAre(Like("GETNETINFO2(0, %)"), "STOPLOGIC(id#453)", "STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)",
                            Like("STOPDEX(%)"), "STARTLOGIC(id#488, 1000, -1, empty)"));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 1);
    host.ClearTrace();
    host.Advance(1000);
    EXPECT_FALSE(Pending(e, 488));  // RelanceGrom stopped its own key
    EXPECT_EQ(Calls(e, "STARTDEX").size(), 1u);
    EXPECT_EQ(g.restartPending.GetDoubleValue(), 0);
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);  // so that the resumed leg's end collects its star
    host.Advance(1000);
    EXPECT_EQ(Calls(e, "STARTDEX").size(), 1u);
}

TEST_F(Signals, SetUpFindsTrackersSystemsAndTheRegister) {
    Element& e = MakeHunter();
    Object& other = host.CreateObject("other");
    Register({Obj(e.object()), Obj(other), Obj(fold)});
    host.FindObject("grom.burst2")->kept["fx0.1"] = N(30);
    G& g = As(e);
    g.AID_4_40 = Pile({N(9)});
    Run(e, G::kInitGrom);
    ASSERT_EQ(g.AID_4_40.PileSize(), 4);  // the corners, in the order they were added
    for (int32_t k = 1; k <= 4; ++k)
        EXPECT_TRUE(*g.AID_4_40.PileAt(k) == Obj(*host.FindObject("grom.corner" + std::to_string(k - 1)))) << k;
    EXPECT_TRUE(g.AID_1_156 == Obj(*host.FindObject("grom.mark2")));
    EXPECT_TRUE(g.explosionSystem == Obj(*host.FindObject("grom.burst2")));
    EXPECT_EQ(g.explosionEmission.GetDoubleValue(), 30);
    EXPECT_TRUE(g.shield == Obj(*host.FindObject("grom.shield")));
    EXPECT_TRUE(g.beacon1 == Obj(*host.FindObject("grom.beacon1")));
    EXPECT_TRUE(g.beacon2 == Obj(*host.FindObject("grom.beacon2")));
    EXPECT_EQ(g.registerSize.GetDoubleValue(), 3);
    // The shield is put out, and both explosion systems stop emitting.
    EXPECT_EQ(host.FindObject("grom.shield")->kept["fx0.1"].GetDoubleValue(), 0);
    EXPECT_EQ(host.FindObject("grom.burst1")->kept["fx0.1"].GetDoubleValue(), 0);
    EXPECT_EQ(host.FindObject("grom.burst2")->kept["fx0.1"].GetDoubleValue(), 0);
}

}  // namespace
}  // namespace grom_test
