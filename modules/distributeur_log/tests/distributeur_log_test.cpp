// The dispenser driven through the engine: its frame and tables, finding its interior, opening
// and closing it, the distance and presence checks, and the money of its trades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "distributeur_log.h"
#include "element_test.h"
#include "frame_checks.h"
#include "testhost.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using C = Cdistributeur_log;
using Id = qel::lpi::Id;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

// The cast is unchecked: the element must have been created from the distributeur_log module.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }
// The host gives index i the identifier 1000 + i, so the interior's kind is 1022. An object
// created with it is what the search in OnLoad matches.
constexpr int32_t kInteriorKind = 1000 + C::kInteriorKind;

TEST(DispenserFrame, TablesBindingAndCopies) {
    Host host;
    // The kind index, table size and entry count are written as plain numbers, so a change to the
    // Index enum shows up here instead of moving along with the test. The binding list repeats the
    // order of the QEL_MODULE line.
    qel::test::ExpectFrame<C>(
        host, {.module = "distributeur_log",
               .kidIndex = 20,
               .tableSize = 26,
               .entryKeys = qel::test::KeysFromIndexZero(20),
               .attributes = {AID_ACTION, AID_ACTION_ARG1, AID_ACTION_ARG2, AID_3_431, AID_2_293, AID_2_451, AID_2_411,
                              AID_1_426, AID_1_492, AID_1_358, AID_1_501, AID_1_240, AID_1_91, AID_1_412, AID_1_455,
                              AID_1_696, AID_1_701, AID_1_106, AID_2_159, AID_2_323, AID_4_493, AID_4_484, AID_4_485,
                              AID_4_486, AID_4_487, AID_PILE_ACTION_KID, AID_PILE_ACTION_VALUE, AID_4_557},
               .binding = {Id::ADDPILE, Id::CLEANPILE, Id::ENUMERATE, Id::PILEENTRY, Id::UPDATEPARENT, Id::ITER,
                           Id::STARTLOGIC, Id::TYPEOBJET, Id::GETUSERSID, Id::GETDISTANCE, Id::STOPLOGIC, Id::REQUET2,
                           Id::FXSETPARAM, Id::STARTANIMSCALE, Id::SOUNDSTART, Id::SHOWOUTPUTENCENTRY,
                           Id::SOUNDSTOP}});
}

// Each attribute is served by its own member: a value written through one reaches that member alone.
TEST(DispenserFrame, EachAttributeIsItsOwnMember) {
    // Each row pairs a position, an attribute and the member that should serve it; the positions
    // follow the order of kAttributes.
    static const qel::test::AttributeRow<C> rows[] = {
        {1, AID_ACTION, &C::action}, {2, AID_ACTION_ARG1, &C::actionArg1},
        {3, AID_ACTION_ARG2, &C::actionArg2}, {4, AID_3_431, &C::direction},
        {5, AID_2_293, &C::attr2_293}, {6, AID_2_451, &C::interior},
        {7, AID_2_411, &C::attr2_411}, {8, AID_1_426, &C::ownerMark1},
        {9, AID_1_492, &C::ownerMark2}, {10, AID_1_358, &C::attr1_358},
        {11, AID_1_501, &C::tradeResult}, {12, AID_1_240, &C::takeFlag},
        {13, AID_1_91, &C::closed}, {14, AID_1_412, &C::attr1_412},
        {15, AID_1_455, &C::attr1_455}, {16, AID_1_696, &C::attr1_696},
        {17, AID_1_701, &C::cash}, {18, AID_1_106, &C::effect},
        {19, AID_2_159, &C::attr2_159}, {20, AID_2_323, &C::attr2_323},
        {21, AID_4_493, &C::rowObjectKind}, {22, AID_4_484, &C::rowPart1},
        {23, AID_4_485, &C::rowPart2}, {24, AID_4_486, &C::rowPart3},
        {25, AID_4_487, &C::rowAction}, {26, AID_PILE_ACTION_KID, &C::pileActionKid},
        {27, AID_PILE_ACTION_VALUE, &C::pileActionValue}, {28, AID_4_557, &C::particles},
    };
    // Built without the fixture and never activated, so the members hold nothing but what the
    // check writes.
    Host host;
    Element& e = host.create("distributeur_log", C::kKind, C::kTableSize, 0);
    As(e).notifyEnabled = false;  // an action number would run its request
    qel::test::ExpectAttributeMembers<C>(host, e, rows);
}

