// The tour machine driven through the engine: its action and interaction tables, loading and
// quitting, its power switch and energiser, the lever's recipe test, the fabrication and the
// container and code requests.
#include <map>

#include "tour_fixture.h"

namespace tour_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// ---------------------------------------------------------------- tables, loading, quitting

TEST_F(Tour, ActionNumbersAndTables) {
    // The number 2.7 reaches the method of action 2, so the fraction is dropped. Number 7 has a
    // row of its own that leads to the invalid action.
    const struct {
        double number;
        int32_t method;
    } cases[] = {{1, C::kPrendre},        {2.7, C::kAnalyser},           {3, C::kContact},
                 {4, C::kEnergiseur},     {5, C::kMarche},               {7, C::kInvalidAction},
                 {9, C::kKIDdonneCode},   {10, C::kCodeDonneIngredients}, {11, C::kNiemeIngredient},
                 {12, C::kInsererObjet},  {13, C::kCodeIngredient},       {14, C::kAjouteEltDsMalle}};
    for (const auto& k : cases) {
        // Emptied before each request, so that a key left by the previous case cannot pass for
        // this one's.
        As(*tour).actionKey = QelData();
        Request(k.number, QelData(SITID()), &other);
        EXPECT_EQ(As(*tour).actionKey.GetKID(), Host::id(k.method)) << k.number;
    }
    std::vector<std::string> values;
    // Piles count from 1, so the loop runs up to and including the size.
    for (int32_t i = 1; i <= As(*tour).pileActionValue.PileSize(); ++i)
        values.push_back(host.Describe(*As(*tour).pileActionValue.PileAt(i)));
    EXPECT_THAT(values, ElementsAre("400", "2000", "400", "1500", "400", "0", "0", "0", "empty", "empty", "empty",
                                    "400", "empty", "400"));
    // Twelve rows, read in step with the part and kind piles below: rows 1 to 3 belong to the
    // hatch (2, 4, 12), 4 to 6 to the lever (2, 4, 5), 7 to 9 to the switch (2, 4, 3), and the
    // last three (4, 2, 1) name no part.
    EXPECT_THAT(qel::test::PileNumbers(As(*tour).rowAction), ElementsAre(2, 4, 12, 2, 4, 5, 2, 4, 3, 4, 2, 1));
    // The hatch (16), the lever (19) and the switch (23), each with its three uses.
    const auto described = [&](const QelData& pile) {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(host.Describe(*pile.PileAt(i)));
        return out;
    };
    EXPECT_THAT(described(As(*tour).rowPart1), ElementsAre("1", "1", "1", "1", "1", "1", "1", "1", "1", "empty", "empty", "empty"));
    EXPECT_THAT(described(As(*tour).rowPart2),
                ElementsAre("16", "16", "16", "19", "19", "19", "23", "23", "23", "empty", "empty", "empty"));
    EXPECT_THAT(described(As(*tour).rowPart3), ElementsAre("0", "0", "0", "0", "0", "0", "0", "0", "0", "empty", "empty", "empty"));
    const std::string analyser = host.Describe(QelData(Host::id(C::kAnalyserKind), IDT_KID)),
                      energiser = host.Describe(QelData(Host::id(C::kEnergiserKind), IDT_KID));
    const auto kinds = described(As(*tour).rowObjectKind);
    ASSERT_EQ(kinds.size(), 12u);
    // The same pattern repeats for the three parts: the analyser leads to action 2, the energiser
    // to action 4, and an empty kind to the part's own action, which is 12, 5 or 3.
    for (int part = 0; part < 3; ++part) {
        EXPECT_EQ(kinds[3 * part], analyser) << part;
        EXPECT_EQ(kinds[3 * part + 1], energiser) << part;
        EXPECT_EQ(kinds[3 * part + 2], "empty") << part;
    }
    EXPECT_EQ(kinds[9], energiser);
    EXPECT_EQ(kinds[10], analyser);
    // The last row holds the no-object value, not an empty one as in rows 3, 6 and 9; the two are
    // different values, so this row is compared directly instead of by its description.
    EXPECT_TRUE(*As(*tour).rowObjectKind.PileAt(12) == QelData(SITID()));
    EXPECT_EQ(As(*tour).ingredientIds.PileSize(), 4);
    // The ids run downwards: the first ingredient has 39 and the fourth has 36.
    EXPECT_EQ(As(*tour).ingredientIds.PileAt(1)->GetKID(), Host::id(39));
    EXPECT_EQ(As(*tour).ingredientIds.PileAt(4)->GetKID(), Host::id(36));
}

