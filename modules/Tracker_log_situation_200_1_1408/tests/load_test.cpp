// Setting the room up, saving its camera settings, meeting and leaving by the exits, placing
// the player, and the ambient sound and music.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Builds the calls OnLoad is expected to make, in order, for three exits. Tests cut into the list
// by position: 4 general calls, 5 rotations and 10 effects put the size query at 19, the exits'
// pairs at 20 to 25 and the controls from 26 on. A call added here moves those positions.
std::vector<std::string> LoadCalls() {
    std::vector<std::string> c = {"GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "SETFRICTION(@user, -3, 0, 0, 0)",
                                  "SETSHADOWLIGHTS([@shadow1], [@shadow2])"};
    // Objects 39 to 43 are the five diamonds, turned to -180 to agree with the initial value of
    // their angles. The % stands for a part that is not compared.
    for (int32_t n = 39; n <= 43; ++n) c.push_back("STARTANIMROTATE(@o" + std::to_string(n) + ", 0, 10, 0, -180, 1, 0.1, 1, 1, %, empty)");
    // Objects 44 to 53 are the beams and glows, all started at rate 0, that is dark.
    for (int32_t n = 44; n <= 53; ++n) c.push_back("FXSETPARAM(@o" + std::to_string(n) + ", 0, 0, -9999, -9999, -9999)");
    c.push_back("GETPILESIZE([@exit1, @exit2, @exit3], empty, empty)");
    for (int32_t k = 1; k <= 3; ++k) {
        c.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
        // Exits report clicks to key 5 and the controls below to key 4; both leave the clicked
        // object in the same two attributes.
        c.push_back("CALLBACKONEVENT(@exit" + std::to_string(k) + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    }
    for (int32_t n = 1; n <= 12; ++n)
        c.push_back("CALLBACKONEVENT(@o" + std::to_string(n) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    // Both timers repeat until stopped, so the sound and music scripts have to stop their own.
    c.push_back("STARTLOGIC(id#9, 5000, -1, empty)");
    c.push_back("STARTLOGIC(id#10, 120000, -1, empty)");
    return c;
}

// Turns the patterns into matchers, since a plain comparison would take each % literally.
std::vector<::testing::Matcher<const std::string&>> Matching(const std::vector<std::string>& patterns) {
    std::vector<::testing::Matcher<const std::string&>> out;
    for (const std::string& p : patterns) out.push_back(Like(p));
    return out;
}

class Load : public Room {};

TEST_F(Load, OnLoadSetsTheSceneUpWatchesTheExitsAndRegistersTheTwelveControls) {
    Make(0);
    // The exit pile declares room for a fourth exit: the exits are counted by the size query's
    // first answer, that room, and the fourth pass takes the last exit held again.
    QelData exits = r().pileCliquables;
    // Just the declared maximum is raised; the pile still holds three exits. The fourth pass
    // therefore finds no new object to take.
    exits.SetDoubleMaxValue(4);
    Write(aid::AID_CLICKABLE_PILE, exits);
    // Bits 4 and 2 are activated one after the other, so that Clear can drop the calls of
    // LogicActivate and leave those of OnLoad alone.
    host.Activate(*e, 4);
    EXPECT_THAT(r().pileSauvegarde.PileSize(), 6);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = LoadCalls();
    // Position 26 is right after the third exit's pair and before the first control, where the
    // fourth pass repeats exit 3.
    expected.insert(expected.begin() + 26, {"WATCH(@user, @exit3, 0, -1, 1)",
                                            "CALLBACKONEVENT(@exit3, 0, 1, id#5, aid:0x100B5, aid:0x100B7)"});
    EXPECT_THAT(Calls(), ElementsAreArray(Matching(expected)));
    EXPECT_EQ(r().joueur, Obj(host.User()));
    EXPECT_EQ(Num(r().taillePile), 4);
    // Three and not four: watching exit 3 again adds no second watch.
    EXPECT_EQ(host.watches.size(), 3u);
    EXPECT_TRUE(Pending(C::kGestionBruit));
    EXPECT_TRUE(Pending(C::kGestionMusic));
}

TEST_F(Load, OnLoadConsultsNoFlagOfTheRoomAndAnEmptyExitPileRegistersNoExit) {
    Make(0);
    C& c = r();
    // A room that looks solved and lit, yet the expected calls below are those of a fresh room.
    c.angleDiamant1 = QelData(0.0);
    c.laserAllume1 = c.laserAllumeGriffon = c.enigmeResolue = QelData(1.0);
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = LoadCalls();
    // Removes seven entries, 19 to 25: the size query and the two calls for each exit. The query
    // is put back with an empty pile, since OnLoad still asks the size before it finds nothing to
    // register.
    expected.erase(expected.begin() + 19, expected.begin() + 26);  // no exit watched or made clickable
    expected.insert(expected.begin() + 19, "GETPILESIZE([], empty, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(Matching(expected)));
    EXPECT_EQ(Num(c.angleDiamant1), 0);  // the members are left as they are
}

TEST_F(Load, ActivationRebuildsTheSavePileAndOnSaveWritesTheSixValues) {
    Make(0);
    C& c = r();
    // A leftover value that must be gone after the activation: the pile is cleaned before it is
    // filled, not added to.
    c.pileSauvegarde = Pile({QelData(9.0)});
    Clear();
    host.Activate(*e, 4);
    EXPECT_THAT(qel::test::PileNumbers(c.pileSauvegarde), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0));
    // positionCamera is the second saved value and valeurSauvee6 the last, so the two changes also
    // check the order of the pile.
    c.positionCamera = QelData(1.5);
    c.valeurSauvee6 = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    // OnSave replaces the entries in place, one call for each value, in the pile that the
    // activation built.
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    EXPECT_THAT(qel::test::PileNumbers(c.pileSauvegarde), ElementsAre(2, 1.5, 0.4, 0.4, 0.8, 1));
}

// ---------------------------------------------------------------- meeting and leaving

class Exits : public LoadedRoom {
protected:
    void Meet(const std::vector<QelData>& block) { Run(C::kOnEvent, block); }
    // The usual block of a meeting: the player, the object met, the event code and a fourth value,
    // which the handler can do without.
    void Meet(Object& o, double code = 0) { Meet({Obj(host.User()), Obj(o), QelData(code), QelData(0.0)}); }
};

TEST_F(Exits, OnlyAMeetingWithTheFirstExitAsksAndEveryOneAsksAgain) {
    const struct {
        const char* what;
        Object* object;
        double code;
        // The position in the exit pile counted from 1, or 0 when the object is not in it. With
        // code 1 the event is dropped before the lookup, so the -7 put in beforehand stays.
        double index;  // indexSortie after the event
        bool asks;
    } cases[] = {
        {"first exit", nullptr, 0, 1, true},
        {"second exit", nullptr, 0, 2, false},
        {"an object that is no exit", nullptr, 0, 0, false},
        {"first exit, code 1", nullptr, 1, -7, false},
    };
    // Runs parallel to cases: entry i is the object met in row i, so the two lists have to be
    // changed together.
    Object* objectOf[] = {exits[0], exits[1], objects[5], exits[0]};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // -7 is a value no lookup gives, which tells "not written" from "not found".
        r().indexSortie = QelData(-7.0);
        Clear();
        Meet(*objectOf[i], cases[i].code);
        EXPECT_EQ(Num(r().indexSortie), cases[i].index) << cases[i].what;
        if (cases[i].asks)
            EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit1, -1)",
                                             "ASKQUESTION(37100, id#6)")) << cases[i].what;
        else
            EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty()) << cases[i].what;
    }
    Clear();
    // No memory of the first question holds the second one back; a meeting repeated before any
    // answer asks again.
    Meet(*exits[0]);
    Meet(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), SizeIs(2));
}

