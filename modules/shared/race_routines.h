#pragma once
// The routines of the networked race that the race situations hold with their own members and
// key indexes (the race of places 10 and 11, the creature race): the racers taken from the
// start slots, a pass of the line, the live ranking along the track curve, the riderless
// mounts, the return to the start after a race, the race clock and its publication, the
// course sound's end, and the race's state carried through the save pile.
//
// A race names its members and keys once in a RaceParts and runs each routine from its own
// script method, so every call goes through its own binding. Values shared with the other
// players go out entry by entry with NETSETVALUE on the race's network object. Loops run a
// member index from 1 while it is below its bound + 1 and read each entry at the floor of the
// index, so a loop leaves its last values behind as the scripts' loops do.
//
// The base's members in these routines: scratchValue1 and scratchValue2 the working values,
// pileIndex the outer loop index (and CHECKPILE's answer), pileSizeResult1 the second result
// of GETPILESIZE, pileElement the working object, externalEvent the value handed over,
// fadeInArg1 and fadeInArg2 (AID_4_192, AID_4_185) the trailing arguments of every fade.
#include <array>
#include <cstdint>

#include "QelData.h"
#include "effect_routines.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "scene_arrival.h"

namespace qel::shared {

template <class C>
struct RaceParts {
    using Member = QelData C::*;
    // Piles, entry i belonging to start slot i.
    Member racers;         // the racers of the current race (AID_4_702)
    Member playerSlots;    // the players in the start slots (AID_PLAYER_SLOTS)
    Member passCounts;     // laps completed (AID_4_654)
    Member lastPassTimes;  // race clock at the last counted pass (AID_4_265)
    Member finishTimes;    // finish times, -1 while not finished (AID_4_264)
    Member ranking;        // entry r: the slot of the racer in place r (AID_RANKING)
    Member liveScores;     // the live scores (AID_4_190)
    Member trackCurve;     // the track curve (AID_4_189)
    Member mounts;         // the mounts (AID_4_690)
    Member mountHomes;     // their stands (AID_4_188)
    Member mountStates;    // 1 on its stand or in play, 2 faded out, 0 kept or put back
    Member riderStates;    // 2 faded out on foot, 3 to be faded in, 0 nothing to bring back
    Member objectPile;     // the scene objects (AID_OBJECT_PILE); entry 6 the start area
    // Numbers.
    Member slotCount, racerCount, raceState, raceClock, raceClockOrigin, lapCount, passMinInterval, maxRacers;
    Member eventFromObject;  // 1 while a pass handed over waits for OnEvent
    // Working values.
    Member racerIndex, playerResult, playerInfo1, playerInfo2, playerInfo3;
    Member currentObject, currentSlot, auxValue, netObject, soundHandle;
    // Entries 18 to 29 of the save pile, in entry order.
    std::array<Member, 12> saved;
    // Identifier indexes of the method keys the routines name.
    int32_t affichRetourKey;  // AffichRetourBercail
    int32_t affichCheckKey;   // AffichCheckPitukai
    int32_t stopSoundKey;     // StopSound
    double nearDistance;      // a player this near keeps a mount from being taken away
    // Used by the start wait, the set-up and the final ranking only.
    Member scores = nullptr;            // the final values (AID_4_193)
    Member soloCountdown = nullptr;     // the count-down of a race of one, seconds
    Member groupCountdown = nullptr;    // the count-down of a race of several, seconds
    Member lapTimeLimit = nullptr;      // the time allowed per lap
    Member groupLapTimeLimit = nullptr; // the time allowed per lap when several race
    Member dndFlag = nullptr;           // when set, 1 while the do-not-disturb request holds
    Member previousRacerCount = nullptr;  // the count last published
};

inline constexpr int32_t kSavedRaceFirst = 18;  // the race's first entry of the save pile
inline constexpr double kFarFromStand = 800;
inline constexpr double kNoDistance = 999999999;

// A loop of the race scripts: the member index runs from 1 while below the bound + 1, and the
// step gets the entry number, the floor of the index.
template <class Step>
void ScriptLoop(QelData& index, const QelData& bound, Step step) {
    const QelData one(1.0);
    for (index = one; index < bound + one; index = index + one) step(qel::Floor(index));
}

namespace race_detail {

inline const QelData kOne(1.0);

template <class C>
void Publish(C& self, const RaceParts<C>& r, int32_t aid, const QelData& value, const QelData& index) {
    self.lpi(qel::lpi::NETSETVALUE, self.*r.netObject, qel::Aid(aid), value, index);
}

template <class C>
void Fade(C& self, const QelData& object, double show) {
    self.lpi(qel::lpi::FXSHOWHIDE, object, show, 80, 50, 100, 500, self.fadeInArg1, self.fadeInArg2);
}

template <class C>
void Halt(C& self, const QelData& object) {
    self.lpi(qel::lpi::CHANGEMOVINGANIMATIONSPEEDS, object, 0);
}

// Turns `object` almost at once to the orientation of `reference`, axis by axis.
template <class C>
void TurnLike(C& self, const RaceParts<C>& r, const QelData& object, const QelData& reference) {
    static constexpr int kAxes[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    for (const auto& a : kAxes) {
        self.lpi(qel::lpi::GETROTATIONANGLE2, object, reference, a[0], a[1], a[2], 1, qel::InOut(self.scratchValue2));
        self.lpi(qel::lpi::STARTANIMROTATE, object, a[0], a[1], a[2], self.scratchValue2, 1, 0.001, 1, 1,
                 qel::InOut(self.*r.auxValue), QelData());
    }
}

template <class C>
void SetEntry(C& self, QelData& pile, const QelData& index, double value) {
    self.lpi(qel::lpi::SETPILEINDEX, qel::InOut(pile), index, value);
}

// The mount in currentSlot, number k of the loop in pileIndex: when it stands (horizontally)
// more than 800 from its stand it is faded out, stopped and marked 2.
template <class C>
void TakeAwayIfFar(C& self, const RaceParts<C>& r, int32_t k) {
    (self.*r.mountHomes).PileEntry(k, self.*r.playerInfo1);
    self.lpi(qel::lpi::GETDISTANCE2D, self.*r.currentSlot, self.*r.playerInfo1, qel::InOut(self.scratchValue1));
    if (self.scratchValue1 > QelData(kFarFromStand)) {
        Fade(self, self.*r.currentSlot, 0);
        Halt(self, self.*r.currentSlot);
        SetEntry(self, self.*r.mountStates, self.pileIndex, 2);
    }
}

}  // namespace race_detail

// ActuJoueur: the occupied slots counted; while no race runs the racers follow the slots.
template <class C>
bool ActuJoueur(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    CountPile(self, self.*r.playerSlots, self.pileSizeResult1, self.*r.slotCount);
    if (self.*r.raceState == QelData(0.0)) {
        self.*r.racerCount = self.*r.slotCount;
        self.*r.racers = qel::ByValue(self.*r.playerSlots);
    }
    return true;
}

// OnEvent: a pass handed over by ActuEvFromExt. It counts when it comes more than the least
// interval after the racer's last counted pass: the laps are published, and the racer's last
// lap above 10 s of race time finishes it. A pass by an object that is not a racer changes no
// pile. Whatever the pass, the race is over once no racer is unfinished.
template <class C>
bool RacePass(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    using race_detail::Publish;
    if (!(self.*r.eventFromObject == QelData(1.0))) return true;
    self.*r.eventFromObject = QelData(0.0);
    QelData& racers = self.*r.racers;
    self.lpi(CHECKPILE, racers, 1000, self.externalEvent, qel::InOut(self.pileIndex));
    const int32_t slot = qel::Floor(self.pileIndex);
    if (slot >= 1) {
        (self.*r.lastPassTimes).PileEntry(slot, self.*r.playerResult);
        if (self.*r.raceClock - self.*r.playerResult > self.*r.passMinInterval) {
            (self.*r.passCounts).PileEntry(slot, self.scratchValue1);
            self.scratchValue1 = self.scratchValue1 + race_detail::kOne;
            self.lpi(SETPILEINDEX, qel::InOut(self.*r.passCounts), self.pileIndex, self.scratchValue1);
            ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t i) {
                (self.*r.passCounts).PileEntry(i, self.scratchValue2);
                Publish(self, r, qel::aid::AID_4_654, self.scratchValue2, self.*r.racerIndex);
            });
            Publish(self, r, qel::aid::AID_TRACKER_SIGNAL, QelData(1.0), QelData());
            self.lpi(SETPILEINDEX, qel::InOut(self.*r.lastPassTimes), self.pileIndex, self.*r.raceClock);
            if (self.scratchValue1 == self.*r.lapCount && self.*r.raceClock > QelData(10.0)) {
                self.lpi(SETPILEINDEX, qel::InOut(self.*r.finishTimes), self.pileIndex, self.*r.raceClock);
                self.*r.raceState = QelData(2.0);
                ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t i) {
                    racers.PileEntry(i, self.scratchValue2);
                    Publish(self, r, qel::aid::AID_PLAYER_SLOTS, self.scratchValue2, self.*r.racerIndex);
                    (self.*r.finishTimes).PileEntry(i, self.scratchValue2);
                    Publish(self, r, qel::aid::AID_4_264, self.scratchValue2, self.*r.racerIndex);
                });
                Publish(self, r, qel::aid::AID_3_193, self.*r.racerCount, self.pileIndex);
            }
        }
    }
    self.scratchValue2 = QelData(0.0);
    ScriptLoop(self.pileIndex, self.*r.racerCount, [&](int32_t i) {
        (self.*r.finishTimes).PileEntry(i, self.scratchValue1);
        if (self.scratchValue1 == QelData(-1.0)) self.scratchValue2 = QelData(-1.0);
    });
    if (!(self.scratchValue2 == QelData(-1.0))) self.*r.raceState = QelData(0.0);
    return true;
}

