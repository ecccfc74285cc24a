// The magic effect's click: the lock, the effect kinds on the target the query finds, the
// return of a lifted target, the ray, the particles and the gravity, and its numbered sound.
#include "magic_fixture.h"

using namespace magic_test;

namespace {

using Clicks = Magic;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;
using Calls_ = std::vector<std::string>;

Calls_ Launch(const std::string& l) {
    return {"FXSETPARAM(@" + l + ".emitter1, 0, 2500, -9999, -9999, -9999)",
            "FXSETPARAM(@" + l + ".emitter2, 0, 2500, -9999, -9999, -9999)", "ITER(@" + l + ", id#4)",
            "STARTLOGIC(id#5, 4000, -1, empty)"};
}
Calls_ Query(const char* kind) {
    return {std::string("REQUET2(-1, 2000, aid:0x102C2, 1, ") + kind + ", 0, empty, 0, empty, 1, empty, -1)",
            "GETPARENT(@stone, empty)", "GETPOSITION(@stone, 1, empty, empty, empty)",
            "GETPOSITION(@pedestal, 1, empty, empty, empty)"};
}
Calls_ Join(std::initializer_list<Calls_> parts) {
    Calls_ out;
    for (const Calls_& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
const Calls_ kLock = {"STARTLOGIC(id#9, 6000, -1, empty)"};
const Calls_ kAbsZero = {"ABS(0, empty)", "ABS(0, empty)", "ABS(0, empty)"};
const Calls_ kLift = {"RPILEENTRY(@stone, aid:0x402C2, 1, 100)",
                      "STARTANIMTRANSLATE2(@stone, 0, 150, 0, 2, 2, 1, empty, id#7)",
                      "SOUNDSTART2(id#23, 60, 50, 90, 0, 0, 100, empty)", "SHOW(@L.ray)",
                      "HUNT(@L.ray, @stone, 600, 1000, 3, id#10)"};

Calls_ Labelled(Calls_ calls, const std::string& label) {
    for (std::string& c : calls)
        for (size_t at; (at = c.find("@L.")) != std::string::npos;) c.replace(at, 2, "@" + label);
    return calls;
}

TEST_F(Clicks, EachEffectKindMakesItsCalls) {
    const struct {
        double kind;
        const char* asQueried;
        Calls_ effect;  // between the particles and the lock
    } cases[] = {
        {101, "101", Join({Query("101"), kAbsZero, kLift})},
        {101.7, "101.7", Join({Query("101.7"), kAbsZero, kLift})},
        {103, "103", Join({Query("103"), kAbsZero, {kLift[0]},
                           {"STARTANIMROTATE(@stone, 0, 1, 0, 360, 1, 4, 2, 1, empty, empty)"},
                           Calls_(kLift.begin() + 1, kLift.end())})},
        {102, "", {"GETUSERSID(empty)", "SETGRAVITY(@user, 100)", "SOUNDSTART2(id#30, 60, 50, 90, 0, 0, 100, empty)"}},
        {100, "", {}},
        {104, "", {}},
        {0, "", {}},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string label = "magic" + std::to_string(++n);
        Make(c.kind, label);
        EXPECT_EQ(Click(), 1);
        EXPECT_THAT(Calls(), ElementsAreArray(Join({Launch(label), Labelled(c.effect, label), kLock})));
        EXPECT_EQ(Locked(), 1);
        EXPECT_EQ(Number(aid::AID_1_623), c.effect.empty() ? 0 : 1);
    }
}

// The base step flag (the base's seventh member) is 0 around each step on the target or the
// user and 1 after it; the particles, the query and the reads come before (5 as written).
TEST_F(Clicks, TheStepFlagIsDownAroundEachStepOnTheTarget) {
    const Calls_ before = {"FXSETPARAM:5", "FXSETPARAM:5", "ITER:5", "STARTLOGIC:5"};
    const Calls_ reads = {"REQUET2:5", "GETPARENT:5", "GETPOSITION:5", "GETPOSITION:5", "ABS:5", "ABS:5", "ABS:5"};
    const Calls_ lift = {"STARTANIMTRANSLATE2:0", "SOUNDSTART2:0", "SHOW:0", "HUNT:0"};
    const struct {
        double kind;
        double dz;  // the stone's offset from its parent: beyond 10 it has strayed
        Calls_ want;  // between the reads and the lock
    } cases[] = {
        {101, 0, Join({{"RPILEENTRY:5"}, lift})},
        {103, 0, Join({{"RPILEENTRY:5", "STARTANIMROTATE:0"}, lift})},
        {101, 11, {"STARTANIMTRANSLATE:0"}},
        {103, 11, {"SETPARENT:0", "SETPOSITION:0"}},
        {102, 0, {"GETUSERSID:0", "SETGRAVITY:0", "SOUNDSTART2:0"}},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        Make(c.kind, "step" + std::to_string(++n));
        PlaceStone(0, 0, c.dz);
        Write(aid::AID_1_623, QelData(5.0));
        const Calls_& probed = ProbeCalls(aid::AID_1_623);
        Click();
        EXPECT_THAT(probed, ElementsAreArray(Join({before, c.kind == 102 ? Calls_{} : reads, c.want,
                                                   {"STARTLOGIC:1"}})));
    }
    // The lifted stone's return: Levitation and AlignOnParent.
    Make(101, "return");
    Click();
    Write(aid::AID_1_623, QelData(5.0));
    const Calls_& probed = ProbeCalls(aid::AID_1_623);
    Finish(C::kLevitation);
    EXPECT_THAT(probed, ElementsAre("GETPOSITION:5", "GETPOSITION:5", "STARTANIMTRANSLATE:0"));
    Write(aid::AID_1_623, QelData(5.0));
    ProbeCalls(aid::AID_1_623);
    Finish(C::kAlignOnParent);
    EXPECT_THAT(probed, ElementsAre("SETPARENT:5", "SETPOSITION:0", "SETPARENT:1"));
}

TEST_F(Clicks, AClickDuringTheLockOnlySoundsAndRestartsTheLock) {
    Make(101);
    Click();
    Advance(3000);
    Clear();
    Click();
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#35, 60, 50, 90, 0, 0, 100, empty)", kLock[0]));
    EXPECT_EQ(Locked(), 1);
    Advance(2999);
    EXPECT_EQ(Locked(), 1);
    Advance(1);  // the first click's Debloque, 6000 ms after it
    EXPECT_EQ(Locked(), 0);
    EXPECT_FALSE(Pending(C::kDebloque));
}

// Summed distance from the parent: 10 is on it, beyond is strayed (glided back in 1 s by 101,
// snapped back by 103), with no sound, ray or lift.
TEST_F(Clicks, AStrayedTargetIsBroughtBackWithoutALift) {
    const struct {
        double kind;
        double dx, dy, dz;
        Calls_ back;  // after the three ABS
    } cases[] = {
        {101, 3, 4, 3, Join({kLift})},
        {101, 3, 4, 3.5, {"STARTANIMTRANSLATE(@stone, -3, -4, -3.5, 1, 1, 1, empty, empty)"}},
        {103, -4, 0, 7, {"SETPARENT(@stone, @pedestal)", "SETPOSITION(@stone, 5, 0, 0, 0)"}},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        const std::string label = "stray" + std::to_string(++n);
        Make(c.kind, label);
        PlaceStone(c.dx, c.dy, c.dz);
        Click();
        Calls_ calls = Calls();
        ASSERT_GE(calls.size(), 11u);
        const Calls_ tail(calls.begin() + 11, calls.end() - 1);
        EXPECT_THAT(tail, ElementsAreArray(Labelled(c.back, label)));
    }
}

TEST_F(Clicks, ALiftFactorOfZeroOrLessCountsAsOne) {
    for (double factor : {0.0, -2.0}) {
        SCOPED_TRACE(factor);
        stone->attributes[aid::AID_4_706] = Pile({QelData(factor)});
        Make(101, factor == 0 ? "zero" : "negative");
        Write(aid::AID_1_301, QelData(5.0));  // half of it is the lift's time, apart from its mode 2
        Click();
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                    ElementsAre("STARTANIMTRANSLATE2(@stone, 0, 50, 0, 2.5, 2, 1, empty, id#7)"));
    }
}

TEST_F(Clicks, WithoutATargetOnlyTheParticlesAndTheLockRun) {
    answer = QelData(-1.0);
    Make(103);
    Click();
    EXPECT_THAT(Names(), ElementsAre("FXSETPARAM", "FXSETPARAM", "ITER", "STARTLOGIC", "REQUET2", "STARTLOGIC"));
}

// The lift ends in Levitation (back onto the parent as it then stands), the return in
// AlignOnParent, which re-attaches only for a kind of exactly 101 or 103.
TEST_F(Clicks, TheLiftedTargetComesBackOntoItsParent) {
    const struct {
        double kind;
        bool attached;
    } cases[] = {{101, true}, {103, true}, {101.5, false}};
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Make(c.kind, "return" + std::to_string(++n));
        PlaceStone(0, 0, 0);
        Click();
        stone->position[1] += 150;  // where the lift took it
        pedestal->position[0] += 8;  // the parent moved meanwhile
        Clear();
        Finish(C::kLevitation);
        EXPECT_THAT(Calls(), ElementsAre("GETPOSITION(@stone, 1, 100, 20, 300)",
                                         "GETPOSITION(@pedestal, 1, 3, 20, 300)",  // the lift factor still
                                         "STARTANIMTRANSLATE(@stone, 8, -150, 0, 2, 2, 1, empty, id#8)"));
        Clear();
        Finish(C::kAlignOnParent);
        if (c.attached)
            EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@stone, @pedestal)", "SETPOSITION(@stone, 5, 0, 0, 0)",
                                             "SETPARENT(@stone, @pedestal)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
        pedestal->position[0] -= 8;
    }
}

