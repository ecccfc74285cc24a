#pragma once
// The mission scene 2001301 on the situation base: a course in five stages ridden on a surf
// board, with falls and a countdown, aimed explosions in the shooting stage, three stars, staged
// cut-scenes and camera cuts, the camera presets of keys F2 to F6, lightning, an energy rain, the
// exit and replay questions and the return to the ordinary world.
#include "camera_presets.h"
#include "qel/script_list.h"
#include "situation_log.h"

// The level's 109 logic entries in entry order: X a new script method, O an override of the base.
#define CSITUATION_2001301_ENTRIES(X, O)                                                                           \
    O(NewLieuMAJ) X(OnEvent) X(QuestionSortir) X(Sortir) O(ActuEvFromExt) X(StopRay1) X(StopRay2) X(StopRay3)      \
    X(VerifEtoilesPoGo) X(ResetClicEtoile4) X(ResetClicEtoile5) X(ResetClicEtoile6) O(OnLoad) X(ChercheMask)       \
    X(KillObject) X(montageAuto) X(StopLogics) X(EtapeTir1) X(EtapeVitesse) X(EtapeTir2) X(EtapeDalle)             \
    X(EtapeTir3) X(DeplacSurf) X(ActuPosition) O(LogicActivate) X(PlaceJoueurSurArrivee) O(CheckPocheMain)         \
    X(LancePetiteCineFin) X(FinPetiteCineFin) X(voixOffOk) X(voixOff9) X(LanceRejouer) X(Rejouer)                 \
    X(CinematiqueKideo) X(CibleSuitBoule2) X(SonPorte) X(LanceCineKideo) X(GelerPoGo) X(CutSurKideo0)             \
    X(CutSurKideo1) X(CutSurKideo2) X(CutSurKideo25) X(CutSurKideo3) X(CutSurMaskSagesse) X(CutSurDisparitionPoGo) \
    X(CutSurKideo4) X(CutSurKideo5) X(CutPorteFin) X(FinCineKideo) X(FinScaleMaskForce) X(FinScaleMaskSagesse)    \
    X(FinScaleMaskBeaute) X(CinePeurPoGo) X(LanceCinePeurPoGo) X(FinCinePeurPoGo) X(CineRetour) X(FinCineRetour)  \
    X(LanceCineretour) X(UpdateScene) X(Etape1) X(Etape2) X(Etape3) X(Etape4) X(DirePhrase) X(Etape5)             \
    X(TombeEtape1) X(TombeEtape3) X(TombeEtape4) X(TombeEtape5) X(Cible) X(FinExplo1) X(InitCible2) X(Cible2)    \
    X(FinExplo2) X(InitCible3) X(Cible3) X(FinExplo3) X(FinTir1) X(FinTir2) X(FinTir3) X(FinTir3_bis)            \
    X(FinTir3_ter) X(FinTir3_quatro) X(Fin) X(RetourReel) X(RetourReel2) X(coupeParticles) X(voixOff7)           \
    X(voixOff8) X(EtapeTime) X(Deplac_aleatoire) X(PuDePogo) X(AmbianceSonsFin2) X(MyRand) X(EclairsPuissant2)    \
    X(GestionLODDetailProche) X(GestionLODDetailLoin) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5)            \
    X(CameraF6) X(TestCamera) X(RecalCamera) X(RepositionneCam) X(CheckEnergie) X(Pluie) X(StopPluie)           \
    O(nouveauLieu)

#define CSITUATION_2001301_OVERRIDE_(name) bool name(_UNIPARAM* p) override;

