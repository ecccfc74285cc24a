#pragma once
// The situation base class: the element that runs one place of the world with its shared
// services (action protocol, virtual clock, music, help, experience, save pile, cut-scenes,
// the way out) and its day-and-night ambience. Derived situations link against this library,
// read and write these members by name and call or override the script methods.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Csituation_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Csituation_log, CElementLogique)
public:
    // Identifier-table indexes: 1 to 77 the method keys in declaration order, then the kind
    // and five further identifiers. A derived situation's table repeats these at the same places.
    enum Index : int32_t {
        kModeTracker = 1,
        kModeProgressif,
        kFinAnimation,
        kModeAmbiance,
        kParametresCircadien,
        kCalculerAmbianceVisuelleFonctionHeure,
        kExecuterMacrosAmbianceVisuelle,
        kParametresToutToutNoire,
        kParametresMatin,
        kParametresJourBeauTemps,
        kParametresJourMauvaisTemps,
        kParametresSoir,
        kParametresNuit,
        kParametresNuitNoire,
        kParametresAngoisseJour,
        kParametresJourAmbianceChaude,
        kParametresJourAmbianceFroide,
        kParametresAngoisseNuit,
        kParametresAmbianceVoulue1,
        kParametresAmbianceVoulue2,
        kParametresAmbianceVoulue3,
        kParametresAmbianceVoulue4,
        kParametresAmbianceVoulue5,
        kParametresAmbianceVoulue6,
        kParametresAmbianceVoulue7,
        kParametresAmbianceVoulue8,
        kParametresJourBeauVersSoir,
        kParametresJourMauvaisVersSoir,
        kParametresSoirVersNuit,
        kParametresNuitVersNuitNoire,
        kParametresNuitVersMatin,
        kParametresNuitNoireVersNuit,
        kParametresMatinVersJourBeau,
        kParametresMatinVersJourMauvais,
        kChangeMusic,
        kStartMusic,
        kStopMusic,
        kTestCanaux,
        kAddPattern,
        kCheckPattern,
        kInitAmbSon,
        kMatAide1,
        kMatAide2,
        kMatAide3,
        kMatAide4,
        kMatAide5,
        kMatAide6,
        kOnValueChanged,
        kCircadien,
        kPasPoss,
        kCheckPocheMain2,
        kIterSidEqualsValue,
        kIterFind,
        kIterFind2,
        kChercheVoleur,
        kSoundError,
        kHideAll,
        kPileTracker,
        kLogicActivate,
        kOnLoad,
        kInitVariables,
        kMajXp,
        kInitConstantes,
        kLogicQuit,
        kOnSave,
        kActuEvFromExt,
        kCheckPocheMain,
        kAppelALaide,
        kNewLieuMAJ,
        kCleanPdc,
        kChangementSituation,
        kFinMission,
        kCloseSituation,
        kNouveauLieu,
        kRetour,
        kCinema,
        kQuitCinema,
        kKind = 78,          // the class's kind identifier
        kOutputTexts = 79,   // text table of SHOWOUTPUTENCENTRY
        kOwnObjectKind1 = 80,  // kinds of the situation's own objects, taken back on leaving
        kOwnObjectKind2 = 81,
        kErrorSoundId = 82,  // the sound SoundError plays
        kResetObjectKind = 83,  // kind of objects whose state is reset on leaving
        kTableSize = 84,     // records a situation's table holds at least
    };

    // Phase codes of the day and the circadian ambience mode.
    static constexpr double PHASE_MORNING = 1, PHASE_DAY = 2, PHASE_EVENING = 4, PHASE_NIGHT = 5,
                            PHASE_DARK_NIGHT = 6;
    static constexpr double AMBIENCE_MODE_CIRCADIAN = -1;
    static constexpr double kDayLength = 7200;
    static constexpr int32_t kRecordSize = 27;
    static constexpr int32_t kPatternSlots = 5;
    static constexpr int32_t kSaveEntries = 17;
    static constexpr int32_t QUESTION_NEXT_LEVEL = 30093;
    static constexpr int32_t KID_SYSTEM_CLASS = 0x7F000002;

    // Script methods, in declaration order (identifier index k is the k-th).
    virtual bool ModeTracker(_UNIPARAM* p);
    virtual bool ModeProgressif(_UNIPARAM* p);
    virtual bool FinAnimation(_UNIPARAM* p);
    virtual bool ModeAmbiance(_UNIPARAM* p);
    virtual bool ParametresCircadien(_UNIPARAM* p);
    virtual bool CalculerAmbianceVisuelleFonctionHeure(_UNIPARAM* p);
    virtual bool ExecuterMacrosAmbianceVisuelle(_UNIPARAM* p);
    virtual bool ParametresToutToutNoire(_UNIPARAM* p);
    virtual bool ParametresMatin(_UNIPARAM* p);
    virtual bool ParametresJourBeauTemps(_UNIPARAM* p);
    virtual bool ParametresJourMauvaisTemps(_UNIPARAM* p);
    virtual bool ParametresSoir(_UNIPARAM* p);
    virtual bool ParametresNuit(_UNIPARAM* p);
    virtual bool ParametresNuitNoire(_UNIPARAM* p);
    virtual bool ParametresAngoisseJour(_UNIPARAM* p);
    virtual bool ParametresJourAmbianceChaude(_UNIPARAM* p);
    virtual bool ParametresJourAmbianceFroide(_UNIPARAM* p);
    virtual bool ParametresAngoisseNuit(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue1(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue2(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue3(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue4(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue5(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue6(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue7(_UNIPARAM* p);
    virtual bool ParametresAmbianceVoulue8(_UNIPARAM* p);
    virtual bool ParametresJourBeauVersSoir(_UNIPARAM* p);
    virtual bool ParametresJourMauvaisVersSoir(_UNIPARAM* p);
    virtual bool ParametresSoirVersNuit(_UNIPARAM* p);
    virtual bool ParametresNuitVersNuitNoire(_UNIPARAM* p);
    virtual bool ParametresNuitVersMatin(_UNIPARAM* p);
    virtual bool ParametresNuitNoireVersNuit(_UNIPARAM* p);
    virtual bool ParametresMatinVersJourBeau(_UNIPARAM* p);
    virtual bool ParametresMatinVersJourMauvais(_UNIPARAM* p);
    virtual bool changeMusic(_UNIPARAM* p);
    virtual bool startMusic(_UNIPARAM* p);
    virtual bool stopMusic(_UNIPARAM* p);
    virtual bool testCanaux(_UNIPARAM* p);
    virtual bool addPattern(_UNIPARAM* p);
    virtual bool checkPattern(_UNIPARAM* p);
    virtual bool InitAmbSon(_UNIPARAM* p);
    virtual bool MatAide1(_UNIPARAM* p);
    virtual bool MatAide2(_UNIPARAM* p);
    virtual bool MatAide3(_UNIPARAM* p);
    virtual bool MatAide4(_UNIPARAM* p);
    virtual bool MatAide5(_UNIPARAM* p);
    virtual bool MatAide6(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool circadien(_UNIPARAM* p);
    virtual bool PasPoss(_UNIPARAM* p);
    virtual bool CheckPocheMain2(_UNIPARAM* p);
    virtual bool iterSidEqualsValue(_UNIPARAM* p);
    virtual bool IterFind(_UNIPARAM* p);
    virtual bool IterFind2(_UNIPARAM* p);
    virtual bool ChercheVoleur(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool hideAll(_UNIPARAM* p);
    virtual bool PileTracker(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool InitVariables(_UNIPARAM* p);
    virtual bool MajXp(_UNIPARAM* p);
    virtual bool InitConstantes(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool ActuEvFromExt(_UNIPARAM* p);
    virtual bool CheckPocheMain(_UNIPARAM* p);
    virtual bool AppelALaide(_UNIPARAM* p);
    virtual bool NewLieuMAJ(_UNIPARAM* p);
    virtual bool CleanPdc(_UNIPARAM* p);
    virtual bool ChangementSituation(_UNIPARAM* p);
    virtual bool FinMission(_UNIPARAM* p);
    virtual bool CloseSituation(_UNIPARAM* p);
    virtual bool nouveauLieu(_UNIPARAM* p);
    virtual bool Retour(_UNIPARAM* p);
    virtual bool Cinema(_UNIPARAM* p);
    virtual bool QuitCinema(_UNIPARAM* p);

    void InitialValues();

    // Members, in the order derived situations rely on.
    // Action protocol (attributes, kind 3)
    QelData action;
    QelData actionArg1;
    QelData actionArg2;
    QelData actionMode;
    QelData actionFlag;
    QelData actionSender;
    QelData helpContextRequest;
    QelData experienceGain;
    QelData basicSignal;
    QelData actionPatternValue;
    QelData actionPlace;
    // Clock start and the action table
    QelData clockStart;
    QelData pileActionKid;
    // Ambience preset piles, 27 numbers each in record order
    QelData morningPreset;
    QelData fineDayPreset;
    QelData badWeatherDayPreset;
    QelData eveningPreset;
    QelData nightPreset;
    QelData darkNightPreset;
    QelData anguishDayPreset;
    QelData anguishNightPreset;
    QelData warmDayPreset;
    QelData coldDayPreset;
    QelData customPreset1;
    QelData customPreset2;
    QelData customPreset3;
    QelData customPreset4;
    QelData customPreset5;
    QelData customPreset6;
    QelData customPreset7;
    QelData customPreset8;
    // Other piles
    QelData hiddenObjects;
    QelData placeTrackers;
    QelData experiencePile;
    QelData extraPile1;
    QelData extraPile2;
    QelData extraPile3;
    QelData extraPile4;
    QelData extraPile5;
    QelData extraPile6;
    QelData extraPile7;
    QelData extraPile8;
    QelData extraPile9;
    QelData patternPile;
    QelData patternStartPile;
    QelData patternChannelPile;
    QelData patternRenewPile;
    QelData savePile;
    QelData fadeInArg1;
    QelData fadeInArg2;
    // Position, clock, help context, ambience lights and further kind-1 attributes
    QelData posX;
    QelData posY;
    QelData posZ;
    QelData timeOfDay;
    QelData chrono;
    QelData extraValue1;
    QelData helpContext;
    QelData extraValue2;
    QelData ambienceLight1;
    QelData ambienceLight2;
    QelData ambienceLight3;
    QelData ambienceLight4;
    QelData musicState;
    QelData extraValue3;
    QelData extraValue4;
    QelData extraValue5;
    QelData extraValue6;
    QelData extraValue7;
    QelData extraValue8;
    QelData extraValue9;
    QelData experienceCatalogue;
    QelData extraValue10;
    QelData extraValue11;
    QelData extraValue12;
    QelData extraValue13;
    QelData transitScenery;
    QelData cinemaCamera;
    // Working values and the state of the scripts
    QelData scratchValue1;
    QelData scratchValue2;
    QelData actionMethodKey;
    QelData actionArgument;
    QelData actionRequester;
    QelData clockStamp;
    QelData localUser;
    QelData pileProbe;
    QelData targetPlace;
    QelData externalEvent;
    QelData searchMode;
    QelData searchedType;
    QelData targetObject;
    QelData foundCount;
    QelData searchResult;
    QelData typeProbe;
    QelData leaveCheck;
    QelData errorSound;
    QelData objectType;
    QelData objectTypeExtra;
    QelData helpEntry;
    QelData pileIndex;
    QelData extraSaveValue;
    QelData closeTarget;
    QelData inOnLoad;
    // Ambience mode, weather and the day's thresholds
    QelData requestedAmbienceMode;
    QelData ambienceMode;
    QelData weather;
    QelData darkNightToNight;
    QelData nightToMorning;
    QelData morningToDay;
    QelData dayToEvening;
    QelData eveningToNight;
    QelData nightToDarkNight;
    QelData transitionHalfWidth;
    QelData progressiveDuration;
    // Blend working values and phase decision
    QelData blendTarget;
    QelData blendSource;
    QelData blendFactor;
    QelData ambienceUnchanged;
    QelData previousAmbienceMode;
    QelData presetPhase;
    QelData dayPhase;
    QelData circadianTimerVariable;
    // On/off members of the four ambience lights
    QelData activeLight1;
    QelData activeLight2;
    QelData activeLight3;
    QelData activeLight4;
    // The ambience record: 27 parameters
    QelData backgroundRed;
    QelData backgroundGreen;
    QelData backgroundBlue;
    QelData ambientRed;
    QelData ambientGreen;
    QelData ambientBlue;
    QelData fogRed;
    QelData fogGreen;
    QelData fogBlue;
    QelData fogStart;
    QelData fogEnd;
    QelData light1Red;
    QelData light1Green;
    QelData light1Blue;
    QelData light1Intensity;
    QelData light2Red;
    QelData light2Green;
    QelData light2Blue;
    QelData light2Intensity;
    QelData light3Red;
    QelData light3Green;
    QelData light3Blue;
    QelData light3Intensity;
    QelData light4Red;
    QelData light4Green;
    QelData light4Blue;
    QelData light4Intensity;
    // Ambience control
    QelData placeAmbienceMode;
    QelData inTransition;
    QelData immediateApply;
    // Animation handles
    QelData backgroundColorAnim;
    QelData ambientLightAnim;
    QelData fogAnim;
    QelData light1Anim;
    QelData light2Anim;
    QelData light3Anim;
    QelData light4Anim;
    QelData ambienceRequester;
    QelData currentPlace;
    QelData workValue1;
    QelData workValue2;
    QelData workValue3;
    // Music
    QelData musicRequest;
    QelData patternChannel;
    QelData musicScript;
    QelData channelCount;
    QelData runningFlag;
    QelData patternSlot;
    // Pile walk and pattern expiry
    QelData pileSizeResult1;
    QelData pileSizeResult2;
    QelData patternValue;
    QelData patternStartTime;
    QelData oldestStart;
    QelData oldestSlot;
    QelData patternAge;
    QelData channelGroupKnown;
    QelData pileElement;
    // Cut-scene
    QelData cinemaTimer;
    QelData cameraMode;
    QelData cameraSpeed;
    QelData inCinema;
    // Experience sums (attributes)
    QelData experienceTotal1;
    QelData experienceTotal2;
    QelData experienceTotal5;
    QelData experienceTotal4;
    QelData experienceTotal3;
    QelData experienceGained1;
    QelData experienceGained2;
    QelData experienceGained5;
    QelData experienceGained4;
    QelData experienceGained3;
    QelData extraValue14;
    // Help decision matrices
    QelData helpMatrix1;
    QelData helpMatrix2;
    QelData helpMatrix3;
    QelData helpMatrix4;
    QelData helpMatrix5;
    QelData helpMatrix6;
    QelData helpMatrixResult;

protected:
    // Shared routines of the scripts (one each, parametrised).
    QelData* RecordParameter(int32_t k);  // ambience parameter k, 1 to 27
    void LoadPreset(const QelData& pile, double phaseCode);  // phaseCode 0: none written
    void Blend(const QelData& source, const QelData& target, const QelData& threshold);
    void RunModePreset(const QelData& mode);  // the preset of a fixed ambience mode, if any
    void StopAmbienceAnimations();
    void StopCircadianTimerIfRunning();  // previousAmbienceMode -1: the timer runs
    // Animates the scene from what it shows to the record; endKey: end method of the
    // background-colour animation (empty for none).
    void AnimateAmbience(const QelData& duration, const QelData& endKey);
    void ApplyAmbienceAtOnce();
    struct Light {
        QelData Csituation_log::*object;  // the scene's light object (attribute)
        QelData Csituation_log::*active;  // the object while switched on, else 0
        QelData Csituation_log::*anim;    // animation handle
        int32_t firstParameter;           // red; then green, blue, intensity
    };
    static const Light kLights[4];
    void SwitchLightOn(const Light& light);
    void SwitchLightOff(const Light& light);
    void ReadLocalUser();                     // GETUSERSID into localUser
    void ReadPileSizes(const QelData& pile);  // GETPILESIZE into pileSizeResult1 and 2
    // Walks a pile bounded by GETPILESIZE result 1 or 2, doing the step on each entry read.
    enum class WalkStep { None, AddGainedPoints, Hide };
    void WalkPile(QelData& pile, int32_t bound, WalkStep step);
    void AddPoints(const QelData& item, bool offered);
    void RestoreSavePile();
    QelData* SaveMember(int32_t entry);  // the member of save entry 1 to 17
    void RunHelpMatrix(QelData& matrix);
};
