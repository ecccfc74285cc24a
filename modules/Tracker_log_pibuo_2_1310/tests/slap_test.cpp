// The slap: its watch, the slap itself, its sound and its end.
#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

// Each test begins with an activated Pibuo and an empty call list, its watch timer id#23 already
// running from start-up.
class Slap : public Pibuo {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
    // Recognises a slap by the camera vibration it starts. The end of a slap calls
    // SETCAMVIBRPARAMS with zeros, so the prefix does not match it and one slap gives one time.
    std::vector<int64_t> SlapTimes() const {
        std::vector<int64_t> out;
        for (const auto& l : host.TraceLines())
            if (l.who == "pibuo" && l.what.rfind("SETCAMVIBRPARAMS(5, 60, 0)", 0) == 0) out.push_back(l.t);
        return out;
    }
};

TEST_F(Slap, APlayerStrictlyNearerThanFourHundredIsSlapped) {
    host.MoveObject(host.User(), 400, 0, 0);
    Run(C::kAttaque);
    // At exactly 400 the watch measures and does nothing more; its timer id#23 is not stopped, so
    // it will look again.
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("GETDISTANCE2D(@pibuo, @user, ")));
    EXPECT_EQ(r().playerDistance.GetDoubleValue(), 400);
    host.MoveObject(host.User(), 399.9, 0, 0);
    // Two recognisable handles: 3 must turn up in STOPDEX and 9006 in STARTANIM.
    r().dexHandle = N(3);
    r().animHandle = N(9006);
    Clear();
    Run(C::kAttaque);
    const std::string slap = host.Describe(*Read(aid::AID_4_542).PileAt(21), e);
    // The watch is stopped before anything else, so no second slap can start until the end of this
    // one restarts it. The walk ends next, ahead of the slap animation. Two timers then remain:
    // id#25 ends the slap after 800 and id#26 sounds it after 500.
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("GETDISTANCE2D(@pibuo, @user, "), "STOPLOGIC(id#23)",
                                     // FinMarche: the walk stops, a turn and the next walk choice
                                     "STOPLOGIC(id#20)", "STOPDEX(3)", "STARTLOGIC(id#21, 920, -1, empty)",
                                     "STARTLOGIC(id#16, 2990, -1, empty)",
                                     "STARTANIM(" + slap + ", 0.5, 0, 1, 1, 0, 9006, id#9)",
                                     "SETCAMERA(@pibuo, 0, 150, 300, @pibuo, 0, 200, 0, 1e-05, 0, 2, 0, 0)",
                                     "SETCAMVIBRPARAMS(5, 60, 0)", StartsWith("STARTLOGIC(id#25, 800, -1, "),
                                     StartsWith("STARTLOGIC(id#26, 500, -1, ")));
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 21);
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    EXPECT_EQ(r().animHandle.GetDoubleValue(), host.endingIn(*e, C::kBougeFin));  // the slap's own handle
}

TEST_F(Slap, TwoSlapsComeAtLeast1603MsApartAndTheTickIdlesNotMeanwhile) {
    host.MoveObject(host.User(), 100, 0, 0);  // and back puts the player at the origin again
    // 3000 has room for exactly two slaps: 803 and 2406 in the five-zone build, 800 and 2403 in
    // the other, with a third due only after 4000.
    host.Advance(3000);
    const int64_t first = kFiveZones ? 803 : 800;  // the build's first look; after a slap 800 + 803
    EXPECT_THAT(SlapTimes(), ElementsAre(first, first + 1603));
    // The sound half a second in.
    std::vector<int64_t> sounds;
    // The second sound is due at 2906 or 2903, just within the time advanced.
    for (const auto& l : host.TraceLines())
        if (l.what.rfind("SOUNDSTART2(id#61, 50, 50, 100, 0, 0, 0, empty)", 0) == 0) sounds.push_back(l.t);
    EXPECT_THAT(sounds, ElementsAre(first + 500, first + 1603 + 500));
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 21);  // the slap animation still plays
    Clear();
    // The second slap began about 600 ago and its end is due at 800, so this tick falls while the
    // slap is under way.
    Run(C::kGestion);
    EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
}

TEST_F(Slap, TheEndPutsThePlayerOrTheMountBackAndWalksOffTowardsTheReturnTarget) {
    // The target 2, the animation id#40 and the handle 9 are markers that must all reappear in the
    // STARTDEX below.
    r().returnTarget = N(2);
    r().walkAnim = Id(40);
    r().dexHandle = N(9);
    Run(C::kBaffeFin);
    // The watch restarts with 803 in both builds, although the two-zone build starts it with 800
    // at first. The closing STOPLOGIC calls take back id#16 and id#20, so the walk choice left
    // pending by FinMarche cannot interfere with the walk just started.
    EXPECT_THAT(Calls(),
                ElementsAre("STOPLOGIC(id#25)", StartsWith("STARTLOGIC(id#23, 803, -1, "), "SETCAMVIBRPARAMS(0, 0, 0)",
                            "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)", "HIDE(@user)",
                            "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @back)",
                            "SETPOSITION(@user, 5, 0, 0, 0)", "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)",
                            "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + 2 + dex:0x90107 + id#40), 9, "
                            "empty)",
                            "STOPLOGIC(id#16)", "STOPLOGIC(id#20)"));
    EXPECT_EQ(r().walkTarget.GetDoubleValue(), 2);
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    // A mounted player: the mount goes, the avatar stays.
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(mount);
    Clear();
    Run(C::kBaffeFin);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@mount, @back)"));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@mount)"));
    EXPECT_EQ(r().slapVictim, Obj(mount));
}

TEST_F(Slap, TheSoundRunsOncePerStart) {
    Run(C::kBruitBaffe);
    // Stopping its own timer id#26 is what keeps the sound from coming again.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#26)", "SOUNDSTART2(id#61, 50, 50, 100, 0, 0, 0, empty)"));
}

}  // namespace
}  // namespace pibuo_test
