#pragma once
// Drives one party-floor cell through the headless engine with a small world: cell 1's centre
// object, the floor's data element with the kind and the object of every cell of the 25 x 25
// grid, the six particle sets and the ball (each a part of the cell's object that carries the
// tracker the cell looks for), and eight textures.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_party.h"
#include "element_test.h"
#include "qel/values.h"
#include "random_draws.h"

namespace party_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_party;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_party";
inline constexpr int32_t kCells = 625;
// Cell 1's centre; the grid's corner lies half a cell (100) before it in x and beyond it in z.
inline constexpr double kCentreX = 1000, kCentreY = 40, kCentreZ = 3000;
inline constexpr double kCornerX = 900, kCornerZ = 3100;
// Distinct rates for sets 1 to 6, so that a swapped slot shows.
inline constexpr std::array<double, 6> kRates = {110, 120, 130, 140, 150, 160};
// Cell kinds as the floor's AID_4_92 gives them: entry n is 10 × kind + 7, the kind n mod 5.
inline int32_t KindOf(int32_t cell) { return cell % 5; }

class Floor : public qel::test::ElementTest<C> {
protected:
    Object* centre1 = nullptr;
    Object* floorData = nullptr;
    std::array<Object*, 6> sets{};  // the parents of trackers 11 to 16
    Object* ballBody = nullptr;     // the parent of tracker 30
    Object* ballTracker = nullptr;
    std::array<Object*, 2> ballFx{};  // the tracker's elements, which ITER hands to initBoule
    std::vector<Object*> textures;    // textures[t - 1]: texture t
    std::vector<Object*> cells;       // cells[n]: cell n's object, whose tracker 10 hangs on it

    void SetUp() override {
        centre1 = &host.CreateObject("centre1");
        host.MoveObject(*centre1, kCentreX, kCentreY, kCentreZ);
        floorData = &host.CreateObject("floor");
        for (int32_t t = 1; t <= 8; ++t) textures.push_back(&host.CreateObject("texture" + std::to_string(t)));
        QelData kinds, objects;
        kinds.PileClear();
        objects.PileClear();
        cells.push_back(nullptr);
        for (int32_t n = 1; n <= kCells; ++n) {
            Object& cell = host.CreateObject("cell" + std::to_string(n));
            Object& tracker = host.CreateObject("cell" + std::to_string(n) + ".t10");
            tracker.tracker = 10;
            host.SetParent(tracker, &cell);
            cells.push_back(&cell);
            kinds.PileAppend(QelData(10.0 * KindOf(n) + 7));
            objects.PileAppend(Obj(cell));
        }
        floorData->attributes[aid::AID_4_92] = kinds;
        floorData->attributes[aid::AID_4_714] = objects;
    }

    // The cell's element, its parts, the world's attributes, then Activate(flags).
    Element& Make(double mode, int32_t flags = 7, const QelData& chainKinds = Pile({QelData(3.0)})) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "cell", 0);
        for (int32_t k = 0; k < 6; ++k) {
            sets[k] = &Part("set" + std::to_string(k + 1), &e->object());
            Part("set" + std::to_string(k + 1) + ".t", sets[k]).tracker = 11 + k;
        }
        ballBody = &Part("ball", &e->object());
        ballTracker = &Part("ball.t30", ballBody);
        ballTracker->tracker = 30;
        ballFx = {&Part("ballFx1", ballTracker), &Part("ballFx2", ballTracker)};
        Write(aid::AID_OBJECT_PILE, Pile({Obj(*centre1)}));
        Write(aid::AID_1_507, Obj(*floorData));
        Write(aid::AID_1_116, QelData(mode));
        const int32_t rateAids[6] = {aid::AID_1_192, aid::AID_1_185, aid::AID_1_184,
                                     aid::AID_1_188, aid::AID_1_189, aid::AID_1_190};
        for (int32_t k = 0; k < 6; ++k) Write(rateAids[k], QelData(kRates[k]));
        Write(aid::AID_4_185, chainKinds);
        std::vector<QelData> t;
        for (Object* o : textures) t.push_back(Obj(*o));
        Write(aid::AID_4_645, Pile(t));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    // Puts the element at a place of the grid, relative to the corner, and localises it.
    void StandAt(double dx, double dz) {
        host.MoveObject(e->object(), kCornerX + dx, 0, kCornerZ + dz);
        Run(C::kLocalise);
    }
    // The cell's own number, as Localise left it.
    double OwnCell() { return Num(r().ownCell); }
    bool Arrive(double value = 1) { return Run(C::kOnChildChanged, {Obj(host.User()), QelData(value)}); }
    double Busy() { return Num(host.read(*e, aid::AID_1_623)); }
    // A number as the trace writes it.
    static std::string Fmt(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
    static std::string Set(int32_t k) { return "@set" + std::to_string(k); }
    static std::string Cell(int32_t n) { return "@cell" + std::to_string(n); }
    // The next draws of the cell's library: the numbers given (0 to 32767), one after another.
    static void NextNumber(int32_t value) { qel::test::SeedNext(C::QelRandom(), value); }
};

// A cell set up in chain or colour mode, standing on cell 52 (row 3, column 2), its Localise
// timer stopped and its trace cleared.
class ChainCell : public Floor {
protected:
    void SetUp() override {
        Floor::SetUp();
        Make(1);
        host.MoveObject(e->object(), kCornerX + 250, 0, kCornerZ - 450);
        Advance(4007);
        StopTimer(C::kLocalise);
        Clear();
    }
};

}  // namespace party_test
