#pragma once
// The glutton's routines, which the hunt gluttons, the glutton of room 1210 and (for the eye
// cycle) the eyes creature hold with their own members, keys and pile entries: the eye cycle
// every 2003 ms (the eyes put at rest every 30th cycle, a blink, a glance sideways and a tilt,
// each turned back 500 ms later), the walk to the nearest of four fruits, the turn towards the
// local user, and the pieces of a meal (the fruit's element told, the counter counted down, the
// jaw moved, the walk stopped).
//
//   constexpr qel::shared::EyeCycle<C> kEyeCycle{.ownKey = C::kGestionYeux, ...};
//   bool C::GestionYeux(_UNIPARAM*) { return qel::shared::GestionYeux(*this, kEyeCycle); }
//   bool C::Cligne(_UNIPARAM*) { return qel::shared::Cligne(*this, kEyeCycle); }
//   constexpr qel::shared::FruitHunt<C> kHunt{.ownKey = C::kGestionFruit, ...};
//   bool C::VaVersFruit(_UNIPARAM*) { return qel::shared::VaVersFruit(*this, kHunt); }
#include <cstdint>

#include "QelData.h"
#include "creature_eyes.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_timed_ends.h"
#include "zeda_fall.h"

namespace qel::shared {

inline constexpr double kEyeCycle = 2003, kTiltDelay = 150, kLookBackDelay = 500;  // ms
inline constexpr double kCyclesAtRest = 29;    // more than this many cycles puts the eyes at rest
inline constexpr double kBlinkBelow = 21;      // a draw below it blinks
inline constexpr double kGlanceBelow = 41;     // a draw below it glances sideways...
inline constexpr double kTiltAbove = 19, kTiltBelow = 41;  // ...and one strictly between tilts
inline constexpr double kBlinkAngle = 120;

template <class C>
struct EyeCycle {
    int32_t ownKey, recaleKey, glanceKey, enFaceKey, tiltKey, horizontaleKey;
    QelData C::*pile;
    int32_t eyelidEntry, eye1Entry, eye2Entry;
    QelData C::*eyelid;  // the member the eyelid is fetched into
    QelData C::*blinkDraw;
    QelData C::*glanceDraw;
    QelData C::*tiltDraw;
    QelData C::*recaleCount;
    Eyes<C> glance;  // the eyes, the sideways angle and the handle of every turn
    Eyes<C> tilt;    // the same eyes with the up-down angle
};

template <class C>
void FetchEyes(C& self, const EyeCycle<C>& r) {
    (self.*r.pile).PileEntry(r.eye1Entry, self.*r.glance.first);
    (self.*r.pile).PileEntry(r.eye2Entry, self.*r.glance.second);
}

// GestionYeux: the counter, the blink and the glance at once, the tilt 150 ms later.
template <class C>
bool GestionYeux(C& self, const EyeCycle<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.ownKey));
    self.Recale(nullptr);
    self.Cligne(nullptr);
    self.RegardeGaucheDroite(nullptr);
    self.lpi(STARTLOGIC, self.key(r.tiltKey), kTiltDelay, -1, QelData());
    self.lpi(STARTLOGIC, self.key(r.ownKey), kEyeCycle, -1, QelData());
    return true;
}

template <class C>
bool Recale(C& self, const EyeCycle<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.recaleKey));
    QelData& count = self.*r.recaleCount;
    count = count + QelData(1.0);
    if (!(count > QelData(kCyclesAtRest))) return true;
    count = QelData(0.0);
    FetchEyes(self, r);
    for (QelData C::*eye : {r.glance.first, r.glance.second}) self.lpi(SETPOSITION, self.*eye, 5, 0, 0, 0);
    self.*r.glance.angle = QelData(0.0);
    self.*r.tilt.angle = QelData(0.0);
    return true;
}

