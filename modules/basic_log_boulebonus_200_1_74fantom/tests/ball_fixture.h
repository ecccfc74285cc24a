#pragma once
// A bonus ball of the hunt under the names of the build these tests are compiled for, hanging on
// its home object at height 100, with its controller (a plain object) and two catchers, one of
// each catcher kind, and an object of another kind. The ball is loaded (activated), at home.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_log_boulebonus_200_1_74fantom.h"
#include "element_test.h"
#include "qel/values.h"
#include "testhost.h"

namespace ball_test {

using B = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Kid;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline QelData N(double v) { return QelData(v); }

// The base's members, read as a derived level does (a member pointer named through a class
// that may name it).
struct BaseMembers : B {
    static QelData (Cbasic_log::*Members())[Cbasic_log::kMemberCount] { return &BaseMembers::basicMember; }
};
inline QelData& Member(B& b, int32_t position) { return (b.*BaseMembers::Members())[position]; }

class BallTest : public qel::test::ElementTest<B> {
protected:
    Object& home = host.CreateObject("home");
    Object& hunt = host.CreateObject("hunt");
    Object& player = host.CreateObject("player", Host::id(B::kCatcherKind1));
    Object& pibuo = host.CreateObject("pibuo", Host::id(B::kCatcherKind2));
    Object& stone = host.CreateObject("stone", Host::id(B::kKind));

    void SetUp() override {
        host.MoveObject(home, 10, 100, 20);
        e = &host.Spawn(kModule, Host::GeneratedTable(B::kTableShare), B::kKind, "ball", 0);
        host.SetParent(e->object(), &home);
        host.MoveObject(e->object(), 10, 100, 20);
        Write(aid::AID_1_358, Obj(home));
        Write(aid::AID_CONTROLLER, Obj(hunt));
        host.Activate(*e, 7);
        Clear();
    }

    void Drop() { Write(aid::AID_GAME_EVENT, N(1)); }
    void Fall(double y) { host.MoveObject(e->object(), 10, y, 20); }
    // Dropped and landed at once: the first check (1025 ms on) finds it where it was dropped.
    void DropAndLand() {
        Drop();
        Advance(B::kFallCheckPeriod);
        Clear();
    }
    void Collide(Object& o) { Run(B::kOnCollidedBy, {Obj(o)}); }
    // The ball's writes into its controller, as "AID=value", in order.
    std::vector<std::string> Told() const {
        std::vector<std::string> out;
        for (const std::string& l : host.lines("SetValue(@hunt, "))
            out.push_back(l.substr(l.find("SetValue(@hunt, ") + 16, l.find(')') - l.find("SetValue(@hunt, ") - 16));
        return out;
    }
    double Dropped() { return Num(host.read(*e, aid::AID_1_433)); }
};

}  // namespace ball_test
