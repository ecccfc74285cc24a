#pragma once
// The object-placement editor, on the room base: the player walks through the room or edits
// its layout on a grid of 25 by 25 squares, opens catalogue categories, carries an item over
// the grid, places, selects, turns, deletes and moves objects, and saves the layout to the web
// page as a stream of page items. The page hands the editor its settings, a stored layout and
// a stock through trigger attributes. The room also has exit zones with their leave
// questions, background noises, ambient music and a light cycle.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The script methods in slot order (slots 32 to 65; LogicActivate is slot 31).
#define TRACKER_LOG_SITUATION_200_1_10011MONILE_SCRIPTS(X)                                                     \
    X(OnEvent) X(Sortir) X(PasSortir) X(OnValueChanged) X(GestionBruit) X(GestionMusiqueAmbiance) X(GestionLight) \
    X(SonClic) X(Bug) X(AffichObjet) X(ClicCreer) X(ClicDeplacer) X(CallBackSouris) X(LookForCarre) X(CarreClic)  \
    X(CarreShow) X(CarreHide) X(ClicCategorie) X(ClicTypeObjet) X(AffichNbObj) X(EteintNbObj) X(EffaceObjet)      \
    X(KillSid) X(TourneObjet) X(FinRotate) X(ScaleObject) X(FinScaleTypeObj) X(CheckPiki) X(QuestionEnregistrer)  \
    X(Enregistrer) X(OnLoad) X(OnSave) X(AffichObjetsPoses) X(OnLoadSuite)