// Each case writes the attributes a saved machine would carry, then activates it a second time
// with 2 where Make used 7. ResetActivation comes in between so that the activation works from the
// attributes just written. A value of 1 in AID_1_501 means no fabrication is under way, 0 means
// one was interrupted.
TEST_F(Tour, LoadingRestoresTheSwitchAndAFabricationUnderWay) {
    for (double done : {1.0, 0.0}) {
        tour = &Make(2, done == 1 ? "done" : "working");
        host.Write(*tour, AID_1_433, QelData(1.0));
        host.Write(*tour, AID_1_501, QelData(done));
        host.Write(*tour, AID_1_162, Obj(energiser));
        host.Write(*tour, AID_CHRONO, QelData(20.0));
        host.Write(*tour, AID_1_301, QelData(30.0));
        host.Write(*tour, AID_1_547, QelData(1.0));
        host.Write(*tour, AID_1_559, QelData(2.0));
        host.Write(*tour, AID_1_479, QelData(10.0));
        tour->logic()->ResetActivation();
        host.ClearTrace();
        host.Activate(*tour, 2);
        // Each put back at once where it stood, by its animation, with no end key.
        std::vector<std::string> anims;
        // Cut before the arrow, because what follows is the handle the call gave back, which the
        // expected strings do not carry.
        for (const std::string& c : Named("STARTANIM")) anims.push_back(c.substr(0, c.find(" \u2192")));
        const std::string handle = ", empty, empty)";
        // The lever is handed the handle the switch gave back.
        const std::string first = Named("STARTANIM").empty() ? "" : Named("STARTANIM")[0];
        // The handle follows "[6]=" in the traced call. It is read from the trace because the
        // lever's animation, started next, takes it as input.
        const std::string switchHandle = first.substr(first.find("[6]=") + 4);
        const std::vector<std::string> restarted =
            done == 1 ? std::vector<std::string>{"STARTANIM(id#28, 0.001, 0, 0.5, 1, 1" + handle}
                      : std::vector<std::string>{"STARTANIM(id#28, 0.001, 0, 0.5, 1, 1" + handle,
                                                 "STARTANIM(id#30, 0.001, 0, 0.5, 1, 1, " + switchHandle + ", empty)",
                                                 "STARTANIM(id#31, 1, 0, 1, 0, 1" + handle};
        EXPECT_EQ(anims, restarted);
        EXPECT_THAT(Named("STARTANIMCOLOR"), ElementsAre(HasSubstr("STARTANIMCOLOR(@" + tour->label() + ", 1, 23, 0, 2, 1, 0, 0")));
        // The clock (20), the first digit (2) and the duration (30) are taken from the attributes
        // when a fabrication was under way. When it was done they stay at 0, although the same
        // attributes were written.
        EXPECT_EQ(As(*tour).elapsedBefore.GetDoubleValue(), done == 0 ? 20 : 0);
        EXPECT_EQ(As(*tour).codeDigit1.GetDoubleValue(), done == 0 ? 2 : 0);
        EXPECT_EQ(As(*tour).fabricationDuration.GetDoubleValue(), done == 0 ? 30 : 0);
        EXPECT_EQ(Num(AID_1_240), 0);
    }
    // Saved off with its lever down mid-fabrication: it comes back at rest, lever up, nothing under way.
    tour = &Make(2, "off");
    // The attributes contradict each other on purpose: power off, yet the lever down and a
    // fabrication not done. The power state wins, so the lever goes from 1 to 0 and the done mark
    // from 0 to 1. The switchedOn field is set beforehand to show that loading resets it.
    host.Write(*tour, AID_1_433, QelData(0.0));
    host.Write(*tour, AID_1_476, QelData(1.0));
    host.Write(*tour, AID_1_501, QelData(0.0));
    host.Write(*tour, AID_2_240, QelData(1.0));
    As(*tour).switchedOn = QelData(1.0);
    tour->logic()->ResetActivation();
    host.Activate(*tour, 2);
    EXPECT_EQ(Num(AID_1_476), 0);
    EXPECT_EQ(Num(AID_1_501), 1);
    EXPECT_EQ(Num(AID_1_240), 1) << "takeable as at rest";
    EXPECT_EQ(As(*tour).switchedOn.GetDoubleValue(), 0);
}

// The stop is called even with an empty handle, and it is the one call that quitting makes here.
TEST_F(Tour, QuitStopsTheWorkingAnimationEvenWhenNoneRan) {
    host.Quit(*tour);
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("STOPANIM(empty)")));
}

// ---------------------------------------------------------------- power and energy

TEST_F(Tour, WithNoEnergiserTheSwitchRefusesWithText1ForTheLocalUser) {
    // The other player comes first and gets the refusal without a text, because texts are shown to
    // the local user's requests. The local player then gets text 1 for the same refusal.
    for (const Object* requester : {&other, &player}) {
        host.Write(*tour, AID_1_240, QelData(0.0));  // as it would be while on
        host.ClearTrace();
        Request(3, QelData(SITID()), requester);
        EXPECT_EQ(Num(AID_1_475), 0);
        EXPECT_EQ(Num(AID_1_240), 1) << "takeable again, as at rest";
        EXPECT_EQ(Num(AID_2_465), 2) << "the consumption rate stays";
        EXPECT_EQ(Shown(), requester == &player ? std::vector<std::string>{"1"} : std::vector<std::string>{});
        // A refused switch swings the whole way, 0 to 1, and carries the end key id#6. A switch
        // that really goes off plays the second half, 0.5 to 1.
        EXPECT_THAT(Named("STARTANIM"), ElementsAre(AllOf(HasSubstr("STARTANIM(id#28, 1, 0, 1, 1, 1,"), HasSubstr(", id#6)"))));
        const std::vector<std::string> expected =
            requester == &player ? std::vector<std::string>{"STARTANIM", "SHOWOUTPUTENCENTRY"}
                                 : std::vector<std::string>{"STARTANIM"};
        EXPECT_EQ(host.callNames(tour), expected) << "no energiser to measure";
    }
    // A machine that needs no energy switches on without one, takes none, and charges nothing.
    Element& free = Make(0, "free");
    tour = &free;
    host.ClearTrace();
    Request(3);
    EXPECT_EQ(Num(AID_1_433), 1);
    Request(4, Obj(energiser));
    EXPECT_TRUE(host.read(free, AID_1_162).IsEmpty());
}

