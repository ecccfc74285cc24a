#pragma once
// What the ridden boards on the board base hold in the same form (the surf board and the two
// fusion tiles): the boost keys, the box kept at load and given back on saving, the release of
// the user's controls after loading, the boost and its end, the slow-down, the motor's sounds
// and the particle effects of the drive modes, and the random turn of a jolt or a collision.
// Each board gives its members and identifier indexes:
//
//   constexpr qel::shared::board::Booster<C> kBooster{.lastBoostTime = &C::lastBoostTime, ...};
//   bool C::Boost(_UNIPARAM*) { return qel::shared::board::Boost(*this, kBooster); }
//
// A board's object pile holds its parts by entry: 1 to 4 the effects of the first drive mode
// (coloured by a boost), 5 the effect whose colours mark a boost, 6 and 7 the effects of drive
// mode 2, 8 the boost's own effect, and on the surf board 9 its spinning part.
#include <cstdint>
#include <initializer_list>

#include "QelData.h"
#include "effect_routines.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared::board {

inline constexpr double kBoostTime = 8000;     // ms a boost lasts
inline constexpr double kBoostCooldown = 8;    // DTEMPS units a new boost must wait, exclusive
inline constexpr double kFirstBoostTime = -10000;  // so that the first boost after loading is accepted
inline constexpr double kPostLoadDelay = 1000;
inline constexpr double kDriveRate = 100000;   // the drive mode's effects while the motor runs
inline constexpr double kSecondDriveMode = 2;
inline constexpr int32_t kBoostColouredEffects = 5;  // entries 1 to 5 turn red and orange
inline constexpr int32_t kBoostEffect = 8;
inline constexpr int32_t kSpinningPart = 9;
inline constexpr double kUnchanged = -9999;    // an effect parameter left as it is

// Keys 1 and 0, on the numeric keypad and on the main keyboard, run Boost and BoostInv.
template <class C>
void BindBoostKeys(C& self, int32_t boostKey, int32_t boostInvKey) {
    self.lpi(qel::lpi::CHANGEKEYBINDING, 97, self.key(boostKey));
    self.lpi(qel::lpi::CHANGEKEYBINDING, 96, self.key(boostInvKey));
    self.lpi(qel::lpi::CHANGEKEYBINDING, 49, self.key(boostKey));
    self.lpi(qel::lpi::CHANGEKEYBINDING, 48, self.key(boostInvKey));
}

// The fusion tiles' box at load: read into the six saved bounds, then made longer and higher
// (the third and sixth bounds by 1.3, the fifth to 150; the second is passed empty).
template <class C>
void ReadAndStretchBox(C& self, QelData (&box)[6]) {
    ReadBoundingBox(self, qel::OwnObject(self), box[0], box[1], box[2], box[3], box[4], box[5]);
    self.lpi(qel::lpi::SETBOUNDINGBOX, qel::OwnObject(self), box[0], QelData(), box[2] * QelData(1.3), box[3], 150,
             box[5] * QelData(1.3));
}

// OnSave: the box read at load given back.
template <class C>
bool OnSave(C& self, const QelData (&box)[6]) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::SETBOUNDINGBOX, qel::OwnObject(self), box[0], box[1], box[2], box[3], box[4], box[5]);
    return true;
}

// PostLoad, a second after loading: the user's controls released; it runs once.
template <class C>
bool PostLoad(C& self, int32_t ownKey) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::BLOCKUSER, 4);
    self.lpi(qel::lpi::BLOCKUSER, 2);
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    return true;
}

// BoostInv: the board slows down, with its sound; no cool-down.
template <class C>
bool BoostInv(C& self, int32_t sound) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::CHANGEMOVINGANIMATIONSPEEDS, qel::OwnObject(self), 0.7);
    self.lpi(qel::lpi::SOUNDSTART2, self.key(sound), 80, 50, 90, 0, 0, 0, QelData());
    return true;
}

// The effect at an entry of the pile taken into `holder`, then given a rate (group 0).
template <class C>
void SetRate(C& self, const QelData& pile, QelData& holder, int32_t entry, double rate) {
    pile.PileEntry(entry, holder);
    self.lpi(qel::lpi::FXSETPARAM, holder, 0, rate, kUnchanged, kUnchanged, kUnchanged);
}

