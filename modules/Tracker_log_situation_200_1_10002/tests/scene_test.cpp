// Scene 10002's scripts: the set-up at load, the exit question and its answers with the thirteen
// leaving reports, the relay of both piles, the drawn sound and the recall every 5567 ms.
#include <string>
#include <utility>

#include "qel/random.h"
#include "scene10002_fixture.h"

using namespace scene10002_test;

namespace {

// The trace OnLoad must leave, in call order. The 0 given to ISPLAYER is scratch as Init left it.
// Only a player gets the two label calls, and they come before the shadows. id#5 is the key of
// QuestionSortir and id#12 that of RecallJoueur, so renumbering the Index enum changes these
// lines.
std::vector<std::string> Load(bool player) {
    std::vector<std::string> v = {"GETUSERSID(empty)", "ISPLAYER(@user, 0)"};
    if (player) v.insert(v.end(), {"SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)"});
    v.insert(v.end(), {"SETSHADOWLIGHTS([@shadow1], [@shadow2])", "SETSHADOWCASTER(@user, 4)",
                       "CALLBACKONEVENT(@exit1, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                       "GETPILESIZE([@exit1, @exit2, @exit3], 0, 0)", "WATCH(@user, @exit1, 0, -1, 1)",
                       "WATCH(@user, @exit2, 0, -1, 1)", "WATCH(@user, @exit3, 0, -1, 1)",
                       "QELLOGTOASP(no-id, 10, 4)", "QELLOGTOASP(no-id, 20, 4)", "STARTLOGIC(id#12, 5567, -1, empty)"});
    return v;
}

// What PasSortir does when triggerIndex is 2: the user is hidden first, hung on entry 2 of
// returnPlaces and positioned there, and the appearing effect comes last.
const std::vector<std::string> kStayAtBack2 = {"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                               "SETPARENT(@user, @back2)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                               "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};

class Loading : public Scene {};

TEST_F(Loading, APlayerGetsItsLabelsTheExitClickableEveryObjectWatchedTwoReportsAndTheRecall) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        // c[1] is the second argument of ISPLAYER, the one passed in and out, so the answer lands
        // in scratch, where OnLoad compares it with 1.
        host.SetAnswer("ISPLAYER", [player](qel::engine::LpiCall& c) { c[1] = QelData(player ? 1.0 : 0.0); });
        Make(0);
        Clear();
        host.Activate(*e, 2);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(Load(player))));
        EXPECT_TRUE(r().localUser == Obj(host.User()));
        EXPECT_EQ(Num(r().pileCount), 3);
        // Each pass needs a new scene: in a used one localUser and scratch would already be
        // filled, and the first two calls of the trace would differ.
        host.Destroy(*e);
    }
}

// Entry 1 of an empty pile leaves currentObject empty, and OnLoad registers the callback without
// testing it. The watch loop runs from 1 to below 0 + 1, so not once, and the two reports still go
// out.
TEST_F(Loading, AnEmptyPileIsWatchedNowhereButTheClickCallbackIsStillRegistered) {
    Make(0);
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    Clear();
    host.Activate(*e, 2);
    EXPECT_TRUE(CallsOf("WATCH").empty());
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), ElementsAre(Like("CALLBACKONEVENT(empty, 0, 1, id#5, %, %)")));
    EXPECT_EQ(CallsOf("QELLOGTOASP").size(), 2u);
}

// The first size result counts the watches; the second is only kept.
TEST_F(Loading, TheFirstSizeResultCountsTheWatches) {
    // The pile really holds three objects, and the two results differ from that and from each
    // other. Two watches can therefore only come from the first result: the loop stops before 2 +
    // 1.
    host.SetAnswer("GETPILESIZE", [](qel::engine::LpiCall& c) {
        c[1] = QelData(2.0);
        c[2] = QelData(5.0);
    });
    Make(0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @exit1, 0, -1, 1)", "WATCH(@user, @exit2, 0, -1, 1)"));
    EXPECT_EQ(Num(r().pileCount), 2);
    EXPECT_EQ(Num(r().pileCount2), 5);
}

class Exit : public Scene {
protected:
    // The full activation runs first, and its trace is then cleared, so the two load reports do
    // not count among those the tests look for.
    void SetUp() override {
        Make();
        Clear();
    }
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
};

