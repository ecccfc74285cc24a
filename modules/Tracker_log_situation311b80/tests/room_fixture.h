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
#include "element_test.h"
#include "qel/values.h"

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


class Room : public qel::test::ElementTest<C> {
protected:
    Object* playerA = nullptr;
    Object* playerB = nullptr;
    Object* mount = nullptr;
    Object* rain = nullptr;
    Object* camera = nullptr;
    Object* controller = nullptr;
    Object* watched = nullptr;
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

    // Whether a handle names a sound the engine still plays.
    bool Playing(const QelData& handle) const {
        const auto it = host.activities.find(static_cast<int32_t>(handle.GetDoubleValue()));
        return handle.GetType() == QelData::TYPE_NUMBER && it != host.activities.end() && it->second.kind == "SOUNDSTART2";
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
        Write(aid::AID_OBJECT_PILE, Pile({Obj(*rain)}));
        Write(aid::AID_1_494, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_507, Obj(*watched));
        Write(aid::AID_1_449, QelData(11.0));
        Write(aid::AID_1_450, QelData(12.0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    std::vector<std::string> Names() const { return host.callNames(e); }
};

}  // namespace race_room_test
