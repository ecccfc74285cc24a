// The creature's life cycle as the engine drives it: activation, loading, the action protocol,
// events, quitting, terrain and collisions.
#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "draws.h"
#include "element_test.h"
#include "running.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

// The cast is unchecked, so this is for elements created with the kind of this class.
C& As(qel::engine::Element& e) { return *static_cast<C*>(e.logic()); }
using qel::test::Obj;
// Id gives an identifier as the creature's members hold it and IdText the same one as the trace
// prints it. Both take the index used by the constants of the class.
QelData Id(int32_t index) { return QelData(Host::id(index), IDT_KID); }
std::string IdText(int32_t index) { return "id#" + std::to_string(index); }

// Many tests make a new creature per case in the same host, and earlier ones live on until they
// are quit. Checks on calls therefore name the element, and tests that let time pass or count
// timers quit each creature first.
class animal_log_Life : public ::testing::Test {
protected:
    Host host;

    // A creature of a species, its pace written before activation.
    qel::engine::Element& Creature(double species = 92, double pace = 0, int32_t flags = 7) {
        // The species and the pace are read during activation and loading, so they are written
        // before it. With flags 0 the creature is left inactive, and a test can write more
        // attributes and then activate it itself.
        auto& e = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr" + std::to_string(++made_));
        host.Write(e, aid::AID_2_306, QelData(species));
        host.Write(e, aid::AID_2_344, QelData(pace));
        if (flags) host.Activate(e, flags);
        return e;
    }
    // The calls of one entry point by one element, in order.
    std::vector<std::string> Calls(qel::engine::Element& e, const std::string& name) {
        std::vector<std::string> out;
        // The bracket is part of the match, so a name does not pick up calls of a longer name that
        // begins the same way.
        for (const std::string& c : host.calls(&e))
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    int made_ = 0;
};

// ---- activation

TEST_F(animal_log_Life, SpeciesCodeChoosesTheSpeciesDistanceAndSpeeds) {
    // The fraction of the code is dropped, not rounded: 95.8 runs the species of 95, and 91.9 does
    // not reach 92.
    const struct {
        double code;
        int32_t block;  // 0: no species runs
        double distance, walk, tired, run;
        double parts[3];  // the model part numbers the colouring selects
    } cases[] = {
        {92, C::kGromBlock, 7, 22, 10, 192, {28, 27, 24}},       {93, C::kZedaBlock, 7, 36, 23, 206, {19, 18, 17}},
        {94, C::kRurudizeBlock, 250, 43, 20, 199, {22, 21, 19}}, {95.8, C::kDavudevoBlock, 300, 49, 33, 213, {31, 30, 25}},
        {96, C::kDuraravaruBlock, 250, 44, 33, 213, {22, 21, 18}}, {97, C::kDudivoziBlock, 7, 25, 33, 164, {27, 26, 19}},
        {98, C::kVarurovBlock, 250, 43, 33, 219, {8, 7, 5}},     {99, C::kZidadaBlock, 7, 52, 23, 206, {32, 31, 28}},
        {91.9, 0, 7, 3, 4, 5, {}},                              {100, 0, 7, 3, 4, 5, {}},  // other codes keep the speeds
    };
    for (const auto& k : cases) {
        auto& e = Creature(k.code, 0, 0);
        // The distance and the three speeds get known values first. The rows for 91.9 and 100 show
        // them untouched, and a 7 in the distance column of a species means that the value written
        // here came through.
        host.Write(e, aid::AID_1_111, QelData(7.0));
        As(e).walkSpeed = QelData(3.0);
        As(e).tiredSpeed = QelData(4.0);
        As(e).runSpeed = QelData(5.0);
        host.Activate(e, 7);
        const C& c = As(e);
        EXPECT_EQ(c.AID_1_111.GetDoubleValue(), k.distance) << k.code;
        EXPECT_EQ(c.walkSpeed.GetDoubleValue(), k.walk) << k.code;
        EXPECT_EQ(c.tiredSpeed.GetDoubleValue(), k.tired) << k.code;
        EXPECT_EQ(c.runSpeed.GetDoubleValue(), k.run) << k.code;
        // Without a species the piles stay empty, so there are no entries for the checks below to
        // look at.
        if (!k.block) {
            EXPECT_EQ(c.AID_4_542.PileSize(), 0) << k.code;
            continue;
        }
        EXPECT_EQ(c.AID_4_542.PileSize(), 52) << k.code;
        EXPECT_EQ(c.AID_4_343.PileSize(), 9) << k.code;
        EXPECT_EQ(c.AID_4_578.PileSize(), 6) << k.code;
        EXPECT_THAT(qel::test::PileNumbers(c.AID_4_353), ElementsAre(k.parts[0], k.parts[1], k.parts[2])) << k.code;
        // The pile holds identifiers counted from the start of the species block: entry 16 is item
        // 9 of the block and entry 2 its first item.
        EXPECT_TRUE(C::Entry(c.AID_4_542, 16) == Id(k.block + 9)) << k.code;
        EXPECT_TRUE(C::Entry(c.AID_4_542, 2) == Id(k.block)) << k.code;
        // These entries have no animation in any species. They hold the identifier -1 rather than
        // being left out, so the entries after them keep their numbers.
        for (int32_t dash : {1, 3, 5, 13, 15, 23, 38, 39, 40, 41, 43, 44, 45, 46, 49, 50, 51})
            EXPECT_EQ(C::Entry(c.AID_4_542, dash).GetKID(), -1) << k.code << " entry " << dash;
        // This block has one item fewer. Its entry 32 shares item 12 with entry 21 instead of
        // having item 17, and the later items checked here lie one lower: 21 for 22, 28 for 29, 30
        // for 31.
        const bool shortBlock = k.block == C::kZidadaBlock;
        EXPECT_TRUE(C::Entry(c.AID_4_542, 32) == Id(k.block + (shortBlock ? 12 : 17))) << k.code;
        EXPECT_TRUE(C::Entry(c.AID_4_542, 52) == Id(k.block + (shortBlock ? 21 : 22))) << k.code;
        EXPECT_TRUE(C::Entry(c.AID_4_343, 9) == Id(k.block + (shortBlock ? 28 : 29))) << k.code;
        EXPECT_TRUE(C::Entry(c.AID_4_578, 4) == Id(k.block + (shortBlock ? 30 : 31))) << k.code;
        EXPECT_EQ(C::Entry(c.AID_4_542, 21) == C::Entry(c.AID_4_542, 32), shortBlock) << k.code;
    }
}

TEST_F(animal_log_Life, SpeciesRunTwiceAppendsASecondCopy) {
    auto& e = Creature(99);
    // A species method appends to the piles without emptying them, so the 52 entries of the first
    // species stay in front and the second starts at entry 53.
    host.RunIndex(e, C::kGromActivate);
    const C& c = As(e);
    EXPECT_EQ(c.AID_4_542.PileSize(), 104);
    EXPECT_TRUE(C::Entry(c.AID_4_542, 16) == Id(C::kZidadaBlock + 9));
    // Entry 16 of the second copy is entry 68 of the pile. The part numbers come in threes, so the
    // second copy starts at entry 4 there, with 28.
    EXPECT_TRUE(C::Entry(c.AID_4_542, 52 + 16) == Id(C::kGromBlock + 9));
    EXPECT_EQ(C::Entry(c.AID_4_353, 4).GetDoubleValue(), 28.0);
}

TEST_F(animal_log_Life, ActivationFindsAndMarksThePartnerAndMakesActionOneTheGreeting) {
    auto& e = Creature(92, 0, 0);
    // The creature's own number, 41, is what the partner is marked with, in two attributes.
    host.Write(e, aid::AID_1_293, QelData(41.0));
    auto& other = host.CreateObject("stone", 5);
    auto& partner = host.CreateObject("den", Host::id(C::kPartnerKind));
    // The search runs over what is attached to the creature. The stone comes first and is of
    // another kind, so the search has to go past it.
    host.SetParent(other, &e.object());
    host.SetParent(partner, &e.object());
    host.Activate(e, 7);
    const C& c = As(e);
    EXPECT_TRUE(c.AID_2_451 == Obj(partner));
    EXPECT_EQ(partner.attributes[aid::AID_1_426].GetDoubleValue(), 41.0);
    EXPECT_EQ(partner.attributes[aid::AID_1_492].GetDoubleValue(), 41.0);
    // Action numbers count from 1 into this pile, so its single entry makes action 1 the greeting.
    ASSERT_EQ(c.AID_PILE_ACTION_KID.PileSize(), 1);
    EXPECT_TRUE(C::Entry(c.AID_PILE_ACTION_KID, 1) == Id(C::kBonjour));
    EXPECT_EQ(c.AID_PILE_ACTION_VALUE.PileSize(), 1);
    for (const QelData* pile : {&c.AID_4_484, &c.AID_4_485, &c.AID_4_486, &c.AID_4_493}) {
        // These piles start with one empty entry, which is not the same as an empty pile: the size
        // is 1.
        ASSERT_EQ(pile->PileSize(), 1);
        EXPECT_TRUE(C::Entry(*pile, 1).IsEmpty());
    }
    // The digit pile is an attribute other elements read: every digit in its place.
    EXPECT_THAT(qel::test::PileNumbers(c.AID_4_370),
                ElementsAre(6, 0, 2, 5, 8, 7, 9, 7, 0, 8, 3, 1, 6, 3, 9, 4, 7, 4, 1, 6, 1, 4, 8, 2, 2, 5, 0, 5, 9, 3));
    EXPECT_EQ(C::Entry(c.AID_4_487, 1).GetDoubleValue(), 1.0);
}

TEST_F(animal_log_Life, ActivationRunAgainSearchesAfreshForThePartner) {
    auto& e = Creature(92, 0, 0);
    host.Activate(e, 7);
    // Nothing was attached yet, so the partner is still unknown and the second activation has a
    // reason to search.
    ASSERT_TRUE(C::IsNone(As(e).AID_2_451));
    // Another search left its find behind; the partner search does not start from it.
    auto& stone = host.CreateObject("stone", 5);
    // The find iterator keeps a find it already has. If the search did not clear foundObject
    // first, the stone would be taken for the partner.
    As(e).foundObject = Obj(stone);
    auto& partner = host.CreateObject("den", Host::id(C::kPartnerKind));
    host.SetParent(partner, &e.object());
    // This runs the activation method directly, on a creature that is already active.
    host.RunIndex(e, C::kLogicActivate);
    EXPECT_TRUE(As(e).AID_2_451 == Obj(partner));
    EXPECT_THAT(host.callArgsOf(e, "ITER"), Contains(qel::test::Like("ITER(@" + e.object().name + ", " + IdText(C::kIterFind) + ")")));
}

TEST_F(animal_log_Life, AKnownPartnerIsMarkedWithoutASearch) {
    auto& e = Creature(92, 0, 0);
    // The den has another kind than the partner's and is not attached, so a search could not have
    // found it. The mark it gets proves that the attribute was used.
    auto& partner = host.CreateObject("den", 3);
    host.Write(e, aid::AID_2_451, Obj(partner));
    host.Write(e, aid::AID_1_293, QelData(8.0));
    host.Activate(e, 7);
    EXPECT_THAT(Calls(e, "ITER"), IsEmpty());
    EXPECT_EQ(partner.attributes[aid::AID_1_492].GetDoubleValue(), 8.0);
}

TEST_F(animal_log_Life, ParticleSystemsAreTakenInTheOrderOfTheirNumbers) {
    auto& e = Creature(92, 0, 0);
    qel::engine::Object* systems[3];
    // In order of attachment the numbers are 3, 1, 2, so fx1 comes first, then fx2, then fx0.
    const double numbers[3] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        systems[i] = &host.CreateObject("fx" + std::to_string(i), qel::KID_SYS_PARTICLES);
        systems[i]->attributes[aid::AID_1_293] = QelData(numbers[i]);
        host.SetParent(*systems[i], &e.object());
    }
    host.Activate(e, 7);
    const C& c = As(e);
    EXPECT_TRUE(c.AID_1_192 == Obj(*systems[1]));
    EXPECT_TRUE(c.AID_1_185 == Obj(*systems[2]));
    EXPECT_TRUE(c.AID_1_184 == Obj(*systems[0]));
    // A system that has been taken is replaced by no object, not removed, so the pile keeps its
    // three entries and the positions of the rest do not shift.
    ASSERT_EQ(c.AID_4_557.PileSize(), 3);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_TRUE(C::IsNone(C::Entry(c.AID_4_557, i)));
    // One pass per system: the lowest number left, found in the pile and blanked there.
    using qel::test::Like;
    EXPECT_THAT(host.callArgsOf(e, "ENUMERATE"), ElementsAre(Like("ENUMERATE(@" + e.object().name + ", kid:0x7F000007, empty)")));
    EXPECT_THAT(host.callArgsOf(e, "ITERMIN"), ElementsAre(Like("ITERMIN(*, aid:0x10125, empty)"), Like("ITERMIN(*, aid:0x10125, empty)"),
                                                          Like("ITERMIN(*, aid:0x10125, empty)")));
    EXPECT_THAT(host.callArgsOf(e, "CHECKPILE"),
                ElementsAre(Like("CHECKPILE(*, 3, @fx1, *)"), Like("CHECKPILE(*, 3, @fx2, *)"), Like("CHECKPILE(*, 3, @fx0, *)")));
    // The positions follow the attachment: fx1 lies at 2, fx2 at 3 and fx0 at 1.
    EXPECT_THAT(host.callArgsOf(e, "SETPILEINDEX"), ElementsAre(Like("SETPILEINDEX(*, 2, no-object)"),
                                                               Like("SETPILEINDEX(*, 3, no-object)"), Like("SETPILEINDEX(*, 1, no-object)")));
    // Loading watches the proximity effect and re-parents the dust emitters.
    EXPECT_THAT(host.callArgsOf(e, "WATCH"), ElementsAre(qel::test::Like("WATCH(@" + e.object().name + ", @fx1, 3, 120, 1)")));
    EXPECT_THAT(host.callArgsOf(e, "UPDATEPARENT"),
                ElementsAre(qel::test::Like("UPDATEPARENT(@fx2)"), qel::test::Like("UPDATEPARENT(@fx0)")));
}

