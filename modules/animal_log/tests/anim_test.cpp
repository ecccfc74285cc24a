// Whole-body scenarios, head and face sequences and the channels' exits.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "draws.h"
#include "running.h"
#include "testhost.h"

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

// Expectations compare whole text, so this must spell a table id the way the host writes it in a
// trace.
std::string IdText(int32_t index) { return "id#" + std::to_string(index); }

// Members are built in declaration order: Make() uses host, and c is read from e, so the three
// must keep this order. Each test gets its own element, already activated and with an empty trace.
class animal_log_Anim : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());

    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        // The value is written before the activation, so it is already in place when the element's
        // activation code runs.
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Activate(el, 7);
        host.RunIndex(el, C::krandomize);  // the library's generator is seeded from here on
        // Calls made while activating and seeding would otherwise be counted by tests that check
        // the trace without clearing it first.
        host.ClearTrace();
        return el;
    }
    // Keeps the calls in trace order and matches only at the start of the text, with the opening
    // bracket included. "SCRIPT" therefore picks up neither "ENDSCRIPT(" nor "STOPSCRIPT(".
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // Global animation scenario n for a creature in a posture, not aggressive, on a clean trace.
    void Play(int32_t n, double posture) {
        c.AID_1_56 = QelData(posture);
        // Aggressiveness 0 keeps scenario 3 on its ordinary body animation; the angry one has its
        // own test.
        c.AID_1_327 = QelData(0.0);
        c.globalAnimNumber = QelData(static_cast<double>(n));
        host.ClearTrace();
        host.RunIndex(e, C::kAnimGlobales);
    }
    // The expression entry e of the species' expression pile as a trace shows it.
    static std::string Expression(int32_t entry) {
        // Indexed from entry 1, with no range check, so entry must be 1 to 9. Entries 2 and 3
        // share offset 24, and 4 and 5 share 25, so text from here cannot tell them apart; the
        // next test uses distinct numbers for that.
        const int32_t offsets[9] = {23, 24, 24, 25, 25, 26, 27, 28, 29};
        return IdText(C::kGromBlock + offsets[entry - 1]);
    }
};

// Runs the scenarios on the species' own piles and counts the calls of each part. Order, speeds
// and the full face pile are left to the test that follows.
TEST_F(animal_log_Anim, EachScenarioPlaysItsBodyHeadAndFaceParts) {
    // Body entries of the species pile and their block offsets (Grom).
    const struct {
        int32_t scenario;
        int32_t bodyOffset;  // -1: none; -2: the entry holds no animation
        bool standingOnly, head, face;
        int32_t firstFace;
    } cases[] = {
        {1, 4, false, true, true, 4},   {2, -1, false, true, true, 4},  {3, 11, true, true, true, 2},
        {4, -1, false, true, true, 3},  {5, -1, false, true, true, 4},  {6, 11, true, false, true, 3},
        {7, -2, true, false, true, 4},  {8, 10, true, false, true, 2},  {9, 16, true, false, true, 3},
        {10, 17, true, false, true, 8}, {11, 11, true, false, true, 7}, {12, -1, false, true, true, 4},
        {13, -1, false, false, true, 4}, {14, 12, false, false, true, 2}, {15, 19, true, false, true, 3},
    };
    // Posture 0 is the standing one; 2 stands for a creature that is not standing, for which the
    // standing-only bodies must be missing.
    for (double posture : {0.0, 2.0}) {
        for (const auto& k : cases) {
            Play(k.scenario, posture);
            const auto anims = Calls("STARTANIM");
            // Scenario 3 is standing-only, so it expects one STARTANIM at posture 0 and none at
            // posture 2, while scenario 1 expects one in both. An offset of -2 still counts as a
            // body: the call is made, with no id in it.
            const bool body = k.bodyOffset != -1 && (!k.standingOnly || posture == 0);
            // This has to stop the test on a mismatch, because anims[0] is read below.
            ASSERT_EQ(anims.size(), body ? 1u : 0u) << k.scenario << " posture " << posture;
            if (body) {
                const std::string what = k.bodyOffset == -2 ? "no-id" : IdText(C::kGromBlock + k.bodyOffset);
                EXPECT_THAT(anims[0], HasSubstr("STARTANIM(" + what + ", ")) << k.scenario;
                // The animation's last argument names the exit that frees the global channel when
                // it ends.
                EXPECT_THAT(anims[0], HasSubstr(IdText(C::kSortieAnimGlobale) + ")")) << k.scenario;
            }
            const auto scripts = Calls("SCRIPT");
            // Head and face are each one sequence, opened by one SCRIPT call. A head sequence
            // holds 15 movements, and a face sequence 12 fades, which are six picks each raised
            // once and lowered once.
            EXPECT_EQ(scripts.size(), (k.head ? 1u : 0u) + (k.face ? 1u : 0u)) << k.scenario;
            EXPECT_EQ(Calls("ADDANIM").size(), k.head ? 15u : 0u) << k.scenario;
            EXPECT_EQ(Calls("ADDEXPR").size(), k.face ? 12u : 0u) << k.scenario;
            EXPECT_TRUE(C::Entry(c.AID_4_448, 1) == QelData(Host::id(C::kGromBlock) + 0, IDT_KID) ||
                        Host::id(C::kGromBlock) != 0);
            EXPECT_EQ(host.Describe(C::Entry(c.AID_4_448, 1), &e), Expression(k.firstFace)) << k.scenario;
            // The scenario number is left as it was after playing; only a negative number is
            // replaced, by a drawn one.
            EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), k.scenario);
        }
    }
}

