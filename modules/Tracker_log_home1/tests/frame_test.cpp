// The island's frame in both builds: kind, entries, attributes and binding, start values, the
// change message of the two signals only, and scripts that need a surface.
#include "frame_checks.h"
#include "island_fixture.h"

namespace island_test {
namespace {

using namespace qel::lpi;

// Compares the island's tables, start values, change messages and load calls with lists written
// out by hand, so a reordered or dropped member fails here before it shows in a running scene. The
// first test hands its lists to the shared frame check; the others spawn an island with Make(0),
// which writes the configuration but skips activation, so they see the state that Init and those
// writes leave. Expectations branch on kLocalUser, so one source covers both builds.
TEST_F(Island, FrameServesTheBuildsAttributesAndBindsItsEntryPoints) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = C::kLumieres; k <= C::kAffichConsign; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_3_155, aid::AID_4_155,
                    aid::AID_3_195, aid::AID_4_195, aid::AID_4_771, aid::AID_4_793, aid::AID_4_772, aid::AID_4_773,
                    aid::AID_4_425, aid::AID_4_785, aid::AID_4_748, aid::AID_1_494, aid::AID_1_608, aid::AID_1_635,
                    aid::AID_1_721, aid::AID_1_720, aid::AID_1_475, aid::AID_1_476, aid::AID_1_466, aid::AID_1_478};
    // The extra attribute goes in before AID_4_494, not at the end, so in the local user build the
    // four attributes after it move up one rank.
    if (kLocalUser) f.attributes.push_back(aid::AID_2_494);
    for (int32_t a : {aid::AID_4_494, aid::AID_OBJECT_PILE, aid::AID_CLICK, aid::AID_CLICK_2}) f.attributes.push_back(a);
    f.binding = {PILEENTRY.id, STOPANIMPROC.id, STARTANIMBACKGROUNDCOLOR.id, STARTANIMAMBIENTLIGHT.id, STARTANIMFOG.id,
                 SHOW.id,      LIGHTON.id,      STARTANIMLIGHT.id};
    if (kLocalUser) f.binding.push_back(GETUSERSID.id);
    for (auto id : {STARTLOGIC.id, GETPILESIZE.id, GETTRACKER.id, GETPARENT.id, SETPILEINDEX.id, ITER.id, SETPARENT.id,
                    SETPOSITION.id, HIDE.id, CALLBACKONEVENT.id, FLOOR.id, SOUNDSTART2.id, FXSETPARAM.id, CHECKPILE.id,
                    DISPLAYLABEL.id, STARTANIMTRANSLATE2.id, STARTANIMROTATE.id, SETBOUNDINGBOX.id, SOUNDSTOP.id,
                    STOPLOGIC.id})
        f.binding.push_back(id);
    if (kLocalUser) f.binding.push_back(GETDISTANCE.id);
    // The three positions and AID_1_623 make the 4; the 24 others are 20 from the list above and 4
    // from the loop, plus AID_2_494 with a local user.
    EXPECT_EQ(f.attributes.size(), 4u + (kLocalUser ? 25u : 24u));
    EXPECT_EQ(f.binding.size(), kLocalUser ? 30u : 28u);
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Island, GetVariableHandsOutTheRanksAndLeavesTheRestToTheBase) {
    Make(0);
    const int32_t first = r().C::qelLevel_.firstVariable;
    r().choicesReadySignal = N(7);
    struct Rank {
        int32_t rank, aid;
    };
    // Rank k is entry k + 3 of the attribute list in the first test, because the three positions
    // come before this range. AID_OBJECT_PILE is entry 26 with a local user, hence rank 23, and
    // entry 25 without, hence rank 22.
    const Rank ranks[] = {{1, aid::AID_3_155},
                          {21, kLocalUser ? aid::AID_2_494 : aid::AID_4_494},
                          {kLocalUser ? 23 : 22, aid::AID_OBJECT_PILE},
                          {kLocalUser ? 24 : 23, aid::AID_CLICK},
                          {kLocalUser ? 25 : 24, aid::AID_CLICK_2}};
    for (const Rank& k : ranks) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(r().GetVariable(first + k.rank, a, v)) << k.rank;
        EXPECT_EQ(a, k.aid) << k.rank;
    }
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(r().GetVariable(first + 1, a, v));
    EXPECT_EQ(v.GetDoubleValue(), 7);
    // One past AID_CLICK_2, the last rank, must be refused.
    EXPECT_FALSE(r().GetVariable(first + (kLocalUser ? 26 : 25), a, v));
    ASSERT_TRUE(r().GetVariable(first, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    // The second build does not serve the instruction target: the base refuses it.
    QelData out;
    EXPECT_EQ(r().GetValue(qel::Aid(aid::AID_2_494), out), kLocalUser);
}

TEST_F(Island, InitSetsTheScriptVariablesToZeroButTheObjectsSoundsAndClock) {
    Make(0);
    C& c = r();
    for (const QelData* m : {&c.blockParticle, &c.musicSound, &c.ambienceSound, &c.musicElapsed, &c.node,
                             &c.parentNode, &c.otherNode})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.blockCount, *m);
    // The walk steps from member to member by address, so it depends on the script variables being
    // declared in one unbroken run. Of the 70 visited, the 7 checked above are skipped and 63 must
    // hold a real zero; an empty value does not pass.
    for (const QelData* m = &c.blockCount; m <= &c.pileSizeAux; ++m) {
        if (m == &c.blockParticle || m == &c.musicSound || m == &c.ambienceSound || m == &c.musicElapsed ||
            m == &c.node || m == &c.parentNode || m == &c.otherNode)
            continue;
        EXPECT_TRUE(!m->IsEmpty() && m->GetDoubleValue() == 0) << qel::test::Place(c.blockCount, *m);
    }
    // The members stand in the class's order: 70 script variables, the click pair, the user.
    EXPECT_EQ(qel::test::Place(c.blockCount, c.pileSizeAux), 69);
    // The distance equals the rank of AID_OBJECT_PILE, 23 or 22; the click pair is declared after
    // the script variables instead.
    EXPECT_EQ(qel::test::Place(c.choicesReadySignal, c.blockCount), kLocalUser ? 23 : 22);
    EXPECT_EQ(qel::test::Place(c.pileSizeAux, c.clickEvent2), 2);
#ifndef QEL_HOME_NO_LOCAL_USER
    EXPECT_EQ(qel::test::Place(c.clickEvent2, c.userId), 1);
    EXPECT_EQ(c.userId.GetDoubleValue(), 0);
#endif
    EXPECT_TRUE(c.choicesReadySignal.IsEmpty());
}

