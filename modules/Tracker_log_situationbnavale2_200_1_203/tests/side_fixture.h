/*
 * Builds a fresh side for a test and turns its number piles into plain vectors and back. Make
 * spawns the side, writes the attributes it needs, activates it and clears the host's record, so a
 * test calls it before reading any member. From then on a test writes attributes or signals and
 * reads the effects from the side's members, the recorded engine calls and the writes into the two
 * plain objects.
 */
#pragma once
// Drives one battleship side through the headless engine: its opponent "rival" and its match
// "match" are plain objects whose attributes show what the side writes into them; boards of 81
// zeros and a fleet list 3, 2, 1, 5, 4 (ship 2 at fleet position 2, ship 4 at 5).
#include <string>
#include <vector>

#include "Tracker_log_situationbnavale2_200_1_203.h"
#include "naval_battle_signals.h"
#include "random_draws.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace side_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;
namespace naval = qel::shared::naval_battle;

inline constexpr const char* kModule = QEL_MODULE_TEXT;

class Side : public qel::test::RoomFixtureBase<C> {
protected:
    Object& rival = host.CreateObject("rival");
    Object& match = host.CreateObject("match");

    Side() : RoomFixtureBase(0) {}
    // Can be called again within a test: e then points to the newest side, while the earlier ones
    // stay in the same host with their timers. The attributes are written before Activate, so they
    // are in place when the side starts.
    Element& Make(double isPlayer = 1, const char* module = kModule) {
        host.SetAnswer("ISPLAYER", [isPlayer](qel::engine::LpiCall& c) { c[1] = QelData(isPlayer); });
        e = &host.Spawn(module, Host::GeneratedTable(C::kTableShare), C::kKind, "side", 0);
        Write(aid::AID_1_282, Obj(rival));
        Write(aid::AID_1_426, Obj(match));
        Write(aid::AID_4_150, NumberPile({3, 2, 1, 5, 4}));
        Write(aid::AID_4_281, Board({}));
        Write(aid::AID_4_282, Board({}));
        host.Activate(*e, 7);
        Clear();
        return *e;
    }
    // 81 entries, 0 but where given.
    static QelData Board(const std::vector<std::pair<int, double>>& set) {
        // Cells count from 1 and the vector from 0, so cell 81 lands at index 80; cells outside 1
        // to 81 are not checked here.
        std::vector<double> b(81, 0.0);
        for (const auto& [cell, v] : set) b[static_cast<size_t>(cell - 1)] = v;
        return NumberPile(b);
    }
    static std::vector<double> Numbers(const QelData& pile) {
        std::vector<double> out;
        QelData v;
        // An entry that can't be read becomes -999, a value the boards don't use, so it can't pass
        // for water (0) or a shot cell (-1).
        for (int32_t k = 1; k <= pile.PileSize(); ++k) out.push_back(pile.PileEntry(k, v) ? v.GetDoubleValue() : -999);
        return out;
    }
    double At(const QelData& pile, int cell) { return Numbers(pile).at(static_cast<size_t>(cell - 1)); }
    void Signal(double v) { Write(aid::AID_TRACKER_SIGNAL, QelData(v)); }
    static double Of(Object& o, int32_t a) { return o.attributes[a].GetDoubleValue(); }
    std::vector<std::string> WritesInto(const std::string& name) const { return host.lines("SetValue(@" + name); }
    void Seed(std::initializer_list<std::pair<double, double>> draws) { qel::test::SeedDraws(C::QelRandom(), draws); }
};

}  // namespace side_test
