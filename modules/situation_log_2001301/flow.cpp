// The mission flow: watch events, load and activation, the exit and replay questions, clean-up,
// external events with the fall-and-surf sequence, stages and the surf mover, the closing shot
// and the stars.
#include "exit_questions.h"
#include "mission_values.h"
#include "situation_log_2001301.h"

using C = Csituation_log_2001301;
using namespace mission;

namespace {
constexpr int32_t kBoard = 1;  // the surf board the player rides

}  // namespace

// ---------------------------------------------------------------- watch events

bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // The first argument is the object whose watch fired, the second the object it met. Both
    // directions occur: the player watches zones, so the zone is met, while the stage-4 detectors
    // watch the player, so the player is met and the detector is the source.
    const QelData& source = qel::Arg(p, 0);
    const QelData& met = qel::Arg(p, 1);
    // The final zone puts the player on the end place, and nothing more.
    if (met == Fetch(workObject1, 117)) {
        Fetch(workObject1, 191);
        lpi(CHANGEMOVINGANIMATIONSPEEDS, localUser, 0);
        lpi(SETPARENT, localUser, workObject1);
        lpi(SETPOSITION, localUser, 5, 0, 0, 0);
        // Returning here keeps the stage, the timers and the hazard watches as they are.
        return true;
    }
    // These three calls do two jobs: they switch the watches off, and they load the hazard zones
    // into the variables that the test below compares with. Removing one would leave a stale
    // object in that test.
    lpi(WATCH, localUser, Fetch(workObject1, 27), 0, -1, 0);
    lpi(WATCH, localUser, Fetch(workObject2, 45), 0, -1, 0);
    lpi(WATCH, localUser, Fetch(hazardZone, 48), 0, -1, 0);
    if (met == workObject1 || met == workObject2 || met == hazardZone || met == localUser) {
        // A fall: a stage-4 detector moves the stage's return point to its checkpoint.
        Fetch(workObject1, 50);
        Fetch(restartObject, 65);
        // Entry 5 of objectPile is the return point that ActuPosition fetches for stage 4.
        // Detector 50 stores object 65 there, detectors 51 and 52 store 66, and detectors 60 to 62
        // store 22. The work objects are reused for each group, so every test must follow its own
        // fetches.
        if (source == workObject1) lpi(SETPILEINDEX, InOut(objectPile), 5, restartObject);
        Fetch(workObject1, 52);
        Fetch(workObject2, 51);
        Fetch(restartObject, 66);
        if (source == workObject1 || source == workObject2) lpi(SETPILEINDEX, InOut(objectPile), 5, restartObject);
        Fetch(workObject1, 60);
        Fetch(workObject2, 61);
        Fetch(hazardZone, 62);
        Fetch(restartObject, 22);
        if (source == workObject1 || source == workObject2 || source == hazardZone)
            lpi(SETPILEINDEX, InOut(objectPile), 5, restartObject);
        FallEvent();
    } else if (Is(shootingOver, 0)) {
        // The goal of the stage: its end actions, its label, then the next stage.
        lpi(SOUNDSTART2, key(kStageSound), 50, 50, 90, 0, 0, 300, QelData());
        auto label = [this](double entry) {
            lpi(DISPLAYLABEL, 8, NoId(), entry, NoId(), -100, 40, 255, 0.1, 0.9, 0, 9000);
        };
        // The case is the stage just finished; the EtapeN call prepares the next one. The stage
        // number itself changes after the switch.
        switch (Case(stage)) {
            case 1:
                FetchScenery(scratchObject3, 1);
                lpi(SETPARENT, Fetch(workObject1, kBoard), scratchObject3);
                lpi(WATCH, localUser, Fetch(workObject1, 27), 0, -1, 0);
                lpi(HIDE, InOut(Fetch(workObject1, 17)));
                Stop(kScriptPlace_Cible);
                Stop(kScriptPlace_TombeEtape1);
                Etape2(nullptr);
                label(4);
                break;
            case 2:
                countdown = ByValue(countdownStart);
                Stop(kScriptPlace_EtapeTime);
                Etape3(nullptr);
                label(5);
                break;
            case 3:
                // The key gets EtapeDalle for the length of stage 4, so the player can restart
                // that stage; case 4 removes the binding.
                lpi(CHANGEKEYBINDING, 65, key(KeyIndex(kScriptPlace_EtapeDalle)));
                Stop(kScriptPlace_TombeEtape3);
                countdown = QelData(200.0);
                Etape4(nullptr);
                lpi(SETPARENT, Fetch(workObject1, kBoard), FetchScenery(workObject2, 11));
                label(6);
                break;
            case 4:
                lpi(CHANGEKEYBINDING, 65, NoId());
                lpi(CHANGEKEYBINDING, 97, NoId());
                Stop(kScriptPlace_EtapeTime);
                Etape5(nullptr);
                lpi(SETPARENT, Fetch(workObject1, kBoard), FetchScenery(workObject2, 12));
                label(7);
                // The final goal comes in over its carrier, a hundred times larger.
                Fetch(scratchObject3, 103);
                Fetch(workObject2, 72);
                lpi(SETPARENT, workObject2, scratchObject3);
                lpi(SETPOSITION, workObject2, 5, 0, 0, 0);
                lpi(GETSCALE, workObject2, InOut(scratchValue1), InOut(scratchValue2), InOut(scratchValue3));
                // A duration of 0 applies the new size at once. The current scale is read first
                // because the factor is relative: 0.02 becomes 2.
                lpi(STARTANIMSCALE, workObject2, scratchValue1 * QelData(100.0), scratchValue2 * QelData(100.0),
                    scratchValue3 * QelData(100.0), 0, 1, 1, InOut(scratchHandle), QelData());
                SendAction(workObject2, 20);
                break;
            default: break;
        }
        // The old goal zone is released before ActuPosition replaces stageGoalZone; afterwards its
        // reference would be gone and it would stay watched. For example, leaving stage 1 releases
        // entry 6 and then arms entry 7.
        lpi(WATCH, localUser, stageGoalZone, 0, -1, 0);
        stage = ByValue(stage) + QelData(1.0);
        Start(kScriptPlace_UpdateScene, 3000);
        ActuPosition(nullptr);
        lpi(WATCH, localUser, stageGoalZone, 0, -1, 1);
    }
    // A separate test, not a branch of the one above, so the final goal closes the shooting even
    // though the stage may have just advanced.
    if (met == Fetch(workObject1, 72)) {
        SendAction(workObject1, 21);
        FinTir3(nullptr);
        lpi(CHANGEKEYBINDING, 97, QelData());
        lpi(CHANGEKEYBINDING, 96, QelData());
    }
    return true;
}

