// The second laboratory driven through the engine: its frame and limits, its activation and
// particle sort, the recipe test, a run to its end or stopped, and its working effects.
#include "element_test.h"
#include "frame_checks.h"
#include "labo2_fixture.h"
#include "../../pontdeau_log/tests/seed_after_draws.h"

namespace labo2_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Id = qel::lpi::Id;

// Holds the tables to their exact order: 23 script keys from index 0, the attributes as they are
// served, and the engine functions as the module binds them. A change to one of those lists in the
// module needs the same change here.
TEST(Lab2Frame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(
        host, {.module = "labo2_log",
               .kidIndex = 23,
               .tableSize = 30,
               .entryKeys = qel::test::KeysFromIndexZero(23),
               .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_2_293, AID_2_412, AID_2_411, AID_2_240,
                              AID_2_451, AID_2_301, AID_POS_X, AID_POS_Y, AID_POS_Z, AID_1_412, AID_1_358, AID_1_240,
                              AID_1_426, AID_1_492, AID_1_433, AID_1_494, AID_1_501, AID_1_455, AID_1_431, AID_1_97,
                              AID_1_192, AID_1_185, AID_1_184, AID_1_188, AID_1_189, AID_1_190, AID_1_340, AID_1_557,
                              AID_1_696, AID_2_159, AID_2_323, AID_4_484, AID_4_485, AID_4_486, AID_4_487, AID_4_493,
                              AID_PILE_ACTION_KID, AID_PILE_ACTION_VALUE, AID_4_557, AID_4_455, AID_4_129, AID_4_418,
                              AID_4_419, AID_4_420, AID_4_95, AID_4_352, AID_4_467, AID_SAVE_PILE},
               .binding = {Id::ADDPILE, Id::ENUMERATE, Id::GETPILESIZE, Id::ITERMIN, Id::CHECKPILE, Id::SETPILEINDEX,
                           Id::GETTRACKER, Id::STARTANIMTRANSLATE, Id::STARTANIMROTATE, Id::PILEENTRY, Id::GETUSERSID,
                           Id::UPDATEPARENT, Id::STARTANIM, Id::STARTLOGIC, Id::SOUNDSTART, Id::ITER, Id::STOPLOGIC,
                           Id::STOPANIM, Id::SETPESANT, Id::STOPANIMPROC, Id::FXSETPARAM, Id::GETROTATIONANGLE2,
                           Id::CLEANPILE, Id::TYPEOBJET, Id::CREATE, Id::SHOW, Id::SETPARENT, Id::KILL, Id::ARRONDI,
                           Id::STARTANIMTRANSLATE2}});
}

TEST_F(Lab2, LimitsAndDispatchOfTheFrame) {
    C& c = As(*lab);
    // The 3 is a marker. A refused call must leave it standing, which the query for an unlisted
    // attribute below relies on.
    QelData out(3.0);
    ASSERT_TRUE(c.SetMinValue(QelData(AID_1_433, IDT_AID), -5));
    ASSERT_TRUE(c.GetMinValue(QelData(AID_1_433, IDT_AID), out));
    EXPECT_EQ(out.GetDoubleValue(), -5);
    ASSERT_TRUE(c.SetMaxValue(QelData(AID_1_433, IDT_AID), 9));
    ASSERT_TRUE(c.GetMaxValue(QelData(AID_1_433, IDT_AID), out));
    EXPECT_EQ(out.GetDoubleValue(), 9);
    EXPECT_EQ(Num(AID_1_433), 0) << "the value is untouched";
    out = QelData(3.0);
    // AID_OBJECT_PILE is not in the attribute table, so the query is refused and does not write to
    // its output.
    EXPECT_FALSE(c.GetMaxValue(QelData(AID_OBJECT_PILE, IDT_AID), out));
    EXPECT_EQ(out.GetDoubleValue(), 3);
    EXPECT_TRUE(c.SetMinValue(QelData(AID_SAVE_PILE, IDT_AID), 1));
    // No run has begun, so there is no Fx timer to stop and the answer is false.
    EXPECT_FALSE(c.StopLogic(Host::id(C::kFx)));
    EXPECT_FALSE(c.StopLogic(tRef()));
    // Index 23 holds the kind of the laboratory and is not a method, so it cannot be executed.
    EXPECT_FALSE(c.ExecuteMethode(static_cast<uint32_t>(Host::id(C::kKind)), nullptr));
}

TEST_F(Lab2, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*lab));
}

