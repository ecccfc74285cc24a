// The laboratory's recipe codes, its recipe test, its hatches, the fabrication timer and the
// product.
#include "labo_fixture.h"

namespace labo_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Drives the laboratory through its requests and reads the results from its attributes and from
// the host's trace of calls. Tests that loop over cases call Fresh for each one, so that no state
// passes from one case to the next.
class Fabrication : public Lab {
protected:
    Object* tracker = nullptr;
    void SetUp() override { Fresh(); }
    // A new laboratory with its tracker, its recipes, the code 2013 and an empty container.
    void Fresh() {
        if (lab) host.Destroy(*lab);
        // The old contents stay in the box's list of children and are only marked dead, which is
        // why Alive and the counts must look at that flag.
        for (int32_t i : box.children) host.ObjectAt(i)->alive = false;
        lab = &Make();
        tracker = &host.CreateObject("tracker");
        // The product is created under the laboratory's tracker 1, so one has to hang from the
        // laboratory before a run can finish.
        host.SetParent(*tracker, &lab->object());
        Recipes();
        host.Write(*lab, AID_1_454, QelData(2013.0));
        // Drops the calls made by the setup, so that exact expectations on the trace see only the
        // test's own.
        host.ClearTrace();
    }
    // Names count from 1 in each call, as in "ingredient 3 of 502", which lets Alive tell apart
    // elements of one kind.
    void Fill(std::initializer_list<int32_t> kinds) {
        int i = 0;
        for (int32_t k : kinds) Content("ingredient " + std::to_string(++i) + " of " + std::to_string(k), k);
    }
    // Switched on and run by a requester of that level.
    void Run(double requesterLevel) {
        SwitchOn();
        // Set before request 5, because Marche reads the requester's level at the moment of the
        // press.
        player.attributes[AID_1_384] = QelData(requesterLevel);
        Request(5);
    }
    // Asks for both the flag and the pending timer, since either alone could be left over from a
    // run that ended badly.
    bool Fabricating() { return Num(AID_1_436) == 1 && host.pending(*lab, C::kTempoFabrication); }
    std::vector<std::string> Alive() {
        std::vector<std::string> out;
        for (int32_t i : box.children)
            if (host.ObjectAt(i)->alive) out.push_back(host.ObjectAt(i)->name);
        return out;
    }
};

TEST_F(Fabrication, CodesComeInThroughModifAndFromAProduct) {
    host.Write(*lab, AID_3_454, QelData(7.0));
    Request(15);
    EXPECT_EQ(Num(AID_1_454), 7);
    EXPECT_THAT(Named("MODIF"), ElementsAre("MODIF(7, 2013, 0, 1) \u2192 [1]=7"));
    // The two products lead back to their recipes' codes. Salt is an ingredient and no product, so
    // its code becomes 0 instead of keeping the 7 before it.
    for (const auto& [kind, code] : {std::pair{kMedicine, 2013.0}, {kMedicine + 1, 7.0}, {kSalt, 0.0}}) {
        host.Write(*lab, AID_1_468, Kid(kind));
        Request(9);
        EXPECT_EQ(Num(AID_1_454), code) << kind;
    }
}

TEST_F(Fabrication, IngredientsOfACodeAreListedOneByOne) {
    // The old entry of 9 shows that the list is emptied before the four ones are set.
    host.Write(*lab, AID_4_431, qel::test::Pile({QelData(9.0)}));
    Request(10);
    EXPECT_THAT(qel::test::PileNumbers(host.read(*lab, AID_4_431)), ElementsAre(1, 1, 1, 1));
    Request(9);  // measures the table
    // Request 9 has just replaced the current code as well, so the code is put back.
    host.Write(*lab, AID_1_454, QelData(2013.0));
    const struct {
        double n;
        int32_t kind;
    } cases[] = {{1, kStone}, {2, kHerb}, {3.9, kHerb}, {4, kSalt}};
    for (const auto& k : cases) {
        // Blanked for each case: positions 2 and 3 both give the herb, and a kind left from the
        // case before would hide a missing answer.
        host.Write(*lab, AID_1_468, QelData());
        host.Write(*lab, AID_3_467, QelData(k.n));
        Request(11);
        EXPECT_TRUE(host.read(*lab, AID_1_468) == Kid(k.kind)) << k.n;
        EXPECT_EQ(Num(AID_1_467), 1) << k.n;
        EXPECT_EQ(As(*lab).recipeIndex.GetDoubleValue(), 1) << k.n;
    }
    // Just outside both ends of the range, the 33 must survive, because no column is read.
    for (double n : {0.0, 5.0}) {
        host.Write(*lab, AID_1_468, QelData(33.0));
        host.Write(*lab, AID_3_467, QelData(n));
        Request(11);
        EXPECT_EQ(Num(AID_1_468), 33) << n;
    }
}