TEST_F(Exit, OnlyAMeetingWithTheExitAsksAndEveryMeetingWithItAsksAgain) {
    // The place found by CHECKPILE goes into triggerIndex for any watched object, but only place
    // 1, the exit, leads to the question.
    Meet(2);
    EXPECT_EQ(Num(r().triggerIndex), 2);
    EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit2, -1)"));
    EXPECT_TRUE(CallsOf("ASKQUESTION").empty());
    Meet(1, 1);  // not a meeting: nothing looked up
    EXPECT_EQ(Num(r().triggerIndex), 2);
    EXPECT_EQ(CallsOf("CHECKPILE").size(), 1u);
    // Code 0 marks a meeting, so this event is looked up. An object outside the pile gives place
    // 0, which overwrites the earlier 2 and leaves PasSortir without a return place.
    Run(C::kOnEvent, {Obj(host.User()), Obj(host.CreateObject("elsewhere")), QelData(0.0)});
    EXPECT_EQ(Num(r().triggerIndex), 0);
    EXPECT_TRUE(CallsOf("ASKQUESTION").empty());
    // Nothing remembers that the question was already put, so two meetings give two questions.
    // id#6 is the key of Sortir, which receives the answer.
    Meet(1);
    Meet(1);
    EXPECT_EQ(CallsOf("ASKQUESTION"), (std::vector<std::string>(2, "ASKQUESTION(37111, id#6)")));
    EXPECT_EQ(Num(r().triggerIndex), 1);
}

// A short event reads its missing values empty: no object is the empty object, no code is 0
// (the answer reads empty by itself: see AnswersCountByTheirWholePart).
TEST_F(Exit, AShortEventReadsItsMissingValuesEmpty) {
    Meet(2);
    ExpectShortBlocksReadEmpty(
        {.exits = ExitPile(), .asking = exits[0], .ask = "ASKQUESTION(37111, id#6)", .index = &C::triggerIndex});
}

TEST_F(Exit, AClickOnTheExitAsksWithoutTouchingTheTriggerIndex) {
    Meet(3);
    Clear();
    // The click reaches QuestionSortir through the callback registered at load and bypasses
    // OnEvent, the script that stores the index. A no after this click would therefore still use
    // return place 3.
    host.Click(*exits[0]);
    EXPECT_EQ(CallsOf("ASKQUESTION"), std::vector<std::string>{"ASKQUESTION(37111, id#6)"});
    EXPECT_EQ(Num(r().triggerIndex), 3);
    // Only entry 1 was given a click callback at load; the other objects are merely watched.
    host.Click(*exits[1]);
    EXPECT_EQ(CallsOf("ASKQUESTION").size(), 1u);
}

TEST_F(Exit, AYesSendsThirteenItemsInOrderEachItsTargetEntryPlusAHundredTimesItsNumber) {
    Meet(2);
    Clear();
    Answer(1);
    std::vector<std::string> reads, reports;
    for (int32_t i = 1; i <= 13; ++i) {
        // 0x40304 is kind 4, number 772 (0x304). The last argument is left open because
        // reportValue goes in with the previous item's result and is overwritten by the entry
        // read.
        reads.push_back("RPILEENTRY(@target, aid:0x40304, " + std::to_string(i) + ", %)");
        reports.push_back("QELLOGTOASP(" + std::to_string(i) + ", 32, " +
                          Fmt(kTargetEntries[static_cast<size_t>(i - 1)] + 100.0 * i) + ")");
    }
    // Reads and reports are compared as two separate lists: the order within each is checked, not
    // how they alternate.
    EXPECT_THAT(CallsOf("RPILEENTRY"), ElementsAreArray(AllLike(reads)));
    EXPECT_EQ(Reports(), reports);
    // One item worked out by hand, independent of the formula above: entry 3 is 7, and 7 + 3 × 100
    // = 307.
    EXPECT_EQ(Reports()[2], "QELLOGTOASP(3, 32, 307)");
    EXPECT_TRUE(CallsOf("HIDE").empty());
    EXPECT_TRUE(CallsOf("SETPARENT").empty());
}

