// Variant B: frame, set-up by tracker number, and its hits with the penalty, label, hiding and
// each effect's own rate.
#include "base_checks.h"
#include "frame_checks.h"
#include "race_fixture.h"

namespace hurdle_b_test {
namespace {

using qel::lpi::Id;

TEST_F(RaceB, FrameSlotsAndAllOrNothingBinding) {
    // The level's keys and attributes are added to the base's lists, because the frame is expected
    // to hold both.
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    for (int32_t k : {8, 9, 10, 11, 12, 13}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    // The upper digits of an id give its kind and the lower four its number: 0x10268 is kind 1,
    // number 0x268 = 616, which is AID_1_616, and 0x402B2 is AID_4_690.
    for (int32_t a : {0x10268, 0x101EE, aid::AID_CONTROLLER, 0x10207, 0x402B2, 0x40318, 0x40319, 0x100D5, 0x1026F})
        attributes.push_back(a);
    // The binding repeats the names given to QEL_MODULE in the same order, so a function added
    // there must be added here.
    test::ExpectFrame<C>(host, {.module = "basic_log_courseHaies_course1B",
                                .kidIndex = 14,
                                .tableSize = 20,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::GETUSERSID, Id::GETTRACKER, Id::ITER, Id::TYPEOBJET, Id::SETPILEINDEX,
                                            Id::GETPILESIZE, Id::PILEENTRY, Id::WATCH, Id::CHANGEMOVINGANIMATIONSPEEDS,
                                            Id::FXSETPARAM, Id::DISPLAYLABEL, Id::SETCAMVIBRPARAMS, Id::FXSHOWHIDE,
                                            Id::SOUNDSTART2, Id::STARTLOGIC, Id::SETPARENT, Id::STOPLOGIC},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7});
    test::ExpectAllOrNothing<C>(host, "basic_log_courseHaies_course1B", C::kKind, C::kTableShare, {"PILEENTRY"});
    // Slots follow the order of declaration in the header: OnLoad at 37, then chercheParticle 38,
    // addHaie 39, OnEvent 40 and finParticle 41. A virtual method inserted or moved among them
    // shifts the later ones.
    EXPECT_EQ(test::SlotOf(&C::LogicActivate), 36);
    EXPECT_EQ(test::SlotOf(&C::OnLoad), 37);
    EXPECT_EQ(test::SlotOf(&C::finParticle), 41);
}

TEST_F(RaceB, InitSetsTheScriptVariablesOnly) {
    // The fixture's Make is avoided because it writes attributes and activates the race, which
    // would hide what Init alone leaves behind.
    e = &host.Create("basic_log_courseHaies_course1B", Host::GeneratedTable(20), Host::id(C::kKind));
    ASSERT_TRUE(host.Init(*e));
    for (const QelData* m : {&r().particleCount, &r().runnerCount, &r().index, &r().soundHandle, &r().finTimer,
                             &r().controllerValue, &r().particleRate})
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
    EXPECT_TRUE(qel::IsFree(r().tracker));
    EXPECT_TRUE(r().particle == qel::NoId());
    // Empty, as opposed to the number 0, shows that InitialValues did not touch the members behind
    // attributes.
    for (const QelData* m : {&r().speedFactor, &r().particlePile, &r().tracker3Object, &r().spareValue})
        EXPECT_TRUE(m->IsEmpty());
}

// Without a surface every script answers false and calls nothing; the player another element
// wrote stays (a load would put the local user there).
TEST_F(RaceB, WithoutASurfaceEveryScriptAnswersFalseCallsNothingAndKeepsThePlayer) {
    Make();
    Write(aid::AID_PLAYER, Obj(runner2));
    test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_TRUE(Read(aid::AID_PLAYER) == Obj(runner2));
}

TEST_F(RaceB, LoadingFillsTheParticlePileKeepsTracker3AndWatchesTracker2Only) {
    Make(5);
    // The plain object `sign` hangs under the same tracker but is missing from the pile, since its
    // kind is not that of a particle effect.
    EXPECT_TRUE(host.read(*e, aid::AID_4_793) == Pile({Obj(spark), Obj(dust)}));
    EXPECT_EQ(Num(r().particleCount), 2);
    EXPECT_TRUE(host.read(*e, aid::AID_1_213) == Obj(banner));
    // Make ends by clearing the record of its own load, so the load script is run again here to
    // have its calls on record.
    Clear();
    ASSERT_TRUE(Run(C::kOnLoad));
    // Two runners by three hurdles, grouped by hurdle; trackers 4 and 5 are looked up for nothing.
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@runner1, @hurdle1, 0, -1, 1)", "WATCH(@runner2, @hurdle1, 0, -1, 1)",
                                              "WATCH(@runner1, @hurdle2, 0, -1, 1)", "WATCH(@runner2, @hurdle2, 0, -1, 1)",
                                              "WATCH(@runner1, @hurdle3, 0, -1, 1)",
                                              "WATCH(@runner2, @hurdle3, 0, -1, 1)"));
    EXPECT_THAT(CallsOf("ITER"), ElementsAre("ITER(@effects, id#10)", "ITER(@row, id#11)"));
    // One lookup is made for each number up to the tracker count of 5, although just trackers 1
    // and 2 lead to an ITER.
    EXPECT_THAT(CallsOf("GETTRACKER"), ::testing::SizeIs(5));
}

