// Internal evolution over virtual time, illness and its colours.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

using qel::test::Obj;

class animal_log_Evolution : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());

    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Activate(el, 7);
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        host.ClearTrace();
        return el;
    }
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    void Pass(int64_t ms) {
        host.Advance(ms);
        host.RunIndex(e, C::kEvolutionInterne);
    }
};

TEST_F(animal_log_Evolution, AttitudesAndReservesConvergeOnTheirTargets) {
    c.AID_1_327 = QelData(100.0);
    c.AID_2_327 = QelData(20.0);
    c.AID_1_348 = QelData(10.0);
    c.AID_2_348 = QelData(30.0);
    c.AID_1_418 = QelData(60.0);
    c.AID_1_419 = QelData(30.0);
    c.AID_1_420 = QelData(0.0);
    c.AID_1_383 = QelData(90.0);  // well enough: the mood is not pulled down
    c.AID_2_383 = QelData(1.0);
    Pass(100000);  // 100 time units
    EXPECT_DOUBLE_EQ(c.AID_1_327.GetDoubleValue(), 50.0);
    EXPECT_DOUBLE_EQ(c.AID_1_348.GetDoubleValue(), 30.0);
    EXPECT_NEAR(c.AID_1_418.GetDoubleValue(), 60 - 0.69444, 1e-9);
    EXPECT_NEAR(c.AID_1_345.GetDoubleValue(), (c.AID_1_418.GetDoubleValue() + c.AID_1_419.GetDoubleValue()) / 3, 1e-9);
    for (int i = 0; i < 10; ++i) Pass(100000);
    EXPECT_DOUBLE_EQ(c.AID_1_327.GetDoubleValue(), 20.0);
    Pass(0);  // no time: nothing moves
    EXPECT_DOUBLE_EQ(c.AID_1_327.GetDoubleValue(), 20.0);
}

TEST_F(animal_log_Evolution, TirednessRisesStandingAndFallsLyingOrSeated) {
    const struct {
        double posture, stamina, start, after;
    } cases[] = {{0, 0, 50, 50.5}, {0, 150, 50, 50}, {1.9, 0, 50, 40}, {2, 100, 50, 44}, {3, 0, 50, 50}};
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(k.posture);
        c.AID_2_371 = QelData(k.stamina);
        c.AID_1_371 = QelData(k.stamina);
        c.AID_1_346 = QelData(k.start);
        // Well-being high enough not to pull tiredness along.
        for (QelData* n : {&c.AID_1_345, &c.AID_1_383, &c.AID_1_375, &c.AID_1_372, &c.AID_1_330, &c.AID_1_332,
                           &c.AID_1_381})
            *n = QelData(90.0);
        c.AID_1_418 = c.AID_1_419 = c.AID_1_420 = QelData(90.0);
        c.AID_2_345 = QelData(1.0);
        Pass(100000);
        EXPECT_NEAR(c.AID_1_346.GetDoubleValue(), k.after, 1e-9) << k.posture << "/" << k.stamina;
    }
}

TEST_F(animal_log_Evolution, WellBeingIsTheWeightedHarmonicMeanOfTheNeeds) {
    c.AID_1_418 = c.AID_1_419 = c.AID_1_420 = QelData(40.0);
    c.AID_1_383 = QelData(80.0);
    c.AID_1_375 = QelData(50.0);
    c.AID_1_372 = c.AID_1_330 = c.AID_1_332 = c.AID_1_381 = QelData(60.0);
    c.AID_2_345 = c.AID_2_383 = QelData(1.0);
    c.AID_2_375 = c.AID_2_372 = c.AID_2_330 = c.AID_2_332 = c.AID_2_381 = QelData(0.0);
    Pass(0);
    EXPECT_NEAR(c.AID_1_366.GetDoubleValue(), 2.0 / (1 / 40.01 + 1 / 80.01), 1e-9);
    // An empty need pulls well-being down, and with it mood and tiredness.
    c.AID_1_383 = QelData(0.0);
    c.AID_1_348 = QelData(50.0);
    c.AID_1_346 = QelData(10.0);
    c.AID_1_56 = QelData(3.0);
    Pass(10000);
    EXPECT_LT(c.AID_1_366.GetDoubleValue(), 1.0);
    EXPECT_NEAR(c.AID_1_348.GetDoubleValue(), 38.0, 1e-9);  // 2 toward its rest, 10 toward well-being
    EXPECT_NEAR(c.AID_1_346.GetDoubleValue(), 20.0, 1e-9);
    // No weights at all: well-being keeps its value.
    c.AID_2_345 = c.AID_2_383 = QelData(0.0);
    c.AID_1_366 = QelData(33.0);
    Pass(0);
    EXPECT_EQ(c.AID_1_366.GetDoubleValue(), 33.0);
}

