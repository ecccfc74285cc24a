// The object verbs run step by step, the hand primitives, the pocket and the stealing survey.
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "qel/dex.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

using qel::test::Obj;
std::string IdText(int32_t index) { return "id#" + std::to_string(index); }

class animal_log_Objects : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());
    qel::engine::Object& hand = host.CreateObject("hand", 3);
    qel::engine::Object& pocket = host.CreateObject("pocket", 3);

    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Write(el, aid::AID_1_293, QelData(7.0));
        host.Activate(el, 7);
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        return el;
    }
    void SetUp() override {
        host.SetParent(hand, &e.object());  // tracker 1: the hand
        pocket.attributes[aid::AID_1_467] = QelData(0.0);
        pocket.attributes[aid::AID_2_471] = QelData(3.0);
        c.AID_2_451 = Obj(pocket);
        c.AID_1_111 = QelData(0.0);
        c.AID_1_346 = QelData(80.0);  // tired: the walk takes the tired animation, no draw
        host.ClearTrace();
    }
    qel::engine::Object& Thing(const std::string& name, double x, double takeable = 1, double owner = 0) {
        auto& o = host.CreateObject(name, 5);
        host.MoveObject(o, x, 0, 0);
        o.attributes[aid::AID_1_240] = QelData(takeable);
        o.attributes[aid::AID_1_492] = QelData(owner);
        return o;
    }
    void StartVerb(const QelData& target, double count) {
        c.targetObject = target;
        c.targetKind = C::NoId();
        c.verbCount = QelData(count);
        c.verbStep = QelData(1.0);
        c.goResult = QelData(0.0);
    }
    // Runs the verb until it reports, at most n calls; `between` runs before each call.
    int Drive(int32_t verb, int n, const std::function<void(int)>& between = {}) {
        for (int i = 0; i < n; ++i) {
            if (between) between(i);
            host.RunIndex(e, verb);
            if (!(c.goResult == QelData(0.0))) return i + 1;
        }
        return -1;
    }
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
};

TEST_F(animal_log_Objects, TakingWalksReachesAndPocketsUntilTheCountIsDone) {
    auto& apple = Thing("apple", 200);
    StartVerb(Obj(apple), 1);
    // The caller asks for pocketing; the engine's TYPEOBJET of the holder leaves that slot alone.
    c.tempValue3 = QelData(1.0);
    host.SetAnswer("TYPEOBJET", [](qel::engine::LpiCall& call) { call[1] = QelData(0.0); });
    // The engine's take movement puts the apple into the hand before the confirmation step.
    const int calls = Drive(C::kCherchePrend, 10, [&](int i) {
        c.claimObject = QelData(1.0);  // as a walk that found it on its second try leaves it
        if (i == 3) host.SetParent(apple, &hand);
    });
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
    EXPECT_THAT(Calls("STARTDEX"), ElementsAre(HasSubstr("+ @apple + dex:0x90107 + " + IdText(C::kGromBlock + 6)),
                                               HasSubstr("dex:0x650303 + @apple + dex:0x90107 + " +
                                                         IdText(C::kGromBlock + 13))));
    EXPECT_TRUE(pocket.attributes[aid::AID_ACTION_ARG1] == Obj(apple));
    EXPECT_EQ(pocket.attributes[aid::AID_ACTION].GetDoubleValue(), 6.0);
    EXPECT_EQ(apple.attributes[aid::AID_1_240].GetDoubleValue(), 0.0);
    EXPECT_EQ(apple.attributes[aid::AID_1_492].GetDoubleValue(), 7.0);
    EXPECT_EQ(apple.attributes[aid::AID_1_426].GetDoubleValue(), 7.0) << "claimed when reached";
    EXPECT_TRUE(C::IsNone(c.AID_1_101));
    EXPECT_TRUE(C::IsNone(c.targetObject)) << "the next object is looked for afresh";
    EXPECT_EQ(c.verbCount.GetDoubleValue(), 0.0);
}

TEST_F(animal_log_Objects, AFlagThatTheReachOverwritesCountsTheObjectWithoutPocketing) {
    auto& pear = Thing("pear", 100);
    StartVerb(Obj(pear), 1);
    c.tempValue3 = QelData(1.0);  // the host's TYPEOBJET of the (absent) holder writes 0 over it
    EXPECT_EQ(Drive(C::kCherchePrend, 10), 6);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.tempValue3.GetDoubleValue(), 0.0);
    EXPECT_FALSE(pocket.attributes.count(aid::AID_ACTION));
    EXPECT_FALSE(pear.attributes.count(aid::AID_1_426)) << "an unclaimed take marks nothing";
    EXPECT_EQ(pear.attributes[aid::AID_1_492].GetDoubleValue(), 0.0);
}

