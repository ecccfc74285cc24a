#pragma once
// The kiosk scenes, on the room base: a list of kiosk objects whose first leaves the scene. In
// the catalogue build (202) the others are catalogue stands whose pages the web page shows; in
// the flash-game build (22, KIOSK_FLASH_GAME) the second and third are game kiosks whose yes
// either leaves for their destination or shows the flash-game page. A no, and every page after
// 4000 ms, puts the avatar back at the arrival spot. Camera presets F2 to F6 on their keys, the
// camera test and the saved camera state are the rooms' shared ones.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#ifndef KIOSK_FLASH_GAME
#define KIOSK_FLASH_GAME 0
#endif

// The two builds' own names of the click callback (entry 1) and the page method (entry 4).
#if KIOSK_FLASH_GAME
#define KIOSK_CLICK ClicJeu
#define KIOSK_PAGE VoirJeuFlash
#else
#define KIOSK_CLICK ClicCatalog
#define KIOSK_PAGE VoirCata
#endif

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k. The build's
// own names are expanded before X sees them.
#define KIOSK_NAMED(X, name) X(name)
#define KIOSK_SCRIPTS(X)                                                                                     \
    X(OnEvent) KIOSK_NAMED(X, KIOSK_CLICK) X(Sortir) X(OnValueChanged) KIOSK_NAMED(X, KIOSK_PAGE) X(Apparition) \
    X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave)

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kOnEvent = 3,
        kClick = 4,  // ClicCatalog or ClicJeu
        kSortir = 5,
        kOnValueChanged = 6,
        kPage = 7,  // VoirCata or VoirJeuFlash
        kApparition = 8,
        kCameraF2 = 9,  // to kCameraF2 + 4: CameraF2 ... CameraF6
        kRecalCamera = 14,
        kTestCamera = 15,
        kOnLoad = 16,
        kOnSave = 17,
        kLogicActivate = 18,
        kKind = 19,
        kAmbientSound = 20,
        kTableShare = 21,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    KIOSK_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 41 script variables in their numbered order; attribute members name their attribute.
    QelData value3_30;          // 0, AID_3_30
    QelData pile4_30;           // 1, AID_4_30
    QelData controller;         // 2, AID_CONTROLLER: handed to the local user
    QelData cameraObject;       // 3, AID_1_185: what the fixed presets look through
    QelData pile4_745;          // 4, AID_4_745
    QelData clickablePile;      // 5, AID_CLICKABLE_PILE: the kiosk objects, entry 1 the exit
    QelData destinationPile;    // 6, AID_RANKING: a destination per kiosk object
    QelData arrivalPile;        // 7, AID_4_193: entry 1 is where the avatar is put back
    QelData shadowLights1;      // 8, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 9, AID_SHADOW_LIGHTS_2
    QelData objectPile;         // 10, AID_OBJECT_PILE
    QelData spare11;            // 11
    QelData value3_743;         // 12, AID_3_743
    QelData click;              // 13, AID_CLICK: the clicked object
    QelData click2;             // 14, AID_CLICK_2
    QelData localUser;          // 15
    QelData pile4_494;          // 16, AID_4_494
    QelData foundIndex;         // 17: the chosen object's position in clickablePile
    QelData spare18, spare19, spare20;
    QelData destination;        // 21: the chosen object's destination
    QelData localUserIsPlayer;  // 22
    QelData spare23, spare24, spare25, spare26, spare27;
    QelData currentObject;      // 28: the object in hand
    QelData spare29;
    QelData loopIndex;          // 30: OnLoad's loop; in the flash-game build the page marker
    QelData pileCount;          // 31
    QelData pileCount2;         // 32
    QelData savePile;           // 33, AID_SAVE_PILE
    QelData soundHandle;        // 34
    QelData cameraPreset;       // 35
    QelData cameraPos;          // 36
    QelData cameraPosApplied;   // 37
    QelData cameraPosOnFoot;    // 38
    QelData cameraPosMounted;   // 39
    QelData presetCameraOn;     // 40

private:
    // Looks currentObject up among the kiosk objects: its position goes to foundIndex.
    void LookUp();
    void Ask(int32_t question);
    // The game kiosks' question, asked on approach and click: 1 leaves, 2 and 3 are games.
    void AskAtGameKiosk();
};