TEST_F(Lab2, TheErrorSoundPlaysItsOwnSoundForTheLocalPlayerAlone) {
    C& c = As(*lab);
    for (const bool local : {true, false}) {
        // The number 4 is no user, so the second pass stands for a request by somebody other than
        // the local player.
        c.actionArg2Value = local ? c.localUser : QelData(4.0);
        host.ClearTrace();
        host.RunIndex(*lab, C::kSoundError);
        if (local)
            EXPECT_THAT(host.callArgsOf(*lab, "SOUNDSTART"),
                        ElementsAre(qel::test::Like("SOUNDSTART(id#26, 50, 50, 100, 0, %)")));
        else
            EXPECT_THAT(host.callArgsOf(*lab, "SOUNDSTART"), IsEmpty());
    }
}

// ---------------------------------------------------------------- activation

TEST_F(Lab2, ActivationBuildsItsTablesAndSetsTheTrackerTurning) {
    // A laboratory without particle systems is enough here, since only the tables and the tracker
    // are looked at.
    lab = &Make({}, "fresh");
    C& c = As(*lab);
    std::vector<int32_t> keys;
    for (int32_t i = 1; i <= c.pileActionKid.PileSize(); ++i) keys.push_back(c.pileActionKid.PileAt(i)->GetKID());
    // Prendre, Analyser and Marche, in the order of their action numbers, although the activation
    // adds them the other way round.
    EXPECT_THAT(keys, ElementsAre(Host::id(1), Host::id(2), Host::id(8)));
    EXPECT_EQ(c.pileActionValue.PileAt(1)->GetDoubleValue(), 400);
    EXPECT_EQ(c.pileActionValue.PileAt(2)->GetDoubleValue(), 2000);
    // Marche has no value, but its empty entry keeps this pile as long as the pile of keys.
    EXPECT_TRUE(c.pileActionValue.PileAt(3)->IsEmpty());
    EXPECT_THAT(qel::test::PileNumbers(c.savePile), ElementsAre(0));
    // The analyser row was added second and stands first, with action 2. The row for no object
    // follows with action 1.
    EXPECT_THAT(qel::test::PileNumbers(c.rowAction), ElementsAre(2, 1));
    EXPECT_EQ(c.rowObjectKind.PileAt(1)->GetKID(), Host::id(24));
    EXPECT_TRUE(*c.rowObjectKind.PileAt(2) == QelData(SITID()));
    // Both rows are for the object as a whole: no model part, as the engine reads them.
    for (const int32_t aid : {AID_4_484, AID_4_485, AID_4_486}) {
        const QelData part = host.read(*lab, aid);
        ASSERT_EQ(part.PileSize(), 2) << aid;
        EXPECT_TRUE(part.PileAt(1)->IsEmpty() && part.PileAt(2)->IsEmpty()) << aid;
    }
    EXPECT_TRUE(c.tracker == Obj(*tracker));
    // Writing 3 runs Marche, 1 Prendre.
    c.actionKey = QelData();
    // actionKey was emptied just before, so the key found in it afterwards can only come from this
    // write.
    host.Write(*lab, AID_ACTION, QelData(3.0));
    EXPECT_EQ(c.actionKey.GetKID(), Host::id(C::kMarche));
    host.Write(*lab, AID_ACTION, QelData(1.0));
    EXPECT_EQ(c.actionKey.GetKID(), Host::id(C::kPrendre));
}

