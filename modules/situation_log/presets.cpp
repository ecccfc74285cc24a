// The nineteen ambience presets and the eight blended transitions between phase presets.
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace situation;

// Fills the ambience record, either by copying one preset pile or by mixing two of them around a
// threshold of the day. Nothing here changes the scene; the callers apply the record afterwards.
// LoadPreset also stores the phase code in presetPhase, by which the circadian calculation
// recognises a preset that is already loaded, while Blend leaves that code alone. RunModePreset
// maps a mode number to its preset method.
void C::LoadPreset(const QelData& pile, double phaseCode) {
    // Code 0 marks a preset outside the phases of the day and keeps the remembered phase, so a
    // return to the circadian mode has to clear presetPhase first.
    if (phaseCode != 0) presetPhase = QelData(phaseCode);
    // A missing entry leaves its parameter as it was; the loop goes on.
    for (int32_t k = 1; k <= kRecordSize; ++k) pile.PileEntry(k, *RecordParameter(k));
}

// Mixes the record entry by entry for the current time. The factor is 0 at the start of the
// window, 0.5 at the threshold and 1 at the end.
void C::Blend(const QelData& source, const QelData& target, const QelData& threshold) {
    // With time 95, threshold 100 and half width 10 this is (95 + 10 - 100) / 20 = 0.25, so an
    // entry going from 40 to 80 becomes 50. A half width of 0 makes the calling window empty, and
    // the division is not reached from there.
    blendFactor = ((ByValue(timeOfDay) + transitionHalfWidth) - threshold) / (QelData(2.0) * transitionHalfWidth);
    for (int32_t k = 1; k <= kRecordSize; ++k) {
        source.PileEntry(k, blendSource);
        target.PileEntry(k, blendTarget);
        *RecordParameter(k) = blendFactor * (blendTarget - blendSource) + blendSource;
    }
}

// The circadian mode has no preset of its own; ModeAmbiance and ModeProgressif test for it before
// they come here. Numbers 51 to 58 select the custom presets 1 to 8.
void C::RunModePreset(const QelData& mode) {
    switch (Case(mode)) {
        case 0: ParametresToutToutNoire(nullptr); break;
        case 1: ParametresMatin(nullptr); break;
        case 2: ParametresJourBeauTemps(nullptr); break;
        case 3: ParametresJourMauvaisTemps(nullptr); break;
        case 4: ParametresSoir(nullptr); break;
        case 5: ParametresNuit(nullptr); break;
        case 6: ParametresNuitNoire(nullptr); break;
        case 7: ParametresAngoisseJour(nullptr); break;
        case 8: ParametresJourAmbianceChaude(nullptr); break;
        case 9: ParametresJourAmbianceFroide(nullptr); break;
        case 10: ParametresAngoisseNuit(nullptr); break;
        case 51: ParametresAmbianceVoulue1(nullptr); break;
        case 52: ParametresAmbianceVoulue2(nullptr); break;
        case 53: ParametresAmbianceVoulue3(nullptr); break;
        case 54: ParametresAmbianceVoulue4(nullptr); break;
        case 55: ParametresAmbianceVoulue5(nullptr); break;
        case 56: ParametresAmbianceVoulue6(nullptr); break;
        case 57: ParametresAmbianceVoulue7(nullptr); break;
        case 58: ParametresAmbianceVoulue8(nullptr); break;
        default: break;  // no preset: the record keeps its values
    }
}

// Needs no pile: zero intensities put out the four lights, and the colours go to black. The
// remembered phase is not changed.
bool C::ParametresToutToutNoire(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t k = 1; k <= kRecordSize; ++k) *RecordParameter(k) = QelData(0.0);
    // Set after the loop, which zeroes this entry too; it leaves a fog range from 0 to 100000.
    fogEnd = QelData(100000.0);
    return true;
}

// Serves both the morning mode and the steady morning phase, and so stores its phase code.
bool C::ParametresMatin(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(morningPreset, PHASE_MORNING);
    return true;
}

bool C::ParametresJourBeauTemps(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(fineDayPreset, PHASE_DAY);
    return true;
}

