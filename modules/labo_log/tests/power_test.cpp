// The laboratory's power switch, run switch and shutdown, and its energiser.
#include "labo_fixture.h"

namespace labo_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Drives a laboratory's power through numbered requests, 3 for the contact switch, 4 for the
// energiser and 5 for the run switch, and checks the attributes, handles and traced engine calls
// that result. With a consumption rate above 0, request 3 needs a connected energiser that
// supplies it, and request 5 needs a laboratory that is on. Shutdown is reached by a second press
// of a switch, by unplugging, or by a consumption tick that finds no supply. The trace
// accumulates, so it is cleared between phases before exact lists are compared.
class Power : public Lab {
protected:
    // Connects the energiser and drops the trace of doing so. At a consumption rate of 0 the
    // request is ignored, so nothing gets connected.
    void Plug() {
        Request(4, Obj(energiser));
        host.ClearTrace();
    }
    bool On() { return Num(AID_1_433) == 1 && Num(AID_1_475) == 1; }
};

// The reach limit is inclusive: with the energiser where the fixture put it, a range of 300
// supplies the laboratory and 299 does not. At rate 0 neither the energiser's on mark nor the
// connection matters. A refusal for lack of supply also drops the connection and shows text 54.
TEST_F(Power, ContactSwitchesOnWhenTheEnergiserSuppliesOrNoneIsNeeded) {
    const struct {
        const char* what;
        double rate;
        bool plugged;
        double on, range;
        bool switchesOn, disconnects;
    } cases[] = {
        {"no energy needed, no energiser", 0, false, 1, 300, true, false},
        {"no energy needed, energiser off", 0, true, 0, 300, true, false},
        {"energiser exactly in reach", 2, true, 1, 300, true, false},
        {"energiser one short", 2, true, 1, 299, false, true},
        {"energiser off", 2, true, 0, 300, false, true},
    };
    for (const auto& k : cases) {
        lab = &Make(k.rate, k.what);
        energiser.attributes[AID_1_433] = QelData(1.0);
        if (k.plugged && k.rate != 0) Plug();
        // Request 4 is ignored at rate 0, so the connection has to be written straight into the
        // attribute.
        if (k.plugged && k.rate == 0) host.Write(*lab, AID_1_162, Obj(energiser));
        energiser.attributes[AID_1_433] = QelData(k.on);
        energiser.attributes[AID_1_432] = QelData(k.range);
        host.Write(*lab, AID_1_240, QelData(1.0));
        host.ClearTrace();
        Request(3);
        EXPECT_EQ(On(), k.switchesOn) << k.what;
        EXPECT_EQ(Num(AID_1_240), k.switchesOn ? 0 : 1) << k.what;
        EXPECT_EQ(Shown() == std::vector<std::string>{"54"}, k.disconnects) << k.what;
        // Unconnected has two forms: the attribute is empty when it was not written, and refers to
        // no object after a disconnection. The condition treats both as false.
        EXPECT_EQ(host.read(*lab, AID_1_162).IsObject() && !host.read(*lab, AID_1_162).GetSITID().IsNone(),
                  k.plugged && !k.disconnects)
            << k.what;
        // On rests at the middle of animation 31, so success plays 0 to 0.5. A refusal plays the
        // full 0 to 1 and ends where switching off ends.
        const std::string swing = k.switchesOn ? "STARTANIM(id#31, 0.3, 0, 0.5, 1, 1" : "STARTANIM(id#31, 0.3, 0, 1, 1, 1";
        EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr(swing))) << k.what;
        EXPECT_THAT(Named("STARTANIM"), Not(Contains(HasSubstr(Key(C::kSoundError))))) << "no error sound follows";
    }
}

TEST_F(Power, WithNoEnergiserTheSwitchSwingsBackIntoTheErrorSound) {
    for (const Object* requester : {&player, &other}) {
        host.Write(*lab, AID_1_240, QelData(1.0));
        host.ClearTrace();
        Request(3, QelData(SITID()), requester);
        EXPECT_FALSE(On());
        EXPECT_EQ(Num(AID_1_240), 1) << "this refusal leaves the take flag alone";
        EXPECT_THAT(Named("STARTANIM"), ElementsAre(AllOf(HasSubstr("STARTANIM(id#31, 0.3, 0, 1, 1, 1, "),
                                                          HasSubstr(", id#5)"))));
        EXPECT_EQ(Shown(), requester == &player ? std::vector<std::string>{"1"} : std::vector<std::string>{});
        // Ends the swing, which runs its end key id#5; the sound is due now and not at the
        // request.
        host.FinishAll();
        EXPECT_EQ(ErrorSoundPlayed(), requester == &player);
    }
}