TEST_F(Lab2, ParticleSystemsAreFiledByTheirOrder) {
    // Seven orders, seven slots, each served under its own attribute.
    std::vector<std::string> served;
    for (const int32_t aid : {AID_1_97, AID_1_192, AID_1_185, AID_1_184, AID_1_188, AID_1_189, AID_1_190})
        served.push_back(host.Describe(host.read(*lab, aid)));
    EXPECT_THAT(served, ElementsAre("@lab2 particles 1", "@lab2 particles 2", "@lab2 particles 3", "@lab2 particles 4",
                                    "@lab2 particles 5", "@lab2 particles 6", "@lab2 particles 7"));
    // The first and fourth systems share order 3, the second has order 1 and the third has order
    // 9, for which there is no slot. Slots 1 and 3 get filled and slot 2 stays empty.
    lab = &Make({3, 1, 9, 3}, "sorted");
    C& c = As(*lab);
    EXPECT_THAT(host.Describe(c.particle1), "@sorted particles 2");
    EXPECT_THAT(host.Describe(c.particle3), "@sorted particles 4") << "of two with one order, the one placed second";
    EXPECT_TRUE(c.particle2.IsEmpty());
    // Sorting blanks the entries but does not remove them: four systems leave four blank entries.
    for (int32_t i = 1; i <= c.particles.PileSize(); ++i) EXPECT_TRUE(*c.particles.PileAt(i) == QelData(SITID())) << i;
    EXPECT_EQ(c.particles.PileSize(), 4);
    // One pass per particle system, however much room the engine reports for the pile.
    host.SetAnswer("GETPILESIZE", [](qel::engine::LpiCall& call) {
        // Reports room for 8 beside the true number of entries. A loop that took the wrong field
        // would make eight passes instead of two.
        call[1] = QelData(8.0);
        call[2] = QelData(static_cast<double>(call[0].PileSize()));
    });
    Element& roomy = Make({2, 1}, "roomy");
    EXPECT_EQ(As(roomy).pileCount.GetDoubleValue(), 2);
    EXPECT_EQ(As(roomy).pileCountAux.GetDoubleValue(), 8);
    // The index starts at 1 and has gone one past the last entry when the loop ends, so 3 proves
    // two passes.
    EXPECT_EQ(As(roomy).loopIndex.GetDoubleValue(), 3) << "two passes";
    EXPECT_THAT(host.Describe(As(roomy).particle2), "@roomy particles 1");
    host.ClearAnswer("GETPILESIZE");
    // No particle systems: the loop does not run.
    Element& bare = Make({}, "bare");
    EXPECT_TRUE(As(bare).particle1.IsEmpty());
    EXPECT_EQ(As(bare).particles.PileSize(), 0);
}

TEST_F(Lab2, SavingAndLoadingTheRecipeAndAnInterruptedRun) {
    C& c = As(*lab);
    // 4 is an arbitrary index. It is saved and then wiped from the member, so that after the load
    // it can only have come from savePile.
    c.recipeIndex = QelData(4.0);
    c.OnSave(nullptr);
    c.recipeIndex = QelData();
    host.Write(*lab, AID_1_433, QelData(1.0));
    // Allows the same element to be activated a second time, which stands for loading a saved
    // game.
    lab->logic()->ResetActivation();
    host.ClearTrace();
    // Runs the loading step without LogicActivate. Had that run again, a new 0 would stand in
    // front of the saved 4 and be read as the recipe.
    host.Activate(*lab, 2);
    EXPECT_EQ(c.recipeIndex.GetDoubleValue(), 4);
    // Index 25 is the working animation and index 16 sortieFabrication, given as the method to run
    // at its end. The replayed run has no timer of its own, as the next check shows.
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#25, 1, 0, 1, 0, 1, empty, id#16)")));
    EXPECT_THAT(Named("STARTLOGIC"), IsEmpty());
    EXPECT_TRUE(host.read(*lab, AID_1_494) == Obj(*tracker));
    // An empty flag counts as not running, so this load takes the other path and starts
    // openInside, index 15, after 1000 ms.
    host.Write(*lab, AID_1_433, QelData());
    lab->logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(*lab, 2);
    EXPECT_THAT(Named("STARTANIM"), IsEmpty());
    EXPECT_THAT(Named("STARTLOGIC"), ElementsAre(HasSubstr("STARTLOGIC(id#15, 1000, -1,")));
}

TEST_F(Lab2, OpenInsideOpensAClosedContainerAndSetsTheLaboratoryIdle) {
    for (const auto& [open, asked] : {std::pair{0.0, true}, {1.0, false}}) {
        box.attributes[AID_1_433] = QelData(open);
        // The entry is removed so that its presence after the call proves a new request, not one
        // left by the pass before.
        box.attributes.erase(AID_ACTION);
        host.Write(*lab, AID_1_433, QelData(1.0));
        As(*lab).openInside(nullptr);
        EXPECT_EQ(box.attributes.count(AID_ACTION) == 1, asked);
        EXPECT_EQ(Num(AID_1_433), 0);
    }
}

// ---------------------------------------------------------------- recipe test

