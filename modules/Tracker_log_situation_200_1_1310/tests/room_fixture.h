#pragma once
// Drives the gangway room through the headless engine with a small world of its own: object n
// of the room is the world object "o<n>", three exits report two codes, the player stands far
// from every object unless a test moves it and rides nothing unless a test mounts it.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_1310.h"
#include "qel/values.h"
#include "testhost.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1310;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 102;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1310";
// Exit codes: exits 1 and 2 have one, exit 3 none.
inline constexpr double kCode1 = 131001, kCode2 = 131002;

class Room : public ::testing::Test {
protected:
    Host host;
    std::vector<Object*> objects;  // objects[n]: object n of the room
    std::vector<Object*> exits;    // exits[k - 1]: exit k
    Object* arrival = nullptr;
    Object* camera = nullptr;
    Object* mount = nullptr;
    Element* e = nullptr;

    void SetUp() override {
        objects.push_back(nullptr);
        for (int32_t n = 1; n <= kObjects; ++n) objects.push_back(&host.CreateObject("o" + std::to_string(n)));
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        arrival = &host.CreateObject("arrival");
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
        host.MoveObject(host.User(), 50000, 0, 50000);
        // The Davudevo and what takes its place far from the shower and the trap's point.
        for (int32_t n : {54, 56}) host.MoveObject(*objects[n], 20000.0 * n, 0, 0);
    }

    // Factory, Init, the world's piles written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(kModule, Host::GeneratedTable(tableSize), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;  // the room's watches report to OnEvent
        WriteWorld();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void WriteWorld() {
        std::vector<QelData> pile;
        for (int32_t n = 1; n <= kObjects; ++n) pile.push_back(Obj(*objects[n]));
        Write(aid::AID_OBJECT_PILE, Pile(pile));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(*exits[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kCode1), QelData(kCode2)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
    }

    static QelData Pile(const std::vector<QelData>& entries) {
        QelData p;
        p.PileClear();
        for (const QelData& v : entries) p.PileAppend(v);
        return p;
    }

    C& r() { return *static_cast<C*>(e->logic()); }
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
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

    // The room's entry-point calls with their arguments only (what came back, and the engine's
    // notes such as a sound stopped on an empty channel, cut off).
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const std::string& c : host.calls(e)) out.push_back(c.substr(0, std::min(c.find(" \u2192"), c.find("  ("))));
        return out;
    }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // The sounds started, by their identifier index.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("SOUNDSTART2")) out.push_back(c.substr(12, c.find(',') - 12));
        return out;
    }
    // The methods the engine ran on the room, by identifier index ("ExecuteMethode(id#41)").
    std::vector<std::string> Runs() const {
        std::vector<std::string> out;
        for (const std::string& l : host.lines("ExecuteMethode(")) out.push_back(l.substr(0, l.find(')') + 1));
        return out;
    }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    void StopTimer(int32_t index) { host.StopTimers(*e, static_cast<uint32_t>(Host::id(index))); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static std::string Ran(int32_t index) { return "ExecuteMethode(" + Key(index) + ")"; }
    static std::string O(int32_t n) { return "@o" + std::to_string(n); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
    // A particle effect set to a rate, as the trace shows it.
    static std::string Rate(int32_t n, double rate) {
        return "FXSETPARAM(" + O(n) + ", 0, " + Fmt(rate) + ", -9999, -9999, -9999)";
    }
    static std::string Fmt(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
    // The player at a horizontal distance from object n.
    void PlayerAt(int32_t n, double distance) {
        const Object& o = *objects[n];
        host.MoveObject(host.User(), o.position[0] + distance, o.position[1] + 500, o.position[2]);
    }
    // The ambient sound stopped, for tests of one routine at a time.
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
    }
    // The player riding the mount, or on foot.
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }
    // A watch event as the engine reports it: the player, the object met, the code, a measure.
    void Meet(Object& o, double code = 0) {
        host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code), QelData(0.0)}, "watch");
    }
    void Meet(int32_t n, double code = 0) { Meet(*objects[n], code); }
    // Calls matching patterns (each % any one argument).
    static std::vector<::testing::Matcher<const std::string&>> AllLike(const std::vector<std::string>& patterns) {
        std::vector<::testing::Matcher<const std::string&>> out;
        for (const std::string& p : patterns) out.push_back(Like(p));
        return out;
    }
};

// A room loaded and prepared (its gangways closed at load, its preparation over), the player on
// foot, its ambient sound stopped, its click lock free and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        Walk();
        Make();
        EndAll();
        Quiet();
        Advance(15000);
        Clear();
    }
};

}  // namespace room_test
