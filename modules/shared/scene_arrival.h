#pragma once
// The arrival of a scene on the situation base and its change of place, as the timed course,
// the networked races and the fireworks show hold them: the activation that readies the place
// piles and the clock, the load that applies the current place and hands over to the scene's
// own set-up, and nouveauLieu, which keeps the place left and enters the new one. Each scene
// runs them from its own script methods with its own piles and constants, so the calls go
// through its own binding and reach its own overrides (LogicActivatePerso, nouveauLieu,
// OnLoadPerso).
//
// The base's members in these routines: actionRequester the user whose place changes,
// targetPlace its new place, currentPlace the place applied for the local user, ambienceRequester
// the current place's object, ambienceMode and placeAmbienceMode the ambience in force and the
// place's default one, inOnLoad the load marker, pileElement the working object, transitScenery
// the object of AID_1_344.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kLeavingPlace = 1000;  // the place number that leaves the situation

// LogicActivate: the place piles readied, the clock set from its start value, the scene
// objects hidden, then the scene's own activation.
template <class C>
bool ActivateScene(C& self) {
    if (!self.surface) return false;
    self.PileTracker(nullptr);
    self.chrono = qel::ByValue(self.clockStart);
    self.hideAll(nullptr);
    self.LogicActivatePerso(nullptr);
    return true;
}

// The load's first part: the clock taken and advanced, the four lights handed to the ambience,
// the current place entered again for the local user (marked as a load). A scene whose load then
// does more than LoadScene's runs it from its own OnLoad.
template <class C>
void LoadPlace(C& self) {
    self.lpi(qel::lpi::TIME, qel::InOut(self.clockStamp));
    self.circadien(nullptr);
    self.activeLight1 = qel::ByValue(self.ambienceLight1);
    self.activeLight2 = qel::ByValue(self.ambienceLight2);
    self.activeLight3 = qel::ByValue(self.ambienceLight3);
    self.activeLight4 = qel::ByValue(self.ambienceLight4);
    self.actionRequester = self.localUser;
    self.targetPlace = self.currentPlace;
    self.inOnLoad = QelData(1.0);
    self.nouveauLieu(nullptr);
    self.inOnLoad = QelData(0.0);
}

// OnLoad: LoadPlace, `restore` (what the scene brings back from its save pile, if anything),
// then the scene's own set-up.
template <class C, class Restore>
bool LoadScene(C& self, Restore restore) {
    if (!self.surface) return false;
    LoadPlace(self);
    restore();
    self.OnLoadPerso(nullptr);
    return true;
}

template <class C>
bool LoadScene(C& self) {
    return LoadScene(self, [] {});
}

// The place piles of a scene and what its place 1 shows: `defaultAmbiences` (AID_4_577) and
// `savedAmbiences` (AID_4_557) by place number; at place 1 an arriving user is attached to
// entry `anchor` of AID_4_496 and the local user sees entries 1 to `shown` of it.
template <class C>
struct Places {
    QelData C::*defaultAmbiences;
    QelData C::*savedAmbiences;
    int32_t anchor;
    int32_t shown;
};

// nouveauLieu: the local user's place left is kept (its object and ambience written back at
// its number, its object told 5 unless the place was 1000), then the place entered: place 1
// takes its ambience and tells its object 4, attaches the user outside a load and shows the
// place; place 1000 leaves the situation.
template <class C>
bool EnterPlace(C& self, const Places<C>& places) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    QelData& defaults = self.*places.defaultAmbiences;
    QelData& saved = self.*places.savedAmbiences;
    const bool local = self.actionRequester == self.localUser;
    auto keepPlace = [&] {
        self.lpi(SETPILEINDEX, qel::InOut(self.placeTrackers), self.currentPlace, self.ambienceRequester);
        self.lpi(SETPILEINDEX, qel::InOut(saved), self.currentPlace, self.ambienceMode);
    };
    if (local) {
        if (self.currentPlace == self.targetPlace) {
            keepPlace();
        } else {
            if (!(self.currentPlace == QelData(kLeavingPlace))) {
                keepPlace();
                if (!qel::IsFree(self.ambienceRequester)) {
                    qel::SetAttributeOf(self.surface, self.ambienceRequester, qel::aid::AID_ACTION, QelData(5.0));
                    self.ambienceRequester = qel::NoObject();
                }
            }
            self.currentPlace = self.targetPlace;
        }
    }
    const int32_t place = qel::Floor(self.targetPlace);
    switch (qel::Case(self.targetPlace)) {
        case 1:
            if (local) {
                defaults.PileEntry(place, self.placeAmbienceMode);
                self.ambienceMode = self.placeAmbienceMode;
                self.placeTrackers.PileEntry(place, self.ambienceRequester);
                if (!qel::IsFree(self.ambienceRequester)) {
                    qel::SetAttributeOf(self.surface, self.ambienceRequester, qel::aid::AID_ACTION, QelData(4.0));
                    saved.PileEntry(place, self.ambienceMode);
                }
                self.ModeAmbiance(nullptr);
            }
            self.hiddenObjects.PileEntry(places.anchor, self.pileElement);
            if (!(self.inOnLoad == QelData(1.0))) self.lpi(SETPARENT, self.actionRequester, self.pileElement);
            if (local) {
                for (int32_t k = 1; k <= places.shown; ++k) {
                    self.hiddenObjects.PileEntry(k, self.pileElement);
                    self.lpi(SHOW, qel::InOut(self.pileElement));
                }
                self.lpi(HIDE, qel::InOut(self.transitScenery));
            }
            break;
        case static_cast<int32_t>(kLeavingPlace):
            if (local) self.ChangementSituation(nullptr);
            break;
        default: break;
    }
    return true;
}

// NewLieuMAJ of these scenes: the base's place update has nothing to do here.
template <class C>
bool NoPlaceUpdate(C& self) {
    return self.surface != nullptr;
}

}  // namespace qel::shared
