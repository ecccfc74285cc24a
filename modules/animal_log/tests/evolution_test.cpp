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

// Each test sets the creature's attributes by hand, lets virtual time pass, runs one evolution
// pass and reads back either the attributes or the trace of engine calls. Tests that need the
// arithmetic let EVOLUTION compute; tests that need the arguments replace it with a recorder
// through SetAnswer, and then no drift moves a value. Passing 0 ms runs the script's logic without
// letting anything drift.
class animal_log_Evolution : public ::testing::Test {
protected:
    // The order of these three members matters: Make() uses host while e is being initialised, and
    // c is taken from e, so each needs the one above it to exist already.
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());

    // The trace is cleared last, so a test sees only the calls made by its own passes and not
    // those of creation and activation.
    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Activate(el, 7);
        // Pass() advances the clock, so these managers' timers are stopped first; otherwise their
        // scripts could run in the middle of a test and alter attributes or add calls.
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        host.ClearTrace();
        return el;
    }
    // Keeps the traced calls of this element whose text begins with the name and an opening
    // parenthesis. The parenthesis stops a longer name with the same beginning from matching, and
    // rfind with position 0 tests the start of the string only.
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // The clock moves first and the evolution entry is then run directly, so the pass sees the
    // whole of ms as elapsed time: 100000 ms makes 100 units for the rates.
    void Pass(int64_t ms) {
        host.Advance(ms);
        host.RunIndex(e, C::kEvolutionInterne);
    }
};

// The expected values are start plus or minus rate times elapsed units, stopping at the target.
// With 100 units, AID_1_327 loses 0.5 * 100 and goes from 100 to 50, while AID_1_348 gains 0.2 *
// 100 and lands exactly on its target of 30.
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
    // The reserve falls toward 0 at 0.0069444 a unit, which is 0.69444 over 100 units.
    EXPECT_NEAR(c.AID_1_418.GetDoubleValue(), 60 - 0.69444, 1e-9);
    // AID_1_345 is the mean of the three reserves after they have drifted. The third is 0 here, so
    // it is left out of the sum, but the divisor remains 3.
    EXPECT_NEAR(c.AID_1_345.GetDoubleValue(), (c.AID_1_418.GetDoubleValue() + c.AID_1_419.GetDoubleValue()) / 3, 1e-9);
    // The first of these passes would take 50 down to 0 if the drift overshot; the value has to
    // stop at 20 and stay there through the other nine.
    for (int i = 0; i < 10; ++i) Pass(100000);
    EXPECT_DOUBLE_EQ(c.AID_1_327.GetDoubleValue(), 20.0);
    Pass(0);  // no time: nothing moves
    EXPECT_DOUBLE_EQ(c.AID_1_327.GetDoubleValue(), 20.0);
}

