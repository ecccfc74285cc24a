#pragma once
// Drives the collection run through the headless engine: the objects to collect o1 to o10, the
// exit object o11 and a second watched object o12, the message objects o13 to o16, the return
// points o17 and o18, the camera object o19, the controller o20 and the mount o21.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_402.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace collection_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using C = CTracker_log_situation_200_1_402;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline const std::string kModule = "Tracker_log_situation_200_1_402";
inline constexpr int32_t kExit = 11, kSecondWatched = 12, kFirstMessage = 13, kReturn1 = 17, kReturn2 = 18,
                         kCamera = 19, kController = 20, kMount = 21;
// The two codes differ so that a report shows which position it was read from: 30401 for the exit
// object, 30402 for the second watched one.
inline constexpr double kExitCode1 = 30401, kExitCode2 = 30402;

// The form in which the trace writes a table identifier: index 12 reads id#12.
inline std::string K(int32_t index) { return "id#" + std::to_string(index); }

class Run402 : public qel::test::RoomFixtureBase<C> {
protected:
    Run402() : RoomFixtureBase(21) {}

    // With flags 0 the run is built but not activated, which leaves a test free to change
    // attributes or engine answers before the load.
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "run", 0);
        e->eventKeyIndex = C::kOnEvent;
        std::vector<QelData> collect;
        for (int32_t n = 1; n <= 10; ++n) collect.push_back(Obj(*objects[n]));
        for (int32_t n = 1; n <= 10; ++n) collect.push_back(QelData(1.0));  // stale flags: OnLoad clears them
        Write(aid::AID_OBJECT_PILE, Pile(collect));
        // The watched objects, exit codes and return points are matched by position: entry 1 of
        // each pile belongs to o11, entry 2 to o12.
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*objects[kExit]), Obj(*objects[kSecondWatched])}));
        Write(aid::AID_RANKING, Pile({QelData(kExitCode1), QelData(kExitCode2)}));
        Write(aid::AID_4_193, Pile({Obj(*objects[kReturn1]), Obj(*objects[kReturn2])}));
        std::vector<QelData> messages;
        for (int32_t n = 0; n < 4; ++n) messages.push_back(Obj(*objects[kFirstMessage + n]));
        Write(aid::AID_4_189, Pile(messages));
        Write(aid::AID_SHADOW_LIGHTS_1, QelData(3.0));
        Write(aid::AID_SHADOW_LIGHTS_2, QelData(5.0));
        Write(aid::AID_1_185, Obj(*objects[kCamera]));
        Write(aid::AID_CONTROLLER, Obj(*objects[kController]));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Mounted(bool on = true) {
        host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT),
                          on ? Obj(*objects[kMount]) : qel::NoObject());
    }
    // Code 0 is a meeting; with 1 the script takes no action on the object.
    void Meet(int32_t n, int32_t code = 0) {
        Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[n]), QelData(static_cast<double>(code))});
    }
    // Needs no pending question: 1 is a yes, 0 a no.
    void Answer(double v) { Run(C::kSortir, {QelData(v)}); }
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYLABEL"); }
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
    static std::string Label(double slot, double text, const std::string& x, const std::string& y, double ms) {
        return "DISPLAYLABEL(" + Fmt(slot) + ", no-id, " + Fmt(text) + ", no-id, -100, 40, 255, " + x + ", " + y +
               ", 0, " + Fmt(ms) + ")";
    }
    // Slots count from 0, so the identifier is slot 0, the volume slot 3 and slot6 the seventh
    // argument.
    static std::string Sound(int32_t index, double volume, double slot6) {
        return "SOUNDSTART2(" + K(index) + ", 50, 50, " + Fmt(volume) + ", 0, 0, " + Fmt(slot6) + ", empty)";
    }
};

// A run loaded for a player, its periodic runs stopped and its trace cleared.
class LoadedRun : public Run402 {
protected:
    void SetUp() override {
        Make();
        StopTimer(C::kTestCamera);
        StopTimer(C::kCheckMontureJoueur);
        StopTimer(C::kGestionBruit);
        Clear();
    }
    void CollectObjects(int32_t from, int32_t to) {
        for (int32_t n = from; n <= to; ++n) Meet(n);
    }
};

}  // namespace collection_test
