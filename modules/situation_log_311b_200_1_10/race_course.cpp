// The courses and each race's set-up: the scene's timers and first count-down on loading, the
// four mounts painted, the three courses sunk and the chosen one raised, and at every start the
// racers, their piles, the mounts in play and the number of laps.
#include "race_script.h"

namespace {
// The colours of the mounts: kind 1 for all four, kind 2 for the first three.
struct Colour {
    double first[5], second[5];
};
constexpr Colour kKind1[4] = {
    {{0.5, 0.45, 0.65, 1, 1}, {0, 0, 0, 1, 1}},
    {{0.5, 0.45, 0.65, 1, 1}, {0.31, 0.23, 0.69, 1, 1}},
    {{0.5, 0.45, 0.65, 1, 1}, {0, 0, 0, 1, 1}},
    {{0.5, 0.45, 0.65, 1, 1}, {0.5, 1, 0.65, 1, 1}},
};
constexpr Colour kKind2[3] = {
    {{0.08, 0.1, 0.2, 1, 119.542}, {0.1, 0.05, 0, 1, 2}},
    {{0.08, 0.1, 0.2, 1, 119.542}, {0.26, 0.11, 1, 1, 5}},
    {{0.08, 0.1, 0.2, 1, 119.542}, {0.7, 0.5, 1, 1, 10}},
};
constexpr double kCourseDepth = 12000;
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    Start(kGestion, 1000);
    Start(kChronoAffich, 1000);
    Start(kChronoRecalLocal, 5000);
    Start(kGestionAmbiance, 60000, logicTimerRef);
    Start(kAttenteDepart, 3100);
    if (Is(raceClock, -99999)) {  // no count-down set here nor brought back by the load
        qel::shared::CountPile(*this, AID_PLAYER_SLOTS, pileSizeResult1, slotCount);
        previousRacerCount = racerCount;
        AID_4_702 = ByValue(AID_PLAYER_SLOTS);
        StartCountdown(slotCount > kOne ? countdownB : countdownA);
    }
    for (int32_t i = 1; i <= 4; ++i) {
        AID_4_690.PileEntry(i, currentObject);
        auto paint = [&](double kind, const Colour& c) {
            const double* a = c.first;
            const double* b = c.second;
            lpi(STARTANIMCOLOR, currentObject, -1, -1, -1, kind, a[0], a[1], a[2], a[3], a[4], b[0], b[1], b[2], b[3],
                b[4], 0.5, 1, 1, QelData(), QelData());
        };
        paint(1, kKind1[i - 1]);
        if (i <= 3) paint(2, kKind2[i - 1]);
        lpi(STARTANIMSCALE, currentObject, 2, 2, 2.3, -1, 1, 1, QelData(), QelData());
    }
    AID_OBJECT_PILE.PileEntry(7, netObject);
    lpi(NETSETDND, 0);
    return true;
}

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

bool C::HideCourse(_UNIPARAM*) {
    if (!surface) return false;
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

bool C::InitCourse(_UNIPARAM*) {
    if (!surface) return false;
    racerCount = slotCount;
    AID_4_702 = ByValue(AID_PLAYER_SLOTS);
    ScriptLoop(pileIndex, racerCount, [&](int32_t) {
        lpi(SETPILEINDEX, InOut(AID_4_654), pileIndex, 0);
        lpi(SETPILEINDEX, InOut(AID_4_264), pileIndex, -1);
        lpi(SETPILEINDEX, InOut(AID_4_265), pileIndex, -1);
        lpi(SETPILEINDEX, InOut(AID_RANKING), pileIndex, 0);
    });
    AID_OBJECT_PILE.PileEntry(3, pileElement);
    ScriptLoop(pileIndex, maxRacers, [&](int32_t) { lpi(SETPILEINDEX, InOut(AID_SHADOW_LIGHTS_2), pileIndex, 1); });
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
    lapCount = !Is(scratchValue1, 0) && Is(scratchValue2, 3) ? lapCountLong : lapCountShort;
    lpi(HIDE, InOut(currentObject));
    qel::SetAttributeOf(surface, currentObject, aid::AID_ACTION, QelData(4.0));
    return true;
}

// ---------------------------------------------------------------- start wait and race clock

bool C::AttenteDepart(_UNIPARAM*) {
    if (!surface) return false;
    raceState = kZero;
    qel::shared::CountPile(*this, AID_PLAYER_SLOTS, pileSizeResult1, slotCount);
    racerCount = slotCount;
    if (!(racerCount == previousRacerCount)) {
        if (racerCount > kOne) {  // the count-down starts again
            lapTimeLimit = lapTimeLimitB;
            StartCountdown(countdownB);
        }
        ScriptLoop(racerIndex, racerCount, [&](int32_t i) {
            AID_4_702.PileEntry(i, scratchValue1);
            Publish(aid::AID_PLAYER_SLOTS, scratchValue1, racerIndex);
        });
        Publish(aid::AID_3_189, racerCount, pileIndex);
        previousRacerCount = racerCount;
    }
    auto firstSlot = [&] {
        currentSlot = NoObject();
        AID_PLAYER_SLOTS.PileEntry(1, currentSlot);
    };
    firstSlot();
    // Nobody, or one player who is not the local one: the count-down is held.
    if (Is(racerCount, 0) || (Is(racerCount, 1) && !(currentSlot == localUser))) StartCountdown(countdownB);
    firstSlot();
    if (!(currentSlot == localUser) && raceClock > -countdownA) lpi(NETSETDND, 1);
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