TEST_F(Exits, AnEventOfFewerThanThreeValuesOrNoneChangesNothing) {
    r().indexSortie = QelData(-7.0);
    // A snapshot of the members, so that a short block is shown to leave all of them alone and not
    // just indexSortie.
    const std::vector<std::string> before = Members();
    Meet({Obj(host.User()), Obj(*exits[0])});
    Meet({});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().indexSortie), -7);
    EXPECT_EQ(Members(), before);
    Meet({Obj(host.User()), Obj(*exits[0]), QelData(0.0)});  // three are enough
    EXPECT_THAT(CallsOf("ASKQUESTION"), SizeIs(1));
}

TEST_F(Exits, TheEnginesWatchesReachTheHandlerOncePerExit) {
    // One event for each of the three exits. All three are looked up, but exit 1 alone leads to a
    // question.
    EXPECT_EQ(host.RaiseWatch(e, 0, 0), 3);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#6)"));
    EXPECT_EQ(Num(r().indexSortie), 3);  // the last watch met exit 3
}

TEST_F(Exits, AClickOnTheFirstExitAsksAndOnAnotherLooksItUpOnly) {
    host.Click(*exits[1]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit2, -1)"));
    EXPECT_EQ(Num(r().indexSortie), 2);
    host.Click(*exits[0]);
    // The log was not cleared between the two clicks, so the single question also shows that the
    // click on exit 2 asked nothing.
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#6)"));
    EXPECT_EQ(r().objet, Obj(*exits[0]));
}

