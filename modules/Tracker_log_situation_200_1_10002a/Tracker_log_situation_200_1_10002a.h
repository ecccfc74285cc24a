#pragma once
// The exit-question scene 10002a, on the room base: a click on the exit object asks whether
// the player leaves and shows the scene through the question camera; leaving sends ten items
// packed from the linked element's pile to the web page, staying puts the avatar back on its
// spot and the view on the scene camera. A signal from another element hands a pile on to the
// linked element. Instruction labels, camera presets and the saved camera state are shared.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k.
#define TRACKER_LOG_SITUATION_200_1_10002A_SCRIPTS(X)                                                          \
    X(OnEvent) X(Sortir) X(PasSortir) X(QuestionSortir) X(OnValueChanged) X(AffichConsign) X(CameraF2)         \
    X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_10002A_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_10002a : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_10002a, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kFirstScript = 3, kLogicActivate = 18, kKind = 19, kTableShare = 20 };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_10002A_SCRIPTS(TRACKER_LOG_SITUATION_200_1_10002A_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_10002A_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 46 script variables in their numbered order; attribute members name their attribute.
    QelData relaySignal;         // 0, AID_3_573: 1 hands relayPile on, then -1
    QelData relayPile;           // 1, AID_4_573
    QelData linkedElement;       // 2, AID_1_422
    QelData controller;          // 3, AID_CONTROLLER
    QelData value1_494;          // 4, AID_1_494
    QelData sceneCamera;         // 5, AID_1_185: the scene view's eye and target
    QelData questionCamera;      // 6, AID_1_184: the view while the question is open
    QelData pile4_745;           // 7, AID_4_745
    QelData clickablePile;       // 8, AID_CLICKABLE_PILE: entry 1 the exit object
    QelData ranking;             // 9, AID_RANKING
    QelData spotPile;            // 10, AID_4_193
    QelData shadowLights1;       // 11, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 12, AID_SHADOW_LIGHTS_2
    QelData spare13, spare14;
    QelData value3_743;          // 15, AID_3_743
    QelData localUser;           // 16
    QelData pile4_494;           // 17, AID_4_494
    QelData instructionStep;     // 18: AffichConsign's counter
    QelData itemNumber;          // 19
    QelData itemFirstEntry;      // 20
    QelData spare21;
    QelData packedItem;          // 22
    QelData localUserIsPlayer;   // 23
    QelData spare24, spare25;
    QelData itemValue1;          // 26
    QelData itemValue2;          // 27
    QelData itemValue3;          // 28
    QelData spare29, spare30, spare31;
    QelData currentObject;       // 32: the exit object, the spot, the presets' holder
    QelData spare33;
    QelData spare34;
    QelData pileCount;           // 35
    QelData pileCount2;          // 36
    QelData spare37;
    QelData spotNumber;          // 38: 1 once the question was asked
    QelData savePile;            // 39, AID_SAVE_PILE
    QelData cameraPreset;        // 40
    QelData cameraPos;           // 41
    QelData cameraPosApplied;    // 42
    QelData cameraPosOnFoot;     // 43
    QelData cameraPosMounted;    // 44
    QelData presetCameraOn;      // 45

private:
    // A view from the camera object into itself, 500 ahead, at SETCAMERA speed `speed`.
    void LookThrough(const QelData& camera, double speed);
};
