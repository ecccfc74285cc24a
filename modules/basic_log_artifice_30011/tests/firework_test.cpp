// The firework element: its frame on the element base, the start signal, the lighting and the
// burning of its slots at their thresholds, the bangs, and the end of a show at 40016 ms.
#include "base_checks.h"
#include "firework_fixture.h"
#include "frame_checks.h"

using namespace firework_test;
using qel::test::SlotOf;

namespace {

// These cases drive one firework element through the headless engine and read back the recorded
// library calls and the stored slot states. Make builds three slots over two piles of nine
// effects, and NextDraws seeds the class's shared generator so that chosen numbers come out next;
// a case must seed after Make and right before the script it runs. The scripts are run one by one
// through their keys, then as a whole show under advanced time. This table pairs the element's own
// attributes with their positions, counted from 1 after the base's seven, and the members that
// store them.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_TRACKER_SIGNAL, &C::startSignal}, {2, aid::AID_1_192, &C::showRunning},
    {3, aid::AID_4_192, &C::spareList1},           {4, aid::AID_4_185, &C::spareList2},
    {5, aid::AID_RANKING, &C::slotStates},         {6, aid::AID_4_188, &C::effectsUp},
    {7, aid::AID_4_189, &C::effectsDown},
};

// The base's six entries and seven attributes come first; this level's entries take their keys
// in its own order (the change handler on the base's key 4) and none has a period.
TEST_F(Firework, StandsOverTheElementBaseWithItsEntriesAttributesAndBinding) {
    host.LoadModule(kModule);
    // The next identifier is in the table, but it is a bang and not the element's kind, so
    // creation must fail.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind) + 1),
                 std::runtime_error);
    // With one record less the table ends at index 21 and the last bang, 22, has no identifier.
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(C::kTableShare - 1), C::kKind, "short", 0),
                 std::runtime_error);
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(18));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    ASSERT_EQ(c.qelLevel_.firstLogic, 6);
    ASSERT_EQ(c.GetLogicCount(), 6 + 11);
    std::vector<int32_t> keys;
    for (int32_t k = 6; k < 17; ++k) {
        const T_LOGICENTRY entry = c.GetLogicEntry(k);
        keys.push_back(static_cast<int32_t>(entry.key) - Host::kGeneratedBase);
        EXPECT_TRUE(entry.period == 0 && entry.ref.IsEmpty()) << k;
    }
    // Subtracting the generated base turns each key back into its table index. The change handler
    // stands ninth with the base's key 4, so list order is not key order.
    EXPECT_THAT(keys, ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 4, 16, 17));
    ASSERT_EQ(c.GetVariableCount(), 7 + 7);
    for (const auto& row : kOwnAttributes) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(c.GetVariable(7 + row.position, a, v)) << row.position;
        EXPECT_EQ(a, row.aid) << row.position;
        EXPECT_TRUE(v.IsEmpty()) << row.position;
        Clear();
        // The value 5 is not the start signal's 1, so this tests storing and posting without
        // starting a show.
        ASSERT_TRUE(host.Write(*e, row.aid, QelData(5.0)));
        EXPECT_EQ(Posts(), row.aid == aid::AID_TRACKER_SIGNAL ? 1u : 0u) << row.position;
    }
    using I = qel::lpi::Id;
    EXPECT_THAT(std::vector<I>(C::QelLpiBinding().names.begin(), C::QelLpiBinding().names.end()),
                ElementsAre(I::PILEENTRY, I::SETPILEINDEX, I::STARTLOGIC, I::ABS, I::STOPLOGIC, I::FXSETPARAM, I::FLOOR,
                            I::SOUNDSTART2));
    host.Destroy(*e);
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
    EXPECT_EQ(SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(SlotOf(&C::LogicActivate), 36);
    EXPECT_EQ(SlotOf(&C::OnSave), 37);
    // Nine new scripts fill slots 37 to 45. A method added ahead of them in the class, or a
    // changed order in FIREWORK_SCRIPTS, moves these numbers.
    EXPECT_EQ(SlotOf(&C::EteintTout), 45);
}

TEST_F(Firework, EachAttributeIsStoredInItsOwnMemberAndInitGivesTheStartValues) {
    // The element is spawned directly because Make would write the piles and states and hide the
    // values a new element starts with.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
    EXPECT_EQ(Num(r().slotCount), 3);
    EXPECT_EQ(Num(r().lightThreshold), 80);
    // The number 0, not an empty value: an effect run by its key before any show passes it on.
    for (const QelData* zero : {&r().effect1, &r().effect2, &r().effect3, &r().slotState, &r().stateMagnitude,
                                &r().draw, &r().slotIndex, &r().effectBase}) {
        EXPECT_EQ(zero->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*zero), 0);
    }
    EXPECT_TRUE(r().effectWork.IsEmpty());
}