TEST_F(animal_log_Evolution, EveryDriftHasItsOwnValueTargetAndRateInItsPlace) {
    // Distinct values everywhere, so that a swapped attribute, target or rate shows.
    struct Drift {
        // Pointers to members let one table name both the attribute that drifts and the attribute
        // that holds its target, so the same loop can set up and check every row.
        QelData C::*value;
        double start;
        QelData C::*target;  // null: the number below
        double to, rate;
    };
    // The rows stand in the order in which the pass makes its EVOLUTION calls, since call i is
    // compared with row i; a new drift has to be inserted at its own position. The tiredness rate
    // is 0.005 * (1 - 30 / 150) = 0.004, with 30 taken from AID_2_371, which the row above sets as
    // a target, and not from the 68 in AID_1_371.
    const Drift drifts[] = {
        {&C::AID_1_418, 61, nullptr, 0, 0.0069444}, {&C::AID_1_419, 62, nullptr, 0, 0.0069444},
        {&C::AID_1_420, 63, nullptr, 0, 0.0069444}, {&C::AID_1_383, 64, nullptr, 0, 0.006944},
        {&C::AID_1_375, 65, nullptr, 0, 0.00139},   {&C::AID_1_312, 66, nullptr, 0, 0.00139},
        {&C::AID_1_347, 67, &C::AID_2_347, 11, 0.006944}, {&C::AID_1_371, 68, &C::AID_2_371, 30, 0.006944},
        {&C::AID_1_346, 69, nullptr, 100, 0.005 * (1 - 30.0 / 150)},
        {&C::AID_1_333, 70, &C::AID_2_333, 13, 0.006944}, {&C::AID_1_344, 71, &C::AID_2_344, 14, 0.002},
        {&C::AID_1_348, 72, &C::AID_2_348, 15, 0.2},  {&C::AID_1_362, 73, &C::AID_2_362, 16, 0.2},
        {&C::AID_1_365, 74, &C::AID_2_365, 17, 0.2},  {&C::AID_1_334, 75, &C::AID_2_334, 18, 0.2},
        {&C::AID_1_385, 76, &C::AID_2_385, 19, 0.2},  {&C::AID_1_339, 77, &C::AID_2_339, 20, 0.2},
        {&C::AID_1_283, 78, &C::AID_2_283, 21, 0.2},  {&C::AID_1_382, 79, &C::AID_2_382, 22, 0.2},
        {&C::AID_1_327, 80, &C::AID_2_327, 23, 0.5},
    };
    for (const Drift& d : drifts) {
        c.*d.value = QelData(d.start);
        if (d.target) c.*d.target = QelData(d.to);
    }
    // Posture 0 selects the rising form of the tiredness drift, and illness 0 adds no drifts of
    // its own, so the pass makes just the calls in the table.
    c.AID_1_56 = QelData(0.0);
    c.AID_1_353 = QelData(0.0);
    // Well-being is then the hunger level, 62: it pulls nothing along.
    c.AID_2_345 = QelData(1.0);
    // With these weights at 0 only AID_2_345 counts, and the mean of 61, 62 and 63 lies far above
    // the 20 below which mood and tiredness are dragged along.
    for (QelData* w : {&c.AID_2_383, &c.AID_2_375, &c.AID_2_372, &c.AID_2_330, &c.AID_2_332, &c.AID_2_381})
        *w = QelData(0.0);
    struct Seen {
        double value, elapsed, two, rate, target, five, six;
    };
    std::vector<Seen> seen;
    // The answer only records its arguments and writes nothing back, so each attribute still holds
    // its start value when it is compared below.
    host.SetAnswer("EVOLUTION", [&](qel::engine::LpiCall& call) {
        seen.push_back({call[0].GetDoubleValue(), call[1].GetDoubleValue(), call[2].GetDoubleValue(),
                        call[3].GetDoubleValue(), call[4].GetDoubleValue(), call[5].GetDoubleValue(),
                        call[6].GetDoubleValue()});
    });
    Pass(4000);
    // The time since the last pass, in seconds, and the time of this one for the next.
    EXPECT_THAT(host.callArgsOf(e, "DTEMPS"), ElementsAre(qel::test::Like("DTEMPS(1, ?, %)")));
    EXPECT_THAT(host.callNames(&e), ::testing::IsSupersetOf({"DTEMPS", "TIME"}));
    // A fatal check, because the loop below indexes drifts by the number of calls seen and would
    // run past the table if there were more.
    ASSERT_EQ(seen.size(), std::size(drifts));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].value, drifts[i].start) << "drift " << i + 1;
        // The same elapsed time has to reach every drift of the pass, namely the one left in the
        // elapsedTime member.
        EXPECT_EQ(seen[i].elapsed, c.elapsedTime.GetDoubleValue()) << "drift " << i + 1;
        EXPECT_EQ(seen[i].two, 2.0) << "drift " << i + 1;
        EXPECT_EQ(seen[i].rate, drifts[i].rate) << "drift " << i + 1;  // 0.006944 for thirst, not 0.0069444
        EXPECT_EQ(seen[i].target, drifts[i].to) << "drift " << i + 1;
        EXPECT_EQ(seen[i].five, 0.0) << "drift " << i + 1;
        EXPECT_EQ(seen[i].six, 0.0) << "drift " << i + 1;
    }
    // Without this, an elapsed time of 0 on both sides would satisfy the comparisons in the loop.
    EXPECT_GT(c.elapsedTime.GetDoubleValue(), 0.0);
}

