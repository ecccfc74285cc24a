#pragma once
// Drives the newcomer help through the headless engine with a world of its own: four panels
// with their no and yes buttons, markers and camera targets (panel 2 with two pairs), the
// texts by step, and the object whose pile holds the newcomer's help step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tracker_log_aidenouveau.h"
#include "element_test.h"
#include "qel/values.h"
#include "testhost.h"

namespace newcomer_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_aidenouveau;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_aidenouveau";
// The four methods of panel n: 4n - 2 to 4n + 1.
inline int32_t MoveKey(int32_t n) { return 4 * n - 2; }
inline int32_t EndKey(int32_t n) { return 4 * n - 1; }
inline int32_t AuthoriseKey(int32_t n) { return 4 * n; }
inline int32_t BlinkKey(int32_t n) { return 4 * n + 1; }

class Newcomer : public qel::test::ElementTest<C> {
protected:
    Object* progress = nullptr;
    std::vector<Object*> panels, noButtons, yesButtons;  // [n], n from 1
    Object *marker1 = nullptr, *target1 = nullptr, *otherMarker1 = nullptr;
    Object *pairMarker1 = nullptr, *pairTarget1 = nullptr, *pairMarker2 = nullptr, *pairTarget2 = nullptr;
    Object *marker3 = nullptr, *target3 = nullptr, *marker4 = nullptr, *target4 = nullptr;

    void SetUp() override {
        progress = &host.CreateObject("progress");
        panels.assign(5, nullptr);
        noButtons.assign(5, nullptr);
        yesButtons.assign(5, nullptr);
        for (int32_t n = 1; n <= 4; ++n) {
            panels[n] = &host.CreateObject("panel" + std::to_string(n));
            noButtons[n] = &host.CreateObject("no" + std::to_string(n));
            yesButtons[n] = &host.CreateObject("yes" + std::to_string(n));
        }
        marker1 = &host.CreateObject("marker1");
        target1 = &host.CreateObject("target1");
        otherMarker1 = &host.CreateObject("otherMarker1");
        pairMarker1 = &host.CreateObject("pairMarker1");
        pairTarget1 = &host.CreateObject("pairTarget1");
        pairMarker2 = &host.CreateObject("pairMarker2");
        pairTarget2 = &host.CreateObject("pairTarget2");
        marker3 = &host.CreateObject("marker3");
        target3 = &host.CreateObject("target3");
        marker4 = &host.CreateObject("marker4");
        target4 = &host.CreateObject("target4");
        host.MoveObject(*pairTarget1, 300, 0, 0);
        host.MoveObject(*pairTarget2, 100, 0, 0);
        HelpStep(0);
    }

    // Factory, Init, the world's attributes, then Activate(flags) as the engine starts a scene.
    Element& Make(double ownStep = 1, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "help", 0);
        for (int32_t n = 1; n <= 4; ++n) Write(aid::AID_2_720 + n - 1, Obj(*panels[n]));
        Write(aid::AID_4_720,
              Pile({Obj(*noButtons[1]), Obj(*yesButtons[1]), Obj(*marker1), Obj(*target1), Obj(*otherMarker1)}));
        Write(aid::AID_4_721, PanelTwo(2));
        Write(aid::AID_4_722, Pile({Obj(*noButtons[3]), Obj(*yesButtons[3]), Obj(*marker3), Obj(*target3)}));
        Write(aid::AID_4_723, Pile({Obj(*noButtons[4]), Obj(*yesButtons[4]), Obj(*marker4), Obj(*target4)}));
        Write(aid::AID_4_192, Pile({QelData(3100), QelData(3101), QelData(3102), QelData(3103)}));
        Write(aid::AID_1_192, QelData(ownStep));
        Write(aid::AID_2_185, QelData(3202));
        Write(aid::AID_2_184, QelData(3203));
        Write(aid::AID_2_188, QelData(3204));
        Write(aid::AID_1_507, Obj(*progress));
        for (int32_t n = 1; n <= 4; ++n) Write(aid::AID_1_720 + n - 1, QelData(20));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // Panel 2's pile with `pairs` marker and target pairs and the pair count at entry 13.
    QelData PanelTwo(double pairs) const {
        std::vector<QelData> v = {Obj(*noButtons[2]), Obj(*yesButtons[2]), Obj(*pairMarker1),
                                  Obj(*pairTarget1),  Obj(*pairMarker2),   Obj(*pairTarget2)};
        while (v.size() < 12) v.push_back(QelData(0));
        v.push_back(QelData(pairs));
        QelData p;
        p.PileClear();
        for (const QelData& x : v) p.PileAppend(x);
        return p;
    }
    void HelpStep(double step) { progress->attributes[aid::AID_4_30] = Pile({QelData(step)}); }

    // Panel n out and idle, as after its slide out.
    void Out(int32_t n) {
        Write(aid::AID_1_720 + n - 1, QelData(2));
        *Request(n) = QelData(0);
    }
    QelData* Request(int32_t n) {
        QelData C::*const requests[] = {&C::moveRequest1, &C::moveRequest2, &C::moveRequest3, &C::moveRequest4};
        return &(r().*requests[n - 1]);
    }
    QelData& State(int32_t n) {
        QelData C::*const s[] = {&C::panelState1, &C::panelState2, &C::panelState3, &C::panelState4};
        return r().*s[n - 1];
    }
    QelData& Count(int32_t n) {
        QelData C::*const c[] = {&C::blinkCount1, &C::blinkCount2, &C::blinkCount3, &C::blinkCount4};
        return r().*c[n - 1];
    }
    QelData& Delay(int32_t n) {
        QelData C::*const d[] = {&C::authoriseDelay1, &C::authoriseDelay2, &C::authoriseDelay3, &C::authoriseDelay4};
        return r().*d[n - 1];
    }
    void Press(const Object& o) { host.Click(const_cast<Object&>(o)); }
    // The help library's next draws: these numbers (0 to 32767, drawn as n x 100 / 32767).
    static void NextDraws(std::initializer_list<int32_t> n) { C::QelRandom().Seed(qel::test::SeedForDraws(n)); }
    static void NextDraw(int32_t n) { NextDraws({n}); }
};

}  // namespace newcomer_test
