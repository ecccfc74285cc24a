#pragma once
// Drives the fish through the headless engine on a grid of its own: the reference object stands
// at (100, 10, -100), so the grid's corner is the world's origin and cell n of row r and column c
// has its centre at x = (c - 0.5) 200, z = -(r - 0.5) 200; every cell of the map holds 30 (type
// 3) unless a test changes it; the fish may enter types 3, 3 and 4; it stands in a home object
// and carries its marker (tracker 10) and its eyes and lids (trackers 11 to 14).
#include <cstdio>
#include <string>
#include <vector>

#include "Tracker_log_poisson.h"
#include "creature_test.h"
#include "element_test.h"
#include "qel/values.h"

namespace fish_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_poisson;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_poisson";
inline constexpr int32_t kCells = 625;
inline constexpr double kGroup = 7;

class Fish : public qel::test::ElementTest<C> {
protected:
    Object* reference = nullptr;
    Object* grid = nullptr;
    Object* home = nullptr;
    std::vector<Object*> parts;  // the marker, then eye 1, lid 1, eye 2, lid 2

    void SetUp() override {
        reference = &host.CreateObject("reference");
        host.MoveObject(*reference, 100, 10, -100);
        grid = &host.CreateObject("grid");
        std::vector<QelData> map(kCells, QelData(30.0));
        grid->attributes[aid::AID_4_92] = Pile(map);
        home = &host.CreateObject("home");
    }

    // The table a fish reads: its companions are fish of its own kind unless a test says not.
    bool companionsOfOwnKind = true;
    std::vector<T_IDINFO> Table(int32_t size = C::kTableShare) const {
        std::vector<T_IDINFO> t = Host::GeneratedTable(size);
        if (companionsOfOwnKind && size > C::kCompanionKind) t[C::kCompanionKind].id = t[C::kKind].id;
        return t;
    }

    // A fish in cell `cell` (its centre), its attributes written, then Activate(flags).
    Element& Spawn(const std::string& label, int32_t cell, int32_t flags = 7, bool withParts = true) {
        Element& f = host.Spawn(kModule, Table(), C::kKind, label, 0);
        if (withParts) {
            const char* names[] = {"marker", "eye1", "lid1", "eye2", "lid2"};
            for (int32_t k = 0; k < 5; ++k) {
                Object& p = host.CreateObject(label + "." + names[k]);
                p.tracker = 10 + k;
                host.SetParent(p, &f.object());
                if (&f == e || !e) parts.push_back(&p);
            }
        }
        host.SetParent(f.object(), home);
        PlaceInCell(f.object(), cell);
        const auto write = [&](int32_t a, const QelData& v) { ASSERT_TRUE(host.Write(f, a, v)) << a; };
        write(aid::AID_OBJECT_PILE, Pile({Obj(*reference)}));
        write(aid::AID_1_507, Obj(*grid));
        write(aid::AID_1_116, QelData(kGroup));
        write(aid::AID_1_192, QelData(100.0));
        write(aid::AID_1_185, QelData(300.0));
        write(aid::AID_1_184, QelData(500.0));
        write(aid::AID_1_188, QelData(5000.0));
        write(aid::AID_1_189, QelData(30.0));
        write(aid::AID_1_190, QelData(40.0));
        write(aid::AID_4_185, Pile({QelData(3.0), QelData(3.0), QelData(4.0)}));
        if (flags) host.Activate(f, flags);
        return f;
    }
    Element& Make(int32_t cell = 313, int32_t flags = 7) {
        e = nullptr;
        Element& f = Spawn("fish", cell, flags);
        e = &f;
        return f;
    }

    static double CentreX(int32_t cell) { return (static_cast<double>((cell - 1) % 25) + 0.5) * 200; }
    static double CentreZ(int32_t cell) { return -(static_cast<double>((cell - 1) / 25) + 0.5) * 200; }
    void PlaceInCell(Object& o, int32_t cell) { host.MoveObject(o, CentreX(cell), 10, CentreZ(cell)); }
    // The map's value of a cell.
    void SetCell(int32_t cell, double value) { grid->attributes[aid::AID_4_92].PileSet(cell, QelData(value)); }
    double Member(const QelData& m) const { return m.GetDoubleValue(); }
    // A number as the trace writes it.
    static std::string Text(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
    // Everything the fish's timers would run next stopped, for tests of one script at a time.
    void Still() {
        for (int32_t k = C::kOnLoad; k <= C::kRecaleYeux; ++k) StopTimer(k);
    }
    // The next draws of the fish's library, from 0 to 32767 (32767 draws 100).
    static void Draws(std::initializer_list<int32_t> values) { C::QelRandom().Seed(qel::test::SeedForDraws(values)); }
};

// A fish that has started up in cell 313 (row 13, column 13) with its trace cleared and its
// timers stopped.
class StartedFish : public Fish {
protected:
    void SetUp() override {
        Fish::SetUp();
        Make();
        Advance(1007);
        Still();
        Clear();
    }
};

}  // namespace fish_test
