#pragma once
// One player effect with a controller whose player pile holds three players, standing 100, 299
// and 300 from the request's named object, with distinct scales so that a swapped axis shows.
#include <array>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_effetjoueurs.h"
#include "element_test.h"
#include "qel/values.h"

namespace effetjoueurs_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_effetjoueurs;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Kid;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_effetjoueurs";

class PlayerEffect : public qel::test::ElementTest<C> {
protected:
    Object* controller = nullptr;
    Object* centre = nullptr;  // the object a request names
    std::array<Object*, 3> players{};

    void SetUp() override {
        controller = &host.CreateObject("controller");
        centre = &host.CreateObject("centre");
        const double distances[3] = {100, 299, 300};
        QelData slots;
        slots.PileClear();
        for (int32_t k = 0; k < 3; ++k) {
            players[k] = &host.CreateObject("p" + std::to_string(k + 1));
            players[k]->position[0] = distances[k];
            players[k]->position[1] = 40;  // off the ground: the catch measures horizontally
            players[k]->scale[0] = 1 + k;
            players[k]->scale[1] = 2 + k;
            players[k]->scale[2] = 3 + k;
            slots.PileAppend(Obj(*players[k]));
        }
        controller->attributes[aid::AID_PLAYER_SLOTS] = slots;
    }

    // The effect of a kind with its parameters, loaded (AID_1_723 written 0, as the world does).
    Element& Make(double kind, double a = 0, double b = 0, double c = 0, double d = 0, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "effect", 0);
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_723, QelData(0.0));
        Write(aid::AID_1_793, QelData(kind));
        Write(aid::AID_1_568, QelData(a));
        Write(aid::AID_1_556, QelData(b));
        Write(aid::AID_1_573, QelData(c));
        Write(aid::AID_1_542, QelData(d));
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    // An action request as another element makes it: the arguments, then the number.
    void Request(double number, const QelData& arg2, const QelData& arg1 = QelData(5.0)) {
        Write(aid::AID_ACTION_ARG1, arg1);
        Write(aid::AID_ACTION_ARG2, arg2);
        Write(aid::AID_ACTION, QelData(number));
    }
};

}  // namespace effetjoueurs_test
