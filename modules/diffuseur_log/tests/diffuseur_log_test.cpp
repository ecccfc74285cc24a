// The diffuser driven through the engine: its frame and tables, what it collects and how it
// loads charged, and a diffusion with its count, its objects and its effect sequence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "diffuseur_log.h"
#include "element_test.h"
#include "frame_checks.h"
#include "testhost.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using C = Cdiffuseur_log;
using Id = qel::lpi::Id;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

// Runs the diffuser in a simulated host and checks it through its members and the trace of its
// calls. The fixture builds a charged diffuser with a tracker, four emitters and marked objects,
// activates it and clears the trace, so a test sees just what it causes itself. Trigger writes a
// request, and Advance moves the host's clock so that timers fall due at exact milliseconds.
// Random results are pinned by seeding the generator just before the draws of interest.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }

// The expected lists are written out in order rather than taken from the module, so a row moved,
// added or dropped in its tables fails here. The 13 entries take their keys from indexes 0 to 12;
// the kind sits at 13 in a table of 20.
TEST(DiffuserFrame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(
        host, {.module = "diffuseur_log",
               .kidIndex = 13,
               .tableSize = 20,
               .entryKeys = qel::test::KeysFromIndexZero(13),
               .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_2_293, AID_2_159, AID_POS_X, AID_POS_Y,
                              AID_POS_Z, AID_1_358, AID_1_431, AID_1_467, AID_1_494, AID_1_192, AID_1_185, AID_1_184,
                              AID_1_188, AID_1_433, AID_PLAYER, AID_4_493, AID_4_484, AID_4_485, AID_4_486, AID_4_487,
                              AID_PILE_ACTION_KID, AID_PILE_ACTION_VALUE, AID_4_557, AID_OBJECT_PILE},
               .binding = {Id::ADDPILE, Id::GETTRACKER, Id::ENUMERATE, Id::GETPILESIZE, Id::ITERMIN, Id::CHECKPILE,
                           Id::SETPILEINDEX, Id::CLEANPILE, Id::ITER, Id::GETUSERSID, Id::FXSETPARAM, Id::SETFANTOME,
                           Id::WATCH, Id::STARTLOGIC, Id::STARTANIM, Id::PILEENTRY, Id::STOPLOGIC, Id::TYPEOBJET,
                           Id::HIDE, Id::FLOOR, Id::STOPANIM, Id::SOUNDSTART2, Id::STARTANIMSCALE, Id::SOUNDSTOP,
                           Id::STARTANIMROTATE, Id::SHOW, Id::SETPARENT, Id::UPDATEPOSITION, Id::SETPESANT,
                           Id::STARTANIMTRANSLATE2}});
}

// Each attribute is served by its own member: a value written through one reaches that member alone.
TEST(DiffuserFrame, EachAttributeIsItsOwnMember) {
    // A row gives the attribute's position counted from 1, its identifier and the member that must
    // hold its value.
    static const qel::test::AttributeRow<C> rows[] = {
        {1, AID_ACTION, &C::action}, {2, AID_ACTION_ARG2, &C::actionArg2},
        {3, AID_ACTION_ARG1, &C::actionArg1}, {4, AID_2_293, &C::attr2_293},
        {5, AID_2_159, &C::attr2_159}, {6, AID_POS_X, &C::posX},
        {7, AID_POS_Y, &C::posY}, {8, AID_POS_Z, &C::posZ},
        {9, AID_1_358, &C::attr1_358}, {10, AID_1_431, &C::bonusSelector},
        {11, AID_1_467, &C::baseCount}, {12, AID_1_494, &C::ownTracker},
        {13, AID_1_192, &C::emitter1}, {14, AID_1_185, &C::emitter2},
        {15, AID_1_184, &C::emitter3}, {16, AID_1_188, &C::emitter4},
        {17, AID_1_433, &C::charged}, {18, AID_PLAYER, &C::player},
        {19, AID_4_493, &C::rowObjectKind}, {20, AID_4_484, &C::rowPart1},
        {21, AID_4_485, &C::rowPart2}, {22, AID_4_486, &C::rowPart3},
        {23, AID_4_487, &C::rowAction}, {24, AID_PILE_ACTION_KID, &C::pileActionKid},
        {25, AID_PILE_ACTION_VALUE, &C::pileActionValue}, {26, AID_4_557, &C::particles},
        {27, AID_OBJECT_PILE, &C::objectPile},
    };
    Host host;
    Element& e = host.create("diffuseur_log", C::kKind, C::kTableSize, 0);
    As(e).notifyEnabled = false;  // an action number would run its request
    qel::test::ExpectAttributeMembers<C>(host, e, rows);
}