TEST_F(animal_log_Anim, EachScenarioKeepsItsStepOrderBodyAnimationSpeedsAndFaceEntries) {
    // Distinct numbers in both piles, so that every entry, speed and slot shows in the calls.
    c.AID_4_542.PileClear();
    // Entry i reads as 500 + i, so the 526 expected of scenario 1 is entry 26 of the body pile.
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    c.AID_4_343.PileClear();
    for (int32_t i = 1; i <= 9; ++i) c.AID_4_343.PileAppend(QelData(100.0 + i));
    const struct {
        int32_t scenario;
        const char* steps;  // standing: b body, h head, f face, in call order
        const char* body;   // the body animation's first six slots, or null
        bool standingOnly;
        // Expected content of the pick pile, as expression entries. Repeats act as weights, since
        // each entry has an equal share of the draw: in scenario 2, expression 4 fills three of
        // six places and gets half the picks.
        std::vector<double> faces;
    } cases[] = {
        {1, "bhf", "526, 1, 0, 1, 1, 2", false, {4}},
        {2, "hf", nullptr, false, {4, 4, 4, 3, 5, 6}},
        {3, "bhf", "519, 0.5, 0, 1, 10, 2", true, {2, 2, 2, 2, 6}},
        {4, "hf", nullptr, false, {3, 3, 3, 3, 5}},
        {5, "hf", nullptr, false, {4, 4, 4, 4, 5}},
        {6, "fb", "520, 1, 0, 1, 1, 0", true, {3}},
        {7, "fb", "523, 1, 0, 1, 1, 0", true, {4}},
        {8, "fb", "517, 1, 0, 1, 1, 0", true, {2}},
        {9, "fb", "531, 1, 0, 1, 1, 0", true, {3}},
        {10, "fb", "532, 1, 0, 1, 1, 0", true, {8}},
        {11, "fb", "518, 0.5, 0, 1, 1, 0", true, {7}},
        {12, "hf", nullptr, false, {4}},
        {13, "f", nullptr, false, {4}},
        {14, "fb", "521, 1, 0, 1, 1, 0", false, {2}},
        {15, "fb", "537, 0.8, 0, 1, 1, 0", true, {3, 3, 3, 2}},
    };
    // Both sequences open with SCRIPT, so only the exit named as first argument tells head from
    // face.
    const std::string headEnd = "SCRIPT(" + IdText(C::kSortieAnimTete) + ", ";
    const std::string faceEnd = "SCRIPT(" + IdText(C::kSortieExprVisage) + ", ";
    for (double posture : {0.0, 2.0}) {
        for (const auto& k : cases) {
            Play(k.scenario, posture);
            std::string steps, body;
            for (const std::string& call : host.calls(&e)) {
                if (call.rfind("STARTANIM(", 0) == 0) {
                    steps += 'b';
                    body = call;
                } else if (call.rfind(headEnd, 0) == 0) {
                    steps += 'h';
                } else if (call.rfind(faceEnd, 0) == 0) {
                    steps += 'f';
                }
            }
            const bool played = k.body && (!k.standingOnly || posture == 0);
            std::string expected = k.steps;
            // A body that is not played drops out without changing the order of the rest: scenario
            // 3 goes from "bhf" to "hf".
            if (!played) expected.erase(std::remove(expected.begin(), expected.end(), 'b'), expected.end());
            EXPECT_EQ(steps, expected) << k.scenario << " posture " << posture;
            if (played) {
                // The separator after the expected text closes the sixth slot, so an expected 2
                // cannot match a longer number such as 20.
                EXPECT_THAT(body, ::testing::StartsWith("STARTANIM(" + std::string(k.body) + ", ")) << k.scenario;
                EXPECT_THAT(body, HasSubstr(", " + IdText(C::kSortieAnimGlobale) + ")")) << k.scenario;
            }
            std::vector<double> faces;
            // Taking off the 100 added when the pile was filled gives back the entry number, so
            // 104 becomes 4.
            for (double f : qel::test::PileNumbers(c.AID_4_448)) faces.push_back(f - 100);
            EXPECT_EQ(faces, k.faces) << k.scenario;
            EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), k.scenario);
        }
    }
}

