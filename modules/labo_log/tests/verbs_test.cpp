// The laboratory as a usable object: its action table and interaction table, the action
// protocol, taking, analysing, the local player's error sound, loading and saving.
#include "labo_fixture.h"

namespace labo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Checks how a laboratory answers the world: the tables built on activation, the requests it takes
// and sends, and the state it rebuilds on loading. A request is two arguments followed by an
// action number, and writing the number is what runs the method. That number is a position in
// pileActionKid, counted from 1 at the entry added last. Loading is played by setting the stored
// attributes, resetting the activation and activating with 2, where the fixture uses 7.
std::vector<int32_t> Keys(const QelData& pile) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(pile.PileAt(i)->GetKID());
    return out;
}
// Passing the element to Describe lets a key of its own table show as id#n. Unlike Keys, this
// takes piles of mixed values, empty entries included.
std::vector<std::string> Texts(Host& host, Element& e, const QelData& pile) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(host.Describe(*pile.PileAt(i), &e));
    return out;
}

// The position in pileActionKid is the action number: 9 gives id 24, and 6, 7 and 8 share id 3.
// pileActionValue is read by the same position, so action 2 has the value 2000.
TEST_F(Lab, ActivationBuildsTheActionAndInteractionTables) {
    C& c = As(*lab);
    EXPECT_THAT(Keys(c.pileActionKid),
                ElementsAre(Host::id(1), Host::id(2), Host::id(4), Host::id(19), Host::id(7), Host::id(3), Host::id(3),
                            Host::id(3), Host::id(24), Host::id(25), Host::id(26), Host::id(23), Host::id(6),
                            Host::id(8), Host::id(22)));
    EXPECT_THAT(Texts(host, *lab, c.pileActionValue),
                ElementsAre("400", "2000", "400", "1500", "400", "0", "0", "0", "empty", "empty", "empty", "400", "400",
                            "400", "empty"));
    // Rows from the last added: the exit hatch's, ..., the laboratory as a whole first.
    EXPECT_THAT(qel::test::PileNumbers(c.rowAction),
                ElementsAre(4, 2, 14, 4, 2, 13, 4, 2, 5, 2, 4, 3, 4, 2, 1));
    // Rows are read across the parallel piles: row 1 joins action 4, kind id#44 and part 29. Each
    // group of three has kind 44 for action 4, kind 43 for action 2 and one row for the part's own
    // action, such as 14 for part 29. Adding to one pile without the others would shift the
    // pairing.
    EXPECT_THAT(Texts(host, *lab, c.rowObjectKind),
                ElementsAre(Key(44), Key(43), "empty", Key(44), Key(43), "empty", Key(44), Key(43), "empty", Key(43),
                            Key(44), "empty", Key(44), Key(43), "no-object"));
    EXPECT_THAT(Texts(host, *lab, c.rowPart2), ElementsAre("29", "29", "29", "27", "27", "27", "28", "28", "28", "26",
                                                           "26", "26", "empty", "empty", "empty"));
    // The first and third columns of the part rows.
    EXPECT_THAT(Texts(host, *lab, c.rowPart1), ElementsAre("4", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4",
                                                           "empty", "empty", "empty"));
    EXPECT_THAT(Texts(host, *lab, c.rowPart3), ElementsAre("0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                           "empty", "empty", "empty"));
    EXPECT_THAT(qel::test::PileNumbers(c.savePile), ElementsAre(0));
    // The verbs a second time go on top: the numbers keep their meaning.
    c.InitPileActionKid2(nullptr);
    // The call adds 8 entries to the 15, so the old entry 1 moves to 9 and the old entry 9 to 17.
    EXPECT_EQ(c.pileActionKid.PileSize(), 23);
    EXPECT_EQ(c.pileActionKid.PileAt(9)->GetKID(), Host::id(1));
    EXPECT_EQ(c.pileActionKid.PileAt(17)->GetKID(), Host::id(24));
}

// The number is cut to a whole one before the lookup: 2.7 runs action 2, not 3, and 15.2 runs
// action 15.
TEST_F(Lab, ActionNumbersRunTheirMethods) {
    const struct {
        double number;
        int32_t method;
    } cases[] = {{1, C::kPrendre},          {2.7, C::kAnalyser},         {3, C::kContact},
                 {4, C::kEnergiseur},       {5, C::kMarche},             {6, C::kInvalidAction},
                 {8, C::kInvalidAction},    {9, C::kKIDdonneCode},       {10, C::kCodeDonneIngredients},
                 {11, C::kNiemeIngredient}, {12, C::kAjouteEltDsMalle},  {13, C::kTrappeIngredient},
                 {14, C::kTrappeSortieMedic}, {15.2, C::kCodeIngredient}};
    for (const auto& k : cases) {
        // Emptied so that the key of the previous case cannot pass for this one, as it could with
        // 6 and 8, which share a key.
        As(*lab).actionKey = QelData();
        Request(k.number, Obj(other), &other);
        EXPECT_EQ(As(*lab).actionKey.GetKID(), Host::id(k.method)) << k.number;
    }
}

// The arguments are copied into members before the attributes are reset, so a method works from
// actionArg1Value and actionArg2Value and still finds them after the reset.
TEST_F(Lab, ARequestIsTakenWholeAndClearedWithoutAMessage) {
    C& c = As(*lab);
    host.Write(*lab, AID_ACTION_ARG1, Obj(energiser));
    host.Write(*lab, AID_ACTION_ARG2, Obj(other));
    EXPECT_TRUE(c.actionArg1Value.IsEmpty()) << "an argument alone runs nothing";
    host.ClearTrace();
    host.Write(*lab, AID_ACTION, QelData(6.0));
    // The one message belongs to the action itself. Resetting AID_ACTION to 0 is also a write, and
    // must not come back as a new request.
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u) << "the resets post nothing";
    EXPECT_TRUE(c.actionArg1Value == Obj(energiser));
    EXPECT_TRUE(c.actionArg2Value == Obj(other));
    EXPECT_EQ(Num(AID_ACTION), 0);
    EXPECT_TRUE(host.read(*lab, AID_ACTION_ARG1) == QelData(SITID()));
    EXPECT_TRUE(host.read(*lab, AID_ACTION_ARG2).IsObject());
    EXPECT_THAT(Calls(), IsEmpty()) << "action 6 does nothing";
    // A number with no entry, and 0, run nothing.
    for (double n : {0.0, 16.0, 0.5, -3.0}) {
        // Positions run from 1 to 15, so 16 lies past the end, while 0.5 is cut to 0 and falls
        // below the start, as -3 does.
        c.actionKey = QelData();
        Request(n, Obj(energiser), &other);
        EXPECT_TRUE(c.actionKey.IsEmpty()) << n;
    }
    EXPECT_THAT(Calls(), IsEmpty());
}

// The laboratory does not move itself: it checks the take flag AID_1_240, then writes itself and
// action 1 into the requester's attributes. With the flag at 0 it writes nothing there.
TEST_F(Lab, PrendreAsksTheRequesterOnlyWhileTheLaboratoryMayBeTaken) {
    host.Write(*lab, AID_1_240, QelData(0.0));
    Request(1, QelData(SITID()), &other);
    EXPECT_EQ(other.attributes.count(AID_ACTION), 0u);
    host.Write(*lab, AID_1_240, QelData(1.0));
    Request(1, QelData(SITID()), &other);
    EXPECT_TRUE(other.attributes[AID_ACTION_ARG1] == QelData(lab->object().sit));
    EXPECT_EQ(other.attributes[AID_ACTION].GetDoubleValue(), 1);
}

// The order counts as much as the values: the requester and the laboratory must be in place before
// the 6 is written, since the number starts the action.
TEST_F(Lab, AnalyserAsksTheObjectForItsActionSix) {
    Element& probe = Make(0, "probe");
    Request(2, Obj(probe.object()), &other);
    std::vector<std::string> writes;
    for (const auto& l : host.TraceLines())
        if (l.who == "probe" && l.what.rfind("SetValue(", 0) == 0) writes.push_back(l.what);
    EXPECT_THAT(writes, ElementsAre("SetValue(aid:0x301CF, @other player)", "SetValue(aid:0x301E3, @lab)",
                                    "SetValue(aid:0x301E2, 6)"));
}

// SoundError takes the requester from actionArg2Value when it runs, so setting that member is
// enough and no request is needed.
TEST_F(Lab, TheErrorSoundIsForTheLocalPlayerAlone) {
    As(*lab).actionArg2Value = Obj(other);
    As(*lab).SoundError(nullptr);
    EXPECT_THAT(Calls(), IsEmpty());
    As(*lab).actionArg2Value = Obj(player);
    As(*lab).SoundError(nullptr);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART(id#33, 50, 50, 100, 0, empty) \u2192 [5]=" +
                                     host.Describe(As(*lab).soundHandle)));
}

