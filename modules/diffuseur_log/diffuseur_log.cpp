// The diffuser: frame, activation and loading, the action protocol, and the diffusion.
#include "diffuseur_log.h"

#include "effect_values.h"
#include "particle_slots.h"
#include "usable_object.h"
#include "working_effects.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cdiffuseur_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::SetParticleRate;

// ---------------------------------------------------------------- frame

namespace {
// Runs a timed sequence that shares its state through data members. LogicActivate fills the action
// piles, sorts the four emitters and collects the objects to throw; OnLoad then chooses between
// the charged state and the idle pose. A request or an event reaches InitCrache, which fixes the
// count, clears the charge and starts two timers, for StopFx1 and SuiteFx. SuiteFx starts
// StartRessource, which restarts its own timer for each object thrown, and its last run starts
// StopFx2. Timed methods stop their timer by the key it was started with, not by its handle.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate), QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged), QEL_ENTRY(C, OnEvent, C::kOnEvent),
    QEL_ENTRY(C, Analyser, C::kAnalyser),           QEL_ENTRY(C, StartDif, C::kStartDif),
    QEL_ENTRY(C, InitPileObjet, C::kInitPileObjet), QEL_ENTRY(C, InitCrache, C::kInitCrache),
    QEL_ENTRY(C, StopFx1, C::kStopFx1),             QEL_ENTRY(C, StopFx2, C::kStopFx2),
    QEL_ENTRY(C, SuiteFx, C::kSuiteFx),             QEL_ENTRY(C, StartRessource, C::kStartRessource),
    QEL_ENTRY(C, OnSave, C::kOnSave),
};

// The order here is the order in which the attributes are numbered, and the frame tests compare it
// row by row, so a new member belongs at the matching place in both.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_2_293, &C::attr2_293},
    {AID_2_159, &C::attr2_159},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_358, &C::attr1_358},
    {AID_1_431, &C::bonusSelector},
    {AID_1_467, &C::baseCount},
    {AID_1_494, &C::ownTracker},
    {AID_1_192, &C::emitter1},
    {AID_1_185, &C::emitter2},
    {AID_1_184, &C::emitter3},
    {AID_1_188, &C::emitter4},
    {AID_1_433, &C::charged},
    {AID_PLAYER, &C::player},
    {AID_4_493, &C::rowObjectKind},
    {AID_4_484, &C::rowPart1},
    {AID_4_485, &C::rowPart2},
    {AID_4_486, &C::rowPart3},
    {AID_4_487, &C::rowAction},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_4_557, &C::particles},
    {AID_OBJECT_PILE, &C::objectPile},
};

// The attribute of the requester that each bonus selector reads (selector 0 reads none).
constexpr int32_t kBonusAttributes[] = {AID_1_359, AID_1_399, AID_1_318, AID_1_384, AID_1_319};
}  // namespace

// The scripts read indexes 0 to 19: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
// The QEL_MODULE list also names calls that the shared helpers make, such as ENUMERATE and ITERMIN
// in the particle sort, so a name with no direct use here may still be needed.
QEL_DEFINE_LEVEL(Cdiffuseur_log)
QEL_DEFINE_COPY(Cdiffuseur_log)
QEL_MODULE(diffuseur_log, Cdiffuseur_log, ADDPILE, GETTRACKER, ENUMERATE, GETPILESIZE, ITERMIN, CHECKPILE, SETPILEINDEX,
           CLEANPILE, ITER, GETUSERSID, FXSETPARAM, SETFANTOME, WATCH, STARTLOGIC, STARTANIM, PILEENTRY, STOPLOGIC,
           TYPEOBJET, HIDE, FLOOR, STOPANIM, SOUNDSTART2, STARTANIMSCALE, SOUNDSTOP, STARTANIMROTATE, SHOW, SETPARENT,
           UPDATEPOSITION, SETPESANT, STARTANIMTRANSLATE2)

void C::InitialValues() { spitObject = qel::NoObject(); }

QelData C::Own() { return qel::OwnObject(*this); }

// A random number from `from` to `from + span`, drawn through randomDraw.
QelData C::Draw(double from, double span) {
    randomDraw = QelData(Random100());
    // Random100 gives 0 to 100, scaled here to a part of the span: Draw(-80, 160) with a draw of
    // 25 gives -80 + 160 * 25 / 100 = -40.
    return QelData(from) + QelData(span) * randomDraw / QelData(100.0);
}

// The new handle overwrites animHandle, so a caller with an animation running must stop it first,
// as StartRessource does.
void C::IdlePose() { lpi(STARTANIM, key(kIdleAnim), 1, 0, 0.5, 1, 1, InOut(animHandle), QelData()); }

