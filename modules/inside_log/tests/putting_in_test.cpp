// Putting an element into a container interior: the two steps and their effects, a full
// interior, and a sale into an owner of the sale class.
#include "inside_fixture.h"

namespace inside_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PuttingIn : public Interior {
protected:
    // Cuts each call down to its effect and the values that change. "FXSETPARAM(" is 11 characters
    // long, so the text starts after the bracket and runs up to ", -200", giving for example
    // "@take effect, 0, 10000".
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const std::string& c : Named("FXSETPARAM")) out.push_back(c.substr(11, c.find(", -200") - 11));
        return out;
    }
    bool Pending(int32_t index) { return host.pending(*inside, index); }
};

// The steps fall at 0, 200, 400 and 600 ms: the take effect starts and the interior opens; the
// element goes in and the put effect replaces the take effect; the put effect stops; the interior
// closes. Each is checked a millisecond early as well, so a changed delay shows up here.
TEST_F(PuttingIn, TwoStepsTwoHundredMillisecondsApart) {
    // The local user's own interior, closed: it opens for the moment of the putting-in.
    player.attributes[AID_2_451] = Obj(inside->object());
    Request(6, Obj(thing), &other);
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 1);
    EXPECT_THAT(Effects(), ElementsAre("@take effect, 0, 10000"));
    EXPECT_EQ(State(), 1) << "it opens";
    EXPECT_TRUE(Pending(C::kFermeInside));
    // The clock does not end the animation by itself, and the closing due at 600 ms needs an
    // interior that is fully open.
    host.FinishAll();  // the opening animation ends
    host.ClearTrace();
    host.Advance(199);
    EXPECT_THAT(Calls(), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(Effects(), ElementsAre("@take effect, 0, 0", "@put effect, 0, 10000"));
    EXPECT_EQ(thing.parent, inside->object().index);
    EXPECT_EQ(Num(AID_1_467), 1);
    EXPECT_THAT(Named("SETFANTOME"), ElementsAre("SETFANTOME(@thing, -1, -1, -1, 1)"));
    EXPECT_TRUE(other.attributes[AID_1_101] == QelData(SITID())) << "an acting object of no told class";
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0);
    EXPECT_FALSE(Pending(C::kAjouteEltDsInside2));
    host.ClearTrace();
    host.Advance(199);
    EXPECT_THAT(Effects(), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(Effects(), ElementsAre("@put effect, 0, 0"));
    EXPECT_FALSE(Pending(C::kStopFxPrendre));
    EXPECT_EQ(Num(AID_1_433), 1);
    host.ClearTrace();
    host.Advance(199);
    EXPECT_NE(State(), 2);
    host.Advance(1);
    EXPECT_EQ(State(), 2) << "closed again at 600 ms";
    EXPECT_FALSE(Pending(C::kFermeInside));
}

// Already open, the interior gets no closing timer, so the putting-in leaves it as it found it.
// Advancing 600 ms reaches the moment at which the closing would otherwise have come.
TEST_F(PuttingIn, AnOpenInteriorIsNotClosedAndAToldActingObjectGetsItsAction16) {
    OpenFully();
    player.attributes[AID_2_451] = Obj(inside->object());
    Object& tool = host.CreateObject("tool", 1000 + C::kToldClass2);
    Request(6, Obj(thing), &tool);
    EXPECT_FALSE(Pending(C::kFermeInside));
    host.Advance(600);
    EXPECT_EQ(tool.attributes[AID_ACTION].GetDoubleValue(), 16);
    EXPECT_EQ(tool.attributes.count(AID_1_101), 0u);
    EXPECT_EQ(Num(AID_1_433), 1);
    EXPECT_EQ(State(), 0);
}

