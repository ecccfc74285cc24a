#pragma once
// Drives the syllable-board room through the headless engine with a small world of its own:
// object n of the room is the world object "o<n>", key n of the board is "key<n>", the watched
// objects are "exit" and "spot", and the phrase table is written as the world would.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_204.h"
#include "qel/values.h"
#include "element_test.h"
#include "testhost.h"

namespace board_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_204;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr int32_t kObjects = 43;
inline constexpr int32_t kKeys = 50;
inline constexpr const char* kModule = "Tracker_log_situation_200_1_204";
inline constexpr double kExitValue = 20401;
// The phrase table's column attributes, position 1 to 10, and the effect codes.
inline constexpr int32_t kColumns[10] = {0x402D8, 0x402D7, 0x402D6, 0x402D5, 0x402D4,
                                         0x402D3, 0x402D2, 0x402D1, 0x402D0, 0x402D9};
inline constexpr int32_t kEffectCodes = 0x40319;

// A phrase: its ten positions (0 empty), right-aligned, and its effect code.
struct Phrase {
    std::array<int32_t, 10> syllables;
    double code;
};

class Board : public qel::test::ElementTest<C> {
protected:
    std::vector<Object*> objects;  // objects[n]: object n of the room
    std::vector<Object*> keys;     // keys[n]: key n of the board
    Object* exit = nullptr;
    Object* spot = nullptr;
    Object* camera = nullptr;
    Object* mount = nullptr;
    Object* arrival = nullptr;

    void SetUp() override {
        objects.push_back(nullptr);
        for (int32_t n = 1; n <= kObjects; ++n) objects.push_back(&host.CreateObject("o" + std::to_string(n)));
        keys.push_back(nullptr);
        for (int32_t n = 1; n <= kKeys; ++n) keys.push_back(&host.CreateObject("key" + std::to_string(n)));
        exit = &host.CreateObject("exit");
        spot = &host.CreateObject("spot");
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
        arrival = &host.CreateObject("arrival");
    }

    // Factory, Init, the world's piles written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(kModule, Host::GeneratedTable(tableSize), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;
        WriteWorld();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void WriteWorld() {
        std::vector<QelData> pile;
        for (int32_t n = 1; n <= kObjects; ++n) pile.push_back(Obj(*objects[n]));
        Write(aid::AID_OBJECT_PILE, Pile(pile));
        pile.clear();
        for (int32_t n = 1; n <= kKeys; ++n) pile.push_back(Obj(*keys[n]));
        Write(aid::AID_4_192, Pile(pile));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exit), Obj(*spot)}));
        Write(aid::AID_RANKING, Pile({QelData(kExitValue), QelData(20402.0)}));
        Write(aid::AID_4_193, Pile({Obj(*arrival)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        SetPhrases({});
    }
    // The table of 50 phrases (or as many as the world stores): those given at their numbers, the
    // others empty with code 0.
    void SetPhrases(const std::map<int32_t, Phrase>& phrases, int32_t stored = 50) {
        for (int32_t position = 0; position < 10; ++position) {
            std::vector<QelData> column;
            for (int32_t n = 1; n <= stored; ++n) {
                auto it = phrases.find(n);
                column.push_back(QelData(it == phrases.end() ? 0.0 : it->second.syllables[position]));
            }
            Write(kColumns[position], Pile(column));
        }
        std::vector<QelData> codes;
        for (int32_t n = 1; n <= stored; ++n) {
            auto it = phrases.find(n);
            codes.push_back(QelData(it == phrases.end() ? 0.0 : it->second.code));
        }
        Write(kEffectCodes, Pile(codes));
    }

    // A meeting as the engine reports it: the player, the object, the code, a measure.
    void Meet(const Object& object, double code = 0) {
        host.RunIndex(*e, C::kOnEvent, {Obj(host.User()), Obj(object), QelData(code), QelData(0.0)}, "watch");
    }
    void ClickKey(int32_t n) { host.Click(*keys[n]); }
    // Clicks syllable keys as the player does, each after the lock of the one before is free.
    void Type(const std::vector<int32_t>& syllables) {
        for (int32_t s : syllables) {
            ClickKey(s);
            host.Advance(100);
        }
    }
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }

    static std::string O(int32_t n) { return "@o" + std::to_string(n); }
    // Stops the noise and the music, for tests of one routine at a time.
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
    }
};

// A room loaded and past its preparation, with noise and music stopped and its trace cleared.
class LoadedBoard : public Board {
protected:
    void SetUp() override {
        Board::SetUp();
        Make();
        Advance(600);
        Quiet();
        Clear();
    }
};

}  // namespace board_test
