// A laser-quest player's end of game: its score to the master's slot of its position, the wait
// for every score, the ranking with its ties, the results list and its clearing.
#include <cstdio>

#include "player_fixture.h"

using namespace player_test;

namespace {

// Each test builds a roster with Roster, ends the game by writing 1 to AID_3_721, writes scores
// into the kRelay attributes as if the players had sent them, and moves the clock on by 2007 so
// that the score check runs. What the player did is then read from the recorded calls and from its
// ranks and order piles.
class Results : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        Make();
    }
    // A roster of n, this element at `own`; scores of the others as given.
    void Roster(int32_t n, int32_t own, const std::string& tag = "") {
        QelData roster;
        roster.PileClear();
        // The player's own element takes the place of one rival, so a rival's number is its roster
        // position: in Roster(4, 1) position 2 is rival2. The tag keeps names apart when one test
        // builds several rosters.
        for (int32_t k = 1; k <= n; ++k)
            roster.PileAppend(k == own ? Obj(e->object()) : Obj(host.CreateObject("rival" + tag + std::to_string(k))));
        Write(aid::AID_1_720, Obj(*master));
        Write(aid::AID_OBJECT_PILE, roster);
        Write(aid::AID_1_189, QelData(20));
        Write(aid::AID_NET_EVENT, QelData(3000 + n));
        // With this timer stopped, the clock can be advanced in the tests without its calls mixing
        // with those of the results.
        StopTimer(C::kgestionChrono);
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        // "LISTADDENTRY(" is 13 characters long and the closing bracket is one more, so taking 14
        // off the length leaves just the arguments.
        for (const std::string& c : CallsOf("LISTADDENTRY")) out.push_back(c.substr(13, c.size() - 14));
        return out;
    }
};

TEST_F(Results, TheEndReportsTheScoreToTheMastersSlotOfTheOwnPosition) {
    // Positions 1 to 10 have a slot; the eleventh sends nothing.
    for (const auto& [own, count] : {std::pair{1, 4}, std::pair{2, 3}, std::pair{3, 5}, std::pair{4, 4}, std::pair{5, 6},
                                     std::pair{6, 7}, std::pair{7, 9}, std::pair{8, 8}, std::pair{9, 10},
                                     std::pair{10, 11}, std::pair{11, 11}}) {
        SCOPED_TRACE(own);
        Roster(count, own, std::to_string(own) + "_");
        // The same player goes through all the rounds, so the score is set again and the calls are
        // cleared before each end signal.
        r().score = QelData(-3);
        Clear();
        Write(aid::AID_3_721, QelData(1));
        char slot[64];
        // Position 1 uses kRelay[0], position 10 kRelay[9]. For position 11 the index falls back
        // to 0 only to stay inside the table; that text is never compared.
        std::snprintf(slot, sizeof slot, "NETSETVALUE(@master, aid:0x%X, -3, empty)", static_cast<unsigned>(kRelay[own <= 10 ? own - 1 : 0]));
        if (own <= 10) {
            EXPECT_THAT(CallsOf("NETSETVALUE"), ElementsAre(std::string(slot)));
        } else {
            EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
        }
        // The position is found and kept even for the eleventh player, who has no slot to send to.
        EXPECT_EQ(Num(r().ownIndex), own);
    }
    Roster(4, 3);
    r().score = QelData(-7);
    Clear();
    Write(aid::AID_3_721, QelData(1));
    // The slot of position 3 is spelled out as a number here, so this check does not lean on the
    // kRelay table as the loop above does.
    EXPECT_THAT(CallsOf("NETSETVALUE"), ElementsAre("NETSETVALUE(@master, aid:0x300B8, -7, empty)"));
    EXPECT_EQ(Num(r().ownIndex), 3);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(7, no-id, 33, no-id, -100, 70, 16777215, 0.5, 0.8, 8, 9000)"));
    // No score has come in for this roster yet, so the check must still be waiting on its timer.
    EXPECT_TRUE(Pending(C::kCheckScores));
}

