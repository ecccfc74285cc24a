// Room 1003's bell, plinth and liquid, the player's arrival on the plinth and its ride, the
// signal from another element, the timed shots and the set-up.
#include "Tracker_log_situation_200_1_1003.h"

#include "puzzle_room.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1003;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

inline constexpr double kLookupLength = 1000;
inline constexpr int32_t kControls = 2;  // 1 the plinth control, 2 the bell control

// Objects (entries of objectPile).
inline constexpr int32_t kLiquidEffect = 14, kLiquid = 15, kPlinth = 16, kBellPart = 18, kBell = 20;

inline constexpr double kBellSlide = 250, kBellSlideDuration = 0.5;
inline constexpr double kBellRange = 200;  // strictly nearer signals the linked element
inline constexpr double kPlinthTravel = 1000, kPlinthDuration = 8;
inline constexpr double kStepOnShift = -15, kStepOnDuration = 0.5;
inline constexpr double kLiquidRise1 = 160, kLiquidRise1Duration = 30;
inline constexpr double kLiquidRise2 = 20, kLiquidRise2Duration = 5;
inline constexpr double kLiquidFall = -180, kLiquidFallDuration = 15;
inline constexpr double kLiquidRate = 200000;
inline constexpr double kRideY = 500, kRideZ = 400, kRideDuration = 8;
inline constexpr double kBellShotMs = 4000, kSignalShotMs = 6000;
inline constexpr double kShotSpeed = 0.00001;

// Where the player stands on the plinth, relative to it: strictly inside the box around the
// place OnEvent attaches the player.
inline constexpr double kOnPlinthMin[3] = {-50, 70, -25}, kOnPlinthMax[3] = {50, 170, 75};
inline constexpr double kOnPlinthY = 120, kOnPlinthZ = 25;

// The shots' views and the stage values.
inline constexpr double kNoView = 0, kSignalView = 1, kBellView = 2;
inline constexpr double kRungStage = 2, kRiddenStage = 4;
inline constexpr double kSignal = 1;

}  // namespace

void C::Play(int32_t sound) { lpi(SOUNDSTART2, key(sound), 50, 50, 100, 0, 0, 0, qel::InOut(soundHandle)); }

// The bell slides away or back, unless it still slides or its shot holds the camera; in range
// of the anchor, the linked element learns it and the bell is filmed for four seconds.
void C::Ring() {
    Take(workObject, kBell);
    if (!(bellBusy == QelData(0.0)) || cameraView == QelData(kBellView)) return;
    bellBusy = QelData(1.0);
    Play(kBellSound);
    const bool away = bellShifted == QelData(0.0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, away ? kBellSlide : -kBellSlide, kBellSlideDuration, 2, 1,
        qel::InOut(moveHandle), key(kfinAnimCloche));
    bellShifted = QelData(away ? 1.0 : 0.0);
    Play(kMechanismSound);
    Take(workObject, kBellPart);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, 7, 0.1, 9, 1, qel::InOut(moveHandle), QelData());
    lpi(GETDISTANCE2D, rangeAnchor, linkedElement, qel::InOut(scratchValue));
    if (!(scratchValue < QelData(kBellRange))) return;
    stageValue = QelData(kRungStage);
    qel::SetAttributeOf(surface, linkedElement, AID_3_703, QelData(kRungStage));
    lpi(SETCAMERA, bellCamera, 0, 0, 0, bellCamera, 0, 0, 100, kShotSpeed, 0, 2, 0, 0);
    cameraView = QelData(kBellView);
    lpi(STARTLOGIC, key(kRecupCamera), kBellShotMs, -1, QelData());
}

void C::MovePlinth() {
    Take(workObject, kPlinth);
    if (!(plinthBusy == QelData(0.0))) return;
    plinthBusy = QelData(1.0);
    Play(kPlinthSound);
    const bool away = plinthAway == QelData(0.0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, away ? -kPlinthTravel : kPlinthTravel, 0, kPlinthDuration, 2, 1,
        qel::InOut(moveHandle), key(kfinAnimSocle));
    plinthAway = QelData(away ? 1.0 : 0.0);
    Play(kMechanismSound);
}

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    workObject = qel::ByValue(clickedObject);
    clickedIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, workObject, qel::InOut(clickedIndex));
    switch (qel::Case(clickedIndex)) {
        case 1: MovePlinth(); break;
        case 2: Ring(); break;
        default: break;
    }
    return true;
}