TEST_F(Lab2, TheRecipeTestResults) {
    // Every case gives the contents, the expected result and recipe, and the codes CHECKPILE was
    // asked for. The last list also shows where the search ended: it stays empty when no formula
    // fits or the count is wrong.
    const struct {
        const char* what;
        int32_t formula;
        std::vector<int32_t> codes;
        double result, recipe;
        std::vector<std::string> sought;  // the recipe's codes looked for, in order
    } cases[] = {
        {"recipe 2, in any order", 11, {24, 21, 21}, 1, 2, {"21", "21", "24"}},
        {"recipe 1", 10, {23, 21, 22}, 1, 1, {"21", "22", "23"}},
        {"one code fills two fields", 11, {21, 24, 30}, 1, 2, {"21", "21", "24"}},
        {"recipe 1 short of its second: the search stops there", 10, {21, 30, 23}, 0, -1, {"21", "22"}},
        {"no recipe", 12, {21, 22, 23}, 0, -1, {}},
        {"four ingredients", 10, {21, 22, 23, 23}, 2, -1, {}},
        {"two ingredients", 10, {21, 22}, 2, -1, {}},
    };
    for (const auto& k : cases) {
        // Earlier contents are marked dead instead of removed, and the iteration passes over them,
        // so each case sees only its own objects.
        for (int32_t i : box.children) host.ObjectAt(i)->alive = false;
        Put("formula", kFormula, k.formula).attributes[AID_1_431] = QelData(5.0);
        int i = 0;
        for (int32_t code : k.codes) Put("ingredient " + std::to_string(++i), 7, code);
        // No recipe has index -1, so finding it afterwards proves that a test without a match
        // leaves recipeIndex alone.
        As(*lab).recipeIndex = QelData(-1.0);
        host.ClearTrace();
        EXPECT_EQ(Test(), k.result) << k.what;
        EXPECT_EQ(As(*lab).recipeIndex.GetDoubleValue(), k.recipe) << k.what;
        // The formula's value is taken in every case, even when the contents are refused, since
        // farfouille stores it before anything is judged.
        EXPECT_EQ(Num(AID_1_431), 5) << k.what;
        std::vector<std::string> sought;
        for (const std::string& c : host.callArgsOf(*lab, "CHECKPILE")) {
            // Skips past the printed pile and the argument 3. What stands between there and the
            // next comma is the code looked for.
            const size_t at = c.find("], 3, ") + 6;
            sought.push_back(c.substr(at, c.find(',', at) - at));
        }
        EXPECT_EQ(sought, k.sought) << k.what;
    }
    // The contents are counted by their entries, not by the room an engine reports for the pile.
    host.SetAnswer("GETPILESIZE", [](qel::engine::LpiCall& c) {
        // With the room of 8 taken for the count, three ingredients would be refused with 2 rather
        // than matched.
        c[1] = QelData(8.0);
        c[2] = QelData(static_cast<double>(c[0].PileSize()));
    });
    for (int32_t i : box.children) host.ObjectAt(i)->alive = false;
    Put("formula", kFormula, 10).attributes[AID_1_431] = QelData(5.0);
    for (int32_t code : {23, 21, 22}) Put("ingredient", 7, code);
    EXPECT_EQ(Test(), 1);
    EXPECT_EQ(As(*lab).recipeIndex.GetDoubleValue(), 1);
    host.ClearAnswer("GETPILESIZE");
    // No formula object, and an empty recipe table.
    for (int32_t i : box.children) host.ObjectAt(i)->alive = false;
    for (int32_t code : {21, 22, 23}) Put("ingredient", 7, code);
    EXPECT_EQ(Test(), 2);
    // The 5 of the previous contents is gone: the value is reset before the search, and no formula
    // object came to set it.
    EXPECT_EQ(Num(AID_1_431), 0);
    Put("formula", kFormula, 10);
    // The first ingredient column gives the number of recipes. Emptied, it leaves nothing to loop
    // over, so valid contents end with 0 and not with 2.
    host.Write(*lab, AID_4_418, qel::test::Pile({}));
    EXPECT_EQ(Test(), 0);
}