// ---------------------------------------------------------------- load and activation

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    PileTracker(nullptr);
    chrono = ByValue(clockStart);
    hideAll(nullptr);
    PlaceJoueurSurArrivee(nullptr);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(LIGHTOFF, Fetch(workObject2, 78));
    lpi(FOGOFF);
    // The stage must be set before ActuPosition, which derives the goal zone and the return point
    // from it. DeplacSurf, started 200 ms later, places the board and the player on that return
    // point.
    stage = QelData(1.0);
    ActuPosition(nullptr);
    Start(kScriptPlace_UpdateScene, 1000);
    Start(kScriptPlace_DeplacSurf, 200);
    lpi(TIME, InOut(clockStamp));
    circadien(nullptr);
    activeLight1 = ByValue(ambienceLight1);
    activeLight2 = ByValue(ambienceLight2);
    activeLight3 = ByValue(ambienceLight3);
    activeLight4 = ByValue(ambienceLight4);
    // The first place, applied without moving the player.
    actionRequester = ByValue(localUser);
    targetPlace = ByValue(currentPlace);
    // The flag is raised only around this call, so that nouveauLieu can tell the loading from a
    // real change of place.
    inOnLoad = QelData(1.0);
    nouveauLieu(nullptr);
    inOnLoad = QelData(0.0);
    NewLieuMAJ(nullptr);
    if (cameraObject.GetType() == QelData::TYPE_OBJECT && !(cameraObject == NoObject())) {
        // Keys 113 to 117 get five consecutive script places beginning with CameraF2, so those
        // constants must stay contiguous and in order. Without a camera object no key is bound.
        for (int32_t k = 0; k < 5; ++k) lpi(CHANGEKEYBINDING, 113 + k, key(KeyIndex(kScriptPlace_CameraF2 + k)));
        CameraF2(nullptr);
    }
    Start(kScriptPlace_montageAuto, 1234);
    montageRuns = QelData(0.0);
    lpi(SOUNDSTART2, key(kAmbienceSound), 50, 50, 90, 1, 0, 1000, InOut(ambientLoopHandle));
    qel::SetAttributeOf(surface, localUser, AID_1_124, QelData(0.0));
    Fetch(rainEmitter, 70);
    Start(kScriptPlace_CheckEnergie, 15100);
    lpi(BLOCKUSER, 2);
    // Set before ITER, because ChercheMask compares each carried object with it.
    maskKind = key(kMaskKind);
    lpi(ITER, qel::AttributeOf(surface, localUser, AID_2_451), key(KeyIndex(kScriptPlace_ChercheMask)));
    clickablePile.PileEntry(1, workObject2);
    lpi(CALLBACKONEVENT, workObject2, 0, 1, key(KeyIndex(kScriptPlace_QuestionSortir)), Aid(AID_CLICK), Aid(AID_CLICK_2));
    return true;
}

