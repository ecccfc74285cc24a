#pragma once
// Drives the chain-reaction room through the headless engine with a small world of its own:
// object n of the room is the world object "o<n>", the clickable pile holds "exit1" and
// "exit2", and the exits report the values 130801 and 130802.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_1308.h"
#include "qel/values.h"
#include "element_test.h"
#include "testhost.h"

namespace chain_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_1308;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 40;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_1308";
inline constexpr double kExitValue1 = 130801, kExitValue2 = 130802;

class Chain : public qel::test::ElementTest<C> {
protected:
    std::vector<Object*> objects;  // objects[n]: object n of the room
    std::vector<Object*> exits;    // exits[k - 1]: entry k of the clickable pile
    Object* camera = nullptr;
    Object* mount = nullptr;
    Object* arrival = nullptr;

    void SetUp() override {
        objects.push_back(nullptr);
        for (int32_t n = 1; n <= kObjects; ++n) objects.push_back(&host.CreateObject("o" + std::to_string(n)));
        exits = {&host.CreateObject("exit1"), &host.CreateObject("exit2")};
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
        arrival = &host.CreateObject("arrival");
        // Far from the rocket (object 20) unless a test moves the player.
        host.MoveObject(host.User(), 5000, 0, 5000);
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
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1])}));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue1), QelData(kExitValue2)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival), Obj(host.CreateObject("arrival2"))}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
    }

    // A touch as the engine reports it: the player, the object, the code, a measure.
    void Touch(const Object& object, double code = 0) {
        host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(object), QelData(code), QelData(0.0)}, "watch");
    }
    void TouchObject(int32_t n) { Touch(*objects[n]); }
    void Click(const Object& object) { host.Click(const_cast<Object&>(object)); }
    void ClickObject(int32_t n) { Click(*objects[n]); }
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }

    static std::string O(int32_t n) { return "@o" + std::to_string(n); }
    // A handle a member holds before a call, so that the call's handle slot shows it.
    static constexpr double kHeldHandle = 7575;
    static constexpr const char* kHeld = "7575";
    // The handle the engine gave back in the latest call of `name` by the room; 0: none.
    double Returned(const std::string& name) const {
        const std::vector<std::string> calls = host.callsOf(*e, name);
        if (calls.empty()) return 0;
        const size_t at = calls.back().rfind("]=");
        return at == std::string::npos ? 0 : std::stod(calls.back().substr(at + 2));
    }
    // The member keeps the new handle of that call (not the one it held).
    void ExpectKeeps(QelData C::*member, const std::string& name, double held = kHeldHandle) {
        EXPECT_NE(Returned(name), 0) << name;
        EXPECT_NE(Returned(name), held) << name;
        EXPECT_EQ((r().*member).GetDoubleValue(), Returned(name)) << name;
    }
    // Stops the pollers and the noise, for tests of one routine at a time.
    void Quiet() {
        for (int32_t k : {C::kGestionEvenementHiFreq, C::kGestionEvenementMidFreq, C::kGestionEvenementLoFreq,
                          C::kGestionBruit})
            StopTimer(k);
    }
};

// A room loaded, with its pollers and noise stopped and its trace cleared.
class LoadedChain : public Chain {
protected:
    void SetUp() override {
        Chain::SetUp();
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace chain_test
