// The course chronometer, the result with its page reports, and the questions that follow.
#include "course_script.h"
#include "exit_questions.h"

namespace {
// These page codes go with what Report sends: 7 carries rewardPoints, 41 the plain course time, 53
// the course time plus an offset, and 5 the exit value of a declined replay.
constexpr double kCodeScore = 7, kCodeTime = 41, kCodeTimeOffset = 53, kCodeExit = 5;
}  // namespace

// Each call moves chronoSeconds up by one. Below zero it is the countdown, from zero on it is the
// course time, so one counter drives the intro, the start signal and the time limit.
bool C::ChronoAffich(_UNIPARAM*) {
    if (!surface) return false;
    constexpr const course::Display& d = kBuild.display;
    // Cleared on every tick and set again only from count 0, so an event during the countdown
    // still fires its firework but scores nothing in ActuEvFromExt.
    courseRunning = kZero;
    chronoSeconds = chronoSeconds + kOne;
    if (chronoSeconds >= kZero) {
        courseRunning = kOne;
        for (const course::Row& row : d.time) Draw(row);
        if constexpr (d.pointsEveryTick) DrawPoints();
    }
    countdown = -chronoSeconds;
    scratchValue1 = QelData(d.countX);
    scratchValue2 = QelData(d.countY);
    auto countText = [&](double text, double ms) {
        ShowLabel(7, QelData(text), SizeOf(d.countSize, 60), 255, scratchValue1, scratchValue2, d.countStyle,
                  QelData(ms));
    };
    // With chronoSeconds at -8 the countdown is 8 and the intro is drawn. After the start it turns
    // negative and no case matches, so the start signal is given once per countdown.
    switch (Case(countdown)) {
        case 8:
            coursePoints = kZero;
            for (int32_t k = 0; k < d.introRows; ++k) Draw(d.intro[static_cast<size_t>(k)]);
            break;
        case 6: countText(17, 2500); break;
        case 3: countText(18, 2500); break;
        case 0: {  // the start signal
            Sound(kStartSound, 100, 0, 0);
            lpi(SOUNDSTART2, key(kCourseSound), 50, 50, 95, 1, 0, 2000, InOut(courseMusicHandle));
            countText(19, 2000);
            // -1 means under way: the guarded Go methods launch only on this value, and
            // AffichResult shows no result for it.
            courseOutcome = QelData(-1.0);
            coursePoints = kZero;
            Feu1Start(nullptr);
            // The leading 0 is a filler that lets a firework's number index its key directly.
            // Build 401 has no entry for 7, so its flights must not name that firework.
            constexpr int32_t kFlights[] = {0, kFeu1Start, kFeu2Start, kFeu3Start, kFeu4Start, kFeu5Start, kFeu6Start,
#if !COURSE_IS_401
                                            kFeu7Start
#endif
            };
            for (int32_t k = 0; k < d.flightCount; ++k) {
                const course::Armed& a = d.flights[static_cast<size_t>(k)];
                scratchValue1 = QelData(Random100());
                // Base 3000 and step 30 with a draw of 50 give a delay of 4500. The random part
                // keeps the flights from leaving together.
                scratchValue1 = QelData(a.base) + QelData(a.step) * scratchValue1;
                Start(kFlights[a.firework], scratchValue1);
            }
            if constexpr (!d.pointsEveryTick) DrawPoints();
            break;
        }
        default: break;
    }
    // With a limit of 100, the tick that reaches 100 ends the course. The outcome has to be set
    // before the call, because AffichResult chooses its branch by it.
    if (chronoSeconds > timeLimit - kOne) {
        courseOutcome = kZero;
        AffichResult(nullptr);
    }
    return true;
}

