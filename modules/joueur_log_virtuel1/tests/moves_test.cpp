// The virtual player's walks and turns, for the build these tests are compiled for.
#include "player_fixture.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Moves : public PlayerTest {};

std::string Walk(const std::string& to, int animation) {
    return "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + " + to + " + dex:0x90107 + " +
           std::to_string(animation) + "), 0, id#587)";
}

// Without a guide, or with one that names 99, a destination of entries 1 to 4 is drawn, and
// a walk animation: 35, above 80 the 39th, above 90 the 45th.
TEST_F(Moves, ANewDestinationIsDrawnWithoutAGuide) {
    struct Case {
        bool guideNames99;
        Range walkDraw, placeDraw, animationDraw;
        std::string to;
        int animation;
    };
    const Case cases[] = {
        {false, {0, 0}, At(0), kAny, "@dest1", 0},        {false, {100, 100}, At(100), kAny, "@dest4", 0},
        {true, kAny, At(50), {0, 79.999}, "@dest2", 135}, {false, kAny, {74, 75}, {80.001, 80.01}, "@dest3", 139},
        {false, kAny, kAny, {89.99, 89.999}, "", 139},   {false, kAny, kAny, {90.001, 90.01}, "", 145},
    };
    for (const Case& c : cases) {
        Make();
        if (c.guideNames99) {
            guide.attributes[aid::AID_1_748] = N(99);
            Write(aid::AID_1_191, Obj(guide));
        }
        Draws({{50, 100}, c.walkDraw, c.placeDraw, c.animationDraw});
        Run(P::kBougeDeLa);
        const std::vector<std::string> starts = CallsOf("STARTDEX");
        ASSERT_EQ(starts.size(), 1u);
        if (!c.to.empty()) {
            EXPECT_THAT(starts[0], Like("STARTDEX(chain(* + " + c.to + " + *), 0, id#587)")) << c.to;
        }
        if (c.animation) {
            EXPECT_THAT(starts[0], Like("*dex:0x90107 + " + std::to_string(c.animation) + "), *")) << c.animation;
        }
        if (c.walkDraw == Range{0, 0}) {
            EXPECT_EQ(Num(r().walkDraw), 200);
        }
        if (c.walkDraw == Range{100, 100}) {
            EXPECT_EQ(Num(r().walkDraw), 1000);
        }
        EXPECT_EQ(Base(Cjoueur_log::endKey), Kid(P::kSortieDexAller));
        EXPECT_NE(Num(r().walkHandle), 0);
    }
}

TEST_F(Moves, AGuideIsFollowed80TimesIn100) {
    Write(aid::AID_1_191, Obj(guide));
    Draws({At(20)});
    Run(P::kBougeDeLa);
    EXPECT_THAT(Calls(), ElementsAre(Walk("@spot", 135)));
    EXPECT_TRUE(r().walkDraw.IsEmpty());
    Make();
    Write(aid::AID_1_191, Obj(guide));
    Draws({At(19.99), kAny, At(50), {0, 80}});
    Run(P::kBougeDeLa);
    EXPECT_THAT(Calls(), ElementsAre(Like("FLOOR(%, %)"), Walk("@dest2", 135)));
}

// A guide naming no object (or the empty one) starts no walk; the loop tries again next run.
TEST_F(Moves, AGuideNamingNoObjectStartsNothing) {
    for (const QelData& named : {N(5), qel::NoObject(), QelData()}) {
        Make();
        guide.attributes[aid::AID_1_748] = named;
        Write(aid::AID_1_191, Obj(guide));
        Draws({{20, 100}});
        Run(P::kBougeDeLa);
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Num(r().walkHandle), 0);
    }
}

// The end of a walk: standing, then looking 80 times in 100; of a turn: walking 70 times in 100.
TEST_F(Moves, TheEndsOfAWalkAndOfATurnStandAndChooseTheNextState) {
    struct Case {
        int32_t method;
        double draw;
        vp::State next;
    };
    const Case cases[] = {{P::kSortieDexAller, 79.99, vp::kLook}, {P::kSortieDexAller, 80, vp::kIdle},
                          {P::kSortieRegarde, 69.99, vp::kWalk}, {P::kSortieRegarde, 70, vp::kIdle}};
    for (const Case& c : cases) {
        r().walkHandle = N(12);
        r().lookFlag = N(1);
        Base(Cjoueur_log::bodyAnimHandle) = N(31);  // the last animation's handle: handed over, the new one kept
        Clear();
        Draws({At(c.draw)});
        Run(c.method);
        EXPECT_THAT(Calls(), ElementsAre("STARTANIM(150, 0.4, 0, 1, 1, 3, 31, empty)")) << c.method;
        EXPECT_EQ(Num(Base(Cjoueur_log::bodyAnimHandle)), host.activities.rbegin()->first) << c.method;
        EXPECT_EQ(NextState(), c.next) << c.method << " " << c.draw;
        EXPECT_EQ(Num(c.method == P::kSortieDexAller ? r().walkHandle : r().lookFlag), 0) << c.method;
        EXPECT_EQ(Num(c.method == P::kSortieDexAller ? r().lookFlag : r().walkHandle), c.method == P::kSortieDexAller ? 1 : 12);
    }
}

// A turn of 90 to 190 degrees, always the same way, with its body animation.
TEST_F(Moves, LookingTurns90To190Degrees) {
    for (const auto& [draw, angle] : {std::pair{0.0, "90"}, std::pair{100.0, "190"}}) {
        Make();
        Draws({At(draw)});
        Run(P::kRegardeLa);
        EXPECT_THAT(Calls(), ElementsAre(std::string("STARTANIMROTATE(@player, 0, 1, 0, ") + angle + ", 1, 1, 1, 1, 0, id#589)",
                                         "STARTANIM(132, 1, 0, 1, 2, 1, empty, empty)"));
        EXPECT_EQ(Num(r().lookFlag), 1);
        EXPECT_EQ(Base(Cjoueur_log::endKey), Kid(P::kSortieRegarde));
        EXPECT_EQ(Num(Base(Cjoueur_log::bodyAnimHandle)), host.activities.rbegin()->first);
    }
}

// The engine ends a walk and a turn in their end methods.
TEST_F(Moves, TheEngineEndsAWalkAndATurnInTheirEndMethods) {
    Run(P::kBougeDeLa);
    Run(P::kRegardeLa);
    Clear();
    Finish(P::kSortieDexAller);
    Finish(P::kSortieRegarde);
    EXPECT_EQ(CallsOf("STARTANIM").size(), 2u);
    EXPECT_EQ(Num(r().walkHandle), 0);
    EXPECT_EQ(Num(r().lookFlag), 0);
}

}  // namespace
}  // namespace player_test