TEST_F(Power, ContactOnALaboratoryThatIsOnShutsItDown) {
    SwitchOn();
    ASSERT_TRUE(On());
    // 7 differs from both 0 and 1, so finding it in AID_1_240 shows that shutdown copies AID_2_240
    // and does not write a fixed mark.
    host.Write(*lab, AID_2_240, QelData(7.0));
    Request(3);
    EXPECT_FALSE(On());
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_EQ(Num(AID_1_240), 7);
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#31, 0.3, 0.5, 1, 1, 1")));
    EXPECT_TRUE(host.read(*lab, AID_1_162) == Obj(energiser)) << "the energiser stays connected";
}

// Two preconditions of a run, told apart by their texts: 2 when the laboratory is off, 12 when
// AID_1_476 marks the ingredient hatch open. The hatch is tried with the power on, so that text 12
// can come from the hatch alone.
TEST_F(Power, MarcheRefusesWhenOffOrWithTheIngredientHatchOpen) {
    Request(5);
    EXPECT_THAT(Named("STARTANIM"), ElementsAre(HasSubstr("STARTANIM(id#36, 0.3, 0, 1, 1, 1, empty, id#5)")));
    EXPECT_THAT(Shown(), ElementsAre("2"));
    SwitchOn();
    host.Write(*lab, AID_1_476, QelData(1.0));
    Request(5);
    EXPECT_THAT(Shown(), ElementsAre("12"));
    EXPECT_EQ(Num(AID_1_466), 0);
    host.ClearTrace();
    Request(5, QelData(SITID()), &other);
    EXPECT_THAT(Shown(), IsEmpty());
    // The sound depends on who is the requester when the swing ends, by now the other player, so
    // it stays silent.
    host.FinishAll();
    EXPECT_FALSE(ErrorSoundPlayed());
}

TEST_F(Power, MarcheWhileRunningCancelsTheFabricationAndShutsDown) {
    SwitchOn();
    host.Write(*lab, AID_1_466, QelData(1.0));
    host.Write(*lab, AID_1_436, QelData(1.0));
    As(*lab).fabricationStart = QelData(5.0);
    Request(5);
    EXPECT_EQ(As(*lab).fabricationStart.GetDoubleValue(), 0.0) << "the fabrication clock is cleared";
    const auto calls = Calls();
    // Stop issues id#9 and then id#13, while cancelling the fabrication issues id#13 by itself.
    // The search finds the first id#13, so it lies before id#9 when the cancellation came first.
    const auto stopTempo = std::find(calls.begin(), calls.end(), "STOPLOGIC(id#13)");
    const auto stopConso = std::find(calls.begin(), calls.end(), "STOPLOGIC(id#9)");
    ASSERT_NE(stopTempo, calls.end());
    EXPECT_LT(stopTempo, stopConso) << "the fabrication is cancelled before Stop runs";
    EXPECT_EQ(Num(AID_1_466), 0);
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_EQ(Num(AID_1_436), 0);
    EXPECT_THAT(Named("STARTANIM"), Contains(HasSubstr("STARTANIM(id#31, 0.3, 0.5, 1, 1, 1")));
}

TEST_F(Power, MarcheStartsARunAndClosesTheExitHatch) {
    SwitchOn();
    host.Write(*lab, AID_1_478, QelData(1.0));
    other.attributes[AID_1_384] = QelData(80.0);
    // Copied before the request, because starting the animation puts a new handle in the same
    // member.
    const QelData run = As(*lab).runAnim;
    Request(5, QelData(SITID()), &other);
    EXPECT_EQ(Num(AID_1_478), 0);
    EXPECT_EQ(As(*lab).requesterLevel.GetDoubleValue(), 80);
    const auto anims = Named("STARTANIM");
    ASSERT_GE(anims.size(), 3u);
    EXPECT_THAT(anims[0], HasSubstr(Anim(36, "0.3, 0, 0.5, 1, 1", run)));
    // The exit hatch closes from the middle to the end, 0.5 to 1. Its handle is empty because the
    // mark was set by hand and no animation had opened it.
    EXPECT_THAT(anims[1], HasSubstr(Anim(37, "0.3, 0.5, 1, 1, 1", QelData())));
    EXPECT_THAT(anims[2], HasSubstr(Anim(38, "0.3, 0.5, 1, 1, 1", QelData())));
    // The table holds no recipe: the ingredients were given back. A requester without a level counts 0.
    EXPECT_EQ(Num(AID_1_466), 0);
    EXPECT_EQ(Num(AID_1_476), 1);
    host.Write(*lab, AID_1_476, QelData(0.0));
    Request(5);
    EXPECT_EQ(As(*lab).requesterLevel.GetDoubleValue(), 0);
    // The type shows that a real number replaced the 80, and not an empty value.
    EXPECT_EQ(As(*lab).requesterLevel.GetType(), QelData::TYPE_NUMBER);
}

