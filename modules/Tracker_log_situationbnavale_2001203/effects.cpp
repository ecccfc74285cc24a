// What a landing shows: the splash of a miss, the burst of a hit with its camera shake and
// burning, the sinking of a ship on either board, the pools of fire and smoke that are lent to
// struck ships and squares and given back, and the defeat.
#include "room_values.h"
#include "camera_shake.h"
#include "naval_battle_signals.h"

using namespace bnavale;

namespace naval = qel::shared::naval_battle;

namespace {
// Homes of the pools and the sinking blast in objectPile.
constexpr int32_t kFireHome = 14, kSmokeHome = 47, kBlast1 = 36, kBlast2 = 37;
constexpr int32_t kFireTracker = 20, kSmokeTracker = 30;
}  // namespace

// ---------------------------------------------------------------- splash and hit

bool C::Effetploouuufff(_UNIPARAM*) {
    if (!surface) return false;
    effectEmitter1 = SceneObject(13);
    effectEmitter2 = SceneObject(43);
    effectEmitter3 = SceneObject(42);
    const QelData square = ShotSquare();
    for (const QelData* e : {&effectEmitter1, &effectEmitter2, &effectEmitter3}) lpi(SETPARENT, *e, square);
    colourSquare = square;
    squareRed = Number(0);
    squareGreen = Number(1);
    squareBlue = Number(1);
    ColoreCaseTouche(nullptr);
    for (const QelData* e : {&effectEmitter1, &effectEmitter2, &effectEmitter3}) lpi(SETPOSITION, *e, 5, 0, 5000, 0);
    Light(effectEmitter1, 1000);
    Light(effectEmitter2, 150000);
    Light(effectEmitter3, 1000);
    lpi(STARTLOGIC, key(kStopEffetParticle), 100, -1, qel::InOut(scratchValue));
    Sound(kSoundSplash, 50);
    Label(7, 11, 50, Number(16742520), 0.5, 0.9, 2000);
    return true;
}

bool C::Effettouche(_UNIPARAM*) {
    if (!surface) return false;
    Label(7, 12, 50, Number(7274350), 0.5, 0.9, 2000);
    effectEmitter1 = SceneObject(12);
    effectEmitter2 = SceneObject(46);
    effectEmitter3 = SceneObject(45);
    effectEmitter4 = SceneObject(44);
    effectEmitter5 = SceneObject(57);
    const QelData* emitters[] = {&effectEmitter1, &effectEmitter2, &effectEmitter3, &effectEmitter4, &effectEmitter5};
    const QelData square = ShotSquare();
    for (const QelData* e : emitters) lpi(SETPARENT, *e, square);
    colourSquare = square;
    squareRed = Number(1);
    squareGreen = Number(0);
    squareBlue = Number(0);
    ColoreCaseTouche(nullptr);
    for (const QelData* e : emitters) lpi(SETPOSITION, *e, 5, 0, 10000, 0);
    for (const QelData* e : emitters) Light(*e, 1000);
    lpi(STARTLOGIC, key(kStopEffetParticle2), 100, -1, qel::InOut(scratchValue));
    Sound(kSoundHit1, 20);
    Sound(kSoundHit2, 70);
    Sound(kSoundHit3, 60);
    // A plain hit starts burning a little later; a sinking burns at once.
    if (Is(shotResult, naval::kHit))
        lpi(STARTLOGIC, key(kEffetParticleBrule), 700, -1, qel::InOut(scratchValue));
    else
        EffetParticleBrule(nullptr);
    lpi(SETCAMVIBRPARAMS, 300, 300, 0);
    lpi(STARTLOGIC, key(kStopVibrCam), 500, -1, qel::InOut(scratchValue));
    return true;
}

bool C::StopVibrCam(_UNIPARAM*) { return qel::shared::StopCameraShake(*this, kStopVibrCam); }

// ---------------------------------------------------------------- burning and sinking

// One fire and one smoke group from the pools go where the shot landed: on the own ship, or on
// the target board's square. Both slots are taken before either is placed; a full pool gives
// nothing.
bool C::EffetParticleBrule(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEffetParticleBrule));
    for (fireIndex = Number(1); fireIndex < Number(21); fireIndex = fireIndex + Number(1)) {
        colourSquare = Entry(firePool, fireIndex);
        workEntry = Entry(firePoolInUse, fireIndex);
        if (Is(workEntry, 0)) {
            lpi(SETPILEINDEX, qel::InOut(firePoolInUse), fireIndex, 1);
            break;
        }
    }
    for (shipIndex = Number(1); shipIndex < Number(21); shipIndex = shipIndex + Number(1)) {
        smokeGroup = Entry(smokePool, shipIndex);
        smokeEntryInUse = Entry(smokePoolInUse, shipIndex);
        if (Is(smokeEntryInUse, 0)) {
            lpi(SETPILEINDEX, qel::InOut(smokePoolInUse), shipIndex, 1);
            break;
        }
    }
    const bool ownBoard = Is(shooterSide, 0);
    auto place = [&](const QelData& effect) {
        PlaceAt(effect, ownBoard ? incomingSquare : clickedSquare, 0, 0, 0);
        if (ownBoard) lpi(SETPARENT, effect, hitShip);  // it rides on the ship
    };
    if (fireIndex < Number(21)) {
        place(colourSquare);
        Light(colourSquare, 50000);
        colourSquare = qel::NoObject();
    }
    if (shipIndex < Number(21)) {
        place(smokeGroup);
        lpi(ITER, smokeGroup, key(kActiveFume));
        smokeGroup = qel::NoObject();
    }
    return true;
}