bool C::NewLieuMAJ(_UNIPARAM*) { return surface != nullptr; }
bool C::CheckPocheMain(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- exit and replay questions

bool C::QuestionSortir(_UNIPARAM*) {
    return qel::shared::QuestionSortir(*this, QUESTION_LEAVE, KeyIndex(kScriptPlace_Sortir));
}

bool C::Sortir(_UNIPARAM* p) {
    // The exit value is read from the pile when the shared code calls this function, not when the
    // question is asked.
    return qel::shared::Sortir(*this, p, [this] {
        exitCodePile.PileEntry(1, exitValue);
        return exitValue;
    });
}

bool C::LanceRejouer(_UNIPARAM*) {
    return qel::shared::LanceRejouer(*this, KeyIndex(kScriptPlace_LanceRejouer), KeyIndex(kScriptPlace_Rejouer));
}

bool C::Rejouer(_UNIPARAM* p) { return qel::shared::Rejouer(*this, p, kReplayNo, kReplayYes); }

// ---------------------------------------------------------------- clean-up

bool C::ChercheMask(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData carried = qel::Arg(p, 0);
    lpi(TYPEOBJET, carried, InOut(objectType), InOut(objectTypeExtra));
    // The second value returned by TYPEOBJET decides, not the first. The object is kept in
    // foundMask and removed by KillObject a second later, so nothing is deleted from within the
    // iteration.
    if (objectTypeExtra == maskKind) {
        Start(kScriptPlace_KillObject, 1000);
        foundMask = carried;
    }
    return true;
}

bool C::KillObject(_UNIPARAM*) {
    if (!surface) return false;
    lpi(KILL, InOut(foundMask));
    Stop(kScriptPlace_KillObject);
    return true;
}

// Clears what belongs to a stage: the watches of the stage-4 detectors on the player and the stage
// timers. DeplacSurf calls it first, so that the set-up of the next stage starts with none of them
// active.
bool C::StopLogics(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t detector : {50, 51, 52, 60, 61, 62}) lpi(WATCH, Fetch(workObject1, detector), localUser, 0, -1, 0);
    for (int32_t place : {kScriptPlace_Cible, kScriptPlace_Cible2, kScriptPlace_Cible3, kScriptPlace_TombeEtape1,
                          kScriptPlace_EtapeTime, kScriptPlace_TombeEtape3, kScriptPlace_TombeEtape4})
        Stop(place);
    return true;
}

