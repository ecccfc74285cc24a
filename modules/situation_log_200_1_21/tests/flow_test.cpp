// Activation and loading, the external events, a passage crossed, the place entered and the
// return to it, the questions and their answers, for the build these tests are compiled for.
#include <functional>

#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Keeps the calls traced during activation and load, which are what these tests check. The flag is
// set in the constructor because the test framework calls SetUp only after it.
class Loading : public Hunt {
protected:
    Loading() { keepActivationTrace = true; }
};

// The timers of the activation and the load, in order; place 21 alone arms the world's two.
TEST_F(Loading, ActivationAndLoadArmTheirTimersInOrder) {
    std::vector<std::string> expected;
    // Where the build has the two world timers, they come before all the others, so they have to
    // open the expected list.
    if (ThisBuild().worldTimers) expected = {"STARTLOGIC(" + Id(178) + ", 400, -1, empty)", "STARTLOGIC(" + Id(179) + ", 1003, -1, empty)"};
    for (const auto& [index, ms] : {std::pair{147, 5000}, {143, 3008}, {119, 30000}, {120, 30000}, {141, 15000},
                                    {137, 23000}, {139, 13000}, {140, 17000}, {142, 60000}})
        expected.push_back("STARTLOGIC(" + Id(index) + ", " + std::to_string(ms) + ", -1, empty)");
    // The match is ordered and complete: a timer that is added, dropped or armed at another point
    // of the load fails here even when its delay is right.
    EXPECT_THAT(Bare("STARTLOGIC"), ElementsAreArray(expected));
    EXPECT_EQ(Pending(H::kWorldTimer1), ThisBuild().worldTimers);
    EXPECT_EQ(Pending(H::kWorldTimer2), ThisBuild().worldTimers);
    // Nothing holds the world's keys: their runs find no method.
    host.ClearTrace();
    // 400 ms reaches the first world timer but not the second, due at 1003, so exactly one
    // unanswered key is logged where those timers exist and none elsewhere.
    host.Advance(400);
    EXPECT_EQ(host.lines("no level serves key").size(), ThisBuild().worldTimers ? 1u : 0u);
}

// The load walks through the place without setting the player's parent, unlike a return to the
// place, which does attach the player.
TEST_F(Loading, LoadEntersThePlaceWithoutAttachingThePlayer) {
    EXPECT_EQ(h().chrono.GetDoubleValue(), 3600);  // AID_2_264, and no time has passed
    EXPECT_EQ(h().localUser, Obj(user));
    EXPECT_EQ(h().joueurLocal, Obj(user));
    EXPECT_EQ(h().actionRequester, Obj(user));
    EXPECT_EQ(h().activeLight1, h().ambienceLight1);
    EXPECT_EQ(h().inOnLoad.GetDoubleValue(), 0);
    EXPECT_THAT(Bare("SETPARENT"), Not(Contains("SETPARENT(@user, @place8)")));
    for (Object* p : places) EXPECT_TRUE(p->shown) << p->name;
    EXPECT_FALSE(transit.shown);
    EXPECT_THAT(Bare("NETSETDND"), ElementsAre("NETSETDND(0)"));
    EXPECT_THAT(Bare("CALLBACKONEVENT"), ElementsAre("CALLBACKONEVENT(@exit, 0, 1, " + Id(91) + ", aid:0x100B5, aid:0x100B7)"));
    // After the exit click: the bonuses, then the passages, then the sounds.
    const std::vector<std::string> names = Names();
    // Gives the position of a call's first occurrence in the trace. A name that does not occur
    // gets the list's size and so ranks after every call made.
    auto first = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(first("CALLBACKONEVENT"), first("FXGETPARAM"));
    EXPECT_LT(first("FXGETPARAM"), first("WATCH"));
    EXPECT_LT(first("WATCH"), first("SETFANTOME"));
    EXPECT_LT(first("SETFANTOME"), first("SOUNDSTART2"));
    // The exit button asks the exit question.
    host.ClearTrace();
    // The click goes through the callback registered at the load, so this checks the whole way
    // from the button to the question and not just the registration.
    host.Click(exitButton);
    EXPECT_THAT(Bare("ASKQUESTION"), ElementsAre("ASKQUESTION(2707, " + Id(90) + ")"));
}

// ---------------------------------------------------------------- external events

struct EventCase {
    const char* name;
    double code;
    // Prepares what the code will read, such as the avatar or star concerned, before the code is
    // reported. An event carries no arguments; its subject is left in attributes beforehand.
    std::function<void(Hunt&)> before;
    // Runs after the report, on the same fixture, and looks at the state the code's scripts left
    // behind.
    std::function<void(Hunt&)> check;
    bool consumed;  // AID_1_491 back to 0
};

