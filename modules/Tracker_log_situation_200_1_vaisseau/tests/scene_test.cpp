// The spaceship scene: the set-up and the page's request, the team data and the team block, the
// pieces' flags, the mounting and its report, the films, leaving and the watched objects, the
// network publication and the ambient sound.
#include <string>

#include "scene_fixture.h"

using namespace scene_test;
using ::testing::EndsWith;

namespace {

// Plays the scene from load to leaving by writing attributes, clicking, sending events and moving
// the clock, then compares the engine calls it made and the members it changed. The fixtures build
// on one another: Load starts from a bare scene, Team from an activated one, and Mounting from one
// where team 2 has been read with piece 3 and the recurring timers are stopped. Calls pile up in
// the host's log, so a test clears it just before the step it measures. Random choices are pinned
// by seeding the generator with the wanted draws.
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& name) {
    std::vector<std::string> out;
    // The bracket belongs to the match: without it a search for SHOW would also take SHOW3DLABELS,
    // and SETCAMERA would take SETCAMERAPOS. The calls keep their order.
    for (const std::string& c : calls)
        if (c.rfind(name + "(", 0) == 0) out.push_back(c);
    return out;
}

class Load : public Scene {};

TEST_F(Load, APlayerWithoutATeamAsksThePageForItAndANonPlayerOnlySetsTheCamera) {
    Make(0);
    Clear();
    // Activation is split from Make so that the log, cleared in between, holds the calls of this
    // one step and not those of the spawn and the attribute writes.
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)",
                                     "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)", "SETFRICTION(@user, -3, 0, 0, 0)",
                                     "SETSHADOWLIGHTS([@shadow1], [@shadow2])", "QELLOGTOASP(no-id, 150, 1)"));
    // Slot 1 of ISPLAYER is its result. With 0 there the set-up ends after the question: no
    // labels, friction, lights or request 150 to the page.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make(0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "ISPLAYER(@user, empty)"));
}

class Team : public Scene {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
};

TEST_F(Team, TheDecodedTeamChoosesTheBaseTheShipPiecesArrivalAndLabels) {
    TeamData(3, 0, 0, 2);  // team 2, pieces 1 to 3 mounted
    C& c = r();
    EXPECT_EQ(Num(c.teamNumber), 2);
    EXPECT_EQ(Num(c.pieceNumber), 3);
    // The signal goes from 1 to -1 once the team data are read, which tells a handled signal from
    // one that was left alone.
    EXPECT_EQ(Num(c.teamSignal), -1);
    // The first 26 entries are the piece flags, rewritten from the count: 3 gives three ones and
    // 23 zeros. The count, the team code and the closing 7 behind them stay as the page wrote
    // them.
    EXPECT_THAT(qel::test::PileNumbers(c.teamPile), ElementsAre(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 2, 7));
    EXPECT_THAT(CallsOf("GETTRACKER")[0], "GETTRACKER(@bases, 102, empty)");
    EXPECT_THAT(CallsOf("SETPARENT")[0], "SETPARENT(@ship, @base2)");
    // The arrival point is drawn at random from trackers 50 to 55, so the last digit is left open.
    EXPECT_THAT(CallsOf("SETPARENT")[1], Like("SETPARENT(@user, @base2t5*)"));
    std::vector<std::string> hidden = CallsOf("HIDE");
    EXPECT_THAT(hidden, Contains("HIDE(@base2piece4)"));
    EXPECT_THAT(hidden, Not(Contains("HIDE(@base2piece3)")));
    EXPECT_THAT(hidden, Contains("HIDE(@base2t30)"));
    EXPECT_THAT(hidden, Contains("HIDE(@base2t45)"));  // a piece is missing
    // Players 5, 9 and 1 of team 2 sit on their seats, 5 on the later one; the others are hidden.
    EXPECT_THAT(CallsOf("SETPARENT"), Contains("SETPARENT(@label9, @base2t92)"));
    // Team 2's places are entries 5 to 8 of the roster pile, and place k sits on seat 90 + k:
    // player 1 is in place 3, so on seat 93. Player 5 holds places 1 and 4 and ends on 94.
    EXPECT_THAT(CallsOf("SETPARENT"), Contains("SETPARENT(@label1, @base2t93)"));
    EXPECT_THAT(CallsOf("SETPARENT"), Contains("SETPARENT(@label5, @base2t94)"));
    EXPECT_THAT(hidden, Contains("HIDE(@label2)"));
    EXPECT_THAT(hidden, Not(Contains("HIDE(@label9)")));
    // The four timers are, in order, the network publication, the messages, the noises and the
    // music. Quiet stops these same four for the mounting tests.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#8, 4000, -1, empty)", "STARTLOGIC(id#3, 15000, -1, empty)",
                                                   "STARTLOGIC(id#23, 5047, -1, empty)", "STARTLOGIC(id#24, 20009, -1, empty)"));
    // Two exits and two buttons can be clicked; the next line counts two exits and three objects
    // that are watched.
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(2 + 2));
    EXPECT_THAT(CallsOf("WATCH"), SizeIs(2 + 3));
    // 18 is also Init's value: a valid team leaves the message as it was, while team 0 changes it
    // to 22.
    EXPECT_EQ(Num(c.messageNumber), 18);
}