TEST_F(RaceB, AHitLightsEachEffectAtItsRateTakesFiveAndHidesTheBannerForASecond) {
    Make();
    ASSERT_TRUE(Meet(runner2));
    // The order shows how the work is split: the shared race changes the speed, this class's body
    // runs from the first FXSETPARAM to FXSHOWHIDE, then the shared race plays the sound and
    // starts finParticle.
    EXPECT_THAT(Calls(), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@runner2, 1)", "FXSETPARAM(@spark, 0, 7000, -200, -1, -1)",
                                     "FXSETPARAM(@dust, 0, 9000, -200, -1, -1)",
                                     "DISPLAYLABEL(45, no-id, 40, no-id, -100, 40, 255, 0.02, 0.65, 1, 6000)",
                                     "SETCAMVIBRPARAMS(10, 200, 0)",
                                     "FXSHOWHIDE(@banner, 0, 100, 50, 100, 400, empty, empty)",
                                     "SOUNDSTART2(id#17, 50, 50, 100, 0, 0, 0, 0)", "STARTLOGIC(id#13, 1000, -1, 0)"));
    // The fixture starts the controller at 100, and one hit takes kPenalty: 100 - 5 = 95.
    EXPECT_EQ(ControllerValue(), 95);
    EXPECT_THAT(host.lines("SetValue(@runner2"),
                ElementsAre("SetValue(@runner2, aid:0x301E3, 1)", "SetValue(@runner2, aid:0x301E2, 2)"));
    Clear();
    // This matches the delay of 1000 given to STARTLOGIC, so finParticle comes due exactly now.
    Advance(1000);
    // Rate and parent calls alternate by effect because finParticle does both in a single walk of
    // the pile.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(0, 0, 0)", "FXSETPARAM(@spark, 0, 0, -200, -1, -1)",
                                     "SETPARENT(@spark, @race)", "FXSETPARAM(@dust, 0, 0, -200, -1, -1)",
                                     "SETPARENT(@dust, @race)",
                                     "FXSHOWHIDE(@banner, 1, 100, 50, 100, 500, empty, empty)", "STOPLOGIC(id#13)"));
}

// An effect with no entry in the rate pile keeps the rate last read: 0 from Init before any.
TEST_F(RaceB, AnEffectPastTheRatePileKeepsTheRateLastRead) {
    // With no rates, both effects show the 0 set by Init. With one rate, spark reads 7000 from
    // entry 1 and dust, finding no entry 2, repeats it.
    const struct {
        std::vector<QelData> rates;
        const char* spark;
        const char* dust;
    } cases[] = {{{}, "0", "0"}, {{QelData(7000.0)}, "7000", "7000"}};
    for (const auto& c : cases) {
        Make();
        // Make has filled the pile with 7000 and 9000, so the case's own rates must be written
        // after it.
        Write(aid::AID_4_792, Pile(c.rates));
        Meet(runner1);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(std::string("FXSETPARAM(@spark, 0, ") + c.spark + ", -200, -1, -1)",
                                                       std::string("FXSETPARAM(@dust, 0, ") + c.dust + ", -200, -1, -1)"))
            << c.rates.size();
    }
}

TEST_F(RaceB, ThreeHitsTakeFifteenAndAFastMeetingTakesNothing) {
    Make();
    // Each hit reads the value the previous one wrote: 100, 95, 90, then 85.
    for (int k = 0; k < 3; ++k) Meet(runner1);
    EXPECT_EQ(ControllerValue(), 85);
    // The fixture's speed factor is 1, with which the meetings above were hits; at 1.2 the next
    // one is taken as fast.
    Write(aid::AID_1_616, QelData(1.2));
    // A recognisable handle is planted so that the first sound can be seen to receive it.
    r().soundHandle = QelData(55.0);
    Clear();
    Meet(runner1);
    EXPECT_EQ(ControllerValue(), 85);
    // Each sound is handed the handle kept from the one before and leaves its own.
    EXPECT_THAT(Calls(), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@runner1, 1.2)",
                                     "SOUNDSTART2(id#18, 50, 50, 100, 0, 0, 0, 55)",
                                     test::Like("SOUNDSTART2(id#19, 50, 50, 100, 0, 0, 0, ?)")));
    // The second sound must not receive 55 again, which shows that the first one replaced the
    // handle in between.
    EXPECT_THAT(Calls().back(), ::testing::Not(::testing::EndsWith(", 55)")));
    EXPECT_EQ(Num(r().soundHandle), host.activities.rbegin()->first);
}

TEST_F(RaceB, WithoutParticleEffectsTheRestOfTheHitStillHappens) {
    // Spark and dust stay outside tracker 1 while `sign` is still under it, so the search meets an
    // object and must reject it.
    Make(5, false);
    EXPECT_EQ(Num(r().particleCount), 0);
    // The pile is created by the first store, so without effects it stays empty and is not a pile
    // of size 0.
    EXPECT_TRUE(r().particlePile.IsEmpty());
    Meet(runner1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ::testing::SizeIs(1));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ::testing::SizeIs(1));
    EXPECT_EQ(ControllerValue(), 95);
    Clear();
    Advance(1000);
    // With a count of 0 the walk makes no call, but the camera reset, the banner's return and the
    // stop do not depend on it.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(0, 0, 0)",
                                     "FXSHOWHIDE(@banner, 1, 100, 50, 100, 500, empty, empty)", "STOPLOGIC(id#13)"));
}

}  // namespace
}  // namespace hurdle_b_test
