#pragma once
// Drives the help of place 10011 through the headless engine: four panels with their buttons
// and markers, the two raised objects, and the editor's element as a world object that serves
// the three attributes the help reads (mode AID_1_433, lock AID_1_312, progress pile AID_4_30).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tracker_log_aide10011.h"
#include "element_test.h"
#include "qel/values.h"
#include "testhost.h"

namespace help10011_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_aide10011;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_aide10011";
inline int32_t MoveKey(int32_t n) { return 4 * n - 2; }
inline int32_t EndKey(int32_t n) { return 4 * n - 1; }
inline int32_t AuthoriseKey(int32_t n) { return 4 * n; }
inline int32_t BlinkKey(int32_t n) { return 4 * n + 1; }

class Help : public qel::test::ElementTest<C> {
protected:
    Object* editor = nullptr;
    Object *raised1 = nullptr, *raised2 = nullptr;
    std::vector<Object*> panels, noButtons, yesButtons, markers;  // [n], n from 1

    void SetUp() override {
        editor = &host.CreateObject("editor");
        raised1 = &host.CreateObject("raised1");
        raised2 = &host.CreateObject("raised2");
        host.MoveObject(*raised1, 5, 100, 7);
        host.MoveObject(*raised2, 6, 200, 8);
        panels.assign(5, nullptr);
        noButtons.assign(5, nullptr);
        yesButtons.assign(5, nullptr);
        markers.assign(5, nullptr);
        for (int32_t n = 1; n <= 4; ++n) {
            const std::string s = std::to_string(n);
            panels[n] = &host.CreateObject("panel" + s);
            noButtons[n] = &host.CreateObject("no" + s);
            yesButtons[n] = &host.CreateObject("yes" + s);
            markers[n] = &host.CreateObject("marker" + s);
        }
        Editor(0, 0, {0, 0});
    }
    // The editor's mode and lock, and its progress pile from entry 2 on (entry 1 is 0).
    void Editor(double mode, double lock, std::vector<double> fromEntry2) {
        editor->attributes[aid::AID_1_433] = QelData(mode);
        editor->attributes[aid::AID_1_312] = QelData(lock);
        QelData p;
        p.PileClear();
        p.PileAppend(QelData(0));
        for (double v : fromEntry2) p.PileAppend(QelData(v));
        editor->attributes[aid::AID_4_30] = p;
    }
    // Progress entry 2 and the sum wanted of entries 3 to 13 (at entry 3), entries 14 and 15 given.
    void Progress(double entry2, double sum3to13, double entry14 = 0, double entry15 = 0) {
        std::vector<double> v = {entry2, sum3to13};
        while (v.size() < 12) v.push_back(0);
        v.push_back(entry14);
        v.push_back(entry15);
        Editor(Num(editor->attributes[aid::AID_1_433]), Num(editor->attributes[aid::AID_1_312]), v);
    }

    Element& Make(int32_t flags = 7) {
        std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
        table[C::kOnValueChanged].id = static_cast<int32_t>(qel::KEY_VALUE_CHANGED);
        e = &host.Spawn(kModule, table, C::kKind, "help", 0);
        for (int32_t n = 1; n <= 4; ++n) {
            Write(aid::AID_2_720 + n - 1, Obj(*panels[n]));
            Write(aid::AID_4_720 + n - 1, Pile({Obj(*noButtons[n]), Obj(*yesButtons[n]), Obj(*markers[n])}));
            Write(aid::AID_1_720 + n - 1, QelData(20));
        }
        Write(aid::AID_1_507, Obj(*editor));
        Write(aid::AID_2_788, Obj(*raised1));
        Write(aid::AID_2_789, Obj(*raised2));
        Write(aid::AID_1_788, QelData(0));
        Write(aid::AID_1_789, QelData(0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    void Command(double v) { Write(aid::AID_3_94, QelData(v)); }
    QelData& State(int32_t n) {
        QelData C::*const s[] = {&C::panelState1, &C::panelState2, &C::panelState3, &C::panelState4};
        return r().*s[n - 1];
    }
    QelData& Request(int32_t n) {
        QelData C::*const requests[] = {&C::moveRequest1, &C::moveRequest2, &C::moveRequest3, &C::moveRequest4};
        return r().*requests[n - 1];
    }
    QelData& Count(int32_t n) {
        QelData C::*const c[] = {&C::blinkCount1, &C::blinkCount2, &C::blinkCount3, &C::blinkCount4};
        return r().*c[n - 1];
    }
    void Out(int32_t n) {
        State(n) = QelData(2);
        Request(n) = QelData(0);
    }
    void Press(Object& o) { host.Click(o); }
    // The help library's next draws: these numbers (0 to 32767, drawn as n x 100 / 32767).
    static void NextDraws(std::initializer_list<int32_t> n) { C::QelRandom().Seed(qel::test::SeedForDraws(n)); }
    static void NextDraw(int32_t n) { NextDraws({n}); }
};

}  // namespace help10011_test