// ClassementEnCourse: each racer scored by laps and the way left along the track curve (a
// racer the curve cannot place keeps the preset distance), placed by the scores (equal scores
// share a place, whose entry keeps the highest slot), and the ranking published.
template <class C>
bool LiveRanking(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    const QelData& count = self.*r.racerCount;
    ScriptLoop(self.*r.racerIndex, count, [&](int32_t i) {
        (self.*r.racers).PileEntry(i, self.*r.currentObject);
        self.scratchValue1 = QelData(kNoDistance);
        self.lpi(CURVEDISTANCE, self.*r.currentObject, self.*r.trackCurve, qel::InOut(self.scratchValue1));
        (self.*r.passCounts).PileEntry(i, self.scratchValue2);
        self.scratchValue1 = QelData(10000000.0) - (QelData(1000000.0) - self.scratchValue1) -
                             self.scratchValue2 * QelData(1000000.0);
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.liveScores), self.*r.racerIndex, self.scratchValue1);
    });
    ScriptLoop(self.pileIndex, count, [&](int32_t i) {
        (self.*r.liveScores).PileEntry(i, self.*r.playerResult);
        self.scratchValue1 = race_detail::kOne;
        ScriptLoop(self.*r.racerIndex, count, [&](int32_t j) {
            if (j == i) return;
            (self.*r.liveScores).PileEntry(j, self.*r.playerInfo1);
            if (self.*r.playerInfo1 < self.*r.playerResult) self.scratchValue1 = self.scratchValue1 + race_detail::kOne;
        });
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.ranking), self.scratchValue1, self.pileIndex);
    });
    ScriptLoop(self.*r.racerIndex, count, [&](int32_t i) {
        (self.*r.ranking).PileEntry(i, self.scratchValue1);
        race_detail::Publish(self, r, qel::aid::AID_RANKING, self.scratchValue1, self.*r.racerIndex);
    });
    race_detail::Publish(self, r, qel::aid::AID_3_190, count, self.pileIndex);
    return true;
}