// The team is read on a signal of 1 for a player only: another signal for a player, or a 1 for a
// user who is none, asks ISPLAYER and leaves the signal and the team data as they are.
TEST_F(Team, OnlyASignalOfOneForAPlayerReadsTheTeam) {
    const struct {
        double signal;
        double player;
    } cases[] = {{2, 1}, {1, 0}};
    for (const auto& k : cases) {
        host.SetAnswer("ISPLAYER", [player = k.player](qel::engine::LpiCall& c) { c[1] = QelData(player); });
        // The pile is built by hand because TeamData would write a signal of 1 itself. It holds 3
        // pieces and team 2, so a wrong read would change pieceNumber.
        std::vector<QelData> pile(26, QelData(0.0));
        for (double v : {3.0, 0.0, 0.0, 2.0}) pile.push_back(QelData(v));
        Write(aid::AID_4_30, Pile(pile));
        const double pieces = Num(r().pieceNumber);
        Clear();
        Write(aid::AID_3_30, QelData(k.signal));
        EXPECT_THAT(Calls(), ElementsAre("ISPLAYER(@user, empty)")) << k.signal;
        // The signal keeps the written value; a team that was read would have left -1.
        EXPECT_EQ(Num(r().teamSignal), k.signal);
        EXPECT_EQ(Num(r().pieceNumber), pieces) << k.signal;
    }
}

// An exit pile that declares room for three entries but holds two: the watch loop runs to the
// size the engine gives in slot 1, the third turn on the last exit found.
TEST_F(Team, TheExitLoopRunsToTheSizeThePileDeclares) {
    // The copy still holds two exits; just its declared size is raised to 3 before it is written
    // back.
    QelData exitsPile = r().clickablePile;
    exitsPile.SetDoubleMaxValue(3);
    Write(aid::AID_CLICKABLE_PILE, exitsPile);
    TeamData(3, 0, 0, 2);
    EXPECT_EQ(Num(r().pileCount), 3);
    EXPECT_EQ(Num(r().pileCount2), 2);
    const std::vector<std::string> watched = CallsOf("WATCH");
    // Three turns of the exit loop and the three watched objects. The exits come first, so the
    // first three calls are the loop's.
    ASSERT_THAT(watched, SizeIs(3 + 3));
    EXPECT_THAT(std::vector<std::string>(watched.begin(), watched.begin() + 3),
                ElementsAre("WATCH(@user, @exit1, 0, -1, 1)", "WATCH(@user, @exit2, 0, -1, 1)",
                            "WATCH(@user, @exit2, 0, -1, 1)"));
}

