/*
 * Switches an ambience by the distance between the trigger's object and the local user. A slow
 * watch runs until the user is within the trigger distance, then gives way to one faster trigger
 * method picked by triggerKind; that method fires closer in and, after a release, hands back to
 * the watch. An action number written to the element selects a key from actionKeys, and the method
 * behind it turns the chain on or off through trackerSwitch. The script methods share triggered,
 * distance and the logic variables, and return false without acting while surface is null.
 */
#include "TrackerAmbiance_log.h"

#include "effect_routines.h"
#include "effect_values.h"

using C = CTrackerAmbiance_log;
using namespace qel::aid;

namespace {
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, ADTracker, C::kADTracker),
    QEL_ENTRY(C, activeTracker, C::kActiveTracker),
    QEL_ENTRY(C, desactiveTracker2, C::kDesactiveTracker2),
    QEL_ENTRY(C, desactiveTracker, C::kDesactiveTracker),
    QEL_ENTRY(C, reActiveTracker, C::kReActiveTracker),
    QEL_ENTRY(C, detection, C::kDetection),
    QEL_ENTRY(C, declenchementVis, C::kDeclenchementVis),
    QEL_ENTRY(C, declenchementSon, C::kDeclenchementSon),
    QEL_ENTRY(C, declenchementWave, C::kDeclenchementWave),
    QEL_ENTRY(C, boucleSon, C::kBoucleSon),
    QEL_ENTRY(C, attente, C::kAttente),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
};
// A row's place is its number for GetVariable, counted from 1: action is 1, triggerDistance 9.
// Moving a row renumbers those after it.
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_2_534, &C::served2534},
    {AID_PILE_ACTION_KID, &C::actionKeys},
    {AID_PILE_ACTION_VALUE, &C::actionValues},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_358, &C::parent},
    {AID_1_541, &C::triggerDistance},
    {AID_CONTROLLER, &C::controller},
    {AID_1_433, &C::trackerSwitch},
    {AID_1_431, &C::triggerKind},
    {AID_1_41, &C::waveSound},
    {AID_1_398, &C::waveVolume},
    {AID_1_581, &C::waveLoop},
    {AID_CHRONO, &C::loopPeriod},
    {AID_1_623, &C::served623},
    {AID_1_507, &C::visualValue},
    {AID_1_514, &C::soundValue},
    {AID_1_468, &C::soundValue468},
    {AID_1_480, &C::soundValue480},
};

using qel::detail::ReadByValue;
using qel::shared::Is;
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(CTrackerAmbiance_log)
QEL_MODULE(TrackerAmbiance_log, CTrackerAmbiance_log, PILEENTRY, STARTLOGIC, STOPLOGIC, GETDISTANCE, SOUNDSTART,
           SOUNDSTOP, GETUSERSID, ADDPILE)

using namespace qel::lpi;

// ---------------------------------------------------------------- helpers

void C::MeasureDistance() { lpi(GETDISTANCE, qel::shared::OwnObject(*this), userObject, qel::InOut(distance)); }

// The limit itself counts as within. For a trigger distance of 5000 and a margin of 1000, 4000
// passes and 4001 does not. The test uses the last measured distance, so callers run
// MeasureDistance first.
bool C::Within(double margin) const {
    return ReadByValue(distance) <= ReadByValue(triggerDistance) - QelData(margin);
}

// Stops the watch and the three triggers together, since the caller does not know which one is
// running. attente and boucleSon are left alone, so a delayed stop or a repeating wave outlasts
// this call.
void C::StopTriggers() {
    lpi(STOPLOGIC, key(kDetection));
    lpi(STOPLOGIC, key(kDeclenchementVis));
    lpi(STOPLOGIC, key(kDeclenchementSon));
    lpi(STOPLOGIC, key(kDeclenchementWave));
}

void C::Write(int32_t aid, const QelData& value) {
    ReadByValue(controller).SetValue(surface, QelData(aid, IDT_AID), value);
}