// Over 100 units, posture 0 raises tiredness by 0.005 * (1 - stamina / 150) a unit: 0.5 at stamina
// 0 and nothing at 150. Postures 1 and 2 lower it, at stamina 100 by 30 and by 6, and posture 3
// leaves it alone. The row with 1.9 shows that a posture between whole numbers is accepted too.
TEST_F(animal_log_Evolution, TirednessRisesStandingAndFallsLyingOrSeated) {
    const struct {
        double posture, stamina, start, after;
    } cases[] = {{0, 0, 50, 50.5}, {0, 150, 50, 50}, {1.9, 0, 50, 40}, {1, 100, 50, 20}, {2, 100, 50, 44}, {3, 0, 50, 50}};
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(k.posture);
        c.AID_2_371 = QelData(k.stamina);
        // Value and target are made equal so that stamina itself does not drift during the pass
        // and the rate stays the one the row was worked out for.
        c.AID_1_371 = QelData(k.stamina);
        c.AID_1_346 = QelData(k.start);
        // Well-being high enough not to pull tiredness along.
        for (QelData* n : {&c.AID_1_345, &c.AID_1_383, &c.AID_1_375, &c.AID_1_372, &c.AID_1_330, &c.AID_1_332,
                           &c.AID_1_381})
            *n = QelData(90.0);
        // AID_1_345 is recomputed from these three reserves in the pass, so setting it alone would
        // not keep it high.
        c.AID_1_418 = c.AID_1_419 = c.AID_1_420 = QelData(90.0);
        c.AID_2_345 = QelData(1.0);
        Pass(100000);
        EXPECT_NEAR(c.AID_1_346.GetDoubleValue(), k.after, 1e-9) << k.posture << "/" << k.stamina;
    }
}

// Well-being is the sum of the weights divided by the sum of weight / (need + 0.01). Here the
// hunger level is 40 and AID_1_383 is 80, both with weight 1, which gives about 53.34, below the
// plain mean of 60. The needs with weight 0 do not count whatever their value.
TEST_F(animal_log_Evolution, WellBeingIsTheWeightedHarmonicMeanOfTheNeeds) {
    c.AID_1_418 = c.AID_1_419 = c.AID_1_420 = QelData(40.0);
    c.AID_1_383 = QelData(80.0);
    c.AID_1_375 = QelData(50.0);
    c.AID_1_372 = c.AID_1_330 = c.AID_1_332 = c.AID_1_381 = QelData(60.0);
    c.AID_2_345 = c.AID_2_383 = QelData(1.0);
    c.AID_2_375 = c.AID_2_372 = c.AID_2_330 = c.AID_2_332 = c.AID_2_381 = QelData(0.0);
    // No time passes, so the needs enter the formula exactly as they were set.
    Pass(0);
    EXPECT_NEAR(c.AID_1_366.GetDoubleValue(), 2.0 / (1 / 40.01 + 1 / 80.01), 1e-9);
    // An empty need pulls well-being down, and with it mood and tiredness.
    c.AID_1_383 = QelData(0.0);
    c.AID_1_348 = QelData(50.0);
    c.AID_1_346 = QelData(10.0);
    c.AID_1_56 = QelData(3.0);
    // The empty need contributes 1 / 0.01 = 100 to the divisor, so well-being falls to about 0.02;
    // the added 0.01 is what keeps this from being a division by zero. Tiredness then rises by 1 a
    // unit toward 100 less the well-being, from 10 to 20 in 10 units.
    Pass(10000);
    EXPECT_LT(c.AID_1_366.GetDoubleValue(), 1.0);
    EXPECT_NEAR(c.AID_1_348.GetDoubleValue(), 38.0, 1e-9);  // 2 toward its rest, 10 toward well-being
    EXPECT_NEAR(c.AID_1_346.GetDoubleValue(), 20.0, 1e-9);
    // No weights at all: well-being keeps its value.
    c.AID_2_345 = c.AID_2_383 = QelData(0.0);
    // With all the weights 0 the mean would be 0 / 0. The odd value 33 shows that the previous
    // result is kept rather than replaced by a default.
    c.AID_1_366 = QelData(33.0);
    Pass(0);
    EXPECT_EQ(c.AID_1_366.GetDoubleValue(), 33.0);
}

