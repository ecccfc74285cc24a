// Falling bonuses, invisibility and its effect, for the build these tests are compiled for.
#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Adds two shortcuts to the shared fixture. Ball state is held in attributes: AID_1_433 at 1 marks
// a ball as fallen, and AID_GAME_EVENT reads 1 once a drop method has picked that ball.
class Bonuses : public Hunt {
public:
    // Leaves both drop methods without a candidate, so a run still renews its own timer but moves
    // no ball. The delay cases can then run the methods repeatedly without using up balls.
    void AllFallen() {
        for (Object* b : invBalls) b->attributes[aid::AID_1_433] = N(1);
        for (Object* b : pibuoBalls) b->attributes[aid::AID_1_433] = N(1);
    }
    double Dropped(const Object& ball) { return At(ball, aid::AID_GAME_EVENT).GetDoubleValue(); }
};

TEST_F(Bonuses, TheFirstBonusOfEachKindFalls30SecondsAfterTheLoad) {
    // Stops one millisecond short of the 30000 ms timers armed at the load, so the next single
    // step proves the exact moment of the fall and not just that it happened by then.
    host.Advance(29999);
    EXPECT_EQ(Dropped(*invBalls[0]), 0);
    EXPECT_EQ(Dropped(*pibuoBalls[0]), 0);
    host.ClearTrace();
    host.Advance(1);
    EXPECT_EQ(Dropped(*invBalls[0]), 1);
    EXPECT_EQ(Dropped(*pibuoBalls[0]), 1);
    EXPECT_EQ(Dropped(*invBalls[1]), 0);  // at most one per run
    // The drop point is drawn, so the test doesn't expect a given one. It climbs two levels
    // instead: the ball must hang on some point, and that point must belong to the drop root.
    const Object* point = host.ObjectAt(invBalls[0]->parent);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(host.ObjectAt(point->parent), &dropRoot);
    EXPECT_THAT(Bare("FXSHOWHIDE"), Contains("FXSHOWHIDE(@inv1, 3, 80, 30, 100, 500, empty, empty)"));
    EXPECT_THAT(Bare("SETPOSITION"), Contains("SETPOSITION(@inv1, 5, 0, 0, 0)"));
    // Each drop method arms its own next run. If either failed to, the bonuses of that kind would
    // stop after the first fall.
    EXPECT_TRUE(Pending(H::kDeclencherChuteBonus) && Pending(H::kDeclencherChuteBonusPibuo));
    // The tracker's two countdown displays were set at the load.
    EXPECT_EQ(At(tracker, aid::AID_CHRONO).GetDoubleValue(), 40);
    EXPECT_EQ(At(tracker, aid::AID_1_735).GetDoubleValue(), 20);
    // The balls' roots the scene gave are still there for whoever reads them.
    EXPECT_EQ(Read(aid::AID_1_258), Obj(invRoot));
    EXPECT_EQ(Read(aid::AID_1_263), Obj(pibuoBallRoot));
}