// The pointers d, tracker and stones describe one diffuser at a time. Make replaces tracker and
// stones, but d changes only when a test assigns it, and Trigger, Named and Thrown work on d.
class Diffuser : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();
    Object& giver = host.CreateObject("giver");
    Element* d = nullptr;
    Object* tracker = nullptr;
    std::vector<Object*> stones;

    // A diffuser with its tracker, four emitters and `objects` marked objects to spit.
    Element& Make(int objects, double charged = 1, const std::string& label = "diffuser") {
        Element& e = host.create("diffuseur_log", C::kKind, C::kTableSize, 0, label);
        // Names the method that the host runs when a watch is raised, which RaiseWatch relies on.
        e.eventKeyIndex = C::kOnEvent;
        tracker = &host.CreateObject(label + " tracker");
        host.SetParent(*tracker, &e.object());
        // Attached out of order on purpose: the emitters reach their slots only if the sort goes
        // by AID_1_293 and not by the order of discovery.
        for (int order : {4, 2, 1, 3}) {
            Object& p = host.CreateObject(label + " emitter " + std::to_string(order), qel::KID_SYS_PARTICLES);
            p.attributes[AID_1_293] = QelData(static_cast<double>(order));
            host.SetParent(p, &e.object());
        }
        stones.clear();
        for (int i = 1; i <= objects; ++i) {
            Object& s = host.CreateObject(label + " stone " + std::to_string(i), qel::KID_SYS_AVATAR);
            // Any value marks the object for collection; 1 has no special role.
            s.attributes[AID_1_431] = QelData(1.0);
            host.SetParent(s, &e.object());
            stones.push_back(&s);
        }
        // Written before the activation, because OnLoad reads the charge during it.
        host.Write(e, AID_1_433, QelData(charged));
        host.Write(e, AID_1_467, QelData(2.0));
        host.Write(e, AID_1_431, QelData(2.0));
        // The number picks the stages to run: 4 alone is used below for the collecting and
        // sorting, 2 alone for the loading, and 7 covers both.
        host.Activate(e, 7);
        host.ClearTrace();
        return e;
    }
    void SetUp() override { d = &Make(5); }

    // The bonus goes into AID_1_399, which only selector 2 reads. AID_ACTION is written last
    // because that write runs the request at once, and the requester must already be in place.
    void Trigger(double selector, double bonusValue = 37) {
        host.Write(*d, AID_1_431, QelData(selector));
        giver.attributes[AID_1_399] = QelData(bonusValue);
        host.Write(*d, AID_ACTION_ARG2, Obj(giver));
        host.Write(*d, AID_ACTION, QelData(1.0));
    }
    std::vector<std::string> Named(const std::string& name) { return host.callsOf(*d, name); }
    // The objects thrown, in order.
    std::vector<std::string> Thrown() {
        std::vector<std::string> out;
        // The call's name with its opening bracket is 20 characters long, so the text from there
        // to the first comma is the object's name, such as "@diffuser stone 5".
        for (const std::string& c : Named("STARTANIMTRANSLATE2")) out.push_back(c.substr(20, c.find(',') - 20));
        return out;
    }
};

// The surface test comes first in the scripts, before any call or change of state.
TEST_F(Diffuser, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*d));
}