// Low well-being drags mood and tiredness along only below 20 (weights of 0 keep the well-being set).
TEST_F(animal_log_Evolution, OnlyWellBeingBelow20DragsMoodAndTirednessAlong) {
    // Mood starts at 50 and loses 2 to its ordinary drift, giving 48; below 20 it loses another
    // 10, giving 38. The limit itself is tested from both sides, 20 and 19.99. In the last row
    // tiredness goes from 89.5 to 90 and stops there, although 10 units would allow 99.5.
    const struct {
        double wellBeing, mood, tirednessBefore, tiredness;
    } cases[] = {{20, 48, 10, 10}, {19.99, 38, 10, 20},
                 // Tiredness is only raised toward 100 less the well-being, never lowered to it.
                 {10, 38, 95, 95}, {10, 38, 89.5, 90}};
    for (const auto& k : cases) {
        for (QelData* w : {&c.AID_2_345, &c.AID_2_383, &c.AID_2_375, &c.AID_2_372, &c.AID_2_330, &c.AID_2_332, &c.AID_2_381})
            *w = QelData(0.0);
        c.AID_1_366 = QelData(k.wellBeing);
        c.AID_1_348 = QelData(50.0);
        c.AID_1_346 = QelData(k.tirednessBefore);
        c.AID_1_56 = QelData(3.0);  // a posture that leaves tiredness alone
        Pass(10000);
        EXPECT_EQ(c.AID_1_366.GetDoubleValue(), k.wellBeing);
        EXPECT_NEAR(c.AID_1_348.GetDoubleValue(), k.mood, 1e-9) << k.wellBeing;
        EXPECT_NEAR(c.AID_1_346.GetDoubleValue(), k.tiredness, 1e-9) << k.wellBeing;
    }
}

TEST_F(animal_log_Evolution, MildIllnessColoursTheHeadAndHealsBackToHealthyColours) {
    c.AID_4_353.PileClear();
    // The pile names the body parts to colour, and their order is the rule: the first is used for
    // the head and the next two for the eyes, as the calls checked below show.
    for (double part : {28.0, 27.0, 24.0}) c.AID_4_353.PileAppend(QelData(part));
    c.AID_1_353 = QelData(10.5);
    c.medicCounter = QelData(1.0);
    c.AID_1_362 = QelData(0.0);
    // The load falls by 0.1 a unit for this illness, so 5 units take it from 1 to 0.5 and the
    // creature is still ill after the first pass.
    Pass(5000);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 30.0);
    EXPECT_NEAR(c.medicCounter.GetDoubleValue(), 0.5, 1e-9);
    EXPECT_THAT(Calls("STARTANIMCOLOR"),
                ElementsAre(HasSubstr("(@cr, 0, 28, 0, 4, empty, empty, empty, empty, empty, 0, 100, 0, 100, 3, 2, 1, 1")));
    host.ClearTrace();
    Pass(5000);
    // The second 5 units use up the remaining 0.5. Reaching 0 ends the illness within the same
    // pass, which also puts AID_1_375 back from 30 to 100.
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 100.0);
    const auto colours = Calls("STARTANIMCOLOR");
    // Fatal, since the loops below read colours[1] to colours[5].
    ASSERT_EQ(colours.size(), 6u);  // the illness colour once more, then the five healthy ones
    // Each part and channel back to black, the eyes' diffuse colour at 100, the rest at 0.
    const char* healthy[] = {", 28, 0, 4, ", ", 27, 0, 1, ", ", 24, 0, 1, ", ", 27, 0, 2, ", ", 24, 0, 2, "};
    const char* fifth[] = {"0", "100", "100", "0", "0"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_THAT(colours[i + 1], HasSubstr(std::string(healthy[i]) + "empty, empty, empty, empty, empty, 0, 0, 0, 100, " +
                                              fifth[i] + ", 2, 1, 1, "))
            << i;
    // Each call is handed the handle the one before it gave back, from one method to the next.
    for (size_t i = 1; i < colours.size(); ++i) {
        // The trace shows what a call wrote into its argument 18 after the marker "[18]=". The
        // marker is five characters long, so the digits of the handle begin at back + 5 and end at
        // the first character that is not a digit.
        const size_t back = colours[i - 1].find("[18]=");
        // Has to stop the test here: adding 5 to npos would wrap round and the next line would cut
        // out unrelated text.
        ASSERT_NE(back, std::string::npos) << i;
        const std::string handle = colours[i - 1].substr(back + 5, colours[i - 1].find_first_not_of("0123456789", back + 5) - back - 5);
        EXPECT_THAT(colours[i], HasSubstr(", 2, 1, 1, " + handle + ", empty)")) << i;
    }
}

