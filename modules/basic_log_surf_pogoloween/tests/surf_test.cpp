// The surf board: frame, loading, mounting, saving, and the motor and jolt reactions.
#include "base_checks.h"
#include "frame_checks.h"
#include "board_fixture.h"

namespace surf_test {
namespace {

using qel::lpi::Id;
using ::testing::ElementsAreArray;

// Pins what the host sees of the class: entry keys, attribute ids, bound calls and virtual slots.
// The numbers are literals on purpose, so a change to the enum or the tables has to be repeated
// here knowingly.
TEST_F(Board, FrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // Same order as the rows of kEntries; the 4 in the middle is OnValueChanged under the base's
    // key.
    for (int32_t k : {10, 11, 12, 13, 14, 4, 15, 16, 17}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    // The low part of an id is the number in its name: 0x2DD is 733 and 0x2E6 is 742, so the loop
    // adds the ten served733 ids.
    for (int32_t a = 0x102DD; a <= 0x102E6; ++a) attributes.push_back(a);
    // The remaining ids in the order of kAttributes. The leading digit is the first number of the
    // name, so 0x30228 is AID_3_552, as 0x228 is 552.
    for (int32_t a : {0x102CF, 0x102CE, 0x102CD, 0x102CB, 0x102CC, 0x101EE, 0x401FB, 0x30228, 0x102B5, 0x4021E, 0x102BA,
                      0x102BB, 0x102C0, 0x10079, 0x10077, 0x300C0, 0x1026F, 0x100B5, 0x100B7})
        attributes.push_back(a);
    test::ExpectFrame<C>(host, {.module = "basic_log_surf_pogoloween",
                                .kidIndex = 18,
                                .tableSize = 23,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::GETUSERSID, Id::SETBOUNDINGBOX, Id::GETBOUNDINGBOX, Id::SETFRICTION,
                                            Id::CHANGEKEYBINDING, Id::STARTLOGIC, Id::GETTRACKER, Id::GETPARENT,
                                            Id::SETPILEINDEX, Id::STARTANIMROTATE, Id::CALLBACKONEVENT, Id::STOPLOGIC,
                                            Id::BLOCKUSER, Id::SOUNDSTART, Id::STARTANIMTRANSLATE2, Id::SOUNDSTOP,
                                            Id::PILEENTRY, Id::FXSETPARAM, Id::SOUNDSTART2, Id::DTEMPS,
                                            Id::CHANGEMOVINGANIMATIONSPEEDS, Id::TIME},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7});
    // Uses PILEENTRY, which the board's own source lists for binding but does not call by name, so
    // dropping it from the list would be easy to miss.
    test::ExpectAllOrNothing<C>(host, "basic_log_surf_pogoloween", C::kKind, C::kTableShare, {"PILEENTRY"});
    // The override keeps the base's slot, 35, while the eight new virtual methods take 37 to 44 in
    // the order they are declared. Reordering the declarations in the header breaks these.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::OnLoad), 37);
    EXPECT_EQ(test::SlotOf(&C::BoostInv), 44);
}

// Stops short of activation, so the values seen are those of InitialValues and not of OnLoad.
TEST_F(Board, InitSetsTheScriptVariablesAndAid1_693IsTheBasesMember) {
    Make(false);
    EXPECT_EQ(Num(r().spinPeriod), 100);
    // The type is compared as well as the value, so that an object member left as a plain number
    // or empty cannot pass.
    EXPECT_TRUE(r().effectObject == qel::NoObject() && r().effectObject.GetType() == qel::NoObject().GetType());
    EXPECT_TRUE(r().foundObject == qel::NoObject() && r().foundObject.GetType() == qel::NoObject().GetType());
    // These have to be numbers and not empty, since loading and the motor start compare two of
    // them with 0.0.
    for (const QelData* m : {&r().motorSound, &r().lastBoostTime, &r().loaded, &r().savedBox[5]})
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
    // InitialValues leaves these alone: they are empty until written from outside or, for player,
    // until loading.
    for (const QelData* m : {&r().driveState, &r().strength, &r().player, &r().served733[9]}) EXPECT_TRUE(m->IsEmpty());
    // The ten attributes from AID_1_733 on have a member each: written together, each keeps its own.
    for (int32_t k = 0; k < 10; ++k) Write(aid::AID_1_733 + k, QelData(733.0 + k));
    // Reading back after all ten writes shows that no two ids share an array element.
    for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(Num(r().served733[k]), 733 + k) << k;
    Write(aid::AID_1_693, QelData(693.0));
    QelData base;
    // Asks the base level explicitly. A member of the same purpose added in the derived class
    // would leave the base's value unwritten and fail here.
    ASSERT_TRUE(r().Cbasic_log::GetValue(qel::Aid(aid::AID_1_693), base));
    EXPECT_EQ(Num(base), 693) << "the base level's member";
    EXPECT_EQ(Posts(), 0u);
    int32_t got = 0;
    QelData value;
    // The same value must also be reachable by position; inserting a row before the nineteenth of
    // kAttributes shifts it.
    ASSERT_TRUE(r().GetVariable(r().C::qelLevel_.firstVariable + 19, got, value));
    EXPECT_EQ(got, aid::AID_1_693);
    EXPECT_EQ(Num(value), 693);
}

// The boost's end slows the spin by 1, to 6 at the most: run by its key alone on a fresh board
// (from the first period, 100) and after the ends of earlier boosts.
TEST_F(Board, TheBoostsEndSlowsTheSpinByOneToSixAtTheMost) {
    // Covers the cap and the plain step: 100 + 1 is cut to 6, 4.3 becomes 5.3, and 5.3 + 1 = 6.3
    // is cut to 6.
    const struct {
        double before;
        const char* after;
    } cases[] = {{100, "6"}, {4.3, "5.3"}, {5.3, "6"}};
    Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // The 100 is not written, so the first case also shows that loading, which starts the spin
        // with a fixed 6, leaves spinPeriod at its initial value.
        if (c.before != 100) r().spinPeriod = QelData(c.before);
        Clear();
        // Runs the stop without any boost before it: the routine does not check that one is under
        // way.
        EXPECT_TRUE(Run(C::kStopBoost));
        EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(std::string("STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, ") +
                                                            c.after + ", 1, 0, empty, empty)"));
        EXPECT_EQ(Num(r().spinPeriod), std::stod(c.after));
    }
}

