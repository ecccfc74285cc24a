#pragma once
// The start of a collect-the-objects race and the recall of its rider, as the
// races that hold them name their own members, keys and sound:
//
//   constexpr qel::shared::CourseStart<C> kStart{.clock = &C::chronoCounter,
//       .start = &C::counterStart, .clockKey = C::kChronoAffich, .user = &C::localUser,
//       .objects = &C::objectPile, .work = &C::eventObject, .index = &C::pileIndex,
//       .count = &C::bonusCount};
//   constexpr qel::shared::RiderRecall<C> kRecall{.user = &C::localUser,
//       .work = &C::eventObject, .controller = &C::controller, .sound = C::kRecallSound};
//   bool C::InitCourse(_UNIPARAM*) { return qel::shared::InitCourse(*this, kStart); }
//   bool C::RecallJoueur(_UNIPARAM*) { return qel::shared::RecallJoueur(*this, kRecall); }
//
// The object pile holds the three objects at entries 1 to 3 and their taken
// flags at 4 to 6. Neither routine reads its parameter block nor touches the
// race's state.
#include <cstdint>

#include "QelData.h"
#include "course_results.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct CourseStart {
    QelData C::*clock;  // set to `start`
    QelData C::*start;
    int32_t clockKey;     // identifier index of the clock method, run every second
    QelData C::*user;     // a mounted user is blocked until the start signal
    QelData C::*objects;  // AID_OBJECT_PILE: objects 1 to 3, their flags at 4 to 6
    QelData C::*work;     // the object in hand
    QelData C::*index;    // the loop index, left at 4
    QelData C::*count;    // objects taken, set to 0
};

inline constexpr int32_t kCourseObjects = 3;
inline constexpr double kCourseClockMs = 1000;

// InitCourse: the clock back at its start and running, a mounted user blocked,
// the three objects shown, watched and marked not taken.
template <class C>
bool InitCourse(C& self, const CourseStart<C>& s) {
    if (!self.surface) return false;
    self.*s.clock = qel::ByValue(self.*s.start);
    self.lpi(qel::lpi::STARTLOGIC, self.key(s.clockKey), kCourseClockMs, -1, QelData());
    if (!qel::IsFree(qel::AttributeOf(self.surface, self.*s.user, qel::aid::AID_PLAYER_MOUNT)))
        self.lpi(qel::lpi::BLOCKUSER, 1);
    QelData& index = self.*s.index;
    QelData& work = self.*s.work;
    QelData& objects = self.*s.objects;
    for (index = QelData(1.0); index < QelData(kCourseObjects + 1.0); index = index + QelData(1.0)) {
        objects.PileEntry(qel::Floor(index), work);
        self.lpi(qel::lpi::SHOW, qel::InOut(work));
        self.lpi(qel::lpi::WATCH, self.*s.user, work, 0, -1, 1);
        self.lpi(qel::lpi::SETPILEINDEX, qel::InOut(objects), index + QelData(kCourseObjects), 0);
    }
    self.*s.count = QelData(0.0);
    return true;
}

template <class C>
struct RiderRecall {
    QelData C::*user;        // the local user (copied back from HIDE when on foot)
    QelData C::*work;        // receives the user's mount
    QelData C::*controller;  // AID_CONTROLLER: where a user on foot goes back
    int32_t sound;           // identifier index of the recall sound
};

// RecallJoueur: the mount back at the place its own AID_2_358 names, or the
// user on foot back at the race's controller object; the recall sound either way.
template <class C>
bool RecallJoueur(C& self, const RiderRecall<C>& r) {
    if (!self.surface) return false;
    QelData& mount = self.*r.work;
    mount = qel::AttributeOf(self.surface, self.*r.user, qel::aid::AID_PLAYER_MOUNT);
    if (!qel::IsFree(mount))
        HangAt(self, mount, [&] { return qel::AttributeOf(self.surface, mount, qel::aid::AID_2_358); });
    else
        HangAt(self, self.*r.user, self.*r.controller);
    PlayOnce(self, r.sound);
    return true;
}

}  // namespace qel::shared
