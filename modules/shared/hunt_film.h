#pragma once
// The hunt scene's two short sequences. The preparation switches the celebration and time-out
// effects off and, half a second later, arms the win and restarts the instruction messages. The
// panoramic view takes the camera from the player after a win or a time-out: the film camera is
// put on the controller and aimed at the film target, handed to a turning support 3 s later, and
// at the film's end the messages restart and the camera comes back to the player, once per film
// counted (the shared camera return). A scene names its members once:
//
//   constexpr qel::shared::HuntPanorama<C> kPanorama{
//       .shots = {.count = &C::cameraPushCount, .eye = &C::panoramaCamera, .target = &C::panoramaTarget,
//                 .holdTime = &C::panoramaDuration, .loopIndex = &C::loopIndex, .returnKey = 21,
//                 .settings = qel::shared::kHuntFilmSettings, .returnSettings = qel::shared::kHuntReturnSettings},
//       .objects = &C::objectPile, .controller = &C::controller, .holder = &C::currentObject,
//       .muted = &C::messagesMuted, .messageNumber = &C::messageNumber};
//   constexpr qel::shared::HuntPreparation<C> kPreparation{.objects = &C::objectPile,
//       .holder = &C::currentObject, .armed = &C::readyFlag, .messageNumber = &C::messageNumber};
//   bool C::Preparation(_UNIPARAM*) { return qel::shared::Preparation(*this, kPreparation); }
//   bool C::filmePanoramique(_UNIPARAM*) { return qel::shared::FilmPanorama(*this, kPanorama); }
//   bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, kPanorama.shots); }
#include <cstdint>

#include "QelData.h"
#include "hunt_scene.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_camera_shots.h"

namespace qel::shared {

// SETCAMERA's last five values while the film camera films, and when the camera comes back.
inline constexpr CameraSettings kHuntFilmSettings{1, 0, 1, 3, 0};
inline constexpr CameraSettings kHuntReturnSettings{1, 0, 2, 3, 0};

inline constexpr double kHuntSupportDelay = 3000;      // ms until the support carries the camera
inline constexpr double kHuntPreparationDelay = 501;   // ms until the win is armed again
inline constexpr int32_t kHuntPreparedEffects[] = {3, 4, 5, 21};  // switched off, in this order

template <class C>
struct HuntPanorama {
    // The films and their returns: .count counts the films not yet returned, .eye is the film
    // camera, .target what it looks at, .holdTime the film's duration in ms.
    ScriptedShots<C> shots;
    QelData C::*objects;        // AID_OBJECT_PILE
    QelData C::*controller;     // AID_CONTROLLER: the film camera is put on it first
    QelData C::*holder;         // takes the support from the object pile
    QelData C::*muted;          // the messages muted from a win until its film ends
    QelData C::*messageNumber;  // the message Messages shows next
    HuntKeys keys{};
};

template <class C>
struct HuntPreparation {
    QelData C::*objects;
    QelData C::*holder;         // takes each effect from the object pile
    QelData C::*armed;          // 1: a win may be declared
    QelData C::*messageNumber;
    HuntKeys keys{};
};

// The film camera on the controller, aimed at the film target; the support takes it over 3 s
// later and the film ends after its duration.
template <class C>
bool FilmPanorama(C& self, const HuntPanorama<C>& r) {
    return TakeShot(self, r.shots, r.keys.filmePanoramique, r.keys.finPanoramique, [&] {
        self.lpi(qel::lpi::SETPARENT, self.*r.shots.eye, self.*r.controller);
        StartAfter(self, r.keys.launchRotCamera, QelData(kHuntSupportDelay));
    });
}

template <class C>
bool LaunchRotCamera(C& self, const HuntPanorama<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.keys.launchRotCamera));
    (self.*r.objects).PileEntry(kHuntFilmSupport, self.*r.holder);
    self.lpi(qel::lpi::SETPARENT, self.*r.shots.eye, self.*r.holder);
    return true;
}

// The end of the film: the messages speak again from the instructions and the camera comes back.
template <class C>
bool EndPanorama(C& self, const HuntPanorama<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.keys.finPanoramique));
    self.*r.muted = QelData(0.0);
    self.*r.messageNumber = QelData(static_cast<double>(kHuntInstructions));
    self.Messages(nullptr);
    self.retourCameraJoueur(nullptr);
    return true;
}

// What a win and a time-out do before they film: the film camera and the target set, the film's
// duration given, and the film started at once.
template <class C>
void StartPanorama(C& self, const HuntPanorama<C>& r, double durationMs) {
    (self.*r.objects).PileEntry(kHuntFilmCamera, self.*r.shots.eye);
    self.*r.shots.target = qel::ByValue(self.*r.controller);
    self.*r.shots.holdTime = QelData(durationMs);
    self.filmePanoramique(nullptr);
}

template <class C>
bool Preparation(C& self, const HuntPreparation<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.keys.preparation));
    for (int32_t entry : kHuntPreparedEffects) HuntEffectRate(self, self.*r.objects, entry, self.*r.holder, 0);
    StartAfter(self, r.keys.finPreparation, QelData(kHuntPreparationDelay));
    return true;
}

template <class C>
bool EndPreparation(C& self, const HuntPreparation<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.keys.finPreparation));
    self.*r.armed = QelData(1.0);
    self.*r.messageNumber = QelData(static_cast<double>(kHuntInstructions));
    self.Messages(nullptr);
    return true;
}

}  // namespace qel::shared
