// The sound cues, the seven fireworks (flight, burst and reset), the finale surprise that every
// burst of firework 7 opens, and build 401's fountain and camera-shake end.
#include "camera_shake.h"
#include "course_script.h"
#include "sound_cues.h"

// ---------------------------------------------------------------- sound cues

bool C::Son1(_UNIPARAM*) { return qel::shared::SoundCue(*this, cue1Busy, cueSoundHandle, kCueSound1, kSon1Stop); }
// Each cue passes its own busy flag and stop key, but all five share cueSoundHandle.
bool C::Son2(_UNIPARAM*) { return qel::shared::SoundCue(*this, cue2Busy, cueSoundHandle, kCueSound2, kSon2Stop); }
bool C::Son3(_UNIPARAM*) { return qel::shared::SoundCue(*this, cue3Busy, cueSoundHandle, kCueSound3, kSon3Stop); }
bool C::Son4(_UNIPARAM*) { return qel::shared::SoundCue(*this, cue4Busy, cueSoundHandle, kCueSound4, kSon4Stop); }
bool C::Son5(_UNIPARAM*) { return qel::shared::SoundCue(*this, cue5Busy, cueSoundHandle, kCueSound5, kSon5Stop); }
bool C::Son1Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, cue1Busy, kSon1Stop); }
bool C::Son2Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, cue2Busy, kSon2Stop); }
bool C::Son3Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, cue3Busy, kSon3Stop); }
bool C::Son4Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, cue4Busy, kSon4Stop); }
bool C::Son5Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, cue5Busy, kSon5Stop); }

// Turns the cue number of a build's firework row into a call; a number outside 1 to 5 plays
// nothing.
void C::RunCue(int32_t cue) {
    switch (cue) {
        case 1: Son1(nullptr); break;
        case 2: Son2(nullptr); break;
        case 3: Son3(nullptr); break;
        case 4: Son4(nullptr); break;
        case 5: Son5(nullptr); break;
        default: break;
    }
}

// ---------------------------------------------------------------- fireworks

namespace {
// Firework n's members and keys; its first effect is object-pile entry 3n − 1, its second and
// third 3n and 3n + 1, its rocket 38 + n.
struct Members {
    // Pointers to members let one Burst, Reset and Flight serve all the fireworks: the row picks
    // which rate, animation handle and keys they work on.
    QelData C::*rate;
    QelData C::*rateNow;
    QelData C::*anim;
    int32_t burst, reset, flight;
};
#if COURSE_IS_401
// The fountain has no flight, so its animation pointer is null and two keys are 0. Reset and
// Flight would dereference or use them and must not be called with 7 in this build.
#define COURSE_FIREWORK_7_ {&C::fireworkRate7, &C::fireworkRateNow7, nullptr, C::kFeu7, 0, 0}
#else
#define COURSE_FIREWORK_7_ {&C::fireworkRate7, &C::fireworkRateNow7, &C::fireworkAnim7, C::kFeu7, C::kFeu7Stop, C::kFeu7Start}
#endif
// Rows are found by n - 1, as in kBuild.fireworks, so both tables must keep the same firework
// order.
constexpr Members kMembers[7] = {
    {&C::fireworkRate1, &C::fireworkRateNow1, &C::fireworkAnim1, C::kFeu1, C::kFeu1Stop, C::kFeu1Start},
    {&C::fireworkRate2, &C::fireworkRateNow2, &C::fireworkAnim2, C::kFeu2, C::kFeu2Stop, C::kFeu2Start},
    {&C::fireworkRate3, &C::fireworkRateNow3, &C::fireworkAnim3, C::kFeu3, C::kFeu3Stop, C::kFeu3Start},
    {&C::fireworkRate4, &C::fireworkRateNow4, &C::fireworkAnim4, C::kFeu4, C::kFeu4Stop, C::kFeu4Start},
    {&C::fireworkRate5, &C::fireworkRateNow5, &C::fireworkAnim5, C::kFeu5, C::kFeu5Stop, C::kFeu5Start},
    {&C::fireworkRate6, &C::fireworkRateNow6, &C::fireworkAnim6, C::kFeu6, C::kFeu6Stop, C::kFeu6Start},
    COURSE_FIREWORK_7_,
};
#undef COURSE_FIREWORK_7_
constexpr double kUnchanged = -9999;
constexpr int32_t kLight3 = 466, kLight4 = 478;  // the lights of AID_1_466 and AID_1_478
// Firework 1 has effects 2 to 4 and rocket 39; firework 7 has effects 20 to 22 and rocket 45.
constexpr int32_t FirstEffect(int32_t n) { return 3 * n - 1; }
constexpr int32_t Rocket(int32_t n) { return 38 + n; }
}  // namespace

