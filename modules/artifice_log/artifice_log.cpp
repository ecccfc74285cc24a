// The fireworks element: frame and its script methods.
#include "artifice_log.h"

#include "effect_routines.h"
#include "effect_values.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Cartifice_log;
using qel::InOut;
using qel::shared::ByValue;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

// ---------------------------------------------------------------- frame

namespace {
// Pairs each script method with its index. The same indexes, wrapped by key(), name the methods
// for STARTLOGIC timers, ITER passes and end-of-animation callbacks, so a method used in one of
// those ways has to keep its row here.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Go, C::kGo),
    QEL_ENTRY(C, DeplaceEffect, C::kDeplaceEffect),
    QEL_ENTRY(C, RotateGlobal, C::kRotateGlobal),
    QEL_ENTRY(C, TranslateGlobal, C::kTranslateGlobal),
    QEL_ENTRY(C, AnimChild, C::kAnimChild),
    QEL_ENTRY(C, AnimLight, C::kAnimLight),
    QEL_ENTRY(C, AnimLight1, C::kAnimLight1),
    QEL_ENTRY(C, AnimLight2, C::kAnimLight2),
    QEL_ENTRY(C, AnimSound, C::kAnimSound),
    QEL_ENTRY(C, AnimSound1, C::kAnimSound1),
    QEL_ENTRY(C, AnimSound2, C::kAnimSound2),
    QEL_ENTRY(C, AnimAvi, C::kAnimAvi),
    QEL_ENTRY(C, CallAnimAvi, C::kCallAnimAvi),
    QEL_ENTRY(C, AnimAvi1, C::kAnimAvi1),
    QEL_ENTRY(C, CallAnimAvi1, C::kCallAnimAvi1),
    QEL_ENTRY(C, AnimAvi2, C::kAnimAvi2),
    QEL_ENTRY(C, CallAnimAvi2, C::kCallAnimAvi2),
    QEL_ENTRY(C, AnimObject, C::kAnimObject),
    QEL_ENTRY(C, AnimObject1, C::kAnimObject1),
    QEL_ENTRY(C, AnimObject2, C::kAnimObject2),
    QEL_ENTRY(C, StopEffect, C::kStopEffect),
    QEL_ENTRY(C, StopApresColor, C::kStopApresColor),
    QEL_ENTRY(C, StopChild, C::kStopChild),
    QEL_ENTRY(C, CallKillSidEnCours, C::kCallKillSidEnCours),
    QEL_ENTRY(C, CallKillLogAvi1, C::kCallKillLogAvi1),
    QEL_ENTRY(C, CallKillLogAvi2, C::kCallKillLogAvi2),
    QEL_ENTRY(C, StopAnimGlobale, C::kStopAnimGlobale),
    QEL_ENTRY(C, RestorePosition, C::kRestorePosition),
    QEL_ENTRY(C, Pause, C::kPause),
    QEL_ENTRY(C, Marche, C::kMarche),
};

// GetVariable hands them out in this order, index 1 to 26.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_3_301, &C::durationRequest},
    {AID_3_626, &C::attachModeRequest},
    {AID_2_508, &C::attr2_508},
    {AID_2_509, &C::attr2_509},
    {AID_2_510, &C::attr2_510},
    {AID_PILE_ACTION_KID, &C::pileActionKid},
    {AID_PILE_ACTION_VALUE, &C::pileActionValue},
    {AID_SAVE_PILE, &C::savePile},
    {AID_4_625, &C::translatePile},
    {AID_4_624, &C::rotatePile},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_358, &C::parentObject},
    {AID_1_623, &C::attr1_623},
    {AID_1_433, &C::enabled},
    {AID_1_301, &C::duration},
    {AID_1_626, &C::attachMode},
    {AID_1_624, &C::rotateMode},
    {AID_1_625, &C::translateMode},
    {AID_1_628, &C::rotateDelayFactor},
    {AID_1_629, &C::translateDelayFactor},
    {AID_1_501, &C::attr1_501},
};

// The member of each entry of the saved state, entry 1 first.
QelData C::* const kSaved[C::kSavedEntries] = {
    &C::launched,      &C::userId,         &C::attachedToUser, &C::pendingVideo0, &C::channel0Child,
    &C::videoScreen2,  &C::videoScreen1,   &C::videoScreen0,   &C::openingHandle, &C::translateHandle,
    &C::rotateHandle,  &C::logicTimer,     &C::pendingVideo2,  &C::videoChild2,   &C::pendingVideo1,
    &C::videoChild1,   &C::objectChild2,   &C::objectChild1,   &C::soundChild2,   &C::soundChild1,
    &C::lightChild2,   &C::lightChild1,    &C::startPosZ,      &C::startPosY,     &C::startPosX,
};

const QelData E;  // an empty argument

