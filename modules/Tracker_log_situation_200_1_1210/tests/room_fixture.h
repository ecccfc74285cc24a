#pragma once
// Drives the catapult-and-music room through the headless engine with a small world of its
// own: object n of the room is the world object "o<n>", click position k holds "click<k>" or
// the named object the room presses there, and three exits lead to two destinations.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_1210.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1210;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 140;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1210";
// Exit destinations: exits 1 and 2 have one, exit 3 none.
inline constexpr double kDestination1 = 120101, kDestination2 = 120102;

class Room : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> clicks;    // clicks[k]: the object at click position k (1 to 45)
    std::vector<Object*> exits;     // exits[k - 1]: exit k
    Object* controller = nullptr;
    Object* camera = nullptr;
    Object* mount = nullptr;

    Room() : RoomFixtureBase(kObjects) {}

    void SetUp() override {
        // The positions whose object the room addresses by its own entry as well.
        const std::pair<int32_t, int32_t> named[] = {{11, 49}, {12, 130}, {17, 53}, {18, 54}, {20, 73}, {21, 66},
                                                     {22, 67}, {30, 131}, {31, 78}, {32, 79}, {34, 89}, {35, 90}};
        clicks.assign(46, nullptr);
        for (int32_t k = 1; k <= 45; ++k) {
            Object* o = nullptr;
            for (const auto& [position, n] : named)
                if (position == k) o = objects[n];
            clicks[k] = o ? o : &host.CreateObject("click" + std::to_string(k));
        }
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        controller = &host.CreateObject("controller");
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
        // Far from every gondola and piece, standing on platform 1.
        host.MoveObject(host.User(), 0, 500, -50000);
        for (int32_t n : {52, 77, 88}) host.MoveObject(*objects[n], 10000.0 * n, 0, 0);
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
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        std::vector<QelData> pile;
        for (int32_t k = 1; k <= 45; ++k) pile.push_back(Obj(*clicks[k]));
        Write(aid::AID_4_192, Pile(pile));
        Write(aid::AID_4_185, Pile(std::vector<QelData>(10, QelData(3.0))));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(*exits[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kDestination1), QelData(kDestination2)}));
        Write(aid::AID_4_193, Pile({Obj(host.CreateObject("arrival1")), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_185, Obj(*camera));
    }

    // A click on the object at a click position (not object n of the room).
    void Click(int32_t position) { host.Click(*clicks[position]); }
    // The player riding a mount, or on foot.
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }

    // The sounds started, by their identifier index (108 the refusal, 109 the click ...).
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("SOUNDSTART2")) out.push_back(c.substr(12, c.find(',') - 12));
        return out;
    }
    // The refusal sound and the click sound as the trace shows them (their handle given, as ?).
    static std::string RefusalCall() { return "SOUNDSTART2(id#108, 50, 50, 90, 0, 0, 0, ?)"; }
    static std::string ClickCall() { return "SOUNDSTART2(id#109, 50, 50, 100, 0, 0, 0, ?)"; }
    // The handle the engine gave back in the room's latest call of `name`; 0: none.
    double Returned(const std::string& name) const {
        const std::vector<std::string> calls = host.callsOf(*e, name);
        if (calls.empty()) return 0;
        const size_t at = calls.back().rfind("]=");
        return at == std::string::npos ? 0 : std::stod(calls.back().substr(at + 2));
    }
    // One run of a periodic handler, whose re-arming is then undone so that time stays quiet.
    void RunHandler(int32_t index) {
        Run(index);
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(index)));
    }
    // Stops the periodic handlers and the ambient sound, for tests of one routine at a time.
    void Quiet() {
        for (int32_t k : {C::kGestionEvenementHiFreq, C::kGestionEvenementMidFreq, C::kGestionEvenementLoFreq,
                          C::kGestionBruit, C::kGestionMusiqueAmbiance})
            host.StopTimers(*e, static_cast<uint32_t>(Host::id(k)));
    }
};

// A room loaded and past its first timers, with its periodic handlers and ambient sound
// stopped and its trace cleared.
class LoadedRoom : public Room {
protected:
    void SetUp() override {
        Room::SetUp();
        Make();
        Advance(600);
        Quiet();
        Clear();
    }
};

}  // namespace room_test
