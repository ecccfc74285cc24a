// Walking to places, fleeing, turning, the walk supervision and the ghost collision test.
#include <cmath>
#include <sstream>
#include <string>

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "draws.h"
#include "running.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

std::string IdText(int32_t index) { return "id#" + std::to_string(index); }
using qel::test::Obj;
QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }

class animal_log_Move : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());

    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Activate(el, 7);
        // The mind's timers are not under test here.
        host.StopTimers(el, static_cast<uint32_t>(Host::id(C::kdialoguemngr)));
        host.StopTimers(el, static_cast<uint32_t>(Host::id(C::kInitiativeMgr)));
        host.StopTimers(el, static_cast<uint32_t>(Host::id(C::kActiviteMngr)));
        host.RunIndex(el, C::krandomize);
        host.ClearTrace();
        return el;
    }
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
};

TEST_F(animal_log_Move, WalkAnimationFollowsTirednessAndChance) {
    const struct {
        double tiredness, species, drawLow, drawHigh;
        int32_t offset;  // in the species block: 1 walk, 6 tired, 9 run
    } cases[] = {{71, 92, 50, 50.01, 6}, {70, 92, 50, 50.01, 9}, {70, 92, 49.99, 50, 1}, {10, 89, 50, 50.01, 1},
                 {10, 90, 50, 50.01, 9}};
    auto& den = host.CreateObject("den", 3);
    for (const auto& k : cases) {
        c.AID_1_346 = QelData(k.tiredness);
        c.AID_2_306 = QelData(k.species);
        c.goDestination = Obj(den);
        c.goAnimation = C::NoId();
        animal_test::SeedFor({{k.drawLow, k.drawHigh}});
        host.RunIndex(e, C::kAller);
        EXPECT_TRUE(c.moveAnimation == Id(C::kGromBlock + k.offset)) << k.tiredness << "/" << k.drawLow;
        EXPECT_TRUE(c.goAnimation == C::NoId());
        host.RunIndex(e, C::kSortieDexAller);
    }
    // The walk's pile entry is rounded down by the script itself, not through the engine.
    EXPECT_THAT(Calls("FLOOR"), IsEmpty());
}

TEST_F(animal_log_Move, GoingToAGivenPlaceSetsOffUnderSupervision) {
    auto& den = host.CreateObject("den", 3);
    c.goDestination = Obj(den);
    c.goAnimation = Id(C::kGromBlock + 3);
    host.RunIndex(e, C::kAller);
    EXPECT_THAT(Calls("REQUET2"), IsEmpty());
    EXPECT_THAT(Calls("STARTDEX"),
                ElementsAre(HasSubstr("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @den + dex:0x90107 + " +
                                      IdText(C::kGromBlock + 3) + "), 0, " + IdText(C::kSortieDexAller))));
    EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
    EXPECT_TRUE(c.callbackKey == Id(C::kPiloteDex));
    EXPECT_TRUE(c.moveAnimation == Id(C::kGromBlock + 3));
    EXPECT_TRUE(c.pilotMoveHandle == c.moveHandle);
    EXPECT_FALSE(c.moveHandle == QelData(0.0));
    EXPECT_THAT(Calls("STARTLOGIC"), ElementsAre(HasSubstr("(" + IdText(C::kPiloteDex) + ", 1000, -1, ")));
    EXPECT_EQ(c.pilotTick.GetDoubleValue(), -1.0);
    EXPECT_TRUE(c.goDestination == Obj(den));
}

TEST_F(animal_log_Move, GoingWithoutADestinationFails) {
    c.goDestination = C::NoObject();
    c.goDestinationKind = C::NoId();
    host.RunIndex(e, C::kAller);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls("STARTDEX"), IsEmpty());
    EXPECT_THAT(Calls("REQUET2"), IsEmpty());
    // A kind that the query does not find fails as well.
    c.goDestinationKind = QelData(77, IDT_KID);
    host.RunIndex(e, C::kAller);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(HasSubstr("(kid:0x4D, 2000, empty, 0, 0, 0, empty, 0, empty, 1, empty")));
    EXPECT_THAT(Calls("STARTDEX"), IsEmpty());
    // One that it finds is gone to.
    auto& den = host.CreateObject("den", 3);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(den); });
    host.ClearTrace();
    host.RunIndex(e, C::kAller);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
    EXPECT_TRUE(c.goDestination == Obj(den));
    EXPECT_THAT(Calls("STARTDEX"), ElementsAre(HasSubstr(" + @den + ")));
}