// AnimChild and StopChild compare the type that TYPEOBJET gives for a child with these two values;
// a child matching neither is handled as a plain object.
QelData Light() { return QelData(qel::KID_SYS_LIGHT, IDT_KID); }
QelData Media() { return QelData(qel::KID_SYS_MEDIA, IDT_KID); }
}  // namespace

// The scripts read indexes 0 to 36: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Cartifice_log)
QEL_DEFINE_COPY(Cartifice_log)
QEL_MODULE(artifice_log, Cartifice_log, ADDPILE, UPDATEPOSITION, UPDATEPARENT, PILEENTRY, GETUSERSID, SETPILEINDEX,
           STARTLOGIC, SHOW, ITER, SETPARENT, STARTANIMROTATE, STARTANIMTRANSLATE2, TYPEOBJET, RPILEENTRY,
           STARTANIMLIGHT, LIGHTON, STOPLOGIC, SOUNDSTART, CREATE, STARTANIMCOLOR, STARTANIMTEXTUREMOVE,
           STARTANIMTRANSLATE, HIDE, STOPANIMPROC, SOUNDSTOP, KILL)

void C::InitialValues() {
    // Placeholders: AnimChild and StopChild both have TYPEOBJET fill these two before they look at
    // them.
    childType = QelData(-1, IDT_KID);
    childKind = QelData(-1, IDT_KID);
    // NoObject is the free mark of a slot. AnimChild looks for it before it books a delayed
    // channel, and AllVideoSlotsFree looks for it before an effect may end.
    for (QelData* m : {&lightChild1, &lightChild2, &soundChild1, &soundChild2, &objectChild1, &objectChild2,
                       &videoChild1, &pendingVideo1, &videoChild2, &pendingVideo2, &videoScreen0, &videoScreen1,
                       &videoScreen2, &channel0Child, &pendingVideo0})
        *m = NoObject();
    attachedToUser = QelData(0.0);
    userId = NoObject();
}

QelData C::Own() { return qel::shared::OwnObject(*this); }

QelData C::Child(const QelData& child, int32_t aid) { return qel::shared::AttributeOf(surface, child, aid); }

void C::SetChild(const QelData& child, int32_t aid, const QelData& value) {
    qel::shared::SetAttributeOf(surface, child, aid, value);
}

// Pile entries count from 1 and the member array from 0, so entry i lands in members[i - 1]. count
// must not exceed the length of the array passed in. The members are scratch shared between
// channels, so a caller uses them before the next pile is read.
void C::ReadChildPile(const QelData& child, int32_t pileAid, QelData* const* members, int32_t count) {
    for (int32_t i = 1; i <= count; ++i) lpi(RPILEENTRY, child, QelData(pileAid, IDT_AID), i, InOut(*members[i - 1]));
}

// ---------------------------------------------------------------- activation, persistence, launch

bool C::LogicActivate(_UNIPARAM*) {
    // Without a surface the method returns false and changes nothing; the other script methods
    // that open with this test do the same.
    if (!surface) return false;
    // One empty value goes in with each key, so the two action piles stay the same length.
    for (int32_t k : {kPause, kMarche, kGo}) {
        pileActionKid.AddPile(key(k));
        pileActionValue.AddPile(QelData());
    }
    // Call 3 of UPDATEPOSITION comes before the position attributes are read, call 4 after they
    // are written. An attached effect (attachMode not 0) needs no start position, since
    // RestorePosition puts it at 0, 0, 0.
    if (Is(ByValue(attachMode), 0)) {
        lpi(UPDATEPOSITION, Own(), 3);
        startPosX = ByValue(posX);
        startPosY = ByValue(posY);
        startPosZ = ByValue(posZ);
    }
    // The pile is filled in the reverse order of kSaved: the start position goes in first but is
    // entries 25 to 23, and the last 0 added is entry 1, launched. The runs below give 3 + 10 + 4
    // + 5 + 1 + 1 + 1 = 25 entries. A member added to kSaved needs its default at the mirrored
    // place here.
    savePile.AddPile(startPosX);
    savePile.AddPile(startPosY);
    savePile.AddPile(startPosZ);
    for (int i = 0; i < 10; ++i) savePile.AddPile(NoObject());
    for (int i = 0; i < 4; ++i) savePile.AddPile(QelData(0.0));
    for (int i = 0; i < 5; ++i) savePile.AddPile(NoObject());
    savePile.AddPile(QelData(0.0));
    savePile.AddPile(NoObject());
    savePile.AddPile(QelData(0.0));
    // Brings the element to its resting state through the normal stop path. With no closing fade
    // pending this hides it and sets launched to 0, which Go requires before it accepts a launch.
    StopEffect(nullptr);
    return true;
}

// Copies the saved pile back into the members, using the same table as OnSave, so both sides agree
// on which entry belongs to which member.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, Own());
    for (int32_t k = 1; k <= kSavedEntries; ++k) savePile.PileEntry(k, this->*kSaved[k - 1]);
    // Has to follow the loop: userId is itself saved entry 2, so the loop has just filled it with
    // the user of the saved session.
    userId = qel::shared::LocalUser(*this);
    return true;
}

