// The courses and each race's set-up: the scene's timers and first count-down on loading, the
// four mounts painted, the three courses sunk and the chosen one raised, and at every start the
// racers, their piles, the mounts in play and the number of laps.
#include "race_script.h"

namespace {
// Sinking and raising use this same distance, so a sunk course comes back to its own height. The
// two must alternate: sunk twice, an element lies 24000 down and one raise brings it only halfway.
constexpr double kCourseDepth = 12000;
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    Start(kGestion, 1000);
    Start(kChronoAffich, 1000);
    Start(kChronoRecalLocal, 5000);
    Start(kGestionAmbiance, 60000, logicTimerRef);
    Start(kAttenteDepart, 3100);
    qel::shared::FirstCountdown(*this, kRace);
    qel::shared::DressMounts(*this, kRace);
    // Publish sends its values through netObject, which InitialValues leaves at zero, so it has to
    // be fetched before the first race ends.
    AID_OBJECT_PILE.PileEntry(7, netObject);
    lpi(NETSETDND, 0);
    return true;
}

// Lowers every element of a pile at once, without an animation, and leaves it hidden whatever
// showFirst says. The height is read and written between the two UPDATEPOSITION calls, 1 before
// and 2 after; a height of 500 becomes -11500. courseObject is overwritten on the way.
void C::SinkCourseElements(QelData& pile, bool showFirst) {
    qel::shared::CountPile(*this, pile, pileSizeResult1, pileSizeResult2);
    ScriptLoop(pileIndex, pileSizeResult2, [&](int32_t i) {
        pile.PileEntry(i, courseObject);
        if (showFirst) lpi(SHOW, InOut(courseObject));
        lpi(UPDATEPOSITION, courseObject, 1);
        const QelData y = qel::AttributeOf(surface, courseObject, aid::AID_POS_Y);
        qel::SetAttributeOf(surface, courseObject, aid::AID_POS_Y, y - QelData(kCourseDepth));
        lpi(UPDATEPOSITION, courseObject, 2);
        lpi(HIDE, InOut(courseObject));
    });
}

bool C::LogicActivatePerso(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    SinkCourseElements(extraPile9, false);  // the main element of every course (AID_4_567)
    // The elements have to sink before the switch below puts the chosen course's pile in
    // AID_4_591. A course number outside 1 to 3 keeps the pile as it is, and InitParcours raises
    // those same elements again.
    SinkCourseElements(AID_4_591, true);
    switch (Case(AID_1_567)) {
        case 1: AID_4_591 = ByValue(extraPile4); break;
        case 2: AID_4_591 = ByValue(extraPile6); break;
        case 3: AID_4_591 = ByValue(extraPile8); break;
        default: break;
    }
    InitParcours(nullptr);
    return true;
}

// Works on the course still named by AID_1_567 and AID_4_591, so ActuEvFromExt calls it before
// changing either. The main element goes down by animation while the others sink at once.
bool C::HideCourse(_UNIPARAM*) {
    if (!surface) return false;
    // A handle other than 0 means that the sound is already running, so it is not started a second
    // time.
    if (Is(courseSoundHandle, 0))
        lpi(SOUNDSTART2, key(kCourseSound), 50, 50, 100, 1, 0, 500, InOut(courseSoundHandle));
    Start(kStopSound, 4000, workValue2);
    extraPile9.PileEntry(Floor(AID_1_567), courseObject);
    lpi(SHOW, InOut(courseObject));
    lpi(STARTANIMTRANSLATE, courseObject, 0, -kCourseDepth, 0, 4, 1, 1, InOut(courseAnimValue), QelData());
    SinkCourseElements(AID_4_591, true);
    return true;
}

bool C::InitParcours(_UNIPARAM*) {
    if (!surface) return false;
    // Works on whatever courseObject holds, so each call needs a PileEntry just before it.
    auto raise = [&] {
        lpi(SHOW, InOut(courseObject));
        lpi(STARTANIMTRANSLATE, courseObject, 0, kCourseDepth, 0, 4, 1, 1, InOut(courseAnimValue), QelData());
    };
    extraPile9.PileEntry(Floor(AID_1_567), courseObject);
    raise();
    qel::shared::CountPile(*this, AID_4_591, pileSizeResult1, pileSizeResult2);
    ScriptLoop(pileIndex, pileSizeResult2, [&](int32_t i) {
        AID_4_591.PileEntry(i, courseObject);
        raise();
        qel::SetAttributeOf(surface, courseObject, aid::AID_ACTION, QelData(3.0));
    });
    return true;
}

// Resets the race and settles lapCount, which Gestion publishes right after this call.
bool C::InitCourse(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::ResetRace(*this, kRace);
    AID_OBJECT_PILE.PileEntry(3, pileElement);
    currentSlot = kZero;
    AID_4_702.PileEntry(1, currentSlot);
    AID_OBJECT_PILE.PileEntry(1, currentObject);  // the solo-race object
    if (Is(racerCount, 1) && currentSlot == localUser) {  // the local player races alone
        lapCount = lapCountDefault;
        if constexpr (kSecondBuild) {
            lpi(SHOW, InOut(currentObject));
            qel::SetAttributeOf(surface, currentObject, aid::AID_ACTION, QelData(3.0));
        }
        return true;
    }
    lpi(GETNETINFO, InOut(scratchValue1), InOut(scratchValue2));
    // A race that is not the local player's solo has 4 laps when GETNETINFO gives a first value
    // other than 0 and a second of 3, and otherwise 2.
    lapCount = !Is(scratchValue1, 0) && Is(scratchValue2, 3) ? lapCountLong : lapCountShort;
    lpi(HIDE, InOut(currentObject));
    qel::SetAttributeOf(surface, currentObject, aid::AID_ACTION, QelData(4.0));
    return true;
}

// ---------------------------------------------------------------- start wait and race clock

bool C::AttenteDepart(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::GatherRacers(*this, kRace);
    // Gestion also lowers this flag when it moves the gate back. Whichever runs first clears it,
    // so the other leaves the gate where it is.
    if (Is(startLaunched, 1)) {
        MoveGate(480);
        startLaunched = kZero;
    }
    CheckPitukai(nullptr);
    return true;
}

bool C::ChronoAffich(_UNIPARAM*) { return qel::shared::RaceClockTick(*this, kRace); }
bool C::ChronoRecalLocal(_UNIPARAM*) { return qel::shared::PublishRaceClock(*this, kRace); }
bool C::ActuJoueur(_UNIPARAM*) { return qel::shared::ActuJoueur(*this, kRace); }