// ---- loading and the mind's timers

TEST_F(animal_log_Life, LoadingStartsTheThreeMindTimersAtThePaceOfTheCreature) {
    // Each delay grows in a straight line with the pace: 13500 + 7500 * pace for the dialogue, 990
    // + 550 * pace for the initiatives and 900 + 500 * pace for the activities. A pace of 0.5
    // gives 17250, 1265 and 1150.
    const struct {
        double pace;
        const char *dialogue, *initiatives, *activities;
    } cases[] = {
        {0, "13500", "990", "900"}, {0.5, "17250", "1265", "1150"}, {1, "21000", "1540", "1400"}, {2, "28500", "2090", "1900"},
    };
    for (const auto& k : cases) {
        auto& e = Creature(92, k.pace);
        const auto starts = Calls(e, "STARTLOGIC");
        // The size is asserted because the lines below index the three starts, which come in a
        // fixed order.
        ASSERT_EQ(starts.size(), 3u);
        EXPECT_THAT(starts[0], HasSubstr("(" + IdText(C::kdialoguemngr) + ", " + k.dialogue + ", -1"));
        EXPECT_THAT(starts[1], HasSubstr("(" + IdText(C::kInitiativeMgr) + ", " + k.initiatives + ", -1"));
        EXPECT_THAT(starts[2], HasSubstr("(" + IdText(C::kActiviteMngr) + ", " + k.activities + ", -1"));
        // With nothing in hand a standing creature takes its rest pose, entry 1 of its animations.
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"), ElementsAre(qel::test::Like("STARTANIM(no-id, 0.4, 0, 1, 1, 3, %, empty)")));
        EXPECT_EQ(As(e).initiativeMinInterval.GetDoubleValue(), 0.5);
        EXPECT_EQ(As(e).activityMinInterval.GetDoubleValue(), 2.0);
    }
}