// The invisibility bonus: 30 s plus half the draw in seconds, 2 s sooner per player put back,
// 20 s sooner from ten on; the Pibuo bonus: 30 s plus a third of the draw.
TEST_F(Bonuses, TheNextFallsDelayFollowsTheDrawAndThePlayersPutBack) {
    AllFallen();
    // The top draw counts as 100. For the invisibility bonus that gives 30000 + 100 / 2 * 1000 =
    // 80000 ms, and three players put back take off 3 * 2000, leaving 74000. From ten on the cut
    // stays at 20000, so 25 players still give 60000. The Pibuo delay is the same with 0 and 10
    // players put back.
    const struct {
        int32_t method;
        int32_t raw;
        double replacements, delay;
    } cases[] = {
        {H::kDeclencherChuteBonus, 0, 0, 30000},          {H::kDeclencherChuteBonus, kRawTop, 0, 80000},
        {H::kDeclencherChuteBonus, 0, 3, 24000},          {H::kDeclencherChuteBonus, kRawTop, 3, 74000},
        {H::kDeclencherChuteBonus, 0, 10, 10000},         {H::kDeclencherChuteBonus, kRawTop, 10, 60000},
        {H::kDeclencherChuteBonus, 0, 11, 10000},         {H::kDeclencherChuteBonus, kRawTop, 25, 60000},
        {H::kDeclencherChuteBonusPibuo, 0, 0, 30000},     {H::kDeclencherChuteBonusPibuo, kRawTop, 0, 30000 + 100000.0 / 3},
        {H::kDeclencherChuteBonusPibuo, kRawTop, 10, 30000 + 100000.0 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " draw " << c.raw << " after " << c.replacements);
        h().nbReplacements = N(c.replacements);
        // Seeded again for each case, so that a delay depends on its own row and not on the draws
        // consumed by the rows before it.
        SeedDraw(c.raw);
        host.ClearTrace();
        Run(c.method);
        // Compared with a tolerance because a third of the top draw, 33333.33... ms, has no exact
        // binary form.
        EXPECT_NEAR(h().delaiProchaineChute.GetDoubleValue(), c.delay, 1e-6);
        // Comparing the whole list also proves that the run armed a single timer, under the key of
        // the method that ran.
        EXPECT_EQ(Bare("STARTLOGIC"),
                  std::vector<std::string>{"STARTLOGIC(" + Id(c.method) + ", " + Text(c.delay) + ", -1, empty)"});
        // The method stops its own key once per run, so running it by hand while the timer from
        // the load is still pending does not leave two chains of falls going side by side.
        EXPECT_EQ(Bare("STOPLOGIC"), std::vector<std::string>{"STOPLOGIC(" + Id(c.method) + ")"});
        EXPECT_THAT(CallsOf("FXSHOWHIDE"), IsEmpty());  // every ball fallen: none drops
    }
}

// The search skips a ball already marked as fallen, takes the next one and stops there: with the
// first ball marked, the second drops and the third stays idle.
TEST_F(Bonuses, TheFirstIdleBallFalls) {
    invBalls[0]->attributes[aid::AID_1_433] = N(1);
    Run(H::kDeclencherChuteBonus);
    EXPECT_EQ(Dropped(*invBalls[0]), 0);
    EXPECT_EQ(Dropped(*invBalls[1]), 1);
    EXPECT_EQ(Dropped(*invBalls[2]), 0);
}

// The first invisibility ball is left unmarked and must not appear in the list. The matcher is
// exact, so it also fixes the order: invisibility balls first, then Pibuo balls, each kind in pile
// order.
TEST_F(Bonuses, OnlyFallenBallsAreToldToDisappear) {
    invBalls[1]->attributes[aid::AID_1_433] = N(1);
    invBalls[2]->attributes[aid::AID_1_433] = N(1);
    pibuoBalls[0]->attributes[aid::AID_1_433] = N(1);
    pibuoBalls[1]->attributes[aid::AID_1_433] = N(1);
    Run(H::kDetruireBonusActif);
    EXPECT_THAT(Steps(), ElementsAre("SetValue(@inv2, aid:0x3007B, 1)", "SetValue(@inv3, aid:0x3007B, 1)",
                                     "SetValue(@pb1, aid:0x3007B, 1)", "SetValue(@pb2, aid:0x3007B, 1)"));
}

// A drop point is never chosen while among the ten used last; from the eleventh choice on, the
// point used longest ago is free again.
TEST_F(Bonuses, TheTenDropPointsUsedLastAreNotFree) {
    // The position method works on the ball held here and hangs it on the point it chooses, so a
    // ball must be set before the method is run directly.
    h().bonusCourant = Obj(*invBalls[0]);
    std::vector<std::string> chosen;
    for (int k = 1; k <= 11; ++k) {
        Run(H::kChoisirPositionBonus);
        // Must stop the test on failure, since the next line looks the object up by its id and
        // reads its name.
        ASSERT_TRUE(h().positionBonus.IsObject());
        chosen.push_back(host.FindObject(h().positionBonus.GetSITID())->name);
        const size_t freeCount = NamesOf(aid::AID_4_749).size(), used = NamesOf(aid::AID_4_389).size();
        // Fifteen points start free. Choice 1 leaves 14 free and 1 used, choice 10 leaves 5 and
        // 10. Choice 11 takes one more but gives the oldest back, so the counts stay at 5 and 10.
        EXPECT_EQ(freeCount, k <= 10 ? 15u - k : 5u) << k;
        EXPECT_EQ(used, k <= 10 ? static_cast<size_t>(k) : 10u) << k;
        // The newest point goes in at the front of the used pile, which puts the one used longest
        // ago at the back, where the eleventh choice takes it from.
        EXPECT_EQ(NamesOf(aid::AID_4_389).front(), chosen.back());
    }
    EXPECT_EQ(NamesOf(aid::AID_4_749).front(), chosen.front());  // given back, as entry 1
    EXPECT_THAT(NamesOf(aid::AID_4_389), Not(Contains(chosen.front())));
}

