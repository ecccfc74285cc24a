#pragma once
// The crypt scene, on the room base: a click on one of its first seven stones tells the web
// page which stone it was; reaching the exit spot asks whether the player leaves (yes reports
// the exit, no puts the player back at the spot's return point). It starts with the rooms'
// camera start and presets on F2 to F6, a looping ambience and an ambient cycle, and reports
// its start to the page.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k.
#define TRACKER_LOG_SITUATION_200_1_CRYPTE_SCRIPTS(X)                                                           \
    X(OnEvent) X(Sortir) X(PasSortir) X(GestionBruit) X(ClicPierre) X(OnValueChanged) X(CameraF2) X(CameraF3)    \
    X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_CRYPTE_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_crypte : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_crypte, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 18,
        kKind = 19,
        kAmbientSound1 = 20,  // to 26
        kLoopingSound = 27,
        kTableShare = 28,
    };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_CRYPTE_SCRIPTS(TRACKER_LOG_SITUATION_200_1_CRYPTE_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_CRYPTE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 47 script variables in their numbered order; attribute members name their attribute.
    QelData value3_30;          // 0, AID_3_30
    QelData pile4_30;           // 1, AID_4_30
    QelData value3_701;         // 2, AID_3_701
    QelData pile4_701;          // 3, AID_4_701
    QelData controller;         // 4, AID_CONTROLLER
    QelData value1_494;         // 5, AID_1_494
    QelData cameraObject;       // 6, AID_1_185
    QelData pile4_745;          // 7, AID_4_745
    QelData clickablePile;      // 8, AID_CLICKABLE_PILE: entry 1 the exit spot
    QelData destinationPile;    // 9, AID_RANKING
    QelData returnPile;         // 10, AID_4_193: the return spots, by position
    QelData shadowLights1;      // 11, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 12, AID_SHADOW_LIGHTS_2
    QelData stonePile;          // 13, AID_OBJECT_PILE: the stones
    QelData soundCounter;       // 14: the ambient sound the next run plays
    QelData spare15;            // 15
    QelData value3_743;         // 16, AID_3_743
    QelData localUser;          // 17
    QelData pile4_494;          // 18, AID_4_494
    QelData exitIndex;          // 19: position of the last event object in clickablePile
    QelData spare20, spare21, spare22, spare23, spare24;
    QelData destination;        // 25
    QelData localUserIsPlayer;  // 26: also the ambient delay
    QelData spare27, spare28, spare29, spare30, spare31;
    QelData currentObject;      // 32: the object in hand
    QelData spare33;
    QelData loopIndex;          // 34: OnLoad's loops; the clicked stone's position
    QelData pileCount;          // 35
    QelData spare36;
    QelData savePile;           // 37, AID_SAVE_PILE
    QelData loopingSound;       // 38: the looping ambience's handle
    QelData click;              // 39, AID_CLICK
    QelData click2;             // 40, AID_CLICK_2
    QelData cameraPreset;       // 41
    QelData cameraPos;          // 42
    QelData cameraPosApplied;   // 43
    QelData cameraPosOnFoot;    // 44
    QelData cameraPosMounted;   // 45
    QelData presetCameraOn;     // 46

private:
    // Counts the pile (GETPILESIZE's first result into pileCount) and runs `each` on its
    // entries in order, each read into currentObject.
    template <class Each>
    void ForEachEntry(const QelData& pile, Each each);
};