TEST_F(Island, OnlyTheTwoSignalsPostTheChangeMessage) {
    Make(0);
    // Clearing after notification is enabled keeps the configuration writes of Make out of the
    // counts below.
    host.EnableNotify(*e);
    Clear();
    Write(aid::AID_4_155, Numbers({2, 3}));
    // Make wrote 3 here, so 4 is a real change and the missing message is not due to an equal
    // value.
    Write(aid::AID_1_608, N(4));
    EXPECT_EQ(Posts(), 0u);
    Write(aid::AID_3_155, N(1));
    ASSERT_EQ(host.lines("PostLogicMessage").size(), 1u);
    // 0x3009B is 3 in the upper 16 bits and 0x9B, or 155, in the lower, matching AID_3_155.
    EXPECT_THAT(host.lines("PostLogicMessage")[0], ::testing::HasSubstr("0x3009B"));
    Write(aid::AID_3_195, N(1));
    // The trace is not cleared in between, so 2 is the first signal's message plus this one.
    EXPECT_EQ(Posts(), 2u);
}

TEST_F(Island, EveryScriptNeedsASurface) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Island, ActivationRunsOnLoadAndArmsNoEntry) {
    Make(0);
    Clear();
    // Flag 1 alone must stay silent; the load calls come only with flag 2. Make's default of 7
    // would have activated the island already.
    host.Activate(*e, 1);
    EXPECT_THAT(Calls(), IsEmpty());
    host.Activate(*e, 2);
    std::vector<std::string> expected;
    if (kLocalUser) expected.push_back("GETUSERSID(empty)");
    expected.push_back("STARTLOGIC(id#18, 500, -1, empty)");
    expected.push_back("STARTLOGIC(id#19, 7120, -1, empty)");
    // The match covers order and length, so any further call during loading, such as a click
    // registration, fails the test. The two timers are the 500 ms wait for the deliveries and the
    // 7120 ms instruction label.
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
#ifndef QEL_HOME_NO_LOCAL_USER
    // Init left 0 here, so the user object can only have come from activation.
    EXPECT_EQ(r().userId, Obj(host.User()));
#endif
}

}  // namespace
}  // namespace island_test
