// The scene's random draws: the bounded draw behind the closing ambience's sound, and the
// trembling of the three stage-5 targets, with draws on each side of every bound.
#include <array>
#include <cstdio>

#include "mission_fixture.h"
#include "qel/random.h"

using ::testing::ElementsAre;
using namespace mission_test;

namespace {

// A draw as the scripts compute it from the generator's number (0 to 32767).
double R(int32_t n) { return n * 100.0 / 32767.0; }
// A number as the trace writes it.
std::string N(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
std::string Key(int32_t place) { return "id#" + std::to_string(KeyOf(place)); }

// The draws' scene without the restart that the load schedules.
class Draws : public Mission {
protected:
    void SetUp() override {
        Mission::SetUp();
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_DeplacSurf))));
    }
};

using Range = std::pair<int32_t, int32_t>;

// The seed whose next four numbers fall in these ranges, one of which is a single number (more
// than two single numbers are seldom reachable). The generator's rule: state := state × A + B,
// the number is bits 16 to 30 of the new state; the states around the single number's are
// walked backwards and forwards from it.
uint32_t SeedFourDraws(const std::array<Range, 4>& ranges) {
    constexpr uint32_t kA = 1103515245u, kB = 12345u;
    uint32_t inverse = kA;
    for (int i = 0; i < 5; ++i) inverse *= 2u - kA * inverse;
    size_t exact = 0;
    while (exact < 3 && ranges[exact].first != ranges[exact].second) ++exact;
    auto in = [](uint32_t state, const Range& r) {
        const int32_t n = static_cast<int32_t>((state >> 16) & 0x7FFFu);
        return n >= r.first && n <= r.second;
    };
    for (uint32_t free = 0; free < (1u << 17); ++free) {
        const uint32_t at = ((free >> 16) << 31) | (static_cast<uint32_t>(ranges[exact].first) << 16) | (free & 0xFFFFu);
        bool gives = true;
        uint32_t state = at;
        for (size_t k = exact; k-- > 0 && gives;) {
            state = (state - kB) * inverse;
            gives = in(state, ranges[k]);
        }
        const uint32_t seed = exact ? (state - kB) * inverse : (at - kB) * inverse;
        state = at;
        for (size_t k = exact + 1; k < 4 && gives; ++k) {
            state = state * kA + kB;
            gives = in(state, ranges[k]);
        }
        if (gives) return seed;
    }
    ADD_FAILURE() << "no seed gives these numbers";
    return 1;
}

// The closing ambience picks its sound from the integer part of a draw bounded to 1 to 5, never
// rounded and never below 1; 215 only for the generator's largest number.
TEST_F(Draws, TheClosingAmbiencePicksItsSoundOnEachSideOfEveryStep) {
    const struct {
        int32_t n;      // the generator's number
        int sound;      // the identifier entry played
        double bounded; // what the bounded draw leaves
    } cases[] = {
        {0, 210, 1},
        {6553, 210, 1},  // r × 5 / 100 just below 1 comes back as 1
        {13106, 210, R(13106) / 20}, {13107, 207, R(13107) / 20},
        {26213, 207, R(26213) / 20}, {26214, 210, R(26214) / 20},
        {32766, 210, R(32766) / 20},  // 4.9998 stays as it is
        {32767, 215, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        M::QelRandom().Seed(qel::test::SeedForDraws({c.n}));
        m().scratchHandle = QelData(4321.0);
        host.ClearTrace();
        Run(M::kScriptPlace_AmbianceSonsFin2);
        EXPECT_NEAR(m().scratchValue2.GetDoubleValue(), c.bounded, 1e-9);
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_THAT(sounds[0], qel::test::Like("SOUNDSTART2(id#" + std::to_string(c.sound) +
                                               ", 35, 50, 92, 0, 0, 100, 4321) \u2192 [7]=?"));
        // The sound's handle travels on into the next run's timer, whose reference comes back.
        const std::string handle = sounds[0].substr(sounds[0].find("[7]=") + 4);
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ElementsAre(qel::test::Like("STARTLOGIC(" + Key(M::kScriptPlace_AmbianceSonsFin2) + ", 6000, -1, " +
                                                handle + ")*")));
        EXPECT_EQ(m().scratchHandle.GetType(), QelData::TYPE_TIMER);
    }
    // The next run comes 6000 ms later, not before.
    auto ambience = [&] {
        int n = 0;
        for (const std::string& c : CallsOf("SOUNDSTART2")) n += c.find(", 35, 50, 92, 0, 0, 100, ") != std::string::npos;
        return n;
    };
    host.ClearTrace();
    host.Advance(5999);
    EXPECT_EQ(ambience(), 0);
    host.Advance(1);
    EXPECT_EQ(ambience(), 1);
}

