#pragma once
// The timed course on the situation base: launch clicks fire seven fireworks and score points
// against a chronometer; after a ten-second countdown the course runs until the points reach
// the goal or the time runs out, the result is shown and reported to the web page, and a
// question asks whether to play again or to go on. Every burst of firework 7 opens a surprise.
//
// One source, seven builds (situation_log_200_1_82artifice, _x30203fireworks, _401, _62b, _62,
// _102, _62a): COURSE_BUILD (qel_module DEFINITIONS) picks the build's row of course_builds.h,
// which says which form of each routine it runs and with which constants. Build 401 has a frame
// of its own: a graded course, one question, a cascade of fireworks and a fountain for firework 7.
//
// The base's members play these roles in the course (the course's names, then the base's):
//   situationKid closeTarget      newPlace targetPlace         loadingFlag inOnLoad
//   scratch1 scratchValue1        scratch2 scratchValue2       loopCounter pileIndex
//   actionActor actionRequester   placeObject ambienceRequester  workObject pileElement
//   placeAmbience ambienceMode    defaultAmbience placeAmbienceMode  timeReference clockStamp
//   cinemaActive inCinema         fogAnimHandle fogAnim
// The course keeps its own loop index in pileCursor, apart from the base's pileIndex.
#include "course_builds.h"
#include "qel/build.h"
#include "qel/script_list.h"
#include "situation_log.h"

#define COURSE_SONS_(X) \
    X(Son1) X(Son1Stop) X(Son2) X(Son2Stop) X(Son3) X(Son3Stop) X(Son4) X(Son4Stop) X(Son5) X(Son5Stop)
#define COURSE_FEUX6_(X) X(Feu1) X(Feu2) X(Feu3) X(Feu4) X(Feu5) X(Feu6)
#define COURSE_STOPS6_(X) X(Feu1Stop) X(Feu2Stop) X(Feu3Stop) X(Feu4Stop) X(Feu5Stop) X(Feu6Stop)
#define COURSE_STARTS6_(X) X(Feu1Start) X(Feu2Start) X(Feu3Start) X(Feu4Start) X(Feu5Start) X(Feu6Start)

// This level's entries keyed at consecutive identifiers from 85, in order: X a new script
// method, O an override of the base's. OnLoad, LogicActivate, Retour and nouveauLieu follow.
#if COURSE_IS_401
#define COURSE_NUMBERED_ENTRIES(X, O)                                                                       \
    X(OnLoadPerso) X(InitCourse) X(AffichResult) X(initResult) X(ChronoAffich) X(Question) X(Rejouer)      \
    X(Go10) X(Go1) X(Go3) X(Go4) X(Go5) X(Go2) X(Go6) X(Go7) X(GoSortie) X(LogicActivatePerso) X(OnClick) \
    O(NewLieuMAJ) O(ActuEvFromExt) COURSE_SONS_(X) COURSE_FEUX6_(X) COURSE_STOPS6_(X) COURSE_STARTS6_(X)  \
    X(Feu7) X(SoundFeu7) X(StopCamVibr)
#else
#define COURSE_NUMBERED_ENTRIES(X, O)                                                                        \
    X(OnLoadPerso) X(InitCourse) X(AffichResult) X(initResult) X(ChronoAffich) X(QuestionRejouer) X(Rejouer) \
    X(QuestionNext) X(NextNiveau) X(Go1) X(Go3) X(Go4) X(Go5) X(Go2) X(Go6) X(Go7) X(GoSortie)              \
    X(LogicActivatePerso) X(OnClick) O(NewLieuMAJ) O(ActuEvFromExt) COURSE_SONS_(X) COURSE_FEUX6_(X) X(Feu7) \
    COURSE_STOPS6_(X) X(Feu7Stop) COURSE_STARTS6_(X) X(Feu7Start) X(Surprise) X(FinSurprise)
#endif

