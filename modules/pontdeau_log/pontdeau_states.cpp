// The water bridge's switching, its states and the water sheet, and its effects.
#include "effect_values.h"
#include "pontdeau_log.h"
#include "working_effects.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cpontdeau_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;
using qel::shared::SetParticleRate;

// ---------------------------------------------------------------- switching and states

// The rising sequence, once bridgeMode and AID_1_360 say what the bridge rises on.
void C::Rise() {
    lpi(STARTANIM, key(kRiseAnim), 1, 0, 0.5, 1, 1, InOut(riseAnimHandle), QelData());
    lpi(STARTANIM, key(kFlowAnim), 0.2, 0, 1, 0, 1, InOut(flowAnimHandle), QelData());
    up = QelData(1.0);
    takeFlag = QelData(0.0);
    // Repeats until OffPontdeau stops it. The first run comes 5 s after the rise, so the water is
    // not raised at the moment of rising.
    lpi(STARTLOGIC, key(kTestPontdeau), 5000, -1, InOut(testTimer));
    StartFx(nullptr);
    // From here a switch is ignored until glouGlou clears the flag, a second later.
    busy = QelData(1.0);
}

// The height between the bridge and its anchor, both positions brought up to date.
void C::MeasureHeightGap() {
    lpi(UPDATEPOSITION, Own(), 1);
    lpi(UPDATEPOSITION, anchor, 1);
    // The caller must have checked the surface, since the anchor's height is read through it. A
    // bridge at 42 and an anchor at 47 give -5, which ABS turns into a gap of 5.
    heightGap = qel::ByValue(posY) - qel::AttributeOf(surface, anchor, AID_POS_Y);
    lpi(ABS, heightGap, InOut(heightGap));
}

// The switch: an up bridge comes down, a down one tries the anchor first and joining second. It
// answers true even when it refuses to move; false means there is no surface.
bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(busy, 0)) return true;
    if (!Is(up, 0)) {
        up = QelData(0.0);
        // OffPontdeau does not set this itself. StopFx clears it a second later, and until then a
        // new switch does nothing.
        busy = QelData(1.0);
        OffPontdeau(nullptr);
        return true;
    }
    lpi(UPDATEPARENT, Own());
    lpi(TYPEOBJET, qel::ByValue(parentObject), InOut(objectType), InOut(objectType2));
    if (objectType == key(kRefusedType) || qel::AttributeOf(surface, requestPlayer, AID_1_101) == Own()) return true;
    const QelData e;
    lpi(REQUET2, key(kAnchorClass), anchorSearchRange, e, 0, 0, 0, e, 0, e, 1, e, InOut(anchor));
    // Without an anchor there is no height to measure, so joining is tried at once.
    if (IsFree(anchor)) {
        PontdeauActif(nullptr);
        return true;
    }
    MeasureHeightGap();
    // The tolerance itself still counts: with 5 and an anchor at 47, a bridge at 52 rises and one
    // at 52.01 tries to join.
    if (heightGap <= qel::ByValue(heightTolerance)) {
        bridgeMode = QelData(1.0);
        attachedTo = Own();
        Rise();
    } else {
        PontdeauActif(nullptr);
    }
    return true;
}

// Joins a bridge that is up within reach.
bool C::PontdeauActif(_UNIPARAM*) {
    if (!surface) return false;
    const QelData e;
    // Reached from Marche, this bridge still has AID_1_433 at 0, so it does not match its own
    // search for a bridge with 1 there.
    lpi(REQUET2, key(kBridgeClass), qel::ByValue(reach), QelData(AID_1_433, IDT_AID), 1, 1, 0, e, 0, e, 1, e,
        InOut(joinedBridge));
    if (!IsFree(joinedBridge)) {
        attachedTo = joinedBridge;
        bridgeMode = QelData(2.0);
        Rise();
    } else {
        Show(15);
    }
    return true;
}

