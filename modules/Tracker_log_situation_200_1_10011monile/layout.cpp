// The layout model's defaults, the save stream to the page and the display of a loaded layout
// with its scores.
#include <iterator>

#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"
#include "exit_questions.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::lpi;
using namespace editor10011;

namespace {

struct SquareEntry {
    int32_t square;
    double entry;
};
// 51 placement codes and the 10 reserved squares that close off the corner zone.
constexpr SquareEntry kDefaultLayout[] = {
    {314, 1010},
    {384, 3010}, {385, 3010}, {386, 3010}, {387, 3010}, {388, 3010}, {389, 3010},
    {390, 3010}, {391, 3010}, {392, 3010}, {393, 3010}, {394, 3010},
    {208, 3011}, {233, 3011}, {258, 3011}, {283, 3011}, {308, 3011}, {333, 3011}, {358, 3011},
    {184, 3012}, {185, 3012}, {193, 3012}, {194, 3012},
    {220, 3013}, {245, 3013}, {270, 3013}, {295, 3013}, {320, 3013}, {345, 3013}, {370, 3013},
    {143, 4012},
    {142, 4013}, {167, 4013},
    {186, 4020},
    {192, 4050},
    {144, 4052},
    {60, 5010}, {66, 5010}, {86, 5010}, {90, 5010}, {235, 5010}, {311, 5010},
    {317, 5013},
    {335, 7010}, {343, 7010},
    {262, 7011}, {266, 7011},
    {137, 7020}, {140, 7020},
    {431, 8010},
    {468, 8020},
    {21, SQUARE_RESERVED}, {23, SQUARE_RESERVED}, {46, SQUARE_RESERVED}, {71, SQUARE_RESERVED},
    {96, SQUARE_RESERVED}, {121, SQUARE_RESERVED}, {122, SQUARE_RESERVED}, {123, SQUARE_RESERVED},
    {124, SQUARE_RESERVED}, {125, SQUARE_RESERVED},
};
static_assert(std::size(kDefaultLayout) == 61);

struct ItemStock {
    int32_t item;
    double stock;
};
constexpr ItemStock kDefaultStock[] = {
    {1, 1},  {2, 1},  {3, 1},  {4, 1},  {11, 15}, {12, 1}, {21, 10}, {31, 15}, {32, 1}, {33, 1},
    {34, 1}, {41, 3}, {42, 3}, {51, 1}, {54, 1},  {61, 2}, {71, 1},  {81, 1},  {82, 1}, {83, 1},
};

// Points of the objects of category 6 in the corner zone (by category x 100 + type) and of
// the counted item anywhere.
struct ZonePoints {
    int32_t family;
    double points;
};
constexpr ZonePoints kZonePoints[] = {{602, 100}, {603, 50}, {604, 3}, {605, 50}};
constexpr int32_t kCountedItem = 601;
constexpr double kItemPoints = 25;
constexpr double kScoreCap = 1500;

}  // namespace

void C::WriteDefaultLayout() {
    for (const SquareEntry& s : kDefaultLayout) lpi(SETPILEINDEX, qel::InOut(squareCodes), s.square, s.entry);
}

void C::WriteDefaultStock() {
    for (const ItemStock& s : kDefaultStock) lpi(SETPILEINDEX, qel::InOut(catalogueStock), s.item, s.stock);
}

bool C::QuestionEnregistrer(_UNIPARAM*) {
    if (!surface) return false;
    clickSound = QelData(3.0);
    SonClic(nullptr);
    clickablePile.PileEntry(1, pulseObject);
    ScaleObject(nullptr);
    lpi(ASKQUESTION, QUESTION_SAVE_LAYOUT, key(kEnregistrer));
    return true;
}

