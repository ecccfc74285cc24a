// The music script's states and the pattern slots: filling, renewing, expiring.
#include "situation_fixture.h"

#include <sstream>

using namespace situation_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Like;

namespace {

// Feeds the situation's music code with prepared state, runs one method at a time and checks the
// recorded host calls together with the state left behind. Requests go in through musicRequest and
// actionArgument, and the requester's AID_2_534 picks the channel group. kChangeMusic moves the
// script between its states, kTestCanaux puts a pattern into a slot, and kCheckPattern ends or
// renews the oldest one. Slots live in four parallel piles that share one index. Clear drops the
// recorded calls, so it has to come before a step whose calls are counted on their own.
class Music : public Situation {
protected:
    void SetUp() override {
        Make(6);
        requester = &host.CreateObject("band");
        s().actionRequester = QelData(requester->sit);
        // Making the situation records calls of its own; they are dropped here so that a test sees
        // just what its own runs cause.
        Clear();
    }
    // Channels that MUSICPATTERNCHECKRUNNING reports as playing.
    void Busy(std::vector<double> channels) {
        // The list is captured by copy because the answer runs later, inside Run, when this
        // parameter no longer exists.
        host.SetAnswer("MUSICPATTERNCHECKRUNNING", [channels](qel::engine::LpiCall& c) {
            const double ch = c[0].GetDoubleValue();
            // The second argument is the output of the call: with channels {3, 4}, asking for 4
            // writes 1 and asking for 5 writes 0.
            c[1] = QelData(std::find(channels.begin(), channels.end(), ch) != channels.end() ? 1.0 : 0.0);
        });
    }
    // Recovers the tested channels, in call order, from the recorded text. std::stod stops at the
    // comma, so a call beginning "MUSICPATTERNCHECKRUNNING(3, " yields 3.
    std::vector<double> Checked() {
        std::vector<double> out;
        for (const std::string& call : CallsOf("MUSICPATTERNCHECKRUNNING"))
            out.push_back(std::stod(call.substr(call.find('(') + 1)));
        return out;
    }
    // Entry k of all four lists describes slot k, so the lists must have the same length. A free
    // slot has the pattern NoId; where the age matters, its start must be -1 as well.
    void Slots(std::vector<QelData> patterns, std::vector<double> starts, std::vector<double> channels,
               std::vector<double> renew) {
        s().patternPile = Pile(patterns);
        s().patternStartPile = Numbers(starts);
        s().patternChannelPile = Numbers(channels);
        s().patternRenewPile = Numbers(renew);
    }
    // Set by SetUp, after Make. Without an AID_2_534 on it, the requester names no channel group.
    qel::engine::Object* requester = nullptr;
};

}  // namespace

TEST_F(Music, ScriptStatesFollowTheRequests) {
    // A row gives the state before, the request, the calls expected in order, and the state after.
    // The request itself becomes the new state when a script starts: 1.7 in state 2 stops the old
    // script, starts another and leaves 1.7, whereas 1.5 in state 0 does nothing.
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
        // The state is forced for each row, so no row depends on the state reached by the one
        // before.
        s().musicState = QelData(c.state);
        s().musicRequest = QelData(c.request);
        s().actionArgument = QelData(44.0);
        ASSERT_TRUE(Run(C::kChangeMusic));
        EXPECT_THAT(Names(), ElementsAreArray(c.names)) << c.state << "/" << c.request;
        EXPECT_EQ(s().musicState.GetDoubleValue(), c.after) << c.state << "/" << c.request;
        // musicScript carries over between rows: after {0, 2} it is still 44. Rows that end in
        // state 0 without a call are therefore left out, and the cleared reference is expected
        // just where a script was stopped.
        if (c.after == 0 && !c.names.empty()) {
            EXPECT_TRUE(s().musicScript == NoId());
        }
        // Looking at the last name covers both a plain start and a stop followed by a start, as
        // from state 2 with request 1.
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
    // Request 3 is the same check as in the {2, 3} row, but now the requester names group 1, so
    // channel 1 is tested while the state remains 2.
    EXPECT_THAT(CallsOf("MUSICPATTERNCHECKRUNNING"), ElementsAre(::testing::StartsWith("MUSICPATTERNCHECKRUNNING(1, ")));
    EXPECT_EQ(s().musicState.GetDoubleValue(), 2.0);
}

