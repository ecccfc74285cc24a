#pragma once
// The room tracker of the mounted race of place 311b80, on the room base: it shows its local
// user the race that the race situation of the place publishes into its mailboxes (clock and
// countdown beeps, laps, the live rank, the results list, the newcomers), keeps only the decor of
// the zone the user is in, gives tips, speaks on a missile hit, shows trap messages and gains,
// tops low energies up under a coloured rain, and offers the camera presets and a mini-map.
// It is the home of the race rooms' shared routines (modules/shared/race_room*.h).
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"
#include "race_room.h"

// The level's entries 0 to 34 in table order, keyed at 2 + entry: X a new script method, O the
// base's LogicActivate overridden (slot 31; the new ones follow it in this order).
#define TRACKER_LOG_SITUATION311B80_ENTRIES(X, O)                                                     \
    X(CheckZone) X(CheckAllZone) X(ActuZone) X(ActuAllZone) X(Conseil) X(ActiveConseil) X(MissileRecu) \
    X(FinDire) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(AffichGain)              \
    X(FermeFenetreGain) X(CheckMontureJoueur) X(AffichPiege) X(CheckEnergie) X(Pluie) X(StopPluie)    \
    X(GestionLODDetailProche) X(GestionLODDetailLoin) X(OnLoad) X(OnSave) O(LogicActivate)           \
    X(ChronoAffich) X(OnValueChanged) X(FermeFenetre) X(AffichResult) X(AffichClassPartiel)          \
    X(TestCamera) X(RecalCamera) X(DisplayPlayers) X(DisplayJoueur) X(OnEvent)

#define TRACKER_LOG_SITUATION311B80_KEY_(name) k##name,

