// The course's arrival: activation, the load that applies the place and sets the scene up, the
// arming of a course, and the change of place.
#include "course_script.h"
#include "place_return.h"
#include "scene_arrival.h"

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::ActivateScene(*this); }
bool C::LogicActivatePerso(_UNIPARAM*) { return surface != nullptr; }
bool C::OnLoad(_UNIPARAM*) { return qel::shared::LoadScene(*this); }
bool C::nouveauLieu(_UNIPARAM*) { return qel::shared::EnterPlace(*this, {&C::AID_4_577, &C::AID_4_557, 2, 2}); }
bool C::NewLieuMAJ(_UNIPARAM*) { return qel::shared::NoPlaceUpdate(*this); }
bool C::Retour(_UNIPARAM*) { return qel::shared::Retour(*this); }

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    constexpr const course::SetUp& s = kBuild.setUp;
    if constexpr (s.fogOff) lpi(FOGOFF);
    if constexpr (s.takesTime) {
        QelData loadWork;  // the time is taken and not read afterwards
        lpi(TIME, InOut(loadWork));
    }
    if constexpr (s.hideLights) {
        lpi(HIDE, InOut(ambienceLight3));
        lpi(HIDE, InOut(ambienceLight4));
    }
    AID_OBJECT_PILE.PileEntry(1, scratchValue1);  // the camera carrier
    lpi(SETCAMERA, scratchValue1, 0, 0, 0, scratchValue1, 0, 0, 100, s.camera8, 0, s.camera10, 0, 0);
    if constexpr (s.rise != 0)
        lpi(STARTANIMTRANSLATE, scratchValue1, 0, s.rise, 0, 15, 10, -1, QelData(), QelData());
    // The launchers on entries 34, 33, ... run Go1, Go3, Go4, Go5, Go2, Go6 (and Go7 on 28).
    constexpr int32_t kLaunchKeys[] = {kGo1, kGo3, kGo4, kGo5, kGo2, kGo6, kGo7};
    for (int32_t k = 0; k < s.launchers; ++k) {
        AID_OBJECT_PILE.PileEntry(34 - k, scratchValue1);
        lpi(CALLBACKONEVENT, scratchValue1, 0, 1, key(kLaunchKeys[k]), qel::Aid(aid::AID_CLICK),
            qel::Aid(aid::AID_CLICK_2));
    }
    if constexpr (s.ghosts) {
        for (pileCursor = QelData(2.0); pileCursor < QelData(36.0); pileCursor = pileCursor + kOne) {
            AID_OBJECT_PILE.PileEntry(Floor(pileCursor), currentObject);
            lpi(SETFANTOME, currentObject, -2, 0, 0, 1);
        }
    }
    InitCourse(nullptr);
    return true;
}

bool C::InitCourse(_UNIPARAM*) {
    if (!surface) return false;
    if constexpr (kBuild.resetsOutcome) courseOutcome = QelData(-1.0);
    chronoSeconds = chronoStart;
    coursePoints = kZero;
    for (int32_t n = 1; n <= kFireworks; ++n) Reset(n);
    Start(kChronoAffich, 1000);
    return true;
}