// For an illness of 60 the load falls only while the third reserve is above 80. At exactly 80 it
// stays at 10 even after 10 units, whereas with 200 a single unit is enough to lower it.
TEST_F(animal_log_Evolution, StomachIllnessAbatesOnlyWithAFullThirdReserve) {
    c.AID_1_353 = QelData(60.0);
    c.medicCounter = QelData(10.0);
    c.AID_1_420 = QelData(80.0);
    Pass(10000);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 10.0);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 25.0);
    // Two calls, one for each eye; the head is not coloured at this stage.
    EXPECT_THAT(Calls("STARTANIMCOLOR").size(), 2u);
    c.AID_1_420 = QelData(200.0);
    Pass(1000);
    EXPECT_LT(c.medicCounter.GetDoubleValue(), 10.0);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 60.0);
    // Once the load is gone the creature is well again: the eyes' illness colour, then the five
    // healthy ones, the head's first.
    c.medicCounter = QelData(0.5);
    // Clearing the trace leaves only the calls of the healing pass, so the list below can be
    // compared as a complete sequence.
    host.ClearTrace();
    Pass(1000);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 100.0);
    std::vector<std::string> parts;
    // Cutting at the first ", empty" keeps the part and channel numbers and drops the colours and
    // handles, which are not what this check is about.
    for (const std::string& call : host.callArgsOf(e, "STARTANIMCOLOR"))
        parts.push_back(call.substr(0, call.find(", empty")));
    EXPECT_THAT(parts, ElementsAre("STARTANIMCOLOR(@cr, 0, 27, 0, 1", "STARTANIMCOLOR(@cr, 0, 24, 0, 1",
                                   "STARTANIMCOLOR(@cr, 0, 28, 0, 4", "STARTANIMCOLOR(@cr, 0, 27, 0, 1",
                                   "STARTANIMCOLOR(@cr, 0, 24, 0, 1", "STARTANIMCOLOR(@cr, 0, 27, 0, 2",
                                   "STARTANIMCOLOR(@cr, 0, 24, 0, 2"));
    c.AID_1_353 = QelData(90.0);
    // A load of 0 would end the milder illnesses; at 90 the illness must remain all the same.
    c.medicCounter = QelData(0.0);
    host.ClearTrace();
    Pass(1000);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 90.0);  // never abates on its own
    EXPECT_EQ(c.AID_1_375.GetDoubleValue(), 10.0);
    // The gravest stage greys the head.
    EXPECT_THAT(Calls("STARTANIMCOLOR"), Contains(HasSubstr(", empty, empty, empty, empty, empty, 0.8, 0.8, 0.8, ")));
}