// The controller reads its request when the action number arrives, so that comes last.
void C::RequestVisualStart() {
    Write(AID_3_431, QelData(1.0));
    Write(AID_3_494, qel::shared::OwnObject(*this));
    Write(AID_ACTION_ARG1, ReadByValue(visualValue));
    Write(AID_ACTION, QelData(2.0));
}

// The action number is the same as for the start; the -1 in the first argument is what marks the
// end.
void C::RequestVisualEnd() {
    Write(AID_ACTION_ARG1, QelData(-1.0));
    Write(AID_ACTION, QelData(2.0));
}

// A sound has no matching end request: the sound trigger simply stops asking once the user moves
// away.
void C::RequestSound() {
    Write(AID_ACTION_ARG1, ReadByValue(soundValue));
    Write(AID_ACTION_ARG2, qel::shared::OwnObject(*this));
    Write(AID_3_468, ReadByValue(soundValue468));
    Write(AID_3_540, ReadByValue(soundValue480));
    Write(AID_3_431, ReadByValue(triggerKind));
    Write(AID_ACTION, QelData(1.0));
}

void C::PlayWave() {
    lpi(SOUNDSTART, waveSound, 50, 50, waveVolume, waveLoop, qel::InOut(soundHandle));
}

// ---------------------------------------------------------------- actions and activation

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    qel::shared::RunActionRequest(*this, p, action, actionKeys, actionKey);
    return true;
}

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Each key goes in front: actions 1 to 5 read ADTracker ... desactiveTracker2.
    for (int32_t index : {kDesactiveTracker2, kReActiveTracker, kDesactiveTracker, kActiveTracker, kADTracker})
        actionKeys.AddPile(key(index));
    for (int i = 0; i < 4; ++i) actionValues.AddPile(QelData());
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    userObject = qel::shared::LocalUser(*this);
    triggered = QelData(0.0);
    // The count of -1 keeps the watch repeating until STOPLOGIC. With the switch at 0 nothing is
    // timed until an action turns it on.
    if (Is(trackerSwitch, 1)) lpi(STARTLOGIC, key(kDetection), kWatchPeriod, -1, qel::InOut(triggerLogicVar));
    return true;
}

bool C::LogicQuit(_UNIPARAM*) { return qel::shared::StopHandleOnQuit(*this, SOUNDSTOP, soundHandle); }

// ---------------------------------------------------------------- switching

bool C::ADTracker(_UNIPARAM*) {
    // Any switch value but 0 goes to desactiveTracker, which acts on 1 only, so a switch of 7
    // stays 7.
    if (!surface) return false;
    if (Is(trackerSwitch, 0))
        activeTracker(nullptr);
    else
        desactiveTracker(nullptr);
    return true;
}

bool C::activeTracker(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(trackerSwitch, 0)) return true;
    trackerSwitch = QelData(1.0);
    lpi(STARTLOGIC, key(kDetection), kWatchPeriod, -1, qel::InOut(triggerLogicVar));
    return true;
}

// Skips the slow watch and starts the visual trigger whatever triggerKind says. If triggered is
// still 1 from before, the visual is not requested again; its end is still sent when the user
// leaves.
bool C::reActiveTracker(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(trackerSwitch, 0)) return true;
    trackerSwitch = QelData(1.0);
    lpi(STARTLOGIC, key(kDeclenchementVis), kTriggerPeriod, -1, qel::InOut(triggerLogicVar));
    return true;
}

// The quiet way off: the controller is told nothing and triggered keeps its value, which
// reActiveTracker then builds on.
bool C::desactiveTracker2(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(trackerSwitch, 1)) return true;
    trackerSwitch = QelData(0.0);
    StopTriggers();
    return true;
}