// Team 1's four places hold players 3, 7, none and 12: three labels seated, the other 21 hidden.
TEST_F(Team, OnlyTheTeamsPlayersLabelsAreSeatedEveryOtherIsHidden) {
    std::vector<QelData> rosters;
    // The first four entries are team 1's. The 0 in place 3 seats nobody, so seat 93 stays free
    // and player 12 still goes to 94: an empty place does not move the later ones up.
    for (double p : {3, 7, 0, 12, 5, 9, 1, 5}) rosters.push_back(QelData(p));
    Write(aid::AID_4_188, Pile(rosters));
    TeamData(3, 0, 0, 1);
    std::vector<std::string> seated, hidden, expectedHidden;
    for (const std::string& c : CallsOf("SETPARENT"))
        if (c.rfind("SETPARENT(@label", 0) == 0) seated.push_back(c);
    // Pieces, marker and complete ship have "@base" in their names, and the user is hidden as
    // well; with these left out, what remains is the labels.
    for (const std::string& c : CallsOf("HIDE"))
        if (c.find("@base") == std::string::npos && c != "HIDE(@user)") hidden.push_back(c);
    for (int32_t p = 1; p <= 24; ++p)
        if (p != 3 && p != 7 && p != 12) expectedHidden.push_back("HIDE(@label" + std::to_string(p) + ")");
    EXPECT_THAT(seated, ElementsAre("SETPARENT(@label3, @base1t91)", "SETPARENT(@label7, @base1t92)",
                                    "SETPARENT(@label12, @base1t94)"));
    // The whole list is compared in player order, so a label hidden twice, or a seated one hidden,
    // would fail.
    EXPECT_THAT(hidden, ElementsAreArray(expectedHidden));
}

TEST_F(Team, ThePieceFlagsFollowTheCountAndATeamOfZeroSkipsTheTeamBlock) {
    const struct {
        double pieces;
        int32_t flagged;
        bool completeHidden;
    } cases[] = {{0, 0, true}, {21, 21, false}, {-1, 0, true}, {26, 26, false}};
    // A count of -1 flags nothing, just as 0 does, and 26 fills all the flags. The complete ship
    // is hidden as long as one of pieces 1 to 21 is missing, so 21 and 26 both leave it visible.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pieces);
        // A new scene for each count, so that flags and calls of the previous case cannot count
        // for this one.
        Make();
        Clear();
        TeamData(k.pieces, 0, 0, 1);
        std::vector<double> flags = qel::test::PileNumbers(r().teamPile);
        for (int32_t n = 1; n <= 26; ++n) EXPECT_EQ(flags[static_cast<size_t>(n - 1)], n <= k.flagged ? 1 : 0) << n;
        const std::vector<std::string> hidden = CallsOf("HIDE");
        EXPECT_EQ(std::find(hidden.begin(), hidden.end(), "HIDE(@base1t45)") != hidden.end(), k.completeHidden);
    }
    Make();
    Clear();
    TeamData(4, 0, 0, 0);  // team 0
    // Without a team no base is looked up and nothing is published, yet the exits and buttons
    // still get their four click callbacks, so the player can leave.
    EXPECT_THAT(CallsOf("GETTRACKER"), IsEmpty());
    EXPECT_FALSE(Pending(C::kDetect));
    EXPECT_EQ(Num(r().messageNumber), 22);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(4));
}

class Mounting : public Team {
protected:
    // The team data start timers of their own. They are stopped here so that moving the clock in a
    // test runs just what that test set going.
    void SetUp() override {
        Team::SetUp();
        TeamData(3, 0, 0, 2);
        Quiet();
        Clear();
    }
};