TEST_F(Lab2, TheFormulaVisitedLastAndNeverTheContainerItself) {
    Fill(12, {21, 24, 21});
    // Formula 12 fits no recipe and formula 11 fits the second one. The result 1 and the value 8
    // show that the object visited last replaces both the code and the value.
    Put("second formula", kFormula, 11).attributes[AID_1_431] = QelData(8.0);
    EXPECT_EQ(Test(), 1);
    EXPECT_EQ(As(*lab).recipeIndex.GetDoubleValue(), 2);
    EXPECT_EQ(Num(AID_1_431), 8);
    // The second formula object is not among the ingredients, so the count stays at three.
    EXPECT_THAT(qel::test::PileNumbers(As(*lab).ingredientCodes), ElementsAre(21, 24, 21));
    // The container itself, should the iteration hand it over, and a run without an element.
    _UNIPARAM itself(1);
    itself.values[0] = Obj(box);
    host.ClearTrace();
    _UNIPARAM none(0);
    EXPECT_TRUE(As(*lab).farfouille(&itself));
    EXPECT_TRUE(As(*lab).farfouille(nullptr));
    EXPECT_TRUE(As(*lab).farfouille(&none));
    // The search keeps the element handed first; a run handed none keeps what it had.
    Object& held = host.CreateObject("held");
    As(*lab).foundObject = Obj(held);
    EXPECT_TRUE(As(*lab).chercheObj(nullptr));
    EXPECT_TRUE(As(*lab).chercheObj(&none));
    EXPECT_TRUE(As(*lab).foundObject == Obj(held));
    _UNIPARAM two(2);
    two.values[0] = Obj(box);
    // Two arguments tell the first from the last: chercheObj must keep the container in slot 0 and
    // ignore the object in slot 1.
    two.values[1] = Obj(held);
    EXPECT_TRUE(As(*lab).chercheObj(&two));
    EXPECT_TRUE(As(*lab).foundObject == Obj(box));
    // Still the three codes of the test above: none of the farfouille runs added the container or
    // an empty entry.
    EXPECT_EQ(As(*lab).ingredientCodes.PileSize(), 3);
    EXPECT_THAT(host.calls(lab), IsEmpty());
    // A kill run handed the container itself leaves it be; one handed no element, as the engine
    // may run it.
    EXPECT_TRUE(As(*lab).killIngredient(&itself));
    EXPECT_TRUE(box.alive);
    EXPECT_TRUE(As(*lab).killIngredient(nullptr));
    EXPECT_TRUE(As(*lab).killIngredient(&none));
    EXPECT_THAT(host.callArgs(lab), ElementsAre("SETPARENT(empty, @lab2 tracker)", "KILL(empty)",
                                                "SETPARENT(empty, @lab2 tracker)", "KILL(empty)"));
    // An ingredient goes onto the tracker and is killed; what KILL gives back goes back into the run's slot.
    Object& spent = Put("spent", 7, 21);
    // Makes KILL give back an empty value, so that the copy into the run's slot can be seen.
    host.SetAnswer("KILL", [](qel::engine::LpiCall& c) { c[0] = QelData(); });
    _UNIPARAM one(1);
    one.values[0] = Obj(spent);
    host.ClearTrace();
    EXPECT_TRUE(As(*lab).killIngredient(&one));
    // The move to the tracker comes before the kill and uses ownTracker, which was fetched at
    // loading.
    EXPECT_THAT(Named("SETPARENT"), ElementsAre("SETPARENT(@spent, @lab2 tracker)"));
    EXPECT_THAT(Named("KILL"), ElementsAre("KILL(@spent) \u2192 [0]=empty"));
    EXPECT_TRUE(one.values[0].IsEmpty());
    host.ClearAnswer("KILL");
}

// ---------------------------------------------------------------- a run

class Run2 : public Lab2 {
protected:
    void SetUp() override {
        Lab2::SetUp();
        // These contents fit recipe 1, so a run by a requester of level 30 or more succeeds unless
        // a test changes them.
        Fill(10, {21, 22, 23});
    }
    bool Pending(int32_t index) { return host.pending(*lab, index); }
    long Products() {
        long n = 0;
        // Created objects have names that begin with "created:", and rfind from position 0 tests
        // just that beginning. The count includes products that are no longer alive, so a second
        // product could not go unnoticed.
        for (int32_t i = 1; const Object* x = host.ObjectAt(i); ++i) n += x->name.rfind("created:", 0) == 0;
        return n;
    }
};

