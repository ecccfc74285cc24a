#pragma once
// The clock race, on the room base: after a ten-second countdown the local user touches three
// objects before the clock passes 150 s; four recall zones put the mount, or the user on foot,
// back at the start; the countdown texts, the running seconds and the result are shown, a won
// race is reported with its time, and the replay question follows either result; F2 to F6
// select the camera presets.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The logic entries keyed from index 2, in order: X a new script method, O the base's
// LogicActivate, overridden here.
#define CLOCK_RACE_ENTRIES(X, O)                                                                                 \
    X(InitCourse) X(OnEvent) X(AffichResult) X(Question) X(Rejouer) X(ChronoAffich) X(RecallJoueur)             \
        X(OnValueChanged) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) \
            X(OnLoad) X(OnSave) O(LogicActivate)

#define CLOCK_RACE_KEY_(name) k##name,
#define CLOCK_RACE_NONE_(name)

class QEL_EXPORT CTracker_log_situation_200_1_403 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_403, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: the method keys of the entries from 2, then the kind and the sounds.
    enum Index : int32_t {
        kBeforeFirstScript = 1,
        CLOCK_RACE_ENTRIES(CLOCK_RACE_KEY_, CLOCK_RACE_KEY_) kKind,
        kPickupSound,   // 21
        kLostSound,     // 22
        kWonSound1,     // 23
        kWonSound2,     // 24
        kStartSound,    // 25
        kMusic,         // 26
        kRecallSound,   // 27
        kLoadSound,     // 28
        kTableShare,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    CLOCK_RACE_ENTRIES(QEL_SCRIPT_DECLARE, CLOCK_RACE_NONE_)

    void InitialValues();

    // The 49 script variables in their numbered order (from 0); attribute members name their attribute.
    QelData helpRequest;     // 0, AID_3_30: served only
    QelData helpPile;        // 1, AID_4_30
    QelData value1_507;      // 2, AID_1_507
    QelData controller;      // 3, AID_CONTROLLER: handed to the local user; where a user on foot goes back
    QelData value1_494;      // 4, AID_1_494
    QelData cameraObject;    // 5, AID_1_185: the fixed views' camera
    QelData recallZones;     // 6, AID_4_121: zones 1 to 4
    QelData shadowLights1;   // 7, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;   // 8, AID_SHADOW_LIGHTS_2
    QelData objectPile;      // 9, AID_OBJECT_PILE: objects 1 to 3, their collected flags 4 to 6
    QelData shadowCasters;   // 10, AID_4_690
    QelData spare11;
    QelData value3_743;      // 12, AID_3_743
    QelData localUser;       // 13
    QelData pile4_494;       // 14, AID_4_494
    QelData spare15, spare16, spare17, spare18;
    QelData work;            // 19: the player flag, the collected flag, the labels' x
    QelData labelY;          // 20
    QelData secondsLeft;     // 21: before the start signal
    QelData spare22, spare23, spare24;
    QelData eventObject;     // 25: the entry or object in hand, the mount
    QelData spare26;
    QelData pileIndex;       // 27
    QelData pileCount2;      // 28
    QelData pileCount;       // 29
    QelData savePile;        // 30, AID_SAVE_PILE
    QelData soundHandle;     // 31: the ambient sound, then the race music
    QelData savedValue;      // 32
    QelData cameraPosition;  // 33
    QelData cameraApplied;   // 34
    QelData cameraOnFoot;    // 35
    QelData cameraMounted;   // 36
    QelData cameraFollowing; // 37
    QelData chronoCounter;   // 38: whole seconds, 0 at the start signal
    QelData counterStart;    // 39
    QelData timeLimit;       // 40
    QelData raceState;       // 41: -1 running, 0 lost, 1 won
    QelData spare42;
    QelData labelSize;       // 43
    QelData chronoX;         // 44: hundredths of the screen
    QelData chronoY;         // 45
    QelData lostScore;       // 46
    QelData wonScore;        // 47
    QelData collectedCount;  // 48

private:
    void Label(double slot, double text, const QelData& size, const QelData& x, const QelData& y, double ms);
    bool Mounted();
};