TEST_F(Mounting, TheMountButtonMountsTheTeamsPieceFilmsItAndReportsCode151Once) {
    // The mount count must be 3 for the button to mount; with 2 the press is refused with message
    // 19.
    Write(aid::AID_1_192, QelData(3.0));
    // Old handles are planted to show both directions of the slot: the call goes out with the old
    // value, and the member afterwards holds what the engine put in slot 7.
    r().soundHandle = QelData(4701.0);
    r().pressHandle = QelData(3501.0);
    Clear();
    Click(5);
    const std::vector<std::string> calls = Calls();
    EXPECT_THAT(Only(calls, "SOUNDSTART2")[0], "SOUNDSTART2(id#31, 50, 50, 100, 0, 0, 0, 4701)");
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2")[0], EndsWith("[7]=" + Fmt(Num(r().soundHandle))));
    EXPECT_THAT(Only(calls, "STARTANIMTRANSLATE2"), ElementsAre("STARTANIMTRANSLATE2(@base2t59, 0, -20, 0, 0.1, 9, 1, 3501, empty)"));
    EXPECT_THAT(host.callsOf(*e, "STARTANIMTRANSLATE2")[0], EndsWith("[7]=" + Fmt(Num(r().pressHandle))));
    EXPECT_THAT(Only(calls, "SHOW"), ElementsAre("SHOW(@base2piece3)", "SHOW(@base2t30)"));
    // The message follows after 6 s, the film's second shot after 4 s, and the marker is hidden
    // after 45 s.
    EXPECT_THAT(Only(calls, "STARTLOGIC"), ElementsAre("STARTLOGIC(id#3, 6000, -1, empty)", Like("STARTLOGIC(id#20, 4000, -1, *)"),
                                                      "STARTLOGIC(id#22, 45000, -1, empty)"));
    EXPECT_THAT(Only(calls, "SETCAMERA"), ElementsAre("SETCAMERA(@base2t41, 0, 0, 0, @user, 0, 200, 0, 1, 0, 1, 3, 0)"));
    // The page gets 100 x team + piece: 100 x 2 + 3 = 203.
    EXPECT_THAT(Only(calls, "QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 151, 203)"));
    // The mounted piece is used up: both numbers return to 0 and the mounted signal to -1.
    EXPECT_EQ(Num(r().pieceNumber), 0);
    EXPECT_EQ(Num(r().lastMounted), 0);
    EXPECT_EQ(Num(r().mountedSignal), -1);
    EXPECT_EQ(Num(r().messageNumber), 21);  // the mounting's message, shown 6 s on
    EXPECT_TRUE(Pending(C::kcacheParticules));
    Clear();
    Advance(4000);
    // The second shot looks at the piece just mounted, although pieceNumber is already 0 by then.
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@base2t40, 0, 0, 0, @base2piece3, 0, 200, 0, 1, 0, 1, 3, 0)"));
    Clear();
    Advance(35000);
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(2));
    EXPECT_EQ(Num(r().filmCount), 0);
    // The marker goes 45 s after the mounting, the films long over.
    Clear();
    // 4000 + 35000 + 5999 = 44999 ms since the press, one short of the marker's 45000.
    Advance(5999);
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@base2t30)"));
    Clear();
    // The refusal comes from pieceMountedByClick, which the first press set: the count is still 3
    // and a piece number of 0 is not refused by itself.
    Click(5);  // one piece a visit
    EXPECT_THAT(Only(Calls(), "SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#32, 50, 50, 90, 0, 0, 0, ?)")));
    EXPECT_EQ(Num(r().messageNumber), 24);
}

// With no piece pending the page still hears of the press (100 x team) and the ship is filmed.
TEST_F(Mounting, APressWithNoPiecePendingShowsNothingAndFilmsTheShip) {
    Write(aid::AID_1_192, QelData(3.0));
    // 0 means no piece pending and lets the press through; -1 would be refused with message 23.
    r().pieceNumber = QelData(0.0);
    r().lastMounted = QelData(0.0);
    Clear();
    Click(5);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 151, 200)"));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@base2t41, 0, 0, 0, @user, 0, 200, 0, 1, 0, 1, 3, 0)"));
    EXPECT_FALSE(Pending(C::kcacheParticules));
    Clear();
    Advance(4000);
    // With no piece to look at, the second shot aims at tracker 42, the same target as the film
    // button's.
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@base2t40, 0, 0, 0, @base2t42, 0, 200, 0, 1, 0, 1, 3, 0)"));
}

// The ship counts as complete when pieces 1 to 21 are all flagged, whatever the flags beyond.
TEST_F(Mounting, MountingTheLastPieceShowsTheCompleteShip) {
    const struct {
        double piece;
        int32_t firstFlag, lastFlag;
        // The third case has 25 flags set but lacks piece 1: it fails if the code counts flags
        // instead of checking pieces 1 to 21.
        bool complete;
    } cases[] = {{21, 1, 21, true}, {20, 1, 20, false}, {21, 2, 26, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.firstFlag * 100 + k.lastFlag);
        std::vector<double> pile(26, 0.0);
        for (int32_t n = k.firstFlag; n <= k.lastFlag; ++n) pile[static_cast<size_t>(n - 1)] = 1;
        // The flags are written without a signal, so the team block does not run and rebuild them
        // from the count.
        Write(aid::AID_4_30, NumberPile(pile));
        r().pieceNumber = QelData(k.piece);
        Clear();
        // The mounting script is run directly, past the button's checks on count and earlier
        // mounting.
        Run(C::kMontePiece);
        const std::string piece = "SHOW(@base2piece" + std::to_string(static_cast<int32_t>(k.piece)) + ")";
        if (k.complete) {
            EXPECT_THAT(CallsOf("SHOW"), ElementsAre(piece, "SHOW(@base2t30)", "SHOW(@base2t45)"));
        } else {
            EXPECT_THAT(CallsOf("SHOW"), ElementsAre(piece, "SHOW(@base2t30)"));
        }
        EXPECT_EQ(Num(r().shipComplete), k.complete ? 1 : 0);
        // The mounting starts these two timers; they are stopped so that they do not run on into
        // the next case.
        StopTimer(C::kcacheParticules);
        StopTimer(C::kMessages);
    }
}