// A request is dropped without an element, while the interior is opening, or while another
// putting-in is under way. addInProgress tells the first two; for the third it is already 1, so
// the missing STARTLOGIC is the evidence.
TEST_F(PuttingIn, RequestsThatCannotStartAreDropped) {
    Request(6, QelData(SITID()));
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0) << "no element";
    Request(10);
    Request(6, Obj(thing));
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0) << "opening";
    host.FinishAll();
    Request(6, Obj(thing));
    Object& pear = host.CreateObject("pear");
    // Removes the calls of the putting-in just started, so that a STARTLOGIC found below could
    // come only from the pear's request.
    host.ClearTrace();
    Request(6, Obj(pear));
    EXPECT_THAT(Named("STARTLOGIC"), IsEmpty()) << "a putting-in under way";
    EXPECT_THAT(Shown(), IsEmpty());
}

// Make gives room for three and the stones fill it. A refusal sounds only when the local user
// asked, and its text depends on the owner: 22 for a dispenser, 20 for the user's own interior,
// none for another chest.
TEST_F(PuttingIn, AFullInteriorRefusesWithTextsForTheLocalUser) {
    for (int i = 0; i < 3; ++i) Content("stone " + std::to_string(i));
    const struct {
        const char* what;
        Object* owner;
        bool own;
        const Object* acting;
        std::vector<std::string> texts;
    } cases[] = {
        {"a chest", &chest, false, &player, {}},
        {"a dispenser", nullptr, false, &player, {"22"}},
        {"the user's own", &chest, true, &player, {"20"}},
        {"another player's request", &chest, true, &other, {}},
    };
    Object& dispenser = host.CreateObject("dispenser", kSaleOwner);
    for (const auto& k : cases) {
        // A null owner in the table stands for the dispenser, which is created after it.
        host.SetParent(inside->object(), k.owner ? k.owner : &dispenser);
        player.attributes[AID_2_451] = k.own ? Obj(inside->object()) : QelData();
        host.ClearTrace();
        Request(6, Obj(thing), k.acting);
        // The stones were attached without being counted, so the 3 comes from a count made by the
        // request itself.
        EXPECT_EQ(Num(AID_1_467), 3) << k.what;
        EXPECT_EQ(Shown(), k.texts) << k.what;
        EXPECT_EQ(ErrorSounds(), k.acting == &player ? 1 : 0) << k.what;
        EXPECT_EQ(thing.parent, 0) << k.what;
    }
    host.Write(*inside, AID_2_471, QelData(4.0));
    Request(6, Obj(thing));
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 1) << "one place left";
}

class Sale : public PuttingIn {
protected:
    Object& dispenser = host.CreateObject("dispenser", kSaleOwner);
    // Replaces the fixture's SetUp, so the interior belongs to a dispenser. Its money is exactly
    // the price: a value of 100 less a tenth is 90.
    void SetUp() override {
        inside = &Make(0, &dispenser, "stock");
        dispenser.attributes[AID_1_701] = QelData(90.0);
        dispenser.attributes[AID_1_467] = QelData(2.0);
        dispenser.attributes[AID_1_426] = QelData(31.0);
        dispenser.attributes[AID_1_492] = QelData(32.0);
        player.attributes[AID_1_701] = QelData(15.0);  // not the tenth the owner keeps
        thing.attributes[AID_1_412] = QelData(100.0);
    }
    // Makes the offer as the local player and answers it. The trace is cleared again before the
    // answer, so the calling test sees only what the answer causes.
    void Offer(int32_t answer) {
        host.ClearTrace();
        Request(6, Obj(thing));
        // The question is all: the putting-in waits for the answer.
        EXPECT_THAT(host.callArgs(inside),
                    ElementsAre("ITER(@stock, id#" + std::to_string(C::kIterCount) + ")", "UPDATEPARENT(@stock)",
                                "TYPEOBJET(@dispenser, 1027, 0)",
                                "ASKQUESTION(20045, id#" + std::to_string(C::kAjouteDsDistrib) + ")"));
        EXPECT_FALSE(host.pending(*inside, C::kAjouteEltDsInside2));
        // Guards the front() below against an empty list. A failed ASSERT leaves only Offer, and
        // the calling test goes on.
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_EQ(host.questions.front().text, 20045) << "the sale's own question";
        host.ClearTrace();
        host.AnswerQuestion(answer);
    }
};

