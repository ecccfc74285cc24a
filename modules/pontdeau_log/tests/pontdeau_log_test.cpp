// The water bridge driven through the engine: its frame and tables, rising over an anchor or
// joining a bridge that is up, the periodic test and the water sheet, coming down with its
// notice, the retries after a load, and its effects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "element_test.h"
#include "frame_checks.h"
#include "pontdeau_log.h"
#include "qel/random.h"
#include "seed_after_draws.h"
#include "testhost.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using C = Cpontdeau_log;
using Id = qel::lpi::Id;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

// The cast is unchecked, so the element must be one that this module created.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }
constexpr int32_t kBridge = 1000 + C::kBridgeClass;  // what the generated table names at index 33
// An object of this kind is what Marche's first search finds, since the table names index 28 as
// 1028.
constexpr int32_t kAnchor = 1000 + C::kAnchorClass;

TEST(BridgeFrame, TablesBindingAndCopies) {
    Host host;
    // The attribute list is compared with GetVariable's order, and the 24 entry keys with the
    // indexes from 0 up, so a member or method added in the middle has to be added here at the
    // same place.
    qel::test::ExpectFrame<C>(
        host, {.module = "pontdeau_log",
               .kidIndex = 24,
               .tableSize = 38,
               .entryKeys = qel::test::KeysFromIndexZero(24),
               .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_3_477, AID_2_293, AID_2_412, AID_2_411,
                              AID_2_240, AID_2_432, AID_2_453, AID_2_413, AID_1_455, AID_POS_X, AID_POS_Y, AID_POS_Z,
                              AID_1_412, AID_1_358, AID_1_426, AID_1_492, AID_1_240, AID_1_433, AID_1_360, AID_1_97,
                              AID_1_106, AID_1_340, AID_1_557, AID_1_192, AID_1_185, AID_1_184, AID_1_696, AID_2_159,
                              AID_2_323, AID_4_493, AID_4_484, AID_4_485, AID_4_486, AID_4_487, AID_PILE_ACTION_KID,
                              AID_PILE_ACTION_VALUE, AID_4_557},
               .binding = {Id::ADDPILE, Id::ENUMERATE, Id::GETPILESIZE, Id::ITERMIN, Id::CHECKPILE, Id::SETPILEINDEX,
                           Id::GETUSERSID, Id::UPDATEPARENT, Id::STARTLOGIC, Id::SHOWOUTPUTENCENTRY, Id::PILEENTRY,
                           Id::TYPEOBJET, Id::REQUET2, Id::UPDATEPOSITION, Id::ABS, Id::STARTANIM, Id::FXSETPARAM,
                           Id::SOUNDSTART, Id::SETPESANT, Id::STOPLOGIC, Id::PROXIPUT, Id::STOPANIM, Id::SOUNDSTOP,
                           Id::STOPANIMPROC, Id::GETROTATIONANGLE2, Id::STARTANIMROTATE, Id::STARTANIMSCALE, Id::ARRONDI,
                           Id::STARTANIMTRANSLATE2, Id::GETSCALE}});
}

// Each attribute is served by its own member: a value written through one reaches that member alone.
TEST(BridgeFrame, EachAttributeIsItsOwnMember) {
    // Each row ties a position, counted from 1, to an identifier and a member. All the members
    // have the same type, so two swapped ones would still compile and show up only here.
    static const qel::test::AttributeRow<C> rows[] = {
        {1, AID_ACTION, &C::action}, {2, AID_ACTION_ARG2, &C::actionArg2},
        {3, AID_ACTION_ARG1, &C::actionArg1}, {4, AID_3_477, &C::downNotice},
        {5, AID_2_293, &C::attr2_293}, {6, AID_2_412, &C::attr2_412},
        {7, AID_2_411, &C::attr2_411}, {8, AID_2_240, &C::attr2_240},
        {9, AID_2_432, &C::reach}, {10, AID_2_453, &C::heightTolerance},
        {11, AID_2_413, &C::sheetLevel}, {12, AID_1_455, &C::attr1_455},
        {13, AID_POS_X, &C::posX}, {14, AID_POS_Y, &C::posY},
        {15, AID_POS_Z, &C::posZ}, {16, AID_1_412, &C::attr1_412},
        {17, AID_1_358, &C::parentObject}, {18, AID_1_426, &C::ownerMark1},
        {19, AID_1_492, &C::ownerMark2}, {20, AID_1_240, &C::takeFlag},
        {21, AID_1_433, &C::up}, {22, AID_1_360, &C::attachedTo},
        {23, AID_1_97, &C::particle1}, {24, AID_1_106, &C::particle2},
        {25, AID_1_340, &C::motionChance}, {26, AID_1_557, &C::busy},
        {27, AID_1_192, &C::particle3}, {28, AID_1_185, &C::particle4},
        {29, AID_1_184, &C::particle5}, {30, AID_1_696, &C::attr1_696},
        {31, AID_2_159, &C::attr2_159}, {32, AID_2_323, &C::attr2_323},
        {33, AID_4_493, &C::rowObjectKind}, {34, AID_4_484, &C::rowPart1},
        {35, AID_4_485, &C::rowPart2}, {36, AID_4_486, &C::rowPart3},
        {37, AID_4_487, &C::rowAction}, {38, AID_PILE_ACTION_KID, &C::pileActionKid},
        {39, AID_PILE_ACTION_VALUE, &C::pileActionValue}, {40, AID_4_557, &C::particles},
    };
    Host host;
    Element& e = host.create("pontdeau_log", C::kKind, C::kTableSize, 0);
    As(e).notifyEnabled = false;  // an action number would run its request
    qel::test::ExpectAttributeMembers<C>(host, e, rows);
}

