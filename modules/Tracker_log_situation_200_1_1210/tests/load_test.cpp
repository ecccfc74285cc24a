// The room's life from activation: the saved camera settings, the set-up on load, the first
// runs of its timed handlers, and the camera presets with the camera test.
#include "room_fixture.h"

using namespace room_test;

namespace {

// Reads a pile's entries out as plain numbers, so that ElementsAre can check values, order and
// length in one go.
std::vector<double> Numbers(const QelData& pile) { return qel::test::PileNumbers(pile); }

// Derives from Room itself, so each test calls Make: Make() gives a room that has already loaded,
// while after Make(0) the test can still change attributes and then activate the room itself.
class Load : public Room {};

// ---------------------------------------------------------------- saved camera settings

TEST_F(Load, ActivationRebuildsTheSavePileAndOnSaveWritesTheSixSettings) {
    // The old pile has to be in place before the activation, because the activation is the step
    // that cleans and refills it.
    Make(0);
    // Eight nines are two entries more than the six settings, and no setting equals 9, so an old
    // entry that survived the rebuild would show in the result.
    r().savePile = Pile({QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0),
                         QelData(9.0), QelData(9.0)});
    host.Activate(*e, 4);  // LogicActivate only
    EXPECT_THAT(Numbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0));
    EXPECT_THAT(Calls(), Contains("CLEANPILE([9, 9, 9, 9, 9, 9, 9, 9])"));
    EXPECT_THAT(CallsOf("GETUSERSID"), IsEmpty());  // OnLoad waits for bit 2

    // OnSave writes entries 1 to 6, one call each, on a pile shorter than six.
    r().savePile = Pile({QelData(5.0)});
    // The activation put 0.8 in entry 5. With 1.5 in the field, the save shows that it reads the
    // live setting and does not repeat the start values.
    r().mountedCameraDistance = QelData(1.5);
    Clear();
    Run(C::kOnSave);
    // Each logged call shows the pile as it stood before that write. Index 1 replaces the 5 with
    // 2, and indexes 2 to 6 each lie one past the end and so append: [2] becomes [2, 0.8], then
    // [2, 0.8, 0.4], up to six entries. The order of the writes therefore matters on a short pile.
    EXPECT_THAT(CallsOf("SETPILEINDEX"),
                ElementsAre("SETPILEINDEX([5], 1, 2)", "SETPILEINDEX([2], 2, 0.8)", "SETPILEINDEX([2, 0.8], 3, 0.4)",
                            "SETPILEINDEX([2, 0.8, 0.4], 4, 0.4)", "SETPILEINDEX([2, 0.8, 0.4, 0.4], 5, 1.5)",
                            "SETPILEINDEX([2, 0.8, 0.4, 0.4, 1.5], 6, 0)"));
    EXPECT_THAT(Numbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 1.5, 0));
}

// F2 changes entries 3 to 5 of the saved pile: the activation leaves 0.4, 0.4 and 0.8 there, and
// after F2 they are 0.8, 0.8 and 0.4.
TEST_F(Load, SavingAfterCameraF2StoresItsDistancesAndAWrittenPileChangesNoSetting) {
    Make();
    Run(C::kCameraF2);
    Run(C::kOnSave);
    EXPECT_THAT(Numbers(r().savePile), ElementsAre(2, 0.8, 0.8, 0.8, 0.4, 0));
    // A pile written from outside is served but never read back.
    Write(aid::AID_SAVE_PILE, Pile({QelData(2.0), QelData(3.0), QelData(3.0), QelData(3.0), QelData(3.0), QelData(1.0)}));
    // Drops the calls of the first load, so that the camera call checked below belongs to the
    // second one.
    Clear();
    Run(C::kOnLoad);
    // The pile written above holds only 2, 3 and 1, so 0.8 here and 0 in the preset flag can come
    // only from the room's own fields.
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));
    EXPECT_EQ(Num(r().cameraPresetActive), 0);
}