bool C::Effetcoule(_UNIPARAM*) {
    if (!surface) return false;
    Effettouche(nullptr);
    for (shipIndex = Number(1); shipIndex < Number(6); shipIndex = shipIndex + Number(1)) {
        workObject = Entry(shipPile, shipIndex);
        if (hitShip == workObject) break;
    }
    // A ship not in the pile keeps the effects of the previous sinking.
    if (shipIndex < Number(6)) {
        currentObject = Entry(fleetSinkEffectPile, shipIndex);
        fleetSinkEffect = currentObject;
        workObject2 = Entry(shootSinkEffectPile, shipIndex);
        shootSinkEffect = workObject2;
    }
    if (Is(shooterSide, 0)) {
        PlaceAt(fleetSinkEffect, hitShip, 0, 0, 0);
        lpi(SETPARENT, fleetSinkEffect, incomingSquare);  // it stays while the ship goes down
        lpi(STARTANIMROTATE, hitShip, 0, 0, 1, 40, 1, 1, 2, 1, QelData(), QelData());
        lpi(STARTANIMTRANSLATE, hitShip, 0, -90000, 0, 1, 2, 1, QelData(), QelData());
    }
    Sound(kSoundSinking1, 50);
    Sound(kSoundSinking2, 70);
    Sound(kSoundSinking3, 80);
    lpi(STARTLOGIC, key(kEffetCoule2), 1200, -1, qel::InOut(scratchValue));
    return true;
}

// A blast of 100 ms placed 50 above an anchor; the blast stays where it was put.
void C::Blast(const QelData& anchor, QelData& blast, int32_t entry) {
    blast = SceneObject(entry);
    PlaceAt(blast, anchor, 0, 50, 0);
    Detach(blast);
    Light(blast, 1000);
}

bool C::EffetCoule2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEffetCoule2));
    lpi(DISPLAYLABEL, 8, qel::NoId(), 13, QelData(), QelData(), 50, 66047, 0.5, 0.85, 6, 2000);
    if (Is(shooterSide, 0)) {
        Blast(hitShip, bigBlast1, kBlast1);
        Blast(hitShip, bigBlast2, kBlast2);
        lpi(STARTLOGIC, key(kStopMegaBoum), 100, -1, qel::InOut(scratchValue));
        ShowHide(hitShip, 2, 1000);
        lpi(GETTRACKER, hitShip, kFireTracker, qel::InOut(fireHolder));
        lpi(GETTRACKER, hitShip, kSmokeTracker, qel::InOut(smokeHolder));
        lpi(ITER, smokeHolder, key(kReposeParticle2));
        lpi(ITER, fireHolder, key(kReposeParticle));
        Light(fleetSinkEffect, 50000);
        if (Is(shotResult, naval::kLastSunk)) {
            lpi(STARTLOGIC, key(kPerdu), 2000, -1, qel::InOut(scratchValue));
            lpi(STOPLOGIC, key(kShowaitFire));
        }
    } else {
        SinkOnTargetBoard();
    }
    Sound(kSoundSunk, 50);
    return true;
}

