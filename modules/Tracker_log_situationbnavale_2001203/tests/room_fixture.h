#pragma once
// Drives naval battle rooms through the headless engine: each room stands in a world of its own
// (scene objects, both boards, the fleet, the effect pools), the match situation is scripted
// from the shared contract, and a second room plays the opponent.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situationbnavale_2001203.h"
#include "naval_battle_signals.h"
#include "qel/values.h"
#include "testhost.h"

namespace bnavale_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using C = CTracker_log_situationbnavale_2001203;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Pile;
namespace aid = qel::aid;
namespace naval = qel::shared::naval_battle;

inline constexpr const char* kModule = "Tracker_log_situationbnavale_2001203";
inline constexpr int32_t kParticles = qel::KID_SYS_PARTICLES;
inline constexpr int32_t kSceneObjects = 59;

using qel::test::Obj;
inline double Num(const QelData& v) { return v.GetDoubleValue(); }
inline int32_t Cell(int32_t row, int32_t column) { return 9 * (row - 1) + column; }

inline QelData Repeat(const QelData& v, int32_t n) {
    QelData p;
    p.PileClear();
    for (int32_t i = 0; i < n; ++i) p.PileAppend(v);
    return p;
}
inline QelData Zeros(int32_t n) { return Repeat(QelData(0.0), n); }
inline QelData Water() { return Repeat(qel::NoObject(), C::kCells); }

inline QelData PileOf(const std::vector<Object*>& objects) {
    QelData p;
    p.PileClear();
    for (const Object* o : objects) p.PileAppend(Obj(*o));
    return p;
}

// The objects of one room's scene, named "<room>.<role><n>".
struct World {
    std::string name;
    std::vector<Object*> scene;    // objectPile entries 1 to 59
    std::vector<Object*> squares;  // the own board, cells 1 to 81
    std::vector<Object*> targets;  // the target board
    std::vector<Object*> ships;    // ships 1 to 5
    std::vector<Object*> fires;    // the fire pool
    std::vector<Object*> smoke;    // the smoke groups, each with two smoke systems and a spare child
    std::vector<Object*> fleetSinks, shootSinks;
    Object* rigTarget = nullptr;   // what the introduction looks at

    Object& Entry(int32_t n) const { return *scene[static_cast<size_t>(n - 1)]; }
    Object& Square(int32_t cell) const { return *squares[static_cast<size_t>(cell - 1)]; }
    Object& Target(int32_t cell) const { return *targets[static_cast<size_t>(cell - 1)]; }
    Object& Ship(int32_t n) const { return *ships[static_cast<size_t>(n - 1)]; }
};

class Rooms : public ::testing::Test {
protected:
    Host host;
    std::map<std::string, World> worlds;

    Rooms() {
        // Tracker 20 of a ship or square is the object itself, whose children ITER reports;
        // tracker 30 is the smoke group that hangs on it.
        host.SetAnswer("GETTRACKER", [this](qel::engine::LpiCall& c) {
            Object* o = c[0].IsObject() ? host.FindObject(c[0].GetSITID()) : nullptr;
            c[2] = qel::NoObject();
            if (!o) return;
            if (qel::Floor(c[1]) == 20) c[2] = Obj(*o);
            if (qel::Floor(c[1]) == 30)
                for (int32_t child : o->children)
                    if (host.ObjectAt(child)->name.find(".smoke") != std::string::npos) {
                        c[2] = QelData(host.ObjectAt(child)->sit);
                        break;
                    }
        });
    }

    Object& Make(const std::string& name, int32_t kind = 0, Object* parent = nullptr) {
        Object& o = host.CreateObject(name, kind);
        if (parent) host.SetParent(o, parent);
        return o;
    }

