// Setting the room up, placing the player or the mount, leaving, the camera settings and
// presets, and the ambient noises and music.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

// The bare Room is the base here because these tests choose their own activation flags and need
// the load timers still running; LoadedRoom would already have prepared the room and stopped its
// ambient sound.
class Load : public Room {};

TEST_F(Load, OnLoadSetsTheSceneUpClosesBothGangwaysSilentlyAndRegistersExitsTargetsAndZones) {
    // Activation is split in two so that clearing the trace in between drops whatever flag 4
    // caused. The list below then holds just the calls made under flag 2, and its order matters
    // because the match is element by element.
    Make(4);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = {
        "GETUSERSID(empty)",
        "SETCAMERAPOS(0.8)",
        "SETFRICTION(@user, -3, 0, 0, 0)",
        "SETFRICTION(@o14, -1, 0, 0, 1)",
        "SETFRICTION(@o15, -1, 0, 0, 1)",
        "SETFRICTION(@o16, -1, 0, 0, 1)",
        "HIDE(@o56)",
        // fermePasserelle_1 without its sounds: the room prepares
        "STOPLOGIC(id#13)",
        "STARTANIMTRANSLATE2(@o63, 0, 200, 0, 5, 2, 1, %, empty)",
        "STARTANIMROTATE(@o20, 1, 0, 0, 180, 1, 10, 1, 1, %, empty)",
        "STARTANIMROTATE(@o19, 1, 0, 0, -180, 1, 10, 1, 1, %, empty)",
        "STARTANIMROTATE(@o18, 1, 0, 0, 180, 1, 10, 1, 1, %, empty)",
        "STARTANIMROTATE(@o17, 1, 0, 0, -80, 1, 10, 1, 1, %, id#14)",
        // fermePasserelle_11, silent too
        "STOPLOGIC(id#24)",
        "STARTANIMROTATE(@o29, 0, 1, 0, 175, 1, 7, 2, 1, %, empty)",
        "STARTANIMROTATE(@o27, 0, 1, 0, -175, 1, 7, 2, 1, %, empty)",
        "STARTANIMROTATE(@o28, 0, 1, 0, 175, 1, 10, 2, 1, %, empty)",
        "STARTANIMROTATE(@o26, 0, 1, 0, -175, 1, 10, 2, 1, %, empty)",
        "STARTANIMROTATE(@o25, 0, 1, 0, 13, 1, 10, 2, 1, %, id#26)",
        "STARTANIMTRANSLATE2(@o78, 0, 2000, 0, 1, 9, 1, %, empty)",
        "STARTANIMTRANSLATE2(@o64, 0, -500, 0, 10, 2, 1, %, empty)",
        "STARTANIMTRANSLATE2(@o65, 0, 500, 0, 10, 2, 1, %, empty)",
        "STARTANIMTRANSLATE2(@o66, 0, 500, 0, 10, 2, 1, %, empty)",
        "FXSETPARAM(@o59, 0, 0, -9999, -9999, -9999)",
        "STARTLOGIC(id#10, 15000, -1, empty)",
        "GETPILESIZE([@exit1, @exit2, @exit3], empty, empty)",
    };
    // For each exit the watch comes directly before the click callback, so the two are pushed as a
    // pair instead of in two separate loops.
    for (int32_t k = 1; k <= 3; ++k) {
        expected.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
        expected.push_back("CALLBACKONEVENT(@exit" + std::to_string(k) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    }
    // Objects 1 to 8 get the same click callback as the exits but no watch, so they add nothing to
    // the watch count checked below.
    for (int32_t n = 1; n <= 8; ++n)
        expected.push_back("CALLBACKONEVENT(" + O(n) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    // Objects 80 to 102 are the reverse case: watched, with no click callback. That is 102 - 80 +
    // 1 = 23 watches.
    for (int32_t n = 80; n <= 102; ++n) expected.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    expected.push_back("STARTLOGIC(id#49, 5000, -1, empty)");
    expected.push_back("STARTLOGIC(id#50, 50000, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_EQ(host.watches.size(), 3u + 23u);
    EXPECT_EQ(Num(r().positionCamera), 0.8);
    // The field is reused for one object after another during the load, so at the end it holds the
    // last zone registered. Finding object 102 in it shows that the zone loop ran to its upper
    // bound.
    EXPECT_EQ(r().objet, Obj(*objects[102]));
    EXPECT_EQ(r().objet2, Obj(*objects[59]));  // the shower's water, last set to rate 0
    EXPECT_EQ(r().objet3, Obj(*objects[66]));  // the third group
}

TEST_F(Load, ThePreparationEnds15SecondsAfterLoadAndTheGangwaysGoInSilently) {
    Make();
    EndAll();  // both gangways' closing runs to its end without a sound
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(Num(r().mouvementPasserelle1), 0);
    // The first noise is due 5000 ms after load, inside the wait below, so its timer is stopped.
    // The music can stay, since it is not due before 50000 ms.
    StopTimer(C::kGestionBruit);
    // 14999 ms and then 1 ms make up the whole 15000 ms delay, which pins the end to the exact
    // millisecond. It also relies on EndAll having used up none of that time.
    Advance(14999);
    EXPECT_EQ(Num(r().preparationFinie), 0);
    Advance(1);
    EXPECT_EQ(Num(r().preparationFinie), 1);
    EXPECT_FALSE(Pending(C::kfinPreparation));  // it stopped its own timer
}

TEST_F(Load, ActivationRebuildsTheSavePileAndOnSaveWritesTheSixValues) {
    // With flags 0 the fixture skips Activate, so the pile read below can only come from the
    // activation with flag 4 on the next line.
    Make(0);
    host.Activate(*e, 4);
    EXPECT_THAT(qel::test::PileNumbers(r().pileSauvegarde), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0));
    // The two fields are changed directly, and the pile follows only when OnSave runs: its last
    // two entries go from 0.8 and 0 to 1 and 1, while the first four keep their values.
    r().cameraAttachee = QelData(1.0);
    r().positionCameraMonture = QelData(1.0);
    Run(C::kOnSave);
    EXPECT_THAT(qel::test::PileNumbers(r().pileSauvegarde), ElementsAre(2, 0.8, 0.4, 0.4, 1, 1));
}

// ---------------------------------------------------------------- placing and leaving

class Placing : public LoadedRoom {
protected:
    // Gives the calls one placement must make, in order: stop the apparition timer, hide, set the
    // moving speeds to 0, change the parent, set the position to 0, 0, 0 and show again.
    // Apparition and Reposition share the sequence and differ only in the spot.
    static std::vector<std::string> Placed(const std::string& who, const std::string& spot) {
        return {"STOPLOGIC(id#7)",
                "HIDE(" + who + ")",
                "CHANGEMOVINGANIMATIONSPEEDS(" + who + ", 0)",
                "SETPARENT(" + who + ", " + spot + ")",
                "SETPOSITION(" + who + ", 5, 0, 0, 0)",
                "FXSHOWHIDE(" + who + ", 1, 100, 50, 100, 1000, empty, empty)"};
    }
};

TEST_F(Placing, ApparitionAndRepositionPlaceTheMountWhenThePlayerRidesAndThePlayerOnFoot) {
    for (bool riding : {false, true}) {
        SCOPED_TRACE(riding ? "mounted" : "on foot");
        if (riding)
            Ride();
        else
            Walk();
        const std::string who = riding ? "@mount" : "@user";
        Clear();
        Run(C::kApparition);
        EXPECT_EQ(Calls(), Placed(who, "@arrival"));
        EXPECT_EQ((riding ? *mount : host.User()).parent, arrival->index);
        // Reposition takes its target from this field, so it has to be set before each run;
        // Apparition needs no such step and goes to the arrival object.
        r().pointReposition = Obj(*objects[70]);
        Clear();
        Run(C::kReposition);
        EXPECT_EQ(Calls(), Placed(who, "@o70"));
        r().pointReposition = Obj(*objects[71]);
        Run(C::kReposition);
        EXPECT_EQ((riding ? *mount : host.User()).parent, objects[71]->index);  // the second spot holds
    }
}

TEST_F(Placing, RepositionCancelsAPendingApparitionNotItself) {
    // Both timers get the same 1000 ms delay, so if just one is still pending after the run, the
    // cause is the stop call and not elapsed time.
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kApparition)), 1000, -1, true);
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kReposition)), 1000, -1, true);
    r().pointReposition = Obj(*objects[11]);
    Run(C::kReposition);
    EXPECT_FALSE(Pending(C::kApparition));
    EXPECT_TRUE(Pending(C::kReposition));
}

