#pragma once
// The syllable-board room, on the room base. The player clicks syllable keys on a board; the last
// ten syllables are matched against fifty phrases the world stores in the room's attributes, and
// a matched phrase plays its effect: a board effect (a camera shot, a rising screen with four
// lines of text, sometimes a report to the page) or an object shown for a while and hidden
// again. A light button switches the room light. The room also places the player, asks before
// the player leaves, offers five camera presets and plays ambient noise and music.
#include <array>

#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 38 in slot order; entry k is keyed at identifier 3 + k. LogicActivate
// is entry 39, keyed at identifier 42.
#define TRACKER_LOG_SITUATION_200_1_204_SCRIPTS(X)                                                                  \
    X(OnEvent) X(ClicObjet) X(Sortir) X(OnValueChanged) X(Apparition) X(finCollision) X(finPreparation)            \
    X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit)       \
    X(GestionMusiqueAmbiance) X(MouvementBouton1) X(finMouvementBouton) X(MouvementTouche) X(finMouvementTouche)    \
    X(SonSyllabe) X(UpdateSequence) X(TestSequence) X(EffetAffichage) X(EffetAutre) X(ReculeTableau) X(OuvreEcran) \
    X(FinOuvreEcran) X(filmeTableau) X(SonPhrase) X(FermeEcran) X(AvanceTableau) X(ApparitionObjet)                \
    X(DisparitionObjet) X(filmeObjet) X(retourCameraJoueur) X(lanceQellogToAsp) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_204_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_204 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_204, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (indexes 0 to 2 are the base's part).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 42,
        kKind = 43,
        kKeySound = 44,
        kFirstNoise = 45,   // to kFirstNoise + 4
        kFirstTrack = 50,   // to kFirstTrack + 2
        kScreenSound = 53,
        kAppearSound = 54,
        kBoardShotSound = 55,
        kVanishSound = 56,
        kTableShare = 57,
    };
    // The key index of every script: kOnEvent = 3, kClicObjet = 4, ..., kOnSave = 41.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_204_SCRIPTS(TRACKER_LOG_SITUATION_200_1_204_KEY)
    };
    // Syllable positions of a phrase and of the sequence entered.
    static constexpr int32_t kPositions = 10;

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_204_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 114 script variables, in their numbered order; attribute members name their attribute.
    QelData dataSignal;             // 0, AID_3_30
    QelData dataPile;               // 1, AID_4_30
    QelData keyPile;                // 2, AID_4_192: key n is entry n; 1-26 syllables, 35 the light button
    QelData objectPile;             // 3, AID_OBJECT_PILE: object n is entry n
    QelData servedValue392;         // 4, AID_1_392
    QelData servedValue393;         // 5, AID_1_393
    QelData servedValue398;         // 6, AID_1_398
    QelData servedValue449;         // 7, AID_1_449
    QelData servedValue450;         // 8, AID_1_450
    QelData servedValue448;         // 9, AID_1_448
    QelData servedValue731;         // 10, AID_1_731
    QelData controller;             // 11, AID_CONTROLLER
    QelData presetCamera;           // 12, AID_1_185: camera object of the fixed views
    QelData servedValue184;         // 13, AID_1_184
    QelData servedPile745;          // 14, AID_4_745
    QelData clickablePile;          // 15, AID_CLICKABLE_PILE: the watched objects, entry 1 the exit
    QelData exitValuePile;          // 16, AID_RANKING
    QelData arrivalPointPile;       // 17, AID_4_193
    QelData shadowLights1;          // 18, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;          // 19, AID_SHADOW_LIGHTS_2
    QelData reservedMarker;         // 20
    QelData servedSignal;           // 21, AID_3_743
    QelData clickedObject;          // 22, AID_CLICK
    QelData clickedObject2;         // 23, AID_CLICK_2
    QelData servedValue439;         // 24, AID_1_439
    QelData servedValue52;          // 25, AID_1_52
    QelData servedValue437;         // 26, AID_1_437
    QelData userAvatar;             // 27
    QelData servedPile494;          // 28, AID_4_494
    QelData syllableKeyCount;       // 29: keys 1 to this are syllables
    QelData preparationDone;        // 30
    QelData clickableIndex;         // 31: the event's object in clickablePile; -1 after a click
    QelData spareValueH;            // 32
    QelData clickLock;              // 33
    QelData clickedKey;             // 34: the clicked object in keyPile, 0 when absent
    QelData keyMoving;              // 35
    QelData buttonMoving;           // 36
    QelData lightOn;                // 37
    QelData foundPhrase;            // 38: the matched phrase, 0 for none
    // 39 to 48: the last ten syllables, the oldest first; index-checked, for the shift reads its
    // neighbour and a step too far would read the phrase beside it unseen.
    std::array<QelData, kPositions> enteredSyllables;
    QelData phraseSyllables[kPositions];   // 49 to 58: the phrase under test, position 1 first
    QelData phraseColumns[kPositions];     // 59 to 68, AID_4_728 down to AID_4_720, then AID_4_729
    QelData phraseEffectPile;       // 69, AID_4_793: the effect code of each phrase
    QelData effectCode;             // 70
    QelData musicHandle;            // 71
    QelData shotDuration;           // 72: ms until the view returns
    QelData shotCount;              // 73
    QelData shotTarget;             // 74
    QelData shotEye;                // 75
    QelData spareSlotA;             // 76
    QelData noiseStep;              // 77
    QelData spareSlotH;             // 78
    QelData spareSlotB;             // 79
    QelData spareSlotC;             // 80
    QelData spareValueA;            // 81
    QelData spareValueB;            // 82
    QelData spareValueC;            // 83
    QelData animHandle;             // 84
    QelData currentSyllable;        // 85
    QelData spareValueD;            // 86
    QelData musicDraw;              // 87
    QelData labelText4;             // 88
    QelData scratchValue;           // 89
    QelData workNumber;             // 90: also the first label's text
    QelData labelText2;             // 91
    QelData labelText3;             // 92
    QelData spareValueE;            // 93
    QelData spareValueF;            // 94
    QelData spareValueG;            // 95
    QelData currentObject;          // 96
    QelData spareSlotD;             // 97
    QelData spareSlotE;             // 98
    QelData spareSlotF;             // 99
    QelData loopIndex;              // 100
    QelData pileSize;               // 101
    QelData spareValueI;            // 102
    QelData effectSound;            // 103
    QelData spareSlotG;             // 104
    QelData savePile;               // 105, AID_SAVE_PILE
    QelData savedSetting;           // 106
    QelData cameraPosition;         // 107
    QelData appliedCameraPosition;  // 108
    QelData cameraPositionOnFoot;   // 109
    QelData cameraPositionMounted;  // 110
    QelData cameraAttached;         // 111
    QelData reportCode;             // 112
    QelData reportValue;            // 113

private:
    // Object n of the room, read into the member a step names.
    void Take(QelData& into, int32_t n) const;
    void StartAfter(int32_t keyIndex, const QelData& ms);
    void StartAfter(int32_t keyIndex, double ms) { StartAfter(keyIndex, QelData(ms)); }
    void StopOwn(int32_t keyIndex);
    void Translate(QelData& object, double dx, double dy, double dz, double duration, double mode,
                   const QelData& end);
    // The object of an object effect (by effectCode) into a member; other codes leave it as it is.
    void ChooseObject(QelData& into) const;
    bool ShowObject(int32_t ownKey, bool show);
    bool MoveScreen(int32_t ownKey, double dy, int32_t nextKey, double ms);
    bool MoveBoard(int32_t ownKey, double dz, double rate);
    bool Matches() const;
};
