// Applying the ambience record to the scene, the phase of the day, the ambience modes and the
// progressive mode.
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

namespace {
// Fills the ambience record from the time of day or a chosen mode and carries it to the
// background, the ambient light, the fog and four lights. CalculerAmbianceVisuelleFonctionHeure or
// RunModePreset fills the record; ExecuterMacrosAmbianceVisuelle or ModeProgressif then stops the
// running animations and applies it. presetPhase, ambienceUnchanged and inTransition carry the
// result of the phase choice to the apply step. In circadian mode a timer repeats
// ParametresCircadien, and it has to be stopped before another mode takes over.
constexpr uint32_t kCircadianPeriod = 10000;
constexpr double kAnimatedDuration = 3;
// Kinds of procedural animation given to STOPANIMPROC.
constexpr int32_t ANIMPROC_LIGHT = 3, ANIMPROC_AMBIENTLIGHT = 4, ANIMPROC_FOG = 5, ANIMPROC_BACKGROUNDCOLOR = 6;
}  // namespace

// The last number is the record index of the light's first colour channel; the next two are the
// other channels and the fourth is the intensity. Light 1 therefore uses entries 12 to 15 and
// light 4 uses 24 to 27. Entries 1 to 11 are left for background, ambient light and fog.
const C::Light C::kLights[4] = {
    {&C::ambienceLight1, &C::activeLight1, &C::light1Anim, 12},
    {&C::ambienceLight2, &C::activeLight2, &C::light2Anim, 16},
    {&C::ambienceLight3, &C::activeLight3, &C::light3Anim, 20},
    {&C::ambienceLight4, &C::activeLight4, &C::light4Anim, 24},
};

// Has to run before new animations start, because the start calls write their handles into these
// same members.
void C::StopAmbienceAnimations() {
    lpi(STOPANIMPROC, QelData(), ANIMPROC_BACKGROUNDCOLOR, qel::InOut(backgroundColorAnim));
    lpi(STOPANIMPROC, QelData(), ANIMPROC_AMBIENTLIGHT, qel::InOut(ambientLightAnim));
    lpi(STOPANIMPROC, QelData(), ANIMPROC_FOG, qel::InOut(fogAnim));
    for (const Light& l : kLights) lpi(STOPANIMPROC, this->*l.active, ANIMPROC_LIGHT, qel::InOut(this->*l.anim));
}

// The active slot doubles as the on/off state: AnimateAmbience reads 0 there as a light that is
// off.
void C::SwitchLightOn(const Light& light) {
    QelData& active = this->*light.active;
    active = ByValue(this->*light.object);
    lpi(SHOW, qel::InOut(active));
    lpi(LIGHTON, active);
}

// The slot is cleared last, since HIDE and LIGHTOFF still need the object it holds.
void C::SwitchLightOff(const Light& light) {
    QelData& active = this->*light.active;
    lpi(HIDE, qel::InOut(active));
    lpi(LIGHTOFF, active);
    active = QelData(0.0);
}

// The end key goes to the background animation alone, so one progressive change does not announce
// its end once per animation.
void C::AnimateAmbience(const QelData& duration, const QelData& endKey) {
    const QelData E;  // an empty slot: from what the scene shows
    lpi(STARTANIMBACKGROUNDCOLOR, E, E, E, backgroundRed, backgroundGreen, backgroundBlue, duration, 1, 1,
        qel::InOut(backgroundColorAnim), endKey);
    lpi(STARTANIMAMBIENTLIGHT, E, E, E, ambientRed, ambientGreen, ambientBlue, duration, 1, 1,
        qel::InOut(ambientLightAnim), E);
    lpi(STARTANIMFOG, E, E, fogStart, fogEnd, E, E, E, fogRed, fogGreen, fogBlue, 3, E, E, duration, 2, 1,
        qel::InOut(fogAnim), E);
    for (const Light& l : kLights) {
        // The intensity scales the three colour channels: a channel of 0.8 with intensity 0.5 is
        // animated to 0.4.
        const QelData& I = *RecordParameter(l.firstParameter + 3);
        const bool wasOff = Is(this->*l.active, 0);
        if (wasOff) {
            // An unlit light that stays dark needs no animation. A lit one with intensity 0 does
            // get one, down to black, and stays switched on until FinAnimation or
            // ApplyAmbienceAtOnce turns it off.
            if (Is(I, 0)) continue;
            SwitchLightOn(l);
        }
        // A light switched on now starts from black; one already on from its present colour.
        const QelData from = wasOff ? QelData(0.0) : E;
        lpi(STARTANIMLIGHT, this->*l.active, from, from, from, E, I * *RecordParameter(l.firstParameter),
            I * *RecordParameter(l.firstParameter + 1), I * *RecordParameter(l.firstParameter + 2), E, E, E, E, E, E,
            E, E, duration, 1, 1, qel::InOut(this->*l.anim), E);
    }
}

