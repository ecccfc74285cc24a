#pragma once
// The naval battle room: one element plays one player's side of a match on two 9 by 9 boards,
// the own board with a fleet of five ships and the target board of what the player has learnt
// of the opponent's. Two rooms and the match situation meet only through attributes
// (naval_battle_signals.h). Cells are numbered 9 x (row - 1) + column, 1 to 81; entry n of a
// board pile belongs to cell n.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

namespace qel::shared {
struct CameraPresets;
}

// The 95 script methods in slot order (slots 32 to 126); entry k is keyed at index 3 + k.
#define CTRACKER_LOG_SITUATIONBNAVALE_2001203_SCRIPTS(X)                                                       \
    X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(TestCamera) X(RecalCamera) X(RepositionneCam) \
    X(OnLoad) X(Sortir) X(Rejouer) X(AffichResult) X(QuestionSortir) X(Question) X(OnClicGoe) X(OnClicGoe2)     \
    X(OnValueChanged) X(StartBattle) X(StartChronoPlace) X(LanceChronoPlaceBato) X(OkTir) X(RandomBato)         \
    X(RandomBato1) X(AskKoi) X(FinMission) X(NettoiTou1) X(NettoiTou) X(VaCamMapJ1) X(MontreMap) X(BougeBato)  \
    X(RotBato) X(SecurRot) X(ChekPosRotBato) X(OnClicMap) X(OnClicBato1) X(OnClicBato2) X(OnClicBato3)         \
    X(OnClicBato4) X(OnClicBato5) X(CleanPileMetal) X(Kyaqqun) X(RefreshQqun) X(AddBato) X(RemoveBato)         \
    X(RemoveBato2) X(KelBato) X(KelleCase) X(Phase2) X(Phase2Suite) X(LanceChronoTir) X(OnShootMap) X(EffetTir) \
    X(EffetTir2) X(EffetRetour) X(EffetRetour2) X(AToiDeJouer) X(CaVaFaireBoumSoon) X(BougeCata2) X(BougeCata1) \
    X(CaVaFaireBoum) X(Effetploouuufff) X(Effettouche) X(StopVibrCam) X(EffetParticleBrule) X(Effetcoule)      \
    X(EffetCoule2) X(StopMegaBoum) X(ActiveFume) X(ReposeParticle) X(ReposeParticle2) X(StopParticle) X(Perdu) \
    X(StopEffetParticle) X(StopEffetParticle2) X(OnPassMap) X(OnQuitMap) X(KelBato1) X(ColoriCase)            \
    X(ColoriCase2) X(ColoriCaseShoot) X(ColoriCaseShoot2) X(ColoreCaseTouche) X(OnPassShootMap)               \
    X(OnQuitShootMap) X(ShowaitFire) X(PlanFixeMap) X(FinPlanFixeMap) X(PlanIntro) X(FaitBougerCamTir2)        \
    X(RetourCible) X(RetourCam) X(FinBougerCam) X(CamCoule) X(CamTouche) X(MusicFond)

