// The boost, its end and the slow-down that the surf board and both fusion tiles hold in one
// form, each board driven by name with its own constants.
#include <cstring>

#include "board_fixture.h"

namespace surf_test {
namespace {

using ::testing::ElementsAreArray;

// What differs between the boards under test. The keys and record numbers are written as literals
// rather than taken from each board's enum, so a shifted enum makes the tests fail.
struct Booster {
    const char* module;
    int32_t kidIndex;
    int32_t tableSize;
    int32_t boostKey;
    int32_t stopBoostKey;
    int32_t boostInvKey;
    int32_t boostSound;
    int32_t slowSound;
    // Kept as text because it is pasted into the expected call lines.
    const char* boostRate;
    const char* boostEffect;  // pile entry 8: the surf board files its own at load
    bool spins;               // the surf board's spinning part (entry 9)
};
// The third board has one record fewer, so its kind, keys and sounds all sit one below those of
// the other two.
const Booster kBoosters[] = {
    {"basic_log_surf_pogoloween", 18, 23, 15, 16, 17, 21, 22, "55000", "@boostEffect", true},
    {"basic_log_DalleFusion_81surf", 18, 23, 15, 16, 17, 21, 22, "250000", "@fx8", false},
    {"basic_log_DalleFusion_416bc", 17, 22, 14, 15, 16, 20, 21, "250000", "@fx8", false},
};
// GoogleTest finds this by its name and prints the module in failure messages instead of the
// struct's raw bytes.
void PrintTo(const Booster& b, std::ostream* os) { *os << b.module; }

class Boosts : public Board, public ::testing::WithParamInterface<Booster> {
protected:
    const Booster& b = GetParam();
    Object& fx8 = host.CreateObject("fx8");

    // The board loaded a second ago, its eight effects in its pile.
    void MakeBoard() {
        // Created by module name, so the element may be another class than C. The tests here
        // therefore look at calls and attributes, not at the surf board's members.
        e = &host.Create(b.module, Host::GeneratedTable(b.tableSize), Host::id(b.kidIndex), "board");
        for (Object* part : {&boostEffect, &spinner, &handle}) host.SetParent(*part, &e->object());
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        std::vector<QelData> pile;
        for (int n = 1; n <= 7; ++n) pile.push_back(Obj(*effects[static_cast<size_t>(n)]));
        // Entry 8 is written before activation. The surf board's OnLoad then replaces it with its
        // own boost effect, while the tiles go on using fx8.
        pile.push_back(Obj(fx8));
        Write(aid::AID_OBJECT_PILE, Pile(pile));
        host.Activate(*e, 7);
        // Lets the timer of one second release the user's controls, so those calls are cleared
        // with the loading ones. It also puts the clock at 1, the time seen in the DTEMPS lines.
        Advance(1000);
        Clear();
    }
    std::string Key(int32_t index) const { return "id#" + std::to_string(index); }
    // Two lines for each effect, one per colour parameter, in pile order: entries 1 to 5 give ten
    // lines.
    std::vector<std::string> Colours(int from, int to, const char* first, const char* second) const {
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n) {
            out.push_back("FXSETPARAM(" + Fx(n) + ", 1, " + first + ", 256)");
            out.push_back("FXSETPARAM(" + Fx(n) + ", 2, " + second + ", 256)");
        }
        return out;
    }
};

TEST_P(Boosts, Key1BoostsForEightSecondsThenTheColoursComeBack) {
    MakeBoard();
    // 49 is the digit row's 1 and 97 the keypad's. The second press comes at the same moment, so
    // it is handled but refused.
    for (int32_t code : {49, 97}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(host.PressKey(code));
        // The elapsed time's variable is the surf board's work value, which holds a tracker then.
        std::vector<std::string> expected = {"CHANGEMOVINGANIMATIONSPEEDS(@board, 2)"};
        for (const std::string& c : Colours(1, 5, "255, 0, 0", "255, 128, 0")) expected.push_back(c);
        expected.push_back("FXSETPARAM(" + std::string(b.boostEffect) + ", 0, " + b.boostRate + ", -9999, -9999, -9999)");
        if (b.spins) expected.push_back("STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, 0.3, 1, 0, empty, empty)");
        expected.push_back("SOUNDSTART2(" + Key(b.boostSound) + ", 50, 50, 90, 0, 0, 0.5, empty)");
        expected.push_back("STARTLOGIC(" + Key(b.stopBoostKey) + ", 8000, -1, empty)");
        expected.push_back("TIME(-10000)");
        if (code == 49) {
            const std::vector<std::string> calls = Calls();
            ASSERT_FALSE(calls.empty());
            // The last argument is shown as it was before the call. On the surf board that is a
            // leftover tracker, hence the wildcard; the refused press then shows 10001, the result
            // of this call.
            EXPECT_THAT(calls.front(), test::Like("DTEMPS(1, -10000, %)"));
            EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, calls.end()), ElementsAreArray(expected));
        } else {
            EXPECT_THAT(Calls(), ElementsAre("DTEMPS(1, 1, 10001)")) << "a boost runs: the keypad's 1 is refused";
        }
        Clear();
    }
    // One millisecond short of the end nothing may happen; the next one fires the stop.
    Advance(7999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    // Effect 5 is restored first and to its own colours, then 1 to 4 to white and orange.
    std::vector<std::string> expected = Colours(5, 5, "0, 128, 192", "0, 0, 255");
    for (const std::string& c : Colours(1, 4, "255, 255, 255", "255, 128, 0")) expected.push_back(c);
    expected.push_back("FXSETPARAM(" + std::string(b.boostEffect) + ", 0, 0, -9999, -9999, -9999)");
    // The end adds 1 to the boosted period: 0.3 becomes 1.3.
    if (b.spins) expected.push_back("STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, 1.3, 1, 0, empty, empty)");
    expected.push_back("STOPLOGIC(" + Key(b.stopBoostKey) + ")");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
}

