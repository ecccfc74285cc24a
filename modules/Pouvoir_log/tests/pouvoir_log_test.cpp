// The power: its frame, taking and arming, the six shots, the flights, hits and misses.
#include <cmath>

#include "pouvoir_fixture.h"

#include "element_test.h"
#include "frame_checks.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace pouvoir_test;

namespace {

class Power : public PowerFixture {
protected:
    void SetUp() override {
        Make();
        Activate();
    }
    void Shot(int n) { host.PressKey(48 + n); }
    void Fire(int n) { host.RunIndex(*e, P::kTir1 + n - 1); }
};

const qel::test::AttributeRow<P> kAttributes[] = {
    {1, aid::AID_3_92, &P::value3_92},          {2, aid::AID_ACTION, &P::actionNumber},
    {3, aid::AID_ACTION_ARG2, &P::actionArg2},  {4, aid::AID_ACTION_ARG1, &P::actionArg1},
    {5, aid::AID_1_431, &P::shotNumber},        {6, aid::AID_1_748, &P::shotTarget},
    {7, aid::AID_PLAYER, &P::player},           {8, aid::AID_1_358, &P::homeParent},
    {9, aid::AID_1_750, &P::powerState},        {10, aid::AID_1_703, &P::handledState},
    {11, aid::AID_1_573, &P::huntArgument},     {12, aid::AID_POS_X, &P::posX},
    {13, aid::AID_POS_Y, &P::posY},             {14, aid::AID_POS_Z, &P::posZ},
    {15, aid::AID_1_625, &P::flightDistance},   {16, aid::AID_1_301, &P::flightDuration},
    {17, aid::AID_1_240, &P::takeable},         {18, aid::AID_CONTROLLER, &P::controller},
    {19, aid::AID_1_494, &P::returnParent},     {20, aid::AID_4_493, &P::actionPile493},
    {21, aid::AID_4_484, &P::actionPile484},    {22, aid::AID_4_485, &P::actionPile485},
    {23, aid::AID_4_486, &P::actionPile486},    {24, aid::AID_4_487, &P::actionPile487},
    {25, aid::AID_PILE_ACTION_KID, &P::actionKeys}, {26, aid::AID_PILE_ACTION_VALUE, &P::actionValues},
    {27, aid::AID_4_749, &P::shotAllowed},
};

TEST_F(Power, ServesItsTwentySevenAttributesAndPostsOnlyForKindThree) {
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(p().GetVariable(1, a, v));
    EXPECT_EQ(a, aid::AID_3_92);
    ASSERT_TRUE(p().GetVariable(27, a, v));
    EXPECT_EQ(a, aid::AID_4_749);
    EXPECT_FALSE(p().GetVariable(0, a, v));
    EXPECT_FALSE(p().GetVariable(28, a, v));
    EXPECT_FALSE(host.Read(*e, aid::AID_PLAYER_SLOTS, v));
    EXPECT_EQ(p().GetType(), qel::LOGICTYPE_ROOT);
    host.Write(*e, aid::AID_1_750, QelData(2.0));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    host.Write(*e, aid::AID_3_92, QelData(2.0));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    EXPECT_THROW(host.create("Pouvoir_log", P::kKind, P::kTableShare - 1), std::runtime_error);
    p().notifyEnabled = false;  // an action number would run its request
    qel::test::ExpectAttributeMembers<P>(host, *e, kAttributes);
}

TEST_F(Power, InitAndActivationGiveTheStartingValuesAndOneAction) {
    EXPECT_EQ(p().requestedKey.GetKID(), -1);
    EXPECT_EQ(p().firstId.GetKID(), Host::id(0));
    EXPECT_EQ(p().secondId.GetKID(), Host::id(1));
    for (const QelData* object : {&p().requester, &p().requestArg1, &p().pileEntry, &p().targetShot5, &p().targetShot6,
                                  &p().spareObject, &p().shot4Parent}) {
        EXPECT_TRUE(object->IsObject());  // no object, not merely empty
        EXPECT_TRUE(qel::IsFree(*object));
    }
    for (const QelData* number : {&p().translateHandle, &p().soundHandle, &p().netInfo1, &p().netInfo2, &p().shotFlying,
                                  &p().noTarget, &p().pileSizeExtra, &p().pileCount, &p().pileIndex})
        EXPECT_TRUE(*number == QelData(0.0));
    ASSERT_EQ(p().actionKeys.PileSize(), 1);
    EXPECT_EQ(p().actionKeys.PileAt(1)->GetKID(), Host::id(P::kPrendre));
    ASSERT_EQ(p().actionPile487.PileSize(), 1);
    EXPECT_EQ(p().actionPile487.PileAt(1)->GetDoubleValue(), 1);
    ASSERT_EQ(p().actionPile493.PileSize(), 1);
    EXPECT_TRUE(qel::IsFree(*p().actionPile493.PileAt(1)));
    for (const QelData* pile : {&p().actionPile484, &p().actionPile485, &p().actionPile486}) {
        ASSERT_EQ(pile->PileSize(), 1);
        EXPECT_TRUE(pile->PileAt(1)->IsEmpty());
    }
    EXPECT_EQ(p().actionValues.PileSize(), 0);
    EXPECT_EQ(p().player.GetSITID(), host.User().sit);
}

TEST_F(Power, TakingAsksTheTakerForItsActionOneAndArmsTheSixShots) {
    Take();
    EXPECT_EQ(host.User().attributes[aid::AID_ACTION_ARG1].GetSITID(), e->object().sit);
    EXPECT_EQ(host.User().attributes[aid::AID_ACTION].GetDoubleValue(), 1);
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Handled(), 1);
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING").size(), 12u);
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING")[0], "CHANGEKEYBINDING(97, id#4)");
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING")[11], "CHANGEKEYBINDING(54, id#9)");
    EXPECT_THAT(ArgsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#26, 80, 50, 90, 0, 0, 0, 0)"));
    EXPECT_TRUE(qel::IsFree(p().actionArg2));
    EXPECT_EQ(p().actionNumber.GetDoubleValue(), 0);
    host.ClearTrace();
    const std::vector<std::string> armed = Snapshot();
    host.RunIndex(*e, P::kFirstScript);  // Armement again: nothing
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Snapshot(), armed);
}

TEST_F(Power, ActionNumbersCountByTheirFloorAndAnUntakeablePowerStillConsumesTheRequest) {
    host.Write(*e, aid::AID_1_240, QelData(0.0));
    // The request is consumed (its number and arguments taken in), and nothing else is written or called.
    const auto request = {&P::actionNumber, &P::actionArg2, &P::actionArg1, &P::requester, &P::requestArg1, &P::requestedKey};
    const std::vector<std::string> untaken = Snapshot(request);
    host.ClearTrace();
    Take();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Snapshot(request), untaken);
    EXPECT_FALSE(host.User().attributes.count(aid::AID_ACTION));
    EXPECT_FALSE(host.User().attributes.count(aid::AID_ACTION_ARG1));
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(p().actionNumber.GetDoubleValue(), 0);
    host.Write(*e, aid::AID_1_240, QelData(1.0));
    host.Write(*e, aid::AID_ACTION_ARG2, Obj(host.User()));
    host.Write(*e, aid::AID_ACTION, QelData(1.7));
    EXPECT_EQ(State(), 1);
    host.Write(*e, aid::AID_ACTION, QelData(2.0));  // no action 2: nothing runs again
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING").size(), 12u);
}

TEST_F(Power, ATakerElsewhereOnTheNetworkGetsThePowerAttached) {
    host.SetAnswer("GETNETINFO", [](qel::engine::LpiCall& c) { c[0] = QelData(1.0); });
    Take();
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Handled(), 0);
    EXPECT_EQ(e->object().parent, host.User().index);
}

