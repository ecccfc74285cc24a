// The cut-scenes: the Kideo step machine and its helpers, the camera cuts, the fear and the
// return cut-scenes, and their ends.
#include "mission_values.h"
#include "situation_log_2001301.h"

using C = Csituation_log_2001301;
using namespace mission;

namespace {
constexpr int32_t kCarrier = 144;     // the first carrier of the Kideo objects
constexpr int32_t kMeetingPoint = 88; // where the three flying objects meet
}  // namespace

// ---------------------------------------------------------------- Kideo

void C::NextKideoStep(double step, double ms) {
    // The step goes into cineStep before the timer starts, because CinematiqueKideo ignores its
    // argument and reads the step to run from that field.
    cineStep = QelData(step);
    StartKeeping(kScriptPlace_CinematiqueKideo, ms);
}

// Brings an object to the origin of a carrier: it is re-parented, its position is refreshed and
// read, and it is then translated by the negative of what was read. A position of (30, 0, -5)
// gives a move of (-30, 0, 5). On return scratchObject still holds the object and scratchObject2
// the carrier, and the steps below overwrite both.
void C::TranslateOnto(int32_t object, int32_t carrier, double seconds, bool endRunsKideo) {
    Fetch(scratchObject, object);
    Fetch(scratchObject2, carrier);
    lpi(SETPARENT, scratchObject, scratchObject2);
    lpi(UPDATEPOSITION, scratchObject, 3);
    const QelData x = qel::AttributeOf(surface, scratchObject, AID_POS_X);
    const QelData y = qel::AttributeOf(surface, scratchObject, AID_POS_Y);
    const QelData z = qel::AttributeOf(surface, scratchObject, AID_POS_Z);
    // With endRunsKideo the end of the animation calls CinematiqueKideo, so the caller must leave
    // the step it wants next in cineStep. With an empty key the move ends without touching the
    // step machine.
    lpi(STARTANIMTRANSLATE, scratchObject, -x, -y, -z, seconds, 1, 1, QelData(),
        endRunsKideo ? key(KeyIndex(kScriptPlace_CinematiqueKideo)) : QelData());
}

// Shrinks one mask to a tenth of its size and at the same time sends one flying object to the
// meeting point. The two are independent: endPlace runs when the shrink is over and hides the
// mask, while the flight ends with no callback.
void C::MaskStep(int32_t mask, int32_t endPlace, int32_t flying) {
    lpi(STARTANIMSCALE, Fetch(scratchObject, mask), QelData(1.0) / QelData(10.0), QelData(1.0) / QelData(10.0),
        QelData(1.0) / QelData(10.0), 0.4, 1, 1, InOut(scratchHandle), key(KeyIndex(endPlace)));
    lpi(UPDATEPOSITION, Fetch(scratchObject, flying), 1);
    lpi(UPDATEPOSITION, Fetch(scratchObject2, kMeetingPoint), 1);
    // Both positions must be refreshed before this subtraction. The result is a relative move,
    // target minus start: from x = 100 to a meeting point at x = 250 the translation is 150.
    scratchValue1 = qel::AttributeOf(surface, scratchObject2, AID_POS_X) - qel::AttributeOf(surface, scratchObject, AID_POS_X);
    scratchValue2 = qel::AttributeOf(surface, scratchObject2, AID_POS_Y) - qel::AttributeOf(surface, scratchObject, AID_POS_Y);
    scratchValue3 = qel::AttributeOf(surface, scratchObject2, AID_POS_Z) - qel::AttributeOf(surface, scratchObject, AID_POS_Z);
    lpi(STARTANIMTRANSLATE, scratchObject, scratchValue1, scratchValue2, scratchValue3, 1.5, 1, 1, QelData(), QelData());
    lpi(SOUNDSTART2, key(208), 50, 50, 100, 0, 0, 0, InOut(scratchHandle));
}

