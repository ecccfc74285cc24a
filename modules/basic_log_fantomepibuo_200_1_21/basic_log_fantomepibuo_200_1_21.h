#pragma once
// The ghost of the star and ghost hunts, on the element base. It drifts from target to target,
// watches the local player through a field of vision of zone objects, pursues and strikes a
// player it has seen, flees from the Pibuo the player has become, and, annoyed while it wanders,
// spins away to its fold and comes back 30 s later. Its controller (the hunt) drives it through
// the signal numbers it writes into AID_BASIC_SIGNAL; every course change goes through the end
// of the running displacement, NouvelleErrance.
//
// One source, three builds (basic_log_fantomepibuo_200_1_21, _74fantom, _303fantom): the build
// names the class (QEL_MODULE_CLASS) and with it the load functions; nothing else differs.
#include "basic_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

// This level's script methods in slot order, keyed at identifiers 9 to 45: the movement scripts,
// then (after the base's OnValueChanged among the entries) the life and detection scripts.
#define GHOST_MOVE_SCRIPTS(X)                                                                              \
    X(DemarrerErrance) X(NouvelleErrance) X(ParticulePoursuite) X(ParticuleFuite) X(ParticuleNormal)      \
    X(PoursuiteObjectif) X(FinPoursuite) X(IndiquerFinPoursuite) X(FinFxCoup) X(DeclencherFuiteFantome)   \
    X(VerifierFuiteFantome) X(StopModeFuite) X(AmbianceSonoreFantome) X(FaireFlotterFantome)              \
    X(ArreterFlottement) X(AffecterFantome) X(RemettreFantomePartie) X(ArriverBercail) X(RetourBercail)
#define GHOST_LIFE_SCRIPTS(X)                                                                            \
    X(DemarrerFantome) X(InitFantome) X(EmpileChampVision) X(FantomeEnerve) X(ReinitWatch)             \
    X(StopperDetectionJoueur) X(DetectionJoueur) X(DetectionPibuo) X(OnEvent) X(ControlerTimerFuite)    \
    X(DetecterJoueur) X(ControlerEtatJoueur) X(ArreterPoursuiteJoueur) X(DeterminerObjectifLointain)  \
    X(OnLoad) X(EmpileObjectif) X(RecupererPibuo) X(RecupererCrane)

