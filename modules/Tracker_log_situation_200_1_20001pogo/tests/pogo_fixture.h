#pragma once
// Drives the pogo scene through the headless engine: triggers "exit1" ... "exit3" with exit value
// 900 + k and return place "back<k>", two shadow-light piles and a controller object.
#include <cstdio>
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_20001pogo.h"
#include "exit_scene_fixture.h"
#include "qel/values.h"
#include "testhost.h"

namespace pogo_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_20001pogo;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_20001pogo";

inline std::string Shown(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

class Pogo : public qel::test::ExitSceneFixture<C> {
protected:
    Pogo() : ExitSceneFixture("exit", 3) {}
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "pogo", 0);
        e->eventKeyIndex = C::kOnEvent;
        WriteExitWorld(900);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
};

}  // namespace pogo_test