template <class C>
bool Cligne(C& self, const EyeCycle<C>& r) {
    if (!self.surface) return false;
    QelData& draw = self.*r.blinkDraw;
    draw = QelData(C::Random100());
    if (draw < QelData(kBlinkBelow)) {
        (self.*r.pile).PileEntry(r.eyelidEntry, self.*r.eyelid);
        self.lpi(qel::lpi::STARTANIMROTATE, self.*r.eyelid, 1, 0, 0, kBlinkAngle, 1, kEyeTurnSeconds, 9, 1,
                 qel::InOut(self.*r.glance.handle), QelData());
    }
    return true;
}

// RegardeGaucheDroite: a draw below 41 turns the eyes by 1.5 × draw − 30; otherwise they turn
// by the angle they have (0 after their look back).
template <class C>
bool RegardeGaucheDroite(C& self, const EyeCycle<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.glanceKey));
    QelData& draw = self.*r.glanceDraw;
    draw = QelData(C::Random100());
    if (draw < QelData(kGlanceBelow)) self.*r.glance.angle = QelData(1.5) * draw - QelData(30.0);
    FetchEyes(self, r);
    TurnEyes(self, r.glance, self.*r.glance.angle, kAboutVertical);
    self.lpi(STARTLOGIC, self.key(r.enFaceKey), kLookBackDelay, -1, QelData());
    return true;
}

// RegardeHautBas: a draw strictly between 19 and 41 tilts the eyes by 20 − draw.
template <class C>
bool RegardeHautBas(C& self, const EyeCycle<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.tiltKey));
    QelData& draw = self.*r.tiltDraw;
    draw = QelData(C::Random100());
    if (draw > QelData(kTiltAbove) && draw < QelData(kTiltBelow)) self.*r.tilt.angle = QelData(20.0) - draw;
    FetchEyes(self, r);
    TurnEyes(self, r.tilt, self.*r.tilt.angle, kAboutAcross);
    self.lpi(STARTLOGIC, self.key(r.horizontaleKey), kLookBackDelay, -1, QelData());
    return true;
}

template <class C>
bool RegardeHorizontale(C& self, const EyeCycle<C>& r) {
    return LookBack(self, r.tilt, r.horizontaleKey, kAboutAcross);
}

// ---------------------------------------------------------------- the walk to the nearest fruit

inline constexpr double kFruitCycle = 1003;    // ms
inline constexpr double kFruitReach = 5000;    // a fruit at this distance or farther is out of reach
inline constexpr int32_t kFruitEntries = 4;    // pile entries 1 to 4

template <class C>
struct FruitHunt {
    int32_t ownKey;        // GestionFruit's
    int32_t walkEndIndex;  // the identifier that ends each walk's description
    QelData C::*pile;
    QelData C::*nearest, C::*previousNearest, C::*loopIndex, C::*currentObject, C::*distance, C::*nearestIndex;
    QelData C::*target, C::*dexHandle, C::*walking;
};

template <class C>
bool GestionFruit(C& self, const FruitHunt<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.ownKey));
    self.VaVersFruit(nullptr);
    self.lpi(qel::lpi::STARTLOGIC, self.key(r.ownKey), kFruitCycle, -1, QelData());
    return true;
}

// A held walk stopped (a fruit touched): the glutton idle.
template <class C>
void StopWalk(C& self, QelData& dexHandle, QelData& walking) {
    if (dexHandle == QelData(-1.0)) return;
    self.lpi(qel::lpi::STOPDEX, qel::InOut(dexHandle));
    walking = QelData(0.0);
    dexHandle = QelData(-1.0);
}

