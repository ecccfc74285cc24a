#pragma once
// A power under test on its resting object, with a controller listing the players, and the
// local user who takes it. The missile power's tests use the same fixture with their module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Pouvoir_log.h"
#include "qel/values.h"
#include "testhost.h"

namespace pouvoir_test {

using P = CPouvoir_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

class PowerFixture : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    Object* home = nullptr;
    Object* controller = nullptr;
    Object* rival = nullptr;
    Object* rival2 = nullptr;  // a second other player after the first, never the target
    Object* back = nullptr;  // where the power goes back after its effect

    // The module, its kind index and table size (the missile power's differ).
    void Make(const std::string& module = "Pouvoir_log", int32_t kind = P::kKind, int32_t table = P::kTableShare) {
        e = &host.create(module, kind, table, 0, "power");
        home = &host.CreateObject("home");
        back = &host.CreateObject("back");
        host.SetParent(e->object(), home);
        controller = &host.CreateObject("controller");
        rival = &host.CreateObject("rival");
        rival2 = &host.CreateObject("rival2");
        controller->attributes[aid::AID_PLAYER_SLOTS] = Pile({Obj(host.User()), Obj(*rival), Obj(*rival2)});
        host.Write(*e, aid::AID_CONTROLLER, Obj(*controller));
        host.Write(*e, aid::AID_1_240, QelData(1.0));
        host.Write(*e, aid::AID_1_625, QelData(2500.0));
        host.Write(*e, aid::AID_1_301, QelData(1.5));
        host.Write(*e, aid::AID_4_749, Pile({QelData(1.0), QelData(1.0), QelData(1.0), QelData(1.0), QelData(1.0),
                                             QelData(1.0)}));
    }
    void Activate() {
        host.Activate(*e, 7);
        host.Write(*e, aid::AID_1_494, Obj(*back));
        host.ClearTrace();
    }
    P& p() { return *static_cast<P*>(e->logic()); }
    double State() { return p().powerState.GetDoubleValue(); }
    double Handled() { return p().handledState.GetDoubleValue(); }
    // The local user asks for action 1, naming itself.
    void Take() {
        host.Write(*e, aid::AID_ACTION_ARG2, Obj(host.User()));
        host.Write(*e, aid::AID_ACTION, QelData(1.0));
    }
    std::vector<std::string> Calls() const { return host.calls(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // The element's calls of one entry point with their arguments only.
    std::vector<std::string> ArgsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : host.callArgs(e))
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // Every member of the power as the trace shows it, and where its object stands: what a
    // refusal leaves as it was.
    std::vector<std::string> Snapshot(std::initializer_list<QelData P::*> except = {}) {
        std::vector<std::string> out;
        for (QelData P::*m :
             {&P::value3_92, &P::actionNumber, &P::actionArg2, &P::actionArg1, &P::shotNumber, &P::shotTarget, &P::player,
              &P::homeParent, &P::powerState, &P::handledState, &P::huntArgument, &P::posX, &P::posY, &P::posZ,
              &P::flightDistance, &P::flightDuration, &P::takeable, &P::controller, &P::returnParent, &P::actionPile493,
              &P::actionPile484, &P::actionPile485, &P::actionPile486, &P::actionPile487, &P::actionKeys,
              &P::actionValues, &P::shotAllowed, &P::translateHandle, &P::soundHandle, &P::netInfo1, &P::netInfo2,
              &P::requester, &P::requestArg1, &P::requestedKey, &P::pileEntry, &P::shotFlying, &P::targetShot5,
              &P::targetShot6, &P::spareObject, &P::shot4Parent, &P::firstId, &P::secondId, &P::noTarget,
              &P::pileSizeExtra, &P::pileCount, &P::pileIndex})
            out.push_back(std::find(except.begin(), except.end(), m) != except.end() ? "-" : host.Describe(p().*m, e));
        out.push_back("parent " + std::to_string(e->object().parent));
        return out;
    }
    int32_t Activity(const std::string& kind) const {
        for (const auto& [h, a] : host.activities)
            if (a.kind == kind && a.element == e) return h;
        return 0;
    }
};

}  // namespace pouvoir_test
