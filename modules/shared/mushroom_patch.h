#pragma once
// The mushroom patch's routines, which every patch holds with its own members, keys and scales: a
// mushroom comes up now and then on one of ten spots, grows, wilts away, may be picked by the
// local user who reaches it, and the patch starts over (after a wait, when it has wilted, or
// when another element writes 1 into its AID_TRACKER_SIGNAL) with a short particle burst.
//
//   constexpr qel::shared::MushroomPatch<C> kPatch{.gestionKey = C::kGestion, ..., .mushroom = &C::mushroom, ...};
//   bool C::OnLoad(_UNIPARAM*) { return qel::shared::MushroomOnLoad(*this, kPatch); }
//   bool C::Gestion(_UNIPARAM*) { return qel::shared::MushroomGestion(*this, kPatch); }
//   bool C::OnEvent(_UNIPARAM* p) { return qel::shared::PickMushroom(*this, kPatch, p); }
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "effect_routines.h"

namespace qel::shared {

enum PatchState : int32_t { PATCH_EMPTY = 0, PATCH_GROWING = 1, PATCH_WILTING = 2, PATCH_PICKED = 10 };

inline constexpr double kPatchTick = 2000;       // ms; each tick counts as 2 seconds of growth
inline constexpr double kPatchTickSeconds = 2;
inline constexpr double kWiltFactor = 4;         // wilting is four times as fast as growing
inline constexpr double kFirstGrowth = 0.1;
inline constexpr double kSpotDivisor = 10.1;     // a draw of 0 to 100 names spot 1 to 10
inline constexpr double kPlacedMode = 5;         // SETPOSITION: at the parent's origin
inline constexpr double kBurstRate = 10000, kBurstLength = 1000, kBurstRecall = 2000;
inline constexpr double kUnchanged = -1000;     // FXSETPARAM: keep this value
inline constexpr double kPickVolume = 80;

// How a run of Gestion reads the state. Strict: states other than 0, 1, 2 and 10 do nothing,
// and the reset after wilting or a wait leaves growth and sincePicked as they were. Clamped:
// every other state is the empty one, and growth (0.1) and sincePicked (growthTime) are clamped
// before the reset.
enum class PatchRule { Strict, Clamped };

struct PatchScale {
    double x, y;    // the mushroom at full size (z as x), times growth while it grows and wilts
    double x0, y0;  // a new mushroom's first scale
};
inline constexpr PatchScale kSmallMushroom{.x = 0.4, .y = 0.6, .x0 = 0.04, .y0 = 0.06};
inline constexpr PatchScale kLargeMushroom{.x = 1.2, .y = 1.8, .x0 = 0.12, .y0 = 0.18};

template <class C>
struct MushroomPatch {
    int32_t gestionKey, stopParticleKey, recalleParticleKey, pickSound;
    int32_t clicKey;  // 0: the patch takes no clicks
    QelData C::*mushroom;
    QelData C::*pickEffect;  // shown on the spot once the mushroom is picked
    QelData C::*sparkles;
    QelData C::*spots;
    QelData C::*growthTime;    // seconds
    QelData C::*growthChance;  // percent a tick of an empty patch
    QelData C::*state;
    QelData C::*growth;
    QelData C::*spot;
    QelData C::*sincePicked;
    QelData C::*localUser;
    QelData C::*signal;
    QelData C::*scratch;
    QelData C::*picker;
    QelData C::*fxVarA, C::*fxVarB;
    QelData C::*tickPeriod = nullptr;  // drawn once between 1959 and 2059 ms; null: every 2000 ms
    PatchScale scale = kSmallMushroom;
    double pickedLift = 0;  // SETPOSITION slot 3 of the picked object, on its spot and put back
    PatchRule rule = PatchRule::Strict;
};

inline constexpr double kTickPeriodBase = 1959;

namespace mushroom_detail {

template <class C>
void PlaceAtOrigin(C& self, const QelData& object, double lift = 0) {
    self.lpi(qel::lpi::SETPOSITION, object, kPlacedMode, 0, lift, 0);
}

template <class C>
void Scale(C& self, const MushroomPatch<C>& r, double x, double y, double time, double mode) {
    self.lpi(qel::lpi::STARTANIMSCALE, self.*r.mushroom, x, y, x, time, mode, 1, QelData(), QelData());
}

template <class C>
void ScaleByGrowth(C& self, const MushroomPatch<C>& r) {
    const double g = (self.*r.growth).GetDoubleValue();
    Scale(self, r, r.scale.x * g, r.scale.y * g, 1.5, 2);
}

template <class C>
void FirstScale(C& self, const MushroomPatch<C>& r) {
    Scale(self, r, r.scale.x0, r.scale.y0, 0, 1);
}

template <class C>
void Sprout(C& self, const MushroomPatch<C>& r) {
    using namespace qel::lpi;
    QelData& scratch = self.*r.scratch;
    scratch = QelData(C::Random100());
    QelData whole;
    self.lpi(FLOOR, scratch / QelData(kSpotDivisor) + QelData(1.0), qel::InOut(whole));
    scratch = whole;
    (self.*r.spots).PileEntry(qel::Floor(scratch), self.*r.spot);
    self.lpi(SETPARENT, self.*r.mushroom, self.*r.spot);
    PlaceAtOrigin(self, self.*r.mushroom);
    FirstScale(self, r);
    self.lpi(SHOW, qel::InOut(self.*r.sparkles));
    self.lpi(SHOW, qel::InOut(self.*r.mushroom));
    self.*r.growth = QelData(kFirstGrowth);
    self.*r.state = QelData(double{PATCH_GROWING});
}

template <class C>
QelData Step(C& self, const MushroomPatch<C>& r, double factor = 1) {
    return QelData(factor * kPatchTickSeconds) / ByValue(self.*r.growthTime);
}

}  // namespace mushroom_detail

template <class C>
bool MushroomOnLoad(C& self, const MushroomPatch<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.*r.localUser = LocalUser(self);
    self.lpi(HIDE, qel::InOut(self.*r.mushroom));
    self.lpi(HIDE, qel::InOut(self.*r.pickEffect));
    self.lpi(WATCH, self.*r.localUser, self.*r.mushroom, 0, -1, 1);
    if (r.clicKey)
        for (QelData C::*clicked : {r.mushroom, r.pickEffect})
            self.lpi(CALLBACKONEVENT, self.*clicked, 0, 1, self.key(r.clicKey), qel::Aid(qel::aid::AID_CLICK),
                     qel::Aid(qel::aid::AID_CLICK_2));
    QelData period(kPatchTick);
    if (r.tickPeriod) {
        self.*r.scratch = QelData(C::Random100());
        self.*r.tickPeriod = QelData(kTickPeriodBase) + self.*r.scratch;
        period = self.*r.tickPeriod;
    }
    self.lpi(STARTLOGIC, self.key(r.gestionKey), period, -1, qel::InOut(self.*r.scratch));
    return true;
}

// InitChampignon: the burst on the picked object or the mushroom, then both back on the element,
// hidden, and the patch empty.
template <class C>
bool StartPatchOver(C& self, const MushroomPatch<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    using mushroom_detail::PlaceAtOrigin;
    QelData& sparkles = self.*r.sparkles;
    const bool picked = self.*r.state == QelData(double{PATCH_PICKED});
    self.lpi(SETPARENT, sparkles, picked ? self.*r.pickEffect : self.*r.mushroom);
    PlaceAtOrigin(self, sparkles);
    self.lpi(SHOW, qel::InOut(sparkles));
    self.lpi(FXSETPARAM, sparkles, 0, kBurstRate, kUnchanged, kUnchanged, kUnchanged);
    self.lpi(STARTLOGIC, self.key(r.stopParticleKey), kBurstLength, -1, qel::InOut(self.*r.scratch));
    self.lpi(SETPARENT, sparkles, self.*r.spot);
    const QelData own = qel::OwnObject(self);
    self.lpi(SETPARENT, self.*r.mushroom, own);
    PlaceAtOrigin(self, self.*r.mushroom);
    self.lpi(SHOW, qel::InOut(self.*r.mushroom));
    mushroom_detail::FirstScale(self, r);
    self.lpi(HIDE, qel::InOut(self.*r.mushroom));
    self.lpi(SETPARENT, self.*r.pickEffect, own);
    PlaceAtOrigin(self, self.*r.pickEffect, r.pickedLift);
    self.lpi(HIDE, qel::InOut(self.*r.pickEffect));
    self.*r.state = QelData(double{PATCH_EMPTY});
    return true;
}

// Gestion: one tick of the mushroom's life.
template <class C>
bool MushroomGestion(C& self, const MushroomPatch<C>& r) {
    if (!self.surface) return false;
    using namespace mushroom_detail;
    QelData& growth = self.*r.growth;
    const bool clamped = r.rule == PatchRule::Clamped;
    switch (qel::Case(self.*r.state)) {
    case PATCH_GROWING:
        growth = growth + Step(self, r);
        if (growth > QelData(1.0)) {
            growth = QelData(1.0);
            self.*r.state = QelData(double{PATCH_WILTING});
        }
        ScaleByGrowth(self, r);
        return true;
    case PATCH_WILTING:
        growth = growth - Step(self, r, kWiltFactor);
        if (growth < QelData(kFirstGrowth)) {
            if (clamped) growth = QelData(kFirstGrowth);
            self.InitChampignon(nullptr);
        }
        ScaleByGrowth(self, r);
        return true;
    case PATCH_PICKED: {
        QelData& since = self.*r.sincePicked;
        since = since + QelData(kPatchTickSeconds);
        const QelData wait = ByValue(self.*r.growthTime);
        if (since > wait) {
            if (clamped) since = wait;
            self.InitChampignon(nullptr);
        }
        return true;
    }
    case PATCH_EMPTY:
        break;
    default:
        if (!clamped) return true;
    }
    self.*r.scratch = QelData(C::Random100());
    if (self.*r.scratch < ByValue(self.*r.growthChance)) Sprout(self, r);
    return true;
}

// OnEvent: the local user reached a growing or wilting mushroom.
template <class C>
bool PickMushroom(C& self, const MushroomPatch<C>& r, _UNIPARAM* p) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    using mushroom_detail::PlaceAtOrigin;
    // The state itself, not its whole part as a tick reads it.
    const QelData& state = self.*r.state;
    const bool growing = state == QelData(double{PATCH_GROWING}) || state == QelData(double{PATCH_WILTING});
    if (!(qel::Arg(p, 2) == QelData(0.0)) || !growing) return true;
    self.lpi(SOUNDSTART2, self.key(r.pickSound), 50, 50, kPickVolume, 0, 0, 0, QelData());
    self.*r.picker = qel::Arg(p, 1);
    self.*r.state = QelData(double{PATCH_PICKED});
    self.lpi(SETPARENT, self.*r.mushroom, qel::OwnObject(self));
    PlaceAtOrigin(self, self.*r.mushroom);
    self.lpi(HIDE, qel::InOut(self.*r.mushroom));
    self.lpi(SETPARENT, self.*r.pickEffect, self.*r.spot);
    PlaceAtOrigin(self, self.*r.pickEffect, r.pickedLift);
    self.lpi(FXSHOWHIDE, self.*r.pickEffect, 1, 80, 50, 120, 2000, self.*r.fxVarA, self.*r.fxVarB);
    self.*r.sincePicked = QelData(0.0);
    return true;
}