TEST_F(Music, APatternTakesTheFirstIdleChannelOfTheGroupAndTheFirstFreeSlot) {
    requester->attributes[qel::aid::AID_2_534] = QelData(3.0);
    Busy({3, 4});
    // The clock counts milliseconds and the slot stores seconds: 7000 here becomes the start time
    // 7 expected below.
    host.Advance(7000);
    s().actionArgument = QelData(77.0);
    s().patternValue = QelData(2.0);
    s().patternRenewPile = Numbers({1, 0, 0, 0, 0});  // left by the slot's last pattern
    ASSERT_TRUE(Run(C::kTestCanaux));
    // Channels 3 and 4 are busy, so the walk goes on to 5, finds it idle and stops there.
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
    // Earlier SETPILEINDEX calls may concern the other piles, so the last two are compared: index
    // 1 receives the time 7, then the channel 5.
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
    // A row gives the requester's value and the channels expected to be tested. The value must be
    // the first channel of a group: 3 leads to 3, 4 and 5, while 4 lies inside that group and
    // tests nothing, which also leaves channelGroupKnown at 0.
    struct Case {
        double first;
        std::vector<double> tested;
    } cases[] = {
        {1, {1}}, {2, {2}}, {3, {3, 4, 5}}, {4, {}}, {6, {6, 7}}, {8, {8, 9}}, {10, {10}}, {11, {11, 12, 13, 14}},
        {12, {}}, {0, {}}, {-3, {}},
    };
    // With all channels busy the walk cannot stop early, so the recorded tests show the full
    // extent of a group.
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
    // The second run finds 77 already in slot 1, so it sets that slot's renewal to 1 and makes no
    // second start.
    ASSERT_TRUE(Run(C::kTestCanaux));
    EXPECT_EQ(CallsOf("MUSICPATTERNSTART").size(), 1u);
    EXPECT_EQ(s().patternRenewPile.PileAt(1)->GetDoubleValue(), 1.0);
    // Found in the last of the five slots, it is renewed there too.
    Clear();
    // Slots 1 to 4 are free and come before the match. The running pattern has to be looked for in
    // all five before a free slot is taken, or 77 would start a second time in slot 1.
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
    // Slots count from 1, so 0 stands for no slot found.
    EXPECT_EQ(s().patternSlot.GetDoubleValue(), 0.0);
}