#define COURSE_KEY_INDEX_(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public Csituation_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    static constexpr bool kIs401 = COURSE_IS_401;

    // Identifier-table indexes past the base's part (0 to 83). OnLoad holds the base's key (60).
    enum CourseIndex : int32_t {
        kSituationId = 84,  // the identifier Init keeps in closeTarget
        kBeforeScripts_ = 84,
        COURSE_NUMBERED_ENTRIES(COURSE_KEY_INDEX_, COURSE_KEY_INDEX_)  // kOnLoadPerso 85 ...
        kOwnLogicActivate,
        kOwnRetour,
        kOwnNouveauLieu,
        kCourseKind,  // the class's kind
        kLostSound,   // a lost course
        kWonSound1,   // a won course, then
        kWonSound2,
        kStartSound,   // the start signal
        kCourseSound,  // the course sound, from the start signal to the result
        kCueSound1,    // the sounds of the cues (401: of cues 1, 2, 3 and 5; cue 4 plays kWonSound1)
        kCueSound2,
        kCueSound3,
#if !COURSE_IS_401
        kCueSound4,
#endif
        kCueSound5,
        kCourseTable,  // records the class reads
    };
#if COURSE_IS_401
    static_assert(kStopCamVibr == 135 && kOwnNouveauLieu == 138 && kCourseKind == 139 && kCourseTable == 149);
#else
    static_assert(kFinSurprise == 138 && kOwnNouveauLieu == 141 && kCourseKind == 142 && kCourseTable == 153);
#endif
#if COURSE_IS_401
    static constexpr int32_t kCueSound4 = kWonSound1;
    static constexpr int32_t kFireworks = 6;  // with a reset and a flight; firework 7 is a fountain
#else
    static constexpr int32_t kFireworks = 7;
#endif

    static constexpr const course::CourseBuild& kBuild = course::kBuild;

    COURSE_NUMBERED_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    bool OnLoad(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool Retour(_UNIPARAM* p) override;
    bool nouveauLieu(_UNIPARAM* p) override;

    void InitialValues();

    // The level's members, in declaration order; AID_... is the member behind that attribute.
    QelData AID_4_577, AID_4_557, AID_OBJECT_PILE, AID_1_494;
    QelData scratchChild, scratchParent, countdown;
#if COURSE_IS_62_FAMILY
    QelData surpriseDelay;
#endif
    QelData pileCursor, resultTextNumber, cueSoundHandle, currentObject, courseMusicHandle;
    QelData fireworkRate1, fireworkRateNow1, fireworkRate2, fireworkRateNow2, fireworkRate3, fireworkRateNow3;
    QelData fireworkRate4, fireworkRateNow4, fireworkRate5, fireworkRateNow5, fireworkRate6, fireworkRateNow6;
    QelData fireworkRate7, fireworkRateNow7;
    QelData cue1Busy, cue2Busy, cue3Busy, cue4Busy, cue5Busy;
    QelData AID_CLICK, AID_CLICK_2;
    QelData chronoSeconds, chronoStart, timeLimit;
#if !COURSE_IS_401
    QelData pointsGoal;
#endif
    QelData courseOutcome, numberSize, labelSize, displayX, displayY, rewardPoints, coursePoints;
    QelData fireworkAnim1, fireworkAnim2, fireworkAnim3, fireworkAnim4, fireworkAnim5, fireworkAnim6;
#if !COURSE_IS_401
    QelData fireworkAnim7;
#endif
    QelData courseRunning, pointsPerEvent;
#if !COURSE_IS_401
    QelData basePointsPerEvent;
#endif
    QelData resultShown;
#if !COURSE_IS_401
    QelData surpriseKind;
#endif
#if !COURSE_IS_401 && !COURSE_IS_62_FAMILY
    QelData surpriseDuration;
#endif

private:
    void Start(int32_t keyIndex, const QelData& ms);
    void Stop(int32_t keyIndex);
    void Sound(int32_t soundIndex, double volume, double slot4, double slot6);
    QelData SizeOf(course::Size size, double fixed) const;
    void Draw(const course::Row& row);  // one DISPLAYLABEL or DISPLAYNUMBER of a display table
    void DrawPoints();
    void ShowLabel(int32_t slot, const QelData& text, const QelData& size, double colour, const QelData& x,
                   const QelData& y, double style, const QelData& ms);
    void Report(double code, const QelData& value);
    void Event(double number);  // externalEvent := number, then ActuEvFromExt
    bool Launch(double number);  // Go1 to Go7: an event, unless the build waits for a course under way
    // The three phases of firework n (1 to 7).
    bool Burst(int32_t n);
    bool Reset(int32_t n);
    bool Flight(int32_t n);
    void RunCue(int32_t cue);
    void RunBurst(int32_t n);
    // The objects of the surprise: each entry read into currentObject, then the call.
    template <class Each>
    void ForEntries(int32_t first, int32_t last, Each each);
};

#undef COURSE_KEY_INDEX_
