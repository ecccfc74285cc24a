// The firing phase: turns and the shot chrono, the target click, the shot's resolution in the
// room shot at and its record in the shooting room, and the catapult that shows every shot.
#include "room_values.h"
#include "naval_battle_signals.h"

using namespace bnavale;

namespace naval = qel::shared::naval_battle;

namespace {
constexpr int32_t kStayQuestion = 3100;
constexpr int32_t kLeaveButton = 32;
}  // namespace

// ---------------------------------------------------------------- turns

bool C::Phase2(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kSoundFiring, 70, 50, 95);
    lpi(ASKQUESTION, kStayQuestion, qel::NoId());
    lpi(BLOCKUSER, 1);
    currentObject = SceneObject(1);
    qel::SetAttributeOf(surface, currentObject, AID_ACTION, Number(6));
    SeaOverBoard(fleetSquarePile, false);
    currentObject = SceneObject(33);
    workObject2 = SceneObject(29);
    Attach(currentObject, workObject2);
    ShowHide(currentObject, 3, 4000);
    workObject = SceneObject(4);
    ShowHide(workObject, 3, 4000);
    const QelData* clickPiles[] = {&shipClickPile1, &shipClickPile2, &shipClickPile3, &shipClickPile4,
                                   &shipClickPile5};
    for (int32_t ship = 1; ship <= kShips; ++ship)
        Listen(*clickPiles[ship - 1], 0, false, kOnClicBato1 + ship - 1, AID_1_180, AID_1_179);
    Listen(SceneObject(31), 0, false, kRandomBato, AID_CLICK, AID_CLICK_2);
    Listen(SceneObject(48), 0, false, kOkTir, AID_CLICK, AID_CLICK_2);
    Listen(fleetSquarePile, 0, false, kOnClicMap, AID_1_182, AID_1_178);
    Listen(fleetSquarePile, 1, false, kOnPassMap, AID_1_40, AID_1_195);
    Listen(fleetSquarePile, 2, false, kOnQuitMap, AID_1_40, AID_1_195);
    return true;
}

void C::ListenToTargetBoard(bool on) {
    Listen(shootSquarePile, 0, on, kOnShootMap, AID_1_182, AID_1_178);
    Listen(shootSquarePile, 1, on, kOnPassShootMap, AID_1_40, AID_1_195);
    Listen(shootSquarePile, 2, on, kOnQuitShootMap, AID_1_40, AID_1_195);
}

// The own turn begins: 20 s on the chrono and the target board open.
bool C::Phase2Suite(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kPhase2Suite));
    if (!Is(shooterSide, 1)) return true;
    shotChrono = Number(20);
    lpi(STARTLOGIC, key(kLanceChronoTir), 1000, -1, qel::InOut(scratchValue));
    lpi(STOPLOGIC, key(kShowaitFire));
    TurnLabel();
    hoverSquare = qel::NoObject();
    clickedSquare = qel::NoObject();
    ListenToTargetBoard(true);
    return true;
}

// 19 down to 0 are shown; the 21st tick passes the turn without a shot.
bool C::LanceChronoTir(_UNIPARAM*) {
    if (!surface) return false;
    if (ChronoTick(shotChrono, 20, 0.2, 7)) {
        TurnLabel();
        return true;
    }
    lpi(STOPLOGIC, key(kLanceChronoTir));
    ListenToTargetBoard(false);
    naval::SendSignalToBoth(surface, opponentRoom, qel::OwnObject(*this), naval::kTurn);
    return true;
}

bool C::AToiDeJouer(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAToiDeJouer));
    currentObject = SceneObject(kLeaveButton);
    Listen(currentObject, 0, true, kAskKoi, AID_CLICK, AID_CLICK_2);
    if (Is(playerLeaving, 0)) naval::SendSignalToBoth(surface, qel::OwnObject(*this), opponentRoom, naval::kTurn);
    return true;
}

// ---------------------------------------------------------------- a shot

bool C::OnShootMap(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = SceneObject(kLeaveButton);
    Listen(currentObject, 0, false, kAskKoi, AID_CLICK, AID_CLICK_2);
    lpi(ASKQUESTION, kStayQuestion, qel::NoId());
    hoverSquare = qel::ByValue(clickedSquare);
    if (!FindSquare(shootSquarePile, clickedSquare, cellIndex, currentObject)) return true;
    scratchValue = Entry(shootCellPile, cellIndex);
    if (!Is(scratchValue, 0)) return true;  // fired at already
    lpi(SETPILEINDEX, qel::InOut(shootCellPile), cellIndex, -1);
    Sound(kSoundTarget, 50);
    lpi(STOPLOGIC, key(kLanceChronoTir));
    ListenToTargetBoard(false);
    naval::SendShot(surface, opponentRoom, cellIndex);
    return true;
}

bool C::EffetTir(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kShowaitFire));
    CaVaFaireBoumSoon(nullptr);
    return true;
}

bool C::EffetRetour(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kShowaitFire));
    CaVaFaireBoumSoon(nullptr);
    return true;
}