#if COURSE_IS_401
// Every result is graded, reported and followed by the replay question.
bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    // resultShown bars a second result until initResult clears it. Further events with the points
    // still above the goal call this method again, and would otherwise repeat sounds and reports.
    if (!Is(resultShown, 0)) return true;
    Stop(kChronoAffich);
    Start(kQuestion, 1000);
    lpi(SOUNDSTOP, InOut(courseMusicHandle));
    resultTextNumber = kZero;
    scratchValue1 = QelData(0.13);
    scratchValue2 = QelData(0.9);
    switch (Case(courseOutcome)) {
        case 0: {
            Sound(kLostSound, 100, 0, 0);
            // Running out of time is still graded: 60 points or more give text 23 and a reward of
            // 5, while 59 give text 22 and a reward of 1.
            const bool good = coursePoints >= QelData(60.0);
            resultTextNumber = QelData(good ? 23.0 : 22.0);
            rewardPoints = QelData(good ? 5.0 : 1.0);
            break;
        }
        case 1:
            Sound(kWonSound1, 100, 0, 0);
            Sound(kWonSound2, 100, 0, 1000);
            resultTextNumber = QelData(24.0);
            rewardPoints = QelData(20.0);
            break;
        default: break;
    }
    ShowLabel(9, resultTextNumber, labelSize, 255, scratchValue1, scratchValue2, 0, QelData(5000.0));
    Report(kCodeScore, rewardPoints);
    // The offset is added to the member itself, so a course time of 45 is sent as 40045 and
    // chronoSeconds no longer holds the plain time afterwards.
    chronoSeconds = chronoSeconds + QelData(40000.0);
    Report(kCodeTimeOffset, chronoSeconds);
    resultShown = kOne;
    Start(kinitResult, 3000);
    return true;
}

bool C::Question(_UNIPARAM*) { return qel::shared::LanceRejouer(*this, kQuestion, kRejouer); }
#else
bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    constexpr const course::Result& r = kBuild.result;
    if (!Is(resultShown, 0)) return true;
    Stop(kChronoAffich);
    lpi(SOUNDSTOP, InOut(courseMusicHandle));
    resultTextNumber = kZero;
    if constexpr (r.placesX) scratchValue1 = QelData(r.x);
    scratchValue2 = QelData(r.y);
    auto label = [&](double style) {
        ShowLabel(9, resultTextNumber, SizeOf(r.size, r.fixedSize), 255, r.placesX ? scratchValue1 : QelData(r.x),
                  scratchValue2, style, QelData(10000.0));
    };
    switch (Case(courseOutcome)) {
        case 0:
            Sound(kLostSound, 100, 0, 0);
            resultTextNumber = QelData(23.0);
            label(r.styleLost);
            Start(kQuestionRejouer, 1000);
            break;
        case 1:
            Sound(kWonSound1, 100, 0, 0);
            Sound(kWonSound2, 100, 0, 1000);
            resultTextNumber = QelData(24.0);
            // The reward must be in place before the score report below, which sends rewardPoints
            // and not coursePoints.
            if constexpr (r.rewardOnWin != 0) rewardPoints = QelData(r.rewardOnWin);
            label(r.styleWon);
            if constexpr (r.reportsScore) Report(kCodeScore, rewardPoints);
            // The plain time has to go out before the offset is added. With an offset of 30000, a
            // time of 63 is sent as 63 here and then as 30063 with code 53.
            if constexpr (r.reportsTime) Report(kCodeTime, chronoSeconds);
            if constexpr (r.offset53 != 0) {
                chronoSeconds = chronoSeconds + QelData(r.offset53);
                Report(kCodeTimeOffset, chronoSeconds);
            }
            Start(r.wonAsksNext ? kQuestionNext : kQuestionRejouer, 1000);
            break;
        default: break;  // no outcome: nothing shown, the period without a second result still runs
    }
    resultShown = kOne;
    Start(kinitResult, 3000);
    return true;
}

bool C::QuestionRejouer(_UNIPARAM*) { return qel::shared::LanceRejouer(*this, kQuestionRejouer, kRejouer); }

bool C::QuestionNext(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kQuestionNext);
    return qel::shared::QuestionSortir(*this, kBuild.nextQuestion, kNextNiveau);
}

bool C::NextNiveau(_UNIPARAM* p) { return qel::shared::Rejouer(*this, p, kBuild.exitNo, kBuild.nextYes); }
#endif

// Started 3000 after a result, this reopens AffichResult and stops its own key, so it runs once
// per result.
bool C::initResult(_UNIPARAM*) {
    if (!surface) return false;
    resultShown = kZero;
    Stop(kinitResult);
    return true;
}

// Yes replays the course here; no reports the build's exit value.
bool C::Rejouer(_UNIPARAM* p) {
    if (!surface) return false;
    switch (qel::shared::AnswerOf(p)) {
        case 0: Report(kCodeExit, QelData(kBuild.exitNo)); break;
        case 1: InitCourse(nullptr); break;
        default: break;
    }
    return true;
}