TEST_F(Tour, ContactOnAMachineThatIsOnSwitchesItOffSlowly) {
    SwitchOn();
    ASSERT_EQ(Num(AID_1_433), 1);
    // The value 4 differs from the 1 that Make writes, so finding 4 in AID_1_240 afterwards proves
    // that the stop copies it from AID_2_240.
    host.Write(*tour, AID_2_240, QelData(4.0));
    Request(3);
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#28, 0.3, 0.5, 1, 1, 1,")));
    EXPECT_EQ(Num(AID_1_240), 4);
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_THAT(Named("STOPLOGIC"), ElementsAre("STOPLOGIC(id#10)"));
    // A switch handed over neither off nor on: the stop has nothing to stop, the machine is
    // takeable as at rest all the same.
    host.Write(*tour, AID_1_475, QelData(2.0));
    host.Write(*tour, AID_2_240, QelData(5.0));
    host.ClearTrace();
    Request(3);
    EXPECT_EQ(Num(AID_1_240), 5);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Tour, UnpluggedWhileOnItPlaysTheDisconnectionThenStops) {
    SwitchOn();
    // SwitchOn has already connected this energiser, so the same request now disconnects it. The
    // exact order matters: the first four calls belong to the disconnection, the last two to the
    // switch going back and the timer being stopped.
    Request(4, Obj(energiser));
    EXPECT_EQ(host.callNames(tour), (std::vector<std::string>{"STOPANIMPROC", "SHOWOUTPUTENCENTRY", "SOUNDSTART",
                                                              "STARTANIMCOLOR", "STARTANIM", "STOPLOGIC"}));
    EXPECT_EQ(Num(AID_1_475), 0);
}

TEST_F(Tour, AnEnergiserOutOfReachIsDisconnectedWithItsTextFirst) {
    Request(4, Obj(energiser));
    // The connection was made within reach; the move to 501 passes the 500 set in the fixture. The
    // distance is found out at the next switch request, which both refuses and disconnects.
    host.MoveObject(energiser, 501, 0, 0);
    host.ClearTrace();
    Request(3);
    EXPECT_EQ(Num(AID_1_475), 0);
    const auto calls = Calls();
    const auto text = std::find(calls.begin(), calls.end(), "SHOWOUTPUTENCENTRY(id#29, 54)");
    const auto sound = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("SOUNDSTART(id#35", 0) == 0; });
    ASSERT_NE(text, calls.end());
    EXPECT_LT(text, sound);
    EXPECT_TRUE(host.read(*tour, AID_1_162) == QelData(SITID()));
    // The switch plays its whole swing there and back, with no end key.
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#28, 1, 0, 1, 1, 1, ")));
    // The handle the call gives back must be the one the machine now keeps, since the next switch
    // or lever animation is started with it.
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(::testing::EndsWith(", empty) \u2192 [6]=" + host.Describe(As(*tour).machineAnim))));
}

TEST_F(Tour, ChargesNameNoPlayerAndAFailedOneStopsBeforeDisconnecting) {
    SwitchOn();
    // The first call sets the clock going and the second charges for the time since: a rate of 2
    // over 5000 milliseconds adds 10 to the energiser. No requester is written with it, hence the
    // check on AID_ACTION_ARG2.
    As(*tour).Conso(nullptr);
    host.Advance(5000);
    As(*tour).Conso(nullptr);
    EXPECT_EQ(energiser.attributes[AID_3_465].GetDoubleValue(), 10);
    EXPECT_EQ(energiser.attributes.count(AID_ACTION_ARG2), 0u);
    // An energiser that is off makes the next charge fail.
    energiser.attributes[AID_1_433] = QelData(0.0);
    // Built before the failing charge, while the machine still holds the handle of the
    // connection's glow.
    const std::string glow = "STOPANIMPROC(@tour, 7, " + host.Describe(As(*tour).colourAnim) + ")";
    host.ClearTrace();
    As(*tour).Conso(nullptr);
    EXPECT_EQ(As(*tour).consoStart.GetDoubleValue(), 0);
    const auto calls = host.callArgs(tour);
    const auto stop = std::find(calls.begin(), calls.end(), "STOPLOGIC(id#10)");
    const auto unplug = std::find(calls.begin(), calls.end(), glow);  // the connection's glow, by its handle
    ASSERT_NE(unplug, calls.end());
    // A stop that was not found would be the end iterator, which is not less than unplug, so this
    // line also proves that the stop took place.
    EXPECT_LT(stop, unplug);
    EXPECT_THAT(Shown(), ElementsAre("54", "7"));
    EXPECT_THAT(Named("SOUNDSTART"), ElementsAre("SOUNDSTART(id#35, 50, 50, 100, 0, 2) \u2192 [5]=5",
                                                 "SOUNDSTART(id#32, 50, 50, 100, 0, 5) \u2192 [5]=7"))
        << "the disconnection's sound, then the error's";
}