// A meeting with the plinth zone puts the player on the idle plinth and nudges it (its end
// starts the liquid); a meeting with any other watched object goes to the exit click.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    workObject = qel::Arg(p, 1);
    if (!(plinthZone == qel::Arg(p, 1))) {
        clickedObject = workObject;
        ClicJeu(nullptr);
        return true;
    }
    if (plinthBusy == QelData(0.0)) {
        Take(workObject, kPlinth);
        lpi(SETPARENT, player, workObject);
        lpi(SETPOSITION, player, 5, 0, kOnPlinthY, kOnPlinthZ);
        plinthBusy = QelData(1.0);
        Play(kStepOnSound1);
        Play(kStepOnSound2);
        lpi(STARTANIMTRANSLATE2, workObject, 0, kStepOnShift, 0, kStepOnDuration, 9, 1, qel::InOut(moveHandle),
            key(kfinAnimSocle));
    }
    exitIndex = QelData(-1.0);
    lpi(CHECKPILE, exitPile, kLookupLength, workObject, qel::InOut(exitIndex));
    return true;
}

// Whatever changed, a signal of 1 is passed on to the linked element and films the room for six
// seconds; the signal is then spent.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(signalValue == QelData(kSignal))) return true;
    qel::SetAttributeOf(surface, linkedElement, AID_3_703, QelData(kSignal));
    lpi(SETCAMERA, roomCamera, 0, 0, 0, roomCamera, 0, 0, 100, kShotSpeed, 0, 2, 0, 0);
    cameraView = QelData(kSignalView);
    lpi(STARTLOGIC, key(kRecupCamera), kSignalShotMs, -1, QelData());
    signalValue = QelData(0.0);
    return true;
}

bool C::finAnimCloche(_UNIPARAM*) { return qs::EndFlag(*this, bellBusy); }
bool C::finDescenteLiquide(_UNIPARAM*) { return qs::EndFlag(*this, liquidCycle); }

// The end of any plinth movement frees the plinth and starts the liquid when none runs.
bool C::finAnimSocle(_UNIPARAM*) {
    if (!surface) return false;
    plinthBusy = QelData(0.0);
    Take(workObject, kLiquid);
    if (!(liquidCycle == QelData(0.0))) return true;
    liquidCycle = QelData(1.0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, kLiquidRise1, kLiquidRise1Duration, 1, 1, qel::InOut(moveHandle),
        key(kphase2MonteeLiquide));
    Take(workObject, kLiquidEffect);
    lpi(FXSETPARAM, workObject, 0, kLiquidRate, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
    return true;
}

bool C::phase2MonteeLiquide(_UNIPARAM*) {
    if (!surface) return false;
    Take(workObject, kLiquid);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, kLiquidRise2, kLiquidRise2Duration, 1, 1, qel::InOut(moveHandle),
        key(kfinMonteeLiquide));
    return true;
}

// At the top the liquid starts to fall; a player standing on the idle plinth rides it up once,
// filmed, and the linked element learns the stage.
bool C::finMonteeLiquide(_UNIPARAM*) {
    if (!surface) return false;
    liquidCycle = QelData(1.0);
    Take(workObject, kLiquid);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, kLiquidFall, kLiquidFallDuration, 1, 1, qel::InOut(moveHandle),
        key(kfinDescenteLiquide));
    Take(workObject, kPlinth);
    lpi(GETPOSITION, workObject, 1, qel::InOut(scratchValue), qel::InOut(plinthY), qel::InOut(plinthZ));
    lpi(GETPOSITION, player, 1, qel::InOut(playerX), qel::InOut(playerY), qel::InOut(playerZ));
    const QelData offsets[3] = {playerX - scratchValue, playerY - plinthY, playerZ - plinthZ};
    bool onPlinth = true;
    for (int32_t axis = 0; axis < 3; ++axis)
        onPlinth = onPlinth && QelData(kOnPlinthMin[axis]) < offsets[axis] && offsets[axis] < QelData(kOnPlinthMax[axis]);
    if (!onPlinth || !(plinthBusy == QelData(0.0))) return true;
    plinthBusy = QelData(1.0);
    lpi(SOUNDSTART2, key(kRideSound), 50, 50, 100, 0, 0, 1000, QelData());
    if (!(plinthAway == QelData(0.0))) return true;
    lpi(SETCAMERA, rideCamera, 0, 0, 0, player, 0, 0, 100, kShotSpeed, 0, 2, 2, 0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, kRideY, kRideZ, kRideDuration, 2, 1, qel::InOut(moveHandle), QelData());
    plinthAway = QelData(1.0);
    stageValue = QelData(kRiddenStage);
    qel::SetAttributeOf(surface, linkedElement, AID_1_703, QelData(kRiddenStage));
    return true;
}

bool C::RecupCamera(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRecupCamera));
    cameraView = QelData(kNoView);
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, kShotSpeed, 0, 2, 0, 0);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qs::OpenPuzzleRoom(*this);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    qs::WatchExits(*this, qs::PuzzleRoomRoles<C>::exitWatch);
    lpi(WATCH, player, plinthZone, 0, -1, 1);
    qs::ClosePuzzleRoom(*this, kControls);
    return true;
}