// Entry point of each run, whether it comes from a timer, the end of an animation, an external
// event or VerifEtoilesPoGo. The caller does not choose the step; the current value of cineStep
// does.
bool C::CinematiqueKideo(_UNIPARAM*) {
    if (!surface) return false;
    // The timer is stopped before the step runs. Done afterwards, it would cancel the timer that
    // the step has just started for its successor, and the sequence would halt there.
    Stop(kScriptPlace_CinematiqueKideo);
    SendAction(Fetch(scratchObject, 111), 1);
    SendAction(Fetch(scratchObject, 103), 1);
    kideoNotYetRun = QelData(0.0);
    KideoStep(Case(cineStep));
    return true;
}

// One case is one moment of the cut-scene. A case either names its successor and a delay through
// NextKideoStep, or stores the successor in cineStep and leaves the next run to an animation end
// or an external event. The scratch objects are shared by all the helpers, so a value fetched into
// them holds only until the next call that fetches.
void C::KideoStep(int32_t step) {
    // The handle is written back by SOUNDSTART2, so a sound that a later step has to stop needs a
    // field of its own; scratchHandle is overwritten by the next call that uses it.
    auto sound = [this](int32_t entry, double a, double b, double volume, double loop, double delay, QelData& handle) {
        lpi(SOUNDSTART2, key(entry), a, b, volume, loop, 0, delay, InOut(handle));
    };
    auto off = [this](std::initializer_list<int32_t> emitters) {
        for (int32_t o : emitters) Particles(Fetch(scratchObject, o), 0);
    };
    auto action = [this](int32_t object, double n) { SendAction(Fetch(scratchObject, object), n); };
    auto shake = [this](double a, double f, double m) { lpi(SETCAMVIBRPARAMS, a, f, m); };
    // The preset goes both to actionArgument and to placeAmbienceMode before ModeTracker is
    // called, so the two agree when it runs. Step 10 uses preset 51 and step 200 uses 52.
    auto ambience = [this](double preset) {
        progressiveDuration = QelData(1.0);
        actionArgument = QelData(preset);
        placeAmbienceMode = QelData(preset);
        ModeTracker(nullptr);
    };
    switch (step) {
        // The sequence begins here: VerifEtoilesPoGo sets cineStep to 10 once the three stars are
        // found. The player is attached to object 64 at its origin before LanceCineKideo takes the
        // camera and blocks the user.
        case 10:
            lpi(SETPARENT, localUser, Fetch(scratchObject2, 64));
            lpi(SETPOSITION, localUser, 5, 0, 0, 0);
            lpi(SOUNDSTOP, InOut(returnLoopHandle1));
            lpi(SOUNDSTOP, InOut(returnLoopHandle2));
            Stop(kScriptPlace_AmbianceSonsFin2);
            LanceCineKideo(nullptr);
            ambience(51);
            off({46});
            NextKideoStep(20, 1000);
            break;
        case 20:
            lpi(SHOW, InOut(Fetch(scratchObject, 172)));
            Particles(Fetch(scratchObject, 97), 50000);
            sound(200, 40, 50, 100, 0, 0.5, kideoSoundHandle2);
            sound(201, 50, 50, 100, 0, 0.5, scratchHandle);
            sound(202, 50, 9, 100, 0, 0.5, kideoSoundHandle3);
            shake(20, 5, 2);
            NextKideoStep(30, 3000);
            break;
        case 30:
            sound(201, 50, 50, 100, 0, 0, kideoSoundHandle);
            action(75, 6);
            // Runs over entries 9 to 15, since the bound 16 is excluded. Entries 9 to 14 are the
            // star rays listed in kStars, so rays that are still emitting go out here.
            for (scratchValue1 = QelData(9.0); scratchValue1 < QelData(16.0); scratchValue1 = scratchValue1 + QelData(1.0))
                Particles(Fetch(scratchObject, Floor(scratchValue1)), 0);
            for (int32_t o : {100, 109})
                if (Is(qel::AttributeOf(surface, Fetch(scratchObject, o), AID_1_433), 1)) SendAction(scratchObject, 1);
            off({69});
            NextKideoStep(40, 500);
            break;
        case 40:
            action(41, 6);
            GelerPoGo(nullptr);
            shake(0, 0, 0);
            NextKideoStep(50, 100);
            break;
        case 50:
            off({68, 173, 174, 175, 176, 97});
            lpi(SOUNDSTOP, InOut(kideoSoundHandle3));
            // This reuses the handle of the sound started in step 30; from here on it refers to
            // the new sound.
            sound(203, 50, 50, 100, 0, 1000, kideoSoundHandle);
            NextKideoStep(60, 4900);
            break;
        case 60:  // the next runs come from the ends of the animations
            // The delays since step 10 add up to 1000 + 3000 + 500 + 100 + 4900, so this step
            // comes about 9.5 seconds after the start.
            CutSurKideo1(nullptr);
            lpi(SHOW, InOut(Fetch(scratchObject, 146)));
            TranslateOnto(146, kCarrier, 2, true);
            action(159, 1);
            // No timer is started here: the two-second translation of object 146 was given the key
            // of CinematiqueKideo, and its end runs step 61.
            cineStep = QelData(61.0);
            break;
        case 61:
            lpi(SHOW, InOut(Fetch(scratchObject, 147)));
            TranslateOnto(147, kCarrier, 1, true);
            // Entry 4 of the pile replaces the carrier that TranslateOnto left in scratchObject2,
            // so this must stay after that call. Object 146, already brought in by step 60, is
            // then attached to it and starts to turn and rise while 147 arrives.
            montagePile.PileEntry(4, scratchObject2);
            lpi(SETPARENT, Fetch(scratchObject, 146), scratchObject2);
            lpi(STARTANIMROTATE, scratchObject, 0, 1, 0, -360, 2, 2, 1, 5, InOut(scratchValue2), QelData());
            lpi(STARTANIMTRANSLATE2, scratchObject, 0, 800, 0, 1, 9, 5, QelData(), QelData());
            action(160, 1);
            NextKideoStep(62, 1000);
            break;
        case 62:
            lpi(SHOW, InOut(Fetch(scratchObject, 148)));
            TranslateOnto(148, kCarrier, 1, true);
            montagePile.PileEntry(4, scratchObject2);
            // Object 147 now goes through what 146 did one step earlier. The end of its rotation
            // runs CibleSuitBoule2, which gives it a second rotation; the step machine itself is
            // carried on by the translation of 148.
            lpi(SETPARENT, Fetch(scratchObject, 147), scratchObject2);
            lpi(STARTANIMROTATE, scratchObject, 0, 1, 0, 200, 2, 2.5, 1, 1, InOut(scratchValue2),
                key(KeyIndex(kScriptPlace_CibleSuitBoule2)));
            lpi(STARTANIMTRANSLATE2, scratchObject, 0, 500, 0, 2.25, 9, 2, QelData(), QelData());
            sound(204, 50, 50, 100, 0, 0, kideoLoopHandle);
            action(161, 1);
            cineStep = QelData(63.0);
            break;
        case 63:
            montagePile.PileEntry(4, scratchObject2);
            lpi(SETPARENT, Fetch(scratchObject, 148), scratchObject2);
            // The end of this rotation runs the machine again, at step 70. Without the key in the
            // last argument the sequence would stop here, because this case starts no timer.
            lpi(STARTANIMROTATE, scratchObject, 0, 1, 0, -360, 2, 2, 1, 4, InOut(scratchValue2),
                key(KeyIndex(kScriptPlace_CinematiqueKideo)));
            lpi(STARTANIMTRANSLATE2, scratchObject, 0, 0, 0, 1, 9, 4, QelData(), QelData());
            cineStep = QelData(70.0);
            break;
        case 70:
            // Object 143 takes the place of the three that are hidden just below. It is put at the
            // origin of the same carrier now, and step 71 shows it two seconds later, when emitter
            // 164 goes out.
            lpi(SETPARENT, Fetch(scratchObject, 143), Fetch(scratchObject2, kCarrier));
            lpi(SETPOSITION, scratchObject, 5, 0, 0, 0);
            for (int32_t o : {146, 147, 148}) lpi(HIDE, InOut(Fetch(scratchObject, o)));
            shake(20, 20, 2);
            Particles(Fetch(scratchObject, 163), 10000);
            Particles(Fetch(scratchObject, 164), 300000);
            sound(200, 50, 50, 100, 0, 0.5, kideoSoundHandle2);
            sound(205, 75, 50, 100, 0, 0, extraSoundHandle);
            StartKeeping(kScriptPlace_CinematiqueKideo, 2000);
            cineStep = QelData(71.0);
            break;
        case 71:
            off({164});
            lpi(SHOW, InOut(Fetch(scratchObject, 143)));
            shake(0, 0, 0);
            NextKideoStep(72, 2000);
            break;
        case 72:  // the first pause: step 75 waits for an outside run
            off({163});
            // Entry 5 of extraPile3 records the time of this pause, and entry 6 that of the second
            // one in step 140. External events 24 and 25 are the ways on: the first runs step 75
            // at once, the second after 1000 ms.
            lpi(SETPILEINDEX, InOut(extraPile3), 5, chrono);
            sound(206, 50, 50, 89, 1, 0, scratchHandle);
            off({120});
            for (int32_t o : {161, 160, 159}) action(o, 1);
            lpi(SOUNDSTOP, InOut(kideoLoopHandle));
            cineStep = QelData(75.0);
            break;
        case 75:
            Particles(Fetch(scratchObject, 170), 8000);
            off({142, 153, 156, 154, 157, 155, 158});
            NextKideoStep(90, 1000);
            break;
        case 90: {
            // Pairs of emitter and rate. The object numbers are stored as doubles because they
            // share the array with the rates, hence the cast in the loop. The emitters go out
            // again in groups: 84 to 86 in step 110, 89 to 91 in step 120, and 166 to 168 in step
            // 130.
            static constexpr double kRates[9][2] = {{84, 10000}, {85, 5000},  {86, 30000},  {89, 10000}, {90, 5000},
                                                    {91, 30000}, {166, 10000}, {168, 5000}, {167, 30000}};
            for (const auto& [o, rate] : kRates) Particles(Fetch(scratchObject, static_cast<int32_t>(o)), rate);
            NextKideoStep(95, 100);
            break;
        }
        case 95:
            sound(207, 50, 50, 100, 0, 0, scratchHandle);
            cameraMode = QelData(2.0);
            cameraSpeed = QelData(0.0);
            // These are the burst emitters that StarStep lights when a star is found.
            off({185, 183, 184});
            NextKideoStep(100, 200);
            break;
        case 100:
            lpi(SHOWOUTPUTENCENTRY, NoId(), 22);
            // The three mask steps follow each other every 700 ms while a flight lasts 1.5
            // seconds, so the flights overlap: they start at 0, 700 and 1400 ms, and the third is
            // over at 2900 ms. Step 140 comes at 3100 ms, after the last arrival. Changing one
            // delay shifts that margin.
            MaskStep(104, kScriptPlace_FinScaleMaskForce, 87);
            NextKideoStep(105, 700);
            break;
        case 105:
            MaskStep(105, kScriptPlace_FinScaleMaskSagesse, 92);
            NextKideoStep(110, 700);
            break;
        case 110:
            off({84, 85, 86});
            MaskStep(106, kScriptPlace_FinScaleMaskBeaute, 165);
            NextKideoStep(120, 700);
            break;
        case 120:
            off({89, 90, 91});
            NextKideoStep(130, 500);
            break;
        case 130:
            off({170, 166, 168, 167});
            NextKideoStep(140, 500);
            break;
        case 140:  // the second pause
            lpi(SETPILEINDEX, InOut(extraPile3), 6, chrono);
            // The machine rests here without a timer until an external event runs it again at step
            // 185.
            cineStep = QelData(185.0);
            break;
        case 185:
            action(78, 6);
            lpi(SHOW, InOut(Fetch(scratchObject, 143)));
            // False is needed here: timers drive the steps from 185 to 1000, and a callback at the
            // end of this eight-second move would run a step ahead of its time. The move ends
            // between step 200, at 5.5 seconds, and step 210, at 10.5 seconds.
            TranslateOnto(143, 162, 8, false);
            sound(205, 50, 50, 100, 0, 1, kideoSoundHandle);
            NextKideoStep(186, 2000);
            break;
        case 186:  // a cut on camera 169, with no action 6
            cameraMode = QelData(2.0);
            cameraSpeed = QelData(0.0);
            // Without a cut-scene in progress the player keeps the camera, and only the stored
            // mode and speed change. Otherwise the camera is first released with empty objects and
            // then set on 169.
            if (!Is(inCinema, 0)) {
                lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
                TellFar(scratchObject2, Fetch(scratchObject, 169));
                lpi(SETCAMERA, scratchObject, 0, 0, 0, scratchObject2, 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
            }
            shake(20, 3, 2);
            NextKideoStep(187, 1000);
            break;
        case 187:
            action(96, 6);
            // A sound still held by this handle is stopped before the handle is reused; once
            // overwritten, it could no longer be reached.
            if (!Is(kideoLoopHandle, 0)) {
                lpi(SOUNDSTOP, InOut(kideoLoopHandle));
                kideoLoopHandle = QelData(0.0);
            }
            sound(209, 50, 50, 100, 1, 0, kideoLoopHandle);
            NextKideoStep(190, 2000);
            break;
        case 190:
            lpi(HIDE, InOut(Fetch(scratchObject, 78)));
            // Emitters 79 and 80 were started by CutSurKideo1 in step 60.
            off({121, 122, 79, 80});
            lpi(SHOW, InOut(Fetch(scratchObject, 111)));
            NextKideoStep(200, 500);
            break;
        case 200:
            ambience(52);
            lpi(SETPILEINDEX, InOut(placeModePile), 1, 52);
            NextKideoStep(210, 5000);
            break;
        case 210:
            shake(0, 0, 0);
            sound(200, 50, 50, 100, 0, 0, scratchHandle);
            // Object 87 reached the meeting point in step 100 by a translation; from here on it is
            // a child of that point and follows it.
            lpi(SETPARENT, Fetch(scratchObject, 87), Fetch(scratchObject2, kMeetingPoint));
            if (!Is(kideoLoopHandle, 0)) {
                lpi(SOUNDSTOP, InOut(kideoLoopHandle));
                kideoLoopHandle = QelData(0.0);
            }
            CutPorteFin(nullptr);
            if (Is(qel::AttributeOf(surface, Fetch(scratchObject, 124), AID_1_433), 0)) SendAction(scratchObject, 6);
            lpi(SETPILEINDEX, InOut(extraPile1), 2, chrono);
            action(178, 1);
            NextKideoStep(215, 1000);
            break;
        case 215:
            sound(205, 75, 50, 100, 0, 0, scratchHandle);
            lpi(SETPARENT, Fetch(scratchObject, 188), Fetch(scratchObject2, 187));
            lpi(SETPOSITION, scratchObject, 5, 0, 0, 0);
            // The 3000 given to the effect matches the delay before step 1000.
            lpi(FXSHOWHIDE, scratchObject, 3, 0, 0, 0, 3000, fadeInArg1, fadeInArg2);
            Particles(Fetch(scratchObject, 190), 50000);
            NextKideoStep(1000, 3000);
            break;
        case 1000:
            lpi(LIGHTON, Fetch(scratchObject, 123));
            // scratchObject is still object 123, fetched by the call just above.
            lpi(SHOW, InOut(scratchObject));
            lpi(SETPOSITION, Fetch(scratchObject, 99), 5, 0, 0, 0);
            // Gives the camera back and unblocks the user. No further step is scheduled after this
            // one; what follows is the voice-over, 3420 ms later.
            FinCineKideo(nullptr);
            off({190});
            StartKeeping(kScriptPlace_voixOff8, 3420);
            break;
        default: break;
    }
}

bool C::LanceCineKideo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_LanceCineKideo);
    // Speed and mode are stored even when the test below returns early, so a call during a
    // cut-scene still changes what the next SETCAMERA uses.
    cameraSpeed = QelData(1.0);
    cameraMode = QelData(1.0);
    // A cut-scene that is already running keeps its camera. BLOCKUSER 1 below is matched by
    // BLOCKUSER 0 in ReleaseCutScene, which acts only while inCinema is not 0.
    if (!Is(inCinema, 0)) return true;
    inCinema = QelData(1.0);
    lpi(BLOCKUSER, 1);
    SendAction(Fetch(scratchObject, 67), 6);
    TellFar(scratchObject2, scratchObject);
    SendAction(scratchObject2, 6);
    lpi(SETCAMERA, scratchObject, 0, 0, 0, scratchObject2, 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
    return true;
}

