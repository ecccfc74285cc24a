#pragma once
// What the tests of a room scene share: a host with the room's objects "o1" ... "o<n>" (object n
// of the room is objects[n]), the element once a test makes it, and readings of its trace. A
// room's own fixture derives from it and adds its module, its world and its element's class.
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testhost.h"

namespace qel::test {

class RoomFixtureBase : public ::testing::Test {
protected:
    Host host;
    std::vector<engine::Object*> objects;  // objects[n]: object n of the room
    engine::Element* e = nullptr;

    explicit RoomFixtureBase(int32_t objectCount) {
        objects.push_back(nullptr);
        for (int32_t n = 1; n <= objectCount; ++n) objects.push_back(&host.CreateObject("o" + std::to_string(n)));
    }

    static QelData Pile(const std::vector<QelData>& entries) {
        QelData p;
        p.PileClear();
        for (const QelData& v : entries) p.PileAppend(v);
        return p;
    }
    // The room's objects 1 to n as a pile, as the world fills AID_OBJECT_PILE.
    QelData ObjectPile() const {
        std::vector<QelData> pile;
        for (size_t n = 1; n < objects.size(); ++n) pile.push_back(Obj(*objects[n]));
        return Pile(pile);
    }

    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    // Runs a method by its key, as the engine does, with the values given as its block.
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    void Click(int32_t n) { host.Click(*objects[n]); }
    void Advance(int64_t ms) { host.Advance(ms); }
    void Clear() { host.ClearTrace(); }
    // Ends the running animation whose end method has that key (its end method runs).
    bool End(int32_t keyIndex) {
        for (const auto& [handle, a] : host.activities)
            if (a.endKey && *a.endKey == static_cast<uint32_t>(Host::id(keyIndex))) return host.Finish(handle);
        return false;
    }
    // Ends every animation, and those their end methods start, until none runs.
    void EndAll() { host.FinishAll(); }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    void StopTimer(int32_t index) { host.StopTimers(*e, static_cast<uint32_t>(Host::id(index))); }
    // The player at a horizontal distance from object n.
    void PlayerAt(int32_t n, double distance) {
        const engine::Object& o = *objects[n];
        host.MoveObject(host.User(), o.position[0] + distance, o.position[1] + 500, o.position[2]);
    }

    // The room's entry-point calls with their arguments only (what came back, and the engine's
    // notes such as a sound stopped on an empty channel, cut off).
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const std::string& c : host.callArgs(e)) out.push_back(c.substr(0, c.find("  (")));
        return out;
    }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // The methods the engine ran on the room ("ExecuteMethode(id#41)").
    std::vector<std::string> Runs() const {
        std::vector<std::string> out;
        for (const std::string& l : host.lines("ExecuteMethode(")) out.push_back(l.substr(0, l.find(')') + 1));
        return out;
    }

    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static std::string O(int32_t n) { return "@o" + std::to_string(n); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
    static std::string Fmt(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
    // A particle effect of object n set to a rate, its other values unchanged, as the trace shows it.
    static std::string Rate(int32_t n, double rate) {
        return "FXSETPARAM(" + O(n) + ", 0, " + Fmt(rate) + ", -9999, -9999, -9999)";
    }
    // Calls matching patterns (each % any one argument).
    static std::vector<::testing::Matcher<const std::string&>> AllLike(const std::vector<std::string>& patterns) {
        std::vector<::testing::Matcher<const std::string&>> out;
        for (const std::string& p : patterns) out.push_back(Like(p));
        return out;
    }
};

}  // namespace qel::test
