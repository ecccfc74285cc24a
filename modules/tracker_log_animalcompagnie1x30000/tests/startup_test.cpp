// The companion's start-up: body, avatar, the six timed scripts, the fruit's watch, the first
// position reading, the walking animation and the click callback, once per element.
#include "companion_fixture.h"

namespace companion_test {
namespace {

using ::testing::StartsWith;

TEST_F(Companion, StartUpRunsInOrderAndMakesTheCompanionClickable) {
    Make(93, 0);
    Write(aid::AID_1_542, N(16.9));
    Clear();
    host.Activate(*e, 7);
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    const char* timers[] = {"STARTLOGIC(id#20, 2033, -1, ", "STARTLOGIC(id#11, 2050, -1, ", "STARTLOGIC(id#26, 1450, -1, ",
                            "STARTLOGIC(id#32, 3450, -1, ", "STARTLOGIC(id#12, 180450, -1, ",
                            "STARTLOGIC(id#22, 5050, -1, "};
    for (size_t i = 0; i < 6; ++i) EXPECT_THAT(calls[1 + i], StartsWith(timers[i])) << i;
    EXPECT_EQ(calls[7], "WATCH(@companion, @fruit, 0, -1, 1)");
    EXPECT_EQ(calls[8], "UPDATEPOSITION(@companion, 1)");
    EXPECT_EQ(calls[9], "CALLBACKONEVENT(@companion, 0, 1, id#13, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(r().userAvatar, Obj(host.User()));
    EXPECT_EQ(r().walkAnim, Id(C::kZedaBlock + 9));  // entry 16 of the pile
    EXPECT_TRUE(r().scratch1.GetType() == QelData::TYPE_TIMER);  // the slot came back each time

    // The load bit is applied once: a second activation starts nothing again.
    Clear();
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), IsEmpty());
    // Run by its key, the companion's own start-up runs again.
    Run(C::kOnLoadPerso);
    EXPECT_EQ(host.callsOf(*e, "STARTLOGIC").size(), 6u);
    EXPECT_EQ(host.callsOf(*e, "WATCH").size(), 1u);
}

TEST_F(Companion, TheTimedScriptsFirstRunAtTheirPeriods) {
    Make();
    const struct {
        int64_t at;
        int32_t index;
    } first[] = {{1450, C::kHumeurReduc}, {2033, C::kCligneOeil}, {2050, C::kGestion},
                 {3450, C::kCheckShow},   {5050, C::kExpression}, {180450, C::kCheckHumeur}};
    int64_t now = 0;
    for (const auto& f : first) {
        host.Advance(f.at - 1 - now);
        Clear();
        host.Advance(1);
        now = f.at;
        const std::string run = "ExecuteMethode(id#" + std::to_string(f.index) + ")  (timer)";
        EXPECT_EQ(host.lines(run).size(), 1u) << f.at;
    }
}

TEST_F(Companion, WithoutASurfaceTheStartUpDoesNothing) {
    std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
    C bare(nullptr);
    ASSERT_TRUE(bare.Init(C::kTableShare, table.data()));
    EXPECT_FALSE(bare.OnLoad(nullptr));
    EXPECT_FALSE(bare.OnLoadPerso(nullptr));
    EXPECT_EQ(bare.AID_4_542.PileSize(), 0);
}

}  // namespace
}  // namespace companion_test