TEST_F(Tour, StopLeavesTheConsumptionClockAsItWas) {
    SwitchOn();
    // A failing charge zeroes this clock itself, as the test above shows. Stop must leave it
    // alone, so a value of 3 has to survive.
    As(*tour).consoStart = QelData(3.0);
    As(*tour).Stop(nullptr);
    EXPECT_EQ(As(*tour).consoStart.GetDoubleValue(), 3);
    EXPECT_EQ(As(*tour).fabricating.GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- the lever and the recipe test

class Lever : public Tour {
protected:
    // The experience is an attribute of the requester, so it is written on that object before the
    // request that reads it. The cast is needed because Request takes its requester as const;
    // without one, the local player is used as in Request.
    void Pull(double experience, const Object* requester = nullptr) {
        if (requester) const_cast<Object*>(requester)->attributes[AID_1_318] = QelData(experience);
        else player.attributes[AID_1_318] = QelData(experience);
        Request(5, QelData(SITID()), requester);
    }
    void Code(double code) { host.Write(*tour, AID_1_454, QelData(code)); }
    // Every attribute the machine serves but the action request's three, as the trace shows it.
    std::map<int32_t, std::string> Attributes() {
        std::map<int32_t, std::string> out;
        C& c = As(*tour);
        // Variables are numbered from 1, and an index for which GetVariable fails is skipped.
        // Values are kept as text, so an empty value and a 0 stay distinct when two snapshots are
        // compared.
        for (int32_t i = 1; i <= c.GetVariableCount(); ++i) {
            int32_t a = 0;
            QelData v;
            if (!c.GetVariable(i, a, v) || a == AID_ACTION || a == AID_ACTION_ARG1 || a == AID_ACTION_ARG2) continue;
            out[a] = host.Describe(v, tour);
        }
        return out;
    }
    // A refused pull: the lever's swing with the error sound and the text after `calls`, and of
    // the attributes only the last product cleared (and the recipe searched for, `recipe`): nothing
    // else written, nothing timed.
    void ExpectRefusedPull(double text, std::vector<std::string> calls = {}, const char* recipe = nullptr) {
        // Snapshot taken before the pull. The permitted changes are then written into this copy,
        // so any other attribute that moved makes the final comparison fail. The timer count is
        // treated the same way, except that no change to it is allowed.
        std::map<int32_t, std::string> expected = Attributes();
        const size_t timers = host.PendingTimerCount();
        host.ClearTrace();
        // An experience of 60 gives a mean of 50 with the machine's level of 40, enough for the
        // first threshold, so a refusal here comes from another cause.
        Pull(60);
        calls.push_back("STARTANIM");
        calls.push_back("SHOWOUTPUTENCENTRY");
        EXPECT_EQ(host.callNames(tour), calls);
        EXPECT_THAT(Shown(), ElementsAre(std::to_string(static_cast<int>(text))));
        EXPECT_THAT(Named("STARTANIM"),
                    ElementsAre(AllOf(HasSubstr("STARTANIM(id#30, 0.3, 0, 1, 1, 1, "), HasSubstr(", id#6)"))));
        expected[AID_1_507] = "no-object";
        if (recipe) expected[AID_1_547] = recipe;
        EXPECT_EQ(Attributes(), expected);
        EXPECT_EQ(host.PendingTimerCount(), timers);
    }
    // Code 2013: two of ingredient 1, none of 2, one of 3, three of 4.
    void Stock(int fours = 3) {
        Ingredient(1, "one a");
        Ingredient(1, "one b");
        Ingredient(3, "three");
        for (int i = 0; i < fours; ++i) Ingredient(4, "four " + std::to_string(i));
    }
};

TEST_F(Lever, APullOnAMachineThatIsOffShowsText8) {
    // The lever swings there and back, then the error sound.
    ExpectRefusedPull(8);
    EXPECT_EQ(Num(AID_1_476), 0);
}

TEST_F(Lever, TheThresholdAgainstTheMeanOfLevelAndExperience) {
    Stock();
    SwitchOn();
    // The code is found once in row 1, with threshold 50, and once in row 2, with threshold 51.
    // The mean is (40 + 60) / 2 = 50, so reaching the threshold passes and falling one short is
    // refused with text 11.
    for (const auto& [row, passes] : {std::pair{1, true}, {2, false}}) {
        // The code table declares room for five codes: the search runs over the two it holds.
        QelData codes = qel::test::Pile({row == 1 ? QelData(2013.0) : QelData(1.0), row == 1 ? QelData(1.0) : QelData(2013.0)});
        // The declared room ends up in pileCountAux (5) and the number of entries held in
        // pileCount (2); the search is given the 2.
        codes.SetDoubleMaxValue(5);
        host.Write(*tour, AID_4_454, codes);
        Code(2013);
        // The first round ends with the lever up again. Writing 0 makes sure that this pull starts
        // a search, since a pull with the lever down abandons instead.
        host.Write(*tour, AID_1_476, QelData(0.0));
        host.ClearTrace();
        Pull(60);  // level 40: a mean of 50, against thresholds 50 and 51
        const std::string table = row == 1 ? "[2013, 1]" : "[1, 2013]";
        // The row slot goes in as the previous search left it (none before the first).
        EXPECT_THAT(host.callArgsOf(*tour, "CHECKPILE"),
                    ElementsAre("CHECKPILE(" + table + ", 2, 2013, " + (row == 1 ? "empty" : "1") + ")"));
        EXPECT_EQ(As(*tour).pileCount.GetDoubleValue(), 2);
        EXPECT_EQ(As(*tour).pileCountAux.GetDoubleValue(), 5);
        EXPECT_EQ(Num(AID_1_547), row);
        EXPECT_EQ(Num(AID_1_479), 60);
        EXPECT_EQ(Shown(), passes ? std::vector<std::string>{} : std::vector<std::string>{"11"});
        EXPECT_EQ(Num(AID_1_476), passes ? 1 : 0);
        EXPECT_EQ(Num(AID_1_454), passes ? 0 : 2013) << "only a decoded code is used up";
        if (passes) {
            // A second pull abandons: the lever and the working animation go back, the clock stops.
            const QelData running = As(*tour).runningAnim;
            host.ClearTrace();
            Request(5);
            const auto anims = Named("STARTANIM");
            ASSERT_EQ(anims.size(), 2u);
            EXPECT_THAT(anims[0], HasSubstr("STARTANIM(id#30, 0.3, 0.5, 1, 1, 1, "));
            EXPECT_THAT(anims[1], HasSubstr("STARTANIM(id#31, 1, empty, 0, 1, 1, "));
            EXPECT_THAT(Named("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(" + host.Describe(running) + ")")));
            EXPECT_EQ(Num(AID_1_476), 0);
            EXPECT_FALSE(host.pending(*tour, C::kTempoFabrication));
        }
    }
    // A requester without experience counts 0: a mean of 20 meets a threshold of 20.
    host.Write(*tour, AID_4_454, qel::test::Pile({QelData(2013.0), QelData(1.0)}));
    host.Write(*tour, AID_4_455, qel::test::Pile({QelData(20.0), QelData(51.0)}));
    Code(2013);
    host.Write(*tour, AID_1_476, QelData(0.0));
    player.attributes.erase(AID_1_318);
    Request(5);
    EXPECT_EQ(host.Describe(host.read(*tour, AID_1_479)), "0") << "a number, not an empty value";
    EXPECT_EQ(Num(AID_1_547), 1);
    EXPECT_EQ(Num(AID_1_476), 1);
}

TEST_F(Lever, ACodeNotInTheTableIsRefusedWithText10) {
    SwitchOn();
    Code(99);
    // The code 99 is in neither row, so the search yields row 0 and that is stored as the recipe.
    // The refusal comes before any ingredient is counted, so the container can stay empty.
    ExpectRefusedPull(10, {"GETPILESIZE", "CHECKPILE"}, "0");
    EXPECT_EQ(Num(AID_1_547), 0);
    EXPECT_EQ(Num(AID_1_476), 0);
}

TEST_F(Lever, DecodingReadsTheFourQuantitiesAndStopsAtTheFirstShortage) {
    for (int fours : {3, 2}) {
        // Both machines use the same container, so the first round's ingredients must be gone
        // before the second is stocked; otherwise five fours would be there and nothing would be
        // short.
        for (int32_t i : box.children) host.ObjectAt(i)->alive = false;
        tour = &Make(2, "decoding " + std::to_string(fours));
        Stock(fours);
        SwitchOn();
        Code(2013);
        // The nines show that the digits are really written: a decoded 2013 gives 2, 0, 1, 3, and
        // a shortage gives four zeros, neither the old values nor the digits that were covered.
        for (int32_t a : {AID_1_559, AID_1_560, AID_1_561, AID_1_562}) host.Write(*tour, a, QelData(9.0));  // an older code's
        // The lever's animation takes this handle in and gives back a new one, which is why the
        // expected string uses machineAnim from before the pull and again from after it.
        const std::string swung = host.Describe(As(*tour).machineAnim);
        host.ClearTrace();
        Pull(60);
        const std::vector<double> want = fours == 3 ? std::vector<double>{2, 0, 1, 3} : std::vector<double>{0, 0, 0, 0};
        EXPECT_EQ((std::vector<double>{Num(AID_1_559), Num(AID_1_560), Num(AID_1_561), Num(AID_1_562)}), want);
        EXPECT_EQ(Shown(), fours == 3 ? std::vector<std::string>{} : std::vector<std::string>{"9"});
        // The lever swings once: held down for a decoded code, back with the error sound for a short one.
        const std::string lever = "STARTANIM(id#30, 0.3, 0, " + std::string(fours == 3 ? "0.5" : "1") + ", 1, 1, " + swung +
                                  ", " + (fours == 3 ? "empty" : "id#6") + ") \u2192 [6]=" +
                                  host.Describe(As(*tour).machineAnim);
        if (fours == 3)
            EXPECT_THAT(Named("STARTANIM"), ElementsAre(lever, HasSubstr("STARTANIM(id#31, 1, 0, 1, 0, 1, ")));
        else
            EXPECT_THAT(Named("STARTANIM"), ElementsAre(lever));
        // One count for each digit in both rounds, the digit 0 included. The short round also
        // reaches four because its shortage is in the last digit.
        EXPECT_EQ(Named("ITERSOMME").size(), 4u);
    }
}

TEST_F(Lever, TheFabricationTimeFollowsTheExperience) {
    Stock();
    SwitchOn();
    // The base time is 30 and the factor is 2 minus a hundredth of the experience: 30 × 2 = 60, 30
    // × 1.5 = 45, 30 × 1 = 30.
    for (const auto& [experience, time] : {std::pair{0.0, 60.0}, {50.0, 45.0}, {100.0, 30.0}}) {
        // Written again in each round because a decoded code is used up. The threshold of 0 below
        // lets the requester with no experience through.
        Code(2013);
        host.Write(*tour, AID_4_455, qel::test::Pile({QelData(0.0)}));
        Pull(experience);
        EXPECT_EQ(Num(AID_1_301), time) << experience;
        EXPECT_TRUE(host.pending(*tour, C::kTempoFabrication));
        EXPECT_TRUE(host.pending(*tour, C::kConso));
        host.ClearTrace();
        Request(5);  // a second pull abandons, the charge goes on
        EXPECT_FALSE(host.pending(*tour, C::kTempoFabrication));
        EXPECT_TRUE(host.pending(*tour, C::kConso));
        EXPECT_EQ(Num(AID_1_476), 0);
    }
}

// ---------------------------------------------------------------- fabrication and product

TEST_F(Lever, TheProductComesIntoTheContainerAndTheIngredientsAreConsumed) {
    // Met before the fours that are used up: an element of another kind with the flag stays.
    Ingredient(4, "foreign four", 55);
    Stock();
    // The code asks for two of ingredient 1 and the container now has three. The first two met are
    // used up and this one stays.
    Ingredient(1, "one c");
    Ingredient(4, "unflagged four", kIngredient, 0);
    SwitchOn();
    Code(2013);
    host.Write(*tour, AID_4_455, qel::test::Pile({QelData(0.0)}));
    Pull(10);
    EXPECT_THAT(Named("STARTLOGIC"), ElementsAre(HasSubstr("STARTLOGIC(id#" + std::to_string(C::kTempoFabrication) + ", 1000, -1,"),
                                                 HasSubstr("STARTLOGIC(id#" + std::to_string(C::kConso) + ", 5000, -1,")));
    host.ClearTrace();
    // One millisecond before the first tick, nothing may have reached the container.
    host.Advance(999);
    EXPECT_EQ(box.attributes.count(AID_ACTION), 0u);
    host.Advance(1);  // the first tick closes the container
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8);
    EXPECT_EQ(Num(AID_1_501), 0);
    EXPECT_EQ(As(*tour).fabricating.GetDoubleValue(), 1);
    // The container is a plain object that does not react to the request, so the test changes its
    // state by hand. Erasing the request lets the second one, at the end, be told from the first.
    box.attributes[AID_1_433] = QelData(0.0);
    box.attributes.erase(AID_ACTION);
    // The fabrication's clock starts at the first tick, so this brings it to 56 seconds, still
    // under 57. The next second reaches 57 and ends it.
    host.Advance(56000);  // 30 × (2 − 10 ÷ 100) = 57, counted from the first tick
    EXPECT_EQ(Num(AID_1_501), 0);
    // Read while the animation still runs, so that the stop can be matched to its handle.
    const std::string working = host.Describe(As(*tour).runningAnim);
    host.ClearTrace();
    host.Advance(1000);
    ASSERT_EQ(Num(AID_1_501), 1);
    EXPECT_THAT(Named("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(" + working + ")"))) << "the working animation, by its handle";
    Object* product = host.FindObject(host.read(*tour, AID_1_507).GetSITID());
    ASSERT_NE(product, nullptr);
    // The code stands in row 1, so the kind is the first of the product kinds, 701, and the 81 in
    // the CREATE call below is the first entry of AID_4_418. The same 701 appears there as 0x2BD.
    EXPECT_EQ(product->kind, 701);
    EXPECT_EQ(product->parent, box.index);
    // The digits 2, 0, 1, 3 weigh 9, 5, 3, 7: 18 + 0 + 3 + 21 = 42, times 1.2 is 50.4, and an
    // experience of 10 adds 10 × 10 / 25 = 4.
    EXPECT_DOUBLE_EQ(product->attributes[AID_1_412].GetDoubleValue(), 54.4);
    EXPECT_EQ(product->attributes[AID_1_555].GetDoubleValue(), 10);
    EXPECT_EQ(product->attributes[AID_1_426].GetDoubleValue(), 11);
    EXPECT_THAT(Named("CREATE"), ElementsAre(HasSubstr("CREATE(kid:0x2BD, 81, @tracker, 0, 1, 0, 1,")));
    EXPECT_THAT(Alive(), ElementsAre("foreign four", "one c", "unflagged four", "created:kid:0x2BD"));
    // Ingredient 2 has the digit 0, so no search of the container is made for it.
    EXPECT_EQ(Named("ITER").size(), 3u) << "kinds 1, 3 and 4";
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8) << "the container opens again";
    EXPECT_EQ(Num(AID_CHRONO), 0);
    EXPECT_FALSE(host.pending(*tour, C::kTempoFabrication));
    EXPECT_FALSE(host.pending(*tour, C::kConso));
    // The product now belongs to the container. Were it still held here, a later Stop could
    // destroy it.
    EXPECT_TRUE(As(*tour).product == QelData(SITID()));
    // Nothing under way is left for the save: the next pull starts its own clock.
    EXPECT_EQ(As(*tour).fabricating.GetDoubleValue(), 0);
    EXPECT_EQ(As(*tour).fabricationStart.GetDoubleValue(), 0);
    EXPECT_EQ(As(*tour).elapsedBefore.GetDoubleValue(), 0);
}