// Starting state for the trades: both interiors hold 2 of 5, the party has 100, the goods cost 30
// and the dispenser has a cash of 50. The dispenser is marked closed and its interior reads
// closed. The interior is a plain object that records what is written to it but does not react, so
// the tests set its open state by hand.
class Dispenser : public ::testing::Test {
protected:
    Host host;
    // The host's local user is also the default trading party, so the same object is measured by
    // the distance check and pays in the trades.
    Object& player = host.User();
    Object& stock = host.CreateObject("stock", kInteriorKind);  // its interior, under it
    Object& goods = host.CreateObject("goods");
    Object& sparks = host.CreateObject("sparks", qel::KID_SYS_PARTICLES);
    Object& bag = host.CreateObject("bag");  // the party's interior
    Element* d = nullptr;

    Dispenser() {
        stock.attributes[AID_1_433] = QelData(0.0);
        stock.attributes[AID_1_467] = QelData(2.0);
        stock.attributes[AID_2_471] = QelData(5.0);
        bag.attributes[AID_1_467] = QelData(2.0);
        bag.attributes[AID_2_471] = QelData(5.0);
        player.attributes[AID_2_451] = Obj(bag);
        player.attributes[AID_1_701] = QelData(100.0);
        goods.attributes[AID_1_412] = QelData(30.0);
    }
    // The particles and the interior are put under the dispenser before Activate, because
    // activation lists the particles and loading searches for the interior. The marks 31 and 32
    // differ so that a swap would show. The trace is cleared at the end, leaving each test only
    // the calls it causes.
    Element& Make(const std::string& label = "dispenser") {
        Element& e = host.create("distributeur_log", C::kKind, C::kTableSize, 0, label);
        host.SetParent(sparks, &e.object());
        host.SetParent(stock, &e.object());
        host.Write(e, AID_1_426, QelData(31.0));
        host.Write(e, AID_1_492, QelData(32.0));
        host.Write(e, AID_1_91, QelData(1.0));
        host.Write(e, AID_1_701, QelData(50.0));
        host.Write(e, AID_1_240, QelData(1.0));
        host.Activate(e, 7);
        host.ClearTrace();
        return e;
    }
    void SetUp() override { d = &Make(); }

    // The arguments go in before the action number, since writing the number runs the request.
    // Without a party the local user is taken.
    void Request(double number, const QelData& object = QelData(SITID()), const Object* party = nullptr) {
        host.Write(*d, AID_ACTION_ARG1, object);
        host.Write(*d, AID_ACTION_ARG2, Obj(party ? *party : player));
        host.Write(*d, AID_ACTION, QelData(number));
    }
    // The direction has to be written each time: a trade resets it to -1, and action 10 then
    // returns without settling anything.
    void Trade(double direction) {
        host.Write(*d, AID_3_431, QelData(direction));
        Request(10, Obj(goods));
    }
    double Num(int32_t aid) { return host.read(*d, aid).GetDoubleValue(); }
    // Tells whether the timed method at this table index is still scheduled.
    bool Checking(int32_t index) { return host.pending(*d, index); }
    std::vector<std::string> Named(const std::string& name) { return host.callsOf(*d, name); }
};

