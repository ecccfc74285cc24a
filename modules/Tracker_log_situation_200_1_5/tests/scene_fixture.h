#pragma once
// Drives an exit-question scene (any of its nine builds) through the headless engine: exits
// "exit1" ... "exit<n>" watched in that order, destination 900 + k and return point "back<k>"
// for exit k, two shadow-light piles and a controller object (and the club's six decor objects
// "decor1" ... "decor6"). The build's own tables of cases, thresholds and sounds are given below
// as the tests expect them.
#include <cstdio>
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_5.h"
#include "qel/build.h"
#include "qel/values.h"
#include "exit_scene_fixture.h"
#include "testhost.h"

namespace scene_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline constexpr int32_t P = 0;  // a progress exit in the table of cases

// The exits' cases, in order (question, or P).
#if SCENE_BUILD == SCENE_5
inline const std::vector<int32_t> kCases = {37001, P, 37108, P, P, P, P, P};
#elif SCENE_BUILD == SCENE_3
inline const std::vector<int32_t> kCases = {37004, 37104, 37002, P, 37120, P, P, 37108, P, P};
#elif SCENE_BUILD == SCENE_X30100
inline const std::vector<int32_t> kCases = {37004, 37104, 37002, P, 37120, P, P, 37108, P};
#elif SCENE_BUILD == SCENE_7
inline const std::vector<int32_t> kCases = {37003, 37119, P, P, P, P, P, P, P};
#elif SCENE_BUILD == SCENE_6
inline const std::vector<int32_t> kCases = {37120, P, P, 37108, P, P};
#elif SCENE_BUILD == SCENE_2
inline const std::vector<int32_t> kCases = {37001, 37101, 37114, 37003, P, P, P, P, P, P};
#elif SCENE_BUILD == SCENE_4
inline const std::vector<int32_t> kCases = {37001, 37107, 37105, 37003, 37108, P, 37004};
#elif SCENE_BUILD == SCENE_CLUB
inline const std::vector<int32_t> kCases = {37119};  // only exit 1 asks
#else
inline const std::vector<int32_t> kCases = {37120};  // galaxies: only exit 1 asks
#endif
#if SCENE_BUILD == SCENE_CLUB
inline constexpr int32_t kExitCount = 4;  // exits 3 and 4 have the second check
inline constexpr int32_t kDecorCount = 6;
#else
inline const int32_t kExitCount = static_cast<int32_t>(kCases.size()) + 1;  // one watched object past the cases
inline constexpr int32_t kDecorCount = 0;
#endif

class Scene : public qel::test::ExitSceneFixture<C> {
protected:
    std::vector<Object*> decor;  // the club's turning objects, entries 1 to 6 of AID_OBJECT_PILE

    Scene() : ExitSceneFixture("exit", kExitCount) {
        for (int32_t k = 1; k <= kDecorCount; ++k) decor.push_back(&host.CreateObject("decor" + std::to_string(k)));
    }
    Element& Make(int32_t flags = 7, int32_t decorListed = kDecorCount) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "scene", 0);
        e->eventKeyIndex = C::kOnEvent;
        WriteExitWorld(900);
        if (decorListed > 0) {
            std::vector<QelData> pile;
            for (int32_t k = 0; k < decorListed; ++k) pile.push_back(Obj(*decor[static_cast<size_t>(k)]));
            Write(aid::AID_OBJECT_PILE, Pile(pile));
        }
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    bool MeetObject(const Object& o) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(0.0)}); }
    // The progress answer as the page writes it: the pile first, then its signal.
    void Progress(double value) {
        Write(aid::AID_4_30, Pile({QelData(0.0), QelData(value)}));
        Write(aid::AID_3_30, QelData(1.0));
    }
    void Quiet() { StopTimer(C::kGestionBruit); }
    // The second check's signal as a world that has not used it leaves it.
    void LabelTriggerAtRest() {
#if SCENE_BUILD != SCENE_2
        r().labelTrigger = QelData(-1.0);
#endif
    }
};

inline std::string Stay(int32_t exit) { return "SETPARENT(@user, @back" + std::to_string(exit) + ")"; }
inline std::string Fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

class LoadedScene : public Scene {
protected:
    void SetUp() override {
        Make();
        Quiet();
        LabelTriggerAtRest();
        Clear();
    }
};

}  // namespace scene_test
