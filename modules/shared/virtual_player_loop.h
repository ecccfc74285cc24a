#pragma once
// The steps the virtual players' activity loops share: counting the room's players, drawing an
// identity slot, appearing in the room and disappearing from it, restarting the loop's timer
// and drawing a chat line. `m` is the avatar base's member array; the other values are the
// player's own variables.
#include "joueur_log.h"
#include "qel/aids.h"
#include "qel/lpi_names.h"
#include "qel/values.h"
#include "virtual_player_moves.h"

namespace qel::shared::virtual_player {

// Players from which a virtual player stays away.
inline constexpr double kFullRoom = 10;
// Chat lines are entries 1 to 14 of the chat table.
inline constexpr double kChatSpread = 13.9;

// The room's players into m[playerCount]; true when there is room for the avatar.
template <class C>
bool CountPlayers(C& self, QelData* m, const QelData& room) {
    using M = Cjoueur_log;
    self.lpi(qel::lpi::RGETPILESIZE, room, qel::Aid(qel::aid::AID_PLAYER_SLOTS), qel::InOut(m[M::playerCountAux]),
             qel::InOut(m[M::playerCount]));
    return m[M::playerCount].GetDoubleValue() < kFullRoom;
}

// A slot of the block (1 to perBlock) into m[scratch]; false when it is the current one, which
// keeps the avatar away this run.
template <class C>
bool DrawSlot(C& self, QelData* m, const QelData& perBlock, const QelData& currentSlot) {
    QelData& slot = m[Cjoueur_log::scratch];
    slot = QelData(C::Random100());
    const double n = perBlock.GetDoubleValue();
    self.lpi(qel::lpi::FLOOR, slot.GetDoubleValue() * (n - 0.01) / 100 + 1, qel::InOut(slot));
    if (slot.GetDoubleValue() < 1 || slot.GetDoubleValue() > n) slot = QelData(1.0);
    return !(slot == currentSlot);
}

// Takes the slot drawn, writes the identity it gives through the engine, and shows the avatar,
// not solid, at the room's origin.
template <class C>
void Appear(C& self, QelData* m, QelData& identitySlot, const QelData& identityBlock, const QelData& perBlock,
            const QelData& room) {
    identitySlot = m[Cjoueur_log::scratch];
    const QelData me = qel::OwnObject(self);
    me.SetValue(self.GetSurface(), qel::Aid(qel::aid::AID_PLAYER),
                QelData(identitySlot.GetDoubleValue() +
                        (identityBlock.GetDoubleValue() - 1) * perBlock.GetDoubleValue()));
    self.lpi(qel::lpi::SETFANTOME, me, -1, -1, -1, 1);
    self.lpi(qel::lpi::SETPARENT, me, room);
    self.lpi(qel::lpi::SETPOSITION, me, 5, 0, 0, 0);
    self.lpi(qel::lpi::SHOW, me);
}

// Hidden under the room, far below it.
template <class C>
void Disappear(C& self, const QelData& room) {
    const QelData me = qel::OwnObject(self);
    self.lpi(qel::lpi::HIDE, me);
    self.lpi(qel::lpi::SETPARENT, me, room);
    self.lpi(qel::lpi::SETPOSITION, me, 5, 0, -10000, 0);
}

// The loop's timer stopped and started again with a new delay, kept in m[scratch].
template <class C>
void RestartLoop(C& self, QelData* m, int32_t loopIndex, double ms) {
    m[Cjoueur_log::scratch] = QelData(ms);
    self.lpi(qel::lpi::STOPLOGIC, self.key(loopIndex));
    self.lpi(qel::lpi::STARTLOGIC, self.key(loopIndex), m[Cjoueur_log::scratch], -1, QelData());
}

// A chat entry (1 to 14) into m[scratch].
template <class C>
void DrawLine(C& self, QelData* m) {
    QelData& entry = m[Cjoueur_log::scratch];
    entry = QelData(C::Random100());
    self.lpi(qel::lpi::FLOOR, entry.GetDoubleValue() / 100 * kChatSpread + 1, qel::InOut(entry));
}

// A state asked for is taken at once, by a nested run of the loop on it; false when the state
// asked for is the one the loop is in.
template <class C>
bool TakeAskedState(C& self, QelData& state, const QelData& nextState) {
    if (nextState == state) return false;
    state = nextState;
    self.Gestion(nullptr);
    return true;
}

// Standing: walking next, 85 times in 100.
template <class C>
void IdleStep(C& self, QelData* m, QelData& state, QelData& nextState) {
    if (TakeAskedState(self, state, nextState)) return;
    m[Cjoueur_log::scratch] = QelData(C::Random100());
    if (m[Cjoueur_log::scratch].GetDoubleValue() < 85) nextState = StateValue(kWalk);
}

// Walking: a walk started when none runs; one that may be cut short is, half the time, and
// ends in SortieDexAller.
template <class C>
void WalkStep(C& self, QelData* m, QelData& state, QelData& nextState, QelData& walkHandle, bool mayCut = true) {
    if (TakeAskedState(self, state, nextState)) return;
    if (walkHandle.GetDoubleValue() == 0) {
        self.BougeDeLa(nullptr);
        return;
    }
    m[Cjoueur_log::scratch] = QelData(C::Random100());
    if (m[Cjoueur_log::scratch].GetDoubleValue() < 50 && mayCut) {
        self.lpi(qel::lpi::STOPDEX, qel::InOut(walkHandle));
        self.SortieDexAller(nullptr);
    }
}

}  // namespace qel::shared::virtual_player