TEST_F(Placing, YesReportsTheExitsCodeIntoChoixNoPutsThePlayerBackAndNothingElseActs) {
    Meet(*exits[0]);
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 131001)"));
    // The music routine writes its pick into this same field. The check depends on LoadedRoom
    // having stopped the music timer, or a run in between could replace the exit code.
    EXPECT_EQ(Num(r().choix), kCode1);
    Advance(500);
    Meet(*exits[0]);
    Clear();
    host.AnswerQuestion(0);
    EXPECT_EQ(Calls(), Placed("@user", "@arrival"));
    // An answer of 2 and an answer with no parameter at all must both fall through without a
    // single call, so only 1 and 0 have an effect.
    for (const std::vector<QelData>& other : {std::vector<QelData>{QelData(2.0)}, std::vector<QelData>{}}) {
        Clear();
        Run(C::kSortir, other);
        EXPECT_THAT(Calls(), IsEmpty());
    }
}

// ---------------------------------------------------------------- camera

TEST_F(Placing, ThePresetsSetTheDistancesOrHangTheCameraOnTheMountAndTheTestAppliesAChange) {
    Clear();
    Run(C::kCameraF5);  // on foot: 2, which differs from the 0.4 applied
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(2)"));
    // The preset stores a distance for each way of moving, 2 on foot and 1 mounted, but applies
    // only the one in use.
    EXPECT_EQ(Num(r().positionCameraMonture), 1);
    EXPECT_EQ(Num(r().positionCameraAppliquee), 2);
    Ride();
    Clear();
    Run(C::kCameraF4);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 50, 80, -200)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().cameraAttachee), 1);
    Clear();
    Run(C::kCameraF6);  // a fixed view on: the default view first
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 50, 100, 150)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -100, 0, 0, 2, 0, 0)"));
    Clear();
    Run(C::kCameraF2);  // mounted: 0.4
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)", "SETCAMERAPOS(0.4)"));
    EXPECT_EQ(Num(r().cameraAttachee), 0);
    Clear();
    Run(C::kTestCamera);  // nothing changed: nothing applied
    EXPECT_THAT(Calls(), IsEmpty());
    // Dismounting changes which stored distance counts. F2 left 0.8 for walking while 0.4 is still
    // applied, so the next test run sees a difference and sets 0.8.
    Walk();
    Run(C::kTestCamera);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(0.8)"));
    Clear();
    Run(C::kCameraF3);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@camera, 5, 0, 140, 25)"));
}