#define CTRACKER_LOG_SITUATIONBNAVALE_2001203_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situationbnavale_2001203 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situationbnavale_2001203, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: k<Method> holds the key of each script method (3 to 97), then
    // the room's kind and the sounds it plays.
    enum Index : int32_t {
        kBeforeFirstScript = 2,
        CTRACKER_LOG_SITUATIONBNAVALE_2001203_SCRIPTS(CTRACKER_LOG_SITUATIONBNAVALE_2001203_KEY)
        kKind,
        kSoundDefeat = 99,
        kSoundVictory = 100,
        kSoundIntro = 101,  // also the second sound of a victory
        kSoundTick = 102,
        kSoundStay = 103,
        kSoundPickUp = 104,
        kSoundQuarterTurn = 105,
        kSoundNoTurn = 106,
        kSoundLaid = 107,
        kSoundMoved = 108,
        kSoundNothingToLay = 109,
        kSoundFiring = 110,
        kSoundTarget = 111,
        kSoundLoaded = 112,
        kSoundSwing1 = 113,
        kSoundSwing2 = 114,
        kSoundFlight = 115,
        kSoundSplash = 116,
        kSoundHit1 = 117,
        kSoundHit2 = 118,
        kSoundHit3 = 119,
        kSoundSinking1 = 120,
        kSoundSinking2 = 121,
        kSoundSinking3 = 122,
        kSoundSunk = 123,
        kSoundMusic = 124,
        kTableShare = 125,
    };

    // The board and the fleet.
    static constexpr int32_t kCells = 81;
    static constexpr int32_t kShips = 5;
    static constexpr int32_t kPoolSize = 20;
    // Failed random lays of one ship before it is turned, and again before the fleet starts over.
    static constexpr int32_t kRandomAttempts = 200;
    static constexpr int32_t kRandomFleetStarts = 3;
    // The page's exit values.
    static constexpr double kExitValue = 22;
    static constexpr double kPlayAgainValue = 203;

    CTRACKER_LOG_SITUATIONBNAVALE_2001203_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();
    // The fleetSquarePile entry that a random draw (0 to 100) picks: floor(draw x 0.8 + 1).
    static int32_t SquareOfDraw(const QelData& draw);

    // Members in the order of the class.
    QelData trackerSignal;         // AID_TRACKER_SIGNAL (kind 3): the signal, 1 to 6
    QelData userId;                // the local user
    QelData controller;            // AID_CONTROLLER
    QelData objectPile;            // AID_OBJECT_PILE: the room's scene objects
    QelData extraPile;             // AID_4_30
    QelData endSoundHandle;
    QelData cellIndex;             // cell of the clicked square
    QelData squareCounter;
    QelData workValue;
    QelData workEntry;
    QelData colourSquare;          // the square being coloured
    QelData loopCounter;
    QelData shipClickPile1;        // AID_4_720 .. AID_4_724: the objects of ship n whose clicks
    QelData shipClickPile2;        //   run OnClicBato<n>
    QelData shipClickPile3;
    QelData shipClickPile4;
    QelData shipClickPile5;
    QelData shipPile;              // AID_4_257: the five ships
    QelData fleetSinkEffectPile;   // AID_4_245
    QelData shootSinkEffectPile;   // AID_4_424
    QelData firePool;              // AID_4_251: 20 fires
    QelData smokePool;             // AID_4_263: 20 smoke groups
    QelData firePoolInUse;         // AID_4_252: 1 lent, 0 free
    QelData smokePoolInUse;        // AID_4_258
    QelData sunkSquares;           // AID_4_150
    QelData fleetSquarePile;       // AID_4_305: the 81 squares of the own board
    QelData fleetCellPile;         // AID_4_503: the ship on each cell, or no object (water)
    QelData shootCellPile;         // AID_4_502: 0 not shot, -1 fired at or water, k a hit on ship k
    QelData shootSquarePile;       // AID_4_339: the 81 squares of the target board
    QelData clickedSquare2;        // AID_1_178
    QelData clickedSquare;         // AID_1_182
    QelData clickedShip;           // AID_1_180
    QelData clickedShip2;          // AID_1_179
    QelData clickedButton;         // AID_CLICK
    QelData clickedButton2;        // AID_CLICK_2
    QelData hoverSquare;           // AID_1_40
    QelData hoverSquare2;          // AID_1_195
    QelData shipInHand;
    QelData neighbourTaken;
    QelData laidShip1;             // the laid-ship list, the ship added last first
    QelData laidShip2;
    QelData laidShip3;
    QelData laidShip4;
    QelData laidShip5;
    QelData hitShip;
    QelData incomingSquare;
    QelData listShip;
    QelData opponentRoom;          // AID_1_282
    QelData matchSituation;        // AID_1_426
    QelData shotCell;              // AID_1_192
    QelData shotResult;            // AID_1_185
    QelData hitShipNumber;         // AID_1_184
    QelData shipTurn1;             // orientation of ship n: 0 along its row, 1 along its column
    QelData shipTurn2;
    QelData shipTurn3;
    QelData shipTurn4;
    QelData shipTurn5;
    QelData heldShip;
    QelData shipHolder;
    QelData workObject;
    QelData shotCameraEye;
    QelData shotCameraRig;
    QelData randomFirstShip;
    QelData randomLastShip;
    QelData sunkSquareLast;
    QelData sunkSquareFirst;
    QelData scratchValue;
    QelData catapultSwing;
    QelData objectKind;
    QelData objectKind2;
    QelData shooterSide;           // AID_1_72
    QelData fleetSinkEffect;
    QelData shootSinkEffect;
    QelData playerLeaving;
    QelData matchResult;           // 0 lost, 1 won, -99 nothing to show
    QelData cellCounter;
    QelData smokeEntryInUse;
    QelData smokeGroup;
    QelData soundHandle;
    QelData musicHandle;
    QelData fireIndex;
    QelData colourRunFirst;
    QelData colourRunLast;
    QelData colourRunStride;
    QelData shipIndex;
    QelData sunkSquareMiddle;
    QelData randomDraw;
    QelData layRefused;
    QelData fireHolder;
    QelData smokeHolder;
    QelData catapult1;
    QelData catapult2;
    QelData bigBlast1;
    QelData bigBlast2;
    QelData layHeight;
    QelData attr1_201;             // AID_1_201
    QelData showHidePile1;         // AID_4_192
    QelData showHidePile2;         // AID_4_185
    QelData cameraObject;          // AID_1_494
    QelData savedCameraMode;
    QelData cameraPreset;
    QelData savedCameraPreset;
    QelData currentObject;
    QelData workObject2;
    QelData effectEmitter1;
    QelData effectEmitter2;
    QelData effectEmitter3;
    QelData effectEmitter4;
    QelData effectEmitter5;
    QelData projectileCarrier;
    QelData projectile;
    QelData targetMarker;
    QelData carrierRest1;
    QelData carrierRest2;
    QelData projectileSpin;
    QelData carrierOffsetX;
    QelData carrierOffsetY;
    QelData carrierOffsetZ;
    QelData cameraOffsetX;
    QelData cameraOffsetY;
    QelData cameraOffsetZ;
    QelData squareRed;
    QelData squareGreen;
    QelData squareBlue;
    QelData pickedRow;
    QelData pickedColumn;
    QelData testRow;
    QelData testColumn;
    QelData hoverRow;
    QelData hoverColumn;
    QelData hoverTestRow;
    QelData hoverTestColumn;
    QelData rowStep;
    QelData columnStep;
    QelData rowStepFirst;
    QelData columnStepFirst;
    QelData rowStepLast;
    QelData columnStepLast;
    QelData hoverNeighbourTaken;
    QelData hoverCellContent;
    QelData hoverRowStep;
    QelData hoverColumnStep;
    QelData hoverRowStepFirst;
    QelData hoverColumnStepFirst;
    QelData hoverRowStepLast;
    QelData hoverColumnStepLast;
    QelData rotationLock;
    QelData placementChrono;       // seconds left to place the fleet
    QelData shotChrono;            // seconds left to fire
    QelData attr1_449;             // AID_1_449
    QelData attr1_450;             // AID_1_450
    QelData attr2_306;             // AID_2_306
    QelData attr1_398;             // AID_1_398
    QelData attr1_393;             // AID_1_393
    QelData attr1_351;             // AID_1_351
    QelData attr1_392;             // AID_1_392
    QelData attr1_448;             // AID_1_448
    QelData attr1_52;              // AID_1_52
    QelData attr1_731;             // AID_1_731
    QelData savePile;              // AID_SAVE_PILE
    QelData cameraPosition;
    QelData appliedCameraPosition;
    QelData cameraPositionOnFoot;
    QelData cameraPositionMounted;
    QelData cameraMode;            // 0 default, 1 the room's own shots, 2 a key preset
    QelData cameraSpeed;
    QelData cameraStyle;

