// The lamp driven through the engine: its frame, its tables, the light found at loading, and
// switching with and without an energiser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "element_test.h"
#include "frame_checks.h"
#include "lampe_log.h"
#include "testhost.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using C = Clampe_log;
using Id = qel::lpi::Id;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

// Checks the lamp by its effects in a simulated host: attribute values, the recorded engine calls
// and pending timers. The fixture builds a lamp with a bulb below it, and tests act on it by
// writing the three request attributes, as a player would, or by advancing the clock. Traces are
// cleared just before the step under test, so exact call lists cover that step alone. Energy tests
// share one energiser placed exactly at the edge of its reach.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }

TEST(LampFrame, TablesBindingAndCopies) {
    Host host;
    // The literal numbers repeat the class's constants on purpose, so a shifted enum or table
    // fails here instead of moving both sides together.
    qel::test::ExpectFrame<C>(
        host, {.module = "lampe_log",
               .kidIndex = 18,
               .tableSize = 23,
               .entryKeys = qel::test::KeysFromIndexZero(18),
               .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_2_293, AID_2_412, AID_2_411, AID_2_240,
                              AID_2_159, AID_2_323, AID_2_465, AID_4_484, AID_4_485, AID_4_486, AID_4_487, AID_4_493,
                              AID_PILE_ACTION_KID, AID_PILE_ACTION_VALUE, AID_POS_X, AID_POS_Y, AID_POS_Z, AID_1_412,
                              AID_1_358, AID_1_426, AID_1_492, AID_1_240, AID_1_433, AID_1_162, AID_1_696},
               .binding = {Id::ADDPILE, Id::GETUSERSID, Id::ITER, Id::LIGHTOFF, Id::HIDE, Id::PILEENTRY, Id::SOUNDSTART,
                           Id::SHOW, Id::LIGHTON, Id::UPDATEPOSITION, Id::GETDISTANCE2D, Id::STARTLOGIC,
                           Id::SHOWOUTPUTENCENTRY, Id::TIME, Id::DTEMPS, Id::STOPLOGIC, Id::TYPEOBJET},
               .startIdle = true});
}

// Each attribute is served by its own member: a value written through one reaches that member alone.
TEST(LampFrame, EachAttributeIsItsOwnMember) {
    // The values 1 to 28 are all different, so two swapped members show up as wrong values.
    static const qel::test::AttributeRow<C> rows[] = {
        {1, AID_ACTION, &C::action}, {2, AID_ACTION_ARG2, &C::actionArg2},
        {3, AID_ACTION_ARG1, &C::actionArg1}, {4, AID_2_293, &C::attr2_293},
        {5, AID_2_412, &C::attr2_412}, {6, AID_2_411, &C::attr2_411},
        {7, AID_2_240, &C::attr2_240}, {8, AID_2_159, &C::attr2_159},
        {9, AID_2_323, &C::attr2_323}, {10, AID_2_465, &C::consumptionRate},
        {11, AID_4_484, &C::rowPart1}, {12, AID_4_485, &C::rowPart2},
        {13, AID_4_486, &C::rowPart3}, {14, AID_4_487, &C::rowAction},
        {15, AID_4_493, &C::rowObjectKind}, {16, AID_PILE_ACTION_KID, &C::pileActionKid},
        {17, AID_PILE_ACTION_VALUE, &C::pileActionValue}, {18, AID_POS_X, &C::posX},
        {19, AID_POS_Y, &C::posY}, {20, AID_POS_Z, &C::posZ},
        {21, AID_1_412, &C::attr1_412}, {22, AID_1_358, &C::parentObject},
        {23, AID_1_426, &C::ownerMark1}, {24, AID_1_492, &C::ownerMark2},
        {25, AID_1_240, &C::takeFlag}, {26, AID_1_433, &C::lit},
        {27, AID_1_162, &C::energiser}, {28, AID_1_696, &C::attr1_696},
    };
    Host host;
    Element& e = host.create("lampe_log", C::kKind, C::kTableSize, 0);
    As(e).notifyEnabled = false;  // an action number would run its request
    qel::test::ExpectAttributeMembers<C>(host, e, rows);
}

