#pragma once
// The room trackers of the mounted races (the rooms of places 311b80 and 311b_200_1_11, the
// tournament room, and the later course and challenge rooms) show their local user a race that
// a race situation runs: they hold the same routines with their own members, key indexes and
// sounds. A room names those once, as a RaceRoomParts table of pointers to its members and of
// its identifier indexes, and each of its script methods runs one routine on it:
//
//   const qel::shared::RaceRoomParts<C> C::kRoom{.localUser = &C::localUser, ...};
//   bool C::Conseil(_UNIPARAM*) { return qel::shared::Conseil(*this, kRoom); }
//
// The routines are split by family: race_room_requests.h (the mailboxes, the clock, the end of
// the results), race_room_results.h, race_room_tips.h, race_room_rider.h (gain, trap message,
// energy, mount), race_room_minimap.h and race_room_load.h. The rain and the level of detail
// are the scenes' own families (scene_rain.h, scene_detail.h), which a room names in its table.
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_camera_presets.h"
#include "scene_detail.h"
#include "scene_rain.h"

namespace qel::shared {

// A mailbox holds this while no message waits in it.
inline constexpr double kRequestNone = -99;

// The identifier indexes of the method keys and sounds the routines name. A room names its keys
// after its scripts (kConseil ...) and its sounds kGainSound ... kFinishSound2, so that
// RaceRoomKeysOf<C>() reads them all.
struct RaceRoomKeys {
    int32_t conseil, activeConseil, missileRecu, finDire;
    int32_t cameraF2;  // F2 to F6 at cameraF2 + 0 to 4
    int32_t affichGain, fermeFenetreGain, checkMontureJoueur, checkEnergie;
    int32_t chronoAffich, fermeFenetre, testCamera, displayPlayers;
    int32_t gainSound, musicSound, beepSound, startSound, finishSound1, finishSound2;
};

template <class C>
constexpr RaceRoomKeys RaceRoomKeysOf() {
    return {C::kConseil,      C::kActiveConseil, C::kMissileRecu,   C::kFinDire,     C::kCameraF2,
            C::kAffichGain,   C::kFermeFenetreGain, C::kCheckMontureJoueur, C::kCheckEnergie, C::kChronoAffich,
            C::kFermeFenetre, C::kTestCamera,    C::kDisplayPlayers, C::kGainSound,   C::kMusicSound,
            C::kBeepSound,    C::kStartSound,    C::kFinishSound1,  C::kFinishSound2};
}

template <class C>
struct RaceRoomParts {
    using Member = QelData C::*;

    // ---- the local user and the race the situation publishes
    Member localUser;      // GETUSERSID at load
    Member localMount;     // what the camera follows: the user's mount, or the user on foot
    Member localRacing;    // 1 while the local user has not finished
    Member playerSlots;    // pile: the players by start slot (AID_PLAYER_SLOTS)
    Member ranking;        // pile: start slots by rank (AID_RANKING)
    Member finishTimes;    // pile: finish time by start slot, -1 while not finished (AID_4_264)
    Member lapsDone;       // pile: completed laps by start slot (AID_4_654)
    Member lapCount;       // laps of the race (AID_1_654)
    Member missileTarget;  // the player the last missile hit (AID_1_523)
    Member controller;     // the race situation (AID_CONTROLLER)
    Member watchedZone;    // the zone object watched for the user (AID_1_507)
    Member savePile;       // AID_SAVE_PILE
    Member objectPile;     // entry 1 is the rain emitter; null: the room takes none

    // ---- the mailboxes (kind 3), in the order OnValueChanged hands them out
    Member lapSignal;      // AID_TRACKER_SIGNAL: start or lap
    Member chronoSignal;   // AID_3_264: the race clock
    Member resultSignal;   // AID_3_184: the results, with the number of riders
    Member partialSignal;  // AID_3_190: a live ranking
    Member finishSignal;   // AID_3_193: a rider finished
    Member missileSignal;  // AID_3_283: the player who fired
    Member countSignal;    // AID_3_189: riders waiting at the start
    Member trapSignal;     // AID_3_185: the trap's kind
    Member trapVictim;     // AID_3_709: whom the trap caught

