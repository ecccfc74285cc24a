#pragma once
// Drives the mounted race room of place 311b80 through the headless engine, in a small world: the
// local user (a rider or not), two other riders, a mount, the rain's particle system, the room's
// camera object, the race situation as a plain controller object, six zone polygons over the
// ground and the decor of each zone. The race situation's writes are the tests' own writes.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation311b80.h"
#include "qel/values.h"
#include "testhost.h"

namespace race_room_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation311b80;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation311b80";
inline constexpr double kNone = -99;

inline QelData PileOf(const std::vector<QelData>& entries) {
    QelData p;
    p.PileClear();
    for (const QelData& v : entries) p.PileAppend(v);
    return p;
}
inline QelData Numbers(const std::vector<double>& entries) {
    QelData p;
    p.PileClear();
    for (double v : entries) p.PileAppend(QelData(v));
    return p;
}

class Room : public ::testing::Test {
protected:
    Host host;
    Object* playerA = nullptr;
    Object* playerB = nullptr;
    Object* mount = nullptr;
    Object* rain = nullptr;
    Object* camera = nullptr;
    Object* controller = nullptr;
    Object* watched = nullptr;
    // Zone k (1 to 6) is the square [1000k, 1000k + 500] x [0, 500] of the ground (x, z).
    std::vector<Object*> polygonCorners;
    Element* e = nullptr;

    void SetUp() override {
        playerA = &host.CreateObject("playerA");
        playerB = &host.CreateObject("playerB");
        mount = &host.CreateObject("mount");
        rain = &host.CreateObject("rain");
        camera = &host.CreateObject("camera");
        controller = &host.CreateObject("controller");
        watched = &host.CreateObject("finishZone");
        playerA->attributes[aid::AID_1_293] = QelData("Ann", 3);
        playerB->attributes[aid::AID_1_293] = QelData("Bob", 3);
    }

    // The room as the engine makes it: factory, Init, its world written, then Activate. The
    // world data gives every mailbox -99 first (written into the members, so no message runs).
    Element& Make(bool rider = true, int32_t flags = 7) {
        host.User().player = rider;
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;
        for (QelData C::*box : {&C::missileSignal, &C::chronoStartSignal, &C::resultSignal, &C::playerCountSignal,
                                &C::partialRankSignal, &C::finishSignal, &C::lapSignal, &C::trapSignal})
            r().*box = QelData(kNone);
        Write(aid::AID_OBJECT_PILE, PileOf({Obj(*rain)}));
        Write(aid::AID_1_494, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_507, Obj(*watched));
        Write(aid::AID_1_449, QelData(11.0));
        Write(aid::AID_1_450, QelData(12.0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    C& r() { return *static_cast<C*>(e->logic()); }
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    void Clear() { host.ClearTrace(); }
    void Advance(int64_t ms) { host.Advance(ms); }

    // The room's entry-point calls with their arguments only (what came back cut off).
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> Names() const { return host.callNames(e); }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
    // A method run with no surface answers false and calls nothing.
    bool WithoutSurface(bool (C::*method)(_UNIPARAM*)) {
        CSurface* kept = r().surface;
        r().surface = nullptr;
        Clear();
        const bool result = (r().*method)(nullptr);
        r().surface = kept;
        return !result && Calls().empty();
    }
};

}  // namespace race_room_test
