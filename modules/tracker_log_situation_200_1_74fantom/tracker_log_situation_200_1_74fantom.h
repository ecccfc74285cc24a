#pragma once
// The ghost-chase room, on the room base: the display and control side of the star and ghost
// hunt for the local player. The hunt situation, the Pibuo creatures, the Grom and the ghosts
// write event numbers into its AID_GAME_EVENT; the room answers with cameras and a
// transformation cut-scene, passable or solid stars and passages, the player's controls, falls
// and the start check, camera shakes, the list of pursuing ghosts, chronometers, score and
// messages. One source built three times (tracker_log_situation_200_1_74fantom, _21, _303fantom),
// the same constants in each.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"
#include "scene_detail.h"

// The script methods of slots 32 to 87, entry k keyed at 3 + k.
#define CHASE_SCRIPTS(X)                                                                                               \
    X(GestionLODDetailProche)                                                                                          \
    X(ReinitLOD) X(InitTouche) X(AttaquePibuo) X(ChuteJoueur) X(MontreJoueur) X(AmbianceVillage) X(OnValueChanged)     \
        X(RendreEtoileFantome) X(RendreEtoilePlaceFantome) X(RendreEtoileSolide) X(RendrePassageFantome)               \
            X(RendrePassageSolide) X(BloquerJoueurAttaque) X(DebloquerJoueurAttaque) X(VerifierJoueurDepart)           \
                X(VibrationCamera) X(StopVibrCam) X(VibrationCameraCoup) X(FinIndicationPoursuite) X(CameraF2)         \
                    X(CameraF5) X(CameraF6) X(CameraPibuo) X(TestCamera) X(RecalCamera) X(CameraF3)                    \
                        X(CameraIndisponible) X(CameraCoupPibuo) X(RAZCamera) X(CinematiqueTransformation)             \
                            X(DemarrerCinematique) X(RelancerCamera) X(AffichChrono) X(AffichChronoInvisibilite)       \
                                X(StopAffichInv) X(AffichScore) X(RelanceChrono) X(AffichAttention) X(EffaceAttention) \
                                    X(AffichChronoPoursuite) X(EffaceChronoPoursuite) X(AffichMsgPoursuite)            \
                                        X(EffaceMsgPoursuite) X(AffichInfo) X(AffichInfoChute) X(AffichInfoCoup)       \
                                            X(AffichInfoChutePibuo) X(AffichInfoTransfo) X(AffichInfoTransfo2)         \
                                                X(AffichInfoTransfo3) X(AffichInfoFin) X(AffichInfoVictoire)           \
                                                    X(EffaceInfo) X(OnLoad) X(OnSave)

#define CHASE_KEY_(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: 0 and 1 are the base's, 2 is read by no level of the class.
    enum Index : int32_t {
        kFirstScript = 3,
        kBeforeScripts_ = kFirstScript - 1,
        CHASE_SCRIPTS(CHASE_KEY_)  // kGestionLODDetailProche = 3 ... kOnSave = 58
        kLogicActivate,            // 59
        kKind,                     // 60
        kPlayerKind1,              // 61: the player kinds for which the room acts
        kPlayerKind2,              // 62
        kFallSound,                // 63
        kVillageSound,             // 64
        kWarningSound,             // 65
        kTableShare,               // 66 records at least
    };
    static_assert(kOnSave == 58 && kLogicActivate == 59 && kKind == 60 && kTableShare == 66);

    bool LogicActivate(_UNIPARAM* p) override;
    CHASE_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // The 92 members in declaration order: 0 to 25 and 91 hold attributes and bear their names.
    QelData AID_3_743, AID_3_30, AID_4_30, AID_1_51, AID_1_494, AID_1_192, AID_1_185, AID_1_198;       // 0-7
    QelData AID_1_203, AID_CONTROLLER, AID_1_556, AID_1_496, AID_1_501, AID_CHRONO, AID_1_735;         // 8-14
    QelData AID_4_51, AID_4_40, AID_4_203, AID_4_198, AID_4_741, AID_4_496, AID_4_227, AID_4_76;       // 15-22
    QelData AID_4_138, AID_4_192, AID_4_185;                                                           // 23-25
    QelData playerId, passageCount, passageCountAux, cameraState, cameraPreset;                        // 26-30
    QelData cameraPosA, cameraPosB, cameraPos, lastCameraPos, cameraUnavailable, pibuoCameraOn;        // 31-36
    QelData shakeAmplitude, shakeFrequency, shakeMode, shakeDuration, cameraSmoothing;                 // 37-41
    QelData cutSceneState, cutSceneDelay, cutSceneTurnTime, forcedCamera;                              // 42-45
    QelData pursuerCount, endedPursuitCount, pursuerPileAux, endedPursuitSeen, pileIndex, loopIndex;   // 46-51
    QelData mountId, posX, distance, posZ, posX2, startCheckHeight, posZ2, playerType, playerTypeAux;  // 52-60
    QelData fallReferenceHeight, startReferenceHeight, lastStartZoneResult, startZoneResult;           // 61-64
    QelData playerHeight, villageZoneResult, villageSound, chronoSize;                                 // 65-68
    QelData fallCount, pibuoFallCount, hitCount, transformCount, labelColour;                          // 69-73
    QelData lastInvisibilityChrono, lastChrono, villageSoundOn, passageObject, lodObject;              // 74-78
    QelData starIndex, attackMountId, starObject, lodCount, pileAux, starCount, starCountAux;          // 79-85
    QelData fallInProgress, loadedFlag, spare88, spare89, pursuerTotal;                                // 86-90
    QelData AID_GAME_EVENT;                                                                            // 91

    static const qel::shared::DetailParts<QEL_MODULE_CLASS> kDetail;

private:
    // Whether the local player is of one of the two kinds for which the room acts (TYPEOBJET).
    bool PlayerOfTheChase();
    void Start(int32_t keyIndex, double ms);
    void Stop(int32_t keyIndex);
    // Every object of a pile the controller holds switched ghostly (1) or solid (0).
    void SetGhost(int32_t pileAid, QelData& index, QelData& count, QelData& countAux, QelData& entry, double ghost);
    void Pursuit();     // event 19
    void PursuitEnd();  // event 20
    // A label with a text entry of the engine's table (-1), or an empty one that clears the slot.
    void Label(double slot, const QelData& entry, double size, double colour, double x, double y, double mode,
               double ms);
    void Hint(double entry, double clearAfterMs);  // an output-window hint, cleared later by EffaceInfo
    // A camera: SETCAMERA from `eye` at `eyeOffset` on `target` at `targetOffset`, then four settings.
    void Camera(const QelData& eye, const double (&eyeOffset)[3], const QelData& target,
                const double (&targetOffset)[3], double speed, const double (&settings)[4]);
    // A follow preset (F5, F6, the Pibuo's): the preset camera hung on the player and placed.
    bool FollowPreset(double preset, const double (&place)[3], const double (&targetOffset)[3], double speed,
                      const double (&settings)[4], bool erasesInfo);
};

#undef CHASE_KEY_