bool C::GelerPoGo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_GelerPoGo);
    // extraPile3 keeps the times of the story events, one entry each: 1 to 3 for the stars, 4
    // here, 5 and 6 for the two pauses of the Kideo scene, 7 for the fear cut-scene. An entry that
    // reads 0 means the event has not happened.
    lpi(SETPILEINDEX, InOut(extraPile3), 4, chrono);
    lpi(LIGHTON, Fetch(scratchObject, 71));
    lpi(SHOW, InOut(scratchObject));
    lpi(HIDE, InOut(scratchObject));
    lpi(LIGHTON, Fetch(scratchObject, 73));
    lpi(HIDE, InOut(Fetch(scratchObject, 75)));
    for (int32_t o : {76, 119, 118}) Particles(Fetch(scratchObject, o), 3000);
    lpi(SHOW, InOut(Fetch(scratchObject, 77)));
    for (int32_t o : {97, 98}) lpi(LIGHTOFF, Fetch(scratchObject, o));
    SendAction(Fetch(scratchObject, 36), 2);
    return true;
}

bool C::SonPorte(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_SonPorte);
    SendAction(Fetch(scratchObject, 108), 2);
    return true;
}

// Runs when the rotation started in step 62 ends. Object 149 is attached to 150 and slides to its
// origin by the negative of its local position, and object 147 starts a new rotation.
bool C::CibleSuitBoule2(_UNIPARAM*) {
    if (!surface) return false;
    Fetch(scratchObject, 149);
    Fetch(scratchObject2, 150);
    lpi(SETPARENT, scratchObject, scratchObject2);
    lpi(GETPOSITION, scratchObject, 3, InOut(scratchValue1), InOut(scratchValue2), InOut(scratchValue3));
    lpi(STARTANIMTRANSLATE, scratchObject, -scratchValue1, -scratchValue2, -scratchValue3, 2, 1, 1, QelData(), QelData());
    // scratchValue2 receives the handle of this rotation, so the translation above, which needs it
    // as the Y offset, has to come first.
    lpi(STARTANIMROTATE, Fetch(scratchObject, 147), 0, 1, 0, 520, 2, 6.5, 1, 1, InOut(scratchValue2), QelData());
    return true;
}

