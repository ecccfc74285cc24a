// The gondola walker's frame, its set-up, the click on the ball and the walk along its waypoints.
#include "Tracker_log_nacellePiki.h"

#include "effect_routines.h"
#include "effect_values.h"
#include "particle_rate.h"
#include "qel/dex.h"

using C = CTracker_log_nacellePiki;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;
using qel::dex::Dex;
using qel::shared::Is;

// The walk is a loop between two of these entries. NextStep starts one movement and names
// FinMarche as its end key; FinMarche raises step and calls NextStep again, until step has passed
// pileBound and the walker is back home. ClicBoule starts the loop, and walking keeps further
// clicks out until it ends.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, ClicBoule, C::kClicBoule),
    QEL_ENTRY(C, CheckPiki, C::kCheckPiki),
    QEL_ENTRY(C, NextStep, C::kNextStep),
    QEL_ENTRY(C, FinMarche, C::kFinMarche),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, DetectParticle, C::kDetectParticle),
    QEL_ENTRY(C, EteintParticle, C::kEteintParticle),
};
// The last row binds one value of the base class; the others bind members of this class.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::waypointPile}, {AID_1_192, &C::value192},     {AID_NET_EVENT, &C::netEvent},
    {AID_4_192, &C::pile192},            {AID_1_628, &C::value628},     {AID_1_111, &C::value111},
    {AID_1_542, &C::dexTerm},            {AID_1_705, &C::stepValue},    {AID_2_111, &C::reference111},
    {AID_2_705, &C::baseStepValue},      {AID_1_433, &C::walking},      {AID_2_358, &C::homeParent},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_nacellePiki)
QEL_DEFINE_COPY(CTracker_log_nacellePiki)
QEL_MODULE_WITH(Tracker_log_nacellePiki, CTracker_log_nacellePiki, qel::BindingPolicy::IgnoreResult, GETUSERSID,
                ISPLAYER, GETPILESIZE, GETTRACKER, GETPARENT, CALLBACKONEVENT, ITER, SOUNDSTART2, FXSETPARAM,
                STARTLOGIC, TYPEOBJET, PILEENTRY, STARTDEX, GETPOSITION, SETPARENT, STARTANIMTRANSLATE, SETPOSITION,
                STOPLOGIC)

void C::InitialValues() {
    // loaded at 0 is what lets OnLoad do its set-up, and step at 0 is the state from which a walk
    // begins.
    for (QelData* v : {&pileBound, &loaded, &waypoint, &dexHandle, &endKey, &step, &piki, &particle, &posX, &posY,
                       &posZ, &targetX, &targetY, &targetZ, &spareA, &spareB, &grandParent, &tracker})
        *v = QelData(0.0);
}

// ---------------------------------------------------------------- set-up

// Once, and only where the local user is a player: without it no click is registered.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    QelData isPlayer;
    lpi(ISPLAYER, localUser, InOut(isPlayer));
    // targetZ only carries the player flag here. The target members are also used as scratch by
    // CheckPiki, and NextStep fills those it needs before reading them.
    targetZ = isPlayer;
    // A second load returns here, so the click is not registered twice. For a non-player loaded
    // stays 0, and a later load can still do the set-up.
    if (!Is(loaded, 0) || !Is(targetZ, 1)) return true;
    loaded = QelData(1.0);
    // The waypoints are counted only here, so a pile that changes after the set-up does not change
    // the length of the walk.
    qel::shared::CountPile(*this, waypointPile, pileBound, targetX);
    lpi(GETTRACKER, QelData(), kTrackerNumber, InOut(tracker));
    lpi(GETPARENT, tracker, InOut(ball));
    lpi(CALLBACKONEVENT, ball, 0, 1, key(kClicBoule), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    lpi(GETPARENT, OwnObject(*this), InOut(homeParent));
    lpi(ITER, tracker, key(kDetectParticle));
    return true;
}

