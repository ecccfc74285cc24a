#pragma once
// The gangway room, on the room base: levers that bring gangway 1 out and open it, turn
// gangway 11 and raise or lower three gangway groups, a grid, a shower, a trap for the
// Davudevo and its flies, trigger zones that put the player (or the mount ridden) back at set
// places, camera shots after each action, the camera presets, an exit question and ambient
// noises and music. The room has no solved state: it reports only the exit to the page.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 49 in slot order (slots 32 to 81); entry k is keyed at index 3 + k.
// LogicActivate (slot 31) is entry 50, keyed at index 53.
#define TRACKER_LOG_SITUATION_200_1_1310_SCRIPTS(X)                                                             \
    X(OnEvent) X(ClicObjet) X(Sortir) X(OnValueChanged) X(Apparition) X(Reposition) X(finCollision)             \
    X(finPreparation) X(sortiePasserelle_1) X(ouvrePasserelle_1) X(fermePasserelle_1) X(rentrePasserelle_1)     \
    X(travellingPasserelle_1) X(filmePasserelle_1) X(finMouvementPasserelle_1) X(filmeRadeau) X(DebloqueJoueur) \
    X(travellingGrilleDavudevo) X(filmeGrilleDavudevo) X(finMouvementGrilleDavudevo) X(ouvrePasserelle_11)      \
    X(fermePasserelle_11) X(filmePasserelle_11) X(finMouvementPasserelle_11) X(filmeDouche) X(finDouche)        \
    X(travellingPass_21_22_23) X(filmePass_21_22_23) X(finMouvementPass_21_22_23) X(travellingPass_24_25_26)   \
    X(filmePass_24_25_26) X(finMouvementPass_24_25_26) X(travellingPass_27_28) X(filmePass_27_28)              \
    X(finMouvementPass_27_28) X(VireDavudevo) X(Mouches) X(OnRote) X(retourCameraJoueur) X(CameraF2)          \
    X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit)              \
    X(GestionMusiqueAmbiance) X(OnLoad) X(OnSave)

