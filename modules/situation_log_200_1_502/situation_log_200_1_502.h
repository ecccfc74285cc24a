#pragma once
// The creature race of place 502 on the situation base: riders on four mounts gather at the
// start gate and wait through a count-down; at the start the gate is sent away and the set-up
// goes to the other players through the room of the place; checkpoint passes count, the riders
// are ranked live along the track and, at the end, sent back with their mounts, ranked for good
// and let go; the scene then reopens to newcomers. The scene's mood runs a seven-step cycle.
//
// The base's members play these roles in the race (the race's names, then the base's):
//   baseWorkValue scratchValue1   baseWorkValue2 scratchValue2   baseWorkIndex pileIndex
//   baseWorkObject pileElement    lastOutsideEvent externalEvent
//   ambienceTransition progressiveDuration   ambienceRequest actionArgument
//   ambienceDefault placeAmbienceMode
#include "qel/build.h"
#include "qel/script_list.h"
#include "race_routines.h"
#include "situation_log.h"

// This level's entries 1 to 23, keyed at consecutive identifiers from 86: X a new script method,
// O an override of the base's. The other five follow (see kEntries).
#define CREATURE_RACE_NUMBERED_ENTRIES(X, O)                                                              \
    X(OnLoadPerso) X(LogicActivatePerso) O(NewLieuMAJ) X(HideCourse) X(StopSound) X(InitParcours)         \
    X(ChronoAffich) X(ChronoRecalLocal) X(ActuJoueur) X(InitCourse) X(ToulMondeAuBercail)                \
    X(AffichRetourBercail) X(AttenteDepart) X(ResultatCourse) X(ClassementEnCourse) X(AurevoirLooser)    \
    X(AccueilOK) X(CheckPitukai) X(AffichCheckPitukai) X(Gestion) X(OnEvent) O(ActuEvFromExt)            \
    X(GestionAmbiance)

#define CREATURE_RACE_KEY_INDEX_(name) k##name,

class QEL_EXPORT Csituation_log_200_1_502 : public Csituation_log {
    QEL_COPYABLE_LEVEL(Csituation_log_200_1_502, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes past the base's part (0 to 83). OnLoad and OnSave hold the base's
    // keys (60, 65).
    enum RaceIndex : int32_t {
        kCloseTarget = 84,  // the identifier Init keeps in closeTarget
        kFirstScript = 86,
        kBeforeScripts_ = kFirstScript - 1,
        CREATURE_RACE_NUMBERED_ENTRIES(CREATURE_RACE_KEY_INDEX_, CREATURE_RACE_KEY_INDEX_)
        kOwnLogicActivate,
        kOwnRetour,
        kOwnNouveauLieu,
        kRaceKind,   // the class's kind
        kRaceTable,  // records the class reads
    };
    static_assert(kOnLoadPerso == 86 && kGestionAmbiance == 108 && kRaceKind == 112 && kRaceTable == 113);

    CREATURE_RACE_NUMBERED_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    bool OnLoad(_UNIPARAM* p) override;
    bool OnSave(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool Retour(_UNIPARAM* p) override;
    bool nouveauLieu(_UNIPARAM* p) override;

    void InitialValues();

    // The level's members, in declaration order; the place piles go by their attributes (the
    // place entries AID_4_577, the place marks AID_4_557).
    QelData AID_4_577, AID_4_557, servedList591, sceneObjects, servedList30;
    QelData mounts, mountHomes, trackCurve, liveScores, resultValue;
    QelData otherValue, riderValue, loopIndex, pileItem, handledObject, handledObject2;
    QelData raceHub, ambienceTimer, servedValue494, ambienceStep;
    QelData ranking, servedValue528, playerSlots, racers, finishTimes, lastPassTimes, scores, passCounts;
    QelData mountStates, riderStates;
    QelData soloCountdown, groupCountdown, soloLapAllowance, groupLapAllowance, minPassInterval;
    QelData soloLaps, shortLaps, longLaps, mountCount, lapAllowance;
    QelData raceClock, slotPileSize, playerCount, lastPlayerCount, raceState, lastRaceState, gateOpen;
    QelData lapsToRun, raceSound, raceStart, savedValue29;
    QelData servedValue192, servedValue185, raceStateOut, eventPending, doNotDisturb;

    // The members and keys the shared race routines work on.
    static const qel::shared::RaceParts<Csituation_log_200_1_502> kRace;

private:
    void Start(int32_t keyIndex, const QelData& ms);
    void Stop(int32_t keyIndex);
    void Publish(int32_t aid, const QelData& value, const QelData& index);
    void PlaceGate(double x, double y, double z);  // the start gate (scene object 4) set there
};

#undef CREATURE_RACE_KEY_INDEX_
