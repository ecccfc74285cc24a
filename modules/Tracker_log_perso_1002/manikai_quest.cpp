// The Manikai's tick and body animations, its clicks and quest stages, its lines, and its walks:
// to the destination in stage 3, after the player otherwise, and the turn to the player.
#include "Tracker_log_perso_1002.h"

#include "manikai_roles.h"

using namespace manikai;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr double kHalf = 50;  // the chance of most choices
constexpr double kUrgeStep = 3, kUrgeCap = 100;
constexpr double kTalkReach = 1000, kTalkUrge = 6;
constexpr double kMaxIrritation = 8;
constexpr double kMarchePeriod = 2990, kTurnPeriod = 1080;  // ms
constexpr double kArrived = 300;
constexpr double kFollowFactor = 1.5;
constexpr double kRoamChance = 80;  // a following walk goes to the roam target below it
constexpr double kEffectRate = 20000;
constexpr double kUnchanged = -9999;
constexpr double kPlayerGravityDivisor = 5;
constexpr int32_t kEffectEntry = 10;  // of the object pile

// An alternative of 0 means the row has none, and Gestion then spends no further draw on it.
struct Idle {
    double number, speed, count, alternative;  // alternative: on a further draw below 50
};
// Gestion picks a row with a number from 1 to 4. The early table repeats its two rows so that the
// same draw fits both tables: 42 or 41 comes up about half the time, 46 or 45 the other half.
constexpr Idle kLaterIdles[4] = {{38, 0.8, 1, 0}, {19, 0.5, 2, 0}, {42, 0.7, 1, 41}, {46, 0.7, 1, 45}};
constexpr Idle kEarlyIdles[4] = {{42, 0.7, 1, 41}, {46, 0.7, 1, 45}, {42, 0.7, 1, 41}, {46, 0.7, 1, 45}};

// The ranges of lines a stage brings: kind 1, then kind 2.
struct StageLines {
    double first1, last1, first2, last2;
};
// Each row is in the order first1, last1, first2, last2: stage 2 has 23 to 24 for spontaneous
// lines and 39 to 41 for answers. Stage 1 has no row because it uses the ranges the attributes
// brought.
constexpr StageLines kStage2Lines{23, 24, 39, 41}, kStage3Lines{25, 26, 42, 44}, kStage4Lines{27, 33, 45, 47};

// An object found: its animation and its flag.
struct Found {
    double animation;
    QelData C::*flag;
};
// Position k - 1 belongs to entry k of the object pile, so the order here must follow the pile.
constexpr Found kObjects[3] = {{2, &C::clicked1}, {30, &C::clicked2}, {19, &C::clicked3}};
constexpr double kIrritatedGestures[4] = {34, 33, 37, 37};  // irritation 4 to 7; any other: 36

bool Early(const C& c) { return c.stage == QelData(1.0) || c.stage == QelData(2.0); }

// Only records the request; Bouge plays it. Callers may still replace animIndex between the two,
// which is how the alternatives are put in.
void Ask(C& c, double number, double speed, double count) {
    c.animIndex = QelData(number);
    c.animSpeed = QelData(speed);
    c.animCount = QelData(count);
}

void Lines(C& c, const StageLines& l) {
    c.talkFirst1 = QelData(l.first1);
    c.talkLast1 = QelData(l.last1);
    c.talkFirst2 = QelData(l.first2);
    c.talkLast2 = QelData(l.last2);
}

// The step restarts only when the kind changes, so repeated clicks of one kind go on through its
// range. A step of 0 also makes Parle answer a click of kind 2 without waiting for the urge.
void Kind(C& c, double kind) {
    if (!(c.talkKind == QelData(kind))) {
        c.talkKind = QelData(kind);
        c.talkStep = QelData(0.0);
    }
}

// The walk description every walk carries, to `target`, with FinMarche at its end.
void Walk(C& c) {
    // The turn timer is stopped first so that no turn runs against the walk; FinMarche starts it
    // again.
    c.lpi(STOPLOGIC, c.key(C::kSeTourner));
    c.dexEndKey = c.key(C::kFinMarche);
    qs::StartDex(c, c.target, c.walkAnim, c.dexHandle, c.dexEndKey);
    c.walking = QelData(1.0);
    // No new walk is chosen while this one is under way. FinMarche restarts the timer, so the
    // choice comes back when the walk ends.
    c.lpi(STOPLOGIC, c.key(C::kMarche));
}
}  // namespace