TEST_F(Diffuser, ActivationCollectsHidesAndSorts) {
    C& c = As(*d);
    // Rows were added as 2 and then 1, and each new one goes in front, so the pile reads 1, 2. The
    // kind given with action 2 is therefore at entry 2.
    EXPECT_THAT(qel::test::PileNumbers(c.rowAction), ElementsAre(1, 2));
    EXPECT_EQ(c.rowObjectKind.PileAt(2)->GetKID(), Host::id(14));
    // Every column has a cell per row, and the kinds are what AID_4_493 hands out.
    for (QelData* column : {&c.rowPart1, &c.rowPart2, &c.rowPart3, &c.rowObjectKind}) EXPECT_EQ(column->PileSize(), 2);
    QelData kinds = host.read(*d, AID_4_493);
    ASSERT_EQ(kinds.PileSize(), 2);
    EXPECT_EQ(kinds.PileAt(2)->GetKID(), Host::id(14));
    // Entry 1 must pair InitCrache with 400 and entry 2 Analyser with 2000: the piles are matched
    // by position, so one of them reversed would give an action the other's value.
    EXPECT_EQ(c.pileActionKid.PileAt(1)->GetKID(), Host::id(C::kInitCrache));
    EXPECT_EQ(c.pileActionKid.PileAt(2)->GetKID(), Host::id(C::kAnalyser));
    EXPECT_THAT(qel::test::PileNumbers(c.pileActionValue), ElementsAre(400, 2000));
    EXPECT_TRUE(host.read(*d, AID_1_494) == Obj(*tracker));
    EXPECT_EQ(host.Describe(c.emitter1), "@diffuser emitter 1");
    EXPECT_EQ(host.Describe(c.emitter4), "@diffuser emitter 4");
    ASSERT_EQ(c.objectPile.PileSize(), 5);
    EXPECT_EQ(host.Describe(*c.objectPile.PileAt(1)), "@diffuser stone 5") << "the last collected is entry 1";
    for (const Object* s : stones) EXPECT_FALSE(s->shown);
    // No object has been thrown yet, so the member still holds what InitialValues gave it.
    EXPECT_TRUE(c.spitObject == QelData(SITID()));
    // Unmarked objects and objects of another class are neither collected nor hidden.
    Element& other = Make(0, 0, "sorted");
    // Each of these two objects fails just one condition of InitPileObjet: this one is marked but
    // of another class, the next has the right class but no mark.
    Object& plain = host.CreateObject("plain", 9);
    plain.attributes[AID_1_431] = QelData(1.0);
    host.SetParent(plain, &other.object());
    Object& unmarked = host.CreateObject("unmarked", qel::KID_SYS_AVATAR);
    host.SetParent(unmarked, &other.object());
    // Particle systems of an order with no slot, 0 and 5, are placed nowhere.
    for (double order : {0.0, 5.0}) {
        Object& p = host.CreateObject("sorted order " + std::to_string(static_cast<int>(order)), qel::KID_SYS_PARTICLES);
        p.attributes[AID_1_293] = QelData(order);
        host.SetParent(p, &other.object());
    }
    // Make has already activated this element, so the objects added since are seen only if the
    // activation is reset and run again.
    other.logic()->ResetActivation();
    host.Activate(other, 4);
    EXPECT_EQ(As(other).objectPile.PileSize(), 0);
    EXPECT_TRUE(plain.shown);
    EXPECT_TRUE(unmarked.shown);
    EXPECT_THAT((std::vector<std::string>{host.Describe(As(other).emitter1), host.Describe(As(other).emitter2),
                                          host.Describe(As(other).emitter3), host.Describe(As(other).emitter4)}),
                ElementsAre("@sorted emitter 1", "@sorted emitter 2", "@sorted emitter 3", "@sorted emitter 4"));
}

