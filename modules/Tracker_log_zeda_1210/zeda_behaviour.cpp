// The Zeda's own scripts: its start-up, the behaviour tick, the walk decision among its fruits
// and the player, and the fruit it touches.
#include "Tracker_log_zeda_1210.h"

#include "effect_routines.h"
#include "zeda_roles.h"

using namespace zeda;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr struct {
    int32_t key;
    double period;
} kLife[] = {{C::kCligneOeil, 2033}, {C::kGestion, 3050}, {C::kHumeurReduc, 1450}, {C::kTestChuteVide, 4010}};
constexpr int32_t kFruits = 4;
constexpr double kNeedGrowth = 0.01;          // a tick
constexpr double kOtherFruitChance = 10;      // a walking tick ends the walk for another fruit
constexpr double kFruitApproach = 30, kFruitPace = 1;
constexpr double kPlayerReach = 10000, kApproachFactor = 1.5, kFarFactor = 6;
constexpr double kPlayerPace = 1, kNeedyPace = 1.3, kFarPace = 0.8;
constexpr double kWalkTimeout = 30150;
constexpr double kEatenLine = 11;  // the remark on a fruit
constexpr double kHungerDrop = 50;
constexpr double kMaxEaten = 10;
constexpr double kLookUpLength = 1000;  // entries CHECKPILE searches
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    localPlayer = qs::LocalUser(*this);
    for (const auto& t : kLife) lpi(STARTLOGIC, key(t.key), t.period, -1, InOut(tempA));
    for (loopIndex = QelData(1.0); loopIndex <= QelData(kFruits); loopIndex = loopIndex + QelData(1.0)) {
        fruitObjects.PileEntry(qel::Floor(loopIndex), itemTemp);
        lpi(WATCH, OwnObject(*this), itemTemp, 0, -1, 1);
    }
    lastX = lastZ = QelData(-10000.0);
    lpi(UPDATEPOSITION, OwnObject(*this), 1);
    qs::TakeEntry(*this, bodyAnims, walkAnimSlot, walkAnimId, &C::loopIndex);
    Marche(nullptr);
    return true;
}

// The distance, an expression on a neutral face, half of the ticks an idle animation, the needs,
// the speech effects off, the counters and the chatter, and the watch over a walk: stuck, or
// another fruit in reach (and one tick in ten for each other fruit in any case).
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), localPlayer, InOut(playerDistance));
    if (expressionWeight == QelData(0.0)) Expression(nullptr);
    if (animIndex == QelData(0.0) && walking == QelData(0.0)) qs::PlayIdle(*this, kIdle);
    qs::GrowNeed(hunger, kNeedGrowth);
    qs::GrowNeed(attentionNeed, kNeedGrowth);
    qs::RunTickTail(*this, kTail);
    if (!(walking == QelData(1.0))) return true;
    const QelData moved =
        qs::MovedSinceLastLook(*this, baseValue[BASE_POS_X], baseValue[BASE_POS_Z], lastX, lastZ, tempA, tempC);
    if (moved < QelData(qs::kStuckMove)) {
        FinMarche(nullptr);
        return true;
    }
    for (loopIndex = QelData(1.0); loopIndex <= QelData(kFruits); loopIndex = loopIndex + QelData(1.0)) {
        fruitObjects.PileEntry(qel::Floor(loopIndex), fruitCandidate);
        if (fruitCandidate == walkTarget) continue;
        lpi(GETDISTANCE, OwnObject(*this), fruitCandidate, InOut(tempA));
        tempC = QelData(Random100());
        if (tempA < QelData(kFruitReach) || tempC < QelData(kOtherFruitChance)) FinMarche(nullptr);
    }
    return true;
}

// A fruit within 5000 (the last of the pile in reach, each in reach watched by TestFruit), else
// the player between 1.5 times the follow distance and 10000.
bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    walkRequested = QelData(0.0);
    goingToFruit = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex <= QelData(kFruits); loopIndex = loopIndex + QelData(1.0)) {
        fruitObjects.PileEntry(qel::Floor(loopIndex), fruitCandidate);
        lpi(GETDISTANCE, OwnObject(*this), fruitCandidate, InOut(tempA));
        if (!(tempA < QelData(kFruitReach))) continue;
        lpi(STARTLOGIC, key(kTestFruit), qs::kFruitWatch, -1, InOut(tempA));
        walkRequested = QelData(1.0);
        walkTarget = fruitCandidate;
        followDistance = QelData(kFruitApproach);
        walkSpeed = QelData(kFruitPace);
        bodyAnims.PileEntry(static_cast<int32_t>(qs::kFruitAnimation), walkAnimId);
        goingToFruit = QelData(1.0);
    }
    if (goingToFruit == QelData(0.0)) {
        lpi(GETDISTANCE2D, OwnObject(*this), localPlayer, InOut(tempA));
        if (tempA < QelData(kPlayerReach) && tempA > followDistance * QelData(kApproachFactor)) {
            walkRequested = QelData(1.0);
            walkTarget = localPlayer;
            followDistance = defaultFollowDistance;
            walkAnimIndex = QelData(16.0);
            walkSpeed = QelData(kPlayerPace);
            if (attentionNeed > QelData(qs::kNeedy) || hunger > QelData(qs::kNeedy)) {
                walkAnimIndex = QelData(11.0);
                walkSpeed = QelData(kNeedyPace);
            }
            if (tempA > followDistance * QelData(kFarFactor)) {
                walkAnimIndex = QelData(16.0);
                walkSpeed = QelData(kFarPace);
            }
            qs::TakeEntry(*this, bodyAnims, walkAnimIndex, walkAnimId, &C::loopIndex);
        }
    }
    if (walkRequested == QelData(1.0)) qs::SetOff(*this, kWalkStart, kWalkTimeout);
    return true;
}

// A watched fruit that the Zeda touches (a report whose third value is 0): its tracker hears of
// it, the sound plays, the counter counts it up to 10, a remark, hunger falls and the walk ends.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    itemTemp = qel::Arg(p, 1);
    touchedFruitIndex = QelData(-1.0);
    lpi(CHECKPILE, fruitObjects, kLookUpLength, itemTemp, InOut(touchedFruitIndex));
    QelData* const trackers[] = {&fruitTracker1, &fruitTracker2, &fruitTracker3, &fruitTracker4};
    const int32_t fruit = qel::Case(touchedFruitIndex);
    if (fruit < 1 || fruit > kFruits) return true;
    qel::SetAttributeOf(surface, *trackers[fruit - 1], qel::aid::AID_TRACKER_SIGNAL, QelData(1.0));
    lpi(SOUNDSTART2, key(kEatingSound), 50, 50, 100, 0, 0, 0, QelData());
    const QelData eaten = qel::AttributeOf(surface, fruitCountObject, qel::aid::AID_1_184);
    qel::SetAttributeOf(surface, fruitCountObject, qel::aid::AID_1_184, eaten + QelData(1.0));
    if (qel::AttributeOf(surface, fruitCountObject, qel::aid::AID_1_184) > QelData(kMaxEaten))
        qel::SetAttributeOf(surface, fruitCountObject, qel::aid::AID_1_184, QelData(kMaxEaten));
    qs::SayLine(*this, kSpeech, kEatenLine);
    hunger = hunger - QelData(kHungerDrop);
    if (hunger < QelData(0.0)) hunger = QelData(0.0);
    lpi(STOPDEX, InOut(walkHandle));
    FinMarche(nullptr);
    return true;
}
