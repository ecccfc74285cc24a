// The Zeda companion's own scripts: its start-up timers, the behaviour tick on the spots it found,
// the mood level and its growing delay, the end of a play high above the anchor, the walk choice,
// the visibility check with its survey, and the requests.
#include "Tracker_log_animalcompagnie2.h"

#include "companion_roles.h"
#include "effect_routines.h"

using C = CTracker_log_animalcompagnie2;
namespace qs = qel::shared;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
// The timed scripts start-up starts with a period of their own, in this order.
constexpr struct {
    int32_t key;
    double period;
} kLife[] = {{C::kCligneOeil, 2033}, {C::kGestion, 2050}, {C::kHumeurReduc, 1450}, {C::kCheckShow, 6450}};
constexpr double kExpressionPeriod = 5050;

constexpr double kPlayReach = 1350;     // the anchor, and the spot drawn, must be nearer
constexpr double kPlayChance = 80;
constexpr double kTrackerNineChance = 40;  // of the plays: a spot of AID_4_721 when it has one
constexpr double kPlayNeedDrop = 10;    // AID_1_286, not below 0
constexpr double kShowUpDelay = 880;    // ms until Japparais
constexpr double kPlayLength = 11080;   // ms until FinJeJoue
constexpr double kPlayWait = 9080;      // ms until FinJeJoue looks again, the companion high above the anchor
constexpr double kPlayHeight = 100;
constexpr double kRest = 6080;          // ms of cool-down
constexpr double kNeedGrowth = 0.7;     // a tick

constexpr double kMoodBlocked = 90;
constexpr double kMaxMoodLevel = 2;
constexpr double kMaxMoodDelay = 60111;
constexpr double kMoodShownMs = 7000;
constexpr double kWhite = 255 + 255 * 256 + 255 * 65536;

constexpr double kFruitReach = 2000;
constexpr double kWalkChance = 50, kAvatarWalkChance = 30, kAvatarWalkFactor = 1.5, kAvatarWalkReach = 1000;
constexpr double kWanderChance = 5, kWanderAfter = 15;

// The survey: four groups of four entries of the place's pile, and the trackers they may carry.
constexpr int32_t kGroups = 4, kGroupStride = 25, kFirstEntry = 22, kEntriesPerGroup = 4;
constexpr double kMaxSpots = 10;
constexpr int32_t kClearedEntries = 9;
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    userAvatar = qs::LocalUser(*this);
    for (const auto& t : kLife) lpi(STARTLOGIC, key(t.key), t.period, -1, InOut(scratch1));
    lpi(STARTLOGIC, key(kCheckHumeur), moodCheckDelay, -1, InOut(scratch1));
    lpi(STARTLOGIC, key(kExpression), kExpressionPeriod, -1, InOut(scratch1));
    lpi(STARTLOGIC, key(kMarche), kMarcheDelay, -1, QelData());
    lpi(WATCH, OwnObject(*this), AID_1_520, 0, -1, 1);
    lpi(UPDATEPOSITION, OwnObject(*this), 1);
    AID_4_542.PileEntry(qel::Floor(AID_1_542), walkAnim);
    return true;
}

