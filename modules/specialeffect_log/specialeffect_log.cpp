// The special effect element: frame and its script methods.
#include "specialeffect_log.h"

#include "effect_routines.h"
#include "effect_values.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cspecialeffect_log;
using qel::InOut;
using qel::shared::ByValue;
using qel::shared::Is;
using qel::shared::NoId;  // no identifier: no sound, no end method
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// Timers, end-of-animation calls, the child walk and the action pile all name a method by
// key(k...), so each method passed on that way needs its entry here.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
    QEL_ENTRY(C, Go, C::kGo),
    QEL_ENTRY(C, AnimChild, C::kAnimChild),
    QEL_ENTRY(C, Pause, C::kPause),
    QEL_ENTRY(C, Marche, C::kMarche),
    QEL_ENTRY(C, InitialiseAction, C::kInitialiseAction),
    QEL_ENTRY(C, CreationMagique, C::kCreationMagique),
    QEL_ENTRY(C, CreationMagiqueTranslation, C::kCreationMagiqueTranslation),
    QEL_ENTRY(C, Synchro1, C::kSynchro1),
    QEL_ENTRY(C, Relache, C::kRelache),
    QEL_ENTRY(C, AttentePrise, C::kAttentePrise),
    QEL_ENTRY(C, Stop, C::kStop),
    QEL_ENTRY(C, StopAllAnim, C::kStopAllAnim),
};

// GetVariable hands them out in this order, index 1 to 16.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_SAVE_PILE, &C::savePile},
    {AID_4_469, &C::animObjects},
    {AID_4_483, &C::animHandles},
    {AID_4_431, &C::animKinds},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_557, &C::mode},
    {AID_1_431, &C::startSoundSwitch},
    {AID_1_433, &C::enabled},
    {AID_1_301, &C::duration},
    {AID_1_41, &C::reappearSound},
};

const QelData E;  // an empty argument

}  // namespace

// The scripts read indexes 0 to 21: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Cspecialeffect_log)
QEL_DEFINE_COPY(Cspecialeffect_log)
QEL_MODULE(specialeffect_log, Cspecialeffect_log, ADDPILE, HIDE, PILEENTRY, SETPILEINDEX, STARTLOGIC, SOUNDSTART, SHOW,
           ITER, TYPEOBJET, STARTANIMLIGHT, STARTANIMTEXTUREMOVE, STARTANIMCOLOR, GETPILESIZE, SETPESANT, UPDATEPARENT,
           GETSCALE, STARTANIMSCALE, SETPARENT, UPDATEPOSITION, STOPLOGIC, STARTANIMTRANSLATE, CLEANPILE, SOUNDSTOP,
           STOPANIMPROC)

bool C::ModeOne() const { return qel::shared::Truncate(mode) == 1; }

QelData C::Own() { return qel::shared::OwnObject(*this); }

// ---------------------------------------------------------------- life cycle, launch, stopping

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // The order fixes the action numbers: 1 Pause, 2 Marche, 3 InitialiseAction, 4 Go. Every key
    // gets an empty value beside it, so that both piles stay aligned by index.
    for (int32_t k : {kPause, kMarche, kInitialiseAction, kGo}) {
        pileActionKid.AddPile(key(k));
        pileActionValue.AddPile(QelData());
    }
    if (!ModeOne()) return true;
    savePile.AddPile(NoObject());
    savePile.AddPile(QelData(0.0));
    savePile.AddPile(QelData(1.0));
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(HIDE, Own());
    // The entries match those OnSave writes: 1 the creation index, 2 the running flag, 3 the
    // created object. Change both methods together.
    savePile.PileEntry(2, effectRunning);
    if (ModeOne()) {
        savePile.PileEntry(1, creationIndex);
        savePile.PileEntry(3, createdObject);
    }
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETPILEINDEX, InOut(savePile), 2, effectRunning);
    if (!ModeOne()) return true;
    lpi(SETPILEINDEX, InOut(savePile), 1, creationIndex);
    lpi(SETPILEINDEX, InOut(savePile), 3, createdObject);
    return true;
}

// Actions 1 to 4; a larger number is ignored and AID_ACTION keeps it. The run
// itself is the shared action routine of the elements that serve no action arguments.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (ByValue(action) <= QelData(4.0)) qel::shared::RunActionRequest(*this, p, action, pileActionKid, actionKey);
    return true;
}

bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    Stop(nullptr);
    return true;
}