#define GHOST_KEY_INDEX_(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public Cbasic_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's part (0 to 7, its OnValueChanged key reused), this
    // level's keys, its kind and what its scripts name.
    enum Index : int32_t {
        kBaseOnValueChanged = Cbasic_log::kOnValueChanged,  // 4
        kUnread = 8,                          // not read by this level
        GHOST_MOVE_SCRIPTS(GHOST_KEY_INDEX_)  // kDemarrerErrance 9 ... kRetourBercail 27
        GHOST_LIFE_SCRIPTS(GHOST_KEY_INDEX_)  // kDemarrerFantome 28 ... kRecupererCrane 45
        kKind,           // 46
        kMoveEnd,        // 47: the identifier that closes every displacement description
        kStrikeSound,    // 48
        kFlightSound,    // 49
        kAmbientSound,   // 50
        kAssignSound,    // 51
        kAppearSound,    // 52
        kSkullKind,      // 53
        kTableShare,     // 54 records: the table the class reads
        kFirstScript = kDemarrerErrance,
    };

    // Where the end of a wandering displacement leads (ghostMode).
    enum Mode : int32_t { kPursue = 0, kWander = 1, kAssigned = 2, kFlee = 3 };
    // The signals its controller writes into AID_BASIC_SIGNAL.
    enum Signal : int32_t { kStart = 1, kAnnoyed = 3, kPibuoAlert = 4, kPibuoAlertOver = 5, kBackOff = 6 };

    // Trackers of the ghost's model, by number.
    static constexpr double kVisionTracker = 41, kModeFxTracker = 43, kHitFxTracker = 44;
    static constexpr double kSightPeriod = 515;    // ms between sight checks
    static constexpr double kEscapePeriod = 1000;  // ms between steps of the escape countdown
    static constexpr double kEscapeCount = 15;
    static constexpr double kWatchdogPeriod = 1015;
    static constexpr double kBackOffDelay = 2500;  // detection off after signal 6
    static constexpr double kRouteLength = 3000;   // TESTROUTE toward the player
    static constexpr double kStrikeReach = 275;    // a strike needs the player nearer than this
    static constexpr double kFlightCheckDelay = 151;
    static constexpr double kHitBurst = 151;
    static constexpr double kFoldDelay = 700, kHangDelay = 1005, kReturnDelay = 30000;

    bool OnValueChanged(_UNIPARAM* p) override;
    GHOST_MOVE_SCRIPTS(QEL_SCRIPT_DECLARE)
    GHOST_LIFE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Members 1 to 28 keep attributes (AID_1_358 is the base's aid358Value), 29 to 89 are script
    // variables, in the class's order; each line's comment numbers its first.
    QelData controller, tracker, homeParent, aid1_523, aid1_111, aid1_336, aid1_628, aid1_705, aid1_619;  // #1
    QelData inPlay, aid1_501, aid1_538, chrono, aid1_43, aid1_404, publishedPrey, aid1_474, pibuo, chasing;  // #10
    QelData signal;                                                                          // #20 AID_BASIC_SIGNAL
    QelData netInfo, targetPile, aid4_452, zonePile, skullPile, fxPile, aid4_192, aid4_185;  // #21: the piles
    QelData visionTracker, skull, skullX, skullY, skullZ, colourFxTracker, hitFxTracker, modeParticles;  // #29
    QelData hitParticles, hitParticleRate, floatHandle, pileCount, pileInfo, targetCountCopy, targetPileInfo;  // #37
    QelData ghostCount, drawIndex, pibuoIndex, caughtIndex, detectedPlayer, watchedPlayer, pursuedPlayer;  // #44
    QelData chaseAgain, targetDistance, routeBlocker, routeSide, bearing, seen, escapeCount, escapeCountRunning;  // #51
    QelData localPlayer, ghostIndex, detecting, fleeing, flightArmed, targetCount, farTargetIndex, fleeTarget;  // #59
    QelData mountInZone, playerMount, candidatePoint, farthestDistance, candidateDistance, previousTarget;  // #67
    QelData currentTarget, wanderRunning, pursuitRunning;  // #73
    QelData unused76;                                      // #76: never read, no behaviour depends on it
    QelData ghostMode, pursuitAborted, loopIndex, loopEntry, moveHandle, pursuitHandle, floatCount, ambientSound;  // #77
    QelData drawScale, netFirst, randomReal, zoneType, zoneType2;  // #85

private:
    QelData Self();
    QelData Get(const QelData& object, int32_t aid) const;
    void Put(const QelData& object, int32_t aid, const QelData& value) const;
    // STARTLOGIC (key, delay, -1, an empty value) and STOPLOGIC of this level's methods.
    void Start(int32_t keyIndex, double ms);
    void Stop(int32_t keyIndex);
    // SOUNDSTART2 of a sound of the table: (sound, 50, 50, volume, slot 4, slot 5, 0, an empty value).
    void Sound(int32_t soundIndex, double volume, double slot5 = 0);
    // The displacement every move shares, toward the target with its handle and end method.
    void MoveTo(const QelData& target, QelData& handle, int32_t endIndex);
    // The two watches of one object (modes 1 and 2), against the zones or stopped.
    void Watch(const QelData& watched, bool start);
    // The mode colours of modeParticles' groups 1 and 2.
    void Colour(double r1, double g1, double b1, double r2, double g2, double b2);
    // The movement attributes set before a displacement starts.
    void Pace(double a111, double a336, double a628);
    // The wandering draw: randomReal, drawIndex, currentTarget.
    void Draw();
    // The escape countdown shared with the other players.
    void PublishCountdown();
    // The player counts as free while the hunt lets ghosts react and the player rides nothing.
    bool PlayerFree();
    // A pile of the controller: its size into pileInfo/pileCount, then where `who` stands in it.
    void Lookup(int32_t pileAid, const QelData& who, QelData& index);
};

#undef GHOST_KEY_INDEX_