TEST_F(Fabrication, TheRecipeTestRefusesWithItsTexts) {
    // Each row breaks one condition, in the order in which the test checks them. The laboratory's
    // level is 60, so 39 gives a mean of 49.5, just under the threshold of 50. The 120 of the last
    // row gives 90, which lets the test get as far as the ingredients.
    const struct {
        const char* what;
        double code;
        double requesterLevel;
        std::initializer_list<int32_t> contents;
        const char* text;
    } cases[] = {
        {"code not in the table", 99, 40, {kStone, kHerb, kHerb, kSalt}, "10"},
        {"threshold above the mean", 2013, 39, {kStone, kHerb, kHerb, kSalt}, "11"},
        {"no stone", 2013, 40, {kHerb, kHerb, kSalt}, "9"},
        {"one herb where the recipe takes two", 2013, 40, {kStone, kHerb, kSalt}, "9"},
        {"no salt", 2013, 40, {kStone, kHerb, kHerb}, "9"},
        {"one water where recipe 7 takes two", 7, 120, {kStone, kSalt, kWater}, "9"},
    };
    for (const auto& k : cases) {
        Fresh();
        Fill(k.contents);
        host.Write(*lab, AID_1_454, QelData(k.code));
        Run(k.requesterLevel);
        // Checked before the animations finish: a refusal must set its states at once, without
        // waiting for the movement.
        EXPECT_FALSE(Fabricating()) << k.what;
        EXPECT_THAT(Shown(), ElementsAre(k.text)) << k.what;
        // The ingredients are given back: the run ends, the hatch and the container open.
        EXPECT_EQ(Num(AID_1_466), 0) << k.what;
        EXPECT_EQ(Num(AID_1_476), 1) << k.what;
        EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8) << k.what;
        // This is the second of the hatch's two animations, and the 0 in fifth place sets it apart
        // from a player's opening, which passes 1.
        EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr("STARTANIM(id#35, 0.3, 0, 0.5, 1, 0,"))) << k.what;
        EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr("STARTANIM(id#36, 0.3, 0.5, 1, 1, 0, "))) << "the run switch back";
        // The error sound hangs on the end of the hatch animation, so it can be heard only after
        // the animations are finished.
        host.FinishAll();
        EXPECT_TRUE(ErrorSoundPlayed()) << k.what;
    }
}

TEST_F(Fabrication, AThresholdEqualToTheMeanPassesAndTheStoneNeedOnlyBeThere) {
    // Level 60 and requester 40: a mean of 50, the recipe's threshold. The stone is also a herb here.
    host.Write(*lab, AID_4_418, qel::test::Pile({Kid(kStone), Kid(kSalt)}));
    // Without its third ingredient (the herb) the recipe still fails.
    Fill({kStone, kSalt});
    Run(40);
    EXPECT_FALSE(Fabricating());
    EXPECT_THAT(Shown(), ElementsAre("9"));
    Fresh();
    host.Write(*lab, AID_4_418, qel::test::Pile({Kid(kStone), Kid(kSalt)}));
    // Three elements satisfy four columns: the single stone answers for the stone and for
    // ingredient 2, as Decodage does not add the stone to the other counts.
    Fill({kStone, kHerb, kSalt});
    Run(40);
    EXPECT_TRUE(Fabricating());
    EXPECT_THAT(Shown(), IsEmpty());
    // The base duration of 10 at requester level 40.
    EXPECT_EQ(Num(AID_1_301), 10 * (2 - 0.4));
    EXPECT_TRUE(host.pending(*lab, C::kConso));
    // The fabrication timer starts first and the consumption timer second, both with the same
    // period and without a limit on repeats.
    EXPECT_THAT(Named("STARTLOGIC"), ElementsAre(HasSubstr("STARTLOGIC(id#13, 5000, -1,"),
                                                 HasSubstr("STARTLOGIC(id#9, 5000, -1,")));
}