TEST_F(animal_log_Life, LoadingTwiceLeavesOneTimerPerManager) {
    auto& e = Creature(92, 0);
    // The creature was loaded once by its activation. Clearing the trace leaves the calls of the
    // second load alone to be checked.
    host.ClearTrace();
    host.RunIndex(e, C::kOnLoad);
    // Every mind timer is stopped before anything starts again, the collision watch's too.
    const auto stops = host.callArgsOf(e, "STOPLOGIC");
    // The range below takes the first four stops, so there must be at least that many.
    ASSERT_GE(stops.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(stops.begin(), stops.begin() + 4),
                ElementsAre("STOPLOGIC(" + IdText(C::kdialoguemngr) + ")", "STOPLOGIC(" + IdText(C::kInitiativeMgr) + ")",
                            "STOPLOGIC(" + IdText(C::kActiviteMngr) + ")", "STOPLOGIC(" + IdText(C::kTestCollision) + ")"));
    // A timer that survived from the first load would make this more than three.
    EXPECT_EQ(host.PendingTimerCount(), 3u);
    EXPECT_TRUE(host.TimerPending(e, Host::id(C::kdialoguemngr)));
    EXPECT_TRUE(host.TimerPending(e, Host::id(C::kInitiativeMgr)));
    EXPECT_TRUE(host.TimerPending(e, Host::id(C::kActiviteMngr)));
    host.ClearTrace();
    // At pace 0 the activities are due at 900 ms and the initiatives at 990, and neither is due
    // again before 1800. A second line for either would mean a second timer.
    host.Advance(1000);
    EXPECT_EQ(host.lines("ExecuteMethode(" + IdText(C::kActiviteMngr)).size(), 1u);
    EXPECT_EQ(host.lines("ExecuteMethode(" + IdText(C::kInitiativeMgr)).size(), 1u);
}

TEST_F(animal_log_Life, LoadingPutsTheCreatureBackAsItsAttributesDescribeIt) {
    // The attributes are written before activation, as a saved world would hand them over, and
    // loading then has to work from them.
    auto& e = Creature(92, 0, 0);
    auto& held = host.CreateObject("apple", 4);
    auto& wall = host.CreateObject("wall", 4);
    // This is the object in hand, which loading makes weightless further down.
    host.Write(e, aid::AID_1_101, Obj(held));
    host.Write(e, aid::AID_1_56, QelData(2.0));
    // A wall kept here means that the creature was passing through something, so loading has to
    // start the collision watch again.
    host.Write(e, aid::AID_1_494, Obj(wall));
    host.Write(e, aid::AID_1_153, QelData(1.0));
    // A dialogue under way when the world was saved: loading leaves none of it.
    for (auto [a, v] : std::initializer_list<std::pair<int32_t, double>>{
             {aid::AID_1_437, 3}, {aid::AID_1_52, 2}, {aid::AID_1_440, 4}, {aid::AID_1_441, 5}, {aid::AID_1_525, 6}})
        host.Write(e, a, QelData(v));
    host.Write(e, aid::AID_1_524, Obj(wall));
    host.Write(e, aid::AID_1_439, Obj(wall));
    host.Write(e, aid::AID_1_436, QelData(3.0));  // an activity under way
    host.Write(e, aid::AID_4_439, qel::test::Pile({Obj(wall)}));
    host.Write(e, aid::AID_4_528, qel::test::Pile({QelData(7.0)}));
    host.Advance(4000);  // loaded four seconds into the world's time
    host.Activate(e, 7);
    const C& c = As(e);
    // The rest and the internal evolution count from the load; the creature sits again.
    EXPECT_EQ(c.restStartTime.GetDoubleValue(), 4.0);
    EXPECT_EQ(c.evolutionTime.GetDoubleValue(), 4.0);
    EXPECT_EQ(host.read(e, aid::AID_1_56).GetDoubleValue(), 2.0);
    EXPECT_EQ(c.sitStarted.GetDoubleValue(), 1.0);
    for (int32_t a : {aid::AID_1_437, aid::AID_1_52, aid::AID_1_440, aid::AID_1_441, aid::AID_1_525})
        EXPECT_EQ(host.read(e, a).GetDoubleValue(), 0.0) << a;
    EXPECT_TRUE(C::IsNone(c.AID_1_524));
    EXPECT_TRUE(C::IsNone(c.AID_1_439));
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_4_439.PileSize(), 0);
    EXPECT_EQ(c.AID_4_528.PileSize(), 0);
    // Loading leaves the mind with these starting values, not with zeros. Quitting, by contrast,
    // sets currentInitiative and the step and count members to 0.
    EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), 4.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 9.0);
    EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 55.0);
    EXPECT_EQ(c.iniTempValue3.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 0.0);
    // The hold-in-hand animation is entry 51 of the species pile, which holds none.
    const auto anims = Calls(e, "STARTANIM");
    ASSERT_FALSE(anims.empty());
    EXPECT_THAT(anims[0], HasSubstr("(no-id, 1, 0, 1, 0, 1"));
    EXPECT_THAT(Calls(e, "SETPESANT"), ElementsAre(HasSubstr("(@apple, 0)")));
    // The pose first, then the object held made weightless.
    const std::vector<std::string> names = host.callNames(&e);
    const auto weightless = std::find(names.begin(), names.end(), "SETPESANT");
    // The first condition keeps the step back from running off the front of the list, the second
    // from reading past its end when the call is absent.
    ASSERT_TRUE(weightless != names.begin() && weightless != names.end());
    EXPECT_EQ(*(weightless - 1), "STARTANIM");
    EXPECT_THAT(Calls(e, "SETFANTOME"), ElementsAre(HasSubstr("(@" + e.label() + ", -1, -1, -1, 1)")));
    EXPECT_THAT(Calls(e, "STARTLOGIC"), Contains(HasSubstr("(" + IdText(C::kTestCollision) + ", 1000, -1, empty)")));
    // The creature stands on the ground (y 0): it is not under water.
    EXPECT_EQ(c.AID_1_153.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.playerObject == Obj(host.User()));
}

TEST_F(animal_log_Life, LoadingAgainForgetsACallToThePartnerUnderWay) {
    // The run without a reload is the control. It shows that the partner does get action 9 here,
    // so the 0 after a reload means that the call was forgotten.
    for (bool reload : {false, true}) {
        auto& e = Creature(92, 0, 0);
        auto& partner = host.CreateObject("den", 3);
        host.Write(e, aid::AID_2_451, Obj(partner));
        host.Activate(e, 7);
        // The partner was called at this time; 20 s on without an answer it is called to come.
        As(e).dialogueTime = QelData(host.Now() / 1000.0 + 0.5);
        if (reload) host.RunIndex(e, C::kOnLoad);
        host.Advance(27000);
        EXPECT_EQ(partner.attributes[aid::AID_ACTION].GetDoubleValue(), reload ? 0.0 : 9.0) << reload;
        // The host is shared by both runs, so the timers of this creature must not go on into the
        // next one.
        host.Quit(e);
    }
}

