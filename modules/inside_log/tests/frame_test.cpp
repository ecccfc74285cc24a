// The container interior's frame: its tables, its binding, its copies and Init's first values.
#include "frame_checks.h"
#include "inside_fixture.h"

namespace inside_test {
namespace {

using Id = qel::lpi::Id;

// The 26 entry keys take table indexes 0 to 25, and the kind follows at index 26. The order of the
// attributes counts: the next test numbers the same 32 names from 1, so moving one here means
// moving its row there.
TEST(InteriorFrame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(
        host, {.module = "inside_log",
               .kidIndex = 26,
               .tableSize = 32,
               .entryKeys = qel::test::KeysFromIndexZero(26),
               .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_2_508, AID_2_509, AID_2_510,
                              AID_2_378,  AID_2_293,       AID_2_471,       AID_2_159, AID_2_323, AID_4_493,
                              AID_4_484,  AID_4_485,       AID_4_486,       AID_4_487, AID_PILE_ACTION_KID,
                              AID_PILE_ACTION_VALUE, AID_SAVE_PILE, AID_POS_X, AID_POS_Y, AID_POS_Z, AID_1_358,
                              AID_1_426,  AID_1_492,       AID_1_240,       AID_1_467, AID_1_433, AID_PLAYER,
                              AID_1_574,  AID_1_696,       AID_1_431},
               .binding = {Id::ADDPILE, Id::STARTANIMSCALE, Id::HIDE, Id::UPDATEPOSITION, Id::GETSCALE,
                           Id::GETUSERSID, Id::UPDATEPARENT, Id::TYPEOBJET, Id::PILEENTRY, Id::ITER, Id::STOPLOGIC,
                           Id::SHOW, Id::STARTLOGIC, Id::ASKQUESTION, Id::FXSETPARAM, Id::SHOWOUTPUTENCENTRY,
                           Id::SETPARENT, Id::SETFANTOME, Id::SOUNDSTART}});
}

// Each attribute is served by its own member: a value written through one reaches that member alone.
TEST(InteriorFrame, EachAttributeIsItsOwnMember) {
    // Each row ties a position in the frame's attribute list, counted from 1, to the attribute and
    // the member behind it. Two rows naming the same member would break the rule that a written
    // value reaches one member alone.
    static const qel::test::AttributeRow<C> rows[] = {
        {1, AID_ACTION, &C::action}, {2, AID_ACTION_ARG2, &C::actionArg2},
        {3, AID_ACTION_ARG1, &C::actionArg1}, {4, AID_2_508, &C::fullScaleX},
        {5, AID_2_509, &C::fullScaleY}, {6, AID_2_510, &C::fullScaleZ},
        {7, AID_2_378, &C::attr2_378}, {8, AID_2_293, &C::attr2_293},
        {9, AID_2_471, &C::capacity}, {10, AID_2_159, &C::attr2_159},
        {11, AID_2_323, &C::attr2_323}, {12, AID_4_493, &C::rowObjectKind},
        {13, AID_4_484, &C::rowPart1}, {14, AID_4_485, &C::rowPart2},
        {15, AID_4_486, &C::rowPart3}, {16, AID_4_487, &C::rowAction},
        {17, AID_PILE_ACTION_KID, &C::pileActionKid}, {18, AID_PILE_ACTION_VALUE, &C::pileActionValue},
        {19, AID_SAVE_PILE, &C::savePile}, {20, AID_POS_X, &C::posX},
        {21, AID_POS_Y, &C::posY}, {22, AID_POS_Z, &C::posZ},
        {23, AID_1_358, &C::owner}, {24, AID_1_426, &C::ownerMark1},
        {25, AID_1_492, &C::ownerMark2}, {26, AID_1_240, &C::takeFlag},
        {27, AID_1_467, &C::contents}, {28, AID_1_433, &C::open},
        {29, AID_PLAYER, &C::player}, {30, AID_1_574, &C::unlocked},
        {31, AID_1_696, &C::attr1_696}, {32, AID_1_431, &C::attr1_431},
    };
    Host host;
    Element& e = host.create("inside_log", C::kKind, C::kTableSize, 0);
    As(e).notifyEnabled = false;  // an action number would run its request
    qel::test::ExpectAttributeMembers<C>(host, e, rows);
}

TEST(InteriorFrame, InitGivesThreeVariablesTheirFirstValues) {
    Host host;
    const auto table = Host::GeneratedTable(C::kTableSize);
    // The instance is built and given Init without being activated, so the values below are Init's
    // own. Activation would already have settled openingState.
    Element& e = host.Create("inside_log", table, Host::id(C::kKind));
    ASSERT_TRUE(host.Init(e));
    EXPECT_EQ(As(e).userInterior.GetDoubleValue(), 1);
    // The type is checked as well as the value, because a member can also be empty, as
    // openingState is below, and that is a different state from the number 0.
    EXPECT_EQ(As(e).addInProgress.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(As(e).addInProgress.GetDoubleValue(), 0);
    EXPECT_EQ(As(e).closedOnStart.GetType(), QelData::TYPE_NUMBER);
    // Init leaves this one empty. Its first number comes later, for example -1 when a closed
    // interior is activated without being loaded.
    EXPECT_TRUE(As(e).openingState.IsEmpty());
}

}  // namespace
}  // namespace inside_test
