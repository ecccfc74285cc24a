#pragma once
// The race rooms' two rankings (RaceRoomParts, race_room.h): the results list at the end of a
// race, one row per rank in the order the race situation published, the local user's row in its
// own colour; and the live rank line of the local rider during the race. The rooms compute no
// ranking. The texts, colours and row codes are the routines' own.
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"

namespace qel::shared {

inline constexpr double kHeadingColour = race_room_detail::Colour(100, 100, 255);
inline constexpr double kOwnRowColour = race_room_detail::Colour(255, 50, 50);
inline constexpr double kRowColour = race_room_detail::Colour(255, 215, 94);
inline constexpr double kNoFinishText = 3204;

// What a room does beyond the list when the local user has won with a finish time.
struct NoWinReport {
    void operator()() const {}
};

// AffichResult: the list rebuilt from the piles, one row per rank 1 to playerCount (rank,
// player, finish time; text 3204 in place of the rank without a finish time), shown, and closed
// by FermeFenetre resultDelay later. A local user first with a finish time gets AffichGain
// 1000 ms after the closing, and the room's own report (`onWin`).
template <class C, class OnWin = NoWinReport>
bool AffichResult(C& self, const RaceRoomParts<C>& r, OnWin onWin = {}) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    using race_room_detail::kOne;
    self.lpi(LISTINIT, -1, QelData());
    self.lpi(LISTINIT, 0, 10);
    for (int32_t column = 0; column <= 3; ++column) self.lpi(LISTSETFORMAT, column, kHeadingColour, 7, 0);
    self.lpi(LISTADDENTRY, 6, 60, 3201, 3202, 3203);
    self.lpi(LISTADDENTRY, 3, 30, QelData(), QelData(), QelData());
    QelData& rank = self.*r.slotIndex;
    QelData& slot = self.*r.entryIndex;
    QelData& finish = self.*r.entryValue;
    QelData& player = self.*r.workObject;
    QelData& colour = self.*r.rowColour;
    const QelData notFinished(-1.0);
    race_room_detail::Loop(rank, self.*r.playerCount, [&](int32_t k) {
        (self.*r.ranking).PileEntry(k, slot);
        (self.*r.finishTimes).PileEntry(qel::Floor(slot), finish);
        (self.*r.playerSlots).PileEntry(qel::Floor(slot), player);
        if (player == self.*r.localUser) {
            colour = QelData(kOwnRowColour);
            if (rank == kOne && !(finish == notFinished)) {
                race_room_detail::Start(self, r.keys.affichGain, self.*r.resultDelay + QelData(1000.0));
                onWin();
            }
        } else {
            colour = QelData(kRowColour);
        }
        self.lpi(LISTSETFORMAT, 1, colour, 7, 0);
        self.lpi(LISTSETFORMAT, 2, colour, 1, 0);
        self.lpi(LISTSETFORMAT, 3, colour, 1, 0);
        if (!(finish == notFinished))
            self.lpi(LISTADDENTRY, 4, 50, rank, player, finish);
        else
            self.lpi(LISTADDENTRY, 7, 50, kNoFinishText, player, finish);
    });
    self.lpi(LISTADDENTRY, 3, 60, QelData(), QelData(), QelData());
    self.lpi(LISTSHOW);
    race_room_detail::Start(self, r.keys.fermeFenetre, self.*r.resultDelay);
    return true;
}

// AffichClassPartiel: the local rider's rank (its start slot, in slotIndex, looked up in the
// ranking; 0 when not ranked) out of playerCount, in label slot 8 one clock line below the
// clock. The label lasts `durationMs` (-4: until replaced, in the rooms that keep it).
template <class C>
bool AffichClassPartiel(C& self, const RaceRoomParts<C>& r, double durationMs = -4) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::CHECKPILE, self.*r.ranking, 1000, self.*r.slotIndex, qel::InOut(self.*r.entryIndex));
    self.lpi(qel::lpi::DISPLAYLABEL, 8, 3214, self.*r.entryIndex, 3213, self.*r.playerCount, self.*r.rankLabelSize, 255,
             race_room_detail::HudX(self, r), race_room_detail::RankLineY(self, r), 0, durationMs);
    return true;
}

}  // namespace qel::shared