// ---------------------------------------------------------------- tick and body

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), userId, InOut(userDistance));
    if (exprWeight == QelData(0.0)) Expression(nullptr);
    // A nonzero animIndex means an animation is already asked for, so no idle replaces it.
    if (animIndex == QelData(0.0)) {
        draw = QelData(Random100());
        if (draw < QelData(kHalf)) {
            draw = QelData(Random100());
            // Maps a draw of 0 to 100 onto 1 to 4: 25.0 gives 1.9975 and so 1, 25.1 gives 2.001
            // and so 2, and 100 gives 4.99, still 4. The factor 3.99 keeps the top draw from
            // reaching 5.
            lpi(FLOOR, QelData(1.0) + draw * QelData(3.99) / QelData(100.0), InOut(loopIndex));
            const int32_t n = qel::Case(loopIndex);
            const Idle& row = (Early(*this) ? kEarlyIdles : kLaterIdles)[n >= 1 && n <= 4 ? n - 1 : 0];
            Ask(*this, row.number, row.speed, row.count);
            if (row.alternative != 0) {
                draw = QelData(Random100());
                if (draw < QelData(kHalf)) animIndex = QelData(row.alternative);
            }
            Bouge(nullptr);
        }
    }
    talkUrge = talkUrge + QelData(kUrgeStep);
    // Strictly above the cap: 97 becomes 100 and keeps its step, 98 becomes 101, is cut to 100 and
    // restarts the range at its first line.
    if (talkUrge > QelData(kUrgeCap)) {
        talkUrge = QelData(kUrgeCap);
        talkStep = QelData(0.0);
    }
    if (userDistance < QelData(kTalkReach) && talkUrge > QelData(kTalkUrge)) {
        draw = QelData(Random100());
        // The chance in percent is a third of the urge: 2.33 at an urge of 7, 33.3 at 100. Parle
        // puts the urge back to 0, so 3 and 6 pass in silence and the third tick is the first that
        // can speak again.
        if (draw < talkUrge / QelData(3.0)) {
            talkKind = QelData(1.0);
            Parle(nullptr);
        }
    }
    return true;
}

// Standing, the animation asked; walking, it stays asked and nothing plays.
bool C::Bouge(_UNIPARAM*) {
    if (!surface) return false;
    // animIndex is left set here, which also keeps Gestion from choosing another idle during the
    // walk.
    if (!(walking == QelData(0.0))) return true;
    // draw now holds the animation's identifier, not a number, until the next draw overwrites it.
    animPile.PileEntry(qel::Floor(animIndex), draw);
    lpi(STARTANIM, draw, animSpeed, 0, 1, animCount, 2, QelData(), key(kBougeFin));
    return true;
}

// ---------------------------------------------------------------- clicks and stages

bool C::Clic(_UNIPARAM*) {
    if (!surface) return false;
    // A click on one of the objects raises the irritation too, since this comes before the pile is
    // searched.
    irritation = irritation + QelData(1.0);
    if (irritation > QelData(kMaxIrritation)) irritation = QelData(kMaxIrritation);
    // Passing through kind 2 matters for kind 3 as well: a click after an irritated one changes
    // the kind twice, which sets the step to 0 and makes the answer the first line of kind 3
    // again.
    Kind(*this, 2);
    target = clickedObject;
    // Cleared first so that an index from an earlier click cannot count as a find.
    clickIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, 1000, target, InOut(clickIndex));
    const int32_t k = qel::Case(clickIndex);
    if (k >= 1 && k <= 3) {
        lpi(SOUNDSTART2, key(kObjectSound), 50, 50, 100, 0, 0, 1000, InOut(soundHandle));
        Ask(*this, kObjects[k - 1].animation, 1, 1);
        Bouge(nullptr);
        this->*kObjects[k - 1].flag = QelData(1.0);
    } else if (Early(*this)) {
        Ask(*this, 46, 0.7, 1);
        draw = QelData(Random100());
        if (draw < QelData(kHalf)) animIndex = QelData(45.0);
        Bouge(nullptr);
    } else if (irritation > QelData(3.0)) {
        Kind(*this, 3);
        const int32_t i = qel::Case(irritation);
        // The irritation was raised above, so the fourth click from calm plays 34, the next ones
        // 33, 37 and 37, and at the ceiling of 8 it is 36.
        Ask(*this, i >= 4 && i <= 7 ? kIrritatedGestures[i - 4] : 36, 1, 1);
        Bouge(nullptr);
    } else {
        Kind(*this, 2);
        Ask(*this, 35, 1, 1);
        draw = QelData(Random100());
        if (draw < QelData(kHalf)) animIndex = QelData(34.0);
        Bouge(nullptr);
    }
    const QelData one(1.0);
    // The two stage checks run in this order so that one click can pass both. They come before
    // Parle so that the answer is taken from the new stage's range, and so that in stage 3 it does
    // not stop the walk timer started here.
    if (stage == one && (clicked1 == one || clicked2 == one || clicked3 == one)) {
        stage = QelData(2.0);
        Lines(*this, kStage2Lines);
    }
    if (stage == QelData(2.0) && clicked1 == one && clicked2 == one && clicked3 == one) {
        stage = QelData(3.0);
        Lines(*this, kStage3Lines);
        lpi(STOPLOGIC, key(kMarche));
        walking = QelData(0.0);
        lpi(STARTLOGIC, key(kMarche), kMarchePeriod, -1, QelData());
    }
    Parle(nullptr);
    return true;
}