TEST_F(animal_log_Evolution, EachIllnessDriftsItsOwnValuesAndShowsItsColour) {
    // Every value distinct, so that a swapped value, target or rate shows; well-being stays high.
    c.AID_4_353.PileClear();
    for (double part : {28.0, 27.0, 24.0}) c.AID_4_353.PileAppend(QelData(part));
    c.AID_2_345 = QelData(1.0);
    for (QelData* w : {&c.AID_2_383, &c.AID_2_375, &c.AID_2_372, &c.AID_2_330, &c.AID_2_332, &c.AID_2_381})
        *w = QelData(0.0);
    // With the third reserve between 60 and 90 the hunger level lies between 60 and 70, so
    // well-being cannot fall below 20 and drag mood or tiredness along.
    c.AID_1_418 = QelData(60.0);
    c.AID_1_419 = QelData(60.0);
    c.AID_1_56 = QelData(0.0);
    // Argument 11 receives the creature found. Answering with no object keeps contagion from
    // changing the illness or the load in the middle of a case.
    host.SetAnswer("REQUET2", [](qel::engine::LpiCall& call) { call[11] = C::NoObject(); });
    struct Seen {
        double value, rate, target;
        // Lets whole vectors of drifts be compared at once below; the comparison is exact in all
        // three numbers.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Since nothing is written back, the illness drifts still see the values set for the case,
    // such as 41, 43 and 45, although the twenty ordinary drifts ran before them.
    host.SetAnswer("EVOLUTION", [&](qel::engine::LpiCall& call) {
        seen.push_back({call[0].GetDoubleValue(), call[3].GetDoubleValue(), call[4].GetDoubleValue()});
    });
    // For illness 60 the rate at which the load of 7 falls is 0.04 for each point of the third
    // reserve above 80: 0.4 at 90, 0.04 at 81, and no call at all at 80. Illness 90 has no drift
    // of the load, only tiredness going toward 99.
    const struct {
        double illness, third;
        std::vector<Seen> drifts;  // those of the illness, after the twenty of every pass
        std::vector<std::string> colours;
    } cases[] = {
        {10, 60, {{41, 2, 7}, {7, 0.1, 0}}, {"STARTANIMCOLOR(@cr, 0, 28, 0, 4, empty, empty, empty, empty, empty, 0, 100, 0, 100, 3, 2, 1, 1, "}},
        {60, 90, {{43, 1, 0}, {7, 0.4, 0}},
         {"STARTANIMCOLOR(@cr, 0, 27, 0, 1, empty, empty, empty, empty, empty, 20, 20, 20, 100, 100, 2, 1, 1, ",
          "STARTANIMCOLOR(@cr, 0, 24, 0, 1, empty, empty, empty, empty, empty, 20, 20, 20, 100, 100, 2, 1, 1, "}},
        {60, 80, {{43, 1, 0}}, {"STARTANIMCOLOR(@cr, 0, 27, 0, 1, ", "STARTANIMCOLOR(@cr, 0, 24, 0, 1, "}},
        {60, 81, {{43, 1, 0}, {7, 0.04, 0}}, {"STARTANIMCOLOR(@cr, 0, 27, 0, 1, ", "STARTANIMCOLOR(@cr, 0, 24, 0, 1, "}},
        {90, 60, {{45, 0.2, 99}},
         {"STARTANIMCOLOR(@cr, 0, 28, 0, 4, empty, empty, empty, empty, empty, 0.8, 0.8, 0.8, 100, 3, 2, 1, 1, "}},
    };
    for (const auto& k : cases) {
        c.AID_1_353 = QelData(k.illness);
        c.AID_1_420 = QelData(k.third);
        c.medicCounter = QelData(7.0);
        c.AID_1_362 = QelData(41.0);
        c.AID_1_394 = QelData(43.0);
        c.AID_1_346 = QelData(45.0);
        seen.clear();
        host.ClearTrace();
        Pass(1000);
        // Fatal, because the next line starts reading at the twenty-first call.
        ASSERT_EQ(seen.size(), 20 + k.drifts.size()) << k.illness;
        EXPECT_EQ(std::vector<Seen>(seen.begin() + 20, seen.end()), k.drifts) << k.illness << "/" << k.third;
        const auto colours = Calls("STARTANIMCOLOR");
        ASSERT_EQ(colours.size(), k.colours.size()) << k.illness;
        // Only the beginning is compared, as the handle further on changes from call to call.
        for (size_t i = 0; i < colours.size(); ++i) EXPECT_THAT(colours[i], ::testing::StartsWith(k.colours[i])) << k.illness;
    }
}

TEST_F(animal_log_Evolution, IllnessIsCaughtFromAnIllCreatureNearBy) {
    // The other creature carries the two values that the contagion reads: its illness, 60, and the
    // amount it passes on, 12.
    auto& sick = host.CreateObject("sick", 3);
    sick.attributes[aid::AID_1_353] = QelData(60.0);
    sick.attributes[aid::AID_1_538] = QelData(12.0);
    c.AID_1_353 = QelData(0.0);
    c.AID_1_539 = QelData(0.0);
    // Starts at 5 so that the 0 expected below must have been written by the pass.
    c.tempValue9 = QelData(5.0);
    QelData found = Obj(sick);
    // The answer refers to the variable found and does not copy it, so the test can change later
    // what the query gives by assigning to found.
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = found; });
    // No time passes, so the load just caught cannot abate before it is checked.
    Pass(0);
    // The query: creatures of the kind at 421 within 500 whose illness is above 0 (code 3).
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith(
                                      "REQUET2(id#421, 500, aid:0x10161, 3, 0, 0, empty, 0, empty, 1, empty, ")));
    // Catching (mode 2) with the other's illness and amount, flag 0.
    EXPECT_EQ(c.tempValue7.GetDoubleValue(), 60.0);
    EXPECT_EQ(c.medicAmount.GetDoubleValue(), 12.0);
    EXPECT_EQ(c.medicMode.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.tempValue9.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 60.0);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 12.0);
    // The same illness again: the load grows.
    Pass(0);
    // A second contact with the same illness adds its amount, 12 + 12, instead of setting the load
    // anew.
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 24.0);
    // Nobody ill within range: nothing is caught and the arguments stay.
    found = C::NoObject();
    // The 7 is a mark: if the pass handed over any arguments for catching, it would be overwritten
    // with 2.
    c.medicMode = QelData(7.0);
    Pass(0);
    EXPECT_EQ(c.medicMode.GetDoubleValue(), 7.0);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 24.0);
}