// The usual scene: an anchor at height 47 and a bridge at 50, a gap of 3 within the tolerance of
// 5, so that a plain request 5 makes the bridge rise over the anchor.
class Bridge : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();
    Object& other = host.CreateObject("other player");
    Element* anchor = nullptr;
    Element* bridge = nullptr;

    Bridge() {
        // Any element of the anchor class will do: here another bridge element, renamed in kind.
        anchor = &host.create("pontdeau_log", C::kKind, C::kTableSize, 0, "anchor");
        // Changed after creation, the kind no longer matches a search for bridges, so the anchor
        // can be found as an anchor but not joined.
        anchor->object().kind = kAnchor;
        host.MoveObject(anchor->object(), 200, 47, 0);
    }
    // The particle systems and attributes are in place before the activation, which hands out the
    // slots and looks at whether the bridge was up. The tests rely on this order.
    Element& Make(const std::string& label, double x, double y, std::initializer_list<double> particleOrders = {1, 2, 3, 4, 5},
                  double wasUp = 0) {
        Element& e = host.create("pontdeau_log", C::kKind, C::kTableSize, 0, label);
        // With this kind the bridges find each other, both in the search for one to join and in
        // the notices of a descent.
        e.object().kind = kBridge;
        host.MoveObject(e.object(), x, y, 0);
        int i = 0;
        for (double order : particleOrders) {
            // The label counts the systems in the order of their creation, not by their order
            // attribute: with {3, 7}, the system of order 3 is called "particles 1".
            Object& p = host.CreateObject(label + " particles " + std::to_string(++i), qel::KID_SYS_PARTICLES);
            p.attributes[AID_1_293] = QelData(order);
            host.SetParent(p, &e.object());
        }
        host.Write(e, AID_2_453, QelData(5.0));
        host.Write(e, AID_2_432, QelData(500.0));
        host.Write(e, AID_2_413, QelData(250.0));
        // With a chance of 100 every draw is enough, so the scale pulse and the jolt start at
        // their first try.
        host.Write(e, AID_1_340, QelData(100.0));
        host.Write(e, AID_1_433, QelData(wasUp));
        host.Write(e, AID_1_557, QelData(0.0));
        host.Write(e, AID_1_240, QelData(1.0));
        host.Activate(e, 7);
        // What the activation itself called is dropped, so each test sees only the calls it
        // causes.
        host.ClearTrace();
        return e;
    }
    void SetUp() override { bridge = &Make("bridge", 0, 50); }

    void Request(Element& e, double number, const Object* requester = nullptr, const QelData& sender = QelData(SITID())) {
        host.Write(e, AID_ACTION_ARG1, sender);
        host.Write(e, AID_ACTION_ARG2, Obj(requester ? *requester : player));
        // Written last, because this write runs the request and both arguments must already be
        // there.
        host.Write(e, AID_ACTION, QelData(number));
    }
    double Num(Element& e, int32_t aid) { return host.read(e, aid).GetDoubleValue(); }
    bool Up(Element& e) { return Num(e, AID_1_433) == 1; }
    std::vector<std::string> Named(Element& e, const std::string& name) { return host.callsOf(e, name); }
    // Shortens each FXSETPARAM call to "system:rate", for example "2:120000". It takes one digit
    // after "particles ", so it works for systems labelled by Make, up to nine of them.
    std::vector<std::string> Rates(Element& e) {
        std::vector<std::string> out;
        for (const std::string& c : Named(e, "FXSETPARAM")) {
            const size_t at = c.find("particles ") + 10;
            out.push_back(c.substr(at, 1) + ":" + c.substr(c.find(", 0, ") + 5, c.find(", -200") - c.find(", 0, ") - 5));
        }
        return out;
    }
};

TEST_F(Bridge, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*bridge));
}

