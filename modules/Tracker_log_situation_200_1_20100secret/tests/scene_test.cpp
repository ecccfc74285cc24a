// The secret room's set-up, its zones and their effects, the leave question and the ambient cycle.
#include <string>
#include <utility>

#include "qel/random.h"
#include "secret_fixture.h"

using namespace secret_test;

namespace {

std::vector<std::string> PlayerLoad() {
    return {"GETUSERSID(empty)",
            "ISPLAYER(@user, empty)",
            "SETFRICTION(@user, -3, 0, 0, 0)",
            "SHOW3DLABELS(1, 1)",
            "SHOW3DLABELS(0, 1)",
            "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
            "SETSHADOWCASTER(@user, 4)",
            "GETPILESIZE([@zone1, @zone2, @zone3, @zone4], 0, empty)",
            "WATCH(@user, @zone1, 0, -1, 1)",
            "WATCH(@user, @zone2, 0, -1, 1)",
            "WATCH(@user, @zone3, 0, -1, 1)",
            "WATCH(@user, @zone4, 0, -1, 1)",
            "CALLBACKONEVENT(@door, 0, 1, id#4, aid:0x100B5, aid:0x100B7)",
            "STOPLOGIC(id#6)",
            "SOUNDSTART2(id#12, 50, 50, 85, 0, 0, 500, empty)",
            "STARTLOGIC(id#6, 18000, -1, empty)"};
}

class Load : public SecretRoom {};

TEST_F(Load, APlayerIsSetUpOnceAndLaterLoadsOnlyAskWhoTheUserIs) {
    Make(0);
    // The zone pile declares room for a fifth zone: the zones are counted by the size query's
    // first answer, that room, and the fifth pass watches the last zone held again.
    QelData room = r().zones;
    room.SetDoubleMaxValue(5);
    Write(aid::AID_CLICKABLE_PILE, room);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> load = PlayerLoad();
    load.insert(load.begin() + 12, "WATCH(@user, @zone4, 0, -1, 1)");
    EXPECT_THAT(Calls(), ElementsAreArray(load));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(controller));
    EXPECT_EQ(Num(r().loaded), 1);
    EXPECT_EQ(Num(r().pileCount), 5);
    EXPECT_EQ(Num(r().soundStep), 1);
    Clear();
    EXPECT_TRUE(Run(C::kOnLoad));
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
    EXPECT_EQ(host.watches.size(), 4u);
    EXPECT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

// The controller goes to the player by value: a number arrives fresh, without the bounds the
// scene's member carries.
TEST_F(Load, ANumberControllerReachesThePlayerAsAFreshNumber) {
    Make(0);
    Write(aid::AID_CONTROLLER, QelData(42.0));
    ASSERT_TRUE(r().SetMinValue(QelData(aid::AID_CONTROLLER, IDT_AID), -5));
    host.Activate(*e, 2);
    const QelData& handed = host.User().attributes[aid::AID_CONTROLLER];
    EXPECT_EQ(handed.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(handed.GetDoubleValue(), 42);
    EXPECT_EQ(handed.GetDoubleMinValue(), 0);
    EXPECT_EQ(r().controller.GetDoubleMinValue(), -5);
}

// Only a flag of 1 is a player: anything else sets up nothing and leaves the scene to a later load.
TEST_F(Load, AUserNotReportedAsAPlayerGetsNothingUntilALoadFindsOne) {
    for (double flag : {0.0, 2.0}) {
        host.SetAnswer("ISPLAYER", [flag](qel::engine::LpiCall& c) { c[1] = QelData(flag); });
        Make(0);
        // Every member, in their order: only the user and its flag are taken in.
        const auto members = [this] {
            std::vector<std::string> out;
            for (const QelData* m = &r().signal30; m <= &r().pileCount; ++m)
                out.push_back(m == &r().localUser || m == &r().rearmDelay ? "-" : host.Describe(*m, e));
            return out;
        };
        const std::vector<std::string> before = members();
        Clear();
        host.Activate(*e, 2);
        EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)")) << flag;
        EXPECT_EQ(members(), before);
        EXPECT_TRUE(r().localUser == Obj(host.User()));
        EXPECT_EQ(Num(r().rearmDelay), flag);
        EXPECT_EQ(Num(r().loaded), 0);
        EXPECT_EQ(host.User().attributes.count(aid::AID_CONTROLLER), 0u);
        EXPECT_TRUE(host.watches.empty());
        EXPECT_TRUE(host.clicks.empty());
        EXPECT_FALSE(Pending(C::kGestionBruit));
    }
    host.ClearAnswer("ISPLAYER");
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAreArray(PlayerLoad()));
}

