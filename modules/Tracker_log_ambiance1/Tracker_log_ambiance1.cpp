// The ambience control's frame, its gauges and the ambience it applies.
#include "Tracker_log_ambiance1.h"

#include "ambience_values.h"

using C = CTracker_log_ambiance1;
using namespace qel::aid;
using namespace qel::lpi;
using namespace ambience;

// Scales the four gauges and drives a light, the background or the fog from the four entries of
// levels, and publishes the script entries and attributes the engine reaches them by. Affich and
// LightFix only read levels; the set-up, the clicks and the reset signal change it first and then
// have them run. Both work through shared scratch members such as colourRed, so a value a caller
// keeps there can be overwritten. Both also set the busy marker to 0 at the start and to 1 at the
// end.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),         QEL_ENTRY(C, ClicCustom, C::kClicCustom),
    QEL_ENTRY(C, Affich, C::kAffich),         QEL_ENTRY(C, LightFix, C::kLightFix),
    QEL_ENTRY(C, LightBloc, C::kLightBloc),   QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
};
// In the order GetVariable hands them out; AID_TRACKER_SIGNAL is the one of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_507, &C::lightBlocTarget},
    {AID_CONTROLLER, &C::controller},
    {AID_4_765, &C::presetLevels},
    {AID_2_635, &C::ambienceMode},
    {AID_OBJECT_PILE, &C::resetTargets},
    {AID_1_517, &C::value517},
    {AID_1_635, &C::lightObject},
    {AID_4_517, &C::clickTargets},
    {AID_4_174, &C::gaugeObjects},
    {AID_4_568, &C::levels},
    {AID_TRACKER_SIGNAL, &C::signal},
    {AID_1_720, &C::value720},
    {AID_1_721, &C::value721},
    {AID_1_722, &C::value722},
    {AID_1_723, &C::value723},
    {AID_1_724, &C::value724},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickExtra},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_ambiance1)
QEL_DEFINE_COPY(CTracker_log_ambiance1)
QEL_MODULE(Tracker_log_ambiance1, CTracker_log_ambiance1, GETNETINFO, GETTRACKER, GETPARENT, SETPILEINDEX,
           CALLBACKONEVENT, STARTANIMCOLOR, GETUSERSID, PILEENTRY, STARTLOGIC, CHECKPILE, SOUNDSTART2, STARTANIMSCALE,
           STOPLOGIC, LIGHTON, STARTANIMLIGHT, STARTANIMBACKGROUNDCOLOR, STARTANIMAMBIENTLIGHT, STARTANIMFOG)

void C::InitialValues() {
    levelStep = QelData(kDefaultStep);
    gaugeHeight = QelData(1.0);
    // loaded has to start at 0: OnLoad does its set-up only then and turns it to 1, so a second
    // run does not colour the buttons or load the presets again.
    clickedIndex = loaded = QelData(0.0);
    untouched = QelData(1.0);
    buttonIndex = spareNumber1 = spareNumber2 = spareNumber3 = QelData(0.0);
    colourRed = colourGreen = colourBlue = QelData(0.0);
    level1 = level2 = level3 = level4 = counter = QelData(0.0);
    // Not 1, the value that cuts the set-up short; OnLoad replaces it with the first result of
    // GETNETINFO before testing it.
    netInfoFirst = QelData(-1.0);
}

// ---------------------------------------------------------------- the levels shown and applied

// A sound, then each gauge scaled in y to its level: 0.0175 × the height at 0, 0.35 × at 1.
bool C::Affich(_UNIPARAM*) {
    if (!surface) return false;
    busy() = QelData(0.0);
    lpi(SOUNDSTART2, key(kGaugeSound), 80, 50, 90, 0, 0, 0, QelData());
    for (int32_t k = 1; k <= kLevels; ++k) {
        counter = QelData(static_cast<double>(k));
        gaugeObjects.PileEntry(k, foundObject);
        levels.PileEntry(k, colourRed);
        // The 0.05 keeps a short bar at level 0. Level 0.5 at height 1 gives 0.525 here, and 0.525
        // × 0.35 = 0.18375 as the y scale.
        colourGreen = (colourRed * QelData(0.95) + QelData(0.05)) * gaugeHeight;
        lpi(STARTANIMSCALE, foundObject, kGaugeWidth, colourGreen * QelData(0.35), kGaugeWidth, kGaugeSeconds, 1, 1,
            QelData(), QelData());
    }
    busy() = QelData(1.0);
    return true;
}