TEST_F(Bridge, TablesAfterActivation) {
    C& c = As(*bridge);
    std::vector<int32_t> keys;
    // Less 1000, each key is an index of the enum: 1 is Prendre, 2 Analyser, 20 Contact, 19
    // Energiseur, 8 Marche and 3 InvalidAction. Request 5 therefore switches the bridge.
    for (int32_t i = 1; i <= c.pileActionKid.PileSize(); ++i) keys.push_back(c.pileActionKid.PileAt(i)->GetKID() - 1000);
    EXPECT_THAT(keys, ElementsAre(1, 2, 20, 19, 8, 3, 3, 3));
    EXPECT_THAT(qel::test::PileNumbers(c.pileActionValue), ElementsAre(400, 2000, 400, 1500, 400, 0, 0, 0));
    EXPECT_THAT(qel::test::PileNumbers(c.rowAction), ElementsAre(2, 1));
    EXPECT_EQ(c.rowObjectKind.PileAt(1)->GetKID(), Host::id(25));
    EXPECT_TRUE(*c.rowObjectKind.PileAt(2) == QelData(SITID()));
    // The activation alone filled the slots from the systems attached to the bridge; nothing
    // called chercheParticle by hand.
    EXPECT_EQ(host.Describe(c.particle4), "@bridge particles 4");
    // AID_2_323 in a member of its own, not the notice of a bridge that came down.
    const QelData notice = c.downNotice;
    host.Write(*bridge, AID_2_323, QelData(7.0));
    EXPECT_EQ(c.attr2_323.GetDoubleValue(), 7);
    EXPECT_EQ(Num(*bridge, AID_2_323), 7);
    EXPECT_TRUE(c.downNotice == notice);
    // Two particle systems of orders 3 and 7: slot 3 gets the first, the second goes nowhere.
    Element& few = Make("few", 0, 0, {3, 7});
    EXPECT_EQ(host.Describe(As(few).particle3), "@few particles 1");
    EXPECT_TRUE(As(few).particle1.IsEmpty());
    Element& none = Make("none", 0, 0, {});
    // A bridge without particle systems still activates, with an empty pile.
    EXPECT_EQ(As(none).particles.PileSize(), 0);
}

TEST_F(Bridge, RequestsAndTheVerbsThatDoNothing) {
    // The fraction is dropped: 5.9 picks the fifth entry, Marche.
    Request(*bridge, 5.9);
    EXPECT_EQ(As(*bridge).actionKey.GetKID(), Host::id(C::kMarche));
    // The number and the sender are reset once the request is handled, while actionKey keeps the
    // method that was chosen.
    EXPECT_EQ(Num(*bridge, AID_ACTION), 0);
    EXPECT_TRUE(host.read(*bridge, AID_ACTION_ARG1) == QelData(SITID()));
    // Taking, while down and takeable.
    host.Write(*bridge, AID_1_433, QelData(0.0));
    // Left busy on purpose: taking looks at the take flag and is not held back by this one.
    host.Write(*bridge, AID_1_557, QelData(1.0));
    host.Write(*bridge, AID_1_240, QelData(1.0));
    host.ClearTrace();
    Request(*bridge, 1, &other);
    EXPECT_TRUE(other.attributes[AID_ACTION_ARG1] == Obj(bridge->object()));
    EXPECT_EQ(other.attributes[AID_ACTION].GetDoubleValue(), 1);
    // The argument first, so that it is in place when the request is handled.
    EXPECT_THAT(host.lines("SetValue(@other player"),
                ElementsAre("SetValue(@other player, aid:0x301E3, @bridge)", "SetValue(@other player, aid:0x301E2, 1)"));
    host.Write(*bridge, AID_1_240, QelData(0.0));
    // Cleared so that whatever stands there afterwards can only come from the second request.
    other.attributes.clear();
    Request(*bridge, 1, &other);
    EXPECT_TRUE(other.attributes.empty());
    // Analysing: the sender is told, with the player as second argument.
    Object& probe = host.CreateObject("probe");
    // The probe is the sender and the other player the requester, so a mix-up of the two arguments
    // would show in what the probe receives.
    Request(*bridge, 2, &other, Obj(probe));
    EXPECT_TRUE(probe.attributes[AID_ACTION_ARG2] == Obj(other));
    EXPECT_EQ(probe.attributes[AID_ACTION].GetDoubleValue(), 6);
    host.ClearTrace();
    // Requests 3 and 4 lead to Contact and Energiseur, 6 and 8 to InvalidAction; none of them may
    // call the engine.
    for (double n : {3.0, 4.0, 6.0, 8.0}) Request(*bridge, n);
    EXPECT_THAT(host.calls(bridge), IsEmpty());
}

TEST_F(Bridge, ItRisesOverAnAnchorWithinItsHeightTolerance) {
    // The one that cannot rise first: later it would join one of those that rose.
    for (const auto& [y, rises] : {std::pair{52.01, false}, {52.0, true}, {42.0, true}}) {
        bridge = &Make("at " + std::to_string(y), 0, y);
        host.ClearTrace();
        Request(*bridge, 5);
        EXPECT_EQ(Up(*bridge), rises) << y;
        if (rises) {
            EXPECT_EQ(Num(*bridge, AID_1_240), 0);
            EXPECT_EQ(Num(*bridge, AID_1_557), 1);
            // Over an anchor the bridge names itself here, not the anchor; a joined one names the
            // other bridge.
            EXPECT_TRUE(host.read(*bridge, AID_1_360) == Obj(bridge->object()));
            EXPECT_EQ(As(*bridge).bridgeMode.GetDoubleValue(), 1);
            EXPECT_THAT(Rates(*bridge), ElementsAre("1:40000"));
            // The rise sets this to 0 and the descent sets it back to 1.
            EXPECT_THAT(Named(*bridge, "SETPESANT"), ElementsAre(HasSubstr(", 0)")));
            EXPECT_TRUE(host.pending(*bridge, C::kTestPontdeau));
        } else {
            // The bridge from SetUp was never switched on, so there is nothing to join either and
            // the text 15 appears.
            EXPECT_THAT(Named(*bridge, "SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(id#26, 15)"));
        }
    }
}