// Keeps each element it is given: the last one ITER hands over is the burst's effect.
bool C::DetectParticle(_UNIPARAM* p) {
    if (!surface) return false;
    particle = qel::Arg(p, 0);
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- the click

bool C::CheckPiki(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& element = qel::Arg(p, 0);
    lpi(TYPEOBJET, element, InOut(targetX), InOut(targetY));
    // The first element of the right kind wins: once piki is set, later matches from the same ITER
    // are passed over.
    if (targetX == key(kPikiKind) && Is(piki, 0)) piki = element;
    return true;
}

void C::Sound(int32_t sound) { lpi(SOUNDSTART2, key(sound), 50, 50, 100, 0, 1, 0, QelData()); }

// The particle burst of a walk's start and end, out again after 1000 ms.
void C::Burst() {
    qel::shared::SetParticleRate(*this, particle, QelData(kBurstRate));
    lpi(STARTLOGIC, key(kEteintParticle), kBurstMs, -1, QelData());
}

bool C::ClicBoule(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(walking, 0)) return true;
    // Cleared before the search, since CheckPiki only fills an empty piki; one left from an
    // earlier click would pass the test below without a new match.
    piki = QelData(0.0);
    lpi(ITER, tracker, key(kCheckPiki));
    // With no match walking stays 0, so the ball can be clicked again straight after the refusal
    // sound.
    if (Is(piki, 0)) {
        lpi(SOUNDSTART2, key(kRefusalSound), 40, 50, 100, 0, 1, 500, QelData());
        return true;
    }
    Sound(kStartSound1);
    Sound(kStartSound2);
    Burst();
    qel::SetAttributeOf(surface, piki, AID_1_286, QelData(0.0));
    walking = QelData(1.0);
    // Step 0 makes NextStep begin with the glide to the first waypoint.
    step = QelData(0.0);
    NextStep(nullptr);
    return true;
}

// ---------------------------------------------------------------- the walk

bool C::NextStep(_UNIPARAM*) {
    if (!surface) return false;
    endKey = key(kFinMarche);
    if (step > QelData(0.0) && step <= pileBound) {
        targetX = QelData(Random100());
        // The random draw varies each leg around the base value: 0 gives a factor of 0.7, 50 gives
        // 1.0 and 100 gives 1.3.
        stepValue = baseStepValue * (QelData(0.7) + targetX * QelData(0.006));
        waypointPile.PileEntry(qel::Floor(step), waypoint);
        const QelData walk = Dex(qel::dex::DEX_LEAD) + Dex(qel::dex::DEX_GOTO) + Dex(qel::dex::DEX_TARGET) + waypoint +
                             Dex(qel::dex::DEX_ANIMATION) + dexTerm;
        lpi(STARTDEX, walk, InOut(dexHandle), endKey);
        return true;
    }
    if (Is(step, 0)) {
        lpi(GETPOSITION, OwnObject(*this), 1, InOut(posX), InOut(posY), InOut(posZ));
        waypointPile.PileEntry(1, waypoint);
        lpi(GETPOSITION, waypoint, 1, InOut(targetX), InOut(targetY), InOut(targetZ));
    } else {
        lpi(GETPARENT, homeParent, InOut(grandParent));
        // The way back is made as a child of the home parent's own parent. The change comes before
        // the positions are read, so that the glide is worked out under the new parent.
        lpi(SETPARENT, OwnObject(*this), grandParent);
        lpi(GETPOSITION, OwnObject(*this), 3, InOut(posX), InOut(posY), InOut(posZ));
        lpi(GETPOSITION, homeParent, 3, InOut(targetX), InOut(targetY), InOut(targetZ));
    }
    // The glide takes an offset, not a destination, which is why both positions are read in the
    // same mode and subtracted.
    lpi(STARTANIMTRANSLATE, OwnObject(*this), targetX - posX, targetY - posY, targetZ - posZ, kGlideSeconds, 2, 1,
        QelData(), endKey);
    return true;
}

bool C::FinMarche(_UNIPARAM*) {
    if (!surface) return false;
    // Only the glide home ends with step above pileBound: with three waypoints that is step 4.
    if (step > pileBound) {
        lpi(SETPARENT, OwnObject(*this), homeParent);
        // Zero offset under the home parent puts the walker exactly in its place, whatever the
        // glide left over.
        lpi(SETPOSITION, OwnObject(*this), 5, 0, 0, 0);
        Sound(kArrivalSound);
        Burst();
        step = QelData(0.0);
        // From here on a click is accepted again.
        walking = QelData(0.0);
    } else {
        step = step + QelData(1.0);
        NextStep(nullptr);
    }
    return true;
}

bool C::EteintParticle(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::SetParticleRate(*this, particle, QelData(0.0));
    // The handler stops its own timer, so that the next burst starts it afresh.
    lpi(STOPLOGIC, key(kEteintParticle));
    return true;
}
