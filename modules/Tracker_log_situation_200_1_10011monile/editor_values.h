#pragma once
// The editor's numbers, shared by its script files (not exported): page codes, question texts,
// grid and catalogue constants, colours, delays and the camera rows.
#include <cstdint>
#include <type_traits>

#include "Tracker_log_situation_200_1_10011monile.h"
#include "qel/values.h"

namespace editor10011 {

using C = CTracker_log_situation_200_1_10011monile;

// Page items (QELLOGTOASP codes).
inline constexpr double LOGTOASP_PROGRESS = 10;
inline constexpr double LOGTOASP_FIRST_START = 16;
inline constexpr double LOGTOASP_LAYOUT_RECEIVED = 20;
inline constexpr double LOGTOASP_LAYOUT_ITEM = 30;
inline constexpr double LOGTOASP_ZONE_SCORE = 90;
inline constexpr double LOGTOASP_ITEM_SCORE = 8;
inline constexpr double LOGTOASP_SCORE_PAIR = 93;
inline constexpr double kSceneLoaded = 1;    // value of items 10 and 16 at scene start
inline constexpr double kRelayHandled = 2;   // value of item 10 for the relayed pile
inline constexpr double kLayoutShown = 2;    // value of item 20

// The save stream.
inline constexpr double SAVE_STREAM_START = -20000;
inline constexpr double SAVE_STREAM_END = -20001;
inline constexpr double kStockBase = -10000;  // stock s is sent as -10000 - s
inline constexpr int32_t kTallyEntries = 10;  // digits 1 to 9, then the squares sent as 0
inline constexpr int32_t kFreeTally = 10;

// Questions and labels.
inline constexpr int32_t QUESTION_SAVE_LAYOUT = 37115;
inline constexpr int32_t QUESTION_EXIT_ROOM = 37112;  // zones 2 to 4
inline constexpr int32_t QUESTION_EXIT_ZONE5 = 37113;
inline constexpr int32_t QUESTION_EXIT_ZONE6 = 37116;
inline constexpr int32_t QUESTION_EXIT_ZONE7 = 37118;
inline constexpr int32_t QUESTION_EXIT_ZONE8 = 37117;
inline constexpr double kZone6Threshold = 9;  // settingsFirst above it asks; else label and stay

// Layout and pages.
inline constexpr double USE_DEFAULT_MARKER = -17627;
inline constexpr double SQUARE_RESERVED = 99999;
inline constexpr double NO_TILE = -10;
inline constexpr double kNoPart = -99;
inline constexpr double kLookupLength = 1000;      // entries CHECKPILE searches in the button piles
inline constexpr double kTileLookupLength = 6000;  // ... and in squareTiles
inline constexpr double kSquareSpacing = 200;      // world units between squares
inline constexpr double kLevelHeight = 300;
inline constexpr double kCategories = 9;
inline constexpr double kTypes = 10;  // the 9 x 10 shape of the templates

// Scene modes (sceneMode).
inline constexpr double kEditing = 0;
inline constexpr double kNoGrid = 1;

// Position modes of SETPOSITION and GETPOSITION.
inline constexpr double kWorldFrame = 1;
inline constexpr double kOffsetFrame = 3;
inline constexpr double kParentOrigin = 5;

// Colours of the tiles (red, green, blue) and of the number labels.
using Shade = C::Shade;
inline constexpr Shade kFits{0, 99, 0};
inline constexpr Shade kBlocked{99, 0, 0};
inline constexpr Shade kFreeHover{0.35, 0.7, 0.7};
inline constexpr Shade kResting{0.35, 1, 0.35};
inline constexpr double kPlainNumberColour = 16777215;
inline constexpr double SELECTED_NUMBER_COLOUR = 65450;
inline constexpr double EMPTY_STOCK_COLOUR = 13000000;
inline constexpr double kPlainNumberSize = 30;
inline constexpr double kSelectedNumberSize = 70;
inline constexpr double kNumberY = 0.075;

// Catalogue and pulse animations.
inline constexpr double ANIMPROC_ROTATE = 1;
inline constexpr double kBackdropDrop = 10000;
inline constexpr double kPulseSeconds = 0.07;
inline constexpr double kPulseGrowth = 1.3;
inline constexpr double kTurnSeconds = 0.1;

// Tool buttons (positions in editButtons) and the pan bound.
inline constexpr int32_t kWalkTool = 5;
inline constexpr int32_t kDeleteTool = 6;
inline constexpr int32_t kTurnObjectTool = 7;
inline constexpr int32_t kTurnLeftTool = 8;
inline constexpr int32_t kTurnRightTool = 9;
inline constexpr int32_t kPickUpTool = 10;
inline constexpr double kPanBound = 4000;

// Timers (milliseconds).
inline constexpr double kFirstNoiseMs = 3047;
inline constexpr double kFirstMusicChangeMs = 20009;
inline constexpr double MUSIC_RESTART_DELAY = 20011;
inline constexpr double kLightAfterSwitchMs = 50047;
inline constexpr double kShortLightPhaseMs = 20934;
inline constexpr double kLongLightPhaseMs = 50934;

// The light phases and what the mode switches write.
inline constexpr double kWalkPhase = 2;
inline constexpr double kEditPhase = 1;
inline constexpr double kPhaseAfterLayout = 4;
inline constexpr double kPhaseAfterSignal = 3;
inline constexpr double kSignalIdle = -99;

// Values written into other elements on mode changes.
inline constexpr double kRelayArrived = 10;

// The corner zone of rows 1 to 4 and columns 22 to 25, less reserved square 23.
inline bool InCornerZone(int32_t p) {
    return p == 22 || p == 24 || p == 25 || (p >= 47 && p <= 50) || (p >= 72 && p <= 75) || (p >= 97 && p <= 100);
}

}  // namespace editor10011

// The footprint of side s around (row, column), in the loop order of the grid: column by column
// from the smallest, and in each column row by row from the smallest, from the anchor's
// coordinate minus (s - 1) / 2 (a real number) while below it plus (s - 1) / 2 + 1. A visit may
// end its column or the whole walk.
enum class Visit { Next, NextColumn, Stop };
template <class F>
void ForFootprint(const QelData& row, const QelData& column, const QelData& side, F visit) {
    const double half = (side.GetDoubleValue() - 1) / 2;
    const double r = row.GetDoubleValue(), c = column.GetDoubleValue();
    for (double x = c - half; x < c + half + 1; x += 1) {
        for (double y = r - half; y < r + half + 1; y += 1) {
            if constexpr (std::is_void_v<decltype(visit(x, y))>) {
                visit(x, y);
            } else {
                const Visit next = visit(x, y);
                if (next == Visit::Stop) return;
                if (next == Visit::NextColumn) break;
            }
        }
    }
}

// A row or column inside the grid, and the square index of (row y, column x).
inline bool InGrid(double v, const QelData& gridSize) { return v >= 1 && v <= gridSize.GetDoubleValue(); }
inline double SquareOf(double x, double y, const QelData& gridSize) { return x + (y - 1) * gridSize.GetDoubleValue(); }

// The pile walk of the editor's loops: the size from GETPILESIZE (slot 1 into pileCount, slot 2
// into pileCountAlt), then each entry from the start position up into currentObject.
template <class Step>
void CTracker_log_situation_200_1_10011monile::WalkPile(const QelData& pile, QelData& position, double start,
                                                         Step step) {
    PileSize(pile);
    for (position = QelData(start); position < pileCount + QelData(1.0); position = position + QelData(1.0)) {
        pile.PileEntry(qel::Floor(position), currentObject);
        step();
    }
}