TEST_F(Bridge, UpItRunsItsWaterAndKeepsTheSheetRaised) {
    Request(*bridge, 5);
    host.ClearTrace();
    // One millisecond short of the second, to show that the water does not start early.
    host.Advance(999);
    EXPECT_THAT(Rates(*bridge), IsEmpty());
    host.Advance(1);  // glouGlou
    // The burst in slot 1 ends at the moment the running water in slots 2 to 5 begins.
    EXPECT_THAT(Rates(*bridge), ElementsAre("1:0", "2:120000", "3:120000", "4:50000", "5:100000"));
    EXPECT_THAT(Named(*bridge, "SOUNDSTART"), Contains(HasSubstr("SOUNDSTART(id#32, 50, 50, 95, 1,")));
    EXPECT_EQ(Num(*bridge, AID_1_557), 0);
    EXPECT_THAT(Named(*bridge, "STARTANIMROTATE"), ElementsAre(HasSubstr("STARTANIMROTATE(@bridge, 1, 0, 0, 5, 1, 0.1, 9, -1,")));
    // The jolt and the pulse both depend on a draw; the chance of 100 set by Make makes exactly
    // one of each certain.
    EXPECT_EQ(Named(*bridge, "STARTANIMTRANSLATE2").size(), 1u);
    EXPECT_EQ(Named(*bridge, "STARTANIMSCALE").size(), 1u);
    host.ClearTrace();
    host.MoveObject(anchor->object(), 200, 45, 0);  // a gap of the tolerance itself keeps it up
    // With the second already passed this comes to 4999 ms after the rise, just before the first
    // test.
    host.Advance(3999);
    EXPECT_THAT(Named(*bridge, "PROXIPUT"), IsEmpty());
    host.Advance(1);  // the first periodic test, 5 s after the rise
    // The level 250 divided by 100 is the 2.5 for the first class; the second gets it whole. 500
    // is the reach set by Make.
    EXPECT_THAT(Named(*bridge, "PROXIPUT"), ElementsAre(HasSubstr("PROXIPUT(id#34, -1, 500, aid:0x3019D, 2.5, 0,"),
                                                        HasSubstr("PROXIPUT(id#35, -1, 500, aid:0x3019D, 250, 0,")));
    EXPECT_TRUE(Up(*bridge));
    // The anchor moves just out of reach: down at the next test.
    host.MoveObject(anchor->object(), 200, 44.99, 0);
    // A descent caused by the height test does not set the flag, so it is set by hand here to make
    // its clearing by StopFx visible.
    host.Write(*bridge, AID_1_557, QelData(1.0));
    host.Advance(5000);
    EXPECT_FALSE(Up(*bridge));
    EXPECT_EQ(Num(*bridge, AID_1_240), 1);
    EXPECT_FALSE(host.pending(*bridge, C::kTestPontdeau));
    // Down, it rests on nothing: a test run late finds nothing to measure.
    EXPECT_EQ(As(*bridge).bridgeMode.GetDoubleValue(), 0);
    host.ClearTrace();
    As(*bridge).TestPontdeau(nullptr);
    EXPECT_THAT(host.calls(bridge), ::testing::IsEmpty());
    // StopFx is due exactly 1000 ms after the descent, so the flag must still stand at 999.
    host.Advance(999);
    EXPECT_EQ(Num(*bridge, AID_1_557), 1);
    host.Advance(1);
    EXPECT_EQ(Num(*bridge, AID_1_557), 0) << "StopFx clears the busy flag a second after any descent";
}

TEST_F(Bridge, ASwitchThatBringsItDownLeavesItBusyUntilTheEffectsStop) {
    Request(*bridge, 5);
    // Past glouGlou the busy flag is clear; a second request before that would be ignored instead
    // of bringing the bridge down.
    host.Advance(1000);
    ASSERT_TRUE(Up(*bridge));
    Request(*bridge, 5);  // down
    EXPECT_FALSE(Up(*bridge));
    // Marche set the flag before the descent, and StopFx, which clears it, has not run yet.
    EXPECT_EQ(Num(*bridge, AID_1_557), 1);
    host.ClearTrace();
    Request(*bridge, 5);  // still busy: not raised again
    EXPECT_FALSE(Up(*bridge));
    // Both the rise and the descent start this animation, so its absence shows that the third
    // request did neither.
    EXPECT_THAT(Named(*bridge, "STARTANIM"), ::testing::IsEmpty());
}