TEST_F(Mounting, EachRefusalHasItsMessageInOrder) {
    const struct {
        double team, piece, count, already, message;
    } cases[] = {{0, 3, 3, 0, 22}, {-2, -1, 2, 1, 22}, {2, -1, 3, 0, 23}, {2, 3, 2, 0, 19}, {2, 3, 3, 1, 24}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        r().teamNumber = QelData(k.team);
        r().pieceNumber = QelData(k.piece);
        r().mountCount = QelData(k.count);
        r().pieceMountedByClick = QelData(k.already);
        r().soundHandle = QelData(4702.0);
        Clear();
        Click(5);
        // A refusal plays its sound and stops the pending message timer. Nothing is shown, filmed
        // or reported to the page.
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"CHECKPILE(*)", "CHECKPILE(*)",
                                                       "SOUNDSTART2(id#32, 50, 50, 90, 0, 0, 0, 4702)", "STOPLOGIC(id#3)"})));
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2")[0], EndsWith("[7]=" + Fmt(Num(r().soundHandle))));
        EXPECT_EQ(Num(r().messageNumber), k.message);
    }
}

TEST_F(Mounting, TheFilmButtonFilmsTheShipWhenNoFilmRuns) {
    Click(4);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@base2t41, 0, 0, 0, @user, 0, 200, 0, 1, 0, 1, 3, 0)"));
    Clear();
    Advance(4000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#33, 40, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@base2t40, 0, 0, 0, @base2t42, 0, 200, 0, 1, 0, 1, 3, 0)"));
    Clear();
    // Four seconds in, the film is still running, so this press starts no new shot.
    Click(4);  // a film runs: the button only
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    Clear();
    Advance(35000);
    // The film ends with two equal calls that carry neither a camera nor a target.
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 1, 3, 0)",
                                                  "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 1, 3, 0)"));
}