// The first pass has a run under way and both hatches open, so six closing animations and action 8
// for the container are expected. In the second the power switch alone is out, and the container
// gets no request.
TEST_F(Power, StopPutsEveryPartBackAndClosesTheContainerWithTheHatch) {
    for (double hatch : {1.0, 0.0}) {
        SwitchOn();
        box.attributes.erase(AID_ACTION);
        host.Write(*lab, AID_1_476, QelData(hatch));
        host.Write(*lab, AID_1_466, QelData(hatch));  // running, and the exit hatch open, with it
        host.Write(*lab, AID_1_478, QelData(hatch));
        // Each part's last handle its own, so that each shows in its own call and slot.
        double handle = 60;
        for (QelData C::*m : {&C::switchAnim, &C::ingredientHatchAnim, &C::ingredientHatchAnim2, &C::runAnim,
                              &C::exitHatchAnim, &C::exitHatchAnim2})
            As(*lab).*m = QelData(++handle);
        const C& l = As(*lab);
        // Copies, because Stop replaces the handles when it starts the closing animations.
        const QelData switchAnim = l.switchAnim, in1 = l.ingredientHatchAnim, in2 = l.ingredientHatchAnim2,
                      run = l.runAnim, out1 = l.exitHatchAnim, out2 = l.exitHatchAnim2;
        host.Write(*lab, AID_2_240, QelData(3.0));
        As(*lab).consoStart = QelData(4.0);
        As(*lab).fabricationStart = QelData(5.0);
        As(*lab).workAnim1 = QelData(71.0);  // the working animations, each stopped by its own handle
        As(*lab).workAnim2 = QelData(72.0);
        As(*lab).Stop(nullptr);
        EXPECT_EQ(box.attributes.count(AID_ACTION) ? box.attributes[AID_ACTION].GetDoubleValue() : -1, hatch == 1 ? 8 : -1);
        EXPECT_EQ(Num(AID_1_476), 0);
        EXPECT_EQ(Num(AID_1_240), 3);
        EXPECT_EQ(As(*lab).consoStart.GetDoubleValue(), 0);
        EXPECT_EQ(As(*lab).fabricationStart.GetDoubleValue(), 0);
        EXPECT_THAT(Named("STOPANIM"), ElementsAre(HasSubstr("STOPANIM(71)"), HasSubstr("STOPANIM(72)")));
        EXPECT_TRUE(host.read(*lab, AID_1_162) == Obj(energiser));
        // Each part that is out goes back, in this order; the others stay.
        std::vector<::testing::Matcher<const std::string&>> back = {HasSubstr(Anim(31, "0.3, 0.5, 1, 1, 1", switchAnim))};
        if (hatch == 1)
            for (const auto& [index, handle] : std::initializer_list<std::pair<int32_t, QelData>>{
                     {34, in1}, {35, in2}, {36, run}, {37, out1}, {38, out2}})
                back.push_back(HasSubstr(Anim(index, "0.3, 0.5, 1, 1, 1", handle)));
        EXPECT_THAT(Named("STARTANIM"), ElementsAreArray(back)) << hatch;
        EXPECT_EQ(Num(AID_1_466), 0);
        EXPECT_EQ(Num(AID_1_478), 0);
        EXPECT_EQ(Num(AID_1_475), 0);
        host.ClearTrace();
    }
}

