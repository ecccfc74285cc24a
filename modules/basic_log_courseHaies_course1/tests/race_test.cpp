// Both builds of the plain hurdle race, by name: frame and binding, the set-up from the trackers,
// the hits by speed factor and their end.
#include <cstring>

#include "base_checks.h"
#include "frame_checks.h"
#include "hurdle_fixture.h"
#include "qel_tested_builds.h"

namespace hurdle_test {
namespace {

using qel::lpi::Id;

// Drives each build through the fixture's host and compares the engine calls it records, arguments
// and order included. Make creates and loads a race and then clears the trace, so the tests see
// only the step they take; those about loading run OnLoad a second time. Meet reports a runner at
// a hurdle, and Advance moves the host's time on to the end of the effects. The instantiation at
// the bottom repeats the Race tests for both builds.
TEST(BuildTable, NamesExactlyTheBuildsThisProgramDrives) {
    std::vector<std::string> driven;
    // The macro expands to the build names as strings. Comparing them with kBuilds fails when a
    // build is added on one side only.
    for (const char* name : {QEL_TESTED_BUILDS}) driven.push_back(name);
    EXPECT_THAT(driven, ::testing::UnorderedElementsAreArray(kBuilds));
}

// The base's keys and attributes come first, then the six of each that this level adds. The
// binding lists the calls in the same order as the module's QEL_MODULE line.
TEST_P(Race, FrameKindTableEntriesAttributesAndBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    for (int32_t k : {8, 9, 10, 11, 12, 13}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    for (int32_t a : {0x10268, 0x101EE, aid::AID_CONTROLLER, 0x10207, 0x402B2, 0x1026F}) attributes.push_back(a);
    test::ExpectBuildFrame(host, {.module = GetParam(),
                                  .kidIndex = 14,
                                  .tableSize = 20,
                                  .entryKeys = keys,
                                  .attributes = attributes,
                                  .binding = {Id::GETUSERSID, Id::GETTRACKER, Id::ITER, Id::TYPEOBJET, Id::GETPILESIZE,
                                              Id::PILEENTRY, Id::WATCH, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT,
                                              Id::UPDATEPOSITION, Id::FXSETPARAM, Id::SETCAMVIBRPARAMS,
                                              Id::SOUNDSTART2, Id::STARTLOGIC, Id::STOPLOGIC},
                                  .type = LOGICTYPE_DERIVED});
}

// An ITER line follows the calls made for the tracker's children, since it is recorded after them.
// Trackers 3 and 5 do not exist: they are looked up but not iterated, and the walk goes on past
// the gap at 3. The last argument of GETTRACKER shows what the lookup before left in the slot,
// hence no-object at 4.
TEST_P(Race, LoadingKeepsTheLastEffectAndWatchesEveryRunnerAgainstEveryHurdleOfTrackers2On) {
    Make(5);
    host.ClearTrace();
    ASSERT_TRUE(host.RunIndex(*e, C::kOnLoad));
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "GETTRACKER(@race, 1, no-object)", "TYPEOBJET(@spark, 0, 0)",
                                     "TYPEOBJET(@dust, 2130706439, 0)", "TYPEOBJET(@sign, 2130706439, 0)",
                                     "ITER(@effects, id#10)", "GETTRACKER(@race, 2, @effects)",
                                     "GETPILESIZE([@runner1, @runner2], empty, empty)", "WATCH(@runner1, @hurdle1, 0, -1, 1)",
                                     "WATCH(@runner2, @hurdle1, 0, -1, 1)",
                                     "GETPILESIZE([@runner1, @runner2], empty, empty)", "WATCH(@runner1, @hurdle2, 0, -1, 1)",
                                     "WATCH(@runner2, @hurdle2, 0, -1, 1)", "ITER(@row1, id#11)",
                                     "GETTRACKER(@race, 3, @row1)", "GETTRACKER(@race, 4, no-object)",
                                     "GETPILESIZE([@runner1, @runner2], empty, empty)", "WATCH(@runner1, @hurdle3, 0, -1, 1)",
                                     "WATCH(@runner2, @hurdle3, 0, -1, 1)", "ITER(@row2, id#11)",
                                     "GETTRACKER(@race, 5, @row2)"));
    EXPECT_TRUE(host.read(*e, aid::AID_PLAYER) == Obj(host.User()));
    host.ClearTrace();
    // Call 0 is the runner's animation speed, call 1 the effect's new parent. The sign comes after
    // the dust but is no particle effect, so it does not replace it.
    Meet(runner2);
    EXPECT_EQ(Calls().at(1), "SETPARENT(@dust, @runner2)") << "the effect met last is the race's";
}

TEST_P(Race, WithoutTrackersOrRunnersNothingIsWatched) {
    // A count of 0 or below ends the walk before the first lookup; only the user is still fetched.
    for (double trackers : {0.0, -1.0}) {
        SCOPED_TRACE(trackers);
        Make(trackers);
        host.ClearTrace();
        ASSERT_TRUE(host.RunIndex(*e, C::kOnLoad));
        EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)"));
        host.Destroy(*e);
    }
    // Here the trackers are there and only the runner pile is empty, so the hurdles are met but
    // have nobody to be watched against.
    Make(5);
    Write(aid::AID_4_690, test::Pile({}));
    host.ClearTrace();
    ASSERT_TRUE(host.RunIndex(*e, C::kOnLoad));
    EXPECT_THAT(host.lines("WATCH("), IsEmpty());
}