// The targets' jitter: steps above 20 are divided by 100, above 2 by 10; a sign draw above 50
// turns the step; a step that would take the offset beyond 2 either way turns back.
TEST_F(Draws, TheTargetsTrembleWithStepsScaledSignedAndKeptInsideTheirSquare) {
    const Range keep{0, 16383}, turn{16384, 32767};  // sign draws up to 50, above 50
    const Range tenth{700, 6500}, hundredth{6600, 32700};  // steps from 2.1 to 19.8, from 20.2 on
    const struct {
        std::array<Range, 4> draws;  // x step, y step, x sign, y sign
        double offsetX, offsetY;     // before the run
        double signX, divX, signY, divY;  // the steps: sign × draw ÷ div, turns back included
    } cases[] = {
        {{Range{6553, 6553}, {656, 700}, keep, turn}, 0, 0, 1, 10, -1, 10},    // 19.9988 and from 2.002
        {{Range{6554, 6554}, {600, 655}, turn, keep}, 0, 0, -1, 100, 1, 1},    // 20.0018 and up to 1.999
        {{tenth, hundredth, Range{16383, 16383}, turn}, 0, 0, 1, 10, -1, 100}, // a sign draw of 49.998 keeps
        {{tenth, hundredth, Range{16384, 16384}, keep}, 0, 0, -1, 10, 1, 100}, // one of 50.0015 turns
        {{hundredth, tenth, keep, Range{16383, 16383}}, 0, 0, 1, 100, 1, 10},
        {{hundredth, tenth, turn, Range{16384, 16384}}, 0, 0, -1, 100, -1, 10},
        {{Range{1638, 1638}, {1620, 1650}, keep, turn}, 1.9, -1.9, -1, 10, 1, 10},  // 0.5 would leave the square
        {{Range{1638, 1638}, {1620, 1636}, keep, turn}, 1.5, -1.5, 1, 10, -1, 10},  // 1.9999 stays inside
        {{Range{1638, 1638}, {1620, 1650}, turn, keep}, -1.9, 1.9, 1, 10, -1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.draws[0].first) + " at " + std::to_string(c.offsetX));
        const uint32_t seed = SeedFourDraws(c.draws);
        qel::Random15 copy;
        copy.Seed(seed);
        const int32_t x = copy.Next(), y = copy.Next();
        const double stepX = c.signX * R(x) / c.divX, stepY = c.signY * R(y) / c.divY;
        M::QelRandom().Seed(seed);
        m().jitterOffsetX = QelData(c.offsetX);
        m().jitterOffsetY = QelData(c.offsetY);
        m().jitterHandle1 = QelData(901.0);
        m().jitterHandle2 = QelData(902.0);
        m().jitterHandle3 = QelData(903.0);
        host.ClearTrace();
        Run(M::kScriptPlace_Deplac_aleatoire);
        EXPECT_NEAR(m().jitterOffsetX.GetDoubleValue(), c.offsetX + stepX, 1e-9);
        EXPECT_NEAR(m().jitterOffsetY.GetDoubleValue(), c.offsetY + stepY, 1e-9);
        const std::string dx = N(10 * stepX), dy = N(10 * stepY), mdx = N(-10 * stepX), mdy = N(-10 * stepY);
        EXPECT_THAT(
            CallsOf("STARTANIMTRANSLATE2"),
            ElementsAre("STARTANIMTRANSLATE2(@o17, " + dx + ", " + dy + ", 0, 0.2, 1, 1, 901, " +
                            Key(M::kScriptPlace_Deplac_aleatoire) + ") \u2192 [7]=" + N(m().jitterHandle1.GetDoubleValue()),
                        "STARTANIMTRANSLATE2(@o18, " + mdx + ", " + dy + ", 0, 0.2, 1, 1, 902, empty) \u2192 [7]=" +
                            N(m().jitterHandle2.GetDoubleValue()),
                        "STARTANIMTRANSLATE2(@o19, " + dx + ", " + mdy + ", 0, 0.2, 1, 1, 903, empty) \u2192 [7]=" +
                            N(m().jitterHandle3.GetDoubleValue())));
    }
    // The end of the first target's translation runs the next step.
    host.ClearTrace();
    host.Finish(static_cast<int32_t>(m().jitterHandle1.GetDoubleValue()));
    EXPECT_EQ(CallsOf("STARTANIMTRANSLATE2").size(), 3u);
}