TEST_F(Bonuses, ADropPointDrawTakesAFreeEntryWhateverTheDraw) {
    h().bonusCourant = Obj(*invBalls[0]);
    // With three free points the lowest draw gives entry 1, the middle one entry 2 and the highest
    // entry 3. The two ends matter most: pile entries count from 1, and the top draw must not
    // index past the last one.
    for (const auto& [raw, taken] : {std::pair{0, "drop1"}, {kRawTop / 2, "drop2"}, {kRawTop, "drop3"}}) {
        SCOPED_TRACE(raw);
        // Both piles are rewritten in each round because a choice moves a point from the free pile
        // to the used one. Without this the second round would draw among two points only.
        Write(aid::AID_4_749, PileOf({drops[0], drops[1], drops[2]}));
        Write(aid::AID_4_389, Pile({}));
        SeedDraw(raw);
        Run(H::kChoisirPositionBonus);
        EXPECT_EQ(h().positionBonus, Obj(*host.FindObject(taken)));
        EXPECT_EQ(host.ObjectAt(invBalls[0]->parent), host.FindObject(taken));
        EXPECT_EQ(NamesOf(aid::AID_4_749).size(), 2u);
    }
    // Without a free drop point the ball is shown and falls from where it hangs.
    Write(aid::AID_4_749, Pile({}));
    // The last round left the ball on a drop point. That parent is remembered so the check below
    // can show that an empty free pile causes no move.
    Object* hanging = host.ObjectAt(invBalls[0]->parent);
    host.ClearTrace();
    Run(H::kChoisirPositionBonus);
    // The exact list shows that the method stops looking after reading a size of zero: no draw
    // result is applied and no parent or position is set, only the fade-in of the ball.
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE", "FXSHOWHIDE"));
    EXPECT_EQ(host.ObjectAt(invBalls[0]->parent), hanging);
}

// ---------------------------------------------------------------- invisibility

class Invisibility : public Bonuses {
public:
    // Builds the colour animation expected on the player, in which only the start and end opacity,
    // the length and the handle vary. It returns a list of one, so comparing it with the trace
    // also proves that a single fade was started.
    std::vector<std::string> Fade(const char* from, const char* to, const char* seconds, const std::string& handle) {
        return {"STARTANIMCOLOR(@user, -1, -1, -1, 1, empty, empty, empty, " + std::string(from) +
                ", empty, empty, empty, empty, " + to + ", empty, " + seconds + ", 2, 1, " + handle + ", empty)"};
    }
    // Samples add up over several calls, which lets a test push the first one itself after an
    // uneven step and let Seconds carry on from there.
    std::vector<double> shown;
    // The tracker's invisibility display at each of the next n seconds.
    void Seconds(int n) {
        for (int k = 0; k < n; ++k) {
            host.Advance(1000);
            shown.push_back(At(tracker, aid::AID_1_735).GetDoubleValue());
        }
    }
};