// ---------------------------------------------------------------- set-up on load

TEST_F(Load, OnLoadRegistersEveryExitAndClickableObjectAndWatchesTheOthers) {
    Make();
    std::vector<std::string> callbacks, watches;
    // An exit is registered twice over, once as a watch against the user and once as a callback
    // with its own handler id#103. The clickable objects further down share id#5.
    for (int32_t k = 1; k <= 3; ++k) {
        const std::string exit = "@exit" + std::to_string(k);
        watches.push_back("WATCH(@user, " + exit + ", 0, -1, 1)");
        callbacks.push_back("CALLBACKONEVENT(" + exit + ", 0, 1, id#103, aid:0x100B5, aid:0x100B7)");
    }
    // These go in after the exits because ElementsAreArray compares the order as well as the
    // content.
    for (int32_t k = 1; k <= 36; ++k)
        callbacks.push_back("CALLBACKONEVENT(@" + clicks[k]->name + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    for (int32_t k = 41; k <= 45; ++k) watches.push_back("WATCH(@user, @click" + std::to_string(k) + ", 0, -1, 1)");
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), ElementsAreArray(callbacks));
    EXPECT_THAT(CallsOf("WATCH"), ElementsAreArray(watches));  // positions 37 to 40 get nothing
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 10, 1)"));
    // 3 exits and 36 clickable objects make 39 callbacks; the 3 exit watches and those of
    // positions 41 to 45 make 8.
    EXPECT_EQ(host.clicks.size(), 39u);
    EXPECT_EQ(host.watches.size(), 8u);
}

TEST_F(Load, WithoutExitsNoneIsRegisteredOrWatched) {
    Make(0);
    // The exits must go before the activation, since the load reads this pile once to register
    // them.
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    // 7 is 4 + 2 + 1, so it carries the bit that the load waits for, which 4 alone does not.
    host.Activate(*e, 7);
    // What remains is 39 less the 3 exits, and for the watches 8 less 3.
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(36));
    EXPECT_THAT(CallsOf("WATCH"), SizeIs(5));
}

TEST_F(Load, OnLoadPreparesTheSceneInItsOrder) {
    Make();
    const std::vector<std::string> calls = Calls();
    // Cuts off the first 14 calls for an exact match; index 14, the fifteenth call, is checked
    // separately below.
    const std::vector<std::string> head(calls.begin(), calls.begin() + 14);
    EXPECT_THAT(head, ElementsAre("CLEANPILE(empty)", "GETUSERSID(empty)", "SETCAMERAPOS(0.8)",
                                  "SETFRICTION(@user, -3, 0, 0, 0)", "HIDE(@o118)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                                  "LIGHTOFF(@o68)", "LIGHTOFF(@o69)", "FXSETPARAM(@o113, 0, 0, -9999, -9999, -9999)",
                                  "FXSETPARAM(@o114, 0, 0, -9999, -9999, -9999)",
                                  "FXSETPARAM(@o115, 0, 0, -9999, -9999, -9999)",
                                  "FXSETPARAM(@o116, 0, 0, -9999, -9999, -9999)",
                                  "FXSETPARAM(@o117, 0, 0, -9999, -9999, -9999)",
                                  "FXSETPARAM(@o133, 0, 0, -9999, -9999, -9999)"));
    EXPECT_EQ(calls[14], "STOPLOGIC(id#23)");  // the silent dismantling follows
    // The load report comes after the registrations and before the five handlers start;
    // finPreparation was started before them all.
    const auto at = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
    const auto report = at("QELLOGTOASP(no-id, 10, 1)");
    EXPECT_LT(at("STARTLOGIC(id#42, 501, -1, empty)"), at("GETPILESIZE([@exit1, @exit2, @exit3], 0, 0)"));
    EXPECT_GT(report, at("WATCH(@user, @click45, 0, -1, 1)"));
    // The matcher covers the whole rest of the list, so nothing may follow the fifth start. These
    // delays are the first run times that the timer test below measures.
    EXPECT_THAT(std::vector<std::string>(calls.begin() + report + 1, calls.end()),
                ElementsAre("STARTLOGIC(id#54, 5000, -1, empty)", "STARTLOGIC(id#55, 50000, -1, empty)",
                            "STARTLOGIC(id#6, 497, -1, empty)", "STARTLOGIC(id#7, 997, -1, empty)",
                            "STARTLOGIC(id#8, 4987, -1, empty)"));
    EXPECT_EQ(r().player, Obj(host.User()));
}