TEST_F(animal_log_Evolution, ContagionRunsWhateverElementTheQueryGivesTheCreatureItselfIncluded) {
    c.AID_1_353 = QelData(30.0);  // an illness without course of its own here
    // Both arguments are set to 0 first, so the 2 and the 30 below can only come from this pass.
    c.medicMode = QelData(0.0);
    c.tempValue7 = QelData(0.0);
    // The query is answered with the creature itself, so its own illness is handed over as the one
    // to catch, and it stays at 30.
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(e.object()); });
    Pass(0);
    EXPECT_EQ(c.medicMode.GetDoubleValue(), 2.0);  // EvoMedik was handed the catching mode
    EXPECT_EQ(c.tempValue7.GetDoubleValue(), 30.0);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 30.0);
}

TEST_F(animal_log_Evolution, EmissiveEyesUseTheirOwnChannel) {
    c.AID_4_353.PileClear();
    for (double part : {8.0, 7.0, 5.0}) c.AID_4_353.PileAppend(QelData(part));
    // The method takes its colour from these three members, not from parameters; they appear in
    // the calls as 1, 2, 3 in this order.
    c.tempValue4 = QelData(1.0);
    c.tempValue5 = QelData(2.0);
    c.tempValue6 = QelData(3.0);
    // Run on its own, without an evolution pass. The first part, 8, gets no call; 7 and 5 are
    // coloured on channel 2, where the illness colours of the eyes use channel 1.
    host.RunIndex(e, C::kColorEmissiveYeux);
    EXPECT_THAT(host.callArgsOf(e, "STARTANIMCOLOR"),
                ElementsAre(qel::test::Like("STARTANIMCOLOR(@cr, 0, 7, 0, 2, empty, empty, empty, empty, empty, 1, 2, 3, 100, 100, 2, 1, 1, %, empty)"),
                            qel::test::Like("STARTANIMCOLOR(@cr, 0, 5, 0, 2, empty, empty, empty, empty, empty, 1, 2, 3, 100, 100, 2, 1, 1, %, empty)")));
}

}  // namespace