// The ingredient kind a later run consumes is the last digit's that asked for some, and the
// element KILL gives back goes back into the run's slot.
TEST_F(Tour, ADestructionLeavesItsLastAskedKindAndAKillIsHandedBack) {
    Object& loose = host.CreateObject("loose three", kIngredient);  // outside the container
    loose.attributes[AID_2_502] = QelData(1.0);
    C& t = As(*tour);
    t.codeDigit1 = QelData(0.0);
    t.codeDigit2 = QelData(0.0);
    t.codeDigit3 = QelData(1.0);
    t.codeDigit4 = QelData(0.0);
    // One element of ingredient 3 is asked for and the container is empty, yet the method returns
    // true and leaves the count at 1. KillComposant then brings that count down to 0.
    EXPECT_TRUE(t.Destruction(nullptr));
    EXPECT_EQ(t.destroyCount.GetDoubleValue(), 1) << "the container holds none";
    // The engine's KILL is made to empty its argument, so the test can see that the value comes
    // back into the caller's slot.
    host.SetAnswer("KILL", [](qel::engine::LpiCall& c) { c[0] = QelData(); });
    _UNIPARAM p(1);
    p.values[0] = Obj(loose);
    host.ClearTrace();
    EXPECT_TRUE(t.KillComposant(&p));
    EXPECT_THAT(Named("KILL"), ElementsAre("KILL(@loose three) \u2192 [0]=empty"));
    EXPECT_TRUE(p.values[0].IsEmpty());
    EXPECT_EQ(t.destroyCount.GetDoubleValue(), 0);
}

