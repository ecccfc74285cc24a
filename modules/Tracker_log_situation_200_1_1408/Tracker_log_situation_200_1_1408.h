#pragma once
// The laser-and-diamond room, on the room base: five stations behind shutters worked by wall
// buttons, a plank that turns a mill wheel and melts an ice block, diamonds that come out and
// turn, and a laser chain from the griffon through stations 97, 105, 1 and 89 that brings out
// diamond 5, whose setting solves the room. The room also places the player, asks before the
// player leaves and plays its ambient sound and music.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 42 in slot order (slots 32 to 74); entry k is keyed at index 3 + k.
// LogicActivate (slot 31) is entry 43, keyed at index 46.
#define TRACKER_LOG_SITUATION_200_1_1408_SCRIPTS(X)                                                             \
    X(OnEvent) X(ClicObjet) X(ClicJeu) X(Sortir) X(OnValueChanged) X(Apparition) X(GestionBruit) X(GestionMusic) \
    X(finAnimBouton) X(finOuvertureVolet75) X(finFermetureVolet75) X(finAnimVolet1) X(finAnimvolet89)           \
    X(finAnimvolet97) X(finAnimvolet105) X(finRentrePlanche) X(finSortiePlanche) X(phase2SortieDiamant1)        \
    X(phase2SortieDiamant89) X(phase2SortieDiamant97) X(phase2SortieDiamant105) X(finSortieDiamant)            \
    X(finFusionGlacon) X(finAnimMoulin) X(finRotationDiamant1) X(finRotationDiamant89) X(finRotationDiamant97) \
    X(finRotationDiamant105) X(finRotationDiamant5) X(retourCameraJoueur) X(allumeLaserGriffon)                \
    X(allumeLaser1) X(allumeLaser89) X(allumeLaser97) X(allumeLaser105) X(sortieDiamant5)                      \
    X(eteintLaserGriffon) X(eteintLaser1) X(eteintLaser89) X(eteintLaser97) X(eteintLaser105) X(OnLoad)        \
    X(OnSave)

namespace qel::shared {
struct RoomSound;
}
namespace room1408 {
struct Station;
struct Link;
struct Diamond;
}  // namespace room1408

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1408_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1408 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1408, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 46,
        kKind = 47,
        kSonBouton = 48,
        kSonVolet = 49,
        kSonRefus = 50,
        kSonFermeture = 51,
        kSonGlissement = 52,
        kSonRotation = 53,
        kSonLaserGriffon = 54,
        kSonAmbiance0 = 55,  // to kSonAmbiance0 + 10
        kMusiqueAmbiance = 66,
        kSonFusion1 = 67,
        kSonFusion2 = 68,
        kTableShare = 69,
    };
    // The key index of every script: kOnEvent = 3, kClicObjet = 4, ..., kOnSave = 45.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1408_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1408_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1408_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The script variables in their declared order; attribute members name their attribute.
    QelData attribut3_30;        // AID_3_30
    QelData pileObjets;          // AID_OBJECT_PILE: object n is entry n
    QelData controleur;          // AID_CONTROLLER
    QelData cameraDiamant5;      // AID_1_185: eye of the diamond-5 shot
    QelData cameraFinale;        // AID_1_184: eye of the final shot, the player's last place
    QelData pile4_745;           // AID_4_745
    QelData pileCliquables;      // AID_CLICKABLE_PILE: the exits, entry 1 the way out
    QelData pileCodesSortie;     // AID_RANKING: exit k reports entry k
    QelData pileApparition;      // AID_4_193: entry 1 is where the player appears
    QelData lumieresOmbre1;      // AID_SHADOW_LIGHTS_1
    QelData lumieresOmbre2;      // AID_SHADOW_LIGHTS_2
    QelData attribut3_743;       // AID_3_743
    QelData objetClique;         // AID_CLICK
    QelData objetClique2;        // AID_CLICK_2
    QelData objetFinal;          // AID_1_728: told when the room is solved
    QelData joueur;
    QelData pile4_494;           // AID_4_494
    QelData indexSortie;         // the exit looked up last, 0 for none
    QelData etatVolet1;          // shutters open (1) or closed (0)
    QelData etatVolet75;
    QelData etatVolet89;
    QelData etatVolet97;
    QelData etatVolet105;
    QelData animGlacon;          // the ice block's melting has started
    QelData animVolet1;          // a station's movement runs
    QelData animVolet75;
    QelData animVolet89;
    QelData animVolet97;
    QelData animVolet105;
    QelData moulinEnRotation;
    QelData diamantEnMouvement;  // one flag for every diamond
    QelData boutonEnfonce;       // one flag for every wall button
    QelData fusionGlacon;
    QelData angleMoulin;
    QelData diamantSorti1;
    QelData diamantSorti89;
    QelData diamantSorti97;
    QelData diamantSorti105;
    QelData diamantSorti5;
    QelData angleDiamant1;       // degrees, -180 at the start
    QelData angleDiamant89;
    QelData angleDiamant97;
    QelData angleDiamant105;
    QelData angleDiamant5;
    QelData laserAllume1;        // the beam towards a station is on
    QelData laserAllume89;
    QelData laserAllume97;
    QelData laserAllume105;
    QelData effetDiamant5;
    QelData laserAllumeGriffon;
    QelData indexBruit;          // the next ambient sound, 0 to 10
    QelData enigmeResolue;
    QelData refSonFusion1;
    QelData refSonFusion2;
    QelData refAnim;             // every animation call's handle
    QelData indexClic;           // the clicked object's place in pileObjets
    QelData codeSortie;
    QelData nombreTemp;
    QelData ecartAngle;
    QelData objet;
    QelData objet2;
    QelData objet3;
    QelData indexBoucle;
    QelData taillePile;
    QelData refSon;              // every one-shot sound's handle
    QelData pileSauvegarde;      // AID_SAVE_PILE
    QelData valeurSauvee1;
    QelData positionCamera;      // given to SETCAMERAPOS on load
    QelData valeurSauvee3;
    QelData valeurSauvee4;
    QelData valeurSauvee5;
    QelData valeurSauvee6;

private:
    // Object n of the room, read into the member a step names.
    void Take(QelData& into, int32_t n) const;
    void StartAfter(int32_t keyIndex, double ms);
    void StopOwn(int32_t keyIndex);
    void Play(const qel::shared::RoomSound& s, QelData& handle);
    void Play(const qel::shared::RoomSound& s) { Play(s, refSon); }
    void Rotate(QelData& object, const QelData& angle, double seconds, int32_t endKey, double slot7 = 2);
    void Translate(QelData& object, double dx, double dy, double dz, double seconds, double slot5, int32_t endKey);
    void SetRate(int32_t object, double rate);
    // |angle - target| into ecartAngle, through the engine; whether it is within the tolerance.
    bool AtAngle(const QelData& angle, double target);
    // The branches of ClicObjet.
    void PressButton(int32_t button, bool withClickSound);
    void StationControl(const room1408::Station& s);
    void Station75Control();
    void MillWheel();
    void TurnDiamond(const room1408::Diamond& d);
    void Griffon();
    void DiamondFiveShot();
    void Solve();
    // The ends and the chain, one routine per family.
    bool EndOfShutter(const room1408::Station& s);
    bool SecondPhase(const room1408::Station& s);
    bool BeamOn(const room1408::Link& l);
    bool BeamOff(const room1408::Link& l);
};