// Follows the whole of OnLoad call by call, then the timer it starts. The order matters: the box
// is changed before it is read, and each part is looked up before it is filed.
TEST_F(Board, LoadingKeepsTheBoxBindsTheKeysFilesItsPartsAndReleasesTheUserOnce) {
    Make(false);
    host.Activate(*e, 2);
    // Arguments that receive a result are logged with their value before the call. That is why the
    // lookup of tracker 13 shows @boostEffect and the one of tracker 14 shows @boostTracker:
    // foundObject and workValue are used again from one part to the next.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETBOUNDINGBOX(@board, empty, -150, empty, empty, empty, empty)",
                                     "GETBOUNDINGBOX(@board, empty, empty, empty, empty, empty, empty)",
                                     "SETFRICTION(@board, -3, 0, 0, 0)", "CHANGEKEYBINDING(97, id#15)",
                                     "CHANGEKEYBINDING(96, id#17)", "CHANGEKEYBINDING(49, id#15)",
                                     "CHANGEKEYBINDING(48, id#17)", "STARTLOGIC(id#14, 1000, -1, empty)",
                                     "GETTRACKER(empty, 28, 0)", "GETPARENT(@boostTracker, no-object)",
                                     test::Like("SETPILEINDEX(*, 8, @boostEffect)"), "GETTRACKER(empty, 13, @boostEffect)",
                                     test::Like("SETPILEINDEX(*, 9, @spinner)"),
                                     "STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, 6, 1, 0, empty, empty)",
                                     "GETTRACKER(empty, 14, @boostTracker)", "GETPARENT(@grip, @spinner)",
                                     test::Like("SETPILEINDEX(*, 10, @handle)"),
                                     "CALLBACKONEVENT(@handle, 0, 1, id#12, aid:0x100B5, aid:0x100B7)"));
    // Loading adds entries 8 to 10 behind the seven written by the fixture and must not replace
    // the pile.
    EXPECT_TRUE(*r().pile.PileAt(7) == Obj(*effects[7])) << "the entries from outside stay";
    EXPECT_TRUE(*r().pile.PileAt(8) == Obj(boostEffect));
    EXPECT_TRUE(*r().pile.PileAt(9) == Obj(spinner));
    EXPECT_TRUE(*r().pile.PileAt(10) == Obj(handle));
    EXPECT_EQ(Num(r().lastBoostTime), -10000);
    // The saved second bound is the one OnLoad has just set, which proves the read comes after the
    // write.
    EXPECT_EQ(Num(r().savedBox[1]), -150);
    EXPECT_EQ(Posts(), 0u) << "the pile is filed without a change message";
    Clear();
    // The loaded flag turns the second run into a success without any call; otherwise the keys and
    // the click would be registered twice.
    ASSERT_TRUE(Run(C::kOnLoad));
    EXPECT_THAT(Calls(), IsEmpty()) << "the work is done once";
    // The controls are released at 1000 milliseconds and not before.
    Advance(999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("BLOCKUSER(4)", "BLOCKUSER(2)", "STOPLOGIC(id#14)"));
    Clear();
    // The timer repeats until stopped, so five quiet seconds show that PostLoad really ended it.
    Advance(5000);
    EXPECT_THAT(Calls(), IsEmpty());
}

