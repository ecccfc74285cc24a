#pragma once
// Drives the advice scene through the headless engine: watched objects "spot1" ... "spot8"
// (seven with a question, one past them) with destination 700 + k, and a landscape-dummies pile.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_1.h"
#include "qel/values.h"
#include "exit_scene_fixture.h"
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

class Advice : public qel::test::ExitSceneFixture<C> {
protected:
    Advice() : ExitSceneFixture("spot", kSpots) {}
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "advice", 0);
        e->eventKeyIndex = C::kOnEvent;
        WriteExitWorld(700);
        Write(aid::AID_4_138, Pile({Obj(host.CreateObject("dummy"))}));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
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
