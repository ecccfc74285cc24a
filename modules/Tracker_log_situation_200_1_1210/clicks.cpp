// The click dispatcher and its branches: pieces, the instrument's start button and keys, the
// model, the catapult controls, the dismantle button, the wagon buttons and the glutton.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::lpi;
using namespace room1210;

namespace {
// The wagon buttons: where the wagon must stand, its move, the shot and the end of the trip.
struct WagonTrip {
    double requiredPosition;
    int32_t button;
    double dy, dz;
    int32_t shotKey, endKey;
};
constexpr WagonTrip kToStock{6, kWagonForwardButton, -710, -6900, C::kfilmeStock, C::kFinAvanceWagon};
constexpr WagonTrip kToCatapult{1, kWagonBackButton, 710, 6900, C::kfilmeCatapulte, C::kFinReculeWagon};
constexpr double kWagonTripSeconds = 3;
constexpr double kWagonShotMs = 5000;
constexpr double kInstrumentShotMs = 20000;
constexpr double kTurnStep = 15;

bool (C::*const kKeyNotes[])(_UNIPARAM*) = {&C::SonneNote1, &C::SonneNote2, &C::SonneNote3, &C::SonneNote4,
                                             &C::SonneNote5, &C::SonneNote6, &C::SonneNote7};
}  // namespace

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(clickLock, 0)) return true;  // dropped: no sound, no change, no timer
    clickLock = QelData(1.0);
    scratchObject1 = qel::ByValue(clickedObject);
    clickIndex = QelData(-1.0);
    lpi(CHECKPILE, clickObjects, kLookupLength, scratchObject1, qel::InOut(clickIndex));
    const int32_t position = qel::Case(clickIndex);
    // An object outside the click pile (position 0) has no branch: it only holds the lock.
    if (position >= 1 && clickIndex <= pieceCount) {
        PieceClick();
    } else {
        switch (position) {
            case 11: StartTune(); break;
            case 12: ModelHop(); break;
            case 16:
                SonneNote8(nullptr);
                TestSequence(nullptr);
                break;
            case 17: Turn(kCatapults[0], -kTurnStep); break;
            case 18: Turn(kCatapults[0], kTurnStep); break;
            case 19: Lever(kCatapults[0]); break;
            case 20: Dismantle(); break;
            case 21: WagonButton(true); break;
            case 22: WagonButton(false); break;
            case 23: case 24: case 25: case 26: case 27: case 28: case 29:
                (this->*kKeyNotes[position - 23])(nullptr);
                TestSequence(nullptr);
                break;
            case 30: GluttonHop(); break;
            case 31: Turn(kCatapults[1], -kTurnStep); break;
            case 32: Turn(kCatapults[1], kTurnStep); break;
            case 33: Lever(kCatapults[1]); break;
            case 34: Turn(kCatapults[2], -kTurnStep); break;
            case 35: Turn(kCatapults[2], kTurnStep); break;
            case 36: Lever(kCatapults[2]); break;
            default: break;  // 13 to 15 and anything past 36: the lock only
        }
    }
    StartAfter(kfinCollision, kClickLockMs);
    return true;
}

// Position 11: the instrument's start button is pressed on every click; a tune starts only
// while none plays, after the camera has turned to the instrument.
void C::StartTune() {
    Take(scratchObject1, kInstrumentControl);
    Press(scratchObject1);
    if (!Is(tunePlaying, 0)) {
        Refusal();
        return;
    }
    tunePlaying = QelData(1.0);
    shotHoldTime = QelData(kInstrumentShotMs);
    filmeInstrumentMusique(nullptr);
    ClickSound();
    const bool firstPhrases = Is(melodyStage1, 0) || Is(melodyStage2, 0);
    StartAfter(firstPhrases ? kMelodie1 : kMelodie3, kTuneDelayMs);
}

// Position 12: a hop while the model does not hop already; a refused click makes no sound.
void C::ModelHop() {
    if (!Is(modelHopBusy, 0)) return;
    modelHopBusy = QelData(1.0);
    Take(scratchObject1, kModel);
    Translate(scratchObject1, 0, 50, 0, 0.1, kShortMove, key(kfinSautMaquette));
    ClickSound();
}