// Each ratio is 2 to the power n/12, the equal-tempered step of n semitones, positive for Up and
// negative for Down. Up4 is 2^(4/12) = 1.2599, which gives 25 * 1.2599 = 31.498.
TEST_F(Load, TheNotePitchesAreTheBasePitchTimesTheirRatios) {
    Make();
    const C& c = r();
    EXPECT_EQ(Num(c.pitch0), 25);
    EXPECT_DOUBLE_EQ(Num(c.pitchUp2), 25 * 1.12246204830937);
    EXPECT_DOUBLE_EQ(Num(c.pitchUp4), 25 * 1.25992104989487);
    EXPECT_DOUBLE_EQ(Num(c.pitchUp5), 25 * 1.33483985417003);
    EXPECT_DOUBLE_EQ(Num(c.pitchUp7), 25 * 1.49830707687668);
    EXPECT_DOUBLE_EQ(Num(c.pitchDown1), 25 * 0.943874312681693);
    EXPECT_DOUBLE_EQ(Num(c.pitchDown3), 25 * 0.840896415253715);
    EXPECT_DOUBLE_EQ(Num(c.pitchDown5), 25 * 0.749153538438341);
    EXPECT_DOUBLE_EQ(Num(c.pitchDown7), 25 * 0.667419927085017);
}

TEST_F(Load, TheHandlersRunFirstAt497997And4987AndThenEvery497997And4997) {
    Make();
    // Timer runs enter the trace only for a host that traces them, and the loop below finds the
    // handlers by those lines.
    host.traceTimers = true;
    Clear();
    std::vector<int64_t> hi, mid, lo, noise, music;
    for (int64_t t = 0; t < 60000; ++t) {
        // Single milliseconds let the loop stop right after the third slow run. That run comes at
        // 4987 + 2 * 4997 = 14981, far below the limit of 60000.
        Advance(1);
        for (const auto& l : host.TraceLines()) {
            if (l.what == "ExecuteMethode(id#6)  (timer)") hi.push_back(l.t);
            if (l.what == "ExecuteMethode(id#7)  (timer)") mid.push_back(l.t);
            if (l.what == "ExecuteMethode(id#8)  (timer)") lo.push_back(l.t);
            if (l.what == "ExecuteMethode(id#54)  (timer)") noise.push_back(l.t);
            if (l.what == "ExecuteMethode(id#55)  (timer)") music.push_back(l.t);
        }
        // Empties the trace after each step so that a run is not collected again in the next one.
        Clear();
        if (lo.size() >= 3) break;
    }
    // An assertion that stops the test, because the lines below index the second run.
    ASSERT_GE(hi.size(), 3u);
    EXPECT_EQ(hi[0], 497);
    EXPECT_EQ(hi[1] - hi[0], 497);
    EXPECT_EQ(mid[0], 997);
    EXPECT_EQ(mid[1] - mid[0], 997);
    // In absolute times 4987, 9984 and 14981: the first delay is 10 ms shorter than the period the
    // handler then sets for itself.
    EXPECT_THAT(lo, ElementsAre(4987, 4987 + 4997, 4987 + 2 * 4997));
    EXPECT_EQ(noise.at(0), 5000);
    EXPECT_TRUE(music.empty());  // the music starts at 50 s
    EXPECT_TRUE(Pending(C::kGestionMusiqueAmbiance));
}

