// What a creature class built on this one relies on: its script methods override the base's
// and run wherever the base calls them or the engine runs their keys; base members stay reachable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "testhost.h"

using qel::test::Host;
using C = Canimal_log;

namespace {

class Overriding : public Canimal_log {
public:
    using Canimal_log::Canimal_log;
    int draws = 0;
    int greetings = 0;
    bool randomize(_UNIPARAM*) override {
        ++draws;
        randomValue = QelData(50.5);
        return true;
    }
    bool Bonjour(_UNIPARAM*) override {
        ++greetings;
        return true;
    }
};

TEST(animal_log_Derived, OverridesRunThroughTheBaseEntriesAndCalls) {
    Host host;
    auto& e = host.create("animal_log", C::kKind, C::kTableSize, 0, "host");
    auto table = Host::GeneratedTable(C::kTableSize);
    Overriding d(&e);
    ASSERT_TRUE(d.Init(C::kTableSize, table.data()));
    EXPECT_EQ(d.logicCount, 151);
    // The base's own script, run by its key, draws through the override.
    d.globalAnimNumber = QelData(-1.0);
    d.AID_1_56 = QelData(1.0);
    EXPECT_TRUE(d.ExecuteMethode(static_cast<uint32_t>(Host::id(C::kAnimGlobales)), nullptr));
    EXPECT_EQ(d.globalAnimNumber.GetDoubleValue(), 8.0);
    EXPECT_EQ(d.draws, 7);  // the scenario number, then the six picks of the face sequence
    // The action protocol finds the override of the greeting behind action 1.
    d.AID_PILE_ACTION_KID.PileAppend(d.key(C::kBonjour));
    d.AID_ACTION = QelData(1.0);
    _UNIPARAM p(2);
    p.values[0] = QelData(qel::aid::AID_ACTION, IDT_AID);
    p.values[1] = QelData(1.0);
    EXPECT_TRUE(d.ExecuteMethode(qel::KEY_VALUE_CHANGED, &p));
    EXPECT_EQ(d.greetings, 1);
    EXPECT_EQ(d.AID_ACTION.GetDoubleValue(), 0.0);
}

}  // namespace