// Request 4 is a toggle on the object it names: a different energiser replaces the connected one,
// and naming the connected one unplugs it. The swap shows 54 for the loss, then 53 for the new
// connection.
TEST_F(Power, EnergiserIsPluggedUnpluggedAndSwapped) {
    Object& spare = host.CreateObject("spare energiser");
    spare.attributes[AID_1_467] = QelData(10.0);
    Request(4, Obj(energiser), &other);
    EXPECT_TRUE(host.read(*lab, AID_1_162) == Obj(energiser));
    EXPECT_TRUE(As(*lab).energiserUser == Obj(other));
    EXPECT_THAT(Named("STARTANIMCOLOR"),
                ElementsAre("STARTANIMCOLOR(@lab, 4, 26, 0, 2, 1, 0, 0, empty, empty, 0, 1, 1, empty, 1, 0.5, 9, -1, "
                            "empty, empty) \u2192 [18]=" + host.Describe(As(*lab).energyColourAnim)));
    EXPECT_THAT(Named("SOUNDSTART"), ElementsAre(HasSubstr("SOUNDSTART(id#41, 50, 50, 100, 0,")));
    EXPECT_THAT(Shown(), IsEmpty()) << "the texts go to the local requester only";
    const std::string glow = host.Describe(As(*lab).energyColourAnim);
    host.ClearTrace();
    Request(4, Obj(spare));
    EXPECT_THAT(Named("STOPANIMPROC"), ElementsAre(HasSubstr("STOPANIMPROC(@lab, 7, " + glow + ")"))) << "the glow of the first";
    EXPECT_TRUE(host.read(*lab, AID_1_162) == Obj(spare));
    EXPECT_THAT(Shown(), ElementsAre("54", "53"));
    EXPECT_THAT(Named("STARTANIMCOLOR")[0], HasSubstr("STARTANIMCOLOR(@lab, 4, 26, 0, 2, empty, empty, empty, empty, "
                                                      "empty, 1, 0, 0, empty, 1, 0.5, 1, 1,"));
    const std::string lit = host.Describe(As(*lab).energyColourAnim);
    host.ClearTrace();
    Request(4, Obj(spare));
    EXPECT_TRUE(host.read(*lab, AID_1_162) == QelData(SITID()));
    EXPECT_THAT(Named("STARTANIMCOLOR"),
                ElementsAre("STARTANIMCOLOR(@lab, 4, 26, 0, 2, empty, empty, empty, empty, empty, 1, 0, 0, empty, 1, 0.5, 1, "
                            "1, " + lit + ", empty) \u2192 [18]=" + host.Describe(As(*lab).energyColourAnim)))
        << "the unplugged glow fades once, into the handle";
    EXPECT_THAT(Shown(), ElementsAre("54"));
    // The laboratory was not switched on in this test; unplugging issues both stops all the same.
    EXPECT_THAT(Named("STOPLOGIC"), ElementsAre("STOPLOGIC(id#9)", "STOPLOGIC(id#13)")) << "the laboratory stops";
}

// A charge of 0 in AID_1_467 refuses the energiser at once: the sound is there without FinishAll,
// unlike the contact switch's, which waits for its swing. At rate 0 the request is dropped before
// any engine call.
TEST_F(Power, AnEmptyEnergiserIsRefusedAndNoneIsNeededWithoutConsumption) {
    Object& flat = host.CreateObject("flat energiser");
    flat.attributes[AID_1_467] = QelData(0.0);
    Request(4, Obj(flat));
    EXPECT_TRUE(host.read(*lab, AID_1_162) == QelData(SITID()));
    EXPECT_THAT(Shown(), ElementsAre("55"));
    EXPECT_TRUE(ErrorSoundPlayed());
    Element& free = Make(0, "free");
    host.ClearTrace();
    Request(free, 4, Obj(energiser));
    EXPECT_THAT(host.calls(&free), IsEmpty());
    EXPECT_TRUE(host.read(free, AID_1_162).IsEmpty());
}

// The charge is the rate times the seconds since the last tick: 2 times 5 s gives 10. The player
// recorded when plugging is handed to the energiser as the one who pays.
TEST_F(Power, EachTickChargesTheEnergiserForTheTimeSinceTheLast) {
    Request(4, Obj(energiser), &other);
    host.ClearTrace();
    As(*lab).Conso(nullptr);
    EXPECT_EQ(energiser.attributes[AID_3_465].GetDoubleValue(), 0) << "the first tick starts the clock";
    EXPECT_TRUE(energiser.attributes[AID_ACTION_ARG2] == Obj(other)) << "the player charged";
    host.Advance(5000);
    As(*lab).Conso(nullptr);
    EXPECT_EQ(energiser.attributes[AID_3_465].GetDoubleValue(), 10);
    EXPECT_THAT(Named("GETDISTANCE2D"), ElementsAre(HasSubstr("GETDISTANCE2D(@lab, @energiser,"),
                                                    HasSubstr("GETDISTANCE2D(@lab, @energiser,")));
}

// A tick checks the supply before it charges. With the energiser off and its range gone, it
// disconnects with text 54, shuts the laboratory down with text 7 and charges nothing.
TEST_F(Power, LosingTheEnergiserDuringARunShutsTheLaboratoryDown) {
    SwitchOn();
    As(*lab).actionArg2Value = Obj(player);
    energiser.attributes[AID_1_433] = QelData(0.0);
    energiser.attributes.erase(AID_1_432);
    host.ClearTrace();
    As(*lab).Conso(nullptr);
    EXPECT_FALSE(On());
    EXPECT_TRUE(host.read(*lab, AID_1_162) == QelData(SITID()));
    EXPECT_THAT(Shown(), ElementsAre("54", "7"));
    EXPECT_TRUE(ErrorSoundPlayed());
    // Asked with count, because reading through [] would create the entry.
    EXPECT_EQ(energiser.attributes.count(AID_3_465), 0u);
}

}  // namespace
}  // namespace labo_test