// Starts the cycle of a firework: the effects come on, Reset is armed to end them, and Flight is
// armed to send the rocket up again. n must be 1 to 7, as it indexes both tables unchecked.
bool C::Burst(int32_t n) {
    if (!surface) return false;
    const course::Firework& f = kBuild.fireworks[static_cast<size_t>(n - 1)];
    const Members& m = kMembers[n - 1];
    this->*m.rateNow = this->*m.rate;
    RunCue(f.cue);
    // currentObject is a shared cursor that PileEntry refills, so the entry must be fetched right
    // before each use.
    auto emit = [&](int32_t entry, const QelData& rate) {
        AID_OBJECT_PILE.PileEntry(entry, currentObject);
        lpi(FXSETPARAM, currentObject, 0, rate * QelData(1000.0), kUnchanged, kUnchanged, kUnchanged);
    };
    emit(FirstEffect(n), this->*m.rateNow);
    // The second and third effects get three times the rate: a rate of 60 sends 60000 to the first
    // and 180000 to each of the others.
    scratchValue1 = this->*m.rateNow * QelData(3.0);
    emit(FirstEffect(n) + 1, scratchValue1);
    emit(FirstEffect(n) + 2, scratchValue1);
    // The two light values must be tested before the general case, which would take 466 or 478 for
    // an object-pile entry.
    if (f.shows == kLight3) {
        lpi(SHOW, InOut(ambienceLight3));
    } else if (f.shows == kLight4) {
        lpi(SHOW, InOut(ambienceLight4));
    } else if (f.shows > 0) {
        AID_OBJECT_PILE.PileEntry(f.shows, currentObject);
        lpi(SHOW, InOut(currentObject));
    }
    // The reset comes 200 after the burst, well before the next flight, whose smallest base in the
    // build tables is 1000. A flight armed earlier than this would have its animation stopped by
    // the reset.
    Start(m.reset, 200);
    scratchValue1 = QelData(Random100());
    scratchValue1 = QelData(f.delayBase) + QelData(f.delayStep) * scratchValue1;
    Start(m.flight, scratchValue1);
#if !COURSE_IS_401
    // Kind 1 of the surprise launches fireworks 1 to 5 but not 7, so this call cannot lead back to
    // itself.
    if (n == 7) Surprise(nullptr);
#endif
    return true;
}

bool C::Reset(int32_t n) {
    if (!surface) return false;
    const course::Firework& f = kBuild.fireworks[static_cast<size_t>(n - 1)];
    const Members& m = kMembers[n - 1];
    // Only rows that show 466 or 478 may set hidesLightOnReset, since any value other than 466
    // hides ambienceLight4.
    if (f.hidesLightOnReset) lpi(HIDE, InOut(f.shows == kLight3 ? ambienceLight3 : ambienceLight4));
    // Each phase stops the key that armed it, so it runs once per arming.
    Stop(m.reset);
    if (f.parentsFirstEffect) {
        AID_OBJECT_PILE.PileEntry(FirstEffect(n), currentObject);
        lpi(SETPARENT, currentObject, AID_1_494);
    }
    for (int32_t entry = FirstEffect(n); entry <= FirstEffect(n) + 2; ++entry) {
        AID_OBJECT_PILE.PileEntry(entry, currentObject);
        lpi(FXSETPARAM, currentObject, 0, 0, kUnchanged, kUnchanged, kUnchanged);
    }
    AID_OBJECT_PILE.PileEntry(Rocket(n), currentObject);
    // The animation is stopped before the rocket is placed, so that it cannot go on moving the
    // rocket away from its starting position.
    lpi(STOPANIMPROC, currentObject, 9, InOut(this->*m.anim));
    lpi(SETPOSITION, currentObject, 3, 0, 0, -22000);
    // Parenting needs two objects at once, so the effect and its rocket are fetched into separate
    // members instead of currentObject. The position is set after the parent because resetY is a
    // place on the rocket.
    AID_OBJECT_PILE.PileEntry(FirstEffect(n), scratchChild);
    AID_OBJECT_PILE.PileEntry(Rocket(n), scratchParent);
    lpi(SETPARENT, scratchChild, scratchParent);
    lpi(SETPOSITION, scratchChild, 5, 0, f.resetY, 0);
    return true;
}