TEST_F(animal_log_Anim, ScenarioThreeTakesTheAngryBodyOnlyForAnAggressiveCreatureAndADrawAbove50) {
    // The rows sit on both sides of each bound: 70 is aggressive enough and 69 is not, even with a
    // high draw, while at 70 a draw up to 50 still gives the ordinary body at offset 11.
    const struct {
        double aggressiveness, drawLow, drawHigh;
        int32_t offset;
    } cases[] = {{70, 50, 50.01, 15}, {70, 49.99, 50, 11}, {69, 80, 100, 11}};
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(0.0);
        c.AID_1_327 = QelData(k.aggressiveness);
        c.globalAnimNumber = QelData(3.0);
        host.ClearTrace();
        animal_test::SeedFor({{k.drawLow, k.drawHigh}});
        host.RunIndex(e, C::kAnimGlobales);
        EXPECT_THAT(Calls("STARTANIM"), ElementsAre(HasSubstr("(" + IdText(C::kGromBlock + k.offset) + ", 0.5, 0, 1, 10, 2")))
            << k.aggressiveness << " " << k.drawLow;
    }
}

// A number of -1 asks for a random scenario. Numbers with no scenario play nothing, and a fraction
// is cut off.
TEST_F(animal_log_Anim, RandomScenarioAndNumbersOutsideTheTable) {
    c.globalAnimNumber = QelData(-1.0);
    // A draw below 1 falls before the first share, so the scenario becomes 0 and nothing plays;
    // the rounding calls are all the trace may hold.
    animal_test::SeedFor({{0.99, 1}});
    host.RunIndex(e, C::kAnimGlobales);
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 0.0);
    EXPECT_THAT(host.calls(&e), Each(::testing::StartsWith("FLOOR")));
    // Fifteen equal shares of the draw, each bound seen from both sides.
    const struct {
        // The expected bounds fit shares starting at 1 + k * 100 / 15: the second begins at about
        // 7.667 and the fifteenth at about 94.333. A draw near 50 lies between 47.67 and 54.33,
        // the eighth share.
        double low, high, scenario;
    } draws[] = {{1, 1.05, 1},      {7.6, 7.66, 1},    {7.67, 7.7, 2},   {49.9, 50.1, 8},
                 {94.3, 94.32, 14}, {94.34, 94.4, 15}, {99.95, 100, 15}};
    for (const auto& k : draws) {
        c.globalAnimNumber = QelData(-1.0);
        ASSERT_TRUE(animal_test::SeedFor({{k.low, k.high}}));
        host.RunIndex(e, C::kAnimGlobales);
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), k.scenario) << k.low;
    }
    // No draw is made for these, so not even a FLOOR call may appear.
    for (double n : {16.0, 0.0}) {
        c.globalAnimNumber = QelData(n);
        host.ClearTrace();
        host.RunIndex(e, C::kAnimGlobales);
        EXPECT_THAT(host.calls(&e), IsEmpty()) << n;
    }
    // 2.7 must play as scenario 2, the one scenario in the table above whose pick pile has six
    // entries.
    c.globalAnimNumber = QelData(2.7);
    host.ClearTrace();
    host.RunIndex(e, C::kAnimGlobales);
    EXPECT_EQ(Calls("ADDEXPR").size(), 12u);
    EXPECT_EQ(c.AID_4_448.PileSize(), 6);
}