// Scores 5, 7, 7, 2: ranks 3, 1, 1, 4; listed as positions 2, 3, 1, 4 with the ranks 1, 1, 3, 4.
TEST_F(Results, TheScoresAreRankedWithTiesSharingARankAndListedInRosterOrderAmongEquals) {
    Roster(4, 1);
    Write(aid::AID_3_721, QelData(1));
    const double scores[] = {5, 7, 7, 2};
    for (int32_t k = 0; k < 4; ++k) Write(kRelay[k], QelData(scores[k]));
    Clear();
    host.Advance(2007);
    // A rank is one more than the number of higher scores: 5 has two above it and gets 3, both 7s
    // have none and get 1, and 2 has three above it and gets 4. Rank 2 is left out because of the
    // tie.
    EXPECT_EQ(qel::test::PileNumbers(r().ranks), (std::vector<double>{3, 1, 1, 4}));
    EXPECT_EQ(qel::test::PileNumbers(r().order), (std::vector<double>{2, 3, 1, 4}));
    EXPECT_EQ(Num(r().scoresReceived), 0);
    // A heading and a blank row come first, then one row per player with rank, player and score,
    // then a closing blank row: four players make seven rows.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"6, 100, 3201, 3202, 30004", "3, 30, empty, empty, empty",
                                                "4, 80, 1, @rival2, 7", "4, 80, 1, @rival3, 7", "4, 80, 3, @player, 5",
                                                "4, 80, 4, @rival4, 2", "3, 60, empty, empty, empty"}));
    // The own row in blue, the others white; column 0 keeps the heading's colour.
    std::vector<std::string> formats = CallsOf("LISTSETFORMAT");
    // The heading takes four formats, columns 0 to 3, and each player three, columns 1 to 3. The
    // own player is listed third, so its formats start at 4 + 2 * 3 = 10.
    ASSERT_EQ(formats.size(), 4u + 4u * 3u);
    EXPECT_EQ(formats[0], "LISTSETFORMAT(0, 16737380, 7, 0)");
    EXPECT_EQ(formats[4 + 2 * 3], "LISTSETFORMAT(1, 255, 7, 0)");
    EXPECT_EQ(formats[4 + 2 * 3 + 2], "LISTSETFORMAT(3, 255, 1, 0)");
    EXPECT_EQ(formats[4], "LISTSETFORMAT(1, 16777215, 7, 0)");
    EXPECT_EQ(CallsOf("LISTINIT"), (std::vector<std::string>{"LISTINIT(-1, empty)", "LISTINIT(0, 10)"}));
    EXPECT_EQ(CallsOf("LISTSHOW").size(), 1u);
    Clear();
    // The two steps pin the clearing to exactly 15000 ms: nothing one millisecond before, the list
    // emptied on the next.
    host.Advance(14999);
    EXPECT_THAT(CallsOf("LISTINIT"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("LISTINIT"), ElementsAre("LISTINIT(-1, empty)"));
}

TEST_F(Results, TheWaitPollsUntilEveryScoreIsInAndEqualScoresShareRankOne) {
    Roster(2, 2);
    Write(aid::AID_3_721, QelData(1));
    // A score of 0 must count as received. If it were taken for a missing one, this game would
    // never reach its list.
    Write(kRelay[0], QelData(0));
    host.Advance(2007 * 3);
    EXPECT_THAT(CallsOf("LISTSHOW"), IsEmpty());
    EXPECT_TRUE(Pending(C::kCheckScores));
    Write(kRelay[1], QelData(0));
    host.Advance(2007);
    EXPECT_EQ(qel::test::PileNumbers(r().ranks), (std::vector<double>{1, 1}));
    EXPECT_EQ(qel::test::PileNumbers(r().order), (std::vector<double>{1, 2}));
}

// A roster beyond ten waits for the ten scores that have a slot; the others list with 3204.
TEST_F(Results, ARosterOfElevenWaitsForTenScoresAndListsTheEleventhAsMissing) {
    Roster(11, 1);
    Write(aid::AID_3_721, QelData(1));
    for (int32_t k = 0; k < 10; ++k) Write(kRelay[k], QelData(k));
    Clear();
    host.Advance(2007);
    const std::vector<std::string> rows = Rows();
    // Eleven player rows and the heading, the blank row and the closing row make 14.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[2], "7, 80, 3204, @rival11, 10000");  // 10000 ranks first
    EXPECT_FALSE(Pending(C::kCheckScores));
}

TEST_F(Results, OnlyMessagesThirtyTwoToThirtyFiveShowAnything) {
    // 31 and 36 lie just outside the range, while 34.9 shows that a fraction inside it still
    // brings up both the label and the number.
    for (double m : {31.0, 36.0, 34.9}) {
        r().messageNumber = QelData(m);
        Clear();
        Run(C::kMessages);
        EXPECT_EQ(CallsOf("DISPLAYLABEL").size(), m == 34.9 ? 1u : 0u) << m;
        EXPECT_EQ(CallsOf("DISPLAYNUMBER").size(), m == 34.9 ? 1u : 0u) << m;
    }
}

}  // namespace
