// Leaving the room: the exit question, the avatar cleared and fitted, and the thirteen choices
// reported to the page.
#include <algorithm>

#include "home_fixture.h"

using namespace home_test;

namespace {

// Drives the exit script on a home built with model 1 and choice 1 everywhere, and compares the
// host's call trace with the exact calls expected. Exit is reached by clicking the exit button and
// answering its question, or by running the script directly with an answer block. Choose
// overwrites the choice pile without a rebuild, and Reports picks the page reports out of the
// trace. The trace is cleared before the step under test, because building and clicking leave
// calls of their own.
class Leaving : public BuiltHome {
protected:
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
    void Choose(const std::vector<double>& choices) { Write(aid::AID_4_772, Numbers(choices)); }
};

TEST_F(Leaving, TheExitButtonAsksTheQuestionEveryTimeAndANoChangesNothing) {
    EXPECT_EQ(Num(r().exitAsked), 0);
    host.Click(*exitButton);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(37111, id#56)"));
    EXPECT_EQ(Num(r().exitAsked), 1);
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(0));
    EXPECT_THAT(Calls(), IsEmpty());
    // exitAsked is already 1 here, so a second question shows that the flag does not hold back a
    // repeat.
    host.Click(*exitButton);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(37111, id#56)"));
    // Any answer whose whole part is not 1, or none, is a no.
    for (const std::vector<QelData>& block : {std::vector<QelData>{QelData(2.0)}, std::vector<QelData>{QelData(0.9)},
                                              std::vector<QelData>{QelData(-1.0)}, std::vector<QelData>{}}) {
        Clear();
        Run(C::kSortir, block);
        EXPECT_THAT(Calls(), IsEmpty());
        // An avatar attribute write goes to the SetValue lines rather than to Calls, so a no needs
        // this second check.
        EXPECT_THAT(host.lines("SetValue(@user"), IsEmpty());
    }
}

// A report's last number is block * 100 + choice: block 1 at choice 3 gives 103, block 3 at choice
// 2 gives 302. The thirteenth entry is the home model.
TEST_F(Leaving, AYesClearsTheAvatarHangsTracker80OnTheStoreAndReportsEveryBlockInOrder) {
    Choose({3, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    Clear();
    // The whole part of 1.9 is 1, so this counts as a yes.
    EXPECT_TRUE(Run(C::kSortir, {QelData(1.9)}));
    EXPECT_THAT(host.lines("SetValue(@user"), ElementsAre("SetValue(@user, aid:0x1021B, 0)"));
    const std::vector<std::string> calls = Calls();
    std::vector<std::string> trackers;
    for (const std::string& c : CallsOf("ITER")) trackers.push_back(c);
    std::vector<std::string> expected;
    for (int32_t n = 101; n <= 107; ++n) expected.push_back("ITER(@user@" + std::to_string(n) + ", id#58)");
    EXPECT_EQ(trackers, expected);
    EXPECT_THAT(calls, Contains("SETPARENT(@user@80, @store)"));
    EXPECT_THAT(calls, Contains("SETPOSITION(@user@80, 5, 0, 0, 0)"));
    EXPECT_THAT(CallsOf("SETPARENT"), Not(Contains(::testing::StartsWith("SETPARENT(@leave"))));
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                ElementsAre("STARTANIMCOLOR(@user, 0, 8, 0, 1, empty, empty, empty, empty, empty, empty, empty, empty, 1, "
                            "empty, 0, 1, 1, empty, empty)"));
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(1, 12, 103)", "QELLOGTOASP(2, 12, 201)", "QELLOGTOASP(3, 12, 302)",
                                       "QELLOGTOASP(4, 12, 401)", "QELLOGTOASP(5, 12, 501)", "QELLOGTOASP(6, 12, 601)",
                                       "QELLOGTOASP(7, 12, 701)", "QELLOGTOASP(8, 12, 801)", "QELLOGTOASP(9, 12, 901)",
                                       "QELLOGTOASP(10, 12, 1001)", "QELLOGTOASP(11, 12, 1101)",
                                       "QELLOGTOASP(12, 12, 1201)", "QELLOGTOASP(13, 12, 1301)"));
    // The report comes last; the clearing and fitting come first.
    EXPECT_EQ(calls.back(), "QELLOGTOASP(13, 12, 1301)");
    // A missing ITER would sit at calls.size() and fail the comparison. A missing SETPARENT would
    // pass it, which is why the Contains check above is needed as well.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "ITER(@user@107, id#58)") - calls.begin(),
              std::find(calls.begin(), calls.end(), "SETPARENT(@user@80, @store)") - calls.begin());
    // homeObject pointed at the home model until now; the exit leaves it on the avatar.
    EXPECT_TRUE(r().homeObject == Obj(host.User()));
    EXPECT_EQ(TrackerOf(host.User(), 80).parent, store->index);
}

TEST_F(Leaving, WithModelTwoTheAvatarTakesTheLeaveObjectOnTracker51) {
    // The vector counts from 0, so this is button 13. It moves the model from 1 to 2, hence 13 *
    // 100 + 2 = 1302 in the last report.
    host.Click(*buttons[12]);  // the other model
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), Contains(::testing::StartsWith("GETTRACKER(@user, 51, ")));
    EXPECT_THAT(Calls(), Contains("SETPARENT(@leave, @user@51)"));
    EXPECT_THAT(Calls(), Contains("SETPOSITION(@leave, 5, 0, 0, 0)"));
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                ElementsAre("STARTANIMCOLOR(@user, 0, 8, 0, 1, empty, empty, empty, empty, empty, empty, empty, empty, 0, "
                            "empty, 0, 1, 1, empty, empty)"));
    EXPECT_EQ(Reports().back(), "QELLOGTOASP(13, 12, 1302)");
    EXPECT_EQ(leave->parent, TrackerOf(host.User(), 51).index);
    // No report is an exit report, and none carries the identifier -1.
    for (const std::string& report : Reports()) {
        EXPECT_THAT(report, Not(::testing::HasSubstr("no-id")));
        EXPECT_THAT(report, Not(::testing::MatchesRegex("QELLOGTOASP\\([0-9]+, 5, .*")));
    }
}

// Three hats share tracker 102, so removing just the first child of a tracker would fail. The
// badge on tracker 51 must survive even when 51 stands eighth in the tracker pile.
TEST_F(Leaving, EveryObjectOfTheSevenObjectTrackersIsRemovedAndNoOtherTracker) {
    std::vector<Object*> hats;
    for (int32_t k = 1; k <= 3; ++k) {
        hats.push_back(&host.CreateObject("hat" + std::to_string(k)));
        host.SetParent(*hats.back(), &TrackerOf(host.User(), 102));
    }
    Object& kept = host.CreateObject("badge");
    host.SetParent(kept, &TrackerOf(host.User(), 51));
    // An eighth entry of the tracker pile is not looked at.
    Write(aid::AID_4_496, Numbers({101, 102, 103, 104, 105, 106, 107, 51, 0, 0, 0, 0, 0}));
    Clear();
    Run(C::kDetruitObjetsJoueur);
    EXPECT_THAT(CallsOf("KILL"), ElementsAre("KILL(@hat1)", "KILL(@hat2)", "KILL(@hat3)"));
    for (Object* h : hats) EXPECT_FALSE(h->alive);
    EXPECT_TRUE(kept.alive);
    // One ITER per tracker 101 to 107, including the six that carry nothing.
    EXPECT_THAT(CallsOf("ITER"), SizeIs(7));
    Clear();
    Run(C::kKillObjects);  // no object handed over: nothing
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