TEST_F(animal_log_Move, SupervisionStopsAStalledWalkAndTheEndFreesEverything) {
    auto& den = host.CreateObject("den", 3);
    c.goDestination = Obj(den);
    c.goAnimation = Id(C::kGromBlock + 1);  // the ordinary walk: 22 a second expected
    host.RunIndex(e, C::kAller);
    host.Advance(1000);  // first run: expected speed only
    EXPECT_EQ(c.pilotExpectedSpeed.GetDoubleValue(), 22.0);
    EXPECT_EQ(c.pilotMinStep.GetDoubleValue(), 11.0);
    EXPECT_EQ(c.pilotBlock.GetDoubleValue(), 0.0);
    host.MoveObject(e.object(), 11, 0, 0);  // exactly the least step: still moving
    host.Advance(1000);
    EXPECT_EQ(c.pilotBlock.GetDoubleValue(), 0.0);
    host.MoveObject(e.object(), 20, 0, 0);  // 9: stalled
    host.ClearTrace();
    host.Advance(1000);
    EXPECT_EQ(c.pilotBlock.GetDoubleValue(), 1.0);
    EXPECT_EQ(Calls("STOPDEX").size(), 1u);
    // The end of the displacement stopped the supervision and freed the handles.
    EXPECT_FALSE(host.TimerPending(e, static_cast<uint32_t>(Host::id(C::kPiloteDex))));
    EXPECT_EQ(c.moveHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.moveAnimation == C::NoId());
    EXPECT_THAT(Calls("STARTANIM"), ElementsAre(HasSubstr("(no-id, 0.4, 0, 1, 1, 3")));
}

// Either end of a displacement frees every handle that may hold it and, standing, rests the body;
// only the walk's own end stops the pilot.
TEST_F(animal_log_Move, TheEndOfADisplacementFreesEveryHandle) {
    c.AID_4_542.PileClear();  // an animation in every entry
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    for (const int32_t end : {C::kSortieDexAller, C::kSortieDex}) {
        for (const auto& [posture, timer] : {std::pair{0.0, 66.0}, std::pair{2.0, 1.0}}) {
            c.handMoveHandle = QelData(1.0);
            c.initiativeMoveHandle = QelData(2.0);
            c.activityMoveHandle = QelData(3.0);
            c.moveHandle = QelData(4.0);
            c.pilotMoveHandle = QelData(5.0);
            c.pilotTimer = QelData(timer);
            c.AID_1_56 = QelData(posture);
            host.ClearTrace();
            host.RunIndex(e, end);
            for (const QelData* h : {&c.handMoveHandle, &c.initiativeMoveHandle, &c.activityMoveHandle, &c.moveHandle,
                                     &c.pilotMoveHandle})
                EXPECT_EQ(h->GetDoubleValue(), 0.0) << end << "/" << posture;
            const bool walk = end == C::kSortieDexAller;
            EXPECT_EQ(host.callArgsOf(e, "STOPLOGIC"),
                      walk ? std::vector<std::string>{"STOPLOGIC(" + host.Describe(QelData(timer)) + ")"} : std::vector<std::string>{})
                << end << "/" << timer;
            EXPECT_EQ(c.pilotTimer.IsEmpty(), walk) << end;
            if (posture == 0.0)
                EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                            ElementsAre(qel::test::Like("STARTANIM(501, 0.4, 0, 1, 1, 3, %, empty)")))
                    << end;
            else
                EXPECT_THAT(Calls("STARTANIM"), IsEmpty()) << end;
        }
    }
}