// Overwrites entries in place instead of adding any, so it relies on the pile that LogicActivate
// laid out. The pile is the AID_SAVE_PILE attribute.
bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t k = 1; k <= kSavedEntries; ++k) lpi(SETPILEINDEX, InOut(savePile), k, this->*kSaved[k - 1]);
    return true;
}

bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    StopEffect(nullptr);
    return true;
}

// Turns attribute writes into work: an action request goes to RunActionRequest with the action
// keys, while a new attach mode or duration is taken over into the working member.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData what = qel::Arg(p, 0);
    qel::shared::RunActionRequest(*this, p, action, pileActionKid, actionKey, [this] {
        // The arguments are copied before they are zeroed, because DeplaceEffect later takes the
        // object to attach to from lastActionArg2 or lastActionArg1.
        lastActionArg2 = ByValue(actionArg2);
        lastActionArg1 = ByValue(actionArg1);
        actionArg2 = QelData(0.0);
        actionArg1 = QelData(0.0);
    });
    // The request attribute is a mailbox: its value moves to attachMode, which Go, DeplaceEffect
    // and RestorePosition read, and the mailbox goes back to 0.
    if (what == QelData(AID_3_626, IDT_AID)) {
        attachMode = ByValue(attachModeRequest);
        attachModeRequest = QelData(0.0);
    }
    // Same mailbox pattern. The duration is in seconds; the timers multiply it by 1000.
    if (what == QelData(AID_3_301, IDT_AID)) {
        duration = ByValue(durationRequest);
        durationRequest = QelData(0.0);
    }
    return true;
}

// Launches the effect: place it, arm its end, show it, start the global movement, then hand the
// children to AnimChild. StopEffect, run by the timer armed here, is the other half.
bool C::Go(_UNIPARAM*) {
    if (!surface) return false;
    // A launch while paused or while an effect is still running is dropped, yet the method returns
    // true. launched stays 1 until closing fades are over, so a relaunch during them is dropped
    // too.
    if (!Is(ByValue(enabled), 1) || !Is(ByValue(launched), 0)) return true;
    launched = QelData(1.0);
    if (!Is(ByValue(attachMode), 0)) {
        // Moves the element to its target; the other branch instead records where it stands now,
        // so that RestorePosition can undo a global translation.
        DeplaceEffect(nullptr);
    } else {
        lpi(UPDATEPOSITION, Own(), 3);
        startPosX = ByValue(posX);
        startPosY = ByValue(posY);
        startPosZ = ByValue(posZ);
    }
    // Ends the effect after its duration: 12 seconds give a delay of 12000 ms. The count of -1
    // makes the timer repeat, which is why StopEffect cancels it by its own key.
    lpi(STARTLOGIC, key(kStopEffect), duration * QelData(1000.0), -1, InOut(logicTimer));
    lpi(SHOW, Own());
    // Mode 1 turns at once, mode 2 after a fraction of the duration, other values not at all. With
    // a factor of 0.25 and a duration of 8 the delay is 0.25 * 8 * 1000 = 2000 ms.
    switch (qel::shared::Truncate(rotateMode)) {
        case 1: RotateGlobal(nullptr); break;
        case 2:
            delayMs = rotateDelayFactor * duration * QelData(1000.0);
            lpi(STARTLOGIC, key(kRotateGlobal), delayMs, -1, InOut(logicTimer));
            break;
        default: break;
    }
    // Same choice for the global translation, with its own mode and delay factor, so that turn and
    // translation can start at different times.
    switch (qel::shared::Truncate(translateMode)) {
        case 1: TranslateGlobal(nullptr); break;
        case 2:
            delayMs = translateDelayFactor * duration * QelData(1000.0);
            lpi(STARTLOGIC, key(kTranslateGlobal), delayMs, -1, InOut(logicTimer));
            break;
        default: break;
    }
    // ITER runs AnimChild with a child as its argument 0, and AnimChild decides by type how and
    // when that child starts.
    lpi(ITER, Own(), key(kAnimChild));
    return true;
}

// ---------------------------------------------------------------- child dispatch and stopping

void C::ScheduleChannel(const QelData& child, int32_t methodIndex) {
    // The child's AID_1_301 is a fraction of the whole effect, not a time: 0.5 in an effect of 10
    // seconds gives 0.5 * 10 * 1000 = 5000 ms.
    delayMs = Child(child, AID_1_301) * ByValue(duration) * QelData(1000.0);
    // The timer repeats, so the channel method it calls must stop it through its ownIndex;
    // otherwise the child would be started again after each further delay.
    lpi(STARTLOGIC, key(methodIndex), delayMs, -1, InOut(logicTimer));
}