// The save stream: its start, one item per square, the ten tallies, one item per catalogue
// item and its end, sent only for a yes and only while the layout changed since it was sent.
bool C::Enregistrer(_UNIPARAM* p) {
    if (!surface) return false;
    if (qel::shared::AnswerOf(p) != 1) return true;
    if (!(layoutChanged > QelData(0.0))) return true;
    const QelData one(1.0);
    for (int32_t d = 1; d <= kTallyEntries; ++d) lpi(SETPILEINDEX, qel::InOut(digitTally), d, 1);
    // One more for digit d; the zero digits name entry 0, which SETPILEINDEX leaves alone.
    auto tally = [&](const QelData& d) {
        QelData count;
        digitTally.PileEntry(qel::Floor(d), count);
        lpi(SETPILEINDEX, qel::InOut(digitTally), d, count + one);
    };
    Page(LOGTOASP_LAYOUT_ITEM, SAVE_STREAM_START);
    PileSize(squareCodes);
    for (loopIndex = one; loopIndex < pileCount + one; loopIndex = loopIndex + one) {
        squareCodes.PileEntry(qel::Floor(loopIndex), workX);
        if (workX <= QelData(0.0)) {
            workX = QelData(0.0);
            tally(QelData(static_cast<double>(kFreeTally)));
        } else {
            // The five decimal digits, ten-thousands first.
            QelData digit(0.0), rest = workX;
            for (double unit : {10000.0, 1000.0, 100.0, 10.0}) {
                FloorInto(digit, rest / QelData(unit));
                tally(digit);
                rest = rest - QelData(unit) * digit;
            }
            tally(rest);
        }
        Page(LOGTOASP_LAYOUT_ITEM, workX);
    }
    for (int32_t d = 1; d <= kTallyEntries; ++d) {
        QelData count;
        digitTally.PileEntry(d, count);
        Page(LOGTOASP_LAYOUT_ITEM, -count);
    }
    PileSize(catalogueStock);
    for (loopIndex = one; loopIndex < pileCount + one; loopIndex = loopIndex + one) {
        QelData stock;
        catalogueStock.PileEntry(qel::Floor(loopIndex), stock);
        Page(LOGTOASP_LAYOUT_ITEM, QelData(kStockBase) - stock);
    }
    Page(LOGTOASP_LAYOUT_ITEM, SAVE_STREAM_END);
    layoutChanged = QelData(0.0);
    return true;
}

// Shows every anchor of the layout (up to GETPILESIZE's second count), completes the cover
// entries of the larger objects and reports the scores.
bool C::AffichObjetsPoses(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0);
    zoneScore = itemScore = QelData(0.0);
    PileSize(squareCodes);
    for (loopIndex = one; loopIndex < pileCountAlt + one; loopIndex = loopIndex + one) {
        QelData code;
        squareCodes.PileEntry(qel::Floor(loopIndex), code);
        if (!(code > QelData(0.0)) || code == QelData(SQUARE_RESERVED)) continue;
        Decode(code);
        RowAndColumn(loopIndex, objectRow, objectColumn);
        objectLevel = QelData(0.0);
        settingsIn.PileEntry(2, workX);
        if (workX == one) {
            QelData family;
            FloorInto(family, code / QelData(10.0));
            const int32_t square = qel::Floor(loopIndex);
            if (square < 101 && InCornerZone(square))
                for (const ZonePoints& z : kZonePoints)
                    if (qel::Case(family) == z.family) zoneScore = zoneScore + QelData(z.points);
            if (qel::Case(family) == kCountedItem) itemScore = itemScore + QelData(kItemPoints);
        }
        squareIndex = loopIndex;
        AffichObjet(nullptr);
        QelData description;
        catalogueSpecs.PileEntry(qel::Floor(ItemNumber(objectCategory, objectType)), description);
        FootprintOf(description);
        if (footprintSize > one) {
            const QelData cover = -loopIndex;
            ForFootprint(objectRow, objectColumn, footprintSize, [&](double x, double y) {
                const double square = SquareOf(x, y, gridSize);
                if (InGrid(x, gridSize) && InGrid(y, gridSize) && !(QelData(square) == loopIndex))
                    lpi(SETPILEINDEX, qel::InOut(squareCodes), square, cover);
            });
        }
    }
    if (!(sceneMode == QelData(kNoGrid))) {
        const QelData cap(kScoreCap), none(0.0);
        if (zoneScore > none) {
            if (zoneScore > cap) zoneScore = cap;
            Page(LOGTOASP_ZONE_SCORE, zoneScore);
        }
        if (itemScore > none) {
            if (itemScore > cap) itemScore = cap;
            Page(LOGTOASP_ITEM_SCORE, itemScore);
        }
        if (zoneScore + itemScore > none) {
            workX = zoneScore + QelData(1000.0) * itemScore;
            Page(LOGTOASP_SCORE_PAIR, workX);
        }
    }
    return true;
}