TEST_F(Lever, SwitchingOffDuringAFabricationAbandonsItAndReleasesAHeldProduct) {
    Stock();
    SwitchOn();
    Code(2013);
    host.Write(*tour, AID_4_455, qel::test::Pile({QelData(0.0)}));
    Pull(10);
    // The first tick has to pass, because it is what sets fabricating to 1.
    host.Advance(1000);
    ASSERT_EQ(As(*tour).fabricating.GetDoubleValue(), 1);
    ASSERT_EQ(Num(AID_1_476), 1);
    Object& held = host.CreateObject("held product", 701);
    // Counts a live object of kind 701 as 1 and everything else as 0. The held product is
    // therefore still in the world, while the one of kind 702 further down is not.
    host.SetAnswer("COUNT", [this](qel::engine::LpiCall& c) {
        const Object* o = host.FindObject(c[1].GetSITID());
        c[2] = QelData(o && o->alive && o->kind == 701 ? 1.0 : 0.0);
    });
    // The product is set in both places by hand, the field the machine holds it by and the
    // attribute that names it, because Stop treats the two differently in the second half.
    As(*tour).product = Obj(held);
    host.Write(*tour, AID_1_507, Obj(held));
    // Both handles are saved first, since switching off starts new animations and replaces
    // machineAnim.
    const QelData machine = As(*tour).machineAnim, running = As(*tour).runningAnim;
    host.ClearTrace();
    Request(3);  // the power switch of a machine that is on
    const auto anims = Named("STARTANIM");
    ASSERT_EQ(anims.size(), 3u);
    EXPECT_THAT(anims[0], HasSubstr("STARTANIM(id#28, 0.3, 0.5, 1, 1, 1, " + host.Describe(machine) + ", empty)"));
    // The lever is handed the handle the switch gave back.
    const std::string switchHandle = anims[0].substr(anims[0].find("[6]=") + 4);
    EXPECT_THAT(anims[1], HasSubstr("STARTANIM(id#30, 0.3, 0.5, 1, 1, 1, " + switchHandle + ", empty)"));
    EXPECT_THAT(anims[2], HasSubstr("STARTANIM(id#31, 1, empty, 0, 1, 1, "));
    EXPECT_THAT(Named("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(" + host.Describe(running) + ")")));
    // The charge's timer stops before the fabrication's, and the list must match in that order.
    EXPECT_THAT(Named("STOPLOGIC"), ElementsAre("STOPLOGIC(id#" + std::to_string(C::kConso) + ")",
                                                "STOPLOGIC(id#" + std::to_string(C::kTempoFabrication) + ")"));
    EXPECT_EQ(Num(AID_1_476), 0);
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_EQ(As(*tour).fabricating.GetDoubleValue(), 0);
    EXPECT_EQ(As(*tour).fabricationStart.GetDoubleValue(), 0);
    EXPECT_FALSE(host.pending(*tour, C::kTempoFabrication));
    EXPECT_THAT(Named("KILL"), ElementsAre(HasSubstr("KILL(@held product)")));
    EXPECT_FALSE(held.alive);
    EXPECT_TRUE(host.read(*tour, AID_1_507) == QelData(SITID()));
    EXPECT_THAT(Named("CREATE"), IsEmpty()) << "no product";
    // A held product the world no longer counts is only forgotten.
    Object& gone = host.CreateObject("gone product", 702);
    As(*tour).product = Obj(gone);
    // The first stop raised the lever, so it is put down again to give this Stop the same starting
    // point.
    host.Write(*tour, AID_1_476, QelData(1.0));
    host.Write(*tour, AID_1_507, Obj(gone));
    host.ClearTrace();
    As(*tour).Stop(nullptr);
    EXPECT_THAT(Named("KILL"), IsEmpty());
    EXPECT_TRUE(As(*tour).product == QelData(SITID()));
    // A product that was destroyed is cleared from the attribute as well; one that was only
    // forgotten leaves the attribute as it was.
    EXPECT_TRUE(host.read(*tour, AID_1_507) == Obj(gone));
}

