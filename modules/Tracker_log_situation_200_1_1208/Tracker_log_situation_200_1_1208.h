#pragma once
// The bell-tower room, on the room base: two levers work a lift and make the tower play a tune of
// sixteen strokes on four bells; once the player's last sixteen strokes repeat it, a troupe of
// six Davudevo comes out, is filmed, and dances eight figures in an endless loop. Nine Rot and
// Pet clicks on the Davudevo in the right order raise a label. The room also seats the player,
// asks before the player leaves, offers five camera presets and plays its ambient noise.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 54 in slot order (slots 32 to 86); entry k is keyed at index 4 + k.
// LogicActivate (slot 31) is entry 55, keyed at index 59.
#define TRACKER_LOG_SITUATION_200_1_1208_SCRIPTS(X)                                                            \
    X(OnEvent) X(ClicJeu) X(GestionEvenementMidFreq) X(finMonteeAscenseur) X(finDescenteAscenseur)             \
    X(MelodieCloche) X(SonneCloche1) X(SonneCloche2) X(SonneCloche3) X(SonneCloche4) X(SonneCloche1bis)       \
    X(SonneCloche2bis) X(SonneCloche3bis) X(SonneCloche4bis) X(SonneCloche1ter) X(SonneCloche2ter)            \
    X(SonneCloche3ter) X(SonneCloche4ter) X(SonneCloche1quater) X(SonneCloche2quater) X(SonneCloche3quater)   \
    X(SonneCloche4quater) X(finSonneCloche) X(TestSequence) X(ApparitionDavudevo) X(filmeDavudevo)             \
    X(retourCameraJoueur) X(danseDavudevoSequ_1) X(danseDavudevoSequ_2) X(danseDavudevoSequ_3)                \
    X(danseDavudevoSequ_4) X(danseDavudevoSequ_5) X(danseDavudevoSequ_6) X(danseDavudevoSequ_7)               \
    X(danseDavudevoSequ_8) X(DisparitionDavudevo) X(finDanseDavudevo) X(ClicDavudevoRot) X(ClicDavudevoPet)   \
    X(TestSequenceDavudevo) X(ApparitionEtoile) X(DisparitionEtoile) X(Sortir) X(OnValueChanged)              \
    X(Apparition) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera)   \
    X(GestionBruit) X(OnLoad) X(OnSave)