TEST_F(animal_log_Anim, HeadSequencePlaysFifteenMovementsAndFreesTheChannelAtItsEnd) {
    // Six distinct head movements, so that each item shows which one it plays.
    c.AID_4_542.PileClear();
    // The head movements are entries 41 to 46, so movement m shows as 940 + m; the first item
    // expected, movement 6, is 946.
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(900 + i, IDT_KID));
    host.RunIndex(e, C::kBougeTete);
    const struct {
        int32_t movement;
        const char* value;
    } sequence[15] = {{6, "4"}, {4, "3"}, {1, "5.3"}, {6, "4.3"}, {5, "4"}, {6, "3"}, {4, "4.2"}, {1, "5.3"},
                      {6, "5"}, {2, "4"}, {3, "6.6"}, {5, "4.3"}, {4, "4"}, {6, "5.4"}, {1, "5"}};
    // Read after the run, since the handle exists only once the method has opened its sequence.
    const std::string handle = host.Describe(c.headAnimHandle);
    std::vector<std::string> want;
    for (const auto& m : sequence)
        want.push_back("ADDANIM(" + handle + ", " + host.Describe(QelData(940 + m.movement, IDT_KID), &e) + ", " + m.value +
                       ", 0, 0.05, 1, 2)");
    const auto items = host.callArgsOf(e, "ADDANIM");
    EXPECT_EQ(items, want);
    EXPECT_THAT(Calls("SCRIPT"), ElementsAre(HasSubstr("(" + IdText(C::kSortieAnimTete) + ", ")));
    EXPECT_THAT(host.callArgsOf(e, "ENDSCRIPT"), ElementsAre("ENDSCRIPT(" + handle + ")"));
    EXPECT_FALSE(c.headAnimHandle == QelData(0.0));
    // Mark and handle are made equal so that the end of the sequence can be seen to clear both,
    // through the exit named in the SCRIPT call.
    c.headAnimMark = c.headAnimHandle;
    host.Finish(static_cast<int32_t>(c.headAnimHandle.GetDoubleValue()));
    EXPECT_EQ(c.headAnimHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.headAnimMark.GetDoubleValue(), 0.0);
}