// CheckPitukai: a mount that no player in the slots stands near and that stands far from its
// stand is faded out, stopped and marked 2; AffichCheckPitukai puts it back a second later.
template <class C>
bool CheckMounts(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    ScriptLoop(self.pileIndex, self.*r.maxRacers, [&](int32_t k) {
        (self.*r.mounts).PileEntry(k, self.*r.currentSlot);
        self.scratchValue2 = race_detail::kOne;
        ScriptLoop(self.*r.racerIndex, self.*r.slotCount, [&](int32_t i) {
            (self.*r.playerSlots).PileEntry(i, self.*r.currentObject);
            self.lpi(GETDISTANCE, self.*r.currentSlot, self.*r.currentObject, qel::InOut(self.scratchValue1));
            if (self.scratchValue1 < QelData(r.nearDistance)) self.scratchValue2 = QelData(0.0);
        });
        if (self.scratchValue2 == race_detail::kOne) race_detail::TakeAwayIfFar(self, r, k);
    });
    self.lpi(STARTLOGIC, self.key(r.affichCheckKey), 1000, -1, QelData());
    return true;
}

// AffichCheckPitukai: every mount marked 2 is put on its stand, turned as it, faded in and
// marked 1; the routine runs once.
template <class C>
bool PutMountsBack(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.affichCheckKey));
    ScriptLoop(self.pileIndex, self.*r.maxRacers, [&](int32_t k) {
        (self.*r.mountStates).PileEntry(k, self.scratchValue1);
        if (!(self.scratchValue1 == QelData(2.0))) return;
        QelData& mount = self.*r.currentObject;
        (self.*r.mounts).PileEntry(k, mount);
        (self.*r.mountHomes).PileEntry(k, self.pileElement);
        self.lpi(GETPOSITION, self.pileElement, 1, qel::InOut(self.*r.playerInfo1), qel::InOut(self.*r.playerInfo2),
                 qel::InOut(self.*r.playerInfo3));
        self.lpi(SETPOSITION, mount, 1, self.*r.playerInfo1, self.*r.playerInfo2, self.*r.playerInfo3);
        self.lpi(SETPARENT, mount, self.pileElement);
        race_detail::Halt(self, mount);
        race_detail::TurnLike(self, r, mount, self.pileElement);
        race_detail::Fade(self, mount, 1);
        race_detail::SetEntry(self, self.*r.mountStates, self.pileIndex, 1);
    });
    return true;
}