namespace room1208 {
struct Bell;
struct Figure;
}  // namespace room1208

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1208_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1208 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1208, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (indexes 0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kBellSound = 3,
        kFirstScript = 4,
        kLogicActivate = 59,
        kKind = 60,
        kSeatSound = 61,       // OnEvent's, when it seats the player on an object
        kDavudevoSound = 62,   // the troupe's appearance and its fifth figure
        kRotSound = 63,
        kPetSound = 64,
        kAmbientNoise1 = 65,   // to kAmbientNoise1 + 10, in playing order
        kTableShare = 76,
    };
    // The key index of every script: kOnEvent = 4, kClicJeu = 5, ..., kOnSave = 58.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1208_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1208_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1208_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 105 script variables, in their numbered order; attribute members name their attribute.
    QelData signal30;            // 0, AID_3_30
    QelData objectPile;          // 1, AID_OBJECT_PILE: object n is entry n
    QelData controller;          // 2, AID_CONTROLLER
    QelData value192;            // 3, AID_1_192
    QelData presetCamera;        // 4, AID_1_185: camera object of the fixed views
    QelData pile745;             // 5, AID_4_745
    QelData clickablePile;       // 6, AID_CLICKABLE_PILE: watched and clickable, entry 1 the exit
    QelData exitCodes;           // 7, AID_RANKING: reported for the exit at that position
    QelData arrivalPoints;       // 8, AID_4_193
    QelData shadowLights1;       // 9, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 10, AID_SHADOW_LIGHTS_2
    QelData spare11;             // 11
    QelData signal743;           // 12, AID_3_743
    QelData clickValue;          // 13, AID_CLICK
    QelData clickValue2;         // 14, AID_CLICK_2
    QelData danceFigure;         // 15, AID_3_703 of the room itself
    QelData avatar;              // 16
    QelData pile494;             // 17, AID_4_494
    QelData exitIndex;           // 18: position in clickablePile, 0 when absent
    QelData lever1State;         // 19
    QelData lever2State;         // 20
    QelData spare21;             // 21
    QelData liftUp;              // 22: 0 low, 1 high
    QelData liftMoving;          // 23
    QelData bellSwinging;        // 24: one flag for the four bells
    QelData tuneSolved;          // 25
    QelData stroke1;             // 26: the player's last sixteen strokes, 1 the oldest
    QelData stroke2;             // 27
    QelData stroke3;             // 28
    QelData stroke4;             // 29
    QelData stroke5;             // 30
    QelData stroke6;             // 31
    QelData stroke7;             // 32
    QelData stroke8;             // 33
    QelData stroke9;             // 34
    QelData stroke10;            // 35
    QelData stroke11;            // 36
    QelData stroke12;            // 37
    QelData stroke13;            // 38
    QelData stroke14;            // 39
    QelData stroke15;            // 40
    QelData stroke16;            // 41
    QelData davudevoSolved;      // 42
    QelData davudevoClick1;      // 43: the last nine click kinds, 1 the oldest
    QelData davudevoClick2;      // 44
    QelData davudevoClick3;      // 45
    QelData davudevoClick4;      // 46
    QelData davudevoClick5;      // 47
    QelData davudevoClick6;      // 48
    QelData davudevoClick7;      // 49
    QelData davudevoClick8;      // 50
    QelData davudevoClick9;      // 51
    QelData showStarted;         // 52
    QelData danceFlag;           // 53
    QelData danceTurnDuration;   // 54
    QelData spare55;             // 55
    QelData filmAnchor;          // 56
    QelData filmShotCount;       // 57
    QelData basePitch;           // 58
    QelData bellPitch1;          // 59
    QelData bellPitch2;          // 60
    QelData bellPitch3;          // 61
    QelData bellPitch4;          // 62
    QelData noiseStep;           // 63
    QelData bellSound;           // 64
    QelData dancer1;             // 65
    QelData dancer2;             // 66
    QelData dancer3;             // 67
    QelData dancer4;             // 68
    QelData dancer5;             // 69
    QelData dancer6;             // 70
    QelData shownStar;           // 71
    QelData star1;               // 72
    QelData star2;               // 73
    QelData star3;               // 74
    QelData star4;               // 75
    QelData star5;               // 76
    QelData star6;               // 77
    QelData davudevoClick;       // 78: 2 Rot, 1 Pet
    QelData animHandle;          // 79
    QelData workIndex;           // 80
    QelData workIndex2;          // 81
    QelData spare82;             // 82
    QelData workIndex3;          // 83
    QelData workNumber;          // 84
    QelData spare85;             // 85
    QelData spare86;             // 86
    QelData spare87;             // 87
    QelData spare88;             // 88
    QelData spare89;             // 89
    QelData workObject;          // 90
    QelData workObject2;         // 91
    QelData spare92;             // 92
    QelData spare93;             // 93
    QelData loopIndex;           // 94
    QelData clickableCount;      // 95
    QelData pileSideResult;      // 96
    QelData soundHandle;         // 97
    QelData savePile;            // 98, AID_SAVE_PILE
    QelData saveFirstValue;      // 99
    QelData cameraPos;           // 100
    QelData cameraPosApplied;    // 101
    QelData cameraPosOnFoot;     // 102
    QelData cameraPosMounted;    // 103
    QelData presetCameraActive;  // 104

private:
    // Object n of the room, read into the member a step names (left as it was when absent).
    void Take(QelData& into, const QelData& n) const;
    void Take(QelData& into, int32_t n) const { Take(into, QelData(static_cast<double>(n))); }
    void StartAfter(int32_t keyIndex, double ms);
    void StopOwn(int32_t keyIndex);
    void RegisterClick(const QelData& object);
    // The lift run of a lever click, the strokes of a bell and one figure of the dance.
    void RunLift(int32_t lever);
    void Ring(const room1208::Bell& bell);
    bool FullStroke(const room1208::Bell& bell);
    bool SoundOnlyStroke(const room1208::Bell& bell, int32_t ownKey);
    bool Dance(const room1208::Figure& figure);
    void ShowTroupe(double shown);
};