// Each run's step is measured on every axis from where the last run left the creature, and each
// check's speed from where the last check did, so a walk starting away from the origin counts too.
TEST_F(animal_log_Move, ThePilotMeasuresEveryAxisFromItsLastRunAndItsLastCheck) {
    auto& den = host.CreateObject("den", 3);
    const double start[3] = {100, 200, 300};
    const auto at = [&](int axis, double moved) {
        double p[3] = {start[0], start[1], start[2]};
        p[axis] += moved;
        host.MoveObject(e.object(), p[0], p[1], p[2]);
    };
    for (int axis = 0; axis < 3; ++axis) {
        // The ordinary walk, 11 a run at least: a first step of 9 stalls, and so does one after 11.
        for (const std::vector<double>& steps : {std::vector<double>{9}, std::vector<double>{11, 9}}) {
            at(axis, 0);
            c.goDestination = Obj(den);
            c.goAnimation = Id(C::kGromBlock + 1);
            host.RunIndex(e, C::kAller);
            host.Advance(1000);
            double moved = 0;
            for (size_t i = 0; i < steps.size(); ++i) {
                moved += steps[i];
                at(axis, moved);
                host.Advance(1000);
                EXPECT_EQ(c.pilotBlock.GetDoubleValue(), i + 1 == steps.size() ? 1.0 : 0.0) << axis << "/" << i;
            }
            EXPECT_EQ(c.moveHandle.GetDoubleValue(), 0.0) << axis;  // the stall ended the walk
        }
        // Running, 192 a second expected: fast up to the first check, slow up to the second.
        int headings = 0;
        host.SetAnswer("GETROTATIONANGLE", [&](qel::engine::LpiCall& call) { call[5] = QelData(headings++ == 0 ? 10.0 : 350.0); });
        at(axis, 0);
        c.goDestination = Obj(den);
        c.goAnimation = Id(C::kGromBlock + 9);
        host.RunIndex(e, C::kAller);
        host.Advance(1000);
        for (int run = 1; run <= 10; ++run) {
            at(axis, run <= 5 ? 240.0 * run : 1200 + 100.0 * (run - 5));
            host.Advance(1000);
            EXPECT_EQ(c.pilotBlock.GetDoubleValue(), run < 10 ? 0.0 : 5.0) << axis << "/" << run;
        }
        host.ClearAnswer("GETROTATIONANGLE");
    }
}

TEST_F(animal_log_Move, AWalkThatKeepsItsPaceIsPilotedToArrival) {
    auto& den = host.CreateObject("den", 3);
    host.MoveObject(den, 0, 0, 2000);
    c.goDestination = Obj(den);
    c.goAnimation = Id(C::kGromBlock + 1);  // walking: 22 a second expected
    host.RunIndex(e, C::kAller);
    const int32_t walk = static_cast<int32_t>(c.moveHandle.GetDoubleValue());
    for (int second = 1; second <= 12; ++second) {
        host.MoveObject(e.object(), 0, 0, 30.0 * second);
        host.Advance(1000);
        ASSERT_EQ(c.pilotBlock.GetDoubleValue(), 0.0) << second;
    }
    EXPECT_THAT(Calls("STOPDEX"), IsEmpty());
    host.Finish(walk);  // the engine reports the arrival
    EXPECT_EQ(c.moveHandle.GetDoubleValue(), 0.0);
    EXPECT_FALSE(host.TimerPending(e, static_cast<uint32_t>(Host::id(C::kPiloteDex))));
    EXPECT_TRUE(c.pilotTimer.IsEmpty());
}

