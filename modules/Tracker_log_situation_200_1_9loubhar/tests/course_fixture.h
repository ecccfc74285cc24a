#pragma once
// Drives the tile course through the headless engine: the clickable "button", the particle
// effect "fx", the final tile "tile", the lift "lift" standing under "stand" (its home "home"
// until the load takes the stand), and three objects "s1" to "s3" in the signal pile.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_9loubhar.h"
#include "random_draws.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace course_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_9loubhar;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_9loubhar";

class Course : public qel::test::RoomFixtureBase<C> {
protected:
    Object& button = host.CreateObject("button");
    Object& fx = host.CreateObject("fx");
    Object& tile = host.CreateObject("tile");
    Object& lift = host.CreateObject("lift");
    Object& stand = host.CreateObject("stand");
    Object& home = host.CreateObject("home");
    std::vector<Object*> signalled{&host.CreateObject("s1"), &host.CreateObject("s2"), &host.CreateObject("s3")};
    bool touching = false;

    Course() : RoomFixtureBase(0) {
        host.SetParent(lift, &stand);
        host.SetAnswer("TESTCOLLIDE", [this](qel::engine::LpiCall& c) { c[2] = QelData(touching ? 1.0 : 0.0); });
    }
    // A player unless isPlayer is 0; signalCount of the three objects signalled on a click.
    Element& Make(double signalCount = 2, int32_t flags = 7, double isPlayer = 1) {
        host.SetAnswer("ISPLAYER", [isPlayer](qel::engine::LpiCall& c) { c[1] = QelData(isPlayer); });
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "course", 0);
        Write(aid::AID_1_35, Obj(button));
        Write(aid::AID_1_184, Obj(fx));
        Write(aid::AID_1_188, Obj(tile));
        Write(aid::AID_1_189, Obj(lift));
        Write(aid::AID_2_189, Obj(home));
        Write(aid::AID_CONTROLLER, QelData(31.0));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        std::vector<QelData> pile;
        for (Object* o : signalled) pile.push_back(Obj(*o));
        Write(aid::AID_4_99, Pile(pile));
        Write(aid::AID_1_99, QelData(signalCount));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void LiftAt(double height) { host.MoveObject(lift, 7, height, 9); }
    // The objects of the pile that hold a signal of 1.
    std::vector<std::string> Signalled() const {
        std::vector<std::string> out;
        for (const Object* o : signalled) {
            const auto it = o->attributes.find(aid::AID_TRACKER_SIGNAL);
            if (it != o->attributes.end() && it->second.GetDoubleValue() == 1) out.push_back(o->name);
        }
        return out;
    }
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kTestDalleFinale);
    }
};

class LoadedCourse : public Course {
protected:
    void SetUp() override {
        Make();
        Quiet();
        Clear();
    }
};

}  // namespace course_test
