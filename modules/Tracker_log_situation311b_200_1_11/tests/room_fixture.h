#pragma once
// Drives the second mounted-race room through the headless engine: the local user, two other
// riders, a mount, the rain's particle system, the camera object, the race situation as a plain
// controller object, the two watched zones and three climb-back points.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation311b_200_1_11.h"
#include "qel/values.h"
#include "testhost.h"

namespace second_room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation311b_200_1_11;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation311b_200_1_11";
inline constexpr double kNone = -99;

inline QelData PileOf(const std::vector<QelData>& entries) {
    QelData p;
    p.PileClear();
    for (const QelData& v : entries) p.PileAppend(v);
    return p;
}

class Room : public ::testing::Test {
protected:
    Host host;
    Object* playerA = nullptr;
    Object* playerB = nullptr;
    Object* mount = nullptr;
    Object* rain = nullptr;
    Object* controller = nullptr;
    Object* firstZone = nullptr;
    Object* secondZone = nullptr;
    std::vector<Object*> points;
    Element* e = nullptr;

    void SetUp() override {
        playerA = &host.CreateObject("playerA");
        playerB = &host.CreateObject("playerB");
        mount = &host.CreateObject("mount");
        rain = &host.CreateObject("rain");
        controller = &host.CreateObject("controller");
        firstZone = &host.CreateObject("firstZone");
        secondZone = &host.CreateObject("secondZone");
        for (int32_t k = 1; k <= 3; ++k) points.push_back(&host.CreateObject("point" + std::to_string(k)));
        playerA->attributes[aid::AID_1_293] = QelData("Ann", 3);
    }

    Element& Make(bool rider = true) {
        host.User().player = rider;
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;
        for (QelData C::*box : {&C::AID_3_283, &C::AID_3_264, &C::AID_3_184, &C::AID_3_189, &C::AID_3_190,
                                &C::AID_3_193, &C::AID_TRACKER_SIGNAL, &C::AID_3_185})
            r().*box = QelData(kNone);
        Write(aid::AID_OBJECT_PILE, PileOf({Obj(*rain)}));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_507, Obj(*firstZone));
        Write(aid::AID_1_557, Obj(*secondZone));
        Write(aid::AID_4_557, PileOf({Obj(*points[0]), Obj(*points[1]), Obj(*points[2])}));
        Write(aid::AID_1_449, QelData(21.0));
        Write(aid::AID_1_450, QelData(22.0));
        host.Activate(*e, 7);
        return *e;
    }

    C& r() { return *static_cast<C*>(e->logic()); }
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    void Clear() { host.ClearTrace(); }
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
};

}  // namespace second_room_test