// ---------------------------------------------------------------- sound

class Sound : public Room {};

TEST_F(Sound, TheNoisesCycleInTheirElevenStepsFromFiveSecondsAfterLoad) {
    Make();
    // Music also starts through SOUNDSTART2, so its timer is stopped to keep the count of one
    // start per run down to the noises alone.
    StopTimer(C::kGestionMusiqueAmbiance);
    Advance(4999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    std::vector<std::string> noises;
    // The timer has already played the first noise, so each pass records the noise waiting in the
    // trace, clears it and runs the routine for the next one. Twelve passes are needed to see the
    // cycle wrap: id#63 is used at steps 1 and 7, and the twelfth noise is step 1 again.
    for (int run = 0; run < 12; ++run) {
        ASSERT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1)) << run;
        noises.push_back(CallsOf("SOUNDSTART2")[0]);
        Clear();
        Run(C::kGestionBruit);
        // Each run must arm the timer again, otherwise the cycle would end after one noise.
        EXPECT_TRUE(Pending(C::kGestionBruit));
    }
    EXPECT_THAT(noises, ElementsAre("SOUNDSTART2(id#63, 50, 50, 80, 0, 0, 0, empty)",
                                    "SOUNDSTART2(id#64, 50, 50, 90, 0, 0, 1000, empty)",
                                    "SOUNDSTART2(id#65, 50, 50, 90, 0, 0, 0, empty)",
                                    "SOUNDSTART2(id#66, 50, 50, 90, 0, 0, 1000, empty)",
                                    "SOUNDSTART2(id#67, 50, 50, 90, 0, 0, 1000, empty)",
                                    "SOUNDSTART2(id#68, 50, 50, 85, 0, 0, 1500, empty)",
                                    "SOUNDSTART2(id#63, 50, 50, 80, 0, 0, 0, empty)",
                                    "SOUNDSTART2(id#69, 50, 50, 90, 0, 0, 1000, empty)",
                                    "SOUNDSTART2(id#70, 50, 50, 90, 0, 0, 0, empty)",
                                    "SOUNDSTART2(id#61, 50, 50, 90, 0, 0, 1000, empty)",
                                    "SOUNDSTART2(id#71, 50, 50, 80, 0, 0, 1000, empty)",
                                    "SOUNDSTART2(id#63, 50, 50, 80, 0, 0, 0, empty)"));
}

