#pragma once
// The end of a timed course run and the recall of the user's mount, as the
// timed courses and the timed challenges hold them with their own members, keys
// and constants. A scene names them once:
//
//   constexpr qel::shared::MountRecall<C> kRecall{.player = &C::idJoueur,
//   .mount = &C::monture,
//       .point = &C::objetCourant, .sound = C::kRecallSound};
//   constexpr qel::shared::CourseResult<C> kResult{.running =
//   &C::chronoEnCours, ..., .table = kResultTable}; bool
//   C::RecalJoueur(_UNIPARAM*) { return qel::shared::RecalJoueur(*this,
//   kRecall); } bool C::AffichResult(_UNIPARAM*) { return
//   qel::shared::AffichResult(*this, kResult); }
//
// AffichResult brings the user back through the scene's own RecalJoueur (its
// virtual method), so a scene that locks its zones or restarts its sound around
// the recall keeps doing so.
#include <cstdint>
#include <type_traits>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct MountRecall {
    QelData C::*player;  // the local user, whose AID_PLAYER_MOUNT is recalled
    QelData C::*mount;   // receives that mount (taken back from HIDE)
    QelData C::*point;   // the recall point, set by the caller
    int32_t sound;       // identifier index of the recall sound
    // The course race shows its mount's stop before hiding it.
    bool speedsFirst = false;
};

inline constexpr double kRecallFadeMs = 1000;

// A sound played once at full volume, its handle not kept; `fade` is
// SOUNDSTART2's [6].
template <class C>
void PlayOnce(C& self, int32_t soundIndex, double fade = 0) {
    self.lpi(qel::lpi::SOUNDSTART2, self.key(soundIndex), 50, 50, 100, 0, 0, fade, QelData());
}

// An object hidden, stopped, hung on a point at its origin and faded back in
// (copied back from HIDE); `speedsFirst` stops it before hiding it. The point may be
// a callable, read only once HIDE has handed the object back (a place the object
// itself names must be read from what HIDE returned).
template <class C, class Point>
void HangAt(C& self, QelData& object, const Point& point, bool speedsFirst = false) {
    if (speedsFirst) self.lpi(qel::lpi::CHANGEMOVINGANIMATIONSPEEDS, object, 0);
    self.lpi(qel::lpi::HIDE, qel::InOut(object));
    if (!speedsFirst) self.lpi(qel::lpi::CHANGEMOVINGANIMATIONSPEEDS, object, 0);
    if constexpr (std::is_invocable_v<const Point&>)
        self.lpi(qel::lpi::SETPARENT, object, point());
    else
        self.lpi(qel::lpi::SETPARENT, object, point);
    self.lpi(qel::lpi::SETPOSITION, object, 5, 0, 0, 0);
    self.lpi(qel::lpi::FXSHOWHIDE, object, 1, 100, 50, 100, kRecallFadeMs, QelData(), QelData());
}

// The mount in r.mount hung back on the recall point.
template <class C>
void RecallMount(C& self, const MountRecall<C>& r) {
    HangAt(self, self.*r.mount, self.*r.point, r.speedsFirst);
}

// Reads the user's mount; whether the user rides one.
template <class C>
bool ReadMount(C& self, const MountRecall<C>& r) {
    self.*r.mount = qel::AttributeOf(self.surface, self.*r.player, qel::aid::AID_PLAYER_MOUNT);
    return !qel::IsFree(self.*r.mount);
}

// RecalJoueur's common part: a mounted user's mount back at the recall point
// the caller left in r.point, then the recall sound; a user on foot is not
// moved.
template <class C>
bool RecalJoueur(C& self, const MountRecall<C>& r) {
    if (!self.surface) return false;
    if (ReadMount(self, r)) {
        RecallMount(self, r);
        PlayOnce(self, r.sound);
    }
    return true;
}

// What a scene's result display does beyond its common steps, and its numbers.
struct CourseResultTable {
    int32_t chronoKey;     // identifier index of ChronoAffich's key
    int32_t questionKey;   // of Question's
    int32_t adviceKey;     // of AffichConseils'
    double questionDelay;  // ms from the result to the replay question
    bool blockUser;        // the user's controls blocked at the result
    bool stopMusic;        // the running sound stopped
    bool stopAdvice;       // the advice stopped on a decided result
    bool restartAdvice;    // the advice started again every 6000 ms, whatever the
                           // result
    double x, y;           // where the result label stands
    double labelParam;     // DISPLAYLABEL's [9]
    double failureLabel, successLabel;
    int32_t failureSound, successSound1, successSound2;
};

template <class C>
struct CourseResult {
    QelData C::*running;  // 1 while the chrono counts
    QelData C::*result;   // -99 undecided, 0 failed, 1 completed
    QelData C::*x;        // the label's place, kept in the scene's work members
    QelData C::*y;
    QelData C::*labelSize;  // the size of the scene's labels
    QelData C::*recallPoint;
    QelData C::*music;  // the running sound's handle (with stopMusic)
    CourseResultTable table;
};

inline constexpr double kFailedRun = 0;
inline constexpr double kCompletedRun = 1;
inline constexpr double kResultSlot = 8;
inline constexpr double kResultMs = 6000;
inline constexpr double kAdviceMs = 6000;

// AffichResult: the chrono stopped, the replay question scheduled, the user
// brought back to the scene's own object, and by the result (its whole part)
// its sounds and label.
template <class C>
bool AffichResult(C& self, const CourseResult<C>& r) {
    if (!self.surface) return false;
    const CourseResultTable& t = r.table;
    const QelData none;
    self.*r.running = QelData(0.0);
    self.lpi(qel::lpi::STOPLOGIC, self.key(t.chronoKey));
    self.lpi(qel::lpi::STARTLOGIC, self.key(t.questionKey), t.questionDelay, -1, none);
    self.*r.recallPoint = qel::OwnObject(self);
    self.RecalJoueur(nullptr);
    if (t.blockUser) self.lpi(qel::lpi::BLOCKUSER, 1);
    if (t.stopMusic) self.lpi(qel::lpi::SOUNDSTOP, qel::InOut(self.*r.music));
    self.*r.x = QelData(t.x);
    self.*r.y = QelData(t.y);
    const int32_t result = qel::Case(self.*r.result);
    if (result == kFailedRun || result == kCompletedRun) {
        if (t.stopAdvice) self.lpi(qel::lpi::STOPLOGIC, self.key(t.adviceKey));
        const bool completed = result == kCompletedRun;
        if (completed) {
            PlayOnce(self, t.successSound1);
            PlayOnce(self, t.successSound2, 1000);
        } else {
            PlayOnce(self, t.failureSound);
        }
        self.lpi(qel::lpi::DISPLAYLABEL, kResultSlot, qel::NoId(), completed ? t.successLabel : t.failureLabel,
                 qel::NoId(), -100, self.*r.labelSize, completed ? 16777215 : 255, self.*r.x, self.*r.y, t.labelParam,
                 kResultMs);
    }
    if (t.restartAdvice) {
        self.lpi(qel::lpi::STOPLOGIC, self.key(t.adviceKey));
        self.lpi(qel::lpi::STARTLOGIC, self.key(t.adviceKey), kAdviceMs, -1, none);
    }
    return true;
}

}  // namespace qel::shared
