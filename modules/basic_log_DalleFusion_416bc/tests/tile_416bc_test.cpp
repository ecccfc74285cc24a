// The fusion tile 416bc: frame, loading without a mount, and the collision's sound, push and
// random turn (its drive state and boost are driven with the other boards' tests).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base_checks.h"
#include "basic_log_DalleFusion_416bc.h"
#include "element_test.h"
#include "frame_checks.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace tile416_test {
namespace {

using namespace qel;
using qel::lpi::Id;
using test::Host;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cbasic_log_DalleFusion_416bc;

// Puts the tile on a test host and compares the calls it records, and the members it leaves, with
// fixed expectations. Make builds the tile, gives its object a box, initialises it and, unless
// told not to, loads it; it then clears the recorded calls, so that a test sees what it sets off
// itself. After that a test writes attributes, runs a script by its key or advances the clock, and
// reads Calls and r(). The frame test needs no tile of its own and works on the host directly.
class Tile : public test::ElementTest<C> {
protected:
    // With load false the tile is initialised but OnLoad has not run, which the tests of initial
    // values and of loading need. The ASSERT inside leaves this helper and not the calling test,
    // so a failed Init does not by itself stop the test that follows.
    void Make(bool load = true) {
        e = &host.Create("basic_log_DalleFusion_416bc", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "tile");
        // The box has to stand before Activate, since loading reads it. The sides are 10, 20 and
        // so on to 60, all different, so a swapped side shows in the expected calls.
        for (int k = 1; k <= 6; ++k) e->object().kept["box" + std::to_string(k)] = QelData(10.0 * k);
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        if (load) host.Activate(*e, 7);
        Clear();
    }
};

TEST_F(Tile, FrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // The keys follow the enum from 10 to 16, except that 4, the base's key for OnValueChanged,
    // stands between PostLoad's 13 and Boost's 14.
    for (int32_t k : {10, 11, 12, 13, 4, 14, 15, 16}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    for (int32_t a : {0x30228, 0x102B5, 0x4021E, 0x102BA, 0x102BB, 0x102C0, 0x10079, 0x10077, 0x101EE, 0x401FB})
        attributes.push_back(a);
    // Ten ids in a row, AID_1_733 to AID_1_742: 0x2DD is 733 and 0x2E6 is 742.
    for (int32_t a = 0x102DD; a <= 0x102E6; ++a) attributes.push_back(a);
    for (int32_t a : {0x102CF, 0x102CE, 0x102CD, 0x102CB, 0x102CC}) attributes.push_back(a);
    test::ExpectFrame<C>(host, {.module = "basic_log_DalleFusion_416bc",
                                .kidIndex = 17,
                                .tableSize = 22,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::GETBOUNDINGBOX, Id::SETBOUNDINGBOX, Id::SETFRICTION, Id::CHANGEKEYBINDING,
                                            Id::STARTLOGIC, Id::SOUNDSTART, Id::STARTANIMTRANSLATE2,
                                            Id::STARTANIMROTATE, Id::BLOCKUSER, Id::STOPLOGIC, Id::SOUNDSTOP,
                                            Id::PILEENTRY, Id::FXSETPARAM, Id::GETROTATIONANGLE2, Id::DTEMPS,
                                            Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SOUNDSTART2, Id::TIME},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7});
    test::ExpectAllOrNothing<C>(host, "basic_log_DalleFusion_416bc", C::kKind, C::kTableShare, {"PILEENTRY"});
    // OnValueChanged overrides the base's method and keeps its slot, 35. The seven new virtuals
    // take 37 to 43 in the order the header declares them, so one inserted or moved there shifts
    // the slots behind it.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::OnLoad), 37);
    EXPECT_EQ(test::SlotOf(&C::OnCollidingWith), 39);
    EXPECT_EQ(test::SlotOf(&C::BoostInv), 43);
}

TEST_F(Tile, InitValuesAndNoStrengthServed) {
    Make(false);
    // The type is checked beside the value, so that a member left without a number cannot pass as
    // a zero. turnAngle starts at 0 here, where the 81surf tile starts it at 100.
    for (const QelData* m : {&r().turnAngle, &r().randomDraw, &r().motorSound, &r().savedBox[5]}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    EXPECT_TRUE(r().effectObject == qel::NoObject() && r().effectObject.GetType() == qel::NoObject().GetType());
    EXPECT_TRUE(r().stateEffect == qel::NoObject() && r().stateEffect.GetType() == qel::NoObject().GetType());
    // The ten attributes from AID_1_733 on have a member each: written together, each keeps its own.
    for (int32_t k = 0; k < 10; ++k) Write(aid::AID_1_733 + k, QelData(733.0 + k));
    for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(Num(r().served733[k]), 733 + k) << k;
    EXPECT_FALSE(host.Write(*e, aid::AID_TRACKER_SIGNAL, QelData(500.0))) << "no jolt attribute on this tile";
    EXPECT_THAT(Calls(), IsEmpty());
}

// The level's rows in GetVariable's order (null: a slot of the base's members or of the ten).
const test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_3_552, &C::driveState},  {2, aid::AID_1_693, nullptr},       {3, aid::AID_4_542, &C::pile542},
    {4, aid::AID_1_698, &C::value698},    {5, aid::AID_1_699, &C::value699},  {6, aid::AID_1_704, &C::value704},
    {7, aid::AID_1_121, &C::value121},    {8, aid::AID_1_119, &C::value119},  {9, aid::AID_1_494, &C::given494},
    {10, aid::AID_OBJECT_PILE, &C::pile}, {11, aid::AID_1_733, nullptr},      {12, aid::AID_1_734, nullptr},
    {13, aid::AID_1_735, nullptr},        {14, aid::AID_1_736, nullptr},      {15, aid::AID_1_737, nullptr},
    {16, aid::AID_1_738, nullptr},        {17, aid::AID_1_739, nullptr},      {18, aid::AID_1_740, nullptr},
    {19, aid::AID_1_741, nullptr},        {20, aid::AID_1_742, nullptr},      {21, aid::AID_1_719, &C::value719},
    {22, aid::AID_1_718, &C::value718},   {23, aid::AID_1_717, &C::value717}, {24, aid::AID_1_715, &C::value715},
    {25, aid::AID_1_716, &C::value716},
};