TEST_F(Bridge, AJoinedBridgeComesDownWithTheOneItJoined) {
    Request(*bridge, 5);
    host.Advance(1000);
    // The gap to the anchor is 80 - 47 = 33, far over the tolerance, while the first bridge is 100
    // away and within the reach of 500.
    Element& second = Make("second", 100, 80);  // far above the anchor: it joins the first
    host.ClearTrace();
    Request(second, 5);
    ASSERT_TRUE(Up(second));
    EXPECT_TRUE(host.read(second, AID_1_360) == Obj(bridge->object()));
    EXPECT_EQ(As(second).bridgeMode.GetDoubleValue(), 2);
    host.Advance(1000);
    host.ClearTrace();
    // Long enough for a periodic test. Were the gap of 33 measured, it would bring the second
    // bridge down.
    host.Advance(5000);
    EXPECT_THAT(Named(second, "UPDATEPOSITION"), IsEmpty()) << "joined, it tests no height";
    host.ClearTrace();
    Request(*bridge, 5, &other);  // the first comes down
    EXPECT_FALSE(Up(*bridge));
    // The notice carries the bridge that came down, and each receiver compares it with the one it
    // is attached to.
    EXPECT_THAT(Named(*bridge, "PROXIPUT"), Contains(HasSubstr("PROXIPUT(id#33, -1, 500, aid:0x301DD, @bridge, 0,")));
    EXPECT_FALSE(Up(second));
    // Coming down by a notice shows the text 16 and plays the error sound, unlike being switched
    // off.
    EXPECT_THAT(Named(second, "SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(id#26, 16)"));
    EXPECT_THAT(Named(second, "SOUNDSTART"), Contains(HasSubstr("SOUNDSTART(id#36,")));
    // Already down, it still names the first: another notice brings it down again.
    host.ClearTrace();
    host.Write(second, AID_3_477, Obj(bridge->object()));
    // Only the descent levels the bridge, so this call shows that the whole sequence ran again.
    EXPECT_THAT(host.callNames(&second), Contains("STARTANIMROTATE"));
    // A notice from a bridge it is not attached to does nothing.
    host.ClearTrace();
    // The second bridge is attached to the first, so a notice that names another object must leave
    // it untouched.
    host.Write(second, AID_3_477, Obj(anchor->object()));
    EXPECT_THAT(host.calls(&second), IsEmpty());
}

TEST_F(Bridge, ItsOwnNoticeDoesNotBringItDownAgain) {
    Request(*bridge, 5);
    host.Advance(1000);
    // The bridge is attached to itself, so its own notice matches that attribute; a plain
    // comparison would take it for the bridge it joined.
    ASSERT_TRUE(host.read(*bridge, AID_1_360) == Obj(bridge->object()));
    host.ClearTrace();
    host.Write(*bridge, AID_3_477, Obj(bridge->object()));
    EXPECT_TRUE(Up(*bridge));
    EXPECT_THAT(host.calls(bridge), IsEmpty());
    // Switched off, it notifies the others and is left alone by its own notice.
    Request(*bridge, 5);
    EXPECT_FALSE(Up(*bridge));
    // One descent makes two of these calls, the notice and the -1 for the water. A second descent,
    // set off by its own notice, would make four.
    EXPECT_EQ(Named(*bridge, "PROXIPUT").size(), 2u);
}

TEST_F(Bridge, SomeRequestsLeaveItDown) {
    // Busy: nothing at all.
    host.Write(*bridge, AID_1_557, QelData(1.0));
    Request(*bridge, 5);
    EXPECT_THAT(host.calls(bridge), IsEmpty());
    host.Write(*bridge, AID_1_557, QelData(0.0));
    // A parent object of the refused type, or a requester whose AID_1_101 names the bridge.
    Object& cart = host.CreateObject("cart", 1000 + C::kRefusedType);
    // The parent is what TYPEOBJET is asked about, and UPDATEPARENT has to refresh it first.
    host.SetParent(bridge->object(), &cart);
    host.ClearTrace();
    Request(*bridge, 5);
    // The refusal comes before the first search and shows no text.
    EXPECT_THAT(host.callNames(bridge), ElementsAre("UPDATEPARENT", "TYPEOBJET"));
    // The cart is taken away so that only the requester's attribute can be the reason for the next
    // refusal.
    host.SetParent(bridge->object(), nullptr);
    other.attributes[AID_1_101] = Obj(bridge->object());
    host.ClearTrace();
    Request(*bridge, 5, &other);
    EXPECT_THAT(host.callNames(bridge), ElementsAre("UPDATEPARENT", "TYPEOBJET"));
    EXPECT_FALSE(Up(*bridge));
    // No anchor found and no bridge up to join: the text 15, and no height measured on nothing.
    host.MoveObject(anchor->object(), 200000, 47, 0);
    host.ClearTrace();
    Request(*bridge, 5);
    // The two searches are for the anchor and then for a bridge. UPDATEPOSITION is missing because
    // nothing was found to measure against.
    EXPECT_THAT(host.callNames(bridge),
                ElementsAre("UPDATEPARENT", "TYPEOBJET", "REQUET2", "REQUET2", "SHOWOUTPUTENCENTRY"));
    EXPECT_THAT(Named(*bridge, "SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(id#26, 15)"));
    EXPECT_FALSE(Up(*bridge));
    // A failed try leaves the mode as it was, so the bridge does not look as if it rested on
    // something.
    EXPECT_EQ(As(*bridge).bridgeMode.GetDoubleValue(), 0);
}

