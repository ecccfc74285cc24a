#pragma once
// A Pibuo of the hunt, under the names of the build these tests are compiled for: its
// controller (a plain object holding the ghosts), the game tracker, its home and its model's
// trackers with their particle systems.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animal_log_pibuo_200_1_303fantom.h"
#include "testhost.h"

namespace pibuo_test {

using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
using P = QEL_MODULE_CLASS;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline P& As(Element& e) { return *static_cast<P*>(e.logic()); }
inline QelData None() { return QelData(SITID()); }
inline QelData N(double v) { return QelData(v); }

class PibuoTest : public ::testing::Test {
protected:
    Host host;
    Object& hunt = host.CreateObject("hunt");
    Object& tracker = host.CreateObject("tracker");
    Object& home = host.CreateObject("home");

    // A Pibuo at the origin with its five particle trackers (each system's model emission is
    // 10 times its tracker number) and tracker 67; initialised, not activated.
    Element& MakePibuo(const std::string& label = "pibuo") {
        Element& e = host.Spawn(kModule, Host::GeneratedTable(P::kTableShare), P::kKind, label, 0);
        for (int32_t n : {65, 66, 110, 111, 112}) {
            Object& t = Under(e.object(), label + ".t" + std::to_string(n));
            t.tracker = n;
            Object& system = Under(t, label + ".fx" + std::to_string(n), qel::KID_SYS_PARTICLES);
            for (int k = 1; k <= 4; ++k) system.kept["fx0." + std::to_string(k)] = N(10 * n + k);
        }
        Under(e.object(), label + ".t67").tracker = 67;
        host.Write(e, aid::AID_CONTROLLER, Obj(hunt));
        host.Write(e, aid::AID_1_455, Obj(tracker));
        host.Write(e, aid::AID_1_26, Obj(home));
        return e;
    }
    Object& Under(Object& parent, const std::string& name, int32_t kind = 0) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &parent);
        return o;
    }
    Object& System(const std::string& label, int32_t n) { return *host.FindObject(label + ".fx" + std::to_string(n)); }
    double Emission(const std::string& label, int32_t n) { return System(label, n).kept["fx0.1"].GetDoubleValue(); }

    // A ghost of the controller's pile at (x, 0, 0) from the Pibuo's striking point.
    Object& Ghost(const std::string& name, double x, double inPlay = 1, double marked = 0) {
        Object& g = host.CreateObject(name);
        host.MoveObject(g, x, 0, 0);
        g.attributes[aid::AID_1_433] = N(inPlay);
        g.attributes[aid::AID_1_404] = N(marked);
        return g;
    }
    void Ghosts(std::initializer_list<QelData> ghosts) { hunt.attributes[aid::AID_4_540] = Pile(ghosts); }

    bool Pending(Element& e, int32_t index) { return host.pending(e, index); }
    // The element's entry-point calls since the last ClearTrace, or those of one name.
    std::vector<std::string> Calls(Element& e) { return host.calls(&e); }
    std::vector<std::string> Calls(Element& e, const std::string& name) { return host.callsOf(e, name); }
    bool Called(Element& e, const std::string& text) { return host.called(e, text); }
    void Run(Element& e, int32_t index, std::vector<QelData> args = {}) { host.RunIndex(e, index, args); }
    double Event() { return tracker.attributes[aid::AID_GAME_EVENT].GetDoubleValue(); }
    // The activity that a handle an entry point gave back names, while it runs; null otherwise.
    const qel::engine::Activity* Running(const QelData& handle) const {
        if (handle.GetType() != QelData::TYPE_NUMBER) return nullptr;
        const auto it = host.activities.find(static_cast<int32_t>(handle.GetDoubleValue()));
        return it == host.activities.end() ? nullptr : &it->second;
    }
};

}  // namespace pibuo_test