// ToulMondeAuBercail: after a race, a finisher on a mount keeps it (both marked 0); an
// unfinished racer's mount, or the racer itself on foot, is faded out and marked 2; mounts left
// far from their stands are faded out and marked 2; AffichRetourBercail brings everything
// back a second later. A mount that is not one of the race's writes index 0, as CHECKPILE
// answers.
template <class C>
bool BringRacersBack(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    auto mountIndex = [&] {
        self.lpi(CHECKPILE, self.*r.mounts, 1000, self.*r.currentSlot, qel::InOut(self.*r.racerIndex));
    };
    ScriptLoop(self.pileIndex, self.*r.racerCount, [&](int32_t i) {
        (self.*r.finishTimes).PileEntry(i, self.*r.playerInfo1);
        (self.*r.racers).PileEntry(i, self.*r.currentObject);
        self.*r.currentSlot = qel::AttributeOf(self.surface, self.*r.currentObject, qel::aid::AID_PLAYER_MOUNT);
        const bool finished = !(self.*r.playerInfo1 == QelData(-1.0));
        const bool mounted = !qel::IsFree(self.*r.currentSlot);
        if (finished && mounted) {
            race_detail::SetEntry(self, self.*r.riderStates, self.pileIndex, 0);
            mountIndex();
            race_detail::SetEntry(self, self.*r.mountStates, self.*r.racerIndex, 0);
        } else if (!finished && mounted) {
            race_detail::Fade(self, self.*r.currentSlot, 0);
            race_detail::Halt(self, self.*r.currentSlot);
            mountIndex();
            race_detail::SetEntry(self, self.*r.mountStates, self.*r.racerIndex, 2);
        } else if (!finished) {
            race_detail::Fade(self, self.*r.currentObject, 0);
            race_detail::Halt(self, self.*r.currentObject);
            race_detail::SetEntry(self, self.*r.riderStates, self.pileIndex, 2);
        }
    });
    ScriptLoop(self.pileIndex, self.*r.maxRacers, [&](int32_t k) {
        (self.*r.mountStates).PileEntry(k, self.scratchValue1);
        if (!(self.scratchValue1 == race_detail::kOne)) return;
        (self.*r.mounts).PileEntry(k, self.*r.currentSlot);
        race_detail::TakeAwayIfFar(self, r, k);
    });
    self.lpi(STARTLOGIC, self.key(r.affichRetourKey), 1000, -1, QelData());
    return true;
}

