// Launch clicks and outside events: each fires its firework and, while the course runs,
// changes the points; the goal ends the course.
#include "course_script.h"

void C::Event(double number) {
    externalEvent = QelData(number);
    ActuEvFromExt(nullptr);
}

bool C::Launch(double number) {
    if (!surface) return false;
    if (!kBuild.goGuarded || Is(courseOutcome, -1)) Event(number);
    return true;
}

bool C::Go1(_UNIPARAM*) { return Launch(1); }
bool C::Go2(_UNIPARAM*) { return Launch(2); }
bool C::Go3(_UNIPARAM*) { return Launch(3); }
bool C::Go4(_UNIPARAM*) { return Launch(4); }
bool C::Go5(_UNIPARAM*) { return Launch(5); }
bool C::Go6(_UNIPARAM*) { return Launch(6); }
bool C::Go7(_UNIPARAM*) { return Launch(7); }
#if COURSE_IS_401
bool C::Go10(_UNIPARAM*) { return Launch(10); }
#endif

bool C::GoSortie(_UNIPARAM*) {
    if (!surface) return false;
    if (!kBuild.sortieGuarded || Is(courseOutcome, -1)) Event(20);
    return true;
}

bool C::OnClick(_UNIPARAM* p) {
    if (!surface) return false;
    if (Is(qel::Arg(p, 0), 1)) {
        AID_OBJECT_PILE.PileEntry(35, currentObject);
        if (qel::Arg(p, 2) == currentObject) Feu1(nullptr);
    }
    Feu1(nullptr);
    return true;
}

void C::RunBurst(int32_t n) {
    switch (n) {
        case 1: Feu1(nullptr); break;
        case 2: Feu2(nullptr); break;
        case 3: Feu3(nullptr); break;
        case 4: Feu4(nullptr); break;
        case 5: Feu5(nullptr); break;
        case 6: Feu6(nullptr); break;
        case 7: Feu7(nullptr); break;
        default: break;
    }
}

#if COURSE_IS_401
// Every event scores 1 point (event 5: 5) while the course runs; more than 80 points win.
bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    pointsPerEvent = kOne;
    const int32_t event = Case(externalEvent);
    if (event >= 1 && event <= 7) RunBurst(event);
    if (event == 5) pointsPerEvent = QelData(5.0);
    if (event == 10) {  // the cascade: firework 1 at once, 2 to 6 100 ms apart
        Feu1(nullptr);
        // Each burst it arms runs once (a count of 1): the bursts do not stop their own keys.
        const int32_t bursts[] = {kFeu2, kFeu3, kFeu4, kFeu5, kFeu6};
        for (int32_t k = 0; k < 5; ++k) lpi(STARTLOGIC, key(bursts[k]), 100.0 * (k + 1), 1, QelData());
    }
    if (Is(courseRunning, 1)) {
        coursePoints = coursePoints + pointsPerEvent;
        DrawPoints();
    }
    if (coursePoints > QelData(80.0)) {
        courseOutcome = kOne;
        AffichResult(nullptr);
    }
    return true;
}
#else
bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    pointsPerEvent = basePointsPerEvent;
    const int32_t event = Case(externalEvent);
    if (event >= 1 && event <= 7) RunBurst(event);
    switch (event) {
        case 5: pointsPerEvent = QelData(5.0) * pointsPerEvent; break;
        case 6: pointsPerEvent = QelData(-5.0) * pointsPerEvent; break;
        case 7: pointsPerEvent = kZero; break;
        default: break;
    }
    if (Is(courseRunning, 1)) {
        coursePoints = coursePoints + pointsPerEvent;
        if (coursePoints < kZero) coursePoints = kZero;
        if (coursePoints > pointsGoal - kOne) coursePoints = pointsGoal;
        DrawPoints();
    }
    if (coursePoints > pointsGoal - kOne) {
        courseOutcome = kOne;
        AffichResult(nullptr);
    }
    return true;
}
#endif
