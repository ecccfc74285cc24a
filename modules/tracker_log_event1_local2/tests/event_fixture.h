#pragma once
// Drives one build of the timed world event through the headless engine: its clock element is a
// plain object whose AID_CHRONO the test sets, its particle object another.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tracker_log_event1_local2.h"

#include "element_test.h"
#include "qel/build.h"
#include "qel/values.h"

namespace event_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::LpiCall;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;

// The moments of a whole event, in chrono units, and its other values.
struct Moments {
    double show = 2, hide = 8, particleStart = 3, particleStop = 6, sound = 4;
    double motion = 1, motionValue = 250, rate = 1.5, soundNumber = 5, param1 = 60, param6 = 70;
};

class Event : public qel::test::ElementTest<C> {
protected:
    Object* clock = nullptr;
    Object* fx = nullptr;

    void SetUp() override {
        clock = &host.CreateObject("clock");
        fx = &host.CreateObject("fx");
        SetChrono(-1);
    }

    Element& Make(const Moments& m = {}, int32_t flags = 7, double particle = 0) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "event", 0);
        Write(aid::AID_1_494, Obj(*clock));
        Write(aid::AID_2_781, QelData(m.show));
        Write(aid::AID_2_782, QelData(m.hide));
        Write(aid::AID_2_796, particle == 0 ? Obj(*fx) : QelData(particle));
        Write(aid::AID_2_797, QelData(m.particleStart));
        Write(aid::AID_2_798, QelData(m.particleStop));
        Write(aid::AID_2_799, QelData(m.rate));
        Write(aid::AID_2_800, QelData(m.soundNumber));
        Write(aid::AID_2_801, QelData(m.sound));
        Write(aid::AID_2_802, QelData(m.param1));
        Write(aid::AID_2_803, QelData(m.param6));
        Write(aid::AID_2_804, QelData(m.motion));
        Write(aid::AID_2_805, QelData(m.motionValue));
        for (int32_t a : {aid::AID_1_780, aid::AID_1_781, aid::AID_1_782}) Write(a, QelData(0.0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void SetChrono(double v) { clock->attributes[aid::AID_CHRONO] = QelData(v); }
    void Start() { Write(aid::AID_NET_EVENT, QelData(1.0)); }
    // The three strands' states: object, particles, sound.
    std::vector<double> States() { return {Num(r().objectState), Num(r().particleState), Num(r().soundState)}; }
    // Runs Gestion by its timer: the next run 1005 ms on, with the chrono at `chrono`.
    void NextRun(double chrono) {
        SetChrono(chrono);
        Clear();
        Advance(1005);
    }
    // The calls of the last run, without the three timer calls that end every run.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind("STARTLOGIC(", 0) != 0 && c.rfind("STOPLOGIC(", 0) != 0) out.push_back(c);
        return out;
    }
};

}  // namespace event_test