TEST_F(Run2, ASuccessfulRunFromStartToTheClosedHatch) {
    Run(30);  // exactly the recipe's threshold
    EXPECT_EQ(Num(AID_1_501), 2);
    EXPECT_EQ(Num(AID_1_433), 1);
    EXPECT_EQ(Num(AID_1_557), 1);
    // The container's flag was 1, so it gets the toggle. This container has no logic of its own,
    // and its flag therefore stays as it is.
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8) << "the container closes";
    EXPECT_THAT(Rates(), ElementsAre("1:120000"));
    EXPECT_THAT(Named("SETPESANT"), ElementsAre("SETPESANT(@lab2, 0)"));
    host.ClearTrace();
    // Stopping one millisecond short and then taking the last one pins the delay of Fx to exactly
    // 1000 ms.
    host.Advance(999);
    EXPECT_EQ(Num(AID_1_557), 1);
    EXPECT_THAT(Named("STARTANIM"), IsEmpty());
    host.Advance(1);  // Fx
    EXPECT_EQ(Num(AID_1_557), 0);
    EXPECT_THAT(Rates(), ElementsAre("1:0", "2:30000", "3:80000", "4:80000", "5:100000"));
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#25, 1, 0, 1, 0, 1, empty, id#16)")));
    // The 5 seconds that the fixture set, in milliseconds, for sortieFabrication at index 16.
    EXPECT_THAT(Named("STARTLOGIC"), Contains(HasSubstr("STARTLOGIC(id#16, 5000, -1,")));
    EXPECT_THAT(Named("STARTANIMROTATE"), ElementsAre(HasSubstr("STARTANIMROTATE(@lab2, 1, 0, 0, 2, 1, 0.1, 9, -1,")));
    EXPECT_EQ(Named("STARTANIMTRANSLATE2").size(), 1u) << "a jolt at every try with a chance of 100";
    Object& held = host.CreateObject("taken product");
    host.ClearTrace();
    host.Advance(4999);
    EXPECT_EQ(Products(), 0);
    // The handles are read while the work still runs, because stopping may overwrite them. The
    // checks after the end compare against these copies.
    const std::string machine = host.Describe(As(*lab).machineAnim), jolt = host.Describe(As(*lab).translateHandle),
                      wobble = host.Describe(As(*lab).rotateHandle);
    host.Advance(1);  // sortieFabrication
    const int64_t out = host.Now();
    // The work stops its animation, its jolt and its wobble by their handles.
    for (const std::string& stop : {"STOPANIM(" + machine + ")", "STOPANIMPROC(@lab2, 9, " + jolt + ")",
                                    "STOPANIMPROC(@lab2, 1, " + wobble + ")"})
        EXPECT_THAT(host.callArgs(lab), Contains(stop));
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_EQ(Products(), 1);
    // 0x385 is 901, the model in row 1 of the table, and 61 is the identifier from the same row.
    EXPECT_THAT(Named("CREATE"), ElementsAre(HasSubstr("CREATE(kid:0x385, 61, @lab2, 1, 1, 0, 1,")));
    EXPECT_THAT(Alive(), IsEmpty()) << "the ingredients are destroyed";
    // A regular end puts the working particles out first, then sets the burst, and lights the
    // success particles last.
    EXPECT_THAT(Rates(), ElementsAre("2:0", "3:0", "4:0", "5:0", "1:100000", "6:40000"));
    EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr("STARTANIM(id#29, 0.2, 0, 0.5, 1, 1,")));
    host.SetParent(held, tracker);  // tracker 1 holds something: the hatch waits
    host.ClearTrace();
    // StopFx falls due here and turns the object back upright. Nothing turned it in this engine,
    // so the angle is 0.
    host.Advance(1000);
    EXPECT_THAT(Named("STARTANIMROTATE"), ElementsAre(HasSubstr("STARTANIMROTATE(@lab2, 1, 0, 0, 0, 1, 0.1, 1, 1,")));
    // Now 3000 ms after the end of the work. The check at 2000 ms found the tracker occupied and
    // left its timer running.
    host.Advance(2000);
    EXPECT_TRUE(Pending(C::kFermeTrappeReussite));
    host.SetParent(held, nullptr);
    host.ClearTrace();
    // Reaches 5000 ms after the end of the work. The next check falls at 4000 ms, finds the
    // tracker empty and closes the hatch. Only that run is listed below because the trace was
    // cleared after the first one.
    host.Advance(2000);
    EXPECT_FALSE(Pending(C::kFermeTrappeReussite));
    EXPECT_THAT(host.runTimes(*lab, C::kFermeTrappeReussite), ElementsAre(out + 4000)) << "every 2 s from the end of the work";
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#29, 0.2, 0.5, 1, 1, 1,")));
    EXPECT_THAT(Rates(), ElementsAre("6:0"));
}

TEST_F(Run2, ARequesterBelowTheThresholdStartsNothing) {
    // Just under the 30 of recipe 1, while the run before this one starts at exactly 30.
    Run(29.9);
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_EQ(Num(AID_1_557), 0);
    EXPECT_THAT(Named("FXSETPARAM"), IsEmpty());
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8) << "the container was already asked to close";
}

