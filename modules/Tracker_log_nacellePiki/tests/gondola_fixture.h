#pragma once
// One gondola on its home parent (a post on the platform); its ball is a part of it, and the
// ball's part bears tracker 9, which holds the creatures and, last, the particle effect. Three
// waypoints at distinct places. The local user is a player.
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_nacellePiki.h"
#include "creature_test.h"
#include "element_test.h"
#include "qel/values.h"

namespace gondola_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_nacellePiki;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_nacellePiki";

class Gondola : public qel::test::ElementTest<C> {
protected:
    Object* platform = nullptr;
    Object* post = nullptr;
    Object* ball = nullptr;
    Object* tracker = nullptr;
    std::array<Object*, 3> waypoints{};

    void SetUp() override {
        host.User().player = true;
        platform = &host.CreateObject("platform");
        post = &Part("post", platform);
        post->position[0] = 10;
        for (int32_t k = 0; k < 3; ++k) {
            waypoints[k] = &host.CreateObject("w" + std::to_string(k + 1));
            waypoints[k]->position[0] = 100.0 * (k + 1);
            waypoints[k]->position[1] = 5;
        }
    }
    std::vector<Object*> creatures;

    // The gondola with its waypoints and the tracker's creatures (true: of the piki kind).
    Element& Make(int32_t waypointCount = 3, std::vector<bool> pikis = {false, true}, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "gondola", 0);
        host.SetParent(e->object(), post);
        ball = &Part("ball", &e->object());
        tracker = &Part("tracker", ball);
        tracker->tracker = C::kTrackerNumber;
        creatures.clear();
        for (bool isPiki : pikis) {
            Object& o = host.CreateObject("c" + std::to_string(creatures.size() + 1),
                                          isPiki ? Host::id(C::kPikiKind) : 77);
            host.SetParent(o, tracker);
            creatures.push_back(&o);
        }
        Part("sparks", tracker);
        QelData pile;
        pile.PileClear();
        for (int32_t k = 0; k < waypointCount; ++k) pile.PileAppend(Obj(*waypoints[k]));
        Write(aid::AID_OBJECT_PILE, pile);
        Write(aid::AID_2_705, QelData(10.0));
        Write(aid::AID_1_542, QelData(4.0));
        Write(aid::AID_1_433, QelData(0.0));
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    int ClickBall() { return host.Click(*ball); }
    double Step() { return Num(r().step); }
    double Walking() { return Number(aid::AID_1_433); }
};

}  // namespace gondola_test