    // ---- the room's state
    Member chronoSeconds, chronoStarted;
    Member playerCount, previousPlayerCount;
    Member speechText, speechBusy, speechStep;
    Member speechParam1, speechParam2;  // STARTDIRE's fourth and fifth arguments (AID_1_449, AID_1_450)
    Member ambientSound;                // handle of the race music
    Member trapKind;
    Member gainLimit;  // the gain shows while the user's AID_1_359 is below it; null: always
    Member resultDelay;

    // ---- the race display
    Member hudLeft, hudTop, hudGap, hudOffset, rankLabelSize, lapLabelSize;

    // ---- the work members the routines share
    Member slotIndex;   // CHECKPILE's answer: the local user's start slot; AffichResult's rank
    Member entryIndex;  // loop counter, a slot, the lap or the rank shown, the tip
    Member entryValue;  // a value read: lap count, finish time, energy, trap text, clock shown
    Member rowColour;   // the colour of a results row
    Member workObject;  // the player of a results row, the trap element the user carries

    // ---- the mini-map
    Member displaySlot, displayPlayer, markerColour;
    Member worldX, worldY, worldZ;  // GETPOSITION's three results, then the marker's place
    Member mapOriginX, mapOriginZ, mapSpanX, mapSpanZ, mapScreenX, mapScreenY, mapScaleX, mapScaleZ;

    // ---- the routines of the scene families the room holds
    RoomCameraPresets<C> camera;  // F2 to F6, the camera test and the six saved settings
    RainParts<C> rain;
    DetailParts<C> detail;

    // ---- the identifier indexes of the keys and sounds the routines name
    RaceRoomKeys keys;
};

namespace race_room_detail {

inline const QelData kOne(1.0);

// STARTLOGIC of one of the room's keys: the delay, -1 and an empty value.
template <class C>
void Start(C& self, int32_t keyIndex, const QelData& ms) {
    self.lpi(qel::lpi::STARTLOGIC, self.key(keyIndex), ms, -1, QelData());
}

template <class C>
void Stop(C& self, int32_t keyIndex) {
    self.lpi(qel::lpi::STOPLOGIC, self.key(keyIndex));
}

// A sound played once, its handle not kept: SOUNDSTART2(sound, first, 50, volume, 0, 0, 0, empty).
template <class C>
void Play(C& self, int32_t soundIndex, double first, double volume) {
    self.lpi(qel::lpi::SOUNDSTART2, self.key(soundIndex), first, 50, volume, 0, 0, 0, QelData());
}

// An entry of the engine's output window, from its text table.
template <class C>
void ShowOutput(C& self, double entry) {
    self.lpi(qel::lpi::SHOWOUTPUTENCENTRY, qel::NoId(), entry);
}

// The local user's start slot: CHECKPILE of the slots over 1000 entries into slotIndex.
template <class C>
bool FindLocalSlot(C& self, const RaceRoomParts<C>& r) {
    self.lpi(qel::lpi::CHECKPILE, self.*r.playerSlots, 1000, self.*r.localUser, qel::InOut(self.*r.slotIndex));
    return !(self.*r.slotIndex == QelData(0.0));
}

// The race display's lines: x at hudLeft / 100; the clock at hudTop / 100, the rank line one
// clock line lower, the lap line one rank line lower still.
template <class C>
QelData HudX(C& self, const RaceRoomParts<C>& r) {
    return self.*r.hudLeft / QelData(100.0);
}
template <class C>
QelData RankLineY(C& self, const RaceRoomParts<C>& r) {
    return self.*r.hudTop / QelData(100.0) - (self.*r.hudOffset + self.*r.hudGap) / QelData(1000.0);
}
template <class C>
QelData LapLineY(C& self, const RaceRoomParts<C>& r) {
    return self.*r.hudTop / QelData(100.0) -
           (self.*r.hudOffset + self.*r.rankLabelSize + QelData(2.0) * self.*r.hudGap) / QelData(1000.0);
}

// A loop of the room scripts: the member index runs from 1 while below the bound + 1, and the
// step gets the entry number, the floor of the index; the index is left past the bound.
template <class Step>
void Loop(QelData& index, const QelData& bound, Step step) {
    for (index = kOne; index < bound + kOne; index = index + kOne) step(qel::Floor(index));
}

// A colour given to the display entry points: first + 256 x second + 65536 x third.
constexpr double Colour(double first, double second, double third) { return first + 256 * second + 65536 * third; }

}  // namespace race_room_detail

}  // namespace qel::shared
