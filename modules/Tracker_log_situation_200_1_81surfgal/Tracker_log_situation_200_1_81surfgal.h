#pragma once
// The surf race, on the room base: after a countdown the local user rides the course and takes
// three bonus objects before the chrono passes 300 s; four recall zones put the mount, or the user
// on foot, back at its start; a storm comes and goes at random; advice texts follow one another;
// a won race is reported to the page and the replay question follows either result; F2 to F6
// select the camera presets.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The logic entries keyed from index 2, in order: X a new script method, O the base's
// LogicActivate, overridden here.
#define SURF_ENTRIES(X, O)                                                                                       \
    X(InitCourse) X(OnEvent) X(AffichResult) X(Storm) X(Question) X(Rejouer) X(ChronoAffich) X(DisplayConsigne) \
        X(RecallJoueur) X(DeblocBonus) X(OnValueChanged) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5)        \
            X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave) O(LogicActivate)

#define SURF_KEY_(name) k##name,
#define SURF_NONE_(name)

class QEL_EXPORT CTracker_log_situation_200_1_81surfgal : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_81surfgal, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: the method keys of the entries from 2, then the kind and the sounds.
    enum Index : int32_t {
        kBeforeFirstScript = 1,
        SURF_ENTRIES(SURF_KEY_, SURF_KEY_) kKind,
        kBonusSound,     // 24
        kLostSound,      // 25
        kWonSound1,      // 26
        kWonSound2,      // 27
        kThunderSound,   // 28
        kStrikeSound,    // 29: with the first strike of a storm
        kStartSound,     // 30
        kMusic,          // 31
        kRecallSound,    // 32
        kLoadSound,      // 33
        kTableShare,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    SURF_ENTRIES(QEL_SCRIPT_DECLARE, SURF_NONE_)

    void InitialValues();

    // The 54 script variables in their numbered order; attribute members name their attribute.
    QelData helpRequest;     // 1, AID_3_30: served only
    QelData helpPile;        // 2, AID_4_30
    QelData value1_507;      // 3, AID_1_507
    QelData controller;      // 4, AID_CONTROLLER: handed to the local user; where a user on foot goes back
    QelData value1_494;      // 5, AID_1_494
    QelData cameraObject;    // 6, AID_1_185: the fixed views' camera
    QelData recallZones;     // 7, AID_4_121: zones 1 to 4
    QelData shadowLights1;   // 8, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;   // 9, AID_SHADOW_LIGHTS_2
    QelData objectPile;      // 10, AID_OBJECT_PILE: bonus objects 1 to 3, their taken flags 4 to 6
    QelData shadowCasters;   // 11, AID_4_690
    QelData lightning;       // 12, AID_1_635
    QelData spare13;
    QelData value3_743;      // 14, AID_3_743
    QelData localUser;       // 15
    QelData pile4_494;       // 16, AID_4_494
    QelData adviceIndex;     // 17
    QelData bonusText;       // 18
    QelData spare19, spare20, spare21;
    QelData work;            // 22: draws and flags
    QelData nextDelay;       // 23
    QelData countdownCase;   // 24
    QelData spare25, spare26, spare27;
    QelData eventObject;     // 28
    QelData spare29;
    QelData pileIndex;       // 30
    QelData pileCount2;      // 31
    QelData pileCount;       // 32
    QelData savePile;        // 33, AID_SAVE_PILE
    QelData soundHandle;     // 34
    QelData savedValue;      // 35
    QelData cameraPosition;  // 36
    QelData cameraApplied;   // 37
    QelData cameraOnFoot;    // 38
    QelData cameraMounted;   // 39
    QelData cameraFollowing; // 40
    QelData chronoCounter;   // 41
    QelData finishTime;      // 42
    QelData counterStart;    // 43
    QelData timeLimit;       // 44
    QelData raceState;       // 45: -1 open, 1 won, 0 lost
    QelData spare46;
    QelData labelSize;       // 47
    QelData chronoX;         // 48
    QelData chronoY;         // 49
    QelData spare50;
    QelData scoreValue;      // 51
    QelData bonusCount;      // 52
    QelData stormState;      // 53: 0 calm, 1 lightning shown, 2 hidden between strikes
    QelData pickupBlocked;   // 54

private:
    void StartAfter(int32_t keyIndex, double ms);
    void Label(double slot, const QelData& text, const QelData& size, double x, double y, double flag, double ms);
    bool Mounted();
    void Thunder(int32_t soundIndex);
};
