#pragma once
// The room's numbers, shared by its script files (not exported): blocks, delays, labels, the
// colours of the band and the style tables of the blocks that restyle the home.
#include <cstdint>
#include <span>

#include "Tracker_log_home10000b.h"
#include "home_blocks.h"

namespace home10000b {

using C = CTracker_log_home10000b;

inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kPositionMode = 5;     // SETPOSITION in the parent's frame

// Page reports.
inline constexpr double LOGTOASP_PROGRESS = 10;
inline constexpr double kStartedEvent = 20;
inline constexpr double kChoiceEvent = 12;  // one per block when the player leaves

// Blocks: 1 to 7 place an object from the catalogue, 1, 5 and 7 to 12 restyle the home, 13 is
// the home model; the menu pages show blocks 1 to 6 and 7 to 11.
inline constexpr int32_t kObjectBlocks = 7;
inline constexpr int32_t kModelBlock = 13;
inline constexpr int32_t kReportedBlocks = 13;
inline constexpr int32_t kFirstPageLast = 6, kSecondPageLast = 11;
inline constexpr double kEndOfScan = 9999;  // a tracker number that ends a block's scan

// The buttons' resting scale: y, then x = 2y and z = 0.3y; button 13 is drawn larger.
inline constexpr double kButtonY = 0.12, kModelButtonY = 0.18;

// Delays and periods, ms.
inline constexpr double kMusicMs = 40000;
inline constexpr double kDataPollMs = 500;
inline constexpr double kBurstMs = 2000;
inline constexpr double kLabelMs = 6000;

// Labels: slot, size and colour (55807 is (255, 217, 0), 16777215 white).
inline constexpr double kYellow = 255 + 217 * 256 + 0 * 65536;
inline constexpr double kWhite = 255 + 255 * 256 + 255 * 65536;

// What the player leaves with: the avatar's trackers 80 and 51, the part the colour reaches.
inline constexpr double kStoredTracker = 80, kLeaveTracker = 51, kAvatarPart = 8;
inline constexpr int32_t kObjectTrackers = 7;  // entries 1 to 7 of blockTrackers

// Colour kinds of STARTANIMCOLOR.
inline constexpr double kMainKind = 1, kSecondKind = 4, kThirdKind = 2;

struct Colour {
    double r, g, b;
};
inline constexpr Colour kWhiteColour{1, 1, 1};
inline constexpr Colour kGrey{0.5, 0.5, 0.5};

// The band (part 9) by its colour number 0 to 6; above 6 its default look of three colours.
inline constexpr double kBandPart = 9;
inline constexpr Colour kBandColours[7] = {{1, 1, 0.1}, {1, 0.3, 0}, {0, 1, 0}, {0, 0, 1},
                                           {1, 0, 0},   {0.4, 0, 1}, {0, 0, 0}};
inline constexpr Colour kBandDefaultMain{0.6, 0.29, 0}, kBandDefaultThird{0, 0, 0}, kBandDefaultSecond{1, 1, 0};

// A row of a style table: it may set the main colour, the texture number and a finish, which
// sets the second colour with its level and, for C and D, the third colour.
enum class Finish : uint8_t { None, A, B, C, D };
struct StyleRow {
    bool present = false;  // a choice without a row sets nothing
    bool hasColour = false;
    Colour colour{};
    int32_t texture = 0;  // 0: the row gives none
    Finish finish = Finish::None;
};
inline constexpr StyleRow kNoRow{};
constexpr StyleRow Paint(Colour c) { return {true, true, c, 0, Finish::None}; }
constexpr StyleRow Paint(Colour c, int32_t texture, Finish f = Finish::None) { return {true, true, c, texture, f}; }
constexpr StyleRow Texture(int32_t texture, Finish f = Finish::None) { return {true, false, {}, texture, f}; }

// A block's table: choice c is rows[c - 1].
struct StyleTable {
    std::span<const StyleRow> rows;
    const StyleRow* Row(int32_t choice) const {
        if (choice < 1 || choice > static_cast<int32_t>(rows.size())) return nullptr;
        const StyleRow& row = rows[static_cast<size_t>(choice - 1)];
        return row.present ? &row : nullptr;
    }
};

// The parts each restyling block gives its colours, in order (and its texture, but block 1 and
// block 12's last four).
inline constexpr int32_t kBlock1Parts[] = {8};
inline constexpr double kBlock5Part = 26;
inline constexpr int32_t kBlock7Parts[] = {11, 12, 13};
inline constexpr int32_t kBlock8Parts[] = {16, 17, 21, 22, 25};
inline constexpr int32_t kBlock9Parts[] = {27, 28, 32, 33};
inline constexpr int32_t kBlock10Parts[] = {29, 31, 34, 36};
inline constexpr int32_t kBlock11Parts[] = {1, 2, 3, 4};
inline constexpr std::span<const int32_t> kRestyledParts[] = {kBlock8Parts, kBlock9Parts, kBlock10Parts,
                                                              kBlock11Parts};  // blocks 8 to 11
inline constexpr int32_t kBlock12MainParts[] = {5};
inline constexpr int32_t kBlock12WarmParts[] = {18, 19, 23, 24};
inline constexpr Colour kBlock12Warm{1, 0.75, 0.5};  // parts 18, 19, 23 and 24 where the row gives grey
inline constexpr int32_t kBlock12Texture = 27, kBlock12TextureModel2 = 28;
inline constexpr double kBlock5Level = 30;

const StyleTable& TableOf(int32_t block);

}  // namespace home10000b
