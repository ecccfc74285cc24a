#pragma once
// The networked race on the situation base: players ride four mounts around one of three
// courses. Between races the start wait gathers the players in the start slots and counts
// down; at the start the gate opens and the set-up is published to the other players; during
// the race passes of the line count laps and the racers are ranked live along the track; at
// the end everyone is brought back, ranked for good with a tie-break, the winner's record is
// saved to the server, the losers are sent away and the next count-down begins.
//
// One source, two builds: situation_log_311b_200_1_10 and situation_log_311b_200_1_11
// (RACE_SECOND_BUILD=1): the second serves four attributes fewer, reads its table one record
// lower from its keys on, gives each lap 400 s, cycles other ambiences and has its own forms of
// InitCourse and nouveauLieu.
//
// The base's members play these roles in the race (the race's names, then the base's):
//   scratch scratchValue1     scratch2 scratchValue2     loopIndex pileIndex
//   pileAux pileSizeResult1   pileCount pileSizeResult2  displayObject pileElement
//   placeUser actionRequester placeNumber targetPlace    appliedPlaceNumber currentPlace
//   placeObject ambienceRequester  placeAmbience ambienceMode  ambiencePresetB placeAmbienceMode
//   ambiencePresetA actionArgument  ambienceTransitionSteps progressiveDuration
//   placeChangeFlag inOnLoad  loadedValue clockStamp  courseSoundRef workValue2
#include "qel/build.h"
#include "qel/script_list.h"
#include "race_routines.h"
#include "situation_log.h"

#ifndef RACE_SECOND_BUILD
#define RACE_SECOND_BUILD 0
#endif

// This level's entries 0 to 24, keyed at consecutive identifiers from kFirstScript: X a new
// script method, O an override of the base's. The other five follow (see kEntries).
#define RACE_NUMBERED_ENTRIES(X, O)                                                                     \
    X(OnLoadPerso) X(LogicActivatePerso) O(NewLieuMAJ) X(HideCourse) X(StopSound) X(InitParcours)        \
    X(ChronoAffich) X(ChronoRecalLocal) X(ActuJoueur) X(InitCourse) X(ToulMondeAuBercail)               \
    X(AffichRetourBercail) X(AttenteDepart) X(ResultatCourse) X(ClassementEnCourse) X(ActuBDD)          \
    X(AurevoirLooser) X(AccueilOK) X(CheckPitukai) X(AffichCheckPitukai) X(StopParticle) X(Gestion)     \
    X(OnEvent) O(ActuEvFromExt) X(GestionAmbiance)

#define RACE_KEY_INDEX_(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public Csituation_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    static constexpr bool kSecondBuild = RACE_SECOND_BUILD != 0;

    // Identifier-table indexes past the base's part (0 to 83); the second build has one unread
    // record fewer before its keys. OnLoad and OnSave hold the base's keys (60, 65).
    enum RaceIndex : int32_t {
        kCloseTarget = 84,  // the identifier Init keeps in closeTarget
        kFirstScript = kSecondBuild ? 86 : 87,
        kBeforeScripts_ = kFirstScript - 1,
        RACE_NUMBERED_ENTRIES(RACE_KEY_INDEX_, RACE_KEY_INDEX_)  // kOnLoadPerso ... kGestionAmbiance
        kOwnLogicActivate,
        kOwnRetour,
        kOwnNouveauLieu,
        kRaceKind,       // the class's kind
        kCourseSound,    // the sound HideCourse starts
        kResultsId,      // the results identifier NETSAVEPLAYERRESULTS is given
        kRaceTable,      // records the class reads
    };
    static_assert(kSecondBuild ? (kOnLoadPerso == 86 && kGestionAmbiance == 110 && kRaceKind == 114 && kRaceTable == 117)
                               : (kOnLoadPerso == 87 && kGestionAmbiance == 111 && kRaceKind == 115 && kRaceTable == 118));

    static constexpr double kLapTime = kSecondBuild ? 400 : 300;  // the time limits per lap, seconds
    static constexpr int32_t kShownAtStart = kSecondBuild ? 4 : 5;  // place-1 objects the local user sees

    RACE_NUMBERED_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    bool OnLoad(_UNIPARAM* p) override;
    bool OnSave(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool Retour(_UNIPARAM* p) override;
    bool nouveauLieu(_UNIPARAM* p) override;

    void InitialValues();

    // The level's members, in declaration order; AID_... is the member behind that attribute.
    QelData AID_4_577, AID_4_557, AID_4_591, AID_OBJECT_PILE, AID_4_30;
#if !RACE_SECOND_BUILD
    QelData AID_4_744, AID_4_745, AID_4_746, AID_4_747;
#endif
    QelData AID_4_690, AID_4_188, AID_4_189, AID_4_190, AID_1_567;
    QelData playerInfo1, playerInfo2, playerInfo3, playerInfo4, playerInfo5, playerResult;
    QelData racerIndex, auxValue, currentObject, currentSlot, netObject, spareValue1;
    QelData courseObject, courseAnimValue, logicTimerRef, spareValue2;
    QelData AID_1_494;
    QelData ambiencePhase;
    QelData AID_RANKING, AID_1_528, AID_PLAYER_SLOTS, AID_4_702, AID_4_264, AID_4_265, AID_4_193, AID_4_654;
    QelData AID_SHADOW_LIGHTS_2, AID_SHADOW_LIGHTS_1;
    QelData countdownA, countdownB, lapTimeLimitA, lapTimeLimitB, passMinInterval;
    QelData lapCountDefault, lapCountShort, lapCountLong, maxRacers, clockShiftA, clockShiftB;
    QelData skillStep, skillCap, lapTimeLimit, raceClock, slotCount, racerCount, previousRacerCount;
    QelData raceState, previousRaceState, startLaunched, lapCount, courseSoundHandle, spareValue3;
    QelData raceClockOrigin, spareSaved;
    QelData AID_1_192, AID_1_185;
    QelData firstLoserPlace;
    QelData AID_1_174;
    QelData eventFromObject;
    QelData AID_1_720, AID_1_721;

    // The members and keys the shared race routines work on.
    static const qel::shared::RaceParts<QEL_MODULE_CLASS> kRace;

private:
    void Start(int32_t keyIndex, const QelData& ms, QelData& variable);
    void Start(int32_t keyIndex, const QelData& ms);
    void Stop(int32_t keyIndex);
    void Publish(int32_t aid, const QelData& value, const QelData& index);
    void MoveGate(double height);  // the start gate's translation by `height` on the height axis
    // A course pile walked as the set-up does: each element shown (or not), updated, moved
    // 12000 down, updated and hidden.
    void SinkCourseElements(QelData& pile, bool showFirst);
};

#undef RACE_KEY_INDEX_
