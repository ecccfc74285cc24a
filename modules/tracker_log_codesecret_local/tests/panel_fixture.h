#pragma once
// Drives the code panel through the headless engine: ten digit buttons (button n enters the digit
// n), a GO button and a plain object as the code target.
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tracker_log_codesecret_local.h"

#include "element_test.h"
#include "qel/values.h"

namespace panel_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = Ctracker_log_codesecret_local;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "tracker_log_codesecret_local";

class Panel : public qel::test::ElementTest<C> {
protected:
    std::array<Object*, 10> digits{};  // digits[n - 1]: the button of digit n
    Object* go = nullptr;
    Object* centre = nullptr;

    void SetUp() override {
        for (int32_t n = 1; n <= 10; ++n) digits[n - 1] = &host.CreateObject("digit" + std::to_string(n));
        go = &host.CreateObject("go");
        centre = &host.CreateObject("centre");
    }

    // The panel with its buttons, `registered` of them clickable, then Activate(flags).
    Element& Make(double registered = 10, int32_t flags = 7, bool zeroedDigits = true) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "panel", 0);
        std::vector<QelData> buttons;
        for (Object* d : digits) buttons.push_back(Obj(*d));
        Write(aid::AID_4_517, Pile(buttons));
        Write(aid::AID_1_517, QelData(registered));
        Write(aid::AID_1_111, Obj(*go));
        Write(aid::AID_1_494, Obj(*centre));
        if (zeroedDigits) Write(aid::AID_4_494, Pile({QelData(0.0), QelData(0.0), QelData(0.0)}));
        Write(aid::AID_1_721, QelData(0.0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Digit(int32_t n) { host.Click(*digits[n - 1]); }
    void Go() { host.Click(*go); }
    // The codes sent to the centre since the trace was cleared.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("NETSETVALUE")) out.push_back(c);
        return out;
    }
    std::vector<double> Entered() { return qel::test::PileNumbers(r().enteredDigits); }
    size_t Jingles() const {
        size_t n = 0;
        for (const std::string& c : CallsOf("SOUNDSTART2")) n += c.rfind("SOUNDSTART2(id#12, ", 0) == 0;
        return n;
    }
};

// A panel loaded with its ten buttons clickable, its trace cleared.
class LoadedPanel : public Panel {
protected:
    void SetUp() override {
        Panel::SetUp();
        Make();
        Clear();
    }
};

}  // namespace panel_test
