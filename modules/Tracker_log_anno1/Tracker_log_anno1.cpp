// The explosion object's frame, its commands, the explosion and the near label.
#include "Tracker_log_anno1.h"

#include "effect_routines.h"
#include "effect_values.h"
#include "exit_questions.h"

using C = CTracker_log_anno1;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;
using qel::shared::Is;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),           QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, ExplodeAnno, C::kExplodeAnno), QEL_ENTRY(C, StopParticle, C::kStopParticle),
    QEL_ENTRY(C, majKA, C::kMajKA),
};
// Binds attribute ids to members, so the command channels OnValueChanged tests are the members
// glideCommand, jumpCommand and explodeCommand. AID_1_623 is bound to one slot of the baseValue
// array rather than to a member of its own.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_431, &C::value431},         {AID_OBJECT_PILE, &C::spotPile},       {AID_1_507, &C::fallbackObject},
    {AID_1_301, &C::glideDuration},    {AID_1_192, &C::burstEffect},          {AID_1_185, &C::nearEffect},
    {AID_3_507, &C::glideCommand},     {AID_TRACKER_SIGNAL, &C::jumpCommand}, {AID_3_185, &C::explodeCommand},
    {AID_1_748, &C::lastTarget},       {AID_4_192, &C::pile192},              {AID_4_185, &C::pile185},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_anno1)
QEL_DEFINE_COPY(CTracker_log_anno1)
QEL_MODULE_WITH(Tracker_log_anno1, CTracker_log_anno1, qel::BindingPolicy::IgnoreResult, GETUSERSID, GETPILESIZE,
                PILEENTRY, GETPOSITION, UPDATEPOSITION, STARTANIMTRANSLATE, SETPOSITION, GETDISTANCE, FXSETPARAM,
                SOUNDSTART2, STARTLOGIC, STOPLOGIC, DISPLAYLABEL, QELLOGTOASP)

void C::InitialValues() {
    // The members bound in kAttributes are left out of this reset; only working state starts at 0.
    for (QelData* v : {&spotIndex, &pileBound, &glideHandle, &playerNear, &labelValue, &spareA, &spareB, &posX, &posY,
                       &posZ, &targetObject, &spareC, &spareD, &pileSecond, &soundHandle})
        *v = QelData(0.0);
}

// The bound is read once: later changes of the pile do not move it.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    qel::shared::CountPile(*this, spotPile, pileBound, pileSecond);
    return true;
}

// The bound itself is admitted: with a bound of 5, command 5 passes and 6 does not. Only the upper
// end is tested.
bool C::Admitted(const QelData& n) const { return n < pileBound + QelData(1.0); }

// Overwrites posX, posY and posZ, so targetObject must be set first and the result used before
// those members serve for something else.
void C::ReadTargetPosition() { lpi(GETPOSITION, targetObject, 1, InOut(posX), InOut(posY), InOut(posZ)); }

// Every pending command, glide before jump before explode, each written back to -1 directly.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none(kNoCommand);
    // The three tests are independent, so one call can serve several commands, and an explosion
    // then uses the spot the glide has just chosen.
    if (!(glideCommand == none)) {
        if (Admitted(glideCommand)) {
            // Kept beyond this call because the explode branch looks its spot up again by this
            // index; a refused glide or a jump leaves it as it was.
            spotIndex = glideCommand;
            spotPile.PileEntry(qel::Floor(spotIndex), targetObject);
        } else {
            lastTarget = QelData(kNoSpotMark);
            targetObject = fallbackObject;
        }
        ReadTargetPosition();
        // The object's own position is brought up to date before it is subtracted below.
        lpi(UPDATEPOSITION, OwnObject(*this), 1);
        // The translation gets an offset, not a place: a target at x 700 with the object at 200
        // gives 500.
        posX = posX - baseValue[BASE_POS_X];
        posY = posY - baseValue[BASE_POS_Y];
        posZ = posZ - baseValue[BASE_POS_Z];
        lpi(STARTANIMTRANSLATE, OwnObject(*this), posX, posY, posZ, glideDuration, 2, 1, InOut(glideHandle), QelData());
        glideCommand = none;
    }
    if (!(jumpCommand == none)) {
        if (Admitted(jumpCommand)) {
            spotPile.PileEntry(qel::Floor(jumpCommand), targetObject);
            lastTarget = targetObject;
        } else {
            targetObject = fallbackObject;
        }
        ReadTargetPosition();
        // Unlike the glide, the jump passes the target's coordinates as they were read, with no
        // subtraction.
        lpi(SETPOSITION, OwnObject(*this), 1, posX, posY, posZ);
        jumpCommand = none;
    }
    if (!(explodeCommand == none)) {
        // The value of the explode command picks nothing; the spot is that of the last admitted
        // glide.
        spotPile.PileEntry(qel::Floor(spotIndex), targetObject);
        // posX holds a distance from here on, no longer a coordinate.
        lpi(GETDISTANCE, localUser, targetObject, InOut(posX));
        lastTarget = QelData(kNoSpotMark);
        // Must be set before ExplodeAnno, which reads the flag and clears it. A distance equal to
        // kNearDistance counts as far.
        playerNear = QelData(posX < QelData(kNearDistance) ? 1.0 : 0.0);
        ExplodeAnno(nullptr);
        explodeCommand = none;
    }
    return true;
}

void C::SetEffect(const QelData& effect, double rate) { lpi(FXSETPARAM, effect, 0, rate, -1000, -1000, -1000); }

bool C::ExplodeAnno(_UNIPARAM*) {
    if (!surface) return false;
    if (playerNear > QelData(0.0)) {
        SetEffect(nearEffect, 5000);
        lpi(SOUNDSTART2, key(kNearSound), 50, 50, 100, 0, 0, 1000, InOut(soundHandle));
        lpi(STARTLOGIC, key(kMajKA), kLabelMs, -1, InOut(posX));
    }
    lpi(SOUNDSTART2, key(kBurstSound), 50, 50, 100, 0, 0, 1000, InOut(soundHandle));
    SetEffect(burstEffect, 100000);
    lpi(STARTLOGIC, key(kStopParticle), kParticlesMs, -1, InOut(posX));
    // Cleared so that a later run without a new distance test skips the near effect, its sound and
    // the label.
    playerNear = QelData(0.0);
    return true;
}

bool C::StopParticle(_UNIPARAM*) {
    if (!surface) return false;
    // Started with -1, the timer would go on repeating, so the handler stops it to run once per
    // explosion.
    lpi(STOPLOGIC, key(kStopParticle));
    SetEffect(nearEffect, 0);
    SetEffect(burstEffect, 0);
    return true;
}

bool C::majKA(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMajKA));
    labelValue = QelData(1.0);
    lpi(DISPLAYLABEL, 29, 3219, labelValue, 30006, QelData(), 0.15, 255, 0.1, 0.7, 0, 4000);
    lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, labelValue);
    return true;
}