TEST_F(Bridge, AfterALoadUpItTriesToRiseThreeTimes) {
    host.MoveObject(anchor->object(), 200, 0, 0);  // out of its height
    // The last argument says that the bridge was up when it was saved, so its activation tries to
    // raise it again.
    Element& e = Make("loaded", 0, 50, {}, 1);
    auto tries = [&] {
        long n = 0;
        // A failed try makes two searches, one for an anchor and one for a bridge, so the count is
        // twice the number of tries.
        for (const std::string& c : host.callNames(&e)) n += c == "REQUET2" ? 1 : 0;
        return n;
    };
    // The height gap is 50 and no other bridge is up, so the try at loading fails and the bridge
    // is left down with its retry timer running.
    EXPECT_FALSE(Up(e));
    EXPECT_EQ(As(e).anchorSearchRange.GetDoubleValue(), 100000);
    const int64_t loaded = host.Now();
    host.Advance(30000);
    // Three runs at 10 s intervals, though the third only stops the timer and searches for
    // nothing.
    EXPECT_THAT(host.runTimes(e, C::kRestart), ElementsAre(loaded + 10000, loaded + 20000, loaded + 30000));
    EXPECT_EQ(tries(), 2 * 2) << "after the try at loading, an anchor and a bridge search at 10 and at 20 s";
    EXPECT_FALSE(host.pending(e, C::kRestart)) << "stopped at its third run";
    EXPECT_EQ(As(e).restartCount.GetDoubleValue(), 3);
    // Loaded up once more: the tries are counted afresh, not from the last load's.
    As(e).up = QelData(1.0);
    e.logic()->ResetActivation();
    // Cleared before the activation this time, so the try at loading is counted as well.
    host.ClearTrace();
    host.Activate(e, 2);
    EXPECT_EQ(As(e).restartCount.GetDoubleValue(), 0);
    host.Advance(10000);
    EXPECT_EQ(tries(), 2 + 2) << "the try at loading and the one at 10 s";
    host.Advance(20000);
    EXPECT_FALSE(host.pending(e, C::kRestart)) << "stopped at its third run again";
    // Up by the run after 10 s: the timer stops there.
    Element& f = Make("loaded again", 0, 50, {}, 1);
    // Moved only after the load, so that the first try has failed and the run at 10 s finds a gap
    // of 0.
    host.MoveObject(anchor->object(), 200, 50, 0);
    host.Advance(10000);
    EXPECT_TRUE(Up(f));
    host.Advance(10000);
    EXPECT_FALSE(host.pending(f, C::kRestart));
}

TEST_F(Bridge, ComingDownLevelsTheBridgeAndRestoresItsScale) {
    Request(*bridge, 5);
    host.Advance(1000);
    // Down, each running effect is stopped by its own handle.
    {
        const C& b = As(*bridge);
        // The handles are noted before the descent, because it stores new ones for the rotation,
        // the scale and the sound.
        const std::string flow = host.Describe(b.flowAnimHandle), sound = host.Describe(b.soundHandle),
                          bob = host.Describe(b.translateHandle), rock = host.Describe(b.rotateHandle),
                          pulse = host.Describe(b.scaleHandle);
        host.ClearTrace();
        As(*bridge).OffPontdeau(nullptr);
        const auto calls = host.callArgs(bridge);
        // Each motion has its own number, 9, 1 and 2, and must be stopped with the handle that
        // belongs to it; a swapped pair fails here.
        for (const std::string& stop : {"STOPANIM(" + flow + ")", "SOUNDSTOP(" + sound + ")", "STOPANIMPROC(@bridge, 9, " + bob + ")",
                                        "STOPANIMPROC(@bridge, 1, " + rock + ")", "STOPANIMPROC(@bridge, 2, " + pulse + ")"})
            EXPECT_THAT(calls, Contains(stop));
    }
    // A tilt beyond 90 either way is brought back by half a turn: 135 - 180 = -45 and -135 + 180 =
    // 45. At exactly 90 or -90 it stays as it is.
    for (const auto& [tilt, turned] : {std::pair{135.0, "-45"}, {-135.0, "45"}, {90.0, "90"}, {-90.0, "-90"}}) {
        host.SetAnswer("GETROTATIONANGLE2", [t = tilt](qel::engine::LpiCall& c) { c[6] = QelData(t); });
        host.ClearTrace();
        As(*bridge).OffPontdeau(nullptr);
        EXPECT_THAT(Named(*bridge, "STARTANIMROTATE"),
                    ElementsAre(HasSubstr(std::string("STARTANIMROTATE(@bridge, 1, 0, 0, ") + turned + ", 1, 0.1, 1, 1,")));
    }
    // The trace was cleared in each pass, so this and the checks of the rates and the sound look
    // at the last descent only.
    EXPECT_THAT(Named(*bridge, "STARTANIMSCALE"),
                ElementsAre(HasSubstr("STARTANIMSCALE(@bridge, " + host.Describe(As(*bridge).restScaleX) + ", ")));
    // The water stops before the burst of slot 1 is set to its descent rate.
    EXPECT_THAT(Rates(*bridge), ElementsAre("2:0", "3:0", "4:0", "5:0", "1:100000"));
    EXPECT_THAT(host.callNames(bridge), Contains("SOUNDSTOP"));
    host.ClearTrace();
    host.Quit(*bridge);
    // Quitting stops the animation, the water and the sound but makes no PROXIPUT call, so no
    // notice goes out, and it starts no StopFx timer.
    EXPECT_THAT(host.callNames(bridge), ElementsAre("STOPANIM", "STOPLOGIC", "STARTANIM", "FXSETPARAM", "FXSETPARAM",
                                                    "FXSETPARAM", "FXSETPARAM", "SOUNDSTOP"));
}

