#pragma once
// What the tests of a room scene add to the element fixture: the room's objects "o1" ... "o<n>"
// (object n of the room is objects[n]) and readings of the room's trace and animations. A room's
// own fixture derives from it with its class and adds its module and its world:
//
//   class Room : public qel::test::RoomFixtureBase<Cmine_room> {
//       Room() : RoomFixtureBase(57) {}
//       void Make() { e = &host.Spawn(...); Write(aid::AID_OBJECT_PILE, ObjectPile()); ... }
//   };
#include <cstdio>
#include <string>
#include <vector>

#include "element_test.h"
#include "frame_checks.h"

namespace qel::test {

template <class C>
class RoomFixtureBase : public ElementTest<C> {
protected:
    using ElementTest<C>::host;
    using ElementTest<C>::e;
    std::vector<engine::Object*> objects;  // objects[n]: object n of the room

    explicit RoomFixtureBase(int32_t objectCount) {
        objects.push_back(nullptr);
        for (int32_t n = 1; n <= objectCount; ++n) objects.push_back(&host.CreateObject("o" + std::to_string(n)));
    }

    // The room's objects 1 to n as a pile, as the world fills AID_OBJECT_PILE.
    QelData ObjectPile() const {
        std::vector<QelData> pile;
        for (size_t n = 1; n < objects.size(); ++n) pile.push_back(Obj(*objects[n]));
        return ElementTest<C>::Pile(pile);
    }
    void Click(int32_t n) { host.Click(*objects[n]); }
    // Ends the running animation whose end method has that key (its end method runs); false when none.
    bool End(int32_t keyIndex) {
        const int32_t handle = host.endingIn(*e, keyIndex);
        return handle != 0 && host.Finish(handle);
    }
    // Ends every animation, and those their end methods start, until none runs.
    void EndAll() { host.FinishAll(); }
    // The player at a horizontal distance from object n.
    void PlayerAt(int32_t n, double distance) {
        const engine::Object& o = *objects[n];
        host.MoveObject(host.User(), o.position[0] + distance, o.position[1] + 500, o.position[2]);
    }
    // The methods the engine ran on the room ("ExecuteMethode(id#41)").
    std::vector<std::string> Runs() const {
        std::vector<std::string> out;
        for (const std::string& l : host.lines("ExecuteMethode(")) out.push_back(l.substr(0, l.find(')') + 1));
        return out;
    }

    // The frame facts of a scene level on the room base: the base's LogicActivate entry first, then
    // the level's `entries` keyed from `firstKey` on; the base's four attributes, then the level's
    // rows in GetVariable's order.
    template <class Rows>
    static FrameFacts SceneFrame(std::string module, int32_t kidIndex, int32_t tableSize, int32_t firstKey,
                                 int32_t entries, const Rows& rows, std::vector<lpi::Id> binding,
                                 bool posts = true) {
        FrameFacts f;
        f.module = std::move(module);
        f.kidIndex = kidIndex;
        f.tableSize = tableSize;
        f.entryKeys.push_back(C::QelBase::kLogicActivate);
        for (int32_t j = 0; j < entries; ++j) f.entryKeys.push_back(firstKey + j);
        f.attributes = AfterRoomBase(rows);
        f.binding = std::move(binding);
        f.posts = posts;
        f.type = LOGICTYPE_DERIVED;
        return f;
    }

    // The stay after a leave question as the trace shows it: the mover ("@user") hidden, stopped,
    // hung on the return point ("@back2"), placed and shown again.
    static std::vector<std::string> StayCalls(const std::string& mover, const std::string& point) {
        return {"HIDE(" + mover + ")", "CHANGEMOVINGANIMATIONSPEEDS(" + mover + ", 0)",
                "SETPARENT(" + mover + ", " + point + ")", "SETPOSITION(" + mover + ", 5, 0, 0, 0)",
                "FXSHOWHIDE(" + mover + ", 1, 100, 50, 100, 1000, empty, empty)"};
    }

    // A room whose exit routines read short blocks empty, as its tests give it.
    struct ShortBlockRoom {
        std::string exits;               // the exit pile as the trace shows it
        const engine::Object* asking;    // an exit that asks when met
        std::string ask;                 // its question as the trace shows it
        QelData C::*index;               // where the lookup puts the position found
        QelData C::*pending = nullptr;   // the room's flag of a question pending, if it has one
        std::vector<std::string> stay = {};  // the stay an answer without its value runs; none: not tried
    };
    // Driven as the engine would: an event without its object and one with no value at all each
    // look the empty object up and find it nowhere, asking and marking nothing; one without its
    // code meets the asking exit (and marks the question pending); then an answer without its
    // value is a no and runs the stay (clearing the flag).
    void ExpectShortBlocksReadEmpty(const ShortBlockRoom& room) {
        const std::string lookUpEmpty = "CHECKPILE(" + room.exits + ", 1000, empty, -1)";
        this->Clear();
        this->Run(C::kOnEvent, {Obj(host.User())});
        this->Run(C::kOnEvent, {});
        EXPECT_THAT(this->Calls(), ::testing::ElementsAre(lookUpEmpty, lookUpEmpty));
        EXPECT_EQ(this->Num(this->r().*room.index), 0);
        if (room.pending) {
            EXPECT_EQ(this->Num(this->r().*room.pending), 0);
        }
        this->Clear();
        this->Run(C::kOnEvent, {Obj(host.User()), Obj(*room.asking)});
        EXPECT_THAT(this->Calls(), ::testing::ElementsAre(
                                       "CHECKPILE(" + room.exits + ", 1000, @" + room.asking->name + ", -1)", room.ask));
        if (room.pending) {
            EXPECT_EQ(this->Num(this->r().*room.pending), 1);
        }
        if (room.stay.empty()) return;
        this->Clear();
        this->Run(C::kSortir, {});
        EXPECT_EQ(this->Calls(), room.stay);
        if (room.pending) {
            EXPECT_EQ(this->Num(this->r().*room.pending), 0);
        }
    }

    static std::string O(int32_t n) { return "@o" + std::to_string(n); }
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