TEST_F(Fabrication, TheFabricationEndsAtTheFirstTickThatReachesItsTime) {
    // Requester level 100: the base duration of 10; 95: 10.5. Ticks every 5 s, the first starts the clock.
    for (const auto& [level, endingTick] : {std::pair{100.0, 3}, {95.0, 4}, {250.0, 1}}) {
        Fresh();
        Fill({kStone, kHerb, kHerb, kSalt});
        // Gives the run a stone value other than the default, carried by a fifth element that
        // comes after the recipe's own.
        Content("pebble", kStone).attributes[AID_1_431] = QelData(42.0);
        Run(level);
        ASSERT_TRUE(Fabricating()) << level;
        for (int tick = 1; tick < endingTick; ++tick) {
            host.Advance(5000);
            EXPECT_TRUE(Fabricating()) << level << " tick " << tick;
            EXPECT_EQ(Num(AID_1_501), 0);
            EXPECT_EQ(Num(AID_CHRONO), 5.0 * (tick - 1));
        }
        const std::string work1 = host.Describe(As(*lab).workAnim1), work2 = host.Describe(As(*lab).workAnim2);
        // Cleared just before the last tick, so that the exact lists below hold the end of the run
        // and nothing from its start.
        host.ClearTrace();
        host.Advance(5000);
        EXPECT_FALSE(Fabricating()) << level;
        EXPECT_THAT(Named("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(" + work1 + ")"), HasSubstr("STOPANIM(" + work2 + ")")))
            << "the working loops end by their handles";
        EXPECT_EQ(Num(AID_CHRONO), 5.0 * (endingTick - 1)) << "the total, not 0";
        EXPECT_EQ(Num(AID_1_501), 1) << level;
        EXPECT_EQ(Num(AID_1_478), 1) << "the exit hatch opens";
        EXPECT_EQ(Num(AID_1_466), 0);
        // The exit hatch opens without sound (argument 5 is 0, not the 1 of a player's opening),
        // then the run animation finishes.
        const C& l = As(*lab);
        EXPECT_THAT(Named("STARTANIM"),
                    ElementsAre("STARTANIM(id#37, 0.3, 0, 0.5, 1, 0, empty, empty) \u2192 [6]=" + host.Describe(l.exitHatchAnim),
                                "STARTANIM(id#38, 0.3, 0, 0.5, 1, 0, empty, empty) \u2192 [6]=" + host.Describe(l.exitHatchAnim2),
                                HasSubstr("STARTANIM(id#36, 0.3, 0.5, 1, 1, 1, ")))
            << level;
        // Only the fabrication's own timer is stopped; the one for consumption goes on while the
        // laboratory stays on.
        EXPECT_THAT(Named("STOPLOGIC"), ElementsAre("STOPLOGIC(id#13)")) << level;
    }
}

TEST_F(Fabrication, TheProductIsMadeAndOneElementPerIngredientConsumed) {
    // The first three elements are herbs, so that taking the first elements whatever their kind shows.
    // The salt's code is not its type: it matches the recipe by its type alone.
    Fill({kHerb, kHerb, kHerb, kStone});
    // Sets the code apart from the type, so the salt can be consumed only through the type half of
    // Destruction's comparison.
    Content("salt", kSalt).kind2 = 9503;
    // The pebble is a stone by its code alone, its type none of the recipe's.
    Object& pebble = Content("pebble", kStone);
    // The reverse of the salt: the type is foreign and the code remains the stone's, which is
    // enough for TestPierre to take its value.
    pebble.kind = 9501;
    pebble.attributes[AID_1_431] = QelData(42.0);
    Run(100);
    // Ingredient 4 is a stone too, but the pebble comes later in the container and overwrites its
    // value.
    EXPECT_EQ(Num(AID_1_431), 42) << "the last stone in the container gives its value";
    // Three ticks, at which 0, 5 and 10 have elapsed; level 100 needs 10.
    host.Advance(15000);
    ASSERT_EQ(Num(AID_1_501), 1);
    const QelData product = host.read(*lab, AID_1_507);
    Object* made = host.FindObject(product.GetSITID());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, kMedicine);
    EXPECT_EQ(made->parent, tracker->index) << "made under tracker 1";
    EXPECT_EQ(made->attributes[AID_1_431].GetDoubleValue(), 42);
    EXPECT_THAT(Named("CREATE"), ElementsAre(HasSubstr("CREATE(kid:0x259, 71, @tracker, 0, 1, 1, 1, empty)")));
    // The first element of each ingredient, in the container's order: the stone, two herbs, the salt.
    EXPECT_THAT(Alive(), ElementsAre("ingredient 3 of 502", "pebble"));
    // One kill per recipe column. There was no earlier product to clear in this first run.
    EXPECT_EQ(Count("KILL"), 4);
    EXPECT_TRUE(box.attributes[AID_ACTION_ARG1] == QelData(-1, IDT_KID));
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 7) << "the container recounts";
    // The next run first clears the product of this one away, when the world still counts it.
    host.SetAnswer("COUNT", [this](qel::engine::LpiCall& c) {
        int n = 0;
        // COUNT is used in two ways. With an empty first argument it asks whether one element
        // still exists in the world; with a container it counts the living elements of a kind,
        // which the recipe test needs to pass again.
        if (c[0].IsEmpty()) {
            const Object* o = host.FindObject(c[1].GetSITID());
            n = o && o->alive ? 1 : 0;
        } else {
            for (int32_t i : box.children) n += host.ObjectAt(i)->alive && host.ObjectAt(i)->kind == c[1].GetKID();
        }
        c[2] = QelData(static_cast<double>(n));
    });
    host.ClearTrace();
    Fill({kStone, kHerb, kHerb, kSalt});
    host.Write(*lab, AID_1_466, QelData(0.0));
    host.Write(*lab, AID_1_454, QelData(2013.0));
    Request(5);
    // The exact list proves that starting a run kills the old product alone; the ingredients go
    // only when the fabrication ends.
    EXPECT_THAT(Named("KILL"), ElementsAre(HasSubstr("KILL(@created:")));
    EXPECT_TRUE(As(*lab).product == QelData(SITID()));
}