// ---------------------------------------------------------------- external events

bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    switch (Case(externalEvent)) {
        case 1:
        case 2:
        // StarStep indexes its table with this number without checking it; these three labels are
        // what keeps it within 1 to 3.
        case 3: StarStep(Case(externalEvent)); break;
        case 4:  // the fall-and-surf start, once until the scene update
            if (!Is(fallPending, 0)) break;
            fallPending = QelData(1.0);
            // The goal watch is off while the player and the board are hidden and moved.
            // DeplacSurf, started here for one second later, moves them, shows them and arms the
            // watch again.
            lpi(WATCH, localUser, stageGoalZone, 0, -1, 0);
            if (RidesNothing()) lpi(HIDE, InOut(localUser));
            lpi(HIDE, InOut(Fetch(workObject1, kBoard)));
            lpi(SOUNDSTART2, key(kFallSound), 50, 50, 90, 0, 0, 0, InOut(fallSoundHandle));
            ActuPosition(nullptr);
            Start(kScriptPlace_DeplacSurf, 1000);
            break;
        case 5: RetourReel(nullptr); break;
        // Continues the Kideo scene at whatever step cineStep holds, which is how its two pauses,
        // at 75 and 185, are ended. Event 25 does the same after 1000 ms.
        case 24: CinematiqueKideo(nullptr); break;
        case 25: StartKeeping(kScriptPlace_CinematiqueKideo, 1000); break;
        case 32: {  // the fear cut-scene, once
            QelData recorded;
            extraPile3.PileEntry(7, recorded);
            if (!(recorded == QelData(0.0))) break;
            lpi(SETPILEINDEX, InOut(extraPile3), 7, chrono);
            cineStep = QelData(1.0);  // its first step, so that the cut-scene shows
            StartKeeping(kScriptPlace_CinePeurPoGo, 1000);
            // This direct call runs step 1 now. It also stops the timer started on the line above
            // and then starts its own, so the next run is step 10, three seconds later.
            CinePeurPoGo(nullptr);
            break;
        }
        default: break;
    }
    return true;
}

bool C::montageAuto(_UNIPARAM*) {
    if (!surface) return false;
    if (RidesNothing()) {
        Fetch(scratchObject3, kBoard);
        // The board is stored as the argument before the action is sent, since the action takes no
        // other parameter. A player who already rides something gets no action.
        qel::SetAttributeOf(surface, localUser, AID_ACTION_ARG1, scratchObject3);
        SendAction(localUser, 23);
    }
    // The counter starts at 0 in OnLoad, so the label appears on the first run and not on later
    // ones.
    if (Is(montageRuns, 0)) lpi(DISPLAYLABEL, 8, NoId(), 3, NoId(), -100, 40, 255, 0.1, 0.9, 0, 9000);
    montageRuns = ByValue(montageRuns) + QelData(1.0);
    return true;
}

// ---------------------------------------------------------------- stages and the surf mover

bool C::ActuPosition(_UNIPARAM*) {
    if (!surface) return false;
    // Stage: goal zone entry (0 none, -1 unchanged) and return point entry.
    static constexpr int32_t kPlaces[6][2] = {{6, 2}, {7, 3}, {8, 4}, {25, 5}, {0, 26}, {-1, 22}};
    // A stage outside 1 to 6 leaves both places as they are. Stage 4 gives goal 25 and return
    // entry 5, the checkpoint entry. Stage 5 clears the goal zone, and stage 6 keeps the zone it
    // finds but returns to entry 22.
    const int32_t s = Case(stage);
    if (s < 1 || s > 6) return true;
    const int32_t goal = kPlaces[s - 1][0];
    if (goal == 0)
        stageGoalZone = NoObject();
    else if (goal > 0)
        Fetch(stageGoalZone, goal);
    Fetch(stageReturnPoint, kPlaces[s - 1][1]);
    return true;
}