// Sorts a child into light, sound, video or plain object and starts it at once or books it for
// later. Each sort has two delayed slots: of three delayed lights, the first takes lightChild1,
// the second lightChild2, and the third finds no slot and is not started.
bool C::AnimChild(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData c = qel::Arg(p, 0);
    lpi(TYPEOBJET, c, InOut(childType), InOut(childKind));
    // Channel 0 at once, else the first free of channels 1 and 2 after the child's delay.
    auto dispatch = [&](bool atOnce, bool (C::*now)(_UNIPARAM*), QelData& member1, int32_t method1,
                        QelData& member2, int32_t method2) {
        // Channel 0 is shared by the four sorts. That works because the method runs before
        // dispatch returns and so has picked up its child before the next one overwrites the
        // member.
        if (atOnce) {
            channel0Child = c;
            (this->*now)(nullptr);
        } else if (IsFree(member1)) {
            // The timed method reads no argument and finds its child in this member, so the member
            // must keep the child until the timer fires.
            member1 = c;
            ScheduleChannel(c, method1);
        } else if (IsFree(member2)) {
            member2 = c;
            ScheduleChannel(c, method2);
        }
    };
    if (childType == Light())
        dispatch(Is(Child(c, AID_1_627), 0), &C::AnimLight, lightChild1, kAnimLight1, lightChild2, kAnimLight2);
    // AID_1_431 separates the media: 1 is a sound and 2 a video. Other values start nothing.
    if (childType == Media()) {
        const QelData media = Child(c, AID_1_431);
        if (Is(media, 1))
            dispatch(Is(Child(c, AID_1_630), 0), &C::AnimSound, soundChild1, kAnimSound1, soundChild2, kAnimSound2);
        else if (Is(media, 2))
            dispatch(Is(Child(c, AID_1_631), 0), &C::AnimAvi, videoChild1, kAnimAvi1, videoChild2, kAnimAvi2);
    }
    // Unlike the gates of lights and media, where a value other than 0 means delayed, this one
    // must be exactly 0 (at once) or 1 (delayed); an object with another value is left alone.
    if (!(childType == Light()) && !(childType == Media())) {
        const QelData gate = Child(c, AID_1_632);
        if (Is(gate, 0) || Is(gate, 1))
            dispatch(Is(gate, 0), &C::AnimObject, objectChild1, kAnimObject1, objectChild2, kAnimObject2);
    }
    return true;
}

// Undoes what AnimChild started, working from the handles the channels left in the child's
// attributes. A handle of 0 means nothing to stop, and handles are zeroed after use, so a repeated
// stop skips them.
bool C::StopChild(_UNIPARAM* p) {
    if (!surface) return false;
    QelData c = qel::Arg(p, 0);
    lpi(TYPEOBJET, c, InOut(childType), InOut(childKind));
    if (childType == Light() && !Is(Child(c, AID_1_633), 0)) {
        lpi(STOPANIMPROC, c, 3, Child(c, AID_1_633));
        SetChild(c, AID_1_633, QelData(0.0));
        lpi(HIDE, InOut(c));
        // HIDE takes the child as an in/out argument, so the value it leaves is handed back
        // through the caller's argument 0.
        if (p && p->values && p->count > 0) p->values[0] = c;
    }
    if (childType == Media()) {
        const QelData media = Child(c, AID_1_431);
        if (Is(media, 1)) {
            if (!Is(Child(c, AID_1_634), 0)) {
                lpi(SOUNDSTOP, Child(c, AID_1_634));
                SetChild(c, AID_1_634, QelData(0.0));
            }
        } else if (Is(media, 2) && !Is(Child(c, AID_1_638), 0)) {
            // AID_1_638 holds the screen made by CreateScreen. An effect attached to the user
            // loses its screen at once; otherwise the screen first fades to 0 and is killed by the
            // fade's callback.
            if (!Is(attachedToUser, 1)) {
                // Closing fade: the first free video slot, whose kill callback removes the screen.
                const struct {
                    QelData* slot;
                    int32_t callback;
                } slots[] = {{&pendingVideo0, kCallKillSidEnCours},
                             {&pendingVideo1, kCallKillLogAvi1},
                             {&pendingVideo2, kCallKillLogAvi2}};
                for (const auto& s : slots) {
                    if (!IsFree(*s.slot)) continue;
                    // Target 0 with a duration of 1. The callback belongs to the slot chosen,
                    // since it looks up its child there and not in an argument.
                    lpi(STARTANIMCOLOR, Child(c, AID_1_638), -1, -1, -1, 1, E, E, E, E, E, E, E, E, 0, E, 1, 1, 1,
                        InOut(logicTimer), key(s.callback));
                    *s.slot = c;
                    break;
                }
            } else {
                // The colour animation runs on the screen, not on the child, so it is stopped
                // there before the screen is killed.
                lpi(STOPANIMPROC, Child(c, AID_1_638), 7, Child(c, AID_1_644));
                lpi(KILL, Child(c, AID_1_638));
                SetChild(c, AID_1_638, QelData(0.0));
            }
        }
    }
    // Every child: each handle that is set is stopped by its kind and reset (AID_1_647 only reset).
    const struct {
        int32_t aid;
        int32_t kind;
    } handles[] = {{AID_1_641, 1}, {AID_1_642, 9}, {AID_1_639, 8}, {AID_1_640, 8}, {AID_1_647, 0}, {AID_1_644, 7}};
    // The kind must fit the animation that gave the handle. ObjectChannel stores a turn in
    // AID_1_641 (kind 1), a translation in AID_1_642 (9), texture moves in AID_1_639 and AID_1_640
    // (8) and a colour change in AID_1_644 (7).
    for (const auto& h : handles) {
        const QelData handle = Child(c, h.aid);
        if (Is(handle, 0)) continue;
        if (h.kind) lpi(STOPANIMPROC, c, h.kind, handle);
        SetChild(c, h.aid, QelData(0.0));
    }
    return true;
}