class QEL_EXPORT Csituation_log_2001301 : public Csituation_log {
    QEL_COPYABLE_LEVEL(Csituation_log_2001301, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    // The place of each entry, and the identifier-table index of its method key: 86 + place for
    // entries 0 to 11, the base's 60 for OnLoad (12), 85 + place after it.
    enum Place : int32_t { CSITUATION_2001301_ENTRIES(QEL_SCRIPT_PLACE, QEL_SCRIPT_PLACE) kEntryCount };
    static constexpr int32_t KeyIndex(int32_t place) {
        return place < kScriptPlace_OnLoad ? 86 + place : place == kScriptPlace_OnLoad ? kOnLoad : 85 + place;
    }
    enum MissionIndex : int32_t {
        kSituationId = 85,  // the situation identifier kept in the base's closeTarget
        kMissionKind = 194,
        kStageSound = 195,
        kStarSound = 196,
        kFallSound = 197,
        kAmbienceSound = 198,
        kMaskKind = 199,
        kFlashSound2 = 200,
        kMissionTable = 216,
    };
    static constexpr int32_t QUESTION_LEAVE = 37100;
    static constexpr double kReplayNo = 3, kReplayYes = 301;

    CSITUATION_2001301_ENTRIES(QEL_SCRIPT_DECLARE, CSITUATION_2001301_OVERRIDE_)
    void InitialValues();
    qel::shared::CameraPosition CameraTest() { return {localUser, camPosWanted, camPosApplied, camPosOnFoot, camPosMounted}; }
    qel::shared::CameraPresets Presets() {
        return {localUser, cameraObject, scratchObject3, inCinema, camPreset, camPosOnFoot, camPosMounted};
    }

    // The level's members, in declaration order (attribute members named by their role).
    QelData placeModePile;      // AID_4_577
    QelData placeModeSavePile;  // AID_4_557
    QelData objectPile;         // AID_OBJECT_PILE
    QelData montagePile;        // AID_4_30
    QelData scratchHandle;
    QelData spare1;
    QelData exitValue;
    QelData spare2, spare3;
    QelData ambientLoopHandle;
    QelData kideoSoundHandle;
    QelData kideoLoopHandle;
    QelData spare4;
    QelData kideoNotYetRun;
    QelData spare5;
    QelData cineStep;  // AID_1_574
    QelData spare6, spare7, spare8, spare9, spare10, spare11;
    QelData servedPile1;   // AID_4_463
    QelData servedValue1;  // AID_1_347
    QelData restartObject;
    QelData hazardZone;
    QelData countdownStart;
    QelData countdown;
    QelData stage;             // AID_1_184
    QelData stageGoalZone;     // AID_1_188
    QelData servedValue2;      // AID_1_189
    QelData stageReturnPoint;  // AID_1_481
    QelData cibleObject;       // AID_1_573
    QelData spare12;
    QelData fallPending;
    QelData spare13;
    QelData fallSoundHandle;
    QelData spare14;
    QelData scratchValue4;
    QelData scratchValue5;
    QelData pointAZ, pointBX, pointBY, pointBZ;
    QelData aimLead;
    QelData aimX;
    QelData spare15;
    QelData aimZ;
    QelData jitterOffsetX, jitterOffsetY;
    QelData jitterHandle1, jitterHandle2, jitterHandle3;
    QelData spare16;
    QelData scratchValue3;
    QelData spare17;
    QelData kideoSoundHandle2, kideoSoundHandle3;
    QelData spare18, spare19, spare20;
    QelData spare21;
    QelData servedValue3;  // AID_1_192
    QelData servedCamera;  // AID_1_185
    QelData spare22;
    QelData lodObjectPile;  // AID_4_51
    QelData lodStatePile;   // AID_4_40
    QelData lodDelay;       // AID_1_51
    QelData clickablePile;  // AID_CLICKABLE_PILE
    QelData exitCodePile;   // AID_RANKING
    QelData clickValue;     // AID_CLICK
    QelData clickValue2;    // AID_CLICK_2
    QelData lodIndex;
    QelData scratchObject3;
    QelData camPosWanted, camPosApplied, camPosOnFoot, camPosMounted;
    QelData savedCinemaMode;
    QelData camPreset;
    QelData savedCamPreset;
    QelData cameraObject;  // AID_1_494
    QelData spare23;
    QelData montageRuns;
    QelData endSoundHandle;
    QelData returnLoopHandle1, returnLoopHandle2;
    QelData shadowLights1;  // AID_SHADOW_LIGHTS_1
    QelData shadowLights2;  // AID_SHADOW_LIGHTS_2
    QelData rainEmitter;
    QelData maskKind;
    QelData shootingLoopHandle;
    QelData voiceOverBusy;
    QelData foundMask;
    QelData spare24;
    // Values with no base member of their kind.
    QelData shootingOver;  // 1 once the end of the shooting has begun
    QelData rainColour;
    QelData extraSoundHandle;
    QelData workObject1, workObject2;
    QelData scratchObject, scratchObject2;

private:
    QelData& Fetch(QelData& holder, int32_t entry);  // objectPile entry into the holder
    QelData& FetchScenery(QelData& holder, int32_t entry);  // hiddenObjects entry into the holder
    void Start(int32_t place, double ms);         // STARTLOGIC, -1, an empty [3]
    void StartKeeping(int32_t place, double ms);  // STARTLOGIC, -1, scratchHandle as [3]
    void Stop(int32_t place);
    void SendAction(const QelData& object, double action);
    void Particles(const QelData& emitter, double rate);  // FXSETPARAM(object, 0, rate, 360, -1, -1)
    void Flash();                                         // EclairsPuissant2 in 100 ms
    bool RidesNothing() const;
    void FallEvent();                                     // externalEvent := 4, ActuEvFromExt
    void JumpToStage(double stageNumber);                 // the stage watchers
    void StarStep(int32_t star);
    void CameraCut(int32_t place, int32_t camera, double speed, bool actionToCamera, bool actionToSubject);
    void ReleaseCutScene(int32_t place);
    void TellFar(QelData& subject, const QelData& camera);  // the camera's AID_1_523, or the player
    void LodPass(bool nearPass);
    void Battery(int32_t battery);
    void CheckFall(int32_t place, int32_t reference);
    void FinTirByDistance(int32_t place, double threshold, int32_t batteries);
    void KideoStep(int32_t step);
    void TranslateOnto(int32_t object, int32_t carrier, double seconds, bool endRunsKideo);
    void MaskStep(int32_t mask, int32_t endPlace, int32_t flying);
    void NextKideoStep(double step, double ms);
    void Draw(QelData& into);
};