// Fixture with an energiser that is on and in reach. A test must assign lamp before using Request,
// Lit, Ticking or Names, since they work through that pointer, which starts null.
class Lamp : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();
    Object& other = host.CreateObject("other player");
    Object& energiser = host.CreateObject("energiser");
    Element* lamp = nullptr;
    Object* bulb = nullptr;

    Lamp() {
        energiser.attributes[AID_1_433] = QelData(1.0);
        // The energiser's reach, set equal to the distance below so that the boundary itself is
        // tested.
        energiser.attributes[AID_1_432] = QelData(100.0);
        // On the ground 60 and 80 give the square root of 3600 + 6400, which is 100; the height 7
        // does not count.
        host.MoveObject(energiser, 60, 7, 80);  // 100 away on the ground
        host.Advance(1000);
    }
    // Builds and activates a lamp. The bulb is parented and the attributes are written before
    // Activate, because loading searches for the light and reads rate, lit and energiser at once.
    // The bulb member points to the bulb of the latest lamp made.
    Element& Make(double rate, double lit = 0, bool plugged = false, const std::string& label = "lamp") {
        Element& e = host.create("lampe_log", C::kKind, C::kTableSize, 0, label);
        bulb = &host.CreateObject(label + " bulb");
        bulb->kind2 = qel::KID_SYS_LIGHT;
        host.SetParent(*bulb, &e.object());
        host.Write(e, AID_2_465, QelData(rate));
        host.Write(e, AID_1_433, QelData(lit));
        host.Write(e, AID_1_240, QelData(1.0));
        if (plugged) host.Write(e, AID_1_162, Obj(energiser));
        host.Activate(e, 7);
        return e;
    }
    // The action number is written last: that write runs the request, which needs both arguments
    // in place. Without a requester the local player is the one asking.
    void Request(double number, const QelData& object = QelData(SITID()), const Object* requester = nullptr) {
        host.Write(*lamp, AID_ACTION_ARG1, object);
        host.Write(*lamp, AID_ACTION_ARG2, Obj(requester ? *requester : player));
        host.Write(*lamp, AID_ACTION, QelData(number));
    }
    double Lit() { return host.read(*lamp, AID_1_433).GetDoubleValue(); }
    // True while a Conso timer is pending for the lamp, which is how the tests tell a lamp on
    // energy from one that needs none.
    bool Ticking() { return host.pending(*lamp, C::kConso); }
    std::vector<std::string> Names() { return host.callNames(lamp); }
};

TEST_F(Lamp, TablesAfterActivation) {
    lamp = &Make(0);
    // The rows were added as 1, 4, 2 and are read back in reverse, which the three object kinds
    // below confirm.
    EXPECT_THAT(qel::test::PileNumbers(As(*lamp).rowAction), ElementsAre(2, 4, 1));
    EXPECT_EQ(As(*lamp).rowObjectKind.PileAt(1)->GetKID(), Host::id(20));
    EXPECT_EQ(As(*lamp).rowObjectKind.PileAt(2)->GetKID(), Host::id(19));
    EXPECT_TRUE(*As(*lamp).rowObjectKind.PileAt(3) == QelData(SITID()));
    EXPECT_TRUE(As(*lamp).rowPart1.PileAt(1)->IsEmpty());
    std::vector<int32_t> keys;
    for (int32_t i = 1; i <= As(*lamp).pileActionKid.PileSize(); ++i) keys.push_back(As(*lamp).pileActionKid.PileAt(i)->GetKID());
    // Keys follow the request numbers: Prendre, Analyser, Contact, Energiseur, Marche, then
    // InvalidAction three times to fill the remaining places, whose values are 0.
    EXPECT_THAT(keys, ElementsAre(Host::id(1), Host::id(2), Host::id(17), Host::id(7), Host::id(8), Host::id(3),
                                  Host::id(3), Host::id(3)));
    EXPECT_THAT(qel::test::PileNumbers(As(*lamp).pileActionValue), ElementsAre(400, 1000, 400, 1000, 400, 0, 0, 0));
}