TEST_F(Dispenser, TablesAfterActivation) {
    const struct {
        double number;
        int32_t method;
    } cases[] = {{1, C::kPrendre}, {2, C::kAnalyser}, {5, C::kInvalidAction}, {6, C::kOuvreFermeInside},
                 {7, -1}, {9, -1}, {10, C::kDonneLaQuantiteEtLePrix}, {11, C::kAjouteEltDsDistributeur}};
    for (const auto& k : cases) {
        // Emptied so that a key left by the previous case cannot satisfy the check.
        As(*d).actionKey = QelData();
        // With -1 action 10 still resolves to its method but settles no trade.
        host.Write(*d, AID_3_431, QelData(-1.0));
        Request(k.number, Obj(goods));
        // Actions 7 and 9 have no method, which shows as the key -1.
        EXPECT_EQ(As(*d).actionKey.GetKID(), k.method < 0 ? -1 : Host::id(k.method)) << k.number;
        // The number and the second argument are both cleared once the request has run, for
        // actions without a method too.
        EXPECT_EQ(Num(AID_ACTION), 0) << k.number;
        EXPECT_TRUE(host.read(*d, AID_ACTION_ARG2) == QelData(SITID())) << k.number;
    }
    std::vector<std::string> values;
    for (int32_t i = 1; i <= As(*d).pileActionValue.PileSize(); ++i)
        values.push_back(host.Describe(*As(*d).pileActionValue.PileAt(i)));
    // Read from the front: five values for actions 1 to 5, the 400 of action 6, then the five
    // empty ones of actions 7 to 11.
    EXPECT_THAT(values, ElementsAre("empty", "empty", "0", "0", "0", "400", "empty", "empty", "empty", "empty", "empty"));
    EXPECT_THAT(qel::test::PileNumbers(As(*d).rowAction), ElementsAre(6, 2));
    // The row added first has moved to second place, so the kind with index 21 is looked for at
    // position 2.
    EXPECT_EQ(As(*d).rowObjectKind.PileAt(2)->GetKID(), Host::id(21));
    EXPECT_TRUE(host.read(*d, AID_1_106) == Obj(sparks));
    // Activated again: the key pile is rebuilt, the value pile keeps its older entries behind.
    d->logic()->ResetActivation();
    host.Activate(*d, 4);
    // Eleven keys are the five shared ones and the six of the dispenser; the value pile holds two
    // such sets.
    EXPECT_EQ(As(*d).pileActionKid.PileSize(), 11);
    EXPECT_EQ(As(*d).pileActionValue.PileSize(), 22);
}