// Applies the levels by the mode, and again 3407 ms later whatever it did; a negative first
// level applies nothing.
bool C::LightFix(_UNIPARAM*) {
    if (!surface) return false;
    busy() = QelData(0.0);
    // Drops the pending run before the restart at the end, so a call from a click starts the 3407
    // ms over.
    lpi(STOPLOGIC, key(kLightFix));
    // Copies, because the branches below divide or reverse them in place; done on levels itself,
    // that would add up at each timer run.
    QelData* copies[kLevels] = {&level1, &level2, &level3, &level4};
    for (int32_t k = 1; k <= kLevels; ++k) levels.PileEntry(k, *copies[k - 1]);
    const QelData e;
    if (level1 >= QelData(0.0)) {
        if (ambienceMode < QelData(kBackgroundMode)) {
            const QelData two(2.0);
            lpi(LIGHTON, lightObject);
            // Doubles what LoadPresetLevel halved: a preset of 0.8 is stored as 0.4 and sent as
            // 0.8 again. A level raised to 1 is sent as 2.
            lpi(STARTANIMLIGHT, lightObject, e, e, e, e, level1 * two, level2 * two, level3 * two, e, e, e, e, e, e, e,
                e, kApplySeconds, 1, 1, QelData(), e);
        } else if (ambienceMode == QelData(kBackgroundMode)) {
            lpi(STARTANIMBACKGROUNDCOLOR, e, e, e, level1, level2, level3, kApplySeconds, 1, 1, QelData(), e);
            // The ambient light gets a tenth of the background colour. The division must follow
            // the background call, which needs the full levels.
            const QelData ten(10.0);
            level1 = level1 / ten;
            level2 = level2 / ten;
            level3 = level3 / ten;
            lpi(STARTANIMAMBIENTLIGHT, e, e, e, level1, level2, level3, kApplySeconds, 1, 1, QelData(), e);
        } else {
            // The fog: the fourth level reversed gives the near and far distances.
            level4 = QelData(1.0) - level4;
            // A fourth level of 0.5 gives 7666.5 - 1833 + 1000 = 6833.5 as the far distance, with
            // 300 as the near one. Level 0 gives 28000 and 400, level 1 gives 1000 and 200.
            colourRed = QelData(30666.0) * level4 * level4 - QelData(3666.0) * level4 + QelData(1000.0);
            lpi(STARTANIMFOG, e, e, level4 * QelData(200.0) + QelData(200.0), colourRed, e, e, e, level1, level2,
                level3, 3, e, e, kApplySeconds, 1, 1, QelData(), e);
        }
    }
    // Outside the test of the first level, so a negative level skips the ambience but keeps the
    // timer going.
    lpi(STARTLOGIC, key(kLightFix), kLightFixMs, -1, QelData());
    busy() = QelData(1.0);
    return true;
}

// ---------------------------------------------------------------- shapes of the set-up and the clicks

void C::TakeLevelColour(int32_t level) {
    // No range check: level must be 1 to 4. OnLoad meets this for the buttons by halving their
    // index, 2 to 9, which gives each level twice.
    const Colour& c = kLevelColours[level - 1];
    colourRed = QelData(c.red);
    colourGreen = QelData(c.green);
    colourBlue = QelData(c.blue);
}

// Works in place, so a second call would give a sixteenth; OnLoad loads a fresh colour before each
// use.
void C::QuarterColour() {
    const QelData four(4.0);
    colourRed = colourRed / four;
    colourGreen = colourGreen / four;
    colourBlue = colourBlue / four;
}

void C::FadeTo(const QelData& object, double part, double call) {
    qel::shared::FadeColour(*this, object, {.part = part, .call = call}, colourRed, colourGreen, colourBlue,
                            kColourSeconds);
}

// Passes the level through colourRed and so destroys a colour held there; OnLoad calls it after
// the gauge's two fades for that reason.
void C::LoadPresetLevel(int32_t level) {
    presetLevels.PileEntry(level, colourRed);
    if (ambienceMode < QelData(kBackgroundMode)) colourRed = colourRed / QelData(2.0);
    lpi(SETPILEINDEX, qel::InOut(levels), level, colourRed);
}
