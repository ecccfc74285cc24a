#pragma once
// A trap under test: its four particle trackers and its local trap (tracker 5) stand under it,
// a player of the race holds no trap yet, and the trap is activated as the engine does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piege_log.h"
#include "qel/values.h"
#include "testhost.h"

namespace piege_test {

using C = Cpiege_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

class Trap : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    Object* trackers[5] = {};
    Object* rest = nullptr;    // the object the trap rests on
    Object* player = nullptr;  // the player who picks it up
    Object* hand = nullptr;    // the object the player names in AID_2_101

    // Builds the world, then Init and Activate(6) unless told otherwise.
    void SetUp() override { Build(); }
    void Build(double kind = 1, bool activate = true) {
        e = &host.create("piege_log", C::kKind, C::kTableShare, 0, "trap");
        rest = &host.CreateObject("rest");
        host.SetParent(e->object(), rest);
        for (int i = 0; i < 5; ++i) {
            trackers[i] = &host.CreateObject("tracker" + std::to_string(i + 1));
            host.SetParent(*trackers[i], &e->object());
        }
        player = &host.CreateObject("player");
        player->player = true;
        hand = &host.CreateObject("hand");
        player->attributes[aid::AID_2_101] = Obj(*hand);
        player->attributes[aid::AID_1_101] = qel::NoObject();
        host.Write(*e, aid::AID_1_431, QelData(kind));
        host.Write(*e, aid::AID_1_301, QelData(3000.0));
        if (activate) Activate();
    }
    void Activate() {
        host.Activate(*e, 6);
        host.ClearTrace();
    }
    C& t() { return *static_cast<C*>(e->logic()); }
    double State() { return t().publishedState.GetDoubleValue(); }
    // A particle system under tracker g with its emission rate.
    Object& System(int g, const std::string& name, double rate) {
        Object& s = host.CreateObject(name, qel::KID_SYS_PARTICLES);
        s.kept["fx0.1"] = QelData(rate);
        host.SetParent(s, trackers[g - 1]);
        return s;
    }
    // A request as the local trap writes it: the argument first, then the number.
    void Request(double n, const QelData& argument = QelData()) {
        if (!argument.IsEmpty()) host.Write(*e, aid::AID_ACTION_ARG2, argument);
        host.Write(*e, aid::AID_3_557, QelData(n));
    }
    void PickUp() { Request(1, Obj(*player)); }
    Object& Mount(Object& rider, const std::string& name) {
        Object& m = host.CreateObject(name);
        rider.attributes[aid::AID_PLAYER_MOUNT] = Obj(m);
        return m;
    }
    std::vector<std::string> Calls() const { return host.calls(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // The element's calls of one entry point with their arguments only.
    std::vector<std::string> ArgsOf(const std::string& name) const { return host.callArgsOf(*e, name); }
    // A handle as the trace shows it.
    static std::string H(const QelData& handle) { return std::to_string(static_cast<long>(handle.GetDoubleValue())); }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    QelData Published() { return trackers[4]->attributes[aid::AID_3_703]; }
};

}  // namespace piege_test