TEST_F(Dispenser, LoadingFindsItsInteriorAndMarksWhatLiesUnderIt) {
    EXPECT_TRUE(host.read(*d, AID_2_451) == Obj(stock));
    EXPECT_EQ(stock.attributes[AID_1_426].GetDoubleValue(), 31);
    EXPECT_EQ(stock.attributes[AID_1_492].GetDoubleValue(), 32);
    EXPECT_EQ(sparks.attributes[AID_1_426].GetDoubleValue(), 31) << "MajContenu marks every element under it";
    EXPECT_FALSE(Checking(C::kDistanceJoueur)) << "closed";
    // An interior already known is not searched for; an open dispenser starts its distance check.
    host.Write(*d, AID_1_91, QelData(0.0));
    // With the mark already at 0, this makes both conditions for the distance check true.
    stock.attributes[AID_1_433] = QelData(1.0);
    d->logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(*d, 2);
    // The two TYPEOBJET calls come from AddElmt, one for the particles and one for the interior,
    // and stand before the ITER that caused them. A single ITER shows that no search was made.
    EXPECT_THAT(host.callNames(d), ElementsAre("UPDATEPARENT", "TYPEOBJET", "TYPEOBJET", "ITER", "STARTLOGIC"));
    EXPECT_THAT(host.callArgsOf(*d, "STARTLOGIC"),
                ElementsAre(qel::test::Like("STARTLOGIC(id#" + std::to_string(C::kDistanceJoueur) + ", 5000, -1, %)")));
    EXPECT_TRUE(Checking(C::kDistanceJoueur));
    // Only both together start it: open and its interior open.
    for (const auto& [closed, interiorOpen] : {std::pair{1.0, 1.0}, {0.0, 0.0}}) {
        // Ends the check left running by the activation before, so a pending one could only have
        // been started by the coming load.
        host.StopTimers(*d, static_cast<uint32_t>(Host::id(C::kDistanceJoueur)));
        host.Write(*d, AID_1_91, QelData(closed));
        stock.attributes[AID_1_433] = QelData(interiorOpen);
        d->logic()->ResetActivation();
        host.Activate(*d, 2);
        EXPECT_FALSE(Checking(C::kDistanceJoueur)) << closed << "/" << interiorOpen;
    }
    // Its interior forgotten: the search finds it again and marks it once more, after the marks of
    // everything under it.
    auto reload = [&] {
        // An empty object in the attribute makes OnLoad take the search branch again.
        host.Write(*d, AID_2_451, QelData(SITID()));
        d->logic()->ResetActivation();
        host.ClearTrace();
        host.Activate(*d, 2);
    };
    reload();
    EXPECT_TRUE(host.read(*d, AID_2_451) == Obj(stock));
    const std::string marks[] = {"SetValue(@stock, " + host.Describe(qel::Aid(AID_1_426)) + ", 31)",
                                 "SetValue(@stock, " + host.Describe(qel::Aid(AID_1_492)) + ", 32)"};
    // The first pair comes from MajContenu, which marks everything under the dispenser, and the
    // second from OnLoad once the search has found the interior.
    EXPECT_THAT(host.lines("SetValue(@stock, "), ElementsAre(marks[0], marks[1], marks[0], marks[1]));
    // Taken from under it as well: none is found and nothing is marked, not the interior found before.
    host.SetParent(stock, nullptr);
    // foundElement still holds the interior from the last search at this point; the attribute
    // stays empty only because OnLoad clears it before iterating.
    reload();
    EXPECT_TRUE(host.read(*d, AID_2_451) == QelData(SITID()));
    EXPECT_THAT(host.lines("SetValue(@stock, "), IsEmpty());
}

TEST_F(Dispenser, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*d));
}

