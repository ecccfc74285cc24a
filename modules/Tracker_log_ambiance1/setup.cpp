// The ambience control's set-up on load: its buttons and gauges found and coloured, its light
// taken from the controller (modes 1 to 4) or its own object made the reset button (mode 0), the
// presets loaded and shown, and its two timers.
#include "Tracker_log_ambiance1.h"

#include "ambience_values.h"
#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_ambiance1;
using namespace qel::aid;
using namespace qel::lpi;
using namespace ambience;
using qel::InOut;
using qel::shared::Is;

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData first, second;
    lpi(GETNETINFO, InOut(first), InOut(second));
    netInfoFirst = first;
    if (Is(loaded, 0)) {
        loaded = QelData(1.0);
        const bool clickable = !Is(netInfoFirst, 1);
        for (int32_t tracker = kFirstButtonTracker; tracker <= kLastButtonTracker; ++tracker) {
            counter = QelData(static_cast<double>(tracker));
            lpi(GETTRACKER, QelData(), counter, InOut(foundObject));
            lpi(GETPARENT, foundObject, InOut(parentObject));
            buttonIndex = QelData(tracker - 19.0);
            lpi(SETPILEINDEX, InOut(clickTargets), buttonIndex, parentObject);
            if (clickable)
                lpi(CALLBACKONEVENT, parentObject, 0, 1, key(kClicCustom), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
            TakeLevelColour(qel::Case(buttonIndex) / 2);
            FadeTo(parentObject, kButtonPart, 1);
            FadeTo(parentObject, kButtonPart, 2);
        }
        if (clickable) {
            localUser = qel::shared::LocalUser(*this);
            const int32_t mode = qel::Case(ambienceMode);
            if (mode >= 1 && mode <= kLevels) lightObject = qel::AttributeOf(surface, controller, kModeLights[mode - 1]);
            if (Is(ambienceMode, 0)) {
                const QelData own = qel::OwnObject(*this);
                lpi(SETPILEINDEX, InOut(clickTargets), 1, own);
                lpi(CALLBACKONEVENT, own, 0, 1, key(kClicCustom), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
                // The reset button's own object turns purple (the set-up's steps as they stand would
                // colour the last level button again).
                colourRed = QelData(kResetColour.red);
                colourGreen = QelData(kResetColour.green);
                colourBlue = QelData(kResetColour.blue);
                FadeTo(own, kButtonPart, 1);
                QuarterColour();
                FadeTo(own, kButtonPart, 2);
                lpi(GETPARENT, own, InOut(parentObject));
                for (int32_t k = 0; k < kResetTargets; ++k) {
                    counter = QelData(static_cast<double>(kFirstResetTracker + k));
                    lpi(GETTRACKER, parentObject, counter, InOut(foundObject));
                    lpi(SETPILEINDEX, InOut(resetTargets), k + 1, foundObject);
                }
            }
            for (int32_t level = 1; level <= kLevels; ++level) {
                counter = QelData(static_cast<double>(kFirstGaugeTracker + level - 1));
                lpi(GETTRACKER, QelData(), counter, InOut(foundObject));
                lpi(GETPARENT, foundObject, InOut(parentObject));
                buttonIndex = QelData(static_cast<double>(level));
                lpi(SETPILEINDEX, InOut(gaugeObjects), buttonIndex, parentObject);
                TakeLevelColour(level);
                FadeTo(parentObject, kGaugePart, 1);
                QuarterColour();
                FadeTo(parentObject, kGaugePart, 2);
                LoadPresetLevel(level);
            }
            Affich(nullptr);
            lpi(STARTLOGIC, key(kLightFix), kFirstLightFixMs, -1, QelData());
        }
    }
    lpi(STARTLOGIC, key(kLightBloc), kLightBlocMs, -1, QelData());
    return true;
}

// The delayed write: AID_1_635 of the element the attribute names becomes 1. Its timer is never
// stopped, so this engine runs it again every 2207 ms and the same write is made again.
bool C::LightBloc(_UNIPARAM*) {
    if (!surface) return false;
    qel::SetAttributeOf(surface, lightBlocTarget, AID_1_635, QelData(1.0));
    return true;
}