// Restarts the mission at a given stage. The old goal zone is released first, while stageGoalZone
// still names it; the checkpoint is written before ActuPosition, which reads it; and the fall
// comes last, when the new return point is known.
void C::JumpToStage(double stageNumber) {
    stage = QelData(stageNumber);
    lpi(WATCH, localUser, stageGoalZone, 0, -1, 0);
    // Stage 4 starts again from its first checkpoint.
    if (stageNumber == 4) lpi(SETPILEINDEX, InOut(objectPile), 5, Fetch(workObject1, 65));
    ActuPosition(nullptr);
    FallEvent();
}

bool C::EtapeTir1(_UNIPARAM*) {
    if (!surface) return false;
    JumpToStage(1);
    return true;
}

bool C::EtapeVitesse(_UNIPARAM*) {
    if (!surface) return false;
    // Stage 2 runs against the countdown, so it is refilled here to the same value that OnEvent
    // gives at the end of that stage. EtapeDalle likewise sets 200, as OnEvent does on entering
    // stage 4.
    countdown = ByValue(countdownStart);
    JumpToStage(2);
    return true;
}

bool C::EtapeTir2(_UNIPARAM*) {
    if (!surface) return false;
    JumpToStage(3);
    return true;
}

bool C::EtapeDalle(_UNIPARAM*) {
    if (!surface) return false;
    countdown = QelData(200.0);
    lodDelay = QelData(60000.0);
    JumpToStage(4);
    return true;
}

bool C::EtapeTir3(_UNIPARAM*) {
    if (!surface) return false;
    JumpToStage(5);
    return true;
}

// Puts the board, and a player who is not on it, on the return point of the current stage, then
// starts that stage's set-up after one second. It relies on ActuPosition having been called for
// the stage.
bool C::DeplacSurf(_UNIPARAM*) {
    if (!surface) return false;
    StopLogics(nullptr);
    Start(kScriptPlace_UpdateScene, 1000);
    lpi(WATCH, localUser, stageGoalZone, 0, -1, 1);
    if (RidesNothing()) lpi(SHOW, InOut(localUser));
    lpi(SHOW, InOut(Fetch(workObject1, kBoard)));
    Fetch(scratchValue1, kBoard);
    lpi(CHANGEMOVINGANIMATIONSPEEDS, scratchValue1, 0);
    // Attach, zero the local position, detach: the board ends exactly on the return point without
    // staying its child.
    lpi(SETPARENT, scratchValue1, stageReturnPoint);
    lpi(SETPOSITION, scratchValue1, 5, 0, 0, 0);
    lpi(SETPARENT, scratchValue1, NoObject());
    // A player mounted on the board is not moved separately. Any other player goes to the same
    // point with an offset of 150 on the first axis, and so does not stand where the board is.
    if (!(qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT) == scratchValue1)) {
        lpi(SETPARENT, localUser, stageReturnPoint);
        lpi(SETPOSITION, localUser, 5, 150, 0, 0);
        lpi(SETPARENT, localUser, NoObject());
    }
    const int32_t s = Case(stage);
    // Stage 6 has no set-up of its own, so nothing is started for it.
    if (s >= 1 && s <= 5) {
        static constexpr int32_t kSetUps[5] = {kScriptPlace_Etape1, kScriptPlace_Etape2, kScriptPlace_Etape3,
                                               kScriptPlace_Etape4, kScriptPlace_Etape5};
        Start(kSetUps[s - 1], 1000);
    }
    Stop(kScriptPlace_DeplacSurf);
    return true;
}

