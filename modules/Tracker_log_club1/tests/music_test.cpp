// The club's playlist: started once on a player's client, each track played its number of times
// and timed by its sound's length, track 21 announced, played once a time and followed by track
// 10 with the second announcement.
#include "club_fixture.h"

using namespace club_test;

namespace {

using Playlist = Club;

// The next draw of the club's library, as a number of 0 to 32767.
void NextNumber(int32_t value) { qel::test::SeedNext(C::QelRandom(), value); }

TEST_F(Playlist, OnLoadStartsTheCurrentTrackAndTheTimerOnAPlayersClientOnly) {
    // Track 12 plays sound 25, whose length is 20 + 25 = 45 seconds, hence the timer of 45000
    // milliseconds.
    Make(12);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SOUNDGETATTENUATION(10000)",
                                     "SOUNDSTART2(id#25, 50, 50, 100, 0, 0, 0, empty)", "SOUNDGETLENGTH(id#25, empty)",
                                     "STARTLOGIC(id#6, 45000, -1, 1)"));
    EXPECT_EQ(Num(r().musicStarted), 1);
    EXPECT_EQ(Num(r().trackPlays), 4);
    EXPECT_EQ(Num(r().playsLeft), 4);
    EXPECT_EQ(Num(r().musicPeriod), 45);
    EXPECT_EQ(r().work.GetType(), QelData::TYPE_TIMER);  // what STARTLOGIC gave back in slot 3
    Clear();
    // musicStarted is 1 by now, which keeps a second run from starting another sound and timer.
    Run(C::kOnLoad);  // started already: nothing more
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
}

TEST_F(Playlist, NoMusicForALocalUserThatIsNoPlayer) {
    // This must precede Make, whose activation runs OnLoad and with it the player check.
    host.User().player = false;
    Make(12);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SOUNDGETATTENUATION(10000)"));
    EXPECT_EQ(Num(r().musicStarted), 0);
}

TEST_F(Playlist, EachTrackPlaysItsSoundWithItsVolumeAndSlotFiveAndSetsItsPlays) {
    Make(10, 0);
    // LoopMusic starts the sound and sets the period and the plays, but leaves the timer alone.
    // The track loses its fraction, so 10.7 plays as 10, and a number outside 10 to 21 falls back
    // to sound 25 with two plays and slot 5 at 1. Track 21 draws its sound and is tested apart.
    const struct {
        double track;
        int32_t sound;
        double plays;
        int32_t slot5;
    } rows[] = {
        {10, 23, 2, 0}, {11, 24, 4, 0}, {12, 25, 4, 0}, {13, 26, 1, 0}, {14, 27, 2, 0}, {15, 28, 4, 0},
        {16, 24, 2, 0}, {17, 25, 2, 0}, {18, 27, 1, 0}, {19, 28, 2, 0}, {20, 24, 2, 0}, {10.7, 23, 2, 0},
        {0, 25, 2, 1},  {9, 25, 2, 1},  {22, 25, 2, 1}, {-3, 25, 2, 1},
    };
    for (const auto& k : rows) {
        Write(aid::AID_1_608, QelData(k.track));
        Clear();
        Run(C::kLoopMusic);
        const std::string sound = Key(k.sound);
        EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(" + sound + ", 50, 50, 100, 0, " + std::to_string(k.slot5) +
                                             ", 0, empty)",
                                         "SOUNDGETLENGTH(" + sound + ", empty)"))
            << k.track;
        EXPECT_EQ(Num(r().trackPlays), k.plays) << k.track;
        EXPECT_EQ(Num(r().musicPeriod), LengthOf(k.sound)) << k.track;
    }
}

TEST_F(Playlist, TheFirstTrackPlaysFourTimesEachOneLengthAfterTheLastThenADrawnTrackItsOwnTimes) {
    Make(13);  // sound 26 (46 s), one play of its own, four as the first track
    NextNumber(0);  // the next track: 10 (sound 23, 43 s, two plays)
    // Four plays of 46 seconds end at 184000, where the drawn track 10 starts; 43 seconds more
    // reach its second play at 227000 exactly. The first track uses the initial playsLeft of 4,
    // the drawn one its own plays.
    Advance(4 * 46000 + 43000);
    EXPECT_THAT(Plays(), ElementsAre("0 id#26", "46000 id#26", "92000 id#26", "138000 id#26", "184000 id#23",
                                     "227000 id#23"));
    EXPECT_THAT(host.callsOf(*e, "FLOOR"), ElementsAre("FLOOR(0, empty) → [1]=0"));
    EXPECT_THAT(host.callsOf(*e, "STARTLOGIC"), testing::Each(Like("STARTLOGIC(id#6, *")));
    EXPECT_THAT(host.callsOf(*e, "STOPLOGIC"), testing::Each("STOPLOGIC(id#6)"));
    EXPECT_EQ(Num(r().track), 10 + Num(r().trackStep));
}