TEST_F(animal_log_Move, FiveRunCheckFindsASlowWalkUnlessTheCreatureTurnedAbout) {
    const struct {
        double later;  // heading at the check; the walk starts at 10
        double verdict;
        double covered = 500;  // by the check, in five even runs
    } cases[] = {{190, 0}, {350, 5}, {160, 0}, {230, 5},
                 // A turn about is 150 to 210 either way.
                 {159.5, 5}, {220, 0}, {220.5, 5}, {-140, 0}, {-139.5, 5}, {-200, 0}, {-200.5, 5},
                 // Exactly the expected speed over the six seconds since the start is fast enough, just below not.
                 {350, 0, 192 * 6}, {350, 5, 192 * 6 - 1}};
    for (const auto& k : cases) {
        int headings = 0;
        host.SetAnswer("GETROTATIONANGLE", [&](qel::engine::LpiCall& call) {
            call[5] = QelData(headings++ == 0 ? 10.0 : k.later);
        });
        auto& den = host.CreateObject("den", 3);
        host.MoveObject(e.object(), 0, 0, 0);
        c.goDestination = Obj(den);
        c.goAnimation = Id(C::kGromBlock + 9);  // running: 192 a second expected, 96 a run at least
        host.ClearTrace();
        host.RunIndex(e, C::kAller);
        host.Advance(1000);
        for (int run = 1; run <= 5; ++run) {
            // Enough for each run; too slow for the expected speed unless said otherwise.
            host.MoveObject(e.object(), 0, 0, k.covered * run / 5);
            host.Advance(1000);
            if (run < 5) {
                EXPECT_EQ(c.pilotBlock.GetDoubleValue(), 0.0) << run;
            }
        }
        EXPECT_EQ(c.pilotBlock.GetDoubleValue(), k.verdict) << k.later;
        // The time since the last check, in seconds.
        EXPECT_THAT(host.callArgsOf(e, "DTEMPS"), ElementsAre(qel::test::Like("DTEMPS(1, ?, %)"))) << k.later;
        // The creature's own heading, at the first run and at the check.
        const auto heading = qel::test::Like("GETROTATIONANGLE(@cr, 0, 1, 0, 0, %)");
        EXPECT_THAT(host.callArgsOf(e, "GETROTATIONANGLE"), ElementsAre(heading, heading)) << k.later;
        host.RunIndex(e, C::kSortieDexAller);
    }
}

TEST_F(animal_log_Move, SearchedTargetIsReachedOrADoorIsAsked) {
    auto& bowl = host.CreateObject("bowl", 3);
    auto& door = host.CreateObject("door", 3);
    host.MoveObject(bowl, 500, 0, 0);
    c.searchTarget = Obj(bowl);
    c.searchKind = QelData(55, IDT_KID);  // a target given: the kind is not searched for
    c.searchStep = QelData(1.0);
    c.searchResult = QelData(0.0);
    c.AID_1_111 = QelData(100.0);
    host.RunIndex(e, C::kChercheAller);
    EXPECT_THAT(Calls("REQUET2"), IsEmpty());
    EXPECT_TRUE(c.searchTarget == Obj(bowl));
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 2.0);
    EXPECT_EQ(Calls("STARTDEX").size(), 1u);
    EXPECT_TRUE(c.searchWalkAnimation == C::NoId());
    // Blocked short of the target: a door near by is asked to open and the walk starts again.
    c.pilotBlock = QelData(1.0);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(door); });
    host.ClearTrace();
    host.RunIndex(e, C::kChercheAller);
    EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"), ElementsAre(qel::test::Like("GETDISTANCE(@cr, @bowl, %)")));
    // A door within 300, open, that the creature may pass.
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith(
                                      "REQUET2(" + IdText(C::kDoorKind) + ", 300, aid:0x101B1, 1, 1, 2, aid:0x101AA, 1, " +
                                      host.Describe(c.AID_1_293) + ", 1, empty, ")));
    EXPECT_EQ(door.attributes[aid::AID_ACTION].GetDoubleValue(), 7.0);
    EXPECT_TRUE(door.attributes[aid::AID_ACTION_ARG2] == Obj(e.object()));
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 0.0);
    host.RunIndex(e, C::kChercheAller);
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 2.0);
    // Blocked with no door near by: the search fails; not blocked and short of it, too.
    host.SetAnswer("REQUET2", [](qel::engine::LpiCall& call) { call[11] = QelData(SITID()); });
    for (const double blocked : {1.0, 0.0}) {
        c.pilotBlock = QelData(blocked);
        c.searchResult = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kChercheAller);
        EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0) << blocked;
        EXPECT_EQ(c.searchStep.GetDoubleValue(), 2.0) << blocked;
        EXPECT_EQ(Calls("REQUET2").size(), blocked == 1 ? 1u : 0u) << blocked;
    }
    // Just beyond the tolerance, and not blocked: short of it.
    c.searchResult = QelData(0.0);
    host.MoveObject(e.object(), 99.5, 0, 0);
    host.RunIndex(e, C::kChercheAller);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    c.searchResult = QelData(0.0);
    // Exactly at the tolerance counts as arrived.
    host.MoveObject(e.object(), 100, 0, 0);
    host.RunIndex(e, C::kChercheAller);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 1.0);
}

