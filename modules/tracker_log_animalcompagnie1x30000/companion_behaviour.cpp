// The companion's own scripts: its start-up for eight species, the behaviour tick, the mood
// report and the walk choice.
#include "tracker_log_animalcompagnie1x30000.h"

#include "companion_roles.h"
#include "creature_startup.h"
#include "effect_routines.h"

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
// The species codes 92 to 99 and their bodies.
constexpr int32_t kFirstSpecies = 92;
// Indexed by the species code minus 92, so the order must follow the codes: 95 gives index 3 and
// DavudevoActivate. OnLoad's range check relies on the same count of 8.
constexpr bool (C::*kSpecies[8])(_UNIPARAM*) = {&C::GromActivate,       &C::ZedaActivate,     &C::RurudizeActivate,
                                                &C::DavudevoActivate,   &C::DuraravaruActivate, &C::DudivoziActivate,
                                                &C::GriffonActivate,    &C::ZidadaActivate};

// The timed scripts start-up starts, in this order: identifier index and period in ms.
constexpr struct {
    int32_t key;
    double period;
} kLife[] = {{C::kCligneOeil, 2033},  {C::kGestion, 2050},     {C::kHumeurReduc, 1450},
             {C::kCheckShow, 3450},   {C::kCheckHumeur, 180450}, {C::kExpression, 5050}};

constexpr double kPlayReach = 350;       // a play starts only nearer to the anchor
constexpr double kPlayChance = 99;
// Compared with the same draw as kPlayChance, so it splits the plays and is no second chance: 30
// gives the first kind, 70 the second, 99.5 no play.
constexpr double kFirstKindChance = 50;  // of the plays: a spot of AID_4_721
constexpr int32_t kFirstSpotEntry = 13;  // entries of AID_1_507's pile AID_4_772
constexpr int32_t kSecondSpotEntry = 18;
constexpr double kPlayLength = 12080;    // ms until FinJeJoue
constexpr double kShowUpDelay = 2080;    // ms until Japparais
constexpr double kNeedGrowth = 0.3;      // a tick
constexpr double kMoodGate = 9;     // AID_1_501 of the AID_2_507 element must be above it
constexpr double kMoodBlocked = 90;  // a need at or above it keeps the mood unreported
constexpr double kMaxMood = 10;
constexpr double kAnchorWalkChance = 30, kAnchorWalkFrom = 300, kAnchorWalkNeed = 91;
constexpr double kAvatarWalkChance = 30, kAvatarWalkFactor = 1.5;
constexpr double kWanderChance = 5, kWanderAfter = 15;
}  // namespace

// Runs the species script before OnLoadPerso, because that script fills the animation pile from
// which OnLoadPerso takes walkAnim. A code outside 92 to 99 leaves the piles empty, yet the
// companion still gets its timed scripts and its click.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t code = qel::Case(AID_2_306);
    if (code >= kFirstSpecies && code < kFirstSpecies + 8) (this->*kSpecies[code - kFirstSpecies])(nullptr);
    OnLoadPerso(nullptr);
    qs::RegisterClick(*this, kClic);
    return true;
}

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    userAvatar = qs::LocalUser(*this);
    for (const auto& t : kLife) lpi(STARTLOGIC, key(t.key), t.period, -1, InOut(scratch1));
    lpi(WATCH, OwnObject(*this), AID_1_520, 0, -1, 1);
    lpi(UPDATEPOSITION, OwnObject(*this), 1);
    AID_4_542.PileEntry(qel::Floor(AID_1_542), walkAnim);
    return true;
}

