/*
 * Gives a test a machine that is activated and at rest, with short ways to drive it and read the
 * outcome. Input goes in as attribute writes, and results come back as attributes, as fields
 * reached through As, or as text lines cut out of the host's trace. Make returns a new machine
 * without changing tour, so a test must assign tour itself before Request, SwitchOn or Num work on
 * that machine. The trace grows until it is cleared, which is why tests clear it just before the
 * step they judge.
 */
#pragma once
// A tour machine on the headless engine, with the local player and another player, an
// energiser, and a container whose contents carry the ingredient flags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhost.h"
#include "tour_log.h"

namespace tour_test {

using C = Ctour_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

inline C& As(Element& e) { return *static_cast<C*>(e.logic()); }
inline QelData Kid(int32_t id) { return QelData(id, IDT_KID); }
constexpr int32_t kIngredient = 1000 + C::kIngredientKind;  // the generated table's id at index 33

class Tour : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();
    Object& other = host.CreateObject("other player");
    Object& energiser = host.CreateObject("energiser");
    Object& box = host.CreateObject("container");
    Object& tracker = host.CreateObject("tracker");
    Element* tour = nullptr;

    Tour() {
        energiser.attributes[AID_1_467] = QelData(50.0);
        energiser.attributes[AID_1_433] = QelData(1.0);
        // The reach: a test puts the energiser out of range by moving it to 501.
        energiser.attributes[AID_1_432] = QelData(500.0);
        box.attributes[AID_1_433] = QelData(1.0);
        host.Advance(1000);
    }
    Element& Make(double rate = 2, const std::string& label = "tour") {
        Element& e = host.create("tour_log", C::kKind, C::kTableSize, 0, label);
        host.SetParent(tracker, &e.object());
        host.Write(e, AID_2_465, QelData(rate));
        host.Write(e, AID_2_240, QelData(1.0));
        host.Write(e, AID_2_451, Obj(box));
        host.Write(e, AID_2_479, QelData(40.0));
        host.Write(e, AID_2_301, QelData(30.0));
        host.Write(e, AID_1_433, QelData(0.0));
        host.Write(e, AID_1_475, QelData(0.0));
        host.Write(e, AID_1_476, QelData(0.0));
        host.Write(e, AID_1_426, QelData(11.0));
        host.Write(e, AID_1_492, QelData(12.0));
        host.Write(e, AID_4_454, qel::test::Pile({QelData(2013.0), QelData(1.0)}));
        host.Write(e, AID_4_455, qel::test::Pile({QelData(50.0), QelData(51.0)}));
        host.Write(e, AID_4_95, qel::test::Pile({Kid(701), Kid(702)}));
        host.Write(e, AID_4_418, qel::test::Pile({QelData(81.0), QelData(82.0)}));
        host.Activate(e, 7);
        host.ClearTrace();
        return e;
    }
    void SetUp() override { tour = &Make(); }

    // The action number goes in last because writing it is what runs the action; the object and
    // the requester must already be in place by then. Without a requester the local player asks.
    void Request(double number, const QelData& object = QelData(SITID()), const Object* requester = nullptr) {
        host.Write(*tour, AID_ACTION_ARG1, object);
        host.Write(*tour, AID_ACTION_ARG2, Obj(requester ? *requester : player));
        host.Write(*tour, AID_ACTION, QelData(number));
    }
    // Plugs the energiser in first when the rate is not 0 and none is connected, since the switch
    // refuses without one. Request 3 toggles, so calling this on a machine that is already on
    // switches it off.
    void SwitchOn() {
        if (!(host.read(*tour, AID_2_465) == QelData(0.0)) && host.read(*tour, AID_1_162) == QelData(SITID()))
            Request(4, Obj(energiser));
        Request(3);
        host.ClearTrace();
    }
    // An element of the container that counts as ingredient n (1 to 4).
    Object& Ingredient(int n, const std::string& name, int32_t kind = kIngredient, double flag = 1) {
        static constexpr int32_t kFlags[4] = {AID_2_503, AID_2_129, AID_2_502, AID_2_505};
        Object& o = host.CreateObject(name, kind);
        o.attributes[kFlags[n - 1]] = QelData(flag);
        host.SetParent(o, &box);
        return o;
    }
    std::vector<std::string> Alive() {
        std::vector<std::string> out;
        for (int32_t i : box.children)
            if (host.ObjectAt(i)->alive) out.push_back(host.ObjectAt(i)->name);
        return out;
    }

    double Num(int32_t aid) { return host.read(*tour, aid).GetDoubleValue(); }
    std::vector<std::string> Calls() { return host.calls(tour); }
    std::vector<std::string> Named(const std::string& name) { return host.callsOf(*tour, name); }
    // Keeps what stands between the first comma and the closing bracket, so
    // "SHOWOUTPUTENCENTRY(id#29, 54)" gives "54".
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const std::string& c : Named("SHOWOUTPUTENCENTRY"))
            out.push_back(c.substr(c.find(", ") + 2, c.find(')') - c.find(", ") - 2));
        return out;
    }
};

}  // namespace tour_test
