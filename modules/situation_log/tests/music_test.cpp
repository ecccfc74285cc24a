// The music script's states and the pattern slots: filling, renewing, expiring.
#include "situation_fixture.h"

using namespace situation_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class Music : public Situation {
protected:
    void SetUp() override {
        Make(6);
        requester = &host.CreateObject("band");
        s().actionRequester = QelData(requester->sit);
        Clear();
    }
    // Channels that MUSICPATTERNCHECKRUNNING reports as playing.
    void Busy(std::vector<double> channels) {
        host.SetAnswer("MUSICPATTERNCHECKRUNNING", [channels](qel::engine::LpiCall& c) {
            const double ch = c[0].GetDoubleValue();
            c[1] = QelData(std::find(channels.begin(), channels.end(), ch) != channels.end() ? 1.0 : 0.0);
        });
    }
    std::vector<double> Checked() {
        std::vector<double> out;
        for (const std::string& call : CallsOf("MUSICPATTERNCHECKRUNNING"))
            out.push_back(std::stod(call.substr(call.find('(') + 1)));
        return out;
    }
    void Slots(std::vector<QelData> patterns, std::vector<double> starts, std::vector<double> channels,
               std::vector<double> renew) {
        s().patternPile = Pile(patterns);
        s().patternStartPile = Numbers(starts);
        s().patternChannelPile = Numbers(channels);
        s().patternRenewPile = Numbers(renew);
    }
    qel::engine::Object* requester = nullptr;
};

}  // namespace

TEST_F(Music, ScriptStatesFollowTheRequests) {
    struct Case {
        double state, request;
        std::vector<std::string> names;
        double after;
    } cases[] = {
        {0, 1, {"MUSICSCRIPTSTART"}, 1},
        {0, 2, {"MUSICSCRIPTSTART"}, 2},
        {0, 1.5, {}, 0},
        {0, 4, {}, 0},
        {1, 1, {}, 1},
        {1, 2, {}, 1},
        {1, 4, {"MUSICSCRIPTSTOP"}, 0},
        {2, 1, {"MUSICSCRIPTSTOP", "MUSICSCRIPTSTART"}, 1},
        {2, 1.7, {"MUSICSCRIPTSTOP", "MUSICSCRIPTSTART"}, 1.7},
        {2, 2, {}, 2},
        {2, 3, {}, 2},  // a check: the requester names no channel group
        {2, 4, {"MUSICSCRIPTSTOP"}, 0},
    };
    for (const Case& c : cases) {
        Clear();
        s().musicState = QelData(c.state);
        s().musicRequest = QelData(c.request);
        s().actionArgument = QelData(44.0);
        ASSERT_TRUE(Run(C::kChangeMusic));
        EXPECT_THAT(Names(), ElementsAreArray(c.names)) << c.state << "/" << c.request;
        EXPECT_EQ(s().musicState.GetDoubleValue(), c.after) << c.state << "/" << c.request;
        if (c.after == 0 && !c.names.empty()) {
            EXPECT_TRUE(s().musicScript == NoId());
        }
        if (!c.names.empty() && c.names.back() == "MUSICSCRIPTSTART") {
            EXPECT_EQ(s().musicScript.GetDoubleValue(), 44.0);
            EXPECT_EQ(CallsOf("MUSICSCRIPTSTART").front(), "MUSICSCRIPTSTART(44, 1)");
        }
    }
    // The check of a requester that names a group tests that group's channels.
    Clear();
    requester->attributes[qel::aid::AID_2_534] = QelData(1.0);
    s().musicState = QelData(2.0);
    s().musicRequest = QelData(3.0);
    ASSERT_TRUE(Run(C::kChangeMusic));
    EXPECT_THAT(CallsOf("MUSICPATTERNCHECKRUNNING"), ElementsAre(::testing::StartsWith("MUSICPATTERNCHECKRUNNING(1, ")));
    EXPECT_EQ(s().musicState.GetDoubleValue(), 2.0);
}