class QEL_EXPORT CTracker_log_situation311b80 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation311b80, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: 0 and 1 are the base's, then the keys, the kind and the sounds.
    enum Index : int32_t {
        kFirstScript = 2,
        kBeforeScripts_ = kFirstScript - 1,
        TRACKER_LOG_SITUATION311B80_ENTRIES(TRACKER_LOG_SITUATION311B80_KEY_, TRACKER_LOG_SITUATION311B80_KEY_)
        kKind,            // 37
        kGainSound,       // 38
        kMusicSound,      // 39
        kBeepSound,       // 40
        kStartSound,      // 41
        kFinishSound1,    // 42
        kFinishSound2,    // 43
        kTableShare,      // 44 records at least
    };
    static_assert(kCheckZone == 2 && kLogicActivate == 26 && kOnEvent == 36 && kKind == 37 && kTableShare == 44);

    static constexpr int32_t kZoneCount = 6;

    TRACKER_LOG_SITUATION311B80_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    void InitialValues();

    // The 107 members in declaration order; the comment names the attribute a member serves.
    QelData missileSignal;       // 0, AID_3_283: mailbox, the player who fired a missile
    QelData chronoStartSignal;   // 1, AID_3_264: mailbox, the race clock
    QelData resultSignal;        // 2, AID_3_184: mailbox, the riders ranked at the end
    QelData playerCountSignal;   // 3, AID_3_189: mailbox, riders at the start
    QelData partialRankSignal;   // 4, AID_3_190: mailbox, a live ranking
    QelData finishSignal;        // 5, AID_3_193: mailbox, a rider finished
    QelData lapSignal;           // 6, AID_TRACKER_SIGNAL: mailbox, start or lap
    QelData trapSignal;          // 7, AID_3_185: mailbox, the trap's kind
    QelData trapVictim;          // 8, AID_3_709: whom the trap caught
    QelData missileTarget;       // 9, AID_1_523
    QelData lapCount;            // 10, AID_1_654
    QelData playerSlots;         // 11, AID_PLAYER_SLOTS
    QelData ranking;             // 12, AID_RANKING
    QelData finishTimes;         // 13, AID_4_264
    QelData lapsDone;            // 14, AID_4_654
    QelData served567;           // 15, AID_1_567
    QelData chronoServed;        // 16, AID_CHRONO
    QelData chronoSeconds;       // 17
    QelData chronoStarted;       // 18
    QelData playerCount;         // 19
    QelData announcedCount;      // 20
    QelData localUser;           // 21
    QelData localRacing;         // 22
    QelData zonePolygon1;        // 23, AID_4_192
    QelData zonePolygon2;        // 24, AID_4_185
    QelData zonePolygon3;        // 25, AID_4_193
    QelData zonePolygon4;        // 26, AID_4_188
    QelData zonePolygon5;        // 27, AID_4_189
    QelData zonePolygon6;        // 28, AID_4_190
    QelData zoneObjects1;        // 29, AID_4_559
    QelData zoneObjects2;        // 30, AID_4_560
    QelData zoneObjects3;        // 31, AID_4_561
    QelData zoneObjects4;        // 32, AID_4_562
    QelData zoneObjects5;        // 33, AID_4_563
    QelData zoneObjects6;        // 34, AID_4_564
    QelData allZoneObjects;      // 35, AID_4_591
    QelData lodObjects;          // 36, AID_4_51
    QelData lodStates;           // 37, AID_4_40
    QelData lodDistance;         // 38, AID_1_51
    QelData sceneObjects;        // 39, AID_OBJECT_PILE: entry 1 is the rain
    QelData shownZoneObjects;    // 40, AID_4_494
    QelData zoneObjectsWork;     // 41, AID_4_558
    QelData zoneObjectsNext;     // 42, AID_4_467
    QelData zoneCount;           // 43
    QelData currentZone;         // 44, AID_1_192
    QelData polygonHit;          // 45
    QelData nextZone;            // 46
    QelData pileSize;            // 47
    QelData pileSizeAux;         // 48
    QelData zoneObject;          // 49
    QelData pileIndex;           // 50
    QelData work1;               // 51
    QelData labelColour;         // 52
    QelData work2;               // 53
    QelData work3;               // 54
    QelData work4;               // 55
    QelData rainColourB1;        // 56
    QelData rainColourB2;        // 57
    QelData rainColourB3;        // 58
    QelData work5;               // 59
    QelData loopIndex;           // 60
    QelData hudLeft;             // 61
    QelData hudTop;              // 62
    QelData hudGap;              // 63
    QelData chronoSize;          // 64
    QelData rankLineSize;        // 65
    QelData lapLineSize;         // 66
    QelData minimapLabel;        // 67
    QelData mapOriginA;          // 68: subtracted from the third position component
    QelData mapOriginB;          // 69: subtracted from the first
    QelData mapExtentB;          // 70
    QelData mapExtentA;          // 71
    QelData mapScreenX;          // 72
    QelData mapScreenY;          // 73
    QelData mapScreenH;          // 74
    QelData mapScreenW;          // 75
    QelData minimapPlayer;       // 76
    QelData watchedObject;       // 77, AID_1_507
    QelData controller;          // 78, AID_CONTROLLER
    QelData cameraObject;        // 79, AID_1_494
    QelData savePile;            // 80, AID_SAVE_PILE
    QelData speechParam1;        // 81, AID_1_449
    QelData speechParam2;        // 82, AID_1_450
    QelData served305;           // 83, AID_2_305
    QelData served306;           // 84, AID_2_306
    QelData served398;           // 85, AID_1_398
    QelData served393;           // 86, AID_1_393
    QelData served351;           // 87, AID_1_351
    QelData served392;           // 88, AID_1_392
    QelData served448;           // 89, AID_1_448
    QelData served52;            // 90, AID_1_52
    QelData served731;           // 91, AID_1_731
    QelData speechText;          // 92
    QelData speechBusy;          // 93
    QelData musicHandle;         // 94
    QelData resultDelay;         // 95
    QelData cameraTarget;        // 96
    QelData gainThreshold;       // 97
    QelData speechStep;          // 98
    QelData trapKind;            // 99
    QelData rainEffect;          // 100
    QelData savedSetting;        // 101
    QelData cameraWanted;        // 102
    QelData cameraCurrent;       // 103
    QelData cameraOnFoot;        // 104
    QelData cameraMounted;       // 105
    QelData freeCamera;          // 106

    // The members, keys and sounds the shared race-room routines work on.
    static const qel::shared::RaceRoomParts<CTracker_log_situation311b80> kRoom;

private:
    // The polygon and the object pile of zone 1 to 6; null for any other number.
    QelData* ZonePolygon(const QelData& zone);
    QelData* ZoneObjects(const QelData& zone);
    void ReadUserPosition();
    void Raise(const QelData& object, double by);  // the object's height moved by `by`
};

#undef TRACKER_LOG_SITUATION311B80_KEY_
