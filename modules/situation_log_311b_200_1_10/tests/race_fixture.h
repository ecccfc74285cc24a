#pragma once
// The race of the build these tests are compiled for, with its scene: an object pile of eight
// (1 the solo-race object, 2 the start burst, 3 a marker, 4 the gate, 6 the start area, 7 the
// network object, 8 the ambience effect), four mounts on their stands, three courses of two
// elements each, a two-point track curve, and the local user and two other players. Built and
// activated with the players given in the start slots; the trace is cleared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "qel/values.h"
#include "situation_log_311b_200_1_10.h"
#include "testhost.h"

namespace race_test {

using R = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline constexpr bool kSecond = R::kSecondBuild;

class Race : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    std::vector<Object*> o{nullptr};  // o[n] is entry n of the object pile
    Object* mount[5] = {};
    Object* stand[5] = {};
    Object* course[4] = {};   // the main elements
    Object* element[4][3] = {};  // element[n][k]: element k of course n
    Object* p2 = &host.CreateObject("p2");
    Object* p3 = &host.CreateObject("p3");

    Object& User() { return host.User(); }
    void SetUp() override { Build({&User(), p2}); }
    void Build(const std::vector<Object*>& slots) {
        e = &host.create(kModule, R::kRaceKind, R::kRaceTable, 0, "race");
        QelData pile;
        pile.PileClear();
        for (const char* name : {"solo", "burst", "marker", "gate", "e5", "start area", "net", "ambience fx"}) {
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
        QelData mains;
        mains.PileClear();
        const int32_t piles[] = {0, aid::AID_4_562, aid::AID_4_564, aid::AID_4_566};
        for (int n = 1; n <= 3; ++n) {
            course[n] = &host.CreateObject("c" + std::to_string(n));
            mains.PileAppend(Obj(*course[n]));
            QelData elements;
            elements.PileClear();
            for (int k = 1; k <= 2; ++k) {
                element[n][k] = &host.CreateObject("c" + std::to_string(n) + "." + std::to_string(k));
                elements.PileAppend(Obj(*element[n][k]));
            }
            host.Write(*e, piles[n], elements);
        }
        host.Write(*e, aid::AID_4_567, mains);
        host.Write(*e, aid::AID_1_567, QelData(1.0));
        host.Write(*e, aid::AID_4_192, QelData(7.0));  // the fades' last two values, apart
        host.Write(*e, aid::AID_4_185, QelData(8.0));
        Object& a = host.CreateObject("curve a");
        Object& b = host.CreateObject("curve b");
        host.MoveObject(b, 1000, 0, 0);
        host.Write(*e, aid::AID_4_189, Pile({Obj(a), Obj(b)}));
        Slots(slots);
        for (Object* p : {&User(), p2, p3}) p->attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject();
        host.Activate(*e, 6);
        host.ClearTrace();
    }
    void Slots(const std::vector<Object*>& players) {
        QelData slots;
        slots.PileClear();
        for (Object* p : players) slots.PileAppend(Obj(*p));
        // Room for eight racers, more than any race here holds: the players are counted by the
        // size query's second answer, not by that room.
        slots.SetDoubleMaxValue(8);
        host.Write(*e, aid::AID_PLAYER_SLOTS, slots);
    }
    R& r() { return *static_cast<R*>(e->logic()); }
    // Every attribute the scene serves but the signal, as the trace shows it: what an ignored
    // signal leaves as it was.
    std::map<int32_t, std::string> Attributes() {
        std::map<int32_t, std::string> out;
        for (int32_t i = 1; i <= r().GetVariableCount(); ++i) {
            int32_t a = 0;
            QelData v;
            if (r().GetVariable(i, a, v) && a != aid::AID_BASIC_SIGNAL) out[a] = host.Describe(v, e);
        }
        return out;
    }
    void Run(int32_t index, const std::vector<QelData>& args = {}) { host.RunIndex(*e, index, args); }
    void Signal(const QelData& v) { host.Write(*e, aid::AID_BASIC_SIGNAL, v); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    std::vector<std::string> CallsOf(const std::string& name) const { return host.callsOf(*e, name); }
    bool Pending(int32_t index) const { return host.pending(*e, index); }
    // A race under way, as the start leaves it: these racers in the slots, all at lap 0 with no
    // pass and no finish, and the start wait stopped.
    void Racing(const std::vector<Object*>& racers, double laps = 2) {
        Slots(racers);
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(R::kAttenteDepart)));
        QelData pile, zeros, minus;
        for (QelData* q : {&pile, &zeros, &minus}) q->PileClear();
        for (Object* p : racers) {
            pile.PileAppend(Obj(*p));
            zeros.PileAppend(QelData(0.0));
            minus.PileAppend(QelData(-1.0));
        }
        r().AID_4_702 = pile;
        r().AID_4_654 = zeros;
        r().AID_RANKING = zeros;
        r().AID_4_264 = minus;
        r().AID_4_265 = minus;
        r().racerCount = QelData(static_cast<double>(racers.size()));
        r().lapCount = QelData(laps);
        r().raceState = r().previousRaceState = QelData(1.0);
        r().slotCount = r().racerCount;
    }
    std::vector<double> Numbers(const QelData& pile) const { return qel::test::PileNumbers(pile); }
    // The engine's orientation answer, one angle per axis: 10 about the second, 20 about the
    // first, 30 about the third.
    void AnglesByAxis() {
        host.SetAnswer("GETROTATIONANGLE2", [](qel::engine::LpiCall& c) {
            c[6] = QelData(20 * c[2].GetDoubleValue() + 10 * c[3].GetDoubleValue() + 30 * c[4].GetDoubleValue());
        });
    }
    static std::string AngleOf(const std::string& axis) {
        return axis == "0, 1, 0" ? "10" : axis == "1, 0, 0" ? "20" : "30";
    }
    // The element's calls (arguments only) from the first that is `first` on; the start wait's
    // own runs left out.
    std::vector<std::string> CallsFrom(const std::string& first) const {
        const std::vector<std::string> all = host.callArgs(e);
        auto from = std::find(all.begin(), all.end(), first);
        return {from, all.end()};
    }
    // Calls expected in this order, each a pattern of qel::test::Like.
    static auto ElementsAreLike(const std::vector<std::string>& calls) {
        std::vector<::testing::Matcher<const std::string&>> each;
        for (const std::string& c : calls) each.push_back(qel::test::Like(c));
        return ::testing::ElementsAreArray(each);
    }
    // The values published on the network object, in order.
    std::vector<std::string> Published() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("NETSETVALUE"))
            if (c.rfind("NETSETVALUE(@net, ", 0) == 0) {
                const size_t from = std::string("NETSETVALUE(@net, ").size();
                out.push_back(c.substr(from, c.find(')') - from));
            }
        return out;
    }
};

// The same race with the local user alone in the start slots.
class AloneRace : public Race {
protected:
    void SetUp() override { Build({&User()}); }
};

}  // namespace race_test