TEST_F(Tile, EachAttributeIsStoredInItsOwnMember) {
    Make(false);
    r().notifyEnabled = false;  // a drive state written runs nothing
    test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

TEST_F(Tile, LoadingStretchesTheBoxBindsTheKeysAndReleasesTheUserASecondLater) {
    Make(false);
    host.Activate(*e, 7);
    // From the box 10 to 60 the third and sixth sides grow by 1.3, 30 to 39 and 60 to 78; the
    // fifth becomes 150 whatever it was, and the second is passed empty. Ids 14 and 16 are kBoost
    // and kBoostInv, with two key codes each, and 13 is kPostLoad.
    EXPECT_THAT(Calls(), ElementsAre("GETBOUNDINGBOX(@tile, empty, empty, empty, empty, empty, empty)",
                                     "SETBOUNDINGBOX(@tile, 10, empty, 39, 40, 150, 78)",
                                     "SETFRICTION(@tile, -3, 0, 0, 0)", "CHANGEKEYBINDING(97, id#14)",
                                     "CHANGEKEYBINDING(96, id#16)", "CHANGEKEYBINDING(49, id#14)",
                                     "CHANGEKEYBINDING(48, id#16)", "STARTLOGIC(id#13, 1000, -1, empty)"));
    EXPECT_EQ(Num(r().lastBoostTime), -10000);
    Clear();
    Advance(1000);
    // PostLoad releases the controls and then stops its own timer, id 13, as its last step.
    EXPECT_THAT(Calls(), ElementsAre("BLOCKUSER(4)", "BLOCKUSER(2)", "STOPLOGIC(id#13)"));
    EXPECT_THAT(host.lines("SetValue(@user"), IsEmpty()) << "no mounting";
    Clear();
    ASSERT_TRUE(Run(C::kOnSave));
    // Saving writes back the sides read before the stretch, among them the 20 that the stretching
    // call left empty.
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@tile, 10, 20, 30, 40, 50, 60)"));
}

TEST_F(Tile, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

// The collision sound's handle takes the motor's place: the motor does not start over it.
TEST_F(Tile, ACollisionSoundsPushesAndTurnsAtRandom) {
    Make();
    ASSERT_TRUE(Run(C::kOnCollidingWith, {QelData(7.0), QelData(8.0), QelData(9.0), QelData(1.0)}));
    // Id 18 is kCollisionSound. The 0 at its end is the value motorSound holds going in; the call
    // puts the new handle there, which the check for a nonzero value below relies on.
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART(id#18, 10, 50, 100, 1, 0)",
                                     "STARTANIMTRANSLATE2(@tile, 0, 0, 100, 0.5, 64, 1, empty, empty)",
                                     test::Like("STARTANIMROTATE(@tile, 0, 1, 0, %, 1, 1, 1, 1, empty, empty)")));
    // The draw runs from 0 to 100 and is spread over 180 degrees: a draw of 25 gives 25 * 1.8 - 90
    // = -45, and 50 gives no turn.
    const double angle = Num(r().randomDraw) * 1.8 - 90;
    EXPECT_EQ(Num(r().turnAngle), angle);
    EXPECT_GE(angle, -90);
    EXPECT_LE(angle, 90);
    EXPECT_NE(Num(r().motorSound), 0);
    Clear();
    Write(aid::AID_3_552, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());
    // The ends of the turn: -90 degrees at a draw of 0, 90 at 100.
    for (const auto& [number, turn] : {std::pair{0, "-90"}, std::pair{32767, "90"}}) {
        // Seeds the generator so that its next raw number is the given one: 0 becomes a draw of 0
        // and 32767 a draw of 100. The generator belongs to the class and has moved on with the
        // earlier draws, so each pass seeds it again just before the collision.
        C::QelRandom().Seed(qel::test::SeedForDraws({number}));
        Clear();
        ASSERT_TRUE(Run(C::kOnCollidingWith, {QelData(7.0), QelData(8.0), QelData(9.0), QelData(1.0)}));
        EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                    ElementsAre(std::string("STARTANIMROTATE(@tile, 0, 1, 0, ") + turn + ", 1, 1, 1, 1, empty, empty)"));
    }
}

}  // namespace
}  // namespace tile416_test
