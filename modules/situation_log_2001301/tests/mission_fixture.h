/*
 * Creates the mission's script element in a test host, feeds it input and reads back what it did.
 * SetUp calls Build, which creates the element first, writes its piles and attributes next and
 * activates it last, so activation already sees the full scene. Run, Signal and Meet then act on
 * the element through the host, while Calls, CallsOf and ArgsOf read the calls recorded for it.
 * The trace is cleared after activation, so a test sees only the calls its own steps cause.
 */
#pragma once
// The mission scene under test: its object pile holds objects o1 to o200 at their entries, its
// scenery pile s1 to s15, the local user rides nothing, and the scene is activated as the engine
// does (LogicActivate, then OnLoad).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qel/values.h"
#include "situation_log_2001301.h"
#include "testhost.h"

namespace mission_test {

using M = Csituation_log_2001301;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

// The identifier index of a method's key.
inline int32_t KeyOf(int32_t place) { return M::KeyIndex(place); }

class Mission : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    std::vector<Object*> objects{nullptr};  // objects[n] is entry n of the object pile
    // Null fills index 0 here too, so that scenery[n] matches the one-based entry n of its pile.
    std::vector<Object*> scenery{nullptr};

    void SetUp() override { Build(); }
    void Build(bool withCamera = true, int32_t flags = 6) {
        e = &host.create("situation_log_2001301", M::kMissionKind, M::kMissionTable, 0, "mission");
        e->eventKeyIndex = KeyOf(M::kScriptPlace_OnEvent);
        QelData pile, sceneryPile;
        pile.PileClear();
        sceneryPile.PileClear();
        for (int n = 1; n <= 200; ++n) {
            objects.push_back(&host.CreateObject("o" + std::to_string(n)));
            pile.PileAppend(Obj(*objects.back()));
        }
        for (int n = 1; n <= 15; ++n) {
            scenery.push_back(&host.CreateObject("s" + std::to_string(n)));
            sceneryPile.PileAppend(Obj(*scenery.back()));
        }
        host.Write(*e, aid::AID_OBJECT_PILE, pile);
        host.Write(*e, aid::AID_4_496, sceneryPile);
        host.Write(*e, aid::AID_CLICKABLE_PILE, qel::test::Pile({Obj(*objects[200])}));
        host.Write(*e, aid::AID_4_561, qel::test::Pile({QelData(0.0), QelData(0.0), QelData(0.0), QelData(0.0),
                                                        QelData(0.0), QelData(0.0), QelData(0.0)}));
        host.Write(*e, aid::AID_4_559, qel::test::Pile({QelData(0.0), QelData(0.0)}));
        if (withCamera) host.Write(*e, aid::AID_1_494, Obj(host.CreateObject("camera")));
        host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject();
        // With flags 0 the element is left unactivated and the trace is kept, for a test that
        // activates the scene itself.
        if (flags) {
            host.Activate(*e, flags);
            host.ClearTrace();
        }
    }
    // The cast is unchecked and relies on Build having created the element with this script's
    // kind.
    M& m() { return *static_cast<M*>(e->logic()); }
    void Run(int32_t place, const std::vector<QelData>& args = {}) {
        host.Run(*e, static_cast<uint32_t>(Host::id(KeyOf(place))), args);
    }
    void Signal(double n) { host.Write(*e, aid::AID_BASIC_SIGNAL, QelData(n)); }
    void Meet(const QelData& source, const QelData& met) { Run(M::kScriptPlace_OnEvent, {source, met}); }
    // n runs from 1 to 200; index 0 holds the null filler, which must not be dereferenced.
    QelData O(int n) const { return Obj(*objects[static_cast<size_t>(n)]); }
    QelData User() { return Obj(host.User()); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        // Searching from position 0 accepts a match only at the start, and the added parenthesis
        // ends the name: "SETPOS" does not pick up "SETPOSITION(...)".
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // The same calls with their arguments only.
    std::vector<std::string> ArgsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : host.callArgs(e))
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    bool Pending(int32_t place) const {
        // The timer is looked up by the same identifier that Run uses, so one place constant
        // serves both to check a timer and to fire its method.
        return host.TimerPending(*e, static_cast<uint32_t>(Host::id(KeyOf(place))));
    }
    double Stage() { return m().stage.GetDoubleValue(); }
    SITID Entry5() {
        QelData v;
        m().objectPile.PileEntry(5, v);
        return v.GetSITID();
    }
};

}  // namespace mission_test
