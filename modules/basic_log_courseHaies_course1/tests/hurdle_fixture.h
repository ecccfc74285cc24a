#pragma once
// The plain hurdle race's world, for either build by name: the race's object with trackers 1
// (two particle effects and a plain object), 2 and 4 (hurdles) and none of number 3, two
// runners in its runner pile.
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_courseHaies_course1.h"
#include "qel/aids.h"
#include "qel/values.h"
#include "testhost.h"

namespace hurdle_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
// The class of the build this program links; both builds share its layout.
using C = QEL_MODULE_CLASS;

inline constexpr const char* kBuilds[] = {"basic_log_courseHaies_course1", "basic_log_courseHaies_x30201"};

class Race : public ::testing::TestWithParam<const char*> {
protected:
    Host host;
    Element* e = nullptr;
    Object& effects = host.CreateObject("effects");
    Object& spark = host.CreateObject("spark", qel::KID_SYS_PARTICLES);
    Object& dust = host.CreateObject("dust", qel::KID_SYS_PARTICLES);
    Object& sign = host.CreateObject("sign");
    Object& row1 = host.CreateObject("row1");
    Object& row2 = host.CreateObject("row2");
    Object& hurdle1 = host.CreateObject("hurdle1");
    Object& hurdle2 = host.CreateObject("hurdle2");
    Object& hurdle3 = host.CreateObject("hurdle3");
    Object& runner1 = host.CreateObject("runner1");
    Object& runner2 = host.CreateObject("runner2");

    // The race, loaded with `trackers` trackers looked up; without particle effects in tracker 1
    // when `withEffects` is false.
    Element& Make(double trackers = 5, bool withEffects = true, double speed = 1) {
        effects.tracker = 1;
        row1.tracker = 2;
        row2.tracker = 4;
        if (withEffects) {
            host.SetParent(spark, &effects);
            host.SetParent(dust, &effects);
        }
        host.SetParent(sign, &effects);
        host.SetParent(hurdle1, &row1);
        host.SetParent(hurdle2, &row1);
        host.SetParent(hurdle3, &row2);
        e = &host.Create(GetParam(), Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "race");
        e->eventKeyIndex = C::kOnEvent;
        for (Object* t : {&effects, &row1, &row2}) host.SetParent(*t, &e->object());
        EXPECT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        Write(aid::AID_1_494, QelData(trackers));
        Write(aid::AID_1_616, QelData(speed));
        Write(aid::AID_4_690, test::Pile({Obj(runner1), Obj(runner2)}));
        host.Activate(*e, 7);
        host.ClearTrace();
        return *e;
    }
    void Write(int32_t aid, const QelData& v) { ASSERT_TRUE(host.Write(*e, aid, v)) << aid; }
    // A runner meeting a hurdle, as the engine reports a watch (value 2: the event's code).
    bool Meet(const Object& runner, double code = 0) {
        return host.RunIndex(*e, C::kOnEvent, {Obj(runner), Obj(hurdle1), QelData(code), QelData(0.0)});
    }
    void Advance(int64_t ms) { host.Advance(ms); }
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
};

}  // namespace hurdle_test
