#pragma once
// The body of a creature of the eight species: its animations, its facial expressions and two
// identifiers the engine reads of it. The element's identifier table holds one block of
// identifiers per species it can wear; an activation lays its block out in three piles in one
// fixed arrangement, so that every script names an animation or an expression by its entry number
// whatever the species. A module holds one activation per species, each naming where its block
// starts (the Zidada's block is one identifier short):
//
//   constexpr qel::shared::BodyPiles<C> kBody{.animations = &C::AID_4_542, .expressions = &C::AID_4_343,
//                                             .parts = &C::AID_4_578};
//   bool C::ZedaActivate(_UNIPARAM*) { return qel::shared::ActivateBody(*this, kBody, C::kZedaBlock); }
//   bool C::ZidadaActivate(_UNIPARAM*) {
//       return qel::shared::ActivateBody(*this, kBody, C::kZidadaBlock, qel::shared::BodyBlock::Short);
//   }
#include <cstddef>
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// Item i of a block is the identifier at the block's first index + i; none stands for no identifier.
inline constexpr int8_t kNoBodyItem = -1;
inline constexpr int32_t kBodyBlockLength = 32;

// Entries 1 to 52 of the animation pile (19 stands, 16, 11 and 6 walk, 21 slaps; 41, 45 and 46 hold
// no identifier in every species), 1 to 9 of the expression pile (9 the blink) and 1 to 6 of the
// third pile, as items of the block.
inline constexpr int8_t kBodyAnimations[52] = {
    kNoBodyItem, 0,  kNoBodyItem, 0,           kNoBodyItem, 1,           2,           3,           4,  5,
    6,           7,  kNoBodyItem, 8,           kNoBodyItem, 9,           10,          11,          11, 11,
    12,          13, kNoBodyItem, 12,          14,          4,           4,           4,           15, 0,
    16,          17, 13,          18,          13,          18,          19,          kNoBodyItem, kNoBodyItem,
    kNoBodyItem, kNoBodyItem,     20,          kNoBodyItem, kNoBodyItem, kNoBodyItem, kNoBodyItem, 1,  21,
    kNoBodyItem, kNoBodyItem,     kNoBodyItem, 22};
inline constexpr int8_t kBodyExpressions[9] = {23, 24, 24, 25, 25, 26, 27, 28, 29};
inline constexpr int8_t kBodyParts[6] = {30, 30, 30, 31, 31, 30};

// A full block, or the short one: it has no item 17 (item 12 stands in for it) and every later
// item sits one index lower.
enum class BodyBlock : bool { Full, Short };

constexpr int32_t BodyIndex(int32_t first, int8_t item, BodyBlock block) {
    if (block == BodyBlock::Full || item < 17) return first + item;
    return first + (item == 17 ? 12 : item - 1);
}

// Appends the arrangement to a pile, as its new last entries: what the pile held keeps its
// entry numbers.
template <class C, size_t N>
void AppendBody(const C& self, QelData& pile, const int8_t (&arrangement)[N], int32_t first, BodyBlock block) {
    for (int8_t item : arrangement)
        pile.PileAppend(item == kNoBodyItem ? qel::NoId() : self.key(BodyIndex(first, item, block)));
}

template <class C>
struct BodyPiles {
    QelData C::*animations;   // 52 entries
    QelData C::*expressions;  // 9 entries
    QelData C::*parts;        // 6 entries, read only from outside
};

// A species activation. Nothing is cleared first: run again, it appends a second set after the
// first, which the entry numbers never reach.
template <class C>
bool ActivateBody(C& self, const BodyPiles<C>& piles, int32_t first, BodyBlock block = BodyBlock::Full) {
    if (!self.surface) return false;
    AppendBody(self, self.*piles.animations, kBodyAnimations, first, block);
    AppendBody(self, self.*piles.expressions, kBodyExpressions, first, block);
    AppendBody(self, self.*piles.parts, kBodyParts, first, block);
    return true;
}

}  // namespace qel::shared
