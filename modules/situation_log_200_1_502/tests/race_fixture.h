#pragma once
// The creature race with its scene: an object pile of seven (4 the start gate, 6 the start area,
// 7 the room the race publishes into), four mounts on their stands, a two-point track curve, and
// the local user and two other players. Built and activated with the riders given in the start
// slots; the trace is cleared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qel/values.h"
#include "situation_log_200_1_502.h"
#include "testhost.h"

namespace creature_race_test {

using R = Csituation_log_200_1_502;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

class CreatureRace : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    std::vector<Object*> o{nullptr};  // o[n] is entry n of the object pile
    Object* mount[5] = {};
    Object* stand[5] = {};
    Object* p2 = &host.CreateObject("p2");
    Object* p3 = &host.CreateObject("p3");

    Object& User() { return host.User(); }
    void SetUp() override { Build({&User(), p2}); }
    void Build(const std::vector<Object*>& slots) {
        e = &host.create("situation_log_200_1_502", R::kRaceKind, R::kRaceTable, 0, "race");
        QelData pile;
        pile.PileClear();
        for (const char* name : {"o1", "o2", "o3", "gate", "o5", "start area", "hub"}) {
            o.push_back(&host.CreateObject(name));
            pile.PileAppend(Obj(*o.back()));
        }
        host.Write(*e, aid::AID_OBJECT_PILE, pile);
        QelData mounts, stands;
        mounts.PileClear();
        stands.PileClear();
        for (int i = 1; i <= 4; ++i) {
            mount[i] = &host.CreateObject("m" + std::to_string(i));
            stand[i] = &host.CreateObject("st" + std::to_string(i));
            mounts.PileAppend(Obj(*mount[i]));
            stands.PileAppend(Obj(*stand[i]));
        }
        host.Write(*e, aid::AID_4_690, mounts);
        host.Write(*e, aid::AID_4_188, stands);
        Object& a = host.CreateObject("curve a");
        Object& b = host.CreateObject("curve b");
        host.MoveObject(b, 1000, 0, 0);
        host.Write(*e, aid::AID_4_189, Pile({Obj(a), Obj(b)}));
        host.Write(*e, aid::AID_4_192, QelData(7.0));  // the fades' last two values, apart
        host.Write(*e, aid::AID_4_185, QelData(8.0));
        Slots(slots);
        for (Object* p : {&User(), p2, p3}) p->attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject();
        host.Activate(*e, 6);
        host.ClearTrace();
    }
    void Slots(const std::vector<Object*>& players) {
        QelData slots;
        slots.PileClear();
        for (Object* p : players) slots.PileAppend(Obj(*p));
        host.Write(*e, aid::AID_PLAYER_SLOTS, slots);
    }
    R& r() { return *static_cast<R*>(e->logic()); }
    // A race under way: these riders in the slots and racing with the gate away, none finished.
    void Racing(const std::vector<Object*>& riders) {
        QelData pile, zeros, minus;
        for (QelData* q : {&pile, &zeros, &minus}) q->PileClear();
        for (Object* p : riders) {
            pile.PileAppend(Obj(*p));
            zeros.PileAppend(QelData(0.0));
            minus.PileAppend(QelData(-1.0));
        }
        r().playerSlots = r().racers = pile;
        r().passCounts = r().ranking = zeros;
        r().finishTimes = r().lastPassTimes = minus;
        r().playerCount = r().slotPileSize = QelData(static_cast<double>(riders.size()));
        r().raceState = r().lastRaceState = r().gateOpen = QelData(1.0);
    }
    void Run(int32_t index, const std::vector<QelData>& args = {}) { host.RunIndex(*e, index, args); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    std::vector<std::string> CallsOf(const std::string& name) const { return host.callsOf(*e, name); }
    bool Pending(int32_t index) const { return host.pending(*e, index); }
    std::vector<double> Numbers(const QelData& pile) const { return qel::test::PileNumbers(pile); }
    // The values published on the room, in order.
    std::vector<std::string> Published() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("NETSETVALUE"))
            if (c.rfind("NETSETVALUE(@hub, ", 0) == 0) {
                const size_t from = std::string("NETSETVALUE(@hub, ").size();
                out.push_back(c.substr(from, c.find(')') - from));
            }
        return out;
    }
};

}  // namespace creature_race_test
