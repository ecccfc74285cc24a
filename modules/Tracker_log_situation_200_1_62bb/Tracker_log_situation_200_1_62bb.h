#pragma once
// The viewing-spot scenes, on the room base: one source for the seven places. On start the
// scene sets the camera up, makes its exit object ask the leave question when clicked, starts
// its ambient sounds and hands its controller to the local user. A build picks its start
// (SPOT_START: 1 camera preset and keys, 2 the preset without keys, 3 the camera test alone)
// and its identifier layout (SPOT_LAYOUT_A: the answer and ambient keys of the world data at 18
// and 19, the sounds after them). The scene stores its attributes without change messages.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#ifndef SPOT_START
#define SPOT_START 1
#endif
#ifndef SPOT_LAYOUT_A
#define SPOT_LAYOUT_A 1
#endif

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k.
#define VIEWING_SPOT_SCRIPTS(X)                                                                                  \
    X(Rejouer) X(QuestionSortir) X(Sortir) X(GestionBruit) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5)        \
    X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave)

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kRejouer = 3,
        kQuestionSortir = 4,
        kSortir = 5,
        kGestionBruit = 6,
        kCameraF2 = 7,  // to kCameraF2 + 4: CameraF2 ... CameraF6
        kRecalCamera = 12,
        kTestCamera = 13,
        kOnLoad = 14,
        kOnSave = 15,
        kLogicActivate = 16,
        kKind = 17,
#if SPOT_LAYOUT_A
        kLeaveAnswer = 18,  // the world data's answer key of the leave question
        kAmbientKey = 19,   // the key the ambient schedule stops and starts again
        kFirstSound = 20,
        kTableShare = 27,
#else
        kLeaveAnswer = kSortir,
        kAmbientKey = kGestionBruit,
        kFirstSound = 18,
        kTableShare = 25,
#endif
    };

    bool LogicActivate(_UNIPARAM* p) override;
    VIEWING_SPOT_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 37 script variables in their numbered order; attribute members name their attribute.
    QelData controller;          // 0, AID_CONTROLLER: handed to the local user
    QelData value1_494;          // 1, AID_1_494
    QelData cameraObject;        // 2, AID_1_185
    QelData pile4_745;           // 3, AID_4_745
    QelData clickablePile;       // 4, AID_CLICKABLE_PILE: entry 1 the exit object
    QelData destinationPile;     // 5, AID_RANKING
    QelData shadowLights2;       // 6, AID_SHADOW_LIGHTS_2
    QelData objectPile;          // 7, AID_OBJECT_PILE
    QelData spare8;              // 8
    QelData value3_743;          // 9, AID_3_743
    QelData localUser;           // 10
    QelData soundCounter;        // 11: the ambient sound the next run plays
    QelData pile4_494;           // 12, AID_4_494
    QelData spare13, spare14, spare15;
    QelData destination;         // 16: the value reported on leaving
    QelData localUserIsPlayer;   // 17: also the ambient schedule's delay
    QelData spare18, spare19, spare20, spare21, spare22;
    QelData currentObject;       // 23: the exit object; what the fixed presets hang on
    QelData spare24;
    QelData spare25, spare26, spare27;
    QelData destinationNumber;   // 28: the entry of destinationPile reported
    QelData savePile;            // 29, AID_SAVE_PILE
    QelData spare30;
    QelData cameraPreset;        // 31
    QelData cameraPos;           // 32
    QelData cameraPosApplied;    // 33
    QelData cameraPosOnFoot;     // 34
    QelData cameraPosMounted;    // 35
    QelData presetCameraOn;      // 36
};
