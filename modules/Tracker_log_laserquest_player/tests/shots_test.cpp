// A laser-quest player's shots: refused clicks, a hit and its chain home, a time-out, a hit
// after the end of the game, and a hunt that ends after the time-out; the score's bounds.
#include <functional>

#include "player_fixture.h"

using namespace player_test;

namespace {

class Shots : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        Make();
        Playing();
        StopTimer(C::kgestionChrono);
        Clear();
    }
    // Every member but the two the click itself writes, and those a scan of the roster works
    // in when `scanned`; with the effects lock and the pending shot time-out.
    std::vector<std::string> Snapshot(bool scanned = false) {
        std::vector<std::string> out;
        for (QelData C::*m :
             {&C::value1_507, &C::value1_547, &C::masterObject, &C::passive, &C::huntSetting1, &C::pointsPerHit,
              &C::pointsLostPerHit, &C::shotSeconds, &C::playerLimit, &C::huntSetting2, &C::huntSetting3, &C::netEvent,
              &C::endSignal, &C::hitSignal, &C::slot1, &C::slot2, &C::slot3, &C::slot4, &C::slot5, &C::slot6, &C::slot7,
              &C::slot8, &C::slot9, &C::slot10, &C::score, &C::inGame, &C::secondsLeft, &C::messageNumber, &C::players,
              &C::scores, &C::ranks, &C::order, &C::playerCount, &C::localUser, &C::projectile, &C::projectileHome,
              &C::target, &C::shotActive, &C::workRank, &C::workPosition, &C::scoresReceived, &C::shotEffect,
              &C::blastEffect1, &C::blastEffect2, &C::chronoSize, &C::numberSize, &C::resultsMillis, &C::rowPlayer,
              &C::workNumber, &C::workA, &C::workB, &C::rowRank, &C::compareIndex, &C::userElement, &C::ownIndex})
            out.push_back(host.Describe(r().*m, e));
        if (!scanned)
            for (QelData C::*m : {&C::scanIndex, &C::entryObject}) out.push_back(host.Describe(r().*m, e));
        out.push_back(host.Describe(Lock(), e));
        out.push_back(Pending(C::kEteintProjectile) ? "time-out pending" : "no time-out");
        return out;
    }
    // A refused click: no call, nothing written.
    void ExpectRefused(const std::function<void()>& click, bool scanned = false) {
        Clear();
        const std::vector<std::string> before = Snapshot(scanned);
        click();
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Snapshot(scanned), before);
    }
};

TEST_F(Shots, AClickFiresOnlyAtAnotherRosterPlayerDuringTheGameWithNoShotUnderWay) {
    Object& stranger = host.CreateObject("stranger");
    r().lastClicked = Obj(stranger);
    ExpectRefused([&] { Run(C::kClicCible); }, true);
    ExpectRefused([&] { host.Click(e->object()); }, true);  // its own element
    for (const auto& [member, value] :
         std::vector<std::pair<QelData C::*, double>>{{&C::inGame, 0}, {&C::passive, 1}, {&C::shotActive, 1}}) {
        SCOPED_TRACE(value);
        const QelData kept = r().*member;
        r().*member = QelData(value);
        ExpectRefused([&] { host.Click(*other1); });
        r().*member = kept;
    }
    host.Click(*other2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "SHOW(@projectile)", "FXSETPARAM(@shot, 0, 25000, -9999, -9999, -9999)",
                           "SOUNDSTART2(id#19, 50, 50, 100, 0, 0, 0, empty)",
                           "HUNT(@projectile, @other2, 300, 2, 3, id#4)", "STARTLOGIC(id#8, 4000, -1, empty)"}));
    EXPECT_TRUE(r().target == Obj(*other2));
    EXPECT_EQ(Num(r().shotActive), 1);
    EXPECT_EQ(Num(Lock()), 1);
    ExpectRefused([&] { host.Click(*other1); });  // a second click, on another player, while the shot flies
    EXPECT_TRUE(r().lastClicked == Obj(*other1));
    // The hit tells the player fired at, not the one clicked last.
    host.Finish(Hunt());
    EXPECT_THAT(CallsOf("NETSETVALUE"), ElementsAre("NETSETVALUE(@other2, aid:0x302D2, 1, empty)"));
    EXPECT_EQ(Num(other2->attributes[aid::AID_3_722]), 1);
    EXPECT_FALSE(other1->attributes.count(aid::AID_3_722));
}