// The player ends with 15 + 90 = 105 and the dispenser with 90 - 90 = 0, while its count goes from
// 2 to 3. The element gives up the seller's mark for the dispenser's 31 and 32.
TEST_F(Sale, TheOwnerBuysAtTheValueLessATenth) {
    thing.attributes[AID_1_426] = QelData(5.0);  // the seller's own mark
    thing.attributes[AID_1_492] = QelData(0.0);
    Offer(1);
    EXPECT_EQ(player.attributes[AID_1_701].GetDoubleValue(), 15 + 90);
    EXPECT_EQ(dispenser.attributes[AID_1_701].GetDoubleValue(), 0) << "money equal to the price buys";
    EXPECT_EQ(dispenser.attributes[AID_1_467].GetDoubleValue(), 3);
    EXPECT_EQ(thing.attributes[AID_1_426].GetDoubleValue(), 31);
    EXPECT_EQ(thing.attributes[AID_1_492].GetDoubleValue(), 32);
    EXPECT_EQ(thing.parent, inside->object().index);
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0);
    EXPECT_EQ(ErrorSounds(), 0);
}

// Both conditions are tested even when the first fails, so money 10 with mark 6 gives text 23 and
// then 50. Mark 5 equals the player's AID_1_293 and passes; 89.99 falls short of the price of 90.
TEST_F(Sale, RefusedForMoneyAndForAnotherPlayersMark) {
    const struct {
        double money, mark;
        std::vector<std::string> texts;
    } cases[] = {{89.99, 5, {"23"}}, {90, 6, {"50"}}, {10, 6, {"23", "50"}}};
    for (const auto& k : cases) {
        dispenser.attributes[AID_1_701] = QelData(k.money);
        thing.attributes[AID_1_492] = QelData(k.mark);
        Offer(1);
        EXPECT_EQ(Shown(), k.texts) << k.money;
        EXPECT_EQ(ErrorSounds(), static_cast<long>(k.texts.size()));
        // Each refusal's text, then its error sound.
        std::vector<std::string> feedback, expected;
        // Read from the full call list, because Named picks out one kind of call and would lose
        // the order between texts and sounds.
        for (const std::string& c : Calls()) {
            if (c.rfind("SHOWOUTPUTENCENTRY(", 0) == 0) feedback.push_back("text");
            if (c.rfind("SOUNDSTART(id#31,", 0) == 0) feedback.push_back("sound");
        }
        for (size_t i = 0; i < k.texts.size(); ++i) expected.insert(expected.end(), {"text", "sound"});
        EXPECT_EQ(feedback, expected) << k.money;
        EXPECT_EQ(player.attributes[AID_1_701].GetDoubleValue(), 15);
        EXPECT_EQ(dispenser.attributes[AID_1_701].GetDoubleValue(), k.money);
        EXPECT_EQ(thing.parent, 0);
        // Each row makes its offer to the same interior, so a refusal that left this at 1 would
        // have the next row's request dropped before any question.
        EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0);
        EXPECT_THAT(Named("STOPLOGIC"), ElementsAre("STOPLOGIC(id#19)")) << "the putting-in ends";
    }
}

// A refused question must also reset addInProgress, or the second request here could not start.
// That one comes from another player and goes straight to the putting-in, with nothing asked.
TEST_F(Sale, AnsweredNoTheElementStaysOut) {
    Offer(0);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0);
    EXPECT_EQ(thing.parent, 0);
    // Another player's putting-in into the same owner is no sale.
    Request(6, Obj(thing), &other);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 1);
}

}  // namespace
}  // namespace inside_test
