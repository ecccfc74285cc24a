// The totem room: the set-up, the totem lit and put out with the griffin between, leaving, and
// the ambient noise and music.
#include <string>

#include "room_fixture.h"

using namespace room_test;

namespace {

const std::string kActivation = "SOUNDSTART2(id#21, 50, 50, 100, 0, 0, 0, empty)";

class Load : public Room {};

TEST_F(Load, OnLoadSetsThePlayerCameraKeysClicksAndTheFourTimersInOrder) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = {"GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)",
                                         "SETCAMERAPOS(0.8)", "STARTLOGIC(id#36, 2100, -1, empty)",
                                         "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                                         "SETCAMERAPOS(0.8)"};  // the first preset's test: on foot, 0.8
    for (int32_t k = 0; k < 5; ++k)
        expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(37 + k) + ")");
    for (const char* c : {"SETFRICTION(@user, -3, 0, 0, 0)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                          "GETPILESIZE(*, 0, 0)"})
        expected.push_back(c);
    for (int32_t k = 1; k <= 3; ++k)
        expected.push_back("CALLBACKONEVENT(@c" + std::to_string(k) + ", 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    for (const char* c : {"SOUNDSTART2(id#35, 50, 50, 85, 0, 0, 1000, empty)", "STARTLOGIC(id#15, 5047, -1, empty)",
                          "STARTLOGIC(id#16, 251009, -1, empty)", "STARTLOGIC(id#5, 1055, -1, empty)"})
        expected.push_back(c);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
}

class Totem : public LoadedRoom {};

// Each fixed view hangs the camera on the player on foot, noting the player as the holder in
// the room's work value: no attribute of the room takes it.
TEST_F(Totem, AFixedViewHangsTheCameraOnThePlayerAndWritesNoAttribute) {
    const QelData spots = Pile({QelData(7.0), QelData(8.0)});
    Write(aid::AID_4_745, spots);
    for (int32_t view : {C::kCameraF3, C::kCameraF4, C::kCameraF6}) {
        SCOPED_TRACE(view);
        Clear();
        ASSERT_TRUE(Run(view));
        EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@camera, @user)"));
        EXPECT_TRUE(r().currentObject == Obj(host.User()));
        EXPECT_TRUE(r().attr4_745 == spots);
    }
}

TEST_F(Totem, ARequestLightsTheTotemOnTheNextPollAndTheGriffinFollows6055msLater) {
    r().totemSound = QelData(2201.0);
    Write(aid::AID_3_507, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());  // the change message does nothing; the poll acts
    Advance(1055);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Rate(4, 5000), Rate(6, 10000), "STARTLOGIC(id#6, 6055, -1, empty)",
                                                   kActivation, "SOUNDSTART2(id#22, 50, 50, 75, 1, 0, 0, 2201)"})));
    EXPECT_EQ(Num(r().totemActive), 1);
    const double handle = Num(r().totemSound);  // the continuous sound's own, which the deactivation stops
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").back(), ::testing::EndsWith("[7]=" + Fmt(handle)));
    Clear();
    Advance(1055);  // lit already: nothing
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(6055 - 1055 - 1);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#6)", Rate(3, 5000), Rate(5, 5000), "SHOW(@o7)", kActivation})));
    Clear();
    Write(aid::AID_3_507, QelData(2.0));
    Advance(1055);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Rate(3, 0), Rate(4, 0), Rate(5, 0), Rate(6, 0), "HIDE(@o7)",
                                                   "SOUNDSTART2(id#23, 50, 50, 100, 0, 0, 0, empty)",
                                                   "SOUNDSTOP(" + Fmt(handle) + ")"})));
    EXPECT_EQ(Num(r().totemActive), 0);
    Clear();
    Advance(1055);
    EXPECT_THAT(Calls(), IsEmpty());
}

// Only a request of exactly 1 lights a totem at 0, and any other request puts out a totem at 1:
// another state value, or 1.5, leaves the totem as it is.
TEST_F(Totem, ThePollActsOnlyOnARequestOfOneWithTheTotemAtZeroOrAnotherRequestWithItAtOne) {
    const std::vector<std::string> off = {Rate(3, 0), Rate(4, 0), Rate(5, 0), Rate(6, 0), "HIDE(@o7)",
                                          "SOUNDSTART2(id#23, 50, 50, 100, 0, 0, 0, empty)", "SOUNDSTOP(0)"};
    const struct {
        double request, active;
        bool putOut;
        double activeAfter;
    } cases[] = {{1, 2, false, 2}, {0, 2, false, 2}, {1.5, 0, false, 0}, {1.5, 1, true, 0}, {-1, 1, true, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.request * 10 + k.active);
        r().totemRequest = QelData(k.request);
        r().totemActive = QelData(k.active);  // as written from outside: the totem was never lit here
        r().totemSound = QelData(0.0);
        Clear();
        Run(C::kGestionTotem);
        if (k.putOut) {
            EXPECT_THAT(Calls(), ElementsAreArray(AllLike(off)));
        } else {
            EXPECT_THAT(Calls(), IsEmpty());
        }
        EXPECT_EQ(Num(r().totemActive), k.activeAfter);
    }
}

// Put out before the griffin came: the griffin's timer still runs and lights it, as the room
// keeps no state to stop it.
TEST_F(Totem, ARequestWithdrawnBeforeTheGriffinStillLetsItsTimerShowTheGriffin) {
    Write(aid::AID_3_507, QelData(1.0));
    Advance(1055);
    Write(aid::AID_3_507, QelData(0.0));
    Advance(1055);
    EXPECT_EQ(Num(r().totemActive), 0);
    Clear();
    Advance(6055 - 1055);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#6)", Rate(3, 5000), Rate(5, 5000), "SHOW(@o7)", kActivation})));
    EXPECT_EQ(Num(r().totemActive), 0);
}

TEST_F(Totem, TheExitClickedAsksAndAYesReportsItsValue) {
    host.Click(*clickables[2]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    host.Click(*clickables[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#4)"));
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 140701)"));
}

TEST_F(Totem, TheNoiseCyclesItsElevenNoisesAndTheMusicPlaysWithoutStoppingItsTimer) {
    const struct {
        int32_t sound;
        double volume, slot6;
    } steps[11] = {{24, 70, 1000}, {25, 90, 1000}, {26, 90, 1000}, {27, 90, 0}, {28, 90, 1000}, {29, 90, 1000},
                   {30, 90, 1000}, {31, 80, 1000}, {32, 85, 0},    {33, 90, 0}, {34, 70, 1000}};
    for (int32_t run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        C::QelRandom().Seed(qel::test::SeedForDraws({run == 1 ? 32767 : 0}));
        Clear();
        Run(C::kGestionBruit);
        const auto& s = steps[run % 11];
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)",
                                         "SOUNDSTART2(id#" + std::to_string(s.sound) + ", 50, 50, " + Fmt(s.volume) +
                                             ", 0, 0, " + Fmt(s.slot6) + ", empty)",
                                         std::string("STARTLOGIC(id#15, ") + (run == 1 ? "7000" : "6000") + ", -1, empty)"));
    }
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kGestionMusique)), 251009, -1, false);
    Clear();
    Run(C::kGestionMusique);
    Run(C::kGestionMusique);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#35, 50, 50, 85, 0, 0, 1000, empty)",
                                     "SOUNDSTART2(id#35, 50, 50, 85, 0, 0, 1000, empty)"));
    EXPECT_TRUE(Pending(C::kGestionMusique));
}

}  // namespace
