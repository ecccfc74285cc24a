#pragma once
// Drives the advice scene through the headless engine: watched objects "spot1" ... "spot8"
// (seven with a question, one past them), destination 700 + k and return point "back<k>" for
// object k, two shadow-light piles, a controller and a landscape-dummies pile.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace advice_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_1;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_1";
inline const std::vector<int32_t> kQuestions = {37103, 37002, 37004, 37005, 37107, 37108, 37100};
inline constexpr int32_t kSpots = 8;

class Advice : public qel::test::RoomFixtureBase<C> {
protected:
    std::vector<Object*> spots, backs;

    Advice() : RoomFixtureBase(0) {
        for (int32_t k = 1; k <= kSpots; ++k) {
            spots.push_back(&host.CreateObject("spot" + std::to_string(k)));
            backs.push_back(&host.CreateObject("back" + std::to_string(k)));
        }
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "advice", 0);
        e->eventKeyIndex = C::kOnEvent;
        std::vector<QelData> x, d, b;
        for (int32_t k = 1; k <= kSpots; ++k) {
            x.push_back(Obj(*spots[static_cast<size_t>(k - 1)]));
            d.push_back(QelData(700.0 + k));
            b.push_back(Obj(*backs[static_cast<size_t>(k - 1)]));
        }
        Write(aid::AID_CLICKABLE_PILE, Pile(x));
        Write(aid::AID_RANKING, Pile(d));
        Write(aid::AID_4_193, Pile(b));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_CONTROLLER, Obj(host.CreateObject("controller")));
        Write(aid::AID_4_138, Pile({Obj(host.CreateObject("dummy"))}));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    bool Meet(int32_t k, double code = 0) {
        return Run(C::kOnEvent, {Obj(host.User()), Obj(*spots[static_cast<size_t>(k - 1)]), QelData(code)});
    }
    bool Answer(double a) { return Run(C::kSortir, {QelData(a)}); }
};

class LoadedAdvice : public Advice {
protected:
    void SetUp() override {
        Make();
        StopTimer(C::kGestionBruit);
        Clear();
    }
};

}  // namespace advice_test