// The particle systems found come in a pile that may declare more room than it holds: the sort
// passes over the systems held, once each.
TEST_F(Diffuser, AParticlePileDeclaringMoreRoomIsSortedOverItsEntriesOnly) {
    Element& e = Make(0, 0, "roomy");
    // Shows that a value is left over from Make's four emitters, which gives the check on empty
    // result slots below its meaning.
    ASSERT_EQ(As(e).pileSize.GetDoubleValue(), 4) << "the first sort's count";
    Object& first = host.CreateObject("roomy first", qel::KID_SYS_PARTICLES);
    first.attributes[AID_1_293] = QelData(1.0);
    Object& second = host.CreateObject("roomy second", qel::KID_SYS_PARTICLES);
    second.attributes[AID_1_293] = QelData(2.0);
    QelData found = qel::test::Pile({Obj(second), Obj(first)});
    // Two entries held and room for six declared: a loop bounded by the wrong one of the two
    // numbers would run six times.
    found.SetDoubleMaxValue(6);
    // Replaces the host's own search: the pile goes straight into the third argument, so the sort
    // works on exactly these two systems.
    host.SetAnswer("ENUMERATE", [found](qel::engine::LpiCall& c) { c[2] = found; });
    e.logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(e, 4);
    // One search for the smallest order per system held, so two and not six.
    EXPECT_EQ(host.callsOf(e, "ITERMIN").size(), 2u);
    // Both result slots go in empty, whatever the sort at the first activation left.
    EXPECT_EQ(As(e).pileSize.GetDoubleValue(), 2);
    EXPECT_THAT(host.callsOf(e, "GETPILESIZE"),
                ElementsAre("GETPILESIZE([@roomy second, @roomy first], empty, empty) \u2192 [1]=6 \u2192 [2]=2"));
    EXPECT_EQ(host.Describe(As(e).emitter1), "@roomy first");
    EXPECT_EQ(host.Describe(As(e).emitter2), "@roomy second");
}

TEST_F(Diffuser, ChargedItGlowsWatchesThePlayerAndStartsItsChargedAnimationLater) {
    Element& e = Make(1, 1, "charged");
    // Make has already loaded this element once; the reset lets the loading run again with an
    // empty trace.
    e.logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(e, 2);
    EXPECT_TRUE(host.read(e, AID_PLAYER) == Obj(player));
    EXPECT_THAT(host.calls(&e), Contains("FXSETPARAM(@charged emitter 1, 0, 100000, -200, -1, -1)"));
    EXPECT_THAT(host.calls(&e), Contains("SETFANTOME(@charged, -1, -1, -1, 1)"));
    EXPECT_THAT(host.calls(&e), Contains("WATCH(@user, @charged, 0, -1, 1)"));
    // The start delay and the animation speed at both ends of their draws.
    const struct {
        // The raw draws 0 and 32767 become 0 and 100. The first row gives a delay of 0 / 50 + 0.1
        // s = 100 ms and a speed of 100 / 100 + 0.5 = 1.5; the second gives 2100 ms and 0.5.
        int32_t delayDraw, speedDraw;
        int64_t delay;
        const char* speed;
    } draws[] = {{0, 32767, 100, "1.5"}, {32767, 0, 2100, "0.5"}};
    for (const auto& c : draws) {
        SCOPED_TRACE(c.delay);
        host.Advance(2100);  // every charged animation pending has started: no other draw comes between
        e.logic()->ResetActivation();
        // Two draws are needed in this order: OnLoad takes the first for the delay, and StartDif
        // the second for the speed when the timer falls due.
        C::QelRandom().Seed(qel::test::SeedForDraws({c.delayDraw, c.speedDraw}));
        host.ClearTrace();
        host.Activate(e, 2);
        EXPECT_THAT(host.callArgs(&e), Contains(qel::test::Like("STARTLOGIC(id#5, " + std::to_string(c.delay) + ", -1, %)")));
        host.ClearTrace();
        // Quiet one millisecond before the delay ends, then the animation on the next one, which
        // pins the delay exactly.
        host.Advance(c.delay - 1);
        EXPECT_THAT(host.calls(&e), IsEmpty());
        host.Advance(1);
        EXPECT_THAT(host.callArgs(&e), ElementsAre(qel::test::Like(std::string("STARTANIM(id#16, ") + c.speed + ", 0, 1, -1, 1, %, empty)"),
                                                   "STOPLOGIC(id#5)"));
    }
    // Not charged: the idle pose, no watch.
    Element& idle = Make(1, 0, "idle");
    idle.logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(idle, 2);
    // ElementsAre allows no other call, so this also proves that no glow, watch or timer was
    // started.
    EXPECT_THAT(host.calls(&idle), ElementsAre(HasSubstr("STARTANIM(id#15, 1, 0, 0.5, 1, 1,")));
}

