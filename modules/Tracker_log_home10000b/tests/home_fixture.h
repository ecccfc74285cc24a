#pragma once
// Drives the home customisation room through the headless engine with a home of its own: 13
// blocks with their buttons ("button<b>"), menu entries ("block<b>"; those of blocks 1 to 7
// hold their choices "choice<b>.<c>", each carrying tracker c) and particle effects ("fx<b>");
// two home models whose trackers 101 to 107 carry the chosen objects of blocks 1 to 7; a
// texture pile of numbers 1000 + n; and the avatar with trackers 80, 51 and 101 to 107.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_home10000b.h"
#include "qel/random.h"
#include "qel/values.h"
#include "testhost.h"

namespace home_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_home10000b;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_home10000b";
inline constexpr int32_t kBlocks = 13;
// Per block: the number of choices and of free choices.
inline constexpr double kCounts[kBlocks] = {9, 5, 4, 3, 9, 2, 17, 21, 21, 20, 22, 13, 2};
inline constexpr double kFree[kBlocks] = {3, 2, 1, 1, 3, 2, 5, 4, 4, 4, 4, 3, 2};
inline constexpr int32_t kTextures = 40;

// A seed of the room library's own generator whose first draw is `value` (0 to 32767).
inline uint32_t SeedFor(int32_t value) {
    for (uint32_t seed = 1;; ++seed) {
        qel::Random15 trial;
        trial.Seed(seed);
        if (trial.Next() == value) return seed;
    }
}
inline void NextDraw(int32_t value) { C::QelRandom().Seed(SeedFor(value)); }

inline QelData Pile(const std::vector<QelData>& entries) {
    QelData p;
    p.PileClear();
    for (const QelData& v : entries) p.PileAppend(v);
    return p;
}
inline QelData Numbers(const std::vector<double>& entries) {
    std::vector<QelData> v;
    for (double d : entries) v.push_back(QelData(d));
    return Pile(v);
}

class Home : public ::testing::Test {
protected:
    Host host;
    std::vector<Object*> buttons, blocks, particles;  // [b - 1]
    std::vector<std::vector<Object*>> choices;         // [b - 1][c - 1], blocks 1 to 7
    Object* home1 = nullptr;
    Object* home2 = nullptr;
    Object* store = nullptr;
    Object* ready = nullptr;
    Object* menu = nullptr;
    Object* camera = nullptr;
    Object* leave = nullptr;
    Object* peer = nullptr;
    Object* exitButton = nullptr;
    Element* e = nullptr;

    void SetUp() override {
        for (int32_t b = 1; b <= kBlocks; ++b) {
            buttons.push_back(&host.CreateObject("button" + std::to_string(b)));
            blocks.push_back(&host.CreateObject("block" + std::to_string(b)));
            particles.push_back(&host.CreateObject("fx" + std::to_string(b)));
            if (b > 7) continue;
            choices.emplace_back();
            for (int32_t c = 1; c <= kCounts[b - 1]; ++c) {
                Object& choice = host.CreateObject("choice" + std::to_string(b) + "." + std::to_string(c));
                host.SetParent(choice, blocks.back());
                Object& tracker = host.CreateObject("t" + std::to_string(b) + "." + std::to_string(c));
                tracker.tracker = c;
                host.SetParent(tracker, &choice);
                choices.back().push_back(&choice);
            }
        }
        home1 = &host.CreateObject("home1");
        home2 = &host.CreateObject("home2");
        for (Object* h : {home1, home2, &host.User()})
            for (int32_t b = 1; b <= 7; ++b) Tracker(*h, 100 + b);
        Tracker(host.User(), 80);
        Tracker(host.User(), 51);
        store = &host.CreateObject("store");
        ready = &host.CreateObject("ready");
        menu = &host.CreateObject("menu");
        camera = &host.CreateObject("camera");
        leave = &host.CreateObject("leave");
        peer = &host.CreateObject("peer");
        exitButton = &host.CreateObject("exitButton");
    }
    // Tracker n of an object, named "<object>@<n>".
    Object& Tracker(Object& holder, int32_t n) {
        Object& t = host.CreateObject(holder.name + "@" + std::to_string(n));
        t.tracker = n;
        host.SetParent(t, &holder);
        return t;
    }
    Object& TrackerOf(const Object& holder, int32_t n) { return *host.FindObject(holder.name + "@" + std::to_string(n)); }

    // Factory, Init, the world's piles written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(kModule, Host::GeneratedTable(tableSize), C::kKind, "home", 0);
        WriteWorld();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void WriteWorld() {
        std::vector<QelData> b, o, f;
        for (int32_t k = 0; k < kBlocks; ++k) {
            b.push_back(Obj(*buttons[k]));
            o.push_back(Obj(*blocks[k]));
            f.push_back(Obj(*particles[k]));
        }
        Write(aid::AID_4_785, Pile(b));
        Write(aid::AID_4_771, Pile(o));
        Write(aid::AID_4_793, Pile(f));
        Write(aid::AID_4_773, Numbers(std::vector<double>(std::begin(kCounts), std::end(kCounts))));
        Write(aid::AID_4_425, Numbers(std::vector<double>(std::begin(kFree), std::end(kFree))));
        Write(aid::AID_4_496, Numbers({101, 102, 103, 104, 105, 106, 107, 0, 0, 0, 0, 0, 0}));
        std::vector<double> textures;
        for (int32_t n = 1; n <= kTextures; ++n) textures.push_back(1000 + n);
        Write(aid::AID_4_645, Numbers(textures));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exitButton)}));
        Write(aid::AID_1_494, Obj(*store));
        Write(aid::AID_1_720, Obj(*home1));
        Write(aid::AID_1_721, Obj(*home2));
        Write(aid::AID_1_724, Obj(*ready));
        Write(aid::AID_1_517, Obj(*menu));
        Write(aid::AID_1_722, Obj(*peer));
        Write(aid::AID_1_190, Obj(*leave));
        Write(aid::AID_1_185, Obj(*camera));
    }
    // The home data as the page sends it: data, then its signal; then the second signal.
    void SendHomeData(const std::vector<double>& data, bool second = true) {
        Write(aid::AID_4_30, Numbers(data));
        Write(aid::AID_3_30, QelData(1.0));
        if (second) Write(aid::AID_3_195, QelData(1.0));
    }

    C& r() { return *static_cast<C*>(e->logic()); }
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    void Advance(int64_t ms) { host.Advance(ms); }
    void Clear() { host.ClearTrace(); }

    std::vector<std::string> Calls() const { return host.callArgs(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> Names() const { return host.callNames(e); }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    void StopTimer(int32_t index) { host.StopTimers(*e, static_cast<uint32_t>(Host::id(index))); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
    std::vector<double> Choices() { return qel::test::PileNumbers(r().blockChoices); }
};

// The default home data: the band in colour 3, model 1, every block at choice 1.
inline std::vector<double> HomeData(int32_t band = 3, int32_t model = 1, std::vector<double> choices = {}) {
    if (choices.empty()) choices.assign(12, 1);
    std::vector<double> data = {0, static_cast<double>(band)};
    data.insert(data.end(), choices.begin(), choices.end());
    data.push_back(model);
    return data;
}

// A room built: loaded, its home data in, built at the next 500 ms run, its music stopped.
class BuiltHome : public Home {
protected:
    void SetUp() override {
        Home::SetUp();
        Make();
        SendHomeData(HomeData());
        Advance(500);
        StopTimer(C::kGestionMusic);
        StopTimer(C::kFinParticle);
        Clear();
    }
};

}  // namespace home_test