// One tick, every 2050 ms. A play or an idle animation can start only while no animation, walk or
// play is under way. The needs, the tail and the walk watch must stay outside that branch, as they
// run in all these states.
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(avatarDistance));
    if (animNumber == QelData(0.0) && walking == QelData(0.0) && playState < QelData(1.0)) {
        // playState is 0 when a play may start, 2 or 3 during one, and -1 in the rest after it.
        // Idle animations come only in that rest: at 0, a failed draw or a distant anchor leaves
        // the tick without either.
        if (playState == QelData(0.0)) {
            scratch2 = QelData(Random100());
            lpi(GETDISTANCE2D, OwnObject(*this), AID_1_727, InOut(scratch1));
            if (scratch1 < QelData(kPlayReach) && scratch2 < QelData(kPlayChance)) {
                const bool firstKind = scratch2 < QelData(kFirstKindChance);
                // The spot's number comes from AID_1_507's pile; floored, it picks an entry,
                // counted from 1, of the spot pile. A 2 with the first kind gives the second entry
                // of AID_4_721.
                lpi(RPILEENTRY, AID_1_507, qel::Aid(qel::aid::AID_4_772), firstKind ? kFirstSpotEntry : kSecondSpotEntry,
                    InOut(scratch4));
                (firstKind ? AID_4_721 : AID_4_722).PileEntry(qel::Floor(scratch4), playSpot);
                playState = QelData(firstKind ? 2.0 : 3.0);
                lpi(FXSHOWHIDE, OwnObject(*this), 0, 100, 50, 100, 1000, QelData(), QelData());
                // Both delays run from here: Japparais comes at 2080 ms and FinJeJoue at 12080,
                // which leaves 10000 ms on the spot. Japparais must keep the shorter delay, or the
                // play would end before the companion is shown there.
                lpi(STARTLOGIC, key(kFinJeJoue), kPlayLength, -1, QelData());
                lpi(STARTLOGIC, key(kJapparais), kShowUpDelay, -1, QelData());
            }
        } else {
            qs::PlayIdle(*this, qs::kCompanionIdle<C>);
        }
    }
    qs::GrowNeed(AID_1_345, kNeedGrowth);
    qs::GrowNeed(AID_1_286, kNeedGrowth);
    qs::RunTickTail(*this, qs::kCompanionTail<C>);
    qs::WatchWalk(*this, qs::kCompanionWatch<C>, baseValue[BASE_POS_X], baseValue[BASE_POS_Z]);
    return true;
}

bool C::CheckHumeur(_UNIPARAM*) {
    if (!surface) return false;
    if (!(qel::AttributeOf(surface, AID_2_507, qel::aid::AID_1_501) > QelData(kMoodGate))) return true;
    if (AID_1_286 < QelData(kMoodBlocked) && AID_1_345 < QelData(kMoodBlocked)) {
        // Both needs are below 90 here, so the result stays above 6.67: 89 and 89 give 22 / 3 =
        // 7.33. The cap takes over once their sum falls below 170, so 0 and 0 report 10, not 66.7.
        scratch1 = (QelData(200.0) - AID_1_286 - AID_1_345) / QelData(3.0);
        if (scratch1 > QelData(kMaxMood)) scratch1 = QelData(kMaxMood);
        lpi(QELLOGTOASP, qel::NoId(), qs::LOGTOASP_MOOD, scratch1);
    }
    return true;
}

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    if (playState >= QelData(1.0)) return true;
    // scratch4 is the kind slot of the walk choice, but Gestion also leaves spot numbers in it.
    // Without this reset a leftover above 0 would set the companion off with no walk chosen.
    scratch4 = QelData(0.0);
    lpi(GETDISTANCE2D, OwnObject(*this), AID_1_520, InOut(scratch1));
    if (scratch1 < QelData(qs::kFruitNear)) {
        qs::ChooseFruitWalk(*this, qs::kCompanionWalkChoice<C>, kTestFruit, scratch1);
    } else {
        scratch2 = QelData(Random100());
        lpi(GETDISTANCE2D, OwnObject(*this), AID_1_727, InOut(scratch1));
        if (scratch2 < QelData(kAnchorWalkChance) && scratch1 > QelData(kAnchorWalkFrom) &&
            AID_1_286 < QelData(kAnchorWalkNeed) && AID_1_345 < QelData(kAnchorWalkNeed)) {
            qs::ChooseWalk(*this, qs::kCompanionWalkChoice<C>, qs::kAnchorWalk, AID_1_727);
        } else {
            lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(scratch1));
            if (scratch1 > AID_1_111 * QelData(kAvatarWalkFactor) && scratch2 < QelData(kAvatarWalkChance))
                qs::ChooseWalk(*this, qs::kCompanionWalkChoice<C>, qs::kAvatarWalk, userAvatar);
            // A fresh draw, since the old one would tie wandering to the avatar walk: a value
            // below 5 is also below 30.
            scratch2 = QelData(Random100());
            if (scratch2 < QelData(kWanderChance) && idleTime > QelData(kWanderAfter))
                qs::ChooseWalk(*this, qs::kCompanionWalkChoice<C>, qs::kWanderWalk, AID_1_728);
        }
    }
    if (scratch4 > QelData(0.0))
        qs::SetOff(*this, qs::kCompanionWalkStart<C>, scratch4 == QelData(qs::kWanderWalk.kind) ? qs::kWanderTimeout : qs::kWalkTimeout);
    return true;
}