// AID_2_451 names the container; pointing it at a second laboratory lets the trace show what is
// written to it. The thing goes first and the 6 after it, with no requester.
TEST_F(Lab, ThingsGoToTheContainerAsItsActionSix) {
    Element& trunk = Make(0, "trunk");
    host.Write(*lab, AID_2_451, Obj(trunk.object()));
    host.ClearTrace();
    Request(12, Obj(energiser), &other);
    std::vector<std::string> writes;
    for (const auto& l : host.TraceLines())
        if (l.who == "trunk" && l.what.rfind("SetValue(", 0) == 0) writes.push_back(l.what);
    EXPECT_THAT(writes, ElementsAre("SetValue(aid:0x301E3, @energiser)", "SetValue(aid:0x301E2, 6)"));
}

// The marks start opposite to the resting state: AID_1_501 and AID_1_240 at 0, AID_1_475 at 1.
// AID_1_433 is 0 from the fixture, so loading corrects them without animating any part.
TEST_F(Lab, LoadingSwitchedOffRestoresTheRestingState) {
    host.Write(*lab, AID_1_501, QelData(0.0));
    host.Write(*lab, AID_1_240, QelData(0.0));
    host.Write(*lab, AID_2_240, QelData(1.0));
    host.Write(*lab, AID_1_475, QelData(1.0));
    lab->logic()->ResetActivation();
    host.Activate(*lab, 2);
    EXPECT_EQ(Num(AID_1_501), 1);
    EXPECT_EQ(Num(AID_1_240), 1);
    EXPECT_EQ(Num(AID_1_475), 0);
    EXPECT_EQ(Count("STARTANIM"), 0);
    EXPECT_TRUE(As(*lab).localUser == Obj(player));
    EXPECT_THAT(Named("UPDATEPARENT"), ElementsAre("UPDATEPARENT(@lab)"));
}