TEST_F(Dispenser, OpeningAndClosingFollowTheMarkAndTheInterior) {
    // Handles from 3 on: none of them is one of the shrinking's literal 1s.
    host.NewHandle();
    host.NewHandle();
    // Closed, with a closed interior: it opens, the effect grows, the distance check starts.
    Request(6);
    EXPECT_EQ(stock.attributes[AID_ACTION].GetDoubleValue(), 8);
    // The mark changes because the interior still reads 0 right after action 8 was written to it.
    EXPECT_EQ(Num(AID_1_91), 0);
    EXPECT_TRUE(Checking(C::kDistanceJoueur));
    EXPECT_THAT(Named("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparks, 0, 100000, -200, -1, -1)"));
    EXPECT_THAT(Named("STARTANIMSCALE"), ElementsAre(HasSubstr("STARTANIMSCALE(@sparks, 10, 10, 10, 1, 1, 1,")));
    EXPECT_THAT(Named("SOUNDSTART"), ElementsAre(HasSubstr("SOUNDSTART(id#23, 50, 50, 86, 1,")));
    EXPECT_THAT(Named("STARTLOGIC"), ElementsAre(HasSubstr("STARTLOGIC(id#15, 5000, -1,")));
    // Kept to show later that StopFx stops this very sound.
    const QelData opening = As(*d).openSoundHandle;
    ASSERT_EQ(opening.GetType(), QelData::TYPE_NUMBER);
    // The handle is argument 5 counted from 0, after the sound key and four numbers, and must
    // equal what the member holds.
    EXPECT_THAT(Named("SOUNDSTART"), ElementsAre(::testing::EndsWith("[5]=" + host.Describe(opening))));
    // Again before the interior has opened: the mark and the interior disagree.
    host.ClearTrace();
    Request(6);
    EXPECT_THAT(host.callArgs(d),
                ElementsAre("SHOWOUTPUTENCENTRY(id#24, 51)", "SOUNDSTART(id#25, 50, 50, 100, 0, empty)"));
    // Open, with an open interior: it closes, and StopFx follows the shrinking.
    stock.attributes[AID_1_433] = QelData(1.0);
    // Removed so that the 8 found after the next request is known to be a new one.
    stock.attributes.erase(AID_ACTION);
    host.ClearTrace();
    // The handle of the growing animation is passed into the shrinking call, which then replaces
    // it with its own.
    const QelData growing = As(*d).scaleAnimHandle;
    Request(6);
    EXPECT_EQ(Num(AID_1_91), 1);
    EXPECT_EQ(stock.attributes[AID_ACTION].GetDoubleValue(), 8);
    EXPECT_THAT(host.callArgs(d), ElementsAre("STOPLOGIC(id#" + std::to_string(C::kDistanceJoueur) + ")",
                                              "STARTANIMSCALE(@sparks, 1, 1, 1, 1, 1, 1, " + host.Describe(growing) +
                                                  ", id#" + std::to_string(C::kStopFx) + ")"));
    EXPECT_FALSE(As(*d).scaleAnimHandle == growing);
    EXPECT_THAT(host.returnedOf(*d, "STARTANIMSCALE"), ElementsAre(host.Describe(As(*d).scaleAnimHandle)));
    EXPECT_FALSE(Checking(C::kDistanceJoueur));
    host.ClearTrace();
    // Finishes the shrinking, and with it runs StopFx: the rate goes to 0 and the opening sound
    // stops. Neither call was in the trace before this.
    host.FinishAll();
    EXPECT_THAT(host.callArgs(d), ElementsAre("FXSETPARAM(@sparks, 0, 0, -200, -1, -1)",
                                              "SOUNDSTOP(" + host.Describe(opening) + ")"));
    // Marked closed with the interior open: toggled with the opening effects, the mark stays.
    host.ClearTrace();
    // The mark is 1 after the closing and the interior still reads 1, so the opening branch runs.
    // Its second reading is not 0, and therefore the mark stays and no check starts.
    Request(6);
    EXPECT_EQ(Num(AID_1_91), 1);
    EXPECT_FALSE(Checking(C::kDistanceJoueur));
    EXPECT_THAT(Named("SOUNDSTART"), ElementsAre(HasSubstr("SOUNDSTART(id#23,")));
}

TEST_F(Dispenser, TheDispenserClosesWhenTheLocalUserWalksAway) {
    Request(6);
    stock.attributes[AID_1_433] = QelData(1.0);  // the interior has opened
    // Exactly at the limit, where the strict comparison leaves the dispenser open.
    host.MoveObject(player, 400, 0, 0);
    host.ClearTrace();
    // One period of the check is 5000 ms, so each advance of that length runs it once.
    host.Advance(5000);
    EXPECT_TRUE(Checking(C::kDistanceJoueur)) << "at 400 nothing happens";
    EXPECT_EQ(Num(AID_1_91), 0);
    // One unit past the limit closes the dispenser at the next run. The user stays at 401 for the
    // rest of the test.
    host.MoveObject(player, 401, 0, 0);
    host.Advance(5000);
    EXPECT_FALSE(Checking(C::kDistanceJoueur));
    EXPECT_EQ(Num(AID_1_91), 1);
    // Marked closed, the dispenser still has an interior left open toggled; a closed one is left.
    for (const auto& [open, asked] : {std::pair{1.0, true}, {0.0, false}}) {
        stock.attributes[AID_1_433] = QelData(open);
        stock.attributes.erase(AID_ACTION);
        // The check has stopped, so it is called directly. The timer variable needs some value,
        // because an empty one ends the method before it measures.
        As(*d).distanceTimer = QelData(1.0);
        As(*d).DistanceJoueur(nullptr);
        // The interior's action was erased just before, so its presence alone tells whether the
        // toggle was asked for.
        EXPECT_EQ(stock.attributes.count(AID_ACTION) == 1, asked) << open;
        if (asked) {
            EXPECT_EQ(stock.attributes[AID_ACTION].GetDoubleValue(), 8.0);
        }
    }
    // Marked open with its interior closed: the toggle finds them disagreeing and says so.
    As(*d).closed = QelData(0.0);
    stock.attributes[AID_1_433] = QelData(0.0);
    As(*d).distanceTimer = QelData(1.0);
    host.ClearTrace();
    As(*d).DistanceJoueur(nullptr);
    EXPECT_THAT(Named("SHOWOUTPUTENCENTRY"), ElementsAre(HasSubstr(", 51)")));
    // A check that finds its timer variable empty only stops itself.
    As(*d).distanceTimer = QelData();
    host.ClearTrace();
    As(*d).DistanceJoueur(nullptr);
    // The stop is the only call: neither the local user nor the distance is asked for.
    EXPECT_THAT(host.calls(d), ElementsAre("STOPLOGIC(id#15)"));
}

