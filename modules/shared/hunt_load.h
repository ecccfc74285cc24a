#pragma once
// The hunt scene's set-up on load (its OnLoad): the room's camera behind the local player, the
// player's friction and shadow, the gauge's frame hidden and the shadow lights set; the
// preparation run at once; every exit watched against the player and clickable (ClicJeu),
// hunt objects 1 to 3 clickable (ClicObjet) and 4 to 6 watched, whatever the pile holds; the
// room's ambience; then the noises after 5 s, the music after 40 s, the gauge after 997 ms and
// the win poll after 4987 ms.
//
//   constexpr qel::shared::HuntLoad<C> kLoad{.player = &C::player, .camera = &C::camera, ...};
//   bool C::OnLoad(_UNIPARAM*) { return qel::shared::HuntOnLoad(*this, kLoad); }
#include <cstdint>

#include "QelData.h"
#include "hunt_scene.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_exit.h"

namespace qel::shared {

inline constexpr double kHuntNoiseStartMs = 5000, kHuntMusicStartMs = 40000;
inline constexpr double kHuntGaugeStartMs = 997, kHuntWinPollStartMs = 4987;
inline constexpr int32_t kHuntClickedObjects = 3;  // hunt objects 1 to 3 are clicked, 4 to 6 met
inline constexpr int32_t kHuntMetObjects = 6;

template <class C>
struct HuntLoad {
    QelData C::*player;       // takes the local player
    QelData C::*camera;       // AID_1_494: the room's camera object, put behind the player
    QelData C::*objects;      // AID_OBJECT_PILE
    QelData C::*shadowLights1, C::*shadowLights2;
    QelData C::*huntObjects;  // AID_4_192
    // The exits, watched and made clickable: its .exits, .player, .count (the size query's first
    // result), .loopIndex and .holder are the scene's, its .clickKey ClicJeu's.
    ExitWatch<C> exits;
    HuntKeys keys{};
    HuntSounds sounds{};
};

template <class C>
bool HuntOnLoad(C& self, const HuntLoad<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    QelData& player = self.*r.player;
    QelData& camera = self.*r.camera;
    QelData& holder = self.*r.exits.holder;
    QelData& loop = self.*r.exits.loopIndex;
    self.lpi(GETUSERSID, qel::InOut(player));
    self.lpi(SETPARENT, camera, player);
    self.lpi(SETPOSITION, camera, 5, 0, 300, -300);
    self.lpi(SETCAMERA, camera, 0, 0, 0, camera, 0, -150, 300, 1, 1, 1, 0.2, 0);
    self.lpi(SETFRICTION, player, -3, 0, 0, 0);
    (self.*r.objects).PileEntry(kHuntGaugeFrame, holder);
    self.lpi(HIDE, qel::InOut(holder));
    self.lpi(SETSHADOWLIGHTS, self.*r.shadowLights1, self.*r.shadowLights2);
    self.lpi(SETSHADOWCASTER, player, 4);
    self.Preparation(nullptr);
    WatchExits(self, r.exits);
    for (loop = QelData(1.0); loop < QelData(kHuntClickedObjects + 1.0); loop = loop + QelData(1.0)) {
        (self.*r.huntObjects).PileEntry(qel::Floor(loop), holder);
        self.lpi(CALLBACKONEVENT, holder, 0, 1, self.key(r.keys.clicObjet), qel::Aid(qel::aid::AID_CLICK),
                 qel::Aid(qel::aid::AID_CLICK_2));
    }
    for (loop = QelData(kHuntClickedObjects + 1.0); loop < QelData(kHuntMetObjects + 1.0); loop = loop + QelData(1.0)) {
        (self.*r.huntObjects).PileEntry(qel::Floor(loop), holder);
        self.lpi(WATCH, player, holder, 0, -1, 1);
    }
    PlaySound(self, RoomSound{r.sounds.ambience, 100, 1000});
    StartAfter(self, r.keys.gestionBruit, QelData(kHuntNoiseStartMs));
    StartAfter(self, r.keys.gestionMusique, QelData(kHuntMusicStartMs));
    StartAfter(self, r.keys.midFreq, QelData(kHuntGaugeStartMs));
    StartAfter(self, r.keys.loFreq, QelData(kHuntWinPollStartMs));
    return true;
}

}  // namespace qel::shared