// VaVersFruit: the nearest fruit strictly within 5000 (ties to the lower entry) is walked to;
// none in reach stops the walk; no nearer than the search before, the next search walks anew.
template <class C>
bool VaVersFruit(C& self, const FruitHunt<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    QelData& nearest = self.*r.nearest;
    QelData& loop = self.*r.loopIndex;
    self.*r.previousNearest = nearest;
    nearest = QelData(kFruitReach);
    const QelData own = qel::OwnObject(self);
    loop = QelData(0.0);
    for (loop = QelData(1.0); loop < QelData(kFruitEntries + 1.0); loop = loop + QelData(1.0)) {
        (self.*r.pile).PileEntry(qel::Floor(loop), self.*r.currentObject);
        self.lpi(GETDISTANCE, own, self.*r.currentObject, qel::InOut(self.*r.distance));
        if (self.*r.distance < nearest) {
            self.*r.nearestIndex = loop;
            nearest = self.*r.distance;
        }
    }
    QelData& walking = self.*r.walking;
    if (nearest < QelData(kFruitReach)) {
        if (walking == QelData(0.0)) {
            (self.*r.pile).PileEntry(qel::Floor(self.*r.nearestIndex), self.*r.target);
            const QelData walk = QelData(11666434, IDT_DEX) + QelData(7275011, IDT_DEX) + QelData(721159, IDT_DEX) +
                                 self.*r.target + QelData(590087, IDT_DEX) + self.key(r.walkEndIndex);
            self.lpi(STARTDEX, walk, qel::InOut(self.*r.dexHandle), QelData());
            walking = QelData(1.0);
        }
    } else {
        if (walking == QelData(1.0) && !(self.*r.dexHandle == QelData(-1.0)))
            self.lpi(STOPDEX, qel::InOut(self.*r.dexHandle));
        walking = QelData(0.0);
        self.*r.dexHandle = QelData(-1.0);
    }
    if (!(nearest == QelData(kFruitReach)) && nearest == self.*r.previousNearest) {
        walking = QelData(0.0);
        self.*r.dexHandle = QelData(-1.0);
    }
    return true;
}

// ---------------------------------------------------------------- the turn towards the user

inline constexpr double kTurnCycle = 1003;   // ms
inline constexpr double kTurnReach = 10000;  // horizontal distance below which the glutton turns
inline constexpr double kTurnAtLeast = 5;    // degrees it turns by, strictly more

template <class C>
struct UserTurn {
    int32_t ownKey;
    QelData C::*user, C::*distance, C::*walking, C::*angle, C::*angleAbs, C::*handle;
};

template <class C>
bool SeTourner(C& self, const UserTurn<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.ownKey));
    const QelData own = qel::OwnObject(self);
    self.lpi(GETDISTANCE2D, own, self.*r.user, qel::InOut(self.*r.distance));
    if (self.*r.distance < QelData(kTurnReach) && self.*r.walking == QelData(0.0)) {
        self.lpi(GETROTATIONANGLE, self.*r.user, 0, 1, 0, 0, qel::InOut(self.*r.angle));
        QelData absolute;
        self.lpi(ABS, self.*r.angle, qel::InOut(absolute));
        self.*r.angleAbs = absolute;
        if (self.*r.angleAbs > QelData(kTurnAtLeast))
            self.lpi(STARTANIMROTATE, own, 0, 1, 0, self.*r.angle, 1, 1, 1, 1, qel::InOut(self.*r.handle), QelData());
    }
    self.lpi(STARTLOGIC, self.key(r.ownKey), kTurnCycle, -1, QelData());
    return true;
}

// ---------------------------------------------------------------- the start-up

// The four loops (fruit after 1000 ms, eyes after 2000, fall watch, turn after 1003) and the
// watches on the four fruits that OnLoad starts.
template <class C>
struct GluttonLoops {
    int32_t fruitKey, eyesKey, fallKey, turnKey;
    double fallWatch;
    QelData C::*timer;  // the loops' timer variable
    QelData C::*pile, C::*loopIndex, C::*currentObject;
};