TEST_F(Bridge, ScalePulsesAlongTheAxisADrawChooses) {
    // Written by hand instead of a rise, so that no timer or other effect adds to the calls and
    // draws.
    host.Write(*bridge, AID_1_433, QelData(1.0));
    bridge->object().scale[0] = 2;
    bridge->object().scale[1] = 3;
    bridge->object().scale[2] = 4;
    std::set<char> axes;
    // Tries seeds until each axis has come up once; the limit keeps the loop finite if one never
    // does.
    for (uint32_t seed = 1; seed < 200 && axes.size() < 3; ++seed) {
        // A second generator with the same seed foretells the draws in the order the method makes
        // them: the chance, the amount, then the axis.
        qel::Random15 trial;
        trial.Seed(seed);
        trial.Draw100();
        const double amount = trial.Draw100() / 500 + 1;
        const double axis = trial.Draw100() * 3 / 100;
        const char expected = axis <= 1 ? 'x' : axis <= 2 ? 'y' : 'z';
        Cpontdeau_log::QelRandom().Seed(seed);
        host.ClearTrace();
        As(*bridge).StartFxScale(nullptr);
        const QelData& x = As(*bridge).fxX;
        const QelData& y = As(*bridge).fxY;
        const QelData& z = As(*bridge).fxZ;
        // The method empties all three values and fills one, so the one that is not empty names
        // the axis.
        const char chosen = !x.IsEmpty() ? 'x' : !y.IsEmpty() ? 'y' : 'z';
        ASSERT_EQ(chosen, expected) << seed;
        const double scaled = (chosen == 'x' ? x : chosen == 'y' ? y : z).GetDoubleValue();
        // The three rest scales differ, 2, 3 and 4, so a value taken from the wrong axis cannot
        // pass.
        EXPECT_DOUBLE_EQ(scaled, amount * (chosen == 'x' ? 2 : chosen == 'y' ? 3 : 4));
        EXPECT_EQ((x.IsEmpty() ? 0 : 1) + (y.IsEmpty() ? 0 : 1) + (z.IsEmpty() ? 0 : 1), 1);
        axes.insert(chosen);
    }
    EXPECT_EQ(axes.size(), 3u);
    // The last argument, index 23, is the method's own key: the end of one pulse leads to the next
    // draw.
    EXPECT_THAT(Named(*bridge, "STARTANIMSCALE"), ElementsAre(AllOf(HasSubstr(", 0.1, 9, 1,"), HasSubstr(", id#23)"))));
    EXPECT_THAT(Named(*bridge, "SOUNDSTART"), ElementsAre(HasSubstr("SOUNDSTART(id#37, 50, 50, 85, 0,")));
    // Down, a run does nothing at all, not even stop its retry timer.
    host.Write(*bridge, AID_1_340, QelData(-1.0));
    As(*bridge).StartFxScale(nullptr);
    EXPECT_TRUE(host.pending(*bridge, C::kStartFxScale));
    host.Write(*bridge, AID_1_433, QelData(0.0));
    host.ClearTrace();
    host.Advance(1000);
    EXPECT_THAT(host.calls(bridge), IsEmpty());
    EXPECT_TRUE(host.pending(*bridge, C::kStartFxScale));
}

// A jolt: its repeat (10 to 60), duration (0.1 to 0.2) and rise (2 to 7) at both ends of their draws.
TEST_F(Bridge, AJoltTakesItsRepeatDurationAndRiseFromTheirDraws) {
    host.Write(*bridge, AID_1_433, QelData(1.0));
    host.Write(*bridge, AID_1_340, QelData(100.0));
    for (const bool top : {false, true}) {
        SCOPED_TRACE(top);
        // The two ends of the generator's range, which Draw100 turns into 100 and 0.
        const int32_t d = top ? 32767 : 0;
        C::QelRandom().Seed(qel::test::SeedAfterDraws(1, d, d));  // the chance, then the repeat and the duration
        host.ClearTrace();
        As(*bridge).StartFxTrans(nullptr);
        // The % stands for values this pass does not fix, here the rise and the handle; only the
        // duration and the repeat are compared.
        EXPECT_THAT(host.callArgs(bridge),
                    Contains(qel::test::Like(std::string("STARTANIMTRANSLATE2(@bridge, 0, %, 0, ") + (top ? "0.2, 9, 60" : "0.1, 9, 10") +
                                             ", %, id#21)")));
        C::QelRandom().Seed(qel::test::SeedAfterDraws(2, 0, d));  // the chance, the repeat, the duration, then the rise
        host.ClearTrace();
        As(*bridge).StartFxTrans(nullptr);
        // The roles are reversed: the rise is compared, 2 + 0 = 2 or 2 + 5 = 7, and the duration
        // and the repeat are left open.
        EXPECT_THAT(host.callArgs(bridge),
                    Contains(qel::test::Like(std::string("STARTANIMTRANSLATE2(@bridge, 0, ") + (top ? "7" : "2") + ", 0, %, 9, %, %, id#21)")));
    }
}