TEST_F(Dispenser, TradesMoveMoneyOnly) {
    // The price is 30 throughout. A purchase takes 100 down to 70 and 50 up to 80; a sale with a
    // cash of 30 brings the party from 10 to 40 and leaves 0. Results are 1 for done, 3 for too
    // little money, 4 for no room and 0 for an unknown direction.
    const struct {
        const char* what;
        double direction, partyMoney, cash, bagCount, stockCount;
        double result, partyAfter, cashAfter;
    } cases[] = {
        {"a purchase", 0, 100, 50, 2, 2, 1, 70, 80},
        {"money equal to the price", 0, 30, 50, 2, 2, 3, 30, 50},
        {"a full bag", 0, 100, 50, 5, 2, 4, 100, 50},
        {"a sale with cash equal to the price", 1, 10, 30, 2, 2, 1, 40, 0},
        {"a sale with too little cash", 1, 10, 29, 2, 2, 3, 10, 29},
        {"a sale into a full stock", 1, 10, 50, 2, 5, 4, 10, 50},
        {"direction 1.9 is a sale", 1.9, 10, 50, 2, 2, 1, 40, 20},
        {"direction 2", 2, 10, 50, 2, 2, 0, 10, 50},
    };
    // Every case writes all four starting amounts, so none depends on the outcome of the one
    // before.
    for (const auto& k : cases) {
        player.attributes[AID_1_701] = QelData(k.partyMoney);
        host.Write(*d, AID_1_701, QelData(k.cash));
        bag.attributes[AID_1_467] = QelData(k.bagCount);
        stock.attributes[AID_1_467] = QelData(k.stockCount);
        Trade(k.direction);
        EXPECT_EQ(Num(AID_1_501), k.result) << k.what;
        EXPECT_EQ(player.attributes[AID_1_701].GetDoubleValue(), k.partyAfter) << k.what;
        EXPECT_EQ(Num(AID_1_701), k.cashAfter) << k.what;
        EXPECT_EQ(Num(AID_3_431), -1) << k.what;
        // The goods still lie under nothing: settling the money leaves the object where it was.
        EXPECT_EQ(goods.parent, 0) << k.what;
    }
    // Without a direction nothing changes.
    host.Write(*d, AID_1_501, QelData(9.0));
    host.ClearTrace();
    Request(10, Obj(goods));
    EXPECT_EQ(Num(AID_1_501), 9);
    // The early return comes before the presence check and MajContenu, so not even an iteration is
    // recorded.
    EXPECT_THAT(host.calls(d), IsEmpty());
}