TEST_F(Sound, TheNoiseAndMusicDelaysSpanTheirRangesFromDrawsZeroTo100) {
    Make();
    Quiet();
    // The two extreme draws give the ends of the range. Draw 0 leaves the base of 4000 ms, and
    // 32767 counts as 100, which adds 100 × 100 = 10000 ms.
    for (const auto& [draw, delay] : {std::pair{0, "4000"}, std::pair{32767, "14000"}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(id#49, ") + delay + ", -1, empty)"));
    }
    // The music draws its pick, then its delay.
    for (const auto& [draw, delay] : {std::pair{0, "50000"}, std::pair{32767, "70000"}}) {
        // The first draw is fixed at 16384, about 50 on the 0 to 100 scale, which picks choice 4.
        // Only the second varies and sets the delay, from 50000 up to 50000 + 100 × 200 = 70000
        // ms.
        C::QelRandom().Seed(qel::test::SeedForDraws({16384, draw}));
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(id#50, ") + delay + ", -1, empty)"));
    }
}

// The pick k follows from draws in [(k - 1) × 100 / 6.99, k × 100 / 6.99), 7 from about 85.84.
TEST_F(Sound, TheMusicDrawPicksOneOfSevenChoicesAndPlaysItOnTheLoopingChannel) {
    Make();
    Quiet();
    // Each choice is tested at its lowest and highest draw. For example 4687 scales to 14.304,
    // just under 100 / 6.99 = 14.306, and gives 1, while 4688 scales to 14.307 and gives 2.
    // Because the divisor is 6.99 and not 7, the top draw of 100 still gives 7 and never 8.
    const struct {
        int32_t draw;  // of 32767
        double choice;
        std::string sound;
    } cases[] = {
        {0, 1, "id#72, 50, 50, 80, 0, 0, 1000"},     {4687, 1, "id#72, 50, 50, 80, 0, 0, 1000"},
        {4688, 2, "id#57, 50, 50, 90, 0, 0, 0"},     {9375, 2, "id#57, 50, 50, 90, 0, 0, 0"},
        {9376, 3, "id#73, 50, 50, 90, 0, 0, 0"},     {14063, 3, "id#73, 50, 50, 90, 0, 0, 0"},
        {14064, 4, "id#74, 50, 50, 0, 0, 0, 1000"},  {18750, 4, "id#74, 50, 50, 0, 0, 0, 1000"},
        {18751, 5, "id#57, 50, 50, 90, 0, 0, 0"},    {23438, 5, "id#57, 50, 50, 90, 0, 0, 0"},
        {23439, 6, "id#73, 50, 50, 90, 0, 0, 0"},    {28126, 6, "id#73, 50, 50, 90, 0, 0, 0"},
        {28127, 7, "id#72, 50, 50, 80, 0, 0, 1000"}, {32767, 7, "id#72, 50, 50, 80, 0, 0, 1000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.draw);
        // The old channel is copied before the run because the routine overwrites the field, and
        // both the stop and the start below are compared with the old value.
        const QelData before = r().refSonBoucle;
        C::QelRandom().Seed(qel::test::SeedForDraws({k.draw}));
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        const std::vector<std::string> calls = Calls();
        // This is an assertion that ends the test, since the lines below index into the list and
        // would read past its end if calls were absent.
        ASSERT_THAT(calls, SizeIs(5));
        EXPECT_THAT(calls[0], "STOPLOGIC(id#50)");
        EXPECT_THAT(calls[1], ::testing::StartsWith("SOUNDSTOP(" + host.Describe(before, e) + ")"));
        EXPECT_THAT(calls[2], ::testing::StartsWith("FLOOR("));
        // The channel goes in as the stop left it (empty before any music) and keeps the new one.
        EXPECT_EQ(calls[3], "SOUNDSTART2(" + k.sound + ", " + host.Describe(before, e) + ")");
        // Sounds repeat across choices (1 and 7, 2 and 5, 3 and 6), so the sound alone cannot tell
        // which one was picked and the number is checked as well.
        EXPECT_EQ(Num(r().choix), k.choice);
        // The handle must be new even when the same sound plays twice in a row, as with draws 0
        // and 4687. The next run stops the music through this field, so a stale handle would leave
        // the current music playing.
        EXPECT_NE(r().refSonBoucle, before);
        EXPECT_THAT(Returned("SOUNDSTART2"), ElementsAre(host.Describe(r().refSonBoucle, e)));  // the channel kept
    }
}

}  // namespace