TEST_F(animal_log_Life, LoadingAgainForgetsTheGreetingsCounted) {
    for (bool reload : {false, true}) {
        auto& e = Creature();
        // The value starts at 10, so the 80 after the sixth greeting is a change made by the
        // greeting, and the 10 after a reload shows that none was made.
        host.Write(e, aid::AID_1_327, QelData(10.0));
        for (int i = 0; i < 5; ++i) host.RunIndex(e, C::kBonjour);  // greeted over and over
        // The five greetings already counted are dropped by the load, so the next one counts as
        // the first.
        if (reload) host.RunIndex(e, C::kOnLoad);
        host.RunIndex(e, C::kBonjour);
        // The sixth quick greeting in a row annoys the creature, unless a load came between.
        EXPECT_EQ(As(e).greetingCount.GetDoubleValue(), reload ? 1.0 : 6.0) << reload;
        EXPECT_EQ(As(e).AID_1_327.GetDoubleValue(), reload ? 10.0 : 80.0) << reload;
        host.Quit(e);
    }
}

TEST_F(animal_log_Life, LoadingAboveTheGroundKeepsTheUnderWaterState) {
    // The limit is strict. At 0.5 the state survives the load, while exactly 0 counts as standing
    // on the ground and clears it, as does -3.
    for (double height : {0.5, 0.0, -3.0}) {
        auto& e = Creature(92, 0, 0);
        host.MoveObject(e.object(), 10, height, 20);
        host.Write(e, aid::AID_1_153, QelData(1.0));
        host.Activate(e, 7);
        EXPECT_EQ(As(e).AID_1_153.GetDoubleValue(), height > 0 ? 1.0 : 0.0) << height;
        EXPECT_THAT(host.callArgsOf(e, "GETPOSITION"),
                    ElementsAre(qel::test::Like("GETPOSITION(@" + e.object().name + ", 7, %, %, %)")));
    }
}

// ---- the action protocol

TEST_F(animal_log_Life, ActionNumbersUpToFiveRunThePileAndLargerOnesAreEvents) {
    // The limit of 5 is compared before the fraction is dropped: 2.7 runs entry 2, but 5.5 is
    // already an event and keeps its fraction in eventAction.
    const struct {
        double action;
        bool underWater;  // entry 2 ran
        bool shakeEnd;    // entry 5 ran
        bool event;
    } cases[] = {
        {2, true, false, false}, {2.7, true, false, false}, {5, false, true, false},
        {5.5, false, false, true}, {6, false, false, true}, {4, false, false, false},
    };
    for (const auto& k : cases) {
        auto& e = Creature();
        QelData pile;
        // The pile size tells the three greetings apart: the one appended when three entries are
        // in becomes an identifier with no method behind it. Action 4 then runs nothing, yet the
        // request is still cleared.
        for (int32_t index : {C::kBonjour, C::kIsUnderWater, C::kBonjour, C::kBonjour, C::kStopVibrCam})
            pile.PileAppend(Id(index == C::kBonjour && pile.PileSize() == 3 ? -99 : index));
        host.Write(e, aid::AID_PILE_ACTION_KID, pile);
        auto& source = host.CreateObject("source", 3);
        // The arguments go in before the action number, because writing the number is what starts
        // the action.
        host.Write(e, aid::AID_ACTION_ARG1, Obj(source));
        host.Write(e, aid::AID_ACTION_ARG2, Obj(source));
        host.ClearTrace();
        host.Write(e, aid::AID_ACTION, QelData(k.action));
        const C& c = As(e);
        EXPECT_EQ(c.AID_1_153.GetDoubleValue() == 1.0, k.underWater) << k.action;
        // Entry 5 ends the camera shake, and its call to the camera is the sign that it ran.
        EXPECT_EQ(!Calls(e, "SETCAMVIBRPARAMS").empty(), k.shakeEnd) << k.action;
        EXPECT_EQ(c.eventAction.GetDoubleValue() == k.action, k.event) << k.action;
        EXPECT_EQ(c.AID_ACTION.GetDoubleValue(), 0.0) << k.action;
        // A cleared argument is still of the object type, holding no object, not an empty value.
        EXPECT_TRUE(C::IsNone(c.AID_ACTION_ARG1) && c.AID_ACTION_ARG1.IsObject()) << k.action;
        EXPECT_TRUE(C::IsNone(c.AID_ACTION_ARG2) && c.AID_ACTION_ARG2.IsObject()) << k.action;
    }
}

TEST_F(animal_log_Life, ArgumentsAreClearedBeforeTheActionRuns) {
    auto& e = Creature();
    auto& thing = host.CreateObject("thing", 3);
    auto& place = host.CreateObject("place", 3);
    host.Write(e, aid::AID_ACTION_ARG1, Obj(thing));
    host.Write(e, aid::AID_ACTION_ARG2, Obj(place));
    // The action's method reads the argument attribute back at once.
    host.SetAnswer("SETCAMVIBRPARAMS", [&](qel::engine::LpiCall&) {
        EXPECT_TRUE(C::IsNone(As(e).AID_ACTION_ARG1));
        EXPECT_EQ(As(e).AID_ACTION.GetDoubleValue(), 0.0);
    });
    QelData pile;
    pile.PileAppend(Id(C::kStopVibrCam));
    // This replaces the pile from activation, so action 1 now ends the camera shake instead of
    // greeting.
    host.Write(e, aid::AID_PILE_ACTION_KID, pile);
    host.Write(e, aid::AID_ACTION, QelData(1.0));
    // The checks in the answer count for something only if it was called, which this makes sure
    // of.
    EXPECT_EQ(Calls(e, "SETCAMVIBRPARAMS").size(), 1u);
    // The request's arguments stay in these copies, where a creature built on this one finds them.
    EXPECT_TRUE(As(e).receivedActionArg1 == Obj(thing));
    EXPECT_TRUE(As(e).receivedActionArg2 == Obj(place));
    EXPECT_TRUE(C::IsNone(As(e).AID_ACTION_ARG2));
}

TEST_F(animal_log_Life, FrighteningEventsRaiseFlightAndForceTheFlightNeed) {
    // Strength up to 50 raises flight by half, 50 by 25 and 30 by 15, while 51 and 80 count in
    // full. Event 9 also adds the full strength to the tiredness, 10 + 30 = 40. A fright caused by
    // the user lowers userLevel from 100 to 80, and one by another object leaves it alone.
    const struct {
        int32_t event;
        double strength;
        bool fromUser;
        double flightGain, userLevel, tiredness;
        std::pair<double, double> draw;  // event 8 plays animation 11 below 65
        double animation;
        int32_t bodyItem;   // the whole-body animation played, as an item of the species block; 0: none
        const char* speed;
    } cases[] = {
        {8, 50, false, 25, 100, 10, {64.99, 65}, 11, 11, "0.5"}, {8, 51, false, 51, 100, 10, {65, 65.01}, 0, 0, ""},
        {9, 30, true, 15, 80, 40, {0, 100}, 15, 19, "0.8"},     {9, 80, false, 80, 100, 90, {0, 100}, 15, 19, "0.8"},
    };
    for (const auto& k : cases) {
        auto& e = Creature();
        auto& other = host.CreateObject("other", 3);
        // Who caused the fright is the second argument of the event, and the strength is read from
        // an attribute of that object.
        auto& source = k.fromUser ? host.User() : other;
        source.attributes[aid::AID_1_347] = QelData(k.strength);
        host.Write(e, aid::AID_1_362, QelData(10.0));
        host.Write(e, aid::AID_1_445, QelData(100.0));
        host.Write(e, aid::AID_1_346, QelData(10.0));
        host.Write(e, aid::AID_ACTION_ARG2, Obj(source));
        // With the number at 0 beforehand, the row that plays nothing can be told from one that
        // does.
        As(e).globalAnimNumber = QelData(0.0);
        // The seed is set right before the event, so that the event's draw is the one that falls
        // in the range of the row.
        animal_test::SeedFor({k.draw});
        host.ClearTrace();
        host.Write(e, aid::AID_ACTION, QelData(static_cast<double>(k.event)));
        const C& c = As(e);
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), k.animation) << k.event << "/" << k.strength;
        if (k.bodyItem) {
            EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                        ElementsAre(qel::test::Like("STARTANIM(" + IdText(C::kGromBlock + k.bodyItem) + ", " + k.speed +
                                                    ", 0, 1, 1, 0, %, " + IdText(C::kSortieAnimGlobale) + ")")))
                << k.event << "/" << k.strength;
        } else {
            EXPECT_THAT(host.callArgsOf(e, "STARTANIM"), IsEmpty()) << k.event << "/" << k.strength;
        }
        EXPECT_EQ(c.AID_1_362.GetDoubleValue(), 10 + k.flightGain) << k.event << "/" << k.strength;
        EXPECT_EQ(c.AID_1_445.GetDoubleValue(), k.userLevel) << k.event << "/" << k.strength;
        EXPECT_EQ(c.AID_1_346.GetDoubleValue(), k.tiredness) << k.event << "/" << k.strength;
        // The forced initiative is 10 after both events, whatever the strength or the source.
        EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), 10.0) << k.event;
        EXPECT_TRUE(c.eventArgument2 == Obj(source));
    }
}