// AffichRetourBercail: racers marked 2 are brought to the start area, turned as it and faded
// in; racers marked 3 are faded in where they stand; mounts marked 2 go back on their stands;
// each is marked 0. The routine runs once.
template <class C>
bool ShowRacersBack(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.affichRetourKey));
    QelData& who = self.*r.currentObject;
    ScriptLoop(self.pileIndex, self.*r.racerCount, [&](int32_t i) {
        (self.*r.riderStates).PileEntry(i, self.scratchValue1);
        switch (qel::Case(self.scratchValue1)) {
            case 2:
                (self.*r.racers).PileEntry(i, who);
                (self.*r.objectPile).PileEntry(6, self.pileElement);
                race_detail::Halt(self, who);
                self.lpi(SETPARENT, who, self.pileElement);
                self.lpi(SETPOSITION, who, 5, 0, 0, 0);
                race_detail::Fade(self, who, 1);
                race_detail::TurnLike(self, r, who, self.pileElement);
                race_detail::SetEntry(self, self.*r.riderStates, self.pileIndex, 0);
                break;
            case 3:
                (self.*r.racers).PileEntry(i, who);
                race_detail::Fade(self, who, 1);
                race_detail::Halt(self, who);
                race_detail::SetEntry(self, self.*r.riderStates, self.pileIndex, 0);
                break;
            default: break;
        }
    });
    ScriptLoop(self.pileIndex, self.*r.maxRacers, [&](int32_t k) {
        (self.*r.mountStates).PileEntry(k, self.scratchValue1);
        if (!(self.scratchValue1 == QelData(2.0))) return;
        (self.*r.mounts).PileEntry(k, who);
        (self.*r.mountHomes).PileEntry(k, self.pileElement);
        race_detail::Halt(self, who);
        self.lpi(SETPARENT, who, self.pileElement);
        self.lpi(SETPOSITION, who, 5, 0, 0, 0);
        race_detail::Fade(self, who, 1);
        race_detail::SetEntry(self, self.*r.mountStates, self.pileIndex, 0);
    });
    return true;
}

// ChronoAffich: the race clock is the time elapsed since its origin.
template <class C>
bool RaceClockTick(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::DTEMPS, 1, self.*r.raceClockOrigin, qel::InOut(self.*r.raceClock));
    return true;
}

// ChronoRecalLocal: the race clock shared with the other players.
template <class C>
bool PublishRaceClock(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    race_detail::Publish(self, r, qel::aid::AID_3_264, self.*r.raceClock, self.*r.racerIndex);
    return true;
}

// StopSound: the course sound ends, and the routine runs once.
template <class C>
bool StopRaceSound(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::SOUNDSTOP, qel::InOut(self.*r.soundHandle));
    self.*r.soundHandle = QelData(0.0);
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.stopSoundKey));
    return true;
}

// LogicActivate: the save pile laid anew, the race's twelve values behind the base's
// seventeen (AddPile puts each value in front: the last added is entry 1), then the scene's
// activation. `baseSaved(k)` is the base's member of save entry k.
template <class C, class BaseSaved>
bool ActivateRace(C& self, const RaceParts<C>& r, BaseSaved baseSaved) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::CLEANPILE, qel::InOut(self.savePile));
    for (auto m = r.saved.rbegin(); m != r.saved.rend(); ++m) self.savePile.AddPile(self.*(*m));
    for (int32_t k = kSavedRaceFirst - 1; k >= 1; --k) self.savePile.AddPile(*baseSaved(k));
    return ActivateScene(self);
}

// The race's values read back from the save pile (OnLoad), and written into it (OnSave).
template <class C>
void RestoreRace(C& self, const RaceParts<C>& r) {
    int32_t entry = kSavedRaceFirst;
    for (QelData C::*m : r.saved) self.savePile.PileEntry(entry++, self.*m);
}

template <class C>
bool SaveRace(C& self, const RaceParts<C>& r) {
    if (!self.surface) return false;
    int32_t entry = kSavedRaceFirst;
    for (QelData C::*m : r.saved) self.lpi(qel::lpi::SETPILEINDEX, qel::InOut(self.savePile), entry++, self.*m);
    return true;
}

