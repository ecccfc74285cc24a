#pragma once
// What the tests of a creature add to the element fixture: its next draws pinned, every line it
// says answering with its entry's number, and an entry of its animation pile as the trace names
// it. A creature's fixture derives from it with its class and builds its own world.
#include <initializer_list>
#include <string>
#include <utility>

#include "element_test.h"
#include "qel/aids.h"
#include "random_draws.h"

namespace qel::test {

template <class C>
class CreatureTest : public ElementTest<C> {
protected:
    using ElementTest<C>::host;
    using ElementTest<C>::e;

    // The next draws (0 to 100) of the creature library's own generator, each in its range.
    void Draws(std::initializer_list<std::pair<double, double>> ranges) { SeedDraws(C::QelRandom(), ranges); }
    // Its next number exactly (0 to 32767).
    void NextRand(int32_t value) { C::QelRandom().Seed(SeedForDraws({value})); }
    // Every line says its text: GETENCENTRY answers "line <entry>".
    void Texts() {
        host.SetAnswer("GETENCENTRY", [](engine::LpiCall& call) {
            const std::string text = "line " + std::to_string(static_cast<int>(call[1].GetDoubleValue()));
            call[2] = QelData(text.data(), static_cast<int32_t>(text.size()));
        });
    }
    // Entry n of the creature's animation pile (AID_4_542), as the trace names it.
    std::string Anim(int32_t entry) { return host.Describe(*this->Read(aid::AID_4_542).PileAt(entry), e); }
};

}  // namespace qel::test
