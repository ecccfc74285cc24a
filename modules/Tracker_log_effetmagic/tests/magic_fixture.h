#pragma once
// One magic effect whose object holds two emitters and its ray; the target the query answers
// stands on a pedestal, with a lift factor of 3 in its AID_4_706 pile.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_effetmagic.h"
#include "element_test.h"
#include "qel/values.h"

namespace magic_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_effetmagic;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_effetmagic";

class Magic : public qel::test::ElementTest<C> {
protected:
    Object* emitter1 = nullptr;
    Object* emitter2 = nullptr;
    Object* ray = nullptr;
    Object* pedestal = nullptr;
    Object* stone = nullptr;
    Object* veil = nullptr;  // hidden when the ray comes back
    QelData answer;          // what REQUET2 leaves in [11]

    void SetUp() override {
        pedestal = &host.CreateObject("pedestal");
        pedestal->position[0] = 100;
        pedestal->position[1] = 20;
        pedestal->position[2] = 300;
        stone = &Part("stone", pedestal);
        stone->attributes[aid::AID_4_706] = Pile({QelData(3.0)});
        veil = &host.CreateObject("veil");
        answer = Obj(*stone);
        host.SetAnswer("REQUET2", [this](qel::engine::LpiCall& c) { c[11] = answer; });
    }
    // Where the stone stands, as an offset from the pedestal.
    void PlaceStone(double dx, double dy, double dz) {
        for (int k = 0; k < 3; ++k) stone->position[k] = pedestal->position[k] + (k == 0 ? dx : k == 1 ? dy : dz);
    }

    Element& Make(double kind, const std::string& label = "magic", int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, label, 0);
        emitter1 = &Part(label + ".emitter1", &e->object());
        ray = &Part(label + ".ray", &e->object());
        emitter2 = &Part(label + ".emitter2", &e->object());
        Write(aid::AID_1_491, QelData(kind));
        Write(aid::AID_1_301, QelData(4.0));
        Write(aid::AID_CHRONO, QelData(6.0));
        Write(aid::AID_1_542, QelData(2.5));
        Write(aid::AID_1_309, QelData(45.0));  // record 30
        Write(aid::AID_1_246, QelData(60.0));
        Write(aid::AID_1_192, QelData(50.0));
        Write(aid::AID_1_188, Obj(*veil));
        Write(aid::AID_1_432, Obj(*ray));
        PlaceStone(0, 0, 0);
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    int Click() { return host.Click(e->object()); }
    double Locked() const { return const_cast<Magic*>(this)->r().locked.GetDoubleValue(); }
};

}  // namespace magic_test
