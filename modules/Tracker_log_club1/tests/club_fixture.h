#pragma once
// Drives the club through the headless engine: every sound's length is answered as 20 seconds
// plus its identifier index, the four proximity queries as the test sets them, and the text table
// holds entries 16 and 17.
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_club1.h"
#include "element_test.h"
#include "qel/values.h"
#include "random_draws.h"

namespace club_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_club1;
using qel::engine::Element;
using qel::engine::LpiCall;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_club1";
// The length of the sound at an identifier index, seconds.
inline double LengthOf(int32_t index) { return 20 + index; }

class Club : public qel::test::ElementTest<C> {
protected:
    std::array<double, 4> proximity{};  // what PROXITAKE answers for objects 10 to 13

    void SetUp() override {
        host.SetAnswer("SOUNDGETLENGTH", [this](LpiCall& c) {
            c[1] = QelData(LengthOf(e->IndexOf(c[0].GetKID()).value_or(-10)));
        });
        host.SetAnswer("PROXITAKE", [this](LpiCall& c) {
            const auto index = e->IndexOf(c[0].GetKID());
            if (index && *index >= C::kFirstProximityObject && *index < C::kFirstProximityObject + 4)
                c[6] = QelData(proximity[*index - C::kFirstProximityObject]);
        });
        host.SetAnswer("GETENCENTRY", [](LpiCall& c) {
            const int32_t entry = static_cast<int32_t>(c[1].GetDoubleValue());
            const std::string text = entry == 16 ? "now the special track" : entry == 17 ? "back to the dance" : "";
            c[2] = text.empty() ? QelData() : QelData(text.data(), static_cast<int32_t>(text.size()));
            c[3] = QelData(entry + 0.1);
            c[4] = QelData(entry + 0.2);
            c[5] = QelData(entry + 0.3);
        });
    }

    // The club with the track it starts on, then Activate(flags).
    Element& Make(double track, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "club", 0);
        Write(aid::AID_1_608, QelData(track));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    // The sounds started, by identifier index, with their time.
    std::vector<std::string> Plays() const {
        std::vector<std::string> out;
        for (const auto& l : host.TraceLines())
            if (l.who == "club" && l.what.rfind("SOUNDSTART2(", 0) == 0)
                out.push_back(std::to_string(l.t) + " " + l.what.substr(12, l.what.find(',') - 12));
        return out;
    }
    std::vector<std::string> Speeches() const {
        std::vector<std::string> out;
        for (const auto& l : host.TraceLines())
            if (l.who == "club" && l.what.rfind("SHOWOUTPUTENCENTRY(", 0) == 0)
                out.push_back(std::to_string(l.t) + " " +
                              l.what.substr(l.what.find(", ") + 2, l.what.find(')') - l.what.find(", ") - 2));
        return out;
    }
    void Sum(double a, double b, double c, double d) {
        proximity = {a, b, c, d};
        Run(C::kGestion);
    }
    static std::string Fmt(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
};

}  // namespace club_test