TEST_F(animal_log_Move, APilotWithNoTravelLeftStopsItsOwnTimer) {
    for (const double travel : {0.0, 5.0}) {
        c.pilotMoveHandle = QelData(travel);
        c.pilotTimer = QelData(66.0);
        c.pilotTick = QelData(3.0);
        host.ClearTrace();
        host.RunIndex(e, C::kPiloteDex);
        const auto stops = Calls("STOPLOGIC");
        EXPECT_EQ(std::count(stops.begin(), stops.end(), std::string("STOPLOGIC(66)")), travel == 0 ? 1 : 0) << travel;
    }
}

TEST_F(animal_log_Move, ThePilotCountsItsRunsFromOneToTen) {
    const struct {
        double before, after;
    } cases[] = {{-1, 0}, {0, 1}, {8, 9}, {9, 10}, {10, 1}};
    for (const auto& k : cases) {
        c.pilotMoveHandle = QelData(5.0);
        c.pilotTick = QelData(k.before);
        host.RunIndex(e, C::kPiloteDex);
        EXPECT_EQ(c.pilotTick.GetDoubleValue(), k.after) << k.before;
    }
}

TEST_F(animal_log_Move, TheExpectedSpeedFollowsTheWalksAnimation) {
    c.walkSpeed = QelData(22.0);
    c.runSpeed = QelData(33.0);
    c.tiredSpeed = QelData(11.0);
    // Entries 6, 16 and 11 of the animation pile: walk, run, tired; anything else walks. A pile
    // naming one animation for the walk and the run gives the walk's speed.
    const struct {
        int32_t entry, sameAs;  // the walk's animation; sameAs: entry 16 names it too (0: distinct)
        double speed;
    } cases[] = {{6, 0, 22}, {16, 0, 33}, {11, 0, 11}, {5, 0, 22}, {19, 0, 22}, {6, 6, 22}, {5, 5, 33}};
    for (const auto& k : cases) {
        c.AID_4_542.PileClear();
        for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + (i == 16 && k.sameAs ? k.sameAs : i)));
        c.moveAnimation = QelData(500.0 + k.entry);
        c.pilotMoveHandle = QelData(5.0);
        c.pilotTick = QelData(-1.0);
        host.RunIndex(e, C::kPiloteDex);
        EXPECT_EQ(c.pilotExpectedSpeed.GetDoubleValue(), k.speed) << k.entry << "/" << k.sameAs;
        EXPECT_EQ(c.pilotMinStep.GetDoubleValue(), k.speed / 2) << k.entry << "/" << k.sameAs;
    }
}

