// Script draws: every module library has a generator of its own, seeded once on its first draw.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qel/random.h"
#include "qeltest_leaf.h"
#include "qeltest_variant.h"
#include "testhost.h"

using qel::test::Host;

namespace {

TEST(ModuleDraws, TheFifteenBitRuleGivesTheScriptsNumbersFrom0To100) {
    qel::Random15 r;
    r.Seed(1);
    EXPECT_EQ(r.Next(), 16838);
    EXPECT_EQ(r.Next(), 5758);
    EXPECT_EQ(r.Next(), 10113);
    r.Seed(1);
    EXPECT_DOUBLE_EQ(r.Draw100(), 16838 * 100.0 / 32767.0);
    for (int i = 0; i < 100000; ++i) {
        const int32_t n = r.Next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, qel::Random15::kMax);
    }
}

// The tests' seed search runs the rule backwards: the seed gives exactly the draws asked for.
TEST(ModuleDraws, ASeedForChosenDrawsGivesThemInOrder) {
    const std::vector<std::vector<int32_t>> wanted = {{0}, {32767}, {0, 32767}, {32767, 0}, {16383, 16384}, {16838, 5758}};
    for (const std::vector<int32_t>& draws : wanted) {
        qel::Random15 r;
        r.Seed(draws.size() == 1 ? qel::test::SeedForDraws({draws[0]}) : qel::test::SeedForDraws({draws[0], draws[1]}));
        for (int32_t d : draws) EXPECT_EQ(r.Next(), d);
    }
    EXPECT_THROW(qel::test::SeedForDraws({32768}), std::invalid_argument);
}

// Two libraries draw side by side: each library's draws are those of its own generator,
// seeded from the tick count of its own first draw, whatever the other one drew meanwhile.
TEST(ModuleDraws, EachLibraryDrawsFromItsOwnGeneratorSeededOnItsFirstDraw) {
    ASSERT_FALSE(Cqeltest_leaf::QelRandom().Seeded());
    ASSERT_FALSE(Cqeltest_variant::QelRandom().Seeded());
    Host host;  // the tick count follows its virtual clock
    host.Advance(250);
    std::vector<double> leaf{Cqeltest_leaf::Random100()};
    host.Advance(100);
    std::vector<double> variant{Cqeltest_variant::Random100()};
    for (int i = 0; i < 4; ++i) {
        leaf.push_back(Cqeltest_leaf::Random100());
        host.Advance(10);  // a later tick count reseeds nothing
        variant.push_back(Cqeltest_variant::Random100());
        variant.push_back(Cqeltest_variant::Random100());
    }
    qel::Random15 leafAlone, variantAlone;
    leafAlone.Seed(Host::kDefaultTickStart + 250);
    variantAlone.Seed(Host::kDefaultTickStart + 350);
    for (double d : leaf) EXPECT_DOUBLE_EQ(d, leafAlone.Draw100());
    for (double d : variant) EXPECT_DOUBLE_EQ(d, variantAlone.Draw100());
    EXPECT_NE(leaf, std::vector<double>(variant.begin(), variant.begin() + 5));
}

}  // namespace
