// The ring room's targets and jumping figures, its rings and their bursts, the lasers and the
// star.
#include "Tracker_log_situation_200_1_1410.h"

#include "room_exit.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1410;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace room1410 {

// A ring: its shared value and what the room last showed, its entry and place, its burst and the
// burst's stop 15 s later.
struct Ring {
    QelData C::*shared;
    QelData C::*shown;
    int32_t entry;
    int32_t place;
    bool (C::*burst)(_UNIPARAM*);
    int32_t stopKey;
};

}  // namespace room1410

using room1410::Ring;

namespace {

inline constexpr double kLookupLength = 1000;
inline constexpr int32_t kAwayPlace = 10, kStar = 5, kFirstTarget = 42;
// Target 42 + k makes figure kFigures[k] jump and shows label kLabels[k].
inline constexpr int32_t kFigures[6] = {33, 34, 35, 36, 40, 41};
inline constexpr int32_t kLabels[6] = {18, 19, 20, 21, 22, 23};
inline constexpr double kJump = 50, kJumpDuration = 0.1;

constexpr Ring kRings[3] = {
    {&C::sharedRing2, &C::shownRing2, 2, 7, &C::ExplosionAnneaux2, C::kStopExplosionAnneaux2},
    {&C::sharedRing3, &C::shownRing3, 3, 8, &C::ExplosionAnneaux3, C::kStopExplosionAnneaux3},
    {&C::sharedRing4, &C::shownRing4, 4, 9, &C::ExplosionAnneaux4, C::kStopExplosionAnneaux4},
};
inline constexpr double kBurstRate = 10000, kBurstMs = 15000;
inline constexpr double kLaserRate = 10000, kLaserMs = 30000, kStarAfterMs = 10000;

}  // namespace

// The ring onto the place at its origin, then onto the rings' parent.
void C::MoveOnto(int32_t entry, int32_t place) {
    objectPile.PileEntry(entry, currentObject);
    objectPile.PileEntry(place, spotObject);
    lpi(SETPARENT, currentObject, spotObject);
    lpi(SETPOSITION, currentObject, 5, 0, 0, 0);
    lpi(SETPARENT, currentObject, ringParent);
}

void C::Rate(int32_t entry, double rate) {
    objectPile.PileEntry(entry, currentObject);
    lpi(FXSETPARAM, currentObject, 0, rate, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
}

// An exit clicked asks at the first; a target clicked while no figure jumps makes its figure
// jump, with its sound and label.
bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = qel::ByValue(clickedObject);
    clickableIndex = QelData(-1.0);
    lpi(CHECKPILE, clickablePile, kLookupLength, currentObject, qel::InOut(clickableIndex));
    if (clickableIndex > QelData(0.0)) {
        if (qel::Case(clickableIndex) == 1) lpi(ASKQUESTION, qs::QUESTION_LEAVE, key(kSortir));
        return true;
    }
    objectIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, currentObject, qel::InOut(objectIndex));
    const int32_t k = qel::Case(objectIndex) - kFirstTarget;
    if (k < 0 || k >= 6 || !(startleBusy == QelData(0.0))) return true;
    startleBusy = QelData(1.0);
    objectPile.PileEntry(kFigures[k], currentObject);
    lpi(STARTANIMTRANSLATE2, currentObject, 0, kJump, 0, kJumpDuration, 9, 1, qel::InOut(startleHandle),
        key(kfinSursaut));
    lpi(SOUNDSTART2, key(kJumpSound), 50, 50, 100, 0, 0, 0, QelData());
    lpi(DISPLAYLABEL, 8, qel::NoId(), kLabels[k], qel::NoId(), -100, 35, 255, 0.5, 0.9, 8, 15000);
    return true;
}

bool C::finSursaut(_UNIPARAM*) { return qs::TimedEndFlag(*this, kfinSursaut, startleBusy, 0); }

// A ring whose shared value turned to 0 goes away hidden; one turned to 1 comes to its place,
// shown, with its sound and a burst of 15 s.
void C::FollowRing(const Ring& ring) {
    const int32_t wanted = qel::Case(this->*ring.shared);
    if (wanted == 0 && this->*ring.shown == QelData(1.0)) {
        this->*ring.shown = QelData(0.0);
        MoveOnto(ring.entry, kAwayPlace);
        lpi(HIDE, qel::InOut(currentObject));
    } else if (wanted == 1 && this->*ring.shown == QelData(0.0)) {
        this->*ring.shown = QelData(1.0);
        MoveOnto(ring.entry, ring.place);
        lpi(SHOW, qel::InOut(currentObject));
        lpi(SOUNDSTART2, key(kArrivalSound), 50, 50, 100, 0, 0, 0, QelData());
        (this->*ring.burst)(nullptr);
        lpi(STARTLOGIC, key(ring.stopKey), kBurstMs, -1, QelData());
    }
}

