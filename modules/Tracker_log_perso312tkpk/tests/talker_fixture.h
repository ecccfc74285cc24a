#pragma once
// One talking character at the origin beside the code source, a world object whose AID_4_604
// pile holds the twelve code flags; the local user stands 500 away.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_perso312tkpk.h"
#include "creature_test.h"
#include "element_test.h"
#include "qel/values.h"

namespace talker_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_perso312tkpk;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Kid;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_perso312tkpk";

class Talker : public qel::test::ElementTest<C> {
protected:
    Object* codes = nullptr;

    void SetUp() override {
        codes = &host.CreateObject("codes");
        host.User().position[0] = 500;
    }
    // The twelve flags with the given ones set to `value` (1: set).
    void Flags(std::vector<int32_t> set, double value = 1) {
        QelData pile;
        pile.PileClear();
        for (int32_t k = 1; k <= C::kCodeFlags; ++k) {
            bool on = false;
            for (int32_t s : set) on = on || s == k;
            pile.PileAppend(QelData(on ? value : 0.0));
        }
        codes->attributes[aid::AID_4_604] = pile;
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "talker", 0);
        Write(aid::AID_1_494, Obj(*codes));
        Write(aid::AID_1_302, QelData(20.0));
        Write(aid::AID_1_449, QelData(11.0));
        Write(aid::AID_1_450, QelData(12.0));
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    // The element with its timers stopped, so that tests run its methods themselves.
    Element& Still() {
        Make();
        for (int32_t k : {C::kInitCode, C::kCligneOeil, C::kGestion, C::kHumeurReduc}) StopTimer(k);
        return *e;
    }
    std::vector<double> Talk() { return qel::test::PileNumbers(r().talkList); }
    static void Draws(std::initializer_list<int32_t> v) { C::QelRandom().Seed(qel::test::SeedForDraws(v)); }
};

}  // namespace talker_test