// Removes the screen once its closing fade is over. pending is the slot itself, passed by
// reference, so it is cleared last: the calls before it still reach the child through it.
void C::VideoKill(QelData& pending) {
    lpi(STOPANIMPROC, Child(pending, AID_1_638), 7, Child(pending, AID_1_644));
    lpi(KILL, Child(pending, AID_1_638));
    pending = NoObject();
}

// End of the closing fade that StopChild put in slot 0; CallKillLogAvi1 and CallKillLogAvi2 do the
// same for slots 1 and 2.
bool C::CallKillSidEnCours(_UNIPARAM*) {
    if (!surface) return false;
    VideoKill(pendingVideo0);
    return true;
}

// ---------------------------------------------------------------- light and sound channels

void C::LightChannel(QelData& member, int32_t ownIndex) {
    const QelData child = member;
    QelData* const entries[] = {&lightParam1,  &lightParam2, &lightParam3, &lightParam4,
                                &animDuration, &animMode,    &animRepeat};
    // Entries 1 to 4 of the pile are the light values, 5 to 7 the duration, mode and repeat.
    ReadChildPile(child, AID_4_635, entries, 7);
    lpi(STARTANIMLIGHT, child, E, E, E, E, lightParam1, lightParam2, lightParam3, lightParam4, E, E, E, E, E, E, E,
        animDuration, animMode, animRepeat, InOut(logicTimer), E);
    // logicTimer is a shared output for timers, animation handles and created objects, so the
    // handle is stored on the child before another call can overwrite it. StopChild needs it there
    // to stop the light.
    SetChild(child, AID_1_633, logicTimer);
    lpi(SHOW, InOut(member));
    lpi(LIGHTON, member);
    // An ownIndex of -1 means AnimChild called directly and no timer exists; otherwise the
    // repeating timer that led here is ended.
    if (ownIndex >= 0) lpi(STOPLOGIC, key(ownIndex));
}

// Starts the sound described by the child's three-entry pile and leaves its handle in AID_1_634,
// where StopChild picks it up for SOUNDSTOP.
void C::SoundChannel(const QelData& child, int32_t ownIndex) {
    QelData* const entries[] = {&soundSource, &soundVolume, &soundLoop};
    ReadChildPile(child, AID_4_636, entries, 3);
    lpi(SOUNDSTART, soundSource, 50, 50, soundVolume, soundLoop, InOut(logicTimer));
    SetChild(child, AID_1_634, logicTimer);
    if (ownIndex >= 0) lpi(STOPLOGIC, key(ownIndex));
}

bool C::AnimLight(_UNIPARAM*) {
    if (!surface) return false;
    LightChannel(channel0Child, -1);
    return true;
}
// Timer entry for the first delayed light. It passes its own index so that LightChannel can end
// the timer; the other methods numbered 1 and 2 follow the same pattern.
bool C::AnimLight1(_UNIPARAM*) {
    if (!surface) return false;
    LightChannel(lightChild1, kAnimLight1);
    return true;
}
bool C::AnimLight2(_UNIPARAM*) {
    if (!surface) return false;
    LightChannel(lightChild2, kAnimLight2);
    return true;
}
bool C::AnimSound(_UNIPARAM*) {
    if (!surface) return false;
    SoundChannel(channel0Child, -1);
    return true;
}
bool C::AnimSound1(_UNIPARAM*) {
    if (!surface) return false;
    SoundChannel(soundChild1, kAnimSound1);
    return true;
}
bool C::AnimSound2(_UNIPARAM*) {
    if (!surface) return false;
    SoundChannel(soundChild2, kAnimSound2);
    return true;
}

// ---------------------------------------------------------------- video channels