TEST_F(Clicks, TheRayComesBackAndHides2500msLater) {
    Make(101);
    Click();
    Advance(700);
    Clear();
    Finish(C::kInitRayon);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#10)", "SETPARENT(@magic.ray, @magic)",
                                     "SETPOSITION(@magic.ray, 3, 0, 0, 0)", "HIDE(@veil)",
                                     "STARTLOGIC(id#11, 2500, -1, empty)"));
    Clear();
    Advance(2500);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "HIDE(@magic.ray)"));
}

// The particles go out after the duration, the ray's left alone; effect 102 gives the saved
// gravity back only while the kind is still 102.
TEST_F(Clicks, TheParticlesGoOutAndTheGravityComesBack) {
    for (double later : {102.0, 101.0}) {
        SCOPED_TRACE(later);
        const std::string label = later == 102 ? "gravity" : "changed";
        Make(102, label);
        const std::string gravity = "123";
        r().savedGravity = QelData(123.0);  // as the load read it
        Click();
        EXPECT_EQ(r().target, Obj(host.User()));
        Write(aid::AID_1_491, QelData(later));
        Clear();
        Advance(4000);
        std::vector<::testing::Matcher<const std::string&>> want = {
            ::testing::StrEq("STOPLOGIC(id#5)"),
            ::testing::StrEq("FXSETPARAM(@" + label + ".emitter1, 0, 0, -9999, -9999, -9999)"),
            ::testing::StrEq("FXSETPARAM(@" + label + ".emitter2, 0, 0, -9999, -9999, -9999)"),
            ::testing::StrEq("ITER(@" + label + ", id#6)")};
        if (later == 102) {
            want.push_back(::testing::StrEq("GETUSERSID(empty)"));
            want.push_back(::testing::StrEq("SETGRAVITY(@user, " + gravity + ")"));
        }
        EXPECT_THAT(Calls(), ElementsAreArray(want));
    }
}

TEST_F(Clicks, TheSoundCasePicksItsRecordWithTwoMore) {
    const struct {
        double number;
        const char* call;  // null: no sound
    } cases[] = {{1, "SOUNDSTART2(id#14, 60, 50, 90, 0, 0, 100, empty)"},
                 {9.99, "SOUNDSTART2(id#22, 60, 50, 90, 0, 0, 100, empty)"},
                 {40.7, "SOUNDSTART2(id#25, 60, 50, 90, 0, 0, 100, empty)"},
                 {50, "SOUNDSTART2(id#35, 60, 50, 90, 0, 0, 100, empty)"},
                 {51, "SOUNDSTART2(id#35, 60, 50, 90, 0, 0, 100, empty)"},
                 {52, "SOUNDSTART2(id#36, 60, 25, 90, 0, 0, 1000, empty)"},
                 {0, nullptr}, {53, nullptr}, {22, nullptr}, {-0.5, nullptr}};
    Make(101);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        r().soundCase = QelData(c.number);
        Clear();
        EXPECT_TRUE(Run(C::kBruit));
        if (c.call)
            EXPECT_THAT(Calls(), ElementsAre(c.call));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

}  // namespace