TEST_F(animal_log_Life, TakingEventActsOnAnObjectWithinItsReach) {
    // The object acts on the creature when its reach is at least the distance of 300 and its level
    // is at least 10. A reach of 299 fails by one, and a level of 9 fails although the reach of
    // 400 is ample.
    const struct {
        double reach, level;
        bool acts;
    } cases[] = {{300, 10, true}, {299, 10, false}, {400, 9, false}};
    for (const auto& k : cases) {
        auto& e = Creature();
        auto& object = host.CreateObject("pear", 3);
        host.MoveObject(object, 300, 0, 0);
        object.attributes[aid::AID_1_455] = QelData(k.level);
        object.attributes[aid::AID_2_432] = QelData(k.reach);
        // This is what the object gives when it is taken: the creature's 1 becomes 8. The object
        // in turn receives action 6.
        object.attributes[aid::AID_2_538] = QelData(7.0);
        host.Write(e, aid::AID_1_346, QelData(1.0));
        host.Write(e, aid::AID_ACTION_ARG1, Obj(object));
        // This write runs the event, so both the object's attributes and the first argument have
        // to be in place by now.
        host.Write(e, aid::AID_ACTION, QelData(10.0));
        EXPECT_EQ(As(e).eventDistance.GetDoubleValue(), 300.0);
        EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"), ElementsAre(qel::test::Like("GETDISTANCE(@" + e.object().name + ", @pear, %)")));
        EXPECT_EQ(As(e).AID_1_346.GetDoubleValue(), k.acts ? 8.0 : 1.0) << k.reach << "/" << k.level;
        EXPECT_EQ(object.attributes[aid::AID_ACTION].GetDoubleValue(), k.acts ? 6.0 : 0.0);
    }
}

TEST_F(animal_log_Life, PassageEventStartsTheCollisionWatch) {
    auto& e = Creature();
    auto& wall = host.CreateObject("wall", 3);
    host.ClearTrace();
    host.Write(e, aid::AID_ACTION_ARG1, Obj(wall));
    host.Write(e, aid::AID_ACTION, QelData(12.0));
    // No watch was running, so there is none to stop. The second passage below stops the first
    // watch before it starts its own.
    EXPECT_THAT(Calls(e, "STOPLOGIC"), IsEmpty());
    EXPECT_TRUE(As(e).AID_1_494 == Obj(wall));
    EXPECT_THAT(Calls(e, "STARTLOGIC"), ElementsAre(HasSubstr("(" + IdText(C::kTestCollision) + ", 1000, -1, empty)")));
    auto& door = host.CreateObject("door", 3);
    host.Write(e, aid::AID_ACTION_ARG1, Obj(door));
    host.Write(e, aid::AID_ACTION, QelData(12.0));
    // The trace has not been cleared since the first passage, so this is the one stop in both.
    EXPECT_THAT(Calls(e, "STOPLOGIC"), ElementsAre(HasSubstr(IdText(C::kTestCollision))));
    EXPECT_TRUE(As(e).AID_1_494 == Obj(door));
}

TEST_F(animal_log_Life, DialogueRequestRestartsTheManagerAtThePaceOfWhoAsks) {
    auto& e = Creature(92, 0);
    auto& other = host.CreateObject("friend", 3);
    // Another creature gets an answer after 1500 ms. The user, or nobody at all, waits the
    // ordinary 13500 of pace 0, and a topic of 0 restarts nothing.
    const struct {
        QelData requester;
        double topic;
        const char* delay;  // null: nothing restarts
    } cases[] = {
        {Obj(other), 2, "1500"}, {Obj(host.User()), 2, "13500"}, {C::NoObject(), 1, "13500"}, {Obj(other), 0, nullptr},
    };
    for (const auto& k : cases) {
        // The topic of the row before is taken away first, and the trace is cleared after that, so
        // the starts counted belong to this row's requester and topic.
        host.Write(e, aid::AID_3_437, QelData(0.0));
        host.ClearTrace();
        host.Write(e, aid::AID_3_438, k.requester);
        host.Write(e, aid::AID_3_437, QelData(k.topic));
        const auto starts = Calls(e, "STARTLOGIC");
        if (!k.delay) {
            EXPECT_THAT(starts, IsEmpty());
            continue;
        }
        // Both writes restart it: the requester's own write finds no topic only the first time.
        ASSERT_FALSE(starts.empty());
        EXPECT_THAT(starts.back(), HasSubstr("(" + IdText(C::kdialoguemngr) + ", " + k.delay + ", -1"));
    }
}

// ---- quitting

TEST_F(animal_log_Life, QuittingStopsWhatRunsAndClearsTheMind) {
    // A script is stopped for posture 2 alone. Travel and hand have a movement handle each, and a
    // handle of 0 means that nothing runs and nothing is stopped.
    const struct {
        double posture, travel, hand;
        size_t scripts, dex;
    } cases[] = {{2, 5, 6, 1, 2}, {1, 0, 0, 0, 0}, {0, 5, 0, 0, 1}};
    for (const auto& k : cases) {
        auto& e = Creature();
        C& c = As(e);
        c.AID_1_56 = QelData(k.posture);
        c.moveHandle = QelData(k.travel);
        // The travel handle stands in two members, yet it is expected to be stopped once, and both
        // members end at 0.
        c.pilotMoveHandle = QelData(k.travel);
        c.handMoveHandle = QelData(k.hand);
        c.AID_1_436 = QelData(3.0);
        c.AID_1_437 = QelData(2.0);
        c.currentInitiative = QelData(4.0);
        c.iniTargetObject = QelData(SITID(1, 1, 1));
        c.iniActionArgument = QelData(SITID(1, 1, 2));
        QelData* cleared[] = {&c.activityMode, &c.activityStep, &c.iniVerbCount, &c.iniTempValue3, &c.iniGoResult,
                              &c.iniActionNumber, &c.iniActGesture, &c.iniVerbStep};
        // With 7 in every member beforehand, a 0 afterwards can only come from quitting.
        for (QelData* m : cleared) *m = QelData(7.0);
        host.ClearTrace();
        host.Quit(e);
        EXPECT_EQ(Calls(e, "STOPANIM").size(), 1u) << k.posture;
        EXPECT_EQ(Calls(e, "STOPSCRIPT").size(), k.scripts) << k.posture;
        std::vector<std::string> dex;
        if (k.travel) dex.push_back("STOPDEX(" + std::to_string(static_cast<int>(k.travel)) + ")");
        if (k.hand) dex.push_back("STOPDEX(" + std::to_string(static_cast<int>(k.hand)) + ")");
        // This holds the list built here against the count in the table, so the two ways of
        // stating the row cannot drift apart.
        ASSERT_EQ(dex.size(), k.dex);
        EXPECT_EQ(host.callArgsOf(e, "STOPDEX"), dex) << k.posture;
        for (QelData* m : cleared) EXPECT_EQ(m->GetDoubleValue(), 0.0);
        EXPECT_TRUE(C::IsNone(c.iniActionArgument) && c.iniActionArgument.IsObject());
        EXPECT_EQ(c.moveHandle.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.handMoveHandle.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.iniSearchRange.GetDoubleValue(), 0.0);
        EXPECT_TRUE(C::IsNone(c.iniTargetObject) && c.iniTargetObject.IsObject());
        // The count is for the whole host, so it also depends on the creatures of the earlier rows
        // having been quit.
        EXPECT_EQ(host.PendingTimerCount(), 0u);
    }
}

