#pragma once
// The hunt under the names of the build these tests are compiled for, in a small scene of plain
// objects: the room tracker, the place objects, twelve stars (and a rock) in the stars' object,
// twelve star positions, ten free markers, the Pibuo under its root, eight idle ghosts, three
// invisibility and two Pibuo bonus balls, fifteen drop points, the invisibility effect's two
// particle systems, two passages with their effects, the lightning's light and two obstacles.
// The local user is the only player and rides nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "qel/random.h"
#include "qel/values.h"
#include "situation_log_200_1_21.h"
#include "draws.h"
#include "testhost.h"

namespace hunt_test {

using H = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;

// What each build reports to the page and whether it arms the world's two timers: written here
// again, so that a build line that gives the wrong constants fails its own tests.
struct Build {
    std::string_view module;
    double leave, scene, score, reward;  // reward 0: no report
    bool worldTimers;
};
inline constexpr Build kBuilds[] = {
    {"situation_log_200_1_21", 5, 21, 30, 40001, true},
    {"situation_log_200_1_74fantom", 7, 74, 100, 0, false},
    {"situation_log_200_1_303fantom", 3, 303, 10, 0, false},
};
inline const Build& ThisBuild() {
    for (const Build& b : kBuilds)
        if (b.module == kModule) return b;
    ADD_FAILURE() << "no constants for " << kModule;
    return kBuilds[0];
}

inline QelData N(double v) { return QelData(v); }
inline QelData None() { return qel::NoObject(); }
inline QelData Kid(int32_t index) { return qel::test::Kid(index); }
// A key or identifier of the generated table as the trace shows it.
inline std::string Id(int32_t index) { return "id#" + std::to_string(index); }

// Raw values of the library's 15-bit generator, and the draws (0 to 100) they give.
using qel::test::kRawTop;  // the draw 100
using qel::test::Percent;

// Seeds the hunt library's generator so that its next raw numbers fall in the ranges given.
inline bool SeedDraws(std::initializer_list<std::pair<int32_t, int32_t>> raws) {
    return qel::test::SeedRaws(H::QelRandom(), std::vector<std::pair<int32_t, int32_t>>(raws));
}
inline bool SeedDraw(int32_t raw) { return SeedDraws({{raw, raw}}); }

class Hunt : public ::testing::Test {
public:  // table-driven cases reach the scene through their fixture
    Host host;
    Element* e = nullptr;
    Object& user = host.User();
    Object& tracker = Make("tracker");
    Object& exitButton = Make("exit");
    Object& transit = Make("transit");
    Object& starsRoot = Make("stars");
    Object& positionsRoot = Make("positions");
    Object& markersRoot = Make("markers");
    Object& pibuoRoot = Make("pibuoRoot");
    Object& invRoot = Make("invBalls");
    Object& pibuoBallRoot = Make("pibuoBalls");
    Object& dropRoot = Make("drops");
    Object& effect = Make("effect");
    Object& light = Make("light");
    Object& obstacles = Make("obstacles");
    std::vector<Object*> places, stars, positions, markers, ghosts, invBalls, pibuoBalls, drops, passages, bursts;
    Object* pibuo = nullptr;
    Object* rock = nullptr;
    Object* fx1 = nullptr;
    Object* fx2 = nullptr;