// Start and end values are equal in the ambient, fog and light animations, so the short run of 1
// sets the values without a visible glide.
void C::ApplyAmbienceAtOnce() {
    const QelData E;
    const QelData full(255.0);
    // SETBACKGROUNDCOLOR gets the channels scaled by 255, so 0.5 becomes 127.5, whereas
    // AnimateAmbience passes the same members unscaled.
    lpi(SETBACKGROUNDCOLOR, backgroundRed * full, backgroundGreen * full, backgroundBlue * full);
    lpi(STARTANIMAMBIENTLIGHT, ambientRed, ambientGreen, ambientBlue, ambientRed, ambientGreen, ambientBlue, 1, 1, 1,
        qel::InOut(ambientLightAnim), E);
    lpi(STARTANIMFOG, fogStart, fogEnd, fogStart, fogEnd, fogRed, fogGreen, fogBlue, fogRed, fogGreen, fogBlue, 3, E,
        E, 1, 1, 1, qel::InOut(fogAnim), E);
    for (const Light& l : kLights) {
        const QelData& I = *RecordParameter(l.firstParameter + 3);
        if (!Is(I, 0)) {
            SwitchLightOn(l);
            const QelData r = I * *RecordParameter(l.firstParameter);
            const QelData g = I * *RecordParameter(l.firstParameter + 1);
            const QelData b = I * *RecordParameter(l.firstParameter + 2);
            lpi(STARTANIMLIGHT, this->*l.active, r, g, b, E, r, g, b, E, E, E, E, E, E, E, E, 1, 1, 1,
                qel::InOut(this->*l.anim), E);
        } else if (this->*l.active == ByValue(this->*l.object)) {
            // Reached when the intensity is 0 and the slot still holds this very light; an empty
            // slot is left alone.
            SwitchLightOff(l);
        }
    }
}

// Tests the previous mode, not the current one, so callers must not overwrite previousAmbienceMode
// with the new mode before this call.
void C::StopCircadianTimerIfRunning() {
    if (Is(previousAmbienceMode, AMBIENCE_MODE_CIRCADIAN)) lpi(STOPLOGIC, key(kParametresCircadien));
}

bool C::ExecuterMacrosAmbianceVisuelle(_UNIPARAM*) {
    if (!surface) return false;
    // A glide is used just inside a transition window, and not while ModeAmbiance forces an
    // immediate result.
    const bool animated = Is(inTransition, 1) && Is(immediateApply, 0);
    StopAmbienceAnimations();
    if (animated)
        AnimateAmbience(QelData(kAnimatedDuration), QelData());
    else
        ApplyAmbienceAtOnce();
    // Used up here, so that the next steady phase is applied at once unless a window sets the flag
    // again.
    inTransition = QelData(0.0);
    return true;
}

// Fills the record but does not touch the scene. The day is cut into steady stretches, which load
// a preset, and windows of one half width on each side of a threshold, which blend two presets.
bool C::CalculerAmbianceVisuelleFonctionHeure(_UNIPARAM*) {
    if (!surface) return false;
    using Method = bool (C::*)(_UNIPARAM*);
    auto time = [this] { return ByValue(timeOfDay); };
    const QelData& W = transitionHalfWidth;
    const bool fine = Is(weather, 1);
    const Method dayPreset = fine ? &C::ParametresJourBeauTemps : &C::ParametresJourMauvaisTemps;
    auto steady = [&](double code, Method preset) {
        dayPhase = QelData(code);
        // Loading a phase preset stores its code in presetPhase. On the next pass in the same
        // phase the codes match, nothing is loaded and ambienceUnchanged tells ParametresCircadien
        // to skip the scene update.
        if (!(dayPhase == presetPhase))
            (this->*preset)(nullptr);
        else
            ambienceUnchanged = QelData(1.0);
    };
    struct Row {
        QelData C::*from;
        QelData C::*to;
        double code;
        Method preset;
    };
    const Row rows[] = {
        {&C::darkNightToNight, &C::nightToMorning, PHASE_NIGHT, &C::ParametresNuit},
        {&C::nightToMorning, &C::morningToDay, PHASE_MORNING, &C::ParametresMatin},
        {&C::morningToDay, &C::dayToEvening, PHASE_DAY, dayPreset},
        {&C::dayToEvening, &C::eveningToNight, PHASE_EVENING, &C::ParametresSoir},
        {&C::eveningToNight, &C::nightToDarkNight, PHASE_NIGHT, &C::ParametresNuit},
    };
    // Lower bounds are exclusive and upper bounds inclusive, as in the windows below, so
    // neighbours neither overlap nor leave a gap. With a threshold of 100 and a half width of 10,
    // the earlier phase ends at 90, the window runs from above 90 to 110, and the next phase
    // starts above 110.
    for (const Row& r : rows)
        if (time() > this->*r.from + W && time() <= this->*r.to - W) steady(r.code, r.preset);
    // Dark night straddles the turn of the day.
    if ((time() > nightToDarkNight + W && time() <= QelData(kDayLength)) ||
        (time() >= QelData(0.0) && time() <= darkNightToNight - W))
        steady(PHASE_DARK_NIGHT, &C::ParametresNuitNoire);
    struct Window {
        QelData C::*threshold;
        Method transition;
    };
    const Window windows[] = {
        {&C::darkNightToNight, &C::ParametresNuitNoireVersNuit},
        {&C::nightToMorning, &C::ParametresNuitVersMatin},
        {&C::morningToDay, fine ? &C::ParametresMatinVersJourBeau : &C::ParametresMatinVersJourMauvais},
        {&C::dayToEvening, fine ? &C::ParametresJourBeauVersSoir : &C::ParametresJourMauvaisVersSoir},
        {&C::eveningToNight, &C::ParametresSoirVersNuit},
        {&C::nightToDarkNight, &C::ParametresNuitVersNuitNoire},
    };
    for (const Window& w : windows) {
        // Blending leaves presetPhase alone, so the steady phase after the window still differs
        // from it and loads its own preset.
        if (time() > this->*w.threshold - W && time() <= this->*w.threshold + W) {
            (this->*w.transition)(nullptr);
            inTransition = QelData(1.0);
        }
    }
    return true;
}