namespace qel::shared {
struct RoomSound;
}
namespace room1310 {
struct ZoneRow;
struct Shot;
struct GroupLever;
}  // namespace room1310

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1310_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1310 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1310, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 53,
        kKind = 54,
        kSonPlouf = 55,
        kSonRefus = 56,
        kMusiqueAction = 57,
        kSonLevier = 58,
        kSonMecanisme = 59,
        kSonPasserelle = 60,
        kSonDouche = 61,
        kSonRotation = 62,
        kBruitAmbiance1 = 63,    // to kBruitAmbiance1 + 8
        kMusiqueAmbiance1 = 72,  // to kMusiqueAmbiance1 + 2
        kTableShare = 75,
    };
    // The key index of every script: kOnEvent = 3, kClicObjet = 4, ..., kOnSave = 52.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1310_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1310_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1310_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The script variables in their declared order; attribute members name their attribute.
    QelData attribut3_30;             // AID_3_30
    QelData pileObjets;               // AID_OBJECT_PILE: object n is entry n
    QelData controleur;               // AID_CONTROLLER
    QelData cameraJoueur;             // AID_1_185: the camera object of the fixed views
    QelData pile4_745;                // AID_4_745
    QelData pileCliquables;           // AID_CLICKABLE_PILE: the exits, entry 1 the way out
    QelData pileCodesSortie;          // AID_RANKING: exit k reports entry k
    QelData pileApparition;           // AID_4_193: entry 1 is where the player appears
    QelData lumieresOmbre2;           // AID_SHADOW_LIGHTS_2
    QelData attribut3_743;            // AID_3_743
    QelData objetClique;              // AID_CLICK
    QelData objetClique2;             // AID_CLICK_2
    QelData joueur;
    QelData pile4_494;                // AID_4_494
    QelData indexSortie;              // the exit looked up last, 0 for none
    QelData indexZone;                // the zone met last, among the room's objects
    QelData verrouClic;               // 1 from an accepted event or click until finCollision
    QelData preparationFinie;         // 1 from 15 s after load: the gangways sound from then on
    QelData etatLevier11;
    QelData etatPasserelle1;          // 1: out
    QelData etatPasserelle11;         // 1: open
    QelData etatGrilleDavudevo;       // 1: down
    QelData etatPass21;
    QelData etatPass24;
    QelData etatPass27;
    QelData basculeZone;              // the gate of zones 90 to 92
    QelData mouvementPasserelle1;     // a movement runs: its lever answers no click
    QelData mouvementPasserelle11;
    QelData mouvementGrilleDavudevo;
    QelData mouvementPass21;
    QelData mouvementPass24;
    QelData mouvementPass27;
    QelData distanceProche;           // the reach of the shower and of the flies
    QelData mouvementDouche;
    QelData mouchesActives;
    QelData refSonBoucle;             // the looping channel: machinery, shots' music, ambient music
    QelData forceImpulsion;
    QelData refSonDouche;
    QelData dureePlan;                // ms the coming shot holds
    QelData compteurPlans;            // shots since the camera last came back
    QelData cibleCamera;
    QelData oeilCamera;
    QelData pointReposition;          // where Reposition puts the player
    QelData indexBruit;               // the next ambient noise, 0 to 10
    QelData refAnim;                  // every animation call's handle
    QelData indexClic;                // the clicked object's place in pileObjets
    QelData tirageMusique;
    QelData choix;                    // the music picked, and the code reported on leaving
    QelData nombreTemp;
    QelData nombreTemp2;
    QelData objet;
    QelData objet2;
    QelData objet3;
    QelData objet4;
    QelData indexBoucle;
    QelData taillePile;
    QelData refSon;                   // every one-shot sound's handle
    QelData pileSauvegarde;           // AID_SAVE_PILE
    QelData valeurSauvee1;
    QelData positionCamera;           // the camera position in force
    QelData positionCameraAppliquee;  // the one given to the engine last
    QelData positionCameraPied;
    QelData positionCameraMonture;
    QelData cameraAttachee;           // 1 while a fixed view is on

private:
    // Object n of the room, read into the member a step names.
    void Take(QelData& into, int32_t n) const;
    void StartAfter(int32_t keyIndex, const QelData& ms);
    void StartAfter(int32_t keyIndex, double ms) { StartAfter(keyIndex, QelData(ms)); }
    void StopOwn(int32_t keyIndex);
    void Play(const qel::shared::RoomSound& s, QelData& handle);
    void Play(const qel::shared::RoomSound& s) { Play(s, refSon); }
    // Whatever plays on the looping channel stops, and the sound starts there.
    void Loop(const qel::shared::RoomSound& s);
    void Rotate(QelData& object, double ax, double ay, double az, double angle, double seconds, double slot7,
                double slot8, int32_t endKey);
    void Translate(QelData& object, double dx, double dy, double dz, double seconds, double slot5, int32_t endKey);
    void SetRate(QelData& holder, int32_t object, double rate);
    void FadeObject(QelData& holder, int32_t object, double show);
    // The mount the player rides, or the player on foot, into `into`.
    void Rider(QelData& into);
    // Puts the rider on the spot `fetch` gives once it is hidden and stopped.
    template <class Fetch>
    bool PlaceRider(Fetch fetch);
    void BackTo(int32_t n);
    void Block(double ms);
    // The lock both handlers share: an accepted event or click takes it for half a second.
    bool Locked(const QelData& object, QelData& index, void (CTracker_log_situation_200_1_1310::*dispatch)(int32_t));
    void Zone(int32_t place);
    void Target(int32_t place);
    void Lever1();
    void GridLever();
    void Lever11();
    void Shower();
    void Lever(const room1310::GroupLever& g);
    void Trap();
    bool TakeRoomShot(const room1310::Shot& s);
};