TEST_F(animal_log_Life, QuittingStopsEveryAnimationChannel) {
    auto& e = Creature();
    C& c = As(e);
    // The handles are all different, so each stop in the trace shows which channel it belongs to
    // and in what order they go.
    c.attitudeAnimHandle = QelData(3.0);
    c.globalAnimHandle = QelData(4.0);
    c.handsAnimHandle = QelData(5.0);
    c.faceAnimHandle = QelData(6.0);
    c.headAnimHandle = QelData(7.0);
    // The posture's script is stopped when the creature sits, so the posture has to be 2 for
    // handle 8 to appear.
    c.AID_1_56 = QelData(2.0);
    c.postureHandle = QelData(8.0);
    host.ClearTrace();
    host.Quit(e);
    EXPECT_THAT(Calls(e, "STOPANIM"), ElementsAre(HasSubstr("(3)"), HasSubstr("(5)"), HasSubstr("(4)")));
    EXPECT_THAT(Calls(e, "STOPSCRIPT"), ElementsAre(HasSubstr("(8)"), HasSubstr("(6)")));
    for (const QelData* h : {&c.globalAnimHandle, &c.handsAnimHandle, &c.faceAnimHandle, &c.headAnimHandle})
        EXPECT_EQ(h->GetDoubleValue(), 0.0);
}

// ---- terrain and world events

TEST_F(animal_log_Life, UnderWaterFollowsTheSignOfTheEvent) {
    auto& e = Creature();
    // Zero counts as being in the water; a value below zero takes the creature out of it, even
    // -0.5.
    for (double v : {-1.0, 0.0, 2.0, -0.5}) {
        host.RunIndex(e, C::kIsUnderWater, {QelData(v)});
        EXPECT_EQ(As(e).AID_1_153.GetDoubleValue(), v < 0 ? 0.0 : 1.0) << v;
    }
}

// These tests stand the creature on a ground zone, with two dust emitters that each name their own
// feet object. The watches and the contact events speak of the feet, while the colours and puffs
// go to the emitters.
class animal_log_Terrain : public animal_log_Life {
protected:
    qel::engine::Element* e = nullptr;
    qel::engine::Object *dust1 = nullptr, *dust2 = nullptr, *zone = nullptr, *feet1 = nullptr, *feet2 = nullptr;

    void SetUp() override {
        // The creature is made first, because its activation looks for particle systems of its
        // own. The emitters are then written straight into the attributes that would hold them.
        e = &Creature();
        dust1 = &host.CreateObject("dust1", 3);
        dust2 = &host.CreateObject("dust2", 3);
        zone = &host.CreateObject("ground", 3);
        feet1 = &host.CreateObject("feet1", 3);
        feet2 = &host.CreateObject("feet2", 3);
        dust1->attributes[aid::AID_1_358] = Obj(*feet1);
        dust2->attributes[aid::AID_1_358] = Obj(*feet2);
        host.Write(*e, aid::AID_1_185, Obj(*dust1));
        host.Write(*e, aid::AID_1_184, Obj(*dust2));
        host.Write(*e, aid::AID_2_481, Obj(*zone));
    }
    // A new parent whose pile holds `entry` at index 2 and whose own code is `code`; the block
    // names entry `asked` of that pile.
    void NewParent(double entry, double code, double asked = 2) {
        auto& parent = host.CreateObject("parent", 3);
        QelData pile;
        // Entry 1 is a filler, so the value under test lies at entry 2, which is the one asked for
        // unless the test names another.
        pile.PileAppend(QelData(0.0));
        pile.PileAppend(QelData(entry));
        parent.attributes[aid::AID_4_706] = pile;
        parent.attributes[aid::AID_1_706] = QelData(code);
        // The parent is the first argument and the entry asked for the third. The second plays no
        // part in these tests and is left empty.
        host.RunIndex(*e, C::kOnParentChanged, {Obj(parent), QelData(), QelData(asked)});
    }
    std::vector<std::string> Colours(qel::engine::Object& emitter) {
        std::vector<std::string> out;
        // The second argument of the call tells what is set: 1 is the colour and 0 the amount of
        // dust. Matching on it leaves the puffs out.
        for (const std::string& c : Calls(*e, "FXSETPARAM"))
            if (c.find("(@" + emitter.name + ", 1,") != std::string::npos) out.push_back(c);
        return out;
    }
};

TEST_F(animal_log_Terrain, TerrainCodeComesFromThePileOrTheParent) {
    const struct {
        // An entry from 1 to 9 wins over the parent's code, so 2 beats 7. An entry of 0 or 10, or
        // one the pile lacks, gives way to the code, and a code of 12 is out of range as well,
        // which leaves 0.
        double entry, code, terrain, asked;
    } cases[] = {{2, 7, 2, 2}, {10, 3, 3, 2}, {9, 3, 9, 2}, {0, 12, 0, 2}, {0, 4, 4, 2},
                 {3, 6, 6, 5}};  // the last asks an entry the pile lacks
    for (const auto& k : cases) {
        NewParent(k.entry, k.code, k.asked);
        EXPECT_EQ(As(*e).terrainKind.GetDoubleValue(), k.terrain) << k.entry << "/" << k.code;
    }
}

TEST_F(animal_log_Terrain, SwitchingTerrainColoursTheDustAndChangesTheSounds) {
    host.ClearTrace();
    NewParent(3, 0);
    // The colour goes out twice to each emitter on a switch.
    EXPECT_THAT(Colours(*dust1), ElementsAre(HasSubstr("1, 141, 103, 61, -1)"), HasSubstr("1, 141, 103, 61, -1)")));
    EXPECT_EQ(Colours(*dust2).size(), 2u);
    // Three animations carry ground sounds and each has two of them, which makes six changes.
    EXPECT_EQ(Calls(*e, "SOUNDCHANGE").size(), 6u);
    EXPECT_TRUE(As(*e).baseSound1 == Id(C::kTerrainSound3));
    EXPECT_TRUE(As(*e).baseSound2 == Id(C::kTerrainSound3));
    // The dust watches start with the first terrain.
    EXPECT_THAT(Calls(*e, "WATCH"), ElementsAre(HasSubstr("(@feet1, @ground, 0, -1, 1)"),
                                                HasSubstr("(@feet2, @ground, 0, -1, 1)")));
    host.ClearTrace();
    NewParent(3, 0);  // same ground: nothing switches, nothing more to watch
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), IsEmpty());
    EXPECT_THAT(Calls(*e, "WATCH"), IsEmpty());
    NewParent(0, 0);  // no terrain: the watches stop, the look goes back to plain
    EXPECT_THAT(Calls(*e, "WATCH"), ElementsAre(HasSubstr("(@feet1, @ground, 0, -1, 0)"), HasSubstr("(@feet2, @ground, 0, -1, 0)")));
    EXPECT_TRUE(As(*e).baseSound1 == Id(C::kSound1));
    EXPECT_TRUE(As(*e).baseSound2 == Id(C::kSound2));
}

