#pragma once
// One character on the being base at the origin, its talk ranges 40-42, 50-51 and 60-62, its
// base's piles filled as the world would (animation p is 500 + p, expression p is 700 + p); the
// local user stands 500 away.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creature_test.h"
#include "element_test.h"
#include "etre_log_perso1.h"
#include "qel/values.h"

namespace being_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cetre_log_perso1;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Kid;
using qel::test::Like;
namespace aid = qel::aid;

inline constexpr const char* kModule = "etre_log_perso1";

class Being : public qel::test::ElementTest<C> {
protected:
    void SetUp() override { host.User().position[0] = 500; }
    static QelData Numbers(int32_t first, int32_t count) {
        std::vector<QelData> v;
        for (int32_t p = 1; p <= count; ++p) v.emplace_back(double(first + p));
        return Pile(v);
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "being", 0);
        const struct {
            int32_t aid;
            double value;
        } ranges[] = {{aid::AID_1_192, 40}, {aid::AID_1_185, 42}, {aid::AID_1_184, 50},
                      {aid::AID_1_188, 51}, {aid::AID_1_189, 60}, {aid::AID_1_190, 62},
                      {aid::AID_1_302, 20}, {aid::AID_1_449, 11}, {aid::AID_1_450, 12}};
        for (const auto& r : ranges) Write(r.aid, QelData(r.value));
        Write(aid::AID_4_542, Numbers(500, 50));
        Write(aid::AID_4_343, Numbers(700, 9));
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    // The element with its timers stopped, so that tests run its methods themselves.
    Element& Still() {
        Make();
        for (int32_t k : {C::kCligneOeil, C::kGestion, C::kHumeurReduc}) StopTimer(k);
        return *e;
    }
    const QelData& Base(C::Member m) { return r().BaseMember(m); }
    // A base member as the base's own scripts would leave it.
    QelData& BaseSet(C::Member m) { return const_cast<QelData&>(r().BaseMember(m)); }
    // GETENCENTRY gives entry n the text "line n".
    void Texts() {
        host.SetAnswer("GETENCENTRY", [](qel::engine::LpiCall& c) {
            const std::string t = "line " + std::to_string(static_cast<int32_t>(c[1].GetDoubleValue()));
            c[2] = QelData(t.c_str(), static_cast<int32_t>(t.size()));
        });
    }
    static void Draws(std::initializer_list<int32_t> v) { C::QelRandom().Seed(qel::test::SeedForDraws(v)); }
};

}  // namespace being_test
