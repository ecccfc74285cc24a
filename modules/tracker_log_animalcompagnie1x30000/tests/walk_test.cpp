// Walking and turning: the walk choice, its start and end, the fruit's reach, the turn towards
// the avatar and the body animations played by number.
#include "companion_fixture.h"

namespace companion_test {
namespace {

using ::testing::StartsWith;

// Runs the walk scripts by their keys and checks the calls they make, since a walk consists of
// timers and a displacement handed to the host. Marche reads the distances, picks a target and
// starts the displacement, naming FinMarche both as its ending and as the script of a timeout, so
// the walk closes by whichever comes first. FinMarche stops the timers and the displacement,
// starts the standing animation and restores the usual approach. Turning and the body animations
// played by number are tested apart from that cycle.
class Walk : public Companion {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
    // The walk description STARTDEX was given: its target and animation, as the trace shows them.
    std::string Description(const std::string& target, const QelData& animation) {
        // The closing bracket and the comma belong to the text, so a prefix match pins the whole
        // chain and not just its beginning.
        return "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + " + target + " + dex:0x90107 + " +
               host.Describe(animation, e) + "), ";
    }
    QelData Animation(int32_t entry) { return *Read(aid::AID_4_542).PileAt(entry); }
};

TEST_F(Walk, AFruitNearerThanTenThousandIsWalkedToWithoutADraw) {
    host.MoveObject(fruit, 9999, 0, 0);
    r().dexHandle = N(9044);
    Run(C::kMarche);
    ExpectHandleKept("STARTDEX", 1, N(9044), r().dexHandle);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_THAT(calls[0], StartsWith("GETDISTANCE2D(@companion, @fruit, "));
    EXPECT_EQ(calls[1], "STARTLOGIC(id#28, 1533, -1, 9999)");
    EXPECT_EQ(calls[2], "STOPLOGIC(id#30)");
    EXPECT_THAT(calls[3], StartsWith(Description("@fruit", Animation(16))));
    EXPECT_THAT(calls[3], ::testing::EndsWith(", id#29)"));
    EXPECT_EQ(calls[4], "STOPLOGIC(id#27)");
    EXPECT_THAT(calls[5], StartsWith("STARTLOGIC(id#29, 30150, -1, "));
    EXPECT_EQ(r().walking.GetDoubleValue(), 1);
    // The fruit is approached to 10 where the other walks use 400, which is why FinMarche has to
    // put 400 back.
    EXPECT_EQ(Number(aid::AID_1_111), 10);
    EXPECT_EQ(Number(aid::AID_1_705), 0.5);
    EXPECT_EQ(r().walkEndKey, Id(C::kFinMarche));
    // At exactly 10000 the fruit is not chosen: the draws decide, and these choose nothing.
    Make();
    host.MoveObject(fruit, 10000, 0, 0);
    Draws({{30.0, 30.05}, {5.0, 5.05}});
    Clear();
    Run(C::kMarche);
    EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
    EXPECT_EQ(r().scratch4.GetDoubleValue(), 0);
}

struct WalkCase {
    const char* what;
    double need, anchorAt, idleTime;
    // The first draw is for the anchor or the avatar and must be below 30. The second is the
    // wander's, must be below 5, and counts only with an idleTime above 15.
    std::pair<double, double> first, second;
    const char* target;  // nullptr: no walk
    int32_t animation;
    double pace, timeout;
};

void PrintTo(const WalkCase& k, std::ostream* os) { *os << k.what; }

class WalkChoice : public Walk, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkChoice, AnchorAvatarAndWanderWalksFollowTheirDrawsAndNeeds) {
    const WalkCase k = GetParam();
    Write(aid::AID_1_286, N(k.need));
    host.MoveObject(anchor, k.anchorAt, 0, 0);
    r().idleTime = N(k.idleTime);
    Draws({k.first, k.second});
    Run(C::kMarche);
    if (!k.target) {
        EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty()) << k.what;
        return;
    }
    ASSERT_EQ(CallsOf("STARTDEX").size(), 1u) << k.what;
    EXPECT_THAT(CallsOf("STARTDEX")[0], StartsWith(Description(k.target, Animation(k.animation)))) << k.what;
    EXPECT_EQ(Number(aid::AID_1_705), k.pace) << k.what;
    EXPECT_EQ(Number(aid::AID_1_111), 400) << k.what;  // the usual approach
    // The timeout is the last timer Marche starts; a fruit walk starts id#28 before it, so the
    // position matters.
    EXPECT_THAT(CallsOf("STARTLOGIC").back(),
                StartsWith("STARTLOGIC(id#29, " + std::to_string(static_cast<int>(k.timeout)) + ", -1, "));
}