// Stores the same phase code as the fine day; the weather decides which of the two the calculation
// calls.
bool C::ParametresJourMauvaisTemps(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(badWeatherDayPreset, PHASE_DAY);
    return true;
}

bool C::ParametresSoir(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(eveningPreset, PHASE_EVENING);
    return true;
}

// Used for two stretches of the day, before the morning and after the evening, under one phase
// code.
bool C::ParametresNuit(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(nightPreset, PHASE_NIGHT);
    return true;
}

// Its steady phase spans the turn of the day, so the calculation tests two ranges for it.
bool C::ParametresNuitNoire(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(darkNightPreset, PHASE_DARK_NIGHT);
    return true;
}

// Reached by mode number and not by the time of day, hence phase code 0, as with the warm, cold
// and custom presets.
bool C::ParametresAngoisseJour(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(anguishDayPreset, 0);
    return true;
}

bool C::ParametresJourAmbianceChaude(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(warmDayPreset, 0);
    return true;
}

bool C::ParametresJourAmbianceFroide(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(coldDayPreset, 0);
    return true;
}

bool C::ParametresAngoisseNuit(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(anguishNightPreset, 0);
    return true;
}

// The custom presets differ just in the pile they read; mode 51 leads here.
bool C::ParametresAmbianceVoulue1(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset1, 0);
    return true;
}

bool C::ParametresAmbianceVoulue2(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset2, 0);
    return true;
}

bool C::ParametresAmbianceVoulue3(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset3, 0);
    return true;
}

bool C::ParametresAmbianceVoulue4(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset4, 0);
    return true;
}

bool C::ParametresAmbianceVoulue5(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset5, 0);
    return true;
}

bool C::ParametresAmbianceVoulue6(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset6, 0);
    return true;
}

bool C::ParametresAmbianceVoulue7(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset7, 0);
    return true;
}

bool C::ParametresAmbianceVoulue8(_UNIPARAM*) {
    if (!surface) return false;
    LoadPreset(customPreset8, 0);
    return true;
}

// The threshold must be that of the window that calls this method, otherwise the factor leaves the
// range 0 to 1.
bool C::ParametresJourBeauVersSoir(_UNIPARAM*) {
    if (!surface) return false;
    Blend(fineDayPreset, eveningPreset, dayToEvening);
    return true;
}

// Shares the threshold and the target with the fine-weather version; just the source differs, so
// both arrive at the same evening.
bool C::ParametresJourMauvaisVersSoir(_UNIPARAM*) {
    if (!surface) return false;
    Blend(badWeatherDayPreset, eveningPreset, dayToEvening);
    return true;
}

bool C::ParametresSoirVersNuit(_UNIPARAM*) {
    if (!surface) return false;
    Blend(eveningPreset, nightPreset, eveningToNight);
    return true;
}

// Together with the reverse blend at darkNightToNight, this frames the dark night on both sides.
bool C::ParametresNuitVersNuitNoire(_UNIPARAM*) {
    if (!surface) return false;
    Blend(nightPreset, darkNightPreset, nightToDarkNight);
    return true;
}

// Starts from the night preset, since the dark night has already blended back to night at an
// earlier threshold.
bool C::ParametresNuitVersMatin(_UNIPARAM*) {
    if (!surface) return false;
    Blend(nightPreset, morningPreset, nightToMorning);
    return true;
}

bool C::ParametresNuitNoireVersNuit(_UNIPARAM*) {
    if (!surface) return false;
    Blend(darkNightPreset, nightPreset, darkNightToNight);
    return true;
}

// Chosen when weather is 1; the target is the preset that the steady day phase then loads, so the
// change ends without a jump.
bool C::ParametresMatinVersJourBeau(_UNIPARAM*) {
    if (!surface) return false;
    Blend(morningPreset, fineDayPreset, morningToDay);
    return true;
}

// Taken for weather values other than 1, to match the day preset chosen in the same calculation.
bool C::ParametresMatinVersJourMauvais(_UNIPARAM*) {
    if (!surface) return false;
    Blend(morningPreset, badWeatherDayPreset, morningToDay);
    return true;
}