// raceClock := -seconds, counted from now.
template <class C>
void StartCountdown(C& self, const RaceParts<C>& r, const QelData& seconds) {
    self.*r.raceClock = -seconds;
    self.lpi(qel::lpi::TIME, qel::InOut(self.*r.raceClockOrigin));
    self.*r.raceClockOrigin = self.*r.raceClockOrigin - self.*r.raceClock;
}

// The four mounts dressed at loading: one colour animation each, a second one for the first
// three, and the same scale for all.
template <class C>
void DressMounts(C& self, const RaceParts<C>& r) {
    struct Colour {
        double first[5], second[5];
    };
    static constexpr Colour kKind1[4] = {
        {{0.5, 0.45, 0.65, 1, 1}, {0, 0, 0, 1, 1}},
        {{0.5, 0.45, 0.65, 1, 1}, {0.31, 0.23, 0.69, 1, 1}},
        {{0.5, 0.45, 0.65, 1, 1}, {0, 0, 0, 1, 1}},
        {{0.5, 0.45, 0.65, 1, 1}, {0.5, 1, 0.65, 1, 1}},
    };
    static constexpr Colour kKind2[3] = {
        {{0.08, 0.1, 0.2, 1, 119.542}, {0.1, 0.05, 0, 1, 2}},
        {{0.08, 0.1, 0.2, 1, 119.542}, {0.26, 0.11, 1, 1, 5}},
        {{0.08, 0.1, 0.2, 1, 119.542}, {0.7, 0.5, 1, 1, 10}},
    };
    QelData& mount = self.*r.currentObject;
    for (int32_t i = 1; i <= 4; ++i) {
        (self.*r.mounts).PileEntry(i, mount);
        auto paint = [&](double kind, const Colour& c) {
            const double* a = c.first;
            const double* b = c.second;
            self.lpi(qel::lpi::STARTANIMCOLOR, mount, -1, -1, -1, kind, a[0], a[1], a[2], a[3], a[4], b[0], b[1], b[2],
                     b[3], b[4], 0.5, 1, 1, QelData(), QelData());
        };
        paint(1, kKind1[i - 1]);
        if (i <= 3) paint(2, kKind2[i - 1]);
        self.lpi(qel::lpi::STARTANIMSCALE, mount, 2, 2, 2.3, -1, 1, 1, QelData(), QelData());
    }
}

// A race's set-up: the racers taken from the start slots, their piles reset (no lap, no
// finish, no pass, no place) and every mount in play.
template <class C>
void ResetRace(C& self, const RaceParts<C>& r) {
    using qel::lpi::SETPILEINDEX;
    self.*r.racerCount = self.*r.slotCount;
    self.*r.racers = qel::ByValue(self.*r.playerSlots);
    ScriptLoop(self.pileIndex, self.*r.racerCount, [&](int32_t) {
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.passCounts), self.pileIndex, 0);
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.finishTimes), self.pileIndex, -1);
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.lastPassTimes), self.pileIndex, -1);
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.ranking), self.pileIndex, 0);
    });
    ScriptLoop(self.pileIndex, self.*r.maxRacers,
               [&](int32_t) { self.lpi(SETPILEINDEX, qel::InOut(self.*r.mountStates), self.pileIndex, 1); });
}

// Loading: without a count-down set or brought back, the racers are taken from the slots and
// the first count-down is that of one racer or of several.
template <class C>
void FirstCountdown(C& self, const RaceParts<C>& r) {
    if (!(self.*r.raceClock == QelData(-99999.0))) return;
    CountPile(self, self.*r.playerSlots, self.pileSizeResult1, self.*r.slotCount);
    self.*r.previousRacerCount = self.*r.racerCount;
    self.*r.racers = qel::ByValue(self.*r.playerSlots);
    StartCountdown(self, r, self.*r.slotCount > QelData(1.0) ? self.*r.groupCountdown : self.*r.soloCountdown);
}

// The start told to the others: the racers by slot, their laps by slot, the laps to run, then
// the signal that closes the burst.
template <class C>
void PublishStart(C& self, const RaceParts<C>& r) {
    ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t i) {
        (self.*r.racers).PileEntry(i, self.scratchValue1);
        race_detail::Publish(self, r, qel::aid::AID_PLAYER_SLOTS, self.scratchValue1, self.*r.racerIndex);
    });
    ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t i) {
        (self.*r.passCounts).PileEntry(i, self.scratchValue1);
        race_detail::Publish(self, r, qel::aid::AID_4_654, self.scratchValue1, self.*r.racerIndex);
    });
    race_detail::Publish(self, r, qel::aid::AID_1_654, self.*r.lapCount, QelData());
    race_detail::Publish(self, r, qel::aid::AID_TRACKER_SIGNAL, QelData(1.0), QelData());
}