bool C::desactiveTracker(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(trackerSwitch, 1)) return true;
    trackerSwitch = QelData(0.0);
    StopTriggers();
    if (Is(triggerKind, kKindVisual)) {
        triggered = QelData(0.0);
        RequestVisualEnd();
    }
    return true;
}

// ---------------------------------------------------------------- watching and triggers

bool C::detection(_UNIPARAM*) {
    if (!surface) return false;
    MeasureDistance();
    if (!Within(0)) return true;
    int32_t trigger;
    switch (qel::shared::Truncate(triggerKind)) {
        case kKindVisual: trigger = kDeclenchementVis; break;
        case kKindSound: trigger = kDeclenchementSon; break;
        case kKindWave: trigger = kDeclenchementWave; break;
        default: return true;  // no such kind: keep watching
    }
    // Reached only with a trigger chosen, so an unknown kind never leaves the element without a
    // running watch.
    lpi(STOPLOGIC, key(kDetection));
    lpi(STARTLOGIC, key(trigger), kTriggerPeriod, -1, qel::InOut(triggerLogicVar));
    return true;
}

bool C::declenchementVis(_UNIPARAM*) {
    if (!surface) return false;
    MeasureDistance();
    if (Is(triggered, 0)) {
        // Firing and releasing use different limits. With a trigger distance of 5000 it starts at
        // 4000 and ends beyond 5000; in between nothing changes, so small movements do not make
        // the visual flicker.
        if (Within(kFireMargin)) {
            triggered = QelData(1.0);
            RequestVisualStart();
        }
    } else if (!Within(0)) {
        triggered = QelData(0.0);
        RequestVisualEnd();
        lpi(STOPLOGIC, key(kDeclenchementVis));
        lpi(STARTLOGIC, key(kDetection), kWatchPeriod, -1, qel::InOut(triggerLogicVar));
    }
    return true;
}

bool C::declenchementSon(_UNIPARAM*) {
    if (!surface) return false;
    MeasureDistance();
    if (Within(kFireMargin)) {
        RequestSound();
    } else if (!Within(0)) {
        lpi(STOPLOGIC, key(kDeclenchementSon));
        lpi(STARTLOGIC, key(kDetection), kWatchPeriod, -1, qel::InOut(triggerLogicVar));
    }
    return true;
}

bool C::declenchementWave(_UNIPARAM*) {
    if (!surface) return false;
    MeasureDistance();
    const bool near = Within(kFireMargin);
    if (Is(triggered, 0) && near) {
        triggered = QelData(1.0);
        // With the sound's own loop off and a period set, boucleSon repeats it, and the first
        // sound comes one period later. Otherwise it is played here at once.
        if (Is(waveLoop, 0) && !Is(loopPeriod, 0))
            lpi(STARTLOGIC, key(kBoucleSon), loopPeriod, 0, qel::InOut(boucleSonLogicVar));
        else
            PlayWave();
        // Cancels the stop armed by an earlier departure, which would otherwise cut off the sound
        // just started.
        lpi(STOPLOGIC, key(kAttente));
    } else if (!Is(triggered, 0) && !near) {
        // The sound plays on for a while after the user has left.
        lpi(STARTLOGIC, key(kAttente), kWaveStopDelay, 1, qel::InOut(attenteLogicVar));
        // This trigger itself keeps running through the delay, so a user who returns in time
        // starts the wave again.
        lpi(STOPLOGIC, key(kBoucleSon));
        triggered = QelData(0.0);
    }
    return true;
}

bool C::boucleSon(_UNIPARAM*) {
    if (!surface) return false;
    PlayWave();
    return true;
}

bool C::attente(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTOP, qel::InOut(soundHandle));
    // The wave trigger has run on through the delay and must end here, or it would run beside the
    // watch.
    lpi(STOPLOGIC, key(kDeclenchementWave));
    lpi(STARTLOGIC, key(kDetection), kWatchPeriod, -1, qel::InOut(triggerLogicVar));
    return true;
}