bool C::PlaceJoueurSurArrivee(_UNIPARAM*) {
    if (!surface) return false;
    // The same attach, zero and detach sequence as for the board, here with the mission's own
    // object as the arrival point.
    lpi(SETPARENT, localUser, OwnObject(*this));
    lpi(SETPOSITION, localUser, 5, 0, 0, 0);
    lpi(SETPARENT, localUser, NoObject());
    lpi(STARTANIMTRANSLATE2, localUser, 0, 0, 1, -1, 1, 1, InOut(scratchHandle), QelData());
    return true;
}

// ---------------------------------------------------------------- closing shot and voice-over

bool C::LancePetiteCineFin(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_LancePetiteCineFin);
    cameraSpeed = QelData(1.0);
    cameraMode = QelData(1.0);
    // If a scene of this kind already has the camera, none of the timers below is started a second
    // time.
    if (Is(inCinema, qel::shared::CAMERA_SCENE)) return true;
    qel::shared::TakeCameraFromPresets(*this, Presets(), savedCinemaMode, savedCamPreset);
    lpi(BLOCKUSER, 1);
    SendAction(Fetch(workObject2, 111), 6);
    TellFar(workObject1, workObject2);
    SendAction(workObject1, 6);
    lpi(SETCAMERA, workObject2, 0, 0, 0, workObject1, 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
    // The camera object itself carries the length of the shot, in seconds; the delay is in
    // milliseconds, so 12.5 becomes 12500. workObject2 must still hold that camera here.
    lpi(STARTLOGIC, key(KeyIndex(kScriptPlace_FinPetiteCineFin)),
        qel::AttributeOf(surface, workObject2, AID_1_301) * QelData(1000.0), -1, InOut(scratchHandle));
    // The voice-over starts at 13 seconds and voixOff9 starts LanceRejouer with 7 more, so the
    // replay question is due at about 20 seconds. voiceOverBusy is cleared later, at 34 seconds.
    Start(kScriptPlace_voixOff9, 13000);
    voiceOverBusy = QelData(1.0);
    Start(kScriptPlace_voixOffOk, 34000);
    return true;
}

bool C::FinPetiteCineFin(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_FinPetiteCineFin);
    // The camera and the block on the user are released only if the scene still holds them.
    if (Is(inCinema, qel::shared::CAMERA_SCENE)) {
        lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, cameraSpeed, 0, cameraMode, 0, 0);
        qel::shared::GiveCameraToPresets(*this, Presets(), savedCinemaMode);
        lpi(BLOCKUSER, 0);
    }
    return true;
}

bool C::voixOffOk(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_voixOffOk);
    voiceOverBusy = QelData(0.0);
    return true;
}

bool C::voixOff9(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kScriptPlace_voixOff9);
    lpi(QELLOGTOASP, NoId(), 7, 120);  // LOGTOASP_SCORE
    // The bonus is added before the value is logged, so the log receives the total: 200 left gives
    // 20200.
    countdown = ByValue(countdown) + QelData(20000.0);
    lpi(QELLOGTOASP, NoId(), 51, countdown);
    lpi(DISPLAYLABEL, 8, NoId(), 8, NoId(), -100, 40, 255, 0.25, 0.9, 6, 9000);
    Start(kScriptPlace_LanceRejouer, 7000);
    return true;
}

// ---------------------------------------------------------------- stars and rays

namespace {
// The objects of one star and the two timers that end its effects. resetPlace must name the
// handler that switches off click, and rayPlace the one for secondRay; those object numbers are
// repeated in the handlers at the end.
struct StarObjects {
    int32_t click, touched, firstRay, secondRay, burst, shrinking;
    int32_t resetPlace, rayPlace;
};
constexpr StarObjects kStars[3] = {
    {112, 115, 13, 14, 185, 130, C::kScriptPlace_ResetClicEtoile4, C::kScriptPlace_StopRay1},
    {113, 116, 9, 10, 184, 131, C::kScriptPlace_ResetClicEtoile5, C::kScriptPlace_StopRay2},
    {114, 117, 11, 12, 183, 132, C::kScriptPlace_ResetClicEtoile6, C::kScriptPlace_StopRay3},
};
}  // namespace