// A spot drawn among the `count` first of a pile; nearer than 1350 it makes the play of its kind
// and lowers the first need.
static void DrawSpot(C& c, const QelData& count, const QelData& spots, double state) {
    c.scratch2 = QelData(C::Random100());
    c.lpi(FLOOR, count * c.scratch2 / QelData(101.0) + QelData(1.0), InOut(c.scratch4));
    spots.PileEntry(qel::Floor(c.scratch4), c.playSpot);
    c.lpi(GETDISTANCE2D, OwnObject(c), c.playSpot, InOut(c.scratch1));
    if (c.scratch1 < QelData(kPlayReach)) {
        c.playState = QelData(state);
        c.AID_1_286 = c.AID_1_286 - QelData(kPlayNeedDrop);
        if (c.AID_1_286 < QelData(0.0)) c.AID_1_286 = QelData(0.0);
    }
}

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(avatarDistance));
    if (animNumber == QelData(0.0) && walking == QelData(0.0)) {
        if (playState == QelData(0.0)) {
            scratch2 = QelData(Random100());
            lpi(GETDISTANCE2D, OwnObject(*this), AID_1_727, InOut(scratch1));
            if (scratch1 < QelData(kPlayReach) && scratch2 < QelData(kPlayChance)) {
                playSpot = QelData(0.0);
                if (scratch2 < QelData(kTrackerNineChance) && spotCount9 > QelData(0.0))
                    DrawSpot(*this, spotCount9, AID_4_721, 2);
                else if (spotCount8 > QelData(0.0))
                    DrawSpot(*this, spotCount8, AID_4_722, 3);
                if (playSpot.IsObject()) {
                    lpi(FXSHOWHIDE, OwnObject(*this), 0, 100, 50, 100, 1000, QelData(), QelData());
                    lpi(STARTLOGIC, key(kFinJeJoue), kPlayLength, -1, QelData());
                    lpi(STARTLOGIC, key(kJapparais), kShowUpDelay, -1, QelData());
                } else {
                    playState = QelData(0.0);
                }
            }
        }
        if (playState < QelData(1.0)) qs::PlayIdle(*this, qs::kCompanionIdle<C>);
    }
    qs::GrowNeed(AID_1_345, kNeedGrowth);
    qs::GrowNeed(AID_1_286, kNeedGrowth);
    qs::RunTickTail(*this, qs::kCompanionTail<C>);
    qs::WatchWalk(*this, qs::kCompanionWatch<C>, baseValue[BASE_POS_X], baseValue[BASE_POS_Z]);
    return true;
}

// The mood level (1 when the needs add up to more than 100, else 2) goes to the page and on the
// screen unless the place keeps it quiet; each report doubles the delay of the next check.
bool C::CheckHumeur(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCheckHumeur));
    if (AID_1_286 < QelData(kMoodBlocked) && AID_1_345 < QelData(kMoodBlocked)) {
        scratch1 = (QelData(300.0) - AID_1_286 - AID_1_345) / QelData(100.0);
        if (scratch1 > QelData(kMaxMoodLevel)) scratch1 = QelData(kMaxMoodLevel);
        lpi(FLOOR, scratch1, InOut(scratch1));
        scratch4 = qel::AttributeOf(surface, AID_1_507, qel::aid::AID_1_312);
        if (!(scratch4 == QelData(1.0))) {
            lpi(QELLOGTOASP, qel::NoId(), qs::LOGTOASP_MOOD, scratch1);
            lpi(DISPLAYLABEL, 60, qel::NoId(), 25, qel::NoId(), -100, 35, kWhite, 0.85, 0.2, 5, kMoodShownMs);
            lpi(DISPLAYNUMBER, 61, scratch1, 40, kWhite, 0.9, 0.2, 2, kMoodShownMs);
            moodCheckDelay = moodCheckDelay * QelData(2.0);
            if (moodCheckDelay > QelData(kMaxMoodDelay)) moodCheckDelay = QelData(kMaxMoodDelay);
        }
    }
    lpi(STARTLOGIC, key(kCheckHumeur), moodCheckDelay, -1, InOut(scratch1));
    return true;
}

// The play ends unless the companion stands more than 100 above its anchor: it fades back in on
// the anchor (Japparais with the anchor as its spot) and rests.
bool C::FinJeJoue(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kFinJeJoue));
    lpi(GETPOSITION, OwnObject(*this), 1, InOut(scratch4), InOut(scratch5), InOut(scratch6));
    lpi(GETPOSITION, AID_1_727, 1, InOut(scratch1), InOut(scratch2), InOut(scratch3));
    scratch2 = scratch5 - scratch2;
    if (scratch2 > QelData(kPlayHeight)) {
        lpi(STARTLOGIC, key(kFinJeJoue), kPlayWait, -1, QelData());
        return true;
    }
    lpi(FXSHOWHIDE, OwnObject(*this), 0, 100, 50, 100, 1000, QelData(), QelData());
    playSpot = AID_1_727;
    Japparais(nullptr);
    playState = QelData(-1.0);
    lpi(STARTLOGIC, key(kReactiveJeu), kRest, -1, QelData());
    return true;
}