TEST_F(Firework, EveryScriptNeedsASurface) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Firework, OnlyAStartSignalOfOneStartsAShowAndASecondOneStartsItAgain) {
    Make();
    // The signal is compared with exactly 1: 0.5 and 2 must not count as true. The running mark
    // stays empty, not 0, until the first show.
    for (double other : {0.0, 2.0, 0.5}) {
        Write(aid::AID_TRACKER_SIGNAL, QelData(other));
        EXPECT_THAT(Calls(), IsEmpty()) << other;
        EXPECT_TRUE(r().showRunning.IsEmpty()) << other;
    }
    // The second pass comes while the first show is still running and gives the same three starts,
    // so the running mark does not block a restart.
    for (int time = 1; time <= 2; ++time) {
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
        EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#11, 3116, -1, empty)", "STARTLOGIC(id#15, 1016, -1, empty)",
                                         "STARTLOGIC(id#16, 40016, -1, empty)"));
        EXPECT_EQ(Num(r().showRunning), 1);
    }
}

TEST_F(Firework, AFreeSlotLightsStrictlyBelowEightyFromTheUpPileStrictlyBelowFifty) {
    const std::string up = "FXSETPARAM(@u", down = "FXSETPARAM(@d";
    const std::string rates[] = {", 0, 100000, -1000, -1000, -1000)", ", 0, 50000, -1000, -1000, -1000)",
                                 ", 0, 10000, -1000, -1000, -1000)"};
    struct Case {
        int32_t light, pile;
        std::vector<std::string> calls;
        double state;
    } cases[] = {
        {Below(80), Below(50), {up + "1" + rates[0], up + "2" + rates[1], up + "3" + rates[2]}, 10},
        {Below(80), Above(50), {down + "1" + rates[0], down + "2" + rates[1], down + "3" + rates[2]}, -10},
        {Above(80), 0, {}, 0},
    };
    for (const Case& c : cases) {
        // The states 30 and -30 are not 0, so those slots are passed over and take no draw. Both
        // pinned draws therefore belong to the first slot.
        Make({0, 30, -30});  // only the first slot is out
        // The first number decides whether the slot lights, the second which pile. Below(80) is
        // 26213, a draw of about 79.998, while Above(80) is 26214, about 80.001.
        NextDraws({c.light, c.pile});
        ASSERT_TRUE(Run(C::kAllume));
        EXPECT_THAT(CallsOf("FXSETPARAM"), testing::ElementsAreArray(c.calls)) << c.light;
        EXPECT_THAT(States(), ElementsAre(c.state, 30, -30));
        // The look at putting slots out is started even when the draw lit nothing.
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#12, 1816, -1, empty)"));
        host.Destroy(*e);
    }
    // The third slot's block: entries 7 to 9.
    Make({30, 30, 0});
    NextDraws({0, 0});
    Run(C::kAllume);
    // A slot's block starts at (slot - 1) x 3 + 1, here 2 x 3 + 1 = 7. The rates go by the place
    // within the block, so entry 7 gets the first rate.
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(up + "7" + rates[0], up + "8" + rates[1], up + "9" + rates[2]));
    // Every slot lit: nothing lights, the slots are still looked at 1816 ms later.
    Clear();
    Run(C::kAllume);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), SizeIs(1));
}

// The limit for going out is 80 less the size of the state: 70 at 10, 10 at 70 and 0 at 80. The
// longer a slot burns, the likelier it goes out.
TEST_F(Firework, ALitSlotGoesOutStrictlyAboveTheThresholdWithItsBurnLevelElseBurnsOn) {
    struct Case {
        double state;
        int32_t draw;
        double after;
        const char* pile;  // the pile put out, if any
    } cases[] = {
        {10, Below(70), 20, nullptr}, {10, Above(70), 0, "u"}, {-10, Below(70), -20, nullptr},
        {-10, Above(70), 0, "d"},     {70, Above(10), 0, "u"}, {70, Below(10), 80, nullptr},
        {80, 0, 90, nullptr},         {-80, 1, 0, "d"},  // at 80 only a draw of 0 keeps it burning
    };
    for (const Case& c : cases) {
        Make({0, c.state, 0});
        // One number is enough, since the first slot is out and takes no draw. If it did, the lit
        // second slot would get an unpinned one.
        NextDraws({c.draw});
        ASSERT_TRUE(Run(C::kEteint));
        // Burning on adds 10 away from zero, so -10 becomes -20. The sign must survive, as it
        // tells which pile to put out.
        EXPECT_THAT(States(), ElementsAre(0, c.after, 0)) << c.state << " " << c.draw;
        if (c.pile) {
            const std::string p = std::string("FXSETPARAM(@") + c.pile;
            EXPECT_THAT(CallsOf("FXSETPARAM"),
                        ElementsAre(p + "4, 0, 0, -1000, -1000, -1000)", p + "5, 0, 0, -1000, -1000, -1000)",
                                    p + "6, 0, 0, -1000, -1000, -1000)"));
        } else {
            EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
        }
        // Eteint stops its own key whether the slot went out or burns on; Allume starts it again.
        EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#12)"));
        host.Destroy(*e);
    }
}

