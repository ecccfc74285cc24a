// What a situation built on this class relies on: the hooks it redefines run where the base's
// handler and action table call them, and the base members stay reachable by name.
#include "situation_fixture.h"

using namespace situation_test;

namespace {

class Hooks : public Csituation_log {
public:
    using Csituation_log::Csituation_log;
    std::vector<std::string> ran;
    bool NewLieuMAJ(_UNIPARAM*) override {
        ran.push_back("NewLieuMAJ " + std::to_string(targetPlace.GetDoubleValue()));
        return true;
    }
    bool nouveauLieu(_UNIPARAM*) override {
        ran.push_back("nouveauLieu");
        return true;
    }
    bool ActuEvFromExt(_UNIPARAM*) override {
        ran.push_back("ActuEvFromExt " + std::to_string(externalEvent.GetDoubleValue()));
        return true;
    }
    // A change message as the engine delivers it.
    void Changed(int32_t aid, const QelData& value) {
        _UNIPARAM p(2);
        p.values[0] = QelData(aid, IDT_AID);
        p.values[1] = value;
        ASSERT_TRUE(ExecuteMethode(qel::KEY_VALUE_CHANGED, &p));
    }
};

TEST(SituationDerived, RedefinedHooksRunFromTheHandlerAndTheActionTable) {
    Host host;
    auto& e = host.create("situation_log", C::kKind, C::kTableSize, 0, "host");
    auto table = Host::GeneratedTable(C::kTableSize);
    Hooks d(&e);
    ASSERT_TRUE(d.Init(C::kTableSize, table.data()));
    ASSERT_TRUE(d.LogicActivate(nullptr));  // the action table
    auto& npc = host.CreateObject("npc");
    // Action 3 in mode 0 for another element: the redefined hooks run, before and as the method.
    d.actionArg2 = QelData(npc.sit);
    d.actionMode = QelData(0.0);
    d.actionPlace = QelData(4.0);
    d.action = QelData(3.0);
    d.Changed(qel::aid::AID_ACTION, d.action);
    EXPECT_THAT(d.ran, ::testing::ElementsAre("NewLieuMAJ 4.000000", "nouveauLieu"));
    EXPECT_EQ(npc.attributes[qel::aid::AID_ACTION].GetDoubleValue(), 12.0);
    // A small event goes to the redefined ActuEvFromExt.
    d.ran.clear();
    d.basicSignal = QelData(7.0);
    d.Changed(qel::aid::AID_BASIC_SIGNAL, d.basicSignal);
    EXPECT_THAT(d.ran, ::testing::ElementsAre("ActuEvFromExt 7.000000"));
    EXPECT_EQ(d.basicSignal.GetDoubleValue(), 0.0);
}

}  // namespace