// Two limits on the need lie close together: 90.5 already brings entry 11 and pace 1.3 but still
// allows the anchor, while 91 rules the anchor out and the same draw leads to the avatar. The
// anchor must also be farther than 300. A wander replaces an avatar walk when both draws succeed,
// and its timeout is 5010 instead of 30150.
INSTANTIATE_TEST_SUITE_P(
    Draws, WalkChoice,
    ::testing::Values(
        WalkCase{"anchor", 0, 301, 0, {29.95, 29.9999}, {50, 100}, "@anchor", 16, 0.7, 30150},
        WalkCase{"needy anchor", 90.5, 301, 0, {29.95, 29.9999}, {50, 100}, "@anchor", 11, 1.3, 30150},
        WalkCase{"no anchor at 91: the avatar", 91, 301, 0, {29.95, 29.9999}, {50, 100}, "@user", 11, 0.6, 30150},
        WalkCase{"anchor at 300: the avatar", 0, 300, 0, {29.95, 29.9999}, {50, 100}, "@user", 16, 0.7, 30150},
        WalkCase{"draw 30: none", 0, 301, 0, {30.0, 30.05}, {50, 100}, nullptr, 0, 0, 0},
        WalkCase{"wander", 0, 301, 16, {30.0, 100}, {4.95, 4.9999}, "@wander", 6, 0.5, 5010},
        WalkCase{"needy wander", 95, 301, 16, {30.0, 100}, {4.95, 4.9999}, "@wander", 11, 1.5, 5010},
        WalkCase{"a wander replaces the avatar", 0, 100, 16, {29.9, 29.9999}, {4.9, 4.9999}, "@wander", 6, 0.5, 5010},
        WalkCase{"wander draw 5: none", 0, 301, 16, {30.0, 100}, {5.0, 5.05}, nullptr, 0, 0, 0},
        WalkCase{"no wander before 15", 0, 301, 15, {30.0, 100}, {4.95, 4.9999}, nullptr, 0, 0, 0}));

TEST_F(Walk, APlayingCompanionChoosesNoWalkButACoolingDownOneDoes) {
    host.MoveObject(fruit, 100, 0, 0);
    r().playState = N(2);
    Run(C::kMarche);
    // State 2 leaves before the distances are read, so not even GETDISTANCE2D is traced.
    EXPECT_THAT(Calls(), IsEmpty());
    r().playState = N(-1);
    Run(C::kMarche);
    EXPECT_EQ(CallsOf("STARTDEX").size(), 1u);
}

TEST_F(Walk, AWalkEndsThroughFinMarcheWhenTheDisplacementArrives) {
    host.MoveObject(fruit, 500, 0, 0);
    Run(C::kMarche);
    Write(aid::AID_1_111, N(10));
    const int32_t handle = static_cast<int32_t>(r().dexHandle.GetDoubleValue());
    r().exprId = N(9044);  // the standing animation's handle slot
    Clear();
    ASSERT_TRUE(host.Finish(handle));
    qel::test::ExpectHandlePassedOn(host, *e, "STARTANIM", 6, N(9044), r().exprId);
    // Both timers are stopped first, the timeout id#29 among them, so it cannot run FinMarche
    // again for a walk that has already arrived.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#29)", "STOPLOGIC(id#28)",
                                     "STOPDEX(" + std::to_string(handle) + ")",
                                     "STARTANIM(" + host.Describe(Animation(19), e) + ", 1, 0, 1, 2, 1, 9044, empty)",
                                     "STARTLOGIC(id#30, 920, -1, empty)", "STARTLOGIC(id#27, 2990, -1, empty)"));
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    EXPECT_EQ(Number(aid::AID_1_111), 400);
}

TEST_F(Walk, TheFruitWatchEndsTheWalkOnlyBeyondTenThousand) {
    // Marche takes the fruit below 10000 and this watch lets go above it, so at exactly 10000 no
    // fruit walk starts but one under way continues.
    for (const auto& [at, ends] : {std::pair{10000.0, false}, std::pair{10001.0, true}}) {
        host.MoveObject(fruit, at, 0, 0);
        Clear();
        Run(C::kTestFruit);
        EXPECT_EQ(CallsOf("STOPDEX").size(), ends ? 1u : 0u) << at;
    }
}

TEST_F(Walk, TheCompanionTurnsTowardsTheAvatarOnlyBeyondFiveDegrees) {
    for (double angle : {-5.0, 5.0, -40.0}) {
        // The angle comes back through the call's sixth argument, so the answer writes call[5]
        // instead of returning a value.
        host.SetAnswer("GETROTATIONANGLE", [angle](qel::engine::LpiCall& call) { call[5] = QelData(angle); });
        Clear();
        Run(C::kSeTourner);
        const auto calls = Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_THAT(calls[0], StartsWith("GETROTATIONANGLE(@user, 0, 1, 0, 0, "));
        EXPECT_THAT(calls[1], StartsWith("ABS(" + host.Describe(QelData(angle), e) + ", "));
        if (angle != -40) {
            EXPECT_EQ(calls.size(), 2u);
            continue;
        }
        // The limit of 5 is tested on the absolute value, but the rotation receives the signed
        // angle, -40, so the direction is kept.
        EXPECT_EQ(calls[2], "STARTANIMROTATE(@companion, 0, 1, 0, -40, 1, 1, 1, 1, 0, empty)");
        EXPECT_THAT(calls[3], StartsWith("STARTANIM(" + host.Describe(Animation(19), e) + ", 1, 0, 1, 2, 1, "));
    }
}

TEST_F(Walk, BougePlaysTheAskedEntryAndDropsTheRequestWhileWalking) {
    r().animNumber = N(28);
    r().animSpeed = N(0.7);
    r().animRepeat = N(2);
    r().animHandle = N(9066);
    Run(C::kBouge);
    EXPECT_THAT(Calls(), ElementsAre("STOPANIM(9066)", "STARTANIM(" + host.Describe(Animation(28), e) +
                                                         ", 0.7, 0, 1, 2, 2, 9066, id#16)"));
    EXPECT_EQ(r().animHandle.GetDoubleValue(), host.endingIn(*e, C::kBougeFin));  // kept for the next STOPANIM
    Run(C::kBougeFin);
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 0);
    r().animNumber = N(28);
    r().walking = N(1);
    Clear();
    Run(C::kBouge);
    EXPECT_THAT(Calls(), IsEmpty());
    // With no animation started there is no ending to run BougeFin, so Bouge itself sets the
    // number to 0 and the request does not wait for the walk to finish.
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 0);
}

}  // namespace
}  // namespace companion_test