TEST_F(Firework, ABangPicksItsSoundVolumeAndPitchAndTheNextDelayFromFourDraws) {
    Make();
    // The highest draw picks the last of the four sounds.
    // The sound changes at draws of 26, 52 and 78: a number on each side of each.
    for (const auto& [number, sound] : {std::pair{0, 19}, {Below(26), 19}, {Above(26), 20}, {Below(52), 20},
                                        {Above(52), 21}, {Below(78), 21}, {Above(78), 22}, {32767, 22}}) {
        Clear();
        // Only the first draw is pinned, so the check stops after the sound's identifier.
        NextDraws({number});
        ASSERT_TRUE(Run(C::kBruitArtifice));
        EXPECT_THAT(CallsOf("SOUNDSTART2"),
                    ElementsAre(testing::StartsWith("SOUNDSTART2(id#" + std::to_string(sound) + ", ")))
            << number;
    }
    // Four draws of a known run: sound 19 + floor(d1 / 26), volume 40 + d3 / 5, pitch 90 + d2 / 8,
    // and the next bang 500 + 15 x d4 ms later.
    C::QelRandom().Seed(4242);
    // A second generator with the same seed foretells the four draws without using up the
    // element's own.
    qel::Random15 preview;
    preview.Seed(4242);
    double d[4];
    for (double& x : d) x = preview.Draw100();
    Clear();
    ASSERT_TRUE(Run(C::kBruitArtifice));
    char sound[128], next[96];
    // The order of the draws is not the order of the arguments: the second argument comes from the
    // third draw (40 to 60), the fourth from the second (90 to 102.5). The cast rounds down
    // because draws are not negative.
    std::snprintf(sound, sizeof sound, "SOUNDSTART2(id#%d, %.10g, 50, %.10g, 0, 0, 0, empty)",
                  19 + static_cast<int>(d[0] / 26), 40 + d[2] / 5, 90 + d[1] / 8);
    std::snprintf(next, sizeof next, "STARTLOGIC(id#15, %.10g, -1, empty)", 500 + 15 * d[3]);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(sound));
    // The bang stops its own key and starts it with a new delay, between 500 and 2000 ms, so the
    // interval changes after each bang.
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#15)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(next));
}

TEST_F(Firework, TheShowEndsAt40016MsWithEveryEffectOutAndTheStatesKept) {
    Make({10, 0, -10});
    Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
    // This stops one millisecond short of the end, so the next step of 1 ms isolates the calls
    // that end the show.
    Advance(40015);
    EXPECT_EQ(Num(r().showRunning), 1);
    Clear();
    Advance(1);
    const std::vector<std::string> calls = Calls();
    // Three stops and two piles of nine make 21 calls. This must be an assertion that ends the
    // test, since the lines below index up to 20.
    ASSERT_GE(calls.size(), 3u + 18u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 3),
                ElementsAre("STOPLOGIC(id#11)", "STOPLOGIC(id#15)", "STOPLOGIC(id#16)"));
    // The piles are put out in turn, entry by entry: entry k of the up pile is call 2k + 1 and of
    // the down pile call 2k + 2, so d9 is call 20.
    EXPECT_EQ(calls[3], "FXSETPARAM(@u1, 0, 0, -1000, -1000, -1000)");
    EXPECT_EQ(calls[4], "FXSETPARAM(@d1, 0, 0, -1000, -1000, -1000)");
    EXPECT_EQ(calls[20], "FXSETPARAM(@d9, 0, 0, -1000, -1000, -1000)");
    EXPECT_EQ(Num(r().showRunning), 0);
    // The lighting draws of this show are not pinned, so the check is on the number of states and
    // not on their values.
    EXPECT_EQ(States().size(), 3u);
    Clear();
    // This wait is longer than the light delay of 3116 ms, the 1816 ms until slots go out and the
    // longest bang delay of 2000 ms, so a timer left running would show up as a call.
    Advance(10000);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