TEST_F(animal_log_Objects, TheConfirmationPocketsByTheLentFlagWhateverTheHandHolds) {
    const struct {
        double flag;
        bool inHand;
        double step, count;
        bool targetKept;
    } cases[] = {
        {1, true, 5, 2, true}, {1, false, 5, 2, true}, {0, true, 1, 1, false}, {0, false, 1, 1, false},
        {2, true, 1, 1, false},
    };
    for (const auto& k : cases) {
        auto& plum = Thing("plum", 10);
        if (k.inHand) host.SetParent(plum, &hand);
        StartVerb(Obj(plum), 2);
        c.verbStep = QelData(4.0);
        c.tempValue3 = QelData(k.flag);
        host.ClearTrace();
        host.RunIndex(e, C::kCherchePrend);
        EXPECT_THAT(host.callNames(&e), ElementsAre("GETTRACKER", "COUNT")) << k.flag << "/" << k.inHand;
        EXPECT_EQ(c.verbStep.GetDoubleValue(), k.step) << k.flag << "/" << k.inHand;
        EXPECT_EQ(c.verbCount.GetDoubleValue(), k.count) << k.flag << "/" << k.inHand;
        EXPECT_EQ(c.targetObject == Obj(plum), k.targetKept) << k.flag << "/" << k.inHand;
        EXPECT_TRUE(c.AID_1_101 == (k.inHand ? Obj(plum) : C::NoObject())) << k.flag << "/" << k.inHand;
        EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0);
        host.SetParent(plum, nullptr);
        c.AID_1_101 = C::NoObject();
    }
}

TEST_F(animal_log_Objects, TakingFailsWithTheCodeOfTheLastFailedCheck) {
    const struct {
        double x, takeable, owner;
        bool handBusy;
        double code;
        double reach = 0;  // AID_1_111: how much farther than 300 the object may stand
    } cases[] = {
        {500, 1, 0, false, 2}, {500, 1, 0, true, 3}, {100, 1, 9, false, 4},
        {100, 1, 7, false, 0}, {100, 0, 0, false, 4}, {500, 0, 9, false, 4},
        {300, 1, 0, false, 0}, {301, 1, 0, false, 2}, {350, 1, 0, false, 0, 50}, {351, 1, 0, false, 2, 50},
    };
    for (const auto& k : cases) {
        auto& o = Thing("o", k.x, k.takeable, k.owner);
        c.AID_1_111 = QelData(k.reach);
        StartVerb(Obj(o), 1);
        c.verbStep = QelData(3.0);
        c.AID_1_101 = k.handBusy ? Obj(pocket) : C::NoObject();
        host.RunIndex(e, C::kCherchePrend);
        EXPECT_EQ(c.goResult.GetDoubleValue(), k.code) << k.x << "/" << k.takeable << "/" << k.owner;
        EXPECT_EQ(c.verbStep.GetDoubleValue(), k.code ? 3.0 : 4.0);
        c.AID_1_101 = C::NoObject();
    }
}

TEST_F(animal_log_Objects, TakingByKindPrefersItsOwnObjectsAndClaimsAnUnclaimedOne) {
    // The walk's first query asks for the creature's own objects of the kind, the second for
    // unclaimed ones; an object found by the second is claimed once reached.
    for (const bool own : {true, false}) {
        auto& apple = Thing(own ? "mine" : "free", 200, 1, own ? 7 : 0);
        host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) {
            const bool ownQuery = call[2] == QelData(aid::AID_1_492, IDT_AID) && call[4] == QelData(7.0);
            const bool freeQuery = call[2] == QelData(aid::AID_1_426, IDT_AID) && call[4] == QelData(0.0);
            call[11] = (own ? ownQuery : freeQuery) ? Obj(apple) : QelData(SITID());
        });
        StartVerb(C::NoObject(), 1);
        c.targetKind = QelData(5, IDT_KID);
        c.searchRange = QelData(800.0);
        host.ClearTrace();
        for (int i = 0; i < 4; ++i) host.RunIndex(e, C::kCherchePrend);  // prepare, set off, arrive, reach
        const std::string rest = ", 1, " + host.Describe(QelData(aid::AID_1_358, IDT_AID)) + ", 2, @pocket, 1, empty, %)";
        const auto ownQuery = qel::test::Like("REQUET2(" + host.Describe(c.targetKind) + ", 800, " +
                                              host.Describe(QelData(aid::AID_1_492, IDT_AID)) + ", 1, 7" + rest);
        const auto freeQuery = qel::test::Like("REQUET2(" + host.Describe(c.targetKind) + ", 800, " +
                                               host.Describe(QelData(aid::AID_1_426, IDT_AID)) + ", 1, 0" + rest);
        if (own) {
            EXPECT_THAT(host.callArgsOf(e, "REQUET2"), ElementsAre(ownQuery));
        } else {
            EXPECT_THAT(host.callArgsOf(e, "REQUET2"), ElementsAre(ownQuery, freeQuery));
        }
        EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0) << own;
        EXPECT_EQ(c.verbStep.GetDoubleValue(), 4.0) << own;
        EXPECT_TRUE(c.targetObject == Obj(apple)) << own;
        EXPECT_EQ(c.claimObject.GetDoubleValue(), own ? 0.0 : 1.0) << own;
        EXPECT_EQ(apple.attributes.count(aid::AID_1_426), own ? 0u : 1u) << own;
        EXPECT_EQ(apple.attributes[aid::AID_1_492].GetDoubleValue(), 7.0) << own;
        if (!own) {
            EXPECT_EQ(apple.attributes[aid::AID_1_426].GetDoubleValue(), 7.0);
        }
        c.AID_1_101 = C::NoObject();
    }
}

