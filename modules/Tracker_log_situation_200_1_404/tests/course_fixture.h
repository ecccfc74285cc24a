#pragma once
// Drives a build of the timed course through the headless engine on a course of
// its own: the finish zone o1, exit zones o2 and o3, trap zones o4 to o9 with
// their recall points o14 to o19 (at entries 11 to 16 of the zone pile in the
// first build; the race's recall points stand in AID_4_494), the start gate
// o20, the controller o21 (an element of its own when a test needs one), the
// camera object o22 and the mount o23. The exit values are 501 and 502, the
// return points o24 and o25.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_404.h"
#include "qel/build.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace course_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline const std::string kModule = QEL_MODULE_TEXT;
inline constexpr bool kFirst = C::kBuild == 1, kSecond = C::kBuild == 2, kRace = C::kBuild == 3;
inline constexpr int32_t kFinish = 1, kExit1 = 2, kExit2 = 3, kTrap1 = 4, kRecall1 = 14, kGate = 20, kController = 21,
                         kCamera = 22, kMount = 23, kReturn1 = 24;

class Course : public qel::test::RoomFixtureBase<C> {
protected:
    Course() : RoomFixtureBase(25) {}

    // Whether a handle names a sound the engine still plays.
    bool Playing(const QelData& handle) const {
        const auto it = host.activities.find(static_cast<int32_t>(handle.GetDoubleValue()));
        return handle.GetType() == QelData::TYPE_NUMBER && it != host.activities.end() && it->second.kind == "SOUNDSTART2";
    }

    // Factory, Init, the course's attributes, then Activate(flags) as the engine
    // starts it.
    Element& Make(int32_t flags = 7, int32_t traps = 6) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "course", 0);
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_1_507, Obj(*objects[kFinish]));
        std::vector<QelData> zones, points;
        for (int32_t n = 0; n < traps; ++n) zones.push_back(Obj(*objects[kTrap1 + n]));
        for (int32_t n = 0; n < traps; ++n) points.push_back(Obj(*objects[kRecall1 + n]));
        if (kFirst) {
            while (zones.size() < 10) zones.push_back(QelData(0.0));
            zones.insert(zones.end(), points.begin(), points.end());
        }
        if (!kSecond) Write(aid::AID_OBJECT_PILE, Pile(zones));
        if (kRace) Write(aid::AID_4_494, Pile(points));
        if (!kRace) {
            Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*objects[kExit1]), Obj(*objects[kExit2])}));
            Write(aid::AID_1_728, Obj(*objects[kGate]));
        }
        Write(aid::AID_RANKING, Pile({QelData(501.0), QelData(502.0)}));
        Write(aid::AID_4_193, Pile({Obj(*objects[kReturn1]), Obj(*objects[kReturn1 + 1])}));
        Write(aid::AID_CONTROLLER, Obj(*objects[kController]));
        Write(aid::AID_1_185, Obj(*objects[kCamera]));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Mounted(bool on = true) {
        host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT),
                          on ? Obj(*objects[kMount]) : qel::NoObject());
    }
    // The engine's zone report of the user against object n.
    void Meet(int32_t n, int32_t code = 0) {
        Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[n]), QelData(static_cast<double>(code))});
    }
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYLABEL"); }
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
    static std::string Label(double slot, double text, const std::string& size, double colour, const std::string& x,
                             const std::string& y, double param, double ms) {
        return "DISPLAYLABEL(" + Fmt(slot) + ", no-id, " + Fmt(text) + ", no-id, -100, " + size + ", " + Fmt(colour) +
               ", " + x + ", " + y + ", " + Fmt(param) + ", " + Fmt(ms) + ")";
    }
};

// A course loaded with a mounted user, its periodic checks stopped and its
// trace cleared.
class LoadedCourse : public Course {
protected:
    void SetUp() override {
        Mounted();
        Make();
        for (int32_t k : {int32_t{C::kTestCamera}, int32_t{C::kCheckMontureJoueur}, int32_t{C::kAffichConseils}})
            StopTimer(k);
        Clear();
    }
    // A start time written from outside, as the controller does.
    void StartAt(double seconds) { Write(aid::AID_3_264, QelData(seconds)); }
};

}  // namespace course_test
