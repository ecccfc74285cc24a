#pragma once
// Drives the bell-tower room through the headless engine with a small world of its own: object
// n of the room is the world object "o<n>", three exits of which the first two have a code, two
// arrival points, a camera object and a mount.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_1208.h"
#include "qel/random.h"
#include "qel/values.h"
#include "testhost.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1208;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 48;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1208";
// Exit codes: exits 1 and 2 have one, exit 3 none.
inline constexpr double kExitCode1 = 120801, kExitCode2 = 120802;

// A seed of the room library's own generator whose first draw is `value` (0 to 32767).
inline uint32_t SeedFor(int32_t value) {
    for (uint32_t seed = 1;; ++seed) {
        qel::Random15 trial;
        trial.Seed(seed);
        if (trial.Next() == value) return seed;
    }
}
// The next draw of the room is value × 100 / 32767.
inline void NextDraw(int32_t value) { C::QelRandom().Seed(SeedFor(value)); }

class Room : public ::testing::Test {
protected:
    Host host;
    std::vector<Object*> objects;  // objects[n]: object n of the room
    std::vector<Object*> exits;    // exits[k - 1]: exit k
    Object* camera = nullptr;
    Object* mount = nullptr;
    Element* e = nullptr;

    void SetUp() override {
        objects.push_back(nullptr);
        for (int32_t n = 1; n <= kObjects; ++n) objects.push_back(&host.CreateObject("o" + std::to_string(n)));
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
    }

    // The handle of the latest running activity one entry point started; 0: none.
    int32_t Latest(const std::string& kind) const {
        int32_t handle = 0;
        for (const auto& [h, a] : host.activities)
            if (a.kind == kind) handle = std::max(handle, h);
        return handle;
    }

    // Factory, Init, the world's piles written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(kModule, Host::GeneratedTable(tableSize), C::kKind, "tower", 0);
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
        Write(aid::AID_RANKING, Pile({QelData(kExitCode1), QelData(kExitCode2)}));
        Write(aid::AID_4_193, Pile({Obj(host.CreateObject("arrival1")), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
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
    // Runs a method by its key, as the engine does, with the values given as its block.
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    void Click(int32_t n) { host.Click(*objects[n]); }
    void ClickExit(int32_t k) { host.Click(*exits[k - 1]); }
    // A watch event about an object, with its code.
    bool Meet(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)}); }
    void Advance(int64_t ms) { host.Advance(ms); }
    void Clear() { host.ClearTrace(); }
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }

    // The room's entry-point calls with their arguments only (what came back cut off).
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> Names() const { return host.callNames(e); }
    // The methods the engine ran on the room, by identifier index ("id#41").
    std::vector<std::string> Runs() const {
        std::vector<std::string> out;
        for (const std::string& l : host.lines("ExecuteMethode(")) {
            const size_t at = l.find("id#");
            out.push_back(l.substr(at, l.find_first_of(",)", at) - at));
        }
        return out;
    }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    void StopTimer(int32_t index) { host.StopTimers(*e, static_cast<uint32_t>(Host::id(index))); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static std::string O(int32_t n) { return "@o" + std::to_string(n); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
    // Stops the poller and the ambient noise, for tests of one routine at a time.
    void Quiet() {
        StopTimer(C::kGestionEvenementMidFreq);
        StopTimer(C::kGestionBruit);
    }
};

// A room loaded, with its poller and ambient noise stopped and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace room_test