TEST_F(animal_log_Objects, TakingRefusesABusyHandAFailedWalkAndAFullPocket) {
    StartVerb(C::NoObject(), 2);
    c.AID_1_101 = Obj(pocket);
    EXPECT_EQ(Drive(C::kCherchePrend, 3), 1);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 3.0);
    c.AID_1_101 = C::NoObject();
    StartVerb(C::NoObject(), 2);  // nothing to look for: the walk fails
    EXPECT_EQ(Drive(C::kCherchePrend, 3), 2);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    auto& nut = Thing("nut", 10);
    pocket.attributes[aid::AID_1_467] = QelData(3.0);
    StartVerb(Obj(nut), 1);
    c.verbStep = QelData(5.0);
    host.RunIndex(e, C::kCherchePrend);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 5.0);
    // Room in the pocket, but the object may no longer be taken.
    pocket.attributes[aid::AID_1_467] = QelData(2.0);
    nut.attributes[aid::AID_1_240] = QelData(0.0);
    StartVerb(Obj(nut), 1);
    c.verbStep = QelData(5.0);
    host.RunIndex(e, C::kCherchePrend);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 4.0);
    EXPECT_FALSE(pocket.attributes.count(aid::AID_ACTION));
    StartVerb(Obj(nut), 0);
    c.verbStep = QelData(4.0);
    host.RunIndex(e, C::kCherchePrend);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
    // Room and a takeable object in the hand: pocketed, and the creature's own from then on.
    nut.attributes[aid::AID_1_240] = QelData(1.0);
    nut.attributes[aid::AID_1_492] = QelData(0.0);
    StartVerb(Obj(nut), 2);
    c.verbStep = QelData(5.0);
    c.AID_1_101 = Obj(nut);
    host.RunIndex(e, C::kCherchePrend);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0);
    EXPECT_EQ(pocket.attributes[aid::AID_ACTION].GetDoubleValue(), 6.0);
    EXPECT_EQ(nut.attributes[aid::AID_1_492].GetDoubleValue(), 7.0);
    EXPECT_EQ(c.verbCount.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 1.0);
    EXPECT_TRUE(C::IsNone(c.targetObject));
}

TEST_F(animal_log_Objects, PuttingTakesFromThePocketAndPutsDownWhereTheWalkEnded) {
    auto& shelf = Thing("shelf", 2000);  // too far: the walk fails, the creature puts down where it stands
    auto& stone = Thing("stone", 0);
    host.SetParent(stone, &pocket);
    host.MoveObject(stone, 40, 50, 60);  // somewhere in the pocket; the hand holds it at its origin
    pocket.attributes[aid::AID_1_467] = QelData(1.0);
    stone.attributes[aid::AID_2_240] = QelData(1.0);
    StartVerb(C::NoObject(), 1);
    c.targetKind = QelData(5, IDT_KID);
    c.goDestination = Obj(shelf);
    c.goDestinationKind = C::NoId();
    host.RunIndex(e, C::kPoser);  // 1: prepare
    host.RunIndex(e, C::kPoser);  // 2: set off
    c.pilotBlock = QelData(0.0);
    host.RunIndex(e, C::kPoser);  // 2: the walk failed
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 3.0);
    host.ClearTrace();
    host.RunIndex(e, C::kPoser);  // 3: out of the pocket into the hand
    {
        std::vector<std::string> calls;
        for (const std::string& call : host.callArgs(&e))
            if (call.rfind("SetValue(", 0) != 0) calls.push_back(call);
        EXPECT_THAT(calls, ElementsAre(qel::test::Like("TYPEOBJET(@stone, %, %)"), "ITER(@pocket, " + IdText(C::kIterFind) + ")", qel::test::Like("COUNT(@pocket, @stone, %)"),
                                       qel::test::Like("GETTRACKER(empty, 1, %)"), "SETPARENT(@stone, @hand)",
                                       "UPDATEPOSITION(@stone, 4)",
                                       "STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, 51), &e) + ", 1, 0, 1, 0, 1, 0, empty)",
                                       "SETPESANT(@stone, 1)"));
    }
    EXPECT_TRUE(c.AID_1_101 == Obj(stone));
    EXPECT_EQ(stone.parent, hand.index);
    EXPECT_THAT(stone.position, ElementsAre(0.0, 0.0, 0.0));
    EXPECT_EQ(pocket.attributes[aid::AID_1_467].GetDoubleValue(), 0.0);
    EXPECT_EQ(stone.attributes[aid::AID_1_240].GetDoubleValue(), 1.0);
    const int32_t hold = static_cast<int32_t>(c.holdAnimHandle.GetDoubleValue());
    EXPECT_NE(hold, 0);  // the holding pose's handle is kept
    host.ClearTrace();
    host.RunIndex(e, C::kPoser);  // 4: reach down
    EXPECT_THAT(Calls("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(" + std::to_string(hold) + ")")));
    EXPECT_THAT(host.callArgsOf(e, "SETPESANT"), ElementsAre("SETPESANT(@stone, 1)"));
    EXPECT_THAT(Calls("STARTDEX"), ElementsAre(HasSubstr("(chain(dex:0xB20402 + dex:0x5C0303 + @stone + dex:0x90107 + " +
                                                         IdText(C::kGromBlock + 13) + "), 0, " + IdText(C::kSortiePoser) + ")")));
    EXPECT_TRUE(c.putObject == Obj(stone));
    c.animHandle = QelData(0.0);
    host.Finish(static_cast<int32_t>(c.handMoveHandle.GetDoubleValue()));  // the engine ends the put movement
    EXPECT_TRUE(C::IsNone(c.AID_1_101));
    EXPECT_THAT(host.callArgsOf(e, "SETFANTOME"), ElementsAre("SETFANTOME(@stone, -1, -1, -1, 1)"));
    EXPECT_THAT(host.callArgsOf(e, "STARTANIMTRANSLATE"), ElementsAre("STARTANIMTRANSLATE(@stone, 0, -1, 0, 0.1, 1, 1, 0, empty)"));
    EXPECT_EQ(c.handMoveHandle.GetDoubleValue(), 0.0);
    host.RunIndex(e, C::kPoser);  // 5: counted
    EXPECT_EQ(c.verbCount.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 3.0) << "the next object is looked for";
    EXPECT_TRUE(C::IsNone(c.targetObject));
    host.RunIndex(e, C::kPoser);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
}