// Zones 1 to 3 each leave their own pair of effects shown, issuing a show only for an effect
// taken as hidden and a hide only for one taken as shown; zone 4 leaves both as they are.
struct ZoneStep {
    int32_t zone;
    std::vector<std::string> fades;
    std::pair<double, double> shown;
};
const ZoneStep kWalk[] = {
    {1, {Fade("fx1", 1)}, {1, 0}},
    {1, {}, {1, 0}},
    {2, {Fade("fx2", 1)}, {1, 1}},
    {3, {Fade("fx1", 0)}, {0, 1}},
    {3, {}, {0, 1}},
    {1, {Fade("fx1", 1), Fade("fx2", 0)}, {1, 0}},
    {4, {Fade("user", 1)}, {1, 0}},
    {2, {Fade("fx2", 1)}, {1, 1}},
    {1, {Fade("fx2", 0)}, {1, 0}},
    {3, {Fade("fx1", 0), Fade("fx2", 1)}, {0, 1}},
    {2, {Fade("fx1", 1)}, {1, 1}},
};

class Zones : public LoadedRoom {};

TEST_F(Zones, AWalkThroughTheZonesShowsAndHidesEachEffectOnlyWhenItChanges) {
    int32_t n = 0;
    for (const ZoneStep& s : kWalk) {
        SCOPED_TRACE(n++);
        Clear();
        EXPECT_TRUE(Enter(s.zone));
        EXPECT_EQ(CallsOf("CHECKPILE"), std::vector<std::string>{"CHECKPILE([@zone1, @zone2, @zone3, @zone4], 1000, @zone" +
                                                                  std::to_string(s.zone) + ", -1)"});
        EXPECT_EQ(CallsOf("FXSHOWHIDE"), s.fades);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(Num(r().triggerIndex), s.zone);
        EXPECT_EQ(Num(r().busy), 0);
    }
}

TEST_F(Zones, FromTheStartZoneTwoShowsBothInOrderAndZoneThreeThenHidesOnlyTheFirst) {
    Enter(2);
    EXPECT_EQ(CallsOf("FXSHOWHIDE"), (std::vector<std::string>{Fade("fx1", 1), Fade("fx2", 1)}));
    Clear();
    Enter(3);
    EXPECT_EQ(CallsOf("FXSHOWHIDE"), std::vector<std::string>{Fade("fx1", 0)});
    EXPECT_TRUE(r().secondEffect == Obj(*host.FindObject("fx2")));
}

TEST_F(Zones, ZoneFourCarriesThePlayerOntoTheControllerAndTouchesNoEffect) {
    Enter(1);
    Clear();
    Enter(4);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@zone1, @zone2, @zone3, @zone4], 1000, @zone4, -1)", "HIDE(@user)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @controller)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)", Fade("user", 1)));
    EXPECT_EQ(host.User().parent, controller.index);
    EXPECT_TRUE(host.User().shown);
    EXPECT_EQ(Shown(), (std::pair<double, double>{1, 0}));
}

// Only code 0 is an entry; a block without the code reads it as 0. An event while one is handled
// is ignored whole.
TEST_F(Zones, OnlyCodeZeroEntersAndAnEventDuringAnotherIsIgnored) {
    Enter(2);
    Clear();
    for (double code : {1.0, -1.0, 0.5}) EXPECT_TRUE(Enter(1, code));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().triggerIndex), 2);
    r().busy = QelData(1.0);
    Enter(3);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().triggerIndex), 2);
    r().busy = QelData(0.0);
    Run(C::kOnEvent, {Obj(host.User()), Obj(*zones[2])});
    EXPECT_EQ(CallsOf("FXSHOWHIDE"), std::vector<std::string>{Fade("fx1", 0)});
}

// An event on no case moves only the zone index, leaves nothing marked and the next entry counts.
TEST_F(Zones, AnObjectOfNoZoneOrAZonePastTheFourthRunsNothingAndTheNextEntryCounts) {
    Make(7, 5);
    for (const auto& [k, index] : {std::pair{6, 0}, std::pair{5, 5}}) {
        Clear();
        Enter(k);
        EXPECT_THAT(CallsOf("FXSHOWHIDE"), IsEmpty()) << k;
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty()) << k;
        EXPECT_EQ(Num(r().triggerIndex), index);
        EXPECT_EQ(Num(r().busy), 0);
        EXPECT_EQ(Shown(), (std::pair<double, double>{0, 0}));
        Clear();
        Enter(1);
        EXPECT_EQ(CallsOf("FXSHOWHIDE"), std::vector<std::string>{Fade("fx1", 1)});
        r().firstEffectShown = QelData(0.0);
    }
}