TEST_F(Bridge, AMotionStartsOnADrawUpToItsChanceAndThePulseAxisSplitsTheThirdDraw) {
    host.Write(*bridge, AID_1_433, QelData(1.0));
    const struct {
        double chance;
        int32_t draw;  // 0 to 32767: draw x 100 / 32767 against the chance
        bool starts;
    } chances[] = {{0, 0, true}, {0, 1, false}, {50, 16383, true}, {50, 16384, false}, {100, 32767, true}};
    for (const auto& c : chances) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", draw " << c.draw);
        host.Write(*bridge, AID_1_340, QelData(c.chance));
        for (const char* motion : {"STARTANIMSCALE", "STARTANIMTRANSLATE2"}) {
            SCOPED_TRACE(motion);
            // Only the first draw is fixed, as it alone decides whether the motion starts.
            C::QelRandom().Seed(qel::test::SeedForDraws({c.draw}));
            host.ClearTrace();
            if (std::string(motion) == "STARTANIMSCALE")
                As(*bridge).StartFxScale(nullptr);
            else
                As(*bridge).StartFxTrans(nullptr);
            EXPECT_EQ(Named(*bridge, motion).size(), c.starts ? 1u : 0u);
            // Otherwise a try a second later, by the method's own key, for as long as it takes.
            const int32_t own = std::string(motion) == "STARTANIMSCALE" ? C::kStartFxScale : C::kStartFxTrans;
            // A motion that starts needs no timer, because its end calls the method again.
            if (c.starts)
                EXPECT_THAT(host.callArgsOf(*bridge, "STARTLOGIC"), IsEmpty());
            else
                EXPECT_THAT(host.callArgsOf(*bridge, "STARTLOGIC"),
                            ElementsAre(qel::test::Like("STARTLOGIC(id#" + std::to_string(own) + ", 1000, -1, %)")));
        }
    }
    // Axis draw x 3 / 100: up to 1 is x, up to 2 is y, above is z.
    host.Write(*bridge, AID_1_340, QelData(100.0));
    const struct {
        int32_t draw;
        char axis;
    } axes[] = {{10922, 'x'}, {10923, 'y'}, {21844, 'y'}, {21845, 'z'}};
    for (const auto& a : axes) {
        SCOPED_TRACE(a.draw);
        // One draw is passed over for the chance, then 0 is the amount and the last one chooses
        // the axis.
        C::QelRandom().Seed(qel::test::SeedAfterDraws(1, 0, a.draw));
        As(*bridge).StartFxScale(nullptr);
        const C& b = As(*bridge);
        EXPECT_EQ(b.fxX.IsEmpty(), a.axis != 'x');
        EXPECT_EQ(b.fxY.IsEmpty(), a.axis != 'y');
        EXPECT_EQ(b.fxZ.IsEmpty(), a.axis != 'z');
        EXPECT_DOUBLE_EQ(b.fxAmount.GetDoubleValue(), 1.0) << "an amount draw of 0: the rest scale";
    }
    // The wobble shares the pulse's axis values and starts them from 0, whatever a pulse left.
    host.ClearTrace();
    As(*bridge).StartFxRot(nullptr);
    EXPECT_THAT(host.callArgsOf(*bridge, "STARTANIMROTATE"),
                ElementsAre(qel::test::Like("STARTANIMROTATE(@bridge, 1, 0, 0, 5, 1, 0.1, 9, -1, %, empty)")));
    // x too, though the wobble does not name it: the water's PROXIPUT calls hand it on next.
    ASSERT_FALSE(As(*bridge).fxX.IsEmpty());
    EXPECT_EQ(As(*bridge).fxX.GetDoubleValue(), 0);
}

TEST_F(Bridge, AParticleSystemHandedOverGoesToTheSlotOfItsOrder) {
    Object& sparks = host.CreateObject("sparks", qel::KID_SYS_PARTICLES);
    sparks.attributes[AID_1_293] = QelData(2.0);
    // It has a valid order but is no particle system, so slot 3 must keep the system it got at
    // activation.
    Object& rock = host.CreateObject("rock", 5);
    rock.attributes[AID_1_293] = QelData(3.0);
    // Run by its key, as the engine does it, with the object as the only argument.
    host.Run(*bridge, static_cast<uint32_t>(Host::id(C::kChercheParticle)), {Obj(sparks)});
    host.Run(*bridge, static_cast<uint32_t>(Host::id(C::kChercheParticle)), {Obj(rock)});
    EXPECT_TRUE(host.read(*bridge, AID_1_106) == Obj(sparks));
    EXPECT_EQ(host.Describe(host.read(*bridge, AID_1_192)), "@bridge particles 3");
    // The first and the last order have their slots; an order past them has none.
    const int32_t slots[] = {AID_1_97, AID_1_106, AID_1_192, AID_1_185, AID_1_184};
    for (const double order : {1.0, 5.0, 6.0}) {
        Object& p = host.CreateObject("order " + std::to_string(static_cast<int>(order)), qel::KID_SYS_PARTICLES);
        p.attributes[AID_1_293] = QelData(order);
        std::vector<std::string> before;
        // Taken anew in each pass, because the passes before it have already changed some of the
        // slots.
        for (int32_t aid : slots) before.push_back(host.Describe(host.read(*bridge, aid)));
        host.Run(*bridge, static_cast<uint32_t>(Host::id(C::kChercheParticle)), {Obj(p)});
        for (int n = 1; n <= 5; ++n) {
            const std::string now = host.Describe(host.read(*bridge, slots[n - 1]));
            // For order 6 no n is equal, so all five slots must be as they were; for 1 and 5 just
            // the one slot changes.
            EXPECT_EQ(now, n == order ? host.Describe(Obj(p)) : before[n - 1]) << order << " in slot " << n;
        }
    }
}

}  // namespace