bool C::Flight(int32_t n) {
    if (!surface) return false;
    const course::Firework& f = kBuild.fireworks[static_cast<size_t>(n - 1)];
    const Members& m = kMembers[n - 1];
    Stop(m.flight);
    scratchValue1 = QelData(Random100());
    // The step is subtracted: base -16000 and step 90 with a draw of 50 give -20500, while a
    // negative step shortens the distance, as -23000 and -70 give -19500.
    scratchValue1 = QelData(f.flightBase) - QelData(f.flightStep) * scratchValue1;
    AID_OBJECT_PILE.PileEntry(Rocket(n), currentObject);
    // The handle is stored in the firework's own member, where Reset finds it to stop this
    // animation.
    lpi(STARTANIMTRANSLATE, currentObject, 0, 0, scratchValue1, f.duration, 10, -1, InOut(this->*m.anim), QelData());
    return true;
}

// Generates the three named methods of firework n, each a thin call into the shared routine.
#define COURSE_PHASES_(n)                                 \
    bool C::Feu##n(_UNIPARAM*) { return Burst(n); }       \
    bool C::Feu##n##Stop(_UNIPARAM*) { return Reset(n); } \
    bool C::Feu##n##Start(_UNIPARAM*) { return Flight(n); }
COURSE_PHASES_(1)
COURSE_PHASES_(2)
COURSE_PHASES_(3)
COURSE_PHASES_(4)
COURSE_PHASES_(5)
COURSE_PHASES_(6)
#if !COURSE_IS_401
COURSE_PHASES_(7)
#endif
#undef COURSE_PHASES_

template <class Each>
void C::ForEntries(int32_t first, int32_t last, Each each) {
    // The counter is the member pileIndex, so the callback must not change it or call ForEntries
    // again. Comparing with last + 1 includes the last entry: 23 to 27 visits five.
    for (pileIndex = QelData(first); pileIndex < QelData(last + 1.0); pileIndex = pileIndex + kOne) {
        AID_OBJECT_PILE.PileEntry(Floor(pileIndex), currentObject);
        each();
    }
}

#if COURSE_IS_401
// ---------------------------------------------------------------- the fountain

// Firework 7 of this build: three effects that nothing stops, cue 4 now and cue 2 1500 ms later.
bool C::Feu7(_UNIPARAM*) {
    if (!surface) return false;
    fireworkRateNow7 = fireworkRate7;
    Son4(nullptr);
    Start(kSoundFeu7, 1500);
    AID_OBJECT_PILE.PileEntry(20, currentObject);
    lpi(FXSETPARAM, currentObject, 0, fireworkRateNow7 * QelData(1000.0), kUnchanged, kUnchanged, kUnchanged);
    // The outer effects get twice the rate here, not three times as in Burst: a rate of 2 sends
    // 2000 to entry 20 and 4000 to entries 21 and 22.
    scratchValue1 = fireworkRateNow7 * QelData(2.0);
    for (int32_t entry : {21, 22}) {
        AID_OBJECT_PILE.PileEntry(entry, currentObject);
        lpi(FXSETPARAM, currentObject, 0, scratchValue1 * QelData(1000.0), kUnchanged, kUnchanged, kUnchanged);
    }
    return true;
}

bool C::SoundFeu7(_UNIPARAM*) { return qel::shared::DelayedCue(*this, &C::Son2, kSoundFeu7); }
bool C::StopCamVibr(_UNIPARAM*) {
    return qel::shared::StopCameraShake(*this, kStopCamVibr, qel::shared::kCourseShakeEnd);
}
#else
// ---------------------------------------------------------------- the surprise