bool C::ParametresCircadien(_UNIPARAM*) {
    if (!surface) return false;
    CalculerAmbianceVisuelleFonctionHeure(nullptr);
    if (Is(ambienceUnchanged, 0)) ExecuterMacrosAmbianceVisuelle(nullptr);
    // Cleared after each pass, so the flag speaks for one calculation and cannot suppress a later
    // update.
    ambienceUnchanged = QelData(0.0);
    return true;
}

bool C::ModeAmbiance(_UNIPARAM*) {
    if (!surface) return false;
    // With no phase remembered, the circadian pass below loads its preset even if the phase is the
    // same as before.
    presetPhase = QelData(0.0);
    StopCircadianTimerIfRunning();
    // Must follow the stop above, which reads the mode being left.
    previousAmbienceMode = ambienceMode;
    if (Is(ambienceMode, AMBIENCE_MODE_CIRCADIAN)) {
        // Makes the first pass take effect at once even inside a transition window; the timed
        // passes that follow may glide.
        immediateApply = QelData(1.0);
        ParametresCircadien(nullptr);
        immediateApply = QelData(0.0);
        lpi(STARTLOGIC, key(kParametresCircadien), kCircadianPeriod, -1, qel::InOut(circadianTimerVariable));
        return true;
    }
    RunModePreset(ambienceMode);
    ExecuterMacrosAmbianceVisuelle(nullptr);
    return true;
}

// A circadian request means that the tracker lets go: the place's own mode comes back, whatever it
// is. Any other request becomes the current mode. Both ways end in a progressive change.
bool C::ModeTracker(_UNIPARAM*) {
    if (!surface) return false;
    requestedAmbienceMode = actionArgument;
    if (Is(requestedAmbienceMode, AMBIENCE_MODE_CIRCADIAN)) {  // the ambience is given back
        // Otherwise the calculation could find its phase already loaded and leave the tracker's
        // values in the record.
        presetPhase = QelData(0.0);
        ambienceMode = placeAmbienceMode;
        ambienceRequester = NoObject();
    } else {
        previousAmbienceMode = ambienceMode;
        ambienceMode = requestedAmbienceMode;
    }
    ModeProgressif(nullptr);
    return true;
}

// Glides to the current mode over progressiveDuration, then FinAnimation does the work that has to
// wait for the end.
bool C::ModeProgressif(_UNIPARAM*) {
    if (!surface) return false;
    StopCircadianTimerIfRunning();
    if (Is(ambienceMode, AMBIENCE_MODE_CIRCADIAN))
        CalculerAmbianceVisuelleFonctionHeure(nullptr);
    else
        RunModePreset(ambienceMode);
    StopAmbienceAnimations();
    AnimateAmbience(progressiveDuration, key(kFinAnimation));
    return true;
}

bool C::FinAnimation(_UNIPARAM*) {
    if (!surface) return false;
    // These lights were faded to black by AnimateAmbience and can now be switched off.
    for (const Light& l : kLights)
        if (Is(*RecordParameter(l.firstParameter + 3), 0) && this->*l.active == ByValue(this->*l.object))
            SwitchLightOff(l);
    // ModeProgressif stopped the timer, so a return to a circadian place needs ModeAmbiance to
    // start it again.
    if (Is(requestedAmbienceMode, AMBIENCE_MODE_CIRCADIAN) && Is(ambienceMode, AMBIENCE_MODE_CIRCADIAN))
        ModeAmbiance(nullptr);
    return true;
}