TEST_F(Exits, YesReportsTheCodeOfTheExitAskedAndNoPutsThePlayerBackOnTheArrival) {
    Meet(*exits[0]);
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 140801)"));
    EXPECT_EQ(Num(r().codeSortie), kCode1);
    // Each answer uses up its question, so the player has to meet the exit again before the "no"
    // can be tried.
    Meet(*exits[0]);
    Clear();
    host.AnswerQuestion(0);
    // These are the steps of the apparition script: it cancels its own timer, hides the player,
    // moves them to the arrival and fades them in. Hiding comes first, so the move itself is not
    // seen.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @arrival)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(host.User().parent, arrival->index);
    // Any other answer, and an answer without a value, does nothing.
    Clear();
    Run(C::kSortir, {QelData(2.0)});
    Run(C::kSortir);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Exits, TheAnswerIsForTheExitLookedUpLastAndAnExitWithoutCodeReportsNothing) {
    Meet(*exits[0]);
    // The question keeps no exit of its own. The second meeting overwrites indexSortie with 2, so
    // the answer to exit 1's question reports 140802.
    Meet(*exits[1]);  // between the question and the answer
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 140802)"));
    Meet(*exits[0]);
    // Exit 3 has no code to report. codeSortie still holds the code from the answer before, and it
    // must not be sent.
    Meet(*exits[2]);
    Clear();
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    EXPECT_EQ(Num(r().codeSortie), kCode2);  // no stale value went to the page
}

TEST_F(Exits, ApparitionByItsKeyPutsThePlayerOnTheFirstArrivalAndCancelsItsPendingRun) {
    // Another arrival object replaces the fixture's, which shows that the place is read from the
    // pile at the time of the run.
    Write(aid::AID_4_193, Pile({Obj(*objects[24])}));
    // Armed by hand so that there is a pending run to cancel.
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kApparition)), 1000, -1, true);
    Run(C::kApparition);
    EXPECT_FALSE(Pending(C::kApparition));
    EXPECT_EQ(host.User().parent, objects[24]->index);
    EXPECT_EQ(r().objet, Obj(*objects[24]));
}

// ---------------------------------------------------------------- camera

TEST_F(Exits, TheCameraReturnsOnceToTheDefaultView) {
    // The 9 s timer of the diamond 5 shot. If the method did not stop it, the view would be taken
    // from the player again and again.
    host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::kretourCameraJoueur)), 9000, -1, true);
    Run(C::kretourCameraJoueur);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#32)", "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)"));
    EXPECT_FALSE(Pending(C::kretourCameraJoueur));
}

// ---------------------------------------------------------------- sound

class Sound : public Room {};

TEST_F(Sound, TheElevenNoisesComeInTheirOrderFiveSecondsAfterLoadAndStartAgain) {
    Make();
    Advance(4999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    // With the music's timer gone, the count of one pending timer below can be the noise's alone.
    StopTimer(C::kGestionMusic);
    std::vector<std::string> noises;
    Advance(1);
    // Twelve rounds for eleven noises, so that the return to the first one is seen as well.
    for (int run = 0; run < 12; ++run) {
        ASSERT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1)) << run;
        noises.push_back(CallsOf("SOUNDSTART2")[0]);
        Clear();
        Run(C::kGestionBruit);  // the next run at once replaces the pending one
        EXPECT_EQ(host.PendingTimerCount(), 1u);
    }
    std::vector<std::string> expected;
    for (int32_t k = 0; k <= 11; ++k) {
        // Sounds 55 to 65 in turn, volume 90 up to 61 and 80 from 62 on; k = 11 gives step 0 and
        // so sound 55 again.
        const int32_t step = k % 11;
        expected.push_back("SOUNDSTART2(id#" + std::to_string(55 + step) + ", 50, 50, " + (step <= 6 ? "90" : "80") +
                           ", 0, 0, 1000, empty)");
    }
    EXPECT_THAT(noises, ElementsAreArray(expected));
}

TEST_F(Sound, TheNextNoiseComesSixToSevenSecondsLaterFromDrawsZeroTo100) {
    Make();
    Quiet();
    // The delay is 6000 + 1000 * draw / 32767, so the smallest and largest draws give the two
    // ends. The middle draw, 16384, gives 6500.015259 and shows that the fraction is kept.
    for (const auto& [draw, delay] : {std::pair{0, "6000"}, std::pair{32767, "7000"}, std::pair{16384, "6500.015259"}}) {
        // Seeding fixes the next draw, which makes the random delay predictable.
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(id#9, ") + delay + ", -1, empty)"));
        // The running timer is stopped before the new delay is armed, or the old period would go
        // on.
        EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#9)"));
    }
}

TEST_F(Sound, TheMusicPlaysOnceTwoMinutesAfterLoadAndAgainOnlyByItsKey) {
    Make();
    // The noises use the same call as the music and would spoil the counts below.
    StopTimer(C::kGestionBruit);
    Advance(119999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#66, 50, 50, 90, 0, 0, 1000, empty)"));
    Advance(240000);  // a timer repeats until stopped: the music stopped its own
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
    Run(C::kGestionMusic);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(2));
    // Run by its key, the music plays again but arms no timer, so it does not come back by itself.
    EXPECT_FALSE(Pending(C::kGestionMusic));
}

}  // namespace
