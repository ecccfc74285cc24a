#pragma once
// The seven builds of the timed course: which form of each routine a build runs and with which
// constants. A build is chosen by COURSE_BUILD (qel_module DEFINITIONS); everything that differs
// between builds is in its row below, the rest is the script's.
#include <array>
#include <cstdint>

#define COURSE_82ARTIFICE 1
#define COURSE_X30203FIREWORKS 2
#define COURSE_401 3
#define COURSE_62B 4
#define COURSE_62 5
#define COURSE_102 6
#define COURSE_62A 7
#ifndef COURSE_BUILD
#define COURSE_BUILD COURSE_82ARTIFICE
#endif
// Build 401 has its own frame: 55 entries, no next level, no surprise, a fountain for firework 7.
#define COURSE_IS_401 (COURSE_BUILD == COURSE_401)
// The 62 family keeps its surprise's delay in surpriseDelay, the others in surpriseDuration.
#define COURSE_IS_62_FAMILY \
    (COURSE_BUILD == COURSE_62B || COURSE_BUILD == COURSE_62 || COURSE_BUILD == COURSE_102 || COURSE_BUILD == COURSE_62A)

namespace course {

// A size argument: the build's label size, number size, or a number of its own.
enum class Size : uint8_t { Label, Number, Fixed };
// What a display row shows: a text entry, the chronometer or the points.
enum class Shows : uint8_t { Text, Time, Points };

// One DISPLAYLABEL (a text) or DISPLAYNUMBER (the time or the points). A relative place is
// displayX / 100 + x and displayY / 100 + y.
struct Row {
    Shows shows;
    int32_t slot;
    int32_t text;
    Size size;
    double fixedSize;
    double colour;
    bool relative;
    double x, y;
    double style;
    double ms;
};

// A flight armed at the start signal: the firework, and its delay base + step × r.
struct Armed {
    int32_t firework;
    double base, step;
};

struct Display {
    std::array<Row, 2> time;    // drawn on every tick from count 0
    std::array<Row, 2> points;  // drawn with the time (or only at the start and on scoring), and on scoring
    bool pointsEveryTick;
    std::array<Row, 2> intro;  // count -8
    int32_t introRows;
    double countX, countY;  // the place of the count texts 17 to 19
    Size countSize;
    double countStyle;
    std::array<Armed, 6> flights;  // at the start signal, in order
    int32_t flightCount;
};

// The set-up of the scene (OnLoadPerso).
struct SetUp {
    bool fogOff, hideLights, takesTime;
    double camera8, camera10;  // SETCAMERA slots 8 and 10
    double rise;               // the camera carrier's move on the second axis; 0: none
    int32_t launchers;         // click callbacks on entries 34, 33, ... (7, or 6 without entry 28)
    bool ghosts;
};

// The result of a course (AffichResult, all builds but 401).
struct Result {
    double x, y;
    bool placesX;  // x is kept in scratchValue1 first
    Size size;
    double fixedSize;
    double styleLost, styleWon;
    double rewardOnWin;  // rewardPoints := this on a win; 0: untouched
    bool reportsScore, reportsTime;
    double offset53;  // the course time + this with page code 53; 0: not sent
    bool wonAsksNext;  // the next-level question follows a win, else the replay question
};

// Firework N: its burst's cue, delay to the next flight, its flight and what it shows.
struct Firework {
    int32_t cue;  // Son1 to Son5
    double delayBase, delayStep;
    double flightBase, flightStep;  // the distance base − step × r
    double duration;
    int32_t shows;  // 0 nothing; 466 or 478 the light of AID_1_466 or AID_1_478; else an object-pile entry
    bool hidesLightOnReset;
    bool parentsFirstEffect;  // the reset first gives the first effect the parent of AID_1_494
    double resetY;           // the first effect's place on its rocket
};

enum class SurpriseForm : uint8_t { Reference, Family62 };

struct Surprise {
    SurpriseForm form;
    double moveY;  // kind 3's move on the second axis
    bool secondDraw;  // kinds 2 and 3 give half their draws to kind 1
    Size size;
    double fixedSize, x, y, style;
};

struct CourseBuild {
    // Initial values.
    double pointsGoal, rewardPoints, timeLimit, rate7, rateNow7;
    SetUp setUp;
    bool resetsOutcome;  // InitCourse sets courseOutcome back to -1
    bool goGuarded;      // Go1 to Go7 act only while the course is under way
    bool sortieGuarded;  // GoSortie too
    Display display;
    Result result;
    double exitNo;        // Rejouer and NextNiveau, answer 0
    double nextYes;       // NextNiveau, answer 1
    int32_t nextQuestion;  // the text QuestionNext asks
    std::array<Firework, 7> fireworks;
    Surprise surprise;
};

inline constexpr int32_t QUESTION_REPLAY = 30095;
inline constexpr int32_t QUESTION_NEXT_LEVEL = 30093;

// The display rows of the reference course.
inline constexpr Row kClockCaption{Shows::Text, 11, 25, Size::Label, 0, 255, true, -0.1, 0.05, 0, 5000};
inline constexpr Row kClockNumber{Shows::Time, 6, 0, Size::Number, 0, 255, true, -0.05, 0, 0, 5000};
inline constexpr Row kPointsCaption{Shows::Text, 12, 26, Size::Label, 0, 255, true, 0.15, 0.05, 0, 5000};
inline constexpr Row kPointsNumber{Shows::Points, 10, 0, Size::Number, 0, 255, true, 0.2, 0, 0, 5000};
inline constexpr Row kIntroTitle{Shows::Text, 8, 20, Size::Label, 0, 16777215, false, 0.5, 0.93, 7, 9000};
inline constexpr Row kIntroText{Shows::Text, 9, 21, Size::Label, 0, 255, false, 0.2, 0.86, 0, 9000};

inline constexpr Display kReferenceDisplay{
    .time = {kClockCaption, kClockNumber},
    .points = {kPointsCaption, kPointsNumber},
    .pointsEveryTick = true,
    .intro = {kIntroTitle, kIntroText},
    .introRows = 2,
    .countX = 0.4,
    .countY = 0.8,
    .countSize = Size::Label,
    .countStyle = 0,
    .flights = {{{2, 3000, 30}, {3, 3000, 30}, {4, 3000, 30}, {5, 5000, 50}, {6, 5000, 50}, {7, 5000, 50}}},
    .flightCount = 6,
};

// The 62 family's first intro text stands at x 0.4 with style 0.
inline constexpr Display k62Display = [] {
    Display d = kReferenceDisplay;
    d.intro[0].x = 0.4;
    d.intro[0].style = 0;
    return d;
}();

inline constexpr Display k102Display{
    .time = {Row{Shows::Text, 11, 25, Size::Label, 0, 255, false, 0.4, 0.2, 8, 5000},
             Row{Shows::Time, 6, 0, Size::Number, 0, 16777215, false, 0.4, 0.15, 8, 5000}},
    .points = {Row{Shows::Text, 12, 26, Size::Label, 0, 255, false, 0.6, 0.2, 8, 5000},
               Row{Shows::Points, 10, 0, Size::Number, 0, 16777215, false, 0.6, 0.15, 8, 5000}},
    .pointsEveryTick = true,
    .intro = {Row{Shows::Text, 8, 20, Size::Label, 0, 16777215, false, 0.5, 0.93, 8, 9000},
              Row{Shows::Text, 9, 21, Size::Label, 0, 255, false, 0.5, 0.86, 8, 9000}},
    .introRows = 2,
    .countX = 0.5,
    .countY = 0.7,
    .countSize = Size::Fixed,
    .countStyle = 8,
    .flights = {{{2, 1000, 20}, {3, 1000, 20}, {4, 1000, 20}, {5, 3000, 30}, {6, 5000, 50}, {7, 5000, 50}}},
    .flightCount = 6,
};

inline constexpr Display k401Display{
    .time = {kClockCaption, kClockNumber},
    .points = {kPointsCaption, kPointsNumber},
    .pointsEveryTick = false,
    .intro = {Row{Shows::Text, 9, 21, Size::Label, 0, 255, false, 0.1, 0.9, 0, 9000}, kIntroText},
    .introRows = 1,
    .countX = 0.4,
    .countY = 0.8,
    .countSize = Size::Label,
    .countStyle = 0,
    .flights = {{{2, 3000, 30}, {3, 3000, 30}, {4, 3000, 30}, {5, 10000, 50}, {6, 3000, 30}, {0, 0, 0}}},
    .flightCount = 5,
};

inline constexpr SetUp kReferenceSetUp{true, true, false, 0, 2, 3000, 7, true};
inline constexpr SetUp k62SetUp{true, false, false, 0, 2, 3000, 7, true};

inline constexpr Result kReferenceResult{0.5, 0.85, false, Size::Label, 0, 7, 7, 0, true, true, 30000, true};
inline constexpr Result k62Result{0.13, 0.85, true, Size::Label, 0, 0, 0, 0, false, false, 0, true};

// Fireworks: cue, burst delay (base, step), flight (base, step, duration), shows, hides on
// reset, parents the first effect, the first effect's place on its rocket.
inline constexpr std::array<Firework, 7> kReferenceFireworks{{
    {5, 3000, 30, -16000, 90, 3, 0, false, true, -15000},
    {5, 3000, 30, -16000, 90, 3, 466, true, true, -15000},
    {1, 3000, 30, -16000, 90, 3, 0, false, true, -15000},
    {1, 3000, 30, -16000, 90, 3, 478, true, true, -15000},
    {2, 4000, 40, -16000, 90, 2, 0, false, true, -15000},
    {3, 5000, 50, -16000, 90, 1, 0, false, true, -15000},
    {4, 8500, 10, -16000, 90, 5, 0, false, true, -15000},
}};

// The 62 family: no light at 2 and 4, other flights, durations by build.
constexpr std::array<Firework, 7> Fireworks62(std::array<double, 7> durations) {
    std::array<Firework, 7> f = kReferenceFireworks;
    const double bases[7] = {-13000, -15000, -15000, -15000, -15000, -15000, -25000};
    const double steps[7] = {60, 2, 2, 2, 2, 2, 2};
    for (int n = 0; n < 7; ++n) {
        f[n].flightBase = bases[n];
        f[n].flightStep = steps[n];
        f[n].duration = durations[n];
        f[n].shows = 0;
        f[n].hidesLightOnReset = false;
    }
    return f;
}

inline constexpr Surprise kReferenceSurprise{SurpriseForm::Reference, -1000, false, Size::Label, 0, 0.1, 0.93, 0};
inline constexpr Surprise k62Surprise{SurpriseForm::Family62, -1000, false, Size::Label, 0, 0.1, 0.93, 0};

inline constexpr CourseBuild k82artifice{
    .pointsGoal = 60, .rewardPoints = 30, .timeLimit = 100, .rate7 = 60, .rateNow7 = 3,
    .setUp = kReferenceSetUp,
    .resetsOutcome = true, .goGuarded = true, .sortieGuarded = false,
    .display = kReferenceDisplay,
    .result = kReferenceResult,
    .exitNo = 8, .nextYes = 82, .nextQuestion = QUESTION_REPLAY,
    .fireworks = kReferenceFireworks,
    .surprise = kReferenceSurprise,
};

inline constexpr CourseBuild kX30203fireworks{
    .pointsGoal = 50, .rewardPoints = 30, .timeLimit = 100, .rate7 = 60, .rateNow7 = 3,
    .setUp = {false, false, false, 0, 2, 1000, 7, false},
    .resetsOutcome = false, .goGuarded = false, .sortieGuarded = false,
    .display = kReferenceDisplay,
    .result = {0.5, 0.85, false, Size::Label, 0, 7, 7, 0, false, true, 0, false},
    .exitNo = 30200, .nextYes = 82, .nextQuestion = QUESTION_REPLAY,
    .fireworks = [] {
        std::array<Firework, 7> f = kReferenceFireworks;
        const double durations[7] = {11, 9, 13, 8, 5, 1, 5};
        for (int n = 0; n < 7; ++n) {
            f[n].flightBase = -23000;
            f[n].flightStep = -70;
            f[n].duration = durations[n];
            f[n].hidesLightOnReset = false;
        }
        return f;
    }(),
    .surprise = {SurpriseForm::Reference, 1000, false, Size::Label, 0, 0.1, 0.93, 0},
};

inline constexpr CourseBuild k401{
    .pointsGoal = 0, .rewardPoints = 20, .timeLimit = 60, .rate7 = 2, .rateNow7 = 1,
    .setUp = {false, false, false, 100, 1, 0, 6, true},
    .resetsOutcome = true, .goGuarded = true, .sortieGuarded = false,
    .display = k401Display,
    .result = kReferenceResult,  // 401 grades its own result
    .exitNo = 4, .nextYes = 0, .nextQuestion = 0,
    .fireworks = {{
        {3, 3000, 30, -10000, 2, 5, 36, false, true, 0},
        {5, 3000, 30, -10000, 2, 5, 37, false, true, 0},
        {1, 3000, 30, -10000, 2, 5, 0, false, true, 0},
        {1, 3000, 30, -10000, 2, 5, 38, false, true, 0},
        {2, 10000, 50, -10000, 2, 2, 0, false, true, 0},
        {1, 3000, 30, -10000, 2, 5, 0, false, true, 0},
        {4, 0, 0, 0, 0, 0, 0, false, false, 0},  // the fountain: no flight, no reset
    }},
    .surprise = kReferenceSurprise,  // none
};

inline constexpr CourseBuild k62b{
    .pointsGoal = 100, .rewardPoints = 100, .timeLimit = 100, .rate7 = 60, .rateNow7 = 3,
    .setUp = k62SetUp,
    .resetsOutcome = true, .goGuarded = true, .sortieGuarded = false,
    .display = k62Display,
    .result = {0.13, 0.85, true, Size::Label, 0, 0, 0, 100, true, false, 20000, true},
    .exitNo = 6, .nextYes = 62, .nextQuestion = QUESTION_REPLAY,
    .fireworks = Fireworks62({3, 3, 3, 3, 2, 1, 5}),
    .surprise = k62Surprise,
};

inline constexpr CourseBuild k62{
    .pointsGoal = 60, .rewardPoints = 100, .timeLimit = 100, .rate7 = 60, .rateNow7 = 3,
    .setUp = k62SetUp,
    .resetsOutcome = false, .goGuarded = false, .sortieGuarded = false,
    .display = k62Display,
    .result = k62Result,
    .exitNo = 6, .nextYes = 621, .nextQuestion = QUESTION_NEXT_LEVEL,
    .fireworks = Fireworks62({5, 5, 5, 5, 4, 2, 10}),
    .surprise = {SurpriseForm::Family62, 2000, false, Size::Label, 0, 0.1, 0.93, 0},
};

inline constexpr CourseBuild k102{
    .pointsGoal = 50, .rewardPoints = 10, .timeLimit = 100, .rate7 = 60, .rateNow7 = 3,
    .setUp = {false, false, true, 0, 2, 1400, 7, true},
    .resetsOutcome = true, .goGuarded = true, .sortieGuarded = true,
    .display = k102Display,
    .result = {0.5, 0.8, true, Size::Fixed, 50, 0, 8, 0, true, false, 10000, true},
    .exitNo = 1, .nextYes = 102, .nextQuestion = QUESTION_REPLAY,
    .fireworks = [] {
        std::array<Firework, 7> f = Fireworks62({3, 3, 3, 3, 2, 1, 5});
        for (int n = 0; n < 5; ++n) {  // bursts 1 to 5 relaunch sooner, flights 1 to 5 are shorter
            f[n].delayBase = n < 4 ? 1000 : 9000;
            f[n].delayStep = n < 4 ? 20 : 30;
            f[n].flightBase = -7000;
            f[n].flightStep = n < 4 ? 10 : 2;
        }
        f[0].parentsFirstEffect = false;  // its own Feu1Stop
        f[6].flightBase = -7000;          // its own Feu7Start
        f[6].flightStep = 10;
        return f;
    }(),
    .surprise = {SurpriseForm::Family62, -1000, true, Size::Fixed, 50, 0.5, 0.72, 8},
};

inline constexpr CourseBuild k62a{
    .pointsGoal = 90, .rewardPoints = 100, .timeLimit = 100, .rate7 = 60, .rateNow7 = 3,
    .setUp = k62SetUp,
    .resetsOutcome = false, .goGuarded = false, .sortieGuarded = false,
    .display = k62Display,
    .result = k62Result,
    .exitNo = 6, .nextYes = 622, .nextQuestion = QUESTION_NEXT_LEVEL,
    .fireworks = Fireworks62({4, 4, 4, 4, 3, 2, 7}),
    .surprise = {SurpriseForm::Family62, 2000, false, Size::Label, 0, 0.1, 0.93, 0},
};

inline constexpr const CourseBuild* kBuilds[] = {&k82artifice, &kX30203fireworks, &k401, &k62b, &k62, &k102, &k62a};
inline constexpr const CourseBuild& kBuild = *kBuilds[COURSE_BUILD - 1];

}  // namespace course