// The screen of a video child: created from the child's model, attached to it at 0, 0, 0 and
// recorded in its AID_1_638. flag4 and flag5 are CREATE's arguments 4 and 5.
void C::CreateScreen(const QelData& child, int32_t flag4, int32_t flag5) {
    // The new screen comes back in logicTimer, which for the rest of this method is an object and
    // not a timer. Callers also rely on it still holding the screen on return.
    lpi(CREATE, Child(child, AID_1_106), key(kScreenModel), child, 0, flag4, flag5, 1, InOut(logicTimer));
    lpi(SETPARENT, logicTimer, child);
    for (int32_t aid : {AID_POS_X, AID_POS_Y, AID_POS_Z}) qel::shared::SetAttributeOf(surface, logicTimer, aid, QelData(0.0));
    lpi(UPDATEPOSITION, logicTimer, 4);
    SetChild(child, AID_1_638, logicTimer);
}

bool C::AnimAvi(_UNIPARAM*) {
    if (!surface) return false;
    const QelData child = channel0Child;
    lpi(UPDATEPOSITION, child, 3);
    CreateScreen(child, 0, 1);
    // A very short change to 0 whose end calls CallAnimAvi for the real colour change. The handle
    // goes to openingHandle because logicTimer must still hold the screen for the lines below.
    lpi(STARTANIMCOLOR, logicTimer, -1, -1, -1, 1, E, E, E, E, E, E, E, E, 0, E, 0.01, 1, 1, InOut(openingHandle),
        key(kCallAnimAvi));
    // CallAnimAvi needs both: the child for its colour pile and the screen to animate.
    pendingVideo0 = child;
    videoScreen0 = logicTimer;
    lpi(SHOW, InOut(logicTimer));
    return true;
}

// Delayed counterpart of AnimAvi. The screen is created and shown in either case, but the two-step
// colour change is run only for a child whose AID_1_643 is 1, and only if the pending slot is
// free.
void C::VideoChannel(const QelData& child, QelData& pending, QelData& screen, int32_t flag5, int32_t callback,
                     int32_t ownIndex) {
    CreateScreen(child, 1, flag5);
    lpi(SHOW, InOut(logicTimer));
    if (Is(Child(child, AID_1_643), 1) && IsFree(pending)) {
        pending = child;
        // Must come before STARTANIMCOLOR, which here writes its handle over the screen in
        // logicTimer.
        screen = logicTimer;
        lpi(STARTANIMCOLOR, logicTimer, -1, -1, -1, 1, E, E, E, E, E, E, E, E, 0, E, 0.1, 1, 1, InOut(logicTimer),
            key(callback));
    }
    // Stops the timer whether or not a colour change was started; left running, it would create
    // another screen after each delay.
    lpi(STOPLOGIC, key(ownIndex));
}

bool C::AnimAvi1(_UNIPARAM*) {
    if (!surface) return false;
    VideoChannel(videoChild1, pendingVideo1, videoScreen1, 1, kCallAnimAvi1, kAnimAvi1);
    return true;
}
bool C::AnimAvi2(_UNIPARAM*) {
    if (!surface) return false;
    VideoChannel(videoChild2, pendingVideo2, videoScreen2, 0, kCallAnimAvi2, kAnimAvi2);
    return true;
}

// Second half of the opening: with the screen now at 0, it animates towards the target in the
// child's own colour pile, AID_4_643.
void C::VideoSecondStep(QelData& pending, QelData& screen) {
    QelData* const entries[] = {&colourTarget, &animDuration, &animMode, &animRepeat};
    ReadChildPile(pending, AID_4_643, entries, 4);
    lpi(STARTANIMCOLOR, screen, -1, -1, -1, 1, E, E, E, E, E, E, E, E, colourTarget, E, animDuration, animMode,
        animRepeat, InOut(logicTimer), E);
    // StopChild and VideoKill read this handle from the child, although the animation itself runs
    // on the screen.
    SetChild(pending, AID_1_644, logicTimer);
    // Frees the slot, so that StopChild can use it for a closing fade and StopEffect does not take
    // the opening for unfinished work.
    pending = NoObject();
    screen = NoObject();
}

bool C::CallAnimAvi(_UNIPARAM*) {
    if (!surface) return false;
    VideoSecondStep(pendingVideo0, videoScreen0);
    return true;
}
bool C::CallAnimAvi1(_UNIPARAM*) {
    if (!surface) return false;
    VideoSecondStep(pendingVideo1, videoScreen1);
    return true;
}
bool C::CallAnimAvi2(_UNIPARAM*) {
    if (!surface) return false;
    VideoSecondStep(pendingVideo2, videoScreen2);
    return true;
}
bool C::CallKillLogAvi1(_UNIPARAM*) {
    if (!surface) return false;
    VideoKill(pendingVideo1);
    return true;
}
bool C::CallKillLogAvi2(_UNIPARAM*) {
    if (!surface) return false;
    VideoKill(pendingVideo2);
    return true;
}

// ---------------------------------------------------------------- object animation channels