// Times count from the trigger: vortex at 800 ms, objects at 1100, 1400, 1700, 2000 and 2300,
// burst off at 1500, idle pose at 2600 and vortex off at 5600. Each step stops just short of one
// of these times or lands on it.
TEST_F(Diffuser, ADiffusionThrowsItsObjectsOneEvery300Ms) {
    // 2100 ms is the longest delay OnLoad can draw, so animHandle now belongs to the charged
    // animation, and the trigger must stop that one.
    host.Advance(2100);  // the charged animation has started
    const QelData charged = As(*d).animHandle;
    ASSERT_EQ(charged.GetType(), QelData::TYPE_NUMBER);
    EXPECT_THAT(Named("STARTANIM"), Contains(::testing::EndsWith("[6]=" + host.Describe(charged))));
    host.ClearTrace();
    Trigger(2, 37);  // base 2 and a bonus of 3: five objects
    EXPECT_THAT(host.callArgs(d), Contains("STOPANIM(" + host.Describe(charged) + ")"));
    // Kept for the end of the sequence, where the run that finds nothing left must stop this very
    // animation.
    const QelData spit = As(*d).animHandle;
    EXPECT_EQ(As(*d).spitCount.GetDoubleValue(), 5);
    EXPECT_EQ(host.read(*d, AID_1_433).GetDoubleValue(), 0);
    EXPECT_THAT(Named("FLOOR"), ElementsAre("FLOOR(3.7, empty) \u2192 [1]=3"));
    EXPECT_THAT(Named("FXSETPARAM"), ElementsAre("FXSETPARAM(@diffuser emitter 1, 0, 0, -200, -1, -1)",
                                                 "FXSETPARAM(@diffuser emitter 2, 0, 100000, -200, -1, -1)"));
    EXPECT_THAT(Named("SOUNDSTART2"), ElementsAre(HasSubstr("SOUNDSTART2(id#18, 50, 50, 100, 0, 0, 0,")));
    host.ClearTrace();
    host.Advance(799);
    EXPECT_THAT(Named("STARTANIMROTATE"), IsEmpty());
    host.Advance(1);  // the vortex
    EXPECT_THAT(Named("STARTANIMROTATE"), ElementsAre(HasSubstr("STARTANIMROTATE(@diffuser emitter 4, 0, 1, 0, 1200, 1, 8, 2, 1,"),
                                                      HasSubstr("STARTANIMROTATE(@diffuser emitter 3, 0, 1, 0, 1200,")));
    EXPECT_THAT(Named("SOUNDSTART2"), ElementsAre(HasSubstr("SOUNDSTART2(id#19, 50, 50, 100, 1, 0, 600,")));
    // The vortex sound has replaced the spit sound in soundHandle; the final SOUNDSTOP is checked
    // against this handle.
    const QelData vortex = As(*d).soundHandle;
    EXPECT_THAT(Named("SOUNDSTART2"), ElementsAre(::testing::EndsWith("[7]=" + host.Describe(vortex))));
    host.ClearTrace();
    host.Advance(299);
    EXPECT_THAT(Thrown(), IsEmpty());
    // The flight's offsets at the ends of their draws: x from -80, y up to 140.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    // Reaches 1100 ms. The x draw of 0 gives -80 and the y draw of 100 gives 100 + 40 = 140; z
    // takes a third draw that is not pinned, hence the wildcard.
    host.Advance(1);
    ASSERT_THAT(Thrown(), ElementsAre("@diffuser stone 5"));
    EXPECT_THAT(host.callArgs(d), Contains(qel::test::Like("STARTANIMTRANSLATE2(@diffuser stone 5, -80, 140, %, 0.3, 1, 1, %, empty)")));
    const Object& first = *stones.back();
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.parent, host.FindObject("diffuser emitter 4")->index) << "from the tracker to the vortex";
    // The value StartRessource writes into the thrown object itself, not into the diffuser.
    EXPECT_EQ(first.attributes.at(AID_ACTION).GetDoubleValue(), 3);
    EXPECT_EQ(first.attributes.at(AID_POS_Y).GetDoubleValue(), 0);
    const double dy = As(*d).spitDy.GetDoubleValue();
    EXPECT_GE(dy, 100);
    EXPECT_LE(dy, 140);
    host.ClearTrace();
    // Ends at 1499 ms, so the burst must still be on; the next millisecond turns it off.
    host.Advance(399);  // the second object at 1400, the burst off at 1500
    EXPECT_THAT(Thrown(), ElementsAre("@diffuser stone 4"));
    EXPECT_THAT(host.calls(d), Not(Contains("FXSETPARAM(@diffuser emitter 2, 0, 0, -200, -1, -1)")));
    host.Advance(1);
    EXPECT_THAT(host.calls(d), Contains("FXSETPARAM(@diffuser emitter 2, 0, 0, -200, -1, -1)"));
    host.ClearTrace();
    host.Advance(800);  // objects 3 to 5 by 2300 ms
    EXPECT_THAT(Thrown(), ElementsAre("@diffuser stone 3", "@diffuser stone 2", "@diffuser stone 1"));
    host.ClearTrace();
    host.Advance(300);  // 2600: nothing left, the idle pose
    EXPECT_THAT(Thrown(), IsEmpty());
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#15, 1, 0, 0.5, 1, 1,")));
    EXPECT_THAT(host.callArgs(d), Contains("STOPANIM(" + host.Describe(spit) + ")"));
    host.ClearTrace();
    host.Advance(2999);
    EXPECT_THAT(host.calls(d), IsEmpty());
    host.Advance(1);  // 5600: the vortex winds down
    // The exact list fixes the order too, and the sound stopped is the vortex's, whose handle was
    // kept above.
    EXPECT_THAT(host.calls(d), ElementsAre(HasSubstr("STARTANIMSCALE(@diffuser emitter 3, 6, 6, 6, 2, 1, 1,"),
                                           "FXSETPARAM(@diffuser emitter 3, 0, 0, -200, -1, -1)",
                                           "FXSETPARAM(@diffuser emitter 4, 0, 0, -200, -1, -1)", "STOPLOGIC(id#9)",
                                           HasSubstr("SOUNDSTOP(" + host.Describe(vortex) + ")")));
    // Discharged: a trigger does nothing until the flag is set again from outside.
    host.ClearTrace();
    // InitCrache cleared the charge at the first trigger and nothing here sets it again, so even 5
    // s later no object has left.
    Trigger(2);
    host.Advance(5000);
    EXPECT_THAT(Thrown(), IsEmpty());
}

