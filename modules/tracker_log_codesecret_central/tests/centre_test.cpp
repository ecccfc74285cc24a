// The code centre: the code check, the event's launch and its end.
#include "centre_fixture.h"

using namespace centre_test;

namespace {

// The length is used in two units: the target is sent 12 seconds, the end's timer gets 12 * 1000 =
// 12000 ms. id#4 is kEndEvent, stopped before it is started so that an earlier end cannot stay
// pending.
TEST_F(Centre, TheExpectedCodeWhileIdleLaunchesTheEventWhichEndsAfterItsSeconds) {
    Make();
    Clear();
    Code(427);
    EXPECT_THAT(Calls(), ElementsAre("NETSETVALUE(@target, aid:0x302D0, 12, empty)", "HIDE(@centre)",
                                     "STOPLOGIC(id#4)", "STARTLOGIC(id#4, 12000, -1, empty)"));
    EXPECT_EQ(TargetEvent(), 12);
    EXPECT_EQ(Running(), 1);
    Clear();
    Advance(11999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("SHOW(@centre)", "STOPLOGIC(id#4)"));
    EXPECT_EQ(Running(), 0);
    EXPECT_FALSE(Pending(C::kEndEvent));
    EXPECT_EQ(Num(host.read(*e, aid::AID_NET_EVENT)), 427);  // the end leaves the code as it is
}

TEST_F(Centre, AWrongCodeChangesNothingAndACodeDuringTheEventIsIgnored) {
    Make();
    Clear();
    // All four arrive while the flag is 0, so the comparison alone refuses them; 427.5 would match
    // if codes were cut to whole numbers.
    for (double wrong : {426.0, 0.0, 4270.0, 427.5}) Code(wrong);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(host.read(*e, aid::AID_NET_EVENT)), 427.5);
    EXPECT_EQ(Running(), 0);
    // Any flag but 0 is an event running, as another element may have written it.
    for (double running : {2.0, -1.0, 0.5}) {
        Write(aid::AID_1_721, QelData(running));
        Code(427);
        EXPECT_THAT(Calls(), IsEmpty()) << running;
        EXPECT_EQ(Running(), running);
        EXPECT_EQ(TargetEvent(), -1) << running;
    }
    Write(aid::AID_1_721, QelData(0.0));
    // The loop left 427 in the member; writing the same number again still runs OnValueChanged and
    // launches.
    Code(427);
    Advance(5000);
    Clear();
    Code(427);
    EXPECT_THAT(Calls(), IsEmpty());
    // 5000 + 7000 = 12000 ms after the launch. Had the ignored code restarted the delay, the end
    // would come at 17000.
    Advance(7000);  // the end is the first launch's
    EXPECT_THAT(host.runTimes(*e, C::kEndEvent), ElementsAre(12000));
    Clear();
    Code(427);  // idle again: a new event
    EXPECT_THAT(CallsOf("NETSETVALUE"), SizeIs(1));
    EXPECT_EQ(Running(), 1);
}

// LaunchEvent and EndEvent compare the setting with 0 only, so 2 counts as visible just as 1
// would.
TEST_F(Centre, VisibleDuringTheEventShowsAtTheLaunchAndHidesAtTheEnd) {
    World w;
    w.visible = 2;
    Make(w);
    Clear();
    Code(427);
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@centre)"));
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    Clear();
    Advance(12000);
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@centre)", "STOPLOGIC(id#4)"));
}

