#pragma once
// A timed course of the build these tests are compiled for, at place 1 of a fresh element: its
// object pile holds o1 to o45, its scene objects s1 to s3, its four lights l1 to l4, a parent
// object for the firework resets, and the place piles of place 1; the scene is activated as the
// engine does (LogicActivate, then OnLoad) and the trace cleared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qel/values.h"
#include "situation_log_200_1_82artifice.h"
#include "testhost.h"

namespace course_test {

using K = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline constexpr int kBuild = COURSE_BUILD;
inline constexpr bool k401 = kBuild == COURSE_401;

// What the Parts fix for each build, written out here apart from the module's own table.
struct Expected {
    double goal;        // points that win (401: more than 80)
    double reward;      // rewardPoints after Init
    double timeLimit;   // count at which the course is lost
    double exitNo;      // Rejouer and NextNiveau, answer 0
    double nextYes;     // NextNiveau, answer 1
    int nextQuestion;   // the text QuestionNext asks
    bool goGuarded;     // Go1 to Go7 wait for a course under way
    std::vector<std::string> wonReports;  // the page reports of a course won at count 37
    bool wonAsksNext;   // a win is followed by the next-level question
    int bindings;       // entry points bound
};
inline Expected Expect() {
    switch (kBuild) {
        case COURSE_82ARTIFICE:
            return {60, 30, 100, 8, 82, 30095, true,
                    {"QELLOGTOASP(no-id, 7, 30)", "QELLOGTOASP(no-id, 41, 37)", "QELLOGTOASP(no-id, 53, 30037)"},
                    true, 23};
        case COURSE_X30203FIREWORKS:
            return {50, 30, 100, 30200, 82, 30095, false, {"QELLOGTOASP(no-id, 41, 37)"}, false, 21};
        case COURSE_401:
            return {81, 20, 60, 4, 0, 0, true, {"QELLOGTOASP(no-id, 7, 20)", "QELLOGTOASP(no-id, 53, 40037)"}, false, 22};
        case COURSE_62B:
            return {100, 100, 100, 6, 62, 30095, true,
                    {"QELLOGTOASP(no-id, 7, 100)", "QELLOGTOASP(no-id, 53, 20037)"}, true, 24};
        case COURSE_62: return {60, 100, 100, 6, 621, 30093, false, {}, true, 24};
        case COURSE_102:
            return {50, 10, 100, 1, 102, 30095, true, {"QELLOGTOASP(no-id, 7, 10)", "QELLOGTOASP(no-id, 53, 10037)"},
                    true, 23};
        default: return {90, 100, 100, 6, 622, 30093, false, {}, true, 24};
    }
}

// A seed whose next draws fall, one after the other, in the ranges given.
inline uint32_t SeedForDraws(std::initializer_list<std::pair<double, double>> ranges) {
    for (uint32_t s = 0;; ++s) {
        qel::Random15 g;
        g.Seed(s);
        bool all = true;
        for (const auto& [lo, hi] : ranges) {
            const double r = g.Draw100();
            if (r < lo || r > hi) {
                all = false;
                break;
            }
        }
        if (all) return s;
    }
}

class Course : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    std::vector<Object*> o{nullptr};  // o[n] is entry n of the object pile
    std::vector<Object*> scene{nullptr};
    std::vector<Object*> light{nullptr};
    Object* parent = nullptr;
    Object* transit = nullptr;

    void SetUp() override { Build(); }
    // keepTrace: the activation's calls stay in the trace.
    void Build(bool keepTrace = false) {
        e = &host.create(kModule, K::kCourseKind, K::kCourseTable, 0, "course");
        QelData pile, scenery;
        pile.PileClear();
        scenery.PileClear();
        for (int n = 1; n <= 45; ++n) {
            o.push_back(&host.CreateObject("o" + std::to_string(n)));
            pile.PileAppend(Obj(*o.back()));
        }
        for (int n = 1; n <= 3; ++n) {
            scene.push_back(&host.CreateObject("s" + std::to_string(n)));
            scenery.PileAppend(Obj(*scene.back()));
        }
        for (int n = 1; n <= 4; ++n) light.push_back(&host.CreateObject("l" + std::to_string(n)));
        parent = &host.CreateObject("parent");
        transit = &host.CreateObject("transit");
        host.Write(*e, aid::AID_OBJECT_PILE, pile);
        host.Write(*e, aid::AID_4_496, scenery);
        host.Write(*e, aid::AID_4_577, Pile({QelData(3.0)}));
        host.Write(*e, aid::AID_4_557, Pile({QelData(0.0)}));
        host.Write(*e, aid::AID_1_475, Obj(*light[1]));
        host.Write(*e, aid::AID_1_476, Obj(*light[2]));
        host.Write(*e, aid::AID_1_466, Obj(*light[3]));
        host.Write(*e, aid::AID_1_478, Obj(*light[4]));
        host.Write(*e, aid::AID_1_494, Obj(*parent));
        host.Write(*e, aid::AID_1_344, Obj(*transit));
        host.ClearTrace();
        host.Activate(*e, 6);
        if (!keepTrace) host.ClearTrace();
    }
    K& k() { return *static_cast<K*>(e->logic()); }
    void Run(int32_t index, const std::vector<QelData>& args = {}) { host.RunIndex(*e, index, args); }
    void Signal(double n) { host.Write(*e, aid::AID_BASIC_SIGNAL, QelData(n)); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    std::vector<std::string> CallsOf(const std::string& name) const { return host.callsOf(*e, name); }
    bool Pending(int32_t index) const { return host.pending(*e, index); }
    double Points() { return k().coursePoints.GetDoubleValue(); }
    double Count() { return k().chronoSeconds.GetDoubleValue(); }
    double Outcome() { return k().courseOutcome.GetDoubleValue(); }
    // Ticks of the chronometer until the count reaches `count` (the course armed at -10).
    void TickTo(double count) {
        while (Count() < count) host.Advance(1000);
    }
    // The next draw is exactly r (0 or 100 are reachable exactly).
    void Seed(double r) { K::QelRandom().Seed(SeedForDraws({{r, r}})); }
};

}  // namespace course_test