TEST_F(animal_log_Objects, PuttingFailsWithoutAnythingToPut) {
    StartVerb(C::NoObject(), 1);
    c.verbStep = QelData(3.0);
    host.RunIndex(e, C::kPoser);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    StartVerb(C::NoObject(), 1);
    c.verbStep = QelData(3.0);
    c.targetKind = QelData(5, IDT_KID);  // an empty pocket
    host.RunIndex(e, C::kPoser);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    // A busy hand refuses the verb before any walk.
    StartVerb(C::NoObject(), 1);
    c.AID_1_101 = Obj(pocket);
    host.ClearTrace();
    host.RunIndex(e, C::kPoser);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 1.0);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    c.AID_1_101 = C::NoObject();
}

TEST_F(animal_log_Objects, PuttingWalksToAPlaceOfTheKindAndPutsThere) {
    auto& shelf = Thing("shelf", 200);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(shelf); });
    StartVerb(C::NoObject(), 1);
    c.goDestination = C::NoObject();
    c.goDestinationKind = QelData(6, IDT_KID);
    c.passageObject = Obj(shelf);  // a door an earlier walk went through
    host.RunIndex(e, C::kPoser);   // 1: prepare
    EXPECT_TRUE(C::IsNone(c.passageObject)) << "a walk starts with no door found";
    host.RunIndex(e, C::kPoser);  // 2: set off
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 2.0);
    host.RunIndex(e, C::kPoser);  // 2: arrived
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 3.0);
    EXPECT_TRUE(c.goDestination == Obj(shelf));
    EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0);
}

TEST_F(animal_log_Objects, APutWhoseWalkReportsNeitherArrivalNorFailureFails) {
    // Blocked on the way, the walk opens a door and reports nothing new: the code another verb
    // left (a take's full pocket, 4) is neither an arrival nor a failed walk.
    auto& far = Thing("far", 2000);
    auto& door = Thing("door", 100);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(door); });
    StartVerb(C::NoObject(), 1);
    c.verbStep = QelData(2.0);
    c.searchStep = QelData(2.0);
    c.searchTarget = Obj(far);
    c.searchResult = QelData(4.0);
    c.pilotBlock = QelData(1.0);
    host.RunIndex(e, C::kPoser);
    EXPECT_EQ(door.attributes[aid::AID_ACTION].GetDoubleValue(), 7.0);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
}

TEST_F(animal_log_Objects, PuttingGoesOnWithTheObjectInHandAndFailsWithAnotherInHand) {
    auto& stone = Thing("stone", 0);
    auto& twig = Thing("twig", 0);
    const struct {
        qel::engine::Object* inHand;
        double result, step;
    } cases[] = {{&stone, 0, 4}, {&twig, 2, 4}};
    for (const auto& k : cases) {
        StartVerb(Obj(stone), 1);
        c.verbStep = QelData(3.0);
        c.AID_1_101 = Obj(*k.inHand);
        host.ClearTrace();
        host.RunIndex(e, C::kPoser);
        EXPECT_EQ(c.goResult.GetDoubleValue(), k.result) << k.inHand->name;
        EXPECT_EQ(c.verbStep.GetDoubleValue(), k.step) << k.inHand->name;
        EXPECT_THAT(Calls("COUNT"), IsEmpty()) << "nothing taken out of the pocket";
        EXPECT_TRUE(c.AID_1_101 == Obj(*k.inHand));
    }
    c.AID_1_101 = C::NoObject();
}

