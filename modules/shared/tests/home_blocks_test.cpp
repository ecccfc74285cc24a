// The home block routines as a scene holds them with its own members and key.
#include "home_blocks.h"

#include "scene_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace scene_test;
using qel::test::Obj;
using qel::test::Pile;

namespace {

using HomeBlocks = Scene;

TEST_F(HomeBlocks, ABlocksFirstCatalogueIndexIsOnePlusTheCountsBeforeIt) {
    host.Write(*e, qel::aid::AID_4_773, Pile({QelData(2.0), QelData(7.0), QelData(3.0)}));
    // The loop adds the count of each block whose number lies below the wanted one. Block 3 gives
    // 1 + 2 + 7 = 10; 0 and -2 add nothing and give 1; 1.5 lies above block 1 and gives 1 + 2 = 3.
    const std::pair<double, double> cases[] = {{1, 1}, {2, 3}, {3, 10}, {4, 13}, {0, 1}, {-2, 1}, {1.5, 3}};
    for (const auto& [block, first] : cases) {
        s().wantedBlock = QelData(block);
        Run(C::kCalculIndexObjet);
        EXPECT_EQ(s().firstChoice.GetDoubleValue(), first) << block;
    }
    // Both values belong to the last case, 1.5: the loop stopped at 2 after reading the count 2.
    // Another case added at the end would change them.
    EXPECT_EQ(s().blockLoop.GetDoubleValue(), 2);  // left at its end value
    EXPECT_EQ(s().countRead.GetDoubleValue(), 2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(WithoutSurface(&C::CalculIndexObjet));
}

TEST_F(HomeBlocks, TheBurstsEndStopsTheEffectThenItsOwnRun) {
    qel::engine::Object& fx = host.CreateObject("fx");
    host.Write(*e, qel::aid::AID_4_793, Obj(fx));
    host.ClearTrace();
    Run(C::kFinParticle);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@fx, 0, 0, -1000, -1000, -1000)", "STOPLOGIC(" + Key(C::kFinParticle) + ")"));
    EXPECT_FALSE(WithoutSurface(&C::FinParticle));
}

TEST_F(HomeBlocks, TheBoundingBoxOfTheObjectHandedOverShrinksAndNoObjectChangesNothing) {
    qel::engine::Object& lamp = host.CreateObject("lamp");
    Run(C::kReduceBoundingBox, {Obj(lamp)});
    // This run hands over no object, so the single call expected below comes from the first run.
    Run(C::kReduceBoundingBox);
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@lamp, 0, 0, 0, 0, 0, 0)"));
    EXPECT_FALSE(WithoutSurface(&C::ReduceBoundingBox));
}

}  // namespace