// ---------------------------------------------------------------- camera cuts

void C::CameraCut(int32_t place, int32_t camera, double speed, bool actionToCamera, bool actionToSubject) {
    // Common body of the cuts below. The stored speed and mode, and the extra effects of
    // CutSurKideo1, apply in every case; the camera itself moves only while a cut-scene is in
    // progress.
    Stop(place);
    if (place == kScriptPlace_CutSurKideo1) {
        SendAction(Fetch(scratchObject, 143), 6);
        // Both emitters get 50000 and then 100000, so they are left at the second rate.
        for (double rate : {50000.0, 100000.0})
            for (int32_t o : {79, 80}) Particles(Fetch(scratchObject, o), rate);
    }
    cameraMode = QelData(2.0);
    cameraSpeed = QelData(speed);
    if (Is(inCinema, 0)) return;
    // The current camera is released with empty objects before the new one is set. The action for
    // the subject must wait until TellFar has filled scratchObject2.
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
    Fetch(scratchObject, camera);
    if (actionToCamera) SendAction(scratchObject, 6);
    TellFar(scratchObject2, scratchObject);
    if (actionToSubject) SendAction(scratchObject2, 6);
    lpi(SETCAMERA, scratchObject, 0, 0, 0, scratchObject2, 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
}

// Each handler passes the script place built from its own name, so a cut also stops a timer that
// was started for it. A new cut therefore needs a kScriptPlace_ constant of exactly the same name.
#define CSITUATION_2001301_CUT_(name, camera, speed, toCamera, toSubject) \
    bool C::name(_UNIPARAM*) {                                           \
        if (!surface) return false;                                      \
        CameraCut(kScriptPlace_##name, camera, speed, toCamera, toSubject); \
        return true;                                                     \
    }
// Some cuts share a camera and differ in the rest: CutSurKideo2 and CutSurKideo4 both use 82, with
// speed 2 and actions for the first, speed 0 and none for the second. CutSurKideo25 and
// CutSurKideo3 both use 83, and only the latter sends the actions.
CSITUATION_2001301_CUT_(CutSurKideo0, 110, 0, false, false)
CSITUATION_2001301_CUT_(CutSurKideo1, 81, 0, true, true)
CSITUATION_2001301_CUT_(CutSurKideo2, 82, 2, true, true)
CSITUATION_2001301_CUT_(CutSurKideo25, 83, 0, false, false)
CSITUATION_2001301_CUT_(CutSurKideo3, 83, 0, true, true)
CSITUATION_2001301_CUT_(CutSurMaskSagesse, 93, 0, true, true)
CSITUATION_2001301_CUT_(CutSurDisparitionPoGo, 94, 0, true, true)
CSITUATION_2001301_CUT_(CutSurKideo4, 82, 0, false, false)
CSITUATION_2001301_CUT_(CutSurKideo5, 95, 0, true, true)
CSITUATION_2001301_CUT_(CutPorteFin, 189, 0, true, false)
#undef CSITUATION_2001301_CUT_

// ---------------------------------------------------------------- ends of the cut-scenes

void C::ReleaseCutScene(int32_t place) {
    // Undoes LanceCineKideo or LanceCinePeurPoGo. When inCinema is already 0 nothing but the timer
    // is touched, so a second call does not unblock a user who was blocked for another reason.
    Stop(place);
    if (Is(inCinema, 0)) return;
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, cameraSpeed, 0, cameraMode, 2, 0);
    inCinema = QelData(0.0);
    lpi(BLOCKUSER, 0);
}

bool C::FinCineKideo(_UNIPARAM*) {
    if (!surface) return false;
    ReleaseCutScene(kScriptPlace_FinCineKideo);
    return true;
}

bool C::FinCinePeurPoGo(_UNIPARAM*) {
    if (!surface) return false;
    ReleaseCutScene(kScriptPlace_FinCinePeurPoGo);
    return true;
}

// Called at the end of the shrink started by MaskStep, which leaves the mask at a tenth of its
// size; hiding it removes that remainder. There is no Stop because an animation runs these
// handlers, not a timer.
#define CSITUATION_2001301_MASK_(name, mask)                 \
    bool C::name(_UNIPARAM*) {                               \
        if (!surface) return false;                          \
        lpi(HIDE, InOut(Fetch(scratchObject, mask)));        \
        return true;                                         \
    }
CSITUATION_2001301_MASK_(FinScaleMaskForce, 104)
CSITUATION_2001301_MASK_(FinScaleMaskSagesse, 105)
CSITUATION_2001301_MASK_(FinScaleMaskBeaute, 106)
#undef CSITUATION_2001301_MASK_

// ---------------------------------------------------------------- fear cut-scene

bool C::CinePeurPoGo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_CinePeurPoGo);
    // cineStep is shared with the Kideo scene and the return cut-scene, and the same number means
    // different things in each. It must be set to 1 before this scene starts. The steps then run
    // 1, 10, 1000, with waits of 3000 and 2000 ms, so the camera is released about five seconds
    // after the first.
    switch (Case(cineStep)) {
        case 1:
            lpi(SETCAMVIBRPARAMS, 20, 10, 0.2);
            cineStep = QelData(10.0);
            StartKeeping(kScriptPlace_CinePeurPoGo, 3000);
            break;
        case 10:
            LanceCinePeurPoGo(nullptr);
            lpi(SETCAMVIBRPARAMS, 0, 0, 0);
            cineStep = QelData(1000.0);
            StartKeeping(kScriptPlace_CinePeurPoGo, 2000);
            break;
        case 1000: FinCinePeurPoGo(nullptr); break;
        default: break;
    }
    return true;
}

