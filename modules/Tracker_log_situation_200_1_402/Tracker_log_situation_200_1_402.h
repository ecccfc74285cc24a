#pragma once
// The collection run, on the room base: the local user collects ten objects by reaching them,
// the count stays on screen, the tenth ends the run with its message and two reports to the
// page; the exit object asks whether to leave (a no puts the user or its mount back at the
// return point), four message objects show their text; an ambient noise cycle plays throughout
// and F2 to F6 select the room's camera presets.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The logic entries keyed from index 3, in order: X a new script method, O the base's
// LogicActivate, overridden here.
#define COLLECTION_ENTRIES(X, O)                                                                              \
    X(OnEvent) X(AffichScore) X(AffichResult) X(PasseInfoAsp) X(Sortir) X(PasSortir) X(CheckMontureJoueur)   \
        X(OnValueChanged) X(GestionBruit) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6)        \
            X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave) O(LogicActivate)

#define COLLECTION_KEY_(name) k##name,
#define COLLECTION_NONE_(name)

class QEL_EXPORT CTracker_log_situation_200_1_402 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_402, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: 2 is read by no script; the method keys of the entries follow
    // from 3, then the kind and the sounds.
    enum Index : int32_t {
        kBeforeFirstScript = 2,
        COLLECTION_ENTRIES(COLLECTION_KEY_, COLLECTION_KEY_) kKind,
        kCollectSound,   // 23
        kMessageSound,   // 24
        kEndSound1,      // 25
        kEndSound2,      // 26
        kNoise1,         // 27 to 33: the ambient cycle in order
        kNoise7 = kNoise1 + 6,
        kTableShare,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    COLLECTION_ENTRIES(QEL_SCRIPT_DECLARE, COLLECTION_NONE_)

    void InitialValues();

    // The 48 script variables in their numbered order; attribute members name their attribute.
    QelData helpRequest;    // 1, AID_3_30: served only
    QelData helpPile;       // 2, AID_4_30
    QelData value3_701;     // 3, AID_3_701
    QelData pile4_701;      // 4, AID_4_701
    QelData controller;     // 5, AID_CONTROLLER: handed to the local user
    QelData value1_494;     // 6, AID_1_494
    QelData cameraObject;   // 7, AID_1_185: the fixed views' camera
    QelData pile4_745;      // 8, AID_4_745
    QelData watchedPile;    // 9, AID_CLICKABLE_PILE: entry 1 is the exit object
    QelData exitCodes;      // 10, AID_RANKING
    QelData returnPoints;   // 11, AID_4_193
    QelData shadowLights1;  // 12, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;  // 13, AID_SHADOW_LIGHTS_2
    QelData objectPile;     // 14, AID_OBJECT_PILE: objects 1 to 10, their collected flags 11 to 20
    QelData scoreValue;     // 15: reported at the end, never changed
    QelData collectedCount; // 16
    QelData spare17;
    QelData messagePile;    // 18, AID_4_189: the four message objects
    QelData noiseIndex;     // 19
    QelData spare20;
    QelData value3_743;     // 21, AID_3_743
    QelData followedObject; // 22
    QelData localUser;      // 23
    QelData pile4_494;      // 24, AID_4_494
    QelData reachedIndex;   // 25: the last event's position among the watched objects
    QelData spare26, spare27, spare28;
    QelData exitCode;       // 29
    QelData work;           // 30
    QelData spare31, spare32, spare33, spare34, spare35;
    QelData eventObject;    // 36
    QelData returningObject;  // 37
    QelData pileIndex;      // 38
    QelData pileCount;      // 39
    QelData pileCount2;     // 40
    QelData savePile;       // 41, AID_SAVE_PILE
    QelData soundHandle;    // 42: never stored into
    QelData savedValue;     // 43
    QelData cameraPosition; // 44
    QelData cameraApplied;  // 45
    QelData cameraOnFoot;   // 46
    QelData cameraMounted;  // 47
    QelData cameraFollowing;  // 48

private:
    void StartAfter(int32_t keyIndex, double ms);
    void Label(double slot, double text, double y, double ms);
};