// The effect at an entry given its two colours (groups 1 and 2).
template <class C>
void Colour(C& self, const QelData& pile, QelData& holder, int32_t entry, std::initializer_list<double> first,
            std::initializer_list<double> second) {
    pile.PileEntry(entry, holder);
    const double* a = first.begin();
    const double* b = second.begin();
    self.lpi(qel::lpi::FXSETPARAM, holder, 1, a[0], a[1], a[2], 256);
    self.lpi(qel::lpi::FXSETPARAM, holder, 2, b[0], b[1], b[2], 256);
}

// The surf board's spinning part turns 360 degrees in the given duration.
template <class C>
void Spin(C& self, const QelData& pile, QelData& holder, const QelData& duration) {
    pile.PileEntry(kSpinningPart, holder);
    self.lpi(qel::lpi::STARTANIMROTATE, holder, 0, 1, 0, 360, 1, duration, 1, 0, QelData(), QelData());
}

// A duration of the spinning part made longer, to 6 at the most.
inline void SlowSpin(QelData& period, double by) {
    period = period + QelData(by);
    if (period > QelData(6.0)) period = QelData(6.0);
}

template <class C>
struct Booster {
    QelData C::*lastBoostTime;  // TIME of the last accepted boost
    QelData C::*elapsed;        // DTEMPS since then, as the test measured it
    QelData C::*effectObject;   // the pile entry being set
    QelData C::*pile;           // AID_OBJECT_PILE
    int32_t boostSound;
    int32_t stopBoostKey;
    double boostRate;           // the boost effect's rate
    // The surf board's spinning part spins fast during a boost; the tiles have none.
    QelData C::*spinPeriod = nullptr;
};

// Boost: refused until more than the cool-down has passed since the last one started; else the
// board speeds up, its effects turn red and orange, the boost effect runs (and the spinning part
// spins fast), the boost sound plays and StopBoost ends it all later.
template <class C>
bool Boost(C& self, const Booster<C>& r) {
    if (!self.surface) return false;
    QelData& elapsed = self.*r.elapsed;
    self.lpi(qel::lpi::DTEMPS, 1, self.*r.lastBoostTime, qel::InOut(elapsed));
    if (!(elapsed > QelData(kBoostCooldown))) return true;
    self.lpi(qel::lpi::CHANGEMOVINGANIMATIONSPEEDS, qel::OwnObject(self), 2);
    const QelData& pile = self.*r.pile;
    QelData& effect = self.*r.effectObject;
    for (int32_t n = 1; n <= kBoostColouredEffects; ++n) Colour(self, pile, effect, n, {255, 0, 0}, {255, 128, 0});
    SetRate(self, pile, effect, kBoostEffect, r.boostRate);
    if (r.spinPeriod) {
        self.*r.spinPeriod = QelData(0.3);
        Spin(self, pile, effect, self.*r.spinPeriod);
    }
    self.lpi(qel::lpi::SOUNDSTART2, self.key(r.boostSound), 50, 50, 90, 0, 0, 0.5, QelData());
    self.lpi(qel::lpi::STARTLOGIC, self.key(r.stopBoostKey), kBoostTime, -1, QelData());
    self.lpi(qel::lpi::TIME, qel::InOut(self.*r.lastBoostTime));
    return true;
}

// StopBoost: the boost's colours give way to the ordinary ones (light blue and blue on entry 5,
// white and orange on 1 to 4), the boost effect stops (the spinning part slows by 1); the
// moving-animation speed stays. It runs once.
template <class C>
bool StopBoost(C& self, const Booster<C>& r) {
    if (!self.surface) return false;
    const QelData& pile = self.*r.pile;
    QelData& effect = self.*r.effectObject;
    Colour(self, pile, effect, kBoostColouredEffects, {0, 128, 192}, {0, 0, 255});
    for (int32_t n = 1; n < kBoostColouredEffects; ++n) Colour(self, pile, effect, n, {255, 255, 255}, {255, 128, 0});
    SetRate(self, pile, effect, kBoostEffect, 0);
    if (r.spinPeriod) {
        SlowSpin(self.*r.spinPeriod, 1);
        Spin(self, pile, effect, self.*r.spinPeriod);
    }
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.stopBoostKey));
    return true;
}