bool C::LanceCinePeurPoGo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_LanceCinePeurPoGo);
    cameraMode = QelData(2.0);
    cameraSpeed = QelData(0.0);
    // As in LanceCineKideo, a cut-scene already in progress is not replaced. Here the cut is
    // immediate, with speed 0, and no action is sent to the camera or its subject.
    if (!Is(inCinema, 0)) return true;
    inCinema = QelData(1.0);
    lpi(BLOCKUSER, 1);
    TellFar(scratchObject2, Fetch(scratchObject, 171));
    lpi(SETCAMERA, scratchObject, 0, 0, 0, scratchObject2, 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
    return true;
}

// ---------------------------------------------------------------- return cut-scene

bool C::CineRetour(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_CineRetour);
    cameraSpeed = QelData(0.0);
    cameraMode = QelData(2.0);
    // Only a scene of this same kind is refused. The previous mode and preset are handed to the
    // shared helper for saving, so that FinCineRetour can return the camera to the presets.
    if (Is(inCinema, qel::shared::CAMERA_SCENE)) return true;
    qel::shared::TakeCameraFromPresets(*this, Presets(), savedCinemaMode, savedCamPreset);
    lpi(BLOCKUSER, 1);
    SendAction(Fetch(scratchObject, 182), 6);
    TellFar(scratchObject2, scratchObject);
    SendAction(scratchObject2, 6);
    lpi(SETCAMERA, scratchObject, 0, 0, 0, scratchObject2, 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
    return true;
}