bool C::Surprise(_UNIPARAM*) {
    if (!surface) return false;
    constexpr const course::Surprise& s = kBuild.surprise;
#if COURSE_IS_62_FAMILY
    // The 62 family: the kind is the floor of r / 26, and a surprise under way is not ended.
    surpriseDelay = QelData(7000.0);
    // The reference gives the code shared by both forms one name for the length, whichever member
    // holds it.
    QelData& length = surpriseDelay;
    Start(kFinSurprise, length);
    scratchValue1 = QelData(Random100());
    // A draw of 60 gives 60 / 26, about 2.3, and so kind 2. Draws below 26 give kind 0, and those
    // from 78 give kind 3.
    lpi(FLOOR, scratchValue1 / QelData(26.0), InOut(pileCursor));
    if constexpr (s.secondDraw) {  // kinds 2 and 3 keep half their draws
        if (pileCursor > kOne) {
            scratchValue1 = QelData(Random100());
            if (scratchValue1 < QelData(50.0)) pileCursor = kOne;
        }
    }
    const QelData& drawn = pileCursor;
#else
    QelData& length = surpriseDuration;
    // A surprise still under way is undone first. Without this, a second kind 0 would double
    // basePointsPerEvent again while only one halving followed, and the old end timer could cut
    // the new surprise short.
    if (surpriseKind > QelData(-1.0)) FinSurprise(nullptr);
    Start(kFinSurprise, length);
    scratchValue1 = QelData(Random100());
    if (scratchValue1 < QelData(35.0))
        surpriseKind = kZero;
    else if (scratchValue1 < QelData(70.0))
        surpriseKind = kOne;
    // This second test overrides the first: below 35 is kind 0, from 35 up to 69 kind 1, above 69
    // up to 85 kind 3, and above 85 kind 2. A draw of 69.5 is set to 1 above and ends as 3.
    if (scratchValue1 > QelData(85.0))
        surpriseKind = QelData(2.0);
    else if (scratchValue1 > QelData(69.0))
        surpriseKind = QelData(3.0);
    const QelData drawn = surpriseKind;
#endif
    auto caption = [&](double text) {
        ShowLabel(8, QelData(text), SizeOf(s.size, s.fixedSize), 16777215, QelData(s.x), QelData(s.y), s.style,
                  length);
    };
    // Kept as a local value, because the launches of kind 1 run the whole event path and change
    // shared members on the way.
    const int32_t kind = Case(drawn);
    switch (kind) {
        case 0:
            // Doubles what later events score until FinSurprise divides by 2 again; the two
            // factors must stay matched.
            basePointsPerEvent = basePointsPerEvent * QelData(2.0);
            ForEntries(23, 27, [&] { lpi(SHOW, InOut(currentObject)); });
            AID_OBJECT_PILE.PileEntry(35, currentObject);
            lpi(SHOW, InOut(currentObject));
            caption(29);
            break;
        case 1:
            // Going through Go1 to Go5 makes these launches score like clicks and obey the same
            // guard. Event 5 counts five times, so with the course running the five add nine times
            // basePointsPerEvent, up to the goal.
            Go1(nullptr);
            Go2(nullptr);
            Go3(nullptr);
            Go4(nullptr);
            Go5(nullptr);
            caption(30);
            break;
        case 2:
            ForEntries(30, 34, [&] { lpi(STARTANIMSCALE, currentObject, 200, 520, 200, 1, 2, 1, QelData(), QelData()); });
            caption(31);
            break;
        case 3:
            AID_OBJECT_PILE.PileEntry(36, currentObject);
            lpi(STARTANIMTRANSLATE, currentObject, 0, s.moveY, 0, 0.7, 10, 5, QelData(), QelData());
            caption(32);
            break;
        default: break;
    }
#if COURSE_IS_62_FAMILY
    // Stored so that FinSurprise knows what to undo; a value outside 0 to 3 leaves the earlier
    // kind in place.
    if (kind >= 0 && kind <= 3) surpriseKind = drawn;
#endif
    return true;
}

bool C::FinSurprise(_UNIPARAM*) {
    if (!surface) return false;
    // Also stops the timer when Surprise calls this early, so the end does not come a second time
    // for the same surprise.
    Stop(kFinSurprise);
    // Kind 1 has no case because its launches leave nothing to undo.
    switch (Case(surpriseKind)) {
        case 0:
            basePointsPerEvent = basePointsPerEvent / QelData(2.0);
            ForEntries(23, 27, [&] { lpi(HIDE, InOut(currentObject)); });
            AID_OBJECT_PILE.PileEntry(35, currentObject);
            lpi(HIDE, InOut(currentObject));
            break;
        case 2:
            ForEntries(30, 34, [&] { lpi(STARTANIMSCALE, currentObject, 400, 1048, 400, 1, 2, 1, QelData(), QelData()); });
            break;
        case 3:
            // The reference form ends a move with a scale of the object moved, read afresh.
            if constexpr (kBuild.surprise.form == course::SurpriseForm::Reference) {
                AID_OBJECT_PILE.PileEntry(36, currentObject);
                lpi(STARTANIMSCALE, currentObject, 200, 520, 200, 1, 2, 1, QelData(), QelData());
            }
            break;
        default: break;
    }
    // -1 marks that no surprise is under way, so another call undoes nothing and the points are
    // not halved twice.
    surpriseKind = QelData(-1.0);
    return true;
}
#endif
