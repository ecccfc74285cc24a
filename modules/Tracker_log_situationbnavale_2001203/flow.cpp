// The room's spine: coming up, the signal dispatcher, results, questions and page reports, and
// the camera presets of keys F2 to F6 on the room's members.
#include "room_values.h"
#include "camera_presets.h"
#include "effect_routines.h"
#include "exit_questions.h"
#include "naval_battle_signals.h"

using namespace bnavale;

namespace naval = qel::shared::naval_battle;

namespace {
constexpr int32_t kExitQuestion = 2707;
constexpr int32_t kStayQuestion = 3100;  // stay in the match or leave it
constexpr int32_t kReportScore = 7;
// AffichResult sends these as the score with kReportScore: kLost for result 0, kWon for result 1.
// Any other result reports no score.
constexpr double kLost = 1, kWon = 40;

// Scene objects of objectPile.
constexpr int32_t kFiringPhaseObject = 11, kTurnMarker = 41, kOwnTurnAnchor = 38, kOtherTurnAnchor = 39;
constexpr int32_t kExitButton = 54;
}  // namespace

// ---------------------------------------------------------------- camera presets

qel::shared::CameraPresets C::Presets() {
    // The initialiser goes by position, so this order must match what CameraPresets expects.
    // userId has to be set before a preset runs, which is why OnLoad fills it ahead of its
    // CameraF2 call.
    return {userId, cameraObject, workObject, cameraMode, cameraPreset, cameraPositionOnFoot, cameraPositionMounted};
}

bool C::CameraF2(_UNIPARAM*) { return qel::shared::CameraF2(*this, Presets()); }
bool C::CameraF3(_UNIPARAM*) { return qel::shared::CameraF3(*this, Presets()); }
bool C::CameraF4(_UNIPARAM*) { return qel::shared::CameraF4(*this, Presets()); }
bool C::CameraF5(_UNIPARAM*) { return qel::shared::CameraF5(*this, Presets()); }
bool C::CameraF6(_UNIPARAM*) { return qel::shared::CameraF6(*this, Presets()); }
bool C::RepositionneCam(_UNIPARAM*) { return qel::shared::RepositionneCam(*this, Presets(), workValue); }

bool C::TestCamera(_UNIPARAM*) {
    return qel::shared::TestCamera(*this, {userId, cameraPosition, appliedCameraPosition, cameraPositionOnFoot,
                                           cameraPositionMounted});
}

bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, cameraPosition); }

// ---------------------------------------------------------------- coming up

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    userId = qel::shared::LocalUser(*this);
    CameraF2(nullptr);
    // Each pass takes the next key code, so the presets must stay listed in key order: kCameraF2
    // gets 113, kCameraF4 gets 115 and kCameraF6 gets 117.
    int32_t virtualKey = 113;  // F2 to F6
    for (int32_t preset : {kCameraF2, kCameraF3, kCameraF4, kCameraF5, kCameraF6})
        lpi(CHANGEKEYBINDING, virtualKey++, key(preset));
    cameraStyle = QelData(2.0);
    cameraSpeed = QelData(0.0);
    currentObject = SceneObject(kExitButton);
    Listen(currentObject, 0, true, kQuestionSortir, AID_CLICK, AID_CLICK_2);
    return true;
}

// ---------------------------------------------------------------- signals

