#pragma once
// How the virtual players on the avatar base meet other elements: the action piles their load
// prepares, the action request their change handler runs, the pile of nicknames it fills and
// the profile number Analyser sends. `m` is the avatar base's member array.
#include <cstring>

#include "joueur_log.h"
#include "qel/aids.h"
#include "qel/lpi_names.h"
#include "qel/values.h"
#include "virtual_player_names.h"

namespace qel::shared::virtual_player {

// Base members named by their position alone: the piles the load prepares and the value set
// after a request.
inline constexpr int32_t kPile12 = 12, kPile13 = 13, kPile14 = 14, kPile15 = 15, kPile16 = 16, kAfterAction = 139;
inline constexpr double kAfterActionValue = 56;

// The load's additions to the base's piles, each behind what the pile holds: the key pile the
// base leaves empty becomes [Analyser, Prendre].
template <class C>
void PrepareActionPiles(C& self, QelData* m) {
    using M = Cjoueur_log;
    m[M::actionValuePile].PileAppend(QelData());
    m[M::actionValuePile].PileAppend(QelData());
    m[M::actionKeyPile].PileAppend(self.key(M::kAnalyser));
    m[M::actionKeyPile].PileAppend(self.key(M::kPrendre));
    m[kPile12].PileAppend(QelData());
    m[kPile13].PileAppend(QelData());
    m[kPile14].PileAppend(QelData());
    m[kPile15].PileAppend(qel::NoObject());
    m[kPile16].PileAppend(QelData(2.0));
}

// A pending request (a number above 0): its arguments copied, the request cleared, then the
// method of its entry run. A number with no entry runs nothing (running the key left from an
// earlier request would repeat that request); the request is cleared all the same.
template <class C>
void RunRequest(C& self, QelData* m) {
    using M = Cjoueur_log;
    if (!(m[M::actionNumber].GetDoubleValue() > 0)) return;
    const bool found = m[M::actionKeyPile].PileEntry(qel::Floor(m[M::actionNumber]), m[M::lastActionKey]);
    m[M::lastActionObjectB] = m[M::actionObjectB];
    m[M::lastActionObjectA] = m[M::actionObjectA];
    m[M::lastActionValue] = m[M::actionValue];
    m[M::actionNumber] = QelData(0.0);
    m[M::actionObjectB] = qel::NoObject();
    m[M::actionObjectA] = qel::NoObject();
    m[M::actionValue] = QelData(0.0);
    if (found) self.ExecuteMethode(static_cast<uint32_t>(m[M::lastActionKey].GetKID()), nullptr);
    m[kAfterAction] = QelData(kAfterActionValue);
}

// Whether the pile's last 200 entries are the names in list order; with `whole`, whether the
// pile is the list and nothing else.
inline bool HoldsNames(const QelData& pile, const char* const* names, bool whole) {
    const int32_t size = pile.PileSize();
    if (whole ? size != kNameCount : size < kNameCount) return false;
    for (int32_t n = 1; n <= kNameCount; ++n) {
        const QelData* entry = pile.PileAt(size - kNameCount + n);
        if (!entry || entry->GetType() != QelData::TYPE_TEXT || entry->GetText() != names[n - 1]) return false;
    }
    return true;
}

// The names added to the pile in list order, each built in `scratch`, unless it holds them
// already. With `whole` the pile is made the list (entry n the n-th name); without, the list
// goes after what the pile held.
inline void FillNames(QelData& pile, QelData& scratch, const char* const* names, bool whole = true) {
    if (HoldsNames(pile, names, whole)) return;
    if (whole) pile.PileClear();
    for (int32_t n = 0; n < kNameCount; ++n) {
        scratch.BuildFromUL3Info(15, static_cast<int32_t>(std::strlen(names[n])), names[n]);
        pile.PileAppend(scratch);
    }
}

// The loop's first run after `delay` ms (kept in m[scratch]), and the load's animation stopped
// and started again with that number, as the avatars' data expect.
template <class C>
void StartLoopAndAnimation(C& self, QelData* m, int32_t loopIndex, double delay) {
    using M = Cjoueur_log;
    m[M::scratch] = QelData(delay);
    self.lpi(qel::lpi::STARTLOGIC, self.key(loopIndex), m[M::scratch], -1, QelData());
    self.lpi(qel::lpi::STOPANIM, qel::InOut(m[M::loadAnimHandle]));
    self.lpi(qel::lpi::STARTANIM, m[M::scratch], 1, 0, 1, 0, 3, qel::InOut(m[M::loadAnimHandle]), QelData());
}

// The change handler of every virtual player: the request, then the names.
template <class C>
void OnChange(C& self, QelData* m, QelData& namePile, const char* const* names) {
    RunRequest(self, m);
    FillNames(namePile, m[Cjoueur_log::scratch], names);
}

// Analyser: the profile number of the identity into the requester's AID_3_113.
template <class C>
void AnswerProfile(C& self, QelData* m, double profileBase, const QelData& identity) {
    using M = Cjoueur_log;
    m[M::pickValue] = QelData(profileBase - identity.GetDoubleValue());
    self.lpi(qel::lpi::NETSETVALUE2, m[M::lastActionObjectB], qel::Aid(qel::aid::AID_3_113), m[M::pickValue],
             QelData(), m[M::lastActionObjectB]);
}

}  // namespace qel::shared::virtual_player