TEST_F(Exit, AnswersCountByTheirWholePart) {
    struct Case {
        std::vector<QelData> block;
        size_t reports;
        bool stays;
    };
    // The fraction is cut towards zero: 1.9 counts as 1, and both 0.7 and -0.5 count as 0.
    // Rounding down would turn -0.5 into -1, which, like 2, does nothing at all.
    const Case cases[] = {
        {{QelData(1.9)}, 13, false}, {{QelData(0.7)}, 0, true}, {{QelData(-0.5)}, 0, true},
        {{QelData(2.0)}, 0, false},  {{QelData(-1.0)}, 0, false},
        {{}, 0, true},  // no answer value reads 0
    };
    // One meeting serves all the cases, since answering does not change triggerIndex; each stay
    // ends at back2.
    Meet(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block.empty() ? std::string("no value") : Fmt(c.block[0].GetDoubleValue()));
        Clear();
        Run(C::kSortir, c.block);
        EXPECT_EQ(Reports().size(), c.reports);
        if (c.stays)
            EXPECT_THAT(Calls(), ElementsAreArray(AllLike(kStayAtBack2)));
        else
            EXPECT_TRUE(CallsOf("HIDE").empty());
    }
}

TEST_F(Exit, ANoPutsThePlayerBackAtTheReturnPlaceOfTheLastEvent) {
    Meet(2);
    Clear();
    Answer(0);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(kStayAtBack2)));
    EXPECT_TRUE(Reports().empty());
    // The return place is looked up when the answer comes, from the index of the latest meeting,
    // so the same answer now leads to back1.
    Meet(1);
    Clear();
    Answer(0);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @back1)"));
}

class Relay : public Scene {
protected:
    void SetUp() override { Make(); }
};

TEST_F(Relay, BothPilesGoToTheTargetInOneRunFirstPairFirstEachPileBeforeItsFlag) {
    r().pile1 = NumberPile({5, 6});
    r().pile2 = NumberPile({8});
    // Setting the members directly, not through Write, posts no change message, so both requests
    // are still pending when OnValueChanged is run by hand.
    r().pileRequest1 = r().pileRequest2 = QelData(1.0);
    Clear();
    Run(C::kOnValueChanged);
    EXPECT_EQ(TargetWrites(),
              (std::vector<std::string>{"SetValue(@target, aid:0x4009B, [5, 6])", "SetValue(@target, aid:0x3009B, 1)",
                                        "SetValue(@target, aid:0x400C3, [8])", "SetValue(@target, aid:0x300C3, 1)"}));
    // A relayed request is set to -1, which is why the second run below finds nothing to send.
    EXPECT_EQ(Num(r().pileRequest1), -1);
    EXPECT_EQ(Num(r().pileRequest2), -1);
    EXPECT_EQ(Posts(), 0u);  // the flags go back to -1 without a message
    Clear();
    Run(C::kOnValueChanged);
    EXPECT_THAT(TargetWrites(), IsEmpty());
}