// The value that trackerSignal holds when the message is handled is the one acted on.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // Changes of other values also count as handled; only a write to the tracker signal drives the
    // match.
    if (!(qel::Arg(p, 0) == qel::Aid(AID_TRACKER_SIGNAL))) return true;
    switch (qel::Case(trackerSignal)) {
        case naval::kStartBattle: StartBattle(nullptr); break;
        case naval::kPlacementOver:
            // A chrono that ran out stands at -1 and has already ended the placement, so it is
            // passed over. One stopped early, say at 12 by the ready button, is set to 0 here; the
            // tick takes it to -1, which lays a ship still in hand and stops the timer.
            if (placementChrono >= QelData(0.0)) {
                placementChrono = QelData(0.0);
                LanceChronoPlaceBato(nullptr);  // its tick ends the placement
            }
            // 1 means that this room shoots, 0 that the opponent does. Starting from 0, the first
            // kTurn handled gives the turn to this room.
            shooterSide = QelData(0.0);
            Phase2(nullptr);
            workObject = SceneObject(kFiringPhaseObject);
            lpi(SHOW, qel::InOut(workObject));
            break;
        case naval::kShot:
            // A shot counts only while the opponent has the turn. Ship and square are taken now
            // because the landing comes later: after timers of 1000, 250 and 2000 ms EffetTir2
            // tells hit from miss by hitShip, and only then clears the cell. A free entry means
            // water.
            if (!Is(shooterSide, 0)) break;
            hitShip = Entry(fleetCellPile, shotCell);
            incomingSquare = Entry(fleetSquarePile, shotCell);
            EffetTir(nullptr);
            break;
        case naval::kAnswer:
            // Only the shooter acts on an answer. EffetRetour starts the flight, and EffetRetour2
            // records shotResult when it lands.
            if (Is(shooterSide, 1)) EffetRetour(nullptr);
            break;
        case naval::kMatchWon:
            lpi(STOPLOGIC, key(kShowaitFire));
            OnClicGoe2(nullptr);
            break;
        case naval::kTurn:
            // Lifts the block that Phase2 put on the user; this comes before the playerLeaving
            // test, so a leaving player is released too.
            lpi(BLOCKUSER, 0);
            // Fills the projectile, its carrier and both rests, which the lines below use.
            ReadShotObjects();
            Attach(projectile, projectileCarrier);
            // Once the player has chosen to leave, the side no longer flips and no shot chrono
            // starts.
            if (!Is(playerLeaving, 0)) break;
            if (Is(shooterSide, 0)) {
                // Must be set before Phase2Suite, which returns without starting the chrono or
                // opening the target board unless the side is 1.
                shooterSide = QelData(1.0);
                Phase2Suite(nullptr);
                Attach(SceneObject(kTurnMarker), SceneObject(kOwnTurnAnchor));
                TurnLabel();
                // The same rest from which CaVaFaireBoumSoon launches an own shot; carrierRest1 in
                // the other branch serves incoming ones.
                Attach(projectileCarrier, carrierRest2);
            } else {
                shooterSide = QelData(0.0);
                Attach(SceneObject(kTurnMarker), SceneObject(kOtherTurnAnchor));
                Label(9, 4, 50, QelData(31743.0), 0.5, 0.9, 1000);
                // The waiting notice ends when the opponent's shot arrives (EffetTir), when the
                // turn comes back (Phase2Suite), on a win or at the reset. A new way out of the
                // waiting state has to stop this key as well.
                lpi(STARTLOGIC, key(kShowaitFire), 1000, -1, QelData());
                Attach(projectileCarrier, carrierRest1);
            }
            ShowHide(projectile, 3, 900);
            break;
        default: break;
    }
    return true;
}

// ---------------------------------------------------------------- results

bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    // The play-again question is scheduled before the result is looked at, so it comes for every
    // value of matchResult.
    lpi(STARTLOGIC, key(kQuestion), 5000, -1, QelData());
    lpi(SOUNDSTOP, qel::InOut(endSoundHandle));
    switch (qel::Case(matchResult)) {
        case 0:
            lpi(SOUNDSTART2, key(kSoundDefeat), 50, 50, 100, 0, 0, 0, QelData());
            Label(9, 30, 50, QelData(), 0.5, 0.5, 5000);
            lpi(QELLOGTOASP, qel::NoId(), kReportScore, kLost);
            break;
        case 1:
            lpi(SOUNDSTART2, key(kSoundVictory), 50, 50, 100, 0, 0, 0, QelData());
            lpi(SOUNDSTART2, key(kSoundIntro), 50, 50, 100, 0, 0, 1000, QelData());
            Label(9, 29, 50, QelData(), 0.5, 0.5, 5000);
            lpi(QELLOGTOASP, qel::NoId(), kReportScore, kWon);
            break;
        default: break;
    }
    return true;
}

bool C::OnClicGoe(_UNIPARAM*) {
    if (!surface) return false;
    // Matches neither case of AffichResult: no sound, label or score, just the end sound stopped
    // and the question 5 s later.
    matchResult = QelData(-99.0);
    AffichResult(nullptr);
    return true;
}

// Also the path of a win by signal: OnValueChanged calls it on kMatchWon, so a change here affects
// real matches and not just a click.
bool C::OnClicGoe2(_UNIPARAM*) {
    if (!surface) return false;
    matchResult = QelData(1.0);
    AffichResult(nullptr);
    return true;
}

// ---------------------------------------------------------------- questions

bool C::QuestionSortir(_UNIPARAM*) { return qel::shared::QuestionSortir(*this, kExitQuestion, kSortir); }
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kExitValue); }
bool C::Question(_UNIPARAM*) { return qel::shared::LanceRejouer(*this, kQuestion, kRejouer); }
bool C::Rejouer(_UNIPARAM* p) { return qel::shared::Rejouer(*this, p, kExitValue, kPlayAgainValue); }

bool C::AskKoi(_UNIPARAM*) {
    if (!surface) return false;
    // The answer comes back to FinMission through this key.
    lpi(ASKQUESTION, kStayQuestion, key(kFinMission));
    return true;
}

// A no plays a sound; anything else, also 2, is a yes: the player leaves the match.
bool C::FinMission(_UNIPARAM* p) {
    if (!surface) return false;
    if (qel::Arg(p, 0) == QelData(0.0)) {
        Sound(kSoundStay, 50);
    } else {
        // Ends the exchange of turns: AToiDeJouer sends no further kTurn and the kTurn case stops
        // before it flips the side. NettoiTou sets it back to 0.
        playerLeaving = QelData(1.0);
        lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, kPlayAgainValue);
    }
    return true;
}