// Position 30.
void C::GluttonHop() {
    if (!Is(gluttonHopBusy, 0)) return;
    gluttonHopBusy = QelData(1.0);
    Take(scratchObject1, kGlutton);
    Translate(scratchObject1, 0, 20, 0, 0.1, kShortMove, key(kfinSautGlouton));
    PlaySound(kGluttonSound, 25, 100, nullptr);  // keeps no handle
}

// Position 20: while catapult 1 is incomplete, every click takes the mounted pieces off.
void C::Dismantle() {
    if (!Is(catapult1Complete, 0)) {
        Refusal();
        return;
    }
    ClickSound();
    Take(scratchObject1, kDismantleButton);
    Press(scratchObject1);
    DemonteCatapultePhase1(nullptr);
}

// Positions 21 and 22: the wagon shuttles between the stock and catapult 1; the trip ends for the
// pieces 1000 ms after the click, while the wagon still moves.
void C::WagonButton(bool forward) {
    const WagonTrip& t = forward ? kToStock : kToCatapult;
    if (!(Is(wagonBusy, 0) && Is(wagonPosition, t.requiredPosition))) {
        Refusal();
        return;
    }
    wagonBusy = QelData(1.0);
    Take(scratchObject1, kWagon);
    Translate(scratchObject1, 0, t.dy, t.dz, kWagonTripSeconds, kLongMove, QelData());
    Take(scratchObject3, t.button);
    Press(scratchObject3);
    ClickSound();
    PlaySound(kWagonSound, 25, 100, &soundHandle);
    shotHoldTime = QelData(kWagonShotMs);
    if (forward)
        filmeStock(nullptr);
    else
        filmeCatapulte(nullptr);
    StartAfter(t.endKey, kWagonTripEndMs);
}

// ---------------------------------------------------------------- catapult controls

// A turn by one step: the turntable and its gear (three times the step the other way); the
// heading stays within 0 to 359.
void C::Turn(const Catapult& c, double step) {
    if (c.needsAssembly && !Is(catapult1Complete, 1)) return;
    if (!Is(turnBusy, 0)) return;
    Take(scratchObject1, c.turntable);
    Take(scratchObject2, c.gear);
    turnBusy = QelData(1.0);
    scratchValue1 = QelData(step);
    scratchValue2 = -scratchValue1 * QelData(3.0);
    Rotate(scratchObject1, 0, 1, 0, scratchValue1, 0.5, key(kfinRotationCatapulte));
    Rotate(scratchObject2, 0, 1, 0, scratchValue2, 0.5, QelData());
    QelData& heading = this->*c.heading;
    heading = heading + scratchValue1;
    if (step < 0) {
        if (heading < QelData(0.0)) heading = QelData(360.0) + heading;
    } else if (heading >= QelData(360.0)) {
        heading = heading - QelData(360.0);
    }
    Take(scratchObject3, step < 0 ? c.turnLeftButton : c.turnRightButton);
    Press(scratchObject3);
    ClickSound();
}

// The arm lever: cocks an uncocked catapult, releases a cocked one when the permit is 12 (the
// arm's swing ends in the catapult's launch), else shows message 18 and refuses.
void C::Lever(const Catapult& c) {
    if (c.needsAssembly && !Is(catapult1Complete, 1)) {
        Take(scratchObject3, c.partC);
        Bounce(scratchObject3);
        Refusal();
        return;
    }
    if (!Is(armBusy, 0)) {
        Refusal();
        return;
    }
    QelData& cocked = this->*c.cocked;
    if (Is(cocked, 0)) {
        armBusy = QelData(1.0);
        cocked = QelData(1.0);
        Take(scratchObject1, c.partA);
        Take(scratchObject2, c.partB);
        Take(scratchObject3, c.partC);
        Take(scratchObject4, c.arm);
        scratchValue2 = QelData(-50.0);
        scratchValue3 = QelData(-50.0);
        scratchIndex2 = QelData(-100.0);
        scratchValue1 = -scratchValue2 * QelData(1.25);
        Rotate(scratchObject1, 0, 0, 1, scratchValue1, 0.5, key(kfinRotationBrasCatapulte));
        Rotate(scratchObject2, 1, 0, 0, scratchValue2, 0.5, QelData());
        Rotate(scratchObject3, 1, 0, 0, scratchValue3, 0.5, QelData());
        Rotate(scratchObject4, 1, 0, 0, scratchIndex2, 1, QelData());
        ClickSound();
        PlaySound(kCockingSound, 50, 100, &soundHandle);
    } else if (Is(cocked, 1) && Is(releasePermit, kReleasePermit)) {
        armBusy = QelData(1.0);
        cocked = QelData(0.0);
        scratchIndex2 = QelData(100.0);
        Take(scratchObject4, c.arm);
        Rotate(scratchObject4, 1, 0, 0, scratchIndex2, 0.1, key(c.launchKey));
        ClickSound();
    } else if (Is(cocked, 1)) {
        lpi(DISPLAYLABEL, 8, qel::NoId(), 18, qel::NoId(), -100, 40, 255, 0.05, 0.8, 0, 11000);
        Refusal();
    }
}