TEST_F(animal_log_Move, SearchFailsWithoutTargetOrForThePartnerKind) {
    // Neither a target nor a kind: nothing to search for.
    c.searchTarget = C::NoObject();
    c.searchKind = C::NoId();
    c.searchStep = QelData(1.0);
    c.searchResult = QelData(0.0);
    host.RunIndex(e, C::kChercheAller);
    EXPECT_THAT(Calls("REQUET2"), IsEmpty());
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    c.searchTarget = C::NoObject();
    c.searchKind = QelData(55, IDT_KID);
    c.searchFiltered = QelData(1.0);
    c.searchStep = QelData(1.0);
    c.searchResult = QelData(0.0);
    c.AID_1_293 = QelData(7.0);
    c.AID_2_451 = QelData(SITID{3, 4, 5});
    host.RunIndex(e, C::kChercheAller);
    // The creature's own first, then an unclaimed one; each within reach and not in its pocket.
    const std::string pocket = host.Describe(c.AID_2_451);
    EXPECT_THAT(Calls("REQUET2"),
                ElementsAre(::testing::StartsWith("REQUET2(kid:0x37, 0, aid:0x101EC, 1, 7, 1, aid:0x10166, 2, " + pocket +
                                                  ", 1, empty, "),
                            ::testing::StartsWith("REQUET2(kid:0x37, 0, aid:0x101AA, 1, 0, 1, aid:0x10166, 2, " + pocket +
                                                  ", 1, empty, ")));
    EXPECT_EQ(c.searchSecondTry.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    // Unfiltered: one query on the kind and the radius alone.
    c.searchFiltered = QelData(0.0);
    c.searchSecondTry = QelData(0.0);
    c.searchRadius = QelData(450.0);
    c.searchResult = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(e, C::kChercheAller);
    EXPECT_THAT(host.callArgsOf(e, "REQUET2"),
                ElementsAre(qel::test::Like("REQUET2(kid:0x37, 450, empty, 0, 0, 0, empty, 0, empty, 1, empty, %)")));
    EXPECT_EQ(c.searchSecondTry.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    c.searchStep = QelData(1.0);
    auto& den = host.CreateObject("den", Host::id(C::kPartnerKind));
    auto& cushion = host.CreateObject("cushion", 3);
    host.SetParent(cushion, &den);
    c.searchTarget = Obj(cushion);
    c.searchResult = QelData(0.0);
    host.RunIndex(e, C::kChercheAller);  // UPDATEPARENT records the den as the cushion's holder
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    c.searchStep = QelData(3.0);
    c.searchResult = QelData(0.0);
    host.RunIndex(e, C::kChercheAller);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
}

TEST_F(animal_log_Move, FleeingTurnsAwayAndRunsUnlessAlreadyMoving) {
    auto& wolf = host.CreateObject("wolf", 3);
    host.MoveObject(wolf, 0, 0, -100);  // straight behind: no turn needed
    c.targetObject = Obj(wolf);
    c.callbackKey = Id(C::kPiloteDex);  // as a walk's start leaves it
    host.RunIndex(e, C::kFuite);
    EXPECT_EQ(c.turnAngle.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls("STARTANIMROTATE"), IsEmpty());
    // The run ends as a walk does.
    EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                ElementsAre(qel::test::Like("STARTANIM(" + IdText(C::kGromBlock + 9) + ", 1, 0, 1, 5, 1, %, " +
                                            IdText(C::kSortieDexAller) + ")")));
    EXPECT_TRUE(c.moveAnimation == Id(C::kGromBlock + 9));
    host.MoveObject(wolf, 100, 0, 0);  // to the side: turn by -90
    c.moveAnimation = C::NoId();
    host.ClearTrace();
    host.RunIndex(e, C::kFuite);
    EXPECT_EQ(c.turnAngle.GetDoubleValue(), -90.0);
    EXPECT_EQ(Calls("STARTANIMROTATE").size(), 1u);
    EXPECT_THAT(Calls("STARTANIM"), IsEmpty());
    EXPECT_TRUE(c.moveAnimation == C::NoId());
}

TEST_F(animal_log_Move, FleeingTurnsByTheOppositeAngleWrappedOnlyBelowMinus180) {
    auto& wolf = host.CreateObject("wolf", 3);
    c.targetObject = Obj(wolf);
    const struct {
        double angle, turn;
    } cases[] = {{0, -180}, {-0.5, 179.5}, {-180, 0}, {179, -1}, {90, -90}, {-90, 90}, {-175, 5}, {-174.5, 5.5}};
    for (const auto& k : cases) {
        host.SetAnswer("GETROTATIONANGLE", [&](qel::engine::LpiCall& call) { call[5] = QelData(k.angle); });
        c.moveHandle = QelData(0.0);
        c.animHandle = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kFuite);
        EXPECT_EQ(c.turnAngle.GetDoubleValue(), k.turn) << k.angle;
        EXPECT_THAT(Calls("GETROTATIONANGLE"), ElementsAre(::testing::StartsWith("GETROTATIONANGLE(@wolf, 0, 1, 0, 0, ")));
        std::ostringstream turn;
        turn << k.turn;
        if (std::abs(k.turn) > 5) {
            EXPECT_THAT(host.callArgsOf(e, "STARTANIMROTATE"),
                        ElementsAre(qel::test::Like("STARTANIMROTATE(@cr, 0, 1, 0, " + turn.str() + ", 1, 0.2, 1, 1, %, empty)")))
                << k.angle;
        }
        if (std::abs(k.turn) > 5) {  // the turn's handle kept
            EXPECT_TRUE(animal_test::Running(host, c.animHandle, "STARTANIMROTATE")) << k.angle;
        }
        else
            EXPECT_THAT(Calls("STARTANIMROTATE"), IsEmpty()) << k.angle;
    }
}