TEST_F(animal_log_Objects, TakingWithinReachRefusesOrTakesAnOwnedThenAnUnownedObject) {
    // The query finds the nearby object of the kind whose owner is the one asked for ([4]).
    std::vector<qel::engine::Object*> around;
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) {
        call[11] = QelData(SITID());
        for (auto* o : around)
            if (o->attributes[aid::AID_1_492] == call[4]) {
                call[11] = Obj(*o);
                return;
            }
    });
    auto start = [&] {
        c.searchTarget = C::NoObject();
        c.searchKind = QelData(5, IDT_KID);
        c.searchRadius = QelData(500.0);
        c.searchStep = QelData(1.0);
        c.searchResult = QelData(0.0);
    };
    // Refusals: a busy hand, a full pocket, nothing to look for, nothing takeable.
    auto& busy = Thing("busy", 0);
    start();
    c.AID_1_101 = Obj(busy);
    host.RunIndex(e, C::kPrends);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 3.0);
    c.AID_1_101 = C::NoObject();
    start();
    pocket.attributes[aid::AID_1_467] = QelData(3.0);
    host.RunIndex(e, C::kPrends);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 4.0);
    pocket.attributes[aid::AID_1_467] = QelData(0.0);
    start();
    c.searchKind = C::NoId();
    host.RunIndex(e, C::kPrends);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls("REQUET2"), IsEmpty());
    auto& stuck = Thing("stuck", 100, 0, 7);
    around = {&stuck};
    start();
    host.RunIndex(e, C::kPrends);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 1.0);
    EXPECT_THAT(Calls("STARTDEX"), IsEmpty());

    // An object the creature owns is found by the first query alone.
    auto& acorn = Thing("acorn", 100, 1, 7);
    around = {&acorn};
    host.ClearTrace();
    start();
    host.RunIndex(e, C::kPrends);
    EXPECT_EQ(Calls("REQUET2").size(), 1u);
    EXPECT_TRUE(c.AID_1_101 == Obj(acorn));
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 2.0);
    c.AID_1_101 = C::NoObject();

    // An unowned object is found by the second query, the one without the owner mark.
    auto& nut = Thing("nut", 100);
    around = {&nut};
    const QelData mine = Obj(busy);
    c.targetObject = mine;
    host.ClearTrace();
    start();
    host.RunIndex(e, C::kPrends);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(HasSubstr("500, aid:0x101EC, 1, 7, 1, aid:0x10166, 2, @pocket, 1, empty"),
                                              HasSubstr("500, aid:0x101EC, 1, 0, 1, aid:0x10166, 2, @pocket, 1, empty")));
    EXPECT_TRUE(c.searchTarget == Obj(nut));
    EXPECT_THAT(Calls("STARTDEX"), ElementsAre(HasSubstr("dex:0x650303 + @nut")));
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 2.0);
    host.SetParent(nut, &hand);  // the engine's take movement
    c.searchResult = QelData(1.0);  // what a walk reported meanwhile: the take reports afresh
    host.RunIndex(e, C::kPrends);
    EXPECT_TRUE(c.targetObject == mine);  // the verb's own target is given back
    EXPECT_TRUE(pocket.attributes[aid::AID_ACTION_ARG1] == Obj(nut));
    EXPECT_EQ(pocket.attributes[aid::AID_ACTION].GetDoubleValue(), 6.0);
    EXPECT_TRUE(C::IsNone(c.AID_1_101));
    EXPECT_TRUE(C::IsNone(c.searchTarget));
    EXPECT_EQ(c.searchStep.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 0.0);
}

TEST_F(animal_log_Objects, TheHandReachesForTheObjectAndAnAvatarHoldingItLetsGo) {
    // Only an avatar holder whose flag is 1 has it cleared.
    const struct {
        int32_t kind;
        double flag, after;
    } holders[] = {{qel::KID_SYS_AVATAR, 1, 0}, {qel::KID_SYS_AVATAR, 2, 2}, {3, 1, 1}};
    // Every animation distinct, so that the reach and the holding pose show which entry each takes.
    c.AID_4_542.PileClear();
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(900 + i, IDT_KID));
    int n = 0;
    for (const auto& k : holders) {
        const std::string name = std::to_string(++n);
        auto& holder = host.CreateObject("holder" + name, k.kind);
        holder.attributes[aid::AID_1_92] = QelData(k.flag);
        auto& thing = Thing("apple" + name, 50);
        host.SetParent(thing, &holder);
        c.AID_1_101 = C::NoObject();
        c.searchTarget = Obj(thing);
        c.searchResult = QelData(0.0);
        c.holdAnimHandle = QelData(0.0);
        c.handMoveHandle = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kPrendEnMain);
        EXPECT_EQ(holder.attributes[aid::AID_1_92].GetDoubleValue(), k.after) << k.kind << "/" << k.flag;
        const QelData reach = qel::dex::Dex(qel::dex::DEX_LEAD) + qel::dex::Dex(qel::dex::DEX_TAKE) + Obj(thing) +
                              qel::dex::Dex(qel::dex::DEX_ANIMATION) + C::Entry(c.AID_4_542, 22);
        std::vector<std::string> calls;
        for (const std::string& call : host.callArgs(&e))
            if (call.rfind("SetValue(", 0) != 0) calls.push_back(call);
        EXPECT_THAT(calls, ElementsAre("UPDATEPARENT(@apple" + name + ")", qel::test::Like("TYPEOBJET(@holder" + name + ", %, %)"),
                                       "STARTDEX(" + host.Describe(reach, &e) + ", 0, " + IdText(C::kSortieDex) + ")",
                                       "STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, 51), &e) + ", 1, 0, 1, 0, 1, 0, empty)",
                                       "SETPESANT(@apple" + name + ", 0)"))
            << k.kind << "/" << k.flag;
        EXPECT_TRUE(c.AID_1_101 == Obj(thing));
        EXPECT_EQ(c.searchResult.GetDoubleValue(), 0.0);
        EXPECT_FALSE(c.holdAnimHandle == QelData(0.0));
        EXPECT_FALSE(c.handMoveHandle == QelData(0.0));
    }
    // A busy hand, or nothing to take, reaches for nothing.
    for (const auto& [held, target, result] : {std::tuple{true, true, 2.0}, {false, false, 1.0}}) {
        auto& thing = Thing("pear", 50);
        c.AID_1_101 = held ? Obj(hand) : C::NoObject();
        c.searchTarget = target ? Obj(thing) : C::NoObject();
        host.ClearTrace();
        host.RunIndex(e, C::kPrendEnMain);
        EXPECT_EQ(c.searchResult.GetDoubleValue(), result);
        EXPECT_THAT(host.calls(&e), IsEmpty());
    }
}