// Handles the finding of star 1, 2 or 3. A star whose entry in extraPile3 is already filled is
// ignored, so its effects run once and VerifEtoilesPoGo cannot start the Kideo scene again from
// here.
void C::StarStep(int32_t star) {
    const StarObjects& s = kStars[star - 1];
    scratchHandle = QelData();  // an entry that is not there reads 0: not found yet
    extraPile3.PileEntry(star, scratchHandle);
    if (!(scratchHandle == QelData(0.0))) return;
    lpi(FXSETPARAM, Fetch(workObject2, s.click), 0, 20000, 360, -1, -1);
    StartKeeping(s.resetPlace, 1000);
    // The star is recorded before VerifEtoilesPoGo is called; otherwise the last star would still
    // read as missing and the cut-scene would not start.
    lpi(SETPILEINDEX, InOut(extraPile3), star, chrono);
    SendAction(Fetch(workObject2, s.touched), 6);
    lpi(SOUNDSTART2, key(kStarSound), 50, 50, 100, 0, 0, 0, InOut(scratchHandle));
    VerifEtoilesPoGo(nullptr);
    StartKeeping(s.rayPlace, 3000);
    lpi(FXSETPARAM, Fetch(workObject2, s.firstRay), 0, 0, 360, -1, -1);
    // When this is the last star, step 10 of the Kideo scene has already run inside the call
    // above. The burst lit here then goes out in step 95.
    lpi(FXSETPARAM, Fetch(workObject2, s.burst), 0, 50000, 360, -1, -1);
    lpi(STARTANIMSCALE, Fetch(workObject2, s.shrinking), 0.05, 0.05, 0.05, 1, 1, 1, InOut(scratchHandle), QelData());
}

// scratchHandle serves as a flag: it becomes 1 as soon as one of the entries 1 to 3 reads 0. With
// two stars found and one missing nothing happens; with all three it stays 0, and the Kideo scene
// starts at step 10 without waiting for a timer.
bool C::VerifEtoilesPoGo(_UNIPARAM*) {
    if (!surface) return false;
    scratchHandle = QelData(0.0);
    for (int32_t i = 1; i <= 3; ++i) {
        scratchValue1 = QelData(static_cast<double>(i));
        scratchValue2 = QelData();
        extraPile3.PileEntry(i, scratchValue2);
        if (scratchValue2 == QelData(0.0)) scratchHandle = QelData(1.0);
    }
    if (Is(scratchHandle, 0)) {
        cineStep = QelData(10.0);
        CinematiqueKideo(nullptr);
        lpi(SETPILEINDEX, InOut(extraPile1), 1, chrono);
    }
    return true;
}

// Timed ends of the effects that StarStep leaves running. Each handler stops its own timer and
// sets the emission of one object to 0: the reset handlers after 1000 ms, the ray handlers after
// 3000 ms.
#define CSITUATION_2001301_EFFECT_OFF_(name, object)               \
    bool C::name(_UNIPARAM*) {                                     \
        if (!surface) return false;                                \
        Stop(kScriptPlace_##name);                                 \
        lpi(FXSETPARAM, Fetch(workObject2, object), 0, 0, 360, -1, -1); \
        return true;                                               \
    }
CSITUATION_2001301_EFFECT_OFF_(StopRay1, 14)
CSITUATION_2001301_EFFECT_OFF_(StopRay2, 10)
CSITUATION_2001301_EFFECT_OFF_(StopRay3, 12)
CSITUATION_2001301_EFFECT_OFF_(ResetClicEtoile4, 112)
CSITUATION_2001301_EFFECT_OFF_(ResetClicEtoile5, 113)
CSITUATION_2001301_EFFECT_OFF_(ResetClicEtoile6, 114)
#undef CSITUATION_2001301_EFFECT_OFF_