// ---------------------------------------------------------------- activation, loading, requests

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    const qel::shared::InteractionTable table{rowPart1, rowPart2, rowPart3, rowObjectKind, rowAction};
    table.Row(key(kAnalyserKind), 2);
    table.Row(QelData(), 1);
    // AddPile puts the new entry in front, so the last one added is entry 1: action 1 runs
    // InitCrache with 400 and action 2 runs Analyser with 2000. The two piles are matched by
    // position and must be filled in the same order.
    pileActionKid.AddPile(key(kAnalyser));
    pileActionKid.AddPile(key(kInitCrache));
    pileActionValue.AddPile(QelData(2000.0));
    pileActionValue.AddPile(QelData(400.0));
    lpi(GETTRACKER, Own(), 1, InOut(ownTracker));
    // A particle system goes to the slot numbered by its AID_1_293, so order 1 becomes emitter1;
    // orders without a slot, such as 0 or 5, are left out.
    QelData* const slots[] = {&emitter1, &emitter2, &emitter3, &emitter4};
    qel::shared::SortParticles(*this, {particles, pileSize, pileSizeAux, spitCount, emitter, spitIndex}, slots,
                               qel::shared::ResultSlots::Empty);
    // Emptied before the iteration, because InitPileObjet only adds: a second activation would
    // otherwise list the same objects twice.
    lpi(CLEANPILE, InOut(objectPile));
    lpi(ITER, Own(), key(kInitPileObjet));
    return true;
}

// Per element under the diffuser: a marked object of the system class is kept to spit, hidden.
bool C::InitPileObjet(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, InOut(objectType), InOut(objectType2));
    // The mark is an AID_1_431 holding any value at all; on the diffuser itself the same attribute
    // is the bonus selector.
    if (objectType == QelData(qel::KID_SYS_AVATAR, IDT_KID) && !(qel::AttributeOf(surface, e, AID_1_431) == QelData())) {
        objectPile.AddPile(e);
        lpi(HIDE, e);
    }
    return true;
}

// Charged, it glows, becomes a ghost, watches the local player and plays its charged
// animation after a random delay of 0.1 to 2.1 s; otherwise it stands in its idle pose.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(charged, 1)) {
        lpi(GETUSERSID, InOut(player));
        SetParticleRate(*this, emitter1, 100000);
        lpi(SETFANTOME, Own(), -1, -1, -1, 1);
        lpi(WATCH, player, Own(), 0, -1, 1);
        randomDraw = QelData(Random100());
        randomDraw = randomDraw / QelData(50.0) + QelData(0.1);
        // The delay is computed in seconds and passed in milliseconds: a draw of 50 gives 50 / 50
        // + 0.1 = 1.1, so 1100.
        lpi(STARTLOGIC, key(kStartDif), randomDraw * QelData(1000.0), -1, InOut(startTimer));
    } else {
        IdlePose();
    }
    return true;
}

// Starts the charged animation at a random speed of 0.5 to 1.5; a draw of 25 gives 0.75. Keeping
// the handle in animHandle lets InitCrache stop it later.
bool C::StartDif(_UNIPARAM*) {
    if (!surface) return false;
    animSpeed = QelData(Random100());
    animSpeed = animSpeed / QelData(100.0) + QelData(0.5);
    lpi(STARTANIM, key(kChargedAnim), animSpeed, 0, 1, -1, 1, InOut(animHandle), QelData());
    lpi(STOPLOGIC, key(kStartDif));
    return true;
}

// The request's arguments end up in requestArg1 and requestArg2, which Analyser and InitCrache
// read, so a requester must write both arguments before AID_ACTION.
bool C::OnValueChanged(_UNIPARAM* p) {
    return qel::shared::RunUsableObjectRequest(
        *this, p, {action, actionArg2, actionArg1, pileActionKid, actionKey, requestArg2, requestArg1});
}

bool C::Analyser(_UNIPARAM*) { return qel::shared::Analyser(*this, requestArg1, requestArg2); }

// Any event of the element, such as its watch, triggers a diffusion.
bool C::OnEvent(_UNIPARAM*) {
    if (!surface) return false;
    // InitCrache ignores its parameter, so null will do, and its own test of the charge decides
    // whether anything happens.
    InitCrache(nullptr);
    return true;
}

bool C::OnSave(_UNIPARAM*) { return qel::shared::InvalidAction(*this); }

// ---------------------------------------------------------------- the diffusion

bool C::InitCrache(_UNIPARAM*) {
    if (!surface) return false;
    // Not being charged counts as success, with nothing changed.
    if (!Is(charged, 1)) return true;
    const int32_t selector = qel::Case(bonusSelector);
    if (selector == 0) {
        spitCount = qel::ByValue(baseCount);
    } else if (selector >= 1 && selector <= 5) {
        // With selector 2 and an AID_1_399 of 37, FLOOR turns 3.7 into 3, and a base of 2 gives 5
        // objects. A selector outside 0 to 5 enters neither branch and leaves spitCount as it was.
        const QelData value = qel::AttributeOf(surface, requestArg2, kBonusAttributes[selector - 1]);
        lpi(FLOOR, value / QelData(10.0), InOut(bonus));
        spitCount = qel::ByValue(baseCount) + bonus;
        QelData aux, size;
        // The first result is the room the pile declares and the second the entries it really
        // holds; only the second may cap the count.
        lpi(GETPILESIZE, objectPile, InOut(aux), InOut(size));
        pileSizeAux = aux;
        pileSize = size;
        if (spitCount > pileSize) spitCount = pileSize;
    }
    // Must come before STARTANIM, which overwrites the handle of the animation to stop.
    lpi(STOPANIM, InOut(animHandle));
    lpi(STARTANIM, key(kSpitAnim), 1, 0, 1, -1, 1, InOut(animHandle), QelData());
    SetParticleRate(*this, emitter1, 0);
    // Cleared at once, so that a second trigger during the sequence returns early instead of
    // resetting spitIndex and starting the timers again.
    charged = QelData(0.0);
    spitIndex = QelData(0.0);
    SetParticleRate(*this, emitter2, 100000);
    lpi(STARTLOGIC, key(kStopFx1), 1500, -1, InOut(fxTimer));
    lpi(STARTLOGIC, key(kSuiteFx), 800, -1, InOut(fxTimer));
    lpi(SOUNDSTART2, key(kSpitSound), 50, 50, 100, 0, 0, 0, InOut(soundHandle));
    return true;
}

