/*
 * Spawns the clothing module in a test host and turns the calls it makes into text that the tests
 * compare. Make clears the log after spawning, so a test sees only the calls it causes itself;
 * with flags 0 the load has not run and the avatar is still empty.
 */
#pragma once
// One clothing element, loaded: its target is the local user's avatar.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_vetement.h"
#include "element_test.h"
#include "qel/values.h"

namespace vetement_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_vetement;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_vetement";

class Clothing : public qel::test::ElementTest<C> {
protected:
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "clothes", flags);
        Clear();
        return *e;
    }
    // The turban's choice is read from entry 2, so entry 1 is only a filler.
    void Choose(double turban) { Write(aid::AID_4_30, Pile({QelData(0.0), QelData(turban)})); }
    // The part numbers (second selectors) of the colour calls, or of the texture calls.
    std::vector<std::string> Parts(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(name)) {
            // In "STARTANIMCOLOR(@user, 0, 5, 0, ..." first points at the 0 after the object and
            // second at the 5.
            const size_t first = c.find(", ") + 2;
            const size_t second = c.find(", ", first) + 2;
            out.push_back(c.substr(second, c.find(", ", second) - second));
        }
        return out;
    }
    static std::string Colour(const char* rgb, int layer = 1, const char* part = "0, 9, 0") {
        return std::string("STARTANIMCOLOR(@user, ") + part + ", " + std::to_string(layer) +
               ", empty, empty, empty, empty, empty, " + rgb + ", empty, empty, 0, 1, 1, empty, empty)";
    }
};

}  // namespace vetement_test