TEST_F(Fabrication, ACreateThatGivesNoElementShowsNoProductAndStillConsumes) {
    Fill({kStone, kHerb, kHerb, kSalt});
    Run(100);
    // Puts an empty identifier in the slot where CREATE returns the product, which is how a failed
    // creation looks to medicament.
    host.SetAnswer("CREATE", [](qel::engine::LpiCall& c) { c[7] = QelData(SITID()); });
    // The laboratory must not go on naming an earlier product as its last one, so a real element
    // is put there to be cleared.
    host.Write(*lab, AID_1_507, Obj(other));  // the product of an earlier run
    host.Advance(15000);
    EXPECT_FALSE(Fabricating());
    EXPECT_EQ(Num(AID_1_501), 0);
    EXPECT_TRUE(host.read(*lab, AID_1_507) == QelData(SITID()));
    EXPECT_EQ(Count("SHOW"), 0);
    EXPECT_EQ(Num(AID_1_466), 0) << "the run animation finishes all the same";
    EXPECT_THAT(Alive(), IsEmpty()) << "the ingredients are consumed all the same";
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 7);
}

TEST_F(Fabrication, TheRecipeTestRunByItsKeyClosesAnOpenExitHatch) {
    Fill({kStone, kHerb, kHerb, kSalt});
    SwitchOn();
    // The hatch is opened by hand and the test run by its key, because a run through Marche would
    // close the hatch first and never reach the branch meant here.
    host.Write(*lab, AID_1_478, QelData(1.0));
    As(*lab).requesterLevel = QelData(100.0);  // as Marche leaves it
    // Taken beforehand, since each animation receives the handle of the one before it and then
    // replaces it.
    const QelData out1 = As(*lab).exitHatchAnim, out2 = As(*lab).exitHatchAnim2;
    host.RunIndex(*lab, C::kTestCodeIngredient);
    EXPECT_TRUE(Fabricating());
    EXPECT_EQ(Num(AID_1_478), 0);
    const auto anims = Named("STARTANIM");
    ASSERT_GE(anims.size(), 2u);
    // The hatch's two animations must come first in the trace, ahead of the two working loops.
    EXPECT_THAT(anims[0], HasSubstr(Anim(37, "0.3, 0.5, 1, 1, 1", out1)));
    EXPECT_THAT(anims[1], HasSubstr(Anim(38, "0.3, 0.5, 1, 1, 1", out2)));
}

