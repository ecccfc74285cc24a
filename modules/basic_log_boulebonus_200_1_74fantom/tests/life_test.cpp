// The ball's load, drop, fall check, vanish, return, catch and action requests, for the build
// these tests are compiled for.
#include <sstream>

#include "ball_fixture.h"

namespace ball_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Life : public BallTest {};

const char* const kVanish[] = {"STOPLOGIC(id#11)", "SETFANTOME(@ball, -1, -1, -1, 1)",
                               "FXSHOWHIDE(@ball, 2, 80, 30, 100, 500, empty, empty)",
                               "STARTLOGIC(id#12, 525, -1, empty)", "SOUNDSTART2(id#16, 50, 50, 85, 0, 0, 0, empty)"};
const char* const kReturn[] = {"STOPLOGIC(id#12)", "SETPARENT(@ball, @home)", "SETPOSITION(@ball, 5, 0, 0, 0)",
                               "SETFANTOME(@ball, -1, -1, -1, 0)"};

// ---------------------------------------------------------------- load

// UPDATEPARENT writes the parent into AID_1_358, which becomes the home.
TEST_F(Life, OnLoadUpdatesTheParentAndKeepsItAsTheHomeObject) {
    Element& b = host.Spawn(kModule, Host::GeneratedTable(20), B::kKind, "other", 0);
    host.SetParent(b.object(), &hunt);
    host.ClearTrace();
    host.Activate(b, 7);
    EXPECT_THAT(host.callArgs(&b), ElementsAre("UPDATEPARENT(@other)"));
    EXPECT_EQ(host.read(b, aid::AID_1_467), Obj(hunt));
    EXPECT_TRUE(host.read(b, aid::AID_1_433).IsEmpty());
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

// ---------------------------------------------------------------- drop, fall, vanish, return

// Any value written drops the ball, 0 included.
TEST_F(Life, AWriteOfTheGameEventDropsTheBallWhateverItsValue) {
    for (const double v : {1.0, 0.0}) {
        SetUp();
        Write(aid::AID_GAME_EVENT, N(v));
        EXPECT_THAT(Calls(), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@ball, 0)", "SHOW(@ball)",
                                         "SETPARENT(@ball, no-object)",
                                         "STARTANIMTRANSLATE2(@ball, 0, 0, 0, 0.1, 1, 1, empty, empty)",
                                         "GETPOSITION(@ball, 1, empty, empty, empty)",
                                         "SOUNDSTART2(id#15, 50, 50, 75, 0, 0, 0, empty)",
                                         "STARTLOGIC(id#10, 1025, -1, empty)"))
            << v;
        EXPECT_EQ(Num(host.read(*e, aid::AID_GAME_EVENT)), 0);
        EXPECT_EQ(Dropped(), 1);
        EXPECT_EQ(Num(r().lastHeight), 100);
        EXPECT_EQ(Num(r().posX), 10);
        EXPECT_EQ(Num(r().posZ), 20);
        EXPECT_FALSE(r().translationHandle.IsEmpty());
        EXPECT_EQ(e->object().parent, 0);  // none
        EXPECT_TRUE(Pending(B::kControleChute));
    }
}

// Heights read by the checks that follow the drop (at 100): the ball lands at the first check
// that reads the height of the check before.
TEST_F(Life, TheFallCheckFindsTheLandingWhenTwoReadingsAgree) {
    struct Case {
        std::vector<double> heights;
        int landingCheck;  // 1-based
    };
    const Case cases[] = {{{100}, 1}, {{90, 80, 80}, 3}, {{99.5, 99.5}, 2}, {{60, 100, 100}, 3}};
    for (const Case& c : cases) {
        SetUp();
        Drop();
        for (size_t k = 0; k < c.heights.size(); ++k) {
            Fall(c.heights[k]);
            Clear();
            Advance(B::kFallCheckPeriod - 1);
            EXPECT_THAT(Calls(), IsEmpty());
            Advance(1);
            const bool lands = static_cast<int>(k) + 1 == c.landingCheck;
            // The height slot passes what the check before read.
            const std::string before = k == 0 ? "empty" : (std::ostringstream() << c.heights[k - 1]).str();
            std::vector<std::string> expected = {"GETPOSITION(@ball, 1, 10, " + before + ", 20)"};
            if (lands) {
                expected.push_back("STOPLOGIC(id#10)");
                expected.push_back("STARTLOGIC(id#11, 15225, -1, empty)");
            }
            EXPECT_EQ(Calls(), expected) << k;
            EXPECT_EQ(Num(r().lastHeight), c.heights[k]);
            EXPECT_EQ(Pending(B::kControleChute), !lands);
        }
        EXPECT_TRUE(Pending(B::kDetruireBoule));
    }
}

