#pragma once
// A Grom in a small hunt: its controller (a plain object holding the hunt's piles), its trackers
// (field of vision, waypoints, explosion, shield and beacon systems) and the stars around it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animal_log_grom_200_1_21.h"
#include "testhost.h"

namespace grom_test {

using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
using G = Canimal_log_grom_200_1_21;
namespace aid = qel::aid;

inline G& As(Element& e) { return *static_cast<G*>(e.logic()); }
inline QelData None() { return QelData(SITID()); }
inline QelData N(double v) { return QelData(v); }
// An identifier of the generated table as a trace shows it.
inline std::string Id(int32_t index) { return "id#" + std::to_string(index); }

class GromTest : public ::testing::Test {
protected:
    Host host;
    Object& hunt = host.CreateObject("hunt");
    Object& tracker = host.CreateObject("tracker");
    Object& fold = host.CreateObject("fold");
    Object& gone = host.CreateObject("gone");  // stars taken end up under it

    // A Grom at (x, 0, z), initialised but not activated, its controller the hunt.
    Element& MakeGrom(const std::string& label = "grom", double x = 0, double z = 0) {
        Element& e = host.Spawn("animal_log_grom_200_1_21", Host::GeneratedTable(G::kTableShare), G::kKind, label, 0);
        host.MoveObject(e.object(), x, 0, z);
        host.SetParent(e.object(), &fold);
        host.Write(e, aid::AID_CONTROLLER, Obj(hunt));
        host.Write(e, aid::AID_1_455, Obj(tracker));
        host.Write(e, aid::AID_1_28, Obj(gone));
        // Handles the engine gives out then are above 20: never the value of a flag or a count.
        while (host.NewHandle() < 20) {
        }
        return e;
    }

    // A child object of the element bearing a tracker number, and an object placed under it.
    Object& Tracker(Element& e, int32_t number) {
        Object& t = host.CreateObject(e.label() + ".tracker" + std::to_string(number));
        host.SetParent(t, &e.object());
        t.tracker = number;
        return t;
    }
    Object& Under(Object& parent, const std::string& name, int32_t kind = 0, double x = 0, double z = 0) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &parent);
        host.MoveObject(o, x, 0, z);
        return o;
    }
    Object& ParticleSystem(Object& parent, const std::string& name) {
        return Under(parent, name, qel::KID_SYS_PARTICLES);
    }

    // A star on its own place at (x, 0, z): its parent is the destination of a leg towards it.
    Object& Star(const std::string& name, double x, double z = 0) {
        Object& place = host.CreateObject(name + ".place");
        host.MoveObject(place, x, 0, z);
        return Under(place, name, 0, x, z);
    }
    // A Grom with its model's trackers: four corners of its field of vision 1000 ahead of it
    // (+z), two waypoint markers, two explosion systems, a shield system and two beacon systems.
    Element& MakeHunter(const std::string& label = "grom", double x = 0, double z = 0) {
        Element& e = MakeGrom(label, x, z);
        Object& vision = Tracker(e, 42);
        const double corners[][2] = {{-500, 0}, {500, 0}, {500, 1000}, {-500, 1000}};
        for (int i = 0; i < 4; ++i) Under(vision, label + ".corner" + std::to_string(i), 0, x + corners[i][0], z + corners[i][1]);
        Object& marks = Tracker(e, 61);
        Under(marks, label + ".mark1");
        Under(marks, label + ".mark2");
        Object& burst = Tracker(e, 43);
        ParticleSystem(burst, label + ".burst1");
        ParticleSystem(burst, label + ".burst2");
        ParticleSystem(Tracker(e, 120), label + ".shield");
        Object& beacon = Tracker(e, 121);
        ParticleSystem(beacon, label + ".beacon1");
        ParticleSystem(beacon, label + ".beacon2");
        return e;
    }

    // The hunt's piles are declared larger than they are: what counts is their entries.
    static QelData Declared(std::initializer_list<QelData> entries) {
        QelData pile = Pile(entries);
        pile.SetDoubleMaxValue(static_cast<double>(entries.size()) + 4);
        return pile;
    }
    void Stars(std::initializer_list<QelData> stars) { hunt.attributes[aid::AID_4_123] = Declared(stars); }
    void Register(std::initializer_list<QelData> groms) { hunt.attributes[aid::AID_4_597] = Declared(groms); }
    QelData HuntPile(int32_t aid) { return hunt.attributes[aid]; }

    void Signal(Element& e, double value) { host.Write(e, aid::AID_BASIC_SIGNAL, N(value)); }
    bool Pending(Element& e, int32_t index) { return host.pending(e, index); }
    std::vector<int32_t> PendingOf(Element& e, std::initializer_list<int32_t> indexes) {
        std::vector<int32_t> out;
        for (int32_t i : indexes)
            if (Pending(e, i)) out.push_back(i);
        return out;
    }
    // The element's entry-point calls since the last ClearTrace, or those of one name.
    std::vector<std::string> Calls(Element& e) { return host.calls(&e); }
    std::vector<std::string> Calls(Element& e, const std::string& name) { return host.callsOf(e, name); }
    bool Called(Element& e, const std::string& text) { return host.called(e, text); }
    void Run(Element& e, int32_t index, std::vector<QelData> args = {}) { host.RunIndex(e, index, args); }
    // Every QelData member of the element, the level's first (#0 to #164), then the base's.
    static std::vector<QelData> Members(G& g) {
        std::vector<QelData> out(&g.AID_1_474, &g.AID_1_474 + 165);
        out.insert(out.end(), &g.AID_2_305, &g.AID_2_305 + 466);
        return out;
    }
    // The places where two such snapshots differ (a base member's place counted from 165).
    static std::vector<long> Changed(const std::vector<QelData>& before, const std::vector<QelData>& after) {
        std::vector<long> out;
        for (size_t i = 0; i < before.size(); ++i)
            if (!(before[i] == after[i])) out.push_back(static_cast<long>(i));
        return out;
    }
    // The activity that a handle an entry point gave back names, while it runs; null otherwise.
    const qel::engine::Activity* Running(const QelData& handle) const {
        if (handle.GetType() != QelData::TYPE_NUMBER) return nullptr;
        const auto it = host.activities.find(static_cast<int32_t>(handle.GetDoubleValue()));
        return it == host.activities.end() ? nullptr : &it->second;
    }
};

}  // namespace grom_test