class QEL_EXPORT CTracker_log_situation_200_1_10011monile : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_10011monile, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 are the base's or read by nobody). Logic entry p is keyed
    // at record 3 + p; LogicActivate is entry 32, between OnSave and AffichObjetsPoses.
    enum Index : int32_t {
        kOnEvent = 3,
        kSortir,
        kPasSortir,
        kOnValueChanged,
        kGestionBruit,
        kGestionMusiqueAmbiance,
        kGestionLight,
        kSonClic,
        kBug,
        kAffichObjet,
        kClicCreer,
        kClicDeplacer,
        kCallBackSouris,
        kLookForCarre,
        kCarreClic,
        kCarreShow,
        kCarreHide,
        kClicCategorie,
        kClicTypeObjet,
        kAffichNbObj,
        kEteintNbObj,
        kEffaceObjet,
        kKillSid,
        kTourneObjet,
        kFinRotate,
        kScaleObject,
        kFinScaleTypeObj,
        kCheckPiki,
        kQuestionEnregistrer,
        kEnregistrer,
        kOnLoad,
        kOnSave,
        kLogicActivate,
        kAffichObjetsPoses,
        kOnLoadSuite,
        kKind,                  // 38
        kFirstNoise = 39,       // the five background noises, 39 to 43
        kFirstTrack = 44,       // the five music tracks, 44 to 48; 44 starts the scene
        kFirstClickSound = 49,  // the six click sounds, 49 to 54
        kFirstTemplate = 55,    // catalogue item k's template at 54 + k
        kTileType = 145,        // the type of a square's tile part
        kNoMarkerType = 146,    // a part of this type on the selected object forbids the marker
        kSquareTemplate = 147,
        kTableShare = 148,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_10011MONILE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 115 members in their numbered order; attribute members name their attribute.
    QelData controller;            // 1, AID_CONTROLLER
    QelData relayTarget;           // 2, AID_1_175
    QelData modePartner;           // 3, AID_2_94
    QelData sparePile;             // 4, AID_4_745
    QelData clickablePile;         // 5, AID_CLICKABLE_PILE: 1 the save button, then the exit zones
    QelData exitDestinations;      // 6, AID_RANKING
    QelData exitReturnPoints;      // 7, AID_4_193
    QelData numberPositions;       // 8, AID_4_190
    QelData shadowLights1;         // 9, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;         // 10, AID_SHADOW_LIGHTS_2
    QelData spareSignal;           // 11, AID_3_743
    QelData clickedObject;         // 12, AID_CLICK
    QelData clickEvent;            // 13, AID_CLICK_2: 0 a click, else a pointer move
    QelData spareValue1;           // 14, AID_2_305
    QelData digitTally;            // 15, AID_4_604
    QelData localUser;             // 16
    QelData exitIndex;             // 17
    QelData noiseIndex;            // 18
    QelData musicHandle;           // 19
    QelData objectCategory;        // 20: the object AffichObjet shows ...
    QelData objectType;            // 21
    QelData objectQuarterTurns;    // 22
    QelData objectColumn;          // 23
    QelData objectLevel;           // 24
    QelData objectRow;             // 25: ... and where
    QelData loopIndex;             // 26
    QelData scratchPosition;       // 27
    QelData scratchCount;          // 28
    QelData scratchValue;          // 29
    QelData scratchSize;           // 30
    QelData pickedValue;           // 31
    QelData shadeRed;              // 32
    QelData shadeGreen;            // 33
    QelData shadeBlue;             // 34
    QelData workX;                 // 35
    QelData workY;                 // 36
    QelData workZ;                 // 37
    QelData categoryClosing;       // 38
    QelData zoneScore;             // 39
    QelData itemScore;             // 40
    QelData numberColour;          // 41
    QelData footprintSize;         // 42
    QelData placementVerdict;      // 43: 0 free, 1 a taken square, 2 a square outside the grid
    QelData checkLabel;            // 44
    QelData checkNumber;           // 45
    QelData currentObject;         // 46
    QelData pileIndex;             // 47
    QelData innerIndex;            // 48
    QelData pileCount;             // 49
    QelData pileCountAlt;          // 50
    QelData objectSquare;          // 51
    QelData clickSound;            // 52
    QelData pulseObject;           // 53
    QelData relaySignal;           // 54, AID_3_30
    QelData relayPile;             // 55, AID_4_30
    QelData layoutSignal;          // 56, AID_3_155
    QelData layoutIn;              // 57, AID_4_155
    QelData stockSignal;           // 58, AID_3_195
    QelData stockIn;               // 59, AID_4_195
    QelData settingsSignal;        // 60, AID_3_501
    QelData settingsIn;            // 61, AID_4_501
    QelData settingsFirst;         // 62, AID_1_501
    QelData relayIndicator;        // 63, AID_2_501
    QelData sceneMode;             // 64, AID_1_312: 0 editing, 1 no grid, else shown only
    QelData gridSize;              // 65
    QelData typesPerCategory;      // 66
    QelData itemStock;             // 67
    QelData selectedCategory;      // 68: the open category, 0 none
    QelData selectedType;          // 69: the carried type, 0 none
    QelData selectedQuarterTurns;  // 70
    QelData squareColumn;          // 71
    QelData squareRow;             // 72
    QelData squareIndex;           // 73: the square acted on, the selection
    QelData squareCode;            // 74
    QelData gridPart;              // 75
    QelData turning;               // 76
    QelData hoveredTile;           // 77
    QelData foundTile;             // 78
    QelData walkMode;              // 79, AID_1_433
    QelData lightState;            // 80
    QelData partToKill;            // 81
    QelData layoutChanged;         // 82
    QelData numbersShown;          // 83
    QelData turningHandle;         // 84
    QelData turningButton;         // 85
    QelData pulseRunning;          // 86
    QelData backdropState;         // 87: 1 in place, -1 moved down
    QelData catalogueBackdrop;     // 88, AID_1_762
    QelData placementRoot;         // 89, AID_2_507
    QelData squareParent;          // 90, AID_2_481
    QelData spareValue2;           // 91, AID_2_624
    QelData objectPile;            // 92, AID_OBJECT_PILE
    QelData catalogueStock;        // 93, AID_4_720: item k's stock
    QelData catalogueSpecs;        // 94, AID_4_721: item k's description
    QelData squareCodes;           // 95, AID_4_92: square p's occupancy entry
    QelData categoryButtons;       // 96, AID_4_762
    QelData typeButtons;           // 97, AID_4_760
    QelData editModeItem2;         // 98, AID_2_788
    QelData walkModeItem2;         // 99, AID_2_789
    QelData editModeItem1;         // 100, AID_2_38
    QelData walkModeItem1;         // 101, AID_2_112
    QelData selectionMarker;       // 102, AID_2_95
    QelData walkButtons;           // 103, AID_4_112
    QelData editButtons;           // 104, AID_4_38
    QelData squareObjects;         // 105, AID_4_714
    QelData squareTiles;           // 106, AID_4_481
    QelData cameraPivot;           // 107, AID_2_51
    QelData pivotProbe;            // 108, AID_2_40
    QelData panHandle;             // 109
    QelData cameraSet;             // 110
    QelData walkModeTarget;        // 111, AID_2_595
    QelData firstLoadDone;         // 112, AID_1_118
    QelData trackerSignal;         // 113, AID_TRACKER_SIGNAL
    QelData lightSignalBlock;      // 114, AID_1_635
    QelData markerAllowed;         // 115

    // A tile colour: red, green and blue of the colour call.
    struct Shade {
        double red, green, blue;
    };

private:
    // Call shapes the scripts share.
    template <class Step>
    void WalkPile(const QelData& pile, QelData& position, double start, Step step);
    void PileSize(const QelData& pile);
    void RegisterClick(const QelData& object, int32_t keyIndex);
    void Page(double code, const QelData& value);
    void StartOwn(int32_t keyIndex, const QelData& delay);
    void StopOwn(int32_t keyIndex);
    void FloorInto(QelData& into, const QelData& value);
    void RowAndColumn(const QelData& index, QelData& row, QelData& column);
    void Decode(const QelData& code, bool withTurns = true);
    void FootprintOf(const QelData& description);
    QelData ItemNumber(const QelData& category, const QelData& type) const;
    void Tint(const QelData& tile, const Shade& shade);
    void Rest(const QelData& tile);
    void StopTurning();
    void OutOfStockLabel();
    void Play(int32_t soundIndex, double volume);
    bool PlacedObjectSelected() const;
    // The default layout and stock the page may ask for.
    void WriteDefaultLayout();
    void WriteDefaultStock();
    // The tool buttons' pans and pick-up, and the two mode switches (tool 5, walk button 1).
    void Pan(int32_t tool);
    void PickUp();
    void SwitchMode(bool walk);
    // The hover's colouring around the hovered square or its anchor: shown or rested.
    void Hover(bool show);
};