// The vortex: the third and fourth emitters on, scaling and turning, with a looping sound.
bool C::SuiteFx(_UNIPARAM*) {
    if (!surface) return false;
    SetParticleRate(*this, emitter4, 50000);
    SetParticleRate(*this, emitter3, 100000);
    lpi(STARTANIMSCALE, emitter3, 3, 3, 3, 1.5, 1, 1, InOut(scaleHandle), QelData());
    lpi(STARTANIMROTATE, emitter4, 0, 1, 0, 1200, 1, 8, 2, 1, InOut(rotateHandle), QelData());
    lpi(STARTANIMROTATE, emitter3, 0, 1, 0, 1200, 1, 8, 2, 1, InOut(rotateHandle), QelData());
    lpi(STOPLOGIC, key(kSuiteFx));
    // The first object leaves 300 ms after the vortex starts, which is 1100 ms after the trigger.
    lpi(STARTLOGIC, key(kStartRessource), 300, -1, InOut(spitTimer));
    // Replaces the spit sound's handle, so the sound StopFx2 stops is this one.
    lpi(SOUNDSTART2, key(kVortexSound), 50, 50, 100, 1, 0, 600, InOut(soundHandle));
    return true;
}

// One object per run, in the pile's order; the run that has none left ends the diffusion.
// A count above what the pile holds (selector 0 does not limit it) ends it at the pile's end,
// rather than reading past it and throwing the last object again.
bool C::StartRessource(_UNIPARAM*) {
    if (!surface) return false;
    // spitIndex counts the objects already thrown, while pile entries start at 1, hence the + 1.
    // With five objects, indexes 0 to 4 throw entries 1 to 5 and index 5 ends the sequence.
    if (spitIndex < spitCount && objectPile.PileEntry(qel::Floor(spitIndex + QelData(1.0)), spitObject)) {
        lpi(SHOW, InOut(spitObject));
        // The zero position is written while the tracker is the parent, so the flight starts
        // there; only afterwards is the object handed to emitter4.
        lpi(SETPARENT, spitObject, ownTracker);
        for (int32_t aid : {AID_POS_X, AID_POS_Y, AID_POS_Z}) qel::SetAttributeOf(surface, spitObject, aid, QelData(0.0));
        lpi(UPDATEPOSITION, spitObject, 4);
        spitDx = Draw(-80, 160);
        spitDy = Draw(100, 40);
        spitDz = Draw(-80, 160);
        lpi(SETPESANT, spitObject, 0);
        lpi(SETPARENT, spitObject, emitter4);
        qel::SetAttributeOf(surface, spitObject, AID_ACTION, QelData(3.0));
        lpi(STARTANIMTRANSLATE2, spitObject, spitDx, spitDy, spitDz, 0.3, 1, 1, InOut(spitMoveHandle), QelData());
        lpi(STOPLOGIC, key(kStartRessource));
        lpi(STARTLOGIC, key(kStartRessource), 300, -1, InOut(spitTimer));
        spitIndex = spitIndex + QelData(1.0);
    } else {
        lpi(STOPLOGIC, key(kStartRessource));
        lpi(STOPANIM, InOut(animHandle));
        IdlePose();
        // The vortex outlives the last throw: StopFx2 turns it off 3 s after this run.
        lpi(STARTLOGIC, key(kStopFx2), 3000, -1, InOut(stopTimer));
        lpi(SETFANTOME, Own(), -1, -1, -1, 1);
    }
    return true;
}

bool C::StopFx1(_UNIPARAM*) {
    if (!surface) return false;
    SetParticleRate(*this, emitter2, 0);
    lpi(STOPLOGIC, key(kStopFx1));
    return true;
}

bool C::StopFx2(_UNIPARAM*) {
    if (!surface) return false;
    // The vortex grows once more while both its emitters are cut.
    lpi(STARTANIMSCALE, emitter3, 6, 6, 6, 2, 1, 1, InOut(scaleHandle), QelData());
    SetParticleRate(*this, emitter3, 0);
    SetParticleRate(*this, emitter4, 0);
    lpi(STOPLOGIC, key(kStopFx2));
    lpi(SOUNDSTOP, InOut(soundHandle));
    return true;
}