// A base of 2 and a bonus of 3 ask for five objects; with four collected the count drops to 4, and
// with none it drops to 0.
TEST_F(Diffuser, TheBonusCountIsCappedByTheObjectsCollected) {
    d = &Make(4, 1, "four");
    Trigger(2, 37);
    EXPECT_EQ(As(*d).spitCount.GetDoubleValue(), 4);
    d = &Make(0, 1, "empty");
    Trigger(4);
    EXPECT_EQ(As(*d).spitCount.GetDoubleValue(), 0);
    host.ClearTrace();
    // 800 ms to the vortex and 300 more to the first run of StartRessource, which finds a count of
    // 0 and goes straight to the idle pose.
    host.Advance(1100);
    EXPECT_THAT(Thrown(), IsEmpty());
    // (The charged animation, due a random moment after loading, may come in between.)
    EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr("STARTANIM(id#15,"))) << "the sequence still runs";
    EXPECT_EQ(host.read(*d, AID_1_433).GetDoubleValue(), 0);
}

// The five bonuses differ, so a selector that read another's attribute would give a wrong count.
// With a base of 2 the counts are 4, 5, 3, 6 and 7, below the nine objects collected, so the cap
// never hides an error.
TEST_F(Diffuser, EachSelectorAddsATenthOfItsOwnAttribute) {
    const int32_t aids[] = {AID_1_359, AID_1_399, AID_1_318, AID_1_384, AID_1_319};
    const double values[] = {25, 37, 12, 41, 58};  // a bonus of 2, 3, 1, 4 and 5
    for (int selector = 1; selector <= 5; ++selector) {
        d = &Make(9, 1, "selector " + std::to_string(selector));
        for (int i = 0; i < 5; ++i) giver.attributes[aids[i]] = QelData(values[i]);
        host.Write(*d, AID_1_431, QelData(selector));
        host.Write(*d, AID_ACTION_ARG2, Obj(giver));
        host.Write(*d, AID_ACTION, QelData(1.0));
        const double count = 2 + std::floor(values[selector - 1] / 10);
        EXPECT_EQ(As(*d).spitCount.GetDoubleValue(), count) << selector;
        host.ClearTrace();
        // 3800 ms is ample: the largest count, 7, throws its last object at 1100 + 6 * 300 = 2900
        // ms.
        host.Advance(800 + 300 * 10);
        EXPECT_EQ(Thrown().size(), count) << selector << ": no more, though the pile holds nine";
    }
}