TEST_F(Shots, AHitExplodesScoresTellsTheTargetAndBringsTheProjectileHomeTwoSecondsLater) {
    r().score = QelData(95);
    host.Click(*other1);
    Clear();
    host.Finish(Hunt());
    EXPECT_EQ(
        Calls(),
        (std::vector<std::string>{
            "STOPLOGIC(id#20)", "STOPLOGIC(id#21)", "STOPLOGIC(id#8)",
            "SOUNDSTART2(id#22, 50, 50, 100, 0, 0, 0, empty)", "FXSETPARAM(@blast1, 0, 30000, -9999, -9999, -9999)",
            "FXSETPARAM(@blast2, 0, 30000, -9999, -9999, -9999)", "STARTLOGIC(id#6, 1000, -1, empty)",
            "STOPLOGIC(id#12)", "DISPLAYLABEL(7, no-id, 34, no-id, -100, 70, 16777215, 0.5, 0.3, 8, 9000)",
            "DISPLAYNUMBER(8, 10, -50, 255, 0.5, 0.2, 8, 3000)", "NETSETVALUE(@other1, aid:0x302D2, 1, empty)"}));
    EXPECT_EQ(Num(r().score), 99);
    EXPECT_EQ(Num(other1->attributes[aid::AID_3_722]), 1);
    EXPECT_FALSE(Pending(C::kEteintProjectile));
    Clear();
    host.Advance(1000);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@shot, 0, -99, 0, -9999, -9999)",
                                                   "FXSETPARAM(@blast1, 0, -99, 0, -9999, -9999)",
                                                   "FXSETPARAM(@blast2, 0, -99, 0, -9999, -9999)"));
    EXPECT_EQ(Num(r().shotActive), 1);
    EXPECT_EQ(Num(Lock()), 1);  // the effects unlocked again after their switch-off
    host.Click(*other2);
    EXPECT_THAT(CallsOf("HUNT"), IsEmpty());  // still returning
    host.Advance(1000);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@projectile, @player)"));
    EXPECT_EQ(Num(r().shotActive), 0);
    // At 99 a hit still scores 99, shows its message and tells its target.
    host.Click(*other2);
    Clear();
    host.Finish(Hunt());
    EXPECT_EQ(Num(r().score), 99);
    EXPECT_THAT(CallsOf("NETSETVALUE"), ElementsAre("NETSETVALUE(@other2, aid:0x302D2, 1, empty)"));
}

TEST_F(Shots, AShotShortOfItsTargetIsSwitchedOffAndALateHuntEndGivesNothing) {
    host.Click(*other1);
    const int32_t hunt = Hunt();
    Clear();
    host.Advance(3999);
    EXPECT_THAT(Calls(), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(Num(r().shotActive), 0);
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#8)", "STOPLOGIC(id#20)"));  // its own timer first
    EXPECT_THAT(CallsOf("HUNT"), ElementsAre("HUNT(@projectile, no-object, 0, 2, 3, empty)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#23, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@shot, 0, -99, 0, -9999, -9999)",
                                                   "FXSETPARAM(@blast1, 0, -99, 0, -9999, -9999)",
                                                   "FXSETPARAM(@blast2, 0, -99, 0, -9999, -9999)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@projectile, 5, 0, 0, 0)"));
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
    EXPECT_FALSE(host.activities.count(hunt));  // the hunt stopped (its end found no shot)
    EXPECT_EQ(Num(r().score), 0);
    // The player may fire again at once.
    host.Click(*other2);
    EXPECT_EQ(Num(r().shotActive), 1);
}

// A step of a shot that is already over (its time-out ran, or a hit came back late) stops its
// own timers and touches nothing else, the effects lock included.
TEST_F(Shots, AStepOfAShotAlreadyOverOnlyStopsItsTimers) {
    const struct {
        int32_t key;
        std::vector<std::string> calls;
    } steps[] = {
        {C::kExplosion, {"STOPLOGIC(id#21)", "STOPLOGIC(id#8)"}},
        {C::kFinExplosion, {"STOPLOGIC(id#6)"}},
        {C::kRepProjectile, {"STOPLOGIC(id#7)"}},
        {C::kEteintProjectile, {"STOPLOGIC(id#8)"}},
    };
    for (const auto& s : steps) {
        r().shotActive = QelData(0.0);
        Clear();
        const std::vector<std::string> before = Snapshot();
        EXPECT_TRUE(Run(s.key)) << s.key;
        EXPECT_EQ(Calls(), s.calls) << s.key;
        EXPECT_EQ(Snapshot(), before) << s.key;
    }
}

TEST_F(Shots, TheEndOfTheGameDoesNotStopAShotUnderWay) {
    host.Click(*other1);
    Write(aid::AID_3_721, QelData(1));
    EXPECT_EQ(Num(r().inGame), 0);
    host.Finish(Hunt());
    EXPECT_EQ(Num(r().score), 10);
    EXPECT_EQ(Num(other1->attributes[aid::AID_3_722]), 1);
}

}  // namespace