// The cool-down counts from the last accepted boost: 8 units refuse, a little more accepts.
TEST_P(Boosts, ANewBoostWaitsMoreThanEightUnits) {
    MakeBoard();
    host.PressKey(49);
    Advance(8000);
    Clear();
    host.PressKey(49);
    // The 10001 is the first press's result. This press computes 9 - 1 = 8, which is not more than
    // 8 and so is refused.
    EXPECT_THAT(Calls(), ElementsAre("DTEMPS(1, 1, 10001)"));
    EXPECT_EQ(host.read(*e, aid::AID_3_552).IsEmpty(), true) << "the boost touches no attribute";
    Clear();
    Advance(1);
    host.PressKey(49);
    EXPECT_THAT(Calls(), ::testing::Contains("STARTLOGIC(" + Key(b.stopBoostKey) + ", 8000, -1, empty)"));
    // One millisecond later the elapsed time is 8.001 and the boost is accepted. The 8 shown is
    // what the refused press left behind.
    EXPECT_EQ(Calls().front(), "DTEMPS(1, 1, 8)");
}

// Key 0 is pressed while a boost runs, to show that it neither waits for the boost nor cancels its
// timer.
TEST_P(Boosts, Key0SlowsDownAtOnceAndTheBoostsEndLeavesTheSpeed) {
    MakeBoard();
    host.PressKey(49);
    Clear();
    for (int32_t code : {48, 96}) {
        ASSERT_TRUE(host.PressKey(code));
        EXPECT_THAT(Calls(), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@board, 0.7)",
                                         "SOUNDSTART2(" + Key(b.slowSound) + ", 80, 50, 90, 0, 0, 0, empty)"));
        Clear();
    }
    Advance(8000);
    // The stop still runs on time, but it must not put the speed back, or it would undo the 0.7
    // just set.
    EXPECT_THAT(CallsOf("CHANGEMOVINGANIMATIONSPEEDS"), IsEmpty());
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(" + Key(b.stopBoostKey) + ")"));
}

// Adding the prefix's length to the pointer skips it, so the first suite is named surf_pogoloween.
std::string BoardName(const ::testing::TestParamInfo<Booster>& info) { return info.param.module + std::strlen("basic_log_"); }
INSTANTIATE_TEST_SUITE_P(EveryBoard, Boosts, ::testing::ValuesIn(kBoosters), BoardName);

}  // namespace
}  // namespace surf_test