// Covers a pile of one expression, a pile of two with every pick fixed, the bounds of the shares
// and an empty pile.
TEST_F(animal_log_Anim, FaceSequenceCrossFadesItsPicks) {
    c.AID_4_448.PileClear();
    c.AID_4_448.PileAppend(QelData(Host::id(C::kGromBlock + 25), IDT_KID));
    // This field is the weight an expression is raised to and lowered from, the 0.7 in the fades
    // below.
    c.AID_1_344 = QelData(0.7);
    animal_test::SeedFor({{0, 0.99}});  // the first pick draws 0, which takes entry 1
    host.RunIndex(e, C::kVisageExpr);
    const auto items = Calls("ADDEXPR");
    ASSERT_EQ(items.size(), 12u);
    const std::string x = IdText(C::kGromBlock + 25);
    // The first two items both raise, one for each slot. Lowering starts with the third, and the
    // last item lowers the final pick, so no expression is left raised.
    EXPECT_THAT(items[0], HasSubstr(x + ", 0, 0.7, 3)"));
    EXPECT_THAT(items[1], HasSubstr(x + ", 0, 0.7, 3)"));
    EXPECT_THAT(items[2], HasSubstr(x + ", 0.7, 0, 3)"));
    EXPECT_THAT(items[11], HasSubstr(x + ", 0.7, 0, 3)"));
    EXPECT_EQ(Calls("ENDSCRIPT").size(), 1u);
    // Two expressions: the picks go alternately into the two slots, each raised as the one before
    // it is lowered; a draw of 0 takes entry 1.
    c.AID_4_448.PileClear();
    for (double x : {101.0, 102.0}) c.AID_4_448.PileAppend(QelData(x));
    c.AID_4_448.SetDoubleMaxValue(40.0);  // declared larger than it is: the shares go by what it holds
    // Values left in the scratch fields by earlier work must not affect the sequence.
    c.tempValue4 = c.tempValue6 = QelData(77.0);
    // One range per pick, in order, giving 101, 102, 102, 101, 101, 102. In the list below, the
    // third item lowers pick 1, the fourth raises pick 3, the fifth lowers pick 2, and so on until
    // the last two lower picks 5 and 6.
    ASSERT_TRUE(animal_test::SeedFor({{0.1, 0.9}, {60, 100}, {60, 100}, {1, 50}, {1.5, 50}, {60, 100}}));
    host.ClearTrace();
    host.RunIndex(e, C::kVisageExpr);
    EXPECT_THAT(Calls("SCRIPT"), ElementsAre(::testing::StartsWith("SCRIPT(" + IdText(C::kSortieExprVisage) + ", ")));
    const std::string h = host.Describe(c.faceAnimHandle);
    std::vector<std::string> want;
    const struct {
        int x;
        const char* weights;
    } fades[12] = {{101, "0, 0.7"}, {102, "0, 0.7"}, {101, "0.7, 0"}, {102, "0, 0.7"},
                   {102, "0.7, 0"}, {101, "0, 0.7"}, {102, "0.7, 0"}, {101, "0, 0.7"},
                   {101, "0.7, 0"}, {102, "0, 0.7"}, {101, "0.7, 0"}, {102, "0.7, 0"}};
    for (const auto& f : fades) want.push_back("ADDEXPR(" + h + ", " + std::to_string(f.x) + ", " + f.weights + ", 3)");
    EXPECT_EQ(host.callArgsOf(e, "ADDEXPR"), want);
    EXPECT_THAT(host.callArgsOf(e, "ENDSCRIPT"), ElementsAre("ENDSCRIPT(" + h + ")"));
    // Each entry takes an equal share of the draw: the second of two begins just above 51.
    ASSERT_TRUE(animal_test::SeedFor({{50.55, 50.95}, {51.05, 51.45}}));
    host.ClearTrace();
    host.RunIndex(e, C::kVisageExpr);
    const auto shares = host.callArgsOf(e, "ADDEXPR");
    ASSERT_EQ(shares.size(), 12u);
    EXPECT_THAT(shares[0], HasSubstr(", 101, 0, 0.7, 3)"));
    EXPECT_THAT(shares[1], HasSubstr(", 102, 0, 0.7, 3)"));
    // Nothing to draw from: no sequence.
    c.AID_4_448.PileClear();
    host.ClearTrace();
    host.RunIndex(e, C::kVisageExpr);
    EXPECT_THAT(Calls("SCRIPT"), IsEmpty());
}

