#pragma once
// Drives the tournament room through the headless engine: the local user, three other riders,
// a mount, the camera object, the race situation as a plain controller object, the watched zone
// and the two dotted paths' point piles.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_502.h"
#include "element_test.h"
#include "qel/values.h"

namespace tournament_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_502;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_502";
inline constexpr double kNone = -99;


class Tournament : public qel::test::ElementTest<C> {
protected:
    Object* playerA = nullptr;
    Object* playerB = nullptr;
    Object* controller = nullptr;
    Object* zone = nullptr;

    void SetUp() override {
        playerA = &host.CreateObject("playerA");
        playerB = &host.CreateObject("playerB");
        controller = &host.CreateObject("controller");
        zone = &host.CreateObject("zone");
    }

    // The world gives every mailbox -99 (into the members, no message) and 18 points a path.
    Element& Make(bool rider = true, int32_t flags = 7) {
        host.User().player = rider;
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "tournament", 0);
        e->eventKeyIndex = C::kOnEvent;
        for (QelData C::*box : {&C::AID_3_283, &C::AID_3_264, &C::AID_3_184, &C::AID_3_189, &C::AID_3_190,
                                &C::AID_3_193, &C::AID_TRACKER_SIGNAL, &C::AID_3_185})
            r().*box = QelData(kNone);
        std::vector<double> line(18, 500);
        for (QelData C::*pile : {&C::AID_4_720, &C::AID_4_721, &C::AID_4_722, &C::AID_4_723}) r().*pile = NumberPile(line);
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_507, Obj(*zone));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    // Stops the periodic checks a rider's load arms, so that time runs quietly.
    void QuietChecks() {
        for (int32_t k : {C::kCheckEnergie, C::kTestCamera, C::kConseil, C::kDisplayPlayers, C::kCheckMontureJoueur})
            host.StopTimers(*e, Host::id(k));
    }
};

}  // namespace tournament_test