// The poll: the three rings, then a laser run when one is asked and none runs (rings 2 and 3 are
// put away for it).
bool C::GestionMaitres(_UNIPARAM*) {
    if (!surface) return false;
    for (const Ring& ring : kRings) FollowRing(ring);
    if (qel::Case(sharedLasers) == 1 && lasersActive == QelData(0.0)) {
        lasersActive = QelData(1.0);
        objectPile.PileEntry(kAwayPlace, spotObject);
        for (loopIndex = QelData(2.0); loopIndex < QelData(4.0); loopIndex = loopIndex + QelData(1.0)) {
            objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
            lpi(SETPARENT, currentObject, spotObject);
            lpi(SETPOSITION, currentObject, 5, 0, 0, 0);
            lpi(SETPARENT, currentObject, ringParent);
            lpi(HIDE, qel::InOut(currentObject));
        }
        ActiveLasers(nullptr);
        lpi(STARTLOGIC, key(kDesactiveLasers), kLaserMs, -1, QelData());
    }
    return true;
}

bool C::Burst(int32_t ownKey, int32_t first, int32_t last) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(ownKey));
    for (loopIndex = QelData(first); loopIndex <= QelData(last); loopIndex = loopIndex + QelData(1.0)) {
        objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(SHOW, qel::InOut(currentObject));
        lpi(FXSETPARAM, currentObject, 0, kBurstRate, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
    }
    return true;
}

// The burst's particles go quiet but stay shown.
bool C::StopBurst(int32_t ownKey, int32_t first, int32_t last) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(ownKey));
    for (loopIndex = QelData(first); loopIndex <= QelData(last); loopIndex = loopIndex + QelData(1.0))
        Rate(qel::Floor(loopIndex), 0);
    return true;
}

bool C::ExplosionAnneaux2(_UNIPARAM*) { return Burst(kExplosionAnneaux2, 18, 20); }
bool C::StopExplosionAnneaux2(_UNIPARAM*) { return StopBurst(kStopExplosionAnneaux2, 18, 20); }
bool C::ExplosionAnneaux3(_UNIPARAM*) { return Burst(kExplosionAnneaux3, 21, 23); }
bool C::StopExplosionAnneaux3(_UNIPARAM*) { return StopBurst(kStopExplosionAnneaux3, 21, 23); }
bool C::ExplosionAnneaux4(_UNIPARAM*) { return Burst(kExplosionAnneaux4, 24, 32); }
bool C::StopExplosionAnneaux4(_UNIPARAM*) { return StopBurst(kStopExplosionAnneaux4, 24, 32); }

// The six laser objects, entries 15 to 17 then 37 to 39.
template <class Each>
void C::ForEachLaser(Each each) {
    for (int32_t first : {15, 37})
        for (loopIndex = QelData(first); loopIndex < QelData(first + 3.0); loopIndex = loopIndex + QelData(1.0)) {
            objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
            each();
        }
}

bool C::ActiveLasers(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kActiveLasers));
    ForEachLaser([this] {
        lpi(SHOW, qel::InOut(currentObject));
        lpi(FXSETPARAM, currentObject, 0, kLaserRate, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
    });
    lpi(SOUNDSTART2, key(kArrivalSound), 50, 50, 100, 0, 0, 0, QelData());
    lpi(SOUNDSTART2, key(kLaserSound), 50, 50, 75, 1, 0, 0, qel::InOut(laserSound));
    lpi(STARTLOGIC, key(kActiveEtoile), kStarAfterMs, -1, QelData());
    return true;
}

bool C::ActiveEtoile(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kActiveEtoile));
    objectPile.PileEntry(kStar, currentObject);
    lpi(SHOW, qel::InOut(currentObject));
    lpi(SOUNDSTART2, key(kArrivalSound), 50, 50, 100, 0, 0, 0, QelData());
    return true;
}

// The run ends: its sound and the loop's stop when a run was on; the lasers stay shown, quiet.
bool C::DesactiveLasers(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDesactiveLasers));
    if (lasersActive == QelData(1.0)) {
        lpi(SOUNDSTART2, key(kLaserEndSound), 50, 50, 100, 0, 0, 0, QelData());
        lpi(SOUNDSTOP, qel::InOut(laserSound));
    }
    lasersActive = QelData(0.0);
    ForEachLaser([this] {
        lpi(FXSETPARAM, currentObject, 0, 0, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
    });
    lpi(STARTLOGIC, key(kDesactiveEtoile), kStarAfterMs, -1, QelData());
    return true;
}

bool C::DesactiveEtoile(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDesactiveEtoile));
    objectPile.PileEntry(kStar, currentObject);
    lpi(HIDE, qel::InOut(currentObject));
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }  // only the poll acts