bool C::Go(_UNIPARAM*) {
    if (!surface) return false;
    // Go does nothing while paused or while an effect is running. In mode 1 the running flag stays
    // at 1 until AttentePrise sees that the object has been taken, well after Stop has ended the
    // visuals.
    if (!Is(ByValue(enabled), 1) || !Is(effectRunning, 0)) return true;
    creationFailed = QelData(0.0);
    if (ModeOne()) {
        effectRunning = QelData(1.0);
        CreationMagique(nullptr);
    }
    // CreationMagique reports through creationFailed, not through its return value. On failure no
    // timer, sound or child animation is started.
    if (!Is(creationFailed, 0)) return true;
    // Timers count in milliseconds, duration in seconds. With a duration of 10 the shrinking takes
    // 2 s, Synchro1 first runs at 4000 ms and Stop at 10000 ms, which leaves a margin between the
    // shrinking and the reappearance.
    lpi(STARTLOGIC, key(kSynchro1), duration * QelData(1000.0) * QelData(2.0) / QelData(5.0), -1,
        InOut(synchroLogicVar));
    // The switch works in reverse: a value that truncates to 0 plays the sound, any other keeps it
    // silent.
    if (qel::shared::Truncate(startSoundSwitch) == 0)
        lpi(SOUNDSTART, key(kStartSound), 50, 50, 100, 1, InOut(soundHandle));
    lpi(STARTLOGIC, key(kStop), duration * QelData(1000.0), -1, InOut(stopLogicVar));
    lpi(SHOW, Own());
    lpi(ITER, Own(), key(kAnimChild));
    return true;
}

// Runs from its timer and from LogicQuit. The pile size must be read and the animations stopped
// before the piles are cleaned, since StopAllAnim finds its handles there. It leaves effectRunning
// alone.
bool C::Stop(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPILESIZE, animObjects, InOut(pileSizeSecond), InOut(pileSize));
    stopIndex = QelData(1.0);
    StopAllAnim(nullptr);
    lpi(CLEANPILE, InOut(animHandles));
    lpi(CLEANPILE, InOut(animObjects));
    lpi(CLEANPILE, InOut(animKinds));
    lpi(SOUNDSTOP, InOut(soundHandle));
    lpi(STOPLOGIC, key(kStop));
    lpi(HIDE, Own());
    return true;
}

// One recorded animation per run, then the next through the virtual table, entry 1 first.
bool C::StopAllAnim(_UNIPARAM*) {
    if (!surface) return false;
    // The recursion ends here. With four recorded animations stopIndex goes from 1 to 4 and the
    // call at 5 returns; with empty piles the first call returns at once. It relies on the
    // stopIndex and pileSize that Stop has just set.
    if (!(stopIndex <= pileSize)) return true;
    const int32_t i = qel::shared::Floor(stopIndex);
    animObjects.PileEntry(i, stopObject);
    animHandles.PileEntry(i, stopHandle);
    animKinds.PileEntry(i, stopKind);
    lpi(STOPANIMPROC, stopObject, stopKind, InOut(stopHandle));
    stopIndex = stopIndex + QelData(1.0);
    StopAllAnim(nullptr);
    return true;
}

// Pause and Marche only move the switch that Go reads at its start.
bool C::Pause(_UNIPARAM*) { return qel::shared::SetRunSwitch(*this, enabled, 0); }

bool C::Marche(_UNIPARAM*) { return qel::shared::SetRunSwitch(*this, enabled, 1); }

// ---------------------------------------------------------------- magic creation and release

bool C::InitialiseAction(_UNIPARAM*) {
    if (!surface) return false;
    // Rewinds to the first object. Once the pile has run out, enabled is 0 as well, so Marche is
    // also needed before Go works again.
    if (ModeOne()) creationIndex = QelData(1.0);
    return true;
}

bool C::CreationMagique(_UNIPARAM*) {
    if (!surface) return false;
    // Index 0 means the pile is used up, and stays so until InitialiseAction sets it back to 1.
    if (Is(creationIndex, 0)) {
        creationFailed = QelData(1.0);
        return true;
    }
    lpi(GETPILESIZE, objectPile, InOut(pileSizeSecond), InOut(pileSize));
    // Past the last object: with three objects, index 4 ends the series, marks it used up and
    // switches the element off.
    if (creationIndex > pileSize) {
        creationIndex = QelData(0.0);
        enabled = QelData(0.0);
        creationFailed = QelData(1.0);
        return true;
    }
    objectPile.PileEntry(qel::shared::Floor(creationIndex), createdObject);
    if (!(createdObject == NoObject()) && !(createdObject == QelData())) {
        lpi(SETPESANT, createdObject, 0);
        lpi(UPDATEPARENT, createdObject);
        // The parent and the scale are kept now because the next steps overwrite both; Synchro1
        // gives them back.
        objectParent = qel::shared::AttributeOf(surface, createdObject, AID_1_358);
        lpi(GETSCALE, createdObject, InOut(scaleX), InOut(scaleY), InOut(scaleZ));
        const QelData tiny(250.0);
        // Shrinks to 1/250 of each axis, so a scale of 100 becomes 0.4. The end method then moves
        // the object while it is tiny.
        lpi(STARTANIMSCALE, createdObject, scaleX / tiny, scaleY / tiny, scaleZ / tiny,
            duration * QelData(1.0) / QelData(5.0), 1, 1, InOut(scaleAnimHandle), key(kCreationMagiqueTranslation));
    } else {
        creationFailed = QelData(1.0);
    }
    // The index moves on even when the entry held no object.
    creationIndex = creationIndex + QelData(1.0);
    return true;
}

