#pragma once
// Drives one ambience control through the headless engine: its object stands in a room whose
// parts carry trackers 51 to 56 (the reset targets), its own parts are the eight level buttons
// and the four gauges (each the parent of the tracker the control looks for), its controller
// holds the four lights of modes 1 to 4, and the LightBloc target is a plain object.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_ambiance1.h"
#include "element_test.h"
#include "qel/values.h"

namespace ambience_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_ambiance1;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_ambiance1";
// Presets of levels 1 to 4, distinct so that a swapped entry shows.
inline constexpr std::array<double, 4> kPresets = {0.8, 0.5, 0.2, 0.6};

class Ambience : public qel::test::ElementTest<C> {
protected:
    Object* room = nullptr;
    std::array<Object*, 6> resetTargets{};  // trackers 51 to 56 of the room
    std::array<Object*, 8> buttons{};       // the parents of trackers 21 to 28
    std::array<Object*, 4> gauges{};        // the parents of trackers 30 to 33
    std::array<Object*, 4> lights{};        // the controller's AID_1_475, _476, _466, _478
    Object* controller = nullptr;
    Object* blocTarget = nullptr;

    void SetUp() override {
        room = &host.CreateObject("room");
        for (int32_t k = 0; k < 6; ++k) {
            resetTargets[k] = &Part("target" + std::to_string(k + 1), room);
            resetTargets[k]->tracker = 51 + k;
        }
        controller = &host.CreateObject("controller");
        const int32_t lightAids[4] = {aid::AID_1_475, aid::AID_1_476, aid::AID_1_466, aid::AID_1_478};
        for (int32_t k = 0; k < 4; ++k) {
            lights[k] = &host.CreateObject("light" + std::to_string(k + 1));
            controller->attributes[lightAids[k]] = Obj(*lights[k]);
        }
        blocTarget = &host.CreateObject("blocTarget");
    }

    // The control in a mode, its parts and world attributes, then Activate(flags).
    Element& Make(double mode, int32_t flags = 7, const std::string& label = "ambience") {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, label, 0);
        host.SetParent(e->object(), room);
        for (int32_t k = 0; k < 8; ++k) {
            buttons[k] = &Part("button" + std::to_string(21 + k), &e->object());
            Part("button" + std::to_string(21 + k) + ".t", buttons[k]).tracker = 21 + k;
        }
        for (int32_t k = 0; k < 4; ++k) {
            gauges[k] = &Part("gauge" + std::to_string(k + 1), &e->object());
            Part("gauge" + std::to_string(k + 1) + ".t", gauges[k]).tracker = 30 + k;
        }
        Write(aid::AID_2_635, QelData(mode));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_507, Obj(*blocTarget));
        Write(aid::AID_4_765, Pile({QelData(kPresets[0]), QelData(kPresets[1]), QelData(kPresets[2]),
                                    QelData(kPresets[3])}));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    std::vector<double> Levels() { return qel::test::PileNumbers(r().levels); }
    void SetLevels(std::vector<double> v) {
        std::vector<QelData> entries;
        for (double d : v) entries.emplace_back(d);
        r().levels = Pile(entries);
    }
    // Clicks level button `entry` of clickTargets (2 to 9: trackers 21 to 28).
    void ClickButton(int32_t entry) { host.Click(*buttons[entry - 2]); }
    double Busy() { return Num(host.read(*e, aid::AID_1_623)); }
    static double Signal(const Object& o) {
        auto it = o.attributes.find(aid::AID_TRACKER_SIGNAL);
        return it == o.attributes.end() ? -7 : it->second.GetDoubleValue();
    }
    static std::string Fmt(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
};

// A control loaded in a mode, its timers stopped and its trace cleared.
class LoadedAmbience : public Ambience {
protected:
    void Load(double mode) {
        Make(mode);
        StopTimer(C::kLightFix);
        StopTimer(C::kLightBloc);
        Clear();
    }
};

}  // namespace ambience_test