TEST_F(Run2, FailedRunsEndWithTheFailureParticles) {
    // Formula 12 fits no recipe and must end with outcome 1. The -1 stands for a single ingredient
    // without a formula object, which must end with outcome 3.
    for (const auto& [formula, outcome] : {std::pair{12, 1.0}, {-1, 3.0}}) {
        for (int32_t i : box.children) host.ObjectAt(i)->alive = false;
        if (formula > 0) Fill(formula, {21, 22, 23});
        else Put("lone", 7, 21);
        host.Advance(3000);  // a StopFx still due from an earlier run
        const int64_t start = host.Now();
        Run();
        EXPECT_EQ(Num(AID_1_501), outcome);
        // One second for the start and five for the work, so the end of the run falls on the last
        // millisecond.
        host.Advance(6000);
        EXPECT_EQ(Products(), 0);
        EXPECT_FALSE(Alive().empty()) << "the contents stay";
        EXPECT_THAT(Rates(), Contains("7:40000"));
        EXPECT_THAT(host.callArgsOf(*lab, "STARTLOGIC"),
                    Contains(qel::test::Like("STARTLOGIC(id#" + std::to_string(C::kFermeTrappeEchec) + ", 4000, -1, %)")));
        host.ClearTrace();
        // The failure hatch closes after a single wait of 4000 ms and does not look at the
        // tracker, unlike the one after a success.
        host.Advance(4000);
        EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#29, 0.2, 0.5, 1, 1, 1,")));
        // The hatch closes last: its swing, its own timer stopped, the failure particles off.
        const auto calls = host.callArgs(lab);
        ASSERT_GE(calls.size(), 3u);
        EXPECT_THAT(std::vector<std::string>(calls.end() - 3, calls.end()),
                    ElementsAre(qel::test::Like("STARTANIM(id#29, 0.2, 0.5, 1, 1, 1, %, empty)"),
                                "STOPLOGIC(id#" + std::to_string(C::kFermeTrappeEchec) + ")",
                                "FXSETPARAM(@lab2 particles 7, 0, 0, -200, -1, -1)"));
        // 4 s after the end of the 1 s start and the 5 s of work.
        EXPECT_THAT(host.runTimes(*lab, C::kFermeTrappeEchec), ElementsAre(start + 10000));
        EXPECT_THAT(Rates(), Contains("7:0"));
    }
}

TEST_F(Run2, AStopCancelsTheEndAndLeavesNoProduct) {
    Run();
    // Takes the run just past Fx: it is working and no longer busy, so the next request is taken
    // as a stop.
    host.Advance(1000);
    host.ClearTrace();
    // Set by hand, because the container has no logic that would follow the toggle. Without it the
    // laboratory would see an open container and not ask it to open.
    box.attributes[AID_1_433] = QelData(0.0);  // the container closed for the run
    box.attributes.erase(AID_ACTION);
    Run();  // during the working phase
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8) << "the container is asked to open again";
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_EQ(Num(AID_1_557), 1);
    EXPECT_FALSE(Pending(C::kSortieFabrication));
    EXPECT_EQ(Products(), 0) << "stopping the working animation does not end the run";
    // A stop sets the burst before it puts out the working particles, the reverse of a regular
    // end, and lights no outcome particles.
    EXPECT_THAT(Rates(), ElementsAre("1:100000", "2:0", "3:0", "4:0", "5:0"));
    host.ClearTrace();
    Run();
    EXPECT_THAT(host.calls(lab), IsEmpty()) << "busy until StopFx";
    host.Advance(999);
    EXPECT_EQ(Num(AID_1_557), 1);
    host.Advance(1);
    EXPECT_EQ(Num(AID_1_557), 0);
    // Goes well past the moment when the cancelled run would have ended, so a timer left behind
    // would show itself as a product.
    host.Advance(10000);
    EXPECT_EQ(Products(), 0);
    // The formula object and its three ingredients, untouched by the stop.
    EXPECT_EQ(Alive().size(), 4u);
}

TEST_F(Run2, TheFabricationTimeEndsTheRunOnce) {
    Run();
    // Covers the start and the whole work. The end of the animation and the timer both lead to
    // sortieFabrication, yet only one product may come of it.
    host.Advance(6000);
    EXPECT_EQ(Products(), 1);
    EXPECT_EQ(Named("CREATE").size(), 1u);
}