// The speed factor picks the hit's sound; above 1 there is no hit, only two sounds.
TEST_P(Race, TheSpeedFactorDecidesTheHitAndItsSound) {
    struct Case {
        double speed;
        // The speed as the trace prints it.
        const char* shown;
        // The expected sound calls in order; their last argument is the handle passed in, 77 where
        // the test has planted one.
        std::vector<std::string> sounds;
        bool hit;
    };
    // The limit itself, 1.0, is still a hit. 0.59 and 0.58 have sounds of their own, but 0.585
    // between them gets the same sound as 1.0: the two are single values, not the ends of a range.
    const Case cases[] = {
        {1.2, "1.2", {"SOUNDSTART2(id#18, 50, 50, 100, 0, 0, 0, 0)", "SOUNDSTART2(id#19, 50, 50, 100, 0, 0, 0, 1)"}, false},
        {1.0, "1", {"SOUNDSTART2(id#17, 50, 50, 100, 0, 0, 0, 77)"}, true},
        {0.59, "0.59", {"SOUNDSTART2(id#15, 50, 50, 100, 0, 0, 0, empty)"}, true},
        {0.58, "0.58", {"SOUNDSTART2(id#16, 50, 50, 100, 0, 0, 0, 77)"}, true},
        {0.585, "0.585", {"SOUNDSTART2(id#17, 50, 50, 100, 0, 0, 0, 77)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Make(5, true, c.speed);
        // The members are reached on the build this program links; the other build's slots
        // then hold the start value its load gave them, 0.
        C* race = dynamic_cast<C*>(e->logic());
        // Without a hit no handles are planted, so the 1.2 case expects its handles literally.
        if (c.hit && race) {
            // Handles of earlier sounds and of the timer: handed over, and taken back except
            // from the 0.59 sound.
            race->soundHandle = QelData(77.0);
            race->finTimer = QelData(88.0);
        }
        ASSERT_TRUE(Meet(runner1));
        if (c.hit) {
            // The 0.59 sound is started with an empty handle and its result is not stored, so the
            // planted 77 must survive; after the other hit sounds it must be gone.
            const bool keeps = c.speed != 0.59;
            if (race) {
                EXPECT_EQ(race->soundHandle.GetDoubleValue() == 77, !keeps);
                if (keeps) {
                    EXPECT_EQ(race->soundHandle.GetDoubleValue(), host.activities.rbegin()->first);
                }
                // The timer's new handle is stored at a hit whatever the sound.
                EXPECT_NE(race->finTimer.GetDoubleValue(), 88);
            }
            EXPECT_TRUE(host.TimerPending(*e, static_cast<uint32_t>(e->Id(C::kFinParticle))));
        }
        // Where the members could not be reached, nothing was planted and the call carries 0
        // instead. The planted number and the closing bracket are cut off and replaced, so
        // "STARTLOGIC(id#13, 1000, -1, 88)" becomes "STARTLOGIC(id#13, 1000, -1, 0)". A call
        // ending in another value, such as the empty one of the 0.59 sound, stays as it is.
        const auto handed = [&](std::string call, const char* given) {
            if (!race && call.ends_with(std::string(given) + ")"))
                call = call.substr(0, call.size() - std::string(given).size() - 1) + "0)";
            return call;
        };
        // The runner's animation speed is set first in every case, with or without a hit.
        std::vector<std::string> expected = {"CHANGEMOVINGANIMATIONSPEEDS(@runner1, " + std::string(c.shown) + ")"};
        if (c.hit)
            for (const char* step : {"SETPARENT(@dust, @runner1)", "UPDATEPOSITION(@dust, 4)",
                                     "FXSETPARAM(@dust, 0, 200000, -200, -1, -1)", "SETCAMVIBRPARAMS(10, 200, 0)"})
                expected.push_back(step);
        for (const std::string& sound : c.sounds) expected.push_back(c.hit ? handed(sound, "77") : sound);
        if (c.hit) expected.push_back(handed("STARTLOGIC(id#13, 1000, -1, 88)", "88"));
        EXPECT_THAT(Calls(), ::testing::ElementsAreArray(expected));
        if (c.hit) {
            // Attribute writes are not among Calls, so they are checked apart: the effect's
            // position is 0, 30, 0 under its new parent.
            EXPECT_THAT(host.lines("SetValue(@dust"),
                        ElementsAre("SetValue(@dust, aid:0x10190, 0)", "SetValue(@dust, aid:0x10191, 30)",
                                    "SetValue(@dust, aid:0x10193, 0)"));
            // These two come from the shared race; the effect step of this module writes only to
            // the particle.
            EXPECT_THAT(host.lines("SetValue(@runner1"),
                        ElementsAre("SetValue(@runner1, aid:0x301E3, 1)", "SetValue(@runner1, aid:0x301E2, 2)"));
        } else {
            // Above the limit neither the effect nor the runner is written to, and no end is
            // scheduled.
            EXPECT_THAT(host.lines("SetValue("), IsEmpty());
            EXPECT_FALSE(host.TimerPending(*e, static_cast<uint32_t>(e->Id(C::kFinParticle))));
        }
        host.Destroy(*e);
    }
}

TEST_P(Race, OnlyAnEventOfCodeZeroIsAMeeting) {
    Make();
    for (double code : {1.0, -1.0}) {
        ASSERT_TRUE(Meet(runner1, code));
        EXPECT_THAT(Calls(), IsEmpty()) << code;
    }
    // 0.5 still counts as code 0: the fraction is dropped.
    ASSERT_TRUE(Meet(runner1, 0.5));
    EXPECT_THAT(Calls(), ::testing::Contains("CHANGEMOVINGANIMATIONSPEEDS(@runner1, 1)"));
}

// The hits at 0 and 500 ms each start a timer of 1000 ms, and the second does not replace the
// first. Nothing happens up to 999 ms; at 1000 the first timer ends the effects for both, so the
// second runner has them for 500 ms only.
TEST_P(Race, TheEffectsEndASecondAfterTheFirstOfTwoHits) {
    Make();
    Meet(runner1);
    Advance(500);
    Meet(runner2);
    EXPECT_THAT(host.lines("STARTLOGIC("), ::testing::SizeIs(2));
    host.ClearTrace();
    Advance(499);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(0, 0, 0)", "FXSETPARAM(@dust, 0, 0, -200, -1, -1)",
                                     "STOPLOGIC(id#13)", "SETPARENT(@dust, @race)"));
    host.ClearTrace();
    // Goes well past 1500 ms, when the second timer would have run.
    Advance(2000);
    EXPECT_THAT(Calls(), IsEmpty()) << "the stop cancels the later hit's run";
}

// The hit is not skipped when tracker 1 holds only the plain sign: particle keeps its start value,
// and the calls are made with it.
TEST_P(Race, WithoutAParticleEffectTheHitAddressesTheEmptyIdentifier) {
    Make(5, false);
    Meet(runner1);
    EXPECT_EQ(Calls().at(1), "SETPARENT(no-id, @runner1)");
}

// Skips the prefix by moving the pointer, so every name in kBuilds must begin with it. What
// remains, such as courseHaies_course1, has only letters, digits and underscores, as GoogleTest
// requires of a parameter name.
std::string BuildName(const ::testing::TestParamInfo<const char*>& info) { return info.param + std::strlen("basic_log_"); }
INSTANTIATE_TEST_SUITE_P(EveryBuild, Race, ::testing::ValuesIn(kBuilds), BuildName);

}  // namespace
}  // namespace hurdle_test