// The opponent's ship went down on the target board, which shows no ships: its sinking effect
// stands at the ship's centre, turned when the ship lay along its column, and what burns on
// its cells is given back.
void C::SinkOnTargetBoard() {
    const QelData* anchor = &workObject;
    if (Is(shipIndex, 5) || Is(shipIndex, 4)) {
        workObject = Entry(shootSquarePile, shotCell);
        PlaceAt(shootSinkEffect, workObject, 0, 50, 0);
        Detach(shootSinkEffect);
        Light(shootSinkEffect, 50000);
    } else {
        // The ship's cells stand first, greatest first, then the five zeros put in before them.
        sunkSquares = QelData();
        for (loopCounter = Number(1); loopCounter < Number(6); loopCounter = loopCounter + Number(1))
            sunkSquares.AddPile(Number(0));
        for (squareCounter = Number(1); squareCounter < Number(82); squareCounter = squareCounter + Number(1)) {
            workEntry = Entry(shootCellPile, squareCounter);
            if (workEntry == hitShipNumber) sunkSquares.AddPile(squareCounter);
        }
        lpi(MAXPILE, sunkSquares, qel::InOut(loopCounter), qel::InOut(sunkSquareLast));
        sunkSquareFirst = Number(81);
        for (squareCounter = Number(1); squareCounter < Number(6); squareCounter = squareCounter + Number(1)) {
            sunkSquareMiddle = Entry(sunkSquares, squareCounter);
            if (sunkSquareMiddle < sunkSquareFirst && !Is(sunkSquareMiddle, 0)) sunkSquareFirst = sunkSquareMiddle;
        }
        sunkSquareMiddle = (sunkSquareFirst + sunkSquareLast) / Number(2);
        workEntry = Entry(shootSquarePile, sunkSquareMiddle);
        cellCounter = sunkSquareLast - sunkSquareFirst;
        PlaceAt(shootSinkEffect, workEntry, 0, 50, 0);
        // Along its row the span is 4 or 2, along its column 36 or 18.
        const bool alongColumn = (Is(shipIndex, 1) && cellCounter > Number(4)) ||
                                 ((Is(shipIndex, 2) || Is(shipIndex, 3)) && cellCounter > Number(2));
        if (alongColumn) lpi(STARTANIMROTATE, shootSinkEffect, 0, 1, 0, 90, 1, 0, 999, 1, QelData(), QelData());
        Detach(shootSinkEffect);
        Light(shootSinkEffect, 50000);
        anchor = &workEntry;
    }
    Blast(*anchor, bigBlast2, kBlast2);
    Blast(*anchor, bigBlast1, kBlast1);
    lpi(STARTLOGIC, key(kStopMegaBoum), 100, -1, qel::InOut(scratchValue));
    for (squareCounter = Number(1); squareCounter < Number(82); squareCounter = squareCounter + Number(1)) {
        workEntry = Entry(shootCellPile, squareCounter);
        if (!(workEntry == hitShipNumber)) continue;
        workValue = Entry(shootSquarePile, squareCounter);
        lpi(ITER, workValue, key(kReposeParticle));
        lpi(GETTRACKER, workValue, kSmokeTracker, qel::InOut(smokeHolder));
        lpi(ITER, smokeHolder, key(kReposeParticle2));
    }
}

// ---------------------------------------------------------------- pools and teardown

// The walkers act on particle systems only; any other child of the object is passed over.
bool C::IsParticleSystem(const QelData& element) {
    lpi(TYPEOBJET, element, qel::InOut(objectKind), qel::InOut(objectKind2));
    return objectKind == QelData(qel::KID_SYS_PARTICLES, IDT_KID);
}

bool C::ActiveFume(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& element = qel::Arg(p, 0);
    if (IsParticleSystem(element)) Light(element, 100000);
    return true;
}

// A fire goes home and its slot is freed where the fire is found in the pool.
bool C::ReposeParticle(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData element = qel::Arg(p, 0);
    if (!IsParticleSystem(element)) return true;
    Light(element, 0);
    workObject = SceneObject(kFireHome);
    lpi(SETPARENT, element, workObject);
    lpi(CHECKPILE, firePool, kPoolSize, element, qel::InOut(workEntry));
    lpi(SETPILEINDEX, qel::InOut(firePoolInUse), workEntry, 0);
    return true;
}

// A smoke system goes back into its group, the group home; the group's slot is freed.
bool C::ReposeParticle2(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData element = qel::Arg(p, 0);
    if (!IsParticleSystem(element)) return true;
    Light(element, 0);
    workObject = SceneObject(kSmokeHome);
    lpi(SETPARENT, smokeHolder, workObject);
    Attach(element, smokeHolder);
    lpi(CHECKPILE, smokePool, kPoolSize, smokeHolder, qel::InOut(workEntry));
    lpi(SETPILEINDEX, qel::InOut(smokePoolInUse), workEntry, 0);
    return true;
}

// The board reset walks each smoke group with the group in workEntry.
bool C::StopParticle(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData element = qel::Arg(p, 0);
    if (!IsParticleSystem(element)) return true;
    Light(element, 0);
    Attach(element, workEntry);
    return true;
}

bool C::StopMegaBoum(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kStopMegaBoum));
    Light(bigBlast1, 0);
    Light(bigBlast2, 0);
    return true;
}

bool C::StopEffetParticle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kStopEffetParticle));
    for (const QelData* e : {&effectEmitter1, &effectEmitter2, &effectEmitter3}) Light(*e, 0);
    return true;
}

bool C::StopEffetParticle2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kStopEffetParticle2));
    for (const QelData* e : {&effectEmitter1, &effectEmitter2, &effectEmitter3, &effectEmitter4, &effectEmitter5})
        Light(*e, 0);
    return true;
}

bool C::Perdu(_UNIPARAM*) {
    if (!surface) return false;
    matchResult = Number(0);
    AffichResult(nullptr);
    lpi(STOPLOGIC, key(kPerdu));
    return true;
}