// A line of the talk kind's range, when the urge, an irritated click or a fresh answer asks for
// one; an answer to a click (out of stage 3) stops the character and turns it to the player.
bool C::Parle(_UNIPARAM*) {
    if (!surface) return false;
    // draw serves as a yes or no here. With kind 2 and a step above 0, a second click stays
    // unanswered until a tick lifts the urge above 2.
    draw = QelData(0.0);
    if (talkUrge > QelData(2.0) || talkKind == QelData(3.0) ||
        (talkKind == QelData(2.0) && talkStep == QelData(0.0)))
        draw = QelData(1.0);
    if (!(draw == QelData(1.0))) return true;
    talkStep = talkStep + QelData(1.0);
    const int32_t kind = qel::Case(talkKind);
    QelData C::*const firsts[3] = {&C::talkFirst1, &C::talkFirst2, &C::talkFirst3};
    QelData C::*const lasts[3] = {&C::talkLast1, &C::talkLast2, &C::talkLast3};
    if (kind >= 1 && kind <= 3) {
        const QelData& first = this->*firsts[kind - 1];
        const QelData& last = this->*lasts[kind - 1];
        // Range 20 to 22 holds 3 lines, so step 4 goes back to 1. A backward range such as 26 to
        // 24 gives -1, every step exceeds it, and entry 26 is said each time.
        if (talkStep > last - first + QelData(1.0)) talkStep = QelData(1.0);
        textEntry = first + talkStep - QelData(1.0);
    } else {
        textEntry = talkFirst1;
    }
    lpi(GETENCENTRY, qel::NoId(), textEntry, InOut(speechText), InOut(speechField3), InOut(speechField4),
        InOut(exprDuration));
    // With an empty text nothing is said and the character is not stopped, yet the step has moved
    // on and the urge is still cleared below.
    if (!(speechText == QelData())) {
        talkPartner = userId;
        // Stage 3 is left out so that a click cannot break off the walk to the destination.
        if (!(talkKind == QelData(1.0)) && !(stage == QelData(3.0))) {
            lpi(STOPDEX, InOut(dexHandle));
            lpi(STOPLOGIC, key(kMarche));
            walking = QelData(0.0);
            lpi(STARTLOGIC, key(kSeTourner), kTurnPeriod, -1, QelData());
        }
        lpi(STARTDIRE, speechText, 0, 1, speechArg1, speechArg2, InOut(speechHandle), QelData(), QelData());
        talkedFlag = QelData(1.0);
        talkState = QelData(3.0);
        lpi(SHOWOUTPUTENCENTRY, qel::NoId(), textEntry);
    }
    talkUrge = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- walking

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    if (stage == QelData(3.0)) {
        // The effect is switched on again at each run in stage 3, and off only in the run that
        // finds the character arrived.
        objectPile.PileEntry(kEffectEntry, effectObject);
        lpi(FXSETPARAM, effectObject, 0, kEffectRate, kUnchanged, kUnchanged, kUnchanged);
        target = walkTarget;
        Walk(*this);
        watchedZone = watchZone;
        lpi(WATCH, OwnObject(*this), watchedZone, 0, -1, 1);
        // Measured after the walk has been started, so the run that sees the arrival has also
        // begun a last walk. Since Walk stops this timer, the next measurement waits for
        // FinMarche.
        lpi(GETDISTANCE2D, OwnObject(*this), target, InOut(draw));
        if (draw < QelData(kArrived)) {
            stage = QelData(4.0);
            Lines(*this, kStage4Lines);
            objectPile.PileEntry(kEffectEntry, effectObject);
            lpi(FXSETPARAM, effectObject, 0, 0, kUnchanged, kUnchanged, kUnchanged);
            // Emptied first so that the first call reads the player's gravity instead of setting
            // an old value. A gravity of 5 comes back, is divided to 1, and the second call sets
            // it.
            gravity = QelData();
            lpi(SETGRAVITY, userId, InOut(gravity));
            gravity = gravity / QelData(kPlayerGravityDivisor);
            lpi(SETGRAVITY, userId, InOut(gravity));
        }
        return true;
    }
    lpi(GETDISTANCE2D, OwnObject(*this), userId, InOut(draw));
    // With a follow distance of 400 the bound is 600: at 600 it stays, at 600.5 it walks. When it
    // stays, the timer is left running and the distance is looked at again after the next period.
    if (draw > followDistance * QelData(kFollowFactor)) {
        target = userId;
        draw = QelData(Random100());
        if (draw < QelData(kRoamChance)) target = roamTarget;
        Walk(*this);
    }
    return true;
}

// Reached through the end key that Walk hands over. Restarting Marche here closes the loop of
// walks, and in stage 3 it leads to the next arrival check.
bool C::FinMarche(_UNIPARAM*) {
    if (!surface) return false;
    qs::PlayStanding(*this, kStanding);
    lpi(STARTLOGIC, key(kSeTourner), kTurnPeriod, -1, QelData());
    walking = QelData(0.0);
    lpi(STARTLOGIC, key(kMarche), kMarchePeriod, -1, QelData());
    return true;
}

// No turning while the quest has not begun its walk.
bool C::SeTourner(_UNIPARAM*) {
    if (!surface) return false;
    if (Early(*this)) return true;
    return qs::SeTourner(*this, kTurning);
}
