#pragma once
// The Pibuo's slap, which every Pibuo holds over its own members and keys: its watch (Attaque,
// every 803 ms or so) slaps a local player who comes nearer than its reach, 400 unless the Pibuo
// gives its own (Baffe): the walk stops, the slap animation plays at half speed while the camera
// cuts to the Pibuo and shakes, the sound comes at 500 ms (BruitBaffe) and at 800 ms the camera
// returns and the watch starts again (the first part of BaffeFin); the fuller Pibuos then put the
// player, or the mount it rides, back on a fixed element and walk off towards their return target
// (BaffeFin).
//
//   constexpr qel::shared::Slap<C> kSlap{.attaqueKey = C::kAttaque, ...};
//   bool C::Attaque(_UNIPARAM*) { return qel::shared::Attaque(*this, kSlap); }
//   bool C::Baffe(_UNIPARAM*) { return qel::shared::Baffe(*this, kSlap); }
#include <cstdint>

#include "QelData.h"
#include "creature_walk.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_placement.h"

namespace qel::shared {

inline constexpr double kSlapReach = 400;       // the usual reach of the slap
inline constexpr double kSlapWatch = 803;       // ms between two looks after a slap
inline constexpr double kSlapAnimation = 21;    // entry of the animation pile
inline constexpr double kSlapSpeed = 0.5;
inline constexpr double kSlapEnd = 800;         // ms
inline constexpr double kSlapSoundDelay = 500;  // ms

template <class C>
struct Slap {
    int32_t attaqueKey, bougeFinKey, baffeFinKey, bruitBaffeKey;
    int32_t soundIndex;      // identifier index of the slap sound
    QelData C::*avatar;      // the local player's avatar
    QelData C::*distance;    // its distance, measured by the watch
    QelData C::*number, C::*speed, C::*repeat, C::*handle;  // the body animation (Bouge's members)
    QelData C::*animations;  // the animation pile
    QelData C::*identifier;  // takes the slap animation's identifier; by-reference slot of the timers
    double reach = kSlapReach;  // a player strictly nearer is slapped
};

// The watch: a player nearer than the reach is slapped, where the Pibuo may slap at all.
template <class C>
bool Attaque(C& self, const Slap<C>& r, bool maySlap = true) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::GETDISTANCE2D, qel::OwnObject(self), self.*r.avatar, qel::InOut(self.*r.distance));
    if (maySlap && self.*r.distance < QelData(r.reach)) self.Baffe(nullptr);
    return true;
}

template <class C>
bool Baffe(C& self, const Slap<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.attaqueKey));  // no second slap before this one ends
    self.FinMarche(nullptr);
    self.*r.number = QelData(kSlapAnimation);
    self.*r.speed = QelData(kSlapSpeed);
    self.*r.repeat = QelData(1.0);
    (self.*r.animations).PileEntry(qel::Floor(self.*r.number), self.*r.identifier);
    self.lpi(STARTANIM, self.*r.identifier, self.*r.speed, 0, 1, self.*r.repeat, 0, qel::InOut(self.*r.handle),
             self.key(r.bougeFinKey));
    const QelData own = qel::OwnObject(self);
    self.lpi(SETCAMERA, own, 0, 150, 300, own, 0, 200, 0, 0.00001, 0, 2, 0, 0);
    self.lpi(SETCAMVIBRPARAMS, 5, 60, 0);
    self.lpi(STARTLOGIC, self.key(r.baffeFinKey), kSlapEnd, -1, qel::InOut(self.*r.identifier));
    self.lpi(STARTLOGIC, self.key(r.bruitBaffeKey), kSlapSoundDelay, -1, qel::InOut(self.*r.identifier));
    return true;
}

template <class C>
bool BruitBaffe(C& self, const Slap<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.bruitBaffeKey));
    self.lpi(qel::lpi::SOUNDSTART2, self.key(r.soundIndex), 50, 50, 100, 0, 0, 0, QelData());
    return true;
}

// The first part of every slap's end: the watch again, the shake stopped, the default camera.
template <class C>
void EndSlapCamera(C& self, const Slap<C>& r) {
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.baffeFinKey));
    self.lpi(STARTLOGIC, self.key(r.attaqueKey), kSlapWatch, -1, qel::InOut(self.*r.identifier));
    self.lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    self.lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, 0.1, 0, 2, 0, 0);
}

// Where the roaming Pibuo puts its victim and where it walks after the slap.
template <class C>
struct SlapReturn {
    QelData C::*victim;       // the mount the player rides, or the player
    QelData C::*destination;  // AID_1_721: the element the victim is put back on
    QelData C::*returnTarget;
    QelData C::*walkTarget, C::*walkAnim, C::*dexHandle, C::*dexEndKey;
    int32_t marcheKey, finMarcheKey;
};

// The roaming Pibuo's end of a slap: the player (or the mount it rides) fades in again on the
// element, and the Pibuo walks off towards its return target with the animation of its last walk.
// The Marche run that the slap's FinMarche armed, and its time-out, are called off: the walk
// choices go on through GestionMarche.
template <class C>
bool BaffeFin(C& self, const Slap<C>& r, const SlapReturn<C>& back) {
    if (!self.surface) return false;
    EndSlapCamera(self, r);
    QelData& victim = self.*back.victim;
    victim = qel::AttributeOf(self.surface, self.*r.avatar, qel::aid::AID_PLAYER_MOUNT);
    if (victim == qel::NoObject()) victim = self.*r.avatar;
    PlacePlayer(self, victim, [&]() -> const QelData& { return self.*back.destination; });
    self.*back.dexEndKey = QelData();
    self.*back.walkTarget = self.*back.returnTarget;
    StartDex(self, self.*back.walkTarget, self.*back.walkAnim, self.*back.dexHandle, self.*back.dexEndKey);
    self.lpi(qel::lpi::STOPLOGIC, self.key(back.marcheKey));
    self.lpi(qel::lpi::STOPLOGIC, self.key(back.finMarcheKey));
    return true;
}

}  // namespace qel::shared