// Lying 15225 ms, vanishing 525 ms, then home and solid again, hidden until the next drop.
TEST_F(Life, ALandedBallVanishesAfterItsTimeAndIsBackHomeAfterTheVanish) {
    DropAndLand();
    Advance(B::kLyingTime - 1);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAreArray(kVanish));
    EXPECT_EQ(Num(e->object().kept["ghost"]), 1);
    EXPECT_EQ(Dropped(), 1);
    Clear();
    Advance(B::kVanishTime - 1);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAreArray(kReturn));
    EXPECT_EQ(Dropped(), 0);
    EXPECT_EQ(Num(e->object().kept["ghost"]), 0);
    EXPECT_EQ(host.ObjectAt(e->object().parent), &home);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    Clear();
    Advance(60000);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Life, TheTimingsAreThoseOfTheHunt) {
    EXPECT_EQ(B::kFallCheckPeriod, 1025);
    EXPECT_EQ(B::kLyingTime, 15225);
    EXPECT_EQ(B::kVanishTime, 525);
}

// AID_3_123 makes the ball vanish from any state; a fall check still running goes on.
TEST_F(Life, TheVanishWriteWorksFromEveryState) {
    struct Case {
        const char* state;
        int64_t after;  // ms after a drop (-1: never dropped)
        bool fallCheckGoesOn;
    };
    const Case cases[] = {{"home", -1, false}, {"falling", 500, true}, {"lying", 5000, false}};
    for (const Case& c : cases) {
        SetUp();
        if (c.after >= 0) {
            Drop();
            Advance(c.after);
        }
        Clear();
        Write(aid::AID_3_123, N(1));
        EXPECT_THAT(Calls(), ElementsAreArray(kVanish)) << c.state;
        EXPECT_EQ(Num(host.read(*e, aid::AID_3_123)), 0) << c.state;
        EXPECT_FALSE(Pending(B::kDetruireBoule)) << c.state;
        EXPECT_EQ(Pending(B::kControleChute), c.fallCheckGoesOn) << c.state;
        Advance(B::kVanishTime);
        EXPECT_EQ(Dropped(), 0) << c.state;
    }
}

// A second drop while falling starts it all again, the height read anew; one fall check runs,
// and the ball at rest since lands at its first reading.
TEST_F(Life, ADropWhileFallingRestartsTheDrop) {
    Drop();
    Fall(70);
    Advance(500);
    Clear();
    Drop();
    EXPECT_EQ(CallsOf("SOUNDSTART2").size(), 1u);
    EXPECT_EQ(Num(r().lastHeight), 70);
    Clear();
    Advance(2 * B::kFallCheckPeriod);
    EXPECT_THAT(CallsOf("GETPOSITION"), ElementsAre("GETPOSITION(@ball, 1, 10, empty, 20)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#11, 15225, -1, empty)"));
}

// ---------------------------------------------------------------- catch