void C::TextureMove(const QelData& child, int32_t pileAid, int32_t handleAid) {
    // Entry 9 is read alone first as the gate. If it is 0 the method leaves before writing a
    // handle; otherwise the full read below fetches it again with the other ten.
    lpi(RPILEENTRY, child, QelData(pileAid, IDT_AID), 9, InOut(animDuration));
    if (Is(animDuration, 0)) return;  // the gate: speed 0, no texture move from this pile
    QelData* const entries[] = {&textureArg1, &textureArg2, &textureArg3,  &textureArg4, &textureArg5, &textureArg6,
                                &textureArg7, &textureArg8, &animDuration, &animMode,    &animRepeat};
    ReadChildPile(child, pileAid, entries, 11);
    lpi(STARTANIMTEXTUREMOVE, child, textureArg1, textureArg2, textureArg3, textureArg4, textureArg5, textureArg6,
        textureArg7, textureArg8, animDuration, animMode, animRepeat, InOut(logicTimer), E);
    SetChild(child, handleAid, logicTimer);
}

// Starts up to five independent animations on one child: two texture moves, a turn, a translation
// and a colour change. They share the scratch members, so each pile is read just before the call
// that uses it.
void C::ObjectChannel(const QelData& child, int32_t ownIndex) {
    TextureMove(child, AID_4_645, AID_1_639);
    TextureMove(child, AID_4_646, AID_1_640);
    QelData* const movement[] = {&animVectorX,      &animVectorY,  &animVectorZ, &animAngle,
                                 &animRotateOption, &animDuration, &animMode,    &animRepeat};
    if (Is(Child(child, AID_1_624), 1)) {
        ReadChildPile(child, AID_4_624, movement, 8);
        lpi(STARTANIMROTATE, child, animVectorX, animVectorY, animVectorZ, animAngle, animRotateOption, animDuration,
            animMode, animRepeat, InOut(logicTimer), E);
        SetChild(child, AID_1_641, logicTimer);
    }
    if (Is(Child(child, AID_1_625), 1)) {
        // The pile has the same eight-entry layout as the turn's, with duration, mode and repeat
        // in entries 6 to 8. Angle and rotate option are read too but not passed on.
        ReadChildPile(child, AID_4_625, movement, 8);
        lpi(STARTANIMTRANSLATE, child, animVectorX, animVectorY, animVectorZ, animDuration, animMode, animRepeat,
            InOut(logicTimer), E);
        SetChild(child, AID_1_642, logicTimer);
    }
    // Here a value other than 0 is enough for the colour change, while VideoChannel asks for
    // exactly 1.
    if (!Is(Child(child, AID_1_643), 0)) {
        QelData* const colour[] = {&colourTarget, &animDuration, &animMode, &animRepeat};
        ReadChildPile(child, AID_4_643, colour, 4);
        lpi(STARTANIMCOLOR, child, -1, -1, -1, 1, E, E, E, E, E, E, E, E, colourTarget, E, animDuration, animMode,
            animRepeat, InOut(logicTimer), E);
        SetChild(child, AID_1_644, logicTimer);
    }
    if (ownIndex >= 0) lpi(STOPLOGIC, key(ownIndex));
}

bool C::AnimObject(_UNIPARAM*) {
    if (!surface) return false;
    ObjectChannel(channel0Child, -1);
    return true;
}
bool C::AnimObject1(_UNIPARAM*) {
    if (!surface) return false;
    ObjectChannel(objectChild1, kAnimObject1);
    return true;
}
bool C::AnimObject2(_UNIPARAM*) {
    if (!surface) return false;
    ObjectChannel(objectChild2, kAnimObject2);
    return true;
}

// ---------------------------------------------------------------- global movement, pause and restore

bool C::DeplaceEffect(_UNIPARAM*) {
    if (!surface) return false;
    // Brings parentObject up to date before it is remembered, because the element is hung under
    // the target only for the time of the move and then returned to this parent.
    lpi(UPDATEPARENT, Own());
    savedParent = ByValue(parentObject);
    if (Is(ByValue(attachMode), 1)) {
        lpi(SETPARENT, Own(), lastActionArg2);
        // StopChild checks this flag to kill video screens at once instead of fading them.
        if (lastActionArg2 == userId) attachedToUser = QelData(1.0);
    } else {
        lpi(SETPARENT, Own(), lastActionArg1);
    }
    // With the target as parent, 0, 0, 0 is the target's own origin. The position must be applied
    // before the old parent is put back.
    posX = QelData(0.0);
    posY = QelData(0.0);
    posZ = QelData(0.0);
    lpi(UPDATEPOSITION, Own(), 4);
    lpi(SETPARENT, Own(), savedParent);
    return true;
}