TEST_F(Music, TheOldestPatternExpiresAfterTwentyUnlessRenewed) {
    // Each slot's pattern and channel its own, so that the stop shows which slot was ended.
    const std::vector<QelData> patterns = {QelData(61.0), QelData(62.0), QelData(63.0), QelData(64.0), QelData(65.0)};
    const std::vector<double> channels = {4, 5, 6, 7, 8};
    // A slot freed in a pile: the free value comes in front, the others keep their order.
    const auto freed = [](std::vector<double> pile, int slot, double free) {
        pile.erase(pile.begin() + (slot - 1));
        pile.insert(pile.begin(), free);
        return pile;
    };
    struct Case {
        double age;  // of the oldest, which starts at 10
        // A start of -1 marks a free slot and must not count as the oldest, although it is the
        // smallest number. In the first row slot 3, started at 10, wins over the -1 in slot 5.
        std::vector<double> starts, renew;
        int oldest;
        bool stopped;
    } cases[] = {
        // The oldest is neither the first nor the last; the first is younger than another.
        {19, {12, 14, 10, 11, -1}, {1, 1, 0, 1, 0}, 3, false},
        {20, {12, 14, 10, 11, -1}, {1, 1, 0, 1, 0}, 3, true},
        {20, {13, 10, 14, 10, -1}, {0, 0, 1, 0, 1}, 2, true},  // two at one time: the lower slot
        {20, {12, 14, 11, 13, 10}, {1, 1, 1, 1, 0}, 5, true},
        {20, {10, 14, 11, -1, 12}, {0, 1, 1, 0, 1}, 1, true},
        {25, {12, 14, 10, 11, -1}, {1, 1, 1, 1, 0}, 3, false},  // renewed: the renewal is used up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "oldest " << c.oldest << " at age " << c.age);
        Clear();
        // Advance takes a difference, so the rows must stay sorted by age. Age 19 puts the clock
        // at 29000, age 20 at 30000, and age 25 at 35000.
        host.Advance(static_cast<int64_t>((10 + c.age) * 1000) - host.Now());
        Slots(patterns, c.starts, channels, c.renew);
        ASSERT_TRUE(Run(C::kCheckPattern));
        EXPECT_EQ(s().oldestSlot.GetDoubleValue(), c.oldest);
        // The age of the oldest, in the clock's units, since its start.
        EXPECT_THAT(CallsOf("DTEMPS"), ElementsAre(Like("DTEMPS(1, 10, %)*")));
        EXPECT_EQ(s().patternAge.GetDoubleValue(), c.age);
        if (c.stopped) {
            const std::string slot = std::to_string(c.oldest);
            // In the second row slot 3 is the oldest, so its channel 6 is stopped:
            // "MUSICPATTERNSTOP(6, 0)".
            EXPECT_THAT(CallsOf("MUSICPATTERNSTOP"),
                        ElementsAre("MUSICPATTERNSTOP(" + std::to_string(static_cast<int>(channels[c.oldest - 1])) + ", 0)"));
            // Each of the four piles loses the slot, in the order start, pattern, renewal, channel.
            const std::vector<double> patternNumbers = {61, 62, 63, 64, 65};
            // Writes a list the way the recorded calls show a pile, such as [12, 14, 10].
            // Streaming keeps whole numbers short, where std::to_string would give 12.000000.
            const auto listed = [](const std::vector<double>& numbers) {
                std::ostringstream out;
                out << '[';
                for (size_t k = 0; k < numbers.size(); ++k) out << (k ? ", " : "") << numbers[k];
                return out.str() + ']';
            };
            std::vector<std::string> removals;
            for (const std::vector<double>* pile : {&c.starts, &patternNumbers, &c.renew, &channels}) {
                std::vector<double> left = *pile;
                left.erase(left.begin() + (c.oldest - 1));
                removals.push_back("REMOVEPILEINDEX(" + listed(*pile) + ", " + slot + ") → [0]=" + listed(left));
            }
            EXPECT_THAT(CallsOf("REMOVEPILEINDEX"), ElementsAreArray(removals));
            EXPECT_THAT(qel::test::PileNumbers(s().patternStartPile), ElementsAreArray(freed(c.starts, c.oldest, -1)));
            EXPECT_THAT(qel::test::PileNumbers(s().patternChannelPile), ElementsAreArray(freed(channels, c.oldest, 0)));
            EXPECT_THAT(qel::test::PileNumbers(s().patternRenewPile), ElementsAreArray(freed(c.renew, c.oldest, 0)));
            ASSERT_EQ(s().patternPile.PileSize(), 5);
            EXPECT_TRUE(*s().patternPile.PileAt(1) == NoId());
            // k runs over the old slots and kept over the new ones. With slot 3 freed, patterns
            // 61, 62, 64 and 65 are expected at 2, 3, 4 and 5.
            for (int k = 1, kept = 2; k <= 5; ++k) {
                if (k != c.oldest) {
                    EXPECT_TRUE(*s().patternPile.PileAt(kept++) == patterns[k - 1]) << k;
                }
            }
        } else {
            EXPECT_THAT(CallsOf("MUSICPATTERNSTOP"), IsEmpty());
            EXPECT_THAT(CallsOf("REMOVEPILEINDEX"), IsEmpty());
            EXPECT_THAT(qel::test::PileNumbers(s().patternStartPile), ElementsAreArray(c.starts));
            std::vector<double> renew = c.renew;
            // Just the oldest slot's renewal is cleared. In the last row {1, 1, 1, 1, 0} becomes
            // {1, 1, 0, 1, 0}, so that pattern is spared once and the others keep theirs.
            renew[c.oldest - 1] = 0;
            EXPECT_THAT(qel::test::PileNumbers(s().patternRenewPile), ElementsAreArray(renew));
        }
    }
}

TEST_F(Music, AllSlotsFreeOnlyChecksTheScript) {
    s().musicState = QelData(1.0);
    ASSERT_TRUE(Run(C::kCheckPattern));
    // This being the sole call shows that without a running pattern neither an age is computed nor
    // a channel stopped.
    EXPECT_THAT(Names(), ElementsAre("MUSICSCRIPTCHECKRUNNING"));
    EXPECT_EQ(s().oldestStart.GetDoubleValue(), -1.0);
    // No script plays any more: the state follows.
    EXPECT_EQ(s().musicState.GetDoubleValue(), 0.0);
    EXPECT_TRUE(s().musicScript == NoId());
}

TEST_F(Music, ActivationGivesFiveFreeSlots) {
    // Nothing is run here: the values are those the situation has once SetUp has made it. The
    // other tests that don't call Slots rely on them.
    EXPECT_THAT(qel::test::PileNumbers(s().patternStartPile), ElementsAre(-1, -1, -1, -1, -1));
    EXPECT_THAT(qel::test::PileNumbers(s().patternRenewPile), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(qel::test::PileNumbers(s().patternChannelPile), ElementsAre(0, 0, 0, 0, 0));
    ASSERT_EQ(s().patternPile.PileSize(), 5);
    EXPECT_TRUE(*s().patternPile.PileAt(5) == NoId());
}