// Without a surface a raised signal stays raised: nothing relayed, nothing consumed.
TEST_F(Relay, WithoutASurfaceNoScriptRelaysOrConsumesASignal) {
    // The scripts return false before they reach the relays, so the requests set here must come
    // out of the check unchanged.
    r().pile1 = NumberPile({5, 6});
    r().pile2 = NumberPile({8});
    r().pileRequest1 = r().pileRequest2 = QelData(1.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_THAT(TargetWrites(), IsEmpty());
    EXPECT_EQ(Num(r().pileRequest1), 1);
    EXPECT_EQ(Num(r().pileRequest2), 1);
}

TEST_F(Relay, AWriteOfOneRelaysItsPileAndOtherValuesOrOtherSignalsRelayNothing) {
    Write(aid::AID_4_195, NumberPile({3, 1}));
    // A request other than 1 is neither relayed nor reset: the 2 stays in place. The write to
    // AID_3_743 then triggers both relays again, and they still find no 1.
    Write(aid::AID_3_195, QelData(2.0));
    Write(aid::AID_3_743, QelData(1.0));
    EXPECT_THAT(TargetWrites(), IsEmpty());
    EXPECT_EQ(Num(r().pileRequest2), 2);
    Clear();
    Write(aid::AID_3_195, QelData(1.0));
    EXPECT_EQ(TargetWrites(), (std::vector<std::string>{"SetValue(@target, aid:0x400C3, [3, 1])",
                                                        "SetValue(@target, aid:0x300C3, 1)"}));
    EXPECT_EQ(qel::test::PileNumbers(targetObject->attributes[aid::AID_4_195]), (std::vector<double>{3, 1}));
    EXPECT_EQ(Number(aid::AID_3_195), -1);
    // The first pair was never requested, so its pile must not even exist on the target.
    EXPECT_TRUE(targetObject->attributes.find(aid::AID_4_155) == targetObject->attributes.end());
}

class Sound : public Scene {};

// A draw d picks floor(d × 6.99 ÷ 100) + 1; 1 to 6 play sounds 14 to 19, 7 plays 20.
TEST_F(Sound, EachRunPlaysOneDrawnSoundAndArmsNothing) {
    Make();
    // Raw draws on both sides of the first and last limits. 4687 gives 0.99985, rounded down to 0,
    // so sound 14; 4688 gives 1.00006, so sound 15. The highest draw, 32767, gives 6.99, so the
    // pick stops at 7 and never reaches 8.
    const std::pair<int32_t, int32_t> cases[] = {{0, 14},     {4687, 14},  {4688, 15},
                                                 {28126, 19}, {28127, 20}, {32767, 20}};
    // Counted before and after the runs, because Bruit must not schedule its own next run.
    const size_t timers = host.PendingTimerCount();
    for (const auto& [raw, sound] : cases) {
        SCOPED_TRACE(raw);
        C::QelRandom().Seed(qel::test::SeedForDraws({raw}));
        Clear();
        Run(C::kBruit);
        const double draw = raw * 100.0 / 32767.0;
        EXPECT_EQ(Num(r().randomValue), draw);
        // Sound keys start at 14 and picks at 1, hence the difference of 13.
        EXPECT_EQ(Num(r().soundChoice), sound - 13);
        EXPECT_THAT(Calls(), ElementsAre(Like("FLOOR(" + Fmt(draw * (7 - 0.01) / 100) + ", %)"),
                                         "SOUNDSTART2(id#" + std::to_string(sound) + ", 50, 50, 80, 0, 0, 0, empty)"));
    }
    EXPECT_EQ(host.PendingTimerCount(), timers);
}

class Recall : public Scene {};

TEST_F(Recall, APlayerFurtherThan5000IsPutBackAt5000ItStays) {
    Make();
    // Without a meeting first there would be no return place, and the far case would show only the
    // distance call.
    Meet(2);
    // The comparison is strictly greater, so exactly 5000 stays and 5000.5 is recalled.
    for (const auto& [distance, recalled] : {std::pair{5000.0, false}, std::pair{5000.5, true}}) {
        SCOPED_TRACE(distance);
        UserAt(distance);
        Clear();
        Run(C::kRecallJoueur);
        EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@user, @scene, %)")));
        EXPECT_EQ(Num(r().scratch), distance);
        if (recalled)
            EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"GETDISTANCE(*)", kStayAtBack2[0], kStayAtBack2[1],
                                                           kStayAtBack2[2], kStayAtBack2[3], kStayAtBack2[4]})));
        else
            EXPECT_EQ(Calls().size(), 1u);
    }
}

TEST_F(Recall, TheCheckRunsEvery5567MsFromTheLoadUntilTheSceneQuits) {
    Make();
    Meet(2);
    UserAt(8000);
    // One millisecond short of the period: the first check comes a full period after the load, not
    // at the load itself.
    Advance(5566);
    EXPECT_TRUE(host.runTimes(*e, C::kRecallJoueur).empty());
    Advance(1);
    EXPECT_EQ(CallsOf("SETPARENT"), std::vector<std::string>{"SETPARENT(@user, @back2)"});
    // The recall has just brought the user back near the scene, so it is moved out again to give
    // the second check something to do.
    UserAt(6000);
    Advance(5567 * 2);
    EXPECT_EQ(host.runTimes(*e, C::kRecallJoueur), (std::vector<int64_t>{5567, 11134, 16701}));
    EXPECT_EQ(CallsOf("SETPARENT").size(), 2u);  // back near after the second, nothing at the third
    host.Quit(*e);
    // The timer repeats without limit (count -1), so only quitting ends it. 20000 ms would hold
    // three more periods, yet the number of runs stays at 3.
    Advance(20000);
    EXPECT_EQ(host.runTimes(*e, C::kRecallJoueur).size(), 3u);
    EXPECT_FALSE(Pending(C::kRecallJoueur));
}

// Before any event the trigger index is 0, which names no return place: a far player is left
// where it is rather than hidden and hung on no object.
TEST_F(Recall, BeforeAnyEventAFarPlayerHasNoReturnPlaceAndIsLeftAlone) {
    Make();
    UserAt(9000);
    Clear();
    Run(C::kRecallJoueur);
    // 9000 is over the limit, so PasSortir is called, but it gives up before HIDE, and the
    // distance call is the only one in the trace.
    EXPECT_THAT(Names(), ElementsAre("GETDISTANCE"));
}

}  // namespace