TEST_F(Music, APatternTakesTheFirstIdleChannelOfTheGroupAndTheFirstFreeSlot) {
    requester->attributes[qel::aid::AID_2_534] = QelData(3.0);
    Busy({3, 4});
    host.Advance(7000);
    s().actionArgument = QelData(77.0);
    s().patternValue = QelData(2.0);
    s().patternRenewPile = Numbers({1, 0, 0, 0, 0});  // left by the slot's last pattern
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_THAT(Checked(), ElementsAre(3, 4, 5));
    EXPECT_EQ(s().patternRenewPile.PileAt(1)->GetDoubleValue(), 0.0) << "a new pattern starts unrenewed";
    EXPECT_THAT(CallsOf("MUSICPATTERNSTART"), ElementsAre("MUSICPATTERNSTART(5, 77, 2)"));
    EXPECT_EQ(s().patternPile.PileAt(1)->GetDoubleValue(), 77.0);
    EXPECT_EQ(s().patternStartPile.PileAt(1)->GetDoubleValue(), 7.0);
    EXPECT_EQ(s().patternChannelPile.PileAt(1)->GetDoubleValue(), 5.0);
    EXPECT_EQ(s().patternRenewPile.PileAt(1)->GetDoubleValue(), 0.0);
    // The slot's start time is set, then its channel.
    const std::vector<std::string> sets = CallsOf("SETPILEINDEX");
    ASSERT_GE(sets.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(sets.end() - 2, sets.end()),
                ElementsAre(::testing::HasSubstr("], 1, 7)"), ::testing::HasSubstr("], 1, 5)")));
    EXPECT_EQ(s().patternPile.PileSize(), 5);
    EXPECT_EQ(s().channelGroupKnown.GetDoubleValue(), 1.0);
}

TEST_F(Music, OnlyTheFirstFiveEntriesArePatternSlots) {
    requester->attributes[qel::aid::AID_2_534] = QelData(3.0);
    Busy({});
    const std::vector<double> zeros(6, 0.0);
    // The pattern only past the five slots is not running: it starts in the free first slot.
    Slots({NoId(), QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0), QelData(77.0)}, zeros, zeros, zeros);
    s().actionArgument = QelData(77.0);
    s().patternValue = QelData(2.0);
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_THAT(CallsOf("MUSICPATTERNSTART"), ElementsAre("MUSICPATTERNSTART(3, 77, 2)"));
    EXPECT_EQ(s().patternPile.PileAt(1)->GetDoubleValue(), 77.0);
    // Five slots taken: a free entry past them is no slot.
    Clear();
    Slots({QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0), QelData(5.0), NoId()}, zeros, zeros, zeros);
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_THAT(CallsOf("MUSICPATTERNSTART"), IsEmpty());
    EXPECT_TRUE(*s().patternPile.PileAt(6) == NoId());
}