TEST_F(Lamp, LoadingFindsTheLightAndLightsASavedLampAgain) {
    // The first two rows light again by different paths, one without a timer and one with it. The
    // third is saved lit but ends dark, since active refuses it.
    const struct {
        const char* what;
        double rate, lit;
        bool plugged;
        double litAfter;
        bool ticking;
    } cases[] = {
        {"no energy needed, saved lit", 0, 1, false, 1, false},
        {"energy, saved lit, energiser in reach", 2, 1, true, 1, true},
        {"energy, saved lit, no energiser", 2, 1, false, 0, false},
        {"saved out", 0, 0, false, 0, false},
    };
    for (const auto& k : cases) {
        lamp = &Make(k.rate, k.lit, k.plugged, k.what);
        // Holds in the dark cases too: the light is found whether or not it is then lit.
        EXPECT_TRUE(As(*lamp).lampLight == Obj(*bulb)) << k.what;
        EXPECT_EQ(Lit(), k.litAfter) << k.what;
        EXPECT_EQ(Ticking(), k.ticking) << k.what;
        EXPECT_EQ(bulb->shown, k.litAfter == 1) << k.what;
        EXPECT_EQ(As(*lamp).consoStart.GetDoubleValue(), 0) << k.what;
        const auto names = Names();
        // The light is searched (ITER's line follows the runs it made) and put out first.
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
                  (std::vector<std::string>{"GETUSERSID", "TYPEOBJET", "ITER", "LIGHTOFF", "HIDE"}))
            << k.what;
        // The third case does reach RefusalNotice, but no requester is stored yet, so neither text
        // nor sound follows.
        EXPECT_THAT(Names(), ::testing::Not(::testing::Contains("SHOWOUTPUTENCENTRY"))) << "nobody asked";
    }
}

TEST_F(Lamp, TheLastLightHandedOverIsTheLamps) {
    lamp = &Make(0, 0, false, "double");
    Object& second = host.CreateObject("second bulb");
    second.kind2 = qel::KID_SYS_LIGHT;
    host.SetParent(second, &lamp->object());
    // The shade is added after the second bulb, so it would win if the type were compared instead
    // of the class.
    Object& shade = host.CreateObject("shade", qel::KID_SYS_LIGHT);  // a light's type, but not its class
    host.SetParent(shade, &lamp->object());
    // Allows the same lamp to load a second time, now with three elements below it.
    lamp->logic()->ResetActivation();
    host.Activate(*lamp, 2);
    EXPECT_TRUE(As(*lamp).lampLight == Obj(second));
    // Run without the element that ITER hands over (no block, or an empty one): nothing is looked at.
    host.ClearTrace();
    EXPECT_TRUE(As(*lamp).Recherche(nullptr));
    // A block that exists but has no arguments must end as early as a null one, before its first
    // argument is read.
    _UNIPARAM none(0);
    EXPECT_TRUE(As(*lamp).Recherche(&none));
    EXPECT_THAT(host.calls(lamp), IsEmpty());
    EXPECT_TRUE(As(*lamp).lampLight == Obj(second));
    // With its lights taken out, a load finds none and keeps none from before.
    host.SetParent(second, nullptr);
    host.SetParent(*bulb, nullptr);
    lamp->logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(*lamp, 2);
    EXPECT_TRUE(As(*lamp).lampLight == QelData(SITID()));
    // LIGHTOFF is still called once, with no object, which shows that the old bulb is not put out
    // by mistake.
    EXPECT_THAT(host.callArgsOf(*lamp, "LIGHTOFF"), ElementsAre("LIGHTOFF(" + host.Describe(QelData(SITID())) + ")"));
}

TEST_F(Lamp, WithoutEnergyItLightsAndGoesOutAtOnce) {
    lamp = &Make(0);
    host.ClearTrace();
    Request(5);
    EXPECT_EQ(Lit(), 1);
    EXPECT_TRUE(bulb->shown);
    EXPECT_FALSE(Ticking());
    // An exact list: no energiser is measured and no timer is started when the rate is 0.
    EXPECT_THAT(Names(), ElementsAre("SHOW", "LIGHTON"));
    host.ClearTrace();
    Request(5);
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(bulb->shown);
    EXPECT_THAT(Names(), ElementsAre("LIGHTOFF", "HIDE"));
    // Stop always puts out a lamp that needs no energy.
    host.Write(*lamp, AID_1_433, QelData(1.0));
    As(*lamp).Stop(nullptr);
    EXPECT_EQ(Lit(), 0);
}