    World& BuildWorld(const std::string& p) {
        World& w = worlds[p];
        w.name = p;
        for (int32_t n = 1; n <= kSceneObjects; ++n) {
            const bool particles = n == 12 || n == 13 || n == 36 || n == 37 || (n >= 42 && n <= 46) || n == 57;
            w.scene.push_back(&Make(p + ".obj" + std::to_string(n), particles ? kParticles : 0));
        }
        w.rigTarget = &Make(p + ".rigTarget");
        w.Entry(50).attributes[aid::AID_1_301] = QelData(3.0);
        w.Entry(50).attributes[aid::AID_1_523] = Obj(*w.rigTarget);
        for (int32_t cell = 1; cell <= C::kCells; ++cell) {
            w.squares.push_back(&Make(p + ".sq" + std::to_string(cell)));
            w.targets.push_back(&Make(p + ".tq" + std::to_string(cell)));
        }
        for (int32_t ship = 1; ship <= C::kShips; ++ship) w.ships.push_back(&Make(p + ".ship" + std::to_string(ship)));
        for (int32_t i = 1; i <= C::kPoolSize; ++i) {
            w.fires.push_back(&Make(p + ".fire" + std::to_string(i), kParticles, &w.Entry(14)));
            Object& group = Make(p + ".smoke" + std::to_string(i), 0, &w.Entry(47));
            Make(p + ".puff" + std::to_string(i) + "a", kParticles, &group);
            Make(p + ".puff" + std::to_string(i) + "b", kParticles, &group);
            Make(p + ".spare" + std::to_string(i), 0, &group);
            w.smoke.push_back(&group);
        }
        for (int32_t ship = 1; ship <= C::kShips; ++ship) {
            w.fleetSinks.push_back(&Make(p + ".sink" + std::to_string(ship), kParticles, &w.Entry(22)));
            w.shootSinks.push_back(&Make(p + ".mapsink" + std::to_string(ship), kParticles, &w.Entry(22)));
        }
        return w;
    }

    // A room in its world, its data written as the world gives it, then activated (flags 7).
    Element& MakeRoom(const std::string& p, int32_t flags = 7) {
        World& w = BuildWorld(p);
        Element& e = host.create(kModule, C::kKind, C::kTableShare, 0, p);
        const std::pair<int32_t, QelData> data[] = {
            {aid::AID_OBJECT_PILE, PileOf(w.scene)},      {aid::AID_4_305, PileOf(w.squares)},
            {aid::AID_4_339, PileOf(w.targets)},          {aid::AID_4_257, PileOf(w.ships)},
            {aid::AID_4_251, PileOf(w.fires)},            {aid::AID_4_263, PileOf(w.smoke)},
            {aid::AID_4_252, Zeros(C::kPoolSize)},        {aid::AID_4_258, Zeros(C::kPoolSize)},
            {aid::AID_4_245, PileOf(w.fleetSinks)},       {aid::AID_4_424, PileOf(w.shootSinks)},
            {aid::AID_4_502, Zeros(C::kCells)},           {aid::AID_4_192, Pile({QelData(1.0)})},
            {aid::AID_4_185, Pile({QelData(2.0)})},       {aid::AID_1_494, Obj(w.Entry(55))},
        };
        for (const auto& [attribute, value] : data) host.Write(e, attribute, value);
        for (int32_t ship = 1; ship <= C::kShips; ++ship) host.Write(e, aid::AID_4_720 + ship - 1, PileOf({&w.Ship(ship)}));
        if (flags) host.Activate(e, flags);
        return e;
    }

    static C& R(Element& e) { return *static_cast<C*>(e.logic()); }
    World& W(const Element& e) { return worlds.at(e.label()); }

    // ---- the match situation, scripted from the contract
    Object& match = host.CreateObject("match");
    void Seat(Element& a, Element& b) { naval::Seat(&a, Obj(match), Obj(a.object()), Obj(b.object())); }
    void Signal(Element& e, double value) { host.Write(e, aid::AID_TRACKER_SIGNAL, QelData(value)); }
    // Placement over on both sides, then the first turn to `shooter`.
    void StartFiring(Element& shooter, Element& other) {
        naval::SendSignalToBoth(&shooter, Obj(shooter.object()), Obj(other.object()), naval::kPlacementOver);
        naval::GiveFirstTurn(&shooter, Obj(shooter.object()), Obj(other.object()));
    }

    // ---- the board by hand, from a clean board: the battle starts (its random fleet is laid)
    // and the engine runs the reset, which leaves the placement clicks on.
    void CleanBoard(Element& e) { host.RunIndex(e, C::kNettoiTou); }
    void Turn(Element& e, int32_t ship) {
        host.Click(W(e).Ship(ship));
        host.FinishAll();  // the quarter turn ends: SecurRot
    }
    // Picks ship n up, turns it along its column when asked, lays it with its centre on `cell`.
    void Lay(Element& e, int32_t ship, bool alongColumn, int32_t cell) {
        host.Click(W(e).Ship(ship));
        if (alongColumn) Turn(e, ship);
        host.Click(W(e).Square(cell));
    }
    // The fleet used by most tests: ship 1 along row 2 (cells 2 to 6), ship 2 along column 9
    // (rows 1 to 3), ship 3 along row 5 (cells 38 to 40), ship 4 on cell 61, ship 5 on cell 81.
    void LayFleet(Element& e) {
        Lay(e, 1, false, Cell(2, 4));
        Lay(e, 2, true, Cell(2, 9));
        Lay(e, 3, false, Cell(5, 3));
        Lay(e, 4, false, Cell(7, 7));
        Lay(e, 5, false, Cell(9, 9));
    }

