#pragma once
// The ambience control, on the room base: four levels between 0 and 1 (red, green, blue and a
// fourth) drive a light (modes below 5), the background colour with the ambient light (mode 5)
// or the fog (above 5). Eight buttons lower and raise the levels, four gauges show them, and an
// element in mode 0 is also a reset button whose click sends the other controls back to their
// presets. It writes the room base's busy marker (AID_1_623) directly: 0 while the gauges or the
// ambience are worked, 1 after.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_ambiance1 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_ambiance1, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kClicCustom = 3,
        kAffich = 4,
        kLightFix = 5,
        kLightBloc = 6,
        kLogicActivate = 7,
        kOnValueChanged = 8,
        kKind = 9,
        kGaugeSound = 10,
        kTableShare = 11,
    };

    // Script methods in slot order (31 to 37).
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool ClicCustom(_UNIPARAM* p);
    virtual bool Affich(_UNIPARAM* p);
    virtual bool LightFix(_UNIPARAM* p);
    virtual bool LightBloc(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);

    void InitialValues();

    // The 39 script variables, in their numbered order; attribute members name their attribute.
    QelData lightBlocTarget;  // 0, AID_1_507: its AID_1_635 becomes 1 after 2207 ms
    QelData controller;       // 1, AID_CONTROLLER: modes 1 to 4 take their light from it
    QelData presetLevels;     // 2, AID_4_765: entries 1 to 4
    QelData levelStep;        // 3
    QelData gaugeHeight;      // 4
    QelData ambienceMode;     // 5, AID_2_635
    QelData resetTargets;     // 6, AID_OBJECT_PILE: the six elements the reset button signals
    QelData value517;         // 7, AID_1_517
    QelData lightObject;      // 8, AID_1_635
    QelData clickTargets;     // 9, AID_4_517: entry 1 the reset button, 2 to 9 the level buttons
    QelData gaugeObjects;     // 10, AID_4_174
    QelData levels;           // 11, AID_4_568: the current levels, entries 1 to 4
    QelData clickedIndex;     // 12
    QelData loaded;           // 13
    QelData untouched;        // 14
    QelData signal;           // 15, AID_TRACKER_SIGNAL: 1 asks for the presets, -1 once done
    QelData value720;         // 16, AID_1_720
    QelData value721;         // 17, AID_1_721
    QelData value722;         // 18, AID_1_722
    QelData value723;         // 19, AID_1_723
    QelData value724;         // 20, AID_1_724
    QelData buttonIndex;      // 21
    QelData spareNumber1;     // 22
    QelData spareNumber2;     // 23
    QelData spareNumber3;     // 24
    QelData colourRed;        // 25: also the level, or the fog's far distance, being worked out
    QelData colourGreen;      // 26: also the gauge height being worked out
    QelData colourBlue;       // 27
    QelData level1;           // 28: LightFix's copies of the levels
    QelData level2;           // 29
    QelData level3;           // 30
    QelData level4;           // 31
    QelData foundObject;      // 32
    QelData parentObject;     // 33
    QelData counter;          // 34
    QelData localUser;        // 35
    QelData clickedObject;    // 36, AID_CLICK
    QelData clickExtra;       // 37, AID_CLICK_2
    QelData netInfoFirst;     // 38: 1 cuts the set-up short

private:
    QelData& busy() { return baseValue[BASE_ATTR_623]; }
    // Colour table entry `level` (1 to 4) into colourRed, colourGreen and colourBlue.
    void TakeLevelColour(int32_t level);
    // The three colour members, each divided by 4.
    void QuarterColour();
    void FadeTo(const QelData& object, double part, double call);
    // levels := the presets, halved below mode 5 (the light takes twice a level).
    void LoadPresetLevel(int32_t level);
};
