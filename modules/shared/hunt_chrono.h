#pragma once
// The hunt scene's countdown (gestionChrono), started one second after the first catch and then
// once a second by itself: the seconds left, rounded down, show in a corner with a tick; at 0
// the game is lost: the hunt count goes back to 0 and the clock to its full time, the time-out
// effect and sound start, a 10 s panoramic view films the room, the time-out message shows and
// the effect goes out again 10 s later (EteintParticulesCompteur). The clock goes on while the
// hunt count is not 0 or the game runs, so after a win it ticks once more and stops. It reads
// the game's table of hunt_result.h:
//
//   bool C::gestionChrono(_UNIPARAM*) { return qel::shared::GestionChrono(*this, kGame); }
#include <cstdint>

#include "QelData.h"
#include "hunt_result.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_ambient_sound.h"

namespace qel::shared {

inline constexpr double kHuntTickMs = 1000;
inline constexpr double kHuntTimeUpFilmMs = 10000;
inline constexpr double kHuntTimeUpEffectMs = 10000;  // ms the time-out effect burns

template <class C>
bool GestionChrono(C& self, const HuntGame<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    const HuntKeys& k = r.Keys();
    self.lpi(STOPLOGIC, self.key(k.gestionChrono));
    QelData& left = self.*r.timeLeft;
    left = left - QelData(1.0);
    FloorInto(self, left, self.*r.shown);
    self.lpi(DISPLAYNUMBER, 6, self.*r.shown, self.*r.chronoSize, 255, self.*r.chronoX / QelData(100.0),
             self.*r.chronoY / QelData(100.0), 0, 4000);
    if (left > QelData(0.0)) {
        PlaySound(self, RoomSound{.sound = r.sounds.tick, .volume = 85, .slot1 = 25});
    } else {
        self.*r.count = QelData(0.0);
        left = self.*r.timeAllowed;
        self.*r.running = QelData(0.0);
        HuntEffectRate(self, self.*r.film.objects, kHuntTimeUpEffect, self.*r.film.holder, kHuntRateOn);
        PlaySound(self, RoomSound{r.sounds.timeUp, 90}, &(self.*r.timeUpHandle));
        StartPanorama(self, r.film, kHuntTimeUpFilmMs);
        self.*r.film.messageNumber = QelData(static_cast<double>(kHuntTimeUpMessage));
        self.Messages(nullptr);
        StartAfter(self, k.eteintParticules, QelData(kHuntTimeUpEffectMs));
    }
    if (!(qel::ByValue(self.*r.count) == QelData(0.0)) || self.*r.running == QelData(1.0))
        StartAfter(self, k.gestionChrono, QelData(kHuntTickMs));
    return true;
}

}  // namespace qel::shared
