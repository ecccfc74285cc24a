// The style tables of the blocks that restyle the home: block 1 (colour), 5, 7, 8 to 11 and 12.
// Colours are red, green and blue from 0 to 1; white is (1, 1, 1).
#include "home_values.h"

namespace home10000b {
namespace {

using F = Finish;
// Colours that more than one row or table below uses; a colour used in one table only may stand in
// its row directly.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{1, 0.25, 0.25}, kGreen{0, 0.75, 0.4}, kBlue{0, 0.4, 1};

// Block 1 sends no texture, so its rows give a colour alone. Choices 1 and 8 are the same brown.
constexpr StyleRow kBlock1[] = {Paint({0.5, 0.25, 0}), Paint({1, 0.86, 0.26}), Paint({1, 0.4, 0}),
                                Paint({0, 0.7, 0}),    Paint({0, 0, 0}),       Paint({0.1, 1, 0.1}),
                                Paint({0, 0.25, 1}),   Paint({0.5, 0.25, 0}),  Paint({0.3, 1, 0.3})};

// kNoRow holds the place of choice 8, so that choice 9 still finds texture 7 at rows[8]. A finish
// A or B given here would be lost: StyleBlock sets white at level 30 after the row.
constexpr StyleRow kBlock5[] = {Paint({0, 0.3, 1}, 15), Paint({0.6, 0.25, 0.1}, 15), Paint(kWhiteColour, 20),
                                Paint(kWhiteColour, 3), Paint(kWhiteColour, 11),     Paint(kWhiteColour, 1),
                                Paint(kWhiteColour, 20), kNoRow,                     Paint(kWhiteColour, 7)};

// The black rows are choices 12 and 15 to 17, the same ones for which ChangeCouleur sends 0 as the
// fourth value. Moving a row means changing that test too.
constexpr StyleRow kBlock7[] = {
    Paint({1, 0.3, 0.15}, 15), Paint(kGreen, 15),    Texture(12, F::A),       Texture(1, F::B), Texture(3, F::A),
    Texture(11, F::B),         Texture(7, F::B),     Texture(17),             Texture(18),      Texture(3, F::A),
    Texture(5),                Paint(kBlack, 11, F::B), Texture(3, F::A),     Texture(7, F::B), Paint(kBlack, 13),
    Paint(kBlack, 19, F::B),   Paint(kBlack, 19, F::B)};

// A Texture row keeps the white that StyleBlock sets before it applies the row.
constexpr StyleRow kBlock8[] = {
    Paint(kRed, 16),   Texture(16),       Paint(kGreen, 16), Paint(kBlue, 16),  Texture(13),       Texture(3, F::A),
    Texture(4, F::A),  Texture(1, F::B),  Texture(8, F::B),  Texture(12, F::B), Texture(19, F::B), Texture(11, F::B),
    Texture(5),        Texture(7, F::B),  Texture(17),       Texture(18),       Texture(22, F::B), Texture(23, F::A),
    Texture(21),       Texture(39, F::C), Texture(40, F::D)};

// Equal to block 8 but for choice 8, which has no finish here and so no second colour.
constexpr StyleRow kBlock9[] = {
    Paint(kRed, 16),   Texture(16),       Paint(kGreen, 16), Paint(kBlue, 16),  Texture(13),       Texture(3, F::A),
    Texture(4, F::A),  Texture(1),        Texture(8, F::B),  Texture(12, F::B), Texture(19, F::B), Texture(11, F::B),
    Texture(5),        Texture(7, F::B),  Texture(17),       Texture(18),       Texture(22, F::B), Texture(23, F::A),
    Texture(21),       Texture(39, F::C), Texture(40, F::D)};

constexpr StyleRow kBlock10[] = {
    Paint({0, 0.3, 1}, 15), Texture(15),      Paint({0.6, 0.25, 0.1}, 15), Texture(14),      Texture(9, F::B),
    Texture(19, F::B),      Texture(3, F::A), Texture(13),                 Texture(12, F::B), Texture(11, F::B),
    Texture(2),             Texture(1, F::B), Texture(5),                  Texture(7, F::B),  Texture(17),
    Texture(18),            Texture(26),      Texture(38),                 Texture(39, F::C), Texture(40, F::D)};

// Choices 1 to 17 match block 8; from 18 on the rows differ.
constexpr StyleRow kBlock11[] = {
    Paint(kRed, 16),   Texture(16),       Paint(kGreen, 16), Paint(kBlue, 16),  Texture(13),       Texture(3, F::A),
    Texture(4, F::A),  Texture(1, F::B),  Texture(8, F::B),  Texture(12, F::B), Texture(19, F::B), Texture(11, F::B),
    Texture(5),        Texture(7, F::B),  Texture(17),       Texture(18),       Texture(22, F::B), Texture(25, F::B),
    Texture(24),       Texture(37, F::A), Texture(39, F::C), Texture(40, F::D)};

// Each row needs a colour, since StyleBlock sets no white first for block 12. Texture 27 becomes
// 28 on home model 2, and rows in exactly kGrey turn warm on parts 18, 19, 23 and 24.
constexpr StyleRow kBlock12[] = {
    Paint(kGrey, 27), Paint({0.25, 0.15, 0.15}, 27), Paint({0.4, 0.25, 0.25}, 27), Paint({0.25, 0.7, 0.25}, 27),
    Paint(kGrey, 29), Paint(kGrey, 30), Paint(kGrey, 31), Paint(kGrey, 32), Paint(kGrey, 33), Paint(kGrey, 34),
    Paint(kGrey, 35), Paint(kGrey, 36), Paint(kGrey, 10)};

constexpr StyleTable kNone{};
// Block b is at b - 1, so kNone fills the places of blocks 2, 3, 4 and 6: block 5 is kTables[4].
constexpr StyleTable kTables[] = {{kBlock1}, kNone, kNone, kNone, {kBlock5}, kNone, {kBlock7}, {kBlock8}, {kBlock9},
                                  {kBlock10}, {kBlock11}, {kBlock12}};
// A row lost or added in the middle would shift each later choice to another look.
static_assert(std::size(kBlock7) == 17 && std::size(kBlock8) == 21 && std::size(kBlock10) == 20 &&
              std::size(kBlock11) == 22 && std::size(kBlock12) == 13);

}  // namespace

const StyleTable& TableOf(int32_t block) {
    // The range is tested before the index is used: 0 and 13 give the empty table, whose Row is
    // null for any choice.
    return block >= 1 && block <= static_cast<int32_t>(std::size(kTables)) ? kTables[block - 1] : kNone;
}

}  // namespace home10000b