// Selector 0 skips the cap, so the count of 6 exceeds the three objects, and only the failed pile
// lookup can end the sequence.
TEST_F(Diffuser, WithSelector0TheCountStopsAtTheEndOfThePile) {
    d = &Make(3, 1, "uncapped");
    host.Write(*d, AID_1_467, QelData(6.0));
    Trigger(0);
    EXPECT_EQ(As(*d).spitCount.GetDoubleValue(), 6) << "the base count, unlimited";
    host.ClearTrace();
    // 2000 ms covers the throws at 1100, 1400 and 1700 and the run at 2000 that finds no fourth
    // entry.
    host.Advance(800 + 300 * 4);
    EXPECT_THAT(Thrown(), ElementsAre("@uncapped stone 3", "@uncapped stone 2", "@uncapped stone 1"))
        << "no object thrown twice";
    EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr("STARTANIM(id#15,"))) << "the run that finds none ends it";
    // The closing run must also stop its own timer, or it would come round again.
    EXPECT_FALSE(host.pending(*d, C::kStartRessource));
}

TEST_F(Diffuser, TriggersAndTheActionProtocol) {
    // A selector outside 0 to 5 keeps the count it has.
    As(*d).spitCount = QelData(1.0);
    // The diffuser is still charged, so this reaches the choice by selector and goes on from
    // there; only the count is left alone.
    Trigger(7);
    EXPECT_EQ(As(*d).spitCount.GetDoubleValue(), 1);
    // The watch's event runs a diffusion; a trigger while not charged changes nothing.
    Element& e = Make(2, 1, "watched");
    host.ClearTrace();
    // No request is written here: the event alone must lead through OnEvent to InitCrache, and the
    // cleared charge proves that it did.
    host.RaiseWatch(&e, 1, 10);
    EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 0);
    host.ClearTrace();
    // Runs OnEvent directly by its key, now without a charge: InitCrache returns before its first
    // call, so the trace stays empty.
    host.Run(e, static_cast<uint32_t>(Host::id(C::kOnEvent)));
    EXPECT_THAT(host.calls(&e), IsEmpty());
    // Action 2 answers the element in AID_ACTION_ARG1.
    Object& probe = host.CreateObject("probe");
    // Both arguments go in before the action, which is handled as soon as it is written.
    host.Write(e, AID_ACTION_ARG1, Obj(probe));
    host.Write(e, AID_ACTION_ARG2, Obj(giver));
    host.Write(e, AID_ACTION, QelData(2.0));
    // The answer lands in the object given as the first argument: it gets the second argument
    // back, the diffuser itself as its own first argument, and 6 as its action.
    EXPECT_TRUE(probe.attributes[AID_ACTION_ARG2] == Obj(giver));
    EXPECT_TRUE(probe.attributes[AID_ACTION_ARG1] == Obj(e.object()));
    EXPECT_EQ(probe.attributes[AID_ACTION].GetDoubleValue(), 6);
}

}  // namespace
