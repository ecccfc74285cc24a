#pragma once
// Variant B's world: the race's object with trackers 1 (two particle effects and a plain
// object), 2 (three hurdles), 3 (the object hidden during a hit) and 4; two runners; a plain
// controller object whose AID_1_765 the hits lower.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_courseHaies_course1B.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace hurdle_b_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cbasic_log_courseHaies_course1B;

class RaceB : public test::ElementTest<C> {
protected:
    Object& effects = host.CreateObject("effects");
    Object& spark = host.CreateObject("spark", qel::KID_SYS_PARTICLES);
    Object& sign = host.CreateObject("sign");
    Object& dust = host.CreateObject("dust", qel::KID_SYS_PARTICLES);
    Object& row = host.CreateObject("row");
    Object& hurdle1 = host.CreateObject("hurdle1");
    Object& hurdle2 = host.CreateObject("hurdle2");
    Object& hurdle3 = host.CreateObject("hurdle3");
    Object& banner = host.CreateObject("banner");
    Object& extra = host.CreateObject("extra");
    Object& extraChild = host.CreateObject("extraChild");
    Object& runner1 = host.CreateObject("runner1");
    Object& runner2 = host.CreateObject("runner2");
    Object& controller = host.CreateObject("controller");

    // The race, loaded with `trackers` trackers looked up; without particle effects in tracker 1
    // when `withEffects` is false.
    void Make(double trackers = 5, bool withEffects = true, double speed = 1) {
        effects.tracker = 1;
        row.tracker = 2;
        banner.tracker = 3;
        extra.tracker = 4;
        if (withEffects) {
            host.SetParent(spark, &effects);
            host.SetParent(dust, &effects);
        }
        host.SetParent(sign, &effects);
        for (Object* h : {&hurdle1, &hurdle2, &hurdle3}) host.SetParent(*h, &row);
        host.SetParent(extraChild, &extra);
        controller.attributes[aid::AID_1_765] = QelData(100.0);
        e = &host.Create("basic_log_courseHaies_course1B", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind),
                         "race");
        e->eventKeyIndex = C::kOnEvent;
        for (Object* t : {&effects, &row, &banner, &extra}) host.SetParent(*t, &e->object());
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        Write(aid::AID_1_494, QelData(trackers));
        Write(aid::AID_1_616, QelData(speed));
        Write(aid::AID_CONTROLLER, Obj(controller));
        Write(aid::AID_4_690, Pile({Obj(runner1), Obj(runner2)}));
        Write(aid::AID_4_792, Pile({QelData(7000.0), QelData(9000.0)}));
        host.Activate(*e, 7);
        Clear();
    }
    // A runner meeting a hurdle, as the engine reports a watch (value 2: the event's code).
    bool Meet(const Object& runner, double code = 0) {
        return Run(C::kOnEvent, {Obj(runner), Obj(hurdle2), QelData(code), QelData(0.0)});
    }
    double ControllerValue() const { return controller.attributes.at(aid::AID_1_765).GetDoubleValue(); }
};

}  // namespace hurdle_b_test