TEST_F(Playlist, TheDrawOfTheNextTrackCoversTenToTwentyOne) {
    // The draw is the number scaled to 100: 31897 / 32767 * 100 = 97.3449. The step reaches 11
    // between 31897 and 31898, which leaves 870 of the 32768 numbers for track 21.
    const struct {
        int32_t number;  // of 0 to 32767: 31897 draws 97.3449, 31898 97.3479
        double step;
    } cases[] = {{0, 0}, {2900, 1}, {31784, 10}, {31897, 10}, {31898, 11}, {32767, 11}};
    for (const auto& k : cases) {
        Make(18);  // one play of its own, four as the first
        StopTimer(C::kGestionMusic);
        // With one play left, a single GestionMusic spends it and draws the next track.
        r().playsLeft = QelData(1.0);
        NextNumber(k.number);
        Clear();
        Run(C::kGestionMusic);
        EXPECT_EQ(Num(r().trackStep), k.step) << k.number;
        EXPECT_EQ(Num(r().track), 10 + k.step) << k.number;
        EXPECT_EQ(Num(r().trackSpan), 12);
        host.Destroy(*e);
    }
}

TEST_F(Playlist, TrackTwentyOneIsAnnouncedPlaysADrawnSoundHalfASecondShortAndGivesWayToTrackTen) {
    Make(21);
    // Four plays as the first track, each announced, each timed half a second before its end.
    const auto& timer = CallsOf("STARTLOGIC");
    ASSERT_THAT(timer, SizeIs(1));
    const double period1 = Num(r().musicPeriod);
    EXPECT_THAT(CallsOf("SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(no-id, 16)"));
    EXPECT_THAT(timer.front(), Like("STARTLOGIC(id#6, " + Fmt(period1 * 1000) + ", -1, %)"));
    // The sound's draw is not seeded here, so the period may be 48.5, 49.5 or 50.5 seconds.
    EXPECT_TRUE(period1 == LengthOf(29) - 0.5 || period1 == LengthOf(30) - 0.5 || period1 == LengthOf(31) - 0.5);
    EXPECT_EQ(Num(r().trackPlays), 1);
    int64_t at = 0;
    for (int32_t play = 2; play <= 4; ++play) {
        // The expected time of the next play is added up before Advance, because the play that
        // Advance sets off draws a new sound and overwrites musicPeriod.
        at += static_cast<int64_t>(Num(r().musicPeriod) * 1000);
        Advance(static_cast<int64_t>(Num(r().musicPeriod) * 1000));
        EXPECT_EQ(Speeches().back(), std::to_string(at) + " 16") << play;
    }
    // The four plays of the first track are spent, so the fifth is track 10, with entry 17 and its
    // own two plays.
    at += static_cast<int64_t>(Num(r().musicPeriod) * 1000);
    Advance(static_cast<int64_t>(Num(r().musicPeriod) * 1000));
    EXPECT_THAT(Speeches(), SizeIs(5));
    EXPECT_EQ(Speeches().back(), std::to_string(at) + " 17");
    EXPECT_EQ(Plays().back(), std::to_string(at) + " id#23");
    EXPECT_EQ(Num(r().track), 10);
    EXPECT_EQ(Num(r().playsLeft), 2);
    EXPECT_THAT(host.callsOf(*e, "FLOOR"), IsEmpty());  // track 10 was not drawn
}

TEST_F(Playlist, TheSoundOfTrackTwentyOneIsDrawnInThirds) {
    Make(10, 0);
    Write(aid::AID_1_608, QelData(21.0));
    // The sound changes as the draw passes 33 and 66, so sound 31 gets slightly more than a third:
    // 11141 of the 32768 numbers.
    const struct {
        int32_t number;  // 10813 draws 32.9997, 10814 33.0027, 21626 65.9993, 21627 66.0024
        int32_t sound;
    } cases[] = {{0, 29}, {10813, 29}, {10814, 30}, {21626, 30}, {21627, 31}, {32767, 31}};
    for (const auto& k : cases) {
        // Seeded right before each run, as LoopMusic uses up a draw on track 21.
        NextNumber(k.number);
        Clear();
        Run(C::kLoopMusic);
        EXPECT_THAT(Calls(), ElementsAre(Like("GETENCENTRY(no-id, 16, *)"), Like("STARTDIRE(*)"),
                                         "SHOWOUTPUTENCENTRY(no-id, 16)",
                                         "SOUNDSTART2(" + Key(k.sound) + ", 50, 50, 90, 0, 0, 0, empty)",
                                         "SOUNDGETLENGTH(" + Key(k.sound) + ", empty)"))
            << k.number;
        EXPECT_EQ(Num(r().musicPeriod), LengthOf(k.sound) - 0.5) << k.number;
        EXPECT_EQ(Num(r().trackPlays), 1);
        EXPECT_EQ(Num(r().speechEntry), 16);
    }
}

TEST_F(Playlist, AWrittenTrackPlaysAtTheNextPlay) {
    Make(11);
    StopTimer(C::kGestionMusic);
    // Written between two plays, the track changes the sound but not the count: playsLeft goes
    // from 4 to 3 instead of starting over with track 15's own plays. Sound 28 lasts 48 seconds,
    // hence the 48000 below.
    Write(aid::AID_1_608, QelData(15.0));
    r().work = QelData(4242.0);
    Clear();
    Run(C::kGestionMusic);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#28, 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_EQ(Num(r().playsLeft), 3);
    // The timer's slot 3 is handed `work` and gives it back.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#6, 48000, -1, 4242)"));
    EXPECT_NE(Num(r().work), 4242);
}

}  // namespace