TEST_F(Lever, EachDigitOfTheCodeWeighsInTheProductsValue) {
    host.Write(*tour, AID_4_454, qel::test::Pile({QelData(2113.0), QelData(1.0)}));
    host.Write(*tour, AID_4_455, qel::test::Pile({QelData(0.0)}));
    Stock();
    Ingredient(2, "two");
    SwitchOn();
    Code(2113);
    Pull(10);
    // Enough for the whole run: one second to the first tick, then 57 seconds of fabrication.
    host.Advance(60000);
    Object* product = host.FindObject(host.read(*tour, AID_1_507).GetSITID());
    ASSERT_NE(product, nullptr);
    // Two of the first, one of each of the next two, three of the last; a requester of level 10.
    EXPECT_DOUBLE_EQ(product->attributes[AID_1_412].GetDoubleValue(), (9 * 2 + 5 * 1 + 3 * 1 + 7 * 3) * 1.2 + 10 * 10 / 25.0);
}

TEST_F(Lever, ATimeOfZeroOrLessEndsAtTheFirstTick) {
    Stock();
    SwitchOn();
    Code(2013);
    // 30 × (2 − 200 / 100) = 0, so the time is already up when the first tick starts the clock.
    // The mean of 120 passes the fixture's threshold of 50.
    Pull(200);
    host.ClearTrace();
    host.Advance(1000);
    EXPECT_EQ(Num(AID_1_501), 1);
    // Closed and opened again within the tick.
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8);
    EXPECT_EQ(Named("CREATE").size(), 1u);
}