    // ---- what the board holds
    // Cells of the own board that hold ship n, in order.
    std::vector<int32_t> CellsOf(Element& e, int32_t ship) {
        std::vector<int32_t> out;
        const QelData& cells = R(e).fleetCellPile;
        for (int32_t cell = 1; cell <= C::kCells; ++cell)
            if (*cells.PileAt(cell) == Obj(W(e).Ship(ship))) out.push_back(cell);
        return out;
    }
    // The ship numbers of the laid-ship list, 0 for a free slot.
    std::vector<int32_t> LaidList(Element& e) {
        std::vector<int32_t> out;
        for (const QelData* slot : {&R(e).laidShip1, &R(e).laidShip2, &R(e).laidShip3, &R(e).laidShip4,
                                    &R(e).laidShip5}) {
            int32_t n = 0;
            for (int32_t ship = 1; ship <= C::kShips; ++ship)
                if (*slot == Obj(W(e).Ship(ship))) n = ship;
            out.push_back(n);
        }
        return out;
    }

    // ---- the trace
    // The arguments of a call of plain values as the trace shows them.
    static std::vector<std::string> Args(const std::string& call) {
        const size_t open = call.find('('), close = call.find(')', open);
        std::vector<std::string> out;
        std::string rest = call.substr(open + 1, close - open - 1);
        for (size_t at; (at = rest.find(", ")) != std::string::npos; rest = rest.substr(at + 2))
            out.push_back(rest.substr(0, at));
        out.push_back(rest);
        return out;
    }
    // Each colouring call: the square, the channel and the colour, "sq41 1 (0, 1, 0)".
    std::vector<std::string> Colourings(Element& e) {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(e, "STARTANIMCOLOR")) {
            const std::vector<std::string> a = Args(c);
            out.push_back(a[0].substr(a[0].find('.') + 1) + " " + a[4] + " (" + a[10] + ", " + a[11] + ", " + a[12] +
                          ")");
        }
        return out;
    }
    // SETPILEINDEX recorded as "index=value" while it keeps its work (entries inside the pile).
    std::vector<std::string> pileWrites;
    void RecordPileWrites(Element& e) {
        host.SetAnswer("SETPILEINDEX", [this, &e](qel::engine::LpiCall& c) {
            const int32_t i = qel::Floor(c[1]);
            pileWrites.push_back(std::to_string(i) + "=" + host.Describe(c[2], &e));
            if (i >= 1 && i <= c[0].PileSize()) c[0].PileSet(i, c[2]);
        });
    }
    std::vector<std::string> Calls(Element& e) { return host.calls(&e); }
    // The calls of one entry point ("SOUNDSTART2"), or those that start with a text ("SOUNDSTART2(id#112").
    std::vector<std::string> CallsOf(Element& e, const std::string& name) {
        const std::string prefix = name.find('(') == std::string::npos ? name + "(" : name;
        std::vector<std::string> out;
        for (const std::string& c : host.calls(&e))
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    size_t Count(Element& e, const std::string& name) { return CallsOf(e, name).size(); }
    // When (virtual ms) the element made the calls that start with `prefix`.
    std::vector<int64_t> Times(Element& e, const std::string& prefix) {
        std::vector<int64_t> out;
        for (const qel::engine::TraceLine& l : host.TraceLines())
            if (l.who == e.label() && l.what.rfind(prefix, 0) == 0) out.push_back(l.t);
        return out;
    }
    // The signal writes in the order they happened, "room=value".
    std::vector<std::string> SignalWrites() {
        std::vector<std::string> out;
        const std::string write = "SetValue(aid:0x300C0, ";
        for (const qel::engine::TraceLine& l : host.TraceLines())
            if (l.what.rfind(write, 0) == 0) out.push_back(l.who + "=" + l.what.substr(write.size(), l.what.size() - write.size() - 1));
        return out;
    }
    bool Pending(Element& e, int32_t index) { return host.pending(e, index); }
    void Clear() { host.ClearTrace(); }
    // A question the engine holds: its text and whether it names an answer method.
    std::vector<int32_t> Questions() {
        std::vector<int32_t> out;
        for (const auto& q : host.questions) out.push_back(q.text);
        return out;
    }
    // How many of the registrations of `e` are on `object` for event kind `event`.
    size_t Registered(Element& e, const Object& object, int32_t event, int32_t method) {
        return static_cast<size_t>(std::count_if(host.clicks.begin(), host.clicks.end(), [&](const auto& r) {
            return r.element == &e && r.object == object.index && r.event == event &&
                   r.key == static_cast<uint32_t>(Host::id(method));
        }));
    }
};

}  // namespace bnavale_test
