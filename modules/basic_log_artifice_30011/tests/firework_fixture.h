#pragma once
// Drives the firework element through the headless engine: its three slot states and its two
// piles of nine particle effects (u1 ... u9, d1 ... d9), and draws pinned by seeding the
// library's generator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_log_artifice_30011.h"
#include "qel/level.h"  // ahead of element_test.h, which uses the binding it declares

#include "element_test.h"

namespace firework_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = Cbasic_log_artifice_30011;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "basic_log_artifice_30011";

// The generator's number (0 to 32767) whose draw (n x 100 / 32767) lies just below or just
// above a percentage.
inline int32_t Below(double percent) { return static_cast<int32_t>(percent * 32767 / 100); }
inline int32_t Above(double percent) { return Below(percent) + 1; }

class Firework : public qel::test::ElementTest<C> {
protected:
    void Make(std::vector<double> states = {0, 0, 0}) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "firework", 0);
        std::vector<QelData> up, down;
        for (int k = 1; k <= 9; ++k) {
            up.push_back(Obj(host.CreateObject("u" + std::to_string(k))));
            down.push_back(Obj(host.CreateObject("d" + std::to_string(k))));
        }
        Write(aid::AID_4_188, Pile(up));
        Write(aid::AID_4_189, Pile(down));
        Write(aid::AID_RANKING, NumberPile(states));
        host.Activate(*e, 7);
        Clear();
    }
    // The next draws of the element's library.
    static void NextDraws(std::initializer_list<int32_t> numbers) {
        C::QelRandom().Seed(qel::test::SeedForDraws(numbers));
    }
    std::vector<double> States() { return qel::test::PileNumbers(r().slotStates); }
};

}  // namespace firework_test