TEST_F(animal_log_Move, TurningFacesTheTargetWithTheBodyOrTheHead) {
    // A distinct animation in every entry, where the species repeats some.
    c.AID_4_542.PileClear();
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    const std::string head42 = "542", body19 = "519";
    const struct {
        double x, z, anim, posture;
        const char* expect;  // first STARTANIM, or null for none
        bool rotate;
        std::string whole;   // that call, its handle kept and no end method
    } cases[] = {
        {100, 0, 2, 0, ", 2, 0, 0.5, 1, 1", false, "STARTANIM(" + head42 + ", 2, 0, 0.5, 1, 1, %, empty)"},  // 90 clamped: entry 42 to 0.5
        {-50, 86.6025, 2, 0, ", 2, 0, 0.166", false, "STARTANIM(541, 2, 0, %, 1, 1, %, empty)"},  // -30: entry 41 to 1/6
        {100, -100, 2, 0, ", 2, 0, 0.5, 1, 1", false, "STARTANIM(" + head42 + ", 2, 0, 0.5, 1, 1, %, empty)"},  // 135: to 90
        {-100, -100, 2, 0, ", 2, 0, 0.5, 1, 1", false, "STARTANIM(541, 2, 0, 0.5, 1, 1, %, empty)"},  // -135: to -90
        {100, -0.8727, 2, 0, ", 2, 0, 0.5, 1, 1", false, "STARTANIM(" + head42 + ", 2, 0, 0.5, 1, 1, %, empty)"},  // 90.5
        {-100, -0.8727, 2, 0, ", 2, 0, 0.5, 1, 1", false, "STARTANIM(541, 2, 0, 0.5, 1, 1, %, empty)"},  // -90.5
        {100, 0.8727, 2, 0, ", 2, 0, 0.497", false, "STARTANIM(" + head42 + ", 2, 0, %, 1, 1, %, empty)"},  // 89.5 as it is
        {-100, 0.8727, 2, 0, ", 2, 0, 0.497", false, "STARTANIM(541, 2, 0, %, 1, 1, %, empty)"},  // -89.5 as it is
        {100, 0, 1, 0, ", 1, 0, 1, 2, 1", true, "STARTANIM(" + body19 + ", 1, 0, 1, 2, 1, %, empty)"},  // the body turns
        {100, 0, 1, 2, nullptr, false, ""},  // sitting: nothing
        {8.7, 100, 1, 0, nullptr, false, ""},  // 5 degrees: nothing
    };
    auto& friendly = host.CreateObject("friend", 3);
    for (const auto& k : cases) {
        host.MoveObject(friendly, k.x, 0, k.z);
        c.targetObject = Obj(friendly);
        c.globalAnimNumber = QelData(k.anim);
        c.AID_1_56 = QelData(k.posture);
        c.animHandle = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kSeTourner);
        const auto anims = Calls("STARTANIM");
        EXPECT_THAT(host.callArgsOf(e, "GETROTATIONANGLE"), ElementsAre(qel::test::Like("GETROTATIONANGLE(@friend, 0, 1, 0, 0, %)")));
        if (k.rotate)
            EXPECT_THAT(host.callArgsOf(e, "STARTANIMROTATE"),
                        ElementsAre(qel::test::Like("STARTANIMROTATE(@cr, 0, 1, 0, 90, 1, 1, 1, 1, %, empty)"))) << k.x;
        else
            EXPECT_THAT(Calls("STARTANIMROTATE"), IsEmpty()) << k.x;
        if (!k.expect) {
            EXPECT_THAT(anims, IsEmpty()) << k.x;
            continue;
        }
        ASSERT_EQ(anims.size(), 1u) << k.x;
        EXPECT_THAT(anims[0], HasSubstr(k.expect)) << k.x;
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"), ElementsAre(qel::test::Like(k.whole))) << k.x;
        EXPECT_TRUE(animal_test::Running(host, c.animHandle, "STARTANIM")) << k.x;
    }
    // Only an angle of more than 5 either way is turned to.
    c.globalAnimNumber = QelData(1.0);
    c.AID_1_56 = QelData(0.0);
    for (double angle : {5.0, -5.0, 5.01, -5.01}) {
        host.SetAnswer("GETROTATIONANGLE", [angle](qel::engine::LpiCall& call) { call[5] = QelData(angle); });
        host.ClearTrace();
        host.RunIndex(e, C::kSeTourner);
        EXPECT_EQ(Calls("STARTANIMROTATE").size(), std::abs(angle) > 5 ? 1u : 0u) << angle;
    }
}

