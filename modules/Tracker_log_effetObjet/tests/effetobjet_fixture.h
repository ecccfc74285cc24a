/*
 * Builds a loaded click effect on a test host and gives the tests short ways to click it and read
 * its state. SetUp scales the user first; Make then spawns the element with its emitters, writes
 * the settings, activates it and clears the recorded calls. A test has to call Make before Click
 * or State, which work on the element made last. Make may run several times in one test, with a
 * new label where names matter.
 */
#pragma once
// One object click effect whose object holds two particle emitters; the local user's avatar has
// the scale (2, 4, 6), so that a swapped axis shows.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_effetObjet.h"
#include "element_test.h"
#include "qel/values.h"

namespace effetobjet_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_effetObjet;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Kid;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_effetObjet";

// h and v differ so that a mix-up of the two growths changes the expected scale.
struct Settings {
    double type = 1;
    double h = 50;      // AID_1_568
    double v = 25;      // AID_1_556
    double d = 2;       // AID_1_573, seconds
    double e = 7;       // AID_1_542
    double sound = 3;   // AID_1_309: record 12
    double rate = 2.5;  // AID_1_721
};

class ClickEffect : public qel::test::ElementTest<C> {
protected:
    Object* emitter1 = nullptr;
    Object* emitter2 = nullptr;

    void SetUp() override {
        host.User().scale[0] = 2;
        host.User().scale[1] = 4;
        host.User().scale[2] = 6;
    }

    // The effect with its settings, loaded with the click switch at 0 (as the world writes it).
    Element& Make(const Settings& s, double clickSwitch = 0, int32_t flags = 7, const std::string& label = "effect") {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, label, 0);
        emitter1 = &Part(label + ".emitter1", &e->object());
        emitter2 = &Part(label + ".emitter2", &e->object());
        // Written before the activation, because OnLoad reads the switch only once, when it
        // decides on the callback.
        Write(aid::AID_1_723, QelData(clickSwitch));
        Write(aid::AID_1_793, QelData(s.type));
        Write(aid::AID_1_568, QelData(s.h));
        Write(aid::AID_1_556, QelData(s.v));
        Write(aid::AID_1_573, QelData(s.d));
        Write(aid::AID_1_542, QelData(s.e));
        Write(aid::AID_1_309, QelData(s.sound));
        Write(aid::AID_1_301, QelData(70.0));
        Write(aid::AID_1_721, QelData(s.rate));
        Write(aid::AID_4_542, Pile({QelData(201.0), QelData(202.0), QelData(203.0), QelData(204.0), QelData(205.0),
                                    QelData(206.0), QelData(207.0), QelData(208.0), QelData(209.0), QelData(210.0),
                                    QelData(211.0), QelData(212.0)}));
        // With flags at 0 the element stays unloaded, and a test can activate it and see the calls
        // of OnLoad, which Clear would otherwise drop.
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    int Click() { return host.Click(e->object()); }
    double State() { return Number(aid::AID_1_720); }
};

inline const char* const kSound = "SOUNDSTART2(id#12, 70, 50, 90, 0, 0, 100, empty)";
inline const char* const kLaunch = "ITER(@effect, id#4)";
inline const char* const kEnd = "ITER(@effect, id#6)";

}  // namespace effetobjet_test