// A stop of the drive: both sound handles stopped (whatever they hold) and cleared, and the
// effects of both drive modes at rate 0.
template <class C>
void StopDrive(C& self, QelData& motorSound, QelData& secondSound, const QelData& pile, QelData& holder) {
    self.lpi(qel::lpi::SOUNDSTOP, qel::InOut(motorSound));
    self.lpi(qel::lpi::SOUNDSTOP, qel::InOut(secondSound));
    motorSound = QelData(0.0);
    secondSound = QelData(0.0);
    for (int32_t n : {1, 2, 3, 4, 6, 7}) SetRate(self, pile, holder, n, 0);
}

// A start of the drive: the effects of the drive mode the state chooses, mode 2's or the first's.
template <class C>
void StartDriveEffects(C& self, const QelData& state, const QelData& pile, QelData& holder) {
    if (state == QelData(kSecondDriveMode)) {
        for (int32_t n : {6, 7}) SetRate(self, pile, holder, n, kDriveRate);
    } else {
        for (int32_t n : {3, 4, 1, 2}) SetRate(self, pile, holder, n, kDriveRate);
    }
}

template <class C>
struct TileDrive {
    QelData C::*state;        // AID_3_552
    QelData C::*motorSound;   // also the last jolt's or collision's sound: the only guard against a second start
    QelData C::*secondSound;
    QelData C::*pile;         // AID_OBJECT_PILE
    QelData C::*stateEffect;  // the pile entry being switched
    int32_t motorSoundIndex;
};

// The boost's and the drive's members of a fusion tile, which bears the names of both tiles.
inline constexpr double kTileBoostRate = 250000;  // the tiles' boost effect while a boost runs

template <class C>
constexpr Booster<C> TileBooster() {
    return {.lastBoostTime = &C::lastBoostTime,
            .elapsed = &C::sinceLastBoost,
            .effectObject = &C::effectObject,
            .pile = &C::pile,
            .boostSound = C::kBoostSound,
            .stopBoostKey = C::kStopBoost,
            .boostRate = kTileBoostRate};
}
template <class C>
constexpr TileDrive<C> TileDriveOf() {
    return {.state = &C::driveState,
            .motorSound = &C::motorSound,
            .secondSound = &C::secondSound,
            .pile = &C::pile,
            .stateEffect = &C::stateEffect,
            .motorSoundIndex = C::kMotorSound};
}

// The fusion tiles' drive state: 0 stops, any other state starts the two motor sounds and the
// chosen mode's effects while no sound is held; the mode stays until the next stop.
template <class C>
void TileDriveState(C& self, const TileDrive<C>& r) {
    const QelData state = qel::ByValue(self.*r.state);
    QelData& motor = self.*r.motorSound;
    if (state == QelData(0.0)) {
        StopDrive(self, motor, self.*r.secondSound, self.*r.pile, self.*r.stateEffect);
    } else if (motor == QelData(0.0)) {
        self.lpi(qel::lpi::SOUNDSTART, self.key(r.motorSoundIndex), 10, 50, 95, 1, qel::InOut(motor));
        self.lpi(qel::lpi::SOUNDSTART, self.key(r.motorSoundIndex), 85, 50, 95, 1, qel::InOut(self.*r.secondSound));
        StartDriveEffects(self, state, self.*r.pile, self.*r.stateEffect);
    }
}

// The turn of a jolt or a collision: a draw from 0 to 100 makes an angle from -90 to 90 about the
// vertical axis, turned in the given duration.
template <class C>
void RandomTurn(C& self, QelData& draw, QelData& angle, double duration) {
    draw = QelData(C::Random100());
    angle = draw * QelData(1.8) - QelData(90.0);
    self.lpi(qel::lpi::STARTANIMROTATE, qel::OwnObject(self), 0, 1, 0, angle, duration, 1, 1, 1, QelData(), QelData());
}

}  // namespace qel::shared::board
