// What the tournament holds in forms of its own: its load (once, with page code 91 and the two
// dotted paths), its chronometer hidden before the countdown and its title banners, the show
// request, the one-lap race without a lap line, the winner's report, and the end of a heat: the
// winner's score or the loser's ejection after a random delay.
#include <cmath>
#include <limits>

#include "Tracker_log_situation_200_1_502.h"
#include "exit_questions.h"
#include "race_room_load.h"
#include "race_room_requests.h"
#include "race_room_results.h"

using C = CTracker_log_situation_200_1_502;
using namespace qel::lpi;

namespace {
constexpr int32_t kPathPoints = 18;
constexpr double kDotSpacing = 0.005;  // screen units between two dots of a path
constexpr double kBannerMs = 5000;
// Nothing shows before the last 14 s of the countdown; the countdown ticks to the end.
constexpr qel::shared::ClockRule kTournamentClock{-14, -std::numeric_limits<double>::infinity()};
const QelData kOne(1.0);
}  // namespace

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!(loadDone == QelData(0.0))) return true;
    loadDone = kOne;
    static constexpr qel::shared::RaceRoomLoad<C> kLoad{
        .stopsRain = false,
        .last = [](C& room) { room.lpi(BLOCKUSER, 4); },
    };
    qel::shared::LoadRaceRoom(*this, kRoom, kLoad);
    lpi(QELLOGTOASP, qel::NoId(), kPageStarted, 1);
    labelColour = QelData(65535.0);
    DrawPath(66, AID_4_720, AID_4_721);
    DrawPath(67, AID_4_722, AID_4_723);
    return true;
}

// A size-10 dot at the first point, then along each of the 17 segments one size-5 dot in the
// middle of every step of about 0.005 (at least one step a segment).
void C::DrawPath(int32_t slot, const QelData& xPile, const QelData& yPile) {
    QelData &x0 = rewardValue, &y0 = work4, &x1 = work6, &y1 = work7;
    QelData &xs = work8, &ys = work9, &xj = work10, &yj = entryValue;
    const QelData thousand(1000.0), half(0.5);
    auto point = [&](int32_t k, QelData& x, QelData& y) {
        xPile.PileEntry(k, x);
        yPile.PileEntry(k, y);
        x = x / thousand;
        y = y / thousand;
    };
    auto dot = [&](double size, const QelData& x, const QelData& y) {
        lpi(DISPLAYLABEL, slot, 3216, QelData(), QelData(), QelData(), size, labelColour, x, y, 8, -1);
    };
    point(1, x0, y0);
    dot(10, x0, y0);
    xs = x0;
    ys = y0;
    for (slotIndex = QelData(2.0); slotIndex < QelData(kPathPoints + 1.0); slotIndex = slotIndex + kOne) {
        point(qel::Floor(slotIndex), x1, y1);
        const QelData dx = x0 - x1, dy = y0 - y1;
        rowColour = QelData(std::sqrt((dx * dx + dy * dy).GetDoubleValue()));
        lpi(FLOOR, rowColour / QelData(kDotSpacing), qel::InOut(work11));
        if (work11 < kOne) work11 = kOne;
        for (entryIndex = kOne; entryIndex < work11 + kOne; entryIndex = entryIndex + kOne) {
            xj = x0 + entryIndex * (x1 - x0) / work11;
            yj = y0 + entryIndex * (y1 - y0) / work11;
            xs = xs * half + xj * half;
            ys = ys * half + yj * half;
            dot(5, xs, ys);
            xs = xj;
            ys = yj;
        }
        x0 = x1;
        y0 = y1;
    }
}

bool C::ChronoAffich(_UNIPARAM*) { return qel::shared::ChronoAffich(*this, kRoom, work4, kTournamentClock); }

// The phase of the tournament every 5 s: before the countdown (alone or with company), the
// countdown, the race.
bool C::ChronoTitresAffich(_UNIPARAM*) {
    if (!surface) return false;
    entryValue = hudLeft / QelData(100.0);
    rowColour = hudTop / QelData(100.0) + QelData(0.05);
    double entry = 36;
    if (chronoSeconds < QelData(-14.0))
        entry = playerCount < QelData(2.0) ? 38 : 39;
    else if (chronoSeconds < QelData(0.0))
        entry = 37;
    lpi(DISPLAYLABEL, 14, qel::NoId(), entry, QelData(), QelData(), 40, 255, entryValue, rowColour, 0, kBannerMs);
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) {
    struct Hooks : qel::shared::RaceRequestHooks {
        // A show request of 1 makes its object visible once its pile's first entry reaches the
        // threshold, and is answered -1; any other value is left alone.
        void BeforeRequests(C& room) const {
            if (!(room.AID_3_595 == kOne)) return;
            room.AID_4_595.PileEntry(1, room.entryValue);
            if (room.entryValue >= room.AID_2_595) room.lpi(SHOW, qel::InOut(room.AID_1_595));
            room.AID_3_595 = QelData(-1.0);
        }
        bool ShowsLapLine(C& room) const { return room.AID_1_654 > kOne; }  // not for a one-lap race
        void ClockStarted(C& room) const {
            room.lpi(STARTLOGIC, room.key(kChronoTitresAffich), kBannerMs, -1, QelData());
        }
        void BeforeResults(C& room) const {
            room.AID_RANKING.PileEntry(1, room.entryIndex);
            room.AID_4_264.PileEntry(qel::Floor(room.entryIndex), room.entryValue);
        }
    };
    return qel::shared::OnValueChanged(*this, kRoom, Hooks{});
}

// A local winner is reported to the page with the finish value + 40000 and marked for the end
// of the heat.
bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    localWinner = QelData(0.0);
    return qel::shared::AffichResult(*this, kRoom, [this] {
        localWinner = kOne;
        rewardValue = entryValue + QelData(kWinnerOffset);
        lpi(QELLOGTOASP, qel::NoId(), kPageWinner, rewardValue);
    });
}

// The results closed: a winner's score goes to the page; anyone else is ejected 0.5 to 20.5 s
// later.
bool C::FermeFenetre(_UNIPARAM*) {
    if (!qel::shared::FermeFenetre(*this, kRoom)) return false;
    if (localWinner == QelData(0.0)) {
        entryValue = QelData(500.0) + QelData(Random100()) * QelData(200.0);
        lpi(STARTLOGIC, key(kEjectionPerdant), entryValue, -1, QelData());
    } else {
        lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, scoreValue);
    }
    return true;
}

bool C::EjectionPerdant(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEjectionPerdant));
    lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, exitValue);
    return true;
}