// The opponent's projectile lands on the own board: the shot is resolved against the own fleet
// and answered.
bool C::EffetTir2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEffetTir2));
    lpi(HIDE, qel::InOut(projectile));
    if (!qel::IsFree(hitShip)) {
        // CHECKPILE searches the first [1] entries: the five ships, then the 81 cells and none
        // behind them, where a cleaned board keeps the cells of an earlier fleet.
        lpi(CHECKPILE, shipPile, kShips, hitShip, qel::InOut(hitShipNumber));
        lpi(SETPILEINDEX, qel::InOut(fleetCellPile), shotCell, qel::NoObject());
        lpi(CHECKPILE, fleetCellPile, kCells, hitShip, qel::InOut(workValue));
        if (Is(workValue, 0)) {
            for (loopCounter = Number(1); loopCounter < Number(82); loopCounter = loopCounter + Number(1)) {
                workValue = Entry(fleetCellPile, loopCounter);
                if (!qel::IsFree(workValue)) break;
            }
            shotResult = Number(NoBoardSquare(loopCounter) ? naval::kLastSunk : naval::kSunk);
            Effetcoule(nullptr);
        } else {
            shotResult = Number(naval::kHit);
            Effettouche(nullptr);
        }
    } else {
        shotResult = Number(naval::kMiss);
        Effetploouuufff(nullptr);
    }
    // On a miss hitShipNumber goes unchanged: the shooter does not read it then.
    naval::SendAnswer(surface, opponentRoom, shotCell, shotResult, hitShipNumber);
    return true;
}

// The own projectile lands on the target board: the answer is recorded and shown.
bool C::EffetRetour2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEffetRetour2));
    lpi(HIDE, qel::InOut(projectile));
    const int32_t result = qel::Case(shotResult);
    if (result < naval::kMiss || result > naval::kLastSunk) return true;
    lpi(SETPILEINDEX, qel::InOut(shootCellPile), shotCell, result == naval::kMiss ? Number(-1) : hitShipNumber);
    switch (result) {
        case naval::kMiss: Effetploouuufff(nullptr); break;
        case naval::kHit:
            Effettouche(nullptr);
            CamTouche(nullptr);
            break;
        default:
            hitShip = Entry(shipPile, hitShipNumber);
            Effetcoule(nullptr);
            if (result == naval::kSunk) CamCoule(nullptr);
            break;
    }
    // After the opponent's last ship no turn follows: the match ends.
    if (result != naval::kLastSunk)
        lpi(STARTLOGIC, key(kAToiDeJouer), result == naval::kMiss ? 2500 : 5000, -1, qel::InOut(scratchValue));
    return true;
}

// ---------------------------------------------------------------- the catapult

void C::ReadShotObjects() {
    projectile = SceneObject(27);
    projectileCarrier = SceneObject(26);
    targetMarker = SceneObject(24);
    carrierRest1 = SceneObject(28);
    carrierRest2 = SceneObject(25);
    catapult1 = SceneObject(35);
    catapult2 = SceneObject(34);
}

bool C::CaVaFaireBoumSoon(_UNIPARAM*) {
    if (!surface) return false;
    ReadShotObjects();
    Attach(projectile, projectileCarrier);
    const bool incoming = Is(shooterSide, 0);
    if (incoming) FaitBougerCamTir2(nullptr);
    // The marker stays 55 above the target square, on its own.
    PlaceAt(targetMarker, incoming ? incomingSquare : clickedSquare, 0, 55, 0);
    Detach(targetMarker);
    Attach(projectileCarrier, incoming ? carrierRest1 : carrierRest2);
    lpi(SETPARENT, projectileCarrier, incoming ? catapult1 : catapult2);
    if (incoming) Sound(kSoundLoaded, 80);
    lpi(STARTLOGIC, key(incoming ? kBougeCata1 : kBougeCata2), 1000, -1, QelData());
    return true;
}

bool C::SwingCatapult(int32_t ownKey, const QelData& catapult, int32_t launchPivot) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(ownKey));
    workObject = SceneObject(launchPivot);
    Attach(catapult, workObject);
    lpi(STARTANIMROTATE, catapult, 0, 1, 0, -70, 1, 0.3, 2, 1, qel::InOut(catapultSwing), QelData());
    Sound(kSoundSwing1, 50);
    Sound(kSoundSwing2, 50);
    lpi(STARTLOGIC, key(kCaVaFaireBoum), 250, -1, QelData());
    return true;
}

bool C::BougeCata1(_UNIPARAM*) { return SwingCatapult(kBougeCata1, catapult1, 5); }
bool C::BougeCata2(_UNIPARAM*) { return SwingCatapult(kBougeCata2, catapult2, 58); }

// Launch and flight: the carrier glides onto the marker in 2 s while the projectile rises and
// falls above it; the catapult swings back and the landing is resolved when the carrier arrives.
bool C::CaVaFaireBoum(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCaVaFaireBoum));
    projectileSpin = SceneObject(56);
    lpi(STARTANIMROTATE, projectileSpin, 0, 0, 1, 360, 1, 1, 1, 2, QelData(), QelData());
    const bool incoming = Is(shooterSide, 0);
    const QelData& catapult = incoming ? catapult1 : catapult2;
    lpi(SETPARENT, projectileSpin, projectile);
    lpi(SETPARENT, projectileCarrier, targetMarker);
    lpi(GETPOSITION, projectileCarrier, 3, qel::InOut(carrierOffsetX), qel::InOut(carrierOffsetY),
        qel::InOut(carrierOffsetZ));
    lpi(STARTANIMTRANSLATE, projectileCarrier, -carrierOffsetX, -carrierOffsetY, -carrierOffsetZ, 2, 1, 1, QelData(),
        QelData());
    lpi(STARTANIMTRANSLATE2, projectile, 0, 1000, 0, 1, 10, 1, QelData(), QelData());
    lpi(STOPANIMPROC, catapult, 1, qel::InOut(catapultSwing));
    workObject = SceneObject(incoming ? 6 : 59);
    Attach(catapult, workObject);
    lpi(STARTANIMROTATE, catapult, 0, 1, 0, 70, 1, 0.5, 2, 1, qel::InOut(catapultSwing), QelData());
    lpi(STARTLOGIC, key(incoming ? kEffetTir2 : kEffetRetour2), 2000, -1, QelData());
    Sound(kSoundFlight, 50, 50, 80);
    return true;
}