// Timeline from the bonus: the fade out and the effect start at 900 ms, the display falls by one
// at each full second from 19 to 0 at 20 s, and the end comes one tick later, at 21 s.
TEST_F(Invisibility, ABonusTakenMakesThePlayerInvisibleFor21Seconds) {
    h().animCouleurJoueur = N(49);  // the fades' handle goes in and the one given back is kept
    Report(15);
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 0);
    EXPECT_THAT(Bare("SOUNDSTART2"), ElementsAre("SOUNDSTART2(" + Id(165) + ", 50, 50, 85, 0, 0, 0, empty)"));
    EXPECT_EQ(TrackerEvent(), 23);
    EXPECT_EQ(At(tracker, aid::AID_1_735).GetDoubleValue(), 20);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    host.Advance(899);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    // Read before the fade starts, because the animation call receives the old handle and its
    // result then replaces it. Read afterwards, it would no longer match the traced argument.
    const std::string handle = host.Describe(h().animCouleurJoueur);
    host.Advance(1);
    EXPECT_THAT(Bare("STARTANIMCOLOR"), ElementsAreArray(Fade("1", "0.2", "1", handle)));
    EXPECT_THAT(Bare("STARTLOGIC"), Contains("STARTLOGIC(" + Id(127) + ", 2411, -1, empty)"));  // the effect
    // 899 + 1 + 100 makes exactly 1000 ms, which lines the samples up with the one-second timer.
    // This sample and the 19 that follow give the 20 values expected.
    host.Advance(100);  // one second after the bonus
    shown.push_back(At(tracker, aid::AID_1_735).GetDoubleValue());
    Seconds(19);
    std::vector<double> expected;
    for (int v = 19; v >= 0; --v) expected.push_back(v);
    EXPECT_THAT(shown, ElementsAreArray(expected));
    // The display already reads 0 here, yet the player is still invisible: the end belongs to the
    // tick after zero, which is why 20 displayed seconds last 21.
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 0);
    const std::string fadeHandle = host.Describe(h().animCouleurJoueur);
    EXPECT_NE(fadeHandle, "49");
    host.ClearTrace();
    host.Advance(1000);  // 21 s after the bonus
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 1);
    EXPECT_EQ(TrackerEvent(), 22);
    EXPECT_THAT(Bare("SOUNDSTART2"), Contains("SOUNDSTART2(" + Id(166) + ", 50, 50, 85, 0, 0, 0, empty)"));
    EXPECT_THAT(Bare("STARTANIMCOLOR"), ElementsAreArray(Fade("0.2", "1", "1", fadeHandle)));
    // The last tick must not arm another one, otherwise the countdown would go on below zero and
    // end the invisibility again.
    EXPECT_FALSE(Pending(H::kGererTempsInvisibilite));
    EXPECT_EQ(h().tempsInvisibilite.GetDoubleValue(), 0);
}

// The second bonus comes at 15 s. Had the first countdown survived, the end would fall 6 s later;
// stopping the timer and starting again from 20 moves it to a full 21 s after the second bonus.
TEST_F(Invisibility, ASecondBonusRestartsTheFullLengthWithoutSoundOrFade) {
    Report(15);
    host.Advance(15000);
    host.ClearTrace();
    Report(15);
    // The display is set before the tracker hears of the event, which may read it.
    EXPECT_THAT(Steps(), ElementsAre("STOPLOGIC(" + Id(129) + ")", "SetValue(@tracker, aid:0x102DF, 20)",
                                     "SetValue(@tracker, aid:0x30092, 24)",
                                     "STARTLOGIC(" + Id(129) + ", 1000, -1, empty)"));
    EXPECT_EQ(TrackerEvent(), 24);
    EXPECT_EQ(At(tracker, aid::AID_1_735).GetDoubleValue(), 20);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    host.Advance(20999);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 0);
    host.Advance(1);  // 21 s after the second, 36 s after the first
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 1);
    EXPECT_EQ(TrackerEvent(), 22);
}

// Five ticks have passed, so 20 - 5 = 15 seconds remain in the counter. The end stops the timer
// and makes the player visible but does not reset that counter.
TEST_F(Invisibility, ThePibuoEndsItAtOnceAndKeepsTheSecondsLeft) {
    Report(15);
    host.Advance(5000);
    Report(16);
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 1);
    EXPECT_EQ(h().tempsInvisibilite.GetDoubleValue(), 15);
    EXPECT_FALSE(Pending(H::kGererTempsInvisibilite));
    EXPECT_EQ(TrackerEvent(), 16);  // nothing of the invisibility's own
}

// The forced end does not cancel the start already scheduled for 900 ms. At 300 + 600 that start
// still runs and fades the player once, while the visibility value stays at 1. The trace is
// cleared after the forced end so that only this later fade is counted.
TEST_F(Invisibility, AForcedEndInsideTheFirst900MsStillFadesOutOnce) {
    Report(15);
    host.Advance(300);
    Run(H::kForcerJoueurVisible);
    host.ClearTrace();
    host.Advance(600);
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 1u);
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 1);
    EXPECT_FALSE(Pending(H::kDemarrerInvisibilite));
}