// The fruit within 2000; otherwise, on half of the runs, the anchor, replaced by the avatar (30 %,
// between 1.5 times the approach distance and 1000) and then by a wander (5 %, after 15).
bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    if (!(playState < QelData(1.0))) return true;
    const qs::WalkChoice<C>& choice = qs::kCompanionWalkChoice<C>;
    scratch4 = QelData(0.0);
    lpi(GETDISTANCE2D, OwnObject(*this), AID_1_520, InOut(scratch1));
    if (scratch1 < QelData(kFruitReach)) {
        qs::ChooseFruitWalk(*this, choice, kTestFruit, scratch1);
    } else {
        scratch2 = QelData(Random100());
        if (scratch2 < QelData(kWalkChance)) {
            qs::ChooseWalk(*this, choice, qs::kAnchorWalk, AID_1_727);
            lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(scratch1));
            if (scratch1 > AID_1_111 * QelData(kAvatarWalkFactor) && scratch1 < QelData(kAvatarWalkReach) &&
                scratch2 < QelData(kAvatarWalkChance))
                qs::ChooseWalk(*this, choice, qs::kAvatarWalk, userAvatar);
            scratch2 = QelData(Random100());
            if (scratch2 < QelData(kWanderChance) && idleTime > QelData(kWanderAfter))
                qs::ChooseWalk(*this, choice, qs::kWanderWalk, AID_1_728);
        }
    }
    if (scratch4 > QelData(0.0))
        qs::SetOff(*this, qs::kCompanionWalkStart<C>,
                   scratch4 == QelData(qs::kWanderWalk.kind) ? qs::kWanderTimeout : qs::kWalkTimeout);
    return true;
}

bool C::CheckShow(_UNIPARAM*) {
    if (!surface) return false;
    qs::CheckShow(*this, qs::kCompanionPlay<C>);
    InitPikiland(nullptr);
    return true;
}

// A request above -1 is taken (and the channel set back to -1 directly, so no second message);
// one other than 0 surveys the place again.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(AID_3_595 > QelData(-1.0))) return true;
    AID_2_595 = AID_3_595;
    AID_3_595 = QelData(-1.0);
    if (!(AID_2_595 == QelData(0.0))) InitPikiland(nullptr);
    return true;
}

// The play spots of the place: of sixteen of its objects, each gives its tracker 8 while ten have
// not been found, else its tracker 9 while ten have not been found. Entries 1 to 9 of both piles
// are cleared first; entry 10 keeps what it held.
bool C::InitPikiland(_UNIPARAM*) {
    if (!surface) return false;
    spotCount8 = QelData(0.0);
    spotCount9 = QelData(0.0);
    for (int32_t n = 1; n <= kClearedEntries; ++n) {
        lpi(SETPILEINDEX, InOut(AID_4_721), n, 0);
        lpi(SETPILEINDEX, InOut(AID_4_722), n, 0);
    }
    auto take = [this](QelData& count, QelData& spots) {
        if (exprId == qel::NoObject() || !(count < QelData(kMaxSpots))) return false;
        count = count + QelData(1.0);
        lpi(SETPILEINDEX, InOut(spots), count, exprId);
        return true;
    };
    for (scratch4 = QelData(1.0); scratch4 <= QelData(kGroups); scratch4 = scratch4 + QelData(1.0)) {
        const QelData first = QelData(kGroupStride) * (scratch4 - QelData(1.0)) + QelData(kFirstEntry);
        for (scratch5 = first; scratch5 < first + QelData(kEntriesPerGroup); scratch5 = scratch5 + QelData(1.0)) {
            lpi(RPILEENTRY, AID_1_507, qel::Aid(qel::aid::AID_4_714), scratch5, InOut(effectObject));
            lpi(GETTRACKER, effectObject, 8, InOut(exprId));
            if (take(spotCount8, AID_4_722)) continue;
            lpi(GETTRACKER, effectObject, 9, InOut(exprId));
            take(spotCount9, AID_4_721);
        }
    }
    return true;
}