// SETPARENT comes before SETPOSITION, so the origin is set under the new parent. The end runs the
// same three calls with the rest parent, after the object is shown again.
TEST_F(Centre, AnEventParentAttachesTheObjectForTheEventAndTheRestParentTakesItBack) {
    World w;
    w.attaches = true;
    Make(w);
    Clear();
    Code(427);
    EXPECT_THAT(Calls(), ElementsAre("NETSETVALUE(@target, aid:0x302D0, 12, empty)", "HIDE(@centre)",
                                     "SETPARENT(@centre, @stage)", "SETPOSITION(@centre, 5, 0, 0, 0)",
                                     "STARTANIMTRANSLATE(@centre, 0, 0.01, 0, 0.01, 2, 1, empty, empty)",
                                     "STOPLOGIC(id#4)", "STARTLOGIC(id#4, 12000, -1, empty)"));
    EXPECT_EQ(e->object().parent, eventParent->index);
    Clear();
    Advance(12000);
    EXPECT_THAT(Calls(), ElementsAre("SHOW(@centre)", "SETPARENT(@centre, @rest)", "SETPOSITION(@centre, 5, 0, 0, 0)",
                                     "STARTANIMTRANSLATE(@centre, 0, 0.01, 0, 0.01, 2, 1, empty, empty)",
                                     "STOPLOGIC(id#4)"));
    EXPECT_EQ(e->object().parent, restParent->index);
}

// Attaches looks at the event parent alone, also at the end, so the rest parent that Make sets is
// not used. An empty attribute has to count as no object too.
TEST_F(Centre, NoEventParentMeansNoAttachingAtTheLaunchOrTheEndWhateverTheRestParent) {
    for (const QelData& none : {qel::NoObject(), QelData()}) {
        Make();
        Write(aid::AID_1_722, none);
        Clear();
        Code(427);
        Advance(12000);
        EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
        EXPECT_THAT(CallsOf("SETPOSITION"), IsEmpty());
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"), IsEmpty());
        host.Destroy(*e);
    }
}

// LaunchEvent sets the flag to 1 after STARTLOGIC, so even a delay of 0 must end through the
// timer. An end run inside that call would have its 0 overwritten, and the centre would stay busy.
TEST_F(Centre, AnEventOfZeroSecondsEndsAtOnce) {
    World w;
    w.seconds = 0;
    Make(w);
    Clear();
    Code(427);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#4, 0, -1, empty)"));
    EXPECT_EQ(TargetEvent(), 0);
    Advance(0);
    EXPECT_EQ(Running(), 0);
    EXPECT_FALSE(Pending(C::kEndEvent));
}

// The first event is over but the member still holds 427 and the flag is 0, so a run that skipped
// the attribute check would launch again.
TEST_F(Centre, OnlyAChangeOfTheNetEventIsACode) {
    Make();
    Write(aid::AID_NET_EVENT, QelData(427.0));  // launched
    Advance(12000);
    Clear();
    // The code is the member's, whatever attribute changed: only AID_NET_EVENT's change tests it.
    Write(aid::AID_3_721, QelData(427.0));
    Write(aid::AID_3_722, QelData(427.0));
    Run(C::kOnValueChanged);
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_3_721), QelData(427.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    // The message carries 1, yet the event launches, because OnValueChanged compares the members
    // and uses the message only to learn which attribute changed.
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_NET_EVENT), QelData(1.0)});  // the member holds 427
    EXPECT_EQ(Running(), 1);
}

// LaunchEvent itself checks neither code nor flag; OnValueChanged does that before calling it. A
// run by key at 8000 therefore replaces the pending end, which moves from 12000 to 8000 + 12000 =
// 20000.
TEST_F(Centre, ALaunchByKeyWhileRunningSendsAgainAndRestartsTheFullDelayAndQuitStopsTheEnd) {
    Make();
    Code(427);
    Advance(8000);
    Clear();
    Run(C::kLaunchEvent);
    EXPECT_THAT(CallsOf("NETSETVALUE"), SizeIs(1));
    Clear();
    Advance(11999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(host.runTimes(*e, C::kEndEvent), ElementsAre(20000));
    Code(427);
    EXPECT_TRUE(Pending(C::kEndEvent));
    // Quitting drops the timer without running EndEvent, so nothing sets the flag back to 0.
    host.Quit(*e);
    EXPECT_FALSE(Pending(C::kEndEvent));
    EXPECT_EQ(Running(), 1);  // left as the launch made it
}

}  // namespace