// Each shot allowed and refused, with its firing sound.
TEST_F(Power, EachShotFiresWhenAllowedAndIsRefusedOtherwise) {
    const int32_t sounds[] = {27, 28, 29, 27, 27, 27};
    for (int shot = 1; shot <= 6; ++shot)
        for (bool allowed : {true, false}) {
            SCOPED_TRACE("shot " + std::to_string(shot) + (allowed ? " allowed" : " refused"));
            QelData pile;
            pile.PileClear();
            for (int i = 1; i <= 6; ++i) pile.PileAppend(QelData(i == shot && !allowed ? 0.0 : 1.0));
            host.Write(*e, aid::AID_4_749, pile);
            p().powerState = p().handledState = QelData(1.0);
            p().soundHandle = QelData(700.0);
            p().shotTarget = Obj(host.CreateObject("before" + std::to_string(shot) + (allowed ? "a" : "r")));
            const QelData before = p().shotTarget;
            host.ClearTrace();
            Fire(shot);
            const std::vector<std::string> sounds2 = CallsOf("SOUNDSTART2");
            ASSERT_EQ(sounds2.size(), 2u);
            // The firing sound, then the launch or the refusal, each taking the handle the one before gave.
            const std::string fired = sounds2[0].substr(sounds2[0].find("[7]=") + 4);
            EXPECT_THAT(ArgsOf("SOUNDSTART2"),
                        ElementsAre("SOUNDSTART2(id#" + std::to_string(sounds[shot - 1]) + ", 50, 50, 90, 0, 0, 0, 700)",
                                    "SOUNDSTART2(id#" + std::string(allowed ? "31" : "30") + ", 50, 50, 90, 0, 0, 0, " +
                                        fired + ")"));
            EXPECT_EQ(p().shotNumber.GetDoubleValue(), shot);
            if (allowed) {
                EXPECT_EQ(State(), 3);
                EXPECT_EQ(Handled(), 3);
                EXPECT_THAT(CallsOf("SHOWOUTPUTTEXT"), IsEmpty());
                EXPECT_EQ(host.User().attributes[aid::AID_ACTION].GetDoubleValue(), 16);
                // Shots 1 and 3 home, shot 2 flies straight, the others launch without moving.
                EXPECT_EQ(CallsOf("HUNT").size(), shot == 1 || shot == 3 ? 1u : 0u);
                EXPECT_EQ(CallsOf("STARTANIMTRANSLATE2").size(), shot == 2 ? 1u : 0u);
                // The target: the other player, the local user, or none; shot 4 first parents the
                // power to its own parent, then every launch detaches it.
                const SITID target = shot == 1 ? rival->sit : shot == 3 ? host.User().sit : SITID();
                EXPECT_EQ(p().shotTarget.GetSITID(), target);
                EXPECT_EQ(ArgsOf("SETPARENT"), std::vector<std::string>(shot == 4 ? 2 : 1, "SETPARENT(@power, no-object)"));
            } else {
                EXPECT_EQ(State(), 2);
                EXPECT_EQ(Handled(), 2);
                // The firing sound, the refusal and its sound: nothing launched, nobody asked.
                EXPECT_THAT(host.callNames(e), ElementsAre("SOUNDSTART2", "SHOWOUTPUTTEXT", "SOUNDSTART2"));
                EXPECT_THAT(CallsOf("SHOWOUTPUTTEXT"), ElementsAre("SHOWOUTPUTTEXT(30119)"));
                EXPECT_TRUE(p().shotTarget == before);
                EXPECT_EQ(host.User().attributes[aid::AID_ACTION].GetDoubleValue(), 0);
            }
            host.User().attributes[aid::AID_ACTION] = QelData(0.0);
            for (auto& [h, a] : std::map<int32_t, qel::engine::Activity>(host.activities)) host.activities.erase(h);
        }
}