TEST_F(Music, ChannelGroupsAreTestedInTurnUntilAllAreBusy) {
    struct Case {
        double first;
        std::vector<double> tested;
    } cases[] = {
        {1, {1}}, {2, {2}}, {3, {3, 4, 5}}, {4, {}}, {6, {6, 7}}, {8, {8, 9}}, {10, {10}}, {11, {11, 12, 13, 14}},
        {12, {}}, {0, {}}, {-3, {}},
    };
    Busy({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    for (const Case& c : cases) {
        Clear();
        requester->attributes[qel::aid::AID_2_534] = QelData(c.first);
        ASSERT_TRUE(Run(C::kTestCanaux));
        EXPECT_THAT(Checked(), ElementsAreArray(c.tested)) << c.first;
        EXPECT_THAT(CallsOf("MUSICPATTERNSTART"), IsEmpty());
        EXPECT_EQ(s().channelGroupKnown.GetDoubleValue(), c.tested.empty() ? 0.0 : 1.0) << c.first;
    }
}

TEST_F(Music, APatternAskedForAgainIsRenewedNotRestarted) {
    requester->attributes[qel::aid::AID_2_534] = QelData(6.0);
    s().actionArgument = QelData(77.0);
    ASSERT_TRUE(Run(C::kTestCanaux));
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_EQ(CallsOf("MUSICPATTERNSTART").size(), 1u);
    EXPECT_EQ(s().patternRenewPile.PileAt(1)->GetDoubleValue(), 1.0);
    // Found in the last of the five slots, it is renewed there too.
    Clear();
    Slots({NoId(), NoId(), NoId(), NoId(), QelData(77.0)}, {-1, -1, -1, -1, 10}, {0, 0, 0, 0, 6}, {0, 0, 0, 0, 0});
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_THAT(CallsOf("MUSICPATTERNSTART"), IsEmpty());
    EXPECT_EQ(s().patternRenewPile.PileAt(5)->GetDoubleValue(), 1.0);
}

TEST_F(Music, NoFreeSlotStartsNothing) {
    requester->attributes[qel::aid::AID_2_534] = QelData(1.0);
    Slots({1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {9, 9, 9, 9, 9}, {0, 0, 0, 0, 0});
    s().actionArgument = QelData(77.0);
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_THAT(CallsOf("MUSICPATTERNSTART"), IsEmpty());
    EXPECT_EQ(s().patternSlot.GetDoubleValue(), 0.0);
}

TEST_F(Music, TheOldestPatternExpiresAfterTwentyUnlessRenewed) {
    const QelData P(61.0), Q(62.0);
    struct Case {
        double age, renew;
        bool stopped;
    } cases[] = {{19, 0, false}, {20, 0, true}, {25, 1, false}};
    for (const Case& c : cases) {
        Clear();
        host.Advance(static_cast<int64_t>((10 + c.age) * 1000) - host.Now());
        // Slots 2 and 3 start at the same time: the lower one is the oldest.
        Slots({NoId(), P, Q, NoId(), NoId()}, {-1, 10, 10, -1, -1}, {0, 5, 6, 0, 0}, {0, c.renew, 0, 0, 0});
        ASSERT_TRUE(Run(C::kCheckPattern));
        EXPECT_EQ(s().oldestSlot.GetDoubleValue(), 2.0);
        // The age of the oldest, in the clock's units, since its start.
        EXPECT_THAT(CallsOf("DTEMPS"), ElementsAre(::testing::StartsWith("DTEMPS(1, 10, ")));
        if (c.stopped) {
            EXPECT_THAT(CallsOf("MUSICPATTERNSTOP"), ElementsAre("MUSICPATTERNSTOP(5, 0)"));
            // Freed in the four piles: the free value comes in front, the others keep their order.
            EXPECT_THAT(qel::test::PileNumbers(s().patternStartPile), ElementsAre(-1, -1, 10, -1, -1));
            EXPECT_THAT(qel::test::PileNumbers(s().patternChannelPile), ElementsAre(0, 0, 6, 0, 0));
            EXPECT_THAT(qel::test::PileNumbers(s().patternRenewPile), ElementsAre(0, 0, 0, 0, 0));
            EXPECT_TRUE(*s().patternPile.PileAt(1) == NoId());
            EXPECT_TRUE(*s().patternPile.PileAt(3) == Q);
        } else {
            EXPECT_THAT(CallsOf("MUSICPATTERNSTOP"), IsEmpty());
            EXPECT_THAT(qel::test::PileNumbers(s().patternStartPile), ElementsAre(-1, 10, 10, -1, -1));
            EXPECT_EQ(s().patternRenewPile.PileAt(2)->GetDoubleValue(), 0.0);  // a renewal is used up
        }
    }
}

TEST_F(Music, AllSlotsFreeOnlyChecksTheScript) {
    s().musicState = QelData(1.0);
    ASSERT_TRUE(Run(C::kCheckPattern));
    EXPECT_THAT(Names(), ElementsAre("MUSICSCRIPTCHECKRUNNING"));
    EXPECT_EQ(s().oldestStart.GetDoubleValue(), -1.0);
    // No script plays any more: the state follows.
    EXPECT_EQ(s().musicState.GetDoubleValue(), 0.0);
    EXPECT_TRUE(s().musicScript == NoId());
}

TEST_F(Music, ActivationGivesFiveFreeSlots) {
    EXPECT_THAT(qel::test::PileNumbers(s().patternStartPile), ElementsAre(-1, -1, -1, -1, -1));
    EXPECT_THAT(qel::test::PileNumbers(s().patternRenewPile), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(qel::test::PileNumbers(s().patternChannelPile), ElementsAre(0, 0, 0, 0, 0));
    ASSERT_EQ(s().patternPile.PileSize(), 5);
    EXPECT_TRUE(*s().patternPile.PileAt(5) == NoId());
}