// Every 5000 ms while up: over an anchor it stays up only within the height tolerance.
bool C::TestPontdeau(_UNIPARAM*) {
    if (!surface) return false;
    // Mode 0 falls to the default, so a run that comes after the descent changes nothing.
    switch (qel::Case(bridgeMode)) {
        case 1:
            MeasureHeightGap();
            if (heightGap <= qel::ByValue(heightTolerance))
                ReleverNappe(nullptr);
            else
                OffPontdeau(nullptr);
            break;
        // A joined bridge measures no height: it may stand far from the anchor's level and depends
        // on the other bridge's notice instead.
        case 2: ReleverNappe(nullptr); break;
        default: break;
    }
    return true;
}

bool C::ReleverNappe(_UNIPARAM*) {
    if (!surface) return false;
    // A level of 250 goes to the first class of water as 2.5 and to the second as 250.
    scaledSheetLevel = qel::ByValue(sheetLevel) / QelData(100.0);
    const QelData level(AID_3_413, IDT_AID);
    lpi(PROXIPUT, key(kWaterClass1), -1, qel::ByValue(reach), level, scaledSheetLevel, 0, InOut(fxX));
    lpi(PROXIPUT, key(kWaterClass2), -1, qel::ByValue(reach), level, qel::ByValue(sheetLevel), 0, InOut(fxX));
    return true;
}

bool C::OffPontdeau(_UNIPARAM*) {
    if (!surface) return false;
    up = QelData(0.0);
    lpi(STOPANIM, InOut(flowAnimHandle));
    takeFlag = QelData(1.0);
    // Cleared together with the stop of the timer below, so that a late TestPontdeau neither
    // measures nor raises the water.
    bridgeMode = QelData(0.0);
    lpi(STARTANIM, key(kRiseAnim), 1, 0.5, 1, 1, 1, InOut(riseAnimHandle), QelData());
    // The bridges nearby learn that this one came down; the second class of water falls back.
    lpi(PROXIPUT, key(kBridgeClass), -1, qel::ByValue(reach), QelData(AID_3_477, IDT_AID), Own(), 0, InOut(fxX));
    lpi(PROXIPUT, key(kWaterClass2), -1, qel::ByValue(reach), QelData(AID_3_413, IDT_AID), -1, 0, InOut(fxX));
    lpi(STOPLOGIC, key(kTestPontdeau));
    // Slot 1 is left out: it gives a last burst further down, which StopFx ends.
    for (int32_t n = 2; n <= 5; ++n) SetParticleRate(*this, *Slot(n), 0);
    // The water sound must stop before the descent's sound is started, because both keep their
    // handle in soundHandle.
    lpi(SOUNDSTOP, InOut(soundHandle));
    lpi(SETPESANT, Own(), 1);
    // The three motions are stopped by their handles first; levelling and rescaling then reuse two
    // of those handles.
    lpi(STOPANIMPROC, Own(), 9, InOut(translateHandle));
    lpi(STOPANIMPROC, Own(), 1, InOut(rotateHandle));
    lpi(STOPANIMPROC, Own(), 2, InOut(scaleHandle));
    qel::shared::LevelRotation(*this, localUser, tiltAngle, rotateHandle);
    lpi(STARTANIMSCALE, Own(), restScaleX, restScaleY, restScaleZ, 0.1, 1, 1, InOut(scaleHandle), QelData());
    SetParticleRate(*this, particle1, 100000);
    lpi(SOUNDSTART, key(kRiseSound), 50, 50, 100, 0, InOut(soundHandle));
    lpi(STARTLOGIC, key(kStopFx), 1000, -1, InOut(fxTimer));
    return true;
}

// One second after rising: the running water and the three motions.
bool C::glouGlou(_UNIPARAM*) {
    if (!surface) return false;
    constexpr double kRates[] = {0, 120000, 120000, 50000, 100000};
    for (int32_t n = 1; n <= 5; ++n) SetParticleRate(*this, *Slot(n), kRates[n - 1]);
    lpi(SOUNDSTART, key(kWaterSound), 50, 50, 95, 1, InOut(soundHandle));
    // The timer would repeat, so the method stops it and runs once for each rise.
    lpi(STOPLOGIC, key(kGlouGlou));
    StartFxTrans(nullptr);
    StartFxRot(nullptr);
    StartFxScale(nullptr);
    busy = QelData(0.0);
    return true;
}