TEST_F(Mounting, TheExitsAskTheirQuestionsAndAWatchedObjectPutsThePlayerOnAnArrivalPoint) {
    host.Click(*exits[1]);
    Meet(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    // Only an arrival (code 0) with all three values counts: a leave or a short event does nothing.
    Clear();
    Meet(*exits[1], 1);
    Meet(*objects[2], 1);
    // An event with two values lacks the code and is ignored, even though a missing code might
    // pass for 0.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[2])});
    EXPECT_THAT(Calls(), IsEmpty());
    // The ignored events leave exit 1 as the handled object, and the click on that exit then asks
    // its question.
    EXPECT_TRUE(r().handledObject == Obj(*exits[0]));
    host.Click(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#14)"));
    Clear();
    Meet(*exits[1]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#14)"));
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    // Exit 2 was met last, so an answer of 1 reports the second exit value, 5202.
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 5202)"));
    // The point is 50 + r × 6 / 101 rounded down: r = 16.831 still gives 50, r = 16.834 gives 51.
    for (const auto& [draw, point] : {std::pair{0, 50}, std::pair{5515, 50}, std::pair{5516, 51}, std::pair{32767, 55}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        r().soundHandle = QelData(4703.0);
        Clear();
        Meet(*objects[2]);
        EXPECT_THAT(CallsOf("GETTRACKER"), ElementsAre(Like("GETTRACKER(@base2, " + std::to_string(point) + ", *)")));
        EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#30, 50, 50, 100, 0, 0, 1000, 4703)"));
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2")[0], EndsWith("[7]=" + Fmt(Num(r().soundHandle))));
    }
}

TEST_F(Mounting, DetectPublishesThePieceAndThePlayerEveryFiveSeconds) {
    r().pieceNumber = QelData(3.0);
    // The draw adds 0 to 100 ms to a delay of 5003 ms, so the two extreme draws give 5003 and
    // 5103.
    for (const auto& [draw, delay] : {std::pair{0, 5003.0}, std::pair{32767, 5103.0}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kDetect);
        // The script stops its own timer before starting it again, so one run is pending at a
        // time. The piece and the player are published on the team's base.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "NETSETVALUE(@base2, aid:0x100B9, 3, empty)",
                                         "NETSETVALUE(@base2, aid:0x300B9, @user, empty)",
                                         "STARTLOGIC(id#8, " + Fmt(delay) + ", -1, empty)"));
    }
}

TEST_F(Mounting, TheMusicDrawsOneOfSevenPicksAndTheNoiseCyclesFourNoises) {
    const struct {
        int32_t draw;
        double pick;
        // The pick is 1 plus the floor of draw / 32767 x 6.99. Draw 28124 gives 5.9995 and pick 6,
        // 28127 gives 6.0002 and pick 7, and the top draw gives 6.99, still 7. Seven picks share
        // four sounds: 1, 3 and 7 play 39, 4 and 6 play 41.
        const char* piece;
    } cases[] = {{0, 1, "SOUNDSTART2(id#39, 50, 50, 80, 0, 0, 1000, *)"},
                 {32767, 7, "SOUNDSTART2(id#39, 50, 50, 80, 0, 0, 1000, *)"},
                 {28127, 7, "SOUNDSTART2(id#39, 50, 50, 80, 0, 0, 1000, *)"},
                 {28124, 6, "SOUNDSTART2(id#41, 50, 50, 0, 0, 0, 1000, *)"},
                 {5000, 2, "SOUNDSTART2(id#40, 50, 50, 90, 0, 0, 0, *)"},
                 {11719, 3, "SOUNDSTART2(id#39, 50, 50, 80, 0, 0, 1000, *)"},
                 {16407, 4, "SOUNDSTART2(id#41, 50, 50, 0, 0, 0, 1000, *)"},
                 {21095, 5, "SOUNDSTART2(id#42, 50, 50, 90, 0, 0, 0, *)"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.draw);
        // The first draw picks the piece and the second sets the wait: 0 gives the shortest, 50 s.
        C::QelRandom().Seed(qel::test::SeedForDraws({k.draw, 0}));
        r().scratchEntry = QelData(4040.0);  // an old pick: FLOOR's result slot goes out empty
        // Read before the run, because the script stops this handle and then puts the new piece's
        // in its place.
        const std::string playing = host.Describe(r().musicHandle);  // the last piece's, empty at first
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        const std::string floor = "FLOOR(" + Fmt(k.draw * 100.0 / 32767.0 * (7 - 0.01) / 100) + ", empty)";
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#24)", "SOUNDSTOP(" + playing + ")", floor, k.piece,
                                                       "STARTLOGIC(id#24, 50000, -1, empty)"})));
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").at(0), EndsWith("[7]=" + host.Describe(r().musicHandle)));
        EXPECT_EQ(Num(r().scratchEntry), k.pick);
    }
    // The next piece 50 to 70 s later.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    Clear();
    Run(C::kGestionMusiqueAmbiance);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#24, 70000, -1, empty)"));
    // Four sounds are spread over eleven steps. Run 11, the twelfth, takes 11 % 11 = 0 and must
    // play 35 again, which shows the wrap to the start.
    const int32_t sounds[11] = {35, 36, 37, 35, 36, 37, 38, 36, 37, 36, 38};
    for (int32_t run = 0; run < 12; ++run) {
        // Run 1 gets the top draw and waits 14 s; the others get 0 and wait 4 s. The step is kept
        // in the scene between runs, so the order holds whatever is drawn.
        C::QelRandom().Seed(qel::test::SeedForDraws({run == 1 ? 32767 : 0}));
        Clear();
        Run(C::kGestionBruit);
        const int32_t sound = sounds[run % 11];
        EXPECT_THAT(CallsOf("SOUNDSTART2"),
                    ElementsAre("SOUNDSTART2(id#" + std::to_string(sound) + ", 50, 50, " + (sound == 37 ? "85" : "80") +
                                ", 0, 0, " + (sound == 37 ? "1500" : "1000") + ", empty)"))
            << run;
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(id#23, ") + (run == 1 ? "14000" : "4000") + ", -1, empty)"));
    }
}

}  // namespace