TEST_F(animal_log_Terrain, EachTerrainKindHasItsDustColourAndGroundSounds) {
    // The rows build on each other. Terrain 6 has no look of its own and shows that of 3 because 3
    // comes just before it, so the order must stay.
    const struct {
        double code;
        const char* colour;
        int32_t soundA, soundB;
    } cases[] = {
        {2, "69, 114, 81", C::kTerrainSound2, C::kTerrainSound2}, {4, "128, 128, 128", C::kTerrainSound4, C::kTerrainSound4},
        {5, "0, 0, 0", C::kSound1, C::kSound2},                  {3, "141, 103, 61", C::kTerrainSound3, C::kTerrainSound3},
        {6, "141, 103, 61", C::kTerrainSound3, C::kTerrainSound3},  // a terrain without a look keeps the last one
        {0, "128, 128, 128", C::kSound1, C::kSound2},
    };
    // An animation pile of distinct identifiers, so that each sounding animation shows by its entry.
    QelData animations;
    for (int32_t i = 1; i <= 52; ++i) animations.PileAppend(Id(200 + i));
    host.Write(*e, aid::AID_4_542, animations);
    // A sound change names the sound to replace as well as the new one, so the test follows what
    // is playing now, beginning with the two plain sounds.
    int32_t lastA = C::kSound1, lastB = C::kSound2;
    for (const auto& k : cases) {
        host.ClearTrace();
        // The entry 0 is no terrain, so the parent's own code decides.
        NewParent(0, k.code);
        for (auto* emitter : {dust1, dust2}) {
            const std::string colour = "(@" + emitter->name + ", 1, " + k.colour + ", -1)";
            EXPECT_THAT(Colours(*emitter), ElementsAre(HasSubstr(colour), HasSubstr(colour))) << k.code;
        }
        // The ground sounds of the walk and stand animations, entries 47, 19 and 16.
        std::vector<std::string> sounds;
        // Identifier 200 + entry marks the animation, so entry 47 shows as 247. For each entry the
        // first sound changes before the second.
        for (int32_t entry : {47, 19, 16}) {
            const std::string anim = "SOUNDCHANGE(" + IdText(200 + entry) + ", ";
            sounds.push_back(anim + IdText(lastA) + ", " + IdText(k.soundA) + ")");
            sounds.push_back(anim + IdText(lastB) + ", " + IdText(k.soundB) + ")");
        }
        EXPECT_EQ(host.callArgsOf(*e, "SOUNDCHANGE"), sounds) << k.code;
        lastA = k.soundA;
        lastB = k.soundB;
    }
}

TEST_F(animal_log_Terrain, AParentWithoutTerrainStopsTheDustWatchesEvenWhereTheTerrainStays) {
    NewParent(2, 0);
    // Neither in nor out of the water: the terrain is not updated, yet a bare ground stops the watches.
    host.Write(*e, aid::AID_1_153, QelData(2.0));
    host.ClearTrace();
    NewParent(0, 0);
    EXPECT_EQ(As(*e).terrainKind.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls(*e, "WATCH"), ElementsAre(HasSubstr("(@feet1, @ground, 0, -1, 0)"), HasSubstr("(@feet2, @ground, 0, -1, 0)")));
    host.ClearTrace();
    NewParent(0, 0);  // already stopped
    EXPECT_THAT(Calls(*e, "WATCH"), IsEmpty());
    // The watches follow the parent's terrain and their own running state: they start again here
    // although terrainKind still says 2.
    NewParent(3, 0);
    EXPECT_THAT(Calls(*e, "WATCH"), ElementsAre(HasSubstr("(@feet1, @ground, 0, -1, 1)"), HasSubstr("(@feet2, @ground, 0, -1, 1)")));
    EXPECT_EQ(As(*e).terrainKind.GetDoubleValue(), 2.0);
}

TEST_F(animal_log_Terrain, AFirstTerrainWithoutALookKeepsTheDustColoursTheCreatureStartedWith) {
    host.ClearTrace();
    // Terrain 1 is a terrain, so the watches start, but it has no look. The colour sent is the one
    // the creature started with, 0, 0, 0.
    NewParent(1, 0);
    EXPECT_EQ(As(*e).terrainKind.GetDoubleValue(), 1.0);
    EXPECT_THAT(Calls(*e, "WATCH"), ElementsAre(HasSubstr("(@feet1, @ground, 0, -1, 1)"), HasSubstr("(@feet2, @ground, 0, -1, 1)")));
    EXPECT_THAT(Colours(*dust1), ElementsAre(HasSubstr("1, 0, 0, 0, -1)"), HasSubstr("1, 0, 0, 0, -1)")));
    EXPECT_THAT(Colours(*dust2), ElementsAre(HasSubstr("1, 0, 0, 0, -1)"), HasSubstr("1, 0, 0, 0, -1)")));
}

TEST_F(animal_log_Terrain, UnderWaterTheNewTerrainWaitsForTheCreatureToLeaveTheWater) {
    NewParent(2, 0);
    host.Write(*e, aid::AID_1_153, QelData(1.0));
    host.ClearTrace();
    // The look of the water is put on by the contact event, not by the write of the attribute, and
    // eventFlag remembers that it is on.
    host.RunIndex(*e, C::kOnEvent, {Obj(*feet1), Obj(*zone), QelData(), QelData()});
    EXPECT_THAT(Colours(*dust1), ElementsAre(HasSubstr("1, 128, 255, 255, -1)"), HasSubstr("1, 128, 255, 255, -1)")));
    EXPECT_TRUE(As(*e).baseSound1 == Id(C::kWaterSound));
    EXPECT_EQ(As(*e).eventFlag.GetDoubleValue(), 1.0);
    host.ClearTrace();
    // The new terrain is noted at once, but its colours are held back. The first contact out of
    // the water then brings the look of 3, not that of 2, which was there before the dive.
    NewParent(3, 0);
    EXPECT_THAT(Colours(*dust1), IsEmpty());
    EXPECT_EQ(As(*e).terrainKind.GetDoubleValue(), 3.0);
    host.Write(*e, aid::AID_1_153, QelData(0.0));
    host.RunIndex(*e, C::kOnEvent, {Obj(*dust1), Obj(*zone), QelData(), QelData()});
    EXPECT_THAT(Colours(*dust1), ElementsAre(HasSubstr("1, 141, 103, 61, -1)"), HasSubstr("1, 141, 103, 61, -1)")));
    EXPECT_EQ(As(*e).eventFlag.GetDoubleValue(), 0.0);
}

TEST_F(animal_log_Terrain, ContactWithTheGroundPuffsDustForAFifthOfASecond) {
    NewParent(2, 0);
    host.ClearTrace();
    host.RunIndex(*e, C::kOnEvent, {Obj(*feet2), Obj(*zone), QelData(), QelData()});
    // The puff sets the amount to 10000, and the timer sets it back to 0.
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), ElementsAre(HasSubstr("(@dust2, 0, 10000, -200, -1, -1)")));
    EXPECT_THAT(host.callArgsOf(*e, "STARTLOGIC"), ElementsAre(qel::test::Like("STARTLOGIC(" + IdText(C::kCoupePoussiere2) + ", 200, -1, %)")));
    EXPECT_TRUE(host.TimerPending(*e, Host::id(C::kCoupePoussiere2)));
    host.ClearTrace();
    // Stopping one millisecond short pins the delay at exactly 200.
    host.Advance(199);
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), ElementsAre(HasSubstr("(@dust2, 0, 0, -200, -1, -1)")));
    // The cut is a single event, so its timer must not be left running. Each emitter has its own,
    // and so the two feet can puff without cutting each other short.
    EXPECT_FALSE(host.TimerPending(*e, Host::id(C::kCoupePoussiere2)));
    host.ClearTrace();
    host.RunIndex(*e, C::kOnEvent, {Obj(*feet1), Obj(*zone), QelData(), QelData()});
    EXPECT_THAT(host.callArgsOf(*e, "STARTLOGIC"), ElementsAre(qel::test::Like("STARTLOGIC(" + IdText(C::kCoupePoussiere1) + ", 200, -1, %)")));
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), ElementsAre(HasSubstr("(@dust1, 0, 10000, -200, -1, -1)")));
    host.ClearTrace();
    host.Advance(200);
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), ElementsAre(HasSubstr("(@dust1, 0, 0, -200, -1, -1)")));
    EXPECT_FALSE(host.TimerPending(*e, Host::id(C::kCoupePoussiere1)));
    // With ground effects switched off only the proximity test remains.
    host.Write(*e, aid::AID_1_700, QelData(1.0));
    host.ClearTrace();
    host.RunIndex(*e, C::kOnEvent, {Obj(*feet2), Obj(*zone), QelData(), QelData()});
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), IsEmpty());
}

