#pragma once
// Drives the clock race through the headless engine: the race objects o1 to o3, the recall zones
// o4 to o7, the shadow casters o8 and o9, the camera object o10, the controller o11, the mount
// o12 and the mount's start place o13.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_403.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace clock_race_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_403;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline const std::string kModule = "Tracker_log_situation_200_1_403";
inline constexpr int32_t kFirstZone = 4, kCamera = 10, kController = 11, kMount = 12, kMountHome = 13;

inline std::string K(int32_t index) { return "id#" + std::to_string(index); }

class Race : public qel::test::RoomFixtureBase<C> {
protected:
    Race() : RoomFixtureBase(13) { objects[kMount]->attributes[aid::AID_2_358] = Obj(*objects[kMountHome]); }

    Element& Make(int32_t flags = 7, double isPlayer = 1) {
        host.SetAnswer("ISPLAYER", [isPlayer](qel::engine::LpiCall& c) { c[1] = QelData(isPlayer); });
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "race", 0);
        e->eventKeyIndex = C::kOnEvent;
        std::vector<QelData> race;
        for (int32_t n = 1; n <= 3; ++n) race.push_back(Obj(*objects[n]));
        for (int32_t n = 1; n <= 3; ++n) race.push_back(QelData(1.0));  // stale flags: InitCourse clears them
        Write(aid::AID_OBJECT_PILE, Pile(race));
        std::vector<QelData> zones;
        for (int32_t n = 0; n < 4; ++n) zones.push_back(Obj(*objects[kFirstZone + n]));
        Write(aid::AID_4_121, Pile(zones));
        Write(aid::AID_4_690, Pile({Obj(*objects[8]), Obj(*objects[9])}));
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
    void Meet(int32_t n, double code = 0) { Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[n]), QelData(code)}); }
    void Collect(std::initializer_list<int32_t> ns) {
        for (int32_t n : ns) Meet(n);
    }
    // n clock ticks, run as the timer would.
    void Ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) Run(C::kChronoAffich);
    }
    double Flag(int32_t entry) {
        QelData v;
        EXPECT_TRUE(r().objectPile.PileEntry(entry, v)) << entry;
        return Num(v);
    }
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYLABEL"); }
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
    static std::string Label(double slot, double text, double size, const std::string& x, const std::string& y,
                             double ms) {
        return "DISPLAYLABEL(" + Fmt(slot) + ", no-id, " + Fmt(text) + ", no-id, -100, " + Fmt(size) + ", 255, " +
               x + ", " + y + ", 0, " + Fmt(ms) + ")";
    }
    static std::string Sound(int32_t index, double volume, double slot6) {
        return "SOUNDSTART2(" + K(index) + ", 50, 50, " + Fmt(volume) + ", 0, 0, " + Fmt(slot6) + ", empty)";
    }
    static std::string Start(int32_t index, double ms) {
        return "STARTLOGIC(" + K(index) + ", " + Fmt(ms) + ", -1, empty)";
    }
    static std::string Stop(int32_t index) { return "STOPLOGIC(" + K(index) + ")"; }
};

// A race loaded for a player, its periodic runs stopped and its trace cleared: the clock is at
// -10 and runs tick by tick through Ticks.
class LoadedRace : public Race {
protected:
    void Load(bool mounted) {
        Mounted(mounted);
        Make();
        StopTimer(C::kTestCamera);
        StopTimer(C::kChronoAffich);
        Clear();
    }
    void SetUp() override { Load(false); }
};

}  // namespace clock_race_test