// OnValueChanged: a 1 written into AID_TRACKER_SIGNAL starts the patch over, once.
template <class C>
bool MushroomSignal(C& self, const MushroomPatch<C>& r, _UNIPARAM* p) {
    if (!self.surface) return false;
    if (!(qel::Arg(p, 0) == qel::Aid(qel::aid::AID_TRACKER_SIGNAL)) || !(ByValue(self.*r.signal) == QelData(1.0)))
        return true;
    self.*r.signal = QelData(-1.0);
    self.InitChampignon(nullptr);
    return true;
}

template <class C>
bool StopParticle(C& self, const MushroomPatch<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(FXSETPARAM, self.*r.sparkles, 0, 0, kUnchanged, kUnchanged, kUnchanged);
    self.lpi(STARTLOGIC, self.key(r.recalleParticleKey), kBurstRecall, -1, qel::InOut(self.*r.scratch));
    self.lpi(STOPLOGIC, self.key(r.stopParticleKey));
    return true;
}

template <class C>
bool RecalleParticle(C& self, const MushroomPatch<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::SETPARENT, self.*r.sparkles, qel::OwnObject(self));
    mushroom_detail::PlaceAtOrigin(self, self.*r.sparkles);
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.recalleParticleKey));
    return true;
}

}  // namespace qel::shared