TEST_F(animal_log_Terrain, NoDustWithoutTerrain) {
    host.ClearTrace();
    // The same contact as in the test before, but no parent has given a terrain yet.
    host.RunIndex(*e, C::kOnEvent, {Obj(*feet1), Obj(*zone), QelData(), QelData()});
    EXPECT_THAT(Calls(*e, "FXSETPARAM"), IsEmpty());
}

TEST_F(animal_log_Terrain, ProximityEventSwitchesTheEffectAtItsThreshold) {
    auto& glow = host.CreateObject("glow", 3);
    host.Write(*e, aid::AID_1_192, Obj(glow));
    // The threshold itself belongs to the far side: 120 turns the effect to 20000 and 119 turns it
    // to 0.
    for (double measure : {120.0, 119.0}) {
        host.ClearTrace();
        host.RunIndex(*e, C::kOnEvent, {Obj(*feet1), Obj(glow), QelData(), QelData(measure)});
        EXPECT_THAT(Calls(*e, "FXSETPARAM"),
                    ElementsAre(HasSubstr(std::string("(@glow, 0, ") + (measure >= 120 ? "20000" : "0") + ", -999, -999, -999)")));
    }
}

// ---- collisions

TEST_F(animal_log_Life, StrongCollisionsOfShockKindsShakeTheCreature) {
    // Kinds 0, 1 and 5 shake the creature above 350, and kinds 2, 3 and 6 do not at any strength
    // tried. From 400 on entry 36 plays, below it 37. The limit is tested before the fraction is
    // dropped: 350.5 is a shock, though the value kept is 350, which alone would be none.
    const struct {
        double kind, strength;
        int32_t entry;  // 0: no shock
        double kept;
    } cases[] = {
        {2, 1000, 0, 1000}, {3, 500, 0, 500},      {0, 350, 0, 350},     {0, 350.5, 37, 350},
        {1, 999.5, 36, 999}, {5, 400, 36, 400},    {5, 399.9, 37, 399},  {6, 800, 0, 800},
    };
    for (const auto& k : cases) {
        auto& e = Creature(92);
        // The handle and the two attributes get known numbers so that they can be recognised among
        // the arguments of STARTDIRE, where the old handle is passed along.
        As(e).animHandle = QelData(901.0);  // a speech long over
        As(e).AID_1_449 = QelData(41.0);
        As(e).AID_1_450 = QelData(42.0);
        host.ClearTrace();
        host.RunIndex(e, C::kOnCollidingWith, {QelData(), QelData(), QelData(k.strength), QelData(k.kind)});
        EXPECT_EQ(As(e).collisionValue.GetDoubleValue(), k.kept) << k.kind << "/" << k.strength;
        const auto anims = Calls(e, "STARTANIM");
        if (!k.entry) {
            EXPECT_THAT(anims, IsEmpty()) << k.kind << "/" << k.strength;
            continue;
        }
        // Entries 36 and 37 of the species pile are items 18 and 19 of its block.
        const int32_t offset = k.entry == 36 ? 18 : 19;
        EXPECT_THAT(anims, ElementsAre(HasSubstr("(" + IdText(C::kGromBlock + offset) + ", 0.5, 0, 1, 1, 0, empty, empty)")));
        EXPECT_THAT(Calls(e, "SETCAMVIBRPARAMS"), ElementsAre(HasSubstr("(20, 50, 0)")));
        EXPECT_THAT(Calls(e, "SOUNDSTART2"), ElementsAre(HasSubstr("(" + IdText(C::kShockSound) + ", 50, 50, 85, 0, 0, 0, empty)")));
        EXPECT_THAT(Calls(e, "STARTDIRE"), ElementsAre(HasSubstr("(\",\", 0, 2, 41, 42, 901, empty, empty)")));
        EXPECT_TRUE(animal_test::Running(host, As(e).animHandle, "STARTDIRE"));  // the speech's handle is kept
        host.ClearTrace();
        // The shake lasts 300 ms. Nothing may touch the camera at 299, and the next millisecond
        // sets all three values to 0 and ends the timer.
        host.Advance(299);
        EXPECT_THAT(Calls(e, "SETCAMVIBRPARAMS"), IsEmpty());
        host.Advance(1);
        EXPECT_THAT(Calls(e, "SETCAMVIBRPARAMS"), ElementsAre(HasSubstr("(0, 0, 0)")));
        EXPECT_FALSE(host.TimerPending(e, Host::id(C::kStopVibrCam)));
        host.Quit(e);
    }
}

TEST_F(animal_log_Life, EveryScriptNeedsASurface) {
    auto& e = Creature();
    As(e).targetObject = Obj(host.User());  // nor does a pocket check forget its target
    // A speech under way: no speech's end may clear its state.
    As(e).AID_1_52 = QelData(1.0);
    As(e).AID_1_437 = QelData(3.0);
    As(e).speechHandle = QelData(9.0);
    // The values set above must come through this call unchanged; a script that did its work
    // without a surface would show in them.
    qel::test::ExpectOwnScriptsNeedASurface(host, As(e));
    EXPECT_TRUE(As(e).targetObject == Obj(host.User()));
    EXPECT_EQ(As(e).speechHandle.GetDoubleValue(), 9);
}

TEST_F(animal_log_Life, ScriptsWithoutASurfaceDoNothing) {
    // This object belongs to no host, so a method that went past its check for a surface would
    // have nothing to work with.
    C lone(nullptr);
    EXPECT_FALSE(lone.LogicActivate(nullptr));
    EXPECT_FALSE(lone.OnLoad(nullptr));
    EXPECT_FALSE(lone.Evenement(nullptr));
    EXPECT_FALSE(lone.Choc(nullptr));
    EXPECT_FALSE(lone.GromActivate(nullptr));
    EXPECT_FALSE(lone.SeTourner(nullptr));
    EXPECT_FALSE(lone.PiloteDex(nullptr));
    // GromActivate would have put 52 entries in this pile, so the size shows that it returned
    // before doing anything.
    EXPECT_EQ(lone.AID_4_542.PileSize(), 0);
    // The ends of the part animations keep their handle and mark.
    const struct {
        // The rows hold pointers to members, so one loop can run each ending on the same object
        // and look at the handle and mark that go with it.
        bool (C::*end)(_UNIPARAM*);
        QelData C::*handle;
        QelData C::*mark;
    } ends[] = {{&C::SortieAnimMains, &C::handsAnimHandle, &C::handsAnimMark},
                {&C::SortieAnimTete, &C::headAnimHandle, &C::headAnimMark},
                {&C::SortieExprVisage, &C::faceAnimHandle, &C::faceAnimMark},
                {&C::SortieAnimGlobale, &C::globalAnimHandle, &C::globalAnimMark}};
    for (const auto& end : ends) {
        // Neither value is 0, so an ending that cleared its handle or mark would be noticed.
        lone.*end.handle = QelData(7.0);
        lone.*end.mark = QelData(8.0);
        EXPECT_FALSE((lone.*end.end)(nullptr));
        EXPECT_EQ((lone.*end.handle).GetDoubleValue(), 7);
        EXPECT_EQ((lone.*end.mark).GetDoubleValue(), 8);
    }
}

}  // namespace