// The start wait's gathering: the racers counted, a new count published (and, when several
// wait, the count-down started again), the count-down held while nobody or only another player
// waits, and the network told not to bring anyone in once the start is near and the first slot
// holds another player.
template <class C>
void GatherRacers(C& self, const RaceParts<C>& r) {
    const QelData one(1.0);
    self.*r.raceState = QelData(0.0);
    CountPile(self, self.*r.playerSlots, self.pileSizeResult1, self.*r.slotCount);
    self.*r.racerCount = self.*r.slotCount;
    if (!(self.*r.racerCount == self.*r.previousRacerCount)) {
        if (self.*r.racerCount > one) {
            self.*r.lapTimeLimit = self.*r.groupLapTimeLimit;
            StartCountdown(self, r, self.*r.groupCountdown);
        }
        ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t i) {
            (self.*r.racers).PileEntry(i, self.scratchValue1);
            race_detail::Publish(self, r, qel::aid::AID_PLAYER_SLOTS, self.scratchValue1, self.*r.racerIndex);
        });
        race_detail::Publish(self, r, qel::aid::AID_3_189, self.*r.racerCount, self.pileIndex);
        self.*r.previousRacerCount = self.*r.racerCount;
    }
    QelData& first = self.*r.currentSlot;
    auto firstSlot = [&] {
        first = qel::NoObject();
        (self.*r.playerSlots).PileEntry(1, first);
    };
    firstSlot();
    const QelData& count = self.*r.racerCount;
    if (count == QelData(0.0) || (count == one && !(first == self.localUser))) StartCountdown(self, r, self.*r.groupCountdown);
    firstSlot();
    if (!(first == self.localUser) && self.*r.raceClock > -(self.*r.soloCountdown)) {
        self.lpi(qel::lpi::NETSETDND, 1);
        if (r.dndFlag) self.*r.dndFlag = one;
    }
}

// The final ranking: a finish time is the racer's value, an unfinished racer goes behind every
// finisher at random; a lower value, or an equal one at a lower slot, goes first. The places
// go out with the finish times, entry by entry.
template <class C>
void RankResults(C& self, const RaceParts<C>& r) {
    using qel::lpi::SETPILEINDEX;
    const QelData one(1.0);
    QelData& value = self.*r.playerResult;
    QelData& other = self.*r.playerInfo1;
    QelData& scores = self.*r.scores;
    ScriptLoop(self.pileIndex, self.*r.racerCount, [&](int32_t i) {
        (self.*r.finishTimes).PileEntry(i, value);
        if (value == QelData(-1.0)) {
            value.SetDoubleValue(C::Random100());
            value = (value + QelData(100.0)) * QelData(1000000.0);
        }
        self.lpi(SETPILEINDEX, qel::InOut(scores), self.pileIndex, value);
    });
    ScriptLoop(self.pileIndex, self.*r.racerCount, [&](int32_t i) {
        scores.PileEntry(i, value);
        self.scratchValue1 = one;
        ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t j) {
            if (j == i) return;
            scores.PileEntry(j, other);
            if (other < value || (other == value && j < i)) self.scratchValue1 = self.scratchValue1 + one;
        });
        self.lpi(SETPILEINDEX, qel::InOut(self.*r.ranking), self.scratchValue1, self.pileIndex);
    });
    ScriptLoop(self.*r.racerIndex, self.*r.racerCount, [&](int32_t k) {
        (self.*r.ranking).PileEntry(k, self.scratchValue1);
        race_detail::Publish(self, r, qel::aid::AID_RANKING, self.scratchValue1, self.*r.racerIndex);
        (self.*r.finishTimes).PileEntry(k, self.scratchValue1);
        race_detail::Publish(self, r, qel::aid::AID_4_264, self.scratchValue1, self.*r.racerIndex);
    });
}

}  // namespace qel::shared