bool C::FinCineRetour(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_FinCineRetour);
    if (!Is(inCinema, qel::shared::CAMERA_SCENE)) return true;
    // The scene camera is released before the presets get the camera back. The test above means
    // that an end without a matching start changes neither the camera nor the block on the user.
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
    qel::shared::GiveCameraToPresets(*this, Presets(), savedCinemaMode);
    lpi(BLOCKUSER, 0);
    return true;
}

// Step machine of the return cut-scene, which expects cineStep to be 1 at the start. The delays
// are 1500, 2000, 2000, 2000 and 1000 ms, so FinCineRetour comes about 8.5 seconds after the first
// step.
bool C::LanceCineretour(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_LanceCineretour);
    auto fadeIn = [this](int32_t mask) {
        lpi(FXSHOWHIDE, Fetch(scratchObject, mask), 3, 0, 0, 0, 4000, fadeInArg1, fadeInArg2);
    };
    auto burst = [this](std::initializer_list<int32_t> emitters, double rate) {
        for (int32_t o : emitters) Particles(Fetch(scratchObject, o), rate);
    };
    auto next = [this](double step, double ms) {
        cineStep = QelData(step);
        StartKeeping(kScriptPlace_LanceCineretour, ms);
    };
    switch (Case(cineStep)) {
        case 1:
            CineRetour(nullptr);
            lpi(FXSHOWHIDE, Fetch(scratchObject, 186), 2, 0, 0, 0, 4500, fadeInArg1, fadeInArg2);
            lpi(SOUNDSTART2, key(202), 70, 50, 90, 0, 0, 0, InOut(scratchHandle));
            StartKeeping(kScriptPlace_EclairsPuissant2, 1000);
            next(5, 1500);
            break;
        case 5:
            lpi(SOUNDSTART2, key(kStarSound), 20, 50, 90, 0, 0, 0, InOut(scratchHandle));
            fadeIn(105);
            burst({185, 11, 12}, 50000);
            next(10, 2000);
            break;
        case 10:
            lpi(SOUNDSTART2, key(207), 20, 50, 100, 0, 0, 0, InOut(scratchHandle));
            fadeIn(104);
            burst({184, 9, 10}, 50000);
            next(15, 2000);
            break;
        case 15:
            // This comes 5500 ms after the start, when the 4500 given to the effect on object 186
            // in step 1 has run out.
            SendAction(Fetch(scratchObject, 186), 6);
            fadeIn(106);
            burst({183, 13, 14}, 50000);
            next(20, 2000);
            break;
        case 20:
            burst({46}, 20000);
            // Only the burst emitters are put out; the rays 9 to 14, lit in the earlier steps,
            // keep their rate.
            burst({185, 184, 183}, 0);
            next(25, 1000);
            break;
        case 25: FinCineRetour(nullptr); break;
        default: break;
    }
    return true;
}
