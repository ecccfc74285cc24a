#pragma once
// What every hunt scene shares: the hunt of place 72 and the later hunts and scenes that hold its
// script with their own constants. The room's elements raise a hunt count; the scene draws it as
// a gauge, starts a countdown at the first catch, wins at its goal and films the room in a
// panoramic view after a win or a time-out, reports the reward, the score and the replay answer
// to the web page, and records the first click on, or approach to, one of its hunt objects. The
// routines come in families, one header each, and a scene holds each with its own members:
//   hunt_film.h     Preparation, finPreparation, filmePanoramique, launchRotCamera, finPanoramique
//   hunt_events.h   OnEvent, ClicObjet (the pulse's OnValueChanged is room_update_signal.h's)
//   hunt_result.h   GestionEvenementLoFreq (the win), EffaceCompteur, AffichResult, Question, Rejouer
//   hunt_chrono.h   gestionChrono (the countdown and the time-out)
//   hunt_load.h     OnLoad
// The routines run the scene's own Messages, Preparation, filmePanoramique, AffichResult and
// retourCameraJoueur through its virtual table, as its scripts name them. Method keys stand at the
// identifier indexes of HuntKeys (those of the hunts of places 72 and 73); a scene whose keys
// stand elsewhere gives its own.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_timed_ends.h"

// The entry points a hunt scene binds, in its binding order (the hunts of places 72 and 73).
#define QEL_HUNT_ENTRY_POINTS                                                                                     \
    STOPLOGIC, DISPLAYLABEL, STARTLOGIC, CHECKPILE, PILEENTRY, SHOW, HIDE, FXSETPARAM, FXSHOWHIDE, SOUNDSTOP,       \
        SOUNDSTART2, FLOOR, QELLOGTOASP, ASKQUESTION, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, SETCAMERA, \
        DISPLAYNUMBER, GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,       \
        CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE

namespace qel::shared {

// Identifier indexes of a hunt scene's method keys.
struct HuntKeys {
    int32_t messages = 3, onEvent = 4, clicObjet = 5, midFreq = 6, loFreq = 7, effaceCompteur = 8,
            affichResult = 9, question = 10, rejouer = 11, sortir = 12, onValueChanged = 13, apparition = 14,
            reposition = 15, preparation = 16, finPreparation = 17, filmePanoramique = 18, finPanoramique = 19,
            launchRotCamera = 20, retourCamera = 21, gestionBruit = 22, gestionMusique = 23, gestionChrono = 24,
            eteintParticules = 25, clicJeu = 26, onLoad = 27, onSave = 28, logicActivate = 29;
};

// Entries of the scene's object pile (AID_OBJECT_PILE).
inline constexpr int32_t kHuntCelebration[] = {3, 4, 5};  // particle effects lit by a win
inline constexpr int32_t kHuntGaugeFrame = 6;             // the gauge's pips follow it: pip i is 6 + i
inline constexpr int32_t kHuntFilmCamera = 17;
inline constexpr int32_t kHuntFilmSupport = 18;           // turns, carrying the film camera along
inline constexpr int32_t kHuntTimeUpEffect = 21;
inline constexpr int32_t kHuntInstructions = 18;          // the message the instruction loop starts with
inline constexpr int32_t kHuntTimeUpMessage = 21;
inline constexpr int32_t kHuntWinMessage = 22;

inline constexpr double kHuntLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kHuntRateOn = 10000;       // a lit particle effect's rate

// Identifier indexes of the scene's sounds.
struct HuntSounds {
    int32_t jingle = 32;    // the win
    int32_t ambience = 33;  // the room's, played on load and after a win
    int32_t tick = 43;      // each second of the countdown
    int32_t timeUp = 44;
};

// A particle effect of the object pile at a rate (group 0), its other values unchanged.
template <class C>
void HuntEffectRate(C& self, const QelData& objects, int32_t entry, QelData& holder, double rate) {
    objects.PileEntry(entry, holder);
    self.lpi(qel::lpi::FXSETPARAM, holder, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
}

// A label of the scene's texts, chosen by its number, in white and in mode 8: in a slot, at a
// size, at (x, y) as fractions of the screen, for a time in ms.
template <class C>
void ShowLabel(C& self, double slot, const QelData& label, double size, double x, double y, double ms) {
    self.lpi(qel::lpi::DISPLAYLABEL, slot, qel::NoId(), label, qel::NoId(), -100, size, 16777215, x, y, 8, ms);
}

// A value rounded down by the engine: FLOOR's result slot goes out empty and comes back in `into`.
template <class C>
void FloorInto(C& self, const QelData& value, QelData& into) {
    QelData floored;
    self.lpi(qel::lpi::FLOOR, value, qel::InOut(floored));
    into = floored;
}

template <class C>
void StartAfter(C& self, int32_t keyIndex, const QelData& ms) {
    self.lpi(qel::lpi::STARTLOGIC, self.key(keyIndex), ms, -1, QelData());
}

}  // namespace qel::shared
