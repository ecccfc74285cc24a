/*
 * Builds a room ready for a test in two stages. SetUp creates the objects in the engine, and Make
 * spawns the element, fills its attributes with those objects and activates it, which runs the
 * load. Tests may call SetUp's objects directly, but r() and e are usable only after Make. Calls
 * recorded during the load stay in the trace until a test clears it.
 */
#pragma once
// Drives the second mounted-race room through the headless engine: the local user, two other
// riders, a mount, the rain's particle system, the camera object, the race situation as a plain
// controller object, the two watched zones and three climb-back points.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation311b_200_1_11.h"
#include "element_test.h"
#include "qel/values.h"

namespace second_room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation311b_200_1_11;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation311b_200_1_11";
inline constexpr double kNone = -99;


class Room : public qel::test::ElementTest<C> {
protected:
    Object* playerA = nullptr;
    Object* playerB = nullptr;
    Object* mount = nullptr;
    Object* rain = nullptr;
    Object* controller = nullptr;
    Object* firstZone = nullptr;
    Object* secondZone = nullptr;
    // Point k sits at index k - 1, and Make writes the pile in the same order, which decides
    // between two points equally near.
    std::vector<Object*> points;

    void SetUp() override {
        playerA = &host.CreateObject("playerA");
        playerB = &host.CreateObject("playerB");
        mount = &host.CreateObject("mount");
        rain = &host.CreateObject("rain");
        controller = &host.CreateObject("controller");
        firstZone = &host.CreateObject("firstZone");
        secondZone = &host.CreateObject("secondZone");
        for (int32_t k = 1; k <= 3; ++k) points.push_back(&host.CreateObject("point" + std::to_string(k)));
        playerA->attributes[aid::AID_1_293] = QelData("Ann", 3);
    }

    Element& Make(bool rider = true) {
        // Set before activation because the load branches on it: a rider has both zones watched, a
        // spectator the second one only.
        host.User().player = rider;
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;
        // The mailboxes are filled through their members and not by Write, since a written
        // attribute can post a request to the room.
        for (QelData C::*box : {&C::AID_3_283, &C::AID_3_264, &C::AID_3_184, &C::AID_3_189, &C::AID_3_190,
                                &C::AID_3_193, &C::AID_TRACKER_SIGNAL, &C::AID_3_185})
            r().*box = QelData(kNone);
        // These writes have to come before Activate, because the load already uses the zones and
        // the rain object.
        Write(aid::AID_OBJECT_PILE, Pile({Obj(*rain)}));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_507, Obj(*firstZone));
        Write(aid::AID_1_557, Obj(*secondZone));
        Write(aid::AID_4_557, Pile({Obj(*points[0]), Obj(*points[1]), Obj(*points[2])}));
        Write(aid::AID_1_449, QelData(21.0));
        Write(aid::AID_1_450, QelData(22.0));
        host.Activate(*e, 7);
        return *e;
    }

};

}  // namespace second_room_test