TEST_F(Life, ACatcherOfEitherKindCatchesItAndTheHuntIsToldWhichBonus) {
    struct Case {
        Object* by;
        QelData bonusKind;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {&player, N(1), {"aid:0x101EB, 15", "aid:0x3024D, 1"}},
        {&pibuo, N(1), {"aid:0x101EB, 15", "aid:0x3024D, 1"}},
        {&player, N(1.5), {"aid:0x101EB, 16", "aid:0x3024D, 1"}},  // only 1 itself is the first bonus
        {&pibuo, QelData(), {"aid:0x101EB, 16", "aid:0x3024D, 1"}},
        {&player, N(0), {"aid:0x101EB, 16", "aid:0x3024D, 1"}},
        {&stone, N(1), {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Write(aid::AID_1_431, c.bonusKind);
        DropAndLand();
        Collide(*c.by);
        const std::string which = c.by->name + " " + (c.bonusKind.IsEmpty() ? "empty" : std::to_string(Num(c.bonusKind)));
        std::vector<std::string> expected = {"TYPEOBJET(@" + c.by->name + ", empty, empty)"};
        if (!c.told.empty()) {
            expected.insert(expected.end(), std::begin(kVanish), std::end(kVanish));
            expected.push_back("SOUNDSTART2(id#19, 50, 50, 80, 0, 0, 0, empty)");
        }
        EXPECT_EQ(Calls(), expected) << which;
        EXPECT_EQ(Told(), c.told) << which;
        EXPECT_EQ(Num(r().colliderType), c.by->kind) << which;
        EXPECT_EQ(Pending(B::kDetruireBoule), c.told.empty()) << which;  // the pending vanish is cancelled
        if (!c.told.empty()) {
            EXPECT_EQ(Num(hunt.attributes[aid::AID_1_491]), c.told[0].back() == '5' ? 15 : 16) << which;
        }
    }
    EXPECT_EQ(aid::AID_1_491, 0x101EB);
}

// The fall check is not stopped: after the return it finds the ball still on its home object
// and makes it vanish once more.
TEST_F(Life, ACatchWhileFallingLetsTheFallCheckVanishItAgain) {
    Drop();
    Fall(80);
    Advance(B::kFallCheckPeriod);
    Collide(player);
    Advance(B::kVanishTime);
    EXPECT_EQ(Dropped(), 0);
    host.MoveObject(e->object(), 10, 100, 20);
    Clear();
    Advance(2 * B::kFallCheckPeriod);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#11, 15225, -1, empty)"));
    Clear();
    Advance(B::kLyingTime + B::kVanishTime);
    EXPECT_EQ(CallsOf("SOUNDSTART2"), std::vector<std::string>{"SOUNDSTART2(id#16, 50, 50, 85, 0, 0, 0, empty)"});
    EXPECT_EQ(CallsOf("SETPARENT").size(), 1u);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Life, ACatchAtHomeIsACatchAllTheSame) {
    Collide(pibuo);
    EXPECT_EQ(Told(), (std::vector<std::string>{"aid:0x101EB, 16", "aid:0x3024D, 1"}));
    EXPECT_TRUE(Pending(B::kReplacerBoule));
}

// Blocks without values: nothing is read past their end.
TEST_F(Life, MethodsRunWithoutValuesTriggerNothing) {
    DropAndLand();
    Run(B::kOnCollidedBy);
    Run(Cbasic_log::kOnValueChanged);
    EXPECT_THAT(Calls(), ElementsAre("TYPEOBJET(empty, empty, empty)"));
    EXPECT_THAT(Told(), IsEmpty());
}

// ---------------------------------------------------------------- action requests

// The pile holds DetruireBoule's key at 1 and ReplacerBoule's at 2. A number runs the method
// of its entry after the request was cleared; 0 runs nothing and clears nothing; a number
// past the pile runs nothing (not the key left by the request before) and is cleared.
TEST_F(Life, AnActionNumberRunsTheMethodOfItsPileEntry) {
    struct Case {
        double number;
        const char* runs;  // its first call, or "" for nothing
        bool cleared;
    };
    const Case cases[] = {{1, "STOPLOGIC(id#11)", true},
                          {2, "STOPLOGIC(id#12)", true},
                          {1.7, "STOPLOGIC(id#11)", true},
                          {0, "", false},
                          {3, "", true}};
    for (const Case& c : cases) {
        SetUp();
        Write(aid::AID_PILE_ACTION_KID, qel::test::Pile({Kid(B::kDetruireBoule), Kid(B::kReplacerBoule)}));
        Write(aid::AID_ACTION, N(2));  // an earlier request leaves ReplacerBoule's key behind
        Member(r(), Cbasic_log::actionArg1) = Obj(player);
        Member(r(), Cbasic_log::actionArg2) = Obj(pibuo);
        Clear();
        Write(aid::AID_ACTION, N(c.number));
        const std::vector<std::string> calls = Calls();
        if (*c.runs)
            EXPECT_THAT(calls, ::testing::Contains(c.runs)) << c.number;
        else
            EXPECT_THAT(calls, IsEmpty()) << c.number;
        EXPECT_EQ(calls.empty(), !*c.runs) << c.number;
        EXPECT_EQ(Num(host.read(*e, aid::AID_ACTION)), c.cleared ? 0 : c.number) << c.number;
        EXPECT_EQ(Member(r(), Cbasic_log::actionArg1), c.cleared ? qel::NoObject() : Obj(player)) << c.number;
        EXPECT_EQ(Member(r(), Cbasic_log::actionArg2), c.cleared ? qel::NoObject() : Obj(pibuo)) << c.number;
        // The key read from the pile is the run's own: the parent attribute beside it is left alone.
        EXPECT_EQ(host.read(*e, aid::AID_1_358), Obj(home)) << c.number;
        if (c.cleared) {
            EXPECT_EQ(Member(r(), Cbasic_log::runArg1), Obj(player)) << c.number;
            EXPECT_EQ(Member(r(), Cbasic_log::runArg2), Obj(pibuo)) << c.number;
        }
    }
}

}  // namespace
}  // namespace ball_test