// AID_1_501 decides what is rebuilt. At 1 no fabrication is pending, so the timing members become
// 0 and the run switch stays put. At 0 one is under way, so the run switch and both working
// animations start and the stored times come back.
TEST_F(Lab, LoadingSwitchedOnRestoresTheSwitchAndAFabricationUnderWay) {
    const struct {
        double done;
        std::vector<std::string> anims;
        double exitHatch;
    } cases[] = {
        {1, {"STARTANIM(id#31, 0.001, 0, 0.5, 1, 1"}, 0},
        {0, {"STARTANIM(id#31, 0.001, 0, 0.5, 1, 1", "STARTANIM(id#36, 0.3, 0, 0.5, 1, 1",
             "STARTANIM(id#39, 0.3, 0, 1, 0, 1", "STARTANIM(id#40, 0.3, 0, 1, 0, 1"}, 0},
        // An open exit hatch is put back open, at once.
        {1, {"STARTANIM(id#31, 0.001, 0, 0.5, 1, 1", "STARTANIM(id#37, 0.001, 0, 0.5, 1, 1",
             "STARTANIM(id#38, 0.001, 0, 0.5, 1, 1"}, 1},
    };
    for (const auto& k : cases) {
        Element& e = Make(2, "loaded" + std::to_string(static_cast<int>(k.done)) + std::to_string(static_cast<int>(k.exitHatch)));
        host.Write(e, AID_1_478, QelData(k.exitHatch));
        host.Write(e, AID_1_433, QelData(1.0));
        host.Write(e, AID_1_501, QelData(k.done));
        // 5 is neither 0 nor 1, so a mark that loading sets can be told from one it leaves alone.
        host.Write(e, AID_1_466, QelData(5.0));
        host.Write(e, AID_CHRONO, QelData(12.0));
        host.Write(e, AID_1_301, QelData(30.0));
        host.Write(e, AID_1_431, QelData(8.0));
        host.Write(e, AID_2_159, QelData(3.0));  // beside the stone's value, in a member of its own
        As(e).elapsedBefore = QelData(7.0);  // left from before the load
        e.logic()->ResetActivation();
        host.ClearTrace();
        host.Activate(e, 2);
        std::vector<std::string> anims;
        // Cuts each call at its first empty argument, leaving the index, speed, start, end and
        // arguments 4 and 5 that the cases list.
        for (const std::string& c : host.calls(&e))
            if (c.rfind("STARTANIM(", 0) == 0) anims.push_back(c.substr(0, c.find(", empty") == std::string::npos ? c.size() : c.find(", empty")));
        EXPECT_THAT(anims, ElementsAreArray(k.anims)) << k.done;
        EXPECT_EQ(host.read(e, AID_1_478).GetDoubleValue(), k.exitHatch);
        EXPECT_EQ(host.read(e, AID_1_240).GetDoubleValue(), 0);
        EXPECT_EQ(host.read(e, AID_1_475).GetDoubleValue(), 1);
        EXPECT_EQ(host.read(e, AID_1_466).GetDoubleValue(), k.done == 0 ? 1 : 5) << "left alone with no fabrication";
        EXPECT_EQ(As(e).elapsedBefore.GetDoubleValue(), k.done == 0 ? 12 : 0);
        EXPECT_EQ(As(e).fabricationTime.GetDoubleValue(), k.done == 0 ? 30 : 0);
        if (k.done == 0) {
            EXPECT_EQ(As(e).stoneValue.GetDoubleValue(), 8) << "the stone's value comes back for the product";
            // The tick timer the world kept goes on from the 12 s spent before the load.
            host.RunIndex(e, C::kTempoFabrication);
            EXPECT_EQ(host.read(e, AID_CHRONO).GetDoubleValue(), 12);
            // 12 s from before the load plus 17 s now gives 29, below the 30 s in fabricationTime,
            // so the run goes on.
            host.Advance(17000);
            host.RunIndex(e, C::kTempoFabrication);
            EXPECT_EQ(host.read(e, AID_CHRONO).GetDoubleValue(), 29);
            EXPECT_EQ(host.read(e, AID_1_466).GetDoubleValue(), 1) << "1 s short of its time";
            // A press on the run switch, at its middle, ends the run and shuts the laboratory down,
            // whatever the fabrication mark the world gave.
            ASSERT_EQ(host.read(e, AID_1_436).GetDoubleValue(), 0);
            const C& l = As(e);
            // Taken before the request, which gives the two switches new handles; the calls must
            // carry those that loading stored.
            const std::string run = host.Describe(l.runAnim), power = host.Describe(l.switchAnim),
                              work1 = host.Describe(l.workAnim1), work2 = host.Describe(l.workAnim2);
            host.ClearTrace();
            Request(e, 5);
            // The cancellation comes first: it stops the timer and returns the run switch. Stop
            // then ends the consumption, stops the timer again, returns the power switch and halts
            // both working animations. The run switch moves just once, and the closed hatches do
            // not move.
            EXPECT_THAT(host.callArgs(&e),
                        ElementsAre("STOPLOGIC(" + Key(C::kTempoFabrication) + ")",
                                    "STARTANIM(" + Key(C::kRunAnim) + ", 0.3, 0.5, 1, 1, 1, " + run + ", empty)",
                                    "STOPLOGIC(" + Key(C::kConso) + ")", "STOPLOGIC(" + Key(C::kTempoFabrication) + ")",
                                    "STARTANIM(" + Key(C::kSwitchAnim) + ", 0.3, 0.5, 1, 1, 1, " + power + ", empty)",
                                    "STOPANIM(" + work1 + ")", "STOPANIM(" + work2 + ")"));
            EXPECT_EQ(host.read(e, AID_1_466).GetDoubleValue(), 0);
        }
    }
}

// OnSave puts the player on top of the save pile and loading takes energiserUser from the top, so
// the same player goes on paying after a load.
TEST_F(Lab, SavingKeepsThePlayerChargedForTheEnergy) {
    As(*lab).energiserUser = Obj(other);
    As(*lab).OnSave(nullptr);
    // The engine keeps the pile it reads: the player on top of activation's 0.
    const QelData saved = host.read(*lab, AID_SAVE_PILE);
    ASSERT_EQ(saved.PileSize(), 2);
    EXPECT_TRUE(*saved.PileAt(1) == Obj(other));
    EXPECT_EQ(host.Describe(*saved.PileAt(2)), "0");
    // Wiped so that the player found after loading must have come from the pile.
    As(*lab).energiserUser = QelData();
    lab->logic()->ResetActivation();
    host.Activate(*lab, 2);
    EXPECT_TRUE(As(*lab).energiserUser == Obj(other));
    // Never saved: the 0 that activation put there.
    Element& fresh = Make(2, "fresh");
    EXPECT_EQ(As(fresh).energiserUser.GetDoubleValue(), 0);
    EXPECT_EQ(As(fresh).energiserUser.GetType(), QelData::TYPE_NUMBER);
}

}  // namespace
}  // namespace labo_test