// Run by the engine with an object: a particle system goes to the slot of its order.
bool C::chercheParticle(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;
    const QelData& o = qel::Arg(p, 0);
    lpi(TYPEOBJET, o, InOut(objectType), InOut(objectType2));
    // An order outside 1 to 5 finds no slot, and a later system of the same order replaces the
    // earlier one.
    for (int32_t n = 1; n <= 5; ++n)
        if (objectType == QelData(qel::KID_SYS_PARTICLES, IDT_KID) &&
            qel::AttributeOf(surface, o, AID_1_293) == QelData(static_cast<double>(n)))
            *Slot(n) = o;
    return true;
}

// ---------------------------------------------------------------- effects

bool C::StartFx(_UNIPARAM*) {
    return qel::shared::StartFx(*this, particle1, {.rate = 40000, .soundIndex = kRiseSound, .nextKeyIndex = kGlouGlou},
                                soundHandle, fxTimer);
}

bool C::StopFx(_UNIPARAM*) {
    if (!surface) return false;
    SetParticleRate(*this, particle1, 0);
    lpi(STOPLOGIC, key(kStopFx));
    busy = QelData(0.0);
    return true;
}

bool C::StartFxTrans(_UNIPARAM*) {
    // The rise goes from 2 on a draw of 0 to 2 + 5 = 7 on a draw of 100.
    return qel::shared::StartFxTrans(
        *this, {up, motionChance, draw, bobRepeat, fxDuration, fxAmount, fxX, fxY, fxZ, translateHandle, fxRetryTimer},
        {.ownKeyIndex = kStartFxTrans, .riseSpan = 5, .riseBase = 2});
}

bool C::StartFxRot(_UNIPARAM*) { return qel::shared::StartFxRot(*this, fxX, fxY, fxZ, 5, rotateHandle); }

// A pulse of the scale along one axis, chosen by a draw; it runs this method again when it ends.
bool C::StartFxScale(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(up, 1)) return true;
    // Each run leaves a single way back into this method: the end of the animation, or the timer
    // started again below.
    lpi(STOPLOGIC, key(kStartFxScale));
    draw = QelData(Random100());
    if (draw <= qel::ByValue(motionChance)) {
        fxDuration = QelData(0.1);
        draw = QelData(Random100());
        // A draw of 0 gives 1.0, the rest scale, and a draw of 100 gives 1.2.
        fxAmount = draw / QelData(500.0) + QelData(1.0);
        draw = QelData(Random100());
        // The draw becomes 0 to 3: 30 gives 0.9 and picks x, 50 gives 1.5 and picks y, 100 gives 3
        // and picks z.
        draw = draw * QelData(3.0) / QelData(100.0);
        // Emptied first so that only the chosen axis holds a value; the other effects leave
        // numbers in these shared members.
        fxX = fxY = fxZ = QelData();
        lpi(GETSCALE, QelData(), InOut(restScaleX), InOut(restScaleY), InOut(restScaleZ));
        if (draw <= QelData(1.0))
            fxX = fxAmount * restScaleX;
        else if (draw <= QelData(2.0))
            fxY = fxAmount * restScaleY;
        else
            fxZ = fxAmount * restScaleZ;
        lpi(STARTANIMSCALE, Own(), fxX, fxY, fxZ, fxDuration, 9, 1, InOut(scaleHandle), key(kStartFxScale));
        lpi(SOUNDSTART, key(kScaleSound), 50, 50, 85, 0, InOut(scaleSoundHandle));
    } else {
        lpi(STARTLOGIC, key(kStartFxScale), 1000, -1, InOut(fxRetryTimer));
    }
    return true;
}
