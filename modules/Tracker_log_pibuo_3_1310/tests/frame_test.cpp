// The villager's frame and start-up.
#include "frame_checks.h"
#include "villager_fixture.h"

namespace villager_test {
namespace {

using namespace qel::lpi;

TEST_F(Villager, FrameServesItsFortyOneAttributesAndPostsForTheSignalAlone) {
    // The expected frame is written out by hand and compared as a whole, so adding, removing or
    // moving an attribute, script or library call in the class has to be matched here.
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // The loop relies on the script indexes following one another without a gap, with
    // kDuraravaruActivate first and kOnLoad last. A script added outside these two would not be
    // checked.
    for (int32_t k = C::kDuraravaruActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    // The first four belong to the base level and the other 41 to this class. AID_1_623 is
    // therefore in the list twice, the second time at the class's own position 39, after AID_1_52.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623,
                    aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189,
                    aid::AID_1_190, aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306,
                    aid::AID_2_305, aid::AID_1_720, aid::AID_1_721, aid::AID_1_722, aid::AID_1_726,
                    aid::AID_1_727, aid::AID_3_703, aid::AID_1_393, aid::AID_1_398, aid::AID_1_449,
                    aid::AID_1_450, aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628,
                    aid::AID_2_111, aid::AID_1_111, aid::AID_1_619, aid::AID_1_542, aid::AID_1_705,
                    aid::AID_1_286, aid::AID_1_345, aid::AID_4_542, aid::AID_4_343, aid::AID_4_578,
                    aid::AID_1_437, aid::AID_1_439, aid::AID_1_52,  aid::AID_1_623, aid::AID_CLICK,
                    aid::AID_CLICK_2};
    f.binding = {ADDPILE.id,    GETUSERSID.id,   STARTLOGIC.id, UPDATEPOSITION.id, PILEENTRY.id, GETDISTANCE2D.id,
                 FLOOR.id,      ABS.id,          HIDE.id,       CHANGEMOVINGANIMATIONSPEEDS.id, SETPARENT.id,
                 SETPOSITION.id, FXSHOWHIDE.id,  GETENCENTRY.id, STARTDIRE.id, FXSETPARAM.id,   STOPANIM.id,
                 STARTANIM.id,  STARTEXPR.id,    STOPLOGIC.id,  STOPDEX.id,    STARTDEX.id,      GETROTATIONANGLE.id,
                 STARTANIMROTATE.id, SETCAMERA.id, SETCAMVIBRPARAMS.id, SOUNDSTART2.id, CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Villager, PositionsThirtyNineToFortyOneAndTheSignalsMessageThatChangesNothing) {
    Make();
    // Positions are counted from 1 after the base's variables, so first + 17 is the class's
    // seventeenth attribute, AID_3_703, and first + 41 its last.
    const int32_t first = r().C::qelLevel_.firstVariable;
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(r().GetVariable(first + 17, a, v));  // position 17
    EXPECT_EQ(a, aid::AID_3_703);
    // Written by its identifier and read back by its position, which shows that both ways reach
    // the same value although the base lists this attribute too.
    Write(aid::AID_1_623, N(4.5));
    ASSERT_TRUE(r().GetVariable(first + 39, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    EXPECT_EQ(v.GetDoubleValue(), 4.5);
    ASSERT_TRUE(r().GetVariable(first + 40, a, v));
    EXPECT_EQ(a, aid::AID_CLICK);
    ASSERT_TRUE(r().GetVariable(first + 41, a, v));
    EXPECT_EQ(a, aid::AID_CLICK_2);
    Clear();
    // The write posts one message and the message is handled once, yet no library call follows
    // from it. The attribute written next posts nothing at all.
    Write(aid::AID_3_703, N(2));
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x302BF, 2)").size(), 1u);
    EXPECT_EQ(host.lines("(message)").size(), 1u);
    EXPECT_THAT(Calls(), IsEmpty());
    Clear();
    Write(aid::AID_1_727, N(2));  // served only, and posts nothing
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
}

// Without a surface no script answers or calls, nor counts its runs.
TEST_F(Villager, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    // Any value that one run would change will do: had the walk script counted before looking for
    // its surface, this would read 29 afterwards.
    r().marcheCount = N(28);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(r().marcheCount.GetDoubleValue(), 28);
}

TEST_F(Villager, InitsStartValues) {
    // Flags of 0 keep Make from activating the villager, so these are the values set at
    // construction. Start-up would replace some of them: it sets the last position to -10000 and
    // the return target to the home element.
    Make(96, 0);
    EXPECT_EQ(r().lastPosX.GetDoubleValue(), 10000);
    EXPECT_EQ(r().lastPosZ.GetDoubleValue(), 10000);
    EXPECT_EQ(r().speechMode.GetDoubleValue(), 1);
    EXPECT_EQ(r().returnTarget.GetDoubleValue(), 1);
    EXPECT_EQ(r().animSpeed.GetDoubleValue(), 1);
    EXPECT_EQ(r().animRepeat.GetDoubleValue(), 1);
    EXPECT_EQ(r().excitement.GetDoubleValue(), 0);
    // Every other script variable starts as the number 0, not as an empty value.
    for (const QelData* m : {&r().animNumber, &r().blinkEndKey, &r().exprWeight, &r().exprIndex, &r().shownExprIndex,
                             &r().exprHold, &r().playerDistance, &r().walkTarget, &r().idleTime, &r().animHandle,
                             &r().speechIndex, &r().silence, &r().scratch1, &r().scratch2, &r().scratch3,
                             &r().walkAnimNumber, &r().exprTime, &r().exprId, &r().floorResult, &r().walking,
                             &r().restlessness, &r().marcheCount, &r().walkMode}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), 0);
    }
}

TEST_F(Villager, StartUpPutsOnTheDuraravaruBodyAndStartsItsTimersWithItsPeriods) {
    // The species code is compared by its whole part: 96.7 still puts on the body, while 95.99 and
    // 97 in the loop below do not.
    Make(96.7, 0);
    // The slot must be written before activation, because start-up uses it to look up the walk
    // animation in the body's pile. Entry 6 holds the second identifier of the body block, which
    // is what walkAnim is checked against.
    Write(aid::AID_1_542, N(6));
    Clear();
    host.Activate(*e, 7);
    // The list is exact and in order. The slap watch starts at 800 here and not at the 803 it uses
    // after a slap, and the click handler is registered last.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", StartsWith("STARTLOGIC(id#23, 800, -1, "),
                                     StartsWith("STARTLOGIC(id#10, 3023, -1, "),
                                     StartsWith("STARTLOGIC(id#5, 3071, -1, "), "UPDATEPOSITION(@villager, 1)",
                                     "STARTLOGIC(id#4, 2983, -1, empty)",
                                     "CALLBACKONEVENT(@villager, 0, 1, id#6, aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(r().userAvatar, Obj(host.User()));
    EXPECT_EQ(r().lastPosX.GetDoubleValue(), -10000);
    EXPECT_EQ(r().lastPosZ.GetDoubleValue(), -10000);
    EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 52);
    EXPECT_EQ(Read(aid::AID_4_343).PileSize(), 9);
    EXPECT_EQ(Read(aid::AID_4_578).PileSize(), 6);
    EXPECT_EQ(*Read(aid::AID_4_542).PileAt(6), Id(C::kDuraravaruBlock + 1));
    EXPECT_EQ(r().walkAnim, Id(C::kDuraravaruBlock + 1));
    EXPECT_EQ(r().returnTarget, Obj(home));
    for (const QelData& other : {N(95.99), N(97), QelData()}) {
        // Made without activation and with species 0, then given the code under test, so that the
        // one start-up run sees that code. The animation pile must stay empty, but the click
        // handler is still registered.
        Make(0, 0);
        Write(aid::AID_2_306, other);
        Clear();
        host.Activate(*e, 7);
        EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 0);
        EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), 1u);
    }
}

}  // namespace
}  // namespace villager_test
