#pragma once
// Drives the panel through the headless engine: under the panel element's own
// object the buttons button1 to button8 (trackers 1 to 8 under them), the gauges
// gauge9, gauge10, gauge12 (trackers 9, 10, 12) and gauge21 (tracker 21, the
// third gauge), and the panel object itself as tracker 33; the local user rides
// the mount "pitoo".
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_pitooCustumize.h"
#include "element_test.h"
#include "qel/values.h"

namespace panel_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_pitooCustumize;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_pitooCustumize";

class Panel : public qel::test::ElementTest<C> {
protected:
    std::array<Object*, 9> buttons{};
    std::array<Object*, 4> gauges{};  // first to fourth characteristic
    Object* panel = nullptr;
    Object* pitoo = nullptr;

    Element& Make(std::array<double, 4> values = {5, 5, 5, 5}, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "panel", 0);
        for (int32_t b = 1; b <= 8; ++b) {
            buttons[b] = &Part("button" + std::to_string(b), &e->object());
            Part("t" + std::to_string(b), buttons[b]).tracker = b;
        }
        const int32_t trackers[4] = {9, 10, 21, 12};
        for (int32_t g = 0; g < 4; ++g) {
            gauges[g] = &Part("gauge" + std::to_string(trackers[g]), &e->object());
            gauges[g]->scale[1] = 0.5 + g;  // gauge12, the last read, is 3.5 high
            Part("tg" + std::to_string(trackers[g]), gauges[g]).tracker = trackers[g];
        }
        panel = &Part("board", &e->object());
        panel->tracker = 33;
        pitoo = &host.CreateObject("pitoo");
        host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(*pitoo));
        Write(aid::AID_OBJECT_PILE, Numbers(std::vector<double>(12, 0)));
        Set(values);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Set(std::array<double, 4> v) {
        r().first = QelData(v[0]);
        r().second = QelData(v[1]);
        r().third = QelData(v[2]);
        r().fourth = QelData(v[3]);
    }
    std::array<double, 4> Values() {
        return {Num(r().first), Num(r().second), Num(r().third), Num(r().fourth)};
    }
    static QelData Numbers(const std::vector<double>& v) {
        std::vector<QelData> entries;
        for (double d : v) entries.emplace_back(d);
        return Pile(entries);
    }
    QelData PlayerMount() {
        QelData m;
        host.GetAttribute(host.User().sit, aid::AID_PLAYER_MOUNT, m);
        return m;
    }
    double OnMount(int32_t attribute) {
        QelData v;
        host.GetAttribute(pitoo->sit, attribute, v);
        return Num(v);
    }
};

// A panel loaded with the characteristics 5, 5, 5, 5, its trace cleared.
class LoadedPanel : public Panel {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
};

}  // namespace panel_test