class Events : public Hunt, public ::testing::WithParamInterface<EventCase> {};

// Each row is one reported code. The last one has no scripts behind it and must cause no call,
// leaving the code where it was written.
const EventCase kEvents[] = {
    {"StarCollected", 1,
     [](Hunt& t) {
         t.host.Advance(5000);  // the field is placed
         QelData star;
         // Any placed star would do. Taking it from the pile matters, since the count below must
         // find that same star to remove it.
         t.h().AID_4_123.PileEntry(3, star);
         t.Write(aid::AID_1_529, star);
         // A recognisable value, so that finding it again in the first entry of the save pile
         // proves where it was copied from.
         t.Write(aid::AID_1_3, N(77));
         t.host.ClearTrace();
     },
     [](Hunt& t) {
         EXPECT_EQ(t.h().etoileCourante, t.h().AID_1_529);
         QelData saved;
         t.h().savePile.PileEntry(1, saved);
         EXPECT_EQ(saved.GetDoubleValue(), 77);  // written before the star is counted
         EXPECT_EQ(t.Names().front(), "SETPILEINDEX");
         EXPECT_EQ(t.h().scoreJoueur.GetDoubleValue(), 1);
         // Ten stars are placed, and the one collected leaves the pile.
         EXPECT_EQ(t.h().AID_4_123.PileSize(), 9);
     },
     true},
    {"Fall", 6, [](Hunt& t) { t.Write(aid::AID_1_156, Obj(t.user)); },
     [](Hunt& t) {
         EXPECT_EQ(t.h().joueurCourant, Obj(t.user));
         // The reported avatar is moved to the current player and the attribute emptied, so a
         // later report cannot pick up the previous avatar.
         EXPECT_EQ(t.h().AID_1_156, None());
     },
     true},
    {"Caught", 7, [](Hunt& t) { t.Write(aid::AID_1_203, Obj(t.user)); },
     [](Hunt& t) {
         EXPECT_EQ(t.h().joueurAttrape, Obj(t.user));
         // Being caught has two effects on the local user: it enters the list of caught players
         // and it is hidden.
         EXPECT_EQ(t.NamesOf(aid::AID_4_436), std::vector<std::string>{"user"});
         EXPECT_FALSE(t.user.shown);
     },
     true},
    {"AngryGhost", 14, [](Hunt& t) { t.Write(aid::AID_1_198, Obj(*t.ghosts[2])); },
     [](Hunt& t) { EXPECT_EQ(Hunt::At(*t.ghosts[2], aid::AID_BASIC_SIGNAL).GetDoubleValue(), 3); }, true},
    {"Invisibility", 15, [](Hunt&) {},
     [](Hunt& t) {
         EXPECT_EQ(t.h().AID_1_511.GetDoubleValue(), 0);
         EXPECT_EQ(t.TrackerEvent(), 23);
     },
     true},
    {"Pibuo", 16, [](Hunt& t) { t.h().joueurCourant = Obj(*t.ghosts[0]); },
     [](Hunt& t) {
         // The row first puts a ghost here, so finding the user proves that the code overwrites
         // the current player and does not merely leave it alone.
         EXPECT_EQ(t.h().joueurCourant, Obj(t.user));  // the local user, whoever reported
         EXPECT_EQ(t.TrackerEvent(), 16);
     },
     true},
    {"Unknown", 9, [](Hunt&) {}, [](Hunt& t) { EXPECT_THAT(t.Calls(), IsEmpty()); }, false},
};

// Shared by all rows: a code that is served goes back to 0, one that isn't keeps its value, and
// the signal returns to 0 in both cases.
TEST_P(Events, ACodeThenTheSignalRunsTheCodesScripts) {
    const EventCase& c = GetParam();
    c.before(*this);
    Report(c.code);
    c.check(*this);
    EXPECT_EQ(h().AID_1_491.GetDoubleValue(), c.consumed ? 0 : c.code);
    EXPECT_EQ(h().basicSignal.GetDoubleValue(), 0);
}
// The row's name becomes part of the test's name, so a failing code can be spotted and run alone.
// It has to stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Codes, Events, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

class Signals : public Hunt {};

