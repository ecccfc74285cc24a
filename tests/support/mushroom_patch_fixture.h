#pragma once
// A mushroom patch of any build at the origin of a small world: its mushroom, the object left
// when it is picked, its sparkles, ten spots and two effect piles, and the local user. C names
// its keys as every patch does (kOnLoad ... kInitChampignon, kKind, kPickSound, kTableShare).
#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creature_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace qel::test {

template <class C>
class MushroomPatchTest : public CreatureTest<C> {
protected:
    using CreatureTest<C>::host;
    using CreatureTest<C>::e;
    using CreatureTest<C>::Write;
    using CreatureTest<C>::Run;

    engine::Object& mushroom = host.CreateObject("mushroom");
    engine::Object& picked = host.CreateObject("picked");
    engine::Object& sparkles = host.CreateObject("sparkles");
    std::vector<engine::Object*> spots;

    static QelData N(double v) { return QelData(v); }

    engine::Element& Make(const std::string& module, double growthTime = 16, double chance = 50, int32_t flags = 7) {
        QelData pile;
        pile.PileClear();
        for (int i = 1; i <= 10; ++i) {
            spots.push_back(&host.CreateObject("spot" + std::to_string(i)));
            pile.PileAppend(Obj(*spots.back()));
        }
        e = &host.Spawn(module, Host::GeneratedTable(C::kTableShare), C::kKind, "patch", 0);
        e->eventKeyIndex = C::kOnEvent;
        const std::pair<int32_t, QelData> world[] = {
            {aid::AID_1_138, Obj(mushroom)}, {aid::AID_1_520, Obj(picked)}, {aid::AID_1_72, Obj(sparkles)},
            {aid::AID_OBJECT_PILE, pile},    {aid::AID_CHRONO, N(growthTime)}, {aid::AID_1_406, N(chance)},
            {aid::AID_4_192, this->Pile({N(192)})}, {aid::AID_4_185, this->Pile({N(185)})},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    C& patch() { return this->r(); }
    double State() { return patch().patchState.GetDoubleValue(); }
    double Growth() { return patch().growth.GetDoubleValue(); }
    // What Init sets: the machine's members and the spares given as number 0, growth as 0.1.
    void ExpectInitialValues(std::initializer_list<QelData C::*> spares) {
        C& c = patch();
        std::vector<QelData C::*> zeros{&C::patchState, &C::spot,    &C::sincePicked,
                                        &C::localUser,  &C::scratch, &C::picker};
        zeros.insert(zeros.end(), spares);
        for (QelData C::*m : zeros) {
            EXPECT_EQ((c.*m).GetType(), QelData::TYPE_NUMBER);
            EXPECT_EQ((c.*m).GetDoubleValue(), 0);
        }
        EXPECT_EQ(c.growth.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Growth(), 0.1);
        EXPECT_TRUE(c.value431.IsEmpty());
        EXPECT_TRUE(c.signal.IsEmpty());
    }
    // One growth tick, run by its key, with the next draws pinned when given.
    void Tick(std::initializer_list<std::pair<double, double>> draws = {}) {
        if (draws.size()) this->Draws(draws);
        Run(C::kGestion);
    }
    // A mushroom up on spot n (1 to 10): the chance passed, the spot drawn.
    void Sprout(int n = 3) {
        const double low = (n - 1) * 10.1, high = n * 10.1 - 0.01;
        Tick({{0, 0.5}, {low, high > 100 ? 100 : high}});
    }
    // The local user reaching the mushroom, with the event code given.
    bool Reach(double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), N(77), N(code)}); }
};

}  // namespace qel::test