TEST_F(Power, AKeyAfterTheShotDoesNothing) {
    Take();
    Shot(4);
    ASSERT_EQ(State(), 3);
    host.ClearTrace();
    const std::vector<std::string> launched = Snapshot();
    Shot(5);
    Fire(1);
    // The trigger, launch and effect steps run by their keys: each state is handled already.
    for (int32_t step : {P::kFirstScript + 8, P::kFirstScript + 10, P::kFirstScript + 15}) host.RunIndex(*e, step);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Snapshot(), launched);
}

TEST_F(Power, ShotOneHomesOnTheFirstOtherPlayerAndIsRefusedWithoutOne) {
    Take();
    host.ClearTrace();
    Shot(1);
    EXPECT_EQ(p().shotTarget.GetSITID(), rival->sit);
    // The search stops at the first other player: the second one is never read.
    EXPECT_THAT(ArgsOf("RPILEENTRY"), ElementsAre("RPILEENTRY(@controller, aid:0x40207, 1, 1)",
                                                  "RPILEENTRY(@controller, aid:0x40207, 2, @user)"));
    EXPECT_THAT(ArgsOf("HUNT"), ElementsAre("HUNT(@power, @rival, empty, 6000, 200, id#13)"));
    EXPECT_EQ(e->object().parent, 0);  // it left its rest
    host.Finish(Activity("HUNT"));     // the hunt ends: the hit, then the base effect at once
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Handled(), 0);
    EXPECT_EQ(e->object().parent, back->index);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(StartsWith("SOUNDSTART2(id#32,")));

    controller->attributes[aid::AID_PLAYER_SLOTS] = Pile({Obj(host.User())});
    p().powerState = p().handledState = QelData(1.0);
    host.ClearTrace();
    Shot(1);
    // The list is read entry by entry up to its size, and no further.
    EXPECT_THAT(ArgsOf("RGETPILESIZE"), ElementsAre("RGETPILESIZE(@controller, aid:0x40207, 0, 3)"));
    EXPECT_THAT(ArgsOf("RPILEENTRY"), ElementsAre("RPILEENTRY(@controller, aid:0x40207, 1, 1)"));
    EXPECT_EQ(p().noTarget.GetDoubleValue(), 1);
    EXPECT_EQ(State(), 2);
    EXPECT_THAT(CallsOf("SHOWOUTPUTTEXT"), ElementsAre("SHOWOUTPUTTEXT(30119)"));
    // Refused: no launch, no net query, the power left where it was, nobody asked.
    EXPECT_THAT(host.callNames(e),
                ElementsAre("SOUNDSTART2", "RGETPILESIZE", "RPILEENTRY", "SHOWOUTPUTTEXT", "SOUNDSTART2"));
    EXPECT_TRUE(p().shotTarget == qel::NoObject());
    EXPECT_EQ(host.User().attributes[aid::AID_ACTION].GetDoubleValue(), 16);  // still the first launch's request
    EXPECT_EQ(e->object().parent, back->index);
    // The next trigger clears the flag: shot 3 launches on the local user.
    p().powerState = p().handledState = QelData(1.0);
    host.ClearTrace();
    Shot(3);
    EXPECT_EQ(State(), 3);
    EXPECT_THAT(ArgsOf("HUNT"), ElementsAre("HUNT(@power, @user, empty, 6000, 200, id#13)"));
}