TEST_F(Lamp, NeedingEnergyWithoutAnEnergiserItRefusesForTheLocalPlayer) {
    lamp = &Make(2);
    // The same refusal is asked for twice; only the requester differs, and that alone decides
    // whether anything is shown or heard.
    for (const Object* requester : {&other, &player}) {
        host.ClearTrace();
        Request(5, QelData(SITID()), requester);
        EXPECT_EQ(Lit(), 0);
        if (requester == &other) {
            EXPECT_THAT(Names(), IsEmpty());
        } else {
            // Text 1 from the table at index 22 comes first, then the sound at index 21.
            EXPECT_THAT(host.calls(lamp), ElementsAre("SHOWOUTPUTENCENTRY(id#22, 1)",
                                                      AllOf(HasSubstr("SOUNDSTART(id#21, 50, 50, 100, 0,"))));
        }
    }
}

TEST_F(Lamp, AnEnergiserOnAndExactlyInReachLightsItAndItsTicksCharge) {
    lamp = &Make(2);
    // Request 4 goes to Energiseur, which connects because nothing is plugged in yet.
    Request(4, Obj(energiser));
    EXPECT_EQ(Lit(), 0) << "plugging in lights nothing";
    host.ClearTrace();
    Request(5);
    EXPECT_EQ(Lit(), 1);
    EXPECT_THAT(host.calls(lamp), ::testing::Contains(HasSubstr("STARTLOGIC(id#12, 5000, -1,")));
    // Copied while the lamp is lit, to be compared below with what STOPLOGIC receives.
    const QelData ticks = As(*lamp).consoTimer;
    ASSERT_EQ(ticks.GetType(), QelData::TYPE_TIMER);
    // One millisecond before the tick nothing has been written to the energiser; the next step
    // lands exactly on 5000.
    host.Advance(4999);
    EXPECT_EQ(energiser.attributes.count(AID_3_465), 0u);
    host.Advance(1);
    EXPECT_EQ(energiser.attributes[AID_3_465].GetDoubleValue(), 0) << "the first tick starts the count";
    host.Advance(5000);
    // Rate 2 over the 5 seconds between the two ticks gives 10.
    EXPECT_EQ(energiser.attributes[AID_3_465].GetDoubleValue(), 10);
    EXPECT_EQ(energiser.attributes.count(AID_ACTION_ARG2), 0u) << "the lamp names no player";
    // Put out: STOPLOGIC is handed the timer itself, and that ends the ticks.
    host.ClearTrace();
    Request(5);
    EXPECT_EQ(Lit(), 0);
    EXPECT_THAT(host.callArgs(lamp), ::testing::Contains("STOPLOGIC(" + host.Describe(ticks, lamp) + ")"));
    EXPECT_FALSE(Ticking());
    // Zero again, so a later lighting would start its own count.
    EXPECT_EQ(As(*lamp).consoStart.GetDoubleValue(), 0);
    // One step further than its reach: refused, the energiser stays.
    host.MoveObject(energiser, 60, 7, 81);
    Request(5);
    EXPECT_EQ(Lit(), 0);
    // A refusal at switching on keeps the connection; a failure at a tick, tested next, drops it.
    EXPECT_TRUE(host.read(*lamp, AID_1_162) == Obj(energiser));
}

