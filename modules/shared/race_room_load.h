#pragma once
// The race rooms' load (RaceRoomParts, race_room.h): the race music started silently, the local
// user found, the six camera settings read back from the save pile. A rider of the race also
// gets the room's periodic checks (energy, camera, tips), its four start slots cleared, the four
// race mailboxes emptied, the zone watch and the mini-map; every user gets the rain off, the
// default camera, the keys F2 to F6 and the mount check. A room that does more at a step names
// it in a RaceRoomLoad:
//
//   const qel::shared::RaceRoomLoad<C> kLoad{.last = [](C& room) { room.lpi(BLOCKUSER, 4); }};
//   bool C::OnLoad(_UNIPARAM*) { return qel::shared::LoadRaceRoom(*this, kRoom, kLoad); }
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"
#include "race_room_tips.h"
#include "room_camera_settings.h"

namespace qel::shared {

template <class C>
struct RaceRoomLoad {
    void (*afterCameraTimer)(C&) = nullptr;  // after TestCamera's timer, before the tips'
    void (*afterRiderTimers)(C&) = nullptr;  // after the rider's timers
    bool stopsRain = true;                   // the rain is switched off for every user
    void (*last)(C&) = nullptr;              // after the mount check's timer
};

inline constexpr double kEnergyCheckMs = 15100, kCameraCheckMs = 2100, kMiniMapMs = 2278, kMountCheckMs = 2109;
inline constexpr int32_t kResetSlots = 4;
inline constexpr int32_t kCameraKeyF2 = 113;  // F2 to F6 are the virtual keys 113 to 117

template <class C>
bool LoadRaceRoom(C& self, const RaceRoomParts<C>& r, const RaceRoomLoad<C>& load = {}) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    using namespace race_room_detail;
    self.lpi(SOUNDSTART2, self.key(r.keys.musicSound), 50, 50, 0, 1, 0, 1000, qel::InOut(self.*r.ambientSound));
    QelData& user = self.*r.localUser;
    self.lpi(GETUSERSID, qel::InOut(user));
    RestoreCameraSettings(self, r.camera.settings);
    if (r.objectPile) (self.*r.objectPile).PileEntry(1, self.*r.rain.emitter);

    self.lpi(ISPLAYER, user, qel::InOut(self.*r.entryValue));
    if (self.*r.entryValue == kOne) {
        self.RecalCamera(nullptr);
        Start(self, r.keys.checkEnergie, kEnergyCheckMs);
        Start(self, r.keys.testCamera, kCameraCheckMs);
        if (load.afterCameraTimer) load.afterCameraTimer(self);
        Start(self, r.keys.conseil, kTipPollMs);
        if (load.afterRiderTimers) load.afterRiderTimers(self);
        self.lpi(SHOW3DLABELS, 1, 1);
        self.lpi(SHOW3DLABELS, 0, 1);
        Loop(self.*r.entryIndex, QelData(kResetSlots), [&](int32_t) {
            const QelData& slot = self.*r.entryIndex;
            self.lpi(SETPILEINDEX, qel::InOut(self.*r.playerSlots), slot, 0);
            self.lpi(SETPILEINDEX, qel::InOut(self.*r.ranking), slot, 0);
            self.lpi(SETPILEINDEX, qel::InOut(self.*r.finishTimes), slot, -1);
        });
        for (QelData C::*mailbox : {r.chronoSignal, r.resultSignal, r.partialSignal, r.finishSignal})
            self.*mailbox = QelData(kRequestNone);
        self.lpi(WATCH, user, self.*r.watchedZone, 0, -1, 1);
        Start(self, r.keys.displayPlayers, kMiniMapMs);
    }

    if (load.stopsRain) self.StopPluie(nullptr);
    self.CameraF2(nullptr);
    for (int32_t k = 0; k < 5; ++k) self.lpi(CHANGEKEYBINDING, kCameraKeyF2 + k, self.key(r.keys.cameraF2 + k));
    const QelData mount = qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
    self.*r.localMount = qel::IsFree(mount) ? user : mount;
    Start(self, r.keys.checkMontureJoueur, kMountCheckMs);
    if (load.last) load.last(self);
    return true;
}

}  // namespace qel::shared