TEST_F(animal_log_Anim, NoddingSpeedAndStretchFollowIntensityAndMood) {
    const struct {
        double intensity, mood;
        // The two rows fit a speed of 2 + 2 * intensity: 0 gives 2 and 2.5 gives 7. Mood 150
        // splits the movement at 0.5, while mood 0 gives the pairs 0, 0 and 1, 1.
        const char *first, *last;
    } cases[] = {{0, 150, ", 2, 0, 0.5, 1, 2)", ", 2, 0.5, 1, 1, 2)"}, {2.5, 0, ", 7, 0, 0, 1, 2)", ", 7, 1, 1, 1, 2)"}};
    for (const auto& k : cases) {
        c.attitudeIntensity = QelData(k.intensity);
        c.AID_1_382 = QelData(k.mood);
        host.ClearTrace();
        host.RunIndex(e, C::kHocheTete);
        const auto items = Calls("ADDANIM");
        ASSERT_EQ(items.size(), 4u);
        EXPECT_THAT(items[0], HasSubstr(k.first));
        EXPECT_THAT(items[2], HasSubstr(k.first));
        EXPECT_THAT(items[3], HasSubstr(k.last));
        // No exit is named for this sequence, so the method itself must have set its handle back
        // to 0 by the time it returns.
        EXPECT_THAT(Calls("SCRIPT"), ElementsAre(HasSubstr("SCRIPT(empty, 0)")));
        EXPECT_EQ(c.nodScriptHandle.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_4_448.PileSize(), 6);
    }
    // The six head movements fill the pick pile in order; the three picks and the last stretch name them.
    c.AID_4_542.PileClear();
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    c.attitudeIntensity = QelData(0.0);
    c.AID_1_382 = QelData(150.0);
    // With six entries a share is about 16.67 wide, starting at 1. The draws fall in the first,
    // third and sixth shares, giving 541, 543 and 546; the fourth item reuses the last pick.
    ASSERT_TRUE(animal_test::SeedFor({{1.5, 2}, {40, 41}, {95, 96}}));
    host.ClearTrace();
    host.RunIndex(e, C::kHocheTete);
    EXPECT_EQ(qel::test::PileNumbers(c.AID_4_448), (std::vector<double>{541, 542, 543, 544, 545, 546}));
    const auto items = Calls("ADDANIM");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_THAT(items[0], HasSubstr(", 541, 2, 0, 0.5, 1, 2)"));
    EXPECT_THAT(items[1], HasSubstr(", 543, 2, 0, 0.5, 1, 2)"));
    EXPECT_THAT(items[2], HasSubstr(", 546, 2, 0, 0.5, 1, 2)"));
    EXPECT_THAT(items[3], HasSubstr(", 546, 2, 0.5, 1, 1, 2)"));
    // The handle field is already 0 again, so the sequence's number has to be taken from the
    // trace. Dropping the seven letters of "ADDANIM" below leaves the bracket and number for the
    // ENDSCRIPT text.
    const std::string nod = items[0].substr(0, items[0].find(','));  // "ADDANIM(<sequence>"
    EXPECT_THAT(items, Each(::testing::StartsWith(nod + ", ")));
    EXPECT_THAT(host.callArgsOf(e, "ENDSCRIPT"), ElementsAre("ENDSCRIPT" + nod.substr(7) + ")"));
    // A nodding sequence still being built: the pile is filled again, nothing else.
    c.AID_4_448.PileClear();
    // Any handle other than 0 means busy, and it must still be there afterwards.
    c.nodScriptHandle = QelData(5.0);
    host.ClearTrace();
    host.RunIndex(e, C::kHocheTete);
    EXPECT_THAT(Calls("SCRIPT"), IsEmpty());
    EXPECT_THAT(Calls("ADDANIM"), IsEmpty());
    EXPECT_EQ(c.AID_4_448.PileSize(), 6);
    EXPECT_EQ(c.nodScriptHandle.GetDoubleValue(), 5.0);
}