TEST_F(animal_log_Evolution, MildIllnessColoursTheHeadAndHealsBackToHealthyColours) {
    c.AID_4_353.PileClear();
    for (double part : {28.0, 27.0, 24.0}) c.AID_4_353.PileAppend(QelData(part));
    c.AID_1_353 = QelData(10.5);
    c.medicCounter = QelData(1.0);
    c.AID_1_362 = QelData(0.0);
    Pass(5000);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 30.0);
    EXPECT_NEAR(c.medicCounter.GetDoubleValue(), 0.5, 1e-9);
    EXPECT_THAT(Calls("STARTANIMCOLOR"),
                ElementsAre(HasSubstr("(@cr, 0, 28, 0, 4, empty, empty, empty, empty, empty, 0, 100, 0, 100, 3, 2, 1, 1")));
    host.ClearTrace();
    Pass(5000);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 100.0);
    const auto colours = Calls("STARTANIMCOLOR");
    ASSERT_EQ(colours.size(), 6u);  // the illness colour once more, then the five healthy ones
    EXPECT_THAT(colours[1], HasSubstr(", 28, 0, 4, empty, empty, empty, empty, empty, 0, 0, 0, 100, 0, "));
    EXPECT_THAT(colours[3], HasSubstr(", 24, 0, 1, "));
    EXPECT_THAT(colours[5], HasSubstr(", 24, 0, 2, empty, empty, empty, empty, empty, 0, 0, 0, 100, 0, "));
}

TEST_F(animal_log_Evolution, StomachIllnessAbatesOnlyWithAFullThirdReserve) {
    c.AID_1_353 = QelData(60.0);
    c.medicCounter = QelData(10.0);
    c.AID_1_420 = QelData(80.0);
    Pass(10000);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 10.0);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 25.0);
    EXPECT_THAT(Calls("STARTANIMCOLOR").size(), 2u);
    c.AID_1_420 = QelData(200.0);
    Pass(1000);
    EXPECT_LT(c.medicCounter.GetDoubleValue(), 10.0);
    c.AID_1_353 = QelData(90.0);
    c.medicCounter = QelData(0.0);
    Pass(1000);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 90.0);  // never abates on its own
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 10.0);
}

TEST_F(animal_log_Evolution, IllnessIsCaughtFromAnIllCreatureNearBy) {
    auto& sick = host.CreateObject("sick", 3);
    sick.attributes[aid::AID_1_353] = QelData(60.0);
    sick.attributes[aid::AID_1_538] = QelData(12.0);
    c.AID_1_353 = QelData(0.0);
    c.AID_1_539 = QelData(0.0);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(sick); });
    Pass(0);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 60.0);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 12.0);
    // The creature's own illness is not caught again.
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(e.object()); });
    Pass(0);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 12.0);
}

TEST_F(animal_log_Evolution, EmissiveEyesUseTheirOwnChannel) {
    c.AID_4_353.PileClear();
    for (double part : {8.0, 7.0, 5.0}) c.AID_4_353.PileAppend(QelData(part));
    c.tempValue4 = QelData(1.0);
    c.tempValue5 = QelData(2.0);
    c.tempValue6 = QelData(3.0);
    host.RunIndex(e, C::kColorEmissiveYeux);
    EXPECT_THAT(Calls("STARTANIMCOLOR"), ElementsAre(HasSubstr(", 7, 0, 2, empty, empty, empty, empty, empty, 1, 2, 3, 100, 100"),
                                                     HasSubstr(", 5, 0, 2, ")));
}

}  // namespace