TEST_F(animal_log_Objects, PuttingDownWithAndWithoutAHoldingPoseAndTheEndOfAPutWithNothingRecorded) {
    auto& stone = Thing("stone", 0);
    // The holding pose ends with the put, and its handle is forgotten.
    c.AID_1_101 = Obj(stone);
    c.holdAnimHandle = QelData(9.0);
    c.searchResult = QelData(0.0);
    host.RunIndex(e, C::kPoseEnMain);
    EXPECT_THAT(host.callArgs(&e), ::testing::Contains("STOPANIM(9)").Times(1));
    EXPECT_EQ(c.holdAnimHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 0.0);
    host.ClearTrace();
    c.holdAnimHandle = QelData(0.0);
    c.searchResult = QelData(0.0);
    host.RunIndex(e, C::kPoseEnMain);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 1.0);
    EXPECT_THAT(Calls("STARTDEX"), ElementsAre(HasSubstr("dex:0x5C0303 + @stone")));
    EXPECT_THAT(Calls("STOPANIM"), IsEmpty());
    EXPECT_THAT(Calls("SETPESANT"), ElementsAre(HasSubstr("(@stone, 1")));
    // Nothing held: nothing to put down.
    c.AID_1_101 = C::NoObject();
    host.ClearTrace();
    host.RunIndex(e, C::kPoseEnMain);
    EXPECT_EQ(c.searchResult.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls("STARTDEX"), IsEmpty());
    // The end of a put with no object recorded still empties the hand.
    c.AID_1_101 = Obj(stone);
    c.putObject = C::NoObject();
    host.RunIndex(e, C::kSortiePoser);
    EXPECT_TRUE(C::IsNone(c.AID_1_101));
    EXPECT_THAT(Calls("SETFANTOME"), IsEmpty());
    EXPECT_THAT(Calls("STARTANIMTRANSLATE"), IsEmpty());
}

TEST_F(animal_log_Objects, ActingSendsTheActionAndTheGesture) {
    auto& door = Thing("door", 100);
    auto& key = Thing("key", 300);
    for (double number : {4.0, 0.0}) {
        door.attributes.erase(aid::AID_ACTION);
        door.attributes.erase(aid::AID_ACTION_ARG1);
        StartVerb(Obj(door), 0);
        c.animHandle = QelData(0.0);
        c.actionNumber = QelData(number);
        c.actionArgument = Obj(key);
        c.actGesture = QelData(1.0);
        host.ClearTrace();
        EXPECT_EQ(Drive(C::kChercheAgir, 6), 5);
        // The action (when there is one) goes out whole before the gesture's.
        const std::vector<std::string> writes = host.lines("SetValue(@door, ");
        const std::string arg2 = "SetValue(@door, " + host.Describe(QelData(aid::AID_ACTION_ARG2, IDT_AID)) + ", @cr)";
        const std::string action = "SetValue(@door, " + host.Describe(QelData(aid::AID_ACTION, IDT_AID)) + ", ";
        if (number > 0) {
            EXPECT_THAT(writes, ElementsAre(arg2, "SetValue(@door, " + host.Describe(QelData(aid::AID_ACTION_ARG1, IDT_AID)) + ", @key)",
                                            action + "4)", arg2, action + "3)"));
        } else {
            EXPECT_THAT(writes, ElementsAre(arg2, action + "3)"));
        }
        EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
        // The last write is the gesture's action 3; the action itself was sent before it.
        EXPECT_EQ(door.attributes[aid::AID_ACTION].GetDoubleValue(), 3.0);
        EXPECT_TRUE(door.attributes[aid::AID_ACTION_ARG2] == Obj(e.object()));
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"), ElementsAre(qel::test::Like("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, 21), &e) +
                                                                   ", 3, 0, 0.5, 1, 1, 0, " + IdText(C::kSortieAnim) + ")")));
        EXPECT_TRUE(host.activities.count(static_cast<int32_t>(c.animHandle.GetDoubleValue()))) << "its handle is kept";
    }
    // Without a gesture the verb ends with the action.
    door.attributes.erase(aid::AID_ACTION);
    StartVerb(Obj(door), 0);
    c.actionNumber = QelData(4.0);
    c.actGesture = QelData(0.0);
    host.ClearTrace();
    EXPECT_EQ(Drive(C::kChercheAgir, 6), 4);
    EXPECT_EQ(door.attributes[aid::AID_ACTION].GetDoubleValue(), 4.0);
    EXPECT_THAT(Calls("STARTANIM"), IsEmpty());
    // Given only a kind, the verb acts on what its walk found.
    auto& chest = Thing("chest", 150);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(chest); });
    StartVerb(C::NoObject(), 0);
    c.targetKind = QelData(6, IDT_KID);
    c.actionNumber = QelData(4.0);
    c.actGesture = QelData(0.0);
    EXPECT_EQ(Drive(C::kChercheAgir, 6), 4);
    EXPECT_TRUE(c.targetObject == Obj(chest));
    EXPECT_EQ(chest.attributes[aid::AID_ACTION].GetDoubleValue(), 4.0);
    // A walk that fails fails the verb.
    auto& far = Thing("far", 2000);
    StartVerb(Obj(far), 0);
    c.actionNumber = QelData(4.0);
    c.pilotBlock = QelData(0.0);
    EXPECT_EQ(Drive(C::kChercheAgir, 6), 3);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    EXPECT_FALSE(far.attributes.count(aid::AID_ACTION));
    // A held object other than the argument refuses the verb.
    StartVerb(Obj(door), 0);
    c.AID_1_101 = Obj(pocket);
    host.RunIndex(e, C::kChercheAgir);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 3.0);
    // The object held may be the action's argument.
    StartVerb(Obj(door), 0);
    c.AID_1_101 = c.actionArgument = Obj(pocket);
    host.RunIndex(e, C::kChercheAgir);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 2.0);
}