class Exit : public LoadedRoom {};

TEST_F(Exit, AClickOnTheExitObjectAsksTheLeaveRoomQuestionForSortir) {
    host.Click(door);
    EXPECT_EQ(CallsOf("ASKQUESTION"), std::vector<std::string>{"ASKQUESTION(37001, id#5)"});
    Clear();
    host.Click(*zones[0]);
    EXPECT_THAT(Calls(), IsEmpty());
}

// A yes (any answer from 1 to below 2) reports the value of the last zone entered; anything else sends nothing.
TEST_F(Exit, AYesReportsTheLastZonesValueAndOtherAnswersNothing) {
    for (int32_t zone = 1; zone <= 4; ++zone) {
        Enter(zone);
        Clear();
        for (double no : {0.0, 0.99, 2.0, -1.0}) Answer(no);
        EXPECT_THAT(Calls(), IsEmpty()) << zone;
        Answer(zone == 2 ? 1.9 : 1.0);
        EXPECT_EQ(CallsOf("QELLOGTOASP"), std::vector<std::string>{"QELLOGTOASP(no-id, 5, " + Fmt(kExitBase + zone) + ")"});
        EXPECT_EQ(Num(r().exitValue), kExitBase + zone);
    }
    Clear();
    Run(C::kSortir);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Exit, TheEnginesAnswerToTheClickReachesSortir) {
    Enter(3);
    host.Click(door);
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_EQ(CallsOf("QELLOGTOASP"), std::vector<std::string>{"QELLOGTOASP(no-id, 5, 703)"});
}

// A yes before any zone, or after an object of none, names position 0, which holds no value:
// nothing is reported rather than a value left from before.
TEST_F(Exit, AYesWithNoZoneEnteredReportsNothing) {
    Answer(1);
    EXPECT_THAT(Calls(), IsEmpty());
    Enter(2);
    Answer(1);
    Enter(6);
    Clear();
    Answer(1);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().exitValue), 702);
}

// {slot 1, slot 6} of each row; rows 0 to 6 play the sound at index 12, row 7 the one at 13.
const std::pair<double, double> kRows[] = {{50, 500}, {45, 500}, {47, 500}, {49, 500},
                                           {46, 500}, {48, 500}, {44, 500}, {47, 0}};

class Sound : public LoadedRoom {
protected:
    static std::string Row(int32_t row) {
        const auto& [slot1, slot6] = kRows[row];
        return "SOUNDSTART2(id#" + std::to_string(row == 7 ? 13 : 12) + ", " + Fmt(slot1) + ", 50, 85, 0, 0, " +
               Fmt(slot6) + ", empty)";
    }
};

TEST_F(Sound, EightRowsPlayInOrderAndTheNinthRunPlaysRowZeroAgain) {
    r().soundStep = QelData(0.0);
    for (int32_t run = 0; run < 9; ++run) {
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#6)", Row(run % 8), "STARTLOGIC(id#6, 18000, -1, empty)"))
            << run;
    }
    EXPECT_EQ(Num(r().soundStep), 1);
    for (double outside : {8.0, -1.0}) {
        r().soundStep = QelData(outside);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty()) << outside;
        EXPECT_EQ(Num(r().soundStep), 0) << outside;
    }
}

// The delay is fixed: whatever the generator would draw (0 or 100), the next run comes 18000 ms
// later and no draw is taken.
TEST_F(Sound, TheNextRunComes18000MsLaterWhateverTheDrawAndTakesNone) {
    for (const auto& [raw, draw] : {std::pair{0, 0.0}, std::pair{32767, 100.0}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({raw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{"STARTLOGIC(id#6, 18000, -1, empty)"});
        EXPECT_EQ(Num(r().rearmDelay), 18000);
        EXPECT_EQ(C::Random100(), draw);
    }
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

TEST_F(Sound, TheCycleRunsEvery18SecondsFromTheLoad) {
    Advance(17999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_EQ(CallsOf("SOUNDSTART2"), std::vector<std::string>{Row(1)});
    Advance(18000 * 7);
    EXPECT_EQ(CallsOf("SOUNDSTART2").size(), 8u);
    EXPECT_EQ(CallsOf("SOUNDSTART2").back(), Row(0));
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

}  // namespace