// ---------------------------------------------------------------- container and code requests

TEST_F(Tour, CodeDigitsAndIngredientQueries) {
    // The pile lists the digits from the units upwards: 2013 gives 3, 1, 0, 2, and 7 is filled up
    // with zeros to four entries. The code itself is left in place, unlike after a decoded pull.
    for (const auto& [code, entries] : {std::pair{2013.0, std::vector<double>{3, 1, 0, 2}}, {7.0, {7, 0, 0, 0}}}) {
        host.Write(*tour, AID_1_454, QelData(code));
        Request(10);
        EXPECT_EQ(qel::test::PileNumbers(host.read(*tour, AID_4_431)), entries);
        EXPECT_EQ(Num(AID_1_454), code);
    }
    host.Write(*tour, AID_1_454, QelData(2013.0));
    Request(10);
    const struct {
        double n, quantity;
        int32_t id;
    } cases[] = {{1, 2, 39}, {4, 3, 36}, {2.5, 1, 38}};
    // The digits are stored units first, so ingredient 1 finds its quantity in the last entry (2)
    // and ingredient 4 in the first (3).
    for (const auto& k : cases) {
        host.Write(*tour, AID_3_467, QelData(k.n));
        Request(11);
        EXPECT_EQ(Num(AID_1_467), k.quantity) << k.n;
        EXPECT_EQ(host.read(*tour, AID_1_468).GetKID(), Host::id(k.id)) << k.n;
    }
    // Piles longer than the four ingredients: a number out of 1 to 4 still reads nothing.
    host.Write(*tour, AID_4_431, qel::test::Pile({QelData(7.0), QelData(7.0), QelData(7.0), QelData(7.0), QelData(7.0),
                                                  QelData(7.0), QelData(7.0)}));
    host.Write(*tour, AID_OBJECT_PILE, qel::test::Pile({Kid(801), Kid(802), Kid(803), Kid(804), Kid(805), Kid(806),
                                                        Kid(807)}));
    // Counting back from the end of four, the numbers 0 and -1 would land on entries 5 and 6,
    // which these longer piles do have. The range test on the number itself is what must stop
    // them.
    for (double n : {0.0, 5.0, -1.0}) {
        // Marker values that a request must leave untouched when the number is out of range.
        host.Write(*tour, AID_1_467, QelData(99.0));
        host.Write(*tour, AID_1_468, Kid(702));
        host.Write(*tour, AID_3_467, QelData(n));
        Request(11);
        EXPECT_EQ(Num(AID_1_467), 99) << n;
        EXPECT_EQ(host.read(*tour, AID_1_468).GetKID(), 702) << n;
    }
    // Kind 702 is second among the product kinds, and the second entry of the code table is 1, so
    // that is the code given back.
    host.Write(*tour, AID_1_468, Kid(702));
    Request(9);
    EXPECT_EQ(Num(AID_1_454), 1);
}

TEST_F(Tour, ContainerRequests) {
    // A second machine stands in as the container, because the trace records the writes it
    // receives. It is not assigned to tour, so the requests still go to the first machine.
    Element& trunk = Make(0, "trunk");
    host.Write(*tour, AID_2_451, Obj(trunk.object()));
    host.ClearTrace();
    Request(14, Obj(energiser), &other);
    std::vector<std::string> writes;
    for (const auto& l : host.TraceLines())
        if (l.who == "trunk" && l.what.rfind("SetValue(", 0) == 0) writes.push_back(l.what);
    // The requester and the object go in before the action number 6, the same order that Request
    // keeps, since the number is what sets the receiver going.
    EXPECT_THAT(writes, ElementsAre("SetValue(aid:0x301CF, @other player)", "SetValue(aid:0x301E3, @energiser)",
                                    "SetValue(aid:0x301E2, 6)"));
    // Two toggles while no fabrication runs: the container twice, the toggle back where it was.
    host.Write(*tour, AID_2_451, Obj(box));
    for (int i = 0; i < 2; ++i) {
        // Erased in each round so that the 8 found afterwards comes from this request and not from
        // the one before.
        box.attributes.erase(AID_ACTION);
        Request(12);
        EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8);
    }
    EXPECT_EQ(As(*tour).insideToggle.GetDoubleValue(), 0);
    // With a fabrication under way the same request must send the container nothing, so the erased
    // attribute stays absent.
    As(*tour).fabricating = QelData(1.0);
    box.attributes.erase(AID_ACTION);
    Request(12);
    EXPECT_EQ(box.attributes.count(AID_ACTION), 0u);
}

}  // namespace
}  // namespace tour_test