bool C::CreationMagiqueTranslation(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETPARENT, createdObject, Own());
    // The position is zeroed after the change of parent, so it counts from this element and brings
    // the object onto it.
    for (int32_t aid : {AID_POS_X, AID_POS_Y, AID_POS_Z})
        qel::shared::SetAttributeOf(surface, createdObject, aid, QelData(0.0));
    lpi(UPDATEPOSITION, createdObject, 4);
    // A zero handle is the signal Synchro1 waits for before it lets the object reappear.
    scaleAnimHandle = QelData(0.0);
    return true;
}

bool C::Synchro1(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(scaleAnimHandle, 0)) {  // the shrinking has not ended: again in a second
        // The running timer still has the delay of 2/5 of the duration, so it is stopped and
        // started anew with 1000 ms.
        lpi(STOPLOGIC, key(kSynchro1));
        lpi(STARTLOGIC, key(kSynchro1), 1000, -1, InOut(synchroLogicVar));
        return true;
    }
    if (ModeOne()) {
        lpi(SETPARENT, createdObject, objectParent);
        lpi(SHOW, InOut(createdObject));
        // Grows back to the scale saved by CreationMagique; Relache runs when that ends.
        lpi(STARTANIMSCALE, createdObject, scaleX, scaleY, scaleZ, 1, 1, 1, InOut(scaleAnimHandle), key(kRelache));
    }
    const QelData sound = ByValue(reappearSound);
    if (!(sound == NoId())) lpi(SOUNDSTART, sound, 50, 50, 50, 0, InOut(synchroSoundHandle));
    // The timer would otherwise fire again, so a completed run stops it.
    lpi(STOPLOGIC, key(kSynchro1));
    return true;
}

bool C::Relache(_UNIPARAM*) {
    if (!surface) return false;
    // Looks every 5 s whether the object has been taken.
    lpi(STARTLOGIC, key(kAttentePrise), 5000, -1, InOut(attenteLogicVar));
    // Undoes the SETPESANT 0 that CreationMagique gave the object before shrinking it.
    lpi(SETPESANT, createdObject, 1);
    lpi(STARTANIMTRANSLATE, createdObject, E, E, E, 0.1, 1, 1, InOut(fallAnimHandle), NoId());
    return true;
}

bool C::AttentePrise(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, createdObject);
    // Taken means that the parent is no longer this element. Only then is Go allowed again and the
    // watch stopped; otherwise the timer keeps looking.
    if (!(qel::shared::AttributeOf(surface, createdObject, AID_1_358) == Own())) {
        effectRunning = QelData(0.0);
        lpi(STOPLOGIC, key(kAttentePrise));
    }
    return true;
}

// ---------------------------------------------------------------- child animation

void C::ColourAnimation(const QelData& child, double arg1) {
    lpi(STARTANIMCOLOR, child, arg1, 0, 0, 1, E, E, E, 0, E, E, E, E, 1, E, duration / QelData(2.0), 9, 1,
        InOut(colorAnimHandle), E);
}

void C::TextureMoves(const QelData& child, double speed1, double speed2) {
    lpi(STARTANIMTEXTUREMOVE, child, 19, 0, 0, 0, 0, 0, 1, 0, speed1, 1, 0, InOut(textureMoveHandle1), E);
    lpi(STARTANIMTEXTUREMOVE, child, 19, 0, 0, 1, 1, 0, 0, 0, speed2, 1, 0, InOut(textureMoveHandle2), E);
    ColourAnimation(child, 19);
    // The three piles are read at one common index by StopAllAnim, so object, handle and kind are
    // always added together. The child goes in twice because it carries two moves, each with its
    // own handle.
    animObjects.AddPile(child);
    animHandles.AddPile(textureMoveHandle1);
    animKinds.AddPile(QelData(8.0));
    animObjects.AddPile(child);
    animHandles.AddPile(textureMoveHandle2);
    animKinds.AddPile(QelData(8.0));
}

bool C::AnimChild(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData c = qel::Arg(p, 0);
    lpi(TYPEOBJET, c, InOut(childType), InOut(childKind));
    const QelData light(qel::KID_SYS_LIGHT, IDT_KID);
    // A child counts as a light when either its type or its kind says so.
    if (childType == light || childKind == light) {
        // The last two figures multiply back to the duration: 10 gives 25 times 0.4.
        lpi(STARTANIMLIGHT, c, E, E, E, 0.1, 1, 0, 0, 2, E, E, E, E, E, E, E, 0.4, 9, duration / QelData(0.4),
            InOut(lightAnimHandle), E);
    }
    // The first two kinds get the same texture moves and colour with different timings; the third
    // gets the colour alone. A child of another kind that is no light is left as it is.
    if (childKind == key(kChildKind1)) TextureMoves(c, 1.5, 1.15);
    if (childKind == key(kChildKind2)) TextureMoves(c, 1.6, 1.3);
    if (childKind == key(kChildKind3)) ColourAnimation(c, 0);
    return true;
}