TEST_F(animal_log_Objects, ActionReachesAnotherCreatureThroughItsProtocol) {
    auto& other = host.create("animal_log", C::kKind, C::kTableSize, 7, "other");
    C& o = *static_cast<C*>(other.logic());
    QelData pile;
    pile.PileAppend(QelData(Host::id(C::kIsUnderWater), IDT_KID));
    host.Write(other, aid::AID_PILE_ACTION_KID, pile);
    c.actionTarget = Obj(other.object());
    c.actionNumber = QelData(1.0);
    c.actionArgument = C::NoObject();
    host.RunIndex(e, C::kAgirSur);
    EXPECT_EQ(o.AID_1_153.GetDoubleValue(), 1.0);
    EXPECT_EQ(o.AID_ACTION.GetDoubleValue(), 0.0);
    EXPECT_TRUE(o.receivedActionArg2 == Obj(e.object()));
}

TEST_F(animal_log_Objects, PocketingNeedsATakeableObjectAndTakingOutNeedsItExactlyOnce) {
    auto& shell = Thing("shell", 0, 0);
    c.AID_1_101 = Obj(shell);
    host.RunIndex(e, C::kEmpoche);
    EXPECT_TRUE(c.AID_1_101 == Obj(shell));
    EXPECT_FALSE(pocket.attributes.count(aid::AID_ACTION));
    shell.attributes[aid::AID_1_240] = QelData(1.0);
    c.holdAnimHandle = QelData(9.0);
    host.RunIndex(e, C::kEmpoche);
    EXPECT_TRUE(C::IsNone(c.AID_1_101));
    EXPECT_EQ(c.holdAnimHandle.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(9)")));
    // Twice in the pocket: not taken out.
    host.SetAnswer("COUNT", [](qel::engine::LpiCall& call) { call[2] = QelData(2.0); });
    c.searchTarget = Obj(shell);
    host.RunIndex(e, C::kSortPoche);
    EXPECT_TRUE(C::IsNone(c.AID_1_101));
}

TEST_F(animal_log_Objects, ChoosingFromHandAndPocket) {
    auto& held = Thing("held", 0);
    auto& inside = Thing("inside", 0);
    auto& elsewhere = Thing("elsewhere", 0);
    host.SetParent(inside, &pocket);
    held.kind = 8;
    inside.kind2 = 8;
    held.attributes[aid::AID_1_353] = QelData(20.0);
    inside.attributes[aid::AID_1_353] = QelData(20.0);
    c.AID_1_101 = Obj(held);
    c.targetKind = QelData(8, IDT_KID);
    c.targetObject = Obj(elsewhere);
    // Each pocket walk leaves its iterator's key in the callback member, as every ITER caller does.
    auto iterator = [](int32_t index) { return QelData(Host::id(index), IDT_KID); };
    host.RunIndex(e, C::kCheckPocheMain);
    EXPECT_TRUE(c.targetObject == Obj(held));  // the given object is neither held nor pocketed
    EXPECT_TRUE(c.callbackKey == iterator(C::kIterSidEqualsValue));
    c.AID_1_101 = C::NoObject();
    c.targetObject = C::NoObject();
    host.RunIndex(e, C::kCheckPocheMain);
    EXPECT_TRUE(c.targetObject == Obj(inside));
    EXPECT_TRUE(c.callbackKey == iterator(C::kIterFind));
    // Another kind in the hand: the pocket is searched for the kind asked for.
    auto& odd = host.CreateObject("odd", 9);
    c.AID_1_101 = Obj(odd);
    c.targetObject = C::NoObject();
    host.RunIndex(e, C::kCheckPocheMain);
    EXPECT_TRUE(c.targetObject == Obj(inside));
    // The object asked for is already in the hand: kept, whatever its kind, with nothing asked.
    c.targetObject = Obj(odd);
    host.ClearTrace();
    host.RunIndex(e, C::kCheckPocheMain);
    EXPECT_TRUE(c.targetObject == Obj(odd));
    EXPECT_THAT(host.calls(&e), IsEmpty());
    c.AID_1_101 = C::NoObject();
    c.targetObject = C::NoObject();
    // The object asked for is in the pocket: it is kept, and its first kind is left in findKind.
    c.findKind = C::NoId();
    c.targetObject = Obj(inside);
    host.RunIndex(e, C::kCheckPocheMain);
    EXPECT_TRUE(c.targetObject == Obj(inside));
    EXPECT_TRUE(c.findKind == QelData(5, IDT_KID));
    EXPECT_TRUE(c.callbackKey == iterator(C::kIterSidEqualsValue));
    // With a range: the upper bound holds for the pocket, not for the hand.
    c.AID_1_101 = Obj(held);
    c.rangeAttribute = QelData(aid::AID_1_353, IDT_AID);
    c.tempValue4 = QelData(10.0);
    c.tempValue5 = QelData(20.0);
    c.callbackKey = QelData(0.0);
    host.RunIndex(e, C::kCheckPocheMain2);
    EXPECT_TRUE(c.targetObject == Obj(inside));
    EXPECT_TRUE(c.callbackKey == iterator(C::kIterFindBetween));
    c.tempValue5 = QelData(21.0);
    c.findKind = C::NoId();  // the hand's kind is asked for afresh
    host.ClearTrace();
    host.RunIndex(e, C::kCheckPocheMain2);
    EXPECT_TRUE(c.targetObject == Obj(held));
    EXPECT_THAT(host.callArgsOf(e, "TYPEOBJET"), ElementsAre(qel::test::Like("TYPEOBJET(@held, %, %)")));
    // An object of another kind in the hand: the pocket is searched for the kind asked for.
    c.AID_1_101 = Obj(odd);
    host.RunIndex(e, C::kCheckPocheMain2);
    EXPECT_TRUE(c.targetObject == Obj(inside));
    c.AID_1_101 = Obj(held);
    // The lower bound holds for the hand too.
    c.tempValue4 = QelData(20.0);
    host.RunIndex(e, C::kCheckPocheMain2);
    EXPECT_TRUE(C::IsNone(c.targetObject));
    c.tempValue4 = QelData(19.5);
    host.RunIndex(e, C::kCheckPocheMain2);
    EXPECT_TRUE(c.targetObject == Obj(held));
}

TEST_F(animal_log_Objects, StealingSurveyCountsOnlyClaimedObjectsTheVictimDoesNotOwn) {
    auto& victim = host.CreateObject("victim", 3);
    auto& bag = host.CreateObject("bag", 3);
    victim.attributes[aid::AID_2_451] = Obj(bag);
    victim.attributes[aid::AID_1_293] = QelData(4.0);
    const struct {
        double owner, claim;
    } items[] = {{0, 0}, {4, 9}, {9, 4}, {0, 7}, {9, 9}, {7, 2}};
    for (const auto& k : items) {
        auto& o = host.CreateObject("item", 5);
        o.attributes[aid::AID_1_492] = QelData(k.owner);
        o.attributes[aid::AID_1_426] = QelData(k.claim);
        host.SetParent(o, &bag);
    }
    auto& unclaimed = host.CreateObject("unclaimed", 5);  // a claim that names no one
    unclaimed.attributes[aid::AID_1_492] = QelData(9.0);
    unclaimed.attributes[aid::AID_1_426] = C::NoObject();
    host.SetParent(unclaimed, &bag);
    auto& held = host.CreateObject("held", 5);
    held.attributes[aid::AID_1_426] = QelData(3.0);
    victim.attributes[aid::AID_1_101] = Obj(held);
    c.targetObject = Obj(victim);
    // Run by its key without an element, the iterator counts nothing.
    c.ownStealableCount = c.tempValue8 = QelData(0.0);
    c.animHandle = Obj(held);
    c.tempValue7 = QelData(5.0);
    host.RunIndex(e, C::kIterVoler);
    EXPECT_EQ(c.ownStealableCount.GetDoubleValue() + c.tempValue8.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.animHandle == Obj(held));  // nor takes anything in hand to look at
    EXPECT_EQ(c.tempValue7.GetDoubleValue(), 5.0);
    for (int survey = 1; survey <= 2; ++survey) {  // each survey counts afresh
        host.RunIndex(e, C::kvoler);
        EXPECT_EQ(c.ownStealableCount.GetDoubleValue(), 2.0) << survey;  // claimed by the creature itself (7)
        EXPECT_EQ(c.tempValue8.GetDoubleValue(), 2.0) << survey;         // 9/9 and the held object
    }
}

}  // namespace
