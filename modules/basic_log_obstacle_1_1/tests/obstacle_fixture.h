#pragma once
// The obstacle tests' world: an obstacle of any of the twenty-four builds, driven by name, on its
// trackers (12: two passing zones, 10: three parts), with its own zone, two pass effects and
// their rates, a plain controller object (its writes show in the trace as the obstacle's), a
// placement object, and the local user riding a mount.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_obstacle_1_1.h"
#include "qel/aids.h"
#include "qel/values.h"
#include "testhost.h"

namespace obstacle_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Like;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
// The class of the build this program links (basic_log_obstacle_1_1); every build shares its
// identifier layout.
using C = QEL_MODULE_CLASS;

// The builds of the class body, as the course table has them, written again here so that a
// wrong DEFINITIONS line fails.
struct Build {
    const char* module;
    int course;
    bool fadesMountIn;
};
inline constexpr Build kBuilds[] = {
    {"basic_log_obstacle_1_1", 1, true},  {"basic_log_obstacle_1_2", 1, true},  {"basic_log_obstacle_1_3", 1, true},
    {"basic_log_obstacle_1_4", 1, false}, {"basic_log_obstacle_1_5", 1, true},  {"basic_log_obstacle_1_6", 1, true},
    {"basic_log_obstacle_1_7", 1, true},  {"basic_log_obstacle_1_8", 1, true},  {"basic_log_obstacle_2_1", 2, true},
    {"basic_log_obstacle_2_2", 2, true},  {"basic_log_obstacle_2_3", 2, true},  {"basic_log_obstacle_2_4", 2, true},
    {"basic_log_obstacle_2_5", 2, true},  {"basic_log_obstacle_2_6", 2, true},  {"basic_log_obstacle_2_7", 2, true},
    {"basic_log_obstacle_2_8", 2, true},  {"basic_log_obstacle_2_9", 2, true},  {"basic_log_obstacle_2_10", 2, true},
    {"basic_log_obstacle_3_1", 3, true},  {"basic_log_obstacle_3_2", 3, true},  {"basic_log_obstacle_3_3", 3, true},
    {"basic_log_obstacle_3_4", 3, true},  {"basic_log_obstacle_3_5", 3, true},  {"basic_log_obstacle_3_6", 3, true},
};
inline void PrintTo(const Build& b, std::ostream* os) { *os << b.module; }
// The course-2 obstacles play one passing sound: their table may stop before the second.
inline int32_t TableShare(const Build& b) { return b.course == 2 ? 20 : 21; }

class World : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    Object& zoneTracker = host.CreateObject("zones");
    Object& partTracker = host.CreateObject("parts");
    Object& zone1 = host.CreateObject("zone1");
    Object& zone2 = host.CreateObject("zone2");
    Object& part1 = host.CreateObject("part1");
    Object& part2 = host.CreateObject("part2");
    Object& part3 = host.CreateObject("part3");
    Object& ownZone = host.CreateObject("ownZone");
    Object& effect1 = host.CreateObject("effect1");
    Object& effect2 = host.CreateObject("effect2");
    Object& controller = host.CreateObject("controller");
    Object& placement = host.CreateObject("placement");
    Object& mount = host.CreateObject("mount");

    // The obstacle of a build, activated on its world; `parts` and `effects` choose how many of
    // them it has (three parts and two effects, or none).
    Element& Make(const std::string& module, int32_t tableSize = 21, bool parts = true, bool effects = true) {
        zoneTracker.tracker = 12;
        partTracker.tracker = 10;
        host.SetParent(zone1, &zoneTracker);
        host.SetParent(zone2, &zoneTracker);
        if (parts)
            for (Object* p : {&part1, &part2, &part3}) host.SetParent(*p, &partTracker);
        e = &host.Create(module, Host::GeneratedTable(tableSize), Host::id(C::kKind), "obstacle");
        e->eventKeyIndex = C::kOnEvent;
        host.SetParent(zoneTracker, &e->object());
        host.SetParent(partTracker, &e->object());
        EXPECT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        Write(aid::AID_WATCH_ZONE, Obj(ownZone));
        Write(aid::AID_1_507, Obj(controller));
        Write(aid::AID_1_494, Obj(placement));
        if (effects) {
            // Room for four effects, two held: an effect walk goes by the two held.
            QelData held = test::Pile({Obj(effect1), Obj(effect2)});
            held.SetDoubleMaxValue(4);
            Write(aid::AID_4_542, held);
            Write(aid::AID_4_499, test::Pile({QelData(1200.0), QelData(3400.0)}));
        }
        Ride(mount);
        host.Activate(*e, 7);
        host.ClearTrace();
        return *e;
    }
    void Write(int32_t aid, const QelData& v) { ASSERT_TRUE(host.Write(*e, aid, v)) << aid; }
    void Ride(const Object& m) { host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(m)); }
    // The controller's signal, as the course controller writes it.
    void Signal(double value) { Write(aid::AID_BASIC_SIGNAL, QelData(value)); }
    // The mount entering a zone the obstacle watches, as the engine reports it.
    int Enter(const Object& zone) { return host.RaiseWatch(e, 0, 0, &zone); }
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    QelData Read(int32_t aid) { return host.read(*e, aid); }
    // Every attribute the obstacle serves but the signal, as the trace shows it: what a signal
    // that builds and arms nothing leaves as it was.
    std::map<int32_t, std::string> Attributes() {
        std::map<int32_t, std::string> out;
        CElementLogique& l = *e->logic();
        for (int32_t i = 1; i <= l.GetVariableCount(); ++i) {
            int32_t a = 0;
            QelData v;
            if (l.GetVariable(i, a, v) && a != aid::AID_BASIC_SIGNAL) out[a] = host.Describe(v, e);
        }
        return out;
    }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
};

}  // namespace obstacle_test
