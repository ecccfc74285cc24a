#pragma once
// The second mounted-race room, on the room base: beside the race situation of its place (its
// controller), it shows the local user the race the situation publishes into its request
// attributes (clock, lap and rank lines, results table, newcomers, mini-map), plays its sounds
// and speech, gives tips, missile and trap messages, tops low energies up under a coloured
// rain, runs the level of detail and the camera presets, and puts a fallen rider back at the
// nearest climb-back point. It holds the shared race-room routines (modules/shared/race_room*.h).
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"
#include "race_room.h"

// The level's entries 0 to 31 in table order, keyed at 2 + entry: X a new script method, O the
// base's LogicActivate overridden (slot 31; the new ones follow it in this order).
#define TRACKER_LOG_SITUATION311B_200_1_11_ENTRIES(X, O)                                                  \
    X(Conseil) X(ActiveConseil) X(MissileRecu) X(FinDire) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) \
    X(CameraF6) X(AffichGain) X(FermeFenetreGain) X(CheckMontureJoueur) X(AffichPiege) X(CheckEnergie)    \
    X(Pluie) X(StopPluie) X(GestionLODDetailProche) X(GestionLODDetailLoin) X(OnLoad) X(OnSave)           \
    O(LogicActivate) X(ChronoAffich) X(OnValueChanged) X(FermeFenetre) X(AffichResult)                    \
    X(AffichClassPartiel) X(TestCamera) X(RecalCamera) X(DisplayPlayers) X(DisplayJoueur) X(OnEvent)      \
    X(Remonte)

#define TRACKER_LOG_SITUATION311B_200_1_11_KEY_(name) k##name,

class QEL_EXPORT CTracker_log_situation311b_200_1_11 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation311b_200_1_11, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: 0 and 1 are the base's, then the keys, the kind and the sounds.
    enum Index : int32_t {
        kFirstScript = 2,
        kBeforeScripts_ = kFirstScript - 1,
        TRACKER_LOG_SITUATION311B_200_1_11_ENTRIES(TRACKER_LOG_SITUATION311B_200_1_11_KEY_,
                                                   TRACKER_LOG_SITUATION311B_200_1_11_KEY_)
        kKind,          // 34
        kGainSound,     // 35
        kMusicSound,    // 36: the looping race sound
        kBeepSound,     // 37: the countdown tick
        kStartSound,    // 38
        kFinishSound1,  // 39
        kFinishSound2,  // 40
        kClimbSound,    // 41
        kTableShare,    // 42 records at least
    };
    static_assert(kConseil == 2 && kLogicActivate == 22 && kRemonte == 33 && kKind == 34 && kTableShare == 42);

    TRACKER_LOG_SITUATION311B_200_1_11_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    void InitialValues();

    // The 93 script variables in declaration order; an attribute's variable bears its name.
    QelData AID_3_283, AID_3_264, AID_3_184, AID_3_189, AID_3_190, AID_3_193, AID_TRACKER_SIGNAL;  // 0-6
    QelData AID_3_185, AID_3_709, AID_1_523, AID_1_654;                                            // 7-10
    QelData AID_PLAYER_SLOTS, AID_RANKING, AID_4_264, AID_4_654, AID_1_567, AID_CHRONO;            // 11-16
    QelData chronoSeconds, chronoStarted, playerCount, previousPlayerCount, localUser, localRacing;  // 17-22
    QelData AID_4_51, AID_4_40, AID_1_51, AID_OBJECT_PILE;                                          // 23-26
    QelData entryIndex, mapLabelColour, entryValue, workY, workZ, workX2, workY2, workZ2;           // 27-34
    QelData targetObject, workIndex;                                                                // 35-36
    QelData hudLeft, hudTop, hudGap, hudOffset, rankLabelSize, lapLabelSize, displaySlot;           // 37-43
    QelData mapOriginZ, mapOriginX, mapSpanX, mapSpanZ, mapScreenX, mapScreenY, mapScaleX, mapScaleZ;  // 44-51
    QelData displayPlayer;                                                                          // 52
    QelData AID_1_507, AID_CONTROLLER, AID_1_494, AID_SAVE_PILE, AID_1_449, AID_1_450;              // 53-58
    QelData AID_2_305, AID_2_306, AID_1_398, AID_1_393, AID_1_351, AID_1_392, AID_1_448, AID_1_52;  // 59-66
    QelData AID_1_731;                                                                              // 67
    QelData speechText, speechBusy, ambientSound, resultWindowTime, localMount, gainLimit;          // 68-73
    QelData speechStep, trapKind, firstObject;                                                      // 74-76
    QelData cameraVar1, cameraVar2, cameraVar3, cameraVar4, cameraVar5, cameraVar6;                 // 77-82
    QelData AID_1_557, remountObject, AID_4_557, climbLimitA, climbLimitB;                          // 83-87
    QelData pileSize, pileSizeExtra, candidatePoint, candidateDistance, bestDistance;               // 88-92

    // The members, keys and sounds the shared race-room routines work on.
    static const qel::shared::RaceRoomParts<CTracker_log_situation311b_200_1_11> kRoom;
};

#undef TRACKER_LOG_SITUATION311B_200_1_11_KEY_