// An empty value does not count as visible, so the bonus is handled as if the player were already
// invisible: event 24, no start sound and no fade out. The countdown still runs its 21 s and ends
// in the usual way.
TEST_F(Invisibility, WithoutAFirstValueTheBonusTakesTheProlongPath) {
    h().AID_1_511 = QelData();
    Report(15);
    EXPECT_EQ(TrackerEvent(), 24);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    host.Advance(21000);
    EXPECT_EQ(h().AID_1_511.GetDoubleValue(), 1);
    EXPECT_THAT(Bare("SOUNDSTART2"), Contains("SOUNDSTART2(" + Id(166) + ", 50, 50, 85, 0, 0, 0, empty)"));
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 1u);  // the fade back in alone
}

// ---------------------------------------------------------------- invisibility effect

TEST_F(Invisibility, TheEffectIsOffAtLoadAndBurstsFor2411Ms) {
    // The emission rates are kept in fields at the load before both emitters are set to 0. Each
    // burst writes them back from there, as the emitters themselves no longer hold them.
    EXPECT_EQ(h().debitParticuleInv1.GetDoubleValue(), 70);
    EXPECT_EQ(h().debitParticuleInv2.GetDoubleValue(), 80);
    EXPECT_EQ(fx1->kept["fx0.1"].GetDoubleValue(), 0);
    EXPECT_EQ(fx2->kept["fx0.1"].GetDoubleValue(), 0);
    // Run twice because a burst moves the emitters away. The second pass shows that the start puts
    // everything back in place and does not rely on where the scene first had it.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        host.MoveObject(*fx1, 999, 999, 999);  // where the first burst's move left it
        host.ClearTrace();
        Run(H::kDemarrerFxInvisibilite);
        // Parents come before positions, so that the offsets of -20 and 20 are taken from the
        // effect, itself just centred on the player. The emitters are turned on only once in
        // place, and the switch-off timer comes last.
        EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@effect, @user)", "SETPOSITION(@effect, 5, 0, 0, 0)",
                                         "SETPARENT(@fx1, @effect)", "SETPARENT(@fx2, @effect)",
                                         "SETPOSITION(@fx1, 5, 0, 0, -20)", "SETPOSITION(@fx2, 5, 0, 0, 20)",
                                         "FXSETPARAM(@fx1, 0, 70, 200, -1, -1)", "FXSETPARAM(@fx2, 0, 80, 200, -1, -1)",
                                         testing::StartsWith("STARTANIMTRANSLATE2(@fx1, 0, 165, 0, 2.5, 2, 1, empty, empty)"),
                                         testing::StartsWith("STARTANIMTRANSLATE2(@fx2, 0, 165, 0, 2.5, 2, 1, empty, empty)"),
                                         testing::StartsWith("STARTANIMROTATE(@fx1, 0, 1, 0, 1080, 2, 2.5, 2, 1, empty, empty)"),
                                         testing::StartsWith("STARTANIMROTATE(@fx2, 0, 1, 0, 1080, 2, 2.5, 2, 1, empty, empty)"),
                                         testing::StartsWith("STARTLOGIC(" + Id(127) + ", 2411, -1, empty)")));
        EXPECT_EQ(fx1->position[2], user.position[2] - 20);
        // 2410 ms still emits and one more millisecond ends it, which pins the timer's exact
        // length.
        host.Advance(2410);
        EXPECT_EQ(fx1->kept["fx0.1"].GetDoubleValue(), 70);
        host.Advance(1);
        EXPECT_EQ(fx1->kept["fx0.1"].GetDoubleValue(), 0);
        EXPECT_EQ(fx2->kept["fx0.1"].GetDoubleValue(), 0);
        // Switching off zeroes the first parameter only; the second keeps the 200 written by the
        // burst.
        EXPECT_EQ(fx2->kept["fx0.2"].GetDoubleValue(), 200);
        EXPECT_FALSE(Pending(H::kEteindreFxInvisibilite));
    }
}

}  // namespace
}  // namespace hunt_test