// Saves once before loading and once after, as both can happen to a board.
TEST_F(Board, SavingGivesBackTheBoxReadAtLoadOrZerosBeforeIt) {
    Make(false);
    ASSERT_TRUE(Run(C::kOnSave));
    // The zeros come from InitialValues; empty bounds would show as the word empty instead.
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@board, 0, 0, 0, 0, 0, 0)"));
    // The box as the load reads it back, each bound its own value.
    host.SetAnswer("GETBOUNDINGBOX", [](qel::engine::LpiCall& c) {
        for (int k = 1; k <= 6; ++k) c[k] = QelData(10.0 * k);
    });
    host.Activate(*e, 2);
    Clear();
    ASSERT_TRUE(Run(C::kOnSave));
    // The second bound is 20 and not -150: what is saved is the host's answer, not the number that
    // OnLoad asked for.
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@board, 10, 20, 30, 40, 50, 60)"));
    ASSERT_TRUE(Run(C::kOnCollidingWith));
    // Still the single call of the save, so the collision routine did nothing but return.
    EXPECT_THAT(Calls(), ::testing::SizeIs(1));
}

// A click on the handle asks for action 23 on foot, 24 from anything ridden, this board included.
TEST_F(Board, AClickOnTheHandleAsksTheUserToMount) {
    Object& horse = host.CreateObject("horse");
    Make();
    struct Case {
        const char* riding;
        QelData mount;
        const char* action;
    };
    // The last case matters because the mount is compared with no object at all, not with this
    // board: sitting on it already also gives 24.
    const Case cases[] = {{"nothing", qel::NoObject(), "23"}, {"a horse", Obj(horse), "24"},
                          {"this board", Obj(e->object()), "24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.riding);
        Ride(c.mount);
        Clear();
        // The handle must answer again in the second and third case, so the STOPLOGIC at the end
        // of MonteSurf may not remove the click's registration.
        ASSERT_EQ(host.Click(handle), 1);
        // The target is written before the action on the user, and the mark on the given object
        // comes last.
        EXPECT_THAT(host.lines("SetValue(@"),
                    ElementsAre("SetValue(@user, aid:0x301E3, @board)",
                                "SetValue(@user, aid:0x301E2, " + std::string(c.action) + ")",
                                "SetValue(@given, aid:0x10138, 3)"));
        EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#12)"));
    }
}

// Walks both limits, from the highest strength that does nothing to one that is cut, and checks
// the number kept in the member along with the calls.
TEST_F(Board, AStrengthAbove100JoltsCappedAt300) {
    struct Case {
        double strength;
        const char* offsets;  // empty: no jolt
        double kept;
    };
    // 100 is the edge that does not jolt; 300 and 500 give the same offsets, but 500 must also be
    // stored as 300.
    const Case cases[] = {{100, nullptr, 100}, {101, "0, 10.1, -10.1", 101}, {300, "0, 30, -30", 300},
                          {500, "0, 30, -30", 300}};
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(c.strength));
        // Checked for the quiet case too: a strength that does not jolt stays as written.
        EXPECT_EQ(Num(r().strength), c.kept);
        if (!c.offsets) {
            EXPECT_THAT(Calls(), IsEmpty());
            continue;
        }
        // The draw is random, so the expected angle is worked out from the one the board kept: a
        // draw of 50 gives 50 * 1.8 - 90 = 0.
        const double angle = Num(r().randomDraw) * 1.8 - 90;
        EXPECT_EQ(Num(r().workValue), angle);
        EXPECT_GE(angle, -90);
        EXPECT_LE(angle, 90);
        // The turn's angle is left to the wildcard here, having been checked through workValue
        // above.
        EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART(id#19, 10, 50, 100, 1, empty)",
                                         "STARTANIMTRANSLATE2(@board, " + std::string(c.offsets) +
                                             ", 0.1, 64, 1, empty, empty)",
                                         test::Like("STARTANIMROTATE(@board, 0, 1, 0, %, 0.2, 1, 1, 1, empty, empty)")));
    }
    // The ends of the turn: -90 degrees at a draw of 0, 90 at 100.
    for (const auto& [number, turn] : {std::pair{0, "-90"}, std::pair{32767, "90"}}) {
        // Seeds the generator so that the next number is the chosen one: 0 gives a draw of 0, and
        // 32767, the highest, a draw of 100. The random cases above could hardly be relied on to
        // reach either end.
        C::QelRandom().Seed(qel::test::SeedForDraws({number}));
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(200.0));
        EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                    ElementsAre(std::string("STARTANIMROTATE(@board, 0, 1, 0, ") + turn + ", 0.2, 1, 1, 1, empty, empty)"));
    }
}