TEST_F(animal_log_Anim, StoppingFreesTheChannelsAndLeavesTheMarks) {
    // With no channel in use, stopping makes no calls at all.
    host.RunIndex(e, C::kStopAnimGlobales);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    // Four different numbers show which handle each stop call was given.
    c.headAnimHandle = QelData(11.0);
    c.handsAnimHandle = QelData(12.0);
    c.globalAnimHandle = QelData(13.0);
    c.faceAnimHandle = QelData(14.0);
    c.faceAnimMark = QelData(14.0);
    host.RunIndex(e, C::kStopAnimGlobales);
    // Hands and global animation are stopped with STOPANIM, the face with STOPSCRIPT, in this
    // order. The head handle, 11, is set to 0 without a call in this list.
    EXPECT_THAT(host.callArgs(&e), ElementsAre("STOPANIM(12)", "STOPANIM(13)", "STOPSCRIPT(14)"));
    for (const QelData* h : {&c.headAnimHandle, &c.handsAnimHandle, &c.globalAnimHandle, &c.faceAnimHandle})
        EXPECT_EQ(h->GetDoubleValue(), 0.0);
    // Unlike the exits, stopping leaves the mark holding the old handle.
    EXPECT_EQ(c.faceAnimMark.GetDoubleValue(), 14.0);
}

TEST_F(animal_log_Anim, ExitsFreeTheirChannelAndMark) {
    const struct {
        int32_t method;
        // Pointers to members let one loop check every exit against its own pair of fields.
        QelData C::*handle;
        QelData C::*mark;
    } cases[] = {
        {C::kSortieAnimMains, &C::handsAnimHandle, &C::handsAnimMark},
        {C::kSortieAnimTete, &C::headAnimHandle, &C::headAnimMark},
        {C::kSortieExprVisage, &C::faceAnimHandle, &C::faceAnimMark},
        {C::kSortieAnimGlobale, &C::globalAnimHandle, &C::globalAnimMark},
    };
    for (const auto& k : cases) {
        // All eight fields are refilled for each case, because the exit run before has cleared two
        // of them.
        for (QelData C::*m : {&C::handsAnimHandle, &C::headAnimHandle, &C::faceAnimHandle, &C::globalAnimHandle,
                               &C::handsAnimMark, &C::headAnimMark, &C::faceAnimMark, &C::globalAnimMark})
            c.*m = QelData(3.0);
        host.RunIndex(e, k.method);
        EXPECT_EQ((c.*k.handle).GetDoubleValue(), 0.0) << k.method;
        EXPECT_EQ((c.*k.mark).GetDoubleValue(), 0.0) << k.method;
        // Three handles must still read 3, which shows that the exit freed its own channel and no
        // other.
        int busy = 0;
        for (QelData C::*m : {&C::handsAnimHandle, &C::headAnimHandle, &C::faceAnimHandle, &C::globalAnimHandle})
            busy += (c.*m).GetDoubleValue() == 3.0;
        EXPECT_EQ(busy, 3) << k.method;
    }
}

TEST_F(animal_log_Anim, RestAnimationOnlyForAStandingCreature) {
    c.AID_4_542.PileClear();  // the rest animation is the pile's first entry
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    // Both exits must behave alike: no call when the posture is 2, the rest animation when it is
    // 0.
    for (int32_t method : {C::kSortieAnim, C::kSortieScript}) {
        c.AID_1_56 = QelData(2.0);
        host.ClearTrace();
        host.RunIndex(e, method);
        EXPECT_THAT(host.calls(&e), IsEmpty());
        c.AID_1_56 = QelData(0.0);
        // On the second pass this is the handle from the first, so each exit has to store a new
        // one of its own.
        const QelData before = c.animHandle;
        host.RunIndex(e, method);
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                    ElementsAre(::testing::MatchesRegex("STARTANIM\\(501, 0.4, 0, 1, 1, 3, [0-9]+, empty\\)")));
        EXPECT_FALSE(c.animHandle == before);  // the new animation's handle is kept
        EXPECT_TRUE(animal_test::Running(host, c.animHandle, "STARTANIM"));
    }
}

}  // namespace
