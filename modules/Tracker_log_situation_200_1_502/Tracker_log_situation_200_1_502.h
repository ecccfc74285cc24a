#pragma once
// The tournament room of place 502, on the room base: it follows a heat that the creature race
// situation of the place publishes into its request attributes (chronometer and title banners,
// lap and rank lines, results table, newcomers, missile and trap messages), shows a mini-map of
// the riders and two dotted paths, reports its start and a local winner to the web page, and
// ejects the losers after a random delay. It holds the shared race-room routines
// (modules/shared/race_room*.h) with its own variables.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"
#include "race_room.h"

// The level's entries 0 to 30 in table order, keyed at 2 + entry: X a new script method, O the
// base's LogicActivate overridden (slot 31; the new ones follow it in this order).
#define TRACKER_LOG_SITUATION_200_1_502_ENTRIES(X, O)                                                     \
    X(Conseil) X(ActiveConseil) X(MissileRecu) X(FinDire) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) \
    X(CameraF6) X(AffichGain) X(FermeFenetreGain) X(CheckMontureJoueur) X(AffichPiege) X(CheckEnergie)    \
    X(Pluie) X(StopPluie) X(OnLoad) X(OnSave) O(LogicActivate) X(ChronoAffich) X(ChronoTitresAffich)      \
    X(OnValueChanged) X(FermeFenetre) X(EjectionPerdant) X(AffichResult) X(AffichClassPartiel)           \
    X(TestCamera) X(RecalCamera) X(DisplayPlayers) X(DisplayJoueur) X(OnEvent)

#define TRACKER_LOG_SITUATION_200_1_502_KEY_(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_502 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_502, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: 0 and 1 are the base's, then the keys, the kind and the sounds.
    enum Index : int32_t {
        kFirstScript = 2,
        kBeforeScripts_ = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_502_ENTRIES(TRACKER_LOG_SITUATION_200_1_502_KEY_,
                                                TRACKER_LOG_SITUATION_200_1_502_KEY_)
        kKind,          // 33
        kGainSound,     // 34
        kMusicSound,    // 35: the looping race sound
        kBeepSound,     // 36: the countdown tick
        kStartSound,    // 37
        kFinishSound1,  // 38
        kFinishSound2,  // 39
        kTableShare,    // 40 records at least
    };
    static_assert(kConseil == 2 && kLogicActivate == 20 && kOnEvent == 32 && kKind == 33 && kTableShare == 40);

    // Page codes of this room; the value sent for a local winner is the finish value + 40000.
    static constexpr double kPageStarted = 91, kPageWinner = 50, kWinnerOffset = 40000;

    TRACKER_LOG_SITUATION_200_1_502_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    void InitialValues();

    // The script variables in declaration order; an attribute's variable bears its name.
    QelData AID_3_595, AID_4_595, AID_2_595, AID_1_595, AID_3_30, AID_4_30;                          // 1-6
    QelData AID_3_283, AID_3_264, AID_3_184, AID_3_189, AID_3_190, AID_3_193, AID_TRACKER_SIGNAL;    // 7-13
    QelData AID_3_185, AID_3_709, AID_1_523, AID_1_654;                                              // 14-17
    QelData AID_PLAYER_SLOTS, AID_RANKING, AID_4_264, AID_4_654, AID_1_567, AID_CHRONO;              // 18-23
    QelData chronoSeconds, chronoStarted, playerCount, previousPlayerCount, localUser, localRacing;    // 24-29
    QelData AID_4_494, AID_4_558, AID_4_467;                                                          // 30-32
    QelData spare1;                                                                                    // set, not read
    QelData AID_1_192;                                                                                // 33
    QelData spare2, spare3, spare4, spare5, spare6, spare7;                                           // set, not read
    QelData entryIndex, labelColour, entryValue, rowColour, rewardValue, work4, work5, work6;         // 34-41
    QelData work7, work8, work9, work10, work11, resultPlayer, slotIndex;                             // 42-48
    QelData scoreValue, exitValue, localWinner;                                                       // 49-51
    QelData hudLeft, hudTop, hudGap, hudOffset, rankLabelSize, lapLabelSize, displaySlot;             // 52-58
    QelData mapOriginX, mapOriginZ, mapSpanX, mapSpanZ, mapScreenY, mapScreenX, mapScaleX, mapScaleZ;  // 59-66
    QelData displayPlayer;                                                                            // 67
    QelData AID_1_507, AID_CONTROLLER, AID_1_494, AID_SAVE_PILE, AID_1_449, AID_1_450;                // 68-73
    QelData AID_2_306, AID_1_398, AID_1_393, AID_1_351, AID_1_392, AID_1_448, AID_1_52, AID_1_731;    // 74-81
    QelData speechText, speechBusy, ambientSound, resultsDelay, localMount, speechStep, trapKind;     // 82-88
    QelData rainHandle;                                                                               // 89
    QelData savedValue1, savedValue2, savedValue3, savedValue4, savedValue5, savedValue6;             // 90-95
    QelData loadDone;                                                                                 // 96
    QelData AID_4_720, AID_4_721, AID_4_722, AID_4_723;                                               // 97-100

    // The members, keys and sounds the shared race-room routines work on.
    static const qel::shared::RaceRoomParts<CTracker_log_situation_200_1_502> kRoom;

private:
    // A dotted path through the 18 points of two piles, in one label slot.
    void DrawPath(int32_t slot, const QelData& xs, const QelData& ys);
};

#undef TRACKER_LOG_SITUATION_200_1_502_KEY_