TEST_F(Fabrication, ACodeThatLeftTheTableConsumesNothing) {
    Fill({kStone, kHerb, kHerb, kSalt});
    Run(100);
    // If medicament went on without a row, it could take this leftover herb for an ingredient and
    // destroy one.
    host.Write(*lab, AID_1_468, Kid(kHerb));  // what the last query left there
    // The code changes while the fabrication runs, to one that is in no row, so the lookup at the
    // end gives 0.
    host.Write(*lab, AID_1_454, QelData(55.0));
    host.Advance(15000);
    EXPECT_EQ(Num(AID_1_436), 0);
    EXPECT_EQ(Count("CREATE"), 0);
    EXPECT_EQ(Count("KILL"), 0);
    EXPECT_EQ(Alive().size(), 4u);
    // Running is cleared only together with a product lookup that succeeds, so the switch remains
    // on here although the fabrication is over.
    EXPECT_EQ(Num(AID_1_466), 1) << "the run is left as it stood";
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 7) << "the container still recounts";
}

TEST_F(Fabrication, HatchesMoveOnlyWhileOnAndIdle) {
    const struct {
        double on, busy;
        std::vector<std::string> ingredientTexts, exitTexts;
    } refusals[] = {
        {0, 0, {"2"}, {"2"}},
        {1, 1, {"49"}, {"49"}},
        {0, 1, {"2", "49"}, {"2"}},
    };
    for (const auto& k : refusals) {
        host.Write(*lab, AID_1_433, QelData(k.on));
        host.Write(*lab, AID_1_436, QelData(k.busy));
        host.ClearTrace();
        Request(13);
        EXPECT_EQ(Shown(), k.ingredientTexts);
        EXPECT_THAT(Named("STARTANIM"), ElementsAre(AllOf(HasSubstr("STARTANIM(id#34, 0.3, 0, 1, 1, 1, "),
                                                          HasSubstr(", id#5)"))));
        host.ClearTrace();
        Request(14);
        EXPECT_THAT(Named("STARTANIM"), ElementsAre(AllOf(HasSubstr("STARTANIM(id#37, 0.3, 0, 1, 1, 1, "),
                                                          HasSubstr(", id#5)"))));
        EXPECT_EQ(Shown(), k.exitTexts);
        // The trace was cleared before request 14, so this is the whole effect of a refused exit
        // hatch: one swing and one text, with no state changed.
        EXPECT_EQ(host.callNames(lab), (std::vector<std::string>{"STARTANIM", "SHOWOUTPUTENCENTRY"}))
            << "the swing, then the text";
        EXPECT_EQ(Num(AID_1_476), 0);
        EXPECT_EQ(Num(AID_1_478), 0);
    }
    host.Write(*lab, AID_1_433, QelData(1.0));
    host.Write(*lab, AID_1_436, QelData(0.0));
    // The container follows the ingredient hatch only when it is not already where the hatch goes.
    for (const auto& [open, toggles] : {std::pair{0.0, true}, {1.0, false}}) {
        box.attributes[AID_1_433] = QelData(open);
        // Removed so that the presence of the attribute afterwards shows that this request, and no
        // earlier one, asked the container to move.
        box.attributes.erase(AID_ACTION);
        Request(13);
        EXPECT_EQ(Num(AID_1_476), 1);
        EXPECT_EQ(box.attributes.count(AID_ACTION) == 1, toggles) << open;
        // Closes the hatch by hand, so that the next round opens it again and leaves the container
        // out of it.
        host.Write(*lab, AID_1_476, QelData(0.0));
    }
    // The closing direction: hatch and container are both open, so the container must be asked to
    // follow.
    box.attributes[AID_1_433] = QelData(1.0);
    host.Write(*lab, AID_1_476, QelData(1.0));
    box.attributes.erase(AID_ACTION);
    Request(13);
    EXPECT_EQ(Num(AID_1_476), 0);
    EXPECT_EQ(box.attributes[AID_ACTION].GetDoubleValue(), 8);
    host.ClearTrace();
    const QelData closed1 = As(*lab).exitHatchAnim, closed2 = As(*lab).exitHatchAnim2;
    Request(14);
    // Read between the two requests, because the closing animations must be given the handles that
    // the opening ones left.
    const QelData open1 = As(*lab).exitHatchAnim, open2 = As(*lab).exitHatchAnim2;
    Request(14);
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr(Anim(37, "0.3, 0, 0.5, 1, 1", closed1)),
                                                HasSubstr(Anim(38, "0.3, 0, 0.5, 1, 1", closed2)),
                                                HasSubstr(Anim(37, "0.3, 0.5, 1, 1, 1", open1)),
                                                HasSubstr(Anim(38, "0.3, 0.5, 1, 1, 1", open2))));
    EXPECT_EQ(Num(AID_1_478), 0);
}

}  // namespace
}  // namespace labo_test