template <class C>
void StartGluttonLoops(C& self, const GluttonLoops<C>& r) {
    using namespace qel::lpi;
    self.lpi(STARTLOGIC, self.key(r.fruitKey), 1000, -1, qel::InOut(self.*r.timer));
    self.lpi(STARTLOGIC, self.key(r.eyesKey), 2000, -1, qel::InOut(self.*r.timer));
    self.lpi(STARTLOGIC, self.key(r.fallKey), r.fallWatch, -1, qel::InOut(self.*r.timer));
    self.lpi(STARTLOGIC, self.key(r.turnKey), kTurnCycle, -1, QelData());
    const QelData own = qel::OwnObject(self);
    QelData& loop = self.*r.loopIndex;
    loop = QelData(0.0);
    for (loop = QelData(1.0); loop < QelData(kFruitEntries + 1.0); loop = loop + QelData(1.0)) {
        (self.*r.pile).PileEntry(qel::Floor(loop), self.*r.currentObject);
        self.lpi(WATCH, own, self.*r.currentObject, 0, -1, 1);
    }
}

// ---------------------------------------------------------------- the meal

inline constexpr double kCheckPileLength = 1000;
inline constexpr int32_t kJawEntry = 8;

// The pile entry (1 to 4) of the object that touched the glutton, or another number.
template <class C>
int32_t TouchedFruit(C& self, const QelData& pile, const QelData& object, QelData& found) {
    found = QelData(-1.0);
    self.lpi(qel::lpi::CHECKPILE, pile, kCheckPileLength, object, qel::InOut(found));
    return qel::Case(found);
}

// Fruit k's element told: 1 into its AID_TRACKER_SIGNAL. signals[k - 1] names it.
template <class C>
void SignalFruit(C& self, int32_t fruit, QelData C::* const (&signals)[kFruitEntries]) {
    qel::SetAttributeOf(self.surface, self.*signals[fruit - 1], qel::aid::AID_TRACKER_SIGNAL, QelData(1.0));
}

// The counter element's AID_1_184 lowered by one, never below 0.
template <class C>
void CountFruitDown(C& self, const QelData& counter) {
    using qel::aid::AID_1_184;
    qel::SetAttributeOf(self.surface, counter, AID_1_184,
                        qel::AttributeOf(self.surface, counter, AID_1_184) - QelData(1.0));
    if (qel::AttributeOf(self.surface, counter, AID_1_184) < QelData(0.0))
        qel::SetAttributeOf(self.surface, counter, AID_1_184, QelData(0.0));
}

// The jaw (pile entry 8) moved once at a time: its end runs the method at endKey.
template <class C>
void MoveJaw(C& self, const QelData& pile, QelData& jawBusy, QelData& jaw, QelData& handle, int32_t endKey) {
    if (!(jawBusy == QelData(0.0))) return;
    jawBusy = QelData(1.0);
    pile.PileEntry(kJawEntry, jaw);
    self.lpi(qel::lpi::STARTANIMTRANSLATE2, jaw, 0, 0, 100, 0.1, 9, 1, qel::InOut(handle), self.key(endKey));
}

// ---------------------------------------------------------------- a glutton's roles

inline constexpr double kGluttonFallWatch = 4007;  // ms

