// Setting the room up when it loads, its ambient noise, and the star of the dance.
#include "Tracker_log_situation_200_1_1208.h"
#include "effect_routines.h"
#include "room_ambient_sound.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1208;
using namespace qel::lpi;
using namespace room1208;

// The player is taken and set up, the exits watched and made clickable, then the levers, bells
// and Davudevo click targets made clickable; the bells get their pitches, the dancers and stars
// are hidden, and the two endless timers start: the ambient noise and the poller.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    avatar = qel::shared::LocalUser(*this);
    lpi(SETCAMERAPOS, cameraPos);
    lpi(SETFRICTION, avatar, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    // The room counts its exits from the size query's first result.
    QelData count, other;
    lpi(GETPILESIZE, clickablePile, qel::InOut(count), qel::InOut(other));
    clickableCount = count;
    pileSideResult = other;
    for (loopIndex = QelData(1.0); loopIndex <= clickableCount; loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), workObject);
        lpi(WATCH, avatar, workObject, 0, -1, 1);
        RegisterClick(workObject);
    }
    auto registerObjects = [this](int32_t first, int32_t last) {
        for (loopIndex = QelData(first); loopIndex <= QelData(last); loopIndex = loopIndex + QelData(1.0)) {
            Take(workObject, loopIndex);
            RegisterClick(workObject);
        }
    };
    registerObjects(kLever1, kLastBell);
    registerObjects(kFirstTarget, kLastTarget);
    StartAfter(kGestionBruit, kFirstNoiseMs);
    bellPitch1 = basePitch * QelData(kPitchFactors[0]);
    bellPitch2 = basePitch * QelData(kPitchFactors[1]);
    bellPitch3 = basePitch * QelData(kPitchFactors[2]);
    bellPitch4 = basePitch;
    // Each group is fetched whole before any of it is hidden.
    for (int32_t k = 0; k < kDancers; ++k) Take(this->*kDancerMembers[k], kFirstDancer + k);
    for (QelData C::*dancer : kDancerMembers) lpi(HIDE, qel::InOut(this->*dancer));
    for (int32_t k = 0; k < kStars; ++k) Take(this->*kStarMembers[k], kFirstStar + k);
    for (QelData C::*star : kStarMembers) lpi(HIDE, qel::InOut(this->*star));
    StartAfter(kGestionEvenementMidFreq, kPollMs);
    return true;
}

namespace {
// Eleven sounds in a fixed cycle, the next one 6 to 7 s later.
constexpr int32_t N = C::kAmbientNoise1;
constexpr qel::shared::RoomSound kNoises[11] = {
    {N, 90, 1000},     {N + 1, 90, 1000}, {N + 2, 90, 1000}, {N + 3, 90, 1000},
    {N + 4, 90, 1000}, {N + 5, 90, 1000}, {N + 6, 90, 1000}, {N + 7, 80, 1000},
    {N + 8, 80, 1000}, {N + 9, 80, 1000}, {N + 10, 80, 1000},
};
constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                 .step = &C::noiseStep,
                                                 .delay = &C::workNumber,
                                                 .sounds = kNoises,
                                                 .next = {.perDraw = 10, .base = 6000}};
}  // namespace

bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }

// One of the six stars, drawn at random: star k is drawn for r from (k - 1) x 100 / 5.99 on,
// so star 6 takes the rest of the range.
bool C::ApparitionEtoile(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kApparitionEtoile);
    workIndex3 = QelData(static_cast<double>(kStars));
    workIndex = QelData(Random100());
    QelData floored;
    lpi(FLOOR, workIndex * (workIndex3 - QelData(0.01)) / QelData(100.0), qel::InOut(floored));
    workIndex2 = floored + QelData(1.0);
    workNumber = QelData(static_cast<double>(kStarBefore)) + workIndex2;
    Take(shownStar, workNumber);
    lpi(SHOW, qel::InOut(shownStar));
    return true;
}

bool C::DisparitionEtoile(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kDisparitionEtoile);
    lpi(HIDE, qel::InOut(shownStar));
    return true;
}