TEST_F(Signals, ACodeWithoutTheSignalOrASignalAboveAHundredRunsNothing) {
    Write(aid::AID_1_203, Obj(user));
    // The code alone is only stored. The signal is what triggers the reading, so the avatar must
    // be written first, the code next and the signal last.
    Write(aid::AID_1_491, N(7));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(user.shown);
    Write(aid::AID_BASIC_SIGNAL, N(101));  // the base's pocket check instead
    EXPECT_TRUE(user.shown);
    EXPECT_EQ(h().AID_1_491.GetDoubleValue(), 7);
    // 100 is the highest signal that still runs the code. Code 7 has been waiting since before the
    // 101 and is served now, without being written again.
    Write(aid::AID_BASIC_SIGNAL, N(100));
    EXPECT_FALSE(user.shown);
    EXPECT_EQ(h().AID_1_491.GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- passages crossed

TEST_F(Signals, APassageCrossedByTheLocalUserCallsOffPursuitsAndBursts) {
    // The block holds an avatar, an object and a kind, in that order. Only the local user with
    // kind 0 and all three values leads to a lookup in the passages; a shorter block or another
    // avatar stops before it.
    const struct {
        const char* name;
        std::vector<QelData> block;
        // Passages are counted from 1, so the second one gives 2, while an object that is not a
        // passage is looked up and gives 0. That keeps 'not found' apart from 'not looked up'.
        double found;  // the passage's index, -1: nothing looked up
    } cases[] = {
        {"passage 2", {Obj(user), Obj(*passages[1]), N(0)}, 2},
        {"kind 1", {Obj(user), Obj(*passages[1]), N(1)}, -1},
        {"another avatar", {Obj(*ghosts[0]), Obj(*passages[1]), N(0)}, -1},
        {"no passage", {Obj(user), Obj(*ghosts[1]), N(0)}, 0},
        {"two values", {Obj(user), Obj(*passages[1])}, -1},
        {"no block", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with a value the lookup doesn't give in these rows, so that -1 afterwards means
        // the result was never written.
        h().resultatTest = N(-1);
        // Removes what an earlier row or the load wrote, so its presence after the run shows that
        // this very crossing set the burst again.
        bursts[1]->kept.erase("fx0.1");
        host.ClearTrace();
        Run(H::kOnEvent, c.block);
        EXPECT_EQ(h().resultatTest.GetDoubleValue(), c.found);
        EXPECT_EQ(CallsOf("CHECKPILE").size(), c.found < 0 ? 0u : 1u);
        EXPECT_EQ(bursts[1]->kept.count("fx0.1"), c.found == 2 ? 1u : 0u);
    }
}

// ---------------------------------------------------------------- places

class Places : public Hunt {
public:
    Object& place1 = Make("room1");
    void SetUp() override {
        // The ordinary load must come first, as the place list and the entered place written below
        // stand in for what it leaves. The trace is then cleared so tests see only their own
        // calls.
        Hunt::SetUp();
        Write(aid::AID_4_494, Pile({Obj(place1)}));
        h().ambienceRequester = Obj(place1);  // entered before
        host.ClearTrace();
    }
};

// Returning to the place already current enters it again without leaving it: the action reads 4,
// whereas leaving would write 5. The mode 9 survives because the place is saved before its preset
// is read back.
TEST_F(Places, ReturnKeepsPlaceOneAndAttachesThePlayer) {
    h().ambienceMode = N(9);  // saved with the place, then read back as its current preset
    Run(H::kOwnRetour);
    EXPECT_EQ(h().targetPlace.GetDoubleValue(), 1);
    EXPECT_EQ(h().currentPlace.GetDoubleValue(), 1);
    EXPECT_EQ(At(place1, aid::AID_ACTION).GetDoubleValue(), 4);  // entered, never left
    EXPECT_EQ(h().ambienceRequester, Obj(place1));
    EXPECT_EQ(h().ambienceMode.GetDoubleValue(), 9);
    EXPECT_EQ(h().placeAmbienceMode.GetDoubleValue(), 3);
    EXPECT_THAT(Bare("SETPARENT"), ElementsAre("SETPARENT(@user, @place8)"));
    // The transit view is the first thing shown and the last thing hidden, so it covers the whole
    // walk while the places are hidden and shown again.
    EXPECT_EQ(Bare("SHOW").front(), "SHOW(@transit)");
    EXPECT_EQ(Bare("HIDE").back(), "HIDE(@transit)");
    EXPECT_FALSE(transit.shown);
    for (Object* p : places) EXPECT_TRUE(p->shown) << p->name;  // hidden by the walk, shown by the place
    // The place kept is saved first, at its own index.
    EXPECT_EQ(Bare("SETPILEINDEX").front(), "SETPILEINDEX([@room1], 1, @room1)");
}

// Place 1000 isn't in the list. Going there leaves place 1 and asks a question, and coming back
// has no entry to save, so the only trace of it is the current place number.
TEST_F(Places, LeavingStartsTheBasesSequenceAndNothingIsSavedForIt) {
    Run(H::kOwnRetour);
    h().actionRequester = Obj(user);
    h().targetPlace = N(1000);
    host.ClearTrace();
    Run(H::kOwnNouveauLieu);
    EXPECT_EQ(At(place1, aid::AID_ACTION).GetDoubleValue(), 5);
    EXPECT_EQ(h().ambienceRequester, None());
    EXPECT_EQ(h().currentPlace.GetDoubleValue(), 1000);
    EXPECT_THAT(Bare("ASKQUESTION"), ElementsAre("ASKQUESTION(30093, " + Id(72) + ")"));
    h().targetPlace = N(1);
    host.ClearTrace();
    Run(H::kOwnNouveauLieu);
    EXPECT_EQ(h().currentPlace.GetDoubleValue(), 1);
    EXPECT_THAT(Bare("SETPILEINDEX"), IsEmpty());  // nothing saved for 1000
    EXPECT_EQ(At(place1, aid::AID_ACTION).GetDoubleValue(), 4);
}

// The requester is a ghost and not the local user. For place 3 nothing happens; for place 1 the
// ghost is attached, and the local current place is not touched in either case.
TEST_F(Places, AnotherPlayersChangeOnlyAttachesThatPlayer) {
    h().actionRequester = Obj(*ghosts[0]);
    h().targetPlace = N(3);
    Run(H::kOwnNouveauLieu);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(h().currentPlace.GetDoubleValue(), 1);
    h().targetPlace = N(1);
    Run(H::kOwnNouveauLieu);
    EXPECT_THAT(Bare("SETPARENT"), ElementsAre("SETPARENT(@ghost1, @place8)"));
    EXPECT_THAT(Names(), ElementsAre("SETPARENT"));
}

// 1.5 is entered as place 1, but the current place keeps 1.5 as given. Code comparing that number
// must therefore expect a fraction.
TEST_F(Places, APlaceNumberIsReadAtItsFloorAndOtherPlacesShowNothing) {
    h().actionRequester = Obj(user);
    h().targetPlace = N(3);
    Run(H::kOwnNouveauLieu);
    EXPECT_EQ(h().currentPlace.GetDoubleValue(), 3);
    EXPECT_THAT(Names(), ElementsAre("SETPILEINDEX", "SETPILEINDEX"));  // place 1 saved, place 3 shows nothing
    EXPECT_EQ(At(place1, aid::AID_ACTION).GetDoubleValue(), 5);
    h().targetPlace = N(1.5);
    host.ClearTrace();
    Run(H::kOwnNouveauLieu);
    EXPECT_EQ(h().currentPlace.GetDoubleValue(), 1.5);
    EXPECT_EQ(At(place1, aid::AID_ACTION).GetDoubleValue(), 4);
    EXPECT_THAT(Bare("SETPARENT"), ElementsAre("SETPARENT(@user, @place8)"));
}

// ---------------------------------------------------------------- questions

class Questions : public Hunt {};

TEST_F(Questions, TheQuestionsGoToTheEngineWithTheirAnswersKeys) {
    Run(H::kQuestion);
    Run(H::kQuestionSortir);
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(30095, " + Id(88) + ")", "ASKQUESTION(2707, " + Id(90) + ")"));
    host.ClearTrace();
    // Answers are handed out in the order the questions were asked. The first goes to the replay
    // answer and reports the scene, the second to the exit answer and reports the leave value.
    ASSERT_TRUE(host.AnswerQuestion(1));
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(Bare("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, " + Text(ThisBuild().scene) + ")",
                                                  "QELLOGTOASP(no-id, 5, " + Text(ThisBuild().leave) + ")"));
}

// Answer 0 differs between the two: declining to replay reports leaving, while declining to exit
// reports nothing. A value is read at its floor, so 1.7 counts as 1, and 2 or an empty block
// reports nothing.
TEST_F(Questions, AnswersReportTheBuildsValuesAndNothingWithoutTheirValue) {
    const struct {
        int32_t method;
        std::vector<QelData> block;
        double reported;  // 0: nothing
    } cases[] = {
        {H::kRejouer, {}, 0},
        {H::kRejouer, {N(0)}, ThisBuild().leave},
        {H::kRejouer, {N(1)}, ThisBuild().scene},
        {H::kRejouer, {N(1.7)}, ThisBuild().scene},
        {H::kRejouer, {N(2)}, 0},
        {H::kSortir, {}, 0},
        {H::kSortir, {N(0)}, 0},
        {H::kSortir, {N(1)}, ThisBuild().leave},
        {H::kSortir, {N(2)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " with " << c.block.size() << " values");
        host.ClearTrace();
        Run(c.method, c.block);
        // Here 0 stands for silence, so such a row requires an empty trace, not a report carrying
        // the value 0.
        if (c.reported == 0)
            EXPECT_THAT(Calls(), IsEmpty());
        else
            EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, " + Text(c.reported) + ")"));
    }
}

}  // namespace
}  // namespace hunt_test