// ---------------------------------------------------------------- pieces

// Positions 1 to 10: piece k = clickIndex moves by its state and where the wagon stands. A piece
// that finds no free place bounces with the refusal sound; its state is written back either way.
void C::PieceClick() {
    const int32_t k = qel::Floor(clickIndex);
    pieceStates.PileEntry(k, pieceState);
    const int32_t state = qel::Case(pieceState);
    if (state == 2 && Is(wagonPosition, 1)) {
        RetourPieceStock(nullptr);  // it writes the state itself
        return;
    }
    const bool canMove = (state == 1 && Is(wagonPosition, 1)) || (state == 2 && Is(wagonPosition, 6));
    if (!canMove) {  // the wagon elsewhere, a mounted piece, or no state known
        Refusal();
        return;
    }
    if (!(state == 1 ? LoadOnWagon(k) : MountOnCatapult(k))) {
        Bounce(movingPiece);
        Refusal();
    }
    lpi(SETPILEINDEX, qel::InOut(pieceStates), clickIndex, pieceState);
}

// A stock piece onto the first free wagon place; a player standing by the stock place is taken
// to platform 1 first.
bool C::LoadOnWagon(int32_t k) {
    scratchIndex1 = QelData(3.0 * k - 2);
    Take(movingPiece, scratchIndex1);
    scratchIndex3 = scratchIndex1 + QelData(1.0);
    Take(scratchObject1, scratchIndex3);
    lpi(GETDISTANCE2D, player, scratchObject1, qel::InOut(playerDistance));
    if (playerDistance < QelData(kStockReach)) {
        Take(destinationParent, kPlatformObject[0]);
        Reposition(nullptr);
    }
    pieceScale = QelData(0.5);
    for (size_t j = 0; j < kWagonPlaces.size(); ++j) {
        QelData& place = this->*kWagonPlaces[j];
        if (!Is(place, 0)) continue;
        Take(destinationParent, kWagonPlaceBefore + static_cast<int32_t>(j) + 1);
        MouvementPiecePhase1(nullptr);
        place = QelData(static_cast<double>(k));
        pieceState = QelData(2.0);
        return true;
    }
    return false;
}

// A wagon piece onto the first free mount position (pieces 1 and 5 at scale 0.75); the marker
// goes to the next position, and after the tenth it disappears.
bool C::MountOnCatapult(int32_t k) {
    scratchIndex1 = QelData(3.0 * k - 2);
    Take(movingPiece, scratchIndex1);
    pieceScale = QelData(k == 1 || k == 5 ? 0.75 : 1.0);
    for (int32_t p = 1; p <= kMountPositions; ++p) {
        QelData& position = this->*kMountPosition[p - 1];
        if (!Is(position, 0)) continue;
        Take(destinationParent, kMountPositionOf * p);
        MontagePiece(nullptr);
        if (p < kMountPositions) {
            Take(nextMountPosition, kMountPositionOf * p + 3);
            if (p == 5) IndiquePieceSuivante(nullptr);
            StartAfter(kIndiquePieceSuivante, kNextPieceMs);
        } else {
            Take(scratchObject1, kNextPieceMarker);
            lpi(HIDE, qel::InOut(scratchObject1));
        }
        position = QelData(static_cast<double>(k));
        pieceState = QelData(3.0);
        return true;
    }
    return false;
}
