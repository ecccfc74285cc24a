/*
 * Spawns one race on the shared room fixture, gives it its objects through attributes and
 * activates it. Tests then write attributes, run entries or let time pass, and compare the
 * recorded engine calls as text. Race leaves the spawning to the test, for checks on a fresh
 * object, while LoadedRace starts from a loaded race with a clear trace.
 */
#pragma once
// Drives the hurdle race through the headless engine: the finish zone o1, the
// controller o2, the camera object o3, the mount o4, the help target o5, the
// object the show-check shows o6.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_x30201.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace hurdle_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using C = CTracker_log_situation_x30201;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline const std::string kModule = "Tracker_log_situation_x30201";
inline constexpr int32_t kFinish = 1, kController = 2, kCamera = 3, kMount = 4, kHelpTarget = 5, kShown = 6;

// The text by which an identifier record appears in the trace.
inline std::string K(int32_t index) { return "id#" + std::to_string(index); }

class Race : public qel::test::RoomFixtureBase<C> {
protected:
    Race() : RoomFixtureBase(6) {}

    // Flags of 0 spawn the race without activating it. The objects are written before activation,
    // because OnLoad already uses the finish zone for its WATCH.
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "race", 0);
        // Routes the engine's event reports to OnEvent.
        e->eventKeyIndex = C::kOnEvent;
        Write(aid::AID_1_507, Obj(*objects[kFinish]));
        Write(aid::AID_CONTROLLER, Obj(*objects[kController]));
        Write(aid::AID_1_185, Obj(*objects[kCamera]));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // On foot is written as no object, not as an empty value.
    void Mounted(bool on = true) {
        host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT),
                          on ? Obj(*objects[kMount]) : qel::NoObject());
    }
    // Same layout as a real report: the user, the object met, then the kind.
    void Meet(int32_t n, int32_t code = 0) {
        Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[n]), QelData(static_cast<double>(code))});
    }
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYLABEL"); }
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
    // Builds the full trace line of a label; size and position come as text to match the trace
    // exactly.
    static std::string Label(double slot, double text, const std::string& size, double colour, const std::string& x,
                             const std::string& y, double param, double ms) {
        return "DISPLAYLABEL(" + Fmt(slot) + ", no-id, " + Fmt(text) + ", no-id, -100, " + size + ", " + Fmt(colour) +
               ", " + x + ", " + y + ", " + Fmt(param) + ", " + Fmt(ms) + ")";
    }
};

// A race loaded with a mounted player, its periodic checks stopped and its trace
// cleared.
class LoadedRace : public Race {
protected:
    // The mount is set before Make so that loading already finds the player mounted. The two
    // repeating checks are stopped, or their calls would mix into the trace whenever a test
    // advances the time.
    void SetUp() override {
        Mounted();
        Make();
        StopTimer(C::kTestCamera);
        StopTimer(C::kCheckMontureJoueur);
        Clear();
    }
    void ClockAt(double seconds) { Write(aid::AID_3_264, QelData(seconds)); }
    void Replay(double v) { Write(aid::AID_REPLAY, QelData(v)); }
};

}  // namespace hurdle_test
