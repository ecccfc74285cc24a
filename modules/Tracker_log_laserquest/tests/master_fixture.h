#pragma once
// Drives the laser-quest master through the headless engine: its object carries six balls (each
// with its tracker 11 to 16), the gauge's base with the level marker (tracker 20) and the object
// of tracker 21; a start-slot owner lists four players, each avatar with its tracker 54 whose
// element object carries tracker 99. The players' elements are plain objects here: what the
// master writes on them is read from its calls and from their attributes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tracker_log_laserquest.h"
#include "element_test.h"
#include "qel/values.h"
#include "testhost.h"

namespace master_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_laserquest;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_laserquest";

class Master : public qel::test::ElementTest<C> {
protected:
    std::vector<Object*> balls, avatars, players;  // [n], from 1
    Object *base = nullptr, *marker = nullptr, *shown = nullptr, *slots = nullptr;

    Object& Child(const std::string& name, Object& parent, int32_t tracker = 0) {
        Object& o = host.CreateObject(name);
        host.SetParent(o, &parent);
        o.tracker = tracker;
        return o;
    }
    // The master with its world; `slotCount` players listed, each found through its chain.
    Element& Make(int32_t slotCount = 3, int32_t flags = 7) {
        std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
        table[C::kOnValueChanged].id = static_cast<int32_t>(qel::KEY_VALUE_CHANGED);
        e = &host.Spawn(kModule, table, C::kKind, "master", 0);
        Object& self = e->object();
        balls.assign(7, nullptr);
        for (int32_t n = 1; n <= 6; ++n) {
            balls[n] = &Child("ball" + std::to_string(n), self);
            Child("ballTracker" + std::to_string(n), *balls[n], 10 + n);
            host.MoveObject(*balls[n], 0, 10.0 * n + 0.5, 0);
        }
        base = &Child("base", self);
        host.MoveObject(*base, 1.5, 3, -2.5);  // x, y and z apart: each has its own member
        marker = &Child("marker", *base, 20);
        shown = &Child("shown", self);
        shown->shown = false;
        Child("shownTracker", *shown, 21);
        slots = &host.CreateObject("slots");
        avatars.assign(1, nullptr);
        players.assign(1, nullptr);
        QelData list;
        list.PileClear();
        for (int32_t n = 1; n <= slotCount; ++n) {
            const std::string s = std::to_string(n);
            avatars.push_back(&host.CreateObject("avatar" + s));
            Object& t54 = Child("tracker54_" + s, *avatars[n], 54);
            players.push_back(&Child("player" + s, t54));
            Child("tracker99_" + s, *players[n], 99);
            players[n]->attributes[aid::AID_OBJECT_PILE] = Pile({});  // the roster copy it serves
            list.PileAppend(Obj(*avatars[n]));
        }
        slots->attributes[aid::AID_PLAYER_SLOTS] = list;
        Write(aid::AID_1_547, Obj(*slots));
        Write(aid::AID_1_192, QelData(15));
        Write(aid::AID_1_185, QelData(10));
        for (int32_t a : {aid::AID_TRACKER_SIGNAL, aid::AID_3_185, aid::AID_3_184, aid::AID_3_188, aid::AID_3_189,
                          aid::AID_3_190, aid::AID_3_193, aid::AID_REPLAY, aid::AID_3_186, aid::AID_3_187})
            r().*Slot(a) = QelData(100);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    static QelData C::*Slot(int32_t a) {
        const std::pair<int32_t, QelData C::*> map[] = {
            {aid::AID_TRACKER_SIGNAL, &C::relay1}, {aid::AID_3_185, &C::relay2},  {aid::AID_3_184, &C::relay3},
            {aid::AID_3_188, &C::relay4},          {aid::AID_3_189, &C::relay5},  {aid::AID_3_190, &C::relay6},
            {aid::AID_3_193, &C::relay7},          {aid::AID_REPLAY, &C::relay8}, {aid::AID_3_186, &C::relay9},
            {aid::AID_3_187, &C::relay10}};
        for (const auto& [x, m] : map)
            if (x == a) return m;
        return nullptr;
    }
    // The set-up the first load starts 203 ms later.
    void Loaded() {
        host.Advance(203);
        Clear();
    }

    // The master's writes on other objects: "@object aid value slot3".
    std::vector<std::string> NetWrites() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("NETSETVALUE")) out.push_back(c.substr(12, c.size() - 13));
        return out;
    }
    void Click(int32_t ball) { host.Click(*balls[ball]); }
};

}  // namespace master_test