    // The scene's data is written after Init, as the engine gives it, then the element is
    // activated with `flags` (0: not activated) and the trace cleared unless a test keeps it.
    bool keepActivationTrace = false;
    void SetUp() override { Build(7); }
    void Build(int32_t flags) {
        e = &host.create(kModule, H::kHuntKind, H::kHuntTable, 0, "hunt");
        e->eventKeyIndex = H::kOnEvent;
        for (int k = 1; k <= 8; ++k) places.push_back(&Make("place" + std::to_string(k)));
        for (int k = 1; k <= 12; ++k) {
            stars.push_back(&Under(starsRoot, "star" + std::to_string(k), Host::id(H::kStarKind)));
            positions.push_back(&Under(positionsRoot, "pos" + std::to_string(k)));
            host.MoveObject(*positions.back(), 100.0 * k, 10.0 * k, -50.0 * k);
        }
        rock = &Under(starsRoot, "rock", 7);
        for (int k = 1; k <= 10; ++k) markers.push_back(&Under(markersRoot, "mark" + std::to_string(k), qel::KID_SYS_AVATAR));
        pibuo = &Under(pibuoRoot, "pibuo", Host::id(H::kPibuoFilter));
        for (int k = 1; k <= 8; ++k) ghosts.push_back(&Make("ghost" + std::to_string(k)));
        for (int k = 1; k <= 3; ++k) invBalls.push_back(&Under(invRoot, "inv" + std::to_string(k), Host::id(H::kBonusBallKind)));
        for (int k = 1; k <= 2; ++k)
            pibuoBalls.push_back(&Under(pibuoBallRoot, "pb" + std::to_string(k), Host::id(H::kBonusBallKind)));
        for (int k = 1; k <= 15; ++k) drops.push_back(&Under(dropRoot, "drop" + std::to_string(k), qel::KID_SYS_AVATAR));
        fx1 = &Under(effect, "fx1", qel::KID_SYS_PARTICLES);
        fx2 = &Under(effect, "fx2", qel::KID_SYS_PARTICLES);
        fx1->kept["fx0.1"] = N(70);
        fx2->kept["fx0.1"] = N(80);
        for (int k = 1; k <= 2; ++k) {
            passages.push_back(&Make("passage" + std::to_string(k)));
            bursts.push_back(&Make("burst" + std::to_string(k)));
        }
        for (int k = 1; k <= 2; ++k) Under(obstacles, "obstacle" + std::to_string(k));
        user.attributes[aid::AID_PLAYER_MOUNT] = None();

        QelData placePile, markerStates;
        placePile.PileClear();
        for (Object* p : places) placePile.PileAppend(Obj(*p));
        markerStates.PileClear();
        for (int k = 1; k <= 10; ++k) markerStates.PileAppend(N(1));
        Write(aid::AID_4_496, placePile);
        Write(aid::AID_1_344, Obj(transit));
        Write(aid::AID_4_577, Pile({N(3)}));
        Write(aid::AID_4_557, Pile({N(4)}));
        Write(aid::AID_1_191, Obj(exitButton));
        Write(aid::AID_1_494, Obj(tracker));
        Write(aid::AID_1_28, Obj(starsRoot));
        Write(aid::AID_1_40, Obj(positionsRoot));
        Write(aid::AID_1_51, Obj(markersRoot));
        Write(aid::AID_4_259, markerStates);
        Write(aid::AID_1_261, Obj(pibuoRoot));
        Write(aid::AID_4_540, PileOf(ghosts));
        Write(aid::AID_PLAYER_SLOTS, Pile({Obj(user)}));
        Write(aid::AID_1_258, Obj(invRoot));
        Write(aid::AID_1_263, Obj(pibuoBallRoot));
        Write(aid::AID_1_749, Obj(dropRoot));
        Write(aid::AID_1_213, Obj(effect));
        Write(aid::AID_4_477, PileOf(passages));
        Write(aid::AID_4_536, PileOf(bursts));
        Write(aid::AID_1_36, Obj(light));
        Write(aid::AID_1_129, Obj(obstacles));
        Write(aid::AID_1_511, N(1));
        Write(aid::AID_2_264, N(3600));
        if (flags) host.Activate(*e, flags);
        if (!keepActivationTrace) host.ClearTrace();
    }

    Object& Make(const std::string& name, int32_t kind = 0) { return host.CreateObject(name, kind); }
    Object& Under(Object& parent, const std::string& name, int32_t kind = 0) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &parent);
        return o;
    }
    static QelData PileOf(const std::vector<Object*>& objects) {
        QelData p;
        p.PileClear();
        for (Object* o : objects) p.PileAppend(Obj(*o));
        return p;
    }

    H& h() { return *static_cast<H*>(e->logic()); }
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    QelData Read(int32_t attribute) { return host.read(*e, attribute); }
    // A method run by its key, with the values given as its parameter block.
    void Run(int32_t index, const std::vector<QelData>& args = {}) { host.RunIndex(*e, index, args); }
    // An external event as the scene's elements report it: the code, then the signal.
    void Report(double code) {
        Write(aid::AID_1_491, N(code));
        Write(aid::AID_BASIC_SIGNAL, N(1));
    }
    bool Pending(int32_t index) const { return host.pending(*e, index); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    std::vector<std::string> CallsOf(const std::string& name) const { return host.callsOf(*e, name); }
    // The same as they were made: without what came back and the engine's notes.
    std::vector<std::string> Bare(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(name)) out.push_back(c.substr(0, std::min(c.find(" \u2192"), c.find("  ("))));
        return out;
    }
    std::vector<std::string> Names() const { return host.callNames(e); }
    // What the scene wrote into a plain object.
    static QelData At(const Object& o, int32_t attribute) {
        auto it = o.attributes.find(attribute);
        return it == o.attributes.end() ? QelData() : it->second;
    }
    // The element's calls and its writes into plain objects, in the order made, without what
    // came back.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const qel::engine::TraceLine& l : host.TraceLines()) {
            if (l.who != e->label()) continue;
            const std::string& w = l.what;
            const size_t open = w.find('(');
            const bool call = open != std::string::npos && open > 0 &&
                              std::all_of(w.begin(), w.begin() + static_cast<long>(open),
                                          [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
            if (call || w.rfind("SetValue(@", 0) == 0) out.push_back(w.substr(0, std::min(w.find(" \u2192"), w.find("  ("))));
        }
        return out;
    }
    // A number as the trace writes it.
    std::string Text(double v) const { return host.Describe(N(v)); }
    double TrackerEvent() const { return At(tracker, aid::AID_GAME_EVENT).GetDoubleValue(); }
    // The entries of one of the scene's piles, as object names ("-" for no object).
    std::vector<std::string> Names(const QelData& pile) const {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= pile.PileSize(); ++i) {
            const Object* o = pile.PileAt(i)->IsObject() ? host.FindObject(pile.PileAt(i)->GetSITID()) : nullptr;
            out.push_back(o ? o->name : "-");
        }
        return out;
    }
    std::vector<std::string> NamesOf(int32_t attribute) { return Names(Read(attribute)); }
    // Runs a method with no surface: false, and nothing is called.
    bool WithoutSurface(bool (H::*method)(_UNIPARAM*)) {
        CSurface* kept = h().surface;
        h().surface = nullptr;
        const bool result = (h().*method)(nullptr);
        h().surface = kept;
        return result;
    }
};

}  // namespace hunt_test
