#pragma once
// The course controller's world: the controller over fourteen obstacles (plain objects, each
// with its penalty in AID_1_455, so that the controller's writes into them show in the trace),
// its zones, exit and stand, and the local user riding a mount with its two camera trackers.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_parcours_1.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace course_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cbasic_log_parcours_1;

class Course : public test::ElementTest<C> {
protected:
    static constexpr int kObstacles = 14;
    std::vector<Object*> obstacles;  // obstacles[k]: the obstacle at pile position k
    Object& exit = host.CreateObject("exit");
    Object& start = host.CreateObject("start");
    Object& finish = host.CreateObject("finish");
    Object& early = host.CreateObject("early");
    Object& stand = host.CreateObject("stand");
    Object& mount = host.CreateObject("mount");
    Object& eye = host.CreateObject("eye");
    Object& target = host.CreateObject("target");

    Course() {
        obstacles.push_back(nullptr);
        for (int k = 1; k <= kObstacles; ++k) {
            Object& o = host.CreateObject("ob" + std::to_string(k));
            o.attributes[aid::AID_1_455] = QelData(static_cast<double>(k));
            obstacles.push_back(&o);
        }
        eye.tracker = 50;
        target.tracker = 51;
        host.SetParent(eye, &mount);
        host.SetParent(target, &mount);
        host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(mount));
    }

    QelData ObstaclePile(int count = kObstacles) const {
        std::vector<QelData> pile;
        for (int k = 1; k <= count; ++k) pile.push_back(Obj(*obstacles[static_cast<size_t>(k)]));
        return Pile(pile);
    }
    // The controller, activated on the world; without an early-end zone when `earlyEnd` is false.
    void Make(double timeLimit = 60, bool earlyEnd = true) {
        e = &host.Create("basic_log_parcours_1", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "course");
        e->eventKeyIndex = C::kOnEvent;
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        Write(aid::AID_OBJECT_PILE, ObstaclePile());
        Write(aid::AID_1_507, Obj(exit));
        Write(aid::AID_1_765, Obj(start));
        Write(aid::AID_WATCH_ZONE, Obj(finish));
        Write(aid::AID_1_494, Obj(stand));
        Write(aid::AID_CHRONO, QelData(timeLimit));
        Write(aid::AID_1_121, earlyEnd ? Obj(early) : qel::NoObject());
        Write(aid::AID_PLAYER_MOUNT, Obj(mount));
        host.Activate(*e, 7);
        Clear();
    }
    // The player (or its mount) entering a zone, as the engine reports a watch.
    int Enter(const Object& zone) { return host.RaiseWatch(e, 0, 0, &zone); }
    // The report of the obstacle at pile position k, as an obstacle writes it.
    void Report(const QelData& obstacle) {
        Write(aid::AID_PASSED_OBSTACLE, obstacle);
        Write(aid::AID_BASIC_SIGNAL, QelData(1.0));
    }
    void Report(int k) { Report(Obj(*obstacles[static_cast<size_t>(k)])); }
    std::vector<std::string> WritesInto(const std::string& object) const { return host.lines("SetValue(@" + object + ","); }
    std::vector<std::string> PageReports() const { return CallsOf("QELLOGTOASP"); }
};

}  // namespace course_test
