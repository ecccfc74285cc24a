#pragma once
// A small scene built only for the tests of the shared scene routines: it holds the exit and
// replay questions, the room form of leaving, the trigger handler, the home block routines and
// the camera routines with constants of its own, as a scene module does.
#include "camera_presets.h"
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cqeltest_scene : public CElementLogique {
    QEL_LEVEL(Cqeltest_scene, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kQuestionSortir = 1,
        kSortir,
        kSortirFixe,
        kLanceRejouer,
        kRejouer,
        kQuestion,
        kRejouerRepondu,
        kCameraF2,
        kCameraF3,
        kCameraF4,
        kCameraF5,
        kCameraF6,
        kTestCamera,
        kRecalCamera,
        kRepositionneCam,
        kPrendCamera,
        kRendCamera,
        kSortirSalle,
        kSortirSalleSansRetour,
        kPasSortir,
        kRencontre,
        kDeclenche,
        kQuestionSortirMarquee,
        kCalculIndexObjet,
        kFinParticle,
        kReduceBoundingBox,
        kSeatSound,
        kInitCourse,
        kRecallJoueur,
        kRaceClock,        // the key InitCourse starts
        kRaceRecallSound,  // the sound RecallJoueur plays
        kSortirSalleVide,
        kRencontreVide,
        kRencontreUneFoisVide,
        kKind,
        kTable,
    };
    // This scene's own constants, distinct from every scene that holds the routines.
    static constexpr int32_t kExitQuestion = 2707;
    static constexpr double kFixedExitValue = 22, kReplayNo = 7, kReplayYes = 74;

    bool LogicActivate(_UNIPARAM* p);  // the player is the local user
    // Exit and replay questions.
    virtual bool QuestionSortir(_UNIPARAM* p);
    virtual bool Sortir(_UNIPARAM* p);      // reports entry 1 of exitCodes, kept in exitValue
    virtual bool SortirFixe(_UNIPARAM* p);  // reports kFixedExitValue
    virtual bool LanceRejouer(_UNIPARAM* p);
    virtual bool Rejouer(_UNIPARAM* p);
    virtual bool Question(_UNIPARAM* p);         // the replay question alone
    virtual bool RejouerRepondu(_UNIPARAM* p);  // a Rejouer that does nothing without its value
    // Camera presets and test.
    virtual bool CameraF2(_UNIPARAM* p);
    virtual bool CameraF3(_UNIPARAM* p);
    virtual bool CameraF4(_UNIPARAM* p);
    virtual bool CameraF5(_UNIPARAM* p);
    virtual bool CameraF6(_UNIPARAM* p);
    virtual bool TestCamera(_UNIPARAM* p);
    virtual bool RecalCamera(_UNIPARAM* p);
    virtual bool RepositionneCam(_UNIPARAM* p);
    // The scene's own camera work taking the camera and giving it back.
    virtual bool PrendCamera(_UNIPARAM* p);
    virtual bool RendCamera(_UNIPARAM* p);
    // The room form of leaving: the answer with and without a stay step, and the stay.
    virtual bool SortirSalle(_UNIPARAM* p);
    virtual bool SortirSalleSansRetour(_UNIPARAM* p);
    virtual bool PasSortir(_UNIPARAM* p);
    // Meeting the exits (the OnEvent of a room that watches only its exits), asking the scene's
    // own question with SortirSalle as the answer.
    virtual bool Rencontre(_UNIPARAM* p);
    // The same answer and meetings reading a short block's missing values empty: an answer
    // without its value is a no, an event without its object and code a meeting with nothing;
    // the meeting that asks once marks its question pending in meetingPending.
    virtual bool SortirSalleVide(_UNIPARAM* p);
    virtual bool RencontreVide(_UNIPARAM* p);
    virtual bool RencontreUneFoisVide(_UNIPARAM* p);
    // The trigger handler: the exits ask the scene's question, any other object seats the player.
    virtual bool Declenche(_UNIPARAM* p);
    // The exit question that marks itself asked in `asked`.
    virtual bool QuestionSortirMarquee(_UNIPARAM* p);
    // The home block routines over the scene's own members and key.
    virtual bool CalculIndexObjet(_UNIPARAM* p);
    virtual bool FinParticle(_UNIPARAM* p);
    virtual bool ReduceBoundingBox(_UNIPARAM* p);

    // The race start and the rider's recall.
    virtual bool InitCourse(_UNIPARAM* p);
    virtual bool RecallJoueur(_UNIPARAM* p);

    void InitialValues();
    qel::shared::CameraPosition Position() { return {player, wanted, applied, onFoot, mounted}; }
    qel::shared::CameraPresets Presets() { return {player, cameraObject, holder, mode, preset, onFoot, mounted}; }

    QelData exitCodes;  // AID_RANKING
    QelData exitValue;
    QelData cameraObject;  // AID_1_494
    QelData player;
    QelData holder;
    QelData mode;
    QelData preset;
    QelData wanted;
    QelData applied;
    QelData onFoot;
    QelData mounted;
    QelData kept;
    QelData savedMode;
    QelData savedPreset;
    QelData exitIndex;
    QelData returnPoints;  // AID_4_193
    QelData destination;
    QelData returnPoint;
    QelData exitObjects;  // AID_CLICKABLE_PILE
    QelData metObject;
    QelData meetingPending;
    QelData soundHandle;
    QelData asked;
    QelData wantedBlock;   // CalculIndexObjet's roles
    QelData choiceCounts;  // AID_4_773
    QelData firstChoice;
    QelData blockLoop;
    QelData countRead;
    QelData burst;         // AID_4_793: the particle effect FinParticle stops
    QelData raceClock;     // the race's roles
    QelData raceStart;
    QelData raceObjects;     // AID_OBJECT_PILE
    QelData raceController;  // AID_CONTROLLER
    QelData raceObject;
    QelData raceIndex;
    QelData raceCount;
};