private:
    // The room's members as the shared camera presets work on them.
    qel::shared::CameraPresets Presets();
    // Scene object n of objectPile; pile entries that are absent read empty.
    QelData SceneObject(int32_t n) const;
    static QelData Entry(const QelData& pile, const QelData& n);
    QelData& ShipTurn(int32_t ship);
    QelData& LaidShip(int32_t slot);
    const QelData& ShotSquare() const;  // the square the shot being shown lands on

    // Engine calls the scripts make in many places, each in one shape.
    void Sound(int32_t entry, double first, double second = 50, double volume = 100);
    void Attach(const QelData& object, const QelData& parent);  // SETPARENT, then mode 5 at the origin
    void PlaceAt(const QelData& effect, const QelData& anchor, double x, double y, double z);
    void Detach(const QelData& object);
    void Light(const QelData& effect, double rate);  // FXSETPARAM group 0; rate 0 puts it out
    void ShowHide(const QelData& object, int32_t mode, double ms);
    void Listen(const QelData& objects, int32_t event, bool on, int32_t method, int32_t reportAid, int32_t reportAid2);
    void Label(int32_t slot, int32_t text, double size, const QelData& colour, double x, double y, double ms);
    void TurnLabel();
    void Camera(const QelData& eye, const QelData& target);  // SETCAMERA with cameraSpeed and cameraStyle
    void GlideOnto(const QelData& object, const QelData& parent, double seconds, double y, double z);
    void ReturnToMapShot();
    void ListenToTargetBoard(bool on);

    // Colouring colourSquare: channels 1 and 2 in the colour, then channel 4 in black.
    void ColourChannel(int32_t channel, const QelData& red, const QelData& green, const QelData& blue);
    void Colour(const QelData& red, const QelData& green, const QelData& blue, bool black = true);
    void ColourRun(const QelData& squares, const QelData& red, const QelData& green, const QelData& blue);
    void SeaOverBoard(const QelData& squares, bool black);
    void SetRun(double stride);  // a run of one step, the cell fireIndex

    // The neighbourhood test of KelBato and KelBato1, on their own members.
    struct NeighbourScan {
        QelData &row, &column, &ignored, &taken, &content;
        QelData &rowStep, &columnStep, &rowFirst, &rowLast, &columnFirst, &columnLast;
    };
    void ScanNeighbours(const NeighbourScan& s);
    // The cells ship k covers when laid with its centre on cell n, in the order they are written;
    // empty when the centre is out of bounds for the ship's orientation.
    bool ShipCells(int32_t ship, int32_t n, int32_t row, int32_t column, int32_t cells[5], int32_t& count);
    bool LayFits(int32_t ship, int32_t n, int32_t row, int32_t column);
    void TurnForRandomLay(int32_t ship);
    bool ClickShip(int32_t ship);
    bool SwingCatapult(int32_t ownKey, const QelData& catapult, int32_t launchPivot);
    void Blast(const QelData& anchor, QelData& blast, int32_t entry);
    void SinkOnTargetBoard();
    bool IsParticleSystem(const QelData& element);
    bool NoBoardSquare(const QelData& index) const;
    bool FindSquare(const QelData& squares, const QelData& square, QelData& cell, QelData& entry);
    void RowAndColumn(const QelData& cell, QelData& row, QelData& column);
    bool ChronoTick(QelData& seconds, double last, double y, int32_t layer);
    void ReadShotObjects();
};
