#pragma once
// The hunt scenes' own two pieces that differ only by their tables: the numbered messages and the
// gauge. A scene lists its messages (which are muted during a win's film, which chain to the next
// one 10 s later, which show a second line) and runs the cycle on its members; the gauge shows
// its frame and as many pips as the hunt count, up to ten.
//
//   constexpr qel::shared::HuntMessage kMessageTable[] = {{18, true, 7, 50, 0.05, 9000, 19}, ...};
//   constexpr qel::shared::HuntMessageCycle<C> kMessages{.ownKey = C::kMessages,
//       .number = &C::messageNumber, .muted = &C::messagesMuted, .table = kMessageTable};
//   bool C::Messages(_UNIPARAM*) { return qel::shared::HuntMessages(*this, kMessageCycle); }
#include <cstdint>
#include <span>

#include "QelData.h"
#include "hunt_scene.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// A message by its number. A muted one shows nothing while the messages are muted, and then does
// not chain either, so the instruction loop ends there. A message that chains shows `next` 10 s
// later; a two-line one shows its second label, the next number, below the first.
struct HuntMessage {
    static constexpr int32_t kNone = -1;
    int32_t number;
    bool muted;  // not shown while the messages are muted
    double slot, size, y, ms;
    int32_t next = kNone;
    bool twoLines = false;
};

template <class C>
struct HuntMessageCycle {
    int32_t ownKey;
    QelData C::*number;  // the message shown next
    QelData C::*muted;   // 1 from a win until its film ends
    std::span<const HuntMessage> table;
    QelData C::*secondLine = nullptr;  // holds a two-line message's second number
};

inline constexpr double kHuntMessageX = 0.5;
inline constexpr double kHuntSecondLineSlot = 10, kHuntSecondLineY = 0.75;
inline constexpr double kHuntChainMs = 10000;

// A number outside the table shows nothing and ends the cycle until the scene restarts it.
template <class C>
bool HuntMessages(C& self, const HuntMessageCycle<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.ownKey));
    QelData& number = self.*r.number;
    const int32_t n = qel::Case(number);
    for (const HuntMessage& m : r.table) {
        if (m.number != n) continue;
        if (m.muted && !(self.*r.muted == QelData(0.0))) return true;
        ShowLabel(self, m.slot, QelData(static_cast<double>(m.number)), m.size, kHuntMessageX, m.y, m.ms);
        if (m.twoLines && r.secondLine) {
            self.*r.secondLine = number + QelData(1.0);
            ShowLabel(self, kHuntSecondLineSlot, self.*r.secondLine, m.size, kHuntMessageX, kHuntSecondLineY, m.ms);
        }
        if (m.next != HuntMessage::kNone) {
            number = QelData(static_cast<double>(m.next));
            StartAfter(self, r.ownKey, QelData(kHuntChainMs));
        }
        return true;
    }
    return true;
}

inline constexpr int32_t kHuntPips = 10;

// The gauge's frame shown, then pip i shown while the count (read by value) is at least i and
// hidden otherwise; `pipIndex` counts the pips' entries.
template <class C>
void ShowGauge(C& self, const QelData& objects, QelData& holder, QelData& pipIndex, const QelData& count) {
    objects.PileEntry(kHuntGaugeFrame, holder);
    self.lpi(qel::lpi::SHOW, qel::InOut(holder));
    for (int32_t i = 1; i <= kHuntPips; ++i) {
        pipIndex = QelData(static_cast<double>(kHuntGaugeFrame + i));
        objects.PileEntry(qel::Floor(pipIndex), holder);
        if (qel::ByValue(count) >= QelData(static_cast<double>(i)))
            self.lpi(qel::lpi::SHOW, qel::InOut(holder));
        else
            self.lpi(qel::lpi::HIDE, qel::InOut(holder));
    }
}

}  // namespace qel::shared
