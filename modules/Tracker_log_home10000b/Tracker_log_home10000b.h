#pragma once
// The home customisation room, on the room base: it waits for the player's home data, shows one
// of two home models dressed with the stored choices, steps each of its blocks of choices
// (objects placed on the home, colours and textures of its parts, the home model) to the next
// choice the player may take, and sends the thirteen choices to the page when the player leaves.
#include <span>

#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 20 in slot order (slots 32 to 52, after the base's LogicActivate, which
// the room keeps); entry k is keyed at index 43 + k.
#define TRACKER_LOG_HOME10000B_SCRIPTS(X)                                                                      \
    X(OnLoad) X(InitJoueurVirtuel) X(AffichMenu) X(EteintBloc) X(AffichBloc) X(AffichBlocObjet)                \
    X(CalculIndexObjet) X(AugmenteChoix) X(ChangeMatiere) X(ChangeCouleur) X(ReduceBoundingBox) X(FinParticle) \
    X(QuestionSortir) X(Sortir) X(DetruitObjetsJoueur) X(KillObjects) X(OnValueChanged) X(ModifBandeau)        \
    X(OkToutEstRecu) X(GestionMusic) X(AffichConsign)

namespace home10000b {
struct StyleRow;
}

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_HOME10000B_KEY(name) k##name,

class QEL_EXPORT CTracker_log_home10000b : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_home10000b, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 42 are read by no script of the room).
    enum Index : int32_t {
        kFirstScript = 43,
        kKind = 64,
        kButtonSound = 65,
        kChoiceSound1 = 66,  // to kChoiceSound1 + 3
        kMusic1 = 70,
        kMusic2 = 71,
        kTableShare = 72,
    };
    // The key index of every script: kOnLoad = 43, ..., kAffichConsign = 63.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_HOME10000B_SCRIPTS(TRACKER_LOG_HOME10000B_KEY)
    };

    TRACKER_LOG_HOME10000B_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 86 script variables, in their numbered order; attribute members name their attribute.
    QelData extraNumber;         // 0, AID_2_354
    QelData homeDataSignal;      // 1, AID_3_30: 1 once homeData is filled
    QelData homeData;            // 2, AID_4_30: entry 2 the band's colour, b + 2 block b's choice
    QelData secondSignal;        // 3, AID_3_195
    QelData ownedChoices;        // 4, AID_4_195: codes block x 100 + choice
    QelData extraPile;           // 5, AID_4_745
    QelData clickableObjects;    // 6, AID_CLICKABLE_PILE: entry 1 the exit button
    QelData rankingPile;         // 7, AID_RANKING
    QelData blockObjects;        // 8, AID_4_771: block b's menu entry and tracker holder
    QelData blockParticles;      // 9, AID_4_793
    QelData blockTrackers;       // 10, AID_4_496: tracker of the home that carries block b's object
    QelData blockChoices;        // 11, AID_4_772: block b's choice, from 1 (13: the home model)
    QelData blockChoiceCounts;   // 12, AID_4_773
    QelData blockFreeCounts;     // 13, AID_4_425
    QelData textures;            // 14, AID_4_645
    QelData blockButtons;        // 15, AID_4_785
    QelData storeObject;         // 16, AID_1_494
    QelData homeObject1;         // 17, AID_1_720
    QelData homeObject2;         // 18, AID_1_721
    QelData readyObject;         // 19, AID_1_724
    QelData menuButton;          // 20, AID_1_517
    QelData catalogueObjects;    // 21, AID_4_494: blocks 1 to 7's objects, block after block
    QelData homeModelIndex;      // 22, AID_2_305
    QelData modelPeer;           // 23, AID_1_722
    QelData leaveObject;         // 24, AID_1_190
    QelData cameraObject;        // 25, AID_1_185
    QelData blockCount;          // 26
    QelData catalogueCount;      // 27
    QelData blockFirstIndex;     // 28
    QelData blockNumber;         // 29
    QelData blockChoice;         // 30
    QelData blockObject;         // 31
    QelData offBlock;            // 32: EteintBloc's block
    QelData displayBlock;        // 33: AffichBloc's block
    QelData objectIndex;         // 34
    QelData indexBlock;          // 35: CalculIndexObjet's block
    QelData firstIndex;          // 36: and its result
    QelData redrawBlock;         // 37
    QelData activeParticles;     // 38
    QelData homeModel;           // 39: 1 or 2
    QelData homeObject;          // 40: the object being dressed
    QelData menuPage;            // 41
    QelData partIndex;           // 42
    QelData mainRed;             // 43
    QelData mainGreen;           // 44
    QelData mainBlue;            // 45
    QelData secondRed;           // 46
    QelData secondGreen;         // 47
    QelData secondBlue;          // 48
    QelData secondLevel;         // 49
    QelData thirdRed;            // 50
    QelData thirdGreen;          // 51
    QelData thirdBlue;           // 52
    QelData thirdOn;             // 53
    QelData textureOption;       // 54
    QelData texture;             // 55
    QelData userObject;          // 56
    QelData homeDataFirst;       // 57
    QelData homeDataSecond;      // 58
    QelData homeDataSeen;        // 59
    QelData secondSignalSeen;    // 60
    QelData musicTrack;          // 61
    QelData instructionStep;     // 62
    QelData loopCounter;         // 63
    QelData workValue5;          // 64
    QelData workNumber;          // 65
    QelData spareNumber1;        // 66
    QelData workCount;           // 67
    QelData workValue;           // 68
    QelData workValue2;          // 69
    QelData workValue3;          // 70
    QelData spareNumber2;        // 71
    QelData textureNumber;       // 72
    QelData workValue4;          // 73
    QelData workObject;          // 74
    QelData workTracker;         // 75
    QelData spareObject;         // 76
    QelData loopIndex;           // 77
    QelData trackerNumber;       // 78
    QelData trackerCount;        // 79
    QelData spareNumber3;        // 80
    QelData pileSideResult;      // 81
    QelData clickedObject;       // 82, AID_CLICK
    QelData clickedObject2;      // 83, AID_CLICK_2
    QelData exitButton;          // 84
    QelData exitAsked;           // 85

private:
    void RegisterClick(const QelData& object, int32_t keyIndex);
    void StartAfter(int32_t keyIndex, double ms);
    // Entry n of a pile read into a member (left as it was when absent).
    static void Take(const QelData& pile, const QelData& n, QelData& into);
    // A block's restyling and the colour kinds ChangeCouleur and ModifBandeau send.
    void ApplyRow(const home10000b::StyleRow* row);
    void Restyle(std::span<const int32_t> parts, bool withTexture);
    void StyleBlock(int32_t block, int32_t choice);
    void SendColour(const QelData& object, const QelData& part, double kind, const QelData& red, const QelData& green,
                    const QelData& blue, const QelData& fourth);
    void ShowModel();
    void ScaleButton(const QelData& button, const QelData& block);
    void NextChoice();
    void SwitchModel();
};