// A shot of the first battery: the lead is 30 within 1000 of the start point, else follows the
// way travelled since the last shot; the scatter of two draws only adds, up to 1000 each way.
TEST_F(Draws, TheFirstBatteryLeadsByTheWayTravelledAndScattersForward) {
    Object& marker = host.CreateObject("marker");
    const struct {
        double fromStart;  // the player's distance to the start point
        int32_t dx, dz;    // the scatter draws
        double lead;
    } cases[] = {{1000, 32767, 0, 30}, {1001, 0, 32767, 960 * 1.25 / 1.2 / 100}, {400, 16384, 100, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromStart);
        m().stage = QelData(1.0);
        host.MoveObject(host.User(), 100, 7, 200);
        host.MoveObject(*objects[2], 100, 0, 200 + c.fromStart);
        m().stageReturnPoint = O(2);
        host.MoveObject(marker, 100 + 960, 0, 200);
        m().cibleObject = Obj(marker);
        host.MoveObject(*objects[20], 0, 0, 0);
        host.MoveObject(*objects[21], 2, 0, 3);
        m().scratchHandle = QelData(888.0);
        M::QelRandom().Seed(qel::test::SeedForDraws({c.dx, c.dz}));
        host.ClearTrace();
        Run(M::kScriptPlace_Cible);
        EXPECT_NEAR(m().aimLead.GetDoubleValue(), c.lead, 1e-9);
        EXPECT_THAT(CallsOf("SETPOSITION"),
                    ElementsAre("SETPOSITION(@marker, 1, 100, 7, 200)",
                                "SETPOSITION(@o24, 1, " + N(100 + 2 * c.lead + R(c.dx) * 10) + ", 7, " +
                                    N(200 + 3 * c.lead + R(c.dz) * 10) + ")"));
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0], "SOUNDSTART2(id#210, 70, 50, 100, 0, 0, 0, 888) \u2192 [7]=" + N(m().scratchHandle.GetDoubleValue()));
        // The emitter goes out 500 ms after the shot.
        host.ClearTrace();
        host.Advance(499);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ::testing::IsEmpty());
        host.Advance(1);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@o57, 0, 0, -9999, -9999, -9999)"));
    }
}

// Each battery aims along its stage's guide objects: in stage 3 along 39 to 40, its shot raised
// by 370 times the lead over 38 (the first two) or by 370 (the third); in stage 5 along 42 to 43
// at the player's height. The leads: 30 near the start for the first, the first's plus 3 and 5.
TEST_F(Draws, EachBatteryAimsAlongItsStagesGuidesAtItsStagesHeight) {
    const struct {
        int32_t place;
        double stage;
        std::string explosion;
        double lead;    // aimLead plus the battery's offset
        double dx, dz;  // guide B minus guide A
        double height;
    } cases[] = {
        {M::kScriptPlace_Cible, 3, "@o24", 30, 4, 5, 7 + 370.0 * 30 / 38},
        {M::kScriptPlace_Cible2, 3, "@o44", 19 + 3, 4, 5, 7 + 370.0 * 19 / 38},
        {M::kScriptPlace_Cible3, 3, "@o47", 19 + 5, 4, 5, 7 + 370.0},
        {M::kScriptPlace_Cible2, 5, "@o44", 19 + 3, 6, 7, 7},
        {M::kScriptPlace_Cible3, 5, "@o47", 19 + 5, 6, 7, 7},
    };
    host.MoveObject(host.User(), 100, 7, 200);
    host.MoveObject(*objects[2], 100, 0, 300);  // the start point, 100 away
    m().stageReturnPoint = O(2);
    host.MoveObject(*objects[39], 0, 0, 0);
    host.MoveObject(*objects[40], 4, 0, 5);
    host.MoveObject(*objects[42], 0, 0, 0);
    host.MoveObject(*objects[43], 6, 0, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " in stage " + std::to_string(c.stage));
        m().stage = QelData(c.stage);
        m().aimLead = QelData(19.0);
        M::QelRandom().Seed(qel::test::SeedForDraws({0, 0}));
        host.ClearTrace();
        Run(c.place);
        EXPECT_THAT(CallsOf("SETPOSITION"), ::testing::Contains("SETPOSITION(" + c.explosion + ", 1, " + N(100 + c.dx * c.lead) +
                                                                 ", " + N(c.height) + ", " + N(200 + c.dz * c.lead) + ")"));
        host.Advance(500);
    }
}

}  // namespace