TEST_F(animal_log_Move, IntruderOrNoWalkStopsTheIntruderWatch) {
    host.SetAnswer("REQUET2", [](qel::engine::LpiCall& call) { call[11] = QelData(SITID()); });
    c.moveHandle = QelData(4.0);
    host.RunIndex(e, C::kPiloteIntrus);
    // Another creature of the species, aggressive enough, within 300.
    EXPECT_THAT(host.callArgsOf(e, "REQUET2"),
                ElementsAre(qel::test::Like("REQUET2(-1, 300, " + host.Describe(QelData(aid::AID_2_306, IDT_AID)) +
                                            ", 2, empty, 1, " + host.Describe(QelData(aid::AID_1_327, IDT_AID)) +
                                            ", 3, 50, 1, empty, %)")));
    EXPECT_EQ(c.pilotBlock.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls("STOPLOGIC"), IsEmpty());
    c.moveHandle = QelData(0.0);
    host.RunIndex(e, C::kPiloteIntrus);
    EXPECT_EQ(c.pilotBlock.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls("STOPLOGIC"), ElementsAre(HasSubstr(IdText(C::kPiloteIntrus))));
}

TEST_F(animal_log_Move, GhostBecomesSolidOnceClear) {
    auto& wall = host.CreateObject("wall", 3);
    host.MoveObject(wall, 80, 0, 0);
    c.AID_1_494 = Obj(wall);
    host.StartTimer(e, static_cast<uint32_t>(Host::id(C::kTestCollision)), 1000, -1, true);
    host.SetAnswer("GHOSTCOLLIDECHECK", [](qel::engine::LpiCall& call) { call[0] = QelData(1.0); });
    host.Advance(1000);
    EXPECT_TRUE(c.AID_1_494 == Obj(wall));  // 80 away: still a ghost
    EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"), ElementsAre(qel::test::Like("GETDISTANCE(@cr, @wall, %)")));
    host.MoveObject(wall, 81, 0, 0);
    host.Advance(1000);
    EXPECT_TRUE(C::IsNone(c.AID_1_494));
    EXPECT_THAT(Calls("SETFANTOME"), ElementsAre(HasSubstr("-1, -1, -1, 0)")));
    EXPECT_FALSE(host.TimerPending(e, static_cast<uint32_t>(Host::id(C::kTestCollision))));
}

TEST_F(animal_log_Move, DistanceToTheTargetOrThePlayer) {
    c.globalAnimNumber = QelData(1.0);
    c.targetObject = C::NoObject();
    host.RunIndex(e, C::kGetDistanceTo);
    EXPECT_EQ(c.targetDistance.GetDoubleValue(), 1000000.0);
    host.MoveObject(host.User(), 0, 0, 40);
    c.globalAnimNumber = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(e, C::kGetDistanceTo);
    EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"),
                ElementsAre(qel::test::Like("GETDISTANCE(@cr, " + host.Describe(Obj(host.User()), &e) + ", %)")));
    EXPECT_TRUE(c.targetObject == Obj(host.User()));
    EXPECT_EQ(c.targetDistance.GetDoubleValue(), 40.0);
}

}  // namespace