// One sequence on one board, where each step depends on the state left by the one before: stop at
// rest, first mode, ignored change, stop, second mode.
TEST_F(Board, TheDriveStateStartsTheMotorInItsModeAndStopsIt) {
    Make();
    // Builds the expected lines for parameter 0 of the given effects, in the order given, as the
    // order of the calls is compared too.
    const auto rates = [&](std::initializer_list<int> entries, const char* rate) {
        std::vector<std::string> out;
        for (int n : entries) out.push_back("FXSETPARAM(" + Fx(n) + ", 0, " + rate + ", -9999, -9999, -9999)");
        return out;
    };
    // A stop from rest: both handles stopped as they are, every drive effect off, the spin slowed.
    Write(aid::AID_3_552, QelData(0.0));
    // At rest both handles are 0 and are still passed to the stop, which does not check whether a
    // sound is running.
    std::vector<std::string> expected = {"SOUNDSTOP(0)", "SOUNDSTOP(0)"};
    // Entry 5 is left out: the drive does not touch it, only the boost's colours do.
    for (const std::string& s : rates({1, 2, 3, 4, 6, 7}, "0")) expected.push_back(s);
    // The period is still the initial 100 here, so 100 + 3 is cut to 6.
    expected.push_back("STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, 6, 1, 0, empty, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    // The first mode: effects 3, 4, 1, 2; a change to 2 while running does nothing.
    Clear();
    Write(aid::AID_3_552, QelData(1.0));
    // The final 0 is motorSound before the call stores the new handle in it.
    expected = {"SOUNDSTART2(id#20, 15, 50, 90, 1, 1, 0, 0)"};
    for (const std::string& s : rates({3, 4, 1, 2}, "100000")) expected.push_back(s);
    expected.push_back("STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, 1, 1, 0, empty, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    // Copied because the stop clears the member, and the copy is needed to name the handle that
    // was stopped.
    const QelData motor = r().motorSound;
    EXPECT_NE(Num(motor), 0);
    Clear();
    // The handle is not 0, so the motor is taken as running and the board stays in its first mode
    // although the attribute now says 2.
    Write(aid::AID_3_552, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty());
    // The stop hands the running handle over and clears it; the spin slows to 1 + 3.
    Clear();
    Write(aid::AID_3_552, QelData(0.0));
    EXPECT_EQ(Calls().front(), "SOUNDSTOP(" + std::to_string(static_cast<int>(Num(motor))) + ")");
    // Without this reset the second mode below could not start.
    EXPECT_EQ(Num(r().motorSound), 0);
    EXPECT_EQ(Calls().back(), "STARTANIMROTATE(@spinner, 0, 1, 0, 360, 1, 4, 1, 0, empty, empty)");
    // The second mode: effects 6 and 7 only.
    Clear();
    Write(aid::AID_3_552, QelData(2.0));
    // Reaches the mode that was refused while running, now that the state has gone through 0.
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAreArray(rates({6, 7}, "100000")));
    // Any other attribute's change runs nothing.
    Clear();
    // Runs the change routine directly with another attribute's id; neither of its two branches
    // may react.
    ASSERT_TRUE(Run(Cbasic_log::kOnValueChanged, {qel::Aid(aid::AID_1_494), QelData(1.0)}));
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace surf_test
