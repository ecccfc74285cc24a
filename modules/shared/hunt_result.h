#pragma once
// The hunt scene's win and what follows it. The win poll (GestionEvenementLoFreq, every 2997 ms
// in the hunt of place 72) declares a win when the hunt count has reached its goal and the win is
// armed, whether or not the countdown runs: the countdown stops, the gauge's frame fades 5 s
// later, a 20 s panoramic view starts, the messages are muted, the celebration effects light, the
// result shows (AffichResult: the jingle and the ambience, the win label, the reward reported to
// the page, the hunt count back to 0) and 8 s later the score is reported and the replay question
// asked (Question); the answer (Rejouer) sends the page an exit request, to the hunt's own place
// on a yes, to the first exit's destination on a no. 25 s after the win the preparation switches
// the effects off again. A scene names its game's members once (hunt_chrono.h's countdown reads
// the same table):
//
//   constexpr qel::shared::HuntGame<C> kGame{.film = kPanorama, .count = &C::huntCount, .goal = &C::huntGoal,
//       .armed = &C::readyFlag, .running = &C::gameRunning, ...};
//   bool C::GestionEvenementLoFreq(_UNIPARAM*) { return qel::shared::PollWin(*this, kGame); }
//   bool C::AffichResult(_UNIPARAM*) { return qel::shared::AffichResult(*this, kGame); }
//   bool C::Rejouer(_UNIPARAM* p) { return qel::shared::HuntRejouer(*this, p, kGame); }
#include <cstdint>

#include "QelData.h"
#include "exit_questions.h"
#include "hunt_film.h"
#include "hunt_scene.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_ambient_sound.h"

namespace qel::shared {

inline constexpr int32_t LOGTOASP_REWARD = 52;

inline constexpr double kHuntWinFilmMs = 20000;
inline constexpr double kHuntFrameFadeDelay = 5000;     // ms from the win to the frame's fade
inline constexpr double kHuntFrameFadeMs = 1000;
inline constexpr double kHuntQuestionDelay = 8000;      // ms from the result to the question
inline constexpr double kHuntRePreparationDelay = 25000;  // ms from the win to the effects off

template <class C>
struct HuntGame {
    HuntPanorama<C> film;     // the view a win or a time-out starts; its keys are the scene's
    QelData C::*count;        // AID_1_184: the hunt count, raised and lowered by the room's elements
    QelData C::*goal;         // the count that wins
    QelData C::*armed;        // a win needs 1 (the preparation's end sets it)
    QelData C::*running;      // 1 while the countdown runs
    QelData C::*timeAllowed;  // seconds of a game
    QelData C::*timeLeft;     // seconds left
    QelData C::*shown;        // the seconds left rounded down, as shown or reported
    QelData C::*timeUpHandle;  // the time-out sound's, stopped by the next result
    QelData C::*score;        // reported with LOGTOASP_SCORE
    QelData C::*exits;        // AID_RANKING: entry 1 is reported when the player declines to play again
    QelData C::*destination;  // takes that entry
    QelData C::*chronoX, C::*chronoY;  // where the countdown shows, in hundredths of the screen
    QelData C::*chronoSize;
    double rewardBase = 10000;  // LOGTOASP_REWARD reports it plus the whole seconds left
    double replayPlace = 72;    // LOGTOASP_EXIT on a yes: the hunt's own place
    double winPollMs = 2997;    // the win poll runs again after this
    HuntSounds sounds{};
    QelData C::*resultKind = nullptr;  // set to 1 by a win, where the scene keeps it

    const HuntKeys& Keys() const { return film.keys; }
};

template <class C>
bool PollWin(C& self, const HuntGame<C>& r) {
    if (!self.surface) return false;
    const HuntKeys& k = r.Keys();
    self.lpi(qel::lpi::STOPLOGIC, self.key(k.loFreq));
    if (qel::ByValue(self.*r.count) >= self.*r.goal && self.*r.armed == QelData(1.0)) {
        self.*r.running = QelData(0.0);
        StartAfter(self, k.effaceCompteur, QelData(kHuntFrameFadeDelay));
        StartPanorama(self, r.film, kHuntWinFilmMs);
        self.*r.film.muted = QelData(1.0);
        for (int32_t entry : kHuntCelebration) HuntEffectRate(self, self.*r.film.objects, entry, self.*r.film.holder, kHuntRateOn);
        if (r.resultKind) self.*r.resultKind = QelData(1.0);
        self.AffichResult(nullptr);
        StartAfter(self, k.preparation, QelData(kHuntRePreparationDelay));
    }
    StartAfter(self, k.loFreq, QelData(r.winPollMs));
    return true;
}

// The gauge's frame fades out; the next gauge draw shows it again.
template <class C>
bool EffaceCompteur(C& self, const HuntGame<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.Keys().effaceCompteur));
    (self.*r.film.objects).PileEntry(kHuntGaugeFrame, self.*r.film.holder);
    self.lpi(qel::lpi::FXSHOWHIDE, self.*r.film.holder, 0, 100, 50, 100, kHuntFrameFadeMs, QelData(), QelData());
    return true;
}

template <class C>
bool AffichResult(C& self, const HuntGame<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.Keys().affichResult));
    self.lpi(SOUNDSTOP, qel::InOut(self.*r.timeUpHandle));
    PlaySound(self, RoomSound{r.sounds.jingle, 100});
    PlaySound(self, RoomSound{r.sounds.ambience, 100, 1000});
    self.*r.film.messageNumber = QelData(static_cast<double>(kHuntWinMessage));
    ShowLabel(self, 7, QelData(static_cast<double>(kHuntWinMessage)), 60, 0.5, 0.5, 9000);
    FloorInto(self, self.*r.timeLeft, self.*r.shown);
    self.*r.shown = self.*r.shown + QelData(r.rewardBase);
    self.lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_REWARD, self.*r.shown);
    self.*r.count = QelData(0.0);
    StartAfter(self, r.Keys().question, QelData(kHuntQuestionDelay));
    return true;
}

template <class C>
bool Question(C& self, const HuntGame<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.Keys().question));
    self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_SCORE, self.*r.score);
    return AskReplay(self, r.Keys().rejouer);
}

// The answer to the replay question, by its whole part; a block without its value sends nothing
// (the central empty read would take it for a no).
template <class C>
bool HuntRejouer(C& self, const _UNIPARAM* p, const HuntGame<C>& r) {
    return Rejouer(
        self, p,
        [&]() -> const QelData& {
            (self.*r.exits).PileEntry(1, self.*r.destination);
            return self.*r.destination;
        },
        r.replayPlace, Unanswered::SendsNothing);
}

}  // namespace qel::shared