TEST_F(Lamp, AnEnergiserSwitchedOffPutsTheLampOutAtTheNextTick) {
    lamp = &Make(2, 0, true);
    Request(5);
    ASSERT_EQ(Lit(), 1);
    // Nothing tells the lamp of this change; Conso finds it when it next measures, hence the full
    // 5000 ms wait.
    energiser.attributes[AID_1_433] = QelData(0.0);
    host.ClearTrace();
    host.Advance(5000);
    EXPECT_EQ(Lit(), 0);
    EXPECT_TRUE(host.read(*lamp, AID_1_162) == QelData(SITID()));
    EXPECT_FALSE(Ticking());
    // The stored requester of the earlier switching on is the local player, so the text from the
    // tick is shown.
    EXPECT_THAT(host.calls(lamp), ::testing::Contains("SHOWOUTPUTENCENTRY(id#22, 7)"));
}

TEST_F(Lamp, EnergisersAreUnpluggedOnlyWhenOfferedAgain) {
    lamp = &Make(2, 0, true);
    Request(5);
    // The spare has no attributes and could not supply energy. The lamp stays lit because no time
    // passes in this test, so no tick examines it.
    Object& spare = host.CreateObject("spare");
    Request(4, Obj(spare));
    EXPECT_TRUE(host.read(*lamp, AID_1_162) == Obj(spare));
    EXPECT_EQ(Lit(), 1) << "another energiser replaces the first without putting the lamp out";
    // Offering the same object a second time makes Energiseur take its disconnecting branch, which
    // also stops the timer.
    Request(4, Obj(spare));
    EXPECT_TRUE(host.read(*lamp, AID_1_162) == QelData(SITID()));
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(Ticking());
    // Contact does nothing, and Stop on a lamp that is out changes nothing.
    host.ClearTrace();
    Request(3);
    As(*lamp).Stop(nullptr);
    EXPECT_THAT(Names(), IsEmpty());
}

// Taking asks the requester to take the lamp (the argument first); a lamp that may not be taken
// sends nothing.
TEST_F(Lamp, TakenOnlyWhileItMayBe) {
    lamp = &Make(0);
    // AID_2_159 is given the opposite value each time, proving that AID_1_240 alone decides
    // whether the lamp may be taken.
    for (const auto& [takeable, other159] : {std::pair{1.0, 0.0}, {0.0, 1.0}}) {
        host.Write(*lamp, AID_2_159, QelData(other159));
        host.Write(*lamp, AID_1_240, QelData(takeable));
        other.attributes.clear();
        host.ClearTrace();
        // The requester is the other player, so the writes must go to the object named in the
        // request and not to the local user.
        Request(1, QelData(SITID()), &other);
        if (takeable == 1) {
            EXPECT_THAT(host.lines("SetValue(@other player"),
                        ElementsAre("SetValue(@other player, aid:0x301E3, @lamp)", "SetValue(@other player, aid:0x301E2, 1)"));
        } else {
            EXPECT_TRUE(other.attributes.empty());
            EXPECT_THAT(Names(), IsEmpty());
        }
    }
}

TEST_F(Lamp, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // Plugged in on purpose: the following check can then show that deconnectEnergiseur did not
    // clear the energiser.
    lamp = &Make(0, 0, true);
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*lamp));
    EXPECT_TRUE(host.read(*lamp, AID_1_162) == Obj(energiser)) << "still plugged in";
    // Nor is a pending request taken: the request and its two arguments stay as they were written.
    Object& used = host.CreateObject("used");
    C& c = As(*lamp);
    // The members are set directly, which sends no change message; the request is then offered by
    // hand once the surface is gone.
    c.action = QelData(1.0);
    c.actionArg2 = Obj(other);
    c.actionArg1 = Obj(used);
    const QelData keyBefore = c.actionKey;
    EXPECT_FALSE(qel::test::ChangeWithoutASurface(host, c, AID_ACTION));
    EXPECT_EQ(c.action.GetDoubleValue(), 1);
    EXPECT_TRUE(c.actionArg2 == Obj(other));
    EXPECT_TRUE(c.actionArg1 == Obj(used));
    EXPECT_TRUE(c.actionArg2Value.IsEmpty());
    EXPECT_TRUE(c.actionArg1Value.IsEmpty());
    // The working copies must be untouched as well, or a later request could run with leftovers of
    // this one.
    EXPECT_TRUE(c.actionKey == keyBefore);
    EXPECT_THAT(host.calls(), IsEmpty());
}

}  // namespace