TEST_F(Power, ShotThreeHomesOnTheLocalUserShotsFourToSixStayPut) {
    Take();
    Shot(3);
    EXPECT_EQ(p().shotTarget.GetSITID(), host.User().sit);
    EXPECT_EQ(CallsOf("HUNT").size(), 1u);
    for (int shot : {4, 5, 6}) {
        p().powerState = p().handledState = QelData(1.0);
        host.ClearTrace();
        Shot(shot);
        EXPECT_THAT(CallsOf("HUNT"), IsEmpty());
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
        EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(StartsWith("SOUNDSTART2(id#31,")));
        EXPECT_EQ(State(), 3);
    }
}

TEST_F(Power, TheStraightShotMissesOrSticksToWhatItHits) {
    Take();
    Shot(2);
    EXPECT_THAT(ArgsOf("STARTANIMTRANSLATE2"), ElementsAre("STARTANIMTRANSLATE2(@power, 0, 0, 2500, 1.5, 1, 1, 0, id#14)"));
    EXPECT_EQ(p().shotFlying.GetDoubleValue(), 1);
    host.ClearTrace();
    host.Finish(Activity("STARTANIMTRANSLATE2"));
    EXPECT_THAT(CallsOf("SHOWOUTPUTTEXT"), ElementsAre("SHOWOUTPUTTEXT(30119)"));
    EXPECT_EQ(p().shotFlying.GetDoubleValue(), 0);
    EXPECT_EQ(State(), 3);

    Object& wall = host.CreateObject("wall");
    p().shotFlying = QelData(1.0);
    const uint32_t collide = static_cast<uint32_t>(Host::id(P::kFirstScript + 20));
    host.Run(*e, collide, {Obj(wall), QelData(), QelData(), QelData(4.0)});  // not a hit
    EXPECT_EQ(State(), 3);
    host.ClearTrace();
    const std::string sound = host.Describe(p().soundHandle);  // the handle of the launch's sound, in and out
    host.Run(*e, collide, {Obj(wall), QelData(), QelData(), QelData(5.0)});
    EXPECT_EQ(State(), 4);
    EXPECT_EQ(e->object().parent, wall.index);
    // The hit of a straight shot plays the effect sound; the power stays where it hit, its flight stopped.
    EXPECT_THAT(ArgsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#32, 50, 50, 90, 0, 0, 0, " + sound + ")"));
    EXPECT_THAT(ArgsOf("CHANGEMOVINGANIMATIONSPEEDS"), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@power, 0)"));
}

TEST_F(Power, WithTheNetworkNotReadyALaunchWaitsForTheNextLoad) {
    Take();
    host.SetAnswer("GETNETINFO", [](qel::engine::LpiCall& c) { c[0] = QelData(1.0); });
    host.ClearTrace();
    Shot(3);
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(Handled(), 2);
    EXPECT_THAT(CallsOf("HUNT"), IsEmpty());
    host.RunIndex(*e, P::kFirstScript + 18);  // OnLoad
    EXPECT_EQ(Handled(), 3);
    EXPECT_EQ(CallsOf("HUNT").size(), 1u);
}

TEST_F(Power, LoadResumesTheStepOfTheWholeState) {
    const struct {
        double state;
        const char* step;  // the first call of the step, or null
    } cases[] = {{2.9, nullptr}, {0, nullptr}, {3.5, "HUNT"}, {1, "CHANGEKEYBINDING"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        p().powerState = QelData(c.state);
        p().handledState = QelData(-1.0);
        p().shotNumber = QelData(3.0);
        host.ClearTrace();
        host.RunIndex(*e, P::kFirstScript + 18);
        if (c.step)
            EXPECT_FALSE(CallsOf(c.step).empty());
        else
            EXPECT_EQ(CallsOf("GETUSERSID").size(), Calls().size());
    }
}

// The effect step by the whole shot number: shots 1 to 6 play the effect sound, only shot 1 then
// brings the power back to rest; any other number plays nothing and the power stays hit.
TEST_F(Power, TheEffectPlaysForShotsOneToSixAndRestsAfterShotOne) {
    const int32_t effet = P::kFirstScript + 15;
    for (double shot : {0.0, 1.0, 1.9, 2.0, 6.0, 6.5, 7.0}) {
        SCOPED_TRACE(shot);
        p().powerState = QelData(4.0);
        p().handledState = QelData(3.0);
        p().shotNumber = QelData(shot);
        p().soundHandle = QelData(600.0);
        host.ClearTrace();
        host.RunIndex(*e, effet);
        const bool played = shot >= 1 && shot < 7;
        EXPECT_EQ(ArgsOf("SOUNDSTART2"), played ? std::vector<std::string>{"SOUNDSTART2(id#32, 50, 50, 90, 0, 0, 0, 600)"}
                                                : std::vector<std::string>{});
        EXPECT_EQ(Handled(), std::floor(shot) == 1 ? 0 : 4);
        EXPECT_EQ(State(), std::floor(shot) == 1 ? 0 : 4);
    }
}

TEST_F(Power, SaveWritesTheFourValuesOntoItself) {
    p().handledState = QelData(3.0);
    p().powerState = QelData(4.0);
    p().shotNumber = QelData(2.0);
    p().shotTarget = Obj(*rival);
    host.ClearTrace();
    host.RunIndex(*e, P::kFirstScript + 19);
    // Each member serves its attribute, so the writes show only in the trace: in this order.
    EXPECT_THAT(host.lines("SetValue("),
                ElementsAre(::testing::HasSubstr("SetValue(aid:0x102BF, 3)"), ::testing::HasSubstr("SetValue(aid:0x102EE, 4)"),
                            ::testing::HasSubstr("SetValue(aid:0x101AF, 2)"), ::testing::HasSubstr("SetValue(aid:0x102EC, @rival)")));
    EXPECT_EQ(host.read(*e, aid::AID_1_703).GetDoubleValue(), 3);
    EXPECT_EQ(host.read(*e, aid::AID_1_748).GetSITID(), rival->sit);
}

// The base's trail hooks do nothing and answer true.
TEST_F(Power, TheBasesTrailHooksDoNothing) {
    for (int32_t hook : {int32_t{P::kActivationMissile}, P::kActivationMissile + 1}) {
        host.ClearTrace();
        EXPECT_TRUE(host.RunIndex(*e, hook)) << hook;
        EXPECT_THAT(Calls(), IsEmpty()) << hook;
    }
    EXPECT_EQ(State(), 0);
}

// Taken and every shot allowed, so that no guard after the surface's would stop a script.
TEST_F(Power, EveryScriptNeedsASurface) {
    p().handledState = QelData(P::STATE_TAKEN);
    p().powerState = QelData(P::STATE_REST);
    p().takeable = QelData(1.0);
    const std::vector<std::string> before = Snapshot();
    qel::test::ExpectOwnScriptsNeedASurface(host, p());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Power, TwoPowersShareOneBinding) {
    auto& second = host.create("Pouvoir_log", P::kKind, P::kTableShare);
    EXPECT_EQ(P::QelLpiBinding().lpiUseCount, 2);
    host.Destroy(second);
    EXPECT_EQ(P::QelLpiBinding().lpiUseCount, 1);
}

}  // namespace