// Mended: the Part lets a delayed turn (rotateMode 2, STARTLOGIC with count -1) come back
// every delay for the element's whole life; like every method meant to run once, it now
// cancels its own timed run.
bool C::RotateGlobal(_UNIPARAM*) {
    if (!surface) return false;
    QelData* const entries[] = {&animVectorX,      &animVectorY,  &animVectorZ, &animAngle,
                                &animRotateOption, &animDuration, &animMode,    &animRepeat};
    for (int32_t k = 1; k <= 8; ++k) rotatePile.PileEntry(k, *entries[k - 1]);
    // The handle gets a member of its own, not logicTimer, since StopAnimGlobale needs it much
    // later to end the turn.
    lpi(STARTANIMROTATE, Own(), animVectorX, animVectorY, animVectorZ, animAngle, animRotateOption,
        animDuration, animMode, animRepeat, InOut(rotateHandle), E);
    lpi(STOPLOGIC, key(kRotateGlobal));
    return true;
}

// Mended as RotateGlobal.
bool C::TranslateGlobal(_UNIPARAM*) {
    if (!surface) return false;
    // Six entries, without angle and rotate option: duration, mode and repeat are entries 4 to 6
    // here, not 6 to 8 as in the pile of a child's translation.
    QelData* const entries[] = {&animVectorX, &animVectorY, &animVectorZ, &animDuration, &animMode, &animRepeat};
    for (int32_t k = 1; k <= 6; ++k) translatePile.PileEntry(k, *entries[k - 1]);
    lpi(STARTANIMTRANSLATE2, Own(), animVectorX, animVectorY, animVectorZ, animDuration, animMode,
        animRepeat, InOut(translateHandle), E);
    lpi(STOPLOGIC, key(kTranslateGlobal));
    return true;
}

// Ends the global turn (kind 1) and translation (kind 9), the same kinds StopChild uses for
// children. A handle of 0 means that movement was not started.
bool C::StopAnimGlobale(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(rotateHandle, 0)) lpi(STOPANIMPROC, Own(), 1, InOut(rotateHandle));
    if (!Is(translateHandle, 0)) lpi(STOPANIMPROC, Own(), 9, InOut(translateHandle));
    return true;
}

// A free effect returns to the position recorded at activation or at its latest launch; an
// attached one goes to 0, 0, 0 under its parent.
bool C::RestorePosition(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(ByValue(attachMode), 0)) {
        posX = startPosX;
        posY = startPosY;
        posZ = startPosZ;
    } else {
        posX = QelData(0.0);
        posY = QelData(0.0);
        posZ = QelData(0.0);
    }
    lpi(UPDATEPOSITION, Own(), 4);
    return true;
}

// Go accepts a launch only while enabled is 1, so the value 0 set here blocks new launches until
// Marche sets it back.
bool C::Pause(_UNIPARAM*) { return qel::shared::SetRunSwitch(*this, enabled, 0); }

bool C::Marche(_UNIPARAM*) { return qel::shared::SetRunSwitch(*this, enabled, 1); }

// ---------------------------------------------------------------- stopping an effect

bool C::AllVideoSlotsFree() const { return IsFree(pendingVideo0) && IsFree(pendingVideo1) && IsFree(pendingVideo2); }

// The shared end of StopEffect and StopApresColor. The movement is stopped before the position is
// restored, or it could carry the element off again. Clearing the eight delayed slots lets the
// next launch book them; the three pending video slots are not listed because both callers have
// just found them free.
void C::FinalWork() {
    StopAnimGlobale(nullptr);
    RestorePosition(nullptr);
    for (QelData* m : {&lightChild1, &lightChild2, &soundChild1, &soundChild2, &objectChild1, &objectChild2,
                       &videoChild1, &videoChild2})
        *m = NoObject();
}

// Stops the children and then finishes at once or waits for closing fades. Runs from the timer
// armed in Go, and directly from LogicActivate and LogicQuit.
bool C::StopEffect(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ITER, Own(), key(kStopChild));
    if (AllVideoSlotsFree()) {
        FinalWork();
        lpi(HIDE, Own());
        launched = QelData(0.0);
    } else {
        // Fades are still running: StopApresColor checks again every 500 ms. Until it succeeds the
        // element stays visible and launched stays 1, so the screens can finish fading.
        lpi(STARTLOGIC, key(kStopApresColor), 500, -1, InOut(logicTimer));
    }
    // Ends the repeating timer from Go, which would otherwise stop the effect again after another
    // full duration.
    lpi(STOPLOGIC, key(kStopEffect));
    return true;
}

// While a video slot is still taken this does nothing and returns true, leaving its timer to call
// again. Once the slots are free it finishes as StopEffect would have and cancels that timer.
bool C::StopApresColor(_UNIPARAM*) {
    if (!surface) return false;
    if (AllVideoSlotsFree()) {
        FinalWork();
        lpi(STOPLOGIC, key(kStopApresColor));
        lpi(HIDE, Own());
        launched = QelData(0.0);
    }
    return true;
}