// Every role above, for a glutton that names its members and keys as the gluttons do.
template <class C>
struct GluttonRoles {
    static constexpr Eyes<C> glance{.first = &C::eyeObject1, .second = &C::eyeObject2,
                                    .angle = &C::lookHorizontalAngle, .handle = &C::animHandle};
    static constexpr EyeCycle<C> eyes{
        .ownKey = C::kGestionYeux, .recaleKey = C::kRecale, .glanceKey = C::kRegardeGaucheDroite,
        .enFaceKey = C::kRegardeEnFace, .tiltKey = C::kRegardeHautBas, .horizontaleKey = C::kRegardeHorizontale,
        .pile = &C::objectPile, .eyelidEntry = 5, .eye1Entry = 6, .eye2Entry = 7, .eyelid = &C::currentObject,
        .blinkDraw = &C::tempA, .glanceDraw = &C::tempB, .tiltDraw = &C::tempC, .recaleCount = &C::recaleCount,
        .glance = glance,
        .tilt = {.first = &C::eyeObject1, .second = &C::eyeObject2, .angle = &C::lookVerticalAngle,
                 .handle = &C::animHandle}};
    static constexpr FruitHunt<C> hunt{
        .ownKey = C::kGestionFruit, .walkEndIndex = C::kWalkEnd, .pile = &C::objectPile,
        .nearest = &C::nearestDistance, .previousNearest = &C::previousNearestDistance, .loopIndex = &C::loopIndex,
        .currentObject = &C::currentObject, .distance = &C::fruitDistance, .nearestIndex = &C::nearestIndex,
        .target = &C::targetFruit, .dexHandle = &C::dexHandle, .walking = &C::walking};
    static constexpr UserTurn<C> turn{.ownKey = C::kSeTourner, .user = &C::userId, .distance = &C::userDistance,
                                      .walking = &C::walking, .angle = &C::turnAngle,
                                      .angleAbs = &C::turnAngleAbs, .handle = &C::animHandle};
    static constexpr GluttonLoops<C> loops{.fruitKey = C::kGestionFruit, .eyesKey = C::kGestionYeux,
                                           .fallKey = C::kTestChuteVide, .turnKey = C::kSeTourner,
                                           .fallWatch = kGluttonFallWatch, .timer = &C::tempA,
                                           .pile = &C::objectPile, .loopIndex = &C::loopIndex,
                                           .currentObject = &C::currentObject};
    static constexpr QelData C::* const signals[kFruitEntries] = {&C::fruitSignal1, &C::fruitSignal2,
                                                                    &C::fruitSignal3, &C::fruitSignal4};
};

}  // namespace qel::shared

// The glutton's scripts that are its shared routines as they are, over GluttonRoles<C> (the
// fall watch, from zeda_fall.h, and the jaw's end, from room_timed_ends.h, included).
#define QEL_GLUTTON_SHARED_SCRIPTS(C)                                                                        \
    namespace {                                                                                              \
    constexpr qel::shared::FallWatch<C> kGluttonFall{.ownKey = C::kTestChuteVide, .fallback = &C::fallParent, \
                                                     .x = &C::tempA, .y = &C::tempB, .z = &C::tempC,          \
                                                     .delay = qel::shared::kGluttonFallWatch};                \
    using GluttonRolesOf = qel::shared::GluttonRoles<C>;                                                     \
    }                                                                                                        \
    bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }                                        \
    bool C::GestionFruit(_UNIPARAM*) { return qel::shared::GestionFruit(*this, GluttonRolesOf::hunt); }      \
    bool C::VaVersFruit(_UNIPARAM*) { return qel::shared::VaVersFruit(*this, GluttonRolesOf::hunt); }        \
    bool C::GestionYeux(_UNIPARAM*) { return qel::shared::GestionYeux(*this, GluttonRolesOf::eyes); }        \
    bool C::Recale(_UNIPARAM*) { return qel::shared::Recale(*this, GluttonRolesOf::eyes); }                  \
    bool C::Cligne(_UNIPARAM*) { return qel::shared::Cligne(*this, GluttonRolesOf::eyes); }                  \
    bool C::RegardeGaucheDroite(_UNIPARAM*) { return qel::shared::RegardeGaucheDroite(*this, GluttonRolesOf::eyes); } \
    bool C::RegardeHautBas(_UNIPARAM*) { return qel::shared::RegardeHautBas(*this, GluttonRolesOf::eyes); }  \
    bool C::RegardeEnFace(_UNIPARAM*) {                                                                      \
        return qel::shared::RegardeEnFace(*this, GluttonRolesOf::glance, kRegardeEnFace);                    \
    }                                                                                                        \
    bool C::RegardeHorizontale(_UNIPARAM*) { return qel::shared::RegardeHorizontale(*this, GluttonRolesOf::eyes); } \
    bool C::SeTourner(_UNIPARAM*) { return qel::shared::SeTourner(*this, GluttonRolesOf::turn); }            \
    bool C::TestChuteVide(_UNIPARAM*) { return qel::shared::TestChuteVide(*this, kGluttonFall); }            \
    bool C::finMouvementMachoire(_UNIPARAM*) { return qel::shared::EndFlag(*this, jawBusy); }