TEST_F(Run2, NothingStartsWhileBusyOrWhileTheTrackerHoldsAnElement) {
    host.Write(*lab, AID_1_557, QelData(1.0));
    Run();
    // Busy is asked before the tracker is looked at, so not even GETTRACKER appears.
    EXPECT_THAT(host.calls(lab), IsEmpty());
    host.Write(*lab, AID_1_557, QelData(0.0));
    host.SetParent(host.CreateObject("held"), tracker);
    host.ClearTrace();
    Run();
    // Only the search of the tracker took place: the container was not asked to close and its
    // contents were not tested.
    EXPECT_THAT(host.callNames(lab), ElementsAre("GETTRACKER", "ITER"));
    EXPECT_EQ(Num(AID_1_433), 0);
}

// ---------------------------------------------------------------- working effects

TEST_F(Lab2, JoltsFollowTheirChanceOnlyWhileRunning) {
    // Set directly, so that the jolts can be tried without a whole run.
    host.Write(*lab, AID_1_433, QelData(1.0));
    As(*lab).StartFxTrans(nullptr);
    const auto jolts = Named("STARTANIMTRANSLATE2");
    ASSERT_EQ(jolts.size(), 1u);
    // Index 21 is StartFxTrans itself, given as the method to run at the end of the jolt. That is
    // how one jolt leads to the next try.
    EXPECT_THAT(jolts[0], AllOf(HasSubstr("STARTANIMTRANSLATE2(@lab2, 0, "), HasSubstr(", id#21)")));
    C& c = As(*lab);
    EXPECT_GE(c.fxRepeat.GetDoubleValue(), 10);
    EXPECT_LE(c.fxRepeat.GetDoubleValue(), 60);
    // The repeat count is a whole number between 10 and 60, whatever the draw.
    EXPECT_EQ(c.fxRepeat.GetDoubleValue(), std::round(c.fxRepeat.GetDoubleValue()));
    EXPECT_GE(c.fxDuration.GetDoubleValue(), 0.1);
    EXPECT_LE(c.fxDuration.GetDoubleValue(), 0.2);
    // The rise at both ends of its draw (the chance, the repeat and the duration come first): 1 to 4.
    for (const auto& [draw, rise] : {std::pair{0, 1.0}, {32767, 4.0}}) {
        C::QelRandom().Seed(qel::test::SeedAfterDraws(2, 0, draw));
        c.StartFxTrans(nullptr);
        // A draw of 0 gives the base of 1, and the largest draw, 32767, adds the full span of 3,
        // which gives 4.
        EXPECT_DOUBLE_EQ(c.fxRise.GetDoubleValue(), rise);
    }
    host.Write(*lab, AID_1_340, QelData(-1.0));  // no draw is that low: it tries again in a second
    host.ClearTrace();
    c.StartFxTrans(nullptr);
    EXPECT_THAT(host.calls(lab), ElementsAre("STOPLOGIC(id#21)", HasSubstr("STARTLOGIC(id#21, 1000, -1,")));
    host.Write(*lab, AID_1_433, QelData(0.0));
    host.ClearTrace();
    // The retry timer from the step above comes due, but with running at 0 the script returns
    // before it makes a call.
    host.Advance(1000);
    EXPECT_THAT(host.calls(lab), IsEmpty()) << "not running: not even its own timer is stopped";
    EXPECT_TRUE(host.pending(*lab, C::kStartFxTrans));
}

TEST_F(Lab2, TheLastRotationIsFoldedOnceIntoAQuarterTurn) {
    // An angle above 90 loses 180 and one below -90 gains 180, once only: 100 gives -80, 270 gives
    // 90 and -90.5 gives 89.5. Exactly 90 and -90 stay as they are.
    for (const auto& [measured, turned] : {std::pair{100.0, "-80"}, {-100.0, "80"}, {270.0, "90"}, {45.0, "45"},
                                           {90.0, "90"}, {90.5, "-89.5"}, {-90.0, "-90"}, {-90.5, "89.5"}}) {
        // Argument 6 is where the engine returns the measured angle, so the test can choose it
        // freely.
        host.SetAnswer("GETROTATIONANGLE2", [m = measured](qel::engine::LpiCall& call) { call[6] = QelData(m); });
        host.ClearTrace();
        As(*lab).StopFx(nullptr);
        EXPECT_THAT(Named("GETROTATIONANGLE2"), ElementsAre(HasSubstr("GETROTATIONANGLE2(@lab2, @user, 1, 0, 0, 1,")));
        EXPECT_THAT(Named("STARTANIMROTATE"),
                    ElementsAre(HasSubstr(std::string("STARTANIMROTATE(@lab2, 1, 0, 0, ") + turned + ", 1, 0.1, 1, 1,")));
    }
}

}  // namespace
}  // namespace labo2_test