TEST_F(Dispenser, ATradeStartsThePresenceCheckWhichMarksEmptySurroundingsClosed) {
    // Marked open, so that the change to 1 by the presence check can be seen.
    host.Write(*d, AID_1_91, QelData(0.0));
    host.ClearTrace();
    Trade(0);
    EXPECT_TRUE(Checking(C::kEtreEstTuLa));
    EXPECT_THAT(Named("STARTLOGIC"), ElementsAre(HasSubstr("STARTLOGIC(id#" + std::to_string(C::kEtreEstTuLa) + ", 5000, -1,")));
    // A second start would put a new handle into the variable, so an equal value shows the running
    // check was kept.
    const QelData started = As(*d).presenceTimer;
    Trade(0);
    EXPECT_TRUE(As(*d).presenceTimer == started) << "a running check is left alone";
    // Something within 400 answers: the check goes on.
    Element& visitor = host.create("distributeur_log", C::kKind, C::kTableSize, 0, "visitor");
    visitor.object().attributes[AID_2_306] = QelData(90.0);
    // Argument 11, counted from 0, is where the request returns its object. Filling it makes the
    // surroundings look occupied.
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& c) { c[11] = Obj(visitor.object()); });
    host.Advance(5000);
    EXPECT_TRUE(Checking(C::kEtreEstTuLa));
    EXPECT_EQ(Num(AID_1_91), 0);
    // With the prepared answer and the visitor both gone, the next run finds nothing.
    host.ClearAnswer("REQUET2");
    host.Destroy(visitor);
    host.ClearTrace();
    host.Advance(5000);
    EXPECT_THAT(Named("REQUET2"), ElementsAre(HasSubstr("REQUET2(-1, 400, aid:0x20132, 4, 90, 0, empty, 0, empty, 1,")));
    EXPECT_FALSE(Checking(C::kEtreEstTuLa));
    EXPECT_EQ(Num(AID_1_91), 1);
    // The zero lets the trade below start a fresh check.
    EXPECT_EQ(As(*d).presenceTimer.GetDoubleValue(), 0);
    // The next trade starts a new check.
    host.ClearTrace();
    Trade(0);
    EXPECT_TRUE(Checking(C::kEtreEstTuLa));
    EXPECT_THAT(Named("STARTLOGIC"), ElementsAre(HasSubstr("STARTLOGIC(id#" + std::to_string(C::kEtreEstTuLa) + ", 5000, -1,")));
}

TEST_F(Dispenser, ObjectsGoToTheInteriorWhileItHasTwoFreePlaces) {
    // The capacity is 5. With 3 inside, 3 + 1 is below 5 and the object is passed on; with 4
    // inside, 4 + 1 is not.
    for (const auto& [count, asked] : {std::pair{3.0, true}, {4.0, false}}) {
        stock.attributes[AID_1_467] = QelData(count);
        stock.attributes.erase(AID_ACTION);
        Request(11, Obj(goods));
        EXPECT_EQ(stock.attributes.count(AID_ACTION) == 1, asked) << count;
        if (asked) {
            EXPECT_EQ(stock.attributes[AID_ACTION].GetDoubleValue(), 6);
            EXPECT_TRUE(stock.attributes[AID_ACTION_ARG1] == Obj(goods));
            // The party goes along as the second argument, so the interior learns both the object
            // and who brought it.
            EXPECT_TRUE(stock.attributes[AID_ACTION_ARG2] == Obj(player));
        }
    }
    // An empty interior rules out lack of room, so only the missing object can stop the request.
    stock.attributes[AID_1_467] = QelData(0.0);
    stock.attributes.erase(AID_ACTION);
    Request(11);
    EXPECT_EQ(stock.attributes.count(AID_ACTION), 0u) << "no object";
}

TEST_F(Dispenser, TakenOnlyWhileItMayBe) {
    // A fresh object without attributes: any write to it would show.
    Object& taker = host.CreateObject("taker");
    host.Write(*d, AID_1_240, QelData(0.0));
    Request(1, QelData(SITID()), &taker);
    EXPECT_TRUE(taker.attributes.empty());
    host.Write(*d, AID_1_240, QelData(1.0));
    Request(1, QelData(SITID()), &taker);
    // The request reaches the taker as action 1 in its own action attribute.
    EXPECT_EQ(taker.attributes[AID_ACTION].GetDoubleValue(), 1);
}

}  // namespace