// The load keeps no mark of having run: the second pass registers the 3 exits and 36 objects again
// and sends its report again.
TEST_F(Load, ASecondLoadRepeatsEveryStep) {
    Make();
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(39));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), SizeIs(1));
}

// ---------------------------------------------------------------- camera presets and test

TEST_F(Load, CameraF2AfterTheLoadAppliesTheOnFootDistanceOnceAndNoResetCall) {
    Make();
    Clear();
    Run(C::kCameraF2);
    // The player is on foot, so the camera test picks the foot distance 0.8, sends it and notes it
    // as applied. The second run below finds the wanted and the applied distance equal and stays
    // silent.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(0.8)"));
    EXPECT_EQ(Num(r().mountedCameraDistance), 0.4);
    EXPECT_EQ(Num(r().footCameraDistance), 0.8);
    EXPECT_EQ(Num(r().cameraDistance), 0.8);
    EXPECT_EQ(Num(r().appliedCameraDistance), 0.8);
    Clear();
    Run(C::kCameraF2);  // nothing changed: the camera test sends nothing
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Load, CameraF5WithAMountedPlayerAppliesTheMountedDistance) {
    Make();
    Ride();
    Clear();
    Run(C::kCameraF5);
    // F5 sets 1 for a mounted player and 2 for one on foot. Both are stored, but only the one that
    // fits the player now is sent.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(1)"));
    EXPECT_EQ(Num(r().cameraDistance), 1);
    EXPECT_EQ(Num(r().footCameraDistance), 2);
    Walk();
    Clear();
    // No key is involved here: the camera test alone sees that the player has dismounted, so the
    // wanted distance becomes 2 while 1 is still applied.
    Run(C::kTestCamera);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(2)"));
}

TEST_F(Load, CameraF3ThenF4ResetsBeforeTheSecondViewAndF5AfterF6LeavesTheView) {
    Make();
    Clear();
    Run(C::kCameraF3);
    // No fixed view is active yet, so this first one needs no reset call.
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().cameraPresetActive), 1);
    Clear();
    Run(C::kCameraF4);
    // The preset flag is still 1 from F3, so the call with empty objects comes before the new
    // view. The camera is already parented and placed by then.
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 50, 80, -200)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().cameraPresetActive), 1);
    Clear();
    Run(C::kCameraF6);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                                  "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -100, 0, 0, 2, 0, 0)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@camera, 5, 50, 100, 150)"));
    Clear();
    Run(C::kCameraF5);
    // Leaving a fixed view takes the reset first and then the distance, here 2 because the player
    // is on foot. It also clears the flag, so a later view would start without a reset.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)", "SETCAMERAPOS(2)"));
    EXPECT_EQ(Num(r().cameraPresetActive), 0);
    // The fixed views leave the distances alone.
    EXPECT_EQ(Num(r().footCameraDistance), 2);
    EXPECT_EQ(Num(r().mountedCameraDistance), 1);
}

TEST_F(Load, AFixedViewHangsOnTheMountWhenThePlayerRides) {
    Make();
    Ride();
    Clear();
    Run(C::kCameraF6);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@camera, @mount)"));
    // The object the camera hangs on stays in this scratch field after the run.
    EXPECT_EQ(r().scratchObject1, Obj(*mount));
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), IsEmpty());
}

TEST_F(Load, NoKeyIsBoundToThePresetsTheEngineRunsThemByKey) {
    Make();
    EXPECT_TRUE(host.keyBindings.empty());
    // 113 to 117 are the Windows virtual key codes of F2 to F6, the keys the five presets are
    // named after.
    for (int32_t vk = 113; vk <= 117; ++vk) EXPECT_FALSE(host.PressKey(vk));
}

}  // namespace
